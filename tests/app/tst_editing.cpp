// Designing a label by hand in the real main window: tools place objects, the pointer selects,
// moves and resizes them exactly, keys nudge and delete, the clipboard copies at 100 %, and
// every change is marked and can be undone.
#include "editor/MainWindow.h"
#include "EditorWindowFixture.h"

#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "editor/DocumentController.h"
#include "editor/EditMenuCommands.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/SelectionTool.h"
#include "editor/TextInPlaceEditor.h"
#include "editor/ZR_WorkSpace.h"
#include "editor/ZoomPercentBox.h"
#include "editor/prvLabelWorkForm.h"
#include "editor/FormatToolBarCommands.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_DBImage.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QtTest>

using namespace quill;

using quilltest::sampleSheet;
using quilltest::sendMouse;

// Qt Test runs every private slot as a test; a slot named with a _data suffix supplies the rows
// for the test of the same name, initTestCase runs once before all of them and init before each
// test and each data row. The private members are helpers and the state that the environment
// callbacks built in window() read and write.
class EditingTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole run, so both registrations happen a single time before any window or
    // document is made.
    void initTestCase();
    // Runs before every test function and every data row.
    void init();
    void dragToolsPlaceWhereDragged_data();
    void dragToolsPlaceWhereDragged();
    void clickWithoutDragGivesTheDefaultSize();
    void immediateCommandsPlaceAtOnce();
    void pictureCommandReadsThePictureFirst();
    void selectByClickShiftClickAndMarquee();
    void dragMovesAndGripsResizeExactly_data();
    void dragMovesAndGripsResizeExactly();
    void moveAtZoomNeverDrifts();
    void dragStopsAtTheAreaEdge();
    void keysNudgeDeleteAndSelectAll();
    void everyChangeIsMarkedAndUndoable();
    void textToolTypesInPlace();
    void retypingIsOneStepWithTheRealBefore_data();
    void retypingIsOneStepWithTheRealBefore();
    void koreanInputMethodInPlace();
    void typingUnderWayIsSaved();
    void copyAt200PasteAt100KeepsTheSize();
    void ctrlDragCopiesByTheMovement();
    void fieldBoundCopiesAreRefused();
    void masterApplyFillsElevenCells();
    void alignNeedsTwoObjects();
    void orientationTwiceGivesTheSheetBack();
    void orientationMarksFollowTheSheet();
    void gridSwitchIsAnUndoableStep();
    void fontSizeBoxRefusesBadNumbers();
    void contextMenuFollowsTheSelection();
    void dialogsOnCreationAndDoubleClick();

