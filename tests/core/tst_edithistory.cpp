// Tests of undo and redo through the cell editor: per-cell steps, steps of the whole document
// (master apply, the sheet turn, pages), the undo limit and the modified flag.
#include "TestLabelObjects.h"

#include "document/EditHistory.h"
#include "document/LabelDocument.h"
#include "editing/CellEditor.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace quill;
using namespace quill::testing;

namespace {

// The captions of a cell's objects, back to front.
QStringList captions(const LabelCell *cell)
{
    QStringList out;
    for (const auto &object : cell->objects())
        out << captionOf(object.get());
    return out;
}

} // namespace

class TestEditHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerStandInClasses(); }
    void init();
    void cleanup();

    void undoThenRedoAndANewStepEndsRedo();
    void limitKeepsTheLastSteps();
    void stepsAreKeptPerCell();
    void leavingACellDropsItsRedo();
    void undoInCellWithoutStepsKeepsObjects();
    void flagsDecideWhichEditsRecord_data();
    void flagsDecideWhichEditsRecord();
    void typedTextBoxIsOneStep();
    void masterApplyKeepsEarlierWorkInTargets();
    void masterApplyIsOneStep();
    void masterApplyWaitsForNewerStepsInItsCells();
    void sheetTurnUndoAndRedo();
    void sheetUndoKeepsZoomAndPrintSettings();
    void pageDeleteAndAddUndoAndRedo();
    void stepsFollowTheirPageWhenAnEarlierPageGoes();
    void modifiedFollowsTheSavedState_data();
    void modifiedFollowsTheSavedState();
    void removeAllAndClear();

private:
    // Places an object with this caption in the current cell (one creation step).
    void place(const QString &caption, const QRect &bounds = QRect(10, 20, 30, 40));
    LabelCell *cell(int n, int page = 1) const { return mDoc->cell(page, n); }
    void show(int n, int page = 1)
    {
        mEditor->cellReplaced(); // as the editor does before another cell is shown
        QVERIFY(mDoc->selectCell(n, page));
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<LabelDocument> mDoc;
    std::unique_ptr<EditHistory> mHistory;
    std::unique_ptr<CellEditor> mEditor;
};

void TestEditHistory::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mDoc = std::make_unique<LabelDocument>();
    QVERIFY(mDoc->newDocument(sheet2x3()).ok());
    mHistory = std::make_unique<EditHistory>(mDir->filePath(QStringLiteral("Temp")));
    mHistory->setDocument(mDoc.get());
    mEditor = std::make_unique<CellEditor>(*mDoc, mHistory.get(), mDir->filePath(QStringLiteral("Temp")));
}

void TestEditHistory::cleanup()
{
    mEditor.reset();
    mHistory.reset();
    mDoc.reset();
    mDir.reset();
}

void TestEditHistory::place(const QString &caption, const QRect &bounds)
{
    QVERIFY(mEditor->place(makeObject(ObjectTypeCode::VantorShape, bounds, caption)));
}

