// Undo steps that record what an edit changed by object id: each kind of edit undone and redone
// gives back exactly the states around it (values, exact geometry, order, the same ids), the
// selection follows its objects through undo and redo, and copies made for the user are other
// objects while copies made for undo are the same ones.
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/ObjectJson.h"
#include "document/SampleSheet.h"
#include "editing/CellEditor.h"
#include "editing/FormatCommands.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace quill;

namespace {

// Builds the sheet each test document starts from, filled from the sample catalogue record with an
// empty string as the second argument.
TZR_LabelSize sampleSheet()
{
    TZR_LabelSize sheet;
    sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
    return sheet;
}

// Each call makes a new object, so two calls give two different ids, as the id test checks.
std::unique_ptr<TZR_VantorShape> shape(const QRect &bounds)
{
    auto s = std::make_unique<TZR_VantorShape>();
    s->setBounds(bounds);
    return s;
}

// Everything that tells one state of a cell from another: per object in z-order its id, class,
// every persisted value and the exact geometry kept beside the pixels.
QByteArray stateOf(const LabelCell &cell)
{
    QByteArray out;
    for (const auto &object : cell.objects()) {
        JsonWriter json(0);
        writePropertiesJson(json, *object);
        // Each object's line starts with its id and class, so putting back an object that has the
        // same values but a new id or class still counts as a different state.
        out += QByteArray::number(object->id()) + ' ' + object->className().toLatin1() + ' '
            + json.data();
        // The exact geometry is appended after the JSON, so a change that rounds to the same pixel
        // bounds still shows up.
        for (int v : object->exactMm100())
            out += QByteArray::number(v) + ',';
        // One line per object, in cell order, so a pure reorder also changes the state.
        out += '\n';
    }
    return out;
}

// The ids of the selection, in its order.
QList<quint64> selectedIds(const CellEditor &editor)
{
    QList<quint64> ids;
    // The ids are taken in selection order, so comparisons of these lists also check that order.
    for (const LabelObject *object : editor.selection().objects())
        ids << object->id();
    return ids;
}

using Command = std::function<void(CellEditor &)>;
// Which of the cell's first objects (A, B, C) to select before the command.
using Picks = QList<int>;

} // namespace

// Each test function and data row starts from a fresh document with four objects in a known
// z-order: 0 a shape, 1 a text, 2 a shape and 3 a table. The data-driven tests select some of
// them, run one editor command and then step the history back and forth.
class ObjectStepsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void undoAndRedoGiveBackEachState_data();
    void undoAndRedoGiveBackEachState();
    void selectionFollowsUndoAndRedo_data();
    void selectionFollowsUndoAndRedo();
    void copiesForUndoKeepTheIdCopiesForTheUserGetNewOnes();
    void eventsNameTheObjectsAndWhatChanged();

private:
    // Every test works on the document's current cell panel.
    LabelCell &cell() const { return *mDoc->currentCellPanel(); }
    void pick(const Picks &picks);

    // The members are destroyed in reverse order, so the editor goes before the history, document
    // and directory it uses. The directory's "Temp" path is shared by history and editor.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<LabelDocument> mDoc;
    std::unique_ptr<EditHistory> mHistory;
    std::unique_ptr<CellEditor> mEditor;
};

// Runs once before any test function, so the document and object classes are registered for all of
// them.
void ObjectStepsTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void ObjectStepsTest::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mDoc = std::make_unique<LabelDocument>();
    // A failed newDocument ends the test here, before history or editor are built on it.
    QVERIFY(mDoc->newDocument(sampleSheet()).ok());
    mHistory = std::make_unique<EditHistory>(mDir->filePath(QStringLiteral("Temp")));
    mHistory->setDocument(mDoc.get());
    mEditor = std::make_unique<CellEditor>(*mDoc, mHistory.get(),
                                           mDir->filePath(QStringLiteral("Temp")));
    // Objects go straight into the cell rather than through the editor, so adding them records no
    // step.
    cell().addObject(shape(QRect(10, 10, 40, 20)));
    auto text = std::make_unique<TZR_TextEdit>();
    text->setBounds(QRect(60, 30, 80, 20));
    cell().addObject(std::move(text));
    cell().addObject(shape(QRect(20, 70, 30, 30)));
    auto table = std::make_unique<TZR_ShapeTable>();
    table->setBounds(QRect(100, 80, 60, 40));
    cell().addObject(std::move(table));
    // Marks the four-object state as the clean start, so only the command under test is judged by
    // the step count.
    mHistory->setClean();
}

