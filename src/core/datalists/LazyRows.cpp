/*
 * Serves the rows of a long list from a BlockListReader one block at a time, keeping at most
 * KeptBlocks decoded blocks, the most recently used first. row() finds the block of a row and its
 * place in it, moves a kept block to the front or reads a missing one, and drops the oldest.
 * showsTheSameAs() checks a freshly read whole table against the count, the reader's keys and only
 * the blocks still kept.
 */
#include "LazyRows.h"

#include "FieldNames.h"

namespace quill {

LazyRows::LazyRows(std::shared_ptr<const BlockListReader> reader) : mReader(std::move(reader)) {}

DataTable LazyRows::header() const
{
    // Field names as readDataList() gives them (blank and repeated names made unique).
    DataTable table = mReader->headerTable();
    normaliseFieldNames(table);
    return table;
}

bool LazyRows::showsTheSameAs(const DataTable &whole) const
{
    if (whole.rows.size() != count() || !mReader->sameRecords(whole.rowKeys))
        return false;
    const int fields = int(mReader->header().fieldCount());
    for (const Block &block : mBlocks) {
        const qsizetype first = qsizetype(block.number) * mReader->blockRecords();
        for (qsizetype r = 0; r < block.rows.size(); ++r) {
            const QVariantList &shown = block.rows.at(r);
            const QVariantList &now = whole.rows.at(first + r);
            for (int f = 0; f < fields; ++f) {
                if (shown.value(f) != now.value(f))
                    return false;
            }
        }
    }
    return true;
}

const QVariantList &LazyRows::row(int row) const
{
    if (row < 0 || row >= count())
        return mNone;
    // The block and the row's place in it: with 1000 records a block, row 2500 is row 500 of block
    // 2.
    const int number = row / mReader->blockRecords();
    const int at = row % mReader->blockRecords();
    for (int i = 0; i < mBlocks.size(); ++i) {
        if (mBlocks.at(i).number != number)
            continue;
        if (i > 0)
            mBlocks.move(i, 0);
        return at < mBlocks.first().rows.size() ? mBlocks.first().rows.at(at) : mNone;
    }
    Result<QList<QVariantList>> read = mReader->readBlockValues(number);
    // A failed read keeps the blocks already held and keeps the reason in mStatus for status().
    if (!read) {
        mStatus = read.error();
        return mNone;
    }
    if (mBlocks.size() >= KeptBlocks)
        mBlocks.removeLast();
    mBlocks.prepend(Block{number, std::move(read).value()});
    return at < mBlocks.first().rows.size() ? mBlocks.first().rows.at(at) : mNone;
}

} // namespace quill
