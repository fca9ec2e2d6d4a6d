// The user-defined paper dialog: describe a label paper and add it to the user's catalogue.
#include "NewModifyFrm.h"

#include "CatalogueWords.h"
#include "SheetPreviewBox.h"
#include "UserRollGroup.h"
#include "catalogue/NewJobChoices.h"
#include "catalogue/UserCatalogue.h"
#include "document/InnerCutOutline.h"
#include "CaptionFile.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quill {

namespace {

// The eleven fields that hold numbers. The constructor fills them from the paper, connectControls
// wires their editing signals, and okbtnClick settles each one on confirming. A numeric field left
// out of this list would be shown and filtered for Enter, but never checked or copied into the
// paper.
constexpr UserPaperField NumericFields[] = {
    UserPaperField::PageWidth,  UserPaperField::PageHeight, UserPaperField::LeftMargin,
    UserPaperField::RightMargin, UserPaperField::TopMargin, UserPaperField::BottomMargin,
    UserPaperField::Columns,    UserPaperField::Rows,       UserPaperField::HorizSpace,
    UserPaperField::VertSpace,  UserPaperField::Radius,
};

// A display-only box for a derived value. NoFocus keeps it out of the Tab order, and eventFilter's
// Enter walk skips it even though it is listed in enterChain.
QLineEdit *readOnlyField(const QString &name, const QString &accessible, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(accessible);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

TColor toTColor(const QColor &colour)
{
    // Packs red into the low byte, green into the next and blue into the third; alpha is dropped.
    // Pure red (255, 0, 0) gives 0x0000FF, and pure blue gives 0xFF0000.
    return TColor(colour.red()) | TColor(colour.green()) << 8 | TColor(colour.blue()) << 16;
}

QColor toQColor(TColor colour)
{
    // Undoes toTColor byte by byte: 0x0000FF comes back as (255, 0, 0). Bits above the third byte
    // are masked off and ignored.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// The shapes the catalogue writes in English, named for the user. The names show in a box that
// takes at most UserPaper::MaxShapeLength characters.
QString shapeName(const QString &code)
{
    if (code == QLatin1String("R.Rect")) {
        //: A label shape, at most 10 characters
        return QCoreApplication::translate("quill::TNewModifyFrm", "둥근 사각형");
    }
    if (code == QLatin1String("Rectangle")) {
        //: A label shape, at most 10 characters
        return QCoreApplication::translate("quill::TNewModifyFrm", "사각형");
    }
    if (code == QLatin1String("Circle")) {
        //: A label shape, at most 10 characters
        return QCoreApplication::translate("quill::TNewModifyFrm", "원");
    }
    // Any other code is shown as the catalogue writes it, so a shape word without a Korean name
    // still appears and still round-trips through shapeCode.
    return code;
}

// The catalogue's words shown in the interface's language, the stored word as the item's data.
void addCatalogueWords(QComboBox *box, const QStringList &words)
{
    // The shown text is for the user only. currentData() returns the stored word, which is what
    // mPaper and the catalogue record take.
    for (const QString &word : words)
        box->addItem(shownCatalogueWord(word), word);
}

} // namespace

// Order matters: controls exist before layOut places them, and layOut registers the keyed labels
// and named groups that readCaptions relabels. The numeric fields are then filled from the default
// paper, and family and sheet are set before any signal is connected. mShape received its first
// item before connectControls, so no currentTextChanged reached shapeChanged; it is called by hand
// to set the shape, the radius field's state and the preview.
TNewModifyFrm::TNewModifyFrm(PaperCatalogue &catalogue, const CaptionFile &captions,
                             const QString &userCataloguePath, const NewJobServices &services,
                             QWidget *parent)
    : QDialog(parent),
      mCatalogue(catalogue),
      mCaptions(captions),
      mStoredCaptions(captions.asWritten()),
      mUserCataloguePath(userCataloguePath),
      mServices(services)
{
    setObjectName(QStringLiteral("TNewModifyFrm"));
    createControls();
    layOut();
    readCaptions();
    for (UserPaperField f : NumericFields)
        showField(f);
    // Reads the first family, which addItem made current; an empty list leaves currentData invalid
    // and the family an empty string.
    mPaper.family = mLabelType->currentData().toString();
    // Starts on A4: checks that radio, refreshes the page width and height boxes from the paper,
    // disables them and draws the first preview.
    chooseSheet(UserPaperSheet::A4);
    connectControls();
    shapeChanged();
}

TNewModifyFrm::~TNewModifyFrm()
{
    // Hiding the dialog in QDialog's destructor takes the focus from a field, whose
    // editingFinished would then reach this half-destroyed dialog.
    for (QObject *control : findChildren<QObject *>())
        control->disconnect(this);
}

// Registers the box under its UserPaperField, so field(), showField and takeField can find it. The
// event filter lets Enter move on through enterChain.
QLineEdit *TNewModifyFrm::createField(UserPaperField field, const QString &name,
                                      const QString &accessible)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setAccessibleName(accessible);
    edit->installEventFilter(this);
    mFields.insert(int(field), edit);
    return edit;
}

// Creates every control with the dialog as parent, so the dialog owns them. The final showColour
// needs mColour to exist, and paints the default paper's colour.
void TNewModifyFrm::createControls()
{
    mLabelType = new QComboBox(this);
    mLabelType->setObjectName(QStringLiteral("EditLabelType"));
    addCatalogueWords(mLabelType, captionLabelTypes(mStoredCaptions));
    mLabelCode = new QLineEdit(this);
    mLabelCode->setObjectName(QStringLiteral("EditLabelCode"));
    mLabelCode->setAccessibleName(tr("제품코드"));
    mLabelCode->setMaxLength(UserPaper::MaxCodeLength);
    mLabelCode->installEventFilter(this);
    mPrinterKind = new QComboBox(this);
    mPrinterKind->setObjectName(QStringLiteral("Cbo_PaperType"));
    mPrinterKind->setAccessibleName(tr("프린터"));
    addCatalogueWords(mPrinterKind, UserPaper::printerKinds());
    mA4 = new QRadioButton(QStringLiteral("A4 (210 * 297 mm)"), this);
    mA4->setObjectName(QStringLiteral("a4paper"));
    mB5 = new QRadioButton(QStringLiteral("B5 (182 * 257 mm)"), this);
    mB5->setObjectName(QStringLiteral("b5paper"));
    mA5 = new QRadioButton(QStringLiteral("A5 (148 * 210 mm)"), this);
    mA5->setObjectName(QStringLiteral("a5paper"));
    mOther = new QRadioButton(tr("사용자 지정"), this);
    mOther->setObjectName(QStringLiteral("otherpaper"));
    // The group makes the four sheet radios exclusive; chooseSheet still sets each one's check
    // state itself when the sheet is chosen from code.
    auto *sheets = new QButtonGroup(this);
    for (QRadioButton *b : {mA4, mB5, mA5, mOther})
        sheets->addButton(b);
    createField(UserPaperField::PageWidth, QStringLiteral("EditPageWidth"), tr("용지 너비"));
    createField(UserPaperField::PageHeight, QStringLiteral("EditPageHeight"), tr("용지 높이"));
    createField(UserPaperField::LeftMargin, QStringLiteral("EditLeftMargin"), tr("왼쪽 여백"));
    createField(UserPaperField::RightMargin, QStringLiteral("EditRightMargin"), tr("오른쪽 여백"));
    createField(UserPaperField::TopMargin, QStringLiteral("EditTopMargin"), tr("위쪽 여백"));
    createField(UserPaperField::BottomMargin, QStringLiteral("EditBottomMargin"), tr("아래쪽 여백"));
    createField(UserPaperField::Columns, QStringLiteral("EditColumns"), tr("가로갯수"));
    createField(UserPaperField::Rows, QStringLiteral("EditRows"), tr("세로갯수"));
    createField(UserPaperField::HorizSpace, QStringLiteral("EditHorizontalSpace"), tr("가로간격"));
    createField(UserPaperField::VertSpace, QStringLiteral("EditVerticalSpace"), tr("세로간격"));
    createField(UserPaperField::Radius, QStringLiteral("EditRectangleRadius"), tr("모서리 둥글기"));
    mShape = new QComboBox(this);
    mShape->setObjectName(QStringLiteral("EditShape"));
    mShape->setAccessibleName(tr("모양"));
    mShape->setEditable(true);
    // Korean names shown, the catalogue's shape words kept (shapeCode()).
    for (const QString &code : UserPaper::shapes())
        mShape->addItem(shapeName(code), code);
    // The limit sits on the line edit, so a typed shape is cut at MaxShapeLength and a longer
    // listed name is shown cut. shapeCode matches such a cut name on its first MaxShapeLength
    // characters.
    mShape->lineEdit()->setMaxLength(UserPaper::MaxShapeLength);
    // Both the combo and its line edit are filtered: in an editable combo, Enter arrives through
    // the line edit, which eventFilter maps back to mShape to find its place in the chain.
    mShape->installEventFilter(this);
    mShape->lineEdit()->installEventFilter(this);
    mColour = new QPushButton(this);
    mColour->setObjectName(QStringLiteral("Cbo_LabelColor"));
    mColour->setAccessibleName(tr("색상"));
    // Without autoDefault, Enter in the dialog never presses the colour button.
    mColour->setAutoDefault(false);
    mWidth = readOnlyField(QStringLiteral("EditWidth"), tr("너비"), this);
    mHeight = readOnlyField(QStringLiteral("EditHeight"), tr("높이"), this);
    mCount = readOnlyField(QStringLiteral("EditLabelsPerSheet"), tr("라벨수"), this);
    mPreview = new SheetPreviewBox(this);
    mOkBtn = new QPushButton(tr("추가"), this);
    mOkBtn->setObjectName(QStringLiteral("okbtn"));
    mOkBtn->setAutoDefault(false); // Enter walks the fields; it confirms only on this button
    mCancelBtn = new QPushButton(tr("취소"), this);
    mCancelBtn->setObjectName(QStringLiteral("cancelbtn"));
    mCancelBtn->setAutoDefault(false);
    showColour();
}

// Captions are read from the NewModify section. Only the result that equals the Null mode's
// missingValue falls back to design; any other text, including one deliberately set in the file,
// is used as read.
QString TNewModifyFrm::caption(const QString &key, const QString &design) const
{
    // A caption file without the key keeps the design caption rather than a blank label.
    const QString text = mCaptions.read(QStringLiteral("NewModify"), key, CaptionFile::Missing::Null);
    return text == CaptionFile::missingValue(CaptionFile::Missing::Null) ? design : text;
}

void TNewModifyFrm::layOut()
{
    // Keyed labels go into mCaptionLabels so readCaptions can replace their text. Labels made with
    // a plain new QLabel keep their design text.
    const auto label = [this](const QString &key, const QString &design) {
        auto *l = new QLabel(design, this);
        mCaptionLabels.insert(key, l);
        return l;
    };
    // value() gives nullptr for a field that createControls never made.
    const auto field = [this](UserPaperField f) { return mFields.value(int(f)); };

    auto *top = new QGridLayout;
    top->addWidget(label(QStringLiteral("LabelType"), tr("제품분류")), 0, 0);
    top->addWidget(mLabelType, 0, 1);
    top->addWidget(new QLabel(tr("제품코드"), this), 1, 0);
    top->addWidget(mLabelCode, 1, 1);
    top->addWidget(new QLabel(tr("프린터"), this), 2, 0);
    top->addWidget(mPrinterKind, 2, 1);

    auto *paperGroup = new QGroupBox(tr("종이"), this);
    paperGroup->setObjectName(QStringLiteral("PaperTypeGroup"));
    auto *paper = new QGridLayout(paperGroup);
    paper->addWidget(mA4, 0, 0);
    paper->addWidget(mB5, 0, 1);
    paper->addWidget(mA5, 1, 0);
    paper->addWidget(mOther, 1, 1);
    paper->addWidget(new QLabel(tr("용지 너비"), this), 2, 0);
    paper->addWidget(field(UserPaperField::PageWidth), 2, 1);
    paper->addWidget(new QLabel(tr("용지 높이"), this), 3, 0);
    paper->addWidget(field(UserPaperField::PageHeight), 3, 1);

    auto *setGroup = new QGroupBox(tr("라벨위치 (단위 : mm )"), this);
    setGroup->setObjectName(QStringLiteral("SetLabelGroup"));
    auto *set = new QGridLayout(setGroup);
    set->addWidget(label(QStringLiteral("TopGap"), tr("위쪽 여백")), 0, 0);
    set->addWidget(field(UserPaperField::TopMargin), 0, 1);
    set->addWidget(label(QStringLiteral("BottomGap"), tr("아래쪽 여백")), 0, 2);
    set->addWidget(field(UserPaperField::BottomMargin), 0, 3);
    set->addWidget(label(QStringLiteral("LeftGap"), tr("왼쪽 여백")), 1, 0);
    set->addWidget(field(UserPaperField::LeftMargin), 1, 1);
    set->addWidget(new QLabel(tr("오른쪽 여백"), this), 1, 2);
    set->addWidget(field(UserPaperField::RightMargin), 1, 3);
    set->addWidget(label(QStringLiteral("ColsNo"), tr("가로갯수")), 2, 0);
    set->addWidget(field(UserPaperField::Columns), 2, 1);
    set->addWidget(label(QStringLiteral("RowsNo"), tr("세로갯수")), 2, 2);
    set->addWidget(field(UserPaperField::Rows), 2, 3);
    set->addWidget(label(QStringLiteral("ColGap"), tr("가로간격")), 3, 0);
    set->addWidget(field(UserPaperField::HorizSpace), 3, 1);
    set->addWidget(label(QStringLiteral("RowGap"), tr("세로간격")), 3, 2);
    set->addWidget(field(UserPaperField::VertSpace), 3, 3);
    set->addWidget(label(QStringLiteral("roundGap"), tr("모서리 둥글기")), 4, 0);
    set->addWidget(field(UserPaperField::Radius), 4, 1);
    set->addWidget(new QLabel(tr("모양"), this), 4, 2);
    set->addWidget(mShape, 4, 3);
    set->addWidget(new QLabel(tr("색상"), this), 5, 0);
    set->addWidget(mColour, 5, 1);

    auto *sizeGroup = new QGroupBox(tr("라벨크기"), this);
    sizeGroup->setObjectName(QStringLiteral("LabelSizeGroup"));
    auto *size = new QGridLayout(sizeGroup);
    size->addWidget(label(QStringLiteral("LabelWidth"), tr("너비")), 0, 0);
    size->addWidget(mWidth, 0, 1);
    size->addWidget(label(QStringLiteral("LabelHeight"), tr("높이")), 1, 0);
    size->addWidget(mHeight, 1, 1);
    size->addWidget(label(QStringLiteral("LabelCount"), tr("라벨수")), 2, 0);
    size->addWidget(mCount, 2, 1);

    auto *previewGroup = new QGroupBox(tr("미리보기"), this);
    previewGroup->setObjectName(QStringLiteral("ViewLabelGroup"));
    auto *preview = new QVBoxLayout(previewGroup);
    preview->addWidget(mPreview, 0, Qt::AlignCenter);

    auto *left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(new QLabel(tr("라벨 용지 크기와 라벨 위치를 설정"), this));
    left->addWidget(paperGroup);
    left->addWidget(setGroup);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mOkBtn);
    buttons->addWidget(mCancelBtn);
    auto *right = new QVBoxLayout;
    right->addWidget(previewGroup);
    right->addWidget(sizeGroup);
    // Toggling the roll group greys out the paper, label position and label size groups. Their
    // pointers exist only inside this method, so the connection is made here.
    mRoll = new UserRollGroup(this);
    right->addWidget(mRoll);
    // A roll has no sheet: the sheet's groups wait while the roll is described.
    connect(mRoll, &QGroupBox::toggled, this, [paperGroup, setGroup, sizeGroup](bool roll) {
        for (QGroupBox *group : {paperGroup, setGroup, sizeGroup})
            group->setEnabled(!roll);
    });
    right->addStretch();
    right->addLayout(buttons);
    // Passing this makes the row the dialog's layout. The stretch of 1 gives any extra width to
    // the left column.
    auto *main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(right);
}

