// The document's pen styles (TPenStyle: solid 0, dash 1, dot 2, dash-dot 3, ...) and Qt's
// (solid 1, dash 2, dot 3, ...) number the same dash patterns differently. Every conversion
// between the two goes through here, so a style chosen in the editor is saved as the pattern
// the user picked and drawn as the pattern saved.
#pragma once

#include <Qt>

namespace quill {

// A TPenStyle as Qt draws it: clear draws nothing, inside-frame and unknown values solid.
Qt::PenStyle toQtPenStyle(int penStyle);
// A Qt pen style as the document stores it (a TPenStyle); a pattern documents cannot hold
// (custom dashes) is stored solid.
int fromQtPenStyle(Qt::PenStyle style);

} // namespace quill
