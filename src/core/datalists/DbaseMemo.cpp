// Memo files beside dBase tables: dBase III and IV (.dbt) and FoxPro (.fpt).
#include "DbaseMemo.h"

#include "FileSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quill {
namespace {

quint32 bigEndian32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

quint32 littleEndian32(const uchar *p)
{
    return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
}

// The memo file beside a table, found whatever the letter case of its extension.
QString memoPath(const QString &dbfPath, bool *foxPro)
{
    const QFileInfo info(dbfPath);
    const QDir dir = info.absoluteDir();
    const QString base = info.completeBaseName();
    for (const char *ext : {"fpt", "FPT", "Fpt", "dbt", "DBT", "Dbt"}) {
        const QString candidate = dir.filePath(base + u'.' + QLatin1String(ext));
        if (QFileInfo(candidate).isFile()) {
            *foxPro = QByteArray(ext).toLower() == "fpt";
            return candidate;
        }
    }
    return {};
}

} // namespace

Result<std::shared_ptr<DbaseMemoFile>> DbaseMemoFile::open(const QString &dbfPath, quint8 version)
{
    bool foxPro = false;
    const QString path = memoPath(dbfPath, &foxPro);
    if (path.isEmpty())
        return fileError(dbfPath, QCoreApplication::translate("DataLists", "테이블 옆에 메모 파일(.dbt 또는 .fpt)이 없습니다"));
    std::shared_ptr<DbaseMemoFile> memo(new DbaseMemoFile);
    memo->mFoxPro = foxPro;
    memo->mFile.setFileName(path);
    if (!memo->mFile.open(QIODevice::ReadOnly))
        return fileError(path, QCoreApplication::translate("DataLists", "메모 파일을 열 수 없습니다"));
    memo->mSize = memo->mFile.size();
    if (memo->mSize < 512)
        return fileError(path, QCoreApplication::translate("DataLists", "메모 파일이 너무 짧아 메모 파일이 아닙니다"));
    memo->mData = memo->mFile.map(0, memo->mSize);
    if (!memo->mData)
        return fileError(path, QCoreApplication::translate("DataLists", "메모 파일을 읽을 수 없습니다"));
    const uchar *h = memo->mData;
    if (foxPro) {
        memo->mBlockSize = quint32(h[6]) << 8 | h[7];
    } else if (version != 0x83) {
        // dBase IV states its block size; dBase III's header leaves those bytes undefined.
        memo->mBlockSize = quint32(h[20]) | quint32(h[21]) << 8;
    }
    if (memo->mBlockSize == 0)
        memo->mBlockSize = foxPro ? 64 : 512;
    return memo;
}

QString DbaseMemoFile::fileName() const
{
    return QFileInfo(mFile.fileName()).fileName();
}

bool DbaseMemoFile::isTextBlock(quint32 block) const
{
    if (!mFoxPro)
        return true;
    const qint64 offset = qint64(block) * mBlockSize;
    if (block == 0 || offset + 8 > mSize)
        return true;
    return bigEndian32(mData + offset) == 1;
}

QByteArray DbaseMemoFile::read(quint32 block, QString *problem) const
{
    // Block 0 is the header: no memo lives there.
    const qint64 offset = qint64(block) * mBlockSize;
    if (block == 0 || offset >= mSize) {
        *problem = QCoreApplication::translate("DataLists", "메모 블록 %1이(가) %2 밖에 있습니다").arg(block).arg(fileName());
        return {};
    }
    const uchar *start = mData + offset;
    const qint64 room = mSize - offset;
    if (mFoxPro || (room >= 8 && start[0] == 0xFF && start[1] == 0xFF && start[2] == 0x08
                    && start[3] == 0x00)) {
        // A block header states the length: FoxPro big-endian after the type, dBase IV
        // little-endian counting its own eight bytes.
        if (room < 8) {
            *problem = QCoreApplication::translate("DataLists", "%2의 메모 블록 %1이(가) 중간에 끊겼습니다").arg(block).arg(fileName());
            return {};
        }
        qint64 length = mFoxPro ? qint64(bigEndian32(start + 4)) : qint64(littleEndian32(start + 4)) - 8;
        if (length < 0 || length > room - 8) {
            *problem = QCoreApplication::translate("DataLists", "메모 블록 %1의 길이 %2바이트가 %3의 끝을 넘습니다")
                           .arg(block).arg(length).arg(fileName());
            return {};
        }
        return QByteArray(reinterpret_cast<const char *>(start + 8), length);
    }
    // dBase III: the text runs to the first end-of-file mark (0x1A), or to the file's end.
    qint64 length = 0;
    while (length < room && start[length] != 0x1A)
        ++length;
    return QByteArray(reinterpret_cast<const char *>(start), length);
}

quint32 memoBlockNumber(const char *field, int width)
{
    if (width == 4)
        return littleEndian32(reinterpret_cast<const uchar *>(field));
    quint32 n = 0;
    for (int i = 0; i < width; ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9') {
            if (n > 400000000u)
                return 0xFFFFFFFFu; // beyond any file: read() reports it
            n = n * 10 + quint32(c - '0');
        }
    }
    return n;
}

} // namespace quill
