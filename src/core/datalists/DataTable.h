// The in-memory table every data list reader fills and every writer takes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace quill {

enum class FieldType { Text, Integer, Float, Boolean, Date, DateTime, Memo, Binary };

struct DataField {
    DataField() = default;
    // Lists build fields as {name, type, size} everywhere; the note below is the readers' own.
    DataField(const QString &fieldName, FieldType fieldType = FieldType::Text, int fieldSize = 0)
        : name(fieldName), type(fieldType), size(fieldSize)
    {
    }

    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // characters for Text; 0 means "not stated"
    // The field's type in its file when the list's own writer cannot put it back as it was
    // read (a dBase memo, a Paradox BCD number or picture, an Excel formula column), e.g.
    // "dBase memo (M)"; empty when a write-back keeps it. A list with such a field is not
    // written back (see WriteBack.h), except a dBase or Paradox table: changed in place, it
    // keeps such a field as it is and refuses only a change to it.
    QString keptOnlyByReading;
};

struct DataTable {
    QString name;
    QList<DataField> fields;
    QList<QVariantList> rows; // each row holds one value per field; a null QVariant is an empty cell
    // What reading the list changed or noticed (renamed columns, rows longer than the header),
    // in plain words for the user; the list opened all the same.
    QStringList warnings;
    // The text encoding the file states when it is not its format's default ("UTF-8" for a
    // dBase table marked so); a write-back keeps it.
    QString codePage;
    // The key of each row in its file, for a write-back that changes only the records the user
    // changed (SQLite rowid, dBase or Paradox record number, the record's place in a text list,
    // the worksheet row): one per row, or empty when the format is not written back in place.
    QList<qint64> rowKeys;

    // Case-insensitive lookup; -1 when there is no such field.
    int fieldIndex(const QString &name) const;
    int rowCount() const { return int(rows.size()); }
    int columnCount() const { return int(fields.size()); }
    // The value at (row, field) as text; empty for null or out of range.
    QString text(int row, int field) const;
    // Widest text of each field over all rows, in characters (at least 1).
    int widestText(int field) const;
};

// The text of a value as lists show it: binary values (pictures, BLOBs) read as "(binary)".
QString listValueText(const QVariant &value);

// Display name of a field type ("Text", "Integer", ...), used by listings.
QString fieldTypeName(FieldType type);

} // namespace quill
