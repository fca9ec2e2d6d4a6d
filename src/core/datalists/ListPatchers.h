// Each format's part of a write-back (ListWriteBack.h): whether the list can be written back in
// place, and applying the changes. path is the real file (links already followed) and has been
// checked to be a regular, writable file unchanged since read was read. Values that do not fit
// their field are refused, naming the record and field, before anything is written.
#pragma once

#include "ListChanges.h"
#include "WriteBack.h"

namespace quill {

WriteBackVerdict sqliteWriteBackVerdict(const QString &path, const QString &tableName, const DataTable &read);
Status patchSqliteFile(const QString &path, const QString &tableName, const DataTable &read,
                       const ListChanges &changes);

WriteBackVerdict dbaseWriteBackVerdict(const QString &path, const DataTable &read);
Status patchDbaseFile(const QString &path, const DataTable &read, const ListChanges &changes);

WriteBackVerdict paradoxWriteBackVerdict(const QString &path, const DataTable &read);
Status patchParadoxFile(const QString &path, const DataTable &read, const ListChanges &changes);

WriteBackVerdict textWriteBackVerdict(const QString &path, const DataTable &read);
Status patchTextFile(const QString &path, const DataTable &read, const ListChanges &changes);

// Fields renamed or added in place (text lists and SQLite tables; other formats refuse).
Status patchTextFields(const QString &path, const DataTable &read, const FieldStructureChange &change);
Status patchSqliteFields(const QString &path, const QString &tableName, const DataTable &read,
                         const FieldStructureChange &change);

WriteBackVerdict xlsxWriteBackVerdict(const QString &path, const QString &sheet, const DataTable &read);
Status patchXlsxFile(const QString &path, const QString &sheet, const DataTable &read,
                     const ListChanges &changes);

} // namespace quill
