/*
 * The print preview dialog. The composer renders an image of only the current sheet at the current
 * zoom. relayout sizes the paint box from the document's label size, the zoom and the viewport,
 * and runs again on every viewport resize. The page and zoom commands check the ready flag, and
 * NotReady clears it while they render, so a second command that arrives during a render returns
 * at once. Printing and PDF export go through dialogs run by the service callbacks. When a needed
 * callback is missing, the command does nothing. runRange picks the composer's replicated or
 * per-cell run.
 */
#include "LabelPreviewForm.h"

#include "PdfExportDialog.h"
#include "PdfOutput.h"
#include "PreviewLayout.h"
#include "PreviewPaintBox.h"
#include "SelectPrintPageFrm.h"
#include "WaitCursor.h"
#include "document/LabelDocument.h"
#include "printing/PdfTarget.h"
#include "CaptionFile.h"
#include "session/QuillSettings.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace quill {

namespace {

// Clears the ready flag while a command re-renders, so that a second one cannot start inside
// it.
class NotReady {
public:
    // The flag is restored in the destructor, so it returns to true on every way out of the
    // command's scope.
    explicit NotReady(bool &ready) : mReady(ready) { mReady = false; }
    ~NotReady() { mReady = true; }
    NotReady(const NotReady &) = delete;
    NotReady &operator=(const NotReady &) = delete;

private:
    bool &mReady;
};

// Adds a text-only tool button to the bar and returns it for connecting.
QToolButton *toolButton(const QString &text, const QString &name, QToolBar *bar)
{
    auto *button = new QToolButton(bar);
    button->setText(text);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(button);
    return button;
}

} // namespace

TZR_LabelPreviewForm::TZR_LabelPreviewForm(LabelDocument &document, PrintComposer &composer,
    const CaptionFile &captions, QSettings &settings, const PrintServices &services,
    QWidget *parent)
    : QDialog(parent), mDocument(document), mComposer(composer), mCaptions(captions),
      mSettings(settings), mServices(services),
      mPageCount(qMax(1, int(document.workLabel().printEndPage())))
{
    setObjectName(QStringLiteral("ZR_LabelPreviewForm"));
    setWindowTitle(captions.read(
        QStringLiteral("PreviewFrm"), QStringLiteral("FormCaption"), CaptionFile::Missing::Blank));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createToolBar());

    mScroll = new QScrollArea(this);
    mScroll->setObjectName(QStringLiteral("ScrollBox1"));
    // The paint box keeps the size relayout gives it, and the area scrolls when that size is
    // larger than the viewport.
    mScroll->setWidgetResizable(false);
    mScroll->setBackgroundRole(QPalette::Dark);
    mPaintBox = new PreviewPaintBox;
    mScroll->setWidget(mPaintBox);
    // A viewport resize reaches eventFilter, which lays the sheet out again.
    mScroll->viewport()->installEventFilter(this);
    layout->addWidget(mScroll, 1);
    connect(mPaintBox, &PreviewPaintBox::clicked, this, &TZR_LabelPreviewForm::ScrollBox1Click);

    auto *status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    auto *first = new QLabel(status);
    // An empty fixed-width label that acts as a left margin for the status text.
    first->setFixedWidth(10);
    mStatus = new QLabel(status);
    mStatus->setObjectName(QStringLiteral("StatusText"));
    mStatus->setMinimumWidth(50);
    status->addWidget(first);
    status->addWidget(mStatus, 1);
    layout->addWidget(status);

    resize(1024, 768);
    // The first render happens before the dialog is shown, when the viewport size may not be
    // final; showEvent and the resize filter lay it out again.
    renderCurrent();
    refreshStatus();
}

