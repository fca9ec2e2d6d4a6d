// Memo, BLOB and graphic values of Paradox tables: the start of each value lives in the
// record, longer values in the .mb file beside the table. pxlib's own blob file reader trusts
// the sizes in the file (a damaged .mb smashes its stack), so the .mb is read here, every
// offset and length checked against the file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace quill {

class ParadoxBlobFile {
public:
    // The .mb beside a table (any letter case of the extension); none when it is missing or
    // tablePath is empty.
    explicit ParadoxBlobFile(const QString &tablePath);

    // The value of a memo, BLOB or graphic field of fieldLength bytes at data; nothing when it
    // cannot be read (problem() then says why: the first problem met is kept).
    std::optional<QByteArray> read(const char *data, int fieldLength, bool graphic);

    int damagedCount() const { return mDamaged; }
    QString problem() const { return mProblem; }

private:
    std::nullopt_t damaged(const QString &problem);

    QFile mFile;
    const uchar *mData = nullptr;
    qint64 mSize = 0;
    int mDamaged = 0;
    QString mProblem;
};

} // namespace quill
