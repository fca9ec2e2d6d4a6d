// Writing a user's edits back into the list's own file.
#include "ListWriteBack.h"

#include "DataListFile.h"
#include "FileSupport.h"
#include "ListPatchers.h"
#include "RegularFile.h"
#include "ServerListUrl.h"
#include "ServerWriteBack.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace quill {

// Uses stat, so the size, times, inode and device come from the file a symbolic link points to.
// Any failure returns a default stamp, whose size of -1 makes it invalid.
FileStamp fileStamp(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    FileStamp stamp;
    stamp.size = qint64(st.st_size);
    // The seconds and nanoseconds are joined into one count, so two writes within the same second
    // still give different stamps. For example, 2 s and 500 ns give 2000000500.
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.inode = quint64(st.st_ino);
    stamp.device = quint64(st.st_dev);
    return stamp;
}

bool userMayWrite(const QString &path)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &st) != 0)
        return false;
    // Both tests must pass. The mode test refuses a file with every write bit clear even when
    // access() would allow the write. access() then checks the user's own permission.
    const bool noWriteBit = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return !noWriteBit && ::access(name.constData(), W_OK) == 0;
}

// Only a link at path itself is resolved. canonicalFilePath() resolves the whole chain of links
// and gives an empty string when the target does not exist; in that case the link's own path is
// returned.
QString writeBackTarget(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return path;
}

namespace {

WriteBackVerdict readOnly(const QString &korean, const QString &plain)
{
    // The English reason gets the prefix "read only: " so that it reads as a refusal; the
    // translated reason is kept as given.
    return {korean, QStringLiteral("read only: ") + plain};
}

} // namespace

// The order of checks matters. Server lists get their own verdict first. Then formats that are
// never written back are refused by type. Then write permission is checked, then whether each
// record has its key, and only then the format's own verdict. The format is taken from the
// resolved target, not from the link.
WriteBackVerdict listWriteBackVerdict(const QString &path, const QString &tableName, const DataTable &read)
{
    if (isServerListUrl(path))
        return serverWriteBackVerdict(path, read);
    const QString target = writeBackTarget(path);
    switch (dataListFormat(target)) {
    case DataListFormat::Excel:
        return readOnly(QCoreApplication::translate("DataLists", "Excel 97-2003 통합 문서(.xls)는 수식과 서식을 지키며 다시 쓸 수 없어 "
                                       "읽기만 합니다."),
                        QStringLiteral(".xls workbooks cannot be written back keeping their formulas and formats"));
    case DataListFormat::OpenDocument:
        return readOnly(QCoreApplication::translate("DataLists", "OpenDocument 파일(.ods)은 읽기만 할 수 있습니다."),
                        QStringLiteral("OpenDocument lists are read only"));
    case DataListFormat::Access:
        return readOnly(QCoreApplication::translate("DataLists", "Access 파일(.mdb, .accdb)은 읽기만 할 수 있습니다."),
                        QStringLiteral("Access lists are read only"));
    case DataListFormat::None:
        return readOnly(QCoreApplication::translate("DataLists", "알 수 없는 파일 형식입니다."), QStringLiteral("unknown file type"));
    // Formats not named above may be writable and go on to the permission and key checks.
    default:
        break;
    }
    // Permission is checked before keys, so a read-only file reports that rather than a
    // missing-key reason.
    if (!userMayWrite(target))
        return readOnly(QCoreApplication::translate("DataLists", "읽기 전용 파일이라 고칠 수 없습니다."),
                        QStringLiteral("the file is read-only"));
    // A SQLite view or WITHOUT ROWID table is read without keys: its own verdict says why.
    if (dataListFormat(target) == DataListFormat::Sqlite && read.rowKeys.size() != read.rows.size())
        return sqliteWriteBackVerdict(target, tableName, read);
    // Each record must have its row key. For example, 10 records read with 8 keys is refused here
    // for every format except SQLite, which has its own explanation above.
    if (read.rowKeys.size() != read.rows.size())
        return readOnly(QCoreApplication::translate("DataLists", "목록의 일부만 읽어 다시 쓸 수 없습니다."),
                        QStringLiteral("the list was not read whole"));
    switch (dataListFormat(target)) {
    case DataListFormat::Sqlite: return sqliteWriteBackVerdict(target, tableName, read);
    case DataListFormat::Dbase: return dbaseWriteBackVerdict(target, read);
    case DataListFormat::Paradox: return paradoxWriteBackVerdict(target, read);
    case DataListFormat::Text: return textWriteBackVerdict(target, read);
    case DataListFormat::ExcelXml: return xlsxWriteBackVerdict(target, tableName, read);
    default: return {};
    }
}

