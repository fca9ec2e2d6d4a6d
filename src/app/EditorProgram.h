// Everything the editor's main() does before its event loop, in one class, so that the tests
// build the program exactly as a user's launch does.
#pragma once

#include "editor/EditorEnvironment.h"
#include "AppFolders.h"
#include "CaptionFile.h"
#include "shell/ShellLaunch.h"

#include <QSettings>
#include <QStringList>

#include <memory>

namespace quill {

class MainWindow;
class TSplashForm;

class EditorProgram {
public:
    // The application's names: they choose the settings file and the desktop entry.
    static void nameApplication();

    // The launch up to the main window: the user data folder seeded (a failure is told and
    // the launch goes on), the single instance, the splash, the caption file, the settings and
    // the window with the system's services. arguments as QCoreApplication gives them.
    explicit EditorProgram(const QStringList &arguments);
    ~EditorProgram();

    // True when a running editor took the document: nothing was made, main() ends.
    bool handedOver() const { return mLaunch.handedOver; }
    // Shows the window maximised, closes the splash and starts the start-up timer (the
    // recovery offer, then the document of the arguments or New).
    void start();
    MainWindow *window() const { return mWindow.get(); }

private:
    QStringList mArguments;
    AppFolders mFolders;
    ShellLaunch mLaunch;
    std::unique_ptr<TSplashForm> mSplash;
    std::unique_ptr<CaptionFile> mCaptions;
    std::unique_ptr<QSettings> mSettings;
    std::unique_ptr<MainWindow> mWindow;
};

} // namespace quill
