// The printing commands of quilllabel-cli: print, preview and printers.
#pragma once

#include "Result.h"
#include "printing/PrintJob.h"

#include <QStringList>

#include <QDate>

namespace quill {
class LabelDocument;
class PrintComposer;
} // namespace quill

namespace quill::cli {

int printCommand(const QStringList &args);
int previewCommand(const QStringList &args);
int printersCommand(const QStringList &args);

// Shared by print and preview.
// Reads a document for printing (object classes registered, fonts substituted, fonts that are
// not installed warned about on standard error as the command's, the product's inner cut
// outline attached as render attaches it).
Status loadPrintDocument(LabelDocument &document, const QString &path, const QString &command);
// Data lists are opened with quill::openPrintDataList (printing/PrintJob.h).
// The [Option] dbnull text of the program's caption file.
QString emptyFieldText();
// --date: a day as YYYY-MM-DD, the only form taken, so that 2024-2-3 or 03/02/2024 is not
// guessed at; false for anything else or a day that does not exist.
bool parseDateOption(const QString &text, QDate &date);
// What is wrong with value of option name (print and preview), naming both: "--date takes a
// date as YYYY-MM-DD, not \"2024-13-01\"".
QString badOptionValue(const QString &name, const QString &value);
// Tells every placeholder of the run that its lists cannot fill, one plain line each on
// standard error as the command's; false when there was one (nothing is printed then).
bool placeholdersFillable(const PrintComposer &composer, const QString &command);

} // namespace quill::cli
