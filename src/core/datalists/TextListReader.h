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
    static Result<std::shared_ptr<const TextListReader>> open(const QString &path);

    Result<CompactRecords> readBlock(int block) const override;

private:
    TextListForm mForm;
    qint64 mSize = 0;
    QDateTime mModified;
    QList<TextRecordStart> mStarts; // where each block's first record starts
};

} // namespace quill