// Must run after layOut, which creates and names the four groups that findChild looks up here.
// Each keyed label's current design text becomes its fallback caption.
void TNewModifyFrm::readCaptions()
{
    setWindowTitle(caption(QStringLiteral("Caption"), tr("사용자 정의 라벨용지")));
    for (auto it = mCaptionLabels.constBegin(); it != mCaptionLabels.constEnd(); ++it) {
        // Entries whose label pointer is null are skipped.
        if (it.value())
            it.value()->setText(caption(it.key(), it.value()->text()));
    }
    const auto group = [this](const char *name) {
        return findChild<QGroupBox *>(QLatin1String(name));
    };
    group("PaperTypeGroup")->setTitle(caption(QStringLiteral("PaperType"), tr("종 이")));
    group("SetLabelGroup")->setTitle(caption(QStringLiteral("SetLabel"), tr("라벨위치 (단위 : mm )")));
    group("LabelSizeGroup")->setTitle(caption(QStringLiteral("LabelSize"), tr("라벨크기")));
    group("ViewLabelGroup")->setTitle(caption(QStringLiteral("ViewLabel"), tr("미리보기")));
}

void TNewModifyFrm::connectControls()
{
    for (UserPaperField f : NumericFields) {
        QLineEdit *edit = mFields.value(int(f));
        // textEdited fires only for user typing, never for setText. takeField can therefore
        // rewrite the text without starting a second check, and editingFinished checks once more
        // on leaving.
        connect(edit, &QLineEdit::textEdited, this,
                [this, f](const QString &text) { fieldEdited(f, text); });
        connect(edit, &QLineEdit::editingFinished, this, [this, f] { fieldFinished(f); });
    }
    // clicked, unlike toggled, is not emitted by setChecked, so chooseSheet's own radio updates do
    // not call it again.
    connect(mA4, &QRadioButton::clicked, this, [this] { chooseSheet(UserPaperSheet::A4); });
    connect(mB5, &QRadioButton::clicked, this, [this] { chooseSheet(UserPaperSheet::B5); });
    connect(mA5, &QRadioButton::clicked, this, [this] { chooseSheet(UserPaperSheet::A5); });
    connect(mOther, &QRadioButton::clicked, this, [this] { chooseSheet(UserPaperSheet::Other); });
    connect(mShape, &QComboBox::currentTextChanged, this, &TNewModifyFrm::shapeChanged);
    connect(mLabelType, &QComboBox::currentIndexChanged, this, [this] {
        mPaper.family = mLabelType->currentData().toString();
        recompute();
    });
    connect(mLabelCode, &QLineEdit::textChanged, this, [this](const QString &code) {
        mPaper.code = code;
        recompute(); // the code may carry an inner cut outline
    });
    // The printer kind changes no derived value, so the preview is not redrawn here.
    connect(mPrinterKind, &QComboBox::currentIndexChanged, this,
            [this] { mPaper.printerKind = mPrinterKind->currentData().toString(); });
    connect(mColour, &QPushButton::clicked, this, &TNewModifyFrm::Cbo_LabelColorClick);
    connect(mOkBtn, &QPushButton::clicked, this, &TNewModifyFrm::okbtnClick);
    connect(mCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TNewModifyFrm::setConfirmCaption(const QString &caption)
{
    mOkBtn->setText(caption);
    mOkBtn->setAccessibleName(caption);
}

// A family not in the list falls back to row 0. With three families, "X" selects the first; with
// none, row -1 leaves the family an empty string. recompute then redraws the preview for the new
// family.
void TNewModifyFrm::selectFamily(const QString &family)
{
    const int row = mLabelType->findData(family);
    mLabelType->setCurrentIndex(row >= 0 ? row : (mLabelType->count() > 0 ? 0 : -1));
    mPaper.family = mLabelType->currentData().toString();
    recompute();
}

// Formats the paper's value and records the text as goodText, which takeField restores when a
// later entry is refused.
void TNewModifyFrm::showField(UserPaperField f)
{
    QLineEdit *edit = mFields.value(int(f));
    edit->setText(userPaperNumber(mPaper.value(f)));
    edit->setProperty("goodText", edit->text());
}

void TNewModifyFrm::fieldEdited(UserPaperField f, const QString &text)
{
    takeField(f, text, false);
}

void TNewModifyFrm::fieldFinished(UserPaperField f)
{
    takeField(f, mFields.value(int(f))->text(), true);
}

// A typed value: a bad one gives the field back what it held before (said while typing; on
// leaving the field only put right) and changes nothing; a good one, possibly corrected to its
// range, goes into the paper.
void TNewModifyFrm::takeField(UserPaperField f, const QString &text, bool leaving)
{
    QLineEdit *edit = mFields.value(int(f));
    // leaving is passed to the check so it can judge the same text differently while typing and
    // after the field is left.
    Result<CheckedValue> checked = checkUserPaperText(f, text, leaving);
    if (!checked) {
        // setText sends neither textEdited nor editingFinished, so putting the old text back
        // triggers no further check.
        edit->setText(edit->property("goodText").toString());
        if (!leaving)
            mServices.showMessage(this, checked.error().message);
        return;
    }
    if (checked.value().corrected)
        edit->setText(checked.value().correctedText);
    // goodText is taken after any correction: a value cut to the field's maximum is what a later
    // refusal restores.
    edit->setProperty("goodText", edit->text());
    mPaper.setValue(f, checked.value().value);
    recompute();
}

void TNewModifyFrm::chooseSheet(UserPaperSheet sheet)
{
    mPaper.setSheet(sheet);
    // Every sheet except Other has a fixed page size. The boxes reread width and height after
    // setSheet, so they show whatever size the paper now holds, and only Other lets them be typed
    // in.
    const bool fixed = sheet != UserPaperSheet::Other;
    const std::pair<QRadioButton *, UserPaperSheet> radios[] = {
        {mA4, UserPaperSheet::A4}, {mB5, UserPaperSheet::B5},
        {mA5, UserPaperSheet::A5}, {mOther, UserPaperSheet::Other}};
    for (const auto &[radio, kind] : radios)
        radio->setChecked(kind == sheet);
    for (UserPaperField f : {UserPaperField::PageWidth, UserPaperField::PageHeight}) {
        showField(f);
        mFields.value(int(f))->setEnabled(!fixed);
    }
    recompute();
}

// The catalogue's word for a listed shape under its Korean name; a word typed in is kept as typed.
QString TNewModifyFrm::shapeCode() const
{
    // Trimmed, so spaces around a listed name do not stop the match. The box showing 원 yields its
    // item data, Circle, while a typed word such as Oval is returned as typed.
    const QString shown = mShape->currentText().trimmed();
    // A listed name longer than the box takes is shown cut: it is still the listed shape.
    for (int i = 0; i < mShape->count(); ++i) {
        const QString name = mShape->itemText(i);
        if (shown == name || shown == name.left(UserPaper::MaxShapeLength))
            return mShape->itemData(i).toString();
    }
    return shown;
}

void TNewModifyFrm::shapeChanged()
{
    // Runs on every text change of the editable box, including each typed character. The radius
    // field is usable only while the paper says a radius applies to the current shape.
    mPaper.shape = shapeCode();
    mFields.value(int(UserPaperField::Radius))->setEnabled(mPaper.radiusApplies());
    recompute();
}

// Refreshes the three derived boxes and the preview from mPaper; every change to the paper ends
// here.
void TNewModifyFrm::recompute()
{
    mWidth->setText(userPaperNumber(mPaper.labelWidth()));
    mHeight->setText(userPaperNumber(mPaper.labelHeight()));
    mCount->setText(QString::number(mPaper.labelsPerSheet()));
    // The outline is looked up by the trimmed code in the captions as written. A failed lookup
    // gives a default InnerCutOutline, so a code without an outline still draws a preview.
    Result<InnerCutOutline> outline = loadInnerCutOutline(mStoredCaptions, mPaper.code.trimmed());
    mPreview->showSheet(userPaperPreview(mPaper, outline ? outline.value() : InnerCutOutline{},
                                         fileLabelName(mStoredCaptions)));
}

void TNewModifyFrm::showColour()
{
    // A 48 by 16 swatch of the paper colour becomes the button's icon. The tooltip gives the
    // catalogue's colour name in the interface's language.
    QPixmap swatch(48, 16);
    swatch.fill(toQColor(mPaper.colour));
    mColour->setIcon(QIcon(swatch));
    mColour->setIconSize(swatch.size());
    mColour->setToolTip(shownCatalogueWord(catalogueColourName(mPaper.colour)));
}

void TNewModifyFrm::Cbo_LabelColorClick()
{
    // Opens at the current colour. A cancel returns nothing and leaves the paper, button and
    // preview unchanged.
    const std::optional<QColor> chosen = mServices.chooseColour(this, toQColor(mPaper.colour));
    if (!chosen)
        return;
    mPaper.colour = toTColor(*chosen);
    showColour();
    recompute();
}

void TNewModifyFrm::okbtnClick()
{
    // A field still being typed in counts as it will when it is left.
    for (UserPaperField f : NumericFields)
        fieldFinished(f);
    // Family, code, printer kind and shape are read again from the controls, so the record matches
    // what they show. The code is stored trimmed here, while the live copy from textChanged keeps
    // spaces.
    mPaper.family = mLabelType->currentData().toString();
    mPaper.code = mLabelCode->text().trimmed();
    mPaper.printerKind = mPrinterKind->currentData().toString();
    mPaper.shape = shapeCode();
    mPaper.roll = mRoll->roll();
    // Only a roll is checked here; an empty problem text lets confirming go on. A problem is shown
    // and the dialog stays open.
    if (const QString problem = mPaper.roll ? mPaper.roll->problem() : QString();
        !problem.isEmpty()) {
        mServices.showMessage(this, problem);
        return;
    }
    // On failure the message is shown, the dialog stays open and mAddedIndex keeps its earlier
    // value.
    Result<int> added = addUserProduct(mCatalogue, mPaper.catalogueRecord(), mUserCataloguePath);
    if (!added) {
        mServices.showMessage(this, added.error().message);
        return;
    }
    // The index is set before accept, so it can be read once the dialog returns Accepted.
    mAddedIndex = added.value();
    accept();
}

// The order Enter walks, which is not the layout order. The derived width and height have NoFocus
// and are always skipped. The family and printer combos are not listed, so Enter there gets the
// default handling.
QList<QWidget *> TNewModifyFrm::enterChain() const
{
    const auto f = [this](UserPaperField field) -> QWidget * { return mFields.value(int(field)); };
    return {mLabelCode, f(UserPaperField::LeftMargin), f(UserPaperField::RightMargin),
            f(UserPaperField::TopMargin), f(UserPaperField::BottomMargin), mWidth, mHeight,
            f(UserPaperField::Columns), f(UserPaperField::Rows), f(UserPaperField::HorizSpace),
            f(UserPaperField::VertSpace), f(UserPaperField::Radius), mShape,
            f(UserPaperField::PageWidth), f(UserPaperField::PageHeight), mOkBtn};
}

// Only Return or Enter presses in a widget listed in enterChain are taken over; every other event
// goes on to QDialog.
bool TNewModifyFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    // Enter walks on to the next field that can take the focus.
    const QList<QWidget *> chain = enterChain();
    // Enter typed in the shape box comes from its line edit, which is not listed; mShape stands in
    // for it.
    QWidget *from = watched == mShape->lineEdit() ? mShape : qobject_cast<QWidget *>(watched);
    qsizetype at = chain.indexOf(from);
    if (at < 0)
        return QDialog::eventFilter(watched, event);
    // Disabled widgets are skipped. On A4 the page size boxes are disabled, so Enter in the shape
    // box lands on the OK button. For a shape without a radius, Enter in the vertical spacing
    // field jumps straight to the shape box.
    while (++at < chain.size()) {
        QWidget *next = chain.at(at);
        if (next->isEnabled() && next->focusPolicy() != Qt::NoFocus) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // The key is consumed even when no later widget can take the focus, so it is not passed on to
    // the field or the dialog.
    return true;
}

} // namespace quill
