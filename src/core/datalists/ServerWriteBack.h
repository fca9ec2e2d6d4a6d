// Writing a user's changed cells back into a table on a database server: only when the table
// has a primary key and the URL turns writing on (write=on), each changed record found by its
// key as read, all in one transaction (all or nothing).
#pragma once

#include "ListChanges.h"
#include "WriteBack.h"

namespace quill {

// Whether the list read from url (read: as read, with its row keys) takes a write-back.
WriteBackVerdict serverWriteBackVerdict(const QString &url, const DataTable &read);

// Writes the changed cells; records added or deleted are refused (a server's table has rules
// of its own for both), as is a record whose key is no longer there.
Status writeBackServerChanges(const QString &url, const DataTable &read, const ListChanges &changes);

} // namespace quill