void TestEditHistory::undoThenRedoAndANewStepEndsRedo()
{
    QSignalSpy applied(mHistory.get(), &EditHistory::stepApplied);
    place(QStringLiteral("a"));
    place(QStringLiteral("b"));
    mEditor->selectAll();
    QVERIFY(!mHistory->canRedo());
    mHistory->undo();
    QCOMPARE(captions(cell(1)), QStringList{QStringLiteral("a")});
    // The selection let go of the object the undo took away and kept the one that stayed.
    QCOMPARE(mEditor->selection().objects(),
             std::vector<LabelObject *>{cell(1)->object(0)});
    QVERIFY(mHistory->canRedo());
    QCOMPARE(mHistory->redoText(), QStringLiteral("개체 만들기"));
    mHistory->redo();
    QCOMPARE(captions(cell(1)), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(applied.count(), 2);
    mHistory->undo();
    mHistory->undo();
    QVERIFY(captions(cell(1)).isEmpty()); // the first edit of a cell is undone too
    QVERIFY(!mHistory->canUndo());
    place(QStringLiteral("c"));
    QVERIFY(!mHistory->canRedo());
    QCOMPARE(captions(cell(1)), QStringList{QStringLiteral("c")});
}

void TestEditHistory::limitKeepsTheLastSteps()
{
    QCOMPARE(mHistory->undoLimit(), 10);
    for (int i = 1; i <= 12; ++i)
        place(QStringLiteral("e%1").arg(i));
    QCOMPARE(mHistory->cellStepCount(cell(1)), 10);
    int undone = 0;
    while (mHistory->canUndo()) {
        mHistory->undo();
        ++undone;
    }
    QCOMPARE(undone, 10);
    QCOMPARE(captions(cell(1)), (QStringList{QStringLiteral("e1"), QStringLiteral("e2")}));

    // A smaller limit from the settings holds for the stacks made after it.
    mHistory->clear();
    mHistory->setUndoLimit(3);
    for (int i = 1; i <= 5; ++i)
        place(QStringLiteral("f%1").arg(i));
    QCOMPARE(mHistory->cellStepCount(cell(1)), 3);
}

void TestEditHistory::stepsAreKeptPerCell()
{
    place(QStringLiteral("c1a"));
    place(QStringLiteral("c1b"));
    show(2);
    QVERIFY(!mHistory->canUndo());
    place(QStringLiteral("c2"));
    show(1);
    QVERIFY(mHistory->canUndo());
    mHistory->undo();
    QCOMPARE(captions(cell(1)), QStringList{QStringLiteral("c1a")});
    QCOMPARE(captions(cell(2)), QStringList{QStringLiteral("c2")});
}

void TestEditHistory::leavingACellDropsItsRedo()
{
    place(QStringLiteral("a"));
    place(QStringLiteral("b"));
    mHistory->undo();
    QVERIFY(mHistory->canRedo());
    show(2);
    QVERIFY(!mHistory->canRedo());
    show(1);
    QVERIFY(!mHistory->canRedo());
    QVERIFY(mHistory->canUndo()); // the undo steps are kept for coming back
    mHistory->undo();
    QVERIFY(captions(cell(1)).isEmpty());
}

void TestEditHistory::undoInCellWithoutStepsKeepsObjects()
{
    place(QStringLiteral("c1"));
    cell(2)->addObject(makeObject(ObjectTypeCode::TextEdit, QRect(0, 0, 5, 5), QStringLiteral("other")));
    show(2);
    QVERIFY(!mHistory->canUndo());
    mHistory->undo();
    QCOMPARE(captions(cell(2)), QStringList{QStringLiteral("other")});
    QCOMPARE(captions(cell(1)), QStringList{QStringLiteral("c1")});
}

void TestEditHistory::flagsDecideWhichEditsRecord_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("modify");
    QTest::addColumn<bool>("taken");
    const int create = int(EditKind::Create), move = int(EditKind::Move),
              modify = int(EditKind::Modify), text = int(EditKind::TextEdit);
    QTest::newRow("create on") << create << true << false << false << true;
    QTest::newRow("create off") << create << false << true << true << false;
    QTest::newRow("move on") << move << false << true << false << true;
    QTest::newRow("move off") << move << true << false << true << false;
    QTest::newRow("modify on") << modify << false << false << true << true;
    QTest::newRow("modify off") << modify << true << true << false << false;
    QTest::newRow("text, modify on") << text << false << false << true << true;
    QTest::newRow("text, create on") << text << true << false << false << true;
    QTest::newRow("text, both off") << text << false << true << false << false;
}

void TestEditHistory::flagsDecideWhichEditsRecord()
{
    QFETCH(int, kind);
    QFETCH(bool, create);
    QFETCH(bool, move);
    QFETCH(bool, modify);
    QFETCH(bool, taken);
    cell(1)->addObject(makeObject(ObjectTypeCode::VantorShape, QRect(0, 0, 5, 5)));
    mHistory->setClean();
    mHistory->setFlags({create, move, modify});
    QCOMPARE(mHistory->flags().takesSnapshot(EditKind(kind)), taken);
    static const std::map<int, EditCommand> commands{
        {int(EditKind::Create), EditCommand::Place},
        {int(EditKind::Move), EditCommand::Move},
        {int(EditKind::Modify), EditCommand::DialogOk},
        {int(EditKind::TextEdit), EditCommand::TextEdit}};
    mEditor->edit(commands.at(kind), [&] {
        cell(1)->object(0)->setBounds(QRect(1, 1, 5, 5));
        return true;
    });
    QCOMPARE(mHistory->cellStepCount(cell(1)), taken ? 1 : 0);
    QCOMPARE(mHistory->canUndo(), taken);
    QVERIFY(mDoc->isModified()); // recorded or not, the document changed
}

