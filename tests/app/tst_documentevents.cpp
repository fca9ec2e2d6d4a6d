// The document's change events in the real main window: typing in place is committed before
// its cell goes (undo, 전체적용, a page deleted in the overview, Open, New), and the modified
// flag follows the undo stacks for changes made outside the work area.
#include "EditorWindowFixture.h"

#include "datalists/DataListName.h"
#include "document/DocumentFile.h"
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "editor/DataListCommands.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/TextInPlaceEditor.h"
#include "editor/ZR_WorkSpace.h"
#include "editor/ZoomPercentBox.h"
#include "editor/prvLabelWorkForm.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_TextEdit.h"

#include <QAction>
#include <QMenu>
#include <QTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// The text box typed in, or null.
const TZR_TextEdit *textBox(const LabelCell *cell)
{
    // The null check in the loop condition makes a null cell give null, and the first text box
    // found is returned.
    for (int i = 0; cell && i < cell->objectCount(); ++i)
        if (const auto *box = dynamic_cast<const TZR_TextEdit *>(cell->object(i)))
            return box;
    return nullptr;
}

QString typedText(const LabelCell *cell)
{
    const TZR_TextEdit *box = textBox(cell);
    // Lines of the box are joined with newlines; an empty string means there is no text box.
    return box ? box->wwfMemo().join(u'\n') : QString();
}

} // namespace

class DocumentEventsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // A fresh window for every row, so no typing, history or document carries over.
    void init() { mFixture.reset(); }
    void typingEndsBeforeItsCellGoes_data();
    void typingEndsBeforeItsCellGoes();
    void undoAfterTypingEnded_data();
    void undoAfterTypingEnded();
    void changesOutsideTheWorkAreaAreSteps_data();
    void changesOutsideTheWorkAreaAreSteps();

private:
    // Starts typing "Hello" in a new text box of the current cell.
    static void type(MainWindow &w);
    quilltest::EditorWindowFixture mFixture;
};

void DocumentEventsTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void DocumentEventsTest::type(MainWindow &w)
{
    // The text tool starts in-place typing in a new box of the current cell.
    w.actions().action(EditorCommand::ToolText)->trigger();
    TextInPlaceEditor &editor = w.editing().textEditor();
    QVERIFY(editor.isEditing());
    QTest::keyClicks(editor.editWidget(), QStringLiteral("Hello"));
}

void DocumentEventsTest::typingEndsBeforeItsCellGoes_data()
{
    QTest::addColumn<QString>("how");
    // Each row takes the typed cell away or replaces it in a different way, and typing must be
    // committed first.
    QTest::newRow("undo") << u"undo"_s;
    QTest::newRow("전체적용") << u"masterApply"_s;
    QTest::newRow("page deleted in the overview") << u"deletePage"_s;
    QTest::newRow("another cell in the overview") << u"otherCell"_s;
    QTest::newRow("Open") << u"open"_s;
    QTest::newRow("New") << u"new"_s;
}

