// The main window's print and preview commands over its open document.
#pragma once

#include "PrintServices.h"

#include "printing/PrintComposer.h"
#include "printing/PrintDialogSettings.h"

#include <QString>

#include <functional>
#include <optional>

class QSettings;
class QWidget;

namespace quill {

class CaptionFile;
class LabelDocument;
struct Error;
struct PrintDataLists;

// Print: the print dialog, then the whole run to the chosen printer. Preview: the preview
// window on sheet 1. Both read the document's two data lists when they start; a list that
// cannot be read stops the command with a message, since printing without it would print
// every label empty. Problems are told through the services' message box.
class PrintCommand {
public:
    // document, captions and settings must outlive the command; services are copied.
    PrintCommand(LabelDocument &document, const CaptionFile &captions, QSettings &settings,
        const PrintServices &services, QWidget *window);

    // Told false when a command starts and true when it ends: the window stops its auto-save
    // timer meanwhile.
    void setAutoSaveHook(std::function<void(bool active)> hook) { mAutoSaveHook = std::move(hook); }
    // Whether the document's product is continuous tape (asked of the catalogue when the print
    // dialog opens): only tape has a length to choose; a die-cut roll's labels are as long as
    // they are cut. Unset, every one-label page is taken for tape.
    void setTapeProduct(std::function<bool()> isTape) { mIsTape = std::move(isTape); }

    // "인쇄" (Ctrl+P): the print dialog (on the PDF file when no printer is installed), and on
    // acceptance its settings and the run to the printer or into the PDF file.
    // "미리보기" below shows the run as the work label's print settings make it.
    void PrintBtnClick();
    // "미리보기": the preview window, modal, opened on sheet 1.
    void PreviewBtnClick();

private:
    void print(PrintComposer &composer, SheetSink &sink, std::optional<SheetRange> sheets);
    // Remembers where a run stopped part-way, for the next print dialog; forgets it otherwise.
    void noteStop(const Result<PrintSummary> &printed);
    void setUp(PrintComposer &composer, PrintDataLists &lists, bool replicated) const;
    // The current cell holds a serial number or a field-bound object: printed replicated.
    bool designReplicated() const;
    void report(const Error &error) const;
    void tell(const QString &text) const;

    LabelDocument &mDocument;
    const CaptionFile &mCaptions;
    QSettings &mSettings;
    PrintServices mServices;
    QWidget *mWindow = nullptr;
    std::function<void(bool)> mAutoSaveHook;
    std::function<bool()> mIsTape;
    int mResumeSheet = 0; // the sheet the last run stopped at; 0 when it did not stop
};

} // namespace quill
