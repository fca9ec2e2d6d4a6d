// Times the editor's start: from the application object to the main window shown with the
// paper catalogue loaded (what the first New needs), against a baseline of a bare QMainWindow
// with a menu bar, three tool bars and a status bar shown. Runs in a fresh user data folder.
#include "catalogue/UserCatalogue.h"
#include "document/EditHistory.h"
#include "editor/MainWindow.h"
#include "AppFolders.h"
#include "CaptionFile.h"
#include "session/ProgramSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolBar>

using namespace quill;

namespace {

double baselineMs()
{
    QElapsedTimer t;
    t.start();
    QMainWindow window;
    for (const char *menu : {"파일", "편집", "보기", "삽입", "서식", "데이터목록", "도움말"})
        window.menuBar()->addMenu(QString::fromUtf8(menu))->addAction(QStringLiteral("항목"));
    for (int i = 0; i < 3; ++i)
        window.addToolBar(QStringLiteral("bar"))->addAction(QStringLiteral("단추"));
    window.statusBar()->showMessage(QStringLiteral("상태"));
    window.show();
    QApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer total;
    total.start();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir home;
    qputenv("QUILL_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    QElapsedTimer t;
    t.start();
    prepareProgram();
    AppFolders folders;
    folders.seed();
    const CaptionFile captions(folders.captionFilePath());
    QSettings settings(home.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    MainWindow window(EditorEnvironment::system(captions, &settings, folders));
    window.show();
    QApplication::processEvents();
    const double shown = t.nsecsElapsed() / 1e6;
    Result<PaperCatalogue> catalogue = openUserCatalogue(folders);
    const double loaded = t.nsecsElapsed() / 1e6;
    const double base = baselineMs();
    out << "start-up to the shown main window: " << shown << " ms\n"
        << "  with the catalogue loaded (" << (catalogue ? catalogue.value().count() : 0)
        << " products): " << loaded << " ms (aim < 1000 ms)\n"
        << "  from process start: " << total.nsecsElapsed() / 1e6 << " ms\n"
        << "baseline bare main window: " << base << " ms\n";
    window.history().setClean();
    return catalogue ? 0 : 1;
}
