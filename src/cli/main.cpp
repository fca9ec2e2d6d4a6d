// quilllabel-cli: scripts, batch jobs and tests drive the core through this tool.
#include "CliApp.h"

#include "AppFolders.h"
#include "session/ProgramSetup.h"
#include "session/QuillSettings.h"
#include "session/UiLanguage.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>

#include <unistd.h>

namespace {

// The tool paints (renders, PDFs) without needing a display, and should not warn about a
// missing session runtime folder when run from cron or CI.
void prepareHeadlessEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + QStringLiteral("/runtime-quilllabel-")
            + QString::number(getuid());
        if (QDir().mkpath(dir)) {
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    prepareHeadlessEnvironment();
    QGuiApplication app(argc, argv);
    // Messages and help in the language chosen in the settings, else the system's: English
    // outside a Korean locale. First, as lists named once (the barcode kinds) take the language
    // in force when they are built.
    quill::installTranslations(quill::chosenLanguage(*quill::openUserSettings()),
                               quill::AppFolders::defaultResourceDir());
    quill::prepareProgram();
    return quill::cli::run(QCoreApplication::arguments());
}
