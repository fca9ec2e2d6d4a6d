/*
 * Builds the editor up to its event loop. The constructor installs the translations and seeds the
 * user data folder, reporting a failure without stopping. It then lets ShellLaunch decide whether
 * another running editor takes the arguments; if so, it returns with no window built. Otherwise it
 * shows the splash, reads the caption file, opens the user settings and builds MainWindow from
 * them. start() then shows the window and passes it the arguments. The destructor clears the
 * password prompt before releasing the window, while the captions and settings are still alive.
 */
#include "EditorProgram.h"

#include "datalists/ServerListDialog.h"
#include "datalists/ServerListUrl.h"
#include "editor/MainWindow.h"
#include "session/ProgramSetup.h"
#include "shell/QtTranslations.h"
#include "session/QuillSettings.h"
#include "shell/SingleInstance.h"
#include "shell/Splash.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace quill {

void EditorProgram::nameApplication()
{
    QApplication::setOrganizationName(QStringLiteral("TALVERO"));
    QApplication::setApplicationName(QStringLiteral("QuillLabel"));
    QApplication::setApplicationDisplayName(QStringLiteral("QuillLabel"));
    QApplication::setDesktopFileName(QStringLiteral("quilllabel"));
}

EditorProgram::EditorProgram(const QStringList &arguments) : mArguments(arguments)
{
    installProgramTranslations(mFolders.resourceDir());
    if (const Status s = mFolders.seed(); !s)
        QMessageBox::warning(nullptr, QStringLiteral("QuillLabel"), s.error().message);
    // A second launch hands its document to the running editor and ends here.
    mLaunch = ShellLaunch::start(mFolders, mArguments);
    if (mLaunch.handedOver)
        return;

    mSplash = std::make_unique<TSplashForm>(mFolders.splashPath());
    mSplash->show();
    // Lets the splash paint before the slower preparation below keeps the event loop busy.
    QApplication::processEvents();

    prepareProgram();
    // The user's own caption file is read when it exists; otherwise the installed copy is read.
    mCaptions = std::make_unique<CaptionFile>(QFileInfo::exists(mFolders.captionFilePath())
                                                  ? mFolders.captionFilePath()
                                                  : mFolders.installedCaptionFilePath(),
                                              CaptionFile::Captions::Translated);
    mSettings = openUserSettings();
    EditorEnvironment env = EditorEnvironment::system(*mCaptions, mSettings.get(), mFolders);
    // A temporary folder made by ShellLaunch replaces whatever EditorEnvironment::system chose.
    if (mLaunch.temp)
        env.tempFolder = mLaunch.temp->path();

    mWindow = std::make_unique<MainWindow>(env);
    // A document bound to a list on a database server asks for its password once a run.
    installServerPasswordPrompt(mWindow.get());
    // Only the launch that holds the single instance has this object; later launches' activation
    // requests then reach takeHandOver on this window.
    if (mLaunch.instance)
        QObject::connect(mLaunch.instance.get(), &SingleInstance::activationRequested, mWindow.get(),
                         &MainWindow::takeHandOver);
}

// The window goes before the captions and settings it refers to.
EditorProgram::~EditorProgram()
{
    // The prompt installed with this window is cleared first, so no prompt can reach a window
    // being destroyed.
    setServerPasswordPrompt({});
    mWindow.reset();
}

void EditorProgram::start()
{
    // There is no window after a hand-over, so start() then does nothing and main() may call it
    // either way.
    if (!mWindow)
        return;
    mWindow->showMaximized();
    mSplash->finish(mWindow.get());
    mWindow->startUp(mArguments);
}

} // namespace quill
