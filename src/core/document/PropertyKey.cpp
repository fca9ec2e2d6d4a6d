#include "PropertyKey.h"

#include "PropertyTable.h"

namespace quill {

int PropertyKey::indexIn(const ClassInfo &info) const
{
    // A table without a serial number was never indexed (or is being built): no caching.
    if (info.serial == 0)
        return info.indexOf(QString::fromRawData(mName.data(), mName.size()));
    std::atomic<quint64> &slot = mSlots[info.serial % SlotCount];
    const quint64 held = slot.load(std::memory_order_relaxed);
    if (quint32(held >> 32) == info.serial)
        return int(qint32(quint32(held)));
    const int index = info.indexOf(QString::fromRawData(mName.data(), mName.size()));
    slot.store((quint64(info.serial) << 32) | quint32(index), std::memory_order_relaxed);
    return index;
}

} // namespace quill
