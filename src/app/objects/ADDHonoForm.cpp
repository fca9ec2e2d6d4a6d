/*
 * Builds and checks the honorific dialog, which pairs a field name with an honorific text. Both
 * constructors share build. The list constructor reselects an earlier pair when its field is
 * offered, and the label constructor clones a guide label and offers only its field. accept checks
 * the pair with checkADDHono; on a missing field or an empty text it warns and stays open,
 * otherwise it writes the pair into the cloned label, if there is one, and closes. takeResult
 * hands that clone out once.
 */
#include "ADDHonoForm.h"
#include "common/DialogSize.h"

#include "common/ActionCaptions.h"
#include "objects/ZR_GuideLabel.h"
#include "CaptionFile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace quill {

// The list is built on the first call and returned by reference, so every dialog reads the same
// list.
const QStringList &TADDHonoForm::commonHonorifics()
{
    // Label contents after a Korean name, whatever the language of the interface.
    static const QStringList honorifics {
        QStringLiteral(" 귀하"), // label contents: not translated
        QStringLiteral(" 님"),   // label contents: not translated
        QStringLiteral(" 앞"),   // label contents: not translated
        QStringLiteral(" 좌하"), // label contents: not translated
    };
    return honorifics;
}

TADDHonoForm::TADDHonoForm(const CaptionFile &captions, const QStringList &fields, QWidget *parent,
                           const TZR_ADDHono &current)
    : QDialog(parent), mCaptions(captions)
{
    build(fields);
    // The earlier pair is restored only when its field is still offered. Otherwise the first field
    // stays selected and the honorific starts empty.
    if (!current.fieldName.isEmpty() && fields.contains(current.fieldName)) {
        mFields->setCurrentIndex(int(fields.indexOf(current.fieldName)));
        mHono->setText(current.text);
    }
}

TADDHonoForm::TADDHonoForm(
    const CaptionFile &captions, const TZR_GuideLabel &original, QWidget *parent)
    : QDialog(parent), mCaptions(captions), mCopy(original.clone())
{
    // A label without a field name gets an empty field list, so no field is selected and
    // checkADDHono judges the pair with an empty field name.
    build(original.fieldName().isEmpty() ? QStringList() : QStringList {original.fieldName()});
    mHono->setText(original.addHono());
}

TADDHonoForm::~TADDHonoForm() = default;

// Every dialog text goes through captionOrDefault with the ADDHonoForm section, and the translated
// text is the fallback.
QString TADDHonoForm::text(const char *key, const QString &fallback) const
{
    return captionOrDefault(
        mCaptions, QStringLiteral("ADDHonoForm"), QString::fromLatin1(key), fallback);
}

void TADDHonoForm::build(const QStringList &fields)
{
    setObjectName(QStringLiteral("ADDHonoForm"));
    setWindowTitle(text("FormCaption", tr("존칭추가")));
    // A fixed dialog: a title bar without its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    mFields = new QComboBox(this);
    mFields->setObjectName(QStringLiteral("Cbo_FieldLists"));
    mFields->addItems(fields);
    // Index -1 means no field, which honorific turns into an empty field name.
    mFields->setCurrentIndex(fields.isEmpty() ? -1 : 0);
    mHonoBox = new QComboBox(this);
    mHonoBox->setObjectName(QStringLiteral("Cbo_ADDHono"));
    mHonoBox->setEditable(true);
    // A typed honorific is used as it is, never added to the list or trimmed.
    mHonoBox->setInsertPolicy(QComboBox::NoInsert);
    // The box uses this named line edit, so the typed or picked honorific is read from mHono.
    mHono = new QLineEdit(mHonoBox);
    mHono->setObjectName(QStringLiteral("Edt_ADDHono"));
    mHonoBox->setLineEdit(mHono);
    mHonoBox->addItems(commonHonorifics());
    // No honorific is preselected: index -1 and the cleared text leave the edit empty until the
    // user picks or types one.
    mHonoBox->setCurrentIndex(-1);
    mHono->clear();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *add
        = buttons->addButton(text("AddBtn", tr("추가")), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("AddBtn"));
    // Add is the default button, so Enter runs accept and its checks.
    add->setDefault(true);
    QPushButton *cancel = buttons->addButton(
        text("CancelBtn", tr("취소")), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(text("FieldLabel", tr("필드선택 :")), this), 0, 0);
    grid->addWidget(mFields, 0, 1);
    grid->addWidget(new QLabel(text("HonoLabel", tr("존칭 : ")), this), 1, 0);
    grid->addWidget(mHonoBox, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    fixDialogSize(this);
}

TZR_ADDHono TADDHonoForm::honorific() const
{
    // Index -1 gives an empty field name even when the combo box shows text.
    return {mFields->currentIndex() < 0 ? QString() : mFields->currentText(), mHono->text()};
}

void TADDHonoForm::accept()
{
    const TZR_ADDHono pair = honorific();
    // Each warning returns before QDialog::accept, so the dialog stays open with focus on the box
    // that needs correcting.
    switch (checkADDHono(pair)) {
    case ADDHonoProblem::NoField:
        QMessageBox::warning(this, windowTitle(),
            text("NoField", tr("선택된 필드가 없습니다. 먼저 필드를 선택 하십시오.")));
        mFields->setFocus();
        return;
    case ADDHonoProblem::EmptyText:
        QMessageBox::warning(this, windowTitle(),
            text("EmptyHono",
                tr("존칭추가 내용이 없습니다. 먼저 내용을 입력 하십시오.")));
        mHono->setFocus();
        return;
    case ADDHonoProblem::None:
        break;
    }
    // mCopy is set only by the label constructor. In the field-list dialog the cast of the null
    // pointer gives null, and the caller reads the pair through honorific instead.
    if (auto *label = dynamic_cast<TZR_GuideLabel *>(mCopy.get()))
        applyADDHono(*label, pair);
    QDialog::accept();
}

std::unique_ptr<TZR_GuideLabel> TADDHonoForm::takeResult()
{
    // Ownership passes out only once: release empties mCopy, so a second call returns null.
    if (result() != Accepted || !dynamic_cast<TZR_GuideLabel *>(mCopy.get()))
        return nullptr;
    return std::unique_ptr<TZR_GuideLabel>(static_cast<TZR_GuideLabel *>(mCopy.release()));
}

} // namespace quill
