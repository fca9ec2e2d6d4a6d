// The print composer: lays the document's cells onto sheets and sends them to a sheet sink.
#pragma once

#include "Result.h"
#include "SheetSink.h"

#include "PrintPlaceholders.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace quill {

class LabelCell;
class LabelDocument;
class LabelObject;
class PrintDataList;
struct CellPlacement;
struct PaintContext;

// What a run printed.
struct PrintSummary {
    int sheets = 0;  // sheets composed and sent (a sheet on which no cell prints is not sent)
    // Pages the device received: sheets times the copies the composer drew, and the sheet a run
    // stopped on when labels were drawn on it before the failure.
    int pages = 0;
    int labels = 0;  // cells drawn, counted once per sheet
    int records = 0; // data records printed (replicated design with data lists)
    // Labels (counted as labels is) with a text that shrink to fit could not fit even at its
    // smallest size: printed cut. Told after the job; the run itself went through.
    int cutLabels = 0;
    // A run that fails after labels were drawn ends the job with them, so that they still reach
    // the device, and says where it stopped: the run's sheet that failed (0: the run did not
    // stop), the run's last sheet and why.
    int stoppedAt = 0;
    int lastSheet = 0;
    QString stopReason;
    QString stopReasonKorean; // the reason as the editor shows it, where it has its own words
    bool stopped() const { return stoppedAt > 0; }
    // What printed otherwise than designed (a picture left out), one line each naming the
    // object; the run itself went through.
    QStringList warnings;
};

// "가장 작은 크기에서도 글자가 잘린 라벨: N장" (empty when none was cut), for the editor.
QString cutLabelsMessage(const PrintSummary &summary);
// The same in plain English, for the command line.
QString plainCutLabelsMessage(const PrintSummary &summary);

// "N장 인쇄, M번째 장에서 중지: 이유" for a run that stopped part-way; the reason in Korean
// where the failure has it, unless plainReason (the command line).
QString stoppedRunMessage(const PrintSummary &summary, bool plainReason = false);

// Two designs: the replicated design prints the current cell's objects in every cell from the
// start cell on, one data record and one serial number step per label; the per-cell design
// prints every cell with its own objects, page n of the document on sheet n.
//
// Settings are the work label's print settings (start cell FromLabel, part print with
// LabelCount, CutLine, PrintSheet copies, print offsets LeftMargin/TopMargin in millimetres,
// PrintStartPage/PrintEndPage); runs update PrintStartPage, PrintEndPage and LabelCount as the
// sheet count asks. Replicated runs work on copies of the design, so the document's objects
// keep their numbers; per-cell runs advance the serial numbers of the document's cells.
class PrintComposer {
public:
    static constexpr double CutMarkArmInches = 0.2;
    static constexpr int PreviewScale = 60;

    explicit PrintComposer(LabelDocument &document);
    ~PrintComposer();

    // The label data list (field labels) and the barcode data list (1D and 2D barcodes); not
    // owned, moved record by record by the runs. Null or inactive: none.
    void setLabelData(PrintDataList *list) { mLabelData = list; }
    void setBarcodeData(PrintDataList *list) { mBarcodeData = list; }
    // The caption file's [Option] dbnull: a field label text equal to it prints empty.
    void setEmptyFieldText(const QString &text) { mEmptyFieldText = text; }
    void setJobTitle(const QString &title) { mJobTitle = title; }
    // The date {date} fills; invalid (the default): the day the run starts.
    void setPrintDate(const QDate &date) { mPrintDate = date; }
    // Told after every sheet of a run (sheet number, last sheet of the run).
    void setProgress(std::function<void(int sheet, int lastSheet)> progress)
    {
        mProgress = std::move(progress);
    }

    // True when the cell holds a serial number, a field label, 1D or 2D barcode bound to a
    // field, or a text box or barcode with placeholders: such a design is printed replicated.
    static bool needsReplication(const LabelCell &design);
    bool replicated() const { return mReplicated; }
    const LabelDocument &document() const { return mDocument; }
    void setReplicated(bool on) { mReplicated = on; }

