/*
 * Implements the field label's property dialog. The constructor clones the label and builds every
 * control from the original. accept refuses an empty field. Otherwise it writes the field and
 * honorific into the clone and refreshes the caption when either changed. It then passes only the
 * font settings that differ from the clone to FormatCommands, together with the alignment, and
 * sets the frame flag. takeResult hands the clone over only after the dialog was accepted.
 * Captions are read from the [GuideLabelForm] section through text, with the tr() strings as
 * fallback.
 */
#include "GuideLabelForm.h"

#include "ADDHonoForm.h"
#include "editing/FormatCommands.h"
#include "editing/ObjectProperties.h"
#include "editing/SendToLabels.h"
#include "common/ActionCaptions.h"
#include "document/StandardProperties.h"
#include "objects/FontSubstitution.h"
#include "objects/ZR_GuideLabel.h"
#include "CaptionFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

namespace quill {

namespace {

QString styleName(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

TGuideLabelForm::TGuideLabelForm(const CaptionFile &captions, const TZR_GuideLabel &original,
                                 const GuideLabelFormContext &context, QWidget *parent)
    : QDialog(parent), mCaptions(captions), mContext(context), mCopy(original.clone())
{
    build(original);
}

TGuideLabelForm::~TGuideLabelForm() = default;

QString TGuideLabelForm::text(const char *key, const QString &fallback) const
{
    return captionOrDefault(
        mCaptions, QStringLiteral("GuideLabelForm"), QString::fromLatin1(key), fallback);
}

void TGuideLabelForm::build(const TZR_GuideLabel &original)
{
    setObjectName(QStringLiteral("GuideLabelForm"));
    setWindowTitle(text("FormCaption", tr("필드라벨 속성")));

    QWidget *field = nullptr;
    // Only one of mFieldList and mFieldText is ever created. chosenField and accept test
    // mFieldList to know which one exists.
    if (!mContext.fields.isEmpty()) {
        mFieldList = new QComboBox(this);
        mFieldList->setObjectName(styleName("Cbo_Field"));
        mFieldList->addItems(mContext.fields);
        // A field the list no longer has is kept on offer, so OK alone never rebinds the label.
        if (!original.fieldName().isEmpty() && !mContext.fields.contains(original.fieldName()))
            mFieldList->insertItem(0, original.fieldName());
        // An empty field name matches no item, so the index becomes -1 and no field is shown. OK
        // then refuses until a field is picked.
        mFieldList->setCurrentIndex(mFieldList->findText(original.fieldName()));
        field = mFieldList;
    } else {
        mFieldText = new QLineEdit(original.fieldName(), this);
        mFieldText->setObjectName(styleName("Edt_Field"));
        field = mFieldText;
    }

    mHonorific = new QComboBox(this);
    mHonorific->setObjectName(styleName("Cbo_ADDHono"));
    mHonorific->setEditable(true);
    mHonorific->setInsertPolicy(QComboBox::NoInsert); // typed text is used as typed
    mHonorific->addItems(TADDHonoForm::commonHonorifics());
    // addItems makes the first honorific current in an empty editable box. Clearing the index
    // first means only the label's own honorific, possibly empty, is shown.
    mHonorific->setCurrentIndex(-1);
    mHonorific->setEditText(original.addHono());

    const FormatState state = FormatCommands::stateOf(original);
    mFont = new QFontComboBox(this);
    mFont->setObjectName(styleName("FontName"));
    // accept compares the box with the same resolvedFamily result. An untouched box therefore
    // yields no font name change.
    mFont->setCurrentFont(QFont(resolvedFamily(original.fontName())));
    mSize = new QSpinBox(this);
    mSize->setObjectName(styleName("FontSize"));
    const PropertyRange points = ObjectProperties::rangeOf(PanelField::FontSize);
    mSize->setRange(int(points.lo), int(points.hi));
    // A missing size counts as 10 points. The size is rounded and kept within the property range:
    // 10.6 shows 11. A stored size outside the range shows the nearest limit, which then differs
    // from the stored size, so OK applies it.
    mSize->setValue(qBound(int(points.lo), qRound(state.fontSize.value_or(10.0)), int(points.hi)));
    mBold = new QCheckBox(text("Bold", tr("굵게")), this);
    mBold->setObjectName(styleName("BoldCheck"));
    mBold->setChecked(state.bold);
    mItalic = new QCheckBox(text("Italic", tr("기울임")), this);
    mItalic->setObjectName(styleName("ItalicCheck"));
    mItalic->setChecked(state.italic);
    mUnderline = new QCheckBox(text("Underline", tr("밑줄")), this);
    mUnderline->setObjectName(styleName("UnderlineCheck"));
    mUnderline->setChecked(state.underline);

    // Entries in the order of the tool bar's buttons; the data is the stored TAlignment.
    mAlign = new QComboBox(this);
    mAlign->setObjectName(styleName("AlignBox"));
    mAlign->addItem(text("AlignLeft", tr("왼쪽 정렬")), int(taLeftJustify));
    mAlign->addItem(text("AlignCenter", tr("가운데 정렬")), int(taCenter));
    mAlign->addItem(text("AlignRight", tr("오른쪽 정렬")), int(taRightJustify));
    // An alignment not in the list shows the left entry, so OK then writes taLeftJustify.
    mAlign->setCurrentIndex(qMax(0, mAlign->findData(original.alignment())));

    mFrame = new QCheckBox(text("Frame", tr("테두리와 배경 그리기")), this);
    mFrame->setObjectName(styleName("FrameCheck"));
    mFrame->setChecked(original.guideLine());

    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(mFont, 1);
    fontRow->addWidget(mSize);
    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(mBold);
    styleRow->addWidget(mItalic);
    styleRow->addWidget(mUnderline);
    styleRow->addStretch(1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(text("OkBtn", tr("확인")), QDialogButtonBox::AcceptRole);
    ok->setObjectName(styleName("OkBtn"));
    // Makes Enter in the dialog press OK.
    ok->setDefault(true);
    QPushButton *cancel
        = buttons->addButton(text("CancelBtn", tr("취소")), QDialogButtonBox::RejectRole);
    cancel->setObjectName(styleName("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(text("FieldLabel", tr("필드 :")), field);
    form->addRow(text("HonoLabel", tr("존칭 :")), mHonorific);
    form->addRow(text("FontLabel", tr("글꼴 :")), fontRow);
    form->addRow(QString(), styleRow);
    form->addRow(text("AlignLabel", tr("정렬 :")), mAlign);
    form->addRow(QString(), mFrame);
    form->addRow(buttons);
}

QString TGuideLabelForm::chosenField() const
{
    // With no current item the field is empty, which makes accept refuse.
    if (mFieldList)
        return mFieldList->currentIndex() < 0 ? QString() : mFieldList->currentText();
    // Trimmed, so a field of only spaces counts as empty.
    return mFieldText->text().trimmed();
}

void TGuideLabelForm::accept()
{
    const QString field = chosenField();
    if (field.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
            text("NoField", tr("필드가 없습니다. 먼저 필드를 선택하거나 입력 하십시오.")));
        if (mFieldList)
            mFieldList->setFocus();
        else
            mFieldText->setFocus();
        return;
    }
    // The cast relies on mCopy having been cloned from a TZR_GuideLabel.
    auto &label = static_cast<TZR_GuideLabel &>(*mCopy);
    const QString honorific = mHonorific->currentText();
    // Worked out before the setters below. Compared afterwards, the values would always match. The
    // caption is rebuilt only when the field or honorific really changed.
    const bool rebound = field != label.fieldName() || honorific != label.addHono();
    label.setFieldName(field);
    label.setAddHono(honorific);
    if (rebound) // what the work area shows until the next record refresh
        label.setCaption(SendToLabels::fieldLabelText(field, TZR_ADDHono {field, honorific},
                                                      mContext.record, mContext.emptyFieldText));

    // Only what differs from the label is applied, as in the tool bar's font dialog.
    const FormatState state = FormatCommands::stateOf(label);
    // Only the members set below are passed on, so settings that equal the clone's stay as they
    // are.
    FontChange change;
    if (mFont->currentFont().family() != resolvedFamily(label.fontName()))
        change.name = mFont->currentFont().family();
    // Compared against the same rounded value the box was filled with, so an untouched 10.6-point
    // label counts as unchanged at 11.
    if (mSize->value() != qRound(state.fontSize.value_or(10.0)))
        change.points = mSize->value();
    if (mBold->isChecked() != state.bold)
        change.bold = mBold->isChecked();
    if (mItalic->isChecked() != state.italic)
        change.italic = mItalic->isChecked();
    if (mUnderline->isChecked() != state.underline)
        change.underline = mUnderline->isChecked();
    // FormatCommands works on a list of objects. The one-element list holds the clone.
    const std::vector<LabelObject *> copy {mCopy.get()};
    FormatCommands::setFont(copy, change);
    // The alignment is applied every time, changed or not.
    FormatCommands::setTextAlignment(copy, mAlign->currentData().toInt());
    if (label.guideLine() != mFrame->isChecked())
        label.setGuideLine(mFrame->isChecked());
    QDialog::accept();
}

std::unique_ptr<TZR_GuideLabel> TGuideLabelForm::takeResult()
{
    // Returns null when the dialog was rejected or the clone was already taken. Otherwise
    // ownership passes to the caller as the derived type.
    if (result() != Accepted || !mCopy)
        return nullptr;
    return std::unique_ptr<TZR_GuideLabel>(static_cast<TZR_GuideLabel *>(mCopy.release()));
}

} // namespace quill
