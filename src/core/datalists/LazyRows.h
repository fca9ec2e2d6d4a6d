// The records of a long list read from its file as they are looked at, a block at a time, for
// the data list manager's grid: opening a list of a million records reads none of them.
#pragma once

#include "BlockListReader.h"
#include "DataTable.h"
#include "Result.h"

#include <QList>
#include <QVariantList>

#include <memory>

namespace quill {

// Keeps the few blocks looked at last (the grid shows a page or two at a time and scrolls
// back and forth); memory is those blocks and the reader's index, whatever the list's length.
// The values are those a whole read gives (BlockListReader::readBlockValues()).
class LazyRows {
public:
    explicit LazyRows(std::shared_ptr<const BlockListReader> reader);

    int count() const { return mReader->recordCount(); }
    // The fields, name, warnings and code page of the list, without records.
    DataTable header() const;
    // The values of row (from 0), one per field; empty when the row is outside the list or
    // its block cannot be read (status() then says why).
    const QVariantList &row(int row) const;
    // Whether whole (the list read whole now) holds the records this list found and shows:
    // as many, the same keys where the reader can tell, the same values in the blocks kept.
    // A list another program changed since it was shown is told apart so that an edit of a
    // record shown never lands in another record or over a value the user did not see.
    bool showsTheSameAs(const DataTable &whole) const;
    // Fine until a block could not be read: the file changed since the list was opened.
    const Status &status() const { return mStatus; }

private:
    static constexpr int KeptBlocks = 8;
    struct Block {
        int number = -1;
        QList<QVariantList> rows;
    };

    std::shared_ptr<const BlockListReader> mReader;
    mutable QList<Block> mBlocks; // the most recently used first
    mutable Status mStatus;
    QVariantList mNone;
};

} // namespace quill
