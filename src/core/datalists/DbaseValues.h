// Values of dBase fields from their bytes in a record, for every type of dBase III to 7,
// FoxPro and Visual FoxPro.
#pragma once

#include "DataTable.h"
#include "DbaseLayout.h"

#include <QVariant>

namespace quill {

// How a field of the header is listed, and what a write-back in place would make of it.
struct DbaseFieldKind {
    FieldType type = FieldType::Text;
    bool memo = false;     // its value lives in the memo file (the field holds a block number)
    bool binary = false;   // bytes, not text (a picture, an OLE object, a varbinary)
    QString lostOnWriting; // the type as the file names it, when the writer cannot make it
};

DbaseFieldKind dbaseFieldKind(const DbaseFieldLayout &field, const DbaseLayout &layout);

// The text of a character value: trailing blanks and NULs go, leading blanks stay.
QByteArray dbaseCharacterBytes(const char *data, int width);

// A logical value: Y y T t true, N n F f false, ? or blank empty. ok is false (and the value
// empty) for any other byte.
QVariant dbaseLogical(char c, bool *ok);

// The value of a field that is neither text nor memo (numbers, logicals, dates, Visual
// FoxPro and dBase 7 binary numbers and times) from its width bytes; null when the field is
// blank. type: how the field is listed (dbaseFieldKind). *unreadable is set when the bytes
// are no value of the type (shown empty).
QVariant dbaseValue(const DbaseFieldLayout &field, const DbaseLayout &layout, FieldType type,
                    const char *data, bool *unreadable);

} // namespace quill
