/*
 * A modal dialog that asks for a field to sort by and for its order. The constructor fills a combo
 * box with the given field names and places two radio buttons for ascending and descending, with
 * ascending checked. After the dialog closes, the caller reads field() and descending(). The sort
 * button connects straight to QDialog::accept, so unlike the search window nothing is checked
 * before the dialog closes. An empty field list therefore gives an accepted dialog whose field()
 * is empty.
 */
#include "DBSortFrm.h"

#include "common/DialogSize.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quill {

TDBSortFrm::TDBSortFrm(const QStringList &fields, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DBSortFrm"));
    setWindowTitle(tr("데이터 정렬"));
    mFields = new QComboBox(this);
    mFields->setObjectName(QStringLiteral("Cbo_Field"));
    mFields->addItems(fields);
    // No current item when the list is empty, so field() returns an empty string.
    mFields->setCurrentIndex(fields.isEmpty() ? -1 : 0);

    auto *order = new QGroupBox(tr("정렬 순서"), this);
    order->setObjectName(QStringLiteral("Grp_Order"));
    auto *ascending = new QRadioButton(tr("오름차순"), order);
    ascending->setObjectName(QStringLiteral("Rdb_Asc"));
    // Ascending is checked from the start, so descending() is false unless the user picks the
    // other button.
    ascending->setChecked(true);
    // Both radio buttons have the group box as parent, which makes them mutually exclusive:
    // exactly one is checked at any time.
    mDescending = new QRadioButton(tr("내림차순"), order);
    mDescending->setObjectName(QStringLiteral("Rdb_Desc"));
    auto *orderLayout = new QHBoxLayout(order);
    orderLayout->addWidget(ascending);
    orderLayout->addWidget(mDescending);
    orderLayout->addStretch(1); // the choices keep their width when the title widens the dialog

    auto *sort = new QPushButton(tr("정렬"), this);
    sort->setObjectName(QStringLiteral("Btn_Sort"));
    sort->setDefault(true);
    auto *cancel = new QPushButton(tr("취소"), this);
    cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    cancel->setAutoDefault(false);
    connect(sort, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *fieldRow = new QHBoxLayout;
    fieldRow->addWidget(new QLabel(tr("필드 : "), this));
    fieldRow->addWidget(mFields, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sort);
    buttons->addWidget(cancel);
    auto *main = new QVBoxLayout(this);
    main->addLayout(fieldRow);
    main->addWidget(order);
    main->addLayout(buttons);
    widenForTitle(this);
}

QString TDBSortFrm::field() const
{
    // A negative index means no field is chosen; an empty string is returned then.
    return mFields->currentIndex() < 0 ? QString() : mFields->currentText();
}

bool TDBSortFrm::descending() const
{
    // Only the descending button is kept as a member; since the pair is exclusive, an unchecked
    // descending button means ascending.
    return mDescending->isChecked();
}

} // namespace quill
