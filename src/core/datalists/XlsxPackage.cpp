// Copies a zip package member by member, replacing one member's content (minizip).
#include "XlsxPackage.h"

#include "FileSupport.h"

#include <QFile>

#include <memory>

#include <unzip.h>
#include <zip.h>

namespace quill {
namespace {

// Deleter for a minizip reader handle, so every early return in the copy closes the source file.
struct UnzCloser {
    void operator()(void *f) const { unzClose(f); }
};
// Deleter for the writer, closing without a global comment. It runs only on the failure paths,
// because copyZipReplacing releases the handle before its own final close.
struct ZipCloser {
    void operator()(void *f) const { zipClose(f, nullptr); }
};
using UnzHandle = std::unique_ptr<void, UnzCloser>;
using ZipHandle = std::unique_ptr<void, ZipCloser>;

// Bits of a member's general-purpose flag. Both functions below refuse a member with either bit
// set.
constexpr uLong EncryptedFlags = 0x0001 | 0x0040; // traditional and strong encryption
// The language-encoding bit is passed through to each new entry, so a copied name keeps its UTF-8
// marking.
constexpr uLong Utf8NameFlag = 0x0800;

// An extra field without its zip64 block: minizip writes its own where a member needs one.
QByteArray withoutZip64(const QByteArray &extra)
{
    QByteArray kept;
    qsizetype at = 0;
    // Each block is a 2-byte little-endian id and a 2-byte little-endian size, followed by that
    // many bytes. For example, "01 00 08 00 <8 bytes> 0A 00 20 00 <32 bytes>" keeps only the
    // second block, 36 bytes in all.
    while (at + 4 <= extra.size()) {
        const int id = quint8(extra[at]) | quint8(extra[at + 1]) << 8;
        const int size = quint8(extra[at + 2]) | quint8(extra[at + 3]) << 8;
        // This block claims more bytes than remain.
        if (at + 4 + size > extra.size())
            return kept + extra.mid(at); // a damaged tail is kept as it was
        // Id 0x0001 is the zip64 block, the only one dropped.
        if (id != 0x0001)
            kept += extra.mid(at, 4 + size);
        at += 4 + size;
    }
    // Fewer than 4 trailing bytes cannot form a block header; they are appended unchanged.
    return kept + extra.mid(at);
}

// One central-directory entry: its info plus the raw bytes of its name, extra field and comment.
struct Member {
    unz_file_info64 info{};
    QByteArray name, extra, comment;
};

// Makes two calls. The first, with no buffers, learns the three lengths. The second fills buffers
// that are one byte longer, so none is null even for a zero length. Returns false when either call
// fails.
bool currentMember(void *uf, Member *m)
{
    if (unzGetCurrentFileInfo64(uf, &m->info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    m->name.resize(qsizetype(m->info.size_filename));
    m->extra.resize(qsizetype(m->info.size_file_extra));
    m->comment.resize(qsizetype(m->info.size_file_comment));
    // Buffers of one byte at least: minizip takes a null buffer for "not wanted".
    QByteArray name(m->name.size() + 1, '\0'), extra(m->extra.size() + 1, '\0'), comment(m->comment.size() + 1, '\0');
    if (unzGetCurrentFileInfo64(uf, &m->info, name.data(), uLong(name.size()), extra.data(), uLong(extra.size()),
                                comment.data(), uLong(comment.size())) != UNZ_OK)
        return false;
    // left() drops the spare byte added for the null-buffer rule.
    m->name = name.left(m->name.size());
    m->extra = extra.left(m->extra.size());
    m->comment = comment.left(m->comment.size());
    return true;
}

} // namespace

// Walks the central directory only, reading no member data. It therefore finds just what the
// directory shows: an unreadable directory, a damaged entry, or an encryption bit.
QString zipCopyProblem(const QString &path)
{
    UnzHandle uf(unzOpen64(QFile::encodeName(path).constData()));
    if (!uf)
        return QStringLiteral("its zip directory cannot be read");
    // The loop ends only at UNZ_END_OF_LIST_OF_FILE; any other code besides UNZ_OK is reported as
    // damage on the next lines.
    for (int rc = unzGoToFirstFile(uf.get()); rc != UNZ_END_OF_LIST_OF_FILE; rc = unzGoToNextFile(uf.get())) {
        Member m;
        if (rc != UNZ_OK || !currentMember(uf.get(), &m))
            return QStringLiteral("its zip directory is damaged");
        if (m.info.flag & EncryptedFlags)
            return QStringLiteral("the member %1 is encrypted").arg(QString::fromUtf8(m.name));
    }
    // An empty string means the package can be copied member by member.
    return {};
}

Status copyZipReplacing(const QString &source, const QString &target, const QString &member,
                        const QByteArray &content)
{
    // Every failure message names the source workbook, not the temporary target.
    const auto failed = [&source](const QString &what) {
        return fileError(source, QStringLiteral("the workbook cannot be copied: ") + what);
    };
    UnzHandle uf(unzOpen64(QFile::encodeName(source).constData()));
    if (!uf)
        return failed(QStringLiteral("its zip directory cannot be read"));
    // APPEND_STATUS_CREATE starts a new archive at target rather than adding to an existing one.
    ZipHandle zf(zipOpen64(QFile::encodeName(target).constData(), APPEND_STATUS_CREATE));
    if (!zf)
        return failed(QStringLiteral("the new file cannot be made"));
    const QByteArray wanted = member.toUtf8();
    bool replaced = false;
    // One 64 KiB buffer serves both the replaced member's chunked write and the raw copies of all
    // other members.
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (int rc = unzGoToFirstFile(uf.get()); rc != UNZ_END_OF_LIST_OF_FILE; rc = unzGoToNextFile(uf.get())) {
        Member m;
        if (rc != UNZ_OK || !currentMember(uf.get(), &m))
            return failed(QStringLiteral("its zip directory is damaged"));
        const QString name = QString::fromUtf8(m.name);
        if (m.info.flag & EncryptedFlags)
            return failed(QStringLiteral("the member %1 is encrypted").arg(name));
        // zi starts zeroed; only the date and the internal and external attributes are carried
        // over.
        zip_fileinfo zi{};
        zi.dosDate = m.info.dosDate;
        zi.internal_fa = m.info.internal_fa;
        zi.external_fa = m.info.external_fa;
        // Dropping the zip64 block avoids a second one beside the block minizip writes when zip64
        // is on.
        const QByteArray centralExtra = withoutZip64(m.extra);
        const char *comment = m.comment.isEmpty() ? nullptr : m.comment.constData();
        // The match is an exact byte comparison of the UTF-8 names. A name that differs only in
        // letter case does not match.
        if (m.name == wanted) {
            // zip64 is requested only when the new content reaches the 32-bit size limit of
            // 0xffffffff bytes.
            const int zip64 = content.size() >= 0xffffffffLL ? 1 : 0;
            // The replacement is raw-deflated at the default level (negative window bits). It
            // keeps the old name, date, attributes, central extra field, comment, version and
            // UTF-8 bit, but gets no local extra field.
            if (zipOpenNewFileInZip4_64(zf.get(), m.name.constData(), &zi, nullptr, 0, centralExtra.constData(),
                                        uInt(centralExtra.size()), comment, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0,
                                        -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                        m.info.version, m.info.flag & Utf8NameFlag, zip64) != ZIP_OK)
                return failed(QStringLiteral("the member %1 cannot be added").arg(name));
            // Written in slices of at most 64 KiB because zipWriteInFileInZip takes an unsigned
            // length. For example, 150000 bytes go as 65536, 65536 and 18928.
            for (qsizetype at = 0; at < content.size(); at += buffer.size()) {
                const unsigned len = unsigned(qMin<qsizetype>(buffer.size(), content.size() - at));
                if (zipWriteInFileInZip(zf.get(), content.constData() + at, len) != ZIP_OK)
                    return failed(QStringLiteral("writing the member %1 failed").arg(name));
            }
            if (zipCloseFileInZip(zf.get()) != ZIP_OK)
                return failed(QStringLiteral("writing the member %1 failed").arg(name));
            replaced = true;
            continue;
        }
        // raw = 1 hands back the member's compressed bytes undecoded and reports its method and
        // level, which the new entry reuses unchanged.
        int method = 0, level = 0;
        if (unzOpenCurrentFile2(uf.get(), &method, &level, 1) != UNZ_OK)
            return failed(QStringLiteral("the member %1 cannot be read").arg(name));
        QByteArray localExtra;
        // With a null buffer, the call returns the local extra field's size. A result of zero or
        // below leaves localExtra empty.
        const int localSize = unzGetLocalExtrafield(uf.get(), nullptr, 0);
        if (localSize > 0) {
            localExtra.resize(localSize);
            // The second call must return the same count that the first call reported.
            if (unzGetLocalExtrafield(uf.get(), localExtra.data(), unsigned(localSize)) != localSize)
                return failed(QStringLiteral("the member %1 cannot be read").arg(name));
            localExtra = withoutZip64(localExtra);
        }
        // zip64 is set when either the stored or the expanded size reaches the 32-bit limit.
        const int zip64 = m.info.uncompressed_size >= 0xffffffffULL || m.info.compressed_size >= 0xffffffffULL;
        // raw = 1 makes minizip store the bytes as given. The CRC and the expanded size are
        // supplied at close, since minizip cannot compute them from compressed data.
        if (zipOpenNewFileInZip4_64(zf.get(), m.name.constData(), &zi, localExtra.constData(), uInt(localExtra.size()),
                                    centralExtra.constData(), uInt(centralExtra.size()), comment, method, level, 1,
                                    -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, m.info.version,
                                    m.info.flag & Utf8NameFlag, zip64) != ZIP_OK)
            return failed(QStringLiteral("the member %1 cannot be added").arg(name));
        ZPOS64_T copied = 0;
        for (;;) {
            // In raw mode this returns compressed bytes: a negative count is an error and zero is
            // the end.
            const int n = unzReadCurrentFile(uf.get(), buffer.data(), unsigned(buffer.size()));
            if (n < 0)
                return failed(QStringLiteral("the member %1 is damaged").arg(name));
            if (n == 0)
                break;
            if (zipWriteInFileInZip(zf.get(), buffer.constData(), unsigned(n)) != ZIP_OK)
                return failed(QStringLiteral("writing the member %1 failed").arg(name));
            copied += ZPOS64_T(n);
        }
        unzCloseCurrentFile(uf.get());
        // If the bytes read fall short of the directory's compressed size, the member is refused
        // rather than written with a length that does not match.
        if (copied != m.info.compressed_size)
            return failed(QStringLiteral("the member %1 is cut off").arg(name));
        // Closes the raw entry with the source's uncompressed size and CRC, which minizip could
        // not derive from raw data.
        if (zipCloseFileInZipRaw64(zf.get(), m.info.uncompressed_size, m.info.crc) != ZIP_OK)
            return failed(QStringLiteral("writing the member %1 failed").arg(name));
    }
    // Every member has already been written when this is checked. The unfinished target is then
    // closed by the deleter.
    if (!replaced)
        return failed(QStringLiteral("it has no member %1").arg(member));
    unz_global_info64 global{};
    QByteArray globalComment;
    // The global comment is read into a buffer one byte longer than its length. A negative count
    // from the read empties it.
    if (unzGetGlobalInfo64(uf.get(), &global) == UNZ_OK && global.size_comment > 0) {
        globalComment.resize(qsizetype(global.size_comment) + 1);
        const int n = unzGetGlobalComment(uf.get(), globalComment.data(), uLong(globalComment.size()));
        globalComment.resize(qMax(0, n));
    }
    // release() hands the handle to this explicit close, so the deleter does not close it a second
    // time. The source's global comment, if any, goes into the new end record.
    const int closed = zipClose(zf.release(), globalComment.isEmpty() ? nullptr : globalComment.constData());
    // The central directory is written at this close, so a failure here most often means the
    // writes ran out of room.
    if (closed != ZIP_OK)
        return failed(QStringLiteral("the new file cannot be completed (is the disk full?)"));
    return Status::success();
}

} // namespace quill