void ObjectStepsTest::pick(const Picks &picks)
{
    // Selects the listed indices in the listed order, each one added to the selection rather than
    // replacing it.
    mEditor->clearSelection();
    for (int i : picks)
        mEditor->select(cell().object(i), true);
}

// Each row pairs a starting selection with a command that must change the cell and leave exactly
// one undo step.
void ObjectStepsTest::undoAndRedoGiveBackEachState_data()
{
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<Command>("command");
    QTest::newRow("drag two") << Picks{0, 2}
                              << Command([](CellEditor &e) { e.drag(Grip::Move, {7, 3}, 100); });
    QTest::newRow("resize") << Picks{1} << Command([](CellEditor &e) {
        e.drag(Grip::BottomRight, {9, 4}, 100);
    });
    // Three nudges right and one down with the flag set must together give a single step, since
    // the test expects a step count of one.
    QTest::newRow("nudges merged") << Picks{0} << Command([](CellEditor &e) {
        for (int i = 0; i < 3; ++i)
            e.nudge({1, 0}, false);
        e.nudge({0, 1}, true);
    });
    QTest::newRow("exact millimetres") << Picks{0} << Command([](CellEditor &e) {
        e.edit(EditCommand::DialogOk, [&] {
            // Only three exact values are given; the fourth is marked with kNoExact.
            e.selection().first()->setBoundsMm100({531, 777, 2003, LabelObject::kNoExact});
            return true;
        });
    });
    // A font value clears ParentFont: undo must set both back.
    QTest::newRow("font size") << Picks{1} << Command([](CellEditor &e) {
        e.format(EditCommand::Format,
                 [](const auto &o) { return FormatCommands::setFontSize(o, 23); });
    });
    QTest::newRow("line width of two") << Picks{0, 2} << Command([](CellEditor &e) {
        e.format(EditCommand::LineWidth,
                 [](const auto &o) { return FormatCommands::setLineWidth(o, 4); });
    });
    QTest::newRow("to front") << Picks{0, 1}
                              << Command([](CellEditor &e) { e.bringToFront(); });
    QTest::newRow("to back") << Picks{3} << Command([](CellEditor &e) { e.sendToBack(); });
    QTest::newRow("backward") << Picks{2} << Command([](CellEditor &e) { e.sendBackward(); });
    QTest::newRow("delete two") << Picks{0, 2}
                                << Command([](CellEditor &e) { e.deleteSelection(); });
    // Cuts every object, so undo must rebuild the whole cell with its original ids.
    QTest::newRow("cut all") << Picks{0, 1, 2, 3} << Command([](CellEditor &e) { e.cut(); });
    QTest::newRow("paste") << Picks{1, 2} << Command([](CellEditor &e) {
        e.copy();
        e.paste();
    });
    QTest::newRow("drag copy") << Picks{0} << Command([](CellEditor &e) {
        e.dragCopy({30, 10}, 100);
    });
    // Runs with nothing selected; the placed shape is the only change.
    QTest::newRow("place") << Picks{}
                           << Command([](CellEditor &e) { e.place(shape(QRect(1, 1, 9, 9))); });
    QTest::newRow("rotate") << Picks{1} << Command([](CellEditor &e) { e.rotate(Turn::Left); });
    // A table's cells are items beside its values, changed here without a new revision: the
    // object is compared by its items and kept whole.
    QTest::newRow("table grid") << Picks{3} << Command([](CellEditor &e) {
        e.edit(EditCommand::DialogOk, [&] {
            auto *table = static_cast<TZR_ShapeTable *>(e.selection().first());
            table->setRows(3);
            table->buildGrid();
            return true;
        });
    });
    // The clone keeps the original's id, so undo must restore the original's values and bounds
    // under that same id.
    QTest::newRow("dialog copy") << Picks{2} << Command([](CellEditor &e) {
        LabelObject *original = e.selection().first();
        std::unique_ptr<LabelObject> edited = original->clone();
        edited->setValue(QStringLiteral("Pen.Width"), 6);
        edited->setBounds(QRect(5, 5, 50, 50));
        e.replaceObject(original, std::move(edited));
    });
    // Traced: taking 1 leaves [0,2,3], taking index 2 (the table) and inserting it first gives
    // [3,0,2], object 0 gets new bounds and a new shape is added, ending [3,0,2,new].
    QTest::newRow("delete, reorder and move in one") << Picks{0} << Command([](CellEditor &e) {
        e.edit(EditCommand::DialogOk, [&] {
            LabelCell &c = *e.cell();
            c.takeObject(1);
            c.insertObject(0, c.takeObject(2));
            c.object(1)->setBounds(QRect(3, 4, 5, 6));
            c.addObject(shape(QRect(9, 9, 9, 9)));
            return true;
        });
    });
}

