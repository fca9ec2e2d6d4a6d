/*
 * Serves the records of a data list one label at a time, either held whole in a CompactRecords or
 * streamed from a BlockListReader, of which only the block holding the current record is kept. A
 * 1-based cursor mCurrent, where 0 means after the last record, is moved by first, moveTo, moveBy,
 * next and moveAfterLast. Each of these ends in settle, which maps the cursor through the optional
 * repeat ends to the source record mSource that value and values read. A failed block read is kept
 * in mStatus and leaves the list empty.
 */
#include "PrintDataList.h"

#include "datalists/DataListFile.h"
#include "datalists/ServerListReader.h"
#include "datalists/ServerListUrl.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace quill {

PrintDataList::PrintDataList(const DataTable &table, bool dbf)
    : PrintDataList(CompactRecords(table), dbf)
{
}

PrintDataList::PrintDataList(CompactRecords records, bool dbf)
    : mRecords(std::move(records)), mCount(mRecords.recordCount()), mActive(true), mDbf(dbf)
{
    first();
}

// A streaming list starts with only the header and no held block (-1), so the settle in first
// reads the block of record 1.
PrintDataList::PrintDataList(std::shared_ptr<const BlockListReader> reader)
    : mRecords(reader->header()), mHeldFirst(-1), mReader(std::move(reader)),
      mCount(mReader->recordCount()), mActive(true)
{
    first();
}

Result<PrintDataList> PrintDataList::open(const QString &path, const QString &table)
{
    if (isServerListUrl(path)) {
        Result<std::shared_ptr<const ServerListReader>> reader = ServerListReader::open(path);
        if (!reader)
            return reader.error();
        PrintDataList list(std::shared_ptr<const BlockListReader>(std::move(reader).value()));
        if (!list.status())
            return list.status().error();
        return list;
    }
    if (!QFileInfo::exists(path))
        return Error(
            QCoreApplication::translate("PrintDataList", "%1 파일을 찾을 수 없습니다.").arg(path),
            path);
    // Text lists and SQLite tables stream; the other formats are held whole.
    Result<std::shared_ptr<const BlockListReader>> reader = BlockListReader::open(path, table);
    if (!reader)
        return reader.error();
    // A reader that is null without an error means a format that is held whole; it is then read
    // completely below.
    if (reader.value()) {
        PrintDataList list(std::move(reader).value());
        if (!list.status())
            return list.status().error();
        return list;
    }
    Result<CompactRecords> read = readDataListCompact(path, table);
    if (!read)
        return read.error();
    // A dbf list moves by stepping from its first record instead of jumping (see moveTo).
    const bool dbf = QFileInfo(path).suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0;
    return PrintDataList(std::move(read).value(), dbf);
}

bool PrintDataList::sharesRecordsWith(const PrintDataList &other) const
{
    // Streaming lists share records only when they use the same reader; held lists share them when
    // their first values point at the same characters.
    if (mReader || other.mReader)
        return mReader == other.mReader;
    return mActive && other.mActive && mRecords.fieldCount() > 0
           && mRecords.value(0, 0).data() == other.mRecords.value(0, 0).data();
}

int PrintDataList::sourceRecord(int current) const
{
    if (current <= 0)
        return -1;
    if (!mRepeatEnds)
        return current - 1;
    // The record whose repeats hold label current: the first end past current - 1.
    const auto at = std::upper_bound(mRepeatEnds->cbegin(), mRepeatEnds->cend(), current - 1);
    return int(at - mRepeatEnds->cbegin());
}

void PrintDataList::settle()
{
    mSource = sourceRecord(mCurrent);
    if (!mReader || mSource < 0 || !mStatus)
        return;
    // With 100 records per block, source 250 lies in block 2, which starts at record 200; a list
    // that already holds that block reads nothing.
    const int block = mSource / mReader->blockRecords();
    const int first = block * mReader->blockRecords();
    if (first == mHeldFirst)
        return;
    Result<CompactRecords> read = mReader->readBlock(block);
    if (!read) {
        // No value of another record, nor of a half-read one: empty from here on.
        mStatus = read.error();
        mRecords = mReader->header();
        mHeldFirst = -1;
        mSource = -1;
        return;
    }
    mRecords = std::move(read).value();
    mHeldFirst = first;
}

