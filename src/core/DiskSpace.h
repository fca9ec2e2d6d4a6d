// A write that failed for want of room, told as such: the errors of buffered and copied
// writes on a full disk often say only "Unknown error", or something misleading.
#pragma once

#include <QString>

class QSaveFile;

namespace quill {

// "no space left on the disk", for the command line and the core's errors.
QString diskFullMessage();
// "디스크에 남은 공간이 없습니다.", what the editor says.
QString diskFullMessageKorean();
// A core message in the editor's words: the disk-full message becomes Korean, others stay.
QString editorMessage(const QString &message);

// True when the disk holding path (a file, or where one was to be written) has less room
// than needed bytes plus a little: the likely reason why a write there just failed.
bool diskFullAt(const QString &path, qint64 needed = 0);

// QSaveFile::commit() after flushing: commit() alone ignores a buffered tail that the disk
// refuses and puts the cut-off file in place of the old one. On failure the old file stays
// and the error string says why (the temporary file goes with the QSaveFile).
bool commitWhole(QSaveFile &file);

} // namespace quill
