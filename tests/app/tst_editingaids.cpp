// The editor as it is used, in the real main window: objects placed without a drag land on free
// spots, grips are easy to hit, the format tool bar shows the truth, and the window tells which
// page and cell is being edited.
#include "EditorWindowFixture.h"

#include "document/DocumentRecords.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/LabelPage.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/EditorActionsTable.h"
#include "editor/TextInPlaceEditor.h"
#include "editor/prvLabelWorkForm.h"
#include "editor/OverviewDock.h"
#include "editing/CellEditor.h"
#include "editing/StretchGeometry.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

using namespace quill;

class EditingAidsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { mFixture.reset(); }
    void objectsPlacedAtOnceAvoidOthers_data();
    void objectsPlacedAtOnceAvoidOthers();
    void gripMissedByAPixelStillResizes_data();
    void gripMissedByAPixelStillResizes();
    void gripsShowOnDarkObjects();
    void formatBarShowsNewObjectsWithNothingSelected();
    void newDocumentResetsTheFontBoxes();
    void lineWidthCheckFollowsWhatWasApplied();
    void masterApplyAsksBeforeCoveringObjects();
    void windowTellsThePageAndCellEdited();
    void overviewIsADockWithItsPlaceRemembered();

private:
    quilltest::EditorWindowFixture mFixture;
};

void EditingAidsTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void EditingAidsTest::objectsPlacedAtOnceAvoidOthers_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("serial number") << int(EditorCommand::ToolSerialNumber);
    QTest::newRow("barcode") << int(EditorCommand::ToolBarcode);
    QTest::newRow("text box") << int(EditorCommand::ToolText);
}

// Where the barcode stands, every command would otherwise have put its object on top of it.
void EditingAidsTest::objectsPlacedAtOnceAvoidOthers()
{
    QFETCH(int, tool);
    auto w = mFixture.window();
    QVERIFY(w);
    LabelCell *cell = w->document().currentCellPanel();
    auto barcode = std::make_unique<TZR_Barcode>();
    barcode->setBounds(QRect(0, 0, 110, 144)); // the left half: the right one is free
    const QRect taken = cell->addObject(std::move(barcode))->bounds();
    const QRect area(QPoint(0, 0), cell->bounds().size());
    for (int i = 0; i < 2; ++i) {
        w->actions().action(EditorCommand(tool))->trigger();
        w->editing().endTextEditing();
    }
    QCOMPARE(cell->objectCount(), 3);
    const QRect first = cell->object(1)->bounds();
    const QRect second = cell->object(2)->bounds();
    QVERIFY2(!first.intersects(taken), qPrintable(QStringLiteral("%1,%2").arg(first.x()).arg(first.y())));
    QVERIFY(area.contains(first.topLeft()));
    // The second lands clear of both, or at least shows its own corner.
    QVERIFY(!second.intersects(taken) || second.topLeft() != first.topLeft());
    QVERIFY(second.topLeft() != first.topLeft());
}

void EditingAidsTest::gripMissedByAPixelStillResizes_data()
{
    QTest::addColumn<int>("grip"); // index in gripSquares(): 0 top-left ... 3 bottom-right, 7 right
    QTest::addColumn<QPoint>("outside"); // from the square's nearest corner
    QTest::addColumn<QRect>("resized");
    // The shape is at (60, 40), 80 x 40; every drag is (+20, +10) at 100 %.
    QTest::newRow("bottom-right, 1 pixel beyond")
        << 3 << QPoint(1, 1) << QRect(60, 40, 100, 50);
    QTest::newRow("top-left, 1 pixel before")
        << 0 << QPoint(-1, -1) << QRect(80, 50, 60, 30);
    QTest::newRow("right middle, 2 pixels beyond")
        << 7 << QPoint(2, 0) << QRect(60, 40, 100, 40);
}