void TestEditHistory::typedTextBoxIsOneStep()
{
    place(QStringLiteral("before"));
    // A new text box is placed without a step; its step comes when the typing ends.
    LabelObject *box = mEditor->place(makeObject(ObjectTypeCode::TextEdit, QRect(0, 0, 9, 9)), false);
    QVERIFY(box);
    QCOMPARE(mHistory->cellStepCount(cell(1)), 1);
    static_cast<StandInObject *>(box)->setValue(QStringLiteral("Caption"), QStringLiteral("typed"));
    mEditor->edit(EditCommand::TextCreate, [] { return true; });
    QCOMPARE(mHistory->cellStepCount(cell(1)), 2);
    QCOMPARE(mHistory->undoText(), QStringLiteral("글상자 만들기"));
    mHistory->undo();
    QCOMPARE(captions(cell(1)), QStringList{QStringLiteral("before")});
    mHistory->redo();
    QCOMPARE(captions(cell(1)), (QStringList{QStringLiteral("before"), QStringLiteral("typed")}));
}

// The work a user did in a target cell before master apply survives undoing it there.
void TestEditHistory::masterApplyKeepsEarlierWorkInTargets()
{
    show(5);
    LabelObject *box = mEditor->place(makeObject(ObjectTypeCode::TextEdit, QRect(0, 0, 9, 9)), false);
    static_cast<StandInObject *>(box)->setValue(QStringLiteral("Caption"), QStringLiteral("typed in 5"));
    mEditor->edit(EditCommand::TextCreate, [] { return true; });
    show(1);
    place(QStringLiteral("copied"));
    mEditor->selectAll();
    QVERIFY(mEditor->masterApply().ok());
    show(5);
    const QStringList both{QStringLiteral("typed in 5"), QStringLiteral("copied")};
    QCOMPARE(captions(cell(5)), both);
    QCOMPARE(mHistory->undoText(), QStringLiteral("전체적용"));
    mHistory->undo();
    QCOMPARE(captions(cell(5)), QStringList{QStringLiteral("typed in 5")});
    mHistory->redo();
    QCOMPARE(captions(cell(5)), both);
    // The text box's own step is still there under it.
    mHistory->undo();
    mHistory->undo();
    QVERIFY(captions(cell(5)).isEmpty());
}

void TestEditHistory::masterApplyIsOneStep()
{
    QVERIFY(mDoc->addPage());
    show(1);
    place(QStringLiteral("m"));
    mEditor->selectAll();
    QCOMPARE(mEditor->masterApply().value(), 11);
    QCOMPARE(mHistory->documentStepCount(), 1);
    mHistory->undo(); // from the source cell: every target cell goes back
    for (int page = 1; page <= 2; ++page)
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(cell(n, page)->objectCount(), page == 1 && n == 1 ? 1 : 0);
    mHistory->redo();
    for (int page = 1; page <= 2; ++page)
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(captions(cell(n, page)), QStringList{QStringLiteral("m")});
}

// Undoing master apply from another cell would throw away a newer edit of a target cell.
void TestEditHistory::masterApplyWaitsForNewerStepsInItsCells()
{
    place(QStringLiteral("m"));
    mEditor->selectAll();
    QVERIFY(mEditor->masterApply().ok());
    show(3);
    place(QStringLiteral("later"));
    show(1);
    QVERIFY(mHistory->canUndo());
    mHistory->undo(); // cell 1's own step, not master apply
    QVERIFY(captions(cell(1)).isEmpty());
    QCOMPARE(captions(cell(3)), (QStringList{QStringLiteral("m"), QStringLiteral("later")}));
    QVERIFY(!mHistory->canUndo());
    show(3);
    mHistory->undo(); // "later"
    mHistory->undo(); // now master apply
    QVERIFY(captions(cell(3)).isEmpty());
    QCOMPARE(captions(cell(2)), QStringList());
}

