// The property panel's checks of a typed or chosen value: the reason a value is refused, in
// Korean, before anything changes.
#include "PropertyPanelModel.h"

#include "FormatCommands.h"
#include "PanelUnits.h"
#include "document/Mm100.h"
#include "PanelValues.h"
#include "document/LabelCell.h"
#include "document/LabelObject.h"
#include "document/ObjectLimits.h"
#include "document/ObjectPaint.h"
#include "objects/SerialNumberSettings.h"
#include "objects/ZR_SerialNumber.h"

#include <QColor>

#include <algorithm>
#include <limits>
#include <memory>

namespace quill {

using namespace PanelValues;

namespace {

using F = PanelField;

Error refused(const QString &message)
{
    return Error(message);
}

QString lengthRange(int lo, int hi, const PanelContext &c)
{
    const QString unit = c.unit == RulerScale::Millimetres ? QStringLiteral("mm")
                                                           : QStringLiteral("인치");
    return QStringLiteral("%1 ~ %2 %3")
        .arg(PanelUnits::text(PanelUnits::toUnit(lo, c.unit), c.unit),
             PanelUnits::text(PanelUnits::toUnit(hi, c.unit), c.unit), unit);
}

Result<QVariant> parseInteger(const QVariant &input, const QString &what, qint64 lo, qint64 hi)
{
    bool ok = false;
    const qint64 v = input.toString().trimmed().toLongLong(&ok);
    if (!ok || v < lo || v > hi)
        return refused(QStringLiteral("%1 값은 %2에서 %3 사이의 정수여야 합니다.")
                           .arg(what).arg(lo).arg(hi));
    return QVariant(v);
}

Result<QVariant> parseLength(const std::vector<LabelObject *> &objects, PanelField field,
                             const QVariant &input, const PanelContext &c)
{
    using namespace objectlimits;
    const QString what = PanelFields::info(field).caption;
    const std::optional<double> typed = PanelUnits::parse(input.toString());
    if (!typed)
        return refused(QStringLiteral("%1 값에는 숫자를 입력하십시오.").arg(what));
    const bool extent = field == F::Width || field == F::Height;
    const int lo = extent ? 0 : -MaxCoordinate;
    const int hi = extent ? MaxExtent : MaxCoordinate;
    const double px = *typed * (c.unit == RulerScale::Millimetres ? 96.0 / 25.4 : 96.0);
    if (px < lo - 0.5 || px > hi + 0.5)
        return refused(QStringLiteral("%1 값은 %2 사이여야 합니다.").arg(what, lengthRange(lo, hi, c)));
    // The length is kept exact, to a hundredth of a millimetre; the pixels hold its nearest.
    const qint64 mm100 = PanelUnits::toMm100(*typed, c.unit);
    const int value = mm100ToPixels(int(mm100));
    if (value < lo || value > hi)
        return refused(QStringLiteral("%1 값은 %2 사이여야 합니다.").arg(what, lengthRange(lo, hi, c)));
    if (extent && c.keepProportions) {
        // The other side follows: it must stay within the limits too.
        for (const LabelObject *o : objects) {
            const QRect r = o->bounds();
            const int own = field == F::Width ? r.width() : r.height();
            const int other = field == F::Width ? r.height() : r.width();
            if (own > 0 && std::llround(double(other) * value / own) > MaxExtent)
                return refused(QStringLiteral("비율을 지키면 %1 값이 %2 범위를 벗어납니다.")
                                   .arg(field == F::Width ? QStringLiteral("높이")
                                                          : QStringLiteral("너비"),
                                        lengthRange(0, MaxExtent, c)));
        }
    }
    return QVariant(mm100);
}

Result<QVariant> parseColour(const QVariant &input, const QString &what)
{
    const QColor colour = QColor::fromString(input.toString().trimmed());
    if (!colour.isValid())
        return refused(QStringLiteral("%1 값은 #RRGGBB 꼴(예: #FF0000)이나 색 이름으로 입력하십시오.")
                           .arg(what));
    return QVariant(qint64(fromQColor(colour)));
}

int tableLimit(const LabelObject &table, PanelField field)
{
    const QRect r = table.bounds();
    return std::max(objectlimits::DialogMaxCount, field == F::TableRows ? r.height() : r.width());
}

Result<QVariant> parseTable(const std::vector<LabelObject *> &objects, PanelField field,
                            const QVariant &input)
{
    int hi = std::numeric_limits<int>::max();
    for (const LabelObject *o : objects)
        hi = std::min(hi, tableLimit(*o, field));
    Result<QVariant> n = parseInteger(input, PanelFields::info(field).caption, 1, hi);
    if (!n)
        return n;
    for (const LabelObject *o : objects) {
        const qint64 other = o->intValue(field == F::TableRows ? QStringLiteral("Columns")
                                                               : QStringLiteral("Rows"));
        if (n.value().toLongLong() * other > objectlimits::MaxTableCells)
            return refused(QStringLiteral("표의 칸은 모두 %1개를 넘을 수 없습니다.")
                               .arg(objectlimits::MaxTableCells));
    }
    return n;
}

Result<QVariant> parseSerial(const std::vector<LabelObject *> &objects, PanelField field,
                             const QVariant &input)
{
    const QString what = PanelFields::info(field).caption;
    if (field == F::SerialPrefix || field == F::SerialSuffix)
        return QVariant(input.toString());
    Result<QVariant> n = field == F::SerialStep
                             ? parseInteger(input, what, -1000, 1000)
                             : parseInteger(input, what, std::numeric_limits<qint32>::min(),
                                            std::numeric_limits<qint32>::max());
    if (!n)
        return n;
    // Every number must still count through its range; the dialog's own messages say why not.
    for (const LabelObject *o : objects) {
        const auto *number = dynamic_cast<const TZR_SerialNumber *>(o);
        if (!number)
            continue;
        SerialNumberSettings s = SerialNumberSettings::of(*number);
        const qint32 v = qint32(n.value().toLongLong());
        (field == F::SerialStart ? s.start : field == F::SerialEnd ? s.end : s.step) = v;
        if (const SerialRangeProblem p = checkSerialRange(s.start, s.end, s.step);
            p != SerialRangeProblem::None)
            return refused(serialRangeMessage(p));
    }
    return n;
}

// A barcode kind or data is refused when a barcode could not draw it, with the message its
// dialog shows for that data.
Result<QVariant> checkBarcodes(const std::vector<LabelObject *> &objects, PanelField field,
                               const QVariant &value)
{
    for (const LabelObject *o : objects) {
        if (!isBarcode(*o))
            continue;
        std::unique_ptr<LabelObject> trial = o->clone();
        trial->setValue(field == F::BarcodeData ? QStringLiteral("Caption") : QStringLiteral("CodeType"),
                        value);
        const std::optional<BarcodeFormStatus> status = barcodeStatus(*trial);
        if (status && !status->acceptable)
            return refused(status->message.trimmed());
    }
    return value;
}

} // namespace

namespace PropertyPanelModel {

Result<QVariant> parse(const std::vector<LabelObject *> &objects, PanelField field,
                       const QVariant &input, const PanelContext &context)
{
    const QString what = PanelFields::info(field).caption;
    if (objects.empty())
        return refused(QStringLiteral("선택한 개체가 없습니다."));
    switch (field) {
    case F::Left:
    case F::Top:
    case F::Width:
    case F::Height:
        return parseLength(objects, field, input, context);
    case F::Turn: {
        const int target = input.toInt();
        if (target % 90 != 0 || target < 0 || target >= 360)
            return refused(QStringLiteral("회전은 0°, 90°, 180°, 270° 가운데 하나입니다."));
        for (const LabelObject *o : objects)
            if (angleOf(*o) % 90 != 0)
                return refused(QStringLiteral("90°의 배수가 아닌 각도로 돌아간 개체는 "
                                              "대화 상자에서 돌리십시오."));
        return QVariant(target);
    }
    case F::Order: {
        if (objects.size() != 1 || !context.cell)
            return refused(QStringLiteral("그리기 순서는 개체를 하나만 골랐을 때 바꿀 수 있습니다."));
        return parseInteger(input, what, 1, context.cell->objectCount());
    }
    case F::FontSize: {
        const std::optional<int> size = FormatCommands::parseFontSize(input.toString());
        if (!size)
            return refused(QStringLiteral("글자 크기는 1에서 999 사이의 정수여야 합니다."));
        return QVariant(*size);
    }
    case F::FontName:
        if (input.toString().trimmed().isEmpty())
            return refused(QStringLiteral("글꼴 이름을 입력하십시오."));
        return QVariant(input.toString().trimmed());
    case F::FieldName:
        // A barcode without a field shows its own data; a field label is nothing without one.
        if (input.toString().trimmed().isEmpty()
            && std::any_of(objects.begin(), objects.end(),
                           [](const LabelObject *o) { return !isBarcode(*o); }))
            return refused(QStringLiteral("필드 이름을 입력하십시오."));
        return QVariant(input.toString().trimmed());
    case F::Honorific:
        return QVariant(input.toString());
    case F::BarcodeData:
        if (input.toString().isEmpty())
            return refused(QStringLiteral("바코드 값을 입력하십시오."));
        return checkBarcodes(objects, field, input.toString());
    case F::FontColour:
    case F::LineColour:
    case F::FillColour:
    case F::StartColour:
    case F::EndColour:
        return parseColour(input, what);
    case F::WordArtText: {
        const QString text = input.toString();
        if (text.trimmed().isEmpty())
            return refused(QStringLiteral("워드아트의 글을 입력하십시오."));
        if (text.size() > objectlimits::MaxWordArtCaption)
            return refused(QStringLiteral("워드아트의 글은 %1자를 넘을 수 없습니다.")
                               .arg(objectlimits::MaxWordArtCaption));
        return QVariant(text);
    }
    case F::PictureFile:
        return refused(QStringLiteral("그림 파일은 자세히… 단추의 대화 상자에서 바꾸십시오."));
    case F::LineWidth:
        return parseInteger(input, what, 0, 99);
    case F::SerialStart:
    case F::SerialStep:
    case F::SerialEnd:
    case F::SerialPrefix:
    case F::SerialSuffix:
        return parseSerial(objects, field, input);
    case F::TableRows:
    case F::TableColumns:
        return parseTable(objects, field, input);
    case F::Alignment:
    case F::ShapeKind:
    case F::LineStyle:
    case F::BarcodeKind:
    case F::MatrixKind:
    case F::GradientColours:
    case F::GradientDirection: {
        const int v = input.toInt();
        const QList<PanelChoice> &choices = PanelFields::info(field).choices;
        if (std::none_of(choices.begin(), choices.end(),
                         [v](const PanelChoice &c) { return c.value == v; }))
            return refused(QStringLiteral("%1에 없는 값입니다.").arg(what));
        if (field == F::BarcodeKind || field == F::MatrixKind)
            return checkBarcodes(objects, field, v);
        return QVariant(v);
    }
    case F::Bold:
    case F::Italic:
    case F::Underline:
    case F::WordWrap:
    case F::ShrinkToFit:
    case F::Frame:
    case F::ShowText:
    case F::PictureStretch:
    case F::PictureProportional:
    case F::PictureCentre:
        return QVariant(input.toBool());
    case F::Text:
        return QVariant(input.toString());
    }
    return refused(QStringLiteral("바꿀 수 없는 값입니다."));
}


QString notice(const std::vector<LabelObject *> &objects)
{
    if (objects.size() != 1)
        return {};
    const std::optional<BarcodeFormStatus> status = barcodeStatus(*objects.front());
    if (!status)
        return {};
    QString text = status->message.trimmed();
    if (status->thinBars)
        text += QLatin1Char('\n') + thinBarWarning(status->narrowestBarMm);
    return text;
}

} // namespace PropertyPanelModel

} // namespace quill
