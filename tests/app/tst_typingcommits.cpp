// Typing in place in the real main window meets the commands: a command run while a text box is
// typed in finds the typing committed as an undo step of its own, before the command's step, so
// that one undo takes back the command and keeps the text, and a second takes back the typing.
// A command that does not touch the model (the view, the help) leaves the typing open.
#include "editor/MainWindow.h"
#include "CommandCensus.h"
#include "MainWindowFixture.h"

#include "editing/DocumentJson.h"
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "editing/CellEditor.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/TextInPlaceEditor.h"
#include "editor/ZR_WorkSpace.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QAction>
#include <QFont>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest>

using namespace quill;

class TypingCommitsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { mFixture.reset(); }
    void commandsFindTheTypingCommitted_data();
    void commandsFindTheTypingCommitted();
    void undoTakesBackTheOpenTyping();
    void everyEnabledCommand();

private:
    std::unique_ptr<MainWindow> window(bool saveDialogsCancelled = false);
    // A cell of a shape, a text box "Hello" and a shape, in that order, with no steps.
    static void fill(MainWindow &w);
    static TZR_TextEdit *box(MainWindow &w);
    // Opens in-place typing on the text box and types "!" after its text.
    static void typeInBox(MainWindow &w);
    // The document as Save writes it, but for the zoom of the work area it keeps (a fitted zoom
    // follows the sheet's shape and is no edit of its own).
    static QByteArray state(MainWindow &w)
    {
        QString json = QString::fromUtf8(documentToJson(w.document(), ReadReport{}));
        json.remove(QRegularExpression(QStringLiteral("\"ZoomPercent\": *[0-9]+,?")));
        return json.toUtf8();
    }
    void trigger(MainWindow &w, EditorCommand id);
    // Every command of the menus and tool bars, as the census finds them.
    static QList<QAction *> commandActions(MainWindow &w);

    quilltest::MainWindowFixture mFixture;
};

void TypingCommitsTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

std::unique_ptr<MainWindow> TypingCommitsTest::window(bool saveDialogsCancelled)
{
    std::optional<EditorEnvironment> env = mFixture.environment();
    if (!env)
        return nullptr;
    // The fixture's "replace the file?" is answered No, which asks for another name for ever.
    if (saveDialogsCancelled)
        env->documents.savePath = [](QWidget *, const QString &, const QString &,
                                     const QString &) { return QString(); };
    // The dialogs of the format commands answer at once.
    env->format.chooseColour = [](const QColor &) { return std::optional<QColor>(Qt::red); };
    env->format.chooseLineWidth = [] { return std::optional<int>(7); };
    env->format.chooseFont = [](const QFont &initial) {
        QFont font = initial;
        font.setBold(!initial.bold());
        return std::optional<QFont>(font);
    };
    auto w = mFixture.show(*env);
    if (!w || !w->workSpace()->setZoom(100))
        return nullptr;
    return w;
}

void TypingCommitsTest::fill(MainWindow &w)
{
    LabelCell *cell = w.document().currentCellPanel();
    auto back = std::make_unique<TZR_VantorShape>();
    back->setBounds(QRect(10, 10, 60, 40));
    cell->addObject(std::move(back));
    auto text = std::make_unique<TZR_TextEdit>();
    text->setBounds(QRect(40, 30, 100, 40));
    text->setWwfMemo({QStringLiteral("Hello")});
    text->setWwtMemo({QStringLiteral("Hello")});
    text->setAutoSize(true);
    cell->addObject(std::move(text));
    auto front = std::make_unique<TZR_VantorShape>();
    front->setBounds(QRect(120, 50, 60, 40));
    cell->addObject(std::move(front));
    w.history().clear();
}

TZR_TextEdit *TypingCommitsTest::box(MainWindow &w)
{
    for (const auto &object : w.document().currentCellPanel()->objects())
        if (auto *text = dynamic_cast<TZR_TextEdit *>(object.get()))
            return text;
    return nullptr;
}