void TestEditHistory::sheetTurnUndoAndRedo()
{
    const TZR_LabelSize before = mDoc->labelSize();
    QVERIFY(mEditor->turnSheet(OrientationTurn::ToPortrait));
    const TZR_LabelSize turned = mDoc->labelSize();
    QCOMPARE(turned.columns(), before.rows());
    QVERIFY(mDoc->isModified());
    QCOMPARE(mHistory->undoText(), QStringLiteral("용지 방향"));
    mHistory->undo();
    QVERIFY(mDoc->labelSize() == before);
    QVERIFY(!mDoc->isModified());
    mHistory->redo();
    QVERIFY(mDoc->labelSize() == turned);
    QVERIFY(mDoc->isModified());
}

// Zoom and print settings change without steps: undoing a turn of the sheet made before them
// takes back the sheet and its outline, never them.
void TestEditHistory::sheetUndoKeepsZoomAndPrintSettings()
{
    InnerCutOutline outline;
    outline.present = true;
    outline.x = 2.0;
    outline.y = 3.0;
    outline.width = 20.0;
    outline.height = 10.0;
    mDoc->workLabel().setInnerCutOutline(outline);
    const TZR_LabelSize before = mDoc->labelSize();
    QVERIFY(mEditor->turnSheet(OrientationTurn::ToPortrait));
    const InnerCutOutline turnedOutline = mDoc->workLabel().innerCutOutline();
    QVERIFY(turnedOutline != outline);
    QVERIFY(mDoc->workLabel().setZoomPercent(150));
    mDoc->workLabel().setLabelCount(7);
    mDoc->workLabel().setPartPrint(true);
    mDoc->workLabel().setColor(0x123456);
    mHistory->undo();
    QVERIFY(mDoc->labelSize() == before);
    QVERIFY(mDoc->workLabel().innerCutOutline() == outline);
    QCOMPARE(mDoc->workLabel().zoomPercent(), quint16(150));
    QCOMPARE(mDoc->workLabel().labelCount(), quint16(7));
    QVERIFY(mDoc->workLabel().partPrint());
    QCOMPARE(mDoc->workLabel().color(), TColor(0x123456));
    mHistory->redo();
    QVERIFY(mDoc->workLabel().innerCutOutline() == turnedOutline);
    QCOMPARE(mDoc->workLabel().zoomPercent(), quint16(150));
}

void TestEditHistory::pageDeleteAndAddUndoAndRedo()
{
    QVERIFY(mEditor->addPage());
    QCOMPARE(mDoc->pageCount(), 2);
    show(2, 2);
    place(QStringLiteral("p2"));
    show(1, 1);
    place(QStringLiteral("p1"));
    show(1, 2);
    QVERIFY(mEditor->deleteCurrentPage());
    QCOMPARE(mDoc->pageCount(), 1);
    QCOMPARE(mHistory->undoText(), QStringLiteral("페이지 삭제"));
    mHistory->undo();
    QCOMPARE(mDoc->pageCount(), 2);
    QCOMPARE(mDoc->currentPage(), 2);
    QCOMPARE(captions(cell(2, 2)), QStringList{QStringLiteral("p2")});
    // The page's cells kept their own steps.
    show(2, 2);
    QVERIFY(mHistory->canUndo());
    mHistory->undo();
    QVERIFY(captions(cell(2, 2)).isEmpty());
    mHistory->redo();
    show(1, 2);
    // Deleted again, then the page added at first is still undoable once its cells are back
    // at their state when it was added.
    QVERIFY(mEditor->deleteCurrentPage());
    mHistory->undo();
    show(2, 2);
    mHistory->undo(); // "p2"
    mHistory->undo(); // the page added
    QCOMPARE(mDoc->pageCount(), 1);
    QCOMPARE(captions(cell(1)), QStringList{QStringLiteral("p1")});
    mHistory->redo();
    QCOMPARE(mDoc->pageCount(), 2);
}

