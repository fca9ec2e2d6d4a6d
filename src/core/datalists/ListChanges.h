// What the user changed in a list since it was read: the cells changed, the records deleted and
// the records added, each record named by its key in the file (DataTable::rowKeys). A write-back
// hands exactly this to the list's format, which changes those parts of the file and nothing
// else: a list is a user's own file, and other programs keep their own things in it (styles,
// formulas, triggers, deleted records, the file's encoding and quoting).
#pragma once

#include "DataTable.h"
#include "Result.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace quill {

struct CellChange {
    int field = -1;  // index into the fields as read
    QVariant value;  // the new value (a null QVariant empties the cell)
};

struct ChangedRecord {
    qint64 key = -1;  // the record's key as read (DataTable::rowKeys)
    int record = 0;   // its number as the manager shows it, from 1, for messages
    int readRow = -1; // its row in the table as read
    QList<CellChange> cells;
};

struct NewRecord {
    int record = 0;       // its number as the manager shows it, from 1, for messages
    QVariantList values;  // one per field as read
};

struct ListChanges {
    QList<ChangedRecord> changed;
    QList<qint64> deleted;  // keys of the records deleted
    QList<int> deletedReadRows; // their rows in the table as read
    QList<NewRecord> appended; // added records, in the order shown; a file adds them at its end
    bool isEmpty() const { return changed.isEmpty() && deleted.isEmpty() && appended.isEmpty(); }
};

// What the user changed in the fields themselves: renamed fields (by their index as read) and
// fields added after the last one. A change of a field's size or kind is noted apart: formats
// without field widths (text lists, SQLite) have nothing to write for it.
struct FieldStructureChange {
    QList<QPair<int, QString>> renames;
    QList<DataField> added;
    bool retyped = false;
    bool isEmpty() const { return renames.isEmpty() && added.isEmpty() && !retyped; }
};

// The field changes that turn read's fields into now's; an error when fields were removed or
// moved, which no list's own file is rewritten for.
Result<FieldStructureChange> fieldStructureChange(const DataTable &read, const DataTable &now);

// The changes that turn read into now. nowKeys holds the key of each row of now (-1 for a row
// added since). Fails, in both languages, when the fields themselves changed (added, removed,
// renamed): the fields are written back first (fieldStructureChange).
Result<ListChanges> listChanges(const DataTable &read, const DataTable &now, const QList<qint64> &nowKeys);

// A write-back refusal: the plain message for the command line, the Korean one for the editor.
Error writeBackRefusal(const QString &path, const QString &plain, const QString &korean);

} // namespace quill
