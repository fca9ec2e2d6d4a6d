/*
 * Gathers the value a selection shares in a row for display, and carries a typed value through
 * parse, apply and one editor edit. Change detection snapshots every object's properties, exact
 * lengths and drawing position before and after the write. apply is therefore true only when one
 * of those actually differs.
 */
#include "PropertyPanelModel.h"

#include "CellEditor.h"
#include "ObjectProperties.h"
#include "PanelUnits.h"
#include "document/LabelCell.h"
#include "document/LabelObject.h"

namespace quill {

namespace {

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
        // The drawing position is part of the snapshot, so a change of order alone still counts as
        // a change.
        if (cell)
            values.append(cell->indexOf(o));
        out.push_back(values);
    }
    return out;
}

} // namespace

namespace PropertyPanelModel {

std::optional<QVariant> sharedValue(const std::vector<LabelObject *> &objects, PanelField field,
                                    const PanelContext &context)
{
    if (objects.empty())
        return std::nullopt;
    const ObjectProperty &p = ObjectProperties::of(field);
    const QVariant first = p.read(*objects.front(), field, context);
    if (!first.isValid())
        return std::nullopt;
    // Any object whose value differs from the first one, including an object with no value, leaves
    // the row empty.
    for (size_t i = 1; i < objects.size(); ++i)
        if (p.read(*objects[i], field, context) != first)
            return std::nullopt;
    return first;
}

QString displayText(PanelField field, const QVariant &shown, const PanelContext &context)
{
    if (ObjectProperties::of(field).unit == PropertyUnit::Ruler)
        return PanelUnits::text(shown.toDouble(), context.unit);
    return shown.toString();
}

bool apply(const std::vector<LabelObject *> &objects, PanelField field, const QVariant &value,
           const PanelContext &context)
{
    const std::vector<QVariantList> before = states(objects, context.cell);
    ObjectProperties::of(field).write(objects, field, value, context);
    return states(objects, context.cell) != before;
}

Status commit(CellEditor &editor, PanelField field, const QVariant &input,
              const PanelContext &context, quint64 runKey)
{
    const std::vector<LabelObject *> objects = editor.settledSelection().objects();
    PanelContext c = context;
    // The caller's cell is replaced with the editor's own, so the order row, the checks and the
    // snapshots all use the cell being edited.
    c.cell = editor.cell();
    Result<QVariant> value = parse(objects, field, input, c);
    if (!value)
        return value.error();
    // apply's result is the lambda's return value, handed to editInRun together with the field's
    // command and the run key.
    editor.editInRun(ObjectProperties::of(field).command, runKey,
                     [&] { return apply(objects, field, value.value(), c); });
    return {};
}

} // namespace PropertyPanelModel

} // namespace quill
