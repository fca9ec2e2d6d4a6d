// The cell editor's commands as the editor runs them: which mark the document modified and
// which record an undo step under which setting, the first edit of a cell undoable, nudges
// sharing a step, refusals that change nothing, and dialog results.
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "editing/CellEditor.h"
#include "editing/FormatCommands.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_VantorShape.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace quill;

namespace {

// Builds a fresh document on a sample sheet, an edit history in a temporary folder and a cell
// editor over both before each test, with two shapes in the current cell and the history marked
// clean, so every test starts unmodified and with no cell steps. Each test runs editor commands
// and then checks three things: whether the document is marked modified, how many steps the
// history holds for the cell or the whole document, and whether undo brings back the earlier
// bounds. Tests that undo a cell step call cellReplaced on the editor before undo.
TZR_LabelSize sampleSheet()
{
    TZR_LabelSize sheet;
    sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
    return sheet;
}

// Returns a new shape that the caller owns; addObject and place take it over by move.
std::unique_ptr<TZR_VantorShape> shape(const QRect &bounds)
{
    auto s = std::make_unique<TZR_VantorShape>();
    s->setBounds(bounds);
    return s;
}

using Command = std::function<void(CellEditor &)>;

} // namespace

// Qt Test calls initTestCase once, then init before every slot below. commandsMarkAndRecord also
// calls init itself to start over in the middle of a test.
class CellEditorTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void commandsMarkAndRecord_data();
    void commandsMarkAndRecord();
    void documentStepsMarkAndRecord_data();
    void documentStepsMarkAndRecord();
    void selectingAndEmptyDragsChangeNothing();
    void nudgesShareOneStep();
    void refusedCutDeletesNothing();
    void dialogResultTakesThePlace();

private:
    // Holds the "Temp" folder that both the history and the editor are given.
    std::unique_ptr<QTemporaryDir> mDir;
    // Members are destroyed in the reverse of this order, so the editor goes first, then the
    // history, the document and the folder.
    std::unique_ptr<LabelDocument> mDoc;
    std::unique_ptr<EditHistory> mHistory;
    std::unique_ptr<CellEditor> mEditor;
};

void CellEditorTest::initTestCase()
{
    // Registration runs once for the whole test run, before any document is built.
    registerDocumentClasses();
    registerObjectClasses();
}

void CellEditorTest::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mDoc = std::make_unique<LabelDocument>();
    // newDocument reports a status; the test stops here if the sample sheet cannot be laid out.
    QVERIFY(mDoc->newDocument(sampleSheet()).ok());
    mHistory = std::make_unique<EditHistory>(mDir->filePath(QStringLiteral("Temp")));
    // The history is bound to the document whose modified mark it sets and clears.
    mHistory->setDocument(mDoc.get());
    mEditor = std::make_unique<CellEditor>(*mDoc, mHistory.get(), mDir->filePath(QStringLiteral("Temp")));
    LabelCell *cell = mDoc->currentCellPanel();
    cell->addObject(shape(QRect(10, 10, 40, 20)));
    cell->addObject(shape(QRect(60, 30, 40, 20)));
    // The two shapes were added before this point, so they count as the clean state and no test
    // sees them as an edit.
    mHistory->setClean();
}

void CellEditorTest::commandsMarkAndRecord_data()
{
    QTest::addColumn<Command>("command");
    // The kind column chooses which of the three UndoFlags the second half of the test turns off.
    QTest::addColumn<int>("kind"); // EditKind whose setting decides the step
    // Selects every object. The rows capture it by copy with [=], because the lambdas are stored
    // in the test data and outlive this function.
    const auto all = [](CellEditor &e) { e.selectAll(); };
    QTest::newRow("drag") << Command([=](CellEditor &e) { all(e); e.drag(Grip::Move, {5, 5}, 150); })
                          << int(EditKind::Move);
    QTest::newRow("nudge") << Command([=](CellEditor &e) { all(e); e.nudge({1, 0}, false); })
                           << int(EditKind::Move);
    QTest::newRow("align") << Command([=](CellEditor &e) { all(e); e.align(AlignKind::Top); })
                           << int(EditKind::Move);
    QTest::newRow("delete") << Command([=](CellEditor &e) { all(e); e.deleteSelection(); })
                            << int(EditKind::Modify);
    QTest::newRow("cut") << Command([=](CellEditor &e) { all(e); e.cut(); }) << int(EditKind::Modify);
    // Copy runs first so that paste has something to paste; the step recorded is a Create.
    QTest::newRow("paste") << Command([=](CellEditor &e) { all(e); e.copy(); e.paste(); })
                           << int(EditKind::Create);
    QTest::newRow("order") << Command([=](CellEditor &e) { all(e); e.sendToBack(); })
                           << int(EditKind::Modify);
    QTest::newRow("rotate") << Command([=](CellEditor &e) { all(e); e.rotate(Turn::Left); })
                            << int(EditKind::Modify);
    QTest::newRow("line width") << Command([=](CellEditor &e) {
        all(e);
        e.format(EditCommand::LineWidth, [](const auto &o) { return FormatCommands::setLineWidth(o, 3); });
    }) << int(EditKind::Modify);
    // place needs no selection; it adds the new shape directly.
    QTest::newRow("place") << Command([](CellEditor &e) { e.place(shape(QRect(1, 1, 9, 9))); })
                           << int(EditKind::Create);
    QTest::newRow("drag copy") << Command([=](CellEditor &e) { all(e); e.dragCopy({30, 10}, 100); })
                               << int(EditKind::Move);
}

