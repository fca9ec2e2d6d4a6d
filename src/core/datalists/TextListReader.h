// A text list read from its file a block of records at a time, for runs that walk it (printing).
#pragma once

#include "BlockListReader.h"
#include "CompactRecords.h"
#include "Result.h"
#include "TextFile.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

namespace quill {

// Holding every record of a long list costs more than everything else a print run holds;
// here the file is read once to check it (as readTextFile() does), count its records and note
// where every BlockRecords-th one starts, and a block is read again from there when asked for.
// Memory is the index (a few bytes per block) and the blocks a reader keeps, whatever the
// length of the list. The records read are the ones readTextFile() reads, value for value.
//
// The file must stay as it was: a block asked for after the file changed (size or time) or
// that no longer holds its records fails with a clear message, never with other records.
class TextListReader : public BlockListReader {
public:
    static constexpr int BlockRecords = 256;

    static Result<std::shared_ptr<const TextListReader>> open(const QString &path);

    const QString &path() const { return mPath; }
    int recordCount() const override { return mCount; }
    int blockRecords() const override { return BlockRecords; }
    // The fields, name and warnings, without records.
    const CompactRecords &header() const override { return mHeader; }

    // The records of block (from 0): records block * BlockRecords on, with the header's fields.
    Result<CompactRecords> readBlock(int block) const override;

private:
    Error changed() const;

    QString mPath;
    TextListForm mForm;
    qint64 mSize = 0;
    QDateTime mModified;
    int mCount = 0;
    QList<TextRecordStart> mStarts; // where each block's first record starts
    CompactRecords mHeader;
};

} // namespace quill
