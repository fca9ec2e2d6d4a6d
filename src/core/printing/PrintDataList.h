// A data list as a print run walks it: one record per label, by record number.
#pragma once

#include "Result.h"
#include "datalists/CompactRecords.h"
#include "datalists/DataTable.h"
#include "datalists/BlockListReader.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace quill {

// Records are numbered from 1. A list read from a ".dbf" file is positioned by counting records
// from its first one (deleted records are not part of the list), never by the file's own
// record numbers.
//
// A text list and a SQLite table are read from their file a block at a time (BlockListReader),
// a server's list by pages (ServerListReader):
// the list keeps the block of the current record, so a run in order reads the file once more,
// and memory does not grow with the list. The other formats (and SQLite views) are held whole,
// compactly. Copies share the file's index (or the held records) and each keeps its own
// position and block.
class PrintDataList {
public:
    PrintDataList() = default;
    PrintDataList(const DataTable &table, bool dbf);
    PrintDataList(CompactRecords records, bool dbf);
    explicit PrintDataList(std::shared_ptr<const BlockListReader> reader);

    // Reads the list at path (table: the table or sheet; empty for the first one). The ".dbf"
    // flag follows the extension, compared without regard to case.
    static Result<PrintDataList> open(const QString &path, const QString &table = {});

    bool isActive() const { return mActive; }
    bool isDbf() const { return mDbf; }
    // True for a list read from its file a block at a time, false for one held whole.
    bool readsInBlocks() const { return bool(mReader); }
    int recordCount() const { return mActive ? mCount : 0; }
    // A table of every record (read from the file for a list read in blocks), for the few
    // users that need one (the command line's preview); empty when the file can no longer be read.
    DataTable table() const;
    const QList<DataField> &fields() const { return mRecords.fields(); }
    // True when both lists read the same records (held or from the same reading of a file).
    bool sharesRecordsWith(const PrintDataList &other) const;

    // Hands every record in order, a block at a time: the block and the number (from 0) of
    // the block's first record in it; stops when the receiver returns false. The list's own
    // position is not moved. Fails when the file of a list read in blocks changed.
    using BlockReceiver = std::function<bool(const CompactRecords &block, int first)>;
    Status forEachBlock(const BlockReceiver &receiver) const;

    // Each record printed as many times as ends says: record r (from 0) is printed
    // ends[r] - ends[r - 1] times (0 for none); the list then has ends.last() records.
    void repeatRecords(QList<int> ends);

    // Fine until a block of a list read in blocks could not be read (the file changed while printing);
    // the values are empty from then on.
    const Status &status() const { return mStatus; }

    // Current record number (1..recordCount), or 0 when the list is past its end or empty.
    int recordNumber() const { return mCurrent; }
    // Moves to record n; to the last record when the list is shorter.
    void moveTo(int n);
    void first();
    // Moves by delta records, stopping at the first and the last one.
    void moveBy(int delta);
    // Moves to the next record; false when the list ran past its last record (the position is
    // then past the end: values are empty until moveTo or first).
    bool next();

    // Moves past the last record, where every value is empty.
    void moveAfterLast();
    // The text of a field (found without regard to case) in the current record; empty past
    // the end or for an unknown field.
    QString value(const QString &field) const;
    // The field's index for valueAt() (case-insensitive), -1 for none: a run looks its fields
    // up once, not once a label.
    int fieldIndex(const QString &field) const { return mRecords.fieldIndex(field); }
    // The text of field index in the current record without a copy; empty past the end or for
    // -1. Valid while the list lives.
    QStringView valueAt(int field) const
    {
        return mSource >= 0 ? mRecords.value(mSource - mHeldFirst, field) : QStringView();
    }

    // Field name -> text of the current record; empty texts past the end.
    const QHash<QString, QString> &values() const;

private:
    // Makes mSource the record of mCurrent and loads its block.
    void settle();
    int sourceRecord(int current) const;

    CompactRecords mRecords;   // every record, or the current block of a list read in blocks
    int mHeldFirst = 0;        // the number (from 0) of the first record in mRecords
    std::shared_ptr<const BlockListReader> mReader;
    std::shared_ptr<const QList<int>> mRepeatEnds; // see repeatRecords()
    int mCount = 0;
    int mSource = -1;          // the record (from 0) of the current position; -1: none
    Status mStatus;
    bool mActive = false;
    bool mDbf = false;
    int mCurrent = 0;
    // values() of record mValuesOf (from 0; -1 past the end) read in block mValuesBlock.
    mutable QHash<QString, QString> mValues;
    mutable int mValuesOf = -2;
    mutable int mValuesBlock = -2;
};

} // namespace quill
