/*
 * Builds the compact store from a whole DataTable or by appending records one at a time, and reads
 * values back as views into one text buffer. Each cell's text is appended to mText and its end
 * offset to mCellEnds, while mRecordStarts holds the index of each record's first cell. A record's
 * cells therefore run from its own start to the next record's start, or to the end of mCellEnds
 * for the last record. readDataListCompact picks how the store is filled by the list's format.
 */
#include "CompactRecords.h"

#include "DataListFile.h"
#include "RegularFile.h"

namespace quill {

CompactRecords::CompactRecords(const DataTable &table)
    : name(table.name), warnings(table.warnings), mFields(table.fields)
{
    // The first pass only counts characters and cells, so the buffers are reserved once and the
    // second pass appends without growing them.
    qsizetype characters = 0;
    qsizetype cells = 0;
    for (const QVariantList &row : table.rows) {
        cells += row.size();
        for (const QVariant &v : row)
            characters += listValueText(v).size();
    }
    mText.reserve(characters);
    mCellEnds.reserve(cells);
    mRecordStarts.reserve(table.rows.size());
    for (const QVariantList &row : table.rows) {
        // The record starts at the next cell index, before any of its cells are added; a record
        // with no values gets the same start as the next one.
        mRecordStarts.append(mCellEnds.size());
        for (const QVariant &v : row) {
            mText.append(listValueText(v));
            mCellEnds.append(mText.size());
        }
    }
}

int CompactRecords::fieldIndex(const QString &field) const
{
    for (int i = 0; i < mFields.size(); ++i) {
        if (mFields.at(i).name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void CompactRecords::append(const QStringList &values)
{
    mRecordStarts.append(mCellEnds.size());
    for (const QString &v : values) {
        mText.append(v);
        mCellEnds.append(mText.size());
    }
}

void CompactRecords::squeeze()
{
    mText.squeeze();
    mCellEnds.squeeze();
    mRecordStarts.squeeze();
}

QStringView CompactRecords::value(int record, int field) const
{
    if (record < 0 || record >= mRecordStarts.size() || field < 0)
        return {};
    const qsizetype first = mRecordStarts.at(record);
    // Example: records of 3 and 2 cells give mRecordStarts [0,3] and five cell ends, so record 1
    // ends at cell 5.
    const qsizetype end = record + 1 < mRecordStarts.size() ? mRecordStarts.at(record + 1)
                                                              : mCellEnds.size();
    const qsizetype cell = first + field;
    // A field past the record's own cells, as in a short record, reads as empty.
    if (cell >= end)
        return {};
    // Example: texts "ab", "", "cde" give ends [2,2,5]; value(0,2) starts at 2 and takes 3
    // characters.
    const qsizetype from = cell > 0 ? mCellEnds.at(cell - 1) : 0;
    return QStringView(mText).sliced(from, mCellEnds.at(cell) - from);
}

DataTable CompactRecords::toTable() const
{
    DataTable table;
    table.name = name;
    table.warnings = warnings;
    table.fields = mFields;
    table.rows.reserve(recordCount());
    for (int r = 0; r < recordCount(); ++r) {
        QVariantList row;
        row.reserve(mFields.size());
        for (int f = 0; f < mFields.size(); ++f) {
            const QStringView v = value(r, f);
            // Only fields up to fieldCount are read, so values past the last field are not in the
            // table.
            row.append(v.isEmpty() ? QVariant() : QVariant(v.toString()));
        }
        table.rows.append(std::move(row));
    }
    return table;
}

Result<CompactRecords> readDataListCompact(const QString &path, const QString &tableName)
{
    if (dataListFormat(path) != DataListFormat::Text) {
        Result<DataTable> table = readDataList(path, tableName);
        if (!table)
            return table.error();
        return CompactRecords(table.value());
    }
    // This path skips readDataList, which makes the same check, so it is made here.
    if (Status s = checkRegularFile(path); !s)
        return s.error();
    return readTextFileCompact(path);
}

} // namespace quill
