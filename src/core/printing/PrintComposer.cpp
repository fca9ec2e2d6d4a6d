/*
 * Lays a label document's cells onto sheets and hands each sheet to a SheetSink. print chooses
 * between two designs. A replicated run first fixes the sheet count in the work label's settings,
 * then copies the current cell's design and binds it to data-list fields. A per-cell run prints
 * the document's pages in place. Both go through runSheets, which opens the job with beginRun,
 * composes each sheet once per copy the composer must draw, and keeps the sheets already delivered
 * when a later one fails. ImageSheetSink reuses the same path to render one preview sheet into an
 * image.
 */
#include "PrintComposer.h"

#include "PrintComposerRun.h"
#include "PrintDataList.h"
#include "SheetArithmetic.h"
#include "document/LabelDocument.h"
#include "document/Rounding.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_SerialNumber.h"

#include <QCoreApplication>
#include <QPainter>

namespace quill {

namespace {

constexpr quint16 MaxWord = 0xFFFF;

quint16 toWord(qint64 v)
{
    // Clamps into a 16-bit setting: 70000 becomes 65535 and -3 becomes 0.
    return quint16(qBound(qint64(0), v, qint64(MaxWord)));
}

// The field a bound barcode read from its record by name: the one named exactly so (the last
// of such, as the record keeps it), otherwise the first named so without regard to case.
int recordFieldIndex(const PrintDataList &list, const QString &field)
{
    const QList<DataField> &fields = list.fields();
    for (qsizetype i = fields.size() - 1; i >= 0; --i) {
        if (fields.at(i).name == field)
            return int(i);
    }
    return list.fieldIndex(field);
}

QString boundFieldName(const LabelObject &object)
{
    // Only field labels and 1D and 2D barcodes can be bound to a field. Every other object reads
    // as unbound.
    switch (object.typeCode()) {
    case ObjectTypeCode::GuideLabel: return static_cast<const TZR_GuideLabel &>(object).fieldName();
    case ObjectTypeCode::Barcode: return static_cast<const TZR_Barcode &>(object).fieldName();
    case ObjectTypeCode::Barcode2D: return static_cast<const TZR_2DBarcode &>(object).fieldName();
    default: return {};
    }
}

// Renders one sheet into an image at a screen scale; the preview's device.
class ImageSheetSink : public SheetSink {
public:
    // 96 pixels per inch at 100 percent. At the preview's 60 percent, mDpi is 57.6, and a scale
    // below 1 is treated as 1.
    explicit ImageSheetSink(int scalePercent) : mDpi(96.0 * qMax(1, scalePercent) / 100.0) {}

