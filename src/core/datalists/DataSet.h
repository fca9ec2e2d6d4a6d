// A dataset over one data list: a current record, navigation, editing with post and cancel,
// bookmarks and locate, with notifications that views follow.
#pragma once

#include "DataTable.h"
#include "LazyRows.h"
#include "ListWriteBack.h"
#include "Result.h"

#include <QObject>
#include <QVariant>

namespace quill {

// A long text list or SQLite table is opened lazily: its records are read from the file as
// they are looked at (LazyRows), so a list of a million records opens at once and holds only
// the blocks shown. The first change to its records (an edit, insert or delete) or a use of
// the whole table (table(): search, sort, sending rows) reads it whole, as the other formats
// are read on opening, and a write-back then compares the list as read with the list as
// changed, as for them. A list another program changed since it was shown is read again at
// that point and the change refused (see readWhole()).
class DataSet : public QObject {
    Q_OBJECT
public:
    // Lists from this size on are opened lazily; shorter ones are read whole, which costs less
    // than a second and lets a write-back compare with exactly what was read on opening.
    static constexpr qint64 LazyListBytes = qint64(4) * 1024 * 1024;
    static bool opensLazily(const QString &path);

    enum class State { Inactive, Browse, Edit, Insert };
    using Bookmark = quint64;

    explicit DataSet(QObject *parent = nullptr);

    // Opens a list file (table or sheet name for files with several); closes any open one.
    Status open(const QString &path, const QString &tableName = {});
    // Shows a table held in memory; save() then needs a path given to open() or setFilePath().
    void setTable(const DataTable &table);
    // The same records with changed fields (a field added, renamed or resized by the field
    // dialog): the list stays the file's, and save() writes the fields back where the format can.
    void replaceTable(const DataTable &table);
    void close();
    bool isOpen() const { return mState != State::Inactive; }
    State state() const { return mState; }
    // Every record: a lazily opened list is read whole first (see above); header() when only
    // the fields, name or warnings are wanted.
    const DataTable &table();
    // The fields, name, warnings and code page of the list; its records only when read whole.
    const DataTable &header() const { return mTable; }
    // The values of row (from 0) as the table holds them, read from the file when the list is
    // opened lazily; empty outside the list.
    const QVariantList &rowValues(int row) const;
    // True while the records are read from the file as they are looked at.
    bool isLazy() const { return bool(mLazy); }
    QString filePath() const { return mPath; }
    void setFilePath(const QString &path, const QString &tableName = {});

    // Navigation; eof() is true after moving past the last record, bof() before the first.
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return mEof; }
    bool bof() const { return mBof; }
    int recordCount() const { return mLazy ? mLazy->count() : int(mTable.rows.size()); }
    int recNo() const { return mRow + 1; } // 1-based; 0 when empty
    void setRecNo(int recNo);

    int fieldCount() const { return int(mTable.fields.size()); }
    DataField field(int index) const { return mTable.fields.value(index); }
    // Letter case ignored; a missing name is an error.
    Result<int> fieldByName(const QString &name) const;

    QString asText(const QString &field) const;
    QVariant value(const QString &field) const;
    bool isNull(const QString &field) const;
    // Writes into the record being edited or inserted (edit() is implied when browsing).
    Status setValue(const QString &field, const QVariant &value);
    Status setText(const QString &field, const QString &text) { return setValue(field, text); }

    void append();
    void insert();
    void edit();
    Status post();
    void cancel();
    Status deleteRecord();

    Bookmark bookmark() const;
    bool gotoBookmark(Bookmark bookmark);
    void freeBookmark(Bookmark) {}
    // Moves to the first record whose field equals value, letter case ignored.
    bool locate(const QString &field, const QString &value);

    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return mDisabled > 0; }

    // Writes the user's changes since the list was read into its file: only the records changed,
    // added or deleted, in the file's own format, or a refusal saying why (nothing written).
    // A file another program changed since it was read is refused (changedSinceSave() then
    // tells) unless stampCheck is Ignore. After a write the list is read again from the file.
    // Posting writes through when autoSave is on.
    Status save(StampCheck stampCheck = StampCheck::Check);
    bool changedSinceSave() const { return mChangedOnDisk; }
    // Reads the list again from its file, keeping the current record's number; unsaved changes
    // are dropped.
    Status reload();
    // Why the list's file cannot be written back, in both languages; writable when it can.
    WriteBackVerdict writeBackVerdict() const;
    // True when records were changed, added or deleted since the list was read or saved.
    bool hasUnsavedChanges() const;
    void setAutoSave(bool on) { mAutoSave = on; }

signals:
    void currentChanged(int recNo);   // the current record moved
    void dataChanged();               // records were added, changed or removed, or a list opened
    void stateChanged(quill::DataSet::State state);

private:
    void move(int row);
    // Reads a lazily opened list whole, keeping the current record. Fails when the file cannot
    // be read any more (the list then has no records), or when another program changed it
    // since it was opened or its records shown (the list then shows the file as it is now).
    Status readWhole();
    void resetIds(int count);
    Status saveFields(StampCheck stampCheck);
    void setState(State state);
    void notifyCurrent();
    const QVariantList *currentValues() const;

    DataTable mTable;
    std::unique_ptr<LazyRows> mLazy; // while the list is read as looked at
    Status mReadProblem;             // why the last whole reading for a change failed
    DataTable mRead;       // the list as read from its file, with the keys of its records
    QList<qint64> mKeys;   // the key in the file of each row of mTable; -1 for a row added since
    FileStamp mStamp;      // the file as it was when read
    bool mChangedOnDisk = false;
    QList<Bookmark> mIds; // a stable id per row, for bookmarks
    Bookmark mNextId = 1;
    QString mPath;
    QString mTableName;
    State mState = State::Inactive;
    int mRow = -1;
    bool mEof = true;
    bool mBof = true;
    QVariantList mBuffer; // the record being edited or inserted
    int mInsertAt = -1;
    int mDisabled = 0;
    bool mPending = false;
    bool mAutoSave = true;
};

} // namespace quill