QWidget *TZR_LabelPreviewForm::createToolBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    mNext = toolButton(tr("다음(&N)"), QStringLiteral("Btn_NextPage"), bar);
    mPrevious = toolButton(tr("이전(&P)"), QStringLiteral("Btn_PrePage"), bar);
    auto *zoom = toolButton(tr("확대/축소(&Z)"), QStringLiteral("Btn_Zoom"), bar);
    bar->addSeparator();
    auto *print = toolButton(tr("인쇄(&T)"), QStringLiteral("Btn_Print"), bar);
    auto *pdf = toolButton(tr("PDF로 저장"), QStringLiteral("Btn_SavePdf"), bar);
    bar->addSeparator();
    auto *close = toolButton(tr("닫기(&C)"), QStringLiteral("Btn_Close"), bar);
    connect(mNext, &QToolButton::clicked, this, &TZR_LabelPreviewForm::NextPageBtnClick);
    connect(mPrevious, &QToolButton::clicked, this, &TZR_LabelPreviewForm::PrePageBtnClick);
    connect(zoom, &QToolButton::clicked, this, &TZR_LabelPreviewForm::ScrollBox1Click);
    connect(print, &QToolButton::clicked, this, &TZR_LabelPreviewForm::PrintBtnClick);
    connect(pdf, &QToolButton::clicked, this, &TZR_LabelPreviewForm::SavePdfBtnClick);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    return bar;
}

void TZR_LabelPreviewForm::showModalMaximized()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // Without an execDialog service the window is not shown at all.
    if (mServices.execDialog)
        mServices.execDialog(*this);
}

QString TZR_LabelPreviewForm::statusText() const
{
    return mStatus->text();
}

void TZR_LabelPreviewForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TZR_LabelPreviewForm::FormShow()
{
    // Button states are set again on every show, in case the page count or page changed.
    mPrevious->setEnabled(mCurrentPage > 1);
    mNext->setEnabled(mCurrentPage < mPageCount);
    refreshStatus();
    relayout();
}

bool TZR_LabelPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mScroll->viewport() && event->type() == QEvent::Resize)
        relayout();
    return QDialog::eventFilter(watched, event);
}

void TZR_LabelPreviewForm::NextPageBtnClick()
{
    // On page 3 of 3, 4 exceeds the count and nothing happens.
    if (mCurrentPage + 1 > mPageCount)
        return;
    showPage(mCurrentPage + 1);
}

void TZR_LabelPreviewForm::PrePageBtnClick()
{
    if (mCurrentPage - 1 < 1)
        return;
    showPage(mCurrentPage - 1);
}

void TZR_LabelPreviewForm::showPage(int page)
{
    if (!mReady)
        return;
    // The wait cursor is built before the guard and destroyed after it, so the ready flag comes
    // back before the cursor does.
    WaitCursor wait;
    NotReady busy(mReady);
    mCurrentPage = page;
    mPrevious->setEnabled(mCurrentPage > 1);
    mNext->setEnabled(mCurrentPage < mPageCount);
    renderCurrent();
    refreshStatus();
}

void TZR_LabelPreviewForm::ScrollBox1Click()
{
    if (!mReady)
        return;
    WaitCursor wait;
    NotReady busy(mReady);
    // Any zoom below 100 goes to 100, and 100 goes back to the start zoom of 60.
    mZoom = mZoom < FullZoom ? FullZoom : StartZoom;
    renderCurrent();
}

void TZR_LabelPreviewForm::renderCurrent()
{
    Result<QImage> image = mComposer.renderPreviewSheet(mCurrentPage, mZoom);
    // A failed render leaves a null image, but the layout still runs before the error is reported.
    mImage = image ? image.value() : QImage();
    relayout();
    if (!image)
        report(image.error());
}

void TZR_LabelPreviewForm::relayout()
{
    // The sheet size comes from the label size and the zoom, not from the image, so a failed
    // render keeps the same layout.
    const QSize sheet = PreviewLayout::sheetSize(mDocument.labelSize(), mZoom);
    const PreviewLayout layout = PreviewLayout::place(sheet, mScroll->viewport()->size());
    mPaintBox->setFixedSize(layout.surface);
    mPaintBox->setSheet(mImage, layout.sheet, PreviewLayout::shadowOffset(mZoom));
}

