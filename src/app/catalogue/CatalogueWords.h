// The words of the label paper catalogue as the dialogs show them.
#pragma once

#include <QString>

namespace quill {

// The catalogue's stored words (product families, paper kinds, printer kinds, colours) are
// Korean data: queries and the user's catalogue keep them as they are, and the dialogs show
// the known ones in the interface's language. "해외 A4" and the like (overseas makers'
// sheets) show their size after the translated word; any other word (a maker, a product the
// user named) shows as it is stored.
QString shownCatalogueWord(const QString &stored);

} // namespace quill