private:
    // Returns null when the fixture gives no environment, the window cannot be shown or the zoom
    // cannot be set to 100, so each test starts with QVERIFY(w).
    std::unique_ptr<MainWindow> window();
    QWidget *viewport(MainWindow &w) const;
    // Converts a position in cell coordinates into viewport pixels at the current zoom, rounded to
    // whole pixels, so tests can name points in document units whatever the zoom.
    QPoint at(MainWindow &w, QPointF cell) const;
    // Sends a press, a move to the midpoint, a move to the end and a release, keeping the
    // modifiers held throughout, so Shift and Ctrl drags reach the editor as one gesture.
    void drag(MainWindow &w, QPointF fromCell, QPointF toCell,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void click(MainWindow &w, QPointF cell, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Puts a shape straight into the current cell without going through a tool, and returns the
    // object as the cell hands it back.
    LabelObject *addShape(MainWindow &w, const QRect &bounds);

    // Rebuilt for each test by init, and also the place where messages and captions are checked.
    quilltest::MainWindowFixture mFixture;
    // The path the picture chooser returns; empty until a test sets it.
    QString mPicture;
    // The answer every yes/no prompt gets.
    bool mAnswerYes = false;
    // Counts how many object dialogs the window ran, including cancelled ones.
    int mDialogs = 0;
    // Decides a dialog's result when set; when null, every dialog counts as accepted.
    std::function<bool(QDialog &)> mDialogAnswer;
};

void EditingTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void EditingTest::init()
{
    // Clearing these before each test keeps one test's picture path, yes answer, dialog count or
    // dialog callback from leaking into the next.
    mFixture.reset();
    mPicture.clear();
    mAnswerYes = false;
    mDialogs = 0;
    mDialogAnswer = nullptr;
}

std::unique_ptr<MainWindow> EditingTest::window()
{
    std::optional<EditorEnvironment> env = mFixture.environment();
    if (!env)
        return nullptr;
    // The prompts read the members at call time, so a test can change an answer after the window
    // exists.
    env->prompts.askYesNo = [this](QWidget *, const QString &, const QString &) { return mAnswerYes; };
    env->choosePicture = [this](QWidget *, const QString &) { return mPicture; };
    // Stands in for running the dialog modally: it counts the call and returns whether the dialog
    // was accepted, true unless mDialogAnswer says otherwise.
    env->execObjectDialog = [this](QDialog &dialog) {
        ++mDialogs;
        if (mDialogAnswer)
            return mDialogAnswer(dialog);
        return true;
    };
    // The colour and line-width choosers always answer red and 7, which is why the custom line
    // width check expects a pen width of 7.
    env->format.chooseColour = [](const QColor &) { return std::optional<QColor>(Qt::red); };
    env->format.chooseLineWidth = [] { return std::optional<int>(7); };
    auto w = mFixture.show(*env);
    // A new document starts at the zoom that fits the window; these tests work in pixels at
    // actual size.
    if (!w || !w->workSpace()->setZoom(100))
        return nullptr;
    return w;
}

// Mouse events go to the work space's viewport, the widget that actually receives pointer input,
// not to the main window.
QWidget *EditingTest::viewport(MainWindow &w) const
{
    return w.workSpace()->viewport();
}

QPoint EditingTest::at(MainWindow &w, QPointF cell) const
{
    return w.workSpace()->mapFromCell(cell).toPoint();
}

void EditingTest::drag(MainWindow &w, QPointF fromCell, QPointF toCell,
                       Qt::KeyboardModifiers modifiers)
{
    // The press carries the left button as both the button and the held buttons, the moves carry
    // no changed button with the left still held, and the release leaves no buttons held, as real
    // Qt mouse events do.
    QWidget *v = viewport(w);
    const QPoint a = at(w, fromCell);
    const QPoint b = at(w, toCell);
    sendMouse(v, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton, modifiers);
    sendMouse(v, QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
    sendMouse(v, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton, modifiers);
    sendMouse(v, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton, modifiers);
}

// Press and release at the same point with no move between them, so the editor sees a click and
// not a drag.
void EditingTest::click(MainWindow &w, QPointF cell, Qt::KeyboardModifiers modifiers)
{
    QWidget *v = viewport(w);
    const QPoint a = at(w, cell);
    sendMouse(v, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton, modifiers);
    sendMouse(v, QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton, modifiers);
}

LabelObject *EditingTest::addShape(MainWindow &w, const QRect &bounds)
{
    auto shape = std::make_unique<TZR_VantorShape>();
    shape->setBounds(bounds);
    return w.document().currentCellPanel()->addObject(std::move(shape));
}

void EditingTest::dragToolsPlaceWhereDragged_data()
{
    // Tools and type codes are stored as int so the columns need no metatype for the enums; the
    // test casts them back.
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("code");
    QTest::newRow("rectangle") << int(EditorCommand::ToolRect) << int(ObjectTypeCode::VantorShape);
    QTest::newRow("ellipse") << int(EditorCommand::ToolEllipse) << int(ObjectTypeCode::VantorShape);
    QTest::newRow("table") << int(EditorCommand::ToolTable) << int(ObjectTypeCode::ShapeTable);
    QTest::newRow("gradient") << int(EditorCommand::ToolGradient) << int(ObjectTypeCode::Gradient);
    QTest::newRow("word art") << int(EditorCommand::ToolWordArt) << int(ObjectTypeCode::WordArt);
    QTest::newRow("2D barcode") << int(EditorCommand::ToolBarcode2D) << int(ObjectTypeCode::Barcode2D);
}

void EditingTest::dragToolsPlaceWhereDragged()
{
    QFETCH(int, tool);
    QFETCH(int, code);
    auto w = window();
    QVERIFY(w);
    // Both passes drag between the same cell coordinates, so the placed rectangle must be the same
    // at 200 % as at 100 %: the corners (200,150) and (100,50) give the ordered rectangle (100,50)
    // with size 100 x 100.
    for (int zoom : {100, 200}) {
        w->zoomBox()->applyZoom(zoom);
        // The tool has to be chosen again on each pass, because placing an object drops back to
        // the select tool.
        w->actions().action(EditorCommand(tool))->trigger();
        // Dragged up and to the left: the corners are put in order.
        drag(*w, {200, 150}, {100, 50});
        LabelCell *cell = w->document().currentCellPanel();
        // The newest object is the last one in the cell; the 200 % pass adds a second object
        // behind the first.
        LabelObject *made = cell->object(cell->objectCount() - 1);
        QVERIFY(made);
        QCOMPARE(int(made->typeCode()), code);
        QCOMPARE(made->bounds(), QRect(100, 50, 100, 100));
        QCOMPARE(w->editing().editor().selection().objects(), std::vector<LabelObject *>{made});
        // The tool is put down after one placement.
        QCOMPARE(w->actions().currentTool(), EditorCommand::ToolSelect);
    }
    // Checked once after both placements, since nothing cleared the modified mark between them.
    QVERIFY(w->document().isModified());
}

void EditingTest::clickWithoutDragGivesTheDefaultSize()
{
    auto w = window();
    QVERIFY(w);
    w->actions().action(EditorCommand::ToolRect)->trigger();
    // A click with no movement still places an object: its top-left is the click point and it has
    // a size of at least 5 x 5.
    click(*w, {40, 30});
    LabelObject *made = w->document().currentCellPanel()->object(0);
    QVERIFY(made);
    QCOMPARE(made->bounds().topLeft(), QPoint(40, 30));
    QVERIFY(made->bounds().width() >= 5 && made->bounds().height() >= 5);
}

void EditingTest::immediateCommandsPlaceAtOnce()
{
    auto w = window();
    QVERIFY(w);
    // At 150 % the cell coordinates below still hold, which shows that the immediate commands
    // place in document units, not screen pixels.
    w->zoomBox()->applyZoom(150);
    LabelCell *cell = w->document().currentCellPanel();
    w->actions().action(EditorCommand::ToolZipBarcode)->trigger();
    QCOMPARE(cell->objectCount(), 1);
    QCOMPARE(cell->object(0)->typeCode(), ObjectTypeCode::ZipBarcode);
    // Its 300 pixels are wider than the sample sheet's 240-pixel cell: it takes the cell's
    // width less 10 pixels either side, at its own height (its bars follow its width).
    QCOMPARE(cell->object(0)->bounds(), QRect(10, 50, 220, 20));
    // The barcode command runs an object dialog, which counts as accepted here because
    // mDialogAnswer is null; each command adds one object at once, and the cell keeps them in the
    // order they were made.
    w->actions().action(EditorCommand::ToolBarcode)->trigger();
    w->actions().action(EditorCommand::ToolSerialNumber)->trigger();
    QCOMPARE(cell->objectCount(), 3);
    QCOMPARE(cell->object(1)->typeCode(), ObjectTypeCode::Barcode);
    QCOMPARE(cell->object(2)->typeCode(), ObjectTypeCode::SerialNumber);
    // The text command opens in-place editing at once, 120 x 60 at 100 % (180 x 90 on screen).
    w->actions().action(EditorCommand::ToolText)->trigger();
    QCOMPARE(cell->objectCount(), 4);
    QVERIFY(w->editing().textEditor().isEditing());
    QCOMPARE(cell->object(3)->bounds().size(), QSize(120, 60));
}

void EditingTest::pictureCommandReadsThePictureFirst()
{
    auto w = window();
    QVERIFY(w);
    LabelCell *cell = w->document().currentCellPanel();
    // A file with a picture suffix but bytes that are no image: the command must read the file
    // before placing anything, so the cell stays empty, one message is shown and the document
    // stays unmodified.
    mPicture = mFixture.dir.filePath(QStringLiteral("broken.png"));
    QFile broken(mPicture);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture at all");
    broken.close();
    w->actions().action(EditorCommand::ToolImage)->trigger();
    QCOMPARE(cell->objectCount(), 0);
    QCOMPARE(mFixture.messages.size(), 1);
    QVERIFY(!w->document().isModified());

    // PNG, which documents cannot hold as such, is kept as a bitmap; a BMP as it is.
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Both files hold the same 40 x 30 red picture; each trigger places one image, and no new
    // message appears, so both formats are accepted.
    for (const char *suffix : {"png", "bmp"}) {
        mPicture = mFixture.dir.filePath(QStringLiteral("red.") + QLatin1String(suffix));
        QVERIFY(red.save(mPicture));
        w->actions().action(EditorCommand::ToolImage)->trigger();
    }
    QCOMPARE(cell->objectCount(), 2);
    QCOMPARE(mFixture.messages.size(), 1);
    // Index 1 is the BMP picture, placed second.
    auto *image = dynamic_cast<TZR_DBImage *>(cell->object(1)); // the last placed, selected
    QVERIFY(image);
    QVERIFY(!image->pictureData().isEmpty());
    // "원본 크기로": the picture's own size.
    const QRect placed = image->bounds();
    // The placed frame is not the picture's own 40 x 30, which is what makes the later size
    // command visible.
    QVERIFY(placed.size() != QSize(40, 30));
    // Changes of properties are recorded when the settings ask for it (off by default).
    w->history().setFlags({true, true, true});
    // Sets the frame back to the picture's own 40 x 30 while keeping the top-left, as the redo
    // check below shows.
    w->actions().action(EditorCommand::PictureSize)->trigger();
    QCOMPARE(image->bounds().size(), QSize(40, 30));
    // It is a step of its own: undo gives the frame back, redo the picture's size again.
    QCOMPARE(w->actions().action(EditorCommand::Undo)->text(),
             QStringLiteral("실행 취소: 원본 크기로"));
    // Undo must restore the exact frame the image was placed with, not only its size.
    w->actions().action(EditorCommand::Undo)->trigger();
    QCOMPARE(cell->object(1)->bounds(), placed);
    w->actions().action(EditorCommand::Redo)->trigger();
    QCOMPARE(cell->object(1)->bounds(), QRect(placed.topLeft(), QSize(40, 30)));
}

void EditingTest::selectByClickShiftClickAndMarquee()
{
    auto w = window();
    QVERIFY(w);
    // a, b and c sit in two rows: a at x 20 to 60, b at x 100 to 140, c below a at y 80 to 110.
    LabelObject *a = addShape(*w, QRect(20, 20, 40, 30));
    LabelObject *b = addShape(*w, QRect(100, 20, 40, 30));
    LabelObject *c = addShape(*w, QRect(20, 80, 40, 30));
    const EditSelection &selection = w->editing().editor().selection();
    click(*w, {30, 30});
    QCOMPARE(selection.objects(), std::vector<LabelObject *>{a});
    click(*w, {110, 30}, Qt::ShiftModifier);
    QCOMPARE(selection.objects(), (std::vector<LabelObject *>{a, b}));
    // Shift-click on an object that is already selected leaves it selected; it does not take it
    // out of the selection.
    click(*w, {110, 30}, Qt::ShiftModifier); // already selected: stays
    QCOMPARE(selection.count(), 2);
    click(*w, {200, 150}); // the empty area
    QVERIFY(selection.isEmpty());
    // A marquee from the empty area that encloses a and c, and cuts through b.
    drag(*w, {15, 15}, {120, 112});
    QCOMPARE(selection.objects(), (std::vector<LabelObject *>{a, c}));
    QVERIFY(!w->document().isModified()); // selecting changes nothing
}

void EditingTest::dragMovesAndGripsResizeExactly_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRect>("expected");
    // The object at (100, 50), 80 x 40; its frame is (98, 48), 85 x 45.
    QTest::newRow("move +10") << QPointF(120, 60) << QPointF(130, 70) << QRect(110, 60, 80, 40);
    QTest::newRow("bottom-right +10, 0") << QPointF(183, 93) << QPointF(193, 93) << QRect(100, 50, 90, 40);
    QTest::newRow("right middle +10, 0") << QPointF(183, 70) << QPointF(193, 70) << QRect(100, 50, 90, 40);
    // The top-left grip moved by (-5,-5) moves the top-left and keeps the bottom-right at
    // (180,90), so the size grows to 85 x 45.
    QTest::newRow("top-left -5, -5") << QPointF(98, 48) << QPointF(93, 43) << QRect(95, 45, 85, 45);
    QTest::newRow("bottom middle 0, +7") << QPointF(140, 93) << QPointF(140, 100) << QRect(100, 50, 80, 47);
    // The right edge dragged from 183 to 60 passes the left edge at 100; the object is not flipped
    // but keeps its left edge and stops at a width of 5.
    QTest::newRow("right edge to the left edge") << QPointF(183, 70) << QPointF(60, 70) << QRect(100, 50, 5, 40);
}

void EditingTest::dragMovesAndGripsResizeExactly()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRect, expected);
    auto w = window();
    QVERIFY(w);
    LabelObject *shape = addShape(*w, QRect(100, 50, 80, 40));
    // The shape must be selected before the drag so that its grips exist; each data row starts
    // with a fresh window.
    w->editing().editor().selectOnly(shape);
    drag(*w, from, to);
    QCOMPARE(shape->bounds(), expected);
    QVERIFY(w->document().isModified());
}

