/*
 * Saves and loads files that hold a list of label objects. Writing encodes the list and an exact
 * geometry section into memory, makes the folder, then writes the bytes through QSaveFile. Reading
 * parses the list and, when the section's marker follows it, applies the exact geometry entries to
 * the objects. ObjectListFileRead keeps found, status and objects apart, so a missing file, a file
 * that cannot be opened and a damaged list can be told apart.
 */
#include "ObjectListFile.h"

#include "DiskSpace.h"

#include "ExactGeometrySection.h"
#include "ObjectList.h"
#include "PropertyStreamReader.h"
#include "PropertyStreamWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quill {

namespace {

// The message is "what: detail", and the path is the error's location.
Error fileError(const QString &what, const QString &path, const QString &detail)
{
    return Error{QStringLiteral("%1: %2").arg(what, detail), path};
}

Status commit(QSaveFile &file, const QByteArray &bytes, const QString &path)
{
    // QSaveFile writes to a temporary file; the target is replaced only when the whole write has
    // been committed.
    if (!file.open(QIODevice::WriteOnly))
        return fileError(QCoreApplication::translate("Document", "파일을 만들 수 없습니다"), path, file.errorString());
    // A short write counts as a failure, the same as a failed commit.
    if (file.write(bytes) != bytes.size() || !commitWhole(file))
        return fileError(QCoreApplication::translate("Document", "파일을 쓸 수 없습니다"), path, file.errorString());
    return {};
}

Status writeBytes(const QString &path, const QByteArray &bytes)
{
    // The folder is created first, since the save file cannot be opened inside a folder that does
    // not exist.
    if (Status made = ensureFolder(QFileInfo(path).absolutePath()); !made)
        return made;
    QSaveFile file(path);
    return commit(file, bytes, path);
}

} // namespace

Status ensureFolder(const QString &folder)
{
    // mkpath also creates any missing parent folders.
    if (QDir(folder).exists() || QDir().mkpath(folder))
        return {};
    return Error{QCoreApplication::translate("Document", "폴더를 만들 수 없습니다"), folder};
}

Status writeObjectListFile(const QString &path, const std::vector<const LabelObject *> &objects)
{
    // The list is built in memory first: an object that cannot be encoded fails the write
    // before the file is touched.
    QByteArray bytes;
    {
        // The writer lives inside its own block, so it is flushed and gone before the bytes are
        // handed to writeBytes.
        PropertyStreamWriter writer(&bytes);
        if (Status s = writeObjectList(writer, objects); !s)
            return Error{s.error().message, path};
        // The section is always written after the list; the reader finds it by its marker.
        ExactGeometrySection::write(writer, objects);
        if (Status s = writer.flush(); !s)
            return Error{s.error().message, path};
    }
    return writeBytes(path, bytes);
}

// Writes zero bytes; readObjectListFile reads a file shorter than 4 bytes as found with an empty
// list.
Status writeEmptyFile(const QString &path)
{
    return writeBytes(path, {});
}

ObjectListFileRead readObjectListFile(const QString &path)
{
    ObjectListFileRead result;
    QFile file(path);
    // Missing file: found stays false, status is success and there are no objects.
    if (!file.exists())
        return result;
    result.found = true;
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = fileError(QCoreApplication::translate("Document", "파일을 열 수 없습니다"), path, file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    // A file of 0 to 3 bytes reads as found, with an empty list and no error.
    if (bytes.size() < 4)
        return result; // no complete count: an empty list
    PropertyStreamReader reader(bytes);
    if (Status s = readObjectList(reader, result.objects); !s) {
        // The location joins the path and the reader's own location, for example "path, offset
        // 12".
        result.status = Error{s.error().message, QStringLiteral("%1, %2").arg(path, s.error().where)};
        return result;
    }
    // The objects' exact lengths follow the list when any of them keeps some.
    if (Result<qint32> marker = reader.readInt32();
        marker && marker.value() == ExactGeometrySection::Marker) {
        Result<QList<ExactGeometrySection::Entry>> entries =
            ExactGeometrySection::read(reader, bytes.size() - reader.pos());
        if (entries)
            ExactGeometrySection::apply(entries.value(), result.objects);
    }
    return result;
}

} // namespace quill
