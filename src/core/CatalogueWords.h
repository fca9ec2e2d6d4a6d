// The catalogue's own words (product families, paper kinds, colours, printer kinds) as shown to
// users. The catalogue keeps them as written: lists, searches and documents compare the stored
// words; only what is put on screen passes through here.
#pragma once

#include <QString>

namespace quill {

// The stored word in the user's language: a word of the installed catalogue is translated,
// "해외 A4" becomes the translated prefix with the sheet size, a continuous tape's remark is
// translated around its numbers, and anything else (a user's own word) is returned as it is.
QString shownCatalogueWord(const QString &stored);

} // namespace quill