namespace {

// What every write-back checks first: a regular file the format can write back in place, and
// (unless the user chose to write over it) unchanged since it was read.
Status checkBeforeWriting(const QString &path, const QString &target, const QString &tableName,
                          const DataTable &read, const FileStamp &stamp, StampCheck stampCheck,
                          bool *changedSinceRead)
{
    // The verdict is worked out again at write time, so a change of permission since the list was
    // opened is caught here.
    if (Status s = checkRegularFile(target); !s)
        return s;
    if (const WriteBackVerdict verdict = listWriteBackVerdict(path, tableName, read); !verdict.writable())
        return writeBackRefusal(path, verdict.plain, verdict.korean);
    // The stamp is compared only when one was taken and the caller asked for the check. A file
    // that is gone or unreadable now gives an invalid stamp, which differs from a valid one, so it
    // is reported as changed.
    if (stampCheck == StampCheck::Check && stamp.isValid() && fileStamp(target) != stamp) {
        if (changedSinceRead)
            *changedSinceRead = true;
        return writeBackRefusal(path, QStringLiteral("another program changed the list since it was read; "
                                                     "read it again or save a copy"),
                                QCoreApplication::translate("DataLists", "목록을 읽은 뒤에 다른 프로그램이 파일을 바꿨습니다."));
    }
    return Status::success();
}

} // namespace

Status writeBackChanges(const QString &path, const QString &tableName, const DataTable &read,
                        const ListChanges &changes, const FileStamp &stamp, StampCheck stampCheck,
                        bool *changedSinceRead)
{
    // The flag is cleared first, so a caller sees true only when the stamp check failed during
    // this call.
    if (changedSinceRead)
        *changedSinceRead = false;
    // Nothing is checked or written when there is nothing to apply, even for a file that could not
    // be written.
    if (changes.isEmpty())
        return Status::success();
    // A server's table has no file to stamp; its own transaction keeps the write whole.
    if (isServerListUrl(path))
        return writeBackServerChanges(path, read, changes);
    const QString target = writeBackTarget(path);
    // Every check runs on the resolved target, while refusals name the path the user opened.
    if (Status s = checkBeforeWriting(path, target, tableName, read, stamp, stampCheck, changedSinceRead); !s)
        return s;
    switch (dataListFormat(target)) {
    case DataListFormat::Sqlite: return patchSqliteFile(target, tableName, read, changes);
    case DataListFormat::Dbase: return patchDbaseFile(target, read, changes);
    case DataListFormat::Paradox: return patchParadoxFile(target, read, changes);
    case DataListFormat::Text: return patchTextFile(target, read, changes);
    case DataListFormat::ExcelXml: return patchXlsxFile(target, tableName, read, changes);
    default: break;
    }
    // Reached only for a format with no patcher in the switch above.
    return writeBackRefusal(path, QStringLiteral("this list is read only"),
                            QCoreApplication::translate("DataLists", "이 목록은 읽기만 할 수 있습니다."));
}

Status writeBackFields(const QString &path, const QString &tableName, const DataTable &read,
                       const FieldStructureChange &change, const FileStamp &stamp, StampCheck stampCheck,
                       bool *changedSinceRead)
{
    if (changedSinceRead)
        *changedSinceRead = false;
    const QString target = writeBackTarget(path);
    const DataListFormat format = dataListFormat(target);
    // This refusal comes before the empty-change test and before any file check. So a server list
    // or another format is refused even when nothing would change.
    if (isServerListUrl(path) || (format != DataListFormat::Text && format != DataListFormat::Sqlite))
        return writeBackRefusal(path, QStringLiteral("the fields of this file type are not changed in place; "
                                                     "save the list as a new file instead"),
                                QCoreApplication::translate("DataLists", "이 형식의 파일은 필드를 바꿀 수 없습니다. 다른 이름으로 "
                                               "저장하십시오."));
    if (change.renames.isEmpty() && change.added.isEmpty())
        return Status::success(); // no widths or kinds in these formats
    // The checks run only when there is a rename or an added field to write.
    if (Status s = checkBeforeWriting(path, target, tableName, read, stamp, stampCheck, changedSinceRead); !s)
        return s;
    return format == DataListFormat::Text ? patchTextFields(target, read, change)
                                          : patchSqliteFields(target, tableName, read, change);
}

} // namespace quill
