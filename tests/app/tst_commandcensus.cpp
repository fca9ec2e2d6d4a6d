// The editor as a user's launch builds it: main()'s own program (the system's dialogs, message
// boxes, printers and folders; nothing injected), watched by a window watcher that answers
// every window a command opens. The census triggers every enabled command of every menu and
// tool bar and requires each to do something: open a window, change the document or the view,
// or show a message. A command that cannot work here must be disabled and say why.
//
// The census runs once per language (QUILL_LANGUAGE=ko and en, tests/app/CMakeLists.txt): every
// window a command opens speaks the run's language only, and both runs write which windows each
// command opens (QUILL_CENSUS_RECORD), which a third test requires to be the same.
#include "CommandCensus.h"
#include "LatinWords.h"

#include "document/DocumentFile.h"
#include "editing/DocumentJson.h"
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/LabelObject.h"
#include "editing/CellEditor.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/MainWindow.h"
#include "editor/ZR_WorkSpace.h"
#include "objects/ObjectClasses.h"
#include "EditorProgram.h"
#include "session/QuillSettings.h"
#include "session/UiLanguage.h"
#include "AppFolders.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDirIterator>
#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

using namespace quill;
using namespace quilltest;

namespace {

// A cell with three overlapping objects of different sizes, so that every arrange and order
// command has something to change.
const char *const FixtureJson = R"({
  "workLabel": {"class": "TZR_WorkLabel", "props": {
    "LabelSize.LabelCode": "QL-3x2", "LabelSize.Height": 1.5, "LabelSize.Width": 2.5,
    "LabelSize.Columns": 2, "LabelSize.Rows": 3, "LabelSize.HorizSpace": 0.125,
    "LabelSize.PageWidth": 8.27, "LabelSize.PageHeight": 11.69,
    "LabelSize.LabelKindType": "주소 라벨", "LeftMargin": 1.25}},
  "pages": [{"cells": [{"objects": [
    {"code": 27, "props": {"Left": 10, "Top": 12, "Width": 90, "Height": 24, "WWTMemo": ["가나다 라벨"]}},
    {"code": 29, "props": {"Left": 40, "Top": 30, "Width": 60, "Height": 40}},
    {"code": 25, "props": {"Left": 70, "Top": 50, "Width": 120, "Height": 60}}
  ]}, {}, {}]}]
})";

