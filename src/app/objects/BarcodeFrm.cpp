/*
 * Edits a clone of a one-dimensional barcode and hands back a further clone through takeResult.
 * The constructor builds the controls, fills them from the clone, connects them and runs refresh
 * once, so the status, OK state and preview match the loaded values. After that, each control
 * change writes its own properties into the clone and calls refresh. refresh checks the data
 * against the bound data list and repaints the preview, which draws that same clone. accept checks
 * again and keeps the dialog open while the data cannot be encoded.
 */
#include "BarcodeFrm.h"

#include "barcode/BarcodeControl.h"
#include "objects/BarcodeFormChecks.h"
#include "objects/BarcodePlaceholderStatus.h"
#include "objects/ZR_Barcode.h"

#include "BarcodeKindBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quill {

namespace {

QGroupBox *barcodeGroup(const QString &name, const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

// clone returns a base pointer, and the cast takes the clone of a TZR_Barcode to be a TZR_Barcode;
// original is only read here.
TbarcodeFrm::TbarcodeFrm(const CaptionFile &captions, const TZR_Barcode &original, QWidget *parent)
    : QDialog(parent), mCopy(static_cast<TZR_Barcode *>(original.clone().release()))
{
    const FormCaptions text(captions, QStringLiteral("barcodeFrm"));
    setObjectName(QStringLiteral("barcodeFrm"));
    setWindowTitle(text("FormCaption", tr("바코드")));
    buildControls(text);
    loadControls();
    connectControls();
    // Initial check, so OK starts disabled when the loaded data cannot be encoded.
    refresh();
    mValue->setFocus();
}

TbarcodeFrm::~TbarcodeFrm() = default;

void TbarcodeFrm::buildControls(const FormCaptions &text)
{
    auto *typeGroup = barcodeGroup(QStringLiteral("Grp_BarcodeType"),
        text("Grp_BarcodeType", tr("바코드 종류")), this);
    // Offers linear kinds only; the UserRole data of each row is the value setCodeType receives.
    mType = new BarcodeKindBox(BarcodeKindListKind::Linear, typeGroup);
    mType->setObjectName(QStringLiteral("Cbo_BarcodeType"));
    (new QVBoxLayout(typeGroup))->addWidget(mType);

    // Insertion goes through insertPlaceholder, so placeholders are switched on in the copy and
    // the status is checked again.
    auto *valueGroup = makeDataGroup(text, mPlaceholders, mValue, this,
        [this](const QString &placeholder) { insertPlaceholder(placeholder); });

    auto *optionGroup
        = barcodeGroup(QStringLiteral("Grp_Options"), text("Grp_Options", tr("표시")), this);
    const auto check = [&](const char *name, const QString &caption) {
        auto *box = new QCheckBox(text(name, caption), optionGroup);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    mParity = check("Chk_Parity", tr("패리티숫자 자동"));
    mText = check("Chk_Text", tr("문자 표시"));
    mAsterisk = check("Chk_Asterisk", tr("시작/끝 문자(*) 표시"));
    mStartEnd = check("Chk_StartEnd", tr("시작/끝 지시자 표시"));
    mMargin = check("Chk_Margin", tr("여백주기"));
    mMarginSize = new QDoubleSpinBox(optionGroup);
    mMarginSize->setObjectName(QStringLiteral("spe_Margin"));
    // Margin in 0..20 with steps of 0.1; the label beside it gives the unit.
    mMarginSize->setRange(0, 20);
    mMarginSize->setSingleStep(0.1);
    mMarginSize->setDecimals(1);
    auto *options = new QGridLayout(optionGroup);
    options->addWidget(mParity, 0, 0, 1, 3);
    options->addWidget(mText, 1, 0, 1, 3);
    options->addWidget(mAsterisk, 2, 0, 1, 3);
    options->addWidget(mStartEnd, 3, 0, 1, 3);
    options->addWidget(mMargin, 4, 0);
    options->addWidget(mMarginSize, 4, 1);
    options->addWidget(new QLabel(QStringLiteral("mm"), optionGroup), 4, 2);

    auto *alignGroup
        = barcodeGroup(QStringLiteral("Rdo_Align"), text("Rdo_Align", tr("정렬")), this);
    mAlign = new QButtonGroup(this);
    auto *alignColumn = new QVBoxLayout(alignGroup);
    const QString aligns[] = {text("Rdo_Align0", tr("가운데 정렬")),
        text("Rdo_Align1", tr("왼쪽 정렬")),
        text("Rdo_Align2", tr("오른쪽 정렬"))};
    // Button ids 0, 1 and 2 are the JustifyText values read from and written to the copy.
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(aligns[i], alignGroup);
        radio->setObjectName(QStringLiteral("Rdo_Align%1").arg(i));
        mAlign->addButton(radio, i);
        alignColumn->addWidget(radio);
    }

    auto *previewGroup = barcodeGroup(
        QStringLiteral("Grp_Preview"), text("Grp_Preview", tr("미리보기")), this);
    // The preview keeps a raw pointer to mCopy, which lives as long as the dialog; takeResult
    // hands out clones, so this pointer stays valid.
    mPreview = new ObjectPreviewBox(mCopy.get(), previewGroup);
    mPreview->setObjectName(QStringLiteral("prv_Barcode"));
    (new QVBoxLayout(previewGroup))->addWidget(mPreview);
    // Made with orientation, so mSize.orientation is not null in this dialog.
    mSize = makeSizeBoxes(text, *mCopy, true, this);
    mStatus = makeStatusLine(text, this);
    mButtons = makeButtonRow(text, this, true);
    // Help only emits helpRequested; the caller opens the help.
    connect(mButtons.help, &QPushButton::clicked, this, &TbarcodeFrm::helpRequested);

    auto *left = new QVBoxLayout;
    left->addWidget(typeGroup);
    left->addWidget(valueGroup);
    left->addWidget(optionGroup);
    left->addWidget(alignGroup);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(previewGroup, 1);
    right->addWidget(mSize.group);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(columns, 1);
    main->addWidget(mStatus.row);
    main->addWidget(mButtons.row);
    resize(620, 460);
}

void TbarcodeFrm::loadControls()
{
    // While set, the change handlers ignore signals fired by filling the controls.
    mLoading = true;
    mType->setKind(mCopy->codeType());
    mValue->setText(mCopy->caption());
    mParity->setChecked(mCopy->autoParity());
    // A JustifyText outside 0..2 finds no button, and no alignment is checked.
    if (QAbstractButton *align = mAlign->button(mCopy->justifyText()))
        align->setChecked(true);
    mText->setChecked(mCopy->showText());
    // ShowAsterisk is numeric; any non-zero value ticks the box.
    mAsterisk->setChecked(mCopy->showAsterisk() != 0);
    mStartEnd->setChecked(mCopy->showLightMargins());
    // The size is loaded even when the margin is off, but the copy takes it only while Chk_Margin
    // is ticked.
    mMarginSize->setValue(mCopy->marginSize());
    mMargin->setChecked(mCopy->marginSize() > 0);
    // The orientation becomes the combo index 0..3 and is written back unchanged when the combo
    // changes.
    mSize.orientation->setCurrentIndex(orientationQuarterTurns(mCopy->orientation()));
    mLoading = false;
}

void TbarcodeFrm::connectControls()
{
    // Each control writes its own properties into the copy; the rest of the copy (such as a
    // ShowCheckDigit that differs from AutoParity) stays as it was loaded.
    const auto changed = [this](auto apply) {
        // Turns a setter into a slot that ignores the signal's arguments, does nothing while
        // loading, then applies the setter and refreshes.
        return [this, apply](auto &&...) {
            if (mLoading)
                return;
            apply();
            refresh();
        };
    };
    // A heading row or no match gives kind -1, which is stored as code type 0.
    connect(mType, &QComboBox::currentIndexChanged, this,
        changed([this] { mCopy->setCodeType(quint16(std::max(0, mType->kind()))); }));
    connect(mType, &BarcodeKindBox::kindEntered, this, [this] { mValue->setFocus(Qt::TabFocusReason); });
    connect(mValue, &QLineEdit::textChanged, this,
        changed([this] { mCopy->setCaption(mValue->text()); }));
    // One box drives both AutoParity and ShowCheckDigit, so toggling it sets both to the same
    // value.
    connect(mParity, &QCheckBox::toggled, this, changed([this] {
        mCopy->setAutoParity(mParity->isChecked());
        mCopy->setShowCheckDigit(mParity->isChecked());
    }));
    connect(mAlign, &QButtonGroup::idClicked, this,
        changed([this] { mCopy->setJustifyText(quint16(mAlign->checkedId())); }));
    connect(mText, &QCheckBox::toggled, this,
        changed([this] { mCopy->setShowText(mText->isChecked()); }));
    connect(mAsterisk, &QCheckBox::toggled, this,
        changed([this] { mCopy->setShowAsterisk(mAsterisk->isChecked() ? 1 : 0); }));
    connect(mStartEnd, &QCheckBox::toggled, this,
        changed([this] { mCopy->setShowLightMargins(mStartEnd->isChecked()); }));
    // Shared by the check box and the spin box. Example: with 2.5 in the box, unticking stores 0,
    // and ticking again stores 2.5.
    const auto margin
        = [this] { mCopy->setMarginSize(mMargin->isChecked() ? mMarginSize->value() : 0.0); };
    connect(mMargin, &QCheckBox::toggled, this, changed(margin));
    connect(mMarginSize, &QDoubleSpinBox::valueChanged, this, changed(margin));
    connect(mSize.orientation, &QComboBox::currentIndexChanged, this,
        changed([this] { mCopy->setOrientation(quint16(mSize.orientation->currentIndex())); }));
    // A change in either box writes both dimensions; applySizeBoxes leaves the bounds alone when
    // neither pixel count changed.
    const auto size = [this] { applySizeBoxes(mSize, *mCopy); };
    connect(mSize.width, &QDoubleSpinBox::valueChanged, this, changed(size));
    connect(mSize.height, &QDoubleSpinBox::valueChanged, this, changed(size));
}

void TbarcodeFrm::refresh()
{
    // The check reads the bound list's record when one is set, and no record otherwise.
    mAcceptable = showDataStatus(
        barcodeFormStatus(*mCopy, dataSample(mPlaceholders)), mPlaceholders, mStatus, mButtons);
    mPreview->update();
}

void TbarcodeFrm::setDataList(const QStringList &fields, const QHash<QString, QString> &record,
                              const QString &emptyFieldText, const QString &listNote)
{
    // Checks again at once, since data with placeholders can pass or fail depending on the record.
    takeDataList(mPlaceholders, *mPreview, fields, record, emptyFieldText, listNote);
    refresh();
}

void TbarcodeFrm::insertPlaceholder(const QString &placeholder)
{
    // The text change fires mValue's textChanged handler, which writes the caption and refreshes;
    // this refresh also covers the placeholder switch.
    insertBarcodePlaceholder(*mCopy, mValue, placeholder);
    refresh();
}

bool TbarcodeFrm::isAcceptable() const
{
    return mAcceptable;
}

void TbarcodeFrm::accept()
{
    // Data the symbology cannot encode would print an empty picture: the status box already
    // says why, so OK just stays put.
    refresh();
    if (!mAcceptable)
        return;
    QDialog::accept();
}

std::unique_ptr<TZR_Barcode> TbarcodeFrm::takeResult()
{
    // A copy of the copy: the preview keeps drawing its own until the dialog goes.
    return std::unique_ptr<TZR_Barcode>(static_cast<TZR_Barcode *>(mCopy->clone().release()));
}

// The live copy by reference: valid only while the dialog exists, and it changes with every
// control change.
const TZR_Barcode &TbarcodeFrm::preview() const
{
    return *mCopy;
}

} // namespace quill
