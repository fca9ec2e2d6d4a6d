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

struct DbaseFieldLayout {
    QByteArray name;   // as the header spells it
    char type = 'C';   // the native type letter
    int offset = 0;    // from the start of the record (the deletion flag is byte 0)
    int width = 0;
    int decimals = 0;
};

struct DbaseLayout {
    quint8 version = 0;
    quint32 recordCount = 0;
    int headerLength = 0;
    int recordLength = 0;
    QList<DbaseFieldLayout> fields;
    qint64 recordPos(qint64 recno) const { return qint64(headerLength) + recno * recordLength; }
};

// The header of the table at path; fails, in plain words, when it does not add up.
Result<DbaseLayout> readDbaseLayout(const QString &path);

// The bytes value takes in field (exactly field.width of them), or why it cannot be written:
// a text longer than the field in its code page, a number needing more digits than the
// width, a type the writer does not make (memo, binary, ...). utf8: the table's text is UTF-8,
// else CP949. A null value gives the field's blank.
Result<QByteArray> dbaseFieldBytes(const DbaseFieldLayout &field, const QVariant &value, bool utf8);

// The field's blank (an empty value), or an error when the type has no blank the writer
// knows (an appended record cannot leave such a field empty).
Result<QByteArray> dbaseBlank(const DbaseFieldLayout &field, quint8 version);

// Whether the writer makes values of this native type.
bool dbaseWritesType(char type);

// A number as exact decimal text with the given decimals, or empty when value is not a
// finite number. Text values must be plain decimal numbers; doubles are rounded to decimals.
QByteArray dbaseNumberText(const QVariant &value, int decimals);

} // namespace quill
