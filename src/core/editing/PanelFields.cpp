/*
 * Answers the panel's questions about rows from the single description in ObjectProperties: a
 * field's row, a kind's rows in order, and the rows a whole selection shares.
 */
#include "PanelFields.h"

#include "ObjectProperties.h"
#include "document/LabelObject.h"
#include "objects/NumberFormat.h"
#include "objects/ZR_VantorShape.h"

#include <algorithm>

namespace quill {

namespace PanelFields {

const PanelFieldInfo &info(PanelField field)
{
    return ObjectProperties::of(field).row;
}

std::vector<PanelField> fieldsOf(ObjectTypeCode code)
{
    const std::span<const PanelField> rows = ObjectProperties::ofKind(code);
    return {rows.begin(), rows.end()};
}

std::vector<PanelField> fieldsOf(const std::vector<LabelObject *> &objects)
{
    if (objects.empty())
        return {};
    // Starting from the first object's rows keeps their order; each object then removes the rows
    // its own kind lacks.
    std::vector<PanelField> out = fieldsOf(objects.front()->typeCode());
    for (const LabelObject *object : objects) {
        const std::span<const PanelField> own = ObjectProperties::ofKind(object->typeCode());
        std::erase_if(out, [&own](PanelField f) {
            return std::find(own.begin(), own.end(), f) == own.end();
        });
    }
    return out;
}

} // namespace PanelFields

} // namespace quill