void TestEditHistory::stepsFollowTheirPageWhenAnEarlierPageGoes()
{
    QVERIFY(mEditor->addPage());
    QVERIFY(mEditor->addPage());
    show(1, 3);
    place(QStringLiteral("p3a"));
    place(QStringLiteral("p3b"));
    show(1, 2);
    QVERIFY(mEditor->deleteCurrentPage());
    show(1, 2); // the old page 3
    place(QStringLiteral("p3c"));
    mHistory->undo(); // its own newest step
    QCOMPARE(captions(cell(1, 2)), (QStringList{QStringLiteral("p3a"), QStringLiteral("p3b")}));
    mHistory->undo(); // the deletion is newer than "p3b": the page comes back
    QCOMPARE(mDoc->pageCount(), 3);
    show(1, 3);
    QCOMPARE(captions(cell(1, 3)), (QStringList{QStringLiteral("p3a"), QStringLiteral("p3b")}));
    mHistory->undo(); // the page's cell kept its steps under its old number
    QCOMPARE(captions(cell(1, 3)), QStringList{QStringLiteral("p3a")});
}

void TestEditHistory::modifiedFollowsTheSavedState_data()
{
    QTest::addColumn<bool>("flagsOn");
    QTest::newRow("recorded") << true;
    QTest::newRow("not recorded") << false;
}

void TestEditHistory::modifiedFollowsTheSavedState()
{
    QFETCH(bool, flagsOn);
    place(QStringLiteral("a"));
    QVERIFY(mDoc->isModified());
    mHistory->setClean(); // saved
    QVERIFY(!mDoc->isModified());
    mHistory->setFlags({flagsOn, flagsOn, flagsOn});
    place(QStringLiteral("b"));
    QVERIFY(mDoc->isModified());
    if (!flagsOn) {
        // No step leads back to the saved state: the change stays marked, whatever undo does.
        QCOMPARE(mHistory->cellStepCount(cell(1)), 1);
        mHistory->undo();
        QVERIFY(mDoc->isModified());
        return;
    }
    mHistory->undo();
    QVERIFY(!mDoc->isModified()); // back at the saved state
    mHistory->undo();
    QVERIFY(mDoc->isModified()); // before it
    mHistory->redo();
    QVERIFY(!mDoc->isModified());
    mHistory->redo();
    QVERIFY(mDoc->isModified());
    // A change the history could not record keeps the mark until the next save.
    mHistory->undo();
    QVERIFY(!mDoc->isModified());
    mHistory->markUnsaved();
    QVERIFY(mDoc->isModified());
    place(QStringLiteral("c"));
    mHistory->undo();
    QVERIFY(mDoc->isModified());
    mHistory->setClean();
    QVERIFY(!mDoc->isModified());
}

void TestEditHistory::removeAllAndClear()
{
    place(QStringLiteral("e1"));
    QVERIFY(QDir().mkpath(mHistory->folder()));
    // Snapshot files of an earlier run are removed; other files of the folder stay.
    const QString leftover = QDir(mHistory->folder()).filePath(EditHistory::snapshotFileName(2, 5, 3));
    QCOMPARE(QFileInfo(leftover).fileName(), QStringLiteral("reun2_5_3.tmp"));
    const QString other = QDir(mHistory->folder()).filePath(QStringLiteral("CopyObj.acp"));
    for (const QString &path : {leftover, other}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    mHistory->removeAll();
    QVERIFY(!QFile::exists(leftover));
    QVERIFY(QFile::exists(other));
    QVERIFY(mHistory->canUndo());
    mHistory->clear();
    QVERIFY(!mHistory->canUndo());
    QCOMPARE(mHistory->cellStepCount(cell(1)), 0);
    QCOMPARE(captions(cell(1)), QStringList{QStringLiteral("e1")});
    // Forgetting the steps of contents read from their file leaves the document unmodified;
    // contents saved nowhere yet (recovered) stay modified with nothing to undo.
    QVERIFY(!mDoc->isModified());
    place(QStringLiteral("e2"));
    mHistory->clear(LabelDocument::Saved::No);
    QVERIFY(mDoc->isModified());
    QVERIFY(!mHistory->canUndo());
    mHistory->setClean();
    QVERIFY(!mDoc->isModified());
}

QTEST_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