void TypingCommitsTest::typeInBox(MainWindow &w)
{
    TZR_TextEdit *text = box(w);
    QVERIFY(text);
    w.editing().editText(text, false);
    QWidget *edit = w.editing().textEditor().editWidget();
    QVERIFY(edit);
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("!"));
    QVERIFY(w.editing().textEditor().isEditing());
}

void TypingCommitsTest::trigger(MainWindow &w, EditorCommand id)
{
    QAction *action = w.actions().action(id);
    QVERIFY(action);
    QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    action->trigger();
}

// The enabled commands of the menus and tool bars that act on the selection or the document
// while a text box is typed in. changes: the command makes a step of its own (false: it only
// ends the typing, as Select All does or an alignment that needs two objects).
void TypingCommitsTest::commandsFindTheTypingCommitted_data()
{
    QTest::addColumn<EditorCommand>("command");
    QTest::addColumn<bool>("changes");
    using C = EditorCommand;
    QTest::newRow("bold") << C::Bold << true;
    QTest::newRow("italic") << C::Italic << true;
    QTest::newRow("underline") << C::Underline << true;
    QTest::newRow("font dialog") << C::FontDialog << true;
    QTest::newRow("font colour") << C::FontColor << true;
    QTest::newRow("text centred") << C::AlignTextCenter << true;
    QTest::newRow("text right") << C::AlignTextRight << true;
    QTest::newRow("text left (already)") << C::AlignTextLeft << false;
    QTest::newRow("bring to front") << C::BringToFront << true;
    QTest::newRow("send to back") << C::SendToBack << true;
    QTest::newRow("bring forward") << C::BringForward << true;
    QTest::newRow("send backward") << C::SendBackward << true;
    QTest::newRow("rotate left") << C::RotateLeft << true;
    QTest::newRow("rotate right") << C::RotateRight << true;
    QTest::newRow("align objects (one selected)") << C::AlignObjectsLeft << false;
    QTest::newRow("grid") << C::ShowGrid << true;
    QTest::newRow("portrait") << C::Portrait << true;
    QTest::newRow("select all") << C::SelectAll << false;
}

void TypingCommitsTest::commandsFindTheTypingCommitted()
{
    QFETCH(EditorCommand, command);
    QFETCH(bool, changes);
    auto w = window();
    QVERIFY(w);
    fill(*w);
    const QByteArray before = state(*w);
    // The typing alone, ended by the user, for comparison; then taken back.
    typeInBox(*w);
    w->editing().endTextEditing();
    const QByteArray typed = state(*w);
    QVERIFY(typed != before);
    trigger(*w, EditorCommand::Undo);
    QCOMPARE(state(*w), before);

    typeInBox(*w);
    trigger(*w, command);
    QVERIFY(!w->editing().textEditor().isEditing());
    QCOMPARE(box(*w)->wwfMemo(), QStringList{QStringLiteral("Hello!")});
    QVERIFY(w->document().isModified());
    if (changes) {
        QVERIFY(state(*w) != typed);
        trigger(*w, EditorCommand::Undo); // the command
        QCOMPARE(state(*w), typed);
        QCOMPARE(box(*w)->wwfMemo(), QStringList{QStringLiteral("Hello!")});
    } else {
        QCOMPARE(state(*w), typed);
    }
    trigger(*w, EditorCommand::Undo); // the typing
    QCOMPARE(state(*w), before);
    QVERIFY(!w->document().isModified());
}

// Undo while typing takes back the typing itself (committed first), not an older step.
void TypingCommitsTest::undoTakesBackTheOpenTyping()
{
    auto w = window();
    QVERIFY(w);
    fill(*w);
    w->editing().editor().selectOnly(w->document().currentCellPanel()->object(0));
    trigger(*w, EditorCommand::BringToFront);
    const QByteArray ordered = state(*w);
    typeInBox(*w);
    trigger(*w, EditorCommand::Undo);
    QVERIFY(!w->editing().textEditor().isEditing());
    QCOMPARE(state(*w), ordered);
    trigger(*w, EditorCommand::Redo);
    QCOMPARE(box(*w)->wwfMemo(), QStringList{QStringLiteral("Hello!")});
}

