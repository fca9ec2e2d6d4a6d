// Memo, BLOB and graphic values of Paradox tables, from the record and the .mb file.
#include "ParadoxBlobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace quill {
namespace {

quint32 le32(const uchar *p)
{
    return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
}

// Block kinds of the .mb file.
constexpr uchar SingleBlock = 2;      // one value over one or more 4 KB chunks
constexpr uchar SuballocatedBlock = 3; // up to 64 small values, found through an index

constexpr int BcdDigits = 32;
// Converting a double gives this many significant digits at least; fewer digits before bytes
// that are no digits are not a converted double, and are given as they are.
constexpr int DoubleDigits = 17;

} // namespace

std::optional<QString> paradoxBcdText(const uchar *bytes, int decimals)
{
    decimals = qBound(0, decimals, BcdDigits);
    const bool negative = (bytes[0] & 0x80) == 0;
    const uchar complement = negative ? 0x0F : 0x00;
    QByteArray digits;
    bool cut = false;
    for (int i = 0; i < BcdDigits; ++i) {
        const uchar byte = bytes[1 + i / 2];
        const uchar nibble = uchar(((i % 2) ? byte : byte >> 4) & 0x0F) ^ complement;
        if (nibble > 9) {
            cut = true;
            break;
        }
        digits.append(char('0' + nibble));
    }
    const int wholeDigits = BcdDigits - decimals;
    if (digits.size() < wholeDigits)
        return std::nullopt; // the whole part itself is not there
    QByteArray whole = digits.left(wholeDigits), fraction = digits.mid(wholeDigits);
    while (whole.startsWith('0'))
        whole.remove(0, 1);
    while (fraction.endsWith('0'))
        fraction.chop(1);
    if (whole.isEmpty() && fraction.isEmpty())
        return QStringLiteral("0");
    QByteArray significant = whole + fraction;
    while (significant.startsWith('0'))
        significant.remove(0, 1);
    const QString text = QLatin1String(negative ? "-" : "") + QLatin1String(whole.isEmpty() ? "0" : whole.constData())
                         + (fraction.isEmpty() ? QString() : u'.' + QString::fromLatin1(fraction));
    if (!cut || significant.size() < DoubleDigits)
        return text;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? QString::number(value, 'f', QLocale::FloatingPointShortest) : text;
}

std::optional<QByteArray> formattedMemoText(const QByteArray &blob)
{
    // The header: a count (7 in every file seen), the text's length with its closing zero, then
    // entries of six bytes, one fewer than the count; the text follows.
    if (blob.size() < 8)
        return std::nullopt;
    const auto *head = reinterpret_cast<const uchar *>(blob.constData());
    const quint32 entries = le32(head), length = le32(head + 4);
    if (entries < 2 || entries > 256 || length < 1)
        return std::nullopt;
    const qint64 start = 8 + 6 * qint64(entries - 1);
    if (start + qint64(length) > blob.size() || blob.at(start + qint64(length) - 1) != '\0')
        return std::nullopt;
    return blob.mid(start, qsizetype(length) - 1);
}

ParadoxBlobFile::ParadoxBlobFile(const QString &tablePath)
{
    if (tablePath.isEmpty())
        return;
    const QFileInfo info(tablePath);
    for (const char *ext : {"mb", "MB", "Mb"}) {
        const QString candidate = info.absoluteDir().filePath(info.completeBaseName() + u'.' + QLatin1String(ext));
        if (!QFileInfo(candidate).isFile())
            continue;
        mFile.setFileName(candidate);
        if (mFile.open(QIODevice::ReadOnly) && mFile.size() > 0) {
            mSize = mFile.size();
            mData = mFile.map(0, mSize);
        }
        break;
    }
}

std::nullopt_t ParadoxBlobFile::noteDamaged(const QString &problem)
{
    if (mDamaged++ == 0)
        mProblem = problem;
    return std::nullopt;
}

std::optional<QByteArray> ParadoxBlobFile::read(const char *data, int fieldLength, bool graphic)
{
    // A field of ten bytes holds only the place of its value (formatted memos have no more).
    if (fieldLength < 10)
        return std::nullopt;
    // The record holds the value's first bytes, then its place in the .mb, length and
    // modification number.
    const int inRecord = fieldLength - 10;
    const auto *tail = reinterpret_cast<const uchar *>(data + inRecord);
    const quint32 place = le32(tail);
    const quint32 length = le32(tail + 4);
    if (length == 0)
        return QByteArray();
    if (length <= quint32(inRecord) && !graphic)
        return QByteArray(data, qsizetype(length));
    if (!mData)
        return noteDamaged(QCoreApplication::translate("DataLists", "테이블 옆에 BLOB 파일(.mb)이 없습니다"));
    const qint64 block = qint64(place & 0xFFFFFF00u);
    const quint32 index = place & 0xFFu;
    if (block == 0 || qint64(length) > mSize || block + 12 > mSize)
        return noteDamaged(QCoreApplication::translate("DataLists", "%1바이트 값이 BLOB 파일의 끝을 넘습니다").arg(length));
    const uchar *head = mData + block;
    if (head[0] == SingleBlock) {
        // A graphic's block header has eight bytes more, and its stated length counts them.
        const qint64 headerSize = graphic ? 17 : 9;
        const qint64 size = graphic ? qint64(length) - 8 : qint64(length);
        if (index != 0xFF || le32(head + 3) != length || size < 0 || block + headerSize + size > mSize)
            return noteDamaged(QCoreApplication::translate("DataLists", "BLOB 파일의 값이 손상되었습니다"));
        return QByteArray(reinterpret_cast<const char *>(head + headerSize), size);
    }
    if (head[0] == SuballocatedBlock) {
        const qint64 pointer = block + 12 + qint64(index) * 5;
        if (pointer + 5 > mSize)
            return noteDamaged(QCoreApplication::translate("DataLists", "BLOB 파일의 값이 손상되었습니다"));
        const uchar *p = mData + pointer;
        const qint64 start = block + qint64(p[0]) * 16;
        if ((qint64(p[1]) - 1) * 16 + p[4] != qint64(length) || start + qint64(length) > mSize)
            return noteDamaged(QCoreApplication::translate("DataLists", "BLOB 파일의 값이 손상되었습니다"));
        return QByteArray(reinterpret_cast<const char *>(mData + start), qsizetype(length));
    }
    return noteDamaged(QCoreApplication::translate("DataLists", "값이 가리키는 BLOB 파일의 블록에 값이 없습니다"));
}

} // namespace quill
