// Where the editor's shaded printable border of a roll product comes from.
#pragma once

#include <QMarginsF>

#include <optional>

namespace quill {

class LabelDocument;
class PaperCatalogue;
struct PrintServices;

// What the printer leaves unprinted of the document's roll label (mm from each edge of the
// page as designed): the margins its catalogue product states, else those of the default
// queue's media matching the page (its PPD), else nothing; nothing for sheets and for products
// the catalogue does not know.
std::optional<QMarginsF> editorPrintableBorder(const LabelDocument &document,
                                               const PaperCatalogue *catalogue,
                                               const PrintServices &services);

} // namespace quill
