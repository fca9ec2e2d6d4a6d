/*
 * Turns a document's location or a typed name into the PDF path a job writes, and checks that path
 * before writing. proposedPdfPath gives the starting suggestion. pdfTargetPath turns what the user
 * typed into a clean absolute path, and checkPdfTarget vets it. The remaining functions build the
 * messages shown around the write, each naming the path.
 */
#include "PdfTarget.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quill {

namespace {

constexpr QLatin1String PdfSuffix(".pdf");

} // namespace

QString documentsFolder()
{
    const QString documents
        = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty answer, or one that is not an existing folder, falls back to the home folder.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString proposedPdfPath(const QString &documentFile, const QString &documentsFolder)
{
    if (documentFile.isEmpty())
        return QDir(documentsFolder)
            .filePath(QCoreApplication::translate("PdfTarget", "라벨") + PdfSuffix);
    const QFileInfo document(documentFile);
    // completeBaseName drops only the last suffix: "/a/b/card.v2.qlb" proposes "/a/b/card.v2.pdf"
    // in the document's own folder.
    return document.absoluteDir().filePath(document.completeBaseName() + PdfSuffix);
}

QString pdfTargetPath(const QString &typed, const QString &baseFolder)
{
    QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    // The suffix check ignores case, so "x.PDF" stays as typed rather than becoming "x.PDF.pdf".
    if (!name.endsWith(PdfSuffix, Qt::CaseInsensitive))
        name += PdfSuffix;
    // An absolute name ignores baseFolder. For example, "  report " in "/home/u" gives
    // "/home/u/report.pdf", and cleanPath folds "." and ".." parts.
    return QDir::cleanPath(QDir(baseFolder).absoluteFilePath(name));
}

Error pdfWriteError(const QString &path, const QString &reason)
{
    return Error(QCoreApplication::translate("PdfTarget", "PDF 파일을 저장할 수 없습니다.\n%1\n%2")
                     .arg(path, reason),
        path);
}

Status checkPdfTarget(const QString &path)
{
    // A blank name is refused without a path, since there is none to name.
    if (path.trimmed().isEmpty())
        return Error(QCoreApplication::translate(
            "PdfTarget", "PDF 파일을 저장할 수 없습니다.\n파일 이름을 입력 하십시오."));
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // The checks run from the folder outward to the file, so the first failing condition is the
    // one reported.
    if (!folder.exists())
        return pdfWriteError(path,
            QCoreApplication::translate("PdfTarget", "%1 폴더가 없습니다.").arg(folder.filePath()));
    if (!folder.isDir())
        return pdfWriteError(path,
            QCoreApplication::translate("PdfTarget", "%1 은(는) 폴더가 아닙니다.")
                .arg(folder.filePath()));
    if (file.isDir())
        return pdfWriteError(
            path, QCoreApplication::translate("PdfTarget", "같은 이름의 폴더가 있습니다."));
    // The file is written beside its target and then renamed, so the folder must be writable
    // even when the file itself is.
    if (!folder.isWritable())
        return pdfWriteError(path,
            QCoreApplication::translate("PdfTarget", "%1 폴더에 쓸 수 있는 권한이 없습니다.")
                .arg(folder.filePath()));
    if (file.exists() && !file.isWritable())
        return pdfWriteError(path,
            QCoreApplication::translate("PdfTarget", "이 파일을 바꿀 수 있는 권한이 없습니다."));
    return {};
}

QString pdfReplaceQuestion(const QString &path)
{
    // Only the file name is shown, not its folder.
    return QCoreApplication::translate("PdfTarget", "%1 파일이 이미 있습니다. 바꾸시겠습니까?")
        .arg(QFileInfo(path).fileName());
}

QString pdfWrittenQuestion(const QString &path)
{
    return QCoreApplication::translate(
        "PdfTarget", "PDF 파일을 저장했습니다.\n%1\n\n지금 여시겠습니까?")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

} // namespace quill
