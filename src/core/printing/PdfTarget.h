// Where a PDF of a print job goes: the file name proposed for a document, the name as typed
// made into the file written, and the checks and messages around writing it.
#pragma once

#include "Result.h"

#include <QString>

namespace quill {

// The user's documents folder, or the home folder when there is none.
QString documentsFolder();

// The PDF proposed for a document: beside it with its base name and ".pdf"; a document never
// saved (empty documentFile) proposes "라벨.pdf" in documentsFolder.
QString proposedPdfPath(const QString &documentFile, const QString &documentsFolder);

// The file a typed name stands for: trimmed, a relative name taken in baseFolder, ".pdf" added
// when the name does not end in it. Empty when nothing was typed.
QString pdfTargetPath(const QString &typed, const QString &baseFolder);

// Whether a PDF can be written at path: a name is given, its folder exists and may be written
// in, and it is not itself a folder or a file that may not be replaced. The refusal is a Korean
// message naming the path and the reason.
Status checkPdfTarget(const QString &path);

// A failed write, in Korean: the path and the reason.
Error pdfWriteError(const QString &path, const QString &reason);

// "<name> 파일이 이미 있습니다. 바꾸시겠습니까?"
QString pdfReplaceQuestion(const QString &path);
// "PDF 파일을 저장했습니다.\n<full path>\n\n지금 여시겠습니까?"
QString pdfWrittenQuestion(const QString &path);

} // namespace quill
