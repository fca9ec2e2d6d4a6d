// Helpers shared by the text box and the field label family around their text layout.
#pragma once

namespace quill {

// True when fonts can be measured: a QGuiApplication runs. Readers and tools without one
// keep the stored sizes instead of computing automatic ones.
bool canMeasureText();

// Horizontal reference of a text: the point is at its left end, right end or middle.
enum class TextReference { Left, Right, Centre };
// TAlignment (taLeftJustify, taRightJustify, taCenter) as a reference.
TextReference textReference(int alignment);

} // namespace quill
