// The work area view, its rulers and the zoom box, driven through the real widgets.
#include "editor/Ruler.h"
#include "editor/WorkPanel.h"
#include "editor/ZR_WorkSpace.h"
#include "editor/ZoomMenus.h"
#include "editor/ZoomPercentBox.h"

#include "document/LabelDocument.h"
#include "document/ZoomMapping.h"
#include "editing/RulerScale.h"
#include "editing/ZoomList.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_VantorShape.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QScrollBar>
#include <QtTest>

using namespace quill;

namespace {

// With red in the low byte, the drawn pixels come out with a high red channel, which isRed checks.
constexpr TColor Red = 0x0000FF; // 0x00BBGGRR

// A 4 x 3 inch cell (384 x 288 model pixels) on a one-cell sheet.
TZR_LabelSize bigCell()
{
    TZR_LabelSize sheet;
    sheet.setWidth(4.0);
    sheet.setHeight(3.0);
    sheet.setRows(1);
    sheet.setColumns(1);
    // The page is exactly the cell, so the sheet holds this one cell and nothing else.
    sheet.setPageWidth(4.0);
    sheet.setPageHeight(3.0);
    sheet.setColor(0xFFFFFF); // white paper
    return sheet;
}

// Pen and brush are both solid red, so every pixel inside the bounds (model pixels) is red
// whatever the zoom.
std::unique_ptr<TZR_VantorShape> filledBox(const QRect &bounds)
{
    auto shape = std::make_unique<TZR_VantorShape>();
    shape->setShape(mstRectangle);
    shape->setBounds(bounds);
    shape->setPenColor(Red);
    shape->setBrushColor(Red);
    shape->setBrushStyle(0); // bsSolid
    return shape;
}

// The work area as the main window holds it, with a document of three objects.
struct Fixture {
    // Owns the objects the view draws; the view only gets a pointer to it.
    LabelDocument document;
    WorkPanel panel;
    // Texts of the zoom box's warnings, counted by the refused-zoom rows.
    QStringList messages;
    // Built in the constructor, after the view has its document.
    std::unique_ptr<ZoomPercentBox> box;
    QMenu viewMenu;

