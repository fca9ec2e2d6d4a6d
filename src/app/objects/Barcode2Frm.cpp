/*
 * Implements the 2D barcode property dialog on a private clone of the barcode, which the preview
 * paints directly. The constructor builds the controls, loads them from the clone with mLoading
 * set, connects them, and runs refresh. Each control change writes its value into the clone and
 * calls refresh. refresh works out the data status, decides whether OK may close and repaints the
 * preview. mLoading stops the signals raised while controls are being filled from writing back
 * into the clone. accept refreshes once more and stays open if the data are not acceptable, and
 * takeResult hands out a fresh clone on each call.
 */
#include "Barcode2Frm.h"

#include "barcode/Barcode2DControl.h"
#include "barcode/BarcodeControl.h"
#include "objects/BarcodeFormChecks.h"
#include "objects/BarcodePlaceholderStatus.h"
#include "document/ObjectPaint.h"
#include "objects/ZR_2DBarcode.h"

#include "BarcodeKindBox.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace quill {

namespace {

// fillModes asks for at most this many mode names, indexes 0 to 10, and stops earlier at the first
// empty name.
constexpr int kMaxModes = 11; // and its modes up to index 10

QGroupBox *group(const QString &name, const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

// The clone is cast to TZR_2DBarcode and exists before any control is made, because the preview
// and the size boxes read it.
Tbarcode2Frm::Tbarcode2Frm(
    const CaptionFile &captions, const TZR_2DBarcode &original, QWidget *parent)
    : QDialog(parent), mCopy(static_cast<TZR_2DBarcode *>(original.clone().release()))
{
    const FormCaptions text(captions, QStringLiteral("barcode2Frm"));
    setObjectName(QStringLiteral("barcode2Frm"));
    setWindowTitle(text("FormCaption", tr("2차원 바코드")));
    // The order matters. Controls must exist before they are loaded. Loading comes before
    // connecting, so filling the controls writes nothing back. refresh then sets the status and
    // the OK state for the loaded values.
    buildControls(text);
    loadControls();
    connectControls();
    refresh();
    mValue->setFocus();
}

Tbarcode2Frm::~Tbarcode2Frm() = default;

void Tbarcode2Frm::buildControls(const FormCaptions &text)
{
    auto *typeGroup = group(QStringLiteral("Grp_BarcodeType"),
        text("Grp_BarcodeType", tr("2차원 바코드 종류")), this);
    mType = new BarcodeKindBox(BarcodeKindListKind::Matrix, typeGroup);
    mType->setObjectName(QStringLiteral("Cbo_BarcodeType"));
    (new QVBoxLayout(typeGroup))->addWidget(mType);

    auto *modeGroup = group(QStringLiteral("Grp_BarcodeMode"),
        text("Grp_BarcodeMode", tr("바코드 모드")), this);
    mModeGroup = modeGroup;
    // The group's caption-file title is kept for kinds that modeTitle does not name.
    mModeTitle = modeGroup->title();
    mMode = new QComboBox(modeGroup);
    mMode->setObjectName(QStringLiteral("Cbo_BarcodeMode"));
    (new QVBoxLayout(modeGroup))->addWidget(mMode);

    // The data group creates the placeholder controls and mValue, and its insert action goes to
    // insertPlaceholder.
    auto *valueGroup = makeDataGroup(text, mPlaceholders, mValue, this,
        [this](const QString &placeholder) { insertPlaceholder(placeholder); });

    auto *optionGroup
        = group(QStringLiteral("Grp_Options"), text("Grp_Options", tr("설정")), this);
    mAutosize = new QCheckBox(text("Chk_Autosize", tr("크기 자동 조절")), optionGroup);
    mAutosize->setObjectName(QStringLiteral("Chk_Autosize"));
    mTransparent
        = new QCheckBox(text("Chk_Transe", tr("배경색 투명하게")), optionGroup);
    mTransparent->setObjectName(QStringLiteral("Chk_Transe"));
    mBackTitle = text("Lbl_BackColor", tr("배경 색"));
    mForeTitle = text("Lbl_ForeColor", tr("바 색"));
    mBackColor = new QPushButton(mBackTitle, optionGroup);
    mBackColor->setObjectName(QStringLiteral("Btn_BackColor"));
    mForeColor = new QPushButton(mForeTitle, optionGroup);
    mForeColor->setObjectName(QStringLiteral("Btn_ForeColor"));
    // The colour buttons do not become the default button when focused.
    for (QPushButton *swatch : {mBackColor, mForeColor})
        swatch->setAutoDefault(false);
    auto *options = new QVBoxLayout(optionGroup);
    options->addWidget(mAutosize);
    options->addWidget(mTransparent);
    auto *colours = new QHBoxLayout;
    colours->addWidget(mBackColor);
    colours->addWidget(mForeColor);
    options->addLayout(colours);

    auto *previewGroup = group(
        QStringLiteral("Grp_Preview"), text("Grp_Preview", tr("미리보기")), this);
    // The preview keeps a pointer to the clone, so each change to mCopy shows at the next update.
    mPreview = new ObjectPreviewBox(mCopy.get(), previewGroup);
    mPreview->setObjectName(QStringLiteral("prv_2DBarcode"));
    (new QVBoxLayout(previewGroup))->addWidget(mPreview);
    mSize = makeSizeBoxes(text, *mCopy, true, this);
    mStatus = makeStatusLine(text, this);
    mButtons = makeButtonRow(text, this, true);
    connect(mButtons.help, &QPushButton::clicked, this, &Tbarcode2Frm::helpRequested);

    auto *left = new QVBoxLayout;
    left->addWidget(typeGroup);
    left->addWidget(modeGroup);
    left->addWidget(valueGroup);
    left->addWidget(optionGroup);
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
    resize(620, 480);
}

// What the mode list chooses, by symbology (their order in the list is fixed: documents store
// it): for QR Code "L (7%)" is the error correction level, for Data Matrix a size.
QString Tbarcode2Frm::modeTitle(int kind) const
{
    // For example, kind 3 titles the group "열 수", while kind 5, like any kind not listed, keeps
    // the caption file's title.
    switch (kind) {
    case 0: case 2: case 4: case 6: case 7: case 9: case 10: case 12:
        return tr("오류 복원 수준");
    case 1:
        return tr("크기");
    case 3:
        return tr("열 수");
    case 11:
        return tr("버전");
    default:
        return mModeTitle;
    }
}

void Tbarcode2Frm::fillModes()
{
    // The list is refilled from Barcode2DControl::modeName until a name is empty or kMaxModes is
    // reached, so a kind with 4 modes lists indexes 0 to 3.
    mModeGroup->setTitle(modeTitle(mType->kind()));
    mMode->clear();
    for (int i = 0; i < kMaxModes; ++i) {
        const QString name = Barcode2DControl::modeName(mType->kind(), i);
        if (name.isEmpty())
            break;
        mMode->addItem(name);
    }
}

void Tbarcode2Frm::loadControls()
{
    mLoading = true;
    mType->setKind(mCopy->codeType());
    fillModes();
    // A stored mode past the end of the list, such as 6 for a kind that lists 4, leaves no mode
    // selected.
    mMode->setCurrentIndex(mCopy->mode() < mMode->count() ? mCopy->mode() : -1);
    mValue->setText(mCopy->caption());
    mAutosize->setChecked(mCopy->useEnhanced());
    mTransparent->setChecked(mCopy->transparent());
    mSize.orientation->setCurrentIndex(orientationQuarterTurns(mCopy->orientation()));
    showColors();
    mLoading = false;
}

void Tbarcode2Frm::connectControls()
{
    // changed wraps an action so that it runs, followed by refresh, only when not loading. The
    // wrapper ignores the signal's arguments, so each action reads its control directly.
    const auto changed = [this](auto apply) {
        return [this, apply](auto &&...) {
            if (mLoading)
                return;
            apply();
            refresh();
        };
    };
    // A new symbology has its own modes: the list is refilled and starts at the first.
    connect(mType, &BarcodeKindBox::kindEntered, this, [this] { mValue->setFocus(Qt::TabFocusReason); });
    // The refill runs with mLoading set, so the mode list's own index changes write nothing. Mode
    // 0 is then set once in the clone.
    connect(mType, &QComboBox::currentIndexChanged, this, changed([this] {
        // A kind of -1 is stored as 0.
        mCopy->setCodeType(quint16(std::max(0, mType->kind())));
        mLoading = true;
        fillModes();
        mMode->setCurrentIndex(0);
        mLoading = false;
        mCopy->setMode(0);
    }));
    // An empty mode list reports index -1, which is stored as mode 0.
    connect(mMode, &QComboBox::currentIndexChanged, this,
        changed([this] { mCopy->setMode(quint16(std::max(0, mMode->currentIndex()))); }));
    connect(mValue, &QLineEdit::textChanged, this,
        changed([this] { mCopy->setCaption(mValue->text()); }));
    connect(mAutosize, &QCheckBox::toggled, this,
        changed([this] { mCopy->setUseEnhanced(mAutosize->isChecked()); }));
    connect(mTransparent, &QCheckBox::toggled, this,
        changed([this] { mCopy->setTransparent(mTransparent->isChecked()); }));
    // The colour buttons do not go through changed, because chooseColor writes to the clone and
    // refreshes by itself.
    connect(mBackColor, &QPushButton::clicked, this, [this] { chooseColor(true); });
    connect(mForeColor, &QPushButton::clicked, this, [this] { chooseColor(false); });
    connect(mSize.orientation, &QComboBox::currentIndexChanged, this,
        changed([this] { mCopy->setOrientation(quint16(mSize.orientation->currentIndex())); }));
    // Either spin box writes both sizes through applySizeBoxes.
    const auto size = [this] { applySizeBoxes(mSize, *mCopy); };
    connect(mSize.width, &QDoubleSpinBox::valueChanged, this, changed(size));
    connect(mSize.height, &QDoubleSpinBox::valueChanged, this, changed(size));
}

void Tbarcode2Frm::chooseColor(bool background)
{
    const TColor current = background ? mCopy->backColor() : mCopy->foreColor();
    const QColor chosen
        = QColorDialog::getColor(toQColor(current), this, background ? mBackTitle : mForeTitle);
    // A cancelled colour dialog returns an invalid colour, which leaves the barcode and the
    // swatches unchanged.
    if (!chosen.isValid())
        return;
    if (background)
        mCopy->setBackColor(fromQColor(chosen));
    else
        mCopy->setForeColor(fromQColor(chosen));
    showColors();
    refresh();
}

void Tbarcode2Frm::showColors()
{
    const auto paint = [](QPushButton *swatch, TColor color) {
        // Each swatch is a 16 by 16 chip filled with the barcode's colour, redrawn after loading
        // and after each colour choice.
        QPixmap chip(16, 16);
        chip.fill(toQColor(color));
        swatch->setIcon(QIcon(chip));
    };
    paint(mBackColor, mCopy->backColor());
    paint(mForeColor, mCopy->foreColor());
}

void Tbarcode2Frm::refresh()
{
    // The status is worked out from the clone, using sample data for its placeholders.
    // showDataStatus fills the status line and buttons, and its result decides whether accept
    // closes.
    mAcceptable = showDataStatus(
        barcodeFormStatus(*mCopy, dataSample(mPlaceholders)), mPlaceholders, mStatus, mButtons);
    mPreview->update();
}

void Tbarcode2Frm::setDataList(const QStringList &fields, const QHash<QString, QString> &record,
                              const QString &emptyFieldText, const QString &listNote)
{
    // A new data list changes which placeholders are known and what the preview fills in, so the
    // status is checked again.
    takeDataList(mPlaceholders, *mPreview, fields, record, emptyFieldText, listNote);
    refresh();
}

void Tbarcode2Frm::insertPlaceholder(const QString &placeholder)
{
    // insertBarcodePlaceholder puts the placeholder into the barcode and the value box, and the
    // status is then checked again.
    insertBarcodePlaceholder(*mCopy, mValue, placeholder);
    refresh();
}

bool Tbarcode2Frm::isAcceptable() const
{
    return mAcceptable;
}

void Tbarcode2Frm::accept()
{
    // The status is checked again when OK is pressed, so the latest values are judged before the
    // dialog closes.
    refresh();
    if (!mAcceptable)
        return;
    QDialog::accept();
}

std::unique_ptr<TZR_2DBarcode> Tbarcode2Frm::takeResult()
{
    // Each call clones mCopy, so the dialog keeps its own copy and preview() stays valid.
    return std::unique_ptr<TZR_2DBarcode>(static_cast<TZR_2DBarcode *>(mCopy->clone().release()));
}

const TZR_2DBarcode &Tbarcode2Frm::preview() const
{
    return *mCopy;
}

} // namespace quill
