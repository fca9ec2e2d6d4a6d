/*
 * Checks an honorific pair, reporting a missing field name first and then empty text.
 */
#include "ZR_ADDHono.h"

namespace quill {

ADDHonoProblem checkADDHono(const TZR_ADDHono &pair)
{
    if (pair.fieldName.isEmpty())
        return ADDHonoProblem::NoField;
    if (pair.text.isEmpty())
        return ADDHonoProblem::EmptyText;
    return ADDHonoProblem::None;
}

} // namespace quill