    // The document must be set on the view before the zoom box is made on that view, and the box
    // must exist before its menus are added.
    Fixture()
    {
        document.newDocument(bigCell());
        LabelCell *cell = document.currentCellPanel();
        // The box at (50, 30, 40, 20) is the one the drawing tests look for; the second sits near
        // the right edge, 333 + 13 = 346 of the 384 pixel width.
        cell->addObject(filledBox(QRect(50, 30, 40, 20)));
        cell->addObject(filledBox(QRect(333, 7, 13, 11)));
        auto label = std::make_unique<TZR_GuideLabel>();
        label->setBounds(QRect(101, 151, 77, 19));
        label->setFieldName(QStringLiteral("NAME"));
        cell->addObject(std::move(label));
        panel.workSpace()->setDocument(&document);
        WorkAreaPrompts prompts;
        // Warnings are recorded instead of shown, so no test waits on a modal box.
        prompts.warn = [this](QWidget *, const QString &, const QString &text) {
            messages << text;
        };
        box = std::make_unique<ZoomPercentBox>(panel.workSpace(), prompts);
        addZoomMenus(&viewMenu, box.get());
        // At 100 % the 384 x 288 cell fits in the area and is centred; at 140 % it is 537.6 pixels
        // wide, more than the whole 500 pixel panel, so it sits at the corner.
        panel.resize(500, 400);
        panel.show();
    }
    TZR_WorkSpace &view() { return *panel.workSpace(); }
    // The model rectangles of the shown cell's objects in order, which no zoom may change.
    QList<QRect> bounds() const
    {
        QList<QRect> list;
        for (const auto &object : document.currentCellPanel()->objects())
            list << object->bounds();
        return list;
    }
    // Paints the view into an image of the viewport's size, so pixels can be read at once without
    // waiting for the screen.
    QImage shot()
    {
        QImage image(view().viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        view().paintArea(painter, image.rect());
        return image;
    }
    // selectAll makes the typed text replace what the box shows, and Return commits it.
    void type(const QString &text)
    {
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }
};

// Loose limits, so pixels at the edge of a shape still count as red or not.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace

class TestWorkSpace : public QObject {
    Q_OBJECT
private slots:
    void zoomNeverMovesTheModel();
    void objectsDrawnWhereTheZoomPutsThem();
    void zoomBox_data();
    void zoomBox();
    void boxFollowsTheDocumentZoom();
    void pointerReadout_data();
    void pointerReadout();
    void rulersFollowScrollAndUnit();
    void rulerTicksPainted();
    void gridAndChanges();
    void fieldValuesAreShown();
    void toolReceivesPointerInCellPixels();
};

// Zooms only change the view, never the objects' model bounds, and never mark the document
// modified.
void TestWorkSpace::zoomNeverMovesTheModel()
{
    Fixture f;
    const QList<QRect> before = f.bounds();
    // Uneven values and both ends of the accepted range, 10 and 1000.
    const QList<int> zooms{140, 300, 60, 37, 1000, 10, 150, 99, 250, 100, 33, 777};
    for (int zoom : zooms) {
        QVERIFY(f.view().setZoom(zoom));
        QCOMPARE(f.view().zoom(), zoom);
        f.shot(); // draw at each zoom, as the screen would
        QCOMPARE(f.bounds(), before);
    }
    // Eight steps in and then eight out leave the zoom at 60, which the refused calls below must
    // keep.
    for (int i = 0; i < 8; ++i)
        f.box->ZoominBtnClick();
    for (int i = 0; i < 8; ++i)
        f.box->ZoomOutBtnClick();
    QCOMPARE(f.bounds(), before);
    QVERIFY(!f.document.isModified());
    // Refused zooms change nothing.
    QVERIFY(!f.view().setZoom(0));
    QVERIFY(!f.view().setZoom(1001));
    QCOMPARE(f.view().zoom(), 60);
}

void TestWorkSpace::objectsDrawnWhereTheZoomPutsThem()
{
    Fixture f;
    // 60 and 100 leave the cell smaller than the area; 140 and 300 make it larger.
    for (int zoom : {60, 100, 140, 300}) {
        f.view().setZoom(zoom);
        const QImage image = f.shot();
        const QRect box = f.view().mapRectFromCell(QRect(50, 30, 40, 20));
        // A cell smaller than the area sits in its middle, a larger one at its corner.
        const QPoint origin = f.view().cellOrigin();
        // At 60 % the cell is 230 pixels wide and is centred with a positive x; at 140 % it fills
        // the width and x is 0.
        QCOMPARE(origin.x() > 0, zoom <= 100);
        // Screen place = model rectangle scaled by the zoom plus the cell's origin; at 300 % the
        // box becomes (150, 90, 120, 60) before the origin is added.
        QCOMPARE(box, ZoomMapping::toScreen(QRect(50, 30, 40, 20), zoom).translated(origin));
        QVERIFY2(isRed(image.pixel(box.center())), qPrintable(QString::number(zoom)));
        // Just outside the box is paper.
        QVERIFY(!isRed(image.pixel(box.right() + 3, box.center().y())));
        QVERIFY(!isRed(image.pixel(box.center().x(), box.top() - 3)));
    }
    // Scrolled: the drawing moves with the cell's origin.
    f.view().setZoom(300);
    // At 300 % the cell is 1152 x 864, so both bars can scroll that far.
    f.view().horizontalScrollBar()->setValue(100);
    f.view().verticalScrollBar()->setValue(40);
    QCOMPARE(f.view().cellOrigin(), QPoint(-100, -40));
    const QRect box = f.view().mapRectFromCell(QRect(50, 30, 40, 20));
    // 50 x 3 = 150 and 30 x 3 = 90, less the scroll of 100 and 40.
    QCOMPARE(box.topLeft(), QPoint(150 - 100, 90 - 40));
    QVERIFY(isRed(f.shot().pixel(box.center())));
}

void TestWorkSpace::zoomBox_data()
{
    QTest::addColumn<int>("start");
    // An action is a list of steps separated by commas, run in order.
    QTest::addColumn<QString>("action"); // "in", "out", "menu:<z>", "type:<text>", "down"
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("message");

    // From 140, "in" lands on 150 and "out" on 100.
    QTest::newRow("menu 140 then in") << 100 << "menu:140,in" << 150 << false;
    QTest::newRow("menu 140 then out") << 100 << "menu:140,out" << 100 << false;
    // 300 is the top for the in button, 60 the bottom for the out button; past them the zoom
    // stays.
    QTest::newRow("in at 300") << 300 << "in" << 300 << false;
    QTest::newRow("out at 60") << 60 << "out" << 60 << false;
    QTest::newRow("in from 100") << 100 << "in" << 150 << false;
    QTest::newRow("menu actual size") << 250 << "menu:100" << 100 << false;
    QTest::newRow("typed bare") << 100 << "type:175" << 175 << false;
    QTest::newRow("typed with percent") << 100 << "type:150%" << 150 << false;
    // Typed values may reach 10 and 1000, with or without a percent sign or a space before it.
    QTest::newRow("typed 10") << 100 << "type:10" << 10 << false;
    QTest::newRow("typed 1000") << 100 << "type:1000 %" << 1000 << false;
    // Refused texts give one warning and keep the zoom in force.
    QTest::newRow("typed 9 refused") << 150 << "type:9" << 150 << true;
    QTest::newRow("typed 1001 refused") << 150 << "type:1001" << 150 << true;
    QTest::newRow("typed 0 refused") << 150 << "type:0" << 150 << true;
    QTest::newRow("typed letters refused") << 150 << "type:abc" << 150 << true;
    // The letter O after "15": the text is refused as a whole, not read up to the first non-digit.
    QTest::newRow("first digits never read") << 150 << "type:15O" << 150 << true;
    // The down key on the box picks the list entry after 100, which is 150.
    QTest::newRow("next list entry by key") << 100 << "down" << 150 << false;
    QTest::newRow("typed then in") << 100 << "type:140,in" << 150 << false;
}

void TestWorkSpace::zoomBox()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, zoom);
    QFETCH(bool, message);
    Fixture f;
    f.view().setZoom(start);
    // A "menu:140" step triggers the menu action named N1401, the zoom between 'N' and '1'.
    for (const QString &step : action.split(u',')) {
        if (step == u"in")
            f.box->ZoominBtnClick();
        else if (step == u"out")
            f.box->ZoomOutBtnClick();
        else if (step.startsWith(u"menu:"))
            f.viewMenu.findChild<QAction *>(u'N' + step.mid(5) + u'1')->trigger();
        else if (step.startsWith(u"type:"))
            f.type(step.mid(5));
        else if (step == u"down")
            QTest::keyClick(f.box.get(), Qt::Key_Down); // the next list entry
    }
    QCOMPARE(f.view().zoom(), zoom);
    // The view and the document's work label must agree on the zoom.
    QCOMPARE(f.document.workLabel().zoomPercent(), zoom);
    // The box always shows the zoom in force, a refused text never stays.
    QCOMPARE(f.box->currentText(), ZoomList::text(zoom));
    // Only the refused rows warn, exactly once.
    QCOMPARE(f.messages.size(), message ? 1 : 0);
    QVERIFY(!f.document.isModified());
}