// The drawn grip is at least 7 pixels, and a press just beside it still takes it: the object
// is resized, not moved.
void EditingAidsTest::gripMissedByAPixelStillResizes()
{
    QFETCH(int, grip);
    QFETCH(QPoint, outside);
    QFETCH(QRect, resized);
    auto w = mFixture.window();
    QVERIFY(w);
    auto shape = std::make_unique<TZR_VantorShape>();
    shape->setBounds(QRect(60, 40, 80, 40));
    LabelObject *object = w->document().currentCellPanel()->addObject(std::move(shape));
    w->editing().editor().selectOnly(object);
    QWidget *v = w->workSpace()->viewport();
    const QRect onScreen = w->workSpace()->mapRectFromCell(object->bounds());
    const int size = StretchGeometry::gripSizeFor(v->logicalDpiX() / 96.0);
    QVERIFY(size >= 7);
    const QRect square = StretchGeometry::gripSquares({onScreen}, size).at(size_t(grip));
    QPoint press = square.center();
    if (outside.x() > 0)
        press.setX(square.right() + outside.x());
    if (outside.x() < 0)
        press.setX(square.left() + outside.x());
    if (outside.y() > 0)
        press.setY(square.bottom() + outside.y());
    if (outside.y() < 0)
        press.setY(square.top() + outside.y());
    const QPoint release = press + QPoint(20, 10);
    using quilltest::sendMouse;
    sendMouse(v, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    sendMouse(v, QEvent::MouseMove, release, Qt::NoButton, Qt::LeftButton);
    sendMouse(v, QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(object->bounds(), resized);
}

// Grips on a black object (the modules of a QR code) are seen: light inside a dark frame, in a
// white ring.
void EditingAidsTest::gripsShowOnDarkObjects()
{
    auto w = mFixture.window();
    QVERIFY(w);
    auto shape = std::make_unique<TZR_VantorShape>();
    shape->setShape(mstRectangle);
    shape->setBounds(QRect(60, 40, 80, 40));
    shape->setPenColor(0);
    shape->setBrushColor(0);
    shape->setBrushStyle(0); // solid black
    LabelObject *object = w->document().currentCellPanel()->addObject(std::move(shape));
    w->editing().editor().selectOnly(object);
    QWidget *v = w->workSpace()->viewport();
    QImage image(v->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    w->workSpace()->paintArea(painter, image.rect());
    painter.end();
    const QRect onScreen = w->workSpace()->mapRectFromCell(object->bounds());
    const int size = StretchGeometry::gripSizeFor(v->logicalDpiX() / 96.0);
    const QRect square = StretchGeometry::gripSquares({onScreen}, size).at(0);
    const auto grey = [&image](QPoint at) { return qGray(image.pixel(at)); };
    QVERIFY(grey(square.center()) > 200);                      // light inside
    QVERIFY(grey(square.topLeft()) < 60);                      // dark frame
    QVERIFY(grey(square.topLeft() - QPoint(1, 1)) > 200);      // white ring
    QVERIFY(grey(onScreen.center()) < 60);                     // on a black object
}

namespace {

TZR_TextEdit *addBoldText(MainWindow &w, int size)
{
    auto box = std::make_unique<TZR_TextEdit>();
    box->setBounds(QRect(10, 10, 100, 40));
    box->setFontName(QStringLiteral("DejaVu Serif"));
    box->setFontSize(size);
    box->setImsiFontSize(size);
    box->setValue(QStringLiteral("Font.Style"), 1); // bold
    box->setValue(QStringLiteral("AlignMent"), 2); // centre
    return static_cast<TZR_TextEdit *>(w.document().currentCellPanel()->addObject(std::move(box)));
}

void typeFontSize(MainWindow &w, const QString &text)
{
    QComboBox *size = w.actions().fontSizeBox();
    size->setFocus();
    size->lineEdit()->setText(text);
    QTest::keyClick(size->lineEdit(), Qt::Key_Return);
}

} // namespace

// A bold 20-point text box shows in the tool bar while selected; once the selection is gone the
// tool bar shows what a text box placed now would get, and a size typed then is that size.
void EditingAidsTest::formatBarShowsNewObjectsWithNothingSelected()
{
    auto w = mFixture.window();
    QVERIFY(w);
    EditorActions &actions = w->actions();
    const QString defaultFont = actions.fontNameBox()->currentFont().family();
    TZR_TextEdit *bold = addBoldText(*w, 20);
    w->editing().editor().selectOnly(bold);
    QVERIFY(actions.action(EditorCommand::Bold)->isChecked());
    QVERIFY(actions.action(EditorCommand::AlignTextCenter)->isChecked());
    QCOMPARE(actions.fontSizeBox()->currentText(), QStringLiteral("20"));

    w->editing().editor().clearSelection();
    QVERIFY(!actions.action(EditorCommand::Bold)->isChecked());
    QVERIFY(actions.action(EditorCommand::AlignTextLeft)->isChecked());
    QCOMPARE(actions.fontSizeBox()->currentText(), QStringLiteral("10"));
    QCOMPARE(actions.fontNameBox()->currentFont().family(), defaultFont);

    // A size typed with nothing selected is the next object's size, and the box keeps showing
    // it after another object was selected and let go.
    typeFontSize(*w, QStringLiteral("14"));
    w->editing().editor().selectOnly(bold);
    QCOMPARE(actions.fontSizeBox()->currentText(), QStringLiteral("20"));
    w->editing().editor().clearSelection();
    QCOMPARE(actions.fontSizeBox()->currentText(), QStringLiteral("14"));
    QCOMPARE(bold->imsiFontSize(), 20.0);
    actions.action(EditorCommand::ToolText)->trigger();
    w->editing().endTextEditing();
    LabelCell *cell = w->document().currentCellPanel();
    auto *made = dynamic_cast<TZR_TextEdit *>(cell->object(cell->objectCount() - 1));
    QVERIFY(made && made != bold);
    QCOMPARE(made->imsiFontSize(), 14.0);

    // Bold pressed with nothing selected applies to nothing, so it does not stay pressed.
    w->editing().editor().clearSelection();
    actions.action(EditorCommand::Bold)->trigger();
    QVERIFY(!actions.action(EditorCommand::Bold)->isChecked());
}

void EditingAidsTest::newDocumentResetsTheFontBoxes()
{
    auto w = mFixture.window();
    QVERIFY(w);
    typeFontSize(*w, QStringLiteral("24"));
    QCOMPARE(w->actions().fontSizeBox()->currentText(), QStringLiteral("24"));
    QVERIFY(w->newDocument(quilltest::sampleSheet()));
    QCOMPARE(w->actions().fontSizeBox()->currentText(), w->actions().defaultFontSize());
    QCOMPARE(w->formatCommands().newObjectContext().fontSize, 10);
}

void EditingAidsTest::lineWidthCheckFollowsWhatWasApplied()
{
    auto w = mFixture.window();
    QVERIFY(w);
    EditorActions &actions = w->actions();
    QAction *custom = actions.action(EditorCommand::LineWidthCustom);
    // Nothing selected: no dialog, and the check stays with what a new shape gets.
    custom->trigger();
    QCOMPARE(mFixture.lineWidthDialogs, 0);
    QVERIFY(!custom->isChecked());
    QVERIFY(actions.action(EditorCommand::LineWidth1)->isChecked());

    auto shape = std::make_unique<TZR_VantorShape>();
    shape->setBounds(QRect(20, 20, 60, 40));
    LabelObject *object = w->document().currentCellPanel()->addObject(std::move(shape));
    w->editing().editor().selectOnly(object);
    actions.action(EditorCommand::LineWidth3)->trigger();
    QVERIFY(actions.action(EditorCommand::LineWidth3)->isChecked());
    // Cancelled: the shape keeps 3 and so does the check.
    custom->trigger();
    QCOMPARE(mFixture.lineWidthDialogs, 1);
    QVERIFY(!custom->isChecked());
    QVERIFY(actions.action(EditorCommand::LineWidth3)->isChecked());
    // Applied: the custom width is checked.
    mFixture.lineWidthAnswer = 7;
    custom->trigger();
    QVERIFY(custom->isChecked());
    QCOMPARE(static_cast<TZR_VantorShape *>(object)->penWidth(), 7);
}

// 전체적용 adds copies to every other cell: where cells already hold objects, the question says
// how many, and No leaves every cell as it was.
void EditingAidsTest::masterApplyAsksBeforeCoveringObjects()
{
    auto w = mFixture.window();
    QVERIFY(w);
    LabelDocument &document = w->document();
    const auto shapeIn = [](LabelCell *cell, const QRect &bounds) {
        auto shape = std::make_unique<TZR_VantorShape>();
        shape->setBounds(bounds);
        return cell->addObject(std::move(shape));
    };
    LabelObject *original = shapeIn(document.currentCellPanel(), QRect(5, 5, 20, 20));
    const int cells = document.page(1)->cellCount();
    QVERIFY(cells >= 3);
    w->editing().editor().selectOnly(original);

    // Other cells empty: the usual question, without a count.
    mFixture.answerYes = false;
    emit w->overview()->masterApplyClicked();
    QCOMPARE(mFixture.questions.size(), 1);
    QVERIFY(!mFixture.questions.first().contains(QStringLiteral("이미")));

    const int current = document.currentCell();
    const int second = current == 2 ? 3 : 2;
    const int third = current == cells ? cells - 1 : cells;
    shapeIn(document.cell(1, second), QRect(50, 50, 10, 10));
    shapeIn(document.cell(1, third), QRect(50, 50, 10, 10));
    emit w->overview()->masterApplyClicked();
    QCOMPARE(mFixture.questions.size(), 2);
    QVERIFY(mFixture.questions.last().contains(QStringLiteral("다른 셀 2개에 이미 개체가 있습니다")));
    QCOMPARE(document.cell(1, second)->objectCount(), 1); // No: nothing copied

    mFixture.answerYes = true;
    emit w->overview()->masterApplyClicked();
    QCOMPARE(document.cell(1, second)->objectCount(), 2);
    QCOMPARE(document.cell(1, current == 1 ? 2 : 1)->objectCount() >= 1, true);
}

void EditingAidsTest::windowTellsThePageAndCellEdited()
{
    auto w = mFixture.window();
    QVERIFY(w);
    auto *status = w->statusBar()->findChild<QLabel *>(QStringLiteral("StatusCell"));
    auto *overview = w->overview()->findChild<QLabel *>(QStringLiteral("CellLabel"));
    QVERIFY(status && overview);
    QCOMPARE(status->text(), QStringLiteral("페이지 1 / 셀 1"));
    QCOMPARE(overview->text(), QStringLiteral("페이지 1 / 셀 1"));
    w->overview()->selectCell(5);
    QCOMPARE(status->text(), QStringLiteral("페이지 1 / 셀 5"));
    QCOMPARE(overview->text(), QStringLiteral("페이지 1 / 셀 5"));
    w->overview()->AddPageBtnClick();
    w->overview()->selectPage(2);
    QCOMPARE(status->text(), QStringLiteral("페이지 2 / 셀 5"));
    QCOMPARE(w->editedCellStatus(), QStringLiteral("페이지 2 / 셀 5"));
    // A new document starts at the first cell again.
    QVERIFY(w->newDocument(quilltest::sampleSheet()));
    QCOMPARE(status->text(), QStringLiteral("페이지 1 / 셀 1"));
}

// The overview is part of the main window, so modal dialogs are never hidden behind it.
void EditingAidsTest::overviewIsADockWithItsPlaceRemembered()
{
    auto w = mFixture.window();
    QVERIFY(w);
    OverviewDock *dock = w->overviewDock();
    QVERIFY(dock);
    QCOMPARE(dock->widget(), static_cast<QWidget *>(w->overview()));
    QVERIFY(!w->overview()->isWindow());
    QVERIFY(!(dock->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(w->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    QVERIFY(dock->isVisible());
    QAction *item = w->actions().action(EditorCommand::ShowOverview);
    QVERIFY(item->isChecked());
    QCOMPARE(dock->windowTitle(), w->overview()->windowTitle());

    // Closing the dock clears the View menu's check; the item brings it back.
    QVERIFY(dock->close());
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(dock->isVisible());

    // Floating at a place of the user's: the next window starts the same way.
    w->addDockWidget(Qt::LeftDockWidgetArea, dock);
    QVERIFY(w->close());
    w.reset();
    auto again = mFixture.window();
    QVERIFY(again);
    QCOMPARE(again->dockWidgetArea(again->overviewDock()), Qt::LeftDockWidgetArea);
    // Closed when the window closed: closed at the next start, and the item unchecked.
    again->overviewDock()->close();
    QVERIFY(again->close());
    again.reset();
    auto third = mFixture.window();
    QVERIFY(third);
    QVERIFY(!third->overviewDock()->isVisible());
    QVERIFY(!third->actions().action(EditorCommand::ShowOverview)->isChecked());
}

QTEST_MAIN(EditingAidsTest)
#include "tst_editingaids.moc"