void CellEditorTest::commandsMarkAndRecord()
{
    QFETCH(Command, command);
    QFETCH(int, kind);
    const LabelCell *cell = mDoc->currentCellPanel();
    // With every setting on: one step, and undo goes back to before.
    const QList<int> before = [&] {
        QList<int> lefts;
        for (const auto &o : mDoc->currentCellPanel()->objects())
            lefts << o->bounds().left();
        return lefts;
    }();
    command(*mEditor);
    QVERIFY(mDoc->isModified());
    // Commands made of several calls, such as copy then paste, still leave exactly one step for
    // the cell.
    QCOMPARE(mHistory->cellStepCount(cell), 1);
    mEditor->cellReplaced();
    mHistory->undo();
    QList<int> restored;
    for (const auto &o : mDoc->currentCellPanel()->objects())
        restored << o->bounds().left();
    QCOMPARE(restored, before);
    QVERIFY(!mDoc->isModified()); // back at the state marked unmodified

    // With the command's own setting off: marked, but no step at all.
    init();
    UndoFlags flags;
    // Each flag stays on except the one for the row's kind. For a Move row, create and modify stay
    // true and move is false.
    flags.undoCreateFlag = kind != int(EditKind::Create);
    flags.undoMoveFlag = kind != int(EditKind::Move);
    flags.undoModifyFlag = kind != int(EditKind::Modify);
    mHistory->setFlags(flags);
    command(*mEditor);
    QVERIFY(mDoc->isModified());
    QCOMPARE(mHistory->cellStepCount(mDoc->currentCellPanel()), 0);
    // canUndo is false, so the command left no step anywhere, not even at the document level.
    QVERIFY(!mHistory->canUndo());
}

// The steps of the whole document change what Save writes, whatever the cell shown holds: the
// document is modified by them, unmodified again by their undo and modified again by redo.
void CellEditorTest::documentStepsMarkAndRecord_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("sheet turn") << Command([](CellEditor &e) {
        // If turning to landscape is refused, turning to portrait is tried instead. Because of the
        // short-circuit, only one turn runs when the first one succeeds.
        QVERIFY(e.turnSheet(OrientationTurn::ToLandscape) || e.turnSheet(OrientationTurn::ToPortrait));
    });
    QTest::newRow("grid") << Command([](CellEditor &e) {
        // Asks for the opposite of the current grid flag, so the call always requests a change.
        QVERIFY(e.showGrid(!e.document().workLabel().gridflag()));
    });
    QTest::newRow("page added") << Command([](CellEditor &e) { QVERIFY(e.addPage()); });
    // This works because the test adds a page before running the command.
    QTest::newRow("page deleted") << Command([](CellEditor &e) { QVERIFY(e.deleteCurrentPage()); });
    QTest::newRow("master apply") << Command([](CellEditor &e) {
        e.selectAll();
        QVERIFY(e.masterApply().ok());
    });
}

void CellEditorTest::documentStepsMarkAndRecord()
{
    QFETCH(Command, command);
    // addPage is a document step of its own and stays in the history after setClean. That is why
    // the count is 2 after the command: the page added here plus the command's step.
    QVERIFY(mEditor->addPage());
    // Moves away from the starting cell, so the cell shown is not the one that was edited.
    QVERIFY(mDoc->selectCell(1, 1));
    mHistory->setClean();
    command(*mEditor);
    QVERIFY(mDoc->isModified());
    QCOMPARE(mHistory->documentStepCount(), 2);
    mHistory->undo();
    // Only the command's step is undone. The page added before setClean remains, so the document
    // is back to clean.
    QVERIFY(!mDoc->isModified());
    mHistory->redo();
    QVERIFY(mDoc->isModified());
}

