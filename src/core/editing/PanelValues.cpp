/*
 * Reads the value that one property-panel row shows for one object, as a QVariant that stays
 * invalid when the object has no such value. valueOf switches on the row. Geometry comes from the
 * bounds or from the exact hundredths of a millimetre, formatting rows from
 * FormatCommands::stateOf, and serial rows from SerialNumberSettings. Gradient and picture rows
 * come from helpers that cast to the concrete class. barcodeStatus also feeds the panel's notice.
 */
#include "PanelValues.h"

#include "PanelUnits.h"
#include "document/LabelCell.h"
#include "document/LabelObject.h"
#include "editing/FormatCommands.h"
#include "document/ObjectPaint.h"
#include "objects/SerialNumberSettings.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_DBImage.h"
#include "objects/ZR_Gradient.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"

#include <QColor>

#include <cmath>

namespace quill {

namespace PanelValues {

namespace {

using F = PanelField;
using T = ObjectTypeCode;

// Answers only the gradient rows, and any object that is not a TZR_Gradient gives an invalid value
// for all of them. WordArtText reads Caption only when the type code is WordArt, so a plain
// gradient has no text value.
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
        // The file row prefers fileName and falls back to imagePath; when both are empty it
        // returns a fixed placeholder text instead of an empty string.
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

} // namespace

// QColor::HexRgb drops any alpha, so two colours that differ only in alpha give the same text and
// count as equal in sharedValue.
QString colourText(TColor colour)
{
    return toQColor(colour).name(QColor::HexRgb);
}

// The stored angle of a kind the panel turns, or nothing.
std::optional<QString> angleProperty(const LabelObject &object)
{
    // Text boxes, WordArt and gradients keep their turn in "Angle", and serial numbers keep theirs
    // in "Escapement"; any other type has no turn value.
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

// Tries the 1D class before the 2D one, and each class that matches goes to its own
// barcodeFormStatus overload.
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
    // Objects with no turn property give 0, but valueOf never shows that 0 because it tests
    // angleProperty first.
    return name ? int(object.intValue(*name)) : 0;
}

// What one object shows in a row; an invalid QVariant when the object has no such value.
QVariant valueOf(const LabelObject &object, PanelField field, const PanelContext &context)
{
    const QRect r = object.bounds();
    const LabelObject::Mm100 &exact = object.exactMm100();
    // An exact length shows as it was given; a pixel one rounded to the unit's decimals.
    const auto length = [&context, &exact](int px, int edge) {
        // edge indexes the exact lengths as left 0, top 1, width 2 and height 3, matching the
        // cases below; kNoExact marks an edge that is known only in pixels.
        return QVariant(exact[edge] != LabelObject::kNoExact
                            ? PanelUnits::fromMm100(exact[edge], context.unit)
                            : PanelUnits::toUnit(px, context.unit));
    };
    // Evaluated only when a serial row asks, so other rows skip the cast; each serial row calls it
    // twice, once to test and once to read.
    const auto serial = [&object]() -> std::optional<SerialNumberSettings> {
        if (const auto *number = dynamic_cast<const TZR_SerialNumber *>(&object))
            return SerialNumberSettings::of(*number);
        return std::nullopt;
    };
    const auto *box = dynamic_cast<const TZR_TextEdit *>(&object);
    // opt and colour below turn the empty members of this state into invalid QVariants, so such
    // rows show nothing.
    const FormatState format = FormatCommands::stateOf(object);
    const auto opt = [](const auto &value) { return value ? QVariant(*value) : QVariant(); };
    const auto colour = [](const std::optional<TColor> &c) {
        return c ? QVariant(colourText(*c)) : QVariant();
    };
    switch (field) {
    case F::Left:
        return length(r.left(), 0);
    case F::Top:
        return length(r.top(), 1);
    case F::Width:
        return length(r.width(), 2);
    case F::Height:
        return length(r.height(), 3);
    case F::Turn:
        return angleProperty(object) ? QVariant(angleOf(object)) : QVariant();
    case F::Order:
        // The order is one-based, so the first object in the cell's list shows 1; without a cell
        // the row has no value.
        return context.cell ? QVariant(context.cell->indexOf(&object) + 1) : QVariant();
    case F::Text:
        return box ? QVariant(box->wwfMemo().join(QLatin1Char('\n'))) : QVariant();
    case F::FontName:
        return opt(format.fontName);
    case F::FontSize:
        // lround rounds half away from zero, so a size of 10.5 shows as 11 and 10.4 as 10.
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
        return opt(format.wordWrap);
    case F::ShrinkToFit:
        return opt(format.shrinkToFit);
    case F::Frame:
        // Frame is the inverse of transparent, so an opaque text box shows as framed.
        return box ? QVariant(!box->transparent()) : QVariant();
    case F::Honorific:
        // These rows have a value only when the object has the property at all; an invalid value()
        // is the test, and textValue then reads it.
        return object.value(QStringLiteral("ADDHono")).isValid()
                   ? QVariant(object.textValue(QStringLiteral("ADDHono")))
                   : QVariant();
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
        // Both barcode-kind rows read the same CodeType property, and the type code decides which
        // row gets it, so a 1D code never fills MatrixKind.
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

} // namespace PanelValues

} // namespace quill
