/*
 * Sets up a PrintComposer from the dialog options and data lists, then either runs it to a sheet
 * sink or renders one preview sheet, and lists the pictures that fail to decode. setUpPrintRun has
 * to come before runPrintJob or the preview's render, because it gives the composer the lists and
 * the replicated mode that both the run and the picture scan follow. The preview works on a copy
 * of the lists and puts the document's work label back on every exit.
 */
#include "PrintRun.h"

#include "QuantityField.h"
#include "TapeLabel.h"
#include "document/LabelDocument.h"
#include "objects/ZR_DBImage.h"

#include <QCoreApplication>

#include <cmath>

namespace quill {

bool designNeedsReplication(const LabelDocument &document)
{
    const LabelCell *design = document.currentCellPanel();
    return design && PrintComposer::needsReplication(*design);
}

Status setUpPrintRun(PrintComposer &composer, LabelDocument &document, PrintDataLists &lists,
                     const PrintDialogSettings &options, const QString &emptyFieldText)
{
    if (!options.quantityField.isEmpty()) {
        // The quantity field is applied first, so a failure returns before applyTo writes anything
        // into the work label.
        if (Status expanded = applyQuantityField(lists, options.quantityField); !expanded)
            return expanded;
    }
    const bool allPrint = options.applyTo(document.workLabel());
    composer.setLabelData(&lists.label);
    composer.setBarcodeData(&lists.barcode);
    composer.setEmptyFieldText(emptyFieldText);
    composer.setPrintDate(options.printDate);
    composer.setReplicated(allPrint || designNeedsReplication(document));
    return {};
}

namespace {

void listUndecodable(const LabelCell &cell, const QString &where, QStringList &found)
{
    // n counts only DBImage objects, so the number in each message is the picture's place among
    // the cell's pictures, from 1.
    int n = 0;
    for (const std::unique_ptr<LabelObject> &object : cell.objects()) {
        if (object->typeCode() != ObjectTypeCode::DBImage)
            continue;
        ++n;
        if (Status ok = static_cast<const TZR_DBImage &>(*object).pictureStatus(); !ok)
            found << QCoreApplication::translate(
                "PrintRun", "%1의 %2번째 그림을 읽을 수 없어 인쇄하지 못했습니다: %3")
                         .arg(where)
                         .arg(n)
                         .arg(ok.error().message);
    }
}

Result<PrintSummary> runSheets(PrintComposer &composer, SheetSink &sink,
                               std::optional<SheetRange> sheets)
{
    // With no range, the composer prints the whole job.
    if (!sheets)
        return composer.print(sink);
    if (!composer.replicated())
        return composer.runPerCell(sink, sheets->first, sheets->last);
    // The sheet count has to be computed before the last sheet can be capped by it. For example,
    // sheets 2 to 10 of a 4-sheet job run sheets 2 to 4.
    if (Status counted = composer.computeSheetCount(); !counted)
        return counted.error();
    return composer.runReplicated(sink, sheets->first, qMin(sheets->last, composer.sheetCount()));
}

} // namespace

QStringList undecodableCellPictures(const LabelCell &cell, const QString &where)
{
    QStringList found;
    listUndecodable(cell, where, found);
    return found;
}

QStringList undecodablePictures(const LabelDocument &document, bool replicated)
{
    QStringList found;
    if (replicated) {
        if (const LabelCell *design = document.currentCellPanel())
            listUndecodable(*design, QCoreApplication::translate("PrintRun", "현재 칸"), found);
        return found;
    }
    for (int p = 1; p <= document.pageCount(); ++p) {
        const LabelPage *page = document.page(p);
        for (int c = 1; page && c <= page->cellCount(); ++c)
            listUndecodable(*page->cell(c),
                QCoreApplication::translate("PrintRun", "%1쪽 %2번째 칸").arg(p).arg(c), found);
    }
    return found;
}

Result<PrintSummary> runPrintJob(PrintComposer &composer, SheetSink &sink,
                                 std::optional<SheetRange> sheets)
{
    Result<PrintSummary> printed = runSheets(composer, sink, sheets);
    // Warnings are filled in only when at least one label printed. An error result is passed on
    // unchanged.
    if (printed && printed.value().labels > 0)
        printed.value().warnings = undecodablePictures(composer.document(), composer.replicated());
    return printed;
}

int previewScaleToFit(double widthInches, double heightInches, QSize maxSize)
{
    // A page or target with no size gives the smallest scale, 1, rather than dividing by zero.
    if (widthInches <= 0.0 || heightInches <= 0.0 || maxSize.isEmpty())
        return 1;
    // 100 percent is 96 pixels per inch. For example, a 4 x 6 inch page in 800 x 600 gives
    // min(800/384, 600/576) = 1.0417, which floors to 104.
    const double scale = qMin(maxSize.width() / (widthInches * 96.0),
                              maxSize.height() / (heightInches * 96.0));
    return qMax(1, int(std::floor(scale * 100.0)));
}

Result<QImage> renderJobPreview(LabelDocument &document, const PrintDataLists &lists,
                                const PrintDialogSettings &options, const QString &emptyFieldText,
                                QSize maxSize, int sheet)
{
    // The preview works on the document's own work label; it gets its settings back however
    // the rendering ends.
    struct Restore {
        TZR_WorkLabel &label;
        const TZR_WorkLabel saved;
        // The destructor copies the saved settings back whichever return path leaves the function.
        ~Restore() { label = saved; }
    } restore{document.workLabel(), document.workLabel()};
    const JobTapeLength tape(document, options.tapeLength);
    if (!tape.status())
        return tape.status().error();

    PrintDataLists copies = lists; // runs move their lists record by record
    PrintComposer composer(document);
    if (Status ok = setUpPrintRun(composer, document, copies, options, emptyFieldText); !ok)
        return ok.error();
    if (Status prepared = composer.preparePreview(); !prepared)
        return prepared.error();
    const TZR_LabelSize &paper = document.labelSize();
    // A page in millimetres is divided down to inches; any other unit is taken to be inches
    // already.
    const double unit = paper.measureUnit() == muMillimeters ? TZR_LabelSize::MillimetresPerInch
                                                             : 1.0;
    const int scale = previewScaleToFit(paper.pageWidth() / unit, paper.pageHeight() / unit,
                                        maxSize);
    // The requested sheet is clamped to the job's sheets; a count of 0 still allows sheet 1.
    return composer.renderPreviewSheet(qBound(1, sheet, qMax(1, composer.sheetCount())), scale);
}

} // namespace quill
