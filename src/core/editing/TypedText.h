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
    // The box's word wrapping after the typing; empty: left as it is. Typing that reached the
    // cell's edge turns it on, so that the text goes on below instead of past the edge.
    std::optional<bool> wordWrap;
    // Whether the box takes the size its lines ask for. A box kept at the cell's edge keeps
    // bounds instead: the room AutoSize adds beside the widest line would carry it past.
    bool autoSize = true;
};

class TZR_TextEdit;

// Writes the typed text (and the placeholder and wrapping settings, when given) into box and
// turns its AutoSize on (unless text.autoSize is false), so that the box takes the size its
// lines ask for. The cell editor does this as an undo step; the edit box on a copy, to tell
// whether the typing changed anything.
void writeTypedText(TZR_TextEdit &box, const TypedText &text);

} // namespace quill