void TestWorkSpace::boxFollowsTheDocumentZoom()
{
    Fixture f;
    // Opening a document sets its zoom; the view and the box follow the document.
    f.document.workLabel().setZoomPercent(250);
    // notifyChanged is what carries the document's new zoom to the view, the box and both rulers.
    f.document.notifyChanged();
    QCOMPARE(f.view().zoom(), 250);
    QCOMPARE(f.box->currentText(), QStringLiteral("250 %"));
    QCOMPARE(f.panel.hRuler()->zoomPercent(), 250);
    QCOMPARE(f.panel.vRuler()->zoomPercent(), 250);
}

void TestWorkSpace::pointerReadout_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QPoint>("cell");     // model pixels the pointer is over
    QTest::addColumn<QString>("readout");

    // 96 model pixels are an inch: 96 give 25.4 mm and 48 give 12.7; at 60 %, 160 give 42.33,
    // shown as 42.3, and 80 give 21.17, shown as 21.2.
    const int mm = RulerScale::muMilimeter;
    const int inch = RulerScale::muInch;
    QTest::newRow("100") << 100 << QPoint() << mm << QPoint(96, 48) << " X : 25.4  Y : 12.7";
    // Same model point at another zoom: the readout is the same.
    QTest::newRow("200") << 200 << QPoint() << mm << QPoint(96, 48) << " X : 25.4  Y : 12.7";
    QTest::newRow("60") << 60 << QPoint() << mm << QPoint(160, 80) << " X : 42.3  Y : 21.2";
    QTest::newRow("300 scrolled") << 300 << QPoint(200, 150) << mm << QPoint(96, 96)
                                  << " X : 25.4  Y : 25.4";
    // In inches 96 and 48 read "1" and "0.5", with no trailing zeros.
    QTest::newRow("inches at 150 scrolled") << 150 << QPoint(40, 20) << inch << QPoint(96, 48)
                                            << " X : 1  Y : 0.5";
}

