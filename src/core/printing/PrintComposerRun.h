// The state of one print run of the composer, shared by its source files.
#pragma once

#include "CellPrinter.h"
#include "PrintComposer.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace quill {

class LabelDocument;
class TZR_LabelSize;
class TZR_SerialNumber;

struct PrintComposer::Run {
    explicit Run(SheetSink &target) : sink(target) {}

    SheetSink &sink;
    SheetJob job;
    DeviceMetrics metrics;
    bool preview = false;
    QPainter *painter = nullptr; // the sheet in progress, once something was drawn on it
    QList<QRectF> pendingMarks;  // cut marks of cells before the sheet was started
    PrintSummary summary;
    bool stop = false;           // part print reached its count
    qint64 counter = 1;          // printed-label counter of part print
    qint64 record = 0;           // the run's record number of the next label (data lists)
    qint64 records = 0;          // the larger record count of the data lists
    bool dataExhausted = false;  // the sheet starts after the last record
    bool countThisCopy = true;   // false while drawing a further copy of a sheet
    qint64 labelIndex = 1;       // the job's number of the label drawn: {serial} without a serial number
    QDate printDate;             // what {date} fills
    Status failure;              // a placeholder filled into data its barcode refuses
};

// What an object of the replicated design takes from the data lists, found once per run: the
// field's index in its list (-1: the list has no such field) and, for field labels, the
// honorific and the caption, so that a label reads no property by name.
struct DesignBinding {
    bool bound = false; // the object names a field
    int field = -1;
    TZR_CustomGuideLabel::FieldValueStyle valueStyle; // a field label's number format and honorific
    QString caption; // a field label's own text, printed without a label data list
};

struct PrintComposer::Printers {
    FieldLabelPrinter fieldLabels;
    BarcodePrinter barcodes;
    std::vector<DesignBinding> bindings; // by index in the replicated design
    // The barcodes whose own placeholders fill their data, by index in the design: checked
    // before anything of a label is drawn.
    std::vector<size_t> filledBarcodes;
    // Some object of the design reads the current records by field name (placeholders, a
    // text box, pictures): the paint context then carries them.
    bool objectsReadRecords = true;
};

// Sets the sheet's paper colour to white for a run and puts it back afterwards, also when
// the run fails.
class SheetColorGuard {
public:
    explicit SheetColorGuard(TZR_LabelSize &sheet);
    ~SheetColorGuard();
    SheetColorGuard(const SheetColorGuard &) = delete;
    SheetColorGuard &operator=(const SheetColorGuard &) = delete;

private:
    TZR_LabelSize &mSheet;
    quint32 mColor;
};

} // namespace quill

namespace quill {

// The serial numbers of a page of the document with their current numbers.
std::vector<std::pair<TZR_SerialNumber *, qint32>> pageSerialNumbers(const LabelDocument &document,
                                                                      int page);

} // namespace quill
