/*
 * TPrintFrm is the print dialog. Its left column holds the destination, offset, feed, range,
 * copies and tape-length controls plus a count label, and its right column shows a picture of the
 * first sheet. The caller plugs in a preview renderer and a count function; both are fed the
 * current printSettings, and every option change reschedules the picture and recounts.
 * Button1Click checks a PDF target, saves the offsets and feed for the chosen destination, and
 * accepts. Afterwards the caller reads printsToPdf, printerName, pdfPath, firstSheet and
 * printerSettings.
 */
#include "PrintFrm.h"

#include "FeedGroup.h"
#include "OffsetGroup.h"
#include "PdfOutput.h"
#include "PrintPreviewPicture.h"
#include "PrinterGroup.h"
#include "TapeLengthGroup.h"
#include "printing/PdfTarget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quill {

namespace {

template<typename T> T *named(T *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// Every count box starts at 1, so neither a cell number nor a copy count can be zero.
QSpinBox *countBox(const QString &name, int maximum, QWidget *parent)
{
    auto *box = named(new QSpinBox(parent), name);
    box->setRange(1, maximum);
    return box;
}

} // namespace

TPrintFrm::TPrintFrm(QSettings &settings, const PrintServices &services, QWidget *parent)
    : QDialog(parent), mSettings(settings), mServices(services)
{
    setObjectName(QStringLiteral("PrintFrm"));
    setWindowTitle(tr("인쇄"));
    auto *layout = new QHBoxLayout(this);
    auto *controls = new QVBoxLayout;
    // With no printer named, the group falls back to the first printer, and the PDF file is
    // offered as a destination.
    mPrinter = new PrinterGroup(services, PrinterGroup::Fallback::FirstPrinter, this,
                                PrinterGroup::Pdf::Offered);
    mOffsets = new OffsetGroup(tr("인쇄 위치 보정"), tr("왼쪽 여백 :"), tr("위쪽 여백 : "), this);
    mFeed = new FeedGroup(this);
    // This has to run after mPrinter, mOffsets and mFeed exist, since it reads the destination and
    // fills both groups.
    loadOffsets();
    controls->addWidget(mPrinter);
    controls->addWidget(mOffsets);
    controls->addWidget(mFeed);
    // The range and copies groups create the radio buttons and boxes that updateRangeControls,
    // addShortcuts and watchOptions use below. That is why these calls come first.
    controls->addWidget(createRangeGroup());
    controls->addWidget(createCopiesGroup());
    mTapeLength = new TapeLengthGroup(this);
    controls->addWidget(mTapeLength);
    mCount = named(new QLabel(this), QStringLiteral("Lbl_PrintCount"));
    mCount->setWordWrap(true);
    controls->addWidget(mCount);
    controls->addWidget(createSettingsGroup());
    layout->addLayout(controls);
    auto *pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(new QLabel(tr("첫 장 미리보기"), this));
    mPreview = new PrintPreviewPicture(this);
    pictureColumn->addWidget(mPreview);
    pictureColumn->addStretch(1);
    layout->addLayout(pictureColumn);
    // The fixed size lets the dialog grow and shrink as the offset group or the quantity row is
    // shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(mPrinter, &PrinterGroup::offsetButtonClicked, mOffsets, &OffsetGroup::toggle);
    // Each queue has its own offsets (a label printer's start at none) and label direction.
    connect(mPrinter, &PrinterGroup::destinationChanged, this, &TPrintFrm::loadOffsets);
    // This first proposal has no document name; the caller can replace it with setProposedPdfPath.
    setProposedPdfPath(proposedPdfPath(QString(), documentsFolder()));

    updateRangeControls();
    // Both copy counts start enabled; the checked radio button then decides.
    updateCopyControls();
    addShortcuts();
    // This runs last, once every watched widget exists. The initial setups above therefore trigger
    // no preview or count.
    watchOptions();
}

void TPrintFrm::loadOffsets()
{
    // The PDF file counts as the empty queue, which loadFor and saveFor treat as the shared
    // offsets.
    const QString queue = mPrinter->pdfChosen() ? QString() : mPrinter->printerName();
    // A queue counts as a label printer only when the isLabelPrinter service exists and says so.
    const bool label = !queue.isEmpty() && mServices.isLabelPrinter && mServices.isLabelPrinter(queue);
    // The reload runs on every destination change. Edits made for the previous destination are
    // replaced, because only Button1Click saves them.
    mOffsets->loadFor(mSettings, queue, label);
    mFeed->loadFor(mSettings, queue, label);
}

void TPrintFrm::addShortcuts()
{
    // Shortcuts rather than mnemonics: the captions stay exactly as they are.
    const auto add = [this](QKeyCombination keys, void (TPrintFrm::*slot)()) {
        auto *shortcut = new QShortcut(QKeySequence(keys), this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    add(Qt::ALT | Qt::Key_F, &TPrintFrm::focusPdfFile);
    add(Qt::ALT | Qt::Key_S, &TPrintFrm::focusStartCell);
    add(Qt::ALT | Qt::Key_A, &TPrintFrm::focusPart);
    add(Qt::ALT | Qt::Key_C, &TPrintFrm::focusCopies);
    // Tab goes from the first-cell box straight to the count box.
    setTabOrder(mPartFrom, mPartCount);
}

void TPrintFrm::focusPdfFile()
{
    // Typing a file name only makes sense for the PDF file, so the key chooses it.
    mPrinter->choosePdf();
    QLineEdit *edit = mPrinter->pdfFileEdit();
    edit->setFocus(Qt::ShortcutFocusReason);
    edit->selectAll();
}

void TPrintFrm::focusStartCell()
{
    // Checking the radio first enables the box through updateRangeControls, which is connected to
    // toggled, so focus can land on it.
    mStart->setChecked(true);
    mStartCell->setFocus(Qt::ShortcutFocusReason);
    mStartCell->selectAll();
}

void TPrintFrm::focusPart()
{
    // As with the start cell, the radio is checked before focusing so the part boxes are enabled.
    mPart->setChecked(true);
    mPartFrom->setFocus(Qt::ShortcutFocusReason);
    mPartFrom->selectAll();
}

// No radio is checked here, because the label-count alternative is hidden and the paper count
// stays enabled.
void TPrintFrm::focusCopies()
{
    mPaperCount->setFocus(Qt::ShortcutFocusReason);
    mPaperCount->selectAll();
}

void TPrintFrm::watchOptions()
{
    // Every choice that changes the printed sheet re-renders the picture (after a pause).
    // The count is cheap and told at once.
    const auto changed = [this] {
        mPreview->schedule();
        updateCount();
    };
    for (QSpinBox *box : {mStartCell, mPartFrom, mPartCount, mPaperCount, mLabelCount})
        connect(box, &QSpinBox::valueChanged, this, changed);
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *> {
             mAll, mStart, mPart, mAllPrint, mCutLine, mPaperSheets, mLabelSheets})
        connect(button, &QAbstractButton::toggled, this, changed);
    connect(mQuantityField, &QComboBox::currentIndexChanged, this, changed);
    connect(mTapeLength, &TapeLengthGroup::lengthChanged, this, changed);
    // These are the two offset boxes that OffsetGroup creates, so editing an offset also moves the
    // picture.
    for (QDoubleSpinBox *box : mOffsets->findChildren<QDoubleSpinBox *>())
        connect(box, &QDoubleSpinBox::valueChanged, this, changed);
}

// An empty renderer clears the picture's renderer. It is not wrapped into a callable that would
// call nothing.
void TPrintFrm::setPreviewRenderer(PreviewRenderer renderer)
{
    if (!renderer) {
        mPreview->setRenderer({});
        return;
    }
    // The wrapper reads printSettings at render time. A render scheduled after a change therefore
    // sees the dialog's state as it is then.
    mPreview->setRenderer([this, renderer = std::move(renderer)](QSize maxSize) {
        return renderer(printSettings(), maxSize);
    });
}

void TPrintFrm::setCountText(CountText countText)
{
    mCountText = std::move(countText);
    // The label is filled at once, without waiting for the first option change. An empty function
    // leaves it blank.
    updateCount();
}

void TPrintFrm::updateCount()
{
    mCount->setText(mCountText ? mCountText(printSettings()) : QString());
}

bool TPrintFrm::printsToPdf() const
{
    return mPrinter->pdfChosen();
}

void TPrintFrm::setProposedPdfPath(const QString &path)
{
    // The stored path's folder is used later by pdfPath; the edit shows the path with native
    // separators.
    mProposedPdf = path;
    mPrinter->pdfFileEdit()->setText(QDir::toNativeSeparators(path));
}

QString TPrintFrm::pdfPath() const
{
    // The edit's text is turned back to '/' form and handed to pdfTargetPath with the proposed
    // file's absolute folder.
    return pdfTargetPath(QDir::fromNativeSeparators(mPrinter->pdfFileEdit()->text()),
                         QFileInfo(mProposedPdf).absolutePath());
}

QGroupBox *TPrintFrm::createRangeGroup()
{
    auto *group
        = named(new QGroupBox(tr("인쇄범위"), this), QStringLiteral("RangeGroup"));
    auto *grid = new QGridLayout(group);
    mAll = named(new QRadioButton(tr("전체"), group), QStringLiteral("Rdo_All"));
    mStart
        = named(new QRadioButton(tr("시작위치"), group), QStringLiteral("Rdo_Start"));
    mPart = named(new QRadioButton(tr("일부분"), group), QStringLiteral("Rdo_Part"));
    // All three range boxes share the same upper bound.
    const int maxCell = PrintDialogSettings::MaxCellNumber;
    mStartCell = countBox(QStringLiteral("Spe_sFrom"), maxCell, group);
    mPartFrom = countBox(QStringLiteral("Spe_From"), maxCell, group);
    mPartCount = countBox(QStringLiteral("Spe_Sheet"), maxCell, group);
    // The same Korean word reads differently in English after the start cell and between the
    // first cell and the count.
    mStartCellLabel = named(
        new QLabel(tr("부터", "after the start cell"), group), QStringLiteral("Lbl_sFrom"));
    mPartFromLabel = named(
        new QLabel(tr("부터", "between first cell and count"), group), QStringLiteral("Lbl_From"));
    mPartCountLabel = named(new QLabel(tr("개"), group), QStringLiteral("Lbl_Sheet"));
    mAllPrint = named(
        new QCheckBox(tr("현재 작업중인 라벨을 설정한 영역에 모두 인쇄"), group),
        QStringLiteral("Chk_AllPrint"));
    grid->addWidget(mAll, 0, 0);
    grid->addWidget(mStart, 1, 0);
    grid->addWidget(mStartCell, 1, 1);
    grid->addWidget(mStartCellLabel, 1, 2);
    grid->addWidget(mPart, 2, 0);
    grid->addWidget(mPartFrom, 2, 1);
    grid->addWidget(mPartFromLabel, 2, 2);
    grid->addWidget(mPartCount, 2, 3);
    grid->addWidget(mPartCountLabel, 2, 4);
    grid->addWidget(mAllPrint, 3, 0, 1, 5);
    // The resume box gets its text from setResumeSheet. Calling it with 0 leaves the box hidden
    // and unchecked until the caller names a sheet.
    mResume = named(new QCheckBox(group), QStringLiteral("Chk_Resume"));
    grid->addWidget(mResume, 4, 0, 1, 5);
    setResumeSheet(0);
    // All is the starting range, so the start-cell and part boxes begin disabled.
    mAll->setChecked(true);
    for (QRadioButton *button : {mAll, mStart, mPart})
        connect(button, &QRadioButton::toggled, this, &TPrintFrm::updateRangeControls);
    return group;
}

QGroupBox *TPrintFrm::createCopiesGroup()
{
    auto *group
        = named(new QGroupBox(tr("인쇄매수"), this), QStringLiteral("CopiesGroup"));
    auto *grid = new QGridLayout(group);
    mPaperSheets = named(
        new QRadioButton(tr("용지"), group), QStringLiteral("Rdo_PrintPaperSheet"));
    mLabelSheets = named(
        new QRadioButton(tr("라벨"), group), QStringLiteral("Rdo_PrintLabelSheet"));
    mPaperCount = countBox(QStringLiteral("Spe_PaperSheet"), PrintDialogSettings::MaxCopies, group);
    mLabelCount = countBox(QStringLiteral("Spe_LabelSheet"), PrintDialogSettings::MaxCopies, group);
    mPaperCountLabel
        = named(new QLabel(tr("매"), group), QStringLiteral("Lbl_PaperSheet"));
    mLabelCountLabel
        = named(new QLabel(tr("매"), group), QStringLiteral("Lbl_LabelSheet"));
    grid->addWidget(mPaperSheets, 0, 0);
    grid->addWidget(mPaperCount, 0, 1);
    grid->addWidget(mPaperCountLabel, 0, 2);
    grid->addWidget(mLabelSheets, 1, 0);
    grid->addWidget(mLabelCount, 1, 1);
    grid->addWidget(mLabelCountLabel, 1, 2);
    mQuantityLabel
        = named(new QLabel(tr("수량 필드 :"), group), QStringLiteral("Lbl_QuantityField"));
    mQuantityField = named(new QComboBox(group), QStringLiteral("Cbo_QuantityField"));
    mQuantityField->setToolTip(
        tr("자료마다 이 필드의 값만큼 라벨을 인쇄합니다."));
    grid->addWidget(mQuantityLabel, 2, 0);
    grid->addWidget(mQuantityField, 2, 1, 1, 3);
    // An empty list leaves only the "not used" entry and hides the quantity row.
    setQuantityFields({});
    grid->setColumnStretch(3, 1);
    // Paper copies are the default, and with the label alternative hidden they stay the only
    // reachable choice.
    mPaperSheets->setChecked(true);
    // The label count is an alternative the user cannot reach.
    for (QWidget *hidden :
        std::initializer_list<QWidget *> {mLabelSheets, mLabelCount, mLabelCountLabel})
        hidden->hide();
    for (QRadioButton *button : {mPaperSheets, mLabelSheets})
        connect(button, &QRadioButton::toggled, this, &TPrintFrm::updateCopyControls);
    return group;
}

QGroupBox *TPrintFrm::createSettingsGroup()
{
    auto *group
        = named(new QGroupBox(tr("설정"), this), QStringLiteral("SettingsGroup"));
    auto *row = new QHBoxLayout(group);
    mCutLine
        = named(new QCheckBox(tr("칼선 인쇄"), group), QStringLiteral("Chk_Cutline"));
    auto *print = named(new QPushButton(tr("인쇄"), group), QStringLiteral("Button1"));
    auto *cancel = named(new QPushButton(tr("취소"), group), QStringLiteral("Button3"));
    // Enter in a box or list prints; on a focused button it presses that button, as in every
    // dialog (Enter on 취소 cancels).
    print->setDefault(true);
    row->addWidget(mCutLine);
    row->addStretch(1);
    row->addWidget(print);
    row->addWidget(cancel);
    // The print button goes through Button1Click rather than straight to accept, so a refused PDF
    // target keeps the dialog open.
    connect(print, &QPushButton::clicked, this, &TPrintFrm::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return group;
}

void TPrintFrm::updateRangeControls()
{
    const bool start = mStart->isChecked();
    const bool part = mPart->isChecked();
    mStartCell->setEnabled(start);
    mStartCellLabel->setEnabled(start);
    // With All checked, both the start-cell row and the part row are disabled.
    for (QWidget *w :
        std::initializer_list<QWidget *> {mPartFrom, mPartFromLabel, mPartCount, mPartCountLabel})
        w->setEnabled(part);
}

void TPrintFrm::updateCopyControls()
{
    const bool labels = mLabelSheets->isChecked();
    mLabelCount->setEnabled(labels);
    mLabelCountLabel->setEnabled(labels);
    mPaperCount->setEnabled(!labels);
    mPaperCountLabel->setEnabled(!labels);
}

void TPrintFrm::setQuantityFields(const QStringList &fields)
{
    // Clearing resets the selection to the first item, so a new list always starts at "not used".
    mQuantityField->clear();
    mQuantityField->addItem(tr("(사용 안 함)"));
    mQuantityField->addItems(fields);
    mQuantityLabel->setVisible(!fields.isEmpty());
    mQuantityField->setVisible(!fields.isEmpty());
}

QString TPrintFrm::quantityField() const
{
    // Index 0 is the "not used" entry and yields an empty name, meaning no quantity field.
    return mQuantityField->currentIndex() > 0 ? mQuantityField->currentText() : QString();
}

void TPrintFrm::setTapeLength(const TapeLength &documentLength, double stockMm)
{
    mTapeLength->showFor(documentLength, stockMm);
}

void TPrintFrm::setDesignReplicated(bool replicated)
{
    // Disabling keeps the box's checked state, and printSettings still reads it.
    mAllPrint->setEnabled(!replicated);
}

PrintDialogSettings TPrintFrm::printSettings() const
{
    PrintDialogSettings s;
    s.leftMargin = mOffsets->leftMargin();
    s.topMargin = mOffsets->topMargin();
    // When several radios read as checked, Part wins over Start and Start over All.
    s.range = mPart->isChecked() ? PrintDialogSettings::Range::Part
        : mStart->isChecked()    ? PrintDialogSettings::Range::Start
                                 : PrintDialogSettings::Range::All;
    s.startCell = mStartCell->value();
    s.partFrom = mPartFrom->value();
    s.partCount = mPartCount->value();
    s.labelSheetCopies = mLabelSheets->isChecked();
    // Both counts are copied whichever is active; labelSheetCopies tells the reader which one
    // applies.
    s.paperSheets = mPaperCount->value();
    s.labelSheets = mLabelCount->value();
    s.cutLine = mCutLine->isChecked();
    s.allPrint = mAllPrint->isChecked();
    s.quantityField = quantityField();
    s.tapeLength = mTapeLength->length();
    return s;
}

void TPrintFrm::setResumeSheet(int sheet)
{
    // Negative sheets are clamped to 0.
    mResumeSheet = qMax(0, sheet);
    mResume->setText(tr("%1번째 장부터 인쇄").arg(mResumeSheet));
    // Sheet 1 is the normal start, so only a later sheet shows the box, ticked. For sheet 5 the
    // box offers the fifth sheet and firstSheet returns 5 unless the user unticks it.
    mResume->setChecked(mResumeSheet > 1);
    mResume->setVisible(mResumeSheet > 1);
}

int TPrintFrm::firstSheet() const
{
    // This returns 1 whenever no resume is offered or the box is unticked.
    return mResumeSheet > 1 && mResume->isChecked() ? mResumeSheet : 1;
}

QString TPrintFrm::printerName() const
{
    return mPrinter->printerName();
}

std::optional<PrinterSettings> TPrintFrm::printerSettings() const
{
    return mPrinter->printerSettings();
}

void TPrintFrm::Button1Click()
{
    if (printsToPdf() && !PdfOutput::confirmTarget(mServices, this, pdfPath()))
        return;
    // Offsets and feed are saved only on acceptance, under the same queue key that loadOffsets
    // used: empty for the PDF file.
    const QString queue = mPrinter->pdfChosen() ? QString() : mPrinter->printerName();
    mOffsets->saveFor(mSettings, queue);
    mFeed->saveFor(mSettings, queue);
    accept();
}

} // namespace quill
