// Typing in place in the real main window meets the commands: a command run while a text box is
// typed in finds the typing committed as an undo step of its own, before the command's step, so
// that one undo takes back the command and keeps the text, and a second takes back the typing.
#include "editor/MainWindow.h"
#include "MainWindowFixture.h"

#include "document/DocumentJson.h"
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

private:
    std::unique_ptr<MainWindow> window();
    // A cell of a shape, a text box "Hello" and a shape, in that order, with no steps.
    static void fill(MainWindow &w);
    static TZR_TextEdit *box(MainWindow &w);
    // Opens in-place typing on the text box and types "!" after its text.
    static void typeInBox(MainWindow &w);
    static QByteArray state(MainWindow &w) { return documentToJson(w.document(), ReadReport{}); }
    void trigger(MainWindow &w, EditorCommand id);

    quilltest::MainWindowFixture mFixture;
};

void TypingCommitsTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

std::unique_ptr<MainWindow> TypingCommitsTest::window()
{
    std::optional<EditorEnvironment> env = mFixture.environment();
    if (!env)
        return nullptr;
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
    QTest::newRow("landscape") << C::Landscape << true;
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

QTEST_MAIN(TypingCommitsTest)
#include "tst_typingcommits.moc"
