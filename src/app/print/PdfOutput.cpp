/*
 * Checks where a PDF may go, runs a sheet-producing job into a PdfSheetSink, and tells the user
 * the outcome. confirmTarget is meant to come before write. Messages go through
 * services.showMessage and questions through services.confirm. When confirm is unset, every
 * question counts as no.
 */
#include "PdfOutput.h"

#include "DiskSpace.h"
#include "WaitCursor.h"
#include "printing/PdfSheetSink.h"
#include "printing/PdfTarget.h"
#include "printing/PrintComposer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quill::PdfOutput {

namespace {

// When showMessage is unset, every message is dropped silently.
void tell(const PrintServices &services, QWidget *parent, const QString &text)
{
    if (services.showMessage)
        services.showMessage(parent, text);
}

} // namespace

bool confirmTarget(const PrintServices &services, QWidget *parent, const QString &path)
{
    if (Status ok = checkPdfTarget(path); !ok) {
        tell(services, parent, ok.error().message);
        return false;
    }
    if (!QFileInfo::exists(path))
        return true;
    // An existing file is replaced only after a yes; with no confirm service it is refused.
    return services.confirm && services.confirm(parent, pdfReplaceQuestion(path));
}

Result<PrintSummary> write(const PrintServices &services, QWidget *parent, const QString &path,
           const std::function<Result<PrintSummary>(SheetSink &sink)> &run)
{
    // The lambda ends the sink's and the wait cursor's lifetimes before any message box appears.
    const Result<PrintSummary> written = [&] {
        PdfSheetSink sink(path);
        WaitCursor wait;
        return run(sink);
    }();
    if (!written) {
        // There are three forms. When where equals path, the error is rewrapped by pdfWriteError
        // with the write-error text. When where is empty or already inside the message, the
        // message is shown alone. Otherwise where is added on its own line.
        const Error &error = written.error();
        // The sink's own failures name the file; the composer's are told as they are.
        tell(services, parent,
             error.where == path
                 ? pdfWriteError(path, QCoreApplication::translate("quill::PdfOutput",
                                                         "파일을 쓰는 중 오류가 났습니다: %1")
                                         .arg(editorMessage(error.message)))
                       .message
             : error.where.isEmpty() || error.message.contains(error.where)
                 ? error.message
                 : error.message + u'\n' + error.where);
        return written;
    }
    // With zero sheets the run still succeeded, but the user is told no file was made and is not
    // offered to open one.
    if (written.value().sheets == 0) {
        tell(services, parent,
             QCoreApplication::translate("quill::PdfOutput",
                 "인쇄할 라벨이 없어 PDF 파일을 만들지 않았습니다.\n%1").arg(path));
        return written;
    }
    if (!written.value().warnings.isEmpty())
        tell(services, parent, written.value().warnings.join(u'\n'));
    // Cut texts are told with the job's end, whichever way it ended.
    const QString cut = cutLabelsMessage(written.value());
    // A stopped run names the file and appends any cut text after a blank line, and it never
    // offers to open the file.
    if (written.value().stopped()) {
        tell(services, parent,
             stoppedRunMessage(written.value()) + u'\n' + path
                 + (cut.isEmpty() ? QString() : QStringLiteral("\n\n") + cut));
        return written;
    }
    const QString question = cut.isEmpty() ? pdfWrittenQuestion(path)
                                           : cut + QStringLiteral("\n\n") + pdfWrittenQuestion(path);
    // The file is opened only when confirm and openFile are both set and the user agrees. The
    // native-separator path is shown only when opening fails. The run's result is returned
    // unchanged on every path.
    if (services.confirm && services.confirm(parent, question) && services.openFile
        && !services.openFile(path))
        tell(services, parent,
             QCoreApplication::translate("quill::PdfOutput",
                 "PDF 파일을 열 프로그램을 찾지 못해 열지 못했습니다.\n"
                 "파일은 저장되어 있습니다:\n%1").arg(QDir::toNativeSeparators(path)));
    return written;
}

} // namespace quill::PdfOutput
