/*
 * Builds, once and on first use, a single table of every property by joining the rows each
 * family's part adds and sorting them by PanelField, so that of() can reach a field's row by its
 * number. kKindRows gives each kind its rows in panel order, and ofKind() falls back to the frame
 * rows. parseByBox() reads a typed value by its row's box when a property has no parse of its own.
 * checkRanges() walks a kind's rows and returns the first stored value found outside its range or
 * longer than its length.
 */
#include "ObjectProperties.h"

#include "PanelChecks.h"
#include "document/LabelObject.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace quill {

namespace {

using F = PanelField;
using T = ObjectTypeCode;

// Every property, indexed by its field; each part adds its own.
const std::vector<ObjectProperty> &table()
{
    // A function-local static, so the parts are gathered and sorted only on the first call, and
    // that first initialisation is thread-safe.
    static const std::vector<ObjectProperty> rows = [] {
        std::vector<ObjectProperty> all;
        for (auto part : {PropertyParts::geometry, PropertyParts::text, PropertyParts::serial,
                 PropertyParts::shapes, PropertyParts::barcodesAndPictures}) {
            std::vector<ObjectProperty> own = part();
            std::move(own.begin(), own.end(), std::back_inserter(all));
        }
        // of() depends on this order: with exactly one row per field and fields numbered from 0,
        // position i of the table holds field i.
        std::sort(all.begin(), all.end(), [](const ObjectProperty &a, const ObjectProperty &b) {
            return a.row.field < b.row.field;
        });
        // Checked only in debug builds, and only the count: a field added to PanelField without a
        // row in some part trips it.
        Q_ASSERT(int(all.size()) == PanelFieldCount);
        return all;
    }();
    return rows;
}

// The rows of each kind in the panel's order. The kinds whose turn is a stored angle show the
// turn; the others turn only by the Format menu's commands (their turn changes the picture,
// the start side or the grid). The zip barcode has only its frame and order.
constexpr F kText[] = {F::Left, F::Top, F::Width, F::Height, F::Turn, F::Order, F::Text,
    F::FontName, F::FontSize, F::Bold, F::Italic, F::Underline, F::FontColour, F::Alignment,
    F::WordWrap, F::ShrinkToFit, F::Frame};
constexpr F kFieldLabel[] = {F::Left, F::Top, F::Width, F::Height, F::Order, F::FieldName,
    F::Honorific, F::NumberFormat, F::FontName, F::FontSize, F::Bold, F::Italic, F::Underline, F::FontColour,
    F::Alignment, F::WordWrap, F::ShrinkToFit};
constexpr F kSerial[] = {F::Left, F::Top, F::Width, F::Height, F::Turn, F::Order, F::SerialStart,
    F::SerialStep, F::SerialEnd, F::SerialPrefix, F::SerialSuffix, F::FontName, F::FontSize,
    F::Bold, F::Italic, F::Underline, F::FontColour, F::Alignment};
constexpr F kShape[] = {F::Left, F::Top, F::Width, F::Height, F::Order, F::ShapeKind, F::LineColour,
    F::LineWidth, F::LineStyle, F::FillColour};
constexpr F kTable[] = {F::Left, F::Top, F::Width, F::Height, F::Order, F::TableRows,
    F::TableColumns, F::LineColour, F::LineWidth, F::LineStyle};
constexpr F kBarcode[] = {F::Left, F::Top, F::Width, F::Height, F::Order, F::BarcodeKind,
    F::BarcodeData, F::FieldName, F::ShowText};
constexpr F kMatrix[]
    = {F::Left, F::Top, F::Width, F::Height, F::Order, F::MatrixKind, F::BarcodeData, F::FieldName};
constexpr F kGradient[] = {F::Left, F::Top, F::Width, F::Height, F::Turn, F::Order,
    F::GradientColours, F::StartColour, F::EndColour, F::GradientDirection};
constexpr F kWordArt[] = {F::Left, F::Top, F::Width, F::Height, F::Turn, F::Order, F::WordArtText,
    F::FontName, F::GradientColours, F::StartColour, F::EndColour, F::GradientDirection};
constexpr F kPicture[] = {F::Left, F::Top, F::Width, F::Height, F::Order, F::PictureFile,
    F::PictureStretch, F::PictureProportional, F::PictureCentre};
constexpr F kFrameOnly[] = {F::Left, F::Top, F::Width, F::Height, F::Order};

// A kind and the rows it shows; the span views one of the static arrays above, so nothing is
// copied.
struct KindRows {
    ObjectTypeCode code;
    std::span<const PanelField> rows;
};

// ofKind() searches this list in order, so the order of entries does not matter; a kind missing
// here shows only the frame rows.
constexpr std::array<KindRows, 11> kKindRows {{
    {T::ZipBarcode, kFrameOnly},
    {T::Gradient, kGradient},
    {T::DBImage, kPicture},
    {T::Barcode, kBarcode},
    {T::Barcode2D, kMatrix},
    {T::TextEdit, kText},
    {T::GuideLabel, kFieldLabel},
    {T::VantorShape, kShape},
    {T::WordArt, kWordArt},
    {T::SerialNumber, kSerial},
    {T::ShapeTable, kTable},
}};

// Builds the message as class name, then the component name in quotes when it has one, then the
// stored name and what is wrong, e.g. X "b1": Pen.Width = 300 is not within 0 to 100. The stored
// name also goes in the Error on its own.
Error beyond(const LabelObject &object, const ObjectProperty &p, const QString &what)
{
    const QString name = object.componentName().isEmpty()
        ? object.className()
        : QStringLiteral("%1 \"%2\"").arg(object.className(), object.componentName());
    return Error {QStringLiteral("%1: %2 %3").arg(name, p.stored, what), p.stored};
}

} // namespace

