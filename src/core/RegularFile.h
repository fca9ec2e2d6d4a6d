// Reading user files only when they are regular files: a FIFO, a device or a directory named as
// a document, data list or picture is refused before anything is read from it, and opening it
// never blocks (a FIFO without a writer would otherwise hang the open, /dev/zero never ends).
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

class QFile;

namespace quill {

// What a path names, in words for a message: "a FIFO", "a character device", "a directory", ...
QString fileKindText(unsigned mode);

// An Error saying that path is not a regular file, when it is not; success for a regular file.
// For readers that hand the path to a library which opens it itself (a small race remains
// there; the readers that open the file themselves use openRegularFile).
Status checkRegularFile(const QString &path);

// Opens path read-only without blocking, checks the opened file (not the name, so nothing can be
// swapped in between) and hands it to file, which then owns it. Fails with a clear message for
// anything but a regular file, or when the file cannot be opened.
Status openRegularFile(QFile &file, const QString &path);

// The whole content of a regular file (openRegularFile, then read all of it).
Result<QByteArray> readRegularFile(const QString &path);

} // namespace quill