void EditingTest::moveAtZoomNeverDrifts()
{
    auto w = window();
    QVERIFY(w);
    LabelObject *shape = addShape(*w, QRect(33, 47, 61, 29));
    w->editing().editor().selectOnly(shape);
    // At 150 % the fractional offsets (3.4, 1.7) map to pixel positions that are rounded, so there
    // and back ten times ends at the start only if no drag leaves a rounding error that adds up
    // over the next ones.
    w->zoomBox()->applyZoom(150);
    for (int i = 0; i < 5; ++i) {
        drag(*w, {50, 60}, {53.4, 61.7});
        drag(*w, {53.4, 61.7}, {50, 60});
    }
    QCOMPARE(shape->bounds(), QRect(33, 47, 61, 29));
}

void EditingTest::dragStopsAtTheAreaEdge()
{
    auto w = window();
    QVERIFY(w);
    LabelObject *shape = addShape(*w, QRect(20, 20, 40, 30));
    w->editing().editor().selectOnly(shape);
    // The pointer goes far past the area's top-left; the move stops with the left and top no less
    // than -2, and the size stays 40 x 30, so the object is stopped, not shrunk.
    drag(*w, {30, 30}, {-500, -500});
    QVERIFY(shape->bounds().left() >= -2);
    QVERIFY(shape->bounds().top() >= -2);
    QCOMPARE(shape->bounds().size(), QSize(40, 30));
}