    Status beginJob(const SheetJob &job) override
    {
        const int w = roundHalfEven(job.pageWidth * mDpi);
        const int h = roundHalfEven(job.pageHeight * mDpi);
        // Caps the image at 400 million pixels. An 8.5 by 11 inch sheet at 57.6 dpi is 490 by 634,
        // far below the cap.
        if (w <= 0 || h <= 0 || qint64(w) * h > 400'000'000)
            return Error(QStringLiteral("the sheet has no usable page size"));
        mImage = QImage(w, h, QImage::Format_ARGB32);
        if (mImage.isNull())
            return Error(QStringLiteral("not enough memory for the preview"));
        mImage.fill(Qt::white);
        return {};
    }
    Result<QPainter *> beginSheet() override
    {
        // The painter is opened on the same image each sheet, so it holds only one sheet at a
        // time.
        mPainter.begin(&mImage);
        mPainter.setRenderHint(QPainter::Antialiasing);
        mPainter.setRenderHint(QPainter::TextAntialiasing);
        return &mPainter;
    }
    Status endSheet() override
    {
        mPainter.end();
        return {};
    }
    Status endJob() override { return {}; }
    DeviceMetrics metrics() const override { return {mDpi, mDpi, {}}; }
    // Reports that copies are handled by the sink, so runSheets composes each sheet once for the
    // preview.
    bool printsCopies() const override { return true; }
    bool isPreview() const override { return true; }
    const QImage &image() const { return mImage; }

private:
    double mDpi;
    QImage mImage;
    QPainter mPainter;
};

} // namespace

// Paints the sheet white for as long as the guard lives and restores the saved color when it is
// destroyed, including on early returns.
SheetColorGuard::SheetColorGuard(TZR_LabelSize &sheet) : mSheet(sheet), mColor(sheet.color())
{
    mSheet.setColor(clWhite);
}

SheetColorGuard::~SheetColorGuard()
{
    mSheet.setColor(mColor);
}

QString cutLabelsMessage(const PrintSummary &summary)
{
    if (summary.cutLabels <= 0)
        return {};
    // The %n form with summary.cutLabels lets the translation pick a plural form.
    return QCoreApplication::translate("PrintComposer",
        "가장 작은 크기에서도 글자가 잘립니다: 라벨 %n장의 글자가 잘려 "
        "인쇄되었습니다.",
        nullptr, summary.cutLabels);
}

QString plainCutLabelsMessage(const PrintSummary &summary)
{
    if (summary.cutLabels <= 0)
        return {};
    return QStringLiteral("text cut on %1 label(s): it does not fit its box even at the "
                          "smallest size of shrink to fit")
        .arg(summary.cutLabels);
}

QString stoppedRunMessage(const PrintSummary &summary, bool plainReason)
{
    return QCoreApplication::translate("PrintComposer", "%1장 인쇄, %2번째 장에서 중지: %3")
        .arg(summary.sheets)
        .arg(summary.stoppedAt)
        .arg(plainReason || summary.stopReasonKorean.isEmpty() ? summary.stopReason
                                                               : summary.stopReasonKorean);
}

PrintComposer::PrintComposer(LabelDocument &document)
    : mDocument(document), mPrinters(std::make_unique<Printers>())
{
}

PrintComposer::~PrintComposer() = default;

bool PrintComposer::needsReplication(const LabelCell &design)
{
    for (const std::unique_ptr<LabelObject> &object : design.objects()) {
        // Stops at the first object that needs per-label data: a serial number, a bound field or
        // placeholders.
        if (object->typeCode() == ObjectTypeCode::SerialNumber
            || !boundFieldName(*object).isEmpty() || usesPlaceholders(*object))
            return true;
    }
    return false;
}

bool PrintComposer::anyListActive() const
{
    return (mLabelData && mLabelData->isActive()) || (mBarcodeData && mBarcodeData->isActive());
}

qint64 PrintComposer::recordCount() const
{
    qint64 n = 0;
    // An inactive or null list counts nothing. The result is the larger record count, 0 when no
    // list is active.
    for (const PrintDataList *list : {mLabelData, mBarcodeData}) {
        if (list && list->isActive())
            n = qMax(n, qint64(list->recordCount()));
    }
    return n;
}

Status PrintComposer::computeSheetCount()
{
    TZR_WorkLabel &label = mDocument.workLabel();
    const qint64 cells = label.labelSize().cellCount();
    const qint64 start = label.fromLabel();
    qint64 n = -1;
    QString limitingObject; // what sets the count: named when the run is too long
    // Data lists outrank serial numbers. Only the first serial number of the cell sets the count,
    // because of the break below.
    if (anyListActive()) {
        n = recordCount();
        limitingObject = QCoreApplication::translate("PrintComposer", "데이터목록");
    } else if (const LabelCell *design = mDocument.currentCellPanel()) {
        for (const std::unique_ptr<LabelObject> &object : design->objects()) {
            if (object->typeCode() != ObjectTypeCode::SerialNumber)
                continue;
            // Refused before counting, because a step that never reaches the end has no usable
            // count.
            if (Status ok = checkSerialNumbers(); !ok)
                return ok;
            const auto &serial = static_cast<const TZR_SerialNumber &>(*object);
            n = sheetmath::serialLabelCount(serial.startNum(), serial.endNum(), serial.incNum());
            limitingObject = QCoreApplication::translate("PrintComposer", "일련번호 %1 ~ %2")
                                 .arg(serial.startNum())
                                 .arg(serial.endNum());
            break;
        }
    }
    // n stays -1 when no list is active and the cell holds no serial number.
    if (n < 0) {
        // Nothing counts the labels: part print's count does, or the design fills the sheet
        // holding the start cell.
        label.setPrintStartPage(1);
        label.setPrintEndPage(toWord(
            sheetmath::sheetCount(cells, start, label.partPrint() ? label.labelCount() : 1)));
        return {};
    }
    const auto tooManySheets = [&](qint64 sheets) {
        return Error(QCoreApplication::translate("PrintComposer",
                         "인쇄할 장수가 %1장으로 한 번에 인쇄할 수 있는 %2장을 넘습니다. "
                         "일련번호나 자료를 나누어 인쇄 하십시오.")
                         .arg(sheets)
                         .arg(MaxWord),
            limitingObject);
    };
    if (label.partPrint()) {
        // With part print, the serial range is checked against the labels actually printed: the
        // part count, or fewer when the lists hold fewer records.
        const qint64 labels = anyListActive() ? qMin<qint64>(label.labelCount(), n)
                                              : qint64(label.labelCount());
        if (Status ok = checkSerialRanges(labels); !ok)
            return ok;
        label.setPrintEndPage(toWord(sheetmath::sheetCount(cells, start, label.labelCount())));
        return {};
    }
    if (Status ok = checkSerialRanges(n); !ok)
        return ok;
    // The last sheet is held in a 16-bit setting: a longer run would stop there unsaid.
    const qint64 sheets = sheetmath::sheetCount(cells, start, n);
    if (sheets > MaxWord)
        return tooManySheets(sheets);
    // Without part print the run's label count becomes the record count or serial range, so later
    // settings reflect it.
    label.setLabelCount(toWord(n));
    label.setPrintStartPage(1);
    label.setPrintEndPage(toWord(sheets));
    return {};
}

int PrintComposer::sheetCount() const
{
    return mDocument.workLabel().printEndPage();
}

int PrintComposer::perCellSheetCount() const
{
    const TZR_WorkLabel &label = mDocument.workLabel();
    return sheetmath::perCellSheetCount(mDocument.pageCount(), label.labelSize().cellCount(),
                                        label.fromLabel(), label.partPrint(), label.labelCount());
}

Result<PrintSummary> PrintComposer::print(SheetSink &sink)
{
    // A per-cell run prints every page of the document and needs no computed count.
    if (!mReplicated)
        return runPerCell(sink, 1, mDocument.pageCount());
    if (Status counted = computeSheetCount(); !counted)
        return counted.error();
    return runReplicated(sink, 1, mDocument.workLabel().printEndPage());
}

Result<PrintSummary> PrintComposer::runReplicated(SheetSink &sink, int firstSheet, int lastSheet)
{
    mReplicated = true;
    // Both checks run again here because runReplicated can be called directly, without print.
    if (Status ok = checkSerialNumbers(); !ok)
        return ok.error();
    if (Status ok = checkPlaceholders(); !ok)
        return ok.error();
    // A fresh copy each run restarts every serial number from the document's own start number.
    takeDesign();
    return runSheets(sink, firstSheet, lastSheet);
}

Result<PrintSummary> PrintComposer::runPerCell(SheetSink &sink, int firstSheet, int lastSheet)
{
    mReplicated = false;
    if (Status ok = checkPlaceholders(); !ok)
        return ok.error();
    // Clamps the range to the document's pages. For example, 0..9 on a 5-page document prints
    // pages 1..5.
    return runSheets(sink, qMax(1, firstSheet), qMin(lastSheet, mDocument.pageCount()));
}

void PrintComposer::takeDesign()
{
    mDesign.clear();
    mSerialStarts.clear();
    const LabelCell *design = mDocument.currentCellPanel();
    // Without a current cell the design stays empty, so the run composes no labels.
    if (!design)
        return;
    for (const std::unique_ptr<LabelObject> &object : design->objects()) {
        if (object->typeCode() == ObjectTypeCode::SerialNumber)
            mSerialStarts.emplace_back(int(mDesign.size()),
                                       static_cast<const TZR_SerialNumber &>(*object).startNum());
        mDesign.push_back(object->clone());
    }
    bindDesign();
}

void PrintComposer::bindDesign()
{
    std::vector<DesignBinding> &bindings = mPrinters->bindings;
    // Every binding is reset so that nothing from an earlier run's design survives.
    bindings.assign(mDesign.size(), DesignBinding());
    mPrinters->fieldLabels.clear();
    mPrinters->barcodes.clear();
    mPrinters->filledBarcodes.clear();
    mPrinters->objectsReadRecords = false;
    for (size_t i = 0; i < mDesign.size(); ++i) {
        const LabelObject &object = *mDesign[i];
        DesignBinding &b = bindings[i];
        const QString field = boundFieldName(object);
        b.bound = !field.isEmpty();
        const ObjectTypeCode code = object.typeCode();
        const bool label = code == ObjectTypeCode::GuideLabel;
        const bool barcode = object.canBarcodeData();
        // A barcode's own placeholders are filled from the record by field name.
        if (!label && !(barcode && !usesPlaceholders(object)))
            mPrinters->objectsReadRecords = true;
        if (barcode && usesPlaceholders(object))
            mPrinters->filledBarcodes.push_back(i);
        // Field labels take their fields from the label list, and every other object from the
        // barcode list.
        const PrintDataList *list = label ? mLabelData : mBarcodeData;
        if (b.bound && list && list->isActive())
            b.field = barcode ? recordFieldIndex(*list, field) : list->fieldIndex(field);
        if (label) {
            const auto &fieldLabel = static_cast<const TZR_GuideLabel &>(object);
            b.valueStyle = fieldLabel.fieldValueStyle();
            b.caption = fieldLabel.caption();
        }
    }
}

Status PrintComposer::beginRun(Run &run) const
{
    const TZR_WorkLabel &label = mDocument.workLabel();
    const TZR_LabelSize &sheet = label.labelSize();
    run.preview = run.sink.isPreview();
    run.job.pageWidth = sheet.pageWidth();
    run.job.pageHeight = sheet.pageHeight();
    // The job's page size is always in inches, so millimetre sheets are divided down.
    if (sheet.measureUnit() == muMillimeters) {
        run.job.pageWidth /= TZR_LabelSize::MillimetresPerInch;
        run.job.pageHeight /= TZR_LabelSize::MillimetresPerInch;
    }
    // The replicated run turns the printer to portrait only for a sheet higher than wide.
    run.job.landscape = mReplicated ? !(sheet.pageHeight() > sheet.pageWidth())
                                    : sheet.pageWidth() > sheet.pageHeight();
    // A PrintSheet of 0 still prints one copy.
    run.job.copies = qMax(1, int(label.printSheet()));
    run.job.title = mJobTitle;
    run.printDate = mPrintDate.isValid() ? mPrintDate : QDate::currentDate();
    if (Status ok = run.sink.beginJob(run.job); !ok)
        return ok;
    // Metrics are read after beginJob, once the sink has set up its device for the job.
    run.metrics = run.sink.metrics();
    return {};
}

Result<PrintSummary> PrintComposer::runSheets(SheetSink &sink, int firstSheet, int lastSheet)
{
    SheetColorGuard color(mDocument.workLabel().labelSize());
    Run run(sink);
    if (Status ok = beginRun(run); !ok)
        return ok.error();
    // When the sink prints copies itself, the composer draws each sheet once. Otherwise it draws
    // every copy.
    const int copies = sink.printsCopies() ? 1 : run.job.copies;
    Status status;
    int failedSheet = 0;
    for (int sheet = firstSheet; sheet <= lastSheet && status && !run.stop; ++sheet) {
        // Every copy of a sheet is composed from the same state.
        const qint64 counter = run.counter;
        std::vector<std::pair<TZR_SerialNumber *, qint32>> serials;
        // Per-cell copies also restore the page's serial start numbers. After the last copy, the
        // numbers stay advanced as that copy left them.
        if (!mReplicated && copies > 1)
            serials = pageSerialNumbers(mDocument, sheet);
        bool stopped = false;
        for (int copy = 0; copy < copies && status; ++copy) {
            run.counter = counter;
            run.stop = false;
            // Only the first copy adds to the summary, so labels and records are counted once per
            // sheet.
            run.countThisCopy = copy == 0;
            for (const auto &[serial, number] : serials)
                serial->setStartNum(number);
            status = mReplicated ? composeReplicatedSheet(run, sheet)
                                 : composePerCellSheet(run, sheet);
            // The stop flag is reset per copy, so the last copy's value decides whether the outer
            // loop continues.
            stopped = run.stop;
        }
        if (!status) {
            failedSheet = sheet;
            // The sheet that failed holds the labels drawn before the failure: it is closed as
            // the sink expects (its painter state restored) and delivered with them, a page but
            // not a sheet printed; the summary says the run stopped there.
            if (run.painter) {
                run.painter = nullptr;
                sink.endSheet();
                ++run.summary.pages;
            }
        }
        run.stop = stopped;
        if (mProgress)
            mProgress(sheet, lastSheet);
    }
    if (!status) {
        // Nothing delivered yet: the job is dropped. Otherwise the sheets composed so far are
        // kept and the job ends normally with them; the summary tells where the run stopped.
        if (run.summary.pages == 0) {
            // With no page delivered, the job is cancelled rather than ended and the error is
            // returned on its own.
            sink.cancelJob();
            return status.error();
        }
        run.summary.stoppedAt = failedSheet;
        run.summary.lastSheet = lastSheet;
        const Error &error = status.error();
        // The object name is appended only when the message lacks it: "bad value" with where
        // "Serial 1" becomes "bad value (Serial 1)".
        run.summary.stopReason = error.where.isEmpty() || error.message.contains(error.where)
            ? error.message
            : error.message + QStringLiteral(" (") + error.where + u')';
        run.summary.stopReasonKorean = error.korean;
    }
    // A failure to end the job replaces the summary with that error.
    if (Status ended = sink.endJob(); !ended)
        return ended.error();
    return run.summary;
}

Status PrintComposer::preparePreview()
{
    TZR_WorkLabel &label = mDocument.workLabel();
    // The preview starts from row 1 whatever the settings held.
    label.setStartRow(1);
    if (Status ok = checkPlaceholders(); !ok)
        return ok;
    if (mReplicated)
        return computeSheetCount();
    label.setPrintStartPage(1);
    // Per-cell previews show pages 1 to the last page holding printed cells.
    label.setPrintEndPage(toWord(perCellSheetCount()));
    return {};
}

Result<QImage> PrintComposer::renderPreviewSheet(int sheet, int scalePercent)
{
    ImageSheetSink sink(scalePercent);
    Run run(sink);
    if (Status ok = beginRun(run); !ok)
        return ok.error();
    if (Status ok = ensureSheet(run); !ok)
        return ok.error();
    const TZR_LabelSize &paper = mDocument.labelSize();
    // Converts dpi to pixels per unit of the sheet. At 57.6 dpi a millimetre is about 2.27 pixels.
    const double unit = paper.measureUnit() == muMillimeters ? 1.0 / 25.4 : 1.0;
    for (int r = 0; r < paper.rows(); ++r) {
        for (int c = 0; c < paper.columns(); ++c) {
            // false: the outlines show the sheet specification's layout without the print offsets.
            const CellPlacement cell = placement(run, r, c, false);
            drawCellOutline(*run.painter, paper, cell.rect, run.metrics.dpiX * unit,
                            run.metrics.dpiY * unit);
            // This outline is always scaled in pixels per millimetre, whatever the sheet's unit.
            drawInnerCutOutline(*run.painter, paper, mDocument.workLabel().innerCutOutline(),
                                cell.rect, run.metrics.dpiX / 25.4);
        }
    }
    SheetColorGuard color(mDocument.workLabel().labelSize());
    Status composed;
    if (mReplicated) {
        // The design is re-copied for each preview sheet, so its serial numbers start from the
        // document's values.
        takeDesign();
        composed = composeReplicatedSheet(run, sheet);
    } else {
        // The preview leaves the document's serial numbers where they were.
        const auto serials = pageSerialNumbers(mDocument, sheet);
        composed = composePerCellSheet(run, sheet);
        for (const auto &[serial, number] : serials)
            serial->setStartNum(number);
    }
    // The sheet is closed whether or not composition succeeded, so the painter is not left open on
    // the image.
    if (run.painter)
        sink.endSheet();
    if (!composed)
        return composed.error();
    // Returns the image as composed.
    return sink.image();
}

} // namespace quill