void TestWorkSpace::pointerReadout()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, scroll);
    QFETCH(int, unit);
    QFETCH(QPoint, cell);
    QFETCH(QString, readout);
    Fixture f;
    // The window must be on screen before mouse moves reach the viewport.
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
    f.view().setZoom(zoom);
    f.panel.setMeasureUnit(RulerScale::TMeasureUnit(unit));
    f.view().horizontalScrollBar()->setValue(scroll.x());
    f.view().verticalScrollBar()->setValue(scroll.y());
    const QPoint origin = f.view().cellOrigin();
    // The origin is the centring offset less the scroll, so scrolling moves it the other way.
    QCOMPARE(origin, f.view().centringOffset() - scroll);
    QSignalSpy texts(&f.panel, &WorkPanel::pointerTextChanged);
    // Screen point = model point x zoom / 100 + origin; at 300 % scrolled, (96, 96) becomes (288,
    // 288) less the scroll.
    const QPoint at = (QPointF(cell) * zoom / 100.0).toPoint() + origin;
    QTest::mouseMove(f.view().viewport(), at);
    // QTRY_COMPARE keeps waiting, since the readout may be updated after the move is handled.
    QTRY_COMPARE(f.panel.pointerText(), readout);
    QVERIFY(!texts.isEmpty());
    // The red markers sit right above and beside the pointer.
    QCOMPARE(f.panel.hRuler()->markerPosition(), at.x());
    QCOMPARE(f.panel.vRuler()->markerPosition(), at.y());
    // The rulers and the view share their coordinates.
    QCOMPARE(f.panel.hRuler()->mapTo(&f.panel, QPoint(at.x(), 0)).x(),
             f.view().viewport()->mapTo(&f.panel, at).x());
    QCOMPARE(f.panel.vRuler()->mapTo(&f.panel, QPoint(0, at.y())).y(),
             f.view().viewport()->mapTo(&f.panel, at).y());
}

