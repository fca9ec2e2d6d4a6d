// Placing new objects: the rectangle of a drag or a click, the places of the objects the
// Insert commands make at once, and the settings every tool gives its new object.
#include "BuildPaths.h"
#include "document/StandardProperties.h"
#include "document/ZoomMapping.h"
#include "editing/ObjectPlacement.h"
#include "objects/CountryCharset.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_DBImage.h"
#include "objects/ZR_Gradient.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"
#include "objects/ZR_WordArt.h"
#include "objects/ZR_ZipBarcode.h"

#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

using namespace quill;
namespace place = quill::ObjectPlacement;

namespace {

// A stand-in for the random numbers: the lowest, the highest, or lo + 3 then lo + 7 (to tell
// which number went where). It records the ranges asked for.
struct FixedRandom {
    // Checks the placement helpers that turn mouse input and Insert commands into bounds for new
    // objects, and the settings each new object starts with. Press and release points become a
    // rectangle whose click size depends on the object type and the shape kind. Insert commands
    // pick a rectangle from the cell size using a random-number callable; FixedRandom makes those
    // numbers predictable and records each range asked for. freeSpot moves a wanted rectangle
    // clear of the objects already in the cell while keeping it inside the cell. createObject
    // builds an object from a type code and a PlacementContext, and created<T> narrows the result
    // to the class under test.
    QString mode;
    // Points into the caller's list, which must outlive every call. Each call appends (lo, hi), so
    // the list shows the order of the calls.
    QList<QPoint> *ranges;
    int calls = 0;

    // In "sequence" mode, asking for (0, 19) twice gives 3 then 7, which places a text box at 38 +
    // 3 = 41, 38 + 7 = 45.
    int operator()(int lo, int hi)
    {
        ranges->append(QPoint(lo, hi));
        ++calls;
        if (mode == u"low")
            return lo;
        if (mode == u"high")
            return hi;
        // Any mode other than "low" and "high" ends up here.
        return lo + (calls == 1 ? 3 : 7);
    }
};

// If the object is not a T, null is returned and object still owns it and deletes it; on a match,
// release hands ownership to the typed pointer so it is deleted only once.
template<typename T>
std::unique_ptr<T> created(
    ObjectTypeCode code, const QRect &bounds, const PlacementContext &context = {})
{
    std::unique_ptr<LabelObject> object = place::createObject(code, bounds, context);
    auto *typed = dynamic_cast<T *>(object.get());
    if (!typed)
        return nullptr;
    object.release();
    return std::unique_ptr<T>(typed);
}

} // namespace

class TestEditingPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerObjectClasses(); }

    void rectFromCorners_data();
    void rectFromCorners();
    void dragPlacement_data();
    void dragPlacement();
    void immediateRect_data();
    void immediateRect();
    void defaultRandomStaysInRange();
    void freeSpot_data();
    void freeSpot();

    void everyCodeMakesItsClass_data();
    void everyCodeMakesItsClass();
    void shapeSettings_data();
    void shapeSettings();
    void textBoxSettings();
    void tableSettings();
    void serialNumberSettings();
    void postalCodeSettings();
    void gradientSettings();
    void imageSettings();
    void sampleTextsInUsersLanguage_data();
    void sampleTextsInUsersLanguage();
};

void TestEditingPlacement::rectFromCorners_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<QRect>("rect");

    // All four orders of the same two corners give the same rectangle.
    const QRect r(100, 50, 100, 100);
    QTest::newRow("bottom-right to top-left") << QPoint(200, 150) << QPoint(100, 50) << r;
    QTest::newRow("top-left to bottom-right") << QPoint(100, 50) << QPoint(200, 150) << r;
    QTest::newRow("top-right to bottom-left") << QPoint(200, 50) << QPoint(100, 150) << r;
    QTest::newRow("bottom-left to top-right") << QPoint(100, 150) << QPoint(200, 50) << r;
    // Identical points give a 0 x 0 rectangle rather than 1 x 1.
    QTest::newRow("same point") << QPoint(5, 5) << QPoint(5, 5) << QRect(5, 5, 0, 0);
    QTest::newRow("negative") << QPoint(-10, 3) << QPoint(10, -3) << QRect(-10, -3, 20, 6);
}