void EditingTest::keysNudgeDeleteAndSelectAll()
{
    auto w = window();
    QVERIFY(w);
    LabelObject *a = addShape(*w, QRect(20, 20, 40, 30));
    addShape(*w, QRect(100, 20, 40, 30));
    QWidget *v = viewport(*w);
    // Both shapes selected, so every key below acts on both.
    w->actions().action(EditorCommand::SelectAll)->trigger();
    QCOMPARE(w->editing().editor().selection().count(), 2);
    QTest::keyClick(v, Qt::Key_Right);
    QTest::keyClick(v, Qt::Key_Right);
    // Two presses right and one down move a from (20,20) to (22,21): one pixel per press.
    QTest::keyClick(v, Qt::Key_Down);
    QCOMPARE(a->bounds(), QRect(22, 21, 40, 30));
    // With Shift the width shrinks by one, 40 to 39, and the position stays.
    QTest::keyClick(v, Qt::Key_Left, Qt::ShiftModifier); // Shift resizes
    QCOMPARE(a->bounds(), QRect(22, 21, 39, 30));
    QVERIFY(w->document().isModified());
    // Three nudges and a resize are one undo step each run: undo gives the state before them.
    w->actions().action(EditorCommand::Undo)->trigger();
    // The object is read through the cell again rather than through a, so the check holds for
    // whatever object the cell holds after the undo.
    QCOMPARE(w->document().currentCellPanel()->object(0)->bounds(), QRect(20, 20, 40, 30));
    w->actions().action(EditorCommand::SelectAll)->trigger();
    QTest::keyClick(v, Qt::Key_Delete);
    QCOMPARE(w->document().currentCellPanel()->objectCount(), 0);
    // The delete is undone as one step, giving back both objects.
    w->actions().action(EditorCommand::Undo)->trigger();
    QCOMPARE(w->document().currentCellPanel()->objectCount(), 2);
}

