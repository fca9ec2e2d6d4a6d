// Writing, adopting and removing the open document's recovery file.
#include "DocumentRecovery.h"

#include "document/DocumentFile.h"
#include "document/LabelDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace quill {

DocumentRecovery::DocumentRecovery() = default;

DocumentRecovery::~DocumentRecovery()
{
    release();
}

Result<bool> DocumentRecovery::autoSave(
    const LabelDocument &document, const QString &folder, const QTime &now)
{
    if (!document.isModified())
        return false;
    if (mFile.isEmpty()) {
        if (Status prepared = RecoveryFiles::preparePrivateFolder(folder); !prepared)
            return prepared.error();
        const QString file = RecoveryFiles::freeFileName(folder, now);
        if (file.isEmpty())
            return Error {QCoreApplication::translate("Session", "자동 저장 파일의 이름을 정할 수 없습니다."), folder};
        if (Status claimed = claim(file); !claimed)
            return claimed.error();
    }
    // The side file first: a recovery file must never exist without its owner being known.
    if (Status side = RecoveryFiles::writeSideFile(mFile, document.fileName()); !side)
        return side.error();
    WriteOptions options;
    options.autoSave = true; // merge table copies beside the file, the document is not renamed
    // An empty private file first: the atomic write keeps the mode of the file it replaces,
    // so the text never lies in the folder readable by others.
    if (!QFileInfo::exists(mFile)) {
        QFile placeholder(mFile);
        if (!placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly)
            || !placeholder.setPermissions(RecoveryFiles::PrivateFile))
            return Error {QCoreApplication::translate("Session", "자동 저장 파일을 만들 수 없습니다."), mFile};
    }
    if (Status written = writeDocument(document, mFile, options); !written)
        return written.error();
    RecoveryFiles::makePrivate(mFile);
    for (const QString &copy : RecoveryFiles::mergeCopyPaths(mFile))
        RecoveryFiles::makePrivate(copy);
    return true;
}

Status DocumentRecovery::adopt(const RecoveryEntry &entry)
{
    release();
    mFile.clear();
    return claim(entry.recoveryFile);
}

Result<ReadReport> DocumentRecovery::recover(LabelDocument &document, const RecoveryEntry &entry)
{
    // Claimed first: a file another process works on must not be read half written.
    DocumentRecovery claimed;
    if (Status c = claimed.claim(entry.recoveryFile); !c)
        return c.error();
    // Read on the side: a recovery file that cannot be read leaves the open document alone.
    LabelDocument fresh;
    Result<ReadReport> read = readDocument(fresh, entry.recoveryFile);
    if (!read)
        return read;
    fresh.setFileName(entry.documentPath);
    document.swapContents(fresh, LabelDocument::Saved::No); // saved nowhere but here
    release();
    mFile = claimed.mFile;
    mLock = std::move(claimed.mLock);
    claimed.mFile.clear();
    return read;
}

Status DocumentRecovery::discard(const LabelDocument *document)
{
    if (mFile.isEmpty())
        return Status::success();
    const QString file = mFile;
    release();
    mFile.clear();
    QStringList keep;
    if (document)
        keep << document->labelDataListPath() << document->barcodeDataListPath();
    return RecoveryFiles::remove(file, keep);
}

Status DocumentRecovery::claim(const QString &file)
{
    auto lock = std::make_unique<QLockFile>(RecoveryFiles::lockFilePath(file));
    lock->setStaleLockTime(0); // the lock lives as long as the document, however long that is
    if (!lock->tryLock(0))
        return Error {QCoreApplication::translate("Session", "다른 프로그램이 자동 저장 파일을 쓰고 있습니다."), file};
    mLock = std::move(lock);
    RecoveryFiles::makePrivate(RecoveryFiles::lockFilePath(file));
    mFile = QFileInfo(file).absoluteFilePath();
    return Status::success();
}

void DocumentRecovery::release()
{
    if (mLock)
        mLock->unlock();
    mLock.reset();
}

} // namespace quill
