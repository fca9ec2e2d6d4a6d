// The properties of drawn kinds: the shape's outline and fill, the table's grid and lines, and
// the colours and direction of gradients and word art.
#include "ObjectProperties.h"

#include "FormatCommands.h"
#include "PanelChecks.h"
#include "PanelValues.h"
#include "document/LabelObject.h"
#include "document/ObjectLimits.h"
#include "objects/ZR_Gradient.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_WordArt.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace quill {

namespace {

using F = PanelField;
using B = PanelBox;
using PanelValues::colourText;

// The shape box, the pen and the fill read what the format bar shows.
QVariant readFormat(const LabelObject &object, PanelField field, const PanelContext &)
{
    // The format bar's state for this one object; each of its optional entries that is unset
    // becomes an empty QVariant through opt or colour.
    const FormatState f = FormatCommands::stateOf(object);
    const auto opt = [](const auto &value) { return value ? QVariant(*value) : QVariant(); };
    const auto colour
        = [](const std::optional<TColor> &c) { return c ? QVariant(colourText(*c)) : QVariant(); };
    switch (field) {
    case F::ShapeKind:
        return opt(f.shapeKind);
    case F::LineColour:
        // Every object with a pen shows its colour (the format bar's state has it for
        // shapes only, but the table's lines take a colour too).
        return object.canPen() ? colour(TColor(object.intValue(QStringLiteral("Pen.Color"))))
                               : QVariant();
    case F::LineWidth:
        return opt(f.penWidth);
    case F::LineStyle:
        return opt(f.penStyle);
    case F::FillColour:
        return colour(f.fillColour);
    default:
        return {};
    }
}

// Maps the stored line style of the LineStyle choices to Qt's pen style: 1 gives DashLine, 2 gives
// DotLine, and 0 or any other number gives SolidLine.
Qt::PenStyle qtPenStyle(int style)
{
    return style == 1 ? Qt::DashLine : style == 2 ? Qt::DotLine : Qt::SolidLine;
}

void writeFormat(
    const Objects &objects, PanelField field, const QVariant &value, const PanelContext &)
{
    // Shape kind is set object by object; every other row hands the whole selection to one
    // FormatCommands call.
    switch (field) {
    case F::ShapeKind:
        for (LabelObject *o : objects)
            FormatCommands::setShapeKind(o, value.toInt());
        break;
    case F::LineColour:
        // The colour arrives as a whole number and is taken as the stored TColor.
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
    default:
        break;
    }
}

QVariant readTable(const LabelObject &object, PanelField field, const PanelContext &)
{
    const auto *table = dynamic_cast<const TZR_ShapeTable *>(&object);
    if (!table)
        return {};
    // Any field other than TableRows reads the column count.
    return field == F::TableRows ? table->rows() : table->columns();
}

void writeTable(
    const Objects &objects, PanelField field, const QVariant &value, const PanelContext &)
{
    // Objects that are not tables are skipped; the same path serves rows and columns, told apart
    // by field.
    for (LabelObject *o : objects) {
        if (auto *table = dynamic_cast<TZR_ShapeTable *>(o))
            field == F::TableRows ? table->changeRows(value.toInt())
                                  : table->changeColumns(value.toInt());
    }
}

// Rows (columns) up to what the table's height (width) shows one pixel per line, or the
// dialog's count, whatever is larger; the cells together within the limit.
Result<QVariant> parseTable(
    const Objects &objects, PanelField field, const QVariant &input, const PanelContext &)
{
    using namespace objectlimits;
    // hi starts at the largest int and shrinks to the smallest bound over the selection: with
    // DialogMaxCount below both, tables 300 and 200 pixels high allow at most 200 rows.
    qint64 hi = std::numeric_limits<int>::max();
    for (const LabelObject *o : objects) {
        const QRect r = o->bounds();
        hi = std::min<qint64>(
            hi, std::max(DialogMaxCount, field == F::TableRows ? r.height() : r.width()));
    }
    // Refuses anything that is not a whole number from 1 to hi, naming the row by its caption.
    Result<QVariant> n
        = PanelChecks::parseInteger(input, ObjectProperties::of(field).row.caption, 1, hi);
    if (!n)
        return n;
    // The new count times each table's stored count of the other dimension must stay within
    // MaxTableCells; with 3 columns, typing 40 rows makes 120 cells. The product is taken in 64
    // bits.
    for (const LabelObject *o : objects) {
        const qint64 other = o->intValue(
            field == F::TableRows ? QStringLiteral("Columns") : QStringLiteral("Rows"));
        if (n.value().toLongLong() * other > MaxTableCells)
            return PanelChecks::refused(QCoreApplication::translate(
                "ObjectPropertiesShapes", "표의 칸은 모두 %1개를 넘을 수 없습니다.")
                                            .arg(MaxTableCells));
    }
    return n;
}

// Reads the gradient and word art rows; an object that does not cast to TZR_Gradient gives nothing
// for any of them, word art text included.
QVariant readGradient(const LabelObject &object, PanelField field, const PanelContext &)
{
    const auto *gradient = dynamic_cast<const TZR_Gradient *>(&object);
    if (!gradient)
        return {};
    switch (field) {
    case F::GradientColours:
        // The layout style as a whole number, matched against the GradientColours choices 2 and 1
        // built in shapes().
        return int(gradient->layOutStyle());
    case F::StartColour:
        return colourText(gradient->gradientStartColor());
    case F::EndColour:
        return colourText(gradient->gradientEndColor());
    case F::GradientDirection:
        return int(gradient->gradientStyle());
    case F::WordArtText:
        // Only word art has a caption here; other gradients give an empty QVariant.
        return dynamic_cast<const TZR_WordArt *>(&object) ? object.value(QStringLiteral("Caption"))
                                                          : QVariant();
    default:
        return {};
    }
}

void writeGradient(
    const Objects &objects, PanelField field, const QVariant &value, const PanelContext &)
{
    for (LabelObject *o : objects) {
        auto *gradient = dynamic_cast<TZR_Gradient *>(o);
        if (!gradient)
            continue;
        // Each field sets one gradient property; the caption is written only when the object is
        // also a TZR_WordArt.
        if (field == F::GradientColours)
            gradient->setLayOutStyle(TLayOutStyle(value.toInt()));
        else if (field == F::StartColour)
            gradient->setGradientStartColor(TColor(value.toLongLong()));
        else if (field == F::EndColour)
            gradient->setGradientEndColor(TColor(value.toLongLong()));
        else if (field == F::GradientDirection)
            gradient->setGradientStyle(TGradientStyle(value.toInt()));
        else if (field == F::WordArtText && dynamic_cast<TZR_WordArt *>(o))
            o->setValue(QStringLiteral("Caption"), value.toString());
    }
}

Result<QVariant> parseWordArtText(
    const Objects &, PanelField field, const QVariant &input, const PanelContext &)
{
    const QString text = input.toString();
    // The limit comes from the row's description, which shapes() sets to MaxWordArtCaption.
    const int most = ObjectProperties::of(field).maxLength;
    // Text of only blanks is refused; the length limit then counts the text as typed, blanks
    // around it included, and that same untrimmed text is what gets stored, so "  ab  " counts and
    // keeps six characters.
    if (text.trimmed().isEmpty())
        return PanelChecks::refused(
            QCoreApplication::translate("ObjectPropertiesShapes", "워드아트의 글을 입력하십시오."));
    if (text.size() > most)
        return PanelChecks::refused(QCoreApplication::translate(
            "ObjectPropertiesShapes", "워드아트의 글은 %1자를 넘을 수 없습니다.")
                                        .arg(most));
    return QVariant(text);
}

// TZRMultiShapeType in order; the last (drawn as nothing) is not offered.
QList<PanelChoice> shapeChoices()
{
    // Each caption is only marked for translation here and translated in the loop below; its index
    // in the array is its value.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "사선"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "직선"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "세로선"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "정사각형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "둥근사각형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "둥근 정사각형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "사각형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "타원형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "원형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "삼각형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "직각삼각형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "평행사변형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "사다리꼴"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "마름모"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "오각형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "육각형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "팔각형"),
        QT_TRANSLATE_NOOP("ObjectPropertiesShapes", "십자형"),
    };
    QList<PanelChoice> out;
    int value = 0;
    // Values run from 0 for the first name to 17 for the eighteenth.
    for (const char *name : names)
        out.append({QCoreApplication::translate("ObjectPropertiesShapes", name), value++});
    return out;
}