void EditingTest::everyChangeIsMarkedAndUndoable()
{
    auto w = window();
    QVERIFY(w);
    LabelObject *a = addShape(*w, QRect(20, 20, 40, 30));
    addShape(*w, QRect(100, 60, 40, 30));
    // Clears the modified mark and selects both shapes again before each action, so each
    // isModified check sees only the last action; the earlier steps stay on the undo list.
    const auto fresh = [&] {
        w->history().setClean();
        w->actions().action(EditorCommand::SelectAll)->trigger();
    };
    fresh();
    // Aligned left with a, the second shape's left moves from 100 to 20.
    w->actions().action(EditorCommand::AlignObjectsLeft)->trigger();
    QVERIFY(w->document().isModified());
    QCOMPARE(w->document().currentCellPanel()->object(1)->bounds().left(), 20);
    fresh();
    w->actions().action(EditorCommand::LineWidth2)->trigger();
    QVERIFY(w->document().isModified());
    fresh();
    // Takes its width from the chooseLineWidth callback, which answers 7.
    w->actions().action(EditorCommand::LineWidthCustom)->trigger();
    QCOMPARE(static_cast<TZR_VantorShape *>(a)->penWidth(), 7);
    QVERIFY(w->document().isModified());
    fresh();
    // Takes its colour from the chooseColour callback, which answers red.
    w->actions().action(EditorCommand::FillColor)->trigger();
    QVERIFY(w->document().isModified());
    fresh();
    w->actions().action(EditorCommand::Copy)->trigger();
    QVERIFY(!w->document().isModified()); // a copy changes nothing
    w->actions().action(EditorCommand::Paste)->trigger();
    QVERIFY(w->document().isModified());
    // Pasting the two copied shapes gives four objects.
    QCOMPARE(w->document().currentCellPanel()->objectCount(), 4);
    // Undo goes back step by step to the first edit of the cell, and one further.
    QVERIFY(w->actions().action(EditorCommand::Undo)->isEnabled());
    w->actions().action(EditorCommand::Undo)->trigger();
    QCOMPARE(w->document().currentCellPanel()->objectCount(), 2);
    // Four more undos go back through the fill colour, the custom width, width 2 and the
    // alignment.
    for (int i = 0; i < 4; ++i)
        w->actions().action(EditorCommand::Undo)->trigger();
    // Before the alignment.
    QCOMPARE(w->document().currentCellPanel()->object(1)->bounds().left(), 100);
    // Redo brings the alignment back, so the second shape's left is 20 again.
    w->actions().action(EditorCommand::Redo)->trigger();
    QCOMPARE(w->document().currentCellPanel()->object(1)->bounds().left(), 20);
}

void EditingTest::textToolTypesInPlace()
{
    auto w = window();
    QVERIFY(w);
    LabelCell *cell = w->document().currentCellPanel();
    w->actions().action(EditorCommand::ToolText)->trigger();
    TextInPlaceEditor &editor = w->editing().textEditor();
    QVERIFY(editor.isEditing());
    // The keys go to the in-place edit widget, not to the viewport.
    QTest::keyClicks(editor.editWidget(), QStringLiteral("Hello"));
    // A press on the work area ends the editing: the text is stored and the box selected.
    click(*w, {300, 200});
    QVERIFY(!editor.isEditing());
    auto *box = dynamic_cast<TZR_TextEdit *>(cell->object(0));
    QVERIFY(box);
    QCOMPARE(box->wwfMemo(), QStringList{QStringLiteral("Hello")});
    QVERIFY(w->document().isModified());
    // Its creation is one undo step.
    w->actions().action(EditorCommand::Undo)->trigger();
    QCOMPARE(cell->objectCount(), 0);

    // A box left empty is removed.
    w->actions().action(EditorCommand::ToolText)->trigger();
    // Delete takes away the text the new box starts with, leaving it empty when the editing ends.
    QTest::keyClick(editor.editWidget(), Qt::Key_Delete);
    w->editing().endTextEditing();
    QCOMPARE(cell->objectCount(), 0);
}

void EditingTest::retypingIsOneStepWithTheRealBefore_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("changes");
    QTest::newRow("typed") << QStringLiteral("!") << true;
    QTest::newRow("untouched") << QString() << false;
    // Typed and taken back: the same text, nothing to undo.
    QTest::newRow("typed and erased") << QStringLiteral("!!") << false;
}

void EditingTest::retypingIsOneStepWithTheRealBefore()
{
    QFETCH(QString, keys);
    QFETCH(bool, changes);
    auto w = window();
    QVERIFY(w);
    LabelCell *cell = w->document().currentCellPanel();
    auto text = std::make_unique<TZR_TextEdit>();
    text->setBounds(QRect(40, 30, 100, 40));
    text->setWwfMemo({QStringLiteral("Hello")});
    text->setWwtMemo({QStringLiteral("Hello")});
    // With AutoSize on, the checks below show that the editor turns it off while typing and turns
    // it on again when it ends.
    text->setAutoSize(true);
    auto *box = static_cast<TZR_TextEdit *>(cell->addObject(std::move(text)));
    // Counted after the box is added, so only the steps that the typing makes are compared.
    const int stepsBefore = w->history().cellStepCount(cell);

    w->editing().editText(box, false);
    QWidget *edit = w->editing().textEditor().editWidget();
    QVERIFY(edit);
    // Ctrl+End puts the cursor after the last character, so the typed keys are appended to
    // "Hello".
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, keys);
    if (keys == QStringLiteral("!!")) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    QVERIFY(!box->autoSize()); // the typing shows the box at its edit size
    w->editing().endTextEditing();

    // Only the "typed" row changes the text; the other two must leave exactly "Hello".
    QCOMPARE(box->wwfMemo(), QStringList{QStringLiteral("Hello") + (changes ? keys : QString())});
    QVERIFY(box->autoSize());
    QCOMPARE(w->document().isModified(), changes);
    QCOMPARE(w->history().cellStepCount(cell), stepsBefore + (changes ? 1 : 0));
    // Only the "typed" row goes further, which is why the redo check expects "Hello!".
    if (!changes)
        return;
    // Undo gives the box as it was before the typing, AutoSize included.
    w->actions().action(EditorCommand::Undo)->trigger();
    const auto *undone = dynamic_cast<const TZR_TextEdit *>(cell->object(0));
    QVERIFY(undone);
    QCOMPARE(undone->wwfMemo(), QStringList{QStringLiteral("Hello")});
    // AutoSize comes back with the undone state, not only the text.
    QVERIFY(undone->autoSize());
    QVERIFY(!w->document().isModified());
    w->actions().action(EditorCommand::Redo)->trigger();
    QCOMPARE(static_cast<const TZR_TextEdit *>(cell->object(0))->wwfMemo(),
             QStringList{QStringLiteral("Hello!")});
}

