// The objects' exact geometry (hundredths of a millimetre) as a section after the pages of a
// document file.
#pragma once

#include "../Result.h"
#include "LabelObject.h"
#include "LabelPage.h"

#include <QList>
#include <QString>

#include <functional>

#include <memory>
#include <vector>

namespace quill {

class LabelDocument;
class PropertyStreamReader;
class PropertyStreamWriter;

// The section is plain 32-bit integers, each of them odd: a reader that knows nothing of it
// skips integers between pages until it meets the page marker (even), so older readers read
// such a file as before and get every object at its nearest pixel. It is written only when an
// object keeps an exact value, so documents without any stay byte for byte as they were.
namespace ExactGeometrySection {

constexpr qint32 Marker = 1201;

struct Entry {
    int page = 0;   // 1-based
    int cell = 0;   // 1-based
    int object = 0; // z-order index
    LabelObject::Mm100 mm100{};
};

// Appends the section when some object keeps an exact value; nothing otherwise.
void write(PropertyStreamWriter &writer, const LabelDocument &document);
// The same for a plain list of objects (clipboard files): page and cell 1, z-order index.
void write(PropertyStreamWriter &writer, const std::vector<const LabelObject *> &objects);

// Reads the section's entries after its marker. A section that ends early or holds an even
// integer fails with a message; nothing is applied then.
Result<QList<Entry>> read(PropertyStreamReader &reader, qint64 remaining);

// Gives each named object the values whose nearest pixel is the pixel the object holds: a
// value another program's move has made stale is ignored. Returns how many entries named no
// object.
int apply(const QList<Entry> &entries, const std::vector<std::unique_ptr<LabelPage>> &pages);
int apply(const QList<Entry> &entries, const std::vector<std::unique_ptr<LabelObject>> &objects);

} // namespace ExactGeometrySection

} // namespace quill
