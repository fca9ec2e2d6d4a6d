// Which pop-up menu the work area shows for a selection.
#pragma once

#include "document/ObjectKinds.h"

#include <vector>

namespace quill {

class LabelObject;

// Chosen by the kinds of the objects selected: a selection of one kind gets that kind's menu
// (only shapes the shape menu, only pictures the picture menu); a mixed one the default menu,
// with properties whenever the first selected object has a dialog of its own.
SelectionMenu selectionMenu(const std::vector<LabelObject *> &selection);

} // namespace quill
