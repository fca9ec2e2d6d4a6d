// Reads members of a zip archive (the container of .xlsx and .ods files) through minizip.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace quill {

class ZipArchive {
public:
    // Reads the archive's directory (ZIP64 too); the file stays open and each member is
    // inflated from it when asked for, so the archive itself is never held in memory.
    static Result<ZipArchive> open(const QString &path);

    bool contains(const QString &member) const { return mEntries.contains(member); }
    // The member's uncompressed bytes (stored or deflated members), its CRC checked.
    Result<QByteArray> read(const QString &member) const;
    // Hands the member's bytes to sink a piece at a time as they are inflated; sink returns
    // false to stop (no error then). The CRC is checked when the member was read to its end.
    Status readPieces(const QString &member, const std::function<bool(QByteArrayView)> &sink) const;

private:
    struct Entry {
        quint64 directoryOffset = 0; // where minizip finds the member again
        quint64 fileNumber = 0;
        qint64 compressedSize = 0;
        qint64 size = 0;
        int method = 0;
        bool encrypted = false;
    };
    Result<const Entry *> entry(const QString &member) const;

    QString mPath;
    std::shared_ptr<void> mHandle; // the unzFile; shared so that a Result can carry it
    QHash<QString, Entry> mEntries;
};

} // namespace quill
