// Memo, BLOB and graphic values of Paradox tables, from the record and the .mb file.
#include "ParadoxBlobs.h"

#include <QDir>
#include <QFileInfo>

namespace quill {
namespace {

quint32 le32(const uchar *p)
{
    return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
}

// Block kinds of the .mb file.
constexpr uchar SingleBlock = 2;      // one value over one or more 4 KB chunks
constexpr uchar SuballocatedBlock = 3; // up to 64 small values, found through an index

} // namespace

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

std::nullopt_t ParadoxBlobFile::damaged(const QString &problem)
{
    if (mDamaged++ == 0)
        mProblem = problem;
    return std::nullopt;
}

std::optional<QByteArray> ParadoxBlobFile::read(const char *data, int fieldLength, bool graphic)
{
    if (fieldLength <= 10)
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
        return damaged(QStringLiteral("the blob file (.mb) beside the table is missing"));
    const qint64 block = qint64(place & 0xFFFFFF00u);
    const quint32 index = place & 0xFFu;
    if (block == 0 || qint64(length) > mSize || block + 12 > mSize)
        return damaged(QStringLiteral("a value of %1 bytes lies beyond the end of the blob file").arg(length));
    const uchar *head = mData + block;
    if (head[0] == SingleBlock) {
        // A graphic's block header has eight bytes more, and its stated length counts them.
        const qint64 headerSize = graphic ? 17 : 9;
        const qint64 size = graphic ? qint64(length) - 8 : qint64(length);
        if (index != 0xFF || le32(head + 3) != length || size < 0 || block + headerSize + size > mSize)
            return damaged(QStringLiteral("a value in the blob file is damaged"));
        return QByteArray(reinterpret_cast<const char *>(head + headerSize), size);
    }
    if (head[0] == SuballocatedBlock) {
        const qint64 pointer = block + 12 + qint64(index) * 5;
        if (pointer + 5 > mSize)
            return damaged(QStringLiteral("a value in the blob file is damaged"));
        const uchar *p = mData + pointer;
        const qint64 start = block + qint64(p[0]) * 16;
        if ((qint64(p[1]) - 1) * 16 + p[4] != qint64(length) || start + qint64(length) > mSize)
            return damaged(QStringLiteral("a value in the blob file is damaged"));
        return QByteArray(reinterpret_cast<const char *>(mData + start), qsizetype(length));
    }
    return damaged(QStringLiteral("a value points at a block of the blob file that holds none"));
}

} // namespace quill
