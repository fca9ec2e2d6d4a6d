#include "PropertyPanelModel.h"

#include "ArrangeCommands.h"
#include "CellEditor.h"
#include "FormatCommands.h"
#include "PanelUnits.h"
#include "PanelValues.h"
#include "TypedText.h"
#include "document/LabelCell.h"
#include "document/LabelObject.h"
#include "objects/SerialNumberSettings.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_DBImage.h"
#include "objects/ZR_Gradient.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"

#include <cmath>

namespace quill {

using namespace PanelValues;

namespace {

using F = PanelField;
using T = ObjectTypeCode;

// The values of every object, to tell whether an edit changed anything.
std::vector<QVariantList> states(const std::vector<LabelObject *> &objects, const LabelCell *cell)
{
    std::vector<QVariantList> out;
    for (const LabelObject *o : objects) {
        QVariantList values;
        const int count = int(o->classInfo().properties.size());
        for (int i = 0; i < count; ++i)
            values.append(o->value(i));
        for (int v : o->exactMm100())
            values.append(v);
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

// value in hundredths of a millimetre. A side that follows for the proportions is scaled
// from the exact lengths.
void setLength(LabelObject &object, PanelField field, qint64 value, bool keepProportions)
{
    const LabelObject::Mm100 now = object.boundsMm100();
    constexpr int none = LabelObject::kNoExact;
    LabelObject::Mm100 set{none, none, none, none};
    const auto scaled = [value](int other, int own) {
        return int(std::llround(double(other) * double(value) / own));
    };
    switch (field) {
    case F::Left:
        set[0] = int(value);
        break;
    case F::Top:
        set[1] = int(value);
        break;
    case F::Width:
        if (keepProportions && now[2] > 0)
            set[3] = scaled(now[3], now[2]);
        set[2] = int(value);
        break;
    case F::Height:
        if (keepProportions && now[3] > 0)
            set[2] = scaled(now[2], now[3]);
        set[3] = int(value);
        break;
    default:
        return;
    }
    object.setBoundsMm100(set);
}

void setText(TZR_TextEdit &box, const QString &text)
{
    const QStringList typed = text.split(QLatin1Char('\n'));
    // The placeholder and wrapping settings stay as they are.
    writeTypedText(box, {typed, box.wrappedLines(typed, box.bounds().width()), box.bounds(),
                         box.alignMent(), std::nullopt, std::nullopt, true});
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
            setLength(*o, field, value.toLongLong(), context.keepProportions);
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
        FormatCommands::setWordWrap(objects, value.toBool());
        break;
    case F::ShrinkToFit:
        FormatCommands::setShrinkToFit(objects, value.toBool());
        break;
    case F::Frame:
        for (LabelObject *o : objects)
            if (auto *box = dynamic_cast<TZR_TextEdit *>(o))
                box->setTransparent(!value.toBool());
        break;
    case F::Honorific:
        for (LabelObject *o : objects)
            if (o->value(QStringLiteral("ADDHono")).isValid())
                o->setValue(QStringLiteral("ADDHono"), value.toString());
        break;
    case F::NumberFormat:
        for (LabelObject *o : objects)
            if (o->typeCode() == ObjectTypeCode::GuideLabel)
                static_cast<TZR_GuideLabel *>(o)->setNumberFormat(value.toString());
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


Status commit(CellEditor &editor, PanelField field, const QVariant &input,
              const PanelContext &context, quint64 runKey)
{
    const std::vector<LabelObject *> objects = editor.settledSelection().objects();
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