void TestEditingPlacement::rectFromCorners()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(QRect, rect);
    QCOMPARE(place::rectFromCorners(a, b), rect);
}

void TestEditingPlacement::dragPlacement_data()
{
    QTest::addColumn<ObjectTypeCode>("code");
    QTest::addColumn<int>("shapeKind");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QRect>("bounds");

    const auto shape = ObjectTypeCode::VantorShape;
    // Shape kind 6 for rows not about lines; press and release in either order are normalised.
    QTest::newRow("rectangle dragged backwards")
        << shape << 6 << QPoint(200, 150) << QPoint(100, 50) << QRect(100, 50, 100, 100);
    // A click gives a 65 x 65 shape with its corner at the press point.
    QTest::newRow("rectangle click")
        << shape << 6 << QPoint(30, 40) << QPoint(30, 40) << QRect(30, 40, 65, 65);
    // A release 2 pixels away is still treated as a click.
    QTest::newRow("click with a shaky hand")
        << shape << 7 << QPoint(30, 40) << QPoint(32, 38) << QRect(30, 40, 65, 65);
    // A 3-pixel drag is not a click, but it is grown to the 5 x 5 minimum.
    QTest::newRow("smallest drag")
        << shape << 6 << QPoint(30, 40) << QPoint(33, 40) << QRect(30, 40, 5, 5);
    // A line drawn leftwards from 110 to 10 starts at 10 and runs 100 long and 5 thick.
    QTest::newRow("straight line drawn across")
        << shape << 1 << QPoint(110, 50) << QPoint(10, 50) << QRect(10, 50, 100, 5);
    QTest::newRow("straight line click")
        << shape << 1 << QPoint(10, 50) << QPoint(10, 50) << QRect(10, 50, 100, 5);
    // Clicked lines: kind 2 gives 5 x 100 and kind 0 gives 65 x 65.
    QTest::newRow("vertical line click")
        << shape << 2 << QPoint(10, 50) << QPoint(10, 50) << QRect(10, 50, 5, 100);
    QTest::newRow("diagonal line click")
        << shape << 0 << QPoint(10, 50) << QPoint(10, 50) << QRect(10, 50, 65, 65);
    // A table click with 1 pixel of movement gets the 200 x 100 default; a real drag keeps its own
    // size.
    QTest::newRow("table click") << ObjectTypeCode::ShapeTable << 6 << QPoint(0, 0) << QPoint(1, 1)
                                 << QRect(0, 0, 200, 100);
    QTest::newRow("table drag") << ObjectTypeCode::ShapeTable << 6 << QPoint(0, 0)
                                << QPoint(300, 90) << QRect(0, 0, 300, 90);
    QTest::newRow("gradient click")
        << ObjectTypeCode::Gradient << 6 << QPoint(7, 8) << QPoint(7, 8) << QRect(7, 8, 150, 60);
    QTest::newRow("word art click")
        << ObjectTypeCode::WordArt << 6 << QPoint(7, 8) << QPoint(7, 8) << QRect(7, 8, 150, 60);
    QTest::newRow("2D barcode click")
        << ObjectTypeCode::Barcode2D << 6 << QPoint(7, 8) << QPoint(7, 8) << QRect(7, 8, 100, 100);
    // A QR Code is square: the longer side of the drag, from the corner the drag started at.
    QTest::newRow("2D barcode drawn wide") << ObjectTypeCode::Barcode2D << 6 << QPoint(10, 10)
                                           << QPoint(110, 50) << QRect(10, 10, 100, 100);
    // The drag runs 50 left and 90 up, so the side is 90, measured back from the press point: 200
    // - 90 = 110 and 150 - 90 = 60.
    QTest::newRow("2D barcode drawn up and left") << ObjectTypeCode::Barcode2D << 6
                                                  << QPoint(200, 150) << QPoint(150, 60)
                                                  << QRect(110, 60, 90, 90);
    // The drag is 4 x 60, so the square takes the longer side, 60.
    QTest::newRow("2D barcode drawn tall") << ObjectTypeCode::Barcode2D << 6 << QPoint(10, 10)
                                           << QPoint(14, 70) << QRect(10, 10, 60, 60);
}

