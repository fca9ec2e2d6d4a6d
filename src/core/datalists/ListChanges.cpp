// What the user changed in a list since it was read.
#include "ListChanges.h"

#include "FileSupport.h"

#include <QHash>

namespace quill {

Error writeBackRefusal(const QString &path, const QString &plain, const QString &korean)
{
    Error error = fileError(path, plain);
    error.korean = korean;
    return error;
}

namespace {

// The same fields by name and place; widths and kinds are the structure's business.
bool sameFields(const DataTable &a, const DataTable &b)
{
    if (a.fields.size() != b.fields.size())
        return false;
    for (int i = 0; i < a.fields.size(); ++i) {
        if (a.fields.at(i).name != b.fields.at(i).name)
            return false;
    }
    return true;
}

// Equal as stored: an unchanged cell keeps its value; a value typed again the same compares
// equal even when the editor hands it back as text of the same number or date.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // A null value equals only another null, so emptying a cell counts as a change.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.typeId() == b.typeId())
        return a == b;
    // Values of different types are equal when their list text is the same.
    return listValueText(a) == listValueText(b);
}

} // namespace

Result<FieldStructureChange> fieldStructureChange(const DataTable &read, const DataTable &now)
{
    // Only removal is refused here; a name that differs at the same index is taken as a rename.
    if (now.fields.size() < read.fields.size())
        return Error(QStringLiteral("fields of the list were removed; a list's own file keeps its fields "
                                    "(save the list as a new file instead)"));
    FieldStructureChange change;
    for (int i = 0; i < read.fields.size(); ++i) {
        const DataField &was = read.fields.at(i), &is = now.fields.at(i);
        if (was.name != is.name)
            change.renames.append({i, is.name});
        // A change of type or size in any field sets retyped once for the whole list.
        if (was.type != is.type || was.size != is.size)
            change.retyped = true;
    }
    for (int i = int(read.fields.size()); i < now.fields.size(); ++i)
        change.added.append(now.fields.at(i));
    return change;
}

Result<ListChanges> listChanges(const DataTable &read, const DataTable &now, const QList<qint64> &nowKeys)
{
    if (!sameFields(read, now))
        return Error(QStringLiteral("the fields of the list changed; a list's own file keeps its fields "
                                    "(save the list as a new file instead)"));
    // Each row must have a key, or a change could not be tied to its record in the file.
    if (nowKeys.size() != now.rows.size() || read.rowKeys.size() != read.rows.size())
        return Error(QStringLiteral("the list does not know where its records are in the file"));
    // Maps each key as read to its read row; a repeated key keeps its last row, since insert
    // replaces.
    QHash<qint64, int> readRow;
    readRow.reserve(read.rowKeys.size());
    for (int i = 0; i < read.rowKeys.size(); ++i)
        readRow.insert(read.rowKeys.at(i), i);
    ListChanges changes;
    QHash<qint64, bool> kept;
    for (int r = 0; r < now.rows.size(); ++r) {
        const qint64 key = nowKeys.at(r);
        const QVariantList &values = now.rows.at(r);
        // A negative key, or one not read, makes the row new. Its values are padded with nulls or
        // cut to the field count, and r + 1 is its shown number.
        if (key < 0 || !readRow.contains(key)) {
            NewRecord added{r + 1, values};
            added.values.resize(now.fields.size());
            changes.appended.append(added);
            continue;
        }
        // Marks each read key still shown, so that the keys left unmarked after this loop are the
        // deletions.
        kept.insert(key, true);
        const int from = readRow.value(key);
        const QVariantList &before = read.rows.at(from);
        ChangedRecord record{key, r + 1, from, {}};
        for (int f = 0; f < now.fields.size(); ++f) {
            // value() gives a null QVariant past the end of a short row, so a missing value
            // compares as an empty cell.
            if (!sameValue(before.value(f), values.value(f)))
                record.cells.append({f, values.value(f)});
        }
        if (!record.cells.isEmpty())
            changes.changed.append(record);
    }
    // Deletions follow the read order, with each key and its read row at the same index in the two
    // lists.
    for (int i = 0; i < read.rowKeys.size(); ++i) {
        if (!kept.contains(read.rowKeys.at(i))) {
            changes.deleted.append(read.rowKeys.at(i));
            changes.deletedReadRows.append(i);
        }
    }
    return changes;
}

} // namespace quill