void DocumentEventsTest::typingEndsBeforeItsCellGoes()
{
    QFETCH(QString, how);
    auto w = mFixture.window();
    QVERIFY(w);
    LabelDocument &doc = w->document();
    EditHistory &history = w->history();
    TprvLabelWorkForm *overview = w->overview();
    const QString saved = mFixture.dir.filePath(QStringLiteral("saved.qbl"));
    // Saving the still empty document gives Open a file with no objects.
    QVERIFY(saveDocument(doc, saved).ok()); // an empty document to open later
    // A second page is added and made current, so deleting it leaves one page and its undo must
    // bring the typed cell back.
    if (how == QLatin1String("deletePage")) {
        overview->AddPageBtnClick();
        overview->selectPage(2);
        QCOMPARE(doc.currentPage(), 2);
    }
    if (how == QLatin1String("undo")) // a step before the typing: Undo is on
        QVERIFY(w->editing().placeAt(ObjectTypeCode::VantorShape, 0, QRect(200, 10, 30, 30)));
    // Kept so the checks can reach the typed cell after the current cell has changed.
    const LabelCell *typedIn = doc.currentCellPanel();
    type(*w);
    mFixture.answerYes = true;

    if (how == QLatin1String("undo")) {
        QVERIFY(w->actions().action(EditorCommand::Undo)->isEnabled());
        w->actions().action(EditorCommand::Undo)->trigger();
        // The typing became its step first, and that step is what undo took back.
        QCOMPARE(typedIn->objectCount(), 1);
        QVERIFY(!textBox(typedIn));
        w->actions().action(EditorCommand::Redo)->trigger();
        QCOMPARE(typedText(typedIn), QStringLiteral("Hello"));
    } else if (how == QLatin1String("masterApply")) {
        // 전체적용 copies the current cell to the others, so the typing has to be committed first for
        // cell 2 to get the box.
        overview->findChild<QPushButton *>(QStringLiteral("MasterApplyBtn"))->click();
        QCOMPARE(typedText(typedIn), QStringLiteral("Hello"));
        QCOMPARE(typedText(doc.cell(1, 2)), QStringLiteral("Hello")); // the typed box was copied
        w->actions().action(EditorCommand::Undo)->trigger(); // 전체적용
        // Undoing 전체적용 removes only the copy, and the typed box stays as its own step.
        QCOMPARE(doc.cell(1, 2)->objectCount(), 0);
        QCOMPARE(typedText(typedIn), QStringLiteral("Hello"));
    } else if (how == QLatin1String("deletePage")) {
        overview->findChild<QPushButton *>(QStringLiteral("DeletePageBtn"))->click();
        QCOMPARE(doc.pageCount(), 1);
        w->actions().action(EditorCommand::Undo)->trigger(); // the page comes back, typed
        QCOMPARE(doc.pageCount(), 2);
        // The page returns as the same cell object, still holding the typed text.
        QCOMPARE(doc.currentCellPanel(), typedIn);
        QCOMPARE(typedText(typedIn), QStringLiteral("Hello"));
    } else if (how == QLatin1String("otherCell")) {
        overview->selectCell(2);
        QCOMPARE(doc.currentCell(), 2);
        QCOMPARE(typedText(typedIn), QStringLiteral("Hello"));
        // Committing the typing when another cell is chosen adds exactly one step to the typed
        // cell.
        QCOMPARE(history.cellStepCount(typedIn), 1); // the typing is one step of its cell
    } else if (how == QLatin1String("open")) {
        QVERIFY(w->openDocument(saved));
        // The opened file was saved empty, so nothing typed before the Open is in the document.
        QCOMPARE(doc.currentCellPanel()->objectCount(), 0);
    } else {
        QVERIFY(w->newDocument(quilltest::sampleSheet()));
        QCOMPARE(doc.currentCellPanel()->objectCount(), 0);
    }
    // After each of the six ways, typing has ended, no box is held, and the selection holds only
    // objects of the current cell.
    QVERIFY(!w->editing().textEditor().isEditing());
    QVERIFY(w->editing().textEditor().box() == nullptr);
    for (const LabelObject *selected : w->editing().editor().selection().constObjects())
        QVERIFY(doc.currentCellPanel()->indexOf(selected) >= 0);
}

// A box typed at 150 % after an object was selected and its pop-up menu shown, typing ended,
// then undone and redone, and undone again with the box selected: the typed box goes and comes
// back each time and the selection never keeps a box that left the cell.
void DocumentEventsTest::undoAfterTypingEnded_data()
{
    // Two rows: in one, typing starts with nothing selected; in the other, after the shape was
    // selected and its menu shown.
    QTest::addColumn<bool>("selectFirst");
    QTest::newRow("nothing selected") << false;
    QTest::newRow("an object selected, its menu shown") << true;
}

