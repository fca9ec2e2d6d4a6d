// Small helpers shared by the table file readers and writers: code pages and atomic writes.
#include "FileSupport.h"

#include "DiskSpace.h"
#include "CaptionFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace quill {

namespace {

// Every character CP949 has, as one byte (below 0x81) or a lead and a trail byte.
struct Cp949Tables {
    char16_t single[0x100] = {};        // 0: no character alone (0x80 and 0xFF are ones)
    char16_t pair[0x7E][0x100] = {};    // [lead - 0x81][trail]; 0: not a character
};

const Cp949Tables &decodeTables()
{
    static const Cp949Tables *tables = [] {
        auto *t = new Cp949Tables;
        for (int b = 0; b <= 0xFF; ++b) {
            const QString s = fromCp949(QByteArray(1, char(b)));
            if (s.size() == 1 && s.at(0).unicode() != 0xFFFD && (b <= 0x80 || b == 0xFF))
                t->single[b] = s.at(0).unicode();
        }
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x41; trail <= 0xFE; ++trail) {
                const QString s = fromCp949(QByteArray(1, char(lead)) + char(trail));
                if (s.size() == 1 && s.at(0).unicode() != 0xFFFD && !s.at(0).isSurrogate())
                    t->pair[lead - 0x81][trail] = s.at(0).unicode();
            }
        }
        return t;
    }();
    return *tables;
}

// The bytes of each BMP character that converts to a character of decodeTables() and back.
// 0 marks characters left to the converter; a single byte b is stored as b + 1.
const QList<quint16> &encodeTable()
{
    static const QList<quint16> table = [] {
        QList<quint16> t(0x10000, 0);
        const Cp949Tables &d = decodeTables();
        for (int b = 0; b <= 0x80; ++b) {
            const QChar c(d.single[b]);
            if (d.single[b] != 0 || b == 0) {
                if (toCp949(QString(c)) == QByteArray(1, char(b)))
                    t[c.unicode()] = quint16(b + 1);
            }
        }
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x41; trail <= 0xFE; ++trail) {
                const char16_t u = d.pair[lead - 0x81][trail];
                const QByteArray bytes = QByteArray(1, char(lead)) + char(trail);
                if (u != 0 && t.at(u) == 0 && toCp949(QString(QChar(u))) == bytes)
                    t[u] = quint16(lead << 8 | trail);
            }
        }
        return t;
    }();
    return table;
}

} // namespace

QString decodeCp949(const char *bytes, qsizetype size, int *invalid)
{
    const Cp949Tables &t = decodeTables();
    QString text(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    qsizetype n = 0;
    int bad = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const quint8 b = quint8(bytes[i]);
        char16_t c = 0;
        if (b <= 0x80 || b == 0xFF) {
            c = t.single[b];
        } else if (i + 1 < size) {
            c = t.pair[b - 0x81][quint8(bytes[i + 1])];
            if (c != 0)
                ++i; // the trail byte is part of this character
        }
        if (c == 0 && b != 0) {
            // Not a character: only this byte is given up, so the one after it (often an
            // ASCII letter after a byte of another code page) is still read.
            c = 0xFFFD;
            ++bad;
        }
        out[n++] = c;
    }
    text.truncate(n);
    if (invalid)
        *invalid = bad;
    return text;
}

QByteArray encodeCp949(const QString &text)
{
    const QList<quint16> &t = encodeTable();
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qsizetype n = 0;
    for (const QChar c : text) {
        const quint16 code = t.at(c.unicode());
        if (code == 0)
            return toCp949(text);
        if (code <= 0x81) {
            bytes[n++] = char(code - 1);
        } else {
            bytes[n++] = char(code >> 8);
            bytes[n++] = char(code & 0xFF);
        }
    }
    bytes.truncate(n);
    return bytes;
}

QByteArray cp949Cut(const QString &text, int maxBytes)
{
    return cp949CutBytes(encodeCp949(text), maxBytes);
}