    // Refuses serial numbers of the current cell whose step never reaches their end number (a
    // step of 0, or one pointing away from the end): such a run would print one label and stop
    // or never end. The message names the numbers.
    Status checkSerialNumbers() const;
    // Refuses a run of more labels (the data list's records, or part print's count) than a
    // serial number of the current cell numbers within its range; the message names the serial
    // number, its range and the count.
    Status checkSerialRanges(qint64 labels) const;
    // The placeholders the run cannot fill: fields its lists lack (a list the document does
    // not name has no fields) and malformed texts, in the current cell (replicated) or every
    // cell. Runs and the preview refuse such a job with the first one (Korean message), so a
    // raw placeholder is never printed.
    QList<PlaceholderProblem> placeholderProblems() const;
    Status checkPlaceholders() const;
    // The sheets of a replicated run: from the larger record count of the data lists, or the
    // first serial number's range, and the start cell (sets PrintStartPage, PrintEndPage and,
    // without part print, LabelCount). Without either, part print's count of labels or the
    // sheet of the start cell. Fails like checkSerialNumbers.
    Status computeSheetCount();

    // The print command's run: replicated sheets 1 to PrintEndPage after computeSheetCount, or
    // every page of the per-cell design.
    Result<PrintSummary> print(SheetSink &sink);
    // Sheets first..last of a replicated run (the sheet count must be computed first).
    Result<PrintSummary> runReplicated(SheetSink &sink, int firstSheet, int lastSheet);
    // Pages first..last of the per-cell design.
    Result<PrintSummary> runPerCell(SheetSink &sink, int firstSheet, int lastSheet);

    // Preview: the sheets of the run as the print settings make it (start cell, part print's
    // count), so that the preview shows what prints.
    Status preparePreview();
    // Sheets of the run (PrintEndPage).
    int sheetCount() const;
    // Labels one copy of the run draws, as the runs stop: the records of the lists (part
    // print's count when smaller), part print's count, a serial number's range, or the rest of
    // the start cell's sheet; for the per-cell design the cells printed. A replicated run needs
    // its sheet count computed first.
    qint64 runLabelCount() const;
    // The pages of the per-cell design that hold printed cells: every page, or with part print
    // those up to the last label of the count.
    int perCellSheetCount() const;
    // Sheet n as the preview shows it at scalePercent (96 pixels per inch at 100): white paper,
    // the cell outlines and the composed sheet. The document is left as it was.
    Result<QImage> renderPreviewSheet(int sheet, int scalePercent = PreviewScale);

private:
    struct Run;

    Result<PrintSummary> runSheets(SheetSink &sink, int firstSheet, int lastSheet);
    Status beginRun(Run &run) const;
    Status ensureSheet(Run &run) const;
    Status finishSheet(Run &run) const;
    Status composeReplicatedSheet(Run &run, int sheet);
    Status composePerCellSheet(Run &run, int sheet);
    bool drawReplicatedCell(Run &run, const CellPlacement &cell);
    Status checkFilledBarcodes(const PaintContext &context) const;
    void drawPerCellObjects(Run &run, const LabelCell &panel, const CellPlacement &cell);
    void positionDataLists(Run &run, int sheet);
    void setSerialNumbersForSheet(int sheet);
    void resetSerialNumbers();
    void cutMarks(Run &run, const CellPlacement &cell) const;
    // offsets false: the cell on the paper as the sheet specification places it (the
    // preview's outlines), without the print offsets.
    CellPlacement placement(const Run &run, int row, int column, bool offsets = true) const;
    qint64 recordCount() const;
    bool hasData() const { return recordCount() > 0 || anyListActive(); }
    bool anyListActive() const;
    void takeDesign();
    // Finds the fields the design's objects print once for the run (see DesignBinding).
    void bindDesign();

    LabelDocument &mDocument;
    PrintDataList *mLabelData = nullptr;
    PrintDataList *mBarcodeData = nullptr;
    QString mEmptyFieldText;
    QString mJobTitle = QStringLiteral("QuillLabel");
    QDate mPrintDate;
    std::function<void(int, int)> mProgress;
    bool mReplicated = false;
    // The replicated design: copies of the current cell's objects, and the start number of each
    // serial number among them (by index), remembered when the run starts.
    std::vector<std::unique_ptr<LabelObject>> mDesign;
    std::vector<std::pair<int, qint32>> mSerialStarts;
    struct Printers;
    std::unique_ptr<Printers> mPrinters;
};

} // namespace quill