void TestEditingPlacement::dragPlacement()
{
    QFETCH(ObjectTypeCode, code);
    QFETCH(int, shapeKind);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QRect, bounds);
    QCOMPARE(place::dragPlacement(code, press, release, shapeKind), bounds);
}

void TestEditingPlacement::freeSpot_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QList<QRect>>("taken");
    QTest::addColumn<QRect>("placed");

    const QSize cell(240, 144);
    const QRect whole(0, 0, 240, 144);
    QTest::newRow("empty cell: where asked")
        << QRect(38, 38, 120, 60) << cell << QList<QRect> {} << QRect(38, 38, 120, 60);
    QTest::newRow("clear of the others: where asked")
        << QRect(38, 38, 120, 60) << cell << QList<QRect> {QRect(0, 100, 240, 44)}
        << QRect(38, 38, 120, 60);
    // Above the barcode is 42 pixels away, right of it 110, below it 90.
    QTest::newRow("serial number on a barcode: nearest free spot")
        << QRect(50, 50, 120, 30) << QSize(300, 200) << QList<QRect> {QRect(40, 40, 120, 100)}
        << QRect(48, 8, 120, 30);
    // The frame's right edge is x 29 and the wanted rectangle starts at 30, so the two do not
    // overlap.
    QTest::newRow("touching edges do not overlap")
        << QRect(30, 30, 120, 100) << QSize(300, 200) << QList<QRect> {QRect(0, 0, 30, 200)}
        << QRect(30, 30, 120, 100);
    // 300 x 20 shrunk to the cell's 240 is 240 x 16; above the barcode is the nearest room.
    QTest::newRow("wider than the cell: shrunk to its width, nearest free spot")
        << QRect(10, 50, 300, 20) << cell << QList<QRect> {QRect(30, 30, 120, 100)}
        << QRect(0, 12, 240, 16);
    // Pushed in until it fits: 240 - 120 = 120 and 144 - 60 = 84.
    QTest::newRow("empty cell: partly outside, moved in")
        << QRect(200, 100, 120, 60) << cell << QList<QRect> {} << QRect(120, 84, 120, 60);
    QTest::newRow("larger than a 25.4 mm cell: a square stays square")
        << QRect(50, 50, 200, 200) << QSize(96, 96) << QList<QRect> {} << QRect(0, 0, 96, 96);
    // The barcode's 120 x 100 fits beside the text nowhere; the cascade from the text would
    // leave the cell at the bottom, so it goes to the middle.
    QTest::newRow("barcode on a text without room: the middle")
        << QRect(69, 69, 120, 100) << cell << QList<QRect> {QRect(57, 57, 120, 60)}
        << QRect(60, 22, 120, 100);
    // Shrunk to 96 x 80; the cascade from the frame at the corner would leave the cell.
    QTest::newRow("full 25.4 mm cell: inside, shrunk")
        << QRect(40, 40, 120, 100) << QSize(96, 96) << QList<QRect> {QRect(0, 0, 96, 96)}
        << QRect(0, 8, 96, 80);
    // The cascade step is 11 pixels here: 3 mm at 96 per inch is about 11.3.
    QTest::newRow("full cell: cascades 3 mm from the object hit")
        << QRect(38, 38, 120, 60) << cell << QList<QRect> {whole} << QRect(11, 11, 120, 60);
    QTest::newRow("full cell: cascades past the last one")
        << QRect(38, 38, 120, 60) << cell << QList<QRect> {whole, QRect(11, 11, 120, 60)}
        << QRect(22, 22, 120, 60);
    // Steps of 11 give 11, 22 and 33. The 30 x 30 object at (24, 21) takes away 22, so 33 is used.
    QTest::newRow("full cell: an object already there pushes one step further")
        << QRect(38, 38, 120, 60) << cell
        << QList<QRect> {whole, QRect(24, 21, 30, 30), QRect(11, 11, 120, 60)}
        << QRect(33, 33, 120, 60);
    // One step from (115, 110) would leave the cell, since 126 + 120 > 240, so the cascade goes on
    // from the middle: (240 - 120) / 2 = 60 and (144 - 30) / 2 = 57.
    QTest::newRow("full cell: a cascade at the edge goes on from the middle")
        << QRect(115, 110, 120, 30) << cell << QList<QRect> {whole, QRect(115, 110, 120, 30)}
        << QRect(60, 57, 120, 30);
    // The middle is taken, so one step on: 60 + 11 = 71 and 57 + 11 = 68.
    QTest::newRow("full cell: an object in the middle pushes one step further")
        << QRect(115, 110, 120, 30) << cell
        << QList<QRect> {whole, QRect(60, 57, 120, 30), QRect(115, 110, 120, 30)}
        << QRect(71, 68, 120, 30);
}

