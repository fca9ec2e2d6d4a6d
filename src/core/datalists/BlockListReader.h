// A list read a block of records at a time, for runs that walk it (printing): a text list from
// its file, a server's table by pages. Memory stays what a few blocks take, whatever the length
// of the list.
#pragma once

#include "CompactRecords.h"
#include "Result.h"

namespace quill {

class BlockListReader {
public:
    virtual ~BlockListReader() = default;

    virtual int recordCount() const = 0;
    // Records in each block but the last.
    virtual int blockRecords() const = 0;
    int blockCount() const { return blockRecords() > 0 ? (recordCount() + blockRecords() - 1) / blockRecords() : 0; }
    // The fields, name and warnings, without records.
    virtual const CompactRecords &header() const = 0;
    // The records of block (from 0): records block * blockRecords() on, with the header's
    // fields; an error (the source changed or went away) never gives other records.
    virtual Result<CompactRecords> readBlock(int block) const = 0;
};

} // namespace quill
