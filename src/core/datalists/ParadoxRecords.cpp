// Adding and deleting records of a Paradox table in a copy of its bytes.
#include "ParadoxRecords.h"

#include <QMap>

#include <algorithm>

namespace quill {
namespace {

// Offsets in the table header.
constexpr int RecordSizeAt = 0x00, HeaderSizeAt = 0x02, BlockSizeAt = 0x05, NumRecordsAt = 0x06,
              NextBlockAt = 0x0A, FileBlocksAt = 0x0C, FirstBlockAt = 0x0E, LastBlockAt = 0x10,
              MaxBlocksAt = 0x3A, AutoIncAt = 0x49;
// Records in every block start this many bytes in.
constexpr int BlockHeader = 6; // next block, previous block, bytes of records after the first

// Little-endian unsigned 16-bit read.
int u16(const QByteArray &b, qint64 at)
{
    return quint8(b[at]) | quint8(b[at + 1]) << 8;
}

// Signed read, needed because an empty block stores a negative byte count.
int s16(const QByteArray &b, qint64 at)
{
    return qint16(u16(b, at));
}

// Little-endian write, low byte first.
void put16(QByteArray &b, qint64 at, int v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

// Two 16-bit halves, low half first, as an unsigned 32-bit value.
qint64 u32(const QByteArray &b, qint64 at)
{
    return qint64(quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16);
}

void put32(QByteArray &b, qint64 at, qint64 v)
{
    put16(b, at, int(v & 0xFFFF));
    put16(b, at + 2, int((v >> 16) & 0xFFFF));
}

// Blocks are numbered from 1 and follow the header back to back. With a 2048-byte header and
// 2048-byte blocks, block 3 lies at 2048 + 2 × 2048 = 6144. With 1024-byte blocks and 100-byte
// records, perBlock is (1024 − 6) / 100 = 10.
struct Layout {
    int recordSize = 0, headerSize = 0, blockSize = 0;
    qint64 blockPos(int number) const { return headerSize + qint64(number - 1) * blockSize; }
    int perBlock() const { return (blockSize - BlockHeader) / recordSize; }
};

// The size byte counts blocks in units of 1024. The layout is refused unless at least one record
// fits after a block header.
bool layoutOf(const QByteArray &file, Layout *l)
{
    if (file.size() < 0x58)
        return false;
    l->recordSize = u16(file, RecordSizeAt);
    l->headerSize = u16(file, HeaderSizeAt);
    l->blockSize = quint8(file[BlockSizeAt]) * 1024;
    return l->recordSize > 0 && l->headerSize >= 0x58 && l->blockSize > BlockHeader + l->recordSize;
}

// Records in the block at pos: its header counts the bytes after the first record.
int recordsIn(const QByteArray &file, const Layout &l, qint64 pos)
{
    // A 100-byte record with a stored 200 gives 3 records; an empty block's stored −100 gives 0.
    return s16(file, pos + 4) / l.recordSize + 1;
}

} // namespace

// Places are grouped by block and removed from the highest index down, so earlier removals do not
// shift those still to come. A block left empty stays linked in the chain. The file's size never
// changes.
QString paradoxRemoveRecords(QByteArray &file, const QList<ParadoxPlace> &places)
{
    Layout l;
    if (!layoutOf(file, &l))
        return QStringLiteral("the table's header is damaged");
    QMap<qint64, QList<int>> byBlock;
    for (const ParadoxPlace &p : places)
        byBlock[p.blockPos].append(p.inBlock);
    for (auto it = byBlock.begin(); it != byBlock.end(); ++it) {
        const qint64 pos = it.key();
        // The block must start after the header and end inside the file.
        if (pos < l.headerSize || pos + l.blockSize > file.size())
            return QStringLiteral("a record's block is outside the table");
        QList<int> inBlock = it.value();
        std::sort(inBlock.begin(), inBlock.end(), std::greater<int>()); // later places first
        for (int r : inBlock) {
            // Re-read after each removal, since the block header was just updated.
            const int count = recordsIn(file, l, pos);
            if (r < 0 || r >= count)
                return QStringLiteral("a deleted record is not in its block");
            // The records after it move up; the freed place at the end is cleared.
            const qint64 from = pos + BlockHeader + qint64(r) * l.recordSize;
            const qint64 end = pos + BlockHeader + qint64(count) * l.recordSize;
            // With 3 records, removing index 0 moves records 1 and 2 up to places 0 and 1 and
            // zeroes place 2. The header then stores (3 − 2) × size, read back as 2 records.
            file.replace(from, end - from, file.mid(from + l.recordSize, end - from - l.recordSize)
                                               + QByteArray(l.recordSize, '\0'));
            put16(file, pos + 4, (count - 2) * l.recordSize); // an empty block says -recordSize
        }
    }
    // The table's count drops by one for each place.
    put32(file, NumRecordsAt, u32(file, NumRecordsAt) - places.size());
    return {};
}

// Each record goes at the end of the chain's last block. When there is no block or the last one is
// full, a new block is first appended to the end of the file.
QString paradoxAddRecords(QByteArray &file, const QList<QByteArray> &records)
{
    Layout l;
    if (!layoutOf(file, &l))
        return QStringLiteral("the table's header is damaged");
    for (const QByteArray &record : records) {
        if (record.size() != l.recordSize)
            return QStringLiteral("a record has the wrong size");
        // fileBlocks counts the blocks in the file; last is the number of the chain's last block,
        // 0 when there is none.
        const int fileBlocks = u16(file, FileBlocksAt);
        int last = u16(file, LastBlockAt);
        if (last > fileBlocks || file.size() < l.blockPos(fileBlocks + 1))
            return QStringLiteral("the table's blocks do not add up to its size");
        if (last == 0 || recordsIn(file, l, l.blockPos(last)) >= l.perBlock()) {
            // A new block at the end of the file, linked after the last one.
            if (file.size() != l.blockPos(fileBlocks + 1))
                return QStringLiteral("the table holds more than its blocks");
            const int added = fileBlocks + 1;
            QByteArray block(l.blockSize, '\0');
            // Its previous-block link points to the old last block. Its next link stays 0, ending
            // the chain.
            put16(block, 2, last);
            put16(block, 4, -l.recordSize); // empty until the record goes in below
            file += block;
            // The old last block's next link points to the new block; in an empty table the
            // header's first-block field does.
            if (last > 0)
                put16(file, l.blockPos(last), added);
            else
                put16(file, FirstBlockAt, added);
            put16(file, FileBlocksAt, added);
            put16(file, LastBlockAt, added);
            // These two header fields are raised only when they equaled the old block count.
            if (u16(file, NextBlockAt) == fileBlocks)
                put16(file, NextBlockAt, added);
            if (u16(file, MaxBlocksAt) == fileBlocks)
                put16(file, MaxBlocksAt, added);
            last = added;
        }
        const qint64 pos = l.blockPos(last);
        const int count = recordsIn(file, l, pos);
        // Written in place count: in a new block that is right after the header. The stored count
        // × size then reads back as count + 1 records.
        file.replace(pos + BlockHeader + qint64(count) * l.recordSize, l.recordSize, record);
        put16(file, pos + 4, count * l.recordSize);
        put32(file, NumRecordsAt, u32(file, NumRecordsAt) + 1);
    }
    return {};
}

// A file too short to hold the counter gives 0.
qint64 paradoxAutoInc(const QByteArray &file)
{
    return file.size() >= AutoIncAt + 4 ? u32(file, AutoIncAt) : 0;
}

// A file too short to hold the counter is left unchanged.
void setParadoxAutoInc(QByteArray &file, qint64 value)
{
    if (file.size() >= AutoIncAt + 4)
        put32(file, AutoIncAt, value);
}

} // namespace quill
