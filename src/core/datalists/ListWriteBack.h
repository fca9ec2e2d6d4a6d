// Writing a user's edits back into the list's own file: only the records changed, added or
// deleted, in the file's own format, or a refusal that says why before anything is written.
#pragma once

#include "ListChanges.h"
#include "WriteBack.h"

#include <QDateTime>

namespace quill {

// What identifies the content of a file as it was read: when any of it differs at write time,
// another program changed the file since (a record appended by another program must not be
// lost to this write-back).
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedNs = 0; // modification time in nanoseconds
    quint64 inode = 0;
    quint64 device = 0;
    bool isValid() const { return size >= 0; }
    bool operator==(const FileStamp &o) const
    {
        return size == o.size && modifiedNs == o.modifiedNs && inode == o.inode && device == o.device;
    }
    bool operator!=(const FileStamp &o) const { return !(*this == o); }
};

// The stamp of the file path names (through symbolic links); invalid when it cannot be read.
FileStamp fileStamp(const QString &path);

// False for a file the user may not or does not mean to write: no write permission, or no write
// bit at all in its mode (a file made read-only stays so also for root, who could write it).
bool userMayWrite(const QString &path);

// The file a write-back changes: a symbolic link is written through (its target changes, the
// link stays).
QString writeBackTarget(const QString &path);

// Whether the list read from path (table: the sheet or table; read: as read, with its row
// keys) can be written back in place, and if not why, in both languages. Formats that cannot
// keep every part of the file the user did not change say so here and the list opens read-only.
WriteBackVerdict listWriteBackVerdict(const QString &path, const QString &tableName, const DataTable &read);

enum class StampCheck { Check, Ignore };

// Applies changes to the list read from path. The file is checked first: a regular file the
// user may write, and unchanged since it was read (stamp), unless stampCheck says to write over
// another program's change. changedSinceRead, when given, is set when that check failed.
Status writeBackChanges(const QString &path, const QString &tableName, const DataTable &read,
                        const ListChanges &changes, const FileStamp &stamp,
                        StampCheck stampCheck = StampCheck::Check, bool *changedSinceRead = nullptr);

// Applies a change of the fields themselves (renamed, added) to the list read from path, with
// the checks of writeBackChanges. Text lists and SQLite tables take it; other formats refuse,
// naming 다른 이름으로 저장. A change of widths or kinds alone writes nothing where the format
// has none (text, SQLite) and is refused elsewhere.
Status writeBackFields(const QString &path, const QString &tableName, const DataTable &read,
                       const FieldStructureChange &change, const FileStamp &stamp,
                       StampCheck stampCheck = StampCheck::Check, bool *changedSinceRead = nullptr);

} // namespace quill
