#include "PrintCommand.h"

#include "LabelPreviewForm.h"
#include "PdfOutput.h"
#include "PrintFrm.h"
#include "WaitCursor.h"
#include "document/LabelDocument.h"
#include "printing/JobCount.h"
#include "printing/PdfTarget.h"
#include "printing/PrintComposer.h"
#include "printing/PrintJob.h"
#include "printing/PrintRun.h"
#include "printing/PrintableArea.h"
#include "printing/QuantityField.h"
#include "printing/TapeLabel.h"
#include "CaptionFile.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <limits>

namespace quill {

namespace {

// The auto-save timer is off for the length of a command and on again afterwards.
class AutoSavePause {
public:
    explicit AutoSavePause(const std::function<void(bool)> &hook) : mHook(hook)
    {
        if (mHook)
            mHook(false);
    }
    ~AutoSavePause()
    {
        if (mHook)
            mHook(true);
    }
    AutoSavePause(const AutoSavePause &) = delete;
    AutoSavePause &operator=(const AutoSavePause &) = delete;

private:
    const std::function<void(bool)> &mHook;
};

// Said when the chosen range holds no label at all, so that a silent printer is not taken
// for a lost job.
QString nothingPrintedMessage()
{
    return QCoreApplication::translate("quill::PrintCommand",
        "인쇄할 라벨이 없어 아무것도 인쇄하지 않았습니다. 인쇄 범위를 확인 하십시오.");
}

// The quantity field candidates of both lists, each name once.
QStringList quantityFields(const PrintDataLists &lists)
{
    QStringList fields;
    for (const PrintDataList *list : {&lists.label, &lists.barcode}) {
        if (!list->isActive())
            continue;
        for (const QString &name : quantityFieldCandidates(*list))
            if (!fields.contains(name, Qt::CaseInsensitive))
                fields << name;
    }
    return fields;
}

} // namespace

PrintCommand::PrintCommand(LabelDocument &document, const CaptionFile &captions,
    QSettings &settings, const PrintServices &services, QWidget *window)
    : mDocument(document), mCaptions(captions), mSettings(settings), mServices(services),
      mWindow(window)
{
}

void PrintCommand::PrintBtnClick()
{
    // A print shows what the cell holds, typing in place included.
    mDocument.finishOpenWork();
    AutoSavePause pause(mAutoSaveHook);
    // The lists are read before anything changes: a list that cannot be read prints nothing.
    Result<PrintDataLists> lists = openDocumentDataLists(mDocument);
    if (!lists) {
        report(lists.error());
        return;
    }
    const QString emptyText = emptyFieldText(mCaptions);
    // Without a printer the dialog opens all the same, on the PDF file.
    TPrintFrm dialog(mSettings, mServices, mWindow);
    dialog.setDesignReplicated(designReplicated());
    dialog.setResumeSheet(mResumeSheet);
    dialog.setQuantityFields(quantityFields(lists.value()));
    // A document that states a length of its own shows it whatever its product.
    const bool lengthOffered = !mIsTape || mIsTape() || !mDocument.workLabel().tapeLength().isStock();
    if (isOneLabelPage(mDocument) && lengthOffered)
        dialog.setTapeLength(mDocument.workLabel().tapeLength(),
                             tapeLabelLengthMm(mDocument, TapeLength()));
    dialog.setProposedPdfPath(proposedPdfPath(mDocument.fileName(), documentsFolder()));
    dialog.setPreviewRenderer([&](const PrintDialogSettings &options, QSize maxSize) {
        return renderJobPreview(mDocument, lists.value(), options, emptyText, maxSize);
    });
    dialog.setCountText([&](const PrintDialogSettings &options) {
        const Result<JobCount> count = countPrintJob(mDocument, lists.value(), options, emptyText);
        return count ? jobCountText(count.value()) : count.error().shown();
    });
    if (!mServices.execDialog || !mServices.execDialog(dialog))
        return;
    dialog.setPreviewRenderer({});
    dialog.setCountText({});
    const bool pdf = dialog.printsToPdf();
    const QString printer = dialog.printerName();
    if (!pdf && (printer.isEmpty() || !mServices.makeSink)) {
        tell(noPrinterMessage());
        return;
    }
    // Each label of a tape as long as the job says, for this job only.
    const JobTapeLength tape(mDocument, dialog.printSettings().tapeLength);
    if (!tape.status()) {
        report(tape.status().error());
        return;
    }
    PrintComposer composer(mDocument);
    if (Status ready = setUpPrintRun(composer, mDocument, lists.value(), dialog.printSettings(),
                                     emptyText);
        !ready) {
        report(ready.error());
        return;
    }
    // After a run that stopped part-way the dialog offers to start at the sheet that failed.
    std::optional<SheetRange> sheets;
    if (dialog.firstSheet() > 1)
        sheets = SheetRange{dialog.firstSheet(), std::numeric_limits<int>::max()};
    if (pdf) {
        noteStop(PdfOutput::write(mServices, mWindow, dialog.pdfPath(), [&](SheetSink &sink) {
            return runPrintJob(composer, sink, sheets);
        }));
        return;
    }
    std::optional<PrinterSettings> settings = dialog.printerSettings();
    // A sheet document to a roll printer would be shrunk onto one label: asked before anything
    // is sent.
    if (mServices.paperMismatch) {
        const TZR_LabelSize &sheet = mDocument.labelSize();
        const QString mismatch = mServices.paperMismatch(printer, sheet.pageWidth() * 25.4,
                                                         sheet.pageHeight() * 25.4);
        if (!mismatch.isEmpty()) {
            if (!mServices.confirm || !mServices.confirm(mWindow, mismatch))
                return;
            if (!settings)
                settings = PrinterSettings{};
            settings->paperConfirmed = true;
        }
    }
    // Ink where the label printer cannot print is lost (no barcode reads with its edge cut off):
    // asked before anything is sent, naming the objects.
    if (mServices.unprintableMargins) {
        const TZR_LabelSize &sheet = mDocument.labelSize();
        if (const std::optional<QMarginsF> margins = mServices.unprintableMargins(
                printer, sheet.pageWidth() * 25.4, sheet.pageHeight() * 25.4)) {
            const QList<InkOutside> found
                = inkOutsidePrintableArea(mDocument, *margins, composer.replicated());
            if (!found.isEmpty()
                && (!mServices.confirm
                    || !mServices.confirm(mWindow, koreanInkOutsideQuestion(found, *margins))))
                return;
        }
    }
    const std::unique_ptr<SheetSink> sink = mServices.makeSink(printer, settings);
    if (sink)
        print(composer, *sink, sheets);
}

void PrintCommand::print(PrintComposer &composer, SheetSink &sink,
                         std::optional<SheetRange> sheets)
{
    const Result<PrintSummary> printed = [&] {
        WaitCursor wait;
        return runPrintJob(composer, sink, sheets);
    }();
    noteStop(printed);
    if (printed && !printed.value().warnings.isEmpty())
        tell(printed.value().warnings.join(u'\n'));
    if (!printed)
        report(printed.error());
    else if (printed.value().stopped())
        tell(stoppedRunMessage(printed.value()));
    else if (printed.value().sheets == 0)
        tell(nothingPrintedMessage());
    // A job sent whole says nothing else when it ends; cut texts are worth the one message.
    if (printed && !cutLabelsMessage(printed.value()).isEmpty())
        tell(cutLabelsMessage(printed.value()));
}

void PrintCommand::noteStop(const Result<PrintSummary> &printed)
{
    mResumeSheet = printed && printed.value().stopped() ? printed.value().stoppedAt : 0;
}

void PrintCommand::PreviewBtnClick()
{
    mDocument.finishOpenWork();
    AutoSavePause pause(mAutoSaveHook);
    Result<PrintDataLists> lists = openDocumentDataLists(mDocument);
    if (!lists) {
        report(lists.error());
        return;
    }
    PrintComposer composer(mDocument);
    setUp(composer, lists.value(), designReplicated());
    if (Status prepared = composer.preparePreview(); !prepared) {
        report(prepared.error());
        return;
    }
    TZR_LabelPreviewForm form(mDocument, composer, mCaptions, mSettings, mServices, mWindow);
    form.showModalMaximized();
}

void PrintCommand::setUp(PrintComposer &composer, PrintDataLists &lists, bool replicated) const
{
    composer.setLabelData(&lists.label);
    composer.setBarcodeData(&lists.barcode);
    composer.setEmptyFieldText(emptyFieldText(mCaptions));
    composer.setReplicated(replicated);
}

bool PrintCommand::designReplicated() const
{
    return designNeedsReplication(mDocument);
}

void PrintCommand::report(const Error &error) const
{
    // The Korean text when the error carries one (its message is then the command line's).
    tell(error.where.isEmpty() || error.shown().contains(error.where)
            ? error.shown()
            : error.shown() + u'\n' + error.where);
}

void PrintCommand::tell(const QString &text) const
{
    if (mServices.showMessage)
        mServices.showMessage(mWindow, text);
}

} // namespace quill
