// Undo and redo in the main window as main() builds it: the selection stays with its objects,
// and the cell's thumbnail in the overview follows every kind of change from the document's
// change events alone (nothing compares the objects on each paint, so a command that changes the
// cell without telling leaves an old thumbnail and fails here).
#include "EditorWindowFixture.h"

#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "editor/CellThumbnails.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/OverviewSheetView.h"
#include "editor/ZR_WorkSpace.h"
#include "editor/prvLabelWorkForm.h"
#include "editing/CellEditor.h"
#include "objects/ObjectClasses.h"
#include "document/ColorNames.h"
#include "objects/ZR_VantorShape.h"

#include <QAction>
#include <QtTest>

using namespace quill;

namespace {

// Commands by the window's actions, or keys sent to the work area (arrow keys).
struct Gesture {
    // Used only when key is 0. Undo is the default so that a key gesture has some command value,
    // but the test never triggers it.
    EditorCommand command = EditorCommand::Undo;
    // When nonzero, the test sends Qt::Key(key) to the work area's viewport and ignores command.
    int key = 0; // a key instead of the command
};
using Gestures = QList<Gesture>;

// Builds a gesture that goes through trigger(). Key 0 is what routes it there.
Gesture action(EditorCommand command)
{
    return {command, 0};
}

// The Undo here is only filler: the gesture loop checks key first, so a key gesture never reaches
// trigger().
Gesture key(int k)
{
    return {EditorCommand::Undo, k};
}

// Which of the three objects (0, 1, 2 as placed) or of the new ones ("n0") are selected.
using Names = QStringList;

} // namespace


class UndoViewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Each row starts from a fresh fixture, so no selection, history or thumbnail carries over
    // from the row before.
    void init() { mFixture.reset(); }
    void undoKeepsTheSelectionAndTheThumbnailFollows_data();
    void undoKeepsTheSelectionAndTheThumbnailFollows();

private:
    quilltest::EditorWindowFixture mFixture;
};

void UndoViewsTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

// picks are the indexes of the boxes, in placement order, that are selected before the gestures.
// afterUndo and afterRedo are the names the selection must hold after one Undo and then one Redo.
// In "paste", Copy leaves the cell as it is and Paste adds one object, which becomes "n0". Undo
// then removes it, leaving an empty selection, and Redo selects it again.
void UndoViewsTest::undoKeepsTheSelectionAndTheThumbnailFollows_data()
{
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<Gestures>("gestures");
    QTest::addColumn<Names>("afterUndo");
    QTest::addColumn<Names>("afterRedo");
    // Shared by the rows where boxes 0 and 2 stay selected through both Undo and Redo.
    const Names picked{QStringLiteral("0"), QStringLiteral("2")};
    QTest::newRow("move") << QList<int>{0, 2} << Gestures{key(Qt::Key_Right), key(Qt::Key_Down)}
                          << picked << picked;
    QTest::newRow("line width") << QList<int>{0, 2}
                                << Gestures{action(EditorCommand::LineWidth4)} << picked
                                << picked;
    QTest::newRow("line style") << QList<int>{0, 2}
                                << Gestures{action(EditorCommand::LineStyleDot)} << picked
                                << picked;
    QTest::newRow("to back") << QList<int>{0, 2} << Gestures{action(EditorCommand::SendToBack)}
                             << picked << picked;
    QTest::newRow("to front") << QList<int>{0, 1}
                              << Gestures{action(EditorCommand::BringToFront)}
                              << Names{QStringLiteral("0"), QStringLiteral("1")}
                              << Names{QStringLiteral("0"), QStringLiteral("1")};
    // After Redo the deleted boxes are gone again, so the expected selection is empty.
    QTest::newRow("delete") << QList<int>{0, 2} << Gestures{action(EditorCommand::Delete)}
                            << picked << Names{};
    QTest::newRow("cut") << QList<int>{1} << Gestures{action(EditorCommand::Cut)}
                         << Names{QStringLiteral("1")} << Names{};
    QTest::newRow("paste") << QList<int>{1}
                           << Gestures{action(EditorCommand::Copy), action(EditorCommand::Paste)}
                           << Names{} << Names{QStringLiteral("n0")};
}

