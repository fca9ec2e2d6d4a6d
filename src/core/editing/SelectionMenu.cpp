/*
 * Picks the menu for a selection. A single kind gives that kind's menu. Mixed kinds give
 * Properties when the first object has a dialog and Default otherwise, and an empty selection also
 * gets Default.
 */
#include "SelectionMenu.h"

#include "document/LabelObject.h"

#include <algorithm>

namespace quill {

SelectionMenu selectionMenu(const std::vector<LabelObject *> &selection)
{
    if (selection.empty())
        return SelectionMenu::Default;
    const ObjectTypeCode first = selection.front()->typeCode();
    const bool oneKind = std::all_of(selection.begin(), selection.end(),
                                     [first](const LabelObject *o) { return o->typeCode() == first; });
    if (oneKind)
        return objectKind(first).menu;
    return hasObjectDialog(*selection.front()) ? SelectionMenu::Properties : SelectionMenu::Default;
}

} // namespace quill
