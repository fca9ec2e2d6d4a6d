// Loading, checking and writing the values of the settings dialog.
#include "SettingsForm.h"

#include "document/EditHistory.h"
#include "document/LabelDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace quill {

namespace {

// An existing directory passes without mkpath; a path naming an existing regular file fails both
// tests.
bool makeFolder(const QString &folder)
{
    return QFileInfo(folder).isDir() || QDir().mkpath(folder);
}

// True when a file can be created in folder (the permission bits alone can mislead).
bool canWriteIn(const QString &folder)
{
    // The XXXXXX becomes a unique suffix, so no existing file is overwritten, and the probe is
    // deleted when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

} // namespace

namespace SettingsForm {

// The read's warnings are dropped here.
QuillSettings load(QSettings &settings, const SettingsDefaults &defaults)
{
    // Values the settings cannot understand show their defaults; the dialog writes them back
    // corrected when confirmed.
    return QuillSettings::read(settings, defaults).settings;
}

// Checks run in a fixed order and stop at the first failure: the count, then the auto-save folder,
// then the picture folder. A folder is checked only when its switch is on, so a switched-off
// folder may be empty or unusable.
Status validate(const QuillSettings &values)
{
    if (values.recentFileCount < QuillSettings::MinRecentFiles
        || values.recentFileCount > QuillSettings::MaxRecentFiles)
        return Error {QCoreApplication::translate("Session", "최근 파일 개수는 %1부터 %2까지입니다.")
                          .arg(QuillSettings::MinRecentFiles)
                          .arg(QuillSettings::MaxRecentFiles)};
    if (values.autoSave) {
        const QString folder = values.autoSaveFolder.trimmed();
        if (folder.isEmpty())
            return Error {QCoreApplication::translate("Session", "자동 저장 폴더를 지정하십시오.")};
        // The folder is created as a side effect even when a later check refuses the values.
        if (!makeFolder(folder) || !canWriteIn(folder))
            return Error {
                QCoreApplication::translate("Session", "자동 저장 폴더를 만들거나 쓸 수 없습니다.\n%1").arg(folder),
                folder};
    }
    if (values.pictureFolderOn) {
        const QString folder = values.pictureFolder.trimmed();
        if (folder.isEmpty())
            return Error {QCoreApplication::translate("Session", "그림 기본 폴더를 지정하십시오.")};
        // Unlike the auto-save folder, the picture folder is not probed for writing.
        if (!makeFolder(folder))
            return Error {
                QCoreApplication::translate("Session", "그림 기본 폴더를 만들 수 없습니다.\n%1").arg(folder), folder};
    }
    return Status::success();
}

Status apply(QSettings &settings, const QuillSettings &values)
{
    if (Status valid = validate(values); !valid)
        return valid;
    // Only the two folders are trimmed, so what is stored is the form validate checked.
    QuillSettings trimmed = values;
    trimmed.autoSaveFolder = values.autoSaveFolder.trimmed();
    trimmed.pictureFolder = values.pictureFolder.trimmed();
    trimmed.write(settings);
    // sync() flushes to the store now, so that a write failure shows in status() before success is
    // reported.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return Error {QCoreApplication::translate("Session", "설정을 저장할 수 없습니다."), settings.fileName()};
    return Status::success();
}

// Copies the three snapshot switches one to one.
UndoFlags undoFlags(const QuillSettings &values)
{
    UndoFlags flags;
    flags.undoCreateFlag = values.undoCreate;
    flags.undoMoveFlag = values.undoMove;
    flags.undoModifyFlag = values.undoModify;
    return flags;
}

} // namespace SettingsForm

} // namespace quill