void TestEditingPlacement::freeSpot()
{
    QFETCH(QRect, wanted);
    QFETCH(QSize, cell);
    QFETCH(QList<QRect>, taken);
    QFETCH(QRect, placed);
    const std::vector<QRect> objects(taken.begin(), taken.end());
    const QRect spot = place::freeSpot(wanted, cell, objects);
    QCOMPARE(spot, placed);
    // Every result, whatever the case, lies inside the cell.
    QVERIFY(QRect(QPoint(0, 0), cell).contains(spot));
}

void TestEditingPlacement::immediateRect_data()
{
    QTest::addColumn<ObjectTypeCode>("code");
    QTest::addColumn<QSize>("cellSize");
    QTest::addColumn<QString>("random");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QList<QPoint>>("ranges");

    const QSize cell(300, 200);
    // A text box asks for (0, 19) for x and then for y, and adds each value to a 38-pixel margin:
    // low gives 38, high gives 57.
    const QList<QPoint> text {QPoint(0, 19), QPoint(0, 19)};
    // 10 mm is 38 pixels at 96 per inch.
    QTest::newRow("text box, low")
        << ObjectTypeCode::TextEdit << cell << "low" << QRect(38, 38, 120, 60) << text;
    QTest::newRow("text box, high")
        << ObjectTypeCode::TextEdit << cell << "high" << QRect(57, 57, 120, 60) << text;
    QTest::newRow("text box, x first")
        << ObjectTypeCode::TextEdit << cell << "sequence" << QRect(41, 45, 120, 60) << text;
    // A picture is half the cell, 150 x 100, placed at 50 plus the number drawn: high gives 50 +
    // 49 = 99 and 50 + 99 = 149.
    const QList<QPoint> picture {QPoint(0, 49), QPoint(0, 99)};
    QTest::newRow("picture, low") << ObjectTypeCode::DBImage << cell << "low"
                                  << QRect(50, 50, 150, 100) << picture;
    QTest::newRow("picture, high")
        << ObjectTypeCode::DBImage << cell << "high" << QRect(99, 149, 150, 100) << picture;
    // Halves of odd sizes round to the even neighbour: 150.5 to 150, 101.5 to 102.
    QTest::newRow("picture, odd cell") << ObjectTypeCode::DBImage << QSize(301, 203) << "sequence"
                                       << QRect(53, 57, 150, 102) << picture;
    // Barcode numbers come from (30, 69) and are used as they are. The serial number's sequence
    // gives 30 + 3 and 30 + 7.
    const QList<QPoint> barcode {QPoint(30, 69), QPoint(30, 69)};
    QTest::newRow("barcode, low") << ObjectTypeCode::Barcode << cell << "low"
                                  << QRect(30, 30, 120, 100) << barcode;
    QTest::newRow("barcode, high")
        << ObjectTypeCode::Barcode << cell << "high" << QRect(69, 69, 120, 100) << barcode;
    QTest::newRow("serial number, x first")
        << ObjectTypeCode::SerialNumber << cell << "sequence" << QRect(33, 37, 120, 30) << barcode;
    // A postal code asks for no random numbers: a 320 cell less 10 on each side gives 300 at y 50.
    QTest::newRow("postal code") << ObjectTypeCode::ZipBarcode << QSize(320, 200) << "high"
                                 << QRect(10, 50, 300, 20) << QList<QPoint> {};
    // Narrower cells: the cell's width less the margins, at the barcode's own height, down to
    // the 89 pixels its bars need to stay apart; never higher than the cell.
    QTest::newRow("postal code, narrower cell") << ObjectTypeCode::ZipBarcode << cell << "high"
                                                << QRect(10, 50, 280, 20) << QList<QPoint> {};
    QTest::newRow("postal code, 30 mm cell") << ObjectTypeCode::ZipBarcode << QSize(113, 76)
                                             << "high" << QRect(10, 50, 93, 20) << QList<QPoint> {};
    // 94 - 20 would be 74, below the 89 minimum, so the width is 89 and x is 2.
    QTest::newRow("postal code, 25 mm cell") << ObjectTypeCode::ZipBarcode << QSize(94, 38)
                                             << "high" << QRect(2, 50, 89, 20) << QList<QPoint> {};
    QTest::newRow("postal code, cell narrower than its bars need")
        << ObjectTypeCode::ZipBarcode << QSize(60, 15) << "high" << QRect(0, 50, 60, 15)
        << QList<QPoint> {};
    // A gradient is placed only by dragging, so it gets a null rectangle and no random numbers are
    // asked for.
    QTest::newRow("gradient is dragged")
        << ObjectTypeCode::Gradient << cell << "low" << QRect() << QList<QPoint> {};
}

