// What in-place typing leaves for a text box when it ends.
#pragma once

#include <QRect>
#include <QStringList>

#include <optional>

namespace quill {

// The hard lines, the visual lines as the box wraps them, the box's rectangle (model pixels at
// 100 %) and its alignment.
struct TypedText {
    QStringList typed;
    QStringList wrapped;
    QRect bounds;
    int alignment = 0;
    // The box's placeholder setting after the typing; empty: left as it is. A field inserted
    // while typing turns it on in the same step as the text.
    std::optional<bool> placeholders;
};

class TZR_TextEdit;

// Writes the typed text (and the placeholder setting, when given) into box and turns its
// AutoSize on, so that the box takes the size its
// lines ask for. The cell editor does this as an undo step; the edit box on a copy, to tell
// whether the typing changed anything.
void writeTypedText(TZR_TextEdit &box, const TypedText &text);

} // namespace quill