QByteArray cp949CutBytes(QByteArray bytes, int maxBytes)
{
    if (bytes.size() <= maxBytes)
        return bytes;
    // Lead bytes of CP949 double-byte characters are 0x81..0xFE; everything below is one byte.
    int end = 0;
    while (end < bytes.size()) {
        const int step = quint8(bytes.at(end)) >= 0x81 ? 2 : 1;
        if (end + step > maxBytes)
            break;
        end += step;
    }
    bytes.truncate(end);
    return bytes;
}

int cp949Length(const QString &text)
{
    int length = 0;
    for (const QChar c : text)
        length += c.unicode() < 0x80 ? 1 : (c.isLowSurrogate() ? 0 : 2);
    return length;
}

AtomicPath::AtomicPath(const QString &target, const QString &wantedSuffix) : mTarget(target)
{
    const QFileInfo info(target);
    // The temporary name keeps the extension: some libraries replace any other one.
    const QString ext = wantedSuffix.isEmpty() ? info.suffix() : wantedSuffix;
    const QString suffix = ext.isEmpty() ? QString() : u'.' + ext;
    // QTemporaryFile creates the name with O_CREAT | O_EXCL (mode 0600), so nothing that was
    // already there, a symbolic link least of all, is ever opened; the file stays for the
    // library, which truncates and fills that same file.
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.completeBaseName()
                        + QStringLiteral(".XXXXXX") + suffix);
    temp.setAutoRemove(false);
    if (temp.open()) {
        mTemp = temp.fileName();
        temp.close();
    }
}

AtomicPath::~AtomicPath()
{
    if (!mTemp.isEmpty())
        QFile::remove(mTemp);
}

QByteArray AtomicPath::tempPathBytes() const
{
    return QFile::encodeName(mTemp);
}

Status AtomicPath::copyFrom(const QString &source)
{
    QFile in(source);
    QFile out(mTemp);
    if (mTemp.isEmpty() || !in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fileError(mTarget, QStringLiteral("the file cannot be copied"));
    QByteArray block;
    while (!(block = in.read(1 << 20)).isEmpty()) {
        if (out.write(block) != block.size())
            return fileError(mTarget, QStringLiteral("the file cannot be copied"));
    }
    if (in.error() != QFileDevice::NoError || !out.flush())
        return fileError(mTarget, QStringLiteral("the file cannot be copied"));
    return Status::success();
}

Status writeFileAtomically(const QString &path, const char *bytes, qint64 size)
{
    AtomicPath target(path);
    if (!target.isValid())
        return fileError(path, QStringLiteral("the folder is not writable"));
    {
        QFile out(target.tempPath());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes, size) != size
            || !out.flush())
            return fileError(path, diskFullAt(target.tempPath(), size)
                                       ? diskFullMessage()
                                       : QStringLiteral("the file cannot be written"));
    }
    return target.commit();
}

unsigned newFileMode()
{
    // umask() can only be read by setting it; /proc says it without touching it.
    unsigned mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const unsigned value = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    mask = value;
            }
        }
    }
    return 0666u & ~mask;
}

Status AtomicPath::commit()
{
    const QByteArray temp = QFile::encodeName(mTemp);
    struct stat tempInfo {};
    if (mTemp.isEmpty() || ::stat(temp.constData(), &tempInfo) != 0)
        return fileError(mTarget, QStringLiteral("the table could not be written"));
    // The replaced file's permissions carry over; a group the owner may not give is left.
    struct stat old {};
    if (::stat(QFile::encodeName(mTarget).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (old.st_gid != tempInfo.st_gid && ::chown(temp.constData(), uid_t(-1), old.st_gid) != 0) {
            // not a member of that group: the file keeps the owner's own group
        }
        ::chmod(temp.constData(), old.st_mode & 0777);
    } else {
        ::chmod(temp.constData(), mode_t(newFileMode()));
    }
    if (std::rename(temp.constData(), QFile::encodeName(mTarget).constData()) != 0)
        return fileError(mTarget, QStringLiteral("the file could not be replaced"));
    mTemp.clear();
    return Status::success();
}

Error fileError(const QString &path, const QString &message)
{
    return Error(QFileInfo(path).fileName() + QStringLiteral(": ") + message, path);
}

} // namespace quill
