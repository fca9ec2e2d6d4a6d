// One print job as the print dialog and quilllabel-cli print start it: the options on the
// document, the composer set up from them, the run to a device and the preview of a sheet.
#pragma once

#include "PrintComposer.h"
#include "PrintDialogSettings.h"
#include "PrintJob.h"

#include <QImage>
#include <QSize>

#include <optional>

namespace quill {

class LabelCell;
class LabelDocument;

// The current cell holds a serial number or a field-bound object: the design prints
// replicated whatever the options say.
bool designNeedsReplication(const LabelDocument &document);

// What the options mean for a run: the quantity field expands the lists, the work label takes
// the print settings (PrintDialogSettings::applyTo), and the composer the lists, the empty field
// text and the design mode (replicated when the design needs it or allPrint is ticked). A
// quantity field that cannot be applied fails before the document is touched.
Status setUpPrintRun(PrintComposer &composer, LabelDocument &document, PrintDataLists &lists,
                     const PrintDialogSettings &options, const QString &emptyFieldText);

// The pictures of the objects a run prints (the current cell replicated, every page otherwise)
// that cannot be decoded and so print as a crossed box: one line each, naming the object.
QStringList undecodablePictures(const LabelDocument &document, bool replicated);
// The same for one cell (render draws one): the lines begin with where.
QStringList undecodableCellPictures(const LabelCell &cell, const QString &where);

// The run of a composer set up by setUpPrintRun: the whole job, or only the given sheets of it
// (cut to the job's sheets in the replicated design, to the document's pages otherwise). The
// summary's warnings name the pictures that could not be printed.
Result<PrintSummary> runPrintJob(PrintComposer &composer, SheetSink &sink,
                                 std::optional<SheetRange> sheets = std::nullopt);

// A sheet of the job these options make, as the preview draws it (cell outlines, the offsets,
// cut marks), scaled to fit within maxSize. The document's settings and the lists are left as
// they were; the lists are read, never moved.
Result<QImage> renderJobPreview(LabelDocument &document, const PrintDataLists &lists,
                                const PrintDialogSettings &options, const QString &emptyFieldText,
                                QSize maxSize, int sheet = 1);

// The largest preview scale (percent of 96 pixels per inch) at which a page of width x height
// inches fits within maxSize; at least 1.
int previewScaleToFit(double widthInches, double heightInches, QSize maxSize);

} // namespace quill