void UndoViewsTest::undoKeepsTheSelectionAndTheThumbnailFollows()
{
    QFETCH(QList<int>, picks);
    QFETCH(Gestures, gestures);
    QFETCH(Names, afterUndo);
    QFETCH(Names, afterRedo);
    auto w = mFixture.window();
    QVERIFY(w);
    LabelDocument &document = w->document();
    LabelCell &cell = *document.currentCellPanel();
    // Three overlapping boxes of three colours, so that order shows as well as place.
    const QList<std::pair<QRect, TColor>> boxes{{QRect(20, 20, 60, 40), clRed},
                                                {QRect(50, 30, 60, 40), clBlue},
                                                {QRect(80, 40, 60, 40), clGray}};
    // Ids are recorded in placement order, so the names "0", "1" and "2" keep meaning the same
    // boxes after a command reorders the cell.
    QList<quint64> original;
    for (const auto &[bounds, colour] : boxes) {
        auto shape = std::make_unique<TZR_VantorShape>();
        shape->setShape(mstRectangle);
        shape->setBounds(bounds);
        shape->setBrushColor(colour);
        original << cell.addObject(std::move(shape))->id();
    }
    // The boxes are added straight to the cell rather than through a command. Announcing the
    // change is what makes the thumbnail include them, since the thumbnail follows only change
    // events.
    document.announce({ChangeEvent::Type::ObjectsChanged, document.currentPage(),
                       document.currentCell()});
    CellEditor &editor = w->editing().editor();
    for (int i : picks)
        editor.select(cell.object(i), true);

    // This is the same thumbnail cache the overview paints from, so it must follow the change
    // events by itself.
    CellThumbnails &thumbnails = w->overview()->sheetView()->thumbnails();
    // A fixed size makes the images comparable pixel for pixel.
    const QSize size(240, 150);
    const auto thumbnail = [&] {
        return thumbnails.thumbnail(document, document.currentPage(), document.currentCell(),
                                    size);
    };
    const auto trigger = [&](EditorCommand command) {
        QAction *a = w->actions().action(command);
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        a->trigger();
    };
    // One Undo must bring back exactly this image. For the "move" row, this means the two arrow
    // moves must come back as a single step.
    const QImage before = thumbnail();
    for (const Gesture &g : gestures) {
        if (g.key != 0)
            QTest::keyClick(w->workSpace()->viewport(), Qt::Key(g.key));
        else
            trigger(g.command);
    }
    const QImage after = thumbnail();
    // Without a visible change, the later comparisons with before and after would prove nothing.
    QVERIFY2(after != before, "the thumbnail missed the change");

    // Ids of the objects the gestures created, in cell order. For "paste", added[0] is the pasted
    // copy.
    QList<quint64> added;
    for (const auto &object : cell.objects())
        if (!original.contains(object->id()))
            added << object->id();
    // QList::value gives 0 for an index out of range, so a name with no matching object maps to id
    // 0 and the comparison fails.
    const auto ids = [&](const Names &names) {
        QList<quint64> out;
        for (const QString &name : names)
            out << (name.startsWith(u'n') ? added.value(name.mid(1).toInt())
                                          : original.value(name.toInt()));
        return out;
    };
    // Gives the selected ids in selection order. A selected object that is no longer in the cell
    // turns the whole result into {0}, which no expected list matches.
    const auto selected = [&] {
        QList<quint64> out;
        for (const LabelObject *object : editor.selection().objects()) {
            if (cell.indexOf(object) < 0)
                return QList<quint64>{0}; // an object the undo took away
            out << object->id();
        }
        return out;
    };

    // Undo must both restore the selection and bring the thumbnail back to the exact pixels it had
    // before the gestures.
    trigger(EditorCommand::Undo);
    QCOMPARE(selected(), ids(afterUndo));
    QCOMPARE(thumbnail(), before);
    // Redo must reproduce the changed image, not merely some new one.
    trigger(EditorCommand::Redo);
    QCOMPARE(selected(), ids(afterRedo));
    QCOMPARE(thumbnail(), after);
}

QTEST_MAIN(UndoViewsTest)
#include "tst_undoviews.moc"