void ObjectStepsTest::undoAndRedoGiveBackEachState()
{
    QFETCH(Picks, picks);
    QFETCH(Command, command);
    pick(picks);
    const QByteArray before = stateOf(cell());
    command(*mEditor);
    const QByteArray after = stateOf(cell());
    // Without a real change, undo and redo giving back the same bytes would prove nothing.
    QVERIFY(after != before);
    QCOMPARE(mHistory->cellStepCount(&cell()), 1);
    // Two rounds check that a redone step can be undone and redone again.
    for (int round = 0; round < 2; ++round) {
        mHistory->undo();
        QCOMPARE(stateOf(cell()), before);
        mHistory->redo();
        QCOMPARE(stateOf(cell()), after);
    }
}

void ObjectStepsTest::selectionFollowsUndoAndRedo_data()
{
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<Command>("command");
    // Positions in the selection after the command ("n" = the n-th new object), after undo and
    // after redo: by object, whatever their places in the cell.
    QTest::addColumn<QStringList>("afterUndo");
    QTest::addColumn<QStringList>("afterRedo");
    // Original objects 0 and 2, in that order.
    const QStringList twoPicked{QStringLiteral("0"), QStringLiteral("2")};
    QTest::newRow("move") << Picks{0, 2}
                          << Command([](CellEditor &e) { e.drag(Grip::Move, {7, 3}, 100); })
                          << twoPicked << twoPicked;
    QTest::newRow("property") << Picks{0, 2} << Command([](CellEditor &e) {
        e.format(EditCommand::LineWidth,
                 [](const auto &o) { return FormatCommands::setLineWidth(o, 4); });
    }) << twoPicked << twoPicked;
    QTest::newRow("reorder") << Picks{0, 2} << Command([](CellEditor &e) { e.bringToFront(); })
                             << twoPicked << twoPicked;
    // The deleted objects come back selected; redo takes them away again.
    QTest::newRow("delete") << Picks{0, 2} << Command([](CellEditor &e) { e.deleteSelection(); })
                            << twoPicked << QStringList{};
    // The pasted objects leave with undo and come back selected with redo.
    QTest::newRow("paste") << Picks{1} << Command([](CellEditor &e) {
        e.copy();
        e.paste();
    }) << QStringList{} << QStringList{QStringLiteral("n0")};
    // item(1) is the second selected object, original object 2; its replacement keeps the id, so
    // the selection stays "1","2" through undo and redo.
    QTest::newRow("dialog copy") << Picks{1, 2} << Command([](CellEditor &e) {
        LabelObject *original = e.selection().item(1);
        std::unique_ptr<LabelObject> edited = original->clone();
        edited->setBounds(QRect(5, 5, 50, 50));
        e.replaceObject(original, std::move(edited));
    }) << QStringList{QStringLiteral("1"), QStringLiteral("2")}
                                 << QStringList{QStringLiteral("1"), QStringLiteral("2")};
}

void ObjectStepsTest::selectionFollowsUndoAndRedo()
{
    QFETCH(Picks, picks);
    QFETCH(Command, command);
    QFETCH(QStringList, afterUndo);
    QFETCH(QStringList, afterRedo);
    // Ids are captured before the command, so the objects that are new afterwards can be told
    // apart by id.
    QList<quint64> original;
    for (const auto &object : cell().objects())
        original << object->id();
    pick(picks);
    command(*mEditor);
    // New ids are collected in cell order, so "n0" is the first new object in the cell.
    QList<quint64> added;
    for (const auto &object : cell().objects())
        if (!original.contains(object->id()))
            added << object->id();
    const auto ids = [&](const QStringList &names) {
        QList<quint64> out;
        for (const QString &name : names)
            out << (name.startsWith(u'n') ? added.at(name.mid(1).toInt())
                                          : original.at(name.toInt()));
        return out;
    };
    mHistory->undo();
    QCOMPARE(selectedIds(*mEditor), ids(afterUndo));
    // What the selection holds is in the cell (no object left behind by the undo).
    for (const LabelObject *object : mEditor->selection().objects())
        QVERIFY(cell().indexOf(object) >= 0);
    mHistory->redo();
    QCOMPARE(selectedIds(*mEditor), ids(afterRedo));
    for (const LabelObject *object : mEditor->selection().objects())
        QVERIFY(cell().indexOf(object) >= 0);
}