void TZR_LabelPreviewForm::refreshStatus()
{
    // %1 is the page count and %2 the current page; for example, page 2 of 5 fills in 5 and then
    // 2.
    mStatus->setText(
        tr(" 미리 보기: %1 페이지 중 %2 페이지").arg(mPageCount).arg(mCurrentPage));
}

void TZR_LabelPreviewForm::PrintBtnClick()
{
    TZR_SelectPrintPageFrm dialog(mCaptions, mSettings, mServices, this);
    // A cancelled dialog or a missing service prints nothing.
    if (!mServices.execDialog || !mServices.execDialog(dialog))
        return;
    // The offsets are used as typed: the page range dialog adds nothing to them.
    const SheetRange range = dialog.pageRange().applyTo(mDocument.workLabel(), mPageCount);
    // An empty range, a yes to the print-area question, or no sink factory ends the command before
    // printing.
    if (range.isEmpty() || printAreaCheckCancels() || !mServices.makeSink)
        return;
    std::unique_ptr<SheetSink> sink
        = mServices.makeSink(dialog.printerName(), dialog.printerSettings());
    WaitCursor wait;
    const Result<PrintSummary> printed = runRange(*sink, range);
    if (!printed)
        report(printed.error());
    else if (printed.value().stopped())
        report(Error(stoppedRunMessage(printed.value())));
    // The texts printed cut, as the print command tells them.
    if (printed && !cutLabelsMessage(printed.value()).isEmpty())
        report(Error(cutLabelsMessage(printed.value())));
}

bool TZR_LabelPreviewForm::printAreaCheckCancels()
{
    mSettings.beginGroup(QuillSettings::group());
    // The value is read from the application's settings group, defaults to "Error" and is cut to
    // 255 characters; only the exact text TRUE leads to the question.
    const QString state
        = mSettings.value(QStringLiteral("PrnState"), QStringLiteral("Error")).toString().left(255);
    mSettings.endGroup();
    if (state != u"TRUE" || !mServices.askYesNo)
        return false;
    const QString section = QStringLiteral("MainMessage");
    const QString caption = mCaptions.read(
        section, QStringLiteral("PrintAreaOutCaption"), CaptionFile::Missing::Null);
    QString text
        = mCaptions.read(section, QStringLiteral("PrintAreaOut"), CaptionFile::Missing::Null);
    // Each %s in the caption text becomes a line break.
    text.replace(QStringLiteral("%s"), QStringLiteral("\n"));
    // A true answer from askYesNo cancels printing.
    return mServices.askYesNo(this, caption, text);
}

void TZR_LabelPreviewForm::SavePdfBtnClick()
{
    PdfExportDialog dialog(mCaptions, this);
    if (!mServices.execDialog || !mServices.execDialog(dialog) || !mServices.pdfSavePath)
        return;
    // Unlike printing, the range is taken from the dialog against the page count alone, without
    // the work label.
    const SheetRange range = dialog.pageRange().sheets(mPageCount);
    if (range.isEmpty())
        return;
    const QString proposed = proposedPdfPath(mDocument.fileName(), documentsFolder());
    const QString path = pdfTargetPath(mServices.pdfSavePath(this, proposed),
                                       QFileInfo(proposed).absolutePath());
    // An empty path means the save was cancelled; confirmTarget may also refuse the path.
    if (path.isEmpty() || !PdfOutput::confirmTarget(mServices, this, path))
        return;
    PdfOutput::write(mServices, this, path,
                     [this, range](SheetSink &sink) { return runRange(sink, range); });
}

Result<PrintSummary> TZR_LabelPreviewForm::runRange(SheetSink &sink, SheetRange range)
{
    // The composer's own mode decides the run; both take the same first and last sheet.
    return mComposer.replicated() ? mComposer.runReplicated(sink, range.first, range.last)
                                  : mComposer.runPerCell(sink, range.first, range.last);
}

void TZR_LabelPreviewForm::report(const Error &error)
{
    if (!mServices.showMessage)
        return;
    mServices.showMessage(
        this, error.where.isEmpty() ? error.shown() : error.shown() + u'\n' + error.where);
}

} // namespace quill
