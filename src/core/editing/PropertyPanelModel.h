// What the property panel shows of a selection and how a value typed or chosen there reaches
// the objects: without widgets, so that the panel only lays out boxes and hands values over.
#pragma once

#include "PanelFields.h"
#include "RulerScale.h"
#include "Result.h"

#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace quill {

class CellEditor;
class LabelCell;
class LabelObject;

struct PanelContext {
    RulerScale::TMeasureUnit unit = RulerScale::Millimetres;
    // A new width or height scales the other side by the same ratio.
    bool keepProportions = false;
    // The cell of the selection (the drawing order); none: the order row refuses.
    const LabelCell *cell = nullptr;
};

namespace PropertyPanelModel {

// The value every object of the selection has in the row, as the row shows it: a double in
// the unit (Length), an int (Integer, Choice), a bool (Check) or a QString (the rest, colours
// as "#rrggbb", several lines joined by '\n'). Nothing when the objects differ (the row shows
// empty) or the selection is empty.
std::optional<QVariant> sharedValue(const std::vector<LabelObject *> &objects, PanelField field,
                                    const PanelContext &context);
// The text a box shows for a shared value.
QString displayText(PanelField field, const QVariant &shown, const PanelContext &context);

// A value from the row's box (the typed text; a bool for Check; the choice's value for
// Choice) checked against the whole selection: the value to store, or the reason it is
// refused, in Korean. A refused value changes no object.
Result<QVariant> parse(const std::vector<LabelObject *> &objects, PanelField field,
                       const QVariant &input, const PanelContext &context);
// Stores a value parse() gave on every object; true when any of them changed.
bool apply(const std::vector<LabelObject *> &objects, PanelField field, const QVariant &value,
           const PanelContext &context);

// What the panel says under the rows of one selected barcode, as its dialog does: the data's
// status and, when the narrowest bar prints thinner than a printer dot, the warning. Empty for
// anything else.
QString notice(const std::vector<LabelObject *> &objects);

// parse() and apply() on the editor's selection as one undo step ("속성 변경"). Changes with
// the same non-zero runKey one after another (the arrow-key steps of one box) are one step.
// An error holds the reason; nothing changed then.
Status commit(CellEditor &editor, PanelField field, const QVariant &input,
              const PanelContext &context, quint64 runKey = 0);

} // namespace PropertyPanelModel

} // namespace quill
