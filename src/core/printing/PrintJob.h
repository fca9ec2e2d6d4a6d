// What every print run of a document needs besides the composer: its two data lists and the
// text a field label prints for an empty field.
#pragma once

#include "PrintDataList.h"
#include "Result.h"

#include <QString>

namespace quill {

class CaptionFile;
class LabelDocument;

// The label data list (field labels) and the barcode data list (barcodes) of one run. A list
// the document does not name is inactive.
struct PrintDataLists {
    PrintDataList label;
    PrintDataList barcode;
};

// A data list given as PATH or PATH:TABLE (the colon only splits when PATH:TABLE is not itself
// an existing file); an empty spec takes the stored path and table. An empty path gives an
// inactive list; a missing or unreadable file fails.
Result<PrintDataList> openPrintDataList(
    const QString &spec, const QString &storedPath, const QString &storedTable);

// The file and table a spec (or the stored path and table) names.
struct DataListSource {
    QString path;
    QString table;
    bool operator==(const DataListSource &) const = default;
};
DataListSource dataListSource(const QString &spec, const QString &storedPath,
                              const QString &storedTable);

// Opens the second list of a run like openPrintDataList(); when it names the same file and
// table as the first (the usual case: one address list for labels and barcodes), it is a copy
// of the first one, sharing its records, at the first record: the list is read and held once.
Result<PrintDataList> openSecondDataList(const PrintDataList &first, const DataListSource &firstSource,
                                         const QString &spec, const QString &storedPath,
                                         const QString &storedTable);

// The file and table each list of a run reads (spec: its override, empty for none). A role the
// document binds no list to, and no spec overrides, reads the other role's list: one list bound
// fills text boxes, field labels and barcodes alike.
struct RunDataListSources {
    DataListSource label;
    DataListSource barcode;
};
RunDataListSources runDataListSources(const LabelDocument &document, const QString &labelSpec = {},
                                      const QString &barcodeSpec = {});

// The Korean note for the editor when the document binds its barcodes to another list than
// its labels ("바코드 필드는 … 에서 채웁니다"); empty when they read the same list or one of
// them reads none.
QString separateBarcodeListNote(const LabelDocument &document);

// Opens the document's label and barcode data lists (runDataListSources()), each replaced by
// its override spec when one is given. A list that cannot be opened fails the whole, with a message that says which
// list it was and why; printing without the data would print every label empty.
Result<PrintDataLists> openDocumentDataLists(
    const LabelDocument &document, const QString &labelSpec = {}, const QString &barcodeSpec = {});

// The caption file's [Option] dbnull: a field label whose text equals it prints empty. Empty
// when the caption file has no such key.
QString emptyFieldText(const CaptionFile &captions);

} // namespace quill
