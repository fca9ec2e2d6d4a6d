// A dataset over one data list: a current record, navigation, editing with post and cancel,
// bookmarks and locate, with notifications that views follow.
#include "DataSet.h"

#include <QCoreApplication>

#include "BlockListReader.h"
#include "DataListFile.h"
#include "ServerListUrl.h"
#include "WriteBack.h"

namespace quill {

DataSet::DataSet(QObject *parent) : QObject(parent) {}

// A lazy open goes through BlockListReader and a whole open through readDataList. Both finish with
// mPath, mTableName and mStamp set, which save() needs.
Status DataSet::open(const QString &path, const QString &tableName)
{
    // The stamp is taken before reading: a change made while reading is found at write time.
    const FileStamp stamp = fileStamp(writeBackTarget(path));
    // Long text lists and SQLite tables are read as they are looked at; a list their block
    // readers refuse is read whole below, which says why it cannot be read.
    Result<std::shared_ptr<const BlockListReader>> reader = std::shared_ptr<const BlockListReader>();
    // reader starts as a success that holds a null pointer. So a path that is not opened lazily,
    // or one whose block reader fails, falls through to the whole read below.
    if (opensLazily(path))
        reader = BlockListReader::open(path, tableName);
    if (reader && reader.value()) {
        // setTable resets mLazy and clears the path, keys and stamp. So mLazy and the file's
        // details must be assigned after it, or they would be wiped.
        auto lazy = std::make_unique<LazyRows>(std::move(reader).value());
        const DataTable header = lazy->header();
        setTable(header);
        mLazy = std::move(lazy);
        resetIds(mLazy->count());
        mRead = header;
        mKeys.clear();
        mStamp = stamp;
        mPath = path;
        mTableName = tableName;
        // With mRow at -1, first() always sees the row change and sends currentChanged.
        mRow = -1;
        // A second dataChanged, because the one setTable sent came before mLazy gave the list its
        // record count.
        if (!mDisabled)
            emit dataChanged(); // now with its records
        first();
        return Status::success();
    }
    auto table = readDataList(path, tableName);
    if (!table)
        return table.error();
    // setTable clears mRead, mKeys, the stamp and the path, so those are set after it.
    setTable(table.value());
    mRead = table.value();
    // A format whose reader gives no keys is read only (its verdict says why); its rows still
    // need a key each for deleting and inserting to keep the lists in step.
    mKeys = mRead.rowKeys.size() == mRead.rows.size() ? mRead.rowKeys : QList<qint64>(mRead.rows.size(), -1);
    mStamp = stamp;
    mPath = path;
    mTableName = tableName;
    return Status::success();
}

// The copies matter because open() runs setTable, which clears mPath. Notifications are held back,
// so views get one dataChanged when the reopen ends. Example: record 50 of a list now 30 long
// becomes record 30, and record 0 (an empty list) is left where open put it.
Status DataSet::reload()
{
    if (mPath.isEmpty())
        return Error(QStringLiteral("the list has no file"));
    const int recNo = this->recNo();
    const QString path = mPath, tableName = mTableName;
    disableControls();
    const Status opened = open(path, tableName);
    if (opened && recNo > 0)
        setRecNo(qMin(recNo, recordCount()));
    enableControls();
    return opened;
}

void DataSet::setTable(const DataTable &table)
{
    // A table handed in replaces any lazy reader and every link to a file.
    mLazy.reset();
    mTable = table;
    // A table handed over whole is not the file's: it has no records in the file to change.
    mRead = DataTable();
    mKeys = QList<qint64>(table.rows.size(), -1);
    mStamp = {};
    mChangedOnDisk = false;
    resetIds(int(mTable.rows.size()));
    mPath.clear();
    mTableName.clear();
    mBuffer.clear();
    setState(State::Browse);
    mRow = -1;
    if (!mDisabled)
        emit dataChanged();
    first();
}

void DataSet::replaceTable(const DataTable &table)
{
    // A lazily opened list is read whole first, so its row count can be compared with the new
    // table's.
    if (mLazy)
        (void)readWhole(); // the records the fields are changed for, read as the table is
    // A different row count, or a closed set, goes through setTable. That clears mRead, mKeys and
    // the stamp; only the path and table name are put back.
    if (table.rows.size() != mTable.rows.size() || mState == State::Inactive) {
        const QString path = mPath, tableName = mTableName;
        setTable(table);
        setFilePath(path, tableName);
        return;
    }
    // With the same count, mRead and mKeys stay as read, so saveFields can compare the fields with
    // the file's. Setting mRow to -1 makes move() notify even on the same record.
    const int recNo = this->recNo();
    mTable = table;
    mBuffer.clear();
    setState(State::Browse);
    if (!mDisabled)
        emit dataChanged();
    mRow = -1;
    move(recNo - 1);
}

void DataSet::setFilePath(const QString &path, const QString &tableName)
{
    mPath = path;
    mTableName = tableName;
}

void DataSet::close()
{
    mLazy.reset();
    mTable = DataTable();
    mRead = DataTable();
    mKeys.clear();
    mIds.clear();
    mRow = -1;
    mEof = mBof = true;
    setState(State::Inactive);
    if (!mDisabled)
        emit dataChanged();
}

// A pending edit or insert is posted before leaving the record. Example with 5 records: row 5 sets
// eof and stays on row 4, and row -1 sets bof and stays on row 0. currentChanged is sent only when
// the row really changes.
void DataSet::move(int row)
{
    if (mState == State::Edit || mState == State::Insert)
        post();
    const int count = recordCount();
    mBof = row < 0 || count == 0;
    mEof = row >= count || count == 0;
    const int clamped = count == 0 ? -1 : qBound(0, row, count - 1);
    if (clamped != mRow) {
        mRow = clamped;
        notifyCurrent();
    }
}

void DataSet::first() { move(0); }
void DataSet::last() { move(recordCount() - 1); }
void DataSet::next() { move(mRow + 1); }
void DataSet::prior() { move(mRow - 1); }
// Unlike next() and prior(), this clears both eof and bof whenever there are records, even when
// recNo was out of range.
void DataSet::setRecNo(int recNo) { move(recNo - 1); mEof = mBof = recordCount() == 0; }

Result<int> DataSet::fieldByName(const QString &name) const
{
    const int index = mTable.fieldIndex(name);
    if (index < 0)
        return Error(QStringLiteral("Field '%1' not found").arg(name), name);
    return index;
}

// The edit buffer comes first, so value() shows values that are set but not yet posted. A lazy
// list gives a reference into LazyRows.
const QVariantList *DataSet::currentValues() const
{
    if (mState == State::Edit || mState == State::Insert)
        return &mBuffer;
    if (mLazy)
        return mRow >= 0 && mRow < recordCount() ? &mLazy->row(mRow) : nullptr;
    if (mRow < 0 || mRow >= mTable.rows.size())
        return nullptr;
    return &mTable.rows.at(mRow);
}

QVariant DataSet::value(const QString &field) const
{
    const int index = mTable.fieldIndex(field);
    const QVariantList *values = currentValues();
    // QVariantList::value gives an empty QVariant when the row is shorter than the field index.
    return index < 0 || !values ? QVariant() : values->value(index);
}

QString DataSet::asText(const QString &field) const
{
    return listValueText(value(field));
}

bool DataSet::isNull(const QString &field) const
{
    return value(field).isNull();
}

Status DataSet::setValue(const QString &field, const QVariant &value)
{
    auto index = fieldByName(field);
    if (!index)
        return index.error();
    if (mState == State::Browse)
        edit();
    // Editing can fail to start because there is no open list or current record, or because the
    // whole read failed. If the last read succeeded, the set is reported as not open; otherwise
    // the read's own error is returned.
    if (mState != State::Edit && mState != State::Insert)
        return mReadProblem ? Status(Error(QStringLiteral("the dataset is not open"))) : mReadProblem;
    mBuffer[index.value()] = value;
    return Status::success();
}

void DataSet::append()
{
    insert();
    // insert() places the record before the current one; moving mInsertAt makes post() put it
    // after the last.
    mInsertAt = recordCount();
}

void DataSet::insert()
{
    if (mState == State::Edit || mState == State::Insert)
        post();
    if (mState == State::Inactive)
        return;
    // A lazily opened list must be read whole before a record is added. When that fails, no insert
    // starts and mReadProblem keeps the reason.
    mReadProblem = readWhole();
    if (!mReadProblem)
        return;
    // The new record starts with one null value per field.
    mBuffer = QVariantList(mTable.fields.size());
    mInsertAt = qMax(mRow, 0);
    setState(State::Insert);
}

void DataSet::edit()
{
    // Editing starts only while browsing on a record, from a copy of that record.
    if (mState != State::Browse || mRow < 0)
        return;
    mReadProblem = readWhole();
    if (!mReadProblem || mRow >= mTable.rows.size())
        return;
    mBuffer = mTable.rows.at(mRow);
    setState(State::Edit);
}

Status DataSet::post()
{
    if (mState == State::Edit) {
        mTable.rows[mRow] = mBuffer;
    } else if (mState == State::Insert) {
        // The position is clamped to the current count. The new row's key is -1, which marks it as
        // added since reading, and it gets a fresh bookmark id. Example: with 3 rows and mInsertAt
        // 3, the record goes in at index 3 and becomes current.
        const int at = qBound(0, mInsertAt, recordCount());
        mTable.rows.insert(at, mBuffer);
        mKeys.insert(at, -1);
        mIds.insert(at, mNextId++);
        mRow = at;
    } else {
        return Status::success();
    }
    mBuffer.clear();
    setState(State::Browse);
    mEof = mBof = false;
    if (!mDisabled)
        emit dataChanged();
    notifyCurrent();
    // With auto-save on and a file path set, every post writes to the file.
    return mAutoSave && !mPath.isEmpty() ? save() : Status::success();
}

void DataSet::cancel()
{
    // The buffer is dropped and the stored row was never touched, so no dataChanged is needed.
    if (mState != State::Edit && mState != State::Insert)
        return;
    mBuffer.clear();
    setState(State::Browse);
}

Status DataSet::deleteRecord()
{
    // cancel() first, so a pending edit is dropped rather than posted.
    cancel();
    if (Status whole = readWhole(); !whole)
        return whole;
    if (mRow < 0 || mRow >= recordCount())
        return Error(QStringLiteral("there is no record to delete"));
    // mTable.rows, mKeys and mIds are removed at the same index to keep them aligned.
    mTable.rows.removeAt(mRow);
    mKeys.removeAt(mRow);
    mIds.removeAt(mRow);
    // Deleting the last of 3 records (row 2) makes row 1 current. Deleting the only record leaves
    // mRow at -1 with eof and bof set.
    if (mRow >= recordCount())
        mRow = recordCount() - 1;
    mEof = mBof = recordCount() == 0;
    if (!mDisabled)
        emit dataChanged();
    notifyCurrent();
    return mAutoSave && !mPath.isEmpty() ? save() : Status::success();
}

DataSet::Bookmark DataSet::bookmark() const
{
    // Ids start at 1, so 0 means no record. An id stays with its row through inserts and deletes,
    // so gotoBookmark finds the same record after rows shift.
    return mRow >= 0 && mRow < mIds.size() ? mIds.at(mRow) : 0;
}

bool DataSet::gotoBookmark(Bookmark bookmark)
{
    const qsizetype row = mIds.indexOf(bookmark);
    if (bookmark == 0 || row < 0)
        return false;
    move(int(row));
    return true;
}

bool DataSet::locate(const QString &field, const QString &value)
{
    const int index = mTable.fieldIndex(field);
    if (index < 0)
        return false;
    // Rows are read through rowValues, so a lazy list is searched without being read whole. Each
    // value is compared by its text form, and the first match wins.
    for (int r = 0; r < recordCount(); ++r) {
        if (listValueText(rowValues(r).value(index)).compare(value, Qt::CaseInsensitive) == 0) {
            move(r);
            return true;
        }
    }
    return false;
}

void DataSet::disableControls()
{
    ++mDisabled;
}

void DataSet::enableControls()
{
    // The calls nest. Only the last enableControls sends one dataChanged, whether or not anything
    // changed, plus currentChanged if a move was held back. State changes made meanwhile are not
    // sent again.
    if (mDisabled > 0 && --mDisabled == 0) {
        emit dataChanged();
        if (mPending)
            emit currentChanged(recNo());
        mPending = false;
    }
}

void DataSet::notifyCurrent()
{
    if (mDisabled)
        mPending = true;
    else
        emit currentChanged(recNo());
}

void DataSet::setState(State state)
{
    if (mState == state)
        return;
    mState = state;
    if (!mDisabled)
        emit stateChanged(state);
}

namespace {

bool sameStructure(const DataTable &a, const DataTable &b)
{
    if (a.fields.size() != b.fields.size())
        return false;
    for (int i = 0; i < a.fields.size(); ++i) {
        const DataField &x = a.fields.at(i), &y = b.fields.at(i);
        // Fields are compared position by position, so a field that was only moved counts as a
        // change.
        if (x.name != y.name || x.type != y.type || x.size != y.size)
            return false;
    }
    return true;
}

} // namespace

Status DataSet::saveFields(StampCheck stampCheck)
{
    if (sameStructure(mRead, mTable))
        return Status::success();
    // fieldStructureChange may refuse a field change. The refusal gets the path and a Korean
    // message telling the user to save under another name.
    auto change = fieldStructureChange(mRead, mTable);
    if (!change) {
        Error error = change.error();
        error.where = mPath;
        error.korean = QCoreApplication::translate("DataLists", "필드를 지우거나 옮긴 목록은 원래 파일에 다시 쓰지 않습니다. 다른 이름으로 "
                                      "저장하십시오.");
        return error;
    }
    // Writes the field change, checked against the stamp taken when the list was read.
    // mChangedOnDisk is passed in, so the write can report a changed file.
    if (Status s = writeBackFields(mPath, mTableName, mRead, change.value(), mStamp, stampCheck, &mChangedOnDisk); !s)
        return s;
    // The file's fields as they are now, for the records' own changes that follow.
    const FileStamp stamp = fileStamp(writeBackTarget(mPath));
    auto again = readDataList(mPath, mTableName);
    if (!again)
        return again.error();
    if (again.value().rowKeys != mRead.rowKeys)
        return writeBackRefusal(mPath, QStringLiteral("the list changed while its fields were written; read it again"),
                                QCoreApplication::translate("DataLists", "필드를 쓰는 동안 목록이 바뀌었습니다. 다시 읽으십시오."));
    mRead = again.value();
    mStamp = stamp;
    return Status::success();
}

WriteBackVerdict DataSet::writeBackVerdict() const
{
    if (mPath.isEmpty())
        return {QCoreApplication::translate("DataLists", "목록에 파일이 없습니다."), QStringLiteral("the list has no file")};
    // A server's table has no file stamp; a change of its fields is refused when written.
    if (!mStamp.isValid() && !isServerListUrl(mPath))
        return {QCoreApplication::translate("DataLists", "필드 구성이 바뀐 목록은 원래 파일에 다시 쓰지 않습니다. 다른 이름으로 "
                               "저장하십시오."),
                QStringLiteral("the list's fields changed; save it as a new file")};
    return listWriteBackVerdict(mPath, mTableName, mRead);
}

bool DataSet::hasUnsavedChanges() const
{
    if (mState == State::Edit || mState == State::Insert)
        return true;
    // An untouched lazy list has no changes, because any change reads it whole first.
    if (mLazy)
        return false; // no record was changed: the first change reads the list whole
    auto changes = listChanges(mRead, mTable, mKeys);
    // A listChanges error counts as unsaved changes.
    return !changes || !changes.value().isEmpty();
}

Status DataSet::save(StampCheck stampCheck)
{
    // The order is verdict, then fields, then records, then a reread. Each step stops the save on
    // failure, and the fields go first so the records are written against the file's new fields.
    mChangedOnDisk = false;
    if (mPath.isEmpty())
        return Error(QStringLiteral("the list has no file"));
    if (const WriteBackVerdict verdict = writeBackVerdict(); !verdict.writable())
        return writeBackRefusal(mPath, verdict.plain, verdict.korean);
    if (Status fields = saveFields(stampCheck); !fields)
        return fields;
    auto changes = listChanges(mRead, mTable, mKeys);
    if (!changes) {
        Error error = changes.error();
        error.where = mPath;
        error.korean = QCoreApplication::translate("DataLists", "필드 구성이 바뀐 목록은 원래 파일에 다시 쓰지 않습니다. 다른 이름으로 "
                                      "저장하십시오.");
        return error;
    }
    if (changes.value().isEmpty())
        return Status::success();
    const Status written = writeBackChanges(mPath, mTableName, mRead, changes.value(), mStamp, stampCheck,
                                            &mChangedOnDisk);
    if (!written)
        return written;
    // Read again: records added get their keys in the file, and what another program keeps in
    // the file (computed columns, defaults) shows as the file now holds it.
    return reload();
}

} // namespace quill
