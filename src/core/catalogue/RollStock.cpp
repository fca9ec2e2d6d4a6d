/*
 * Decides from a catalogue record whether a product is a die-cut roll, a tape or a sheet, and
 * where the editor's printable border comes from. Record fields are looked up by name, ignoring
 * case, and trimmed. printableBorder uses the record's own four margins when they are all valid
 * numbers. Otherwise it falls back to the default queue's unprintable margins for a listed media
 * matching the page. Sheets get no border.
 */
#include "RollStock.h"

#include "CatalogueTable.h"
#include "printing/QueueMedia.h"

#include <cmath>

namespace quill {

namespace {

// Linear scan over the record's keys, ignoring case. A missing field gives an empty text, which is
// neither roll nor tape nor a number.
QString field(const CatalogueRecord &record, const QString &name)
{
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().trimmed();
    return {};
}

} // namespace

bool isRollRecord(const CatalogueRecord &record)
{
    const QString type = field(record, CatalogueField::Type);
    return type.compare(RollField::Roll, Qt::CaseInsensitive) == 0
        || type.compare(RollField::Tape, Qt::CaseInsensitive) == 0;
}

bool isTapeRecord(const CatalogueRecord &record)
{
    return field(record, CatalogueField::Type).compare(RollField::Tape, Qt::CaseInsensitive) == 0;
}

std::optional<QMarginsF> cataloguePrintableMargins(const CatalogueRecord &record)
{
    double v[4];
    const QString *names[] = {&RollField::PrintLeft, &RollField::PrintTop, &RollField::PrintRight,
                              &RollField::PrintBottom};
    // All four margins must be finite numbers of 0 or more. One empty or negative margin drops all
    // four, so left 2, top 2, right empty, bottom 2 gives none.
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = field(record, *names[i]).toDouble(&ok);
        if (!ok || !std::isfinite(v[i]) || v[i] < 0.0)
            return std::nullopt;
    }
    return QMarginsF(v[0], v[1], v[2], v[3]);
}

std::optional<QMarginsF> listedMediaMargins(const QueueMedia &media, double widthMm,
                                            double heightMm)
{
    // The returned margins count only when the chosen media's name equals one of the queue's
    // listed sizes.
    const MediaChoice chosen = chooseMedia(media, widthMm, heightMm);
    // A custom size is what any page gets: only a listed one is the product's media.
    for (const QueueMediaSize &size : media.sizes)
        if (size.name == chosen.name)
            return chosen.unprintableOnPage();
    return std::nullopt;
}

std::optional<QMarginsF> printableBorder(const CatalogueRecord &record,
                                         const QueueMedia &defaultQueue, double pageWidthMm,
                                         double pageHeightMm)
{
    if (!isRollRecord(record))
        return std::nullopt;
    if (const std::optional<QMarginsF> stated = cataloguePrintableMargins(record))
        return stated;
    return listedMediaMargins(defaultQueue, pageWidthMm, pageHeightMm);
}

} // namespace quill