void TestEditingPlacement::immediateRect()
{
    QFETCH(ObjectTypeCode, code);
    QFETCH(QSize, cellSize);
    QFETCH(QString, random);
    QFETCH(QRect, rect);
    QFETCH(QList<QPoint>, ranges);

    QList<QPoint> asked;
    // FixedRandom is passed by value, but it records through its pointer, so asked sees every
    // call.
    const QRect placed = place::immediateRect(code, cellSize, FixedRandom {random, &asked});
    QCOMPARE(placed, rect);
    // Ranges are compared in call order: x first, then y.
    QCOMPARE(asked, ranges);
}

void TestEditingPlacement::defaultRandomStaysInRange()
{
    const place::RandomInt random = place::defaultRandom();
    QSet<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random(30, 33);
        QVERIFY(value >= 30 && value <= 33);
        seen.insert(value);
    }
    // Both ends are reachable.
    QCOMPARE(seen.size(), 4);
    // When lo equals hi, that one value is returned.
    QCOMPARE(random(5, 5), 5);
}

void TestEditingPlacement::everyCodeMakesItsClass_data()
{
    QTest::addColumn<ObjectTypeCode>("code");
    // One row for each code in ObjectTypeWriteOrder, named after its class.
    for (ObjectTypeCode code : ObjectTypeWriteOrder)
        QTest::addRow("%s", qPrintable(objectClassName(code))) << code;
}

void TestEditingPlacement::everyCodeMakesItsClass()
{
    QFETCH(ObjectTypeCode, code);
    const QRect bounds(12, 34, 150, 60);
    const std::unique_ptr<LabelObject> object = place::createObject(code, bounds, {});
    QVERIFY(object);
    QCOMPARE(object->typeCode(), code);
    QCOMPARE(object->className(), objectClassName(code));
    // A serial number fits itself to its text but keeps its corner.
    if (code == ObjectTypeCode::SerialNumber)
        QCOMPARE(object->bounds().topLeft(), bounds.topLeft());
    else
        QCOMPARE(object->bounds(), bounds);
    // A code that createObject does not know gives null.
    QVERIFY(!place::createObject(ObjectTypeCode(99), bounds, {}));
}

void TestEditingPlacement::shapeSettings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<TColor>("fill");
    QTest::addColumn<TColor>("line");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("startType");
    QTest::addColumn<int>("brushStyle");

    // A white fill gives a clear brush; any other fill is solid. Kind 2 becomes a straight line
    // turned 90 degrees that starts from the left.
    QTest::newRow("rectangle, white fill is clear")
        << int(mstRectangle) << clWhite << clBlack << int(mstRectangle) << 0 << int(spTop)
        << int(bsClear);
    QTest::newRow("ellipse, red fill is solid")
        << int(mstEllipse) << clRed << clBlue << int(mstEllipse) << 0 << int(spTop) << int(bsSolid);
    QTest::newRow("vertical line is a straight line on its side")
        << 2 << clWhite << clRed << int(mstDLine) << 90 << int(spLeft) << int(bsClear);
    QTest::newRow("straight line")
        << int(mstDLine) << clWhite << clBlack << int(mstDLine) << 0 << int(spTop) << int(bsClear);
    QTest::newRow("circle, black fill") << int(mstCircle) << clBlack << clBlack << int(mstCircle)
                                        << 0 << int(spTop) << int(bsSolid);
    QTest::newRow("heart, grey fill")
        << int(mstLove) << clGray << clWhite << int(mstLove) << 0 << int(spTop) << int(bsSolid);
}