// A row with no unit, range or stored name; callers set those afterwards where a row needs them.
ObjectProperty row(PanelFieldInfo info, ObjectProperty::Read read, ObjectProperty::Write write)
{
    return {std::move(info), PropertyUnit::None, std::nullopt, {}, read, write};
}

} // namespace

std::vector<ObjectProperty> PropertyParts::shapes()
{
    ObjectProperty lineWidth
        = row({F::LineWidth, QCoreApplication::translate("ObjectPropertiesShapes", "선 두께"),
                  QStringLiteral("panelLineWidth"), B::Integer, {}},
            readFormat, writeFormat);
    // Line width is the one row here with a unit and a range: 0 to 99 pixels, stored as Pen.Width.
    lineWidth.unit = PropertyUnit::Pixels;
    lineWidth.range = PropertyRange {0, 99};
    lineWidth.stored = QStringLiteral("Pen.Width");
    ObjectProperty wordArt
        = row({F::WordArtText, QCoreApplication::translate("ObjectPropertiesShapes", "글"),
                  QStringLiteral("panelWordArtText"), B::Line, {}},
            readGradient, writeGradient);
    // Word art text gets its own parse, which reads maxLength from this description, so the limit
    // is set here too.
    wordArt.parse = parseWordArtText;
    wordArt.stored = QStringLiteral("Caption");
    wordArt.maxLength = objectlimits::MaxWordArtCaption;
    ObjectProperty rows
        = row({F::TableRows, QCoreApplication::translate("ObjectPropertiesShapes", "줄 수"),
                  QStringLiteral("panelTableRows"), B::Integer, {}},
            readTable, writeTable);
    rows.parse = parseTable;
    // The columns row is a copy of the rows row, sharing readTable, writeTable and parseTable;
    // only its description changes, and those functions tell the two apart by field.
    ObjectProperty columns = rows;
    columns.row = {F::TableColumns, QCoreApplication::translate("ObjectPropertiesShapes", "칸 수"),
        QStringLiteral("panelTableColumns"), B::Integer, {}};
    return {
        row({F::ShapeKind, QCoreApplication::translate("ObjectPropertiesShapes", "도형 모양"),
                QStringLiteral("panelShapeKind"), B::Choice, shapeChoices()},
            readFormat, writeFormat),
        row({F::LineColour, QCoreApplication::translate("ObjectPropertiesShapes", "선 색"),
                QStringLiteral("panelLineColour"), B::Colour, {}},
            readFormat, writeFormat),
        lineWidth,
        // The line styles the format menus offer, as the document's TPenStyle.
        row({F::LineStyle, QCoreApplication::translate("ObjectPropertiesShapes", "선 모양"),
                QStringLiteral("panelLineStyle"), B::Choice,
                {{QCoreApplication::translate("ObjectPropertiesShapes", "실선"), 0},
                    {QCoreApplication::translate("ObjectPropertiesShapes", "파선"), 1},
                    {QCoreApplication::translate("ObjectPropertiesShapes", "점선"), 2}}},
            readFormat, writeFormat),
        row({F::FillColour, QCoreApplication::translate("ObjectPropertiesShapes", "채우기 색"),
                QStringLiteral("panelFillColour"), B::Colour, {}},
            readFormat, writeFormat),
        rows,
        columns,
        row({F::GradientColours, QCoreApplication::translate("ObjectPropertiesShapes", "색"),
                QStringLiteral("panelGradientColours"), B::Choice,
                {{QCoreApplication::translate("ObjectPropertiesShapes", "한 가지 색"), 2},
                    {QCoreApplication::translate("ObjectPropertiesShapes", "두 가지 색"), 1}}},
            readGradient, writeGradient),
        row({F::StartColour, QCoreApplication::translate("ObjectPropertiesShapes", "시작색"),
                QStringLiteral("panelStartColour"), B::Colour, {}},
            readGradient, writeGradient),
        row({F::EndColour, QCoreApplication::translate("ObjectPropertiesShapes", "종료색"),
                QStringLiteral("panelEndColour"), B::Colour, {}},
            readGradient, writeGradient),
        row({F::GradientDirection, QCoreApplication::translate("ObjectPropertiesShapes", "방향"),
                QStringLiteral("panelGradientDirection"), B::Choice,
                {{QCoreApplication::translate("ObjectPropertiesShapes", "세로"), 0},
                    {QCoreApplication::translate("ObjectPropertiesShapes", "가로"), 1}}},
            readGradient, writeGradient),
        wordArt,
    };
}

} // namespace quill
