#include "OutputTarget.h"

#include "DiskSpace.h"
#include "RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quill {

namespace {

Error writeError(const QString &path, int error)
{
    return Error{QString::fromLocal8Bit(std::strerror(error)), path};
}

// Writes everything to fd. A reader that went away must give an error, not end the program, so
// SIGPIPE is held back for this thread while writing and a pending one is taken away after.
Status writeAll(int fd, const QByteArray &bytes, const QString &path)
{
    sigset_t pipeSet, previous;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &previous);
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    int failure = 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failure = errno;
            break;
        }
        data += n;
        left -= n;
    }
    if (failure == EPIPE) {
        const timespec none{0, 0};
        sigtimedwait(&pipeSet, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (failure)
        return writeError(path, failure);
    return {};
}

} // namespace

Result<OutputKind> outputKind(const QString &path)
{
    if (path == u"-")
        return OutputKind::StandardOutput;
    if (path.isEmpty())
        return Error{QStringLiteral("no output file named"), path};
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT)
            return OutputKind::File;
        return writeError(path, errno);
    }
    if (S_ISREG(st.st_mode))
        return OutputKind::File;
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))
        return OutputKind::Stream;
    // A block device is a disk: writing a picture over it is never what was meant.
    return Error{QStringLiteral("it is %1, not a file; nothing was written")
                     .arg(fileKindText(st.st_mode)),
                 path};
}

OutputTarget::OutputTarget(QString path) : mPath(std::move(path)) {}

OutputTarget::~OutputTarget()
{
    cancel();
}

Status OutputTarget::open()
{
    Result<OutputKind> kind = outputKind(mPath);
    if (!kind)
        return kind.error();
    mKind = kind.value();
    if (mKind == OutputKind::File) {
        auto file = std::make_unique<QSaveFile>(mPath);
        if (!file->open(QIODevice::WriteOnly))
            return Error{file->errorString(), mPath};
        mDevice = std::move(file);
        return {};
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::WriteOnly);
    mDevice = std::move(buffer);
    return {};
}

Status OutputTarget::commit()
{
    if (!mDevice)
        return Error{QStringLiteral("the output was not opened"), mPath};
    std::unique_ptr<QIODevice> device = std::move(mDevice);
    if (auto *file = dynamic_cast<QSaveFile *>(device.get())) {
        if (!commitWhole(*file))
            return Error{diskFullAt(mPath) ? diskFullMessage() : file->errorString(), mPath};
        return {};
    }
    const QByteArray &bytes = static_cast<QBuffer *>(device.get())->data();
    if (mKind == OutputKind::StandardOutput) {
        std::fflush(stdout); // whatever the program wrote before comes first
        return writeAll(STDOUT_FILENO, bytes, QStringLiteral("standard output"));
    }
    // No O_CREAT and no O_TRUNC: the FIFO or device is written into, never made or replaced.
    // A FIFO waits here for its reader, as any writer into a FIFO does.
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(mPath).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return writeError(mPath, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        ::close(fd);
        return Error{QStringLiteral("it changed while being written"), mPath};
    }
    Status written = writeAll(fd, bytes, mPath);
    if (::close(fd) != 0 && written)
        written = writeError(mPath, errno);
    return written;
}

bool OutputTarget::flush()
{
    if (auto *file = dynamic_cast<QSaveFile *>(mDevice.get()))
        return file->flush();
    return mDevice != nullptr;
}

void OutputTarget::cancel()
{
    if (auto *file = dynamic_cast<QSaveFile *>(mDevice.get()))
        file->cancelWriting();
    mDevice.reset();
}

Status writeOutput(const QString &path, const QByteArray &bytes)
{
    OutputTarget target(path);
    if (Status s = target.open(); !s)
        return s;
    if (target.device()->write(bytes) != bytes.size()) {
        const Error error{target.device()->errorString(), path};
        target.cancel();
        return error;
    }
    return target.commit();
}

} // namespace quill
