/*
 * Checks the data of a barcode with placeholders for the dialogs against a sample record. If
 * placeholders are off, a field is bound, or the caption has none, it falls back to the plain
 * check. A parse error refuses the data. Otherwise the caption is checked as printing would fill
 * it, or the check is left to print time when there is no record or fields are missing.
 */
#include "BarcodePlaceholderStatus.h"

#include "Placeholders.h"
#include "ZR_2DBarcode.h"
#include "ZR_Barcode.h"

#include <QCoreApplication>

namespace quill {

namespace {

template<typename Barcode>
BarcodeFormStatus sampleStatus(const Barcode &barcode, const BarcodeDataSample &sample)
{
    if (!barcode.placeholders() || !barcode.fieldName().isEmpty())
        return barcodeFormStatus(barcode, PaintContext {});
    const ParsedPlaceholders parsed = parsePlaceholders(barcode.caption());
    BarcodeFormStatus status;
    // This is the only refusal here. errorCode -1 marks a placeholder parse error, not a control
    // code.
    if (!parsed.ok()) {
        status.acceptable = false;
        status.errorCode = -1;
        status.message
            = QCoreApplication::translate("BarcodePlaceholderStatus", "자리표시자 오류: %1")
                  .arg(parsed.error);
        status.note = status.message;
        return status;
    }
    if (!parsed.hasPlaceholders())
        return barcodeFormStatus(barcode, PaintContext {});
    const QStringList fields = parsed.fields();
    // Without a record the data stays acceptable. Whether it suits the code type is checked only
    // when printing.
    if (!fields.isEmpty() && !sample.record) {
        status.message = QCoreApplication::translate(
            "BarcodePlaceholderStatus", " 자리표시자: 인쇄할 때 채워집니다.");
        status.note = QCoreApplication::translate("BarcodePlaceholderStatus",
            "바코드 데이터목록이 연결되지 않아 필드 값을 알 수 없으므로, "
            "바코드 종류에 맞는지는 인쇄할 때 검사합니다.");
        return status;
    }
    const QStringList missing = unknownFields(fields, sample.record ? sample.record->keys()
                                                                    : QStringList());
    // The data is still acceptable. The note names the fields the record lacks.
    if (!missing.isEmpty()) {
        status.message = QCoreApplication::translate(
            "BarcodePlaceholderStatus", " 자리표시자: 인쇄할 때 채워집니다.");
        status.note = QCoreApplication::translate("BarcodePlaceholderStatus",
            "바코드 데이터목록에 없는 필드: %1. 이대로는 인쇄되지 않습니다.")
                          .arg(missing.join(QStringLiteral(", ")));
        return status;
    }
    // The value the first label of a job printed today would get from this record.
    PaintContext context;
    // The printer target, serial 1 and the sample's empty-field text reproduce what printing would
    // fill in. The filled caption is quoted in the note.
    context.target = PaintContext::Target::Printer;
    context.barcodeRecord = sample.record;
    context.emptyFieldText = sample.emptyFieldText;
    context.serial = 1;
    status = barcodeFormStatus(barcode, context);
    const QString filled = barcode.shownCaption(context);
    status.note = QCoreApplication::translate(
        "BarcodePlaceholderStatus", "현재 레코드로 채운 값 \"%1\"을(를) 검사했습니다.")
                      .arg(filled);
    return status;
}

} // namespace

BarcodeFormStatus barcodeFormStatus(const TZR_Barcode &barcode, const BarcodeDataSample &sample)
{
    return sampleStatus(barcode, sample);
}

BarcodeFormStatus barcodeFormStatus(const TZR_2DBarcode &barcode, const BarcodeDataSample &sample)
{
    return sampleStatus(barcode, sample);
}

} // namespace quill