void PrintDataList::moveTo(int n)
{
    const int count = recordCount();
    // The target is clamped to 1..count; on an empty list the cursor becomes 0, after the last
    // record, and mSource becomes -1.
    const int target = qBound(1, n, qMax(1, count));
    if (mDbf) {
        first();
        moveBy(target - 1);
        return;
    }
    mCurrent = count > 0 ? target : 0;
    settle();
}

void PrintDataList::first()
{
    mCurrent = recordCount() > 0 ? 1 : 0;
    settle();
}

void PrintDataList::moveBy(int delta)
{
    const int count = recordCount();
    if (count == 0)
        return;
    mCurrent = qBound(1, qMax(mCurrent, 1) + delta, count);
    settle();
}

bool PrintDataList::next()
{
    // At the last record, or already after it, the cursor becomes 0 and settle sets mSource to -1,
    // so value returns empty.
    if (mCurrent == 0 || mCurrent >= recordCount()) {
        mCurrent = 0;
        settle();
        return false;
    }
    ++mCurrent;
    settle();
    return true;
}

void PrintDataList::moveAfterLast()
{
    mCurrent = 0;
    settle();
}

Status PrintDataList::forEachBlock(const BlockReceiver &receiver) const
{
    if (!mActive)
        return {};
    if (!mReader) {
        receiver(mRecords, 0);
        return {};
    }
    // Each block goes to the receiver with the index of its first record, and a false return stops
    // the walk; the block held for the cursor is not replaced.
    for (int block = 0; block < mReader->blockCount(); ++block) {
        Result<CompactRecords> read = mReader->readBlock(block);
        if (!read)
            return read.error();
        if (!receiver(read.value(), block * mReader->blockRecords()))
            break;
    }
    return {};
}

void PrintDataList::repeatRecords(QList<int> ends)
{
    mRepeatEnds = std::make_shared<const QList<int>>(std::move(ends));
    // The label count becomes the last end, so ends {2, 5, 6} give 6 labels, and an empty list of
    // ends gives none.
    mCount = mRepeatEnds->isEmpty() ? 0 : mRepeatEnds->last();
    first();
}

DataTable PrintDataList::table() const
{
    DataTable table;
    table.name = mRecords.name;
    table.warnings = mRecords.warnings;
    table.fields = mRecords.fields();
    if (!mActive || recordCount() == 0)
        return table;
    // Each label's record in the list's order (a repeated record once per label).
    PrintDataList walk = *this;
    walk.first();
    do {
        QVariantList row;
        row.reserve(table.fields.size());
        for (int f = 0; f < table.fields.size(); ++f) {
            const QStringView v = walk.valueAt(f);
            row.append(v.isEmpty() ? QVariant() : QVariant(v.toString()));
        }
        table.rows.append(std::move(row));
    } while (walk.next());
    // A block that failed to read during the walk leaves no partial rows.
    if (!walk.status())
        table.rows.clear();
    return table;
}

QString PrintDataList::value(const QString &field) const
{
    if (mSource < 0)
        return {};
    return valueAt(mRecords.fieldIndex(field)).toString();
}

const QHash<QString, QString> &PrintDataList::values() const
{
    // The cached map is reused while the same record of the same held block is current.
    if (mValuesOf == mSource && mValuesBlock == mHeldFirst)
        return mValues;
    // Asked once per label: the entries of the previous record are overwritten in place, not
    // built again (a list with the same name twice has fewer entries than fields: rebuilt).
    if (mValues.size() != mRecords.fieldCount())
        mValues.clear();
    for (int f = 0; f < mRecords.fieldCount(); ++f)
        mValues.insert(mRecords.fields().at(f).name, valueAt(f).toString());
    mValuesOf = mSource;
    mValuesBlock = mHeldFirst;
    return mValues;
}

} // namespace quill
