// The composer's sheets: data and serial numbers per sheet, cells, objects and cut marks.
#include "PrintComposer.h"

#include "PrintComposerRun.h"
#include "PrintDataList.h"
#include "SheetArithmetic.h"
#include "document/LabelDocument.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_SerialNumber.h"

#include <QCoreApplication>
#include <QPainter>

#include <limits>

namespace quill {

std::vector<std::pair<TZR_SerialNumber *, qint32>> pageSerialNumbers(const LabelDocument &document,
                                                                      int page)
{
    std::vector<std::pair<TZR_SerialNumber *, qint32>> serials;
    const LabelPage *p = document.page(page);
    if (!p || page < 1)
        return serials;
    for (int n = 1; n <= p->cellCount(); ++n) {
        for (const std::unique_ptr<LabelObject> &object : p->cell(n)->objects()) {
            if (object->typeCode() == ObjectTypeCode::SerialNumber) {
                auto *serial = static_cast<TZR_SerialNumber *>(object.get());
                serials.emplace_back(serial, serial->startNum());
            }
        }
    }
    return serials;
}

namespace {

// What {serial} fills on a label: the number the cell's first serial number prints on it, or
// the job's number of the label when the cell has none. Taken before the label is drawn,
// since drawing a serial number advances it.
qint64 labelSerial(const std::vector<std::unique_ptr<LabelObject>> &objects, qint64 labelIndex)
{
    for (const std::unique_ptr<LabelObject> &object : objects) {
        if (object->typeCode() == ObjectTypeCode::SerialNumber)
            return static_cast<const TZR_SerialNumber &>(*object).startNum();
    }
    return labelIndex;
}

// A barcode whose placeholders filled data its kind cannot encode stops the run, naming the
// data, instead of printing an empty or wrong symbol.
template <typename Barcode>
Status checkFilledBarcode(const Barcode &barcode, const PaintContext &context)
{
    if (!barcode.placeholders() || !barcode.fieldName().isEmpty())
        return {};
    if (barcode.errorCode(context) == 0)
        return {};
    const QString data = barcode.shownCaption(context);
    return Error(QCoreApplication::translate("PrintComposerSheets",
                     "바코드 내용 \"%1\"(%2)을(를) 바코드로 만들 수 없습니다: %3")
                     .arg(data, barcode.caption(), barcode.errorText(context)),
        data);
}

} // namespace

Status PrintComposer::checkFilledBarcodes(const PaintContext &context) const
{
    for (size_t index : mPrinters->filledBarcodes) {
        const LabelObject &object = *mDesign[index];
        const Status ok = object.typeCode() == ObjectTypeCode::Barcode
            ? checkFilledBarcode(static_cast<const TZR_Barcode &>(object), context)
            : checkFilledBarcode(static_cast<const TZR_2DBarcode &>(object), context);
        if (!ok)
            return ok;
    }
    return {};
}

CellPlacement PrintComposer::placement(const Run &run, int row, int column, bool offsets) const
{
    const TZR_WorkLabel &label = mDocument.workLabel();
    const TZR_LabelSize &sheet = label.labelSize();
    const double unit = sheet.measureUnit() == muMillimeters ? 1.0 / 25.4 : 1.0;
    const double px = run.metrics.dpiX * unit;
    const double py = run.metrics.dpiY * unit;
    double x0 = sheet.leftMargin() * px;
    double y0 = sheet.topMargin() * py;
    // The preview shows the offsets too (its outlines are drawn without them), so that a
    // shifted print is seen before the paper is spent; its device has no physical offset.
    if (offsets) {
        x0 += label.leftMargin() * run.metrics.dpiX / 25.4 - run.metrics.physicalOffset.x();
        y0 += label.topMargin() * run.metrics.dpiY / 25.4 - run.metrics.physicalOffset.y();
    }
    CellPlacement cell;
    cell.rect = QRectF(x0 + column * (sheet.width() + sheet.horizSpace()) * px,
                       y0 + row * (sheet.height() + sheet.vertSpace()) * py,
                       sheet.width() * px, sheet.height() * py);
    cell.kx = run.metrics.dpiX / 96.0;
    cell.ky = run.metrics.dpiY / 96.0;
    return cell;
}

Status PrintComposer::ensureSheet(Run &run) const
{
    if (run.painter)
        return {};
    Result<QPainter *> painter = run.sink.beginSheet();
    if (!painter)
        return painter.error();
    run.painter = painter.value();
    const double arm = CutMarkArmInches * run.metrics.dpiX;
    for (const QRectF &marks : std::as_const(run.pendingMarks))
        drawCutMarks(*run.painter, marks, arm);
    run.pendingMarks.clear();
    return {};
}

Status PrintComposer::finishSheet(Run &run) const
{
    run.pendingMarks.clear();
    if (!run.painter)
        return {}; // nothing printed: the sheet is not sent
    run.painter = nullptr;
    if (Status ok = run.sink.endSheet(); !ok)
        return ok;
    ++run.summary.pages;
    if (run.countThisCopy)
        ++run.summary.sheets;
    return {};
}

void PrintComposer::cutMarks(Run &run, const CellPlacement &cell) const
{
    if (!mDocument.workLabel().cutLine())
        return;
    if (run.painter)
        drawCutMarks(*run.painter, cell.rect, CutMarkArmInches * run.metrics.dpiX);
    else
        run.pendingMarks.append(cell.rect);
}

void PrintComposer::positionDataLists(Run &run, int sheet)
{
    run.records = recordCount();
    run.dataExhausted = false;
    if (!anyListActive())
        return;
    const TZR_WorkLabel &label = mDocument.workLabel();
    run.record = sheetmath::sheetFirstRecord(sheet, label.labelSize().cellCount(), label.fromLabel());
    run.dataExhausted = run.record > run.records;
    for (PrintDataList *list : {mLabelData, mBarcodeData}) {
        if (!list || !list->isActive())
            continue;
        // A list shorter than the other one has empty fields after its last record.
        if (run.record <= list->recordCount())
            list->moveTo(int(run.record));
        else
            list->moveAfterLast();
        if (!list->status())
            run.failure = list->status();
    }
}

void PrintComposer::setSerialNumbersForSheet(int sheet)
{
    const TZR_WorkLabel &label = mDocument.workLabel();
    const qint64 before = sheetmath::labelsBeforeSheet(sheet, label.labelSize().cellCount(),
                                                       label.startColumn());
    for (const auto &[index, start] : mSerialStarts) {
        auto &serial = static_cast<TZR_SerialNumber &>(*mDesign[size_t(index)]);
        const qint64 number = start + qint64(serial.incNum()) * before;
        const qint64 low = std::numeric_limits<qint32>::min();
        const qint64 high = std::numeric_limits<qint32>::max();
        serial.setStartNum(qint32(qBound(low, number, high)));
    }
}

void PrintComposer::resetSerialNumbers()
{
    for (const auto &[index, start] : mSerialStarts)
        static_cast<TZR_SerialNumber &>(*mDesign[size_t(index)]).setStartNum(start);
}

Status PrintComposer::composeReplicatedSheet(Run &run, int sheet)
{
    const TZR_WorkLabel &label = mDocument.workLabel();
    const TZR_LabelSize &paper = label.labelSize();
    const qint64 firstCell = sheetmath::sheetFirstCell(sheet, paper.cellCount(), label.fromLabel());
    positionDataLists(run, sheet);
    setSerialNumbersForSheet(sheet);
    run.labelIndex = sheetmath::sheetFirstRecord(sheet, paper.cellCount(), label.fromLabel());
    Status status = run.failure; // a list that could not be read prints no label
    bool ended = run.dataExhausted;
    for (int r = 0; r < paper.rows() && !ended && status; ++r) {
        for (int c = 0; c < paper.columns() && !ended && status; ++c) {
            const CellPlacement cell = placement(run, r, c);
            if (paper.cellNumber(r, c) >= firstCell) {
                if (label.partPrint() && run.counter > label.labelCount()) {
                    run.stop = true;
                    break;
                }
                ended = drawReplicatedCell(run, cell);
                status = run.failure;
                if (!status)
                    break;
                if (run.countThisCopy)
                    ++run.summary.labels;
                if (label.partPrint())
                    ++run.counter;
            }
            cutMarks(run, cell);
        }
        if (run.stop)
            break;
    }
    resetSerialNumbers();
    if (!status)
        return status;
    return finishSheet(run);
}

bool PrintComposer::drawReplicatedCell(Run &run, const CellPlacement &cell)
{
    PaintContext context;
    context.target = PaintContext::Target::Printer;
    context.dpiX = run.metrics.dpiX;
    context.dpiY = run.metrics.dpiY;
    context.emptyFieldText = mEmptyFieldText;
    const bool labelData = mLabelData && mLabelData->isActive();
    const bool barcodeData = mBarcodeData && mBarcodeData->isActive();
    // Field labels and bound barcodes take their values by the field indexes bound for the
    // run; the records by field name are made only for objects that look fields up themselves.
    if (labelData && mPrinters->objectsReadRecords)
        context.labelRecord = &mLabelData->values();
    if (barcodeData && mPrinters->objectsReadRecords)
        context.barcodeRecord = &mBarcodeData->values();
    context.printDate = run.printDate;
    context.serial = labelSerial(mDesign, run.labelIndex++);
    // A label whose placeholders fill a barcode with data its kind cannot encode is not printed
    // at all: not without its barcode, and not on a sheet begun for it alone.
    if (Status ok = checkFilledBarcodes(context); !ok) {
        run.failure = ok;
        return false;
    }
    if (Status ok = ensureSheet(run); !ok) {
        run.failure = ok;
        return false;
    }
    // No save()/restore() around the label: every object is drawn leaving the painter as it
    // found it, and a restore would make a PDF restate the whole state once per label.
    QPainter &painter = *run.painter;
    QList<const LabelObject *> cut;
    context.cutTexts = &cut;
    bool ranOut = false;
    const std::vector<DesignBinding> &bindings = mPrinters->bindings;
    for (size_t i = 0; i < mDesign.size(); ++i) {
        LabelObject &object = *mDesign[i];
        const DesignBinding &binding = bindings[i];
        switch (object.typeCode()) {
        case ObjectTypeCode::SerialNumber: {
            auto &serial = static_cast<TZR_SerialNumber &>(object);
            drawObjectInCell(painter, serial, cell, context);
            if (!serial.advance()) {
                for (const auto &[index, start] : mSerialStarts) {
                    if (size_t(index) == i)
                        serial.setStartNum(start);
                }
                ranOut = true;
            }
            break;
        }
        case ObjectTypeCode::Barcode: {
            auto &barcode = static_cast<TZR_Barcode &>(object);
            if (barcodeData && binding.bound)
                barcode.setCaption(mBarcodeData->valueAt(binding.field).toString());
            mPrinters->barcodes.draw(painter, barcode, cell, context);
            break;
        }
        case ObjectTypeCode::Barcode2D: {
            auto &barcode = static_cast<TZR_2DBarcode &>(object);
            if (barcodeData && binding.bound)
                barcode.setCaption(mBarcodeData->valueAt(binding.field).toString());
            drawObjectInCell(painter, barcode, cell, context);
            break;
        }
        case ObjectTypeCode::GuideLabel: {
            const auto &fieldLabel = static_cast<const TZR_GuideLabel &>(object);
            QString text;
            if (labelData && binding.bound)
                text = binding.valueStyle.apply(mLabelData->valueAt(binding.field));
            else
                text = binding.caption;
            if (text == mEmptyFieldText)
                text.clear();
            mPrinters->fieldLabels.draw(painter, fieldLabel, text, cell, context);
            break;
        }
        default: drawObjectInCell(painter, object, cell, context); break;
        }
    }
    if (!cut.isEmpty() && run.countThisCopy)
        ++run.summary.cutLabels;
    if (labelData || barcodeData) {
        if (labelData)
            mLabelData->next();
        // One list may serve both roles; it still moves one record per label.
        if (barcodeData && mBarcodeData != mLabelData)
            mBarcodeData->next();
        // A list whose file changed stops the run before a label is drawn without its record.
        for (const PrintDataList *list : {mLabelData, mBarcodeData}) {
            if (list && list->isActive() && !list->status())
                run.failure = list->status();
        }
        if (run.countThisCopy)
            ++run.summary.records;
        ++run.record;
        if (run.record > run.records)
            ranOut = true;
    }
    return ranOut;
}

Status PrintComposer::composePerCellSheet(Run &run, int sheet)
{
    const TZR_WorkLabel &label = mDocument.workLabel();
    const LabelPage *page = mDocument.page(sheet);
    if (!page || sheet < 1)
        return finishSheet(run);
    const qint64 cells = page->cellCount();
    for (int j = 0; j < page->cellCount(); ++j) {
        const CellPosition at = sheetmath::perCellPlacement(j, label.labelSize());
        const CellPlacement cell = placement(run, at.row, at.column);
        const qint64 k = qint64(sheet - 1) * cells + j + 1;
        if (sheetmath::perCellPrinted(k, label.fromLabel(), label.partPrint(), label.labelCount())) {
            if (Status ok = ensureSheet(run); !ok)
                return ok;
            // {serial} of a cell without a serial number: the job's number of the label.
            run.labelIndex = k - qMax<qint64>(1, label.fromLabel()) + 1;
            drawPerCellObjects(run, *page->cell(j + 1), cell);
            if (run.countThisCopy)
                ++run.summary.labels;
        }
        cutMarks(run, cell);
    }
    return finishSheet(run);
}

void PrintComposer::drawPerCellObjects(Run &run, const LabelCell &panel, const CellPlacement &cell)
{
    QPainter &painter = *run.painter;
    painter.save();
    PaintContext context;
    context.target = PaintContext::Target::Printer;
    context.dpiX = run.metrics.dpiX;
    context.dpiY = run.metrics.dpiY;
    context.emptyFieldText = mEmptyFieldText;
    const bool barcodeData = mBarcodeData && mBarcodeData->isActive();
    if (mLabelData && mLabelData->isActive())
        context.labelRecord = &mLabelData->values();
    if (barcodeData)
        context.barcodeRecord = &mBarcodeData->values();
    context.printDate = run.printDate;
    context.serial = labelSerial(panel.objects(), run.labelIndex);
    QList<const LabelObject *> cut;
    context.cutTexts = &cut;
    for (const std::unique_ptr<LabelObject> &object : panel.objects()) {
        const ObjectTypeCode code = object->typeCode();
        if (code == ObjectTypeCode::SerialNumber) {
            auto &serial = static_cast<TZR_SerialNumber &>(*object);
            drawObjectInCell(painter, serial, cell, context);
            if (!serial.advance())
                serial.setStartNum(serial.imsiSerialNum());
            continue;
        }
        if (barcodeData && object->canBarcodeData()) {
            // The caption of a bound barcode comes from the current record; the document's
            // object keeps its own.
            std::unique_ptr<LabelObject> filled = object->clone();
            if (code == ObjectTypeCode::Barcode) {
                auto &barcode = static_cast<TZR_Barcode &>(*filled);
                if (!barcode.fieldName().isEmpty())
                    barcode.setCaption(mBarcodeData->value(barcode.fieldName()));
            } else {
                auto &barcode = static_cast<TZR_2DBarcode &>(*filled);
                if (!barcode.fieldName().isEmpty())
                    barcode.setCaption(mBarcodeData->value(barcode.fieldName()));
            }
            drawObjectInCell(painter, *filled, cell, context);
            continue;
        }
        drawObjectInCell(painter, *object, cell, context);
    }
    painter.restore();
    if (!cut.isEmpty() && run.countThisCopy)
        ++run.summary.cutLabels;
}

} // namespace quill
