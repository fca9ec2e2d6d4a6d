#include "DiskSpace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace quill {

QString diskFullMessage()
{
    return QStringLiteral("no space left on the disk");
}

QString diskFullMessageKorean()
{
    return QCoreApplication::translate("Core", "디스크에 남은 공간이 없습니다.");
}

QString editorMessage(const QString &message)
{
    QString text = message;
    return text.replace(diskFullMessage(), diskFullMessageKorean());
}

bool diskFullAt(const QString &path, qint64 needed)
{
    // The slack covers the last write that did not fit: a file system hands out whole
    // blocks, and a buffered writer fails on a chunk larger than what was left.
    constexpr qint64 Slack = 256 * 1024;
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    if (!storage.isValid() || !storage.isReady())
        return false;
    return storage.bytesAvailable() < qMax<qint64>(0, needed) + Slack;
}

bool commitWhole(QSaveFile &file)
{
    // Not committed, the file is dropped by QSaveFile's destructor; the error string keeps
    // the flush's reason.
    return file.flush() && file.commit();
}

} // namespace quill