void DocumentEventsTest::undoAfterTypingEnded()
{
    QFETCH(bool, selectFirst);
    auto w = mFixture.window();
    QVERIFY(w);
    w->zoomBox()->applyZoom(150);
    LabelCell *cell = w->document().currentCellPanel();
    // The shape makes the cell hold one object before typing, the count each undo has to return
    // to.
    QVERIFY(w->editing().placeAt(ObjectTypeCode::VantorShape, 0, QRect(200, 10, 30, 30)));
    CellEditor &editor = w->editing().editor();
    if (selectFirst) {
        editor.selectOnly(cell->object(cell->objectCount() - 1));
        QMenu *menu = w->actions().contextMenu(EditorContextMenu::Shape);
        // The menu is shown and events are processed so it really appears before it closes.
        menu->popup(w->workSpace()->viewport()->mapToGlobal(QPoint(40, 40)));
        QCoreApplication::processEvents();
        menu->close();
    }
    w->actions().action(EditorCommand::ToolText)->trigger();
    auto *edit = qobject_cast<QTextEdit *>(w->editing().textEditor().editWidget());
    QVERIFY(edit);
    // Inserted without key events: two lines, which typedText joins with a newline.
    edit->insertPlainText(QStringLiteral("홍길동 귀하\n서울 강남구"));
    w->editing().endTextEditing();
    QCOMPARE(typedText(cell), QStringLiteral("홍길동 귀하\n서울 강남구"));
    // textBox gives a const pointer; the typed box is selected so each undo has to take it out of
    // the selection.
    editor.selectOnly(const_cast<TZR_TextEdit *>(textBox(cell)));
    // Two rounds show that the box goes and comes back each time, and the selection never keeps it
    // while it is out of the cell.
    for (int round = 0; round < 2; ++round) {
        w->actions().action(EditorCommand::Undo)->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!textBox(cell));
        QCOMPARE(cell->objectCount(), 1);
        for (const LabelObject *selected : editor.selection().constObjects())
            QVERIFY(cell->indexOf(selected) >= 0);
        w->actions().action(EditorCommand::Redo)->trigger();
        QCoreApplication::processEvents();
        QVERIFY(textBox(cell));
    }
}

void DocumentEventsTest::changesOutsideTheWorkAreaAreSteps_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("page added in the overview") << u"addPage"_s;
    QTest::newRow("label list sent") << u"labelSend"_s;
    QTest::newRow("barcode list sent") << u"barcodeSend"_s;
    QTest::newRow("list bound without fields") << u"bindOnly"_s;
}

void DocumentEventsTest::changesOutsideTheWorkAreaAreSteps()
{
    QFETCH(QString, change);
    auto w = mFixture.window();
    QVERIFY(w);
    LabelDocument &doc = w->document();
    // A fresh window starts unmodified, so the change below is what sets the flag.
    QVERIFY(!doc.isModified());
    const QString list = mFixture.dir.filePath(QStringLiteral("list.csv"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A header with the two fields and one data row.
    file.write("이름,우편번호\n홍길동,12345\n");
    file.close();

    if (change == QLatin1String("addPage")) {
        w->overview()->findChild<QPushButton *>(QStringLiteral("AddPageBtn"))->click();
        QCOMPARE(doc.pageCount(), 2);
    } else if (change == QLatin1String("barcodeSend")) {
        BarcodeSendResult send;
        send.list = {list, QString()};
        // The barcode send with the 우편번호 field places one object.
        send.field = QStringLiteral("우편번호");
        w->dataListCommands().takeBarcodeSend(send);
        QCOMPARE(doc.currentCellPanel()->objectCount(), 1);
    } else {
        LabelSendResult send;
        send.list = {list, QString()};
        if (change == QLatin1String("labelSend"))
            send.fields = QStringList{QStringLiteral("이름")};
        w->dataListCommands().takeLabelSend(send);
        // A label send places one object per field: one for labelSend, none for bindOnly, which
        // only binds the list.
        QCOMPARE(doc.currentCellPanel()->objectCount(), send.fields.size());
    }
    QVERIFY(doc.isModified());
    // Every change except the added page binds the file as the label or barcode list.
    QVERIFY(doc.labelDataListPath() == list || doc.barcodeDataListPath() == list
            || change == QLatin1String("addPage"));
    // The title shows " *" while the document is modified.
    QVERIFY(w->windowTitle().endsWith(QStringLiteral(" *")));

    // One undo takes the whole change back, and the document is as saved again.
    w->actions().action(EditorCommand::Undo)->trigger();
    // Undo back to the saved point clears the flag and the title mark, so the flag follows the
    // undo stack and is not only set once.
    QVERIFY(!doc.isModified());
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.currentCellPanel()->objectCount(), 0);
    QVERIFY(doc.labelDataListPath().isEmpty());
    QVERIFY(doc.barcodeDataListPath().isEmpty());
    QVERIFY(!w->windowTitle().endsWith(QStringLiteral(" *")));
    // Redo moves past the saved point again, so the document is modified once more.
    w->actions().action(EditorCommand::Redo)->trigger();
    QVERIFY(doc.isModified());
}

QTEST_MAIN(DocumentEventsTest)
#include "tst_documentevents.moc"