void ObjectStepsTest::copiesForUndoKeepTheIdCopiesForTheUserGetNewOnes()
{
    const LabelObject &first = *cell().object(0);
    // A clone keeps the id; a duplicate and each new object get an id of their own.
    QCOMPARE(first.clone()->id(), first.id());
    QVERIFY(first.duplicate()->id() != first.id());
    QVERIFY(shape(QRect())->id() != shape(QRect())->id());

    QSet<quint64> seen;
    for (const auto &object : cell().objects())
        seen.insert(object->id());
    pick({0, 1});
    // The copy takes objects 0 and 1; the paste and the drag copy then each add objects.
    QVERIFY(mEditor->copy().ok());
    QVERIFY(mEditor->paste().ok());
    QVERIFY(mEditor->dragCopy({20, 0}, 100).ok());
    // The four starting objects plus the pasted and drag-copied ones must come to eight.
    QCOMPARE(cell().objectCount(), 8);
    for (const auto &object : cell().objects())
        seen.insert(object->id());
    // Eight distinct ids among eight objects means no two objects share one.
    QCOMPARE(seen.size(), 8);

    // The copies master apply puts in the other cells are objects of their own as well.
    pick({0});
    const Result<int> applied = mEditor->masterApply();
    // masterApply must succeed and report a count above one.
    QVERIFY(applied && applied.value() > 1);
    // Walks the cells of page 1 and skips the edited cell. Every other cell must hold one object
    // with an id not seen before. Adding each id to seen also makes those cells differ from one
    // another.
    for (int n = 1; n <= mDoc->cellsPerPage(); ++n) {
        const LabelCell *other = mDoc->cell(1, n);
        if (other == &cell())
            continue;
        QCOMPARE(other->objectCount(), 1);
        QVERIFY(!seen.contains(other->object(0)->id()));
        seen.insert(other->object(0)->id());
    }
}

void ObjectStepsTest::eventsNameTheObjectsAndWhatChanged()
{
    QList<ChangeEvent> events;
    // Only object and cell-replacement events are kept; the four commands and the undo should give
    // five.
    connect(mDoc.get(), &LabelDocument::documentChanged, this, [&](const ChangeEvent &event) {
        if (event.type == ChangeEvent::Type::ObjectsChanged
            || event.type == ChangeEvent::Type::CellsReplaced)
            events << event;
    });
    // The ids are read before any command, while indices 0 to 3 still match the setup order.
    const quint64 a = cell().object(0)->id();
    const quint64 b = cell().object(1)->id();
    const quint64 c = cell().object(2)->id();
    const quint64 d = cell().object(3)->id();
    pick({0, 2});
    mEditor->drag(Grip::Move, {4, 0}, 100);
    mEditor->format(EditCommand::LineWidth,
                    [](const auto &o) { return FormatCommands::setLineWidth(o, 4); });
    mEditor->bringToFront();
    mEditor->deleteSelection();
    mHistory->undo();
    using Ids = std::vector<quint64>;
    const QList<std::pair<Ids, ObjectChanges>> expected{
        {Ids{a, c}, ObjectChange::Geometry},
        {Ids{a, c}, ObjectChange::Properties},
        {Ids{a, b, c, d}, ObjectChange::Order}, // b and d moved back as a and c came forward
        {Ids{a, c}, ObjectChange::Removed},
        {Ids{a, c}, ObjectChange::Removed}, // the undone step names what it changed
    };
    QCOMPARE(events.size(), expected.size());
    for (int i = 0; i < events.size(); ++i) {
        // Sorted, so the check depends only on which objects an event names and not on the order
        // it lists them in.
        Ids got = events[i].objects;
        std::sort(got.begin(), got.end());
        // The index in the message tells which event failed.
        QVERIFY2(got == expected[i].first, qPrintable(QString::number(i)));
        QCOMPARE(events[i].what, expected[i].second);
    }
    // The event from the undo is of type CellsReplaced.
    QCOMPARE(events.last().type, ChangeEvent::Type::CellsReplaced);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(ObjectStepsTest)
#include "tst_objectsteps.moc"