// Records the links the program hands to the desktop (help pages, web sites) instead of
// starting a browser; the handler is the one QDesktopServices offers every program.
class LinkRecorder : public QObject {
    Q_OBJECT
public:
    LinkRecorder()
    {
        for (const char *scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~LinkRecorder() override
    {
        for (const char *scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> takeOpened() { return std::exchange(mOpened, {}); }

public slots:
    void open(const QUrl &url) { mOpened << url; }

private:
    QList<QUrl> mOpened;
};

struct Effect {
    QStringList what; // empty: the command did nothing
    QStringList windows; // the classes of the windows it opened
};

// The texts of the census document, which no language changes, and Korean's own name among
// the languages of the settings.
const QStringList DocumentData{QStringLiteral("가나다 라벨"), QStringLiteral("주소 라벨"),
                               QStringLiteral("한국어")};

bool english()
{
    return currentLanguage() == UiLanguage::English;
}

// What in a window's texts belongs to the other language than the run's.
QStringList otherLanguageTexts(QWidget *window)
{
    return english() ? strayHangulTexts(window, DocumentData) : strayLatinTexts(window);
}

} // namespace

class CommandCensusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startUpOpensTheNewJobDialog();
    void newMakesADocumentOnTheChosenProduct();
    void everyEnabledCommandDoesSomething();
    void disabledCommandsSayWhy();
    void mainWindowSpeaksTheLanguage();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void exitClosesTheWindow();

private:
    QList<QAction *> commandActions() const;
    QString nameOf(QAction *action) const;
    void resetTo(const QString &state);
    QStringList fingerprint() const;
    Effect run(QAction *action);
    MainWindow &window() const { return *mProgram->window(); }
    void settle(int ms = 60) { QTest::qWait(ms); }

    QTemporaryDir mHome;
    QString mFixture;
    std::unique_ptr<WindowWatcher> mWatcher;
    std::unique_ptr<LinkRecorder> mLinks;
    std::unique_ptr<EditorProgram> mProgram;
};

void CommandCensusTest::initTestCase()
{
    QVERIFY(mHome.isValid());
    // A fresh user: data folder, settings, runtime folder (the single instance's socket).
    QVERIFY(quilltest::becomeFreshUser(mHome.path()));

    // The language first, as main() installs it before anything else: lists such as the
    // barcode kinds' are named once, when first built.
    installTranslations(chosenLanguage(*openUserSettings()), AppFolders::defaultResourceDir());

    // The document the census starts every round from.
    registerDocumentClasses();
    registerObjectClasses();
    LabelDocument fixture;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray(FixtureJson), &error);
    QVERIFY2(json.isObject(), qPrintable(error.errorString()));
    WriteOptions options;
    const Status built = documentFromJson(fixture, json.object(), &options);
    QVERIFY2(built, built ? "" : qPrintable(built.error().message));
    mFixture = mHome.filePath(QStringLiteral("census.qbl"));
    const Status saved = saveDocument(fixture, mFixture, options);
    QVERIFY2(saved, saved ? "" : qPrintable(saved.error().message));

    mLinks = std::make_unique<LinkRecorder>();
    EditorProgram::nameApplication();
    mProgram = std::make_unique<EditorProgram>(QStringList{QStringLiteral("quilllabel")});
    QVERIFY(!mProgram->handedOver());
    QVERIFY(mProgram->window());
    // The language the run asked for is the one the program speaks.
    const QString asked = qEnvironmentVariable("QUILL_LANGUAGE");
    QCOMPARE(languageCode(currentLanguage()), asked.isEmpty() ? QStringLiteral("ko") : asked);
    mWatcher = std::make_unique<WindowWatcher>(); // the splash is the program's own
    mWatcher->acceptCurrentWindows();
}

void CommandCensusTest::cleanupTestCase()
{
    mWatcher->setAnswer({});
    mProgram.reset();
    mWatcher.reset();
    mLinks.reset();
}

void CommandCensusTest::startUpOpensTheNewJobDialog()
{
    // The launch without a document asks for a label paper first.
    mProgram->start();
    mWatcher->acceptCurrentWindows(); // the main window and its own windows
    QTRY_VERIFY_WITH_TIMEOUT(!mWatcher->seen().isEmpty(), 5000);
    const QList<SeenWindow> seen = mWatcher->takeSeen();
    QCOMPARE(seen.first().className, QStringLiteral("quill::TNewJobFrm"));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    settle(200);
    mWatcher->acceptCurrentWindows();
    mWatcher->takeSeen();
}

void CommandCensusTest::newMakesADocumentOnTheChosenProduct()
{
    // The user picks the second product the dialog lists and presses OK.
    QString chosen;
    mWatcher->setAnswer([&chosen](QWidget *w) {
        if (!w->inherits("quill::TNewJobFrm"))
            return false;
        auto *list = w->findChild<QTableView *>(QStringLiteral("ProductList"));
        auto *ok = w->findChild<QPushButton *>(QStringLiteral("okbtn"));
        if (!list || !ok || list->model()->rowCount() < 2)
            return false;
        // Another product than the one the dialog opened on.
        const int row = list->currentIndex().row() == 1 ? 2 : 1;
        list->setCurrentIndex(list->model()->index(row, 0));
        chosen = list->model()->index(row, 0).data().toString();
        if (!ok->isEnabled())
            return false;
        ok->click();
        return true;
    });
    const QString before = window().document().labelSize().labelCode();
    window().actions().action(EditorCommand::New)->trigger();
    settle(200);
    mWatcher->setAnswer({});
    const QList<SeenWindow> seen = mWatcher->takeSeen();
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.first().className, QStringLiteral("quill::TNewJobFrm"));
    QVERIFY2(!chosen.isEmpty(), "the dialog listed no products");
    const QString now = window().document().labelSize().labelCode();
    QVERIFY2(now != before, qPrintable(QStringLiteral("still %1").arg(now)));
    QVERIFY(!window().document().isModified());
}

