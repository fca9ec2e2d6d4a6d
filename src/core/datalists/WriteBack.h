// Whether a list can be written to a file without losing what the user put in it. Every
// write of the lists goes through one generic writer per format, which knows only the field
// types of DataTable; this is where a write that would drop or cut a value is caught before
// it happens, not found out later.
#pragma once

#include "DataListFile.h"
#include "DataTable.h"

#include <QList>
#include <QString>

namespace quill {

struct FieldLoss {
    QString field;
    QString type;    // the field's type in its file, or what goes wrong ("text over 254 bytes")
    QString shown;   // type for the editor: what goes wrong in the user's language
};

// Fields that writing table to a file of format would not keep as they are. A write-back over
// the list's own file (writeBack) also loses the fields its reader could read but its writer
// cannot make (DataField::keptOnlyByReading), except in dBase and Paradox tables, which are
// changed in place and keep such fields as they are; any write loses binary values in formats that
// hold only text, and texts longer than or outside the code page of dBase and Paradox fields.
QList<FieldLoss> fieldsLostWriting(const DataTable &table, DataListFormat format, bool writeBack);

// Why a list read from path cannot be written back over it, in the user's language and in
// plain text for the command line; both empty when it can.
struct WriteBackVerdict {
    QString korean;
    QString plain;
    bool writable() const { return plain.isEmpty(); }
};
WriteBackVerdict writeBackVerdict(const DataTable &table, const QString &path);

} // namespace quill
