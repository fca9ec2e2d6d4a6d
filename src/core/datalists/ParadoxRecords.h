// Adding and deleting records of a Paradox table in a copy of its bytes, as Paradox lays
// them out: records packed at the start of their block, a block's count in its header, new
// blocks linked at the end of the chain. Only the parts of the header that count records and
// blocks (and the last AutoInc number) are changed; the rest of the header stays as it is.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace quill {

struct ParadoxPlace {
    qint64 blockPos = 0; // where the record's block starts in the file
    int inBlock = 0;     // the record's place in its block, from 0
};

// Removes the records at places (any order) from file. Fails, in plain words, when the
// table's header or blocks do not add up.
QString paradoxRemoveRecords(QByteArray &file, const QList<ParadoxPlace> &places);

// Adds records (each exactly recordSize bytes) after the last one of the last block, in a
// new block when that one is full.
QString paradoxAddRecords(QByteArray &file, const QList<QByteArray> &records);

// The table's last AutoInc number in its header; setParadoxAutoInc changes it.
qint64 paradoxAutoInc(const QByteArray &file);
void setParadoxAutoInc(QByteArray &file, qint64 value);

} // namespace quill
