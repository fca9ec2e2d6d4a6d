// Writing a PDF from the print dialog or the preview window: the checks before (the folder, an
// existing file), the run, and afterwards where the file is and whether to open it.
#pragma once

#include "PrintServices.h"
#include "printing/PrintComposer.h"

#include <functional>

class QWidget;

namespace quill {

namespace PdfOutput {

// True when a PDF may be written at path: the folder exists and is writable, and an existing
// file is replaced only when the user says so. A refusal is told with its reason.
bool confirmTarget(const PrintServices &services, QWidget *parent, const QString &path);

// Runs run into a PDF at path (written through a temporary file, so a failure leaves nothing
// behind). A failure is told in Korean with the path; a run without labels says so; a run that
// stopped part-way keeps the sheets before and says where it stopped; a written file is named
// and, when the user says yes, opened. Returns what the run returned.
Result<PrintSummary> write(const PrintServices &services, QWidget *parent, const QString &path,
           const std::function<Result<PrintSummary>(SheetSink &sink)> &run);

} // namespace PdfOutput

} // namespace quill