void CellEditorTest::selectingAndEmptyDragsChangeNothing()
{
    // Selecting, selecting inside a rectangle and a drag by zero record nothing. Of the calls
    // here, only align adds a step, because the lefts 10 and 60 differ.
    mEditor->selectAll();
    mEditor->selectInside(QRect(0, 0, 300, 300));
    mEditor->drag(Grip::Move, {0, 0}, 100);
    mEditor->align(AlignKind::Left); // the two are not aligned yet: this one changes
    mEditor->clearSelection();
    QVERIFY(mDoc->isModified());
    // setClean clears the modified mark but keeps the step in the history.
    mHistory->setClean();
    QCOMPARE(mHistory->cellStepCount(mDoc->currentCellPanel()), 1);
    mEditor->selectOnly(mDoc->currentCellPanel()->object(0));
    mEditor->align(AlignKind::Left); // one object: refused
    // A nudge by (0, 0) moves nothing and records nothing.
    mEditor->nudge({0, 0}, false);
    QVERIFY(!mDoc->isModified());
    QCOMPARE(mHistory->cellStepCount(mDoc->currentCellPanel()), 1);
}

void CellEditorTest::nudgesShareOneStep()
{
    mEditor->selectAll();
    for (int i = 0; i < 5; ++i)
        mEditor->nudge({1, 0}, false);
    QCOMPARE(mHistory->cellStepCount(mDoc->currentCellPanel()), 1);
    QCOMPARE(mHistory->undoText(), QStringLiteral("이동"));
    // The drag starts a step of its own, and the nudge after it cannot join the earlier nudges.
    // That gives three steps: the nudges, the drag and the last nudge.
    mEditor->drag(Grip::Move, {0, 10}, 100); // another kind of edit: a step of its own
    mEditor->nudge({1, 0}, false);
    QCOMPARE(mHistory->cellStepCount(mDoc->currentCellPanel()), 3);
    mEditor->cellReplaced();
    mHistory->undo();
    mHistory->undo();
    mHistory->undo();
    // The first shape went from (10, 10) to (15, 10) with five nudges, to (15, 20) with the drag
    // and to (16, 20) with the last nudge; three undos take it back to the start.
    QCOMPARE(mDoc->currentCellPanel()->object(0)->bounds().topLeft(), QPoint(10, 10));
}

void CellEditorTest::refusedCutDeletesNothing()
{
    // A barcode with a field name in the selection makes the whole cut refused.
    auto barcode = std::make_unique<TZR_Barcode>();
    barcode->setFieldName(QStringLiteral("코드"));
    mDoc->currentCellPanel()->addObject(std::move(barcode));
    mEditor->selectAll();
    const Status s = mEditor->cut();
    QVERIFY(!s.ok());
    QVERIFY(ObjectClipboard::isRefusal(s.error()));
    // Three objects: the two shapes from init and the barcode, none of them removed.
    QCOMPARE(mDoc->currentCellPanel()->objectCount(), 3);
    // The barcode went in through the cell directly after setClean, and as this check shows, that
    // does not mark the document modified.
    QVERIFY(!mDoc->isModified());
    QCOMPARE(mHistory->cellStepCount(mDoc->currentCellPanel()), 0);
}

void CellEditorTest::dialogResultTakesThePlace()
{
    LabelCell *cell = mDoc->currentCellPanel();
    LabelObject *first = cell->object(0);
    mEditor->selectAll();
    // A changed clone plays the part of the object an edit dialog returns.
    std::unique_ptr<LabelObject> edited = first->clone();
    edited->setBounds(QRect(0, 0, 5, 5));
    // replaceObject returns the object now in the cell. The test uses only that pointer from here
    // on.
    LabelObject *placed = mEditor->replaceObject(first, std::move(edited));
    QVERIFY(placed);
    QCOMPARE(cell->indexOf(placed), 0); // the same place in the drawing order
    QCOMPARE(mEditor->selection().first(), placed); // and in the selection
    QCOMPARE(mEditor->selection().count(), 2);
    QVERIFY(mDoc->isModified());
    mEditor->cellReplaced();
    mHistory->undo();
    QCOMPARE(mDoc->currentCellPanel()->object(0)->bounds(), QRect(10, 10, 40, 20));
    // A null object to replace is refused and gives null.
    QVERIFY(!mEditor->replaceObject(nullptr, shape(QRect())));
}

QTEST_MAIN(CellEditorTest)
#include "tst_editing_celleditor.moc"
