// The modified mark of the real main window (the " *" of its title, the save question, auto-save)
// follows the undo history alone: Save and Open make the present state the saved one, undo back
// to it unmarks the document and redo marks it again; a change undo does not record keeps the
// mark until the next Save, and a recovered document is marked with nothing to undo.
#include "editor/MainWindow.h"
#include "MainWindowFixture.h"

#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "editing/CellEditor.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/TextInPlaceEditor.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_VantorShape.h"
#include "session/DocumentRecovery.h"
#include "session/RecoveryFiles.h"

#include <QAction>
#include <QFile>
#include <QTime>
#include <QtTest>

using namespace quill;

class ModifiedFlagTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { mFixture.reset(); }
    void modifiedFollowsTheHistory_data();
    void modifiedFollowsTheHistory();
    void openedAndRecoveredDocuments();

private:
    // The window with a saved document of one shape.
    std::unique_ptr<MainWindow> savedWindow();
    static void trigger(MainWindow &w, EditorCommand id);
    static bool marked(MainWindow &w) { return w.windowTitle().endsWith(QStringLiteral(" *")); }

    quilltest::MainWindowFixture mFixture;
};

namespace {

using Edit = std::function<void(MainWindow &)>;

} // namespace

void ModifiedFlagTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void ModifiedFlagTest::trigger(MainWindow &w, EditorCommand id)
{
    QAction *action = w.actions().action(id);
    QVERIFY(action);
    QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    action->trigger();
}

std::unique_ptr<MainWindow> ModifiedFlagTest::savedWindow()
{
    auto w = mFixture.window();
    if (!w)
        return nullptr;
    auto shape = std::make_unique<TZR_VantorShape>();
    shape->setBounds(QRect(20, 20, 60, 40));
    w->editing().editor().place(std::move(shape));
    w->actions().action(EditorCommand::Save)->trigger();
    if (w->document().isModified() || !QFile::exists(mFixture.savedFile()))
        return nullptr;
    return w;
}

// Edits of a cell and of the whole document, by the menus and by typing, with undo on and off.
void ModifiedFlagTest::modifiedFollowsTheHistory_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("undoOn");
    const Edit remove = [](MainWindow &w) {
        w.editing().editor().selectAll();
        trigger(w, EditorCommand::Delete);
    };
    const Edit grid = [](MainWindow &w) { trigger(w, EditorCommand::ShowGrid); };
    const Edit typing = [](MainWindow &w) {
        trigger(w, EditorCommand::ToolText);
        QTest::keyClicks(w.editing().textEditor().editWidget(), QStringLiteral("typed"));
        w.editing().endTextEditing();
    };
    QTest::newRow("delete") << remove << true;
    QTest::newRow("grid") << grid << true;
    QTest::newRow("typed text") << typing << true;
    // The settings switch undo off for the edits of objects; the steps of the whole document
    // are always recorded.
    QTest::newRow("delete, undo off") << remove << false;
    QTest::newRow("typed text, undo off") << typing << false;
}

void ModifiedFlagTest::modifiedFollowsTheHistory()
{
    QFETCH(Edit, edit);
    QFETCH(bool, undoOn);
    auto w = savedWindow();
    QVERIFY(w);
    QVERIFY(!marked(*w));
    if (!undoOn)
        w->history().setFlags({false, false, false});
    edit(*w);
    QVERIFY(w->document().isModified());
    QVERIFY(marked(*w));
    if (undoOn) {
        trigger(*w, EditorCommand::Undo);
        QVERIFY(!w->document().isModified()); // back at the saved state
        QVERIFY(!marked(*w));
        trigger(*w, EditorCommand::Redo);
        QVERIFY(w->document().isModified());
        // Saved after the edit: undo now leaves the saved state, redo comes back to it.
        trigger(*w, EditorCommand::Save);
        QVERIFY(!w->document().isModified());
        trigger(*w, EditorCommand::Undo);
        QVERIFY(w->document().isModified());
        trigger(*w, EditorCommand::Redo);
        QVERIFY(!w->document().isModified());
        return;
    }
    // No undo leads back to the saved state: not the steps made before the edit, nor those
    // recorded after it.
    w->history().setFlags({true, true, true});
    trigger(*w, EditorCommand::ShowGrid);
    while (w->history().canUndo()) {
        trigger(*w, EditorCommand::Undo);
        QVERIFY(w->document().isModified());
    }
    QVERIFY(marked(*w));
    trigger(*w, EditorCommand::Save);
    QVERIFY(!w->document().isModified());
    QVERIFY(!marked(*w));
}

void ModifiedFlagTest::openedAndRecoveredDocuments()
{
    auto w = savedWindow();
    QVERIFY(w);
    trigger(*w, EditorCommand::ShowGrid);
    QVERIFY(w->document().isModified());
    // Open: the file's state, nothing to undo.
    QVERIFY(w->openDocument(mFixture.savedFile()));
    QVERIFY(!w->document().isModified());
    QVERIFY(!w->history().canUndo());

    // An auto-saved copy of unsaved work, left by a program that ended.
    trigger(*w, EditorCommand::ShowGrid);
    const QString folder = mFixture.dir.filePath(QStringLiteral("autosave"));
    {
        DocumentRecovery crashed;
        QVERIFY(crashed.autoSave(w->document(), folder, QTime(9, 0, 0)).value());
    }
    QVERIFY(w->openDocument(mFixture.savedFile()));
    const QList<RecoveryEntry> found = RecoveryFiles::scan({folder});
    QCOMPARE(found.size(), 1);
    DocumentRecovery recovery;
    QVERIFY(recovery.recover(w->document(), found.first()).ok());
    // Saved nowhere but in the recovery file: marked, and no undo unmarks it.
    QVERIFY(w->document().isModified());
    QVERIFY(marked(*w));
    QVERIFY(!w->history().canUndo());
    trigger(*w, EditorCommand::ShowGrid);
    trigger(*w, EditorCommand::Undo);
    QVERIFY(w->document().isModified());
}

QTEST_MAIN(ModifiedFlagTest)
#include "tst_modifiedflag.moc"
