#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quill {

namespace {

Error notRegular(const QString &path, unsigned mode)
{
    return Error{QStringLiteral("%1 is not a regular file (it is %2)").arg(path, fileKindText(mode)),
                 path};
}

// The command line's plain English, and the editor's text in the user's language beside it
// (the system's reason is in the locale's language already).
Error cannotOpen(const QString &path, const QString &reason)
{
    Error e{QStringLiteral("Cannot open %1: %2").arg(path, reason), path};
    e.korean = QCoreApplication::translate("Core", "%1 파일을 열 수 없습니다: %2").arg(path, reason);
    return e;
}

Error systemError(const QString &path, int error)
{
    return cannotOpen(path, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

QString fileKindText(unsigned mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG: return QStringLiteral("a regular file");
    case S_IFDIR: return QStringLiteral("a directory");
    case S_IFIFO: return QStringLiteral("a FIFO");
    case S_IFCHR: return QStringLiteral("a character device");
    case S_IFBLK: return QStringLiteral("a block device");
    case S_IFSOCK: return QStringLiteral("a socket");
    default: return QStringLiteral("not a file");
    }
}

Status checkRegularFile(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return systemError(path, errno);
    if (!S_ISREG(st.st_mode))
        return notRegular(path, st.st_mode);
    return {};
}

Status openRegularFile(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // The name is looked at first, so that a device is never even opened (opening some has side
    // effects); the open itself does not block on a FIFO, and the opened file is checked again.
    if (Status s = checkRegularFile(path); !s)
        return s;
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return systemError(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const Error error = notRegular(path, st.st_mode);
        ::close(fd);
        return error;
    }
    // Regular files never block; the flag goes so that reads behave as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return cannotOpen(path, file.errorString());
    }
    return {};
}

Result<QByteArray> readRegularFile(const QString &path)
{
    QFile file;
    if (Status s = openRegularFile(file, path); !s)
        return s.error();
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Error e{QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()), path};
        e.korean = QCoreApplication::translate("Core", "%1 파일을 읽을 수 없습니다: %2")
                       .arg(path, file.errorString());
        return e;
    }
    return bytes;
}

} // namespace quill
