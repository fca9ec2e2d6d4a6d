// Data lists read from standard input: "-" given for --label-data or --barcode-data, so that a
// script pipes its records into a print run without a file of its own.
#pragma once

#include "Result.h"
#include "datalists/DataTable.h"
#include "printing/PrintJob.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace quill {
class LabelDocument;
}

namespace quill::cli {

// CSV read as a text list file is read (UTF-8 when all of it is, else CP949; comma-separated,
// the first record naming the fields), or one JSON object per line.
enum class StdinFormat { Csv, JsonLines };

// "csv" or "jsonl"; false for anything else.
bool parseStdinFormat(const QString &text, StdinFormat &format);
bool isStdinSpec(const QString &spec);

// One JSON object per line: the fields are every key met, in the order first met; a record
// leaves the fields it does not name empty. Texts are taken as they are, numbers as written
// (a long number keeps all its digits), true and false as words, null as an empty value. Blank
// lines are passed over. Anything else fails with the line's number: text that is not JSON, a
// line that is not an object, an array or object as a value, a key given twice in a line, an
// empty key, or two keys that differ only in letter case (fields are found ignoring case).
Result<DataTable> parseJsonLines(const QByteArray &bytes);

// Standard input, read once for the run. A CSV list is kept in a temporary file for as long as
// this object lives: the text list reader reads its records from there while printing.
class StdinList {
public:
    Result<PrintDataList> read(StdinFormat format);

private:
    std::unique_ptr<QTemporaryDir> mDir;
};

// The run's label and barcode lists as openDocumentDataLists() opens them, where a spec "-"
// reads standard input (once: when both lists name it, they share its records). The error's
// where says which list failed ("label data list", "barcode data list" or "standard input").
Result<PrintDataLists> openRunDataLists(const LabelDocument &document, const QString &labelSpec,
                                        const QString &barcodeSpec, StdinFormat format,
                                        StdinList &stdinList);

} // namespace quill::cli
