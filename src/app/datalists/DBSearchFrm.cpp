/*
 * A modal dialog that asks which field to search and what text to look for. The constructor fills
 * a combo box with the given field names and builds a text box with search and cancel buttons.
 * After the dialog closes, the caller reads the choice through field() and text(). accept() keeps
 * the dialog open while the text is empty, so an accepted dialog always carries some text, though
 * the field may be empty when no names were given.
 */
#include "DBSearchFrm.h"

#include "common/DialogSize.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace quill {

TDBSearchFrm::TDBSearchFrm(const QStringList &fields, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DBSearchFrm"));
    setWindowTitle(tr("데이터 검색"));
    mFields = new QComboBox(this);
    mFields->setObjectName(QStringLiteral("Cbo_Field"));
    mFields->addItems(fields);
    // With no field names the combo box is left with no current item, and field() then returns an
    // empty string.
    mFields->setCurrentIndex(fields.isEmpty() ? -1 : 0);
    mText = new QLineEdit(this);
    mText->setObjectName(QStringLiteral("Edt_Search"));

    auto *search = new QPushButton(tr("검색"), this);
    search->setObjectName(QStringLiteral("Btn_Search"));
    search->setDefault(true); // Enter in the text searches
    auto *cancel = new QPushButton(tr("취소"), this);
    cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    // Only the search button is the default, so Enter in the text box presses search rather than
    // cancel.
    cancel->setAutoDefault(false);
    connect(search, &QPushButton::clicked, this, &TDBSearchFrm::accept);
    connect(cancel, &QPushButton::clicked, this, &TDBSearchFrm::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(search);
    buttons->addWidget(cancel);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("필드 : "), this), 0, 0);
    grid->addWidget(mFields, 0, 1);
    grid->addWidget(new QLabel(tr("찾을 문자 : "), this), 1, 0);
    grid->addWidget(mText, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    mText->setFocus();
    widenForTitle(this);
}

QString TDBSearchFrm::field() const
{
    // A negative index means nothing is chosen, and an empty string is returned instead of
    // whatever text the combo box holds.
    return mFields->currentIndex() < 0 ? QString() : mFields->currentText();
}

QString TDBSearchFrm::text() const
{
    return mText->text();
}

void TDBSearchFrm::accept()
{
    // An empty text shows a message, returns focus to the text box and skips QDialog::accept, so
    // the caller's exec() has not finished with Accepted.
    if (mText->text().isEmpty()) {
        QMessageBox::information(this, windowTitle(), tr("찾을 문자를 입력 하십시오."));
        mText->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace quill
