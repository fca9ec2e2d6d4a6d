// Where a command writes its output: a regular file is replaced atomically, but anything that is
// not a regular file is never replaced. A FIFO or a character device (/dev/null, a terminal) is
// written into directly, "-" is standard output, and a directory, socket or block device is
// refused with a message.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

namespace quill {

enum class OutputKind {
    File,           // a regular file or a new one: written through a temporary file, then renamed
    Stream,         // a FIFO or character device: written into as it is
    StandardOutput, // "-"
};

// What writing to path would do, or an Error naming what path is when it cannot be written to.
Result<OutputKind> outputKind(const QString &path);

// One output. The content goes to device() between open() and commit(); for a stream and
// standard output it is held in memory and written at commit(), so that a failed job writes
// nothing there, as it leaves a regular file unchanged.
class OutputTarget {
public:
    explicit OutputTarget(QString path);
    ~OutputTarget();
    OutputTarget(const OutputTarget &) = delete;
    OutputTarget &operator=(const OutputTarget &) = delete;

    const QString &path() const { return mPath; }
    OutputKind kind() const { return mKind; }

    Status open();
    QIODevice *device() const { return mDevice.get(); }
    // Pushes what the device buffers to disk for a regular file, so that a full disk shows
    // before commit(); true for a stream or standard output (held in memory until commit()).
    bool flush();
    // Writes the content to its place; afterwards the target is closed.
    Status commit();
    // Drops the content: a regular file stays as it was, a stream gets nothing.
    void cancel();

private:
    QString mPath;
    OutputKind mKind = OutputKind::File;
    std::unique_ptr<QIODevice> mDevice;
};

// Writes bytes to path as OutputTarget does.
Status writeOutput(const QString &path, const QByteArray &bytes);

} // namespace quill
