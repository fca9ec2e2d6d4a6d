// The properties every kind has: its frame, its turn (kinds with a stored angle) and its place
// in the drawing order.
#include "ObjectProperties.h"

#include "ArrangeCommands.h"
#include "PanelChecks.h"
#include "PanelUnits.h"
#include "PanelValues.h"
#include "document/LabelCell.h"
#include "document/LabelObject.h"
#include "document/ObjectLimits.h"

#include <QCoreApplication>

#include <cmath>

namespace quill {

namespace {

using F = PanelField;
using B = PanelBox;
using PanelValues::angleOf;

// The edge of LabelObject::Mm100 (left, top, width, height) of a length row.
int edgeOf(PanelField field)
{
    // Left, Top, Width and Height must follow one another in PanelField; Left gives 0 and Height
    // gives 3, indexing both Mm100 and the pixel array.
    return int(field) - int(F::Left);
}

// An exact length shows as it was given; a pixel one rounded to the unit's decimals.
QVariant readLength(const LabelObject &object, PanelField field, const PanelContext &context)
{
    const int edge = edgeOf(field);
    const QRect r = object.bounds();
    const int px[] = {r.left(), r.top(), r.width(), r.height()};
    // kNoExact marks an edge with no exact millimetre value, which is then read from the pixel
    // bounds.
    const int exact = object.exactMm100()[edge];
    return exact != LabelObject::kNoExact ? PanelUnits::fromMm100(exact, context.unit)
                                          : PanelUnits::toUnit(px[edge], context.unit);
}

// value in hundredths of a millimetre. A side that follows for the proportions is scaled
// from the exact lengths.
void writeLength(
    const Objects &objects, PanelField field, const QVariant &value, const PanelContext &context)
{
    // The Length parse hands over hundredths of a millimetre. Only the edited edge, plus the other
    // side when proportions are kept, is given; every other entry stays kNoExact.
    const qint64 mm100 = value.toLongLong();
    const int edge = edgeOf(field);
    for (LabelObject *object : objects) {
        const LabelObject::Mm100 now = object->boundsMm100();
        constexpr int none = LabelObject::kNoExact;
        LabelObject::Mm100 set {none, none, none, none};
        // The other side of a width or height follows when the proportions are kept.
        const int other = edge == 2 ? 3 : 2;
        // E.g. width 4000, height 2000, new width 6000: height becomes 2000 × 6000 / 4000 = 3000.
        // A zero current side is skipped to avoid dividing by it.
        if (edge >= 2 && context.keepProportions && now[edge] > 0)
            set[other] = int(std::llround(double(now[other]) * double(mm100) / now[edge]));
        set[edge] = int(mm100);
        object->setBoundsMm100(set);
    }
}

QList<PanelChoice> turnChoices()
{
    return {{QStringLiteral("0°"), 0}, {QStringLiteral("90°"), 90}, {QStringLiteral("180°"), 180},
        {QStringLiteral("270°"), 270}};
}

QVariant readTurn(const LabelObject &object, PanelField, const PanelContext &)
{
    // Only kinds with a stored angle property show a turn.
    return object.angleProperty().isEmpty() ? QVariant() : QVariant(angleOf(object));
}

Result<QVariant> parseTurn(
    const Objects &objects, PanelField, const QVariant &input, const PanelContext &)
{
    const int target = input.toInt();
    // Only the four quarter turns are accepted. Objects turned by another angle are refused as
    // well, because writeTurn can only step in quarter turns.
    if (target % 90 != 0 || target < 0 || target >= 360)
        return PanelChecks::refused(QCoreApplication::translate(
            "ObjectPropertiesGeometry", "회전은 0°, 90°, 180°, 270° 가운데 하나입니다."));
    for (const LabelObject *o : objects)
        if (angleOf(*o) % 90 != 0)
            return PanelChecks::refused(QCoreApplication::translate("ObjectPropertiesGeometry",
                "90°의 배수가 아닌 각도로 돌아간 개체는 "
                "대화 상자에서 돌리십시오."));
    return QVariant(target);
}

void writeTurn(const Objects &objects, PanelField, const QVariant &value, const PanelContext &)
{
    for (LabelObject *object : objects) {
        if (object->angleProperty().isEmpty())
            continue;
        // The difference is brought into 0 to 359 even when the target is below the current angle:
        // from 90 to 0, (−90 % 360 + 360) % 360 = 270. Three left turns are then done as one right
        // turn.
        const int delta = ((value.toInt() - angleOf(*object)) % 360 + 360) % 360;
        if (delta == 270) {
            ArrangeCommands::rotate(*object, Turn::Right);
            continue;
        }
        // 0 turns nothing, 90 turns left once and 180 turns left twice.
        for (int i = 0; i < delta / 90; ++i)
            ArrangeCommands::rotate(*object, Turn::Left);
    }
}

QVariant readOrder(const LabelObject &object, PanelField, const PanelContext &context)
{
    // Shown counting from 1; nothing is shown without a cell.
    return context.cell ? QVariant(context.cell->indexOf(&object) + 1) : QVariant();
}

Result<QVariant> parseOrder(
    const Objects &objects, PanelField field, const QVariant &input, const PanelContext &context)
{
    // A single object in a known cell only, and the result must lie from 1 to the cell's object
    // count.
    if (objects.size() != 1 || !context.cell)
        return PanelChecks::refused(QCoreApplication::translate(
            "ObjectPropertiesGeometry", "그리기 순서는 개체를 하나만 골랐을 때 바꿀 수 있습니다."));
    return PanelChecks::parseInteger(
        input, ObjectProperties::of(field).row.caption, 1, context.cell->objectCount());
}

void writeOrder(
    const Objects &objects, PanelField, const QVariant &value, const PanelContext &context)
{
    // The context holds the cell as const, but the reorder changes it in place.
    auto *cell = const_cast<LabelCell *>(context.cell);
    if (!cell || objects.size() != 1)
        return;
    // E.g. three objects, first moved to 3: from 0, to 2; after the take two remain, and inserting
    // at 2 puts it last. An object not in the cell (from < 0) stays where it is.
    const int from = cell->indexOf(objects.front());
    const int to = value.toInt() - 1;
    if (from >= 0 && from != to)
        cell->insertObject(to, cell->takeObject(from));
}

// The range goes with the stored name, so checkRanges applies it to the stored Left, Top, Width or
// Height.
ObjectProperty length(PanelField field, const QString &caption, const QString &name,
    const QString &stored, PropertyRange range)
{
    return {{field, caption, name, B::Length, {}}, PropertyUnit::Ruler, range, stored, readLength,
        writeLength};
}

} // namespace

std::vector<ObjectProperty> PropertyParts::geometry()
{
    using namespace objectlimits;
    // Positions may be negative, up to the same limit either way; sizes run from 0.
    const PropertyRange place {-MaxCoordinate, MaxCoordinate};
    const PropertyRange extent {0, MaxExtent};
    return {
        length(F::Left, QStringLiteral("X"), QStringLiteral("panelLeft"), QStringLiteral("Left"),
            place),
        length(
            F::Top, QStringLiteral("Y"), QStringLiteral("panelTop"), QStringLiteral("Top"), place),
        length(F::Width, QCoreApplication::translate("ObjectPropertiesGeometry", "너비"),
            QStringLiteral("panelWidth"), QStringLiteral("Width"), extent),
        length(F::Height, QCoreApplication::translate("ObjectPropertiesGeometry", "높이"),
            QStringLiteral("panelHeight"), QStringLiteral("Height"), extent),
        {{F::Turn, QCoreApplication::translate("ObjectPropertiesGeometry", "회전"),
             QStringLiteral("panelTurn"), B::Choice, turnChoices()},
            PropertyUnit::Degrees, std::nullopt, {}, readTurn, writeTurn, parseTurn},
        {{F::Order, QCoreApplication::translate("ObjectPropertiesGeometry", "그리기 순서"),
             QStringLiteral("panelOrder"), B::Integer, {}},
            PropertyUnit::None, std::nullopt, {}, readOrder, writeOrder, parseOrder},
    };
}

} // namespace quill
