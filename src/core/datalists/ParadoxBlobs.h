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

// The exact decimal text of a BCD value: 17 bytes, the sign in the top bit of the first byte
// (set: positive; a negative value has all its digits complemented), then 32 digits of four bits
// each, the last `decimals` of them (the field's size in the header) after the point. Trailing
// zeros of the fraction are left out. Tables written from binary floating point hold only the
// 18 or 19 digits the converter made, followed by bytes that are no digits: such a value is
// given as the shortest decimal that stands for the same double (0.1229999999999999980 is
// 0.123), which is the number the user typed. Nothing when the bytes hold no digit at all.
std::optional<QString> paradoxBcdText(const uchar *bytes, int decimals);

// The text of a formatted memo's blob: a header that gives the text's length (with its closing
// zero), the text, then the formatting runs (fonts, sizes), which are left out. Nothing when
// the blob does not have that layout.
std::optional<QByteArray> formattedMemoText(const QByteArray &blob);

class ParadoxBlobFile {
public:
    // The .mb beside a table (any letter case of the extension); none when it is missing or
    // tablePath is empty.
    explicit ParadoxBlobFile(const QString &tablePath);

    // The value of a memo, BLOB or graphic field of fieldLength bytes at data; nothing when it
    // cannot be read (problem() then says why: the first problem met is kept).
    std::optional<QByteArray> read(const char *data, int fieldLength, bool graphic);

    // Counts a value that cannot be read; the first problem is kept.
    std::nullopt_t noteDamaged(const QString &problem);
    int damagedCount() const { return mDamaged; }
    QString problem() const { return mProblem; }

private:
    QFile mFile;
    const uchar *mData = nullptr;
    qint64 mSize = 0;
    int mDamaged = 0;
    QString mProblem;
};

} // namespace quill
