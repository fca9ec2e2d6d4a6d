#include "TextListReader.h"

#include "FileSupport.h"
#include "ListLimits.h"
#include "RegularFile.h"
#include "TextRecordIndex.h"

#include <QFile>
#include <QFileInfo>

namespace quill {

namespace {

// Blocks are read in pieces of this size: a block of records of an address list is a few
// tens of KiB.
constexpr qint64 ReadSize = 64 * 1024;

} // namespace

Result<std::shared_ptr<const TextListReader>> TextListReader::open(const QString &path)
{
    // A pipe or a device would give other bytes when read again.
    if (Status s = checkRegularFile(path); !s)
        return s.error();
    auto reader = std::make_shared<TextListReader>();
    reader->mPath = path;
    const QFileInfo before(path);
    reader->mSize = before.size();
    reader->mModified = before.lastModified();
    Result<DataTable> table = DataTable();
    // Most lists are UTF-8 and are indexed from their bytes alone; the others, and any the
    // index leaves to it, are read by the full reading, which says what is wrong with them.
    if (std::optional<TextRecordIndex> index = indexTextRecords(path, BlockRecords)) {
        reader->mStarts = std::move(index->starts);
        reader->mCount = int(index->count);
        reader->mForm = index->form;
        table = std::move(index->header);
    } else {
        table = scanTextFile(
            path,
            [&](qsizetype row, const TextRecordStart &start, qint64) {
                if (row == 0)
                    reader->mStarts.clear(); // read again from the start, in CP949
                if (row % BlockRecords == 0)
                    reader->mStarts.append(start);
                reader->mCount = int(row + 1);
            },
            &reader->mForm);
    }
    if (!table)
        return table.error();
    // A file written while it was being read is read again by whoever prints it next.
    const QFileInfo after(path);
    if (after.size() != reader->mSize || after.lastModified() != reader->mModified)
        return reader->changed();
    reader->mStarts.squeeze();
    reader->mHeader = CompactRecords(table.value());
    reader->mHeaderTable = std::move(table).value();
    reader->mHeaderTable.rows.clear();
    reader->mHeaderTable.rowKeys.clear();
    return std::shared_ptr<const TextListReader>(std::move(reader));
}

Result<CompactRecords> TextListReader::readBlock(int block) const
{
    if (block < 0 || block >= mStarts.size())
        return CompactRecords(mHeader);
    QFile file(mPath);
    const QFileInfo now(mPath);
    if (now.size() != mSize || now.lastModified() != mModified || !file.open(QIODevice::ReadOnly))
        return changed();
    const TextRecordStart &start = mStarts.at(block);
    if (!file.seek(start.offset))
        return changed();
    const int expected = qMin(BlockRecords, mCount - block * BlockRecords);
    CompactRecords records = mHeader;
    // The same parser as the first reading, taken up where this block's first record starts.
    CsvParser parser(
        [&](QStringList record, int) {
            if (record.isEmpty())
                return true; // a blank line, as the first reading skipped it
            records.append(record);
            return records.recordCount() < expected;
        },
        MaxListColumns, QLatin1Char(mForm.delimiter));
    parser.resumeAt(start.state);
    // The first reading's decoder took the byte order mark off the file's start only.
    TextBytesDecoder decoder(mForm.encoding, true);
    const bool utf16 = mForm.encoding == TextEncoding::Utf16LE || mForm.encoding == TextEncoding::Utf16BE;
    while (!parser.stopped()) {
        const QByteArray bytes = file.read(ReadSize);
        if (bytes.isEmpty())
            break;
        if (!utf16 && bytes.contains('\0'))
            return changed();
        parser.feed(decoder.decode(bytes));
    }
    if (file.error() != QFileDevice::NoError)
        return changed();
    if (!parser.stopped()) {
        parser.feed(decoder.finish());
        parser.finish();
    }
    if (records.recordCount() != expected)
        return changed();
    return records;
}

} // namespace quill