void TestEditingPlacement::shapeSettings()
{
    QFETCH(int, kind);
    QFETCH(TColor, fill);
    QFETCH(TColor, line);
    QFETCH(int, shape);
    QFETCH(int, angle);
    QFETCH(int, startType);
    QFETCH(int, brushStyle);

    PlacementContext context;
    context.shapeKind = kind;
    context.fillColour = fill;
    context.lineColour = line;
    const QRect bounds(40, 30, 120, 80);
    const auto object = created<TZR_VantorShape>(ObjectTypeCode::VantorShape, bounds, context);
    QVERIFY(object);
    QCOMPARE(object->bounds(), bounds);
    QCOMPARE(object->shape(), shape);
    QCOMPARE(object->angle(), angle);
    QCOMPARE(object->startType(), startType);
    QCOMPARE(object->brushColor(), fill);
    QCOMPARE(object->brushStyle(), brushStyle);
    QCOMPARE(object->penColor(), line);
    // linePosTop is off for every kind.
    QVERIFY(!object->linePosTop());
}

void TestEditingPlacement::textBoxSettings()
{
    // The tool sets the default character set whatever the country setting gives.
    const int charsetBefore = defaultObjectCharset();
    setDefaultObjectCharset(HangeulCharset);
    PlacementContext context;
    // The zoom is stored as imsiZoom, but the sizes below are kept at 100 %.
    context.zoom = 150;
    context.fontSize = 12;
    context.fontName = QStringLiteral("돋움");
    const QRect bounds(50, 60, 120, 60);
    const auto box = created<TZR_TextEdit>(ObjectTypeCode::TextEdit, bounds, context);
    setDefaultObjectCharset(charsetBefore);
    QVERIFY(box);

    QCOMPARE(box->bounds(), bounds);
    QCOMPARE(box->color(), clWhite);
    QVERIFY(box->transparent());
    QCOMPARE(box->fontName(), QStringLiteral("돋움"));
    // Sizes are kept at 100 %: the painter scales them to the zoom shown, so a box made at
    // 150 % prints at 12 points like one made at 100 %.
    QCOMPARE(box->fontSize(), 12);
    QCOMPARE(box->imsiFontSize(), 12.0);
    QCOMPARE(box->imsiZoom(), 150);
    // The box gets the default character set even though the country default was switched just
    // before.
    QCOMPARE(box->fontCharset(), DefaultCharset);
    // All three text lists start with the same sample line.
    QCOMPARE(box->linesInUse(), QStringList {QStringLiteral("여기에 입력")});
    QCOMPARE(box->wwtMemo(), QStringList {QStringLiteral("여기에 입력")});
    QCOMPARE(box->wwfMemo(), QStringList {QStringLiteral("여기에 입력")});
    QVERIFY(!box->autoSize());

    // The defaults of the context: Gulim, the tool bar's 10 points, 100 %.
    const auto plain = created<TZR_TextEdit>(ObjectTypeCode::TextEdit, bounds);
    QCOMPARE(plain->fontName(), QStringLiteral("굴림"));
    QCOMPARE(plain->fontSize(), 10);
    QCOMPARE(plain->imsiZoom(), 100);
    // On screen at 150 % the box placed by its command is 180 x 90.
    QList<QPoint> asked;
    // The Insert command gives a text box 120 x 60; at 150 % that is 180 x 90 on screen.
    const QRect placed = place::immediateRect(
        ObjectTypeCode::TextEdit, QSize(400, 300), FixedRandom {QStringLiteral("low"), &asked});
    QCOMPARE(ZoomMapping::toScreen(placed, 150).size(), QSize(180, 90));
}

void TestEditingPlacement::tableSettings()
{
    const auto table = created<TZR_ShapeTable>(ObjectTypeCode::ShapeTable, QRect(0, 0, 200, 100));
    QVERIFY(table);
    QCOMPARE(table->brushColor(), clWhite);
    QCOMPARE(table->brushStyle(), int(bsSolid));
    QCOMPARE(table->penColor(), clBlack);
}