void TestWorkSpace::rulersFollowScrollAndUnit()
{
    Fixture f;
    f.view().setZoom(300);
    // At 300 % the cell is larger than the area, so the ruler starts at 0 until scrolled.
    QCOMPARE(f.panel.hRuler()->origin(), 0);
    f.view().horizontalScrollBar()->setValue(123);
    f.view().verticalScrollBar()->setValue(45);
    // Each ruler's origin is the negative of its scroll value.
    QCOMPARE(f.panel.hRuler()->origin(), -123);
    QCOMPARE(f.panel.vRuler()->origin(), -45);
    // A new zoom starts at the cell's corner again.
    f.box->ZoomOutBtnClick();
    // One step out from 300 is 250, and the scroll goes back to the cell's corner.
    QCOMPARE(f.view().zoom(), 250);
    QCOMPARE(f.view().cellOrigin(), QPoint(0, 0));
    QCOMPARE(f.panel.hRuler()->origin(), 0);

    // The unit button switches between mm and Inch; two clicks give two signals.
    QSignalSpy units(&f.panel, &WorkPanel::measureUnitChanged);
    QCOMPARE(f.panel.unitButton()->text(), QStringLiteral("mm"));
    QTest::mouseClick(f.panel.unitButton(), Qt::LeftButton);
    QCOMPARE(f.panel.measureUnit(), RulerScale::muInch);
    QCOMPARE(f.panel.hRuler()->measureUnit(), RulerScale::muInch);
    QCOMPARE(f.panel.vRuler()->measureUnit(), RulerScale::muInch);
    QCOMPARE(f.panel.unitButton()->text(), QStringLiteral("Inch"));
    QTest::mouseClick(f.panel.unitButton(), Qt::LeftButton);
    QCOMPARE(f.panel.measureUnit(), RulerScale::muMilimeter);
    QCOMPARE(units.size(), 2);
    // The rulers keep these object names.
    QCOMPARE(f.panel.hRuler()->objectName(), QStringLiteral("HRuler1"));
    QCOMPARE(f.panel.vRuler()->objectName(), QStringLiteral("VRuler1"));
}

