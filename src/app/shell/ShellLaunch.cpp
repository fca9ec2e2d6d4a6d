// Deciding between running, handing over and running alone.
#include "ShellLaunch.h"

#include "Splash.h"
#include "AppFolders.h"

namespace quill {

ShellLaunch ShellLaunch::start(const AppFolders &folders, const QStringList &arguments)
{
    ShellLaunch launch;
    launch.instance = std::make_unique<SingleInstance>(folders.dataHome());
    // Only the document argument StartupTimer picks is handed over, and none when it returns
    // empty.
    const QString document = StartupTimer::documentArgument(arguments);
    const QStringList documents = document.isEmpty() ? QStringList() : QStringList {document};
    switch (launch.instance->start(documents)) {
    // Returns with temp left null; main() must not use it.
    case SingleInstance::Role::HandedOver:
        launch.handedOver = true;
        return launch;
    case SingleInstance::Role::Primary:
        // Folders abandoned by crashed second processes are cleared before the shared folder is
        // made.
        SessionTempFolder::removeAbandoned(folders);
        launch.temp = std::make_unique<SessionTempFolder>(folders, SessionTempFolder::Kind::Shared);
        break;
    case SingleInstance::Role::Alone:
        launch.temp
            = std::make_unique<SessionTempFolder>(folders, SessionTempFolder::Kind::Private);
        break;
    }
    // Every case that reaches here has set temp. A failed prepare is only logged, and the launch
    // goes on.
    if (const Status prepared = launch.temp->prepare(); !prepared)
        qWarning(
            "%s: %s", qPrintable(prepared.error().message), qPrintable(prepared.error().where));
    return launch;
}

} // namespace quill
