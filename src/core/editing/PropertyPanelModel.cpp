#include "PropertyPanelModel.h"

#include "ArrangeCommands.h"
#include "CellEditor.h"
#include "FormatCommands.h"
#include "PanelUnits.h"
#include "TypedText.h"
#include "document/LabelCell.h"
#include "document/LabelObject.h"
#include "document/ObjectLimits.h"
#include "objects/BarcodeFormChecks.h"
#include "objects/ObjectPaint.h"
#include "objects/SerialNumberSettings.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_DBImage.h"
#include "objects/ZR_Gradient.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quill {

namespace {

using F = PanelField;
using T = ObjectTypeCode;

QString colourText(TColor colour)
{
    return toQColor(colour).name(QColor::HexRgb);
}

// The stored angle of a kind the panel turns, or nothing.
std::optional<QString> angleProperty(const LabelObject &object)
{
    switch (object.typeCode()) {
    case T::TextEdit:
    case T::WordArt:
    case T::Gradient:
        return QStringLiteral("Angle");
    case T::SerialNumber:
        return QStringLiteral("Escapement");
    default:
        return std::nullopt;
    }
}

bool isBarcode(const LabelObject &object)
{
    return object.typeCode() == T::Barcode || object.typeCode() == T::Barcode2D;
}

std::optional<BarcodeFormStatus> barcodeStatus(const LabelObject &object)
{
    if (const auto *barcode = dynamic_cast<const TZR_Barcode *>(&object))
        return barcodeFormStatus(*barcode);
    if (const auto *matrix = dynamic_cast<const TZR_2DBarcode *>(&object))
        return barcodeFormStatus(*matrix);
    return std::nullopt;
}

int angleOf(const LabelObject &object)
{
    const std::optional<QString> name = angleProperty(object);
    return name ? int(object.intValue(*name)) : 0;
}

QVariant gradientValue(const LabelObject &object, PanelField field)
{
    const auto *gradient = dynamic_cast<const TZR_Gradient *>(&object);
    if (!gradient)
        return {};
    switch (field) {
    case F::GradientColours:
        return int(gradient->layOutStyle());
    case F::StartColour:
        return colourText(gradient->gradientStartColor());
    case F::EndColour:
        return colourText(gradient->gradientEndColor());
    case F::GradientDirection:
        return int(gradient->gradientStyle());
    case F::WordArtText:
        return object.typeCode() == T::WordArt ? object.value(QStringLiteral("Caption")) : QVariant();
    default:
        return {};
    }
}

QVariant pictureValue(const LabelObject &object, PanelField field)
{
    const auto *picture = dynamic_cast<const TZR_DBImage *>(&object);
    if (!picture)
        return {};
    switch (field) {
    case F::PictureFile: {
        const QString name = picture->fileName().isEmpty() ? picture->imagePath() : picture->fileName();
        return name.isEmpty() ? QStringLiteral("(그림 없음)") : name;
    }
    case F::PictureStretch:
        return picture->stretch();
    case F::PictureProportional:
        return picture->proportional();
    case F::PictureCentre:
        return picture->center();
    default:
        return {};
    }
}

// What one object shows in a row; an invalid QVariant when the object has no such value.
QVariant valueOf(const LabelObject &object, PanelField field, const PanelContext &context)
{
    const QRect r = object.bounds();
    const auto length = [&context](int px) { return QVariant(PanelUnits::toUnit(px, context.unit)); };
    const auto serial = [&object]() -> std::optional<SerialNumberSettings> {
        if (const auto *number = dynamic_cast<const TZR_SerialNumber *>(&object))
            return SerialNumberSettings::of(*number);
        return std::nullopt;
    };
    const auto *box = dynamic_cast<const TZR_TextEdit *>(&object);
    const FormatState format = FormatCommands::stateOf(object);
    const auto opt = [](const auto &value) { return value ? QVariant(*value) : QVariant(); };
    const auto colour = [](const std::optional<TColor> &c) {
        return c ? QVariant(colourText(*c)) : QVariant();
    };
    switch (field) {
    case F::Left:
        return length(r.left());
    case F::Top:
        return length(r.top());
    case F::Width:
        return length(r.width());
    case F::Height:
        return length(r.height());
    case F::Turn:
        return angleProperty(object) ? QVariant(angleOf(object)) : QVariant();
    case F::Order:
        return context.cell ? QVariant(context.cell->indexOf(&object) + 1) : QVariant();
    case F::Text:
        return box ? QVariant(box->wwfMemo().join(QLatin1Char('\n'))) : QVariant();
    case F::FontName:
        return opt(format.fontName);
    case F::FontSize:
        return format.fontSize ? QVariant(int(std::lround(*format.fontSize))) : QVariant();
    case F::Bold:
        return format.bold;
    case F::Italic:
        return format.italic;
    case F::Underline:
        return format.underline;
    case F::FontColour:
        return colour(format.fontColour);
    case F::Alignment:
        return opt(format.textAlignment);
    case F::WordWrap:
        return box ? QVariant(box->wordWrapTF()) : QVariant();
    case F::Frame:
        return box ? QVariant(!box->transparent()) : QVariant();
    case F::FieldName:
        return object.value(QStringLiteral("FieldName")).isValid()
                   ? QVariant(object.textValue(QStringLiteral("FieldName")))
                   : QVariant();
    case F::SerialStart:
        return serial() ? QVariant(serial()->start) : QVariant();
    case F::SerialStep:
        return serial() ? QVariant(serial()->step) : QVariant();
    case F::SerialEnd:
        return serial() ? QVariant(serial()->end) : QVariant();
    case F::SerialPrefix:
        return serial() ? QVariant(serial()->prefix) : QVariant();
    case F::SerialSuffix:
        return serial() ? QVariant(serial()->postfix) : QVariant();
    case F::ShapeKind:
        return opt(format.shapeKind);
    case F::LineColour:
        return colour(format.lineColour);
    case F::LineWidth:
        return opt(format.penWidth);
    case F::LineStyle:
        return opt(format.penStyle);
    case F::FillColour:
        return colour(format.fillColour);
    case F::BarcodeKind:
        return object.typeCode() == T::Barcode ? QVariant(int(object.intValue(QStringLiteral("CodeType"))))
                                               : QVariant();
    case F::MatrixKind:
        return object.typeCode() == T::Barcode2D
                   ? QVariant(int(object.intValue(QStringLiteral("CodeType"))))
                   : QVariant();
    case F::BarcodeData:
        return isBarcode(object) ? QVariant(object.textValue(QStringLiteral("Caption"))) : QVariant();
    case F::ShowText:
        if (const auto *barcode = dynamic_cast<const TZR_Barcode *>(&object))
            return barcode->showText();
        return {};
    case F::GradientColours:
    case F::StartColour:
    case F::EndColour:
    case F::GradientDirection:
    case F::WordArtText:
        return gradientValue(object, field);
    case F::PictureFile:
    case F::PictureStretch:
    case F::PictureProportional:
    case F::PictureCentre:
        return pictureValue(object, field);
    case F::TableRows:
        return object.typeCode() == T::ShapeTable ? object.value(QStringLiteral("Rows")) : QVariant();
    case F::TableColumns:
        return object.typeCode() == T::ShapeTable ? object.value(QStringLiteral("Columns"))
                                                  : QVariant();
    }
    return {};
}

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
    const int value = PanelUnits::toPixels(*typed, c.unit);
    if (px < lo - 0.5 || px > hi + 0.5 || value < lo || value > hi)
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
    return QVariant(value);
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

// The values of every object, to tell whether an edit changed anything.
std::vector<QVariantList> states(const std::vector<LabelObject *> &objects, const LabelCell *cell)
{
    std::vector<QVariantList> out;
    for (const LabelObject *o : objects) {
        QVariantList values;
        const int count = int(o->classInfo().properties.size());
        for (int i = 0; i < count; ++i)
            values.append(o->value(i));
        if (cell)
            values.append(cell->indexOf(o));
        out.push_back(values);
    }
    return out;
}

void turnTo(LabelObject &object, int target)
{
    const int delta = ((target - angleOf(object)) % 360 + 360) % 360;
    if (delta == 270) {
        ArrangeCommands::rotate(object, Turn::Right);
        return;
    }
    for (int i = 0; i < delta / 90; ++i)
        ArrangeCommands::rotate(object, Turn::Left);
}

void setLength(LabelObject &object, PanelField field, int value, bool keepProportions)
{
    QRect r = object.bounds();
    switch (field) {
    case F::Left:
        r.moveLeft(value);
        break;
    case F::Top:
        r.moveTop(value);
        break;
    case F::Width:
        if (keepProportions && r.width() > 0)
            r.setHeight(int(std::lround(double(r.height()) * value / r.width())));
        r.setWidth(value);
        break;
    case F::Height:
        if (keepProportions && r.height() > 0)
            r.setWidth(int(std::lround(double(r.width()) * value / r.height())));
        r.setHeight(value);
        break;
    default:
        return;
    }
    object.setBounds(r);
}

void setText(TZR_TextEdit &box, const QString &text)
{
    const QStringList typed = text.split(QLatin1Char('\n'));
    writeTypedText(box, {typed, box.wrappedLines(typed, box.bounds().width()), box.bounds(),
                         box.alignMent()});
}

void setSerial(TZR_SerialNumber &number, PanelField field, const QVariant &value)
{
    SerialNumberSettings s = SerialNumberSettings::of(number);
    switch (field) {
    case F::SerialStart:
        s.start = qint32(value.toLongLong());
        break;
    case F::SerialStep:
        s.step = qint32(value.toLongLong());
        break;
    case F::SerialEnd:
        s.end = qint32(value.toLongLong());
        break;
    case F::SerialPrefix:
        s.prefix = value.toString();
        break;
    case F::SerialSuffix:
        s.postfix = value.toString();
        break;
    default:
        return;
    }
    applySerialSettings(number, s);
}

void setGradient(TZR_Gradient &gradient, PanelField field, const QVariant &value)
{
    switch (field) {
    case F::GradientColours:
        gradient.setLayOutStyle(TLayOutStyle(value.toInt()));
        break;
    case F::StartColour:
        gradient.setGradientStartColor(TColor(value.toLongLong()));
        break;
    case F::EndColour:
        gradient.setGradientEndColor(TColor(value.toLongLong()));
        break;
    case F::GradientDirection:
        gradient.setGradientStyle(TGradientStyle(value.toInt()));
        break;
    case F::WordArtText:
        if (gradient.typeCode() == T::WordArt)
            gradient.setValue(QStringLiteral("Caption"), value.toString());
        break;
    default:
        break;
    }
}

Qt::PenStyle qtPenStyle(int style)
{
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

namespace PropertyPanelModel {

std::optional<QVariant> sharedValue(const std::vector<LabelObject *> &objects, PanelField field,
                                    const PanelContext &context)
{
    if (objects.empty())
        return std::nullopt;
    const QVariant first = valueOf(*objects.front(), field, context);
    if (!first.isValid())
        return std::nullopt;
    for (size_t i = 1; i < objects.size(); ++i)
        if (valueOf(*objects[i], field, context) != first)
            return std::nullopt;
    return first;
}

QString displayText(PanelField field, const QVariant &shown, const PanelContext &context)
{
    if (PanelFields::info(field).box == PanelBox::Length)
        return PanelUnits::text(shown.toDouble(), context.unit);
    return shown.toString();
}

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

bool apply(const std::vector<LabelObject *> &objects, PanelField field, const QVariant &value,
           const PanelContext &context)
{
    const std::vector<QVariantList> before = states(objects, context.cell);
    switch (field) {
    case F::Left:
    case F::Top:
    case F::Width:
    case F::Height:
        for (LabelObject *o : objects)
            setLength(*o, field, value.toInt(), context.keepProportions);
        break;
    case F::Turn:
        for (LabelObject *o : objects)
            if (angleProperty(*o))
                turnTo(*o, value.toInt());
        break;
    case F::Order:
        if (auto *cell = const_cast<LabelCell *>(context.cell); cell && objects.size() == 1) {
            const int from = cell->indexOf(objects.front());
            const int to = value.toInt() - 1;
            if (from >= 0 && from != to)
                cell->insertObject(to, cell->takeObject(from));
        }
        break;
    case F::Text:
        for (LabelObject *o : objects)
            if (auto *box = dynamic_cast<TZR_TextEdit *>(o))
                setText(*box, value.toString());
        break;
    case F::FontName:
        FormatCommands::setFontName(objects, value.toString());
        break;
    case F::FontSize:
        FormatCommands::setFontSize(objects, value.toInt());
        break;
    case F::Bold:
    case F::Italic:
    case F::Underline: {
        FontChange change;
        (field == F::Bold ? change.bold : field == F::Italic ? change.italic : change.underline)
            = value.toBool();
        FormatCommands::setFont(objects, change);
        break;
    }
    case F::FontColour:
        FormatCommands::setFontColour(objects, TColor(value.toLongLong()));
        break;
    case F::Alignment:
        FormatCommands::setTextAlignment(objects, value.toInt());
        break;
    case F::WordWrap:
    case F::Frame:
        for (LabelObject *o : objects)
            if (auto *box = dynamic_cast<TZR_TextEdit *>(o)) {
                if (field == F::WordWrap)
                    box->setWordWrapTF(value.toBool());
                else
                    box->setTransparent(!value.toBool());
            }
        break;
    case F::FieldName:
        for (LabelObject *o : objects)
            if (o->value(QStringLiteral("FieldName")).isValid())
                o->setValue(QStringLiteral("FieldName"), value.toString());
        break;
    case F::SerialStart:
    case F::SerialStep:
    case F::SerialEnd:
    case F::SerialPrefix:
    case F::SerialSuffix:
        for (LabelObject *o : objects)
            if (auto *number = dynamic_cast<TZR_SerialNumber *>(o))
                setSerial(*number, field, value);
        break;
    case F::ShapeKind:
        for (LabelObject *o : objects)
            FormatCommands::setShapeKind(o, value.toInt());
        break;
    case F::LineColour:
        FormatCommands::setLineColour(objects, TColor(value.toLongLong()));
        break;
    case F::LineWidth:
        FormatCommands::setLineWidth(objects, value.toInt());
        break;
    case F::LineStyle:
        FormatCommands::setLineStyle(objects, qtPenStyle(value.toInt()));
        break;
    case F::FillColour:
        FormatCommands::setFillColour(objects, TColor(value.toLongLong()));
        break;
    case F::BarcodeKind:
    case F::MatrixKind:
        for (LabelObject *o : objects)
            if (o->typeCode() == (field == F::BarcodeKind ? T::Barcode : T::Barcode2D))
                o->setValue(QStringLiteral("CodeType"), value.toInt());
        break;
    case F::BarcodeData:
        for (LabelObject *o : objects)
            if (isBarcode(*o))
                o->setValue(QStringLiteral("Caption"), value.toString());
        break;
    case F::ShowText:
        for (LabelObject *o : objects)
            if (auto *barcode = dynamic_cast<TZR_Barcode *>(o))
                barcode->setShowText(value.toBool());
        break;
    case F::GradientColours:
    case F::StartColour:
    case F::EndColour:
    case F::GradientDirection:
    case F::WordArtText:
        for (LabelObject *o : objects)
            if (auto *gradient = dynamic_cast<TZR_Gradient *>(o))
                setGradient(*gradient, field, value);
        break;
    case F::PictureFile:
        break;
    case F::PictureStretch:
    case F::PictureProportional:
    case F::PictureCentre:
        for (LabelObject *o : objects)
            if (auto *picture = dynamic_cast<TZR_DBImage *>(o)) {
                if (field == F::PictureStretch)
                    picture->setStretch(value.toBool());
                else if (field == F::PictureProportional)
                    picture->setProportional(value.toBool());
                else
                    picture->setCenter(value.toBool());
            }
        break;
    case F::TableRows:
    case F::TableColumns:
        for (LabelObject *o : objects)
            if (auto *table = dynamic_cast<TZR_ShapeTable *>(o)) {
                if (field == F::TableRows)
                    table->changeRows(value.toInt());
                else
                    table->changeColumns(value.toInt());
            }
        break;
    }
    return states(objects, context.cell) != before;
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

Status commit(CellEditor &editor, PanelField field, const QVariant &input,
              const PanelContext &context, quint64 runKey)
{
    const std::vector<LabelObject *> objects = editor.selection().objects();
    PanelContext c = context;
    c.cell = editor.cell();
    Result<QVariant> value = parse(objects, field, input, c);
    if (!value)
        return value.error();
    editor.editInRun(EditCommand::DialogOk, runKey,
                     [&] { return apply(objects, field, value.value(), c); });
    return {};
}

} // namespace PropertyPanelModel

} // namespace quill