void TestWorkSpace::rulerTicksPainted()
{
    Fixture f;
    f.view().setZoom(200);
    Ruler *ruler = f.panel.hRuler();
    // A pixel darker than mid grey counts as ink.
    const auto ink = [](const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    QImage image = ruler->grab().toImage();
    const int y = ruler->height() - 12; // reached by centimetre ticks (15) only
    // The centimetre tick "1" at round(10 x 96 / 25.4 x 2) = 76, its neighbours 7.6 away.
    QVERIFY(ink(image, 0, y));
    QVERIFY(ink(image, 76, y));
    QVERIFY(!ink(image, 72, y));
    QVERIFY(!ink(image, 80, y));
    // Scrolled by 30 pixels, the ticks move with the cell.
    f.view().horizontalScrollBar()->setValue(30);
    image = ruler->grab().toImage();
    QVERIFY(ink(image, 46, y));
    QVERIFY(!ink(image, 76, y));
    // The red marker under the pointer.
    ruler->setPointer(50); // model pixels: 100 screen pixels from the cell's edge
    image = ruler->grab().toImage();
    // 100 screen pixels less the scroll of 30 puts the marker at 70.
    const QRgb marker = image.pixel(70, ruler->height() / 2);
    QVERIFY(qRed(marker) > 200 && qGreen(marker) < 60);
}

void TestWorkSpace::gridAndChanges()
{
    Fixture f;
    const QImage plain = f.shot();
    // The switch is the editor's (an undo step); the view draws what the document says.
    f.document.workLabel().setGridflag(true);
    f.document.notifyChanged();
    // The view reads the grid flag from the document's work label after notifyChanged.
    QVERIFY(f.view().isGridVisible());
    QVERIFY(f.shot() != plain);
    f.document.workLabel().setGridflag(false);
    f.document.notifyChanged();
    // With the grid off again the picture is the same as before it was turned on.
    QCOMPARE(f.shot(), plain);

    // An object moved in the model shows at its new place.
    LabelObject *box = f.document.currentCellPanel()->object(0);
    box->setBounds(QRect(200, 200, 40, 20));
    f.document.notifyChanged();
    const QImage moved = f.shot();
    const QPoint origin = f.view().cellOrigin(); // the cell sits in the middle of the area
    // The offsets are the old centre (70, 40) and the new one (220, 210) in model pixels, used
    // unscaled at the fixture's zoom.
    QVERIFY(!isRed(moved.pixel(origin + QPoint(70, 40))));
    QVERIFY(isRed(moved.pixel(origin + QPoint(220, 210))));

    // Another cell shown: its own objects only.
    TZR_LabelSize two = bigCell();
    two.setColumns(2);
    two.setPageWidth(8.0);
    // newDocument starts over, so the fixture's three objects are gone.
    QVERIFY(f.document.newDocument(two).ok());
    QVERIFY(f.document.cell(1, 2));
    f.document.cell(1, 2)->addObject(filledBox(QRect(10, 10, 30, 30)));
    // The box was added to a cell other than the one shown, so it is not drawn.
    QVERIFY(!isRed(f.shot().pixel(f.view().cellOrigin() + QPoint(25, 25))));
    // Selecting that cell brings its box into view.
    f.document.selectCell(2, 1);
    QVERIFY(isRed(f.shot().pixel(f.view().cellOrigin() + QPoint(25, 25))));
}

void TestWorkSpace::fieldValuesAreShown()
{
    Fixture f;
    f.view().setZoom(200);
    const QImage own = f.shot();
    // Shown values change the picture, and clearing them gives the label's own picture back.
    f.view().setFieldValues({{QStringLiteral("name"), QStringLiteral("홍길동 WWWWWWW")}}, {});
    const QImage record = f.shot();
    QVERIFY(record != own);
    f.view().clearFieldValues();
    QCOMPARE(f.shot(), own);
}

namespace {

// Records each press and release, and each move made with a button held, with the point in cell
// model pixels; returning true claims the event.
struct RecordingTool : WorkSpaceTool {
    QList<QPair<QString, QPointF>> events;
    bool pointerPressed(TZR_WorkSpace &, const WorkSpacePointer &p) override
    {
        events.append({QStringLiteral("press"), p.cell});
        return true;
    }
    bool pointerMoved(TZR_WorkSpace &, const WorkSpacePointer &p) override
    {
        if (p.buttons)
            events.append({QStringLiteral("move"), p.cell});
        return true;
    }
    bool pointerReleased(TZR_WorkSpace &, const WorkSpacePointer &p) override
    {
        events.append({QStringLiteral("release"), p.cell});
        return true;
    }
};

} // namespace

void TestWorkSpace::toolReceivesPointerInCellPixels()
{
    Fixture f;
    RecordingTool tool;
    f.view().setTool(&tool);
    // At 200 % the cell is larger than the area, so with a scroll of 20 the viewport point (80,
    // 60) is model ((80 + 20) / 2, 60 / 2) = (50, 30), and (180, 60) is (100, 30).
    f.view().setZoom(200);
    f.view().horizontalScrollBar()->setValue(20);
    QWidget *viewport = f.view().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(80, 60));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(180, 60));
    // Exactly a press and a release; no move with a button held is recorded.
    QCOMPARE(tool.events.size(), 2);
    QCOMPARE(tool.events.at(0).first, QStringLiteral("press"));
    QCOMPARE(tool.events.at(0).second, QPointF(50, 30));
    QCOMPARE(tool.events.at(1).second, QPointF(100, 30));
    // The view itself never edits.
    QVERIFY(!f.document.isModified());
    // The tool is destroyed before the fixture, so the view must drop its pointer first.
    f.view().setTool(nullptr);
}

// QTEST_MAIN provides the application the widgets need and runs each slot.
QTEST_MAIN(TestWorkSpace)
#include "tst_workspace.moc"
