// Which of the work area's pop-up menus a selection gets, from the object kinds table.
#pragma once

#include "EditorActions.h"
#include "document/ObjectKinds.h"

namespace quill {

// The pop-up menu shown for what the object kinds table says a selection offers.
EditorContextMenu contextMenuFor(SelectionMenu menu);

} // namespace quill
