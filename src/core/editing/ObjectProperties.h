// Every property the editor lets a user change on a label object, described once: its row in
// the property panel (caption, box, choices), its unit and range, how it is read from and
// written to an object, what the whole selection must allow besides, and the undo step its
// change makes. Each kind lists the properties it has. The property panel, the checks of
// documents built from JSON and the dialogs that check the same ranges read this description,
// so a new property or kind is added here and nowhere else.
#pragma once

#include "EditPolicy.h"
#include "PanelFields.h"
#include "PropertyPanelModel.h"
#include "Result.h"

#include <QVariant>

#include <optional>
#include <span>
#include <vector>

namespace quill {

class LabelObject;

// The unit a value is shown and typed in.
enum class PropertyUnit {
    None,
    Ruler, // a length in the ruler's unit (millimetres or inches), model pixels inside
    Points, // a font size
    Degrees, // a turn
    Pixels, // a line width
};

// The whole numbers a value may take, both ends included.
struct PropertyRange {
    qint64 lo;
    qint64 hi;
    bool contains(qint64 v) const { return v >= lo && v <= hi; }
};

using Objects = std::vector<LabelObject *>;

struct ObjectProperty {
    // What one object shows in the row; an invalid QVariant when it has no such value.
    using Read = QVariant (*)(const LabelObject &object, PanelField field, const PanelContext &);
    // A typed or chosen value as the value to store, or the reason (in Korean) it is refused.
    using Parse = Result<QVariant> (*)(
        const Objects &objects, PanelField field, const QVariant &input, const PanelContext &);
    // What every object of the selection must allow of a parsed value besides its range.
    using Check = Status (*)(const Objects &objects, PanelField field, const QVariant &value);
    // Stores a parsed value on the selection (objects without the property are left alone).
    using Write = void (*)(
        const Objects &objects, PanelField field, const QVariant &value, const PanelContext &);

    PanelFieldInfo row;
    PropertyUnit unit = PropertyUnit::None;
    // A fixed range of a number (the panel refuses a value outside, and so does a document
    // built from JSON whose stored value is outside); none when the range depends on the
    // selection (order, table size) or the type says it all.
    std::optional<PropertyRange> range;
    // The stored value the range is checked on in documents built from JSON ("Pen.Width");
    // empty when the panel's value is not one stored value.
    QString stored;
    Read read = nullptr;
    Write write = nullptr;
    Parse parse = nullptr; // none: read by the row's box and the range
    Check check = nullptr;
    // The undo step of a change; changes of one box in a run (arrow-key steps) merge.
    EditCommand command = EditCommand::DialogOk;
    // The most characters a text may have (0: any number), checked like the range.
    int maxLength = 0;
};

namespace ObjectProperties {

const ObjectProperty &of(PanelField field);
// The fixed range of a number property (the dialogs' boxes take it too).
PropertyRange rangeOf(PanelField field);
// The rows of one kind, in the panel's order.
std::span<const PanelField> ofKind(ObjectTypeCode code);

// A value typed or chosen for the row, read by the row's box and checked against its range.
Result<QVariant> parseByBox(const ObjectProperty &property, const Objects &objects,
    const QVariant &input, const PanelContext &context);

// Success, or an Error naming the object and the stored property whose value is outside the
// range (or longer than the length) its kind describes. Documents built from JSON are checked with it.
Status checkRanges(const LabelObject &object);

} // namespace ObjectProperties

// The parts of the description, one per family of kinds (ObjectProperties*.cpp).
namespace PropertyParts {
std::vector<ObjectProperty> geometry();
std::vector<ObjectProperty> text();
std::vector<ObjectProperty> serial();
std::vector<ObjectProperty> shapes();
std::vector<ObjectProperty> barcodesAndPictures();
} // namespace PropertyParts

} // namespace quill