void EditingTest::koreanInputMethodInPlace()
{
    auto w = window();
    QVERIFY(w);
    w->actions().action(EditorCommand::ToolText)->trigger();
    QWidget *edit = w->editing().textEditor().editWidget();
    QVERIFY(edit);
    // The new box's starting text is removed first, so the stored memo holds only what the input
    // method commits.
    QTest::keyClick(edit, Qt::Key_Delete); // the placeholder goes
    for (const QString &syllable : {QStringLiteral("한"), QStringLiteral("글")}) {
        // Each syllable first arrives as preedit holding the first character of its string, then
        // as a commit of the whole string; the memo must contain only the committed strings, in
        // order, with no preedit left in it.
        QInputMethodEvent preedit(syllable.left(1), {});
        QApplication::sendEvent(edit, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(syllable);
        QApplication::sendEvent(edit, &commit);
    }
    w->editing().endTextEditing();
    auto *box = dynamic_cast<TZR_TextEdit *>(w->document().currentCellPanel()->object(0));
    QVERIFY(box);
    QCOMPARE(box->wwfMemo(), QStringList{QStringLiteral("한글")});
}

void EditingTest::typingUnderWayIsSaved()
{
    auto w = window();
    QVERIFY(w);
    w->actions().action(EditorCommand::ToolText)->trigger();
    QTest::keyClicks(w->editing().textEditor().editWidget(), QStringLiteral("abc"));
    // Save must first end the in-place editing so the typed text is in the object when the
    // document is written; afterwards the file exists and the document is unmodified.
    w->actions().action(EditorCommand::Save)->trigger();
    QVERIFY(!w->editing().textEditor().isEditing());
    QVERIFY(QFile::exists(mFixture.savedFile()));
    QVERIFY(!w->document().isModified());
    auto *box = dynamic_cast<TZR_TextEdit *>(w->document().currentCellPanel()->object(0));
    QVERIFY(box);
    QCOMPARE(box->wwfMemo(), QStringList{QStringLiteral("abc")});
}

void EditingTest::copyAt200PasteAt100KeepsTheSize()
{
    auto w = window();
    QVERIFY(w);
    LabelObject *a = addShape(*w, QRect(30, 40, 50, 20));
    // The copy is made at 200 % and pasted at 100 %: the pasted bounds must be the same cell-unit
    // rectangle, at the same position, not scaled by the change of zoom.
    w->zoomBox()->applyZoom(200);
    w->editing().editor().selectOnly(a);
    w->actions().action(EditorCommand::Copy)->trigger();
    w->zoomBox()->applyZoom(100);
    w->actions().action(EditorCommand::Paste)->trigger();
    LabelCell *cell = w->document().currentCellPanel();
    QCOMPARE(cell->objectCount(), 2);
    QCOMPARE(cell->object(1)->bounds(), QRect(30, 40, 50, 20));
}

void EditingTest::ctrlDragCopiesByTheMovement()
{
    auto w = window();
    QVERIFY(w);
    LabelObject *a = addShape(*w, QRect(30, 40, 50, 20));
    w->zoomBox()->applyZoom(200);
    w->editing().editor().selectOnly(a);
    // At 200 % the pointer moves by (30,10) in cell units; the copy is placed at the original
    // (30,40) plus that movement, that is (60,50), and becomes the selection while the original
    // stays put.
    drag(*w, {40, 50}, {70, 60}, Qt::ControlModifier);
    LabelCell *cell = w->document().currentCellPanel();
    QCOMPARE(cell->objectCount(), 2);
    QCOMPARE(a->bounds(), QRect(30, 40, 50, 20)); // the original stays
    QCOMPARE(cell->object(1)->bounds(), QRect(60, 50, 50, 20));
    QCOMPARE(w->editing().editor().selection().first(), cell->object(1));
}

void EditingTest::fieldBoundCopiesAreRefused()
{
    auto w = window();
    QVERIFY(w);
    auto barcode = std::make_unique<TZR_Barcode>();
    barcode->setBounds(QRect(10, 10, 120, 60));
    // A field name makes the barcode bound to a field, which the copy commands refuse.
    barcode->setFieldName(QStringLiteral("우편번호"));
    LabelObject *b = w->document().currentCellPanel()->addObject(std::move(barcode));
    w->editing().editor().selectOnly(b);
    w->actions().action(EditorCommand::Cut)->trigger();
    // Exactly one message, and it is the CopyError caption read from the MainMessage section.
    QCOMPARE(mFixture.messages.size(), 1);
    QCOMPARE(mFixture.messages.first(),
             mFixture.captions.read(QStringLiteral("MainMessage"), QStringLiteral("CopyError")));
    // The refused cut deletes nothing.
    QCOMPARE(w->document().currentCellPanel()->objectCount(), 1);
    // A Ctrl-drag is a copy by movement, so it is refused in the same way, with its own message,
    // and the cell still holds one object.
    drag(*w, {20, 20}, {60, 40}, Qt::ControlModifier);
    QCOMPARE(mFixture.messages.size(), 2);
    QCOMPARE(mFixture.messages.last(),
             mFixture.captions.read(QStringLiteral("MainMessage"), QStringLiteral("MoveCopyError")));
    QCOMPARE(w->document().currentCellPanel()->objectCount(), 1);
}

void EditingTest::masterApplyFillsElevenCells()
{
    auto w = window();
    QVERIFY(w);
    TZR_LabelSize sheet = sampleSheet();
    // Three columns by two rows, six labels to a sheet; with the added page that makes two pages
    // of six cells.
    sheet.setColumns(3);
    sheet.setRows(2);
    sheet.setLabelsPerSheet(6);
    QVERIFY(w->newDocument(sheet));
    QVERIFY(w->document().addPage());
    LabelObject *a = addShape(*w, QRect(5, 5, 20, 20));
    w->editing().editor().selectOnly(a);
    // The apply asks before filling, and the prompt answers yes.
    mAnswerYes = true;
    emit w->overview()->masterApplyClicked();
    int filled = 0;
    // Pages and cells are numbered from 1; the total of 12 is the original plus a copy in each of
    // the other eleven cells.
    for (int p = 1; p <= 2; ++p)
        for (int c = 1; c <= 6; ++c)
            filled += w->document().cell(p, c)->objectCount();
    QCOMPARE(filled, 12); // the original and eleven copies
    // The copy in the last cell of the second page keeps the original's bounds.
    QCOMPARE(w->document().cell(2, 6)->object(0)->bounds(), QRect(5, 5, 20, 20));
    QVERIFY(w->document().isModified());
}

void EditingTest::alignNeedsTwoObjects()
{
    auto w = window();
    QVERIFY(w);
    LabelObject *a = addShape(*w, QRect(40, 20, 40, 30));
    w->editing().editor().selectOnly(a);
    w->actions().action(EditorCommand::AlignObjectsLeft)->trigger();
    // The whole message list is compared, so exactly one SelectError message must appear, and the
    // single object stays where it was.
    QCOMPARE(mFixture.messages, QStringList{mFixture.captions.read(QStringLiteral("MainMessage"),
                                                                   QStringLiteral("SelectError"))});
    QCOMPARE(a->bounds().left(), 40);
}

void EditingTest::orientationTwiceGivesTheSheetBack()
{
    auto w = window();
    QVERIFY(w);
    const TZR_LabelSize before = w->document().labelSize();
    // The sample sheet starts in landscape, so this trigger must neither change the margins nor
    // mark the document.
    w->actions().action(EditorCommand::Landscape)->trigger(); // already landscape: nothing
    QCOMPARE(w->document().labelSize().leftMargin(), before.leftMargin());
    QVERIFY(!w->document().isModified());
    w->actions().action(EditorCommand::Portrait)->trigger();
    // Turning the sheet swaps rows and columns: the new column count equals the old row count.
    QCOMPARE(w->document().labelSize().columns(), before.rows());
    QVERIFY(w->document().isModified());
    // Turning back must restore the margins, the columns and the rectangle of a cell at 100 %
    // exactly, as they were before both turns.
    w->actions().action(EditorCommand::Landscape)->trigger();
    const TZR_LabelSize after = w->document().labelSize();
    QCOMPARE(after.leftMargin(), before.leftMargin());
    QCOMPARE(after.topMargin(), before.topMargin());
    QCOMPARE(after.columns(), before.columns());
    QCOMPARE(after.cellRect100(2, 1), before.cellRect100(2, 1));
}

void EditingTest::orientationMarksFollowTheSheet()
{
    auto w = window();
    QVERIFY(w);
    QAction *landscape = w->actions().action(EditorCommand::Landscape);
    QAction *portrait = w->actions().action(EditorCommand::Portrait);
    // The two check marks as one pair, so each state is compared in a single QCOMPARE.
    const auto marks = [&] { return std::pair(landscape->isChecked(), portrait->isChecked()); };
    const auto showsLandscape = std::pair(true, false);
    const auto showsPortrait = std::pair(false, true);
    QCOMPARE(marks(), showsLandscape);

    // A turned sheet is saved as it stands; New goes back to landscape and Open shows the
    // saved document's portrait sheet, not the landscape of the document before it.
    portrait->trigger();
    QCOMPARE(marks(), showsPortrait);
    QFile::remove(mFixture.savedFile()); // left by another test
    QString saved;
    // The saved signal gives the path that was written, used below to open the same document
    // again.
    connect(&w->documents(), &DocumentController::saved, this,
            [&saved](const QString &path) { saved = path; });
    QVERIFY(w->documents().save());
    QVERIFY(w->newDocument(sampleSheet()));
    QCOMPARE(marks(), showsLandscape);
    QVERIFY(w->openDocument(saved));
    QCOMPARE(marks(), showsPortrait);
    // Already portrait, so this must change nothing and leave the document unmodified.
    portrait->trigger(); // already portrait: the sheet stays, nothing to undo
    QCOMPARE(marks(), showsPortrait);
    QVERIFY(!w->document().isModified());

    // The turn back and its undo and redo: the marks follow the sheet each time.
    const TZR_LabelSize turned = w->document().labelSize();
    landscape->trigger();
    QCOMPARE(marks(), showsLandscape);
    QCOMPARE(w->document().labelSize().columns(), turned.rows());
    w->actions().action(EditorCommand::Undo)->trigger();
    QCOMPARE(marks(), showsPortrait);
    QCOMPARE(w->document().labelSize().columns(), turned.columns());
    w->actions().action(EditorCommand::Redo)->trigger();
    QCOMPARE(marks(), showsLandscape);
}

void EditingTest::gridSwitchIsAnUndoableStep()
{
    auto w = window();
    QVERIFY(w);
    QAction *grid = w->actions().action(EditorCommand::ShowGrid);
    QAction *undo = w->actions().action(EditorCommand::Undo);
    // A new document starts with the grid off.
    QVERIFY(!grid->isChecked());
    grid->trigger();
    // The grid switch is kept in the document's work label, so switching it marks the document as
    // modified.
    QVERIFY(w->document().workLabel().gridflag());
    QVERIFY(w->document().isModified()); // saved with the document
    QCOMPARE(undo->text(), QStringLiteral("실행 취소: 격자 보기"));
    // Undo and redo change the document and the check mark follows it.
    undo->trigger();
    QVERIFY(!w->document().workLabel().gridflag());
    QVERIFY(!grid->isChecked());
    // Undo takes the document back to its clean state, not only the grid flag.
    QVERIFY(!w->document().isModified());
    w->actions().action(EditorCommand::Redo)->trigger();
    QVERIFY(w->document().workLabel().gridflag());
    QVERIFY(grid->isChecked());
    QVERIFY(w->document().isModified());
}

void EditingTest::fontSizeBoxRefusesBadNumbers()
{
    auto w = window();
    QVERIFY(w);
    auto box = std::make_unique<TZR_TextEdit>();
    box->setBounds(QRect(10, 10, 100, 40));
    box->setWwfMemo({QStringLiteral("x")});
    // Both font sizes start at 10 so the change to 12 can be seen.
    box->setImsiFontSize(10);
    box->setFontSize(10);
    LabelObject *b = w->document().currentCellPanel()->addObject(std::move(box));
    w->editing().editor().selectOnly(b);
    // Marked clean so that the refused sizes can be checked to leave the document unmodified.
    w->history().setClean();
    FormatToolBarCommands &format = w->formatCommands();
    for (const QString &bad : {QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("12.5"),
                               QStringLiteral("abc")}) {
        // Each of the four strings is refused and adds one message, four in all, without touching
        // the object.
        QVERIFY(!format.applyFontSize(bad));
    }
    QCOMPARE(mFixture.messages.size(), 4);
    QVERIFY(!w->document().isModified());
    QVERIFY(format.applyFontSize(QStringLiteral("12")));
    auto *text = static_cast<TZR_TextEdit *>(b);
    // The accepted size is stored as 12.0 in imsiFontSize.
    QCOMPARE(text->imsiFontSize(), 12.0);
    QVERIFY(w->document().isModified());
    // Bold flips the object; the button follows it.
    w->actions().action(EditorCommand::Bold)->trigger();
    QVERIFY(w->actions().action(EditorCommand::Bold)->isChecked());
}

void EditingTest::contextMenuFollowsTheSelection()
{
    auto w = window();
    QVERIFY(w);
    LabelObject *shape = addShape(*w, QRect(20, 20, 40, 30));
    QWidget *v = viewport(*w);
    // A right press on the shape opens the shape's context menu and selects the shape.
    const QPoint p = at(*w, {30, 30});
    sendMouse(v, QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
    QMenu *menu = w->actions().contextMenu(EditorContextMenu::Shape);
    // QTRY_VERIFY keeps processing events until the menu is visible or its timeout passes.
    QTRY_VERIFY(menu->isVisible());
    // The menu is closed before the release, which is then sent to the viewport.
    menu->close();
    sendMouse(v, QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
    QCOMPARE(w->editing().editor().selection().first(), shape);
}

void EditingTest::dialogsOnCreationAndDoubleClick()
{
    auto w = window();
    QVERIFY(w);
    LabelCell *cell = w->document().currentCellPanel();
    // A cancelled barcode dialog makes nothing and records nothing.
    mDialogAnswer = [](QDialog &) { return false; };
    w->actions().action(EditorCommand::ToolBarcode)->trigger();
    QCOMPARE(mDialogs, 1);
    QCOMPARE(cell->objectCount(), 0);
    QVERIFY(!w->document().isModified());
    QVERIFY(!w->history().canUndo());
    // A table has no dialog on creation; a double click opens it, and its OK is one undo step.
    mDialogAnswer = nullptr;
    w->actions().action(EditorCommand::ToolTable)->trigger();
    drag(*w, {20, 20}, {220, 120});
    // Still one dialog: placing the table by dragging ran none.
    QCOMPARE(mDialogs, 1);
    QCOMPARE(cell->objectCount(), 1);
    const int columnsBefore = static_cast<TZR_ShapeTable *>(cell->object(0))->columns();
    // Sets the column count through the spin box named Spe_columns and accepts; without that spin
    // box the dialog is cancelled and the columns check fails.
    mDialogAnswer = [](QDialog &dialog) {
        auto *columns = dialog.findChild<QSpinBox *>(QStringLiteral("Spe_columns"));
        if (!columns)
            return false;
        columns->setValue(5);
        return true;
    };
    const QPoint p = at(*w, {60, 60});
    // Press, release, double click and release is the order Qt delivers for a real double click;
    // the press and release also select the table.
    sendMouse(viewport(*w), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport(*w), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    sendMouse(viewport(*w), QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport(*w), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(mDialogs, 2);
    auto *table = dynamic_cast<TZR_ShapeTable *>(cell->object(0));
    QVERIFY(table);
    QCOMPARE(table->columns(), 5);
    QCOMPARE(w->editing().editor().selection().first(), table);
    // Undoing the dialog's OK restores the column count the table was placed with, in one step.
    w->actions().action(EditorCommand::Undo)->trigger();
    QCOMPARE(static_cast<TZR_ShapeTable *>(cell->object(0))->columns(), columnsBefore);
}

// QTEST_MAIN supplies the main function that creates the application object and runs every test of
// EditingTest.
QTEST_MAIN(EditingTest)
#include "tst_editing.moc"
