/*
 * Asks for the name of a table to add to a file, showing the file's tables for reference and
 * prefilling a suggested name. The overridden accept() checks the trimmed name against those
 * tables with checkNewTableName() and keeps the window open with a warning until the name passes.
 * tableName() returns that same trimmed text.
 */
#include "SaveTableNameFrm.h"

#include "common/DialogSize.h"

#include "datalists/NewTableRules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace quill {

TZR_SaveTableNameFrm::TZR_SaveTableNameFrm(const QStringList &tableNames, QWidget *parent)
    : QDialog(parent), mTables(tableNames)
{
    setObjectName(QStringLiteral("ZR_SaveTableNameFrm"));
    setWindowTitle(tr("목록 만들기"));
    // The window stays on top of other windows.
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto *listGroup = new QGroupBox(tr("등록된 목록 이름"), this);
    mList = new QListWidget(listGroup);
    mList->setObjectName(QStringLiteral("Lsb_TableList"));
    mList->addItems(tableNames);
    // The list is only for reference; nothing in it can be selected.
    mList->setSelectionMode(QAbstractItemView::NoSelection);
    (new QVBoxLayout(listGroup))->addWidget(mList);

    auto *nameGroup = new QGroupBox(tr("추가할 테이블 이름"), this);
    mName = new QLineEdit(suggestTableName(tableNames), nameGroup);
    mName->setObjectName(QStringLiteral("Edt_TableName"));
    // The suggestion is selected, so typing replaces it.
    mName->selectAll();
    (new QVBoxLayout(nameGroup))->addWidget(mName);

    auto *add = new QPushButton(tr("추가하기"), this);
    add->setObjectName(QStringLiteral("Btn_Add"));
    add->setDefault(true);
    auto *cancel = new QPushButton(tr("취소"), this);
    cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    connect(add, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(listGroup);
    layout->addWidget(nameGroup);
    layout->addLayout(buttons);
    mName->setFocus();
    widenForTitle(this);
}

QString TZR_SaveTableNameFrm::tableName() const
{
    // Surrounding spaces are dropped: "  주소록 " gives "주소록".
    return mName->text().trimmed();
}

void TZR_SaveTableNameFrm::accept()
{
    // Every accept() goes through this check, including the default 추가하기 button and Enter.
    const Status check = checkNewTableName(tableName(), mTables);
    if (!check) {
        QMessageBox::warning(this, windowTitle(), check.error().message);
        // Focus returns to the name with its text selected for correction.
        mName->setFocus();
        mName->selectAll();
        return;
    }
    QDialog::accept();
}

} // namespace quill
