/*
 * Saves and restores objects' exact bounds, in hundredths of a millimetre, as a run of odd 32-bit
 * words. Writing collects every object that has an exact value and fits the range. It then emits
 * the marker, the entry count and seven words per entry: page, cell, z-order index and the four
 * bounds. Reading checks the count against the bytes left and decodes each word back. Applying
 * finds each entry's object through a lookup that the caller's overload supplies, and keeps only
 * the values that still round to the object's pixels.
 */
#include "ExactGeometrySection.h"

#include "LabelDocument.h"
#include "Mm100.h"
#include "PropertyStreamReader.h"
#include "PropertyStreamWriter.h"

namespace quill::ExactGeometrySection {

namespace {

// Values are written as 2v + 1: odd, so never a page marker. This is their range.
constexpr qint64 kLimit = qint64(1) << 29;
// Page, cell and object index, then left, top, width and height.
constexpr int kWordsPerEntry = 7;

qint32 encode(qint64 v)
{
    // Example: 3 becomes 7 and -2 becomes -3, and read() undoes this as (w - 1) / 2. While |v|
    // stays below 2^29, the result fits in qint32.
    return qint32(2 * v + 1);
}

// One object to write: its 1-based page and cell and its z-order index, which read() hands back as
// an Entry.
struct Placed {
    int page;
    int cell;
    int object;
    const LabelObject *target;
};

bool fitsTheSection(const LabelObject &object)
{
    bool fits = true;
    for (int v : object.boundsMm100())
        fits = fits && v > -kLimit && v < kLimit;
    return fits; // one beyond the range keeps its pixels only
}

// Pages and cells are walked from 1 and objects from 0, so the entries come in document order.
std::vector<Placed> objectsWithExactValues(const LabelDocument &document)
{
    std::vector<Placed> out;
    for (int p = 1; p <= document.pageCount(); ++p) {
        const LabelPage *page = document.page(p);
        for (int c = 1; c <= page->cellCount(); ++c) {
            const LabelCell *cell = page->cell(c);
            for (int i = 0; i < cell->objectCount(); ++i) {
                const LabelObject *object = cell->object(i);
                if (object->hasExactGeometry() && fitsTheSection(*object))
                    out.push_back({p, c, i, object});
            }
        }
    }
    return out;
}

void writeEntries(PropertyStreamWriter &writer, const std::vector<Placed> &objects)
{
    // When nothing qualifies, no section is written at all, not even the marker.
    if (objects.empty())
        return;
    writer.writeInt32(Marker);
    writer.writeInt32(encode(qint64(objects.size())));
    for (const Placed &o : objects) {
        writer.writeInt32(encode(o.page));
        writer.writeInt32(encode(o.cell));
        writer.writeInt32(encode(o.object));
        for (int v : o.target->boundsMm100())
            writer.writeInt32(encode(v));
    }
}

int applyFound(const QList<Entry> &entries, const std::function<LabelObject *(const Entry &)> &find)
{
    int unmatched = 0;
    for (const Entry &e : entries) {
        LabelObject *object = find(e);
        if (!object) {
            ++unmatched;
            continue;
        }
        const QRect r = object->bounds();
        const int px[4] = {r.left(), r.top(), r.width(), r.height()};
        LabelObject::Mm100 kept;
        for (int i = 0; i < 4; ++i)
            kept[i] = mm100ToPixels(e.mm100[i]) == px[i] ? e.mm100[i] : LabelObject::kNoExact;
        object->setBoundsMm100(kept);
    }
    return unmatched;
}

} // namespace

void write(PropertyStreamWriter &writer, const LabelDocument &document)
{
    writeEntries(writer, objectsWithExactValues(document));
}

void write(PropertyStreamWriter &writer, const std::vector<const LabelObject *> &objects)
{
    std::vector<Placed> placed;
    // The index is the object's position in the given list, with skipped objects still counted,
    // and that position is what apply() over a plain object list looks up.
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->hasExactGeometry() && fitsTheSection(*objects[i]))
            placed.push_back({1, 1, int(i), objects[i]});
    }
    writeEntries(writer, placed);
}

Result<QList<Entry>> read(PropertyStreamReader &reader, qint64 remaining)
{
    const auto next = [&reader](qint64 &value) -> Status {
        Result<qint32> word = reader.readInt32();
        if (!word)
            return Error{QStringLiteral("The exact geometry section is cut off")};
        // encode() never yields an even word.
        if ((word.value() & 1) == 0)
            return Error{QStringLiteral("The exact geometry section is damaged")};
        value = (qint64(word.value()) - 1) / 2;
        return {};
    };
    qint64 count = 0;
    if (Status s = next(count); !s)
        return s.error();
    // The count word has already taken 4 bytes, and each entry needs 28 more. Example: 60 bytes
    // remaining allow 56 / 28 = 2 entries, so a count of 3 fails before anything is reserved.
    if (count < 0 || count * kWordsPerEntry * 4 > remaining - 4)
        return Error{QStringLiteral("The exact geometry section is cut off")};
    QList<Entry> entries;
    entries.reserve(count);
    for (qint64 n = 0; n < count; ++n) {
        qint64 words[kWordsPerEntry];
        for (qint64 &w : words) {
            if (Status s = next(w); !s)
                return s.error();
        }
        Entry e{int(words[0]), int(words[1]), int(words[2]), {}};
        for (int i = 0; i < 4; ++i)
            e.mm100[i] = int(words[3 + i]);
        entries.append(e);
    }
    return entries;
}

int apply(const QList<Entry> &entries, const std::vector<std::unique_ptr<LabelPage>> &pages)
{
    return applyFound(entries, [&pages](const Entry &e) -> LabelObject * {
        const LabelPage *page =
            e.page >= 1 && size_t(e.page) <= pages.size() ? pages[e.page - 1].get() : nullptr;
        const LabelCell *cell = page ? page->cell(e.cell) : nullptr;
        return cell ? cell->object(e.object) : nullptr;
    });
}

int apply(const QList<Entry> &entries, const std::vector<std::unique_ptr<LabelObject>> &objects)
{
    return applyFound(entries, [&objects](const Entry &e) -> LabelObject * {
        // Only entries written by the list overload of write(), which sets page and cell to 1, can
        // match.
        const bool in = e.page == 1 && e.cell == 1 && e.object >= 0
            && size_t(e.object) < objects.size();
        return in ? objects[e.object].get() : nullptr;
    });
}

} // namespace quill::ExactGeometrySection
