/*
 * Gives each change event type its enumerator's name as text for the QDebug operator declared
 * beside the event. A value that no case names falls through the switch to "?".
 */
#include "ChangeEvents.h"

namespace quill {

const char *changeEventName(ChangeEvent::Type type)
{
    using T = ChangeEvent::Type;
    switch (type) {
    case T::CellAboutToBeLeft: return "CellAboutToBeLeft";
    case T::CellAboutToBeReplaced: return "CellAboutToBeReplaced";
    case T::PageAboutToBeRemoved: return "PageAboutToBeRemoved";
    case T::DocumentAboutToBeReplaced: return "DocumentAboutToBeReplaced";
    case T::CurrentCellChanged: return "CurrentCellChanged";
    case T::ObjectsChanged: return "ObjectsChanged";
    case T::CellsReplaced: return "CellsReplaced";
    case T::PagesChanged: return "PagesChanged";
    case T::SheetChanged: return "SheetChanged";
    case T::DataListsChanged: return "DataListsChanged";
    case T::DocumentReplaced: return "DocumentReplaced";
    }
    return "?";
}

} // namespace quill
