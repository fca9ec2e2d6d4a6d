// The layout of a dBase table as its own header states it: where each record and field
// lies, and each field's type, width and decimals. A write-back in place writes values in
// exactly this layout, so a field keeps its type and size whatever the list's types say.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace quill {

class DbaseTextCodec;

struct DbaseFieldLayout {
    QByteArray name;   // as the header spells it
    char type = 'C';   // the native type letter
    int offset = 0;    // from the start of the record (the deletion flag is byte 0)
    int width = 0;
    int decimals = 0;
    quint8 flags = 0;  // Visual FoxPro: 0x02 may be null, 0x04 binary
    // Bits of the record's _NullFlags field (Visual FoxPro), -1 when the field has none: set,
    // nullBit says the value is null, and varLengthBit says a V or Q value is shorter than the
    // field, its length in the field's last byte.
    int nullBit = -1;
    int varLengthBit = -1;
};

struct DbaseLayout {
    quint8 version = 0;
    quint8 ldid = 0;   // the language driver id (header byte 29)
    quint32 recordCount = 0;
    int headerLength = 0;
    int recordLength = 0;
    QList<DbaseFieldLayout> fields; // the table's fields, hidden system fields left out
    // Visual FoxPro's hidden _NullFlags field (width 0 when the table has none).
    DbaseFieldLayout nullFlags;
    bool isVisualFoxPro() const { return version == 0x30 || version == 0x31 || version == 0x32; }
    bool isDbase7() const { return version == 0x04 || version == 0x8C; }
    qint64 recordPos(qint64 recno) const { return qint64(headerLength) + recno * recordLength; }
};

// The header of the table at path (dBase III to 5, FoxPro, Visual FoxPro, dBase 7); fails, in
// plain words, when it does not add up, names a version this program does not read, or
// states no fields, or the file holds fewer records than the header says.
Result<DbaseLayout> readDbaseLayout(const QString &path);

// The bytes value takes in field (exactly field.width of them), or why it cannot be written:
// a text longer than the field in its code page, a number needing more digits than the
// width, a type the writer does not make (memo, binary, ...), a character the table's code
// page (codec: the one its text was read with) has not. A null value gives the field's blank.
Result<QByteArray> dbaseFieldBytes(const DbaseFieldLayout &field, const QVariant &value,
                                   const DbaseTextCodec &codec);

// The field's blank (an empty value), or an error when the type has no blank the writer
// knows (an appended record cannot leave such a field empty).
Result<QByteArray> dbaseBlank(const DbaseFieldLayout &field, quint8 version);

// Whether the writer makes values of this native type.
bool dbaseWritesType(char type);

// A number as exact decimal text with the given decimals, or empty when value is not a
// finite number. Text values must be plain decimal numbers; doubles are rounded to decimals.
QByteArray dbaseNumberText(const QVariant &value, int decimals);

} // namespace quill
