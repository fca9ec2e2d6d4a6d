// The lazily opened list of a dataset: its records as looked at, and its whole reading when a
// change or a use of the whole table needs every record.
#include "DataSet.h"

#include "DataListFile.h"
#include "WriteBack.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quill {

bool DataSet::opensLazily(const QString &path)
{
    return QFileInfo(path).size() >= LazyListBytes;
}

const DataTable &DataSet::table()
{
    if (mLazy)
        (void)readWhole(); // on failure the list has no records: nothing indexes past them
    return mTable;
}

const QVariantList &DataSet::rowValues(int row) const
{
    static const QVariantList none;
    if (mLazy)
        return mLazy->row(row);
    return row >= 0 && row < mTable.rows.size() ? mTable.rows.at(row) : none;
}

void DataSet::resetIds(int count)
{
    mIds.clear();
    mIds.reserve(count);
    for (int i = 0; i < count; ++i)
        mIds.append(mNextId++);
}

Status DataSet::readWhole()
{
    if (!mLazy)
        return Status::success();
    // The stamp is taken before reading, as open() takes it.
    const FileStamp now = fileStamp(writeBackTarget(mPath));
    auto table = readDataList(mPath, mTableName);
    if (!table) {
        // The file cannot be read any more: the list shows no records rather than some.
        mLazy.reset();
        mTable.rows.clear();
        mRead = mTable;
        mKeys.clear();
        resetIds(0);
        mRow = -1;
        mEof = mBof = true;
        if (!mDisabled)
            emit dataChanged();
        notifyCurrent();
        return table.error();
    }
    const bool same = now == mStamp && mLazy->showsTheSameAs(table.value());
    mLazy.reset();
    mTable = table.value();
    mRead = table.value();
    mKeys = mRead.rowKeys.size() == mRead.rows.size() ? mRead.rowKeys : QList<qint64>(mRead.rows.size(), -1);
    if (same)
        return Status::success();
    // Another program changed the list since it was shown: the list now shows the file as it
    // is (read again, as reload() would) and the change asked for is not made, so that it
    // never lands in another record or over a value the user has not seen.
    mStamp = now;
    resetIds(int(mTable.rows.size()));
    mRow = qMin(mRow, recordCount() - 1);
    mEof = mBof = recordCount() == 0;
    if (!mDisabled)
        emit dataChanged();
    notifyCurrent();
    Error changed(QStringLiteral("the list changed since it was shown; it was read again, make the change again"),
                  mPath);
    changed.korean = QCoreApplication::translate("DataLists", "목록을 보여 준 뒤에 다른 프로그램이 파일을 바꾸어 다시 읽었습니다. 바꿀 내용을 다시 "
                                    "입력하십시오.");
    return changed;
}

} // namespace quill
