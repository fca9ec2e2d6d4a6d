// Switching an object's placeholders on or off so that it prints the same text as before.
#pragma once

#include <QString>

namespace quill {

class LabelObject;

// The text that prints as literal once placeholders are on: every brace doubled ("{{" is a
// literal "{"), so "a {b}" stays "a {b}" instead of becoming a field.
QString escapePlaceholderBraces(const QString &literal);
// The way back when placeholders go off: "{{" and "}}" become one brace; placeholders such as
// {name} stay as they are written (they then print raw, as the user wrote them).
QString unescapePlaceholderBraces(const QString &text);

// Whether object is a kind with the Placeholders setting (text box, 1D and 2D barcode).
bool hasPlaceholderSetting(const LabelObject &object);
// The object's setting; false for kinds without it.
bool placeholdersOn(const LabelObject &object);
// Turns the setting on or off, its text (the typed and wrapped lines of a text box, the data
// of a barcode) escaped or unescaped so that it prints as before. False when nothing changed
// (already so, or a kind without the setting).
bool setPlaceholdersKeepingText(LabelObject &object, bool on);

} // namespace quill
