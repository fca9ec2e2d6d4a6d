// The pictures of the property panel beside the work area, one for each kind of object.
#pragma once

#include "DataListShots.h"

namespace screenshots {

// Places one object of each kind in the current cell, selects it and shoots the panel
// (floating, so that it is a window of its own) into out/panel-<kind>.png; a mixed selection
// into out/panel-mixed.png. The objects are removed again.
bool shootPropertyPanel(quill::MainWindow &window, const QString &out, const Shoot &shoot);

} // namespace screenshots
