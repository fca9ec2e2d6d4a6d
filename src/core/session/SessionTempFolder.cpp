// Shared and per-process Temp folders and the removal of abandoned ones.
#include "SessionTempFolder.h"

#include "AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QRegularExpression>

namespace quill {

namespace {

// The lock file sits inside each private folder, so removeAbandoned can test a folder's owner from
// its path alone.
const QString LockName = QStringLiteral("owner.lock");

// Only all-digit names, as made from a process id, count as private folders; any other entry under
// Temp is left alone by removeAbandoned.
bool isPrivateFolderName(const QString &name)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(name).hasMatch();
}

} // namespace

SessionTempFolder::SessionTempFolder(const AppFolders &folders, Kind kind) : mKind(kind)
{
    mPath = kind == Kind::Shared
        ? folders.tempDir()
        : QDir(folders.tempDir()).filePath(QString::number(QCoreApplication::applicationPid()));
}

SessionTempFolder::~SessionTempFolder()
{
    // A shared folder, or a private one whose prepare() never took the lock, stays on disk.
    if (mKind != Kind::Private || !mLock)
        return;
    mLock->unlock();
    mLock.reset();
    QDir(mPath).removeRecursively();
}

Status SessionTempFolder::prepare()
{
    if (!QDir().mkpath(mPath))
        return Error {QCoreApplication::translate("Session", "임시 폴더를 만들 수 없습니다."), mPath};
    // Calling prepare() again is harmless: mkpath accepts an existing folder, and a lock already
    // held is kept.
    if (mKind == Kind::Shared || mLock)
        return Status::success();
    auto lock = std::make_unique<QLockFile>(QDir(mPath).filePath(LockName));
    // A zero stale time means only a dead owner makes the lock stale, never its age, as in
    // removeAbandoned.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return Error {QCoreApplication::translate("Session", "임시 폴더를 사용할 수 없습니다."), mPath};
    mLock = std::move(lock);
    return Status::success();
}

void SessionTempFolder::removeAbandoned(const AppFolders &folders)
{
    const QDir temp(folders.tempDir());
    const QStringList names = temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!isPrivateFolderName(name))
            continue;
        QLockFile lock(QDir(temp.filePath(name)).filePath(LockName));
        lock.setStaleLockTime(0);
        // A successful tryLock shows the owning process is gone. The lock is released before the
        // folder, lock file included, is removed.
        if (!lock.tryLock(0))
            continue; // its process still runs
        lock.unlock();
        QDir(temp.filePath(name)).removeRecursively();
    }
}

} // namespace quill