QList<QAction *> CommandCensusTest::commandActions() const
{
    QList<QAction *> found;
    std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
        for (QAction *a : actions) {
            if (a->isSeparator() || qobject_cast<QWidgetAction *>(a))
                continue;
            // A menu's holder (a submenu, a tool button that pops up a menu) is reached
            // through its items.
            if (a->menu()) {
                walk(a->menu()->actions());
                continue;
            }
            if (!found.contains(a))
                found << a;
        }
    };
    walk(window().menuBar()->actions());
    for (QToolBar *bar : window().findChildren<QToolBar *>())
        walk(bar->actions());
    return found;
}

QString CommandCensusTest::nameOf(QAction *action) const
{
    QString text = action->text();
    text.remove(u'&');
    if (const auto id = window().actions().commandOf(action))
        return QStringLiteral("%1 (%2)").arg(text, QString::fromLatin1(commandSpec(*id).name));
    return text;
}

// The states the census tries a command in, until it does something in one.
void CommandCensusTest::resetTo(const QString &state)
{
    MainWindow &w = window();
    w.history().setClean();
    // Save and Save as write the round's copy; every round starts from the pristine one.
    const QString copy = mHome.filePath(QStringLiteral("round.qbl"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(mFixture, copy));
    QVERIFY(w.openDocument(copy));
    w.actions().resetTool();
    QVERIFY(w.workSpace()->setZoom(120) || w.workSpace()->zoom() == 120);
    CellEditor &editor = w.editing().editor();
    const auto &objects = w.document().currentCellPanel()->objects();
    QVERIFY(objects.size() == 3);
    if (state == QLatin1String("all selected")) {
        editor.selectAll();
    } else if (state == QLatin1String("back object selected")) {
        editor.selectOnly(objects.front().get());
    } else if (state == QLatin1String("front object selected")) {
        editor.selectOnly(objects.back().get());
    } else if (state == QLatin1String("after an edit")) {
        editor.selectAll();
        w.actions().action(EditorCommand::Delete)->trigger();
    } else if (state == QLatin1String("after an undo")) {
        editor.selectAll();
        w.actions().action(EditorCommand::Delete)->trigger();
        w.actions().action(EditorCommand::Undo)->trigger();
    } // "nothing selected": as opened
    settle(30);
    mWatcher->takeSeen();
    mLinks->takeOpened();
}

QStringList CommandCensusTest::fingerprint() const
{
    MainWindow &w = const_cast<CommandCensusTest *>(this)->window();
    QStringList f;
    f << QStringLiteral("document\t%1").arg(QString::fromLatin1(hashOf(documentToJson(w.document(), ReadReport{}))));
    f << QStringLiteral("modified\t%1").arg(w.document().isModified());
    f << QStringLiteral("file\t%1").arg(w.document().fileName());
    f << QStringLiteral("cell\t%1/%2").arg(w.document().currentPage()).arg(w.document().currentCell());
    f << QStringLiteral("zoom\t%1").arg(w.workSpace()->zoom());
    f << QStringLiteral("selection\t%1").arg(w.editing().editor().selection().count());
    const QImage view = w.workSpace()->viewport()->grab().toImage();
    f << QStringLiteral("view\t%1").arg(QString::fromLatin1(
             hashOf(QByteArray(reinterpret_cast<const char *>(view.constBits()), view.sizeInBytes()))));
    for (QAction *a : const_cast<CommandCensusTest *>(this)->commandActions())
        f << QStringLiteral("%1\t%2%3").arg(nameOf(a)).arg(a->isEnabled() ? u'e' : u'-').arg(a->isChecked() ? u'c' : u'-');
    for (QToolBar *bar : w.findChildren<QToolBar *>())
        f << QStringLiteral("bar %1\t%2").arg(bar->objectName()).arg(bar->isVisible());
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            f << QStringLiteral("window\t%1").arg(QString::fromLatin1(top->metaObject()->className()));
    f << QStringLiteral("status\t%1").arg(w.statusBar()->currentMessage());
    QStringList files;
    QDirIterator it(mHome.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files << QStringLiteral("%1:%2:%3").arg(info.filePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    f << QStringLiteral("files\t%1").arg(QString::fromLatin1(hashOf(files.join(u'\n').toUtf8())));
    return f;
}

Effect CommandCensusTest::run(QAction *action)
{
    // An exclusive choice already in force is chosen again after one of its neighbours.
    if (action->isChecked() && action->actionGroup() && action->actionGroup()->isExclusive()) {
        for (QAction *other : action->actionGroup()->actions())
            if (other != action && other->isEnabled()) {
                other->trigger();
                settle(30);
                break;
            }
        mWatcher->takeSeen();
    }
    const QStringList before = fingerprint();
    action->trigger();
    settle();
    const QStringList after = fingerprint();
    Effect effect;
    for (const SeenWindow &seen : mWatcher->takeSeen()) {
        effect.what << QStringLiteral("opens %1").arg(seen.describe());
        effect.windows << seen.className;
    }
    for (const QUrl &url : mLinks->takeOpened())
        effect.what << QStringLiteral("opens the link %1").arg(url.toString());
    for (qsizetype i = 0; i < qMin(before.size(), after.size()); ++i)
        if (before[i] != after[i] && !before[i].startsWith(QLatin1String("window\t")))
            effect.what << QStringLiteral("changes %1").arg(after[i].section(u'\t', 0, 0));
    if (before.size() != after.size())
        effect.what << QStringLiteral("changes the windows");
    if (!window().isVisible())
        effect.what << QStringLiteral("CLOSES THE MAIN WINDOW");
    return effect;
}

void CommandCensusTest::everyEnabledCommandDoesSomething()
{
    const QStringList states{QStringLiteral("all selected"), QStringLiteral("back object selected"),
                             QStringLiteral("front object selected"), QStringLiteral("nothing selected"),
                             QStringLiteral("after an edit"), QStringLiteral("after an undo")};
    QStringList report;
    QStringList dead;
    QStringList record; // command, state, windows: the same in every language
    // Entries such as the recent files are made anew while the census runs.
    QList<QPointer<QAction>> actions;
    for (QAction *a : commandActions())
        actions << a;
    QVERIFY(actions.size() > 80);
    for (const QPointer<QAction> &action : actions) {
        if (!action)
            continue;
        if (window().actions().commandOf(action) == EditorCommand::Exit)
            continue; // closes the window: exitClosesTheWindow
        QString outcome;
        bool everEnabled = false;
        for (const QString &state : states) {
            resetTo(state);
            if (QTest::currentTestFailed())
                return;
            if (!action)
                break;
            if (!action->isEnabled())
                continue;
            everEnabled = true;
            const Effect effect = run(action);
            if (!window().isVisible()) {
                QFAIL(qPrintable(nameOf(action) + QStringLiteral(" closed the main window")));
            }
            if (!effect.what.isEmpty()) {
                outcome = QStringLiteral("%1: %2").arg(state, effect.what.join(QStringLiteral(", ")));
                if (const auto id = window().actions().commandOf(action))
                    record << QStringLiteral("%1\t%2\t%3")
                                  .arg(QString::fromLatin1(commandSpec(*id).name), state,
                                       [&effect] { QStringList w = effect.windows; w.sort(); return w.join(u','); }());
                break;
            }
        }
        if (!action)
            continue;
        if (!everEnabled)
            outcome = QStringLiteral("disabled: %1").arg(action->toolTip());
        else if (outcome.isEmpty())
            dead << nameOf(action);
        report << QStringLiteral("%1 — %2").arg(nameOf(action), outcome.isEmpty() ? QStringLiteral("NOTHING") : outcome);
    }
    // The census itself, for the reader of the test log.
    for (const QString &line : report)
        qInfo().noquote() << line;
    if (const QString path = qEnvironmentVariable("QUILL_CENSUS_RECORD"); !path.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((record.join(u'\n') + u'\n').toUtf8());
    }
    QVERIFY2(dead.isEmpty(), qPrintable(QStringLiteral("enabled but doing nothing: ") + dead.join(QStringLiteral(", "))));
}

// The menus, tool bars, status bar and docked panels speak the run's language.
void CommandCensusTest::mainWindowSpeaksTheLanguage()
{
    resetTo(QStringLiteral("front object selected"));
    QStringList stray = otherLanguageTexts(&window());
    for (QAction *a : commandActions()) {
        // The recent files' entries are the user's file names.
        if (!window().actions().commandOf(a))
            continue;
        QString text = a->text();
        text.remove(u'&');
        for (const QString &t : {text, a->toolTip(), a->statusTip()})
            if (english() ? hasHangul(t) : !strayLatinWords(t).isEmpty())
                stray << QStringLiteral("%1: %2").arg(nameOf(a), t);
    }
    for (QMenu *menu : window().findChildren<QMenu *>()) {
        const QString title = menu->title();
        if (english() ? hasHangul(title) : !strayLatinWords(title).isEmpty())
            stray << QStringLiteral("menu: %1").arg(title);
    }
    stray.removeDuplicates();
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(u'\n')));
}

// One row per command of the menus and tool bars: the windows it opens (in the first state in
// which it opens any) show nothing in the other language: no Latin word outside the allow-list
// in Korean, no Korean letters but the document's data in English.
void CommandCensusTest::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("command");
    for (QAction *a : commandActions()) {
        const auto id = window().actions().commandOf(a);
        if (!id || *id == EditorCommand::Exit)
            continue; // recent files; Exit closes the window
        QTest::newRow(commandSpec(*id).name) << nameOf(a);
    }
}