void TestEditingPlacement::serialNumberSettings()
{
    const auto serial
        = created<TZR_SerialNumber>(ObjectTypeCode::SerialNumber, QRect(30, 40, 120, 30));
    QVERIFY(serial);
    QVERIFY(serial->transparent());
    QVERIFY(serial->autoSize());
    QCOMPARE(serial->bounds().topLeft(), QPoint(30, 40));
}

void TestEditingPlacement::postalCodeSettings()
{
    const QRect bounds(10, 50, 300, 20);
    const auto zip = created<TZR_ZipBarcode>(ObjectTypeCode::ZipBarcode, bounds);
    QVERIFY(zip);
    QCOMPARE(zip->bounds(), bounds);
    QVERIFY(zip->autoSize());
    // A new postal code starts with automatic size on, start point 1 and bar width 1.
    QCOMPARE(zip->bStartPoint(), quint16(1));
    QCOMPARE(zip->barWidth(), 1.0);
    // A new postal code barcode has the window colour; placed ones are black.
    QCOMPARE(zip->color(), clBlack);
}

void TestEditingPlacement::gradientSettings()
{
    const auto gradient = created<TZR_Gradient>(ObjectTypeCode::Gradient, QRect(0, 0, 150, 60));
    QVERIFY(gradient);
    // A new gradient runs from top to bottom, starting in the colour compared here and ending in
    // white.
    QCOMPARE(gradient->gradientStartColor(), TColor(0xFF0000));
    QCOMPARE(gradient->gradientEndColor(), clWhite);
    QCOMPARE(gradient->layOutStyle(), lsGradient);
    QCOMPARE(gradient->gradientStyle(), gsTopToBottom);
}

void TestEditingPlacement::imageSettings()
{
    const auto image = created<TZR_DBImage>(ObjectTypeCode::DBImage, QRect(50, 50, 150, 100));
    QVERIFY(image);
    // A new image stretches to its bounds, is opaque and does not size itself.
    QVERIFY(!image->autoSize());
    QVERIFY(image->stretch());
    QVERIFY(!image->transparent());
}

void TestEditingPlacement::sampleTextsInUsersLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("textBox");
    QTest::addColumn<QString>("wordArt");
    QTest::addColumn<QString>("matrix");
    QTest::newRow("Korean") << false << QStringLiteral("여기에 입력") << QStringLiteral("워드아트 ")
                            << QStringLiteral("큐일라벨 2차원 바코드");
    QTest::newRow("English") << true << QStringLiteral("Type here") << QStringLiteral("Word Art ")
                             << QStringLiteral("QuillLabel 2D Barcode");
}

// The texts a new object starts with are placed in the user's language; the word art class's own
// start text stays what documents that leave the caption out have always meant.
void TestEditingPlacement::sampleTextsInUsersLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, textBox);
    QFETCH(QString, wordArt);
    QFETCH(QString, matrix);
    QTranslator translator;
    if (english) {
        const QString qm = BuildPaths::resourceDir() + QStringLiteral("/translations/quill_core_b_en.qm");
        // If the file is missing, the failure message names it together with the build target that
        // produces it.
        QVERIFY2(translator.load(qm), qPrintable(qm + QStringLiteral(" (target quill_translation_files)")));
        QCoreApplication::installTranslator(&translator);
    }
    // The guard runs on every exit from the function, including a failed check, so later tests
    // never keep the translator.
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    const QRect bounds(10, 10, 150, 60);
    const auto box = created<TZR_TextEdit>(ObjectTypeCode::TextEdit, bounds);
    QVERIFY(box);
    QCOMPARE(box->wwtMemo(), QStringList {textBox});
    QCOMPARE(box->wwfMemo(), QStringList {textBox});
    const auto art = created<TZR_WordArt>(ObjectTypeCode::WordArt, bounds);
    QVERIFY(art);
    QCOMPARE(art->caption(), wordArt);
    const auto code = created<TZR_2DBarcode>(ObjectTypeCode::Barcode2D, bounds);
    QVERIFY(code);
    QCOMPARE(code->caption(), matrix);
    // A default-constructed word art keeps this caption whichever translator is installed; only
    // placement translates it.
    QCOMPARE(TZR_WordArt().caption(), QStringLiteral("워드아트 "));
}

QTEST_MAIN(TestEditingPlacement)
#include "tst_editing_placement.moc"
