// Reads members of a zip archive (the container of .xlsx and .ods files) through minizip.
#include "ZipArchive.h"

#include "FileSupport.h"

#include <QFile>

#include <unzip.h>

namespace quill {
namespace {

// entry() refuses any member whose directory size is above 512 MiB, before read() reserves room
// for that many bytes.
constexpr qint64 MaxMemberSize = qint64(512) * 1024 * 1024;
// Deflate makes at most about 1032 bytes of one: a member claiming more than that is damaged,
// and its claimed size is not allocated.
constexpr qint64 MaxDeflateRatio = 1032;
// A directory listing more members than this is no workbook (a few dozen parts are usual).
constexpr quint64 MaxMembers = 100000;
// readPieces inflates into one buffer of this size, reused for every piece it hands to the sink.
constexpr int PieceSize = 64 * 1024;

// mHandle keeps the unzFile as a type-erased pointer; this casts it back for the minizip calls.
unzFile handleOf(const std::shared_ptr<void> &handle) { return static_cast<unzFile>(handle.get()); }

} // namespace

Result<ZipArchive> ZipArchive::open(const QString &path)
{
    {
        // Trying the path with QFile first tells a missing or unreadable file apart from a damaged
        // archive. The inner scope closes it before minizip opens the same path.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fileError(path, QStringLiteral("file not found or not readable"));
    }
    const Error damaged = fileError(path, QStringLiteral("not a readable workbook (damaged zip archive)"));
    unzFile uf = unzOpen64(QFile::encodeName(path).constData());
    if (!uf)
        return damaged;
    ZipArchive zip;
    zip.mPath = path;
    // The handle is owned before the directory checks, so every early return of damaged closes it
    // through the deleter.
    zip.mHandle = std::shared_ptr<void>(uf, [](void *f) { unzClose(static_cast<unzFile>(f)); });
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(uf, &global) != UNZ_OK || global.number_entry > MaxMembers)
        return damaged;
    int rc = unzGoToFirstFile(uf);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(uf)) {
        unz_file_info64 info{};
        char name[1024];
        if (unzGetCurrentFileInfo64(uf, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            return damaged;
        // The recorded directory position lets readPieces jump straight back to this member with
        // unzGoToFilePos64 instead of walking the directory again.
        unz64_file_pos pos{};
        if (unzGetFilePos64(uf, &pos) != UNZ_OK)
            return damaged;
        Entry e;
        e.directoryOffset = pos.pos_in_zip_directory;
        e.fileNumber = pos.num_of_file;
        // The sizes are capped at 2^62 so that they fit the signed qint64 fields.
        e.compressedSize = qint64(qMin<quint64>(info.compressed_size, quint64(1) << 62));
        e.size = qint64(qMin<quint64>(info.uncompressed_size, quint64(1) << 62));
        e.method = int(info.compression_method);
        // Bit 0 of the general purpose flag marks an encrypted member.
        e.encrypted = info.flag & 1;
        // size_filename is the full name length, but at most sizeof name bytes were copied into
        // the buffer, so the length is clamped to it.
        const qsizetype length = qsizetype(qMin<uLong>(info.size_filename, sizeof name));
        // QHash::insert replaces, so when two members share a name the later one in the directory
        // wins.
        zip.mEntries.insert(QString::fromUtf8(name, length), e);
    }
    // The loop stops on any code other than UNZ_OK; only end-of-list means the whole directory was
    // read.
    if (rc != UNZ_END_OF_LIST_OF_FILE)
        return damaged;
    return zip;
}

Result<const ZipArchive::Entry *> ZipArchive::entry(const QString &member) const
{
    const auto it = mEntries.constFind(member);
    if (it == mEntries.constEnd())
        return fileError(mPath, QStringLiteral("the member %1 is missing").arg(member));
    const Entry &e = *it;
    const Error damaged = fileError(mPath, QStringLiteral("the member %1 is damaged").arg(member));
    if (e.encrypted)
        return fileError(mPath, QStringLiteral("the member %1 is encrypted").arg(member));
    // Method 0 is stored and Z_DEFLATED is deflate; every other method is refused.
    if (e.method != 0 && e.method != Z_DEFLATED)
        return fileError(mPath, QStringLiteral("unsupported compression in %1").arg(member));
    // A stored member must have equal sizes. For a deflated one, 10 compressed bytes allow at most
    // 10 * 1032 + 1024 = 11344 bytes.
    if (e.size > MaxMemberSize || (e.method == 0 && e.size != e.compressedSize)
        || (e.method == Z_DEFLATED && e.size > e.compressedSize * MaxDeflateRatio + 1024))
        return damaged;
    return &e;
}

Status ZipArchive::readPieces(const QString &member, const std::function<bool(QByteArrayView)> &sink) const
{
    auto found = entry(member);
    if (!found)
        return found.error();
    const Entry &e = *found.value();
    const Error damaged = fileError(mPath, QStringLiteral("the member %1 is damaged").arg(member));
    unzFile uf = handleOf(mHandle);
    unz64_file_pos pos{e.directoryOffset, e.fileNumber};
    if (unzGoToFilePos64(uf, &pos) != UNZ_OK || unzOpenCurrentFile(uf) != UNZ_OK)
        return damaged;
    QByteArray piece(PieceSize, Qt::Uninitialized);
    qint64 total = 0;
    bool stopped = false;
    int n = 0;
    // unzReadCurrentFile returns the bytes read, 0 at the end, or a negative error. n is kept for
    // the check after the loop.
    while ((n = unzReadCurrentFile(uf, piece.data(), unsigned(piece.size()))) > 0) {
        total += n;
        // The directory states the size: more bytes than that is a damaged (or hostile) member.
        if (total > e.size)
            break;
        if (!sink(QByteArrayView(piece.constData(), n))) {
            stopped = true;
            break;
        }
    }
    // Closing checks the CRC of a member read to its end.
    const int closed = unzCloseCurrentFile(uf);
    // A sink that stopped early gets success with no size or CRC check, since the member was not
    // read to its end.
    if (stopped)
        return Status::success();
    if (n < 0 || total != e.size || closed != UNZ_OK)
        return damaged;
    return Status::success();
}

Result<QByteArray> ZipArchive::read(const QString &member) const
{
    auto found = entry(member);
    if (!found)
        return found.error();
    QByteArray out;
    // entry() has already capped size at MaxMemberSize, so the reservation is bounded; readPieces
    // runs the same checks again.
    out.reserve(qsizetype(found.value()->size));
    if (Status s = readPieces(member, [&out](QByteArrayView piece) {
            out.append(piece);
            return true;
        });
        !s)
        return s.error();
    return out;
}

} // namespace quill
