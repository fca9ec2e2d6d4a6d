// Reading and writing the settings record; lenient parsing of the stored texts.
#include "QuillSettings.h"

#include "AppFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace quill {

namespace {

// A stored value as text; missing values read as empty.
QString stored(QSettings &settings, const QString &key)
{
    // A key absent from the group gives an invalid QVariant, whose toString() is empty, so callers
    // treat missing and empty values alike.
    return settings.value(key).toString();
}

// Reads a flag leniently. Empty and unparsable text both give true, and only the unparsable case
// adds a warning naming the text: "no" gives true with a warning, while "0" gives false.
bool readBoolean(QSettings &settings, const QString &key, QStringList &warnings)
{
    const QString text = stored(settings, key);
    if (text.isEmpty())
        return true; // every Boolean setting is on when missing
    bool ok = false;
    const bool value = QuillSettings::parseBoolean(text, &ok);
    if (ok)
        return value;
    warnings << QStringLiteral("'%1' is not a valid boolean value").arg(text);
    return true;
}

int readRecentFileCount(QSettings &settings, QStringList &warnings)
{
    // Trimmed, so an all-whitespace value counts as missing and takes DefaultRecentFiles without a
    // warning.
    const QString text = stored(settings, QStringLiteral("OpenFileNum")).trimmed();
    if (text.isEmpty())
        return QuillSettings::DefaultRecentFiles;
    bool ok = false;
    const int count = text.toInt(&ok);
    if (!ok) {
        warnings << QStringLiteral("'%1' is not a valid integer value").arg(text);
        return QuillSettings::DefaultRecentFiles;
    }
    // Out-of-range numbers are clamped rather than refused, with a warning: 25 becomes 10 and 0
    // becomes 1.
    const int bounded = qBound(QuillSettings::MinRecentFiles, count, QuillSettings::MaxRecentFiles);
    if (bounded != count)
        warnings << QStringLiteral("OpenFileNum %1 is outside %2 to %3; %4 is used")
                        .arg(count)
                        .arg(QuillSettings::MinRecentFiles)
                        .arg(QuillSettings::MaxRecentFiles)
                        .arg(bounded);
    return bounded;
}

// A stored folder, or the default when none is stored; created when missing.
QString readFolder(QSettings &settings, const QString &key, const QString &fallback)
{
    QString folder = stored(settings, key);
    if (folder.isEmpty())
        folder = fallback;
    // With nothing stored and an empty fallback, the empty path is returned and the disk is not
    // touched. An existing directory skips mkpath.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        QDir().mkpath(folder); // a failure shows later, when a file is written there
    return folder;
}

// Print offsets are kept as the stored text and are not checked as numbers; only a missing or
// empty value becomes "0".
QString readOffset(QSettings &settings, const QString &key)
{
    const QString text = stored(settings, key);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

// QStandardPaths may return an empty pictures location, and readFolder then creates nothing for
// it.
SettingsDefaults SettingsDefaults::forFolders(const AppFolders &folders)
{
    return {folders.dataDir(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)};
}

// Warnings collect in load.warnings in the order the keys are read. The flag, folder and count
// keys are read inside the group, and each missing one takes its default.
SettingsLoad QuillSettings::read(QSettings &settings, const SettingsDefaults &defaults)
{
    SettingsLoad load;
    QuillSettings &s = load.settings;
    settings.beginGroup(group());
    s.autoSave = readBoolean(settings, QStringLiteral("AutoSaveFlag"), load.warnings);
    s.autoSaveFolder
        = readFolder(settings, QStringLiteral("AutoSaveFolder"), defaults.autoSaveFolder);
    s.undoMove = readBoolean(settings, QStringLiteral("UndoMoveFlag"), load.warnings);
    s.undoCreate = readBoolean(settings, QStringLiteral("UndoCreateFlag"), load.warnings);
    s.undoModify = readBoolean(settings, QStringLiteral("UndoModifyFlag"), load.warnings);
    s.pictureFolderOn = readBoolean(settings, QStringLiteral("ImgFolderFlag"), load.warnings);
    s.pictureFolder = readFolder(settings, QStringLiteral("ImgFolder"), defaults.pictureFolder);
    s.recentFileCount = readRecentFileCount(settings, load.warnings);
    settings.endGroup();
    // Called only after endGroup, because readPrintOffsets opens the same group itself; calling it
    // inside the group would nest and read under QuillLabel/QuillLabel.
    s.readPrintOffsets(settings);
    return load;
}

// Writes only the dialog's eight values. The print offsets are left untouched here;
// writePrintOffsets stores them.
void QuillSettings::write(QSettings &settings) const
{
    settings.beginGroup(group());
    settings.setValue(QStringLiteral("AutoSaveFlag"), booleanText(autoSave));
    settings.setValue(QStringLiteral("AutoSaveFolder"), autoSaveFolder);
    settings.setValue(QStringLiteral("UndoMoveFlag"), booleanText(undoMove));
    settings.setValue(QStringLiteral("UndoCreateFlag"), booleanText(undoCreate));
    settings.setValue(QStringLiteral("UndoModifyFlag"), booleanText(undoModify));
    settings.setValue(QStringLiteral("ImgFolderFlag"), booleanText(pictureFolderOn));
    settings.setValue(QStringLiteral("ImgFolder"), pictureFolder);
    // Stored as text like the other values, so readRecentFileCount parses it back on the next
    // read.
    settings.setValue(QStringLiteral("OpenFileNum"), QString::number(recentFileCount));
    settings.endGroup();
}

void QuillSettings::readPrintOffsets(QSettings &settings)
{
    settings.beginGroup(group());
    leftMargin = readOffset(settings, QStringLiteral("LeftMargin"));
    topMargin = readOffset(settings, QStringLiteral("TopMargin"));
    settings.endGroup();
}

void QuillSettings::writePrintOffsets(QSettings &settings) const
{
    settings.beginGroup(group());
    settings.setValue(QStringLiteral("LeftMargin"), leftMargin);
    settings.setValue(QStringLiteral("TopMargin"), topMargin);
    settings.endGroup();
}

bool QuillSettings::parseBoolean(const QString &text, bool *ok)
{
    const QString trimmed = text.trimmed();
    bool isBoolean = true;
    bool value = false;
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
    } else if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
    } else {
        const double number = trimmed.toDouble(&isBoolean);
        value = isBoolean && number != 0.0;
    }
    // ok may be null when the caller wants only the value.
    if (ok)
        *ok = isBoolean;
    return value;
}

QString QuillSettings::booleanText(bool value)
{
    // "-1" for true is a nonzero number, so parseBoolean reads it back as true.
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString QuillSettings::installedVersion(QSettings &settings, const QString &keyName)
{
    // An empty key name returns empty without opening the Update group.
    if (keyName.isEmpty())
        return {};
    settings.beginGroup(updateGroup());
    const QString version = stored(settings, keyName);
    settings.endGroup();
    return version;
}

// Each call returns a new QSettings over the user-scope store, owned by the caller.
std::unique_ptr<QSettings> openUserSettings()
{
    return std::make_unique<QSettings>(
        QSettings::UserScope, QStringLiteral("TALVERO"), QStringLiteral("QuillLabel"));
}

} // namespace quill
