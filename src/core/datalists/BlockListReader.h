// A data list read from its file a block of records at a time, for runs that walk it in order
// (printing): memory is an index of where blocks start and the block in hand, whatever the
// length of the list.
#pragma once

#include "CompactRecords.h"
#include "Result.h"

#include <QString>

#include <memory>

namespace quill {

// The file is read once when opened (to check it, count its records and note where blocks
// start) and a block is read again from there when asked for. The records of a block are the
// ones readDataList() reads at those places, value for value, as lists show them.
//
// The file must stay as it was: a block asked for after the file changed, or that no longer
// holds its records, fails with a clear message, never with other records.
class BlockListReader {
public:
    static constexpr int BlockRecords = 256;

    virtual ~BlockListReader() = default;

    // The reader of the list at path (table: the table of a SQLite file; empty for the first),
    // or no reader (a null pointer, not an error) for a list that is not read in blocks: the
    // other formats, a SQLite view or a table without a rowid.
    static Result<std::shared_ptr<const BlockListReader>> open(const QString &path, const QString &table = {});

    const QString &path() const { return mPath; }
    int recordCount() const { return mCount; }
    // Records in each block but the last: BlockRecords for files; a server's page is larger.
    virtual int blockRecords() const { return BlockRecords; }
    int blockCount() const { return (mCount + blockRecords() - 1) / blockRecords(); }
    // The fields, name and warnings, without records.
    const CompactRecords &header() const { return mHeader; }
    // The same as a table without rows, with what else a whole read states (the code page).
    const DataTable &headerTable() const { return mHeaderTable; }

    // The records of block (from 0): records block * BlockRecords on, with the header's fields.
    virtual Result<CompactRecords> readBlock(int block) const = 0;
    // The same records as values of the types a whole read gives them (readDataList()), one
    // per field: for the grid of the data list manager, which shows numbers and dates as such.
    // Text lists read text; a SQLite table reads its values as its reader converts them.
    virtual Result<QList<QVariantList>> readBlockValues(int block) const;
    // Whether keys (the row keys of a whole read of the file now) are the records this reader
    // found: as many, and for a SQLite table the same rowid at the start of every block.
    virtual bool sameRecords(const QList<qint64> &keys) const { return keys.size() == mCount; }

protected:
    // The message for a file that changed since it was opened.
    Error changed() const;

    QString mPath;
    int mCount = 0;
    CompactRecords mHeader;
    DataTable mHeaderTable;
};

} // namespace quill
