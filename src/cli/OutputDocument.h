// What every command that draws a document (render, print, preview) tells about it.
#pragma once

#include <QString>

namespace quill {
class LabelDocument;
} // namespace quill

namespace quill::cli {

// One warning line on standard error per font of a text box or field label that is not
// installed, naming the family drawn instead ("quilllabel-cli print: warning: ...").
void warnMissingFonts(const LabelDocument &document, const QString &command);

// Puts the inner cut outline of the document's product (index and cassette papers) on its work
// label, from the user's caption file or else the installed one: documents do not store it.
// A malformed entry is a warning line; the document goes on without an outline.
void attachProductOutline(LabelDocument &document, const QString &command);

} // namespace quill::cli