void CommandCensusTest::windowsSpeakTheLanguage()
{
    QFETCH(QString, command);
    QStringList stray;
    bool opened = false;
    mWatcher->setAnswer([&](QWidget *w) {
        opened = true;
        for (const QString &text : otherLanguageTexts(w))
            stray << QStringLiteral("%1 — %2").arg(w->windowTitle(), text);
        return false; // dismissed as the census does
    });
    for (const QString &state : {QStringLiteral("front object selected"), QStringLiteral("all selected"),
                                 QStringLiteral("nothing selected")}) {
        resetTo(state);
        QAction *action = nullptr;
        for (QAction *a : commandActions())
            if (nameOf(a) == command)
                action = a;
        QVERIFY(action);
        if (!action->isEnabled())
            continue;
        action->trigger();
        settle();
        mWatcher->takeSeen();
        if (opened)
            break;
    }
    mWatcher->setAnswer({});
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(u'\n')));
}

void CommandCensusTest::disabledCommandsSayWhy()
{
    // A command that cannot work on this machine is disabled in every state and its tool tip
    // says why, so the user is never left with a dead button.
    resetTo(QStringLiteral("all selected"));
    QAction *disc = window().actions().action(EditorCommand::DiscLabel);
    QVERIFY(!disc->isEnabled());
    QVERIFY2(disc->toolTip().contains(english() ? QStringLiteral("install") : QStringLiteral("설치"),
                                      Qt::CaseInsensitive),
             qPrintable(disc->toolTip()));
}

void CommandCensusTest::exitClosesTheWindow()
{
    resetTo(QStringLiteral("nothing selected"));
    QVERIFY(window().isVisible());
    window().actions().action(EditorCommand::Exit)->trigger();
    QTRY_VERIFY(!window().isVisible());
}

QTEST_MAIN(CommandCensusTest)
#include "tst_commandcensus.moc"