namespace ObjectProperties {

// at() throws std::out_of_range for a field number beyond the table instead of reading past it.
const ObjectProperty &of(PanelField field)
{
    return table().at(size_t(field));
}

// Meant only for fields with a fixed range; in a release build a field without one yields {0, 0},
// which admits only 0.
PropertyRange rangeOf(PanelField field)
{
    Q_ASSERT(of(field).range);
    return of(field).range.value_or(PropertyRange {0, 0});
}

std::span<const PanelField> ofKind(ObjectTypeCode code)
{
    for (const KindRows &kind : kKindRows)
        if (kind.code == code)
            return kind.rows;
    return kFrameOnly;
}

// The fallback parse, chosen by the row's box. An Integer box reads p.range without checking it,
// so every property with such a box and no parse of its own needs a range.
Result<QVariant> parseByBox(const ObjectProperty &p, const Objects &objects, const QVariant &input,
    const PanelContext &context)
{
    const QString &what = p.row.caption;
    switch (p.row.box) {
    case PanelBox::Length:
        return PanelChecks::parseLength(objects, p.row.field, input, context);
    case PanelBox::Integer:
        return PanelChecks::parseInteger(input, what, p.range->lo, p.range->hi);
    case PanelBox::Choice: {
        // A non-numeric input becomes 0, so it passes only when 0 is one of the row's choice
        // values.
        const int v = input.toInt();
        if (std::none_of(p.row.choices.begin(), p.row.choices.end(),
                [v](const PanelChoice &c) { return c.value == v; }))
            return PanelChecks::refused(
                QCoreApplication::translate("ObjectProperties", "%1에 없는 값입니다.").arg(what));
        return QVariant(v);
    }
    case PanelBox::Colour:
        return PanelChecks::parseColour(input, what);
    case PanelBox::Check:
        return QVariant(input.toBool());
    case PanelBox::Font:
    case PanelBox::Field:
    case PanelBox::Pattern:
        // Names and patterns lose surrounding spaces; Line and Lines text below is kept exactly as
        // typed.
        return QVariant(input.toString().trimmed());
    case PanelBox::Line:
    case PanelBox::Lines:
        return QVariant(input.toString());
    // Shown rows are display only, so they leave the switch and reach the refusal below.
    case PanelBox::Shown:
        break;
    }
    return PanelChecks::refused(
        QCoreApplication::translate("ObjectProperties", "바꿀 수 없는 값입니다."));
}

// Only rows of the object's own kind are checked, and only those with a stored name that the
// object actually holds; the first failing row ends the walk.
Status checkRanges(const LabelObject &object)
{
    for (PanelField field : ofKind(object.typeCode())) {
        const ObjectProperty &p = of(field);
        if (p.stored.isEmpty() || !object.value(p.stored).isValid())
            continue;
        if (p.range) {
            // Read as a whole number even when the stored value is text, then compared with both
            // ends included.
            const qint64 v = object.intValue(p.stored);
            if (!p.range->contains(v))
                return beyond(object, p,
                    QStringLiteral("= %1 is not within %2 to %3")
                        .arg(v)
                        .arg(p.range->lo)
                        .arg(p.range->hi));
        }
        // The length is taken for every checked row, but it only matters when the property sets
        // maxLength above 0.
        const qsizetype length = object.textValue(p.stored).size();
        if (p.maxLength > 0 && length > p.maxLength)
            return beyond(object, p,
                QStringLiteral("is %1 characters long (at most %2)").arg(length).arg(p.maxLength));
    }
    // A default-built Status means success.
    return {};
}

} // namespace ObjectProperties

} // namespace quill