QList<QAction *> TypingCommitsTest::commandActions(MainWindow &w)
{
    QList<QAction *> found;
    std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
        for (QAction *a : actions) {
            if (a->isSeparator() || qobject_cast<QWidgetAction *>(a))
                continue;
            if (a->menu())
                walk(a->menu()->actions());
            else if (!found.contains(a))
                found << a;
        }
    };
    walk(w.menuBar()->actions());
    for (QToolBar *bar : w.findChildren<QToolBar *>())
        walk(bar->actions());
    return found;
}

// The census with a text box typed in: every enabled command either leaves the typing open and
// the model untouched, or finds the typing committed as its own step before its own (windows
// the commands open are answered at once, as the command census answers them).
void TypingCommitsTest::everyEnabledCommand()
{
    auto w = window(true);
    QVERIFY(w);
    quilltest::WindowWatcher watcher;
    watcher.acceptCurrentWindows();
    const auto undo = [&] { w->actions().action(EditorCommand::Undo)->trigger(); };
    QStringList wrong;
    QStringList report;
    QList<QPointer<QAction>> actions;
    for (QAction *a : commandActions(*w))
        actions << a;
    QVERIFY(actions.size() > 80); // the menus and tool bars were found
    for (const QPointer<QAction> &action : actions) {
        if (!action || w->actions().commandOf(action) == EditorCommand::Exit)
            continue;
        // A new document of the three objects, the typing alone measured and taken back (a
        // command before may have left settings that new documents take, the grid).
        w->editing().endTextEditing();
        w->history().setClean();
        QVERIFY(w->newDocument(quilltest::sampleSheet()));
        w->actions().resetTool();
        fill(*w);
        const QByteArray before = state(*w);
        typeInBox(*w);
        w->editing().endTextEditing();
        const QByteArray typed = state(*w);
        undo();
        QCOMPARE(state(*w), before);
        typeInBox(*w);
        if (QTest::currentTestFailed())
            return;
        if (!action || !action->isEnabled())
            continue;
        const QString name = action->text().remove(u'&');
        const TZR_TextEdit *typedBox = box(*w);
        action->trigger();
        QTest::qWait(30);
        watcher.takeSeen();
        TextInPlaceEditor &typing = w->editing().textEditor();
        if (typing.isEditing() && typing.box() == typedBox) {
            // Left open (the view, the help, windows dismissed): the text is there when it ends.
            w->editing().endTextEditing();
            if (box(*w)->wwfMemo() != QStringList{QStringLiteral("Hello!")})
                wrong << name + QStringLiteral(": the typing left open lost its text");
            report << name + QStringLiteral(" - typing left open");
            continue;
        }
        w->editing().endTextEditing(); // a new text box the command opened
        const QByteArray after = state(*w);
        if (after == before) {
            wrong << name + QStringLiteral(": the typing was lost");
            continue;
        }
        if (after != typed) {
            if (!w->history().canUndo()) {
                report << name + QStringLiteral(" - another document");
                continue;
            }
            undo();
            if (state(*w) != typed) {
                wrong << name + QStringLiteral(": one undo does not give the typed text back");
                continue;
            }
        }
        undo();
        if (state(*w) != before)
            wrong << name + QStringLiteral(": the typing is not a step of its own");
        report << name + QStringLiteral(" - typing committed first");
    }
    w->editing().endTextEditing();
    for (const QString &line : report)
        qInfo().noquote() << line;
    for (const QString &line : wrong)
        qWarning().noquote() << line;
    QVERIFY(wrong.isEmpty());
}

QTEST_MAIN(TypingCommitsTest)
#include "tst_typingcommits.moc"
