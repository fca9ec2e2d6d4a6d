// The selection handles without widgets: which objects are selected, the frame and its grips,
// and what a drag, a nudge or the work area's edges do to the selected objects' bounds.
#include "TestLabelObjects.h"
#include "document/LabelCell.h"
#include "document/ZoomMapping.h"
#include "editing/EditSelection.h"
#include "editing/StretchGeometry.h"

#include <QtTest>

using namespace quill;
namespace geo = quill::StretchGeometry;

namespace {

// A cell with objects named by letters, back to front in the order given.
struct LetterCell {
    // The cell owns the objects, since takeObject hands one back as a unique_ptr; the tests
    // reorder it and take from it.
    LabelCell cell;
    // The pointers addObject returns, keyed by letter. A letter that is not a key gives nullptr
    // through QHash::value, and the click rows use that for a click on nothing.
    QHash<QChar, LabelObject *> objects;

    // Each item becomes a VantorShape object whose caption is its letter, so lettersOf can read
    // any selection back as a string.
    explicit LetterCell(const QList<QPair<QChar, QRect>> &items)
    {
        for (const auto &[letter, bounds] : items) {
            objects.insert(letter,
                cell.addObject(
                    testing::makeObject(ObjectTypeCode::VantorShape, bounds, QString(letter))));
        }
    }
    // The selection "CA" is C, then A.
    void select(EditSelection &selection, const QString &letters) const
    {
        // Clearing first makes the selection exactly the given letters, in the given order,
        // whatever was selected before.
        selection.clear();
        for (QChar letter : letters)
            selection.attach(objects.value(letter));
    }
};

// Reads the selection in its own order, one caption per object; an empty selection gives an empty
// string.
QString lettersOf(const EditSelection &selection)
{
    QString letters;
    for (const LabelObject *object : selection.objects())
        letters += testing::captionOf(object);
    return letters;
}

LetterCell threeObjects()
{
    return LetterCell({{u'A', QRect(10, 10, 20, 20)}, {u'B', QRect(50, 10, 20, 20)},
        {u'C', QRect(10, 50, 20, 20)},
        // A line of height 0, as old files hold them.
        {u'D', QRect(40, 80, 30, 0)}});
}

// The geometry functions take std::vector while the Qt data columns hold QList, so rows are copied
// across before each call.
std::vector<QRect> toVector(const QList<QRect> &rects)
{
    return std::vector<QRect>(rects.begin(), rects.end());
}

// Every grip value from 0, the move grip, to 8, for loops that try each one. It is static so that
// the returned reference stays valid.
const QList<int> &allGrips()
{
    static const QList<int> grips {0, 1, 2, 3, 4, 5, 6, 7, 8};
    return grips;
}

// The model edges a grip leaves alone stay exactly where they were.
void verifyUnmovedEdges(Grip grip, const QRect &before, const QRect &after)
{
    // Corner grips move two edges and side grips move one; an edge whose flag is false must end
    // where it started.
    const bool movesLeft = grip == Grip::TopLeft || grip == Grip::BottomLeft || grip == Grip::Left;
    const bool movesRight
        = grip == Grip::TopRight || grip == Grip::BottomRight || grip == Grip::Right;
    const bool movesTop = grip == Grip::TopLeft || grip == Grip::TopRight || grip == Grip::Top;
    const bool movesBottom
        = grip == Grip::BottomLeft || grip == Grip::BottomRight || grip == Grip::Bottom;
    // A move may shift every edge, so only the size has to be kept.
    if (grip == Grip::Move) {
        QCOMPARE(after.size(), before.size());
        return;
    }
    if (!movesLeft)
        QCOMPARE(after.x(), before.x());
    // The exclusive edge x + width is compared because a left grip changes both x and width. For
    // example, left by -7 gives 93 + 87 = 180 = 100 + 80.
    if (!movesRight)
        QCOMPARE(after.x() + after.width(), before.x() + before.width());
    if (!movesTop)
        QCOMPARE(after.y(), before.y());
    if (!movesBottom)
        QCOMPARE(after.y() + after.height(), before.y() + before.height());
}

} // namespace

// Qt Test runs each private slot as a test case, and a slot ending in _data supplies the rows that
// the slot of the same name without the suffix reads through QFETCH.
class TestEditingSelection : public QObject {
    Q_OBJECT
private slots:
    void click_data();
    void click();
    void marquee_data();
    void marquee();
    void selectAllFollowsDrawingOrder();
    void retainExistingForgetsRemovedObjects();
    void boundsUnion();

    void frame_data();
    void frame();
    void gripSquares();
    void gripAt_data();
    void gripAt();
    void hitTest_data();
    void hitTest();
    void draggedRect_data();
    void draggedRect();
    void dragAtZoomThereAndBack_data();
    void dragAtZoomThereAndBack();
    void dragSnapsToGrid_data();
    void dragSnapsToGrid();
    void dragOnGridThereAndBack_data();
    void dragOnGridThereAndBack();
    void nudge_data();
    void nudge();
    void clampDelta_data();
    void clampDelta();
};

// before and after are selected letters in order, target is the clicked object's letter, and
// extend plays the part of a Shift-click.
void TestEditingSelection::click_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QChar>("target"); // '-': a click on nothing
    QTest::addColumn<bool>("extend");
    QTest::addColumn<QString>("after");

    QTest::newRow("click replaces") << "AB" << QChar(u'C') << false << "C";
    QTest::newRow("click on empty selection") << "" << QChar(u'B') << false << "B";
    // So that a drag that starts on one of them moves all of them.
    QTest::newRow("click on selected keeps all") << "AB" << QChar(u'B') << false << "AB";
    QTest::newRow("shift adds at the end") << "CA" << QChar(u'B') << true << "CAB";
    QTest::newRow("shift on selected changes nothing") << "AB" << QChar(u'A') << true << "AB";
    // '-' is not a key in the hash, so the click receives nullptr.
    QTest::newRow("click on nothing empties") << "AB" << QChar(u'-') << false << "";
    QTest::newRow("shift-click on nothing keeps") << "AB" << QChar(u'-') << true << "AB";
}

void TestEditingSelection::click()
{
    QFETCH(QString, before);
    QFETCH(QChar, target);
    QFETCH(bool, extend);
    QFETCH(QString, after);

    const LetterCell letters = threeObjects();
    EditSelection selection;
    letters.select(selection, before);
    selection.click(letters.objects.value(target), extend);
    QCOMPARE(lettersOf(selection), after);
    QCOMPARE(selection.count(), int(after.size()));
    // For an empty result the lookup of '-' gives nullptr, so first() must be null as well.
    QCOMPARE(selection.first(), letters.objects.value(after.isEmpty() ? u'-' : after.at(0)));
}

// An object is taken only when it lies wholly inside the marquee. Coinciding edges count as
// inside, but a cut of a single pixel on any side leaves it out.
void TestEditingSelection::marquee_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QRect>("marquee");
    QTest::addColumn<QString>("after");

    // The marquee equals A, (10, 10) 20 x 20; each cut row shrinks one side of it by 1.
    QTest::newRow("edges equal take it") << "" << QRect(10, 10, 20, 20) << "A";
    QTest::newRow("cut on the right") << "" << QRect(10, 10, 19, 20) << "";
    QTest::newRow("cut on the left") << "" << QRect(11, 10, 19, 20) << "";
    QTest::newRow("cut at the top") << "" << QRect(10, 11, 20, 20) << "";
    QTest::newRow("cut at the bottom") << "" << QRect(10, 10, 20, 19) << "";
    // A 60-wide marquee starting at x 10 ends exactly where B ends (50 + 20), so both are taken.
    QTest::newRow("two side by side exactly") << "" << QRect(10, 10, 60, 20) << "AB";
    // D has height 0 at y 80. A marquee with the same rectangle takes it, while one starting at y
    // 81 misses it.
    QTest::newRow("line of height 0 on the edge") << "" << QRect(40, 80, 30, 0) << "D";
    QTest::newRow("line outside") << "" << QRect(40, 81, 30, 10) << "";
    // The result follows the cell's back-to-front order, ABCD, not the order of the previous
    // selection, DCB.
    QTest::newRow("all, back to front") << "DCB" << QRect(0, 0, 100, 100) << "ABCD";
    // The marquee covers 5..34 on both axes and holds only A. B and C drop out because
    // selectInside replaces the selection rather than adding to it.
    QTest::newRow("replaces the selection") << "BC" << QRect(5, 5, 30, 30) << "A";
    QTest::newRow("nothing inside empties") << "AB" << QRect(200, 200, 10, 10) << "";
}

void TestEditingSelection::marquee()
{
    QFETCH(QString, before);
    QFETCH(QRect, marquee);
    QFETCH(QString, after);

    const LetterCell letters = threeObjects();
    EditSelection selection;
    letters.select(selection, before);
    selection.selectInside(letters.cell, marquee);
    QCOMPARE(lettersOf(selection), after);
}

void TestEditingSelection::selectAllFollowsDrawingOrder()
{
    LetterCell letters = threeObjects();
    EditSelection selection;
    letters.select(selection, QStringLiteral("CA"));
    selection.selectAll(letters.cell);
    QCOMPARE(lettersOf(selection), QStringLiteral("ABCD"));

    // Bringing A to the front changes the order select all gives.
    letters.cell.addObject(letters.cell.takeObject(0));
    selection.selectAll(letters.cell);
    QCOMPARE(lettersOf(selection), QStringLiteral("BCDA"));

    // Selecting all of an empty temporary cell empties the selection, and first() becomes null.
    selection.selectAll(LabelCell());
    QVERIFY(selection.isEmpty());
    QCOMPARE(selection.first(), nullptr);
}

void TestEditingSelection::retainExistingForgetsRemovedObjects()
{
    LetterCell letters = threeObjects();
    EditSelection selection;
    letters.select(selection, QStringLiteral("CAB"));

    // Deleting A (or undo taking it away) leaves a dangling pointer that must go.
    std::unique_ptr<LabelObject> taken = letters.cell.takeObject(0);
    // A is dropped, while C and B keep the order in which they were selected.
    selection.retainExisting(letters.cell);
    QCOMPARE(lettersOf(selection), QStringLiteral("CB"));
    QVERIFY(!selection.contains(taken.get()));
    // item() counts from 0, and an index past the end or below 0 gives nullptr.
    QCOMPARE(selection.item(1), letters.objects.value(u'B'));
    QCOMPARE(selection.item(2), nullptr);
    QCOMPARE(selection.item(-1), nullptr);

    selection.remove(letters.objects.value(u'C'));
    QCOMPARE(lettersOf(selection), QStringLiteral("B"));
    // Nothing exists in an empty cell, so every object is dropped.
    selection.retainExisting(LabelCell());
    QVERIFY(selection.isEmpty());
}

void TestEditingSelection::boundsUnion()
{
    const LetterCell letters = threeObjects();
    EditSelection selection;
    // An empty selection has the null QRect as its bounds.
    QCOMPARE(selection.bounds(), QRect());
    letters.select(selection, QStringLiteral("B"));
    QCOMPARE(selection.bounds(), QRect(50, 10, 20, 20));
    letters.select(selection, QStringLiteral("BC"));
    // B and C together span x 10..69 and y 10..69, which gives 60 x 60 from (10, 10).
    QCOMPARE(selection.bounds(), QRect(10, 10, 60, 60));
    // The line of height 0 still reaches down to y = 80.
    letters.select(selection, QStringLiteral("AD"));
    QCOMPARE(selection.bounds(), QRect(10, 10, 60, 70));
    // objectBounds lists each selected object's own rectangle in selection order, with D's height
    // of 0 left as it is.
    QCOMPARE(selection.objectBounds(),
        (std::vector<QRect> {QRect(10, 10, 20, 20), QRect(40, 80, 30, 0)}));
}

// The frame grows the bounds by 2 on the left and top and by 3 on the right and bottom: (100, 50)
// 80 x 40 becomes (98, 48) 85 x 45.
void TestEditingSelection::frame_data()
{
    QTest::addColumn<QList<QRect>>("objects");
    QTest::addColumn<QRect>("frame");

    QTest::newRow("one object") << QList<QRect> {QRect(100, 50, 80, 40)} << QRect(98, 48, 85, 45);
    // The union of the two objects is (20, 50) 160 x 80, which is framed as (18, 48) 165 x 85.
    QTest::newRow("two objects") << QList<QRect> {QRect(100, 50, 80, 40), QRect(20, 120, 10, 10)}
                                 << QRect(18, 48, 165, 85);
    // A line of height 0 still gets a frame 5 high.
    QTest::newRow("line of height 0")
        << QList<QRect> {QRect(100, 50, 80, 0)} << QRect(98, 48, 85, 5);
    // With no objects, both the union and the frame are the null QRect.
    QTest::newRow("none") << QList<QRect> {} << QRect();
}

void TestEditingSelection::frame()
{
    QFETCH(QList<QRect>, objects);
    QFETCH(QRect, frame);
    QCOMPARE(geo::frameOf(geo::boundsUnion(toVector(objects))), frame);
}

void TestEditingSelection::gripSquares()
{
    const QRect object(100, 50, 80, 40);
    const std::vector<QRect> single = geo::gripSquares({object});
    // 7 x 7 squares centred on the corners of the rectangle 2 pixels out (98..181, 48..91),
    // then on the middles of its edges (139, 69).
    const std::vector<QRect> expected {QRect(95, 45, 7, 7), QRect(178, 45, 7, 7),
        QRect(95, 88, 7, 7), QRect(178, 88, 7, 7), QRect(136, 45, 7, 7), QRect(136, 88, 7, 7),
        QRect(95, 66, 7, 7), QRect(178, 66, 7, 7)};
    QCOMPARE(single, expected);
    // Every pixel of a square, and two more around it, finds the grip painted there; three
    // pixels out does not.
    const QRect frame = geo::frameOf(object);
    // This order matches the expected squares: the four corners, then the middles of the top,
    // bottom, left and right edges.
    const QList<Grip> grips {Grip::TopLeft, Grip::TopRight, Grip::BottomLeft, Grip::BottomRight,
        Grip::Top, Grip::Bottom, Grip::Left, Grip::Right};
    for (size_t i = 0; i < single.size(); ++i) {
        // Each square is widened by GripHitExtra on every side, giving the reach that the loop
        // checks at its four corners and its centre.
        const QRect hit = single[i].adjusted(-geo::GripHitExtra, -geo::GripHitExtra,
                                             geo::GripHitExtra, geo::GripHitExtra);
        for (const QPoint &p : {hit.topLeft(), hit.topRight(), hit.bottomLeft(), hit.bottomRight(),
                                single[i].center()})
            QCOMPARE(geo::gripAt(p, frame, 1), grips.at(qsizetype(i)));
        // One pixel diagonally beyond that reach gives the move grip instead.
        QCOMPARE(geo::gripAt(hit.topLeft() - QPoint(1, 1), frame, 1), Grip::Move);
    }
    // A screen with twice the logical pixels per inch gets twice the size; grips are odd-sized
    // and never below 7.
    QCOMPARE(geo::gripSizeFor(1.0), 7);
    QCOMPARE(geo::gripSizeFor(0.5), 7);
    // 1.25 x 7 is 8.75, given as 9; 2 x 7 is 14, given as the odd size 15.
    QCOMPARE(geo::gripSizeFor(1.25), 9);
    QCOMPARE(geo::gripSizeFor(2.0), 15);
    const std::vector<QRect> large = geo::gripSquares({object}, 15);
    // A 15-pixel square centred on the corner (98, 48) starts 7 before it, at 91. With two more of
    // reach, (89, 39) still finds the top-left grip.
    QCOMPARE(large.front(), QRect(91, 41, 15, 15));
    QCOMPARE(geo::gripAt(QPoint(89, 39), frame, 1, 15), Grip::TopLeft);

    // Several objects: corner squares only, four for each.
    const std::vector<QRect> two = geo::gripSquares({object, QRect(10, 10, 20, 20)});
    // With two objects each one gets only its four corner squares, in list order, so index 4 is
    // the first corner of (10, 10) 20 x 20, centred on (8, 8).
    QCOMPARE(two.size(), size_t(8));
    QCOMPARE(two[4], QRect(5, 5, 7, 7));
    // That object's bottom-right corner, two pixels out, is (31, 31), so the square starts at 28.
    QCOMPARE(two[7], QRect(28, 28, 7, 7));
    QVERIFY(geo::gripSquares({}).empty());
}

// As the row names show, grip 0 moves, 1 to 4 are top-left, top-right, bottom-left and
// bottom-right, and 5 to 8 are top, left, bottom and right. cursor is the Qt::CursorShape that
// cursorFor must give.
void TestEditingSelection::gripAt_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<int>("objectCount");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("grip");
    QTest::addColumn<int>("cursor");

    // The frame of the object at (100, 50), 80 x 40: 85 x 45, middles at x 140 and y 70.
    const QRect f(98, 48, 85, 45);
    const int fdiag = Qt::SizeFDiagCursor;
    const int bdiag = Qt::SizeBDiagCursor;
    QTest::newRow("top-left") << f << 1 << QPoint(98, 48) << 1 << fdiag;
    QTest::newRow("top-left, reach") << f << 1 << QPoint(102, 52) << 1 << fdiag;
    // The top-left square spans 95..101, so with two pixels of reach x 93 still hits.
    QTest::newRow("top-left, missed by two pixels outside")
        << f << 1 << QPoint(93, 46) << 1 << fdiag;
    // x 104 is three pixels past the square's right side at 101.
    QTest::newRow("top-left, out of reach")
        << f << 1 << QPoint(104, 48) << 0 << int(Qt::SizeAllCursor);
    QTest::newRow("top-right") << f << 1 << QPoint(182, 48) << 2 << bdiag;
    QTest::newRow("bottom-left") << f << 1 << QPoint(98, 92) << 3 << bdiag;
    QTest::newRow("bottom-right") << f << 1 << QPoint(182, 92) << 4 << fdiag;
    QTest::newRow("top") << f << 1 << QPoint(140, 48) << 5 << int(Qt::SizeVerCursor);
    // The top square is centred on x 139 and spans 136..142; 145 lies beyond its reach, which ends
    // at 144.
    QTest::newRow("top, off the middle")
        << f << 1 << QPoint(145, 48) << 0 << int(Qt::SizeAllCursor);
    QTest::newRow("left") << f << 1 << QPoint(98, 70) << 6 << int(Qt::SizeHorCursor);
    QTest::newRow("bottom") << f << 1 << QPoint(138, 92) << 7 << int(Qt::SizeVerCursor);
    QTest::newRow("right") << f << 1 << QPoint(182, 72) << 8 << int(Qt::SizeHorCursor);
    QTest::newRow("inside") << f << 1 << QPoint(140, 70) << 0 << int(Qt::SizeAllCursor);
    // Several objects have no resize grips.
    QTest::newRow("two, top-left") << f << 2 << QPoint(98, 48) << 0 << int(Qt::SizeAllCursor);
    QTest::newRow("two, bottom-right") << f << 2 << QPoint(182, 92) << 0 << int(Qt::SizeAllCursor);
    QTest::newRow("two, right") << f << 2 << QPoint(182, 70) << 0 << int(Qt::SizeAllCursor);
    // A count of 0 finds no grip at all.
    QTest::newRow("none") << f << 0 << QPoint(98, 48) << 0 << int(Qt::SizeAllCursor);
    // A 5 x 5 object: its frame is 10 x 10, every grip reaches over it and the nearest wins.
    const QRect small(8, 8, 10, 10);
    // (11, 10) is within reach of both the top-left square centred on (8, 8) and the top square
    // centred on (12, 8); the top square is nearer.
    QTest::newRow("small, top over top-left")
        << small << 1 << QPoint(11, 10) << 5 << int(Qt::SizeVerCursor);
    QTest::newRow("small, right over corners")
        << small << 1 << QPoint(17, 13) << 8 << int(Qt::SizeHorCursor);
    QTest::newRow("small, bottom-right") << small << 1 << QPoint(17, 17) << 4 << fdiag;
}

void TestEditingSelection::gripAt()
{
    QFETCH(QRect, frame);
    QFETCH(int, objectCount);
    QFETCH(QPoint, point);
    QFETCH(int, grip);
    QFETCH(int, cursor);
    const Grip found = geo::gripAt(point, frame, objectCount);
    QCOMPARE(int(found), grip);
    QCOMPARE(int(geo::cursorFor(found)), cursor);
}

// Around the 80 x 40 object the reach is two pixels, so 100..179 grows to 98..181 and 50..89 grows
// to 48..91.
void TestEditingSelection::hitTest_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hit");

    // Objects (100, 50) 80 x 40 and (200, 50) 10 x 0 (a line).
    QTest::newRow("inside") << QPoint(140, 70) << true;
    QTest::newRow("2 out top-left") << QPoint(98, 48) << true;
    QTest::newRow("3 out on the left") << QPoint(97, 70) << false;
    QTest::newRow("2 out bottom-right") << QPoint(181, 91) << true;
    QTest::newRow("3 out on the right") << QPoint(182, 70) << false;
    QTest::newRow("between the objects") << QPoint(190, 50) << false;
    QTest::newRow("on the line") << QPoint(205, 50) << true;
    // Although the box is hit two pixels outside, the height-0 line is missed two pixels below it,
    // at y 52, and hit only one pixel below.
    QTest::newRow("just below the line") << QPoint(205, 51) << true;
    QTest::newRow("below the line's reach") << QPoint(205, 52) << false;
}

void TestEditingSelection::hitTest()
{
    QFETCH(QPoint, point);
    QFETCH(bool, hit);
    QCOMPARE(geo::hitTest({QRect(100, 50, 80, 40), QRect(200, 50, 10, 0)}, point), hit);
}

// A grip moves only its own edges, each by the matching component of delta; the move grip shifts
// the whole rectangle.
void TestEditingSelection::draggedRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("grip");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");

    const QRect r(100, 50, 80, 40);
    QTest::newRow("move by exactly the pointer")
        << r << 0 << QPoint(10, 10) << QRect(110, 60, 80, 40);
    // Top-left by (-5, -6) takes the left edge from 100 to 95 and the top from 50 to 44, while the
    // right edge (180) and bottom (90) stay, giving 85 x 46.
    QTest::newRow("top-left") << r << 1 << QPoint(-5, -6) << QRect(95, 44, 85, 46);
    QTest::newRow("top-right") << r << 2 << QPoint(5, 6) << QRect(100, 56, 85, 34);
    QTest::newRow("bottom-left") << r << 3 << QPoint(5, 6) << QRect(105, 50, 75, 46);
    // Widens by exactly 10 and keeps the height.
    QTest::newRow("bottom-right +10") << r << 4 << QPoint(10, 0) << QRect(100, 50, 90, 40);
    QTest::newRow("top") << r << 5 << QPoint(3, -4) << QRect(100, 46, 80, 44);
    QTest::newRow("left") << r << 6 << QPoint(-7, 3) << QRect(93, 50, 87, 40);
    QTest::newRow("bottom") << r << 7 << QPoint(3, 9) << QRect(100, 50, 80, 49);
    QTest::newRow("right +10") << r << 8 << QPoint(10, 0) << QRect(100, 50, 90, 40);
    QTest::newRow("right ignores vertical") << r << 8 << QPoint(10, 7) << QRect(100, 50, 90, 40);
    // The minimum size keeps the edge opposite the grip.
    QTest::newRow("right past the left edge") << r << 8 << QPoint(-100, 0) << QRect(100, 50, 5, 40);
    // Moving left by +100 would pass the right edge at 180. The width stops at 5 with the right
    // edge kept, so x becomes 175.
    QTest::newRow("left past the right edge") << r << 6 << QPoint(100, 0) << QRect(175, 50, 5, 40);
    QTest::newRow("top past the bottom") << r << 5 << QPoint(0, 60) << QRect(100, 85, 80, 5);
    // 40 - 38 would leave a height of 2, which is raised to the minimum of 5.
    QTest::newRow("bottom to 2 high") << r << 7 << QPoint(0, -38) << QRect(100, 50, 80, 5);
    QTest::newRow("bottom to 5 high") << r << 7 << QPoint(0, -35) << QRect(100, 50, 80, 5);
    // Both axes clamp, so the corner stops 5 short of the kept right and bottom edges, at (175,
    // 85).
    QTest::newRow("top-left collapsed") << r << 1 << QPoint(200, 200) << QRect(175, 85, 5, 5);
    QTest::newRow("bottom-right collapsed") << r << 4 << QPoint(-200, -200) << QRect(100, 50, 5, 5);
    // A line thinner than the minimum keeps its thickness unless the grip makes it thicker.
    const QRect line(100, 50, 80, 2);
    QTest::newRow("thin line, bottom up") << line << 7 << QPoint(0, -1) << line;
    QTest::newRow("thin line, top down") << line << 5 << QPoint(0, 1) << line;
    // Pulling the bottom down makes the line thicker, so the height goes from 2 to 3.
    QTest::newRow("thin line, bottom down") << line << 7 << QPoint(0, 1) << QRect(100, 50, 80, 3);
    QTest::newRow("thin line, right") << line << 8 << QPoint(10, 0) << QRect(100, 50, 90, 2);
    // A move never touches the size, so the thickness of 2 is kept.
    QTest::newRow("thin line, move") << line << 0 << QPoint(-1, -1) << QRect(99, 49, 80, 2);
}

void TestEditingSelection::draggedRect()
{
    QFETCH(QRect, rect);
    QFETCH(int, grip);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    QCOMPARE(geo::draggedRect(Grip(grip), rect, delta), expected);
    // At 100 % and without a grid a drag of the selection is the same.
    QCOMPARE(geo::dragSelection({rect}, Grip(grip), delta, 100), std::vector<QRect> {expected});
}

// The zooms include 33 and 101, where screen pixels and model pixels do not divide evenly.
void TestEditingSelection::dragAtZoomThereAndBack_data()
{
    QTest::addColumn<int>("zoom");
    for (int zoom : {60, 100, 150, 300, 33, 101})
        QTest::addRow("%d %%", zoom) << zoom;
}

void TestEditingSelection::dragAtZoomThereAndBack()
{
    QFETCH(int, zoom);
    const std::vector<QRect> objects {
        QRect(0, 0, 1, 1), QRect(13, 7, 80, 41), QRect(101, 57, 3, 100), QRect(-5, 233, 77, 9)};
    // dx steps by 2 from -25 and dy by 3 from -12, covering odd, negative and zero pointer
    // movements.
    for (int dx = -25; dx <= 25; dx += 2) {
        for (int dy = -12; dy <= 12; dy += 3) {
            const QPoint delta(dx, dy);
            // The whole selection moved.
            const std::vector<QRect> moved = geo::dragSelection(objects, Grip::Move, delta, zoom);
            // The first object's shift is taken for all of them; the loop then requires every
            // object to move by exactly that amount, so their layout is kept.
            const QPoint shift = moved[0].topLeft() - objects[0].topLeft();
            for (size_t i = 0; i < objects.size(); ++i) {
                QCOMPARE(moved[i], objects[i].translated(shift));
                // It lands within a screen pixel of where the pointer put it.
                const QPoint wanted = ZoomMapping::toScreen(objects[i], zoom).topLeft() + delta;
                const QPoint landed = ZoomMapping::toScreen(moved[i], zoom).topLeft();
                QVERIFY2(qAbs(landed.x() - wanted.x()) <= 1 && qAbs(landed.y() - wanted.y()) <= 1,
                    qPrintable(QStringLiteral("object %1 by (%2, %3)").arg(i).arg(dx).arg(dy)));
            }
            // Dragging back by the opposite pointer movement must restore the model rectangles
            // exactly, with no drift from rounding.
            QCOMPARE(geo::dragSelection(moved, Grip::Move, -delta, zoom), objects);

            // Each grip on one object (large enough for the minimum size never to stop it):
            // only its edges move, and back again restores it.
            for (int grip : allGrips()) {
                // At 33 % a 25-pixel movement is about 76 model pixels, far from shrinking 300 x
                // 200 down to the minimum.
                const QRect object(13, 7, 300, 200);
                const std::vector<QRect> dragged
                    = geo::dragSelection({object}, Grip(grip), delta, zoom);
                verifyUnmovedEdges(Grip(grip), object, dragged[0]);
                QCOMPARE(geo::dragSelection(dragged, Grip(grip), -delta, zoom),
                    std::vector<QRect> {object});
            }
        }
    }
}

// step is the grid spacing in model pixels. The screen delta is scaled by the zoom before
// snapping: at 150 % a 33-pixel movement is 22 model pixels.
void TestEditingSelection::dragSnapsToGrid_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("grip");
    QTest::addColumn<QPoint>("screenDelta");
    QTest::addColumn<QList<QRect>>("before");
    QTest::addColumn<QList<QRect>>("after");

    const QList<QRect> one {QRect(16, 13, 40, 20)};
    const QList<QRect> two {QRect(16, 13, 40, 20), QRect(30, 50, 10, 10)};
    QTest::newRow("move right, nearest multiple")
        << 100 << 8.0 << 0 << QPoint(5, 0) << one << QList<QRect> {QRect(24, 13, 40, 20)};
    // 16 + 3 = 19, which snaps back to 16.
    QTest::newRow("move less than half a step") << 100 << 8.0 << 0 << QPoint(3, 0) << one << one;
    // Halfway: the edge stays on the side it came from.
    QTest::newRow("move half a step") << 100 << 8.0 << 0 << QPoint(4, 0) << one << one;
    // The top (13) is off the grid but the pointer did not move up or down.
    QTest::newRow("unmoved axis keeps off-grid top")
        << 100 << 8.0 << 0 << QPoint(21, 0) << one << QList<QRect> {QRect(40, 13, 40, 20)};
    // 13 + 1 = 14, which snaps to 16.
    QTest::newRow("move down snaps the top")
        << 100 << 8.0 << 0 << QPoint(0, 1) << one << QList<QRect> {QRect(16, 16, 40, 20)};
    // The union's corner snaps and both objects follow by the same amount.
    QTest::newRow("two objects follow the union")
        << 100 << 8.0 << 0 << QPoint(-3, 6) << two
        << QList<QRect> {QRect(16, 16, 40, 20), QRect(30, 53, 10, 10)};
    // At 150 % a 33-pixel movement is 22 model pixels: 38 goes to 40 (step 8).
    QTest::newRow("move at 150 %")
        << 150 << 8.0 << 0 << QPoint(33, 0) << one << QList<QRect> {QRect(40, 13, 40, 20)};
    // At 60 % a 7-pixel movement is 11.67 model pixels: 27.67 goes to 24.
    QTest::newRow("move at 60 %") << 60 << 8.0 << 0 << QPoint(7, 0) << one
                                  << QList<QRect> {QRect(24, 13, 40, 20)};
    // The right edge (56) goes from 63 to 64; the bottom is not moved.
    QTest::newRow("right grip") << 100 << 8.0 << 8 << QPoint(7, 5) << one
                                << QList<QRect> {QRect(16, 13, 48, 20)};
    // The top goes from 13 + 10 to 24 and the bottom stays at 33.
    QTest::newRow("top grip") << 100 << 8.0 << 5 << QPoint(0, 10) << one
                              << QList<QRect> {QRect(16, 24, 40, 9)};
    // At 300 % 27 screen pixels are 9 model pixels. The right edge 56 + 9 = 65 snaps to 64 (width
    // 48), and the bottom 33 + 9 = 42 snaps to 40 (height 27).
    QTest::newRow("bottom-right grip")
        << 300 << 8.0 << 4 << QPoint(27, 27) << one << QList<QRect> {QRect(16, 13, 48, 27)};
    // Snapping cannot take the grip below the minimum size.
    QTest::newRow("left grip to the minimum")
        << 100 << 8.0 << 6 << QPoint(37, 0) << one << QList<QRect> {QRect(51, 13, 5, 20)};
    // A millimetre grid: multiples of 3.7795 rounded to whole pixels (11 x step = 41.57).
    QTest::newRow("millimetre grid")
        << 100 << 96.0 / 25.4 << 0 << QPoint(25, 0) << one << QList<QRect> {QRect(42, 13, 40, 20)};
}

// Passing step turns snapping on. In the left grip row, 16 + 37 = 53 would snap to 56 and leave a
// width of 0, so the minimum of 5 puts x at 51.
void TestEditingSelection::dragSnapsToGrid()
{
    QFETCH(int, zoom);
    QFETCH(double, step);
    QFETCH(int, grip);
    QFETCH(QPoint, screenDelta);
    QFETCH(QList<QRect>, before);
    QFETCH(QList<QRect>, after);
    QCOMPARE(
        geo::dragSelection(toVector(before), Grip(grip), screenDelta, zoom, step), toVector(after));
}

void TestEditingSelection::dragOnGridThereAndBack_data()
{
    QTest::addColumn<int>("zoom");
    for (int zoom : {60, 100, 150, 300})
        QTest::addRow("%d %%", zoom) << zoom;
}

void TestEditingSelection::dragOnGridThereAndBack()
{
    QFETCH(int, zoom);
    // A grid of 8 model pixels, on which both objects start.
    const double step = 8;
    // Both objects start with their edges on the grid.
    const std::vector<QRect> objects {QRect(16, 24, 40, 16), QRect(64, 8, 8, 48)};
    for (int dx = -40; dx <= 40; ++dx) {
        // dy is -dx / 2 with integer division toward zero, so dx 7 gives dy -3 and the pointer
        // moves diagonally by uneven amounts.
        const QPoint delta(dx, -dx / 2);
        const std::vector<QRect> moved = geo::dragSelection(objects, Grip::Move, delta, zoom, step);
        const QRect all = geo::boundsUnion(moved);
        // The union's top-left corner must land on the grid at every zoom and every delta.
        QCOMPARE(all.x() % 8, 0);
        QCOMPARE(all.y() % 8, 0);
        // Both objects shift by the same amount, so the distance between them is unchanged.
        QCOMPARE(
            moved[1].topLeft() - moved[0].topLeft(), objects[1].topLeft() - objects[0].topLeft());
        QCOMPARE(geo::dragSelection(moved, Grip::Move, -delta, zoom, step), objects);

        const std::vector<QRect> stretched
            = geo::dragSelection({objects[0]}, Grip::BottomRight, delta, zoom, step);
        const QRect r = stretched[0];
        // The exclusive right and bottom edges are checked; an edge held at the minimum size may
        // stay off the grid.
        QVERIFY((r.x() + r.width()) % 8 == 0 || r.width() == geo::MinimumSize);
        QVERIFY((r.y() + r.height()) % 8 == 0 || r.height() == geo::MinimumSize);
        // Going back is checked only when neither side hit the minimum, because clamping to 5
        // loses how far the pointer went.
        if (r.width() > geo::MinimumSize && r.height() > geo::MinimumSize) {
            QCOMPARE(geo::dragSelection(stretched, Grip::BottomRight, -delta, zoom, step),
                std::vector<QRect> {objects[0]});
        }
    }
}

// step is the change in pixels. With resize false it moves the objects; with resize true it
// changes width and height, and the top-left stays.
void TestEditingSelection::nudge_data()
{
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<bool>("resize");
    QTest::addColumn<QList<QRect>>("after");

    // Objects (10, 10) 20 x 6 and (40, 0) 3 x 30 (a thin line).
    QTest::newRow("move left") << QPoint(-1, 0) << false
                               << QList<QRect> {QRect(9, 10, 20, 6), QRect(39, 0, 3, 30)};
    QTest::newRow("move down") << QPoint(0, 1) << false
                               << QList<QRect> {QRect(10, 11, 20, 6), QRect(40, 1, 3, 30)};
    // Positions may go below 0: the line's top moves to -1.
    QTest::newRow("move up beyond 0")
        << QPoint(0, -1) << false << QList<QRect> {QRect(10, 9, 20, 6), QRect(40, -1, 3, 30)};
    QTest::newRow("wider") << QPoint(1, 0) << true
                           << QList<QRect> {QRect(10, 10, 21, 6), QRect(40, 0, 4, 30)};
    // Narrowing stops at 5, and the line, already only 3 wide, keeps its width; the 20-wide object
    // loses one pixel.
    QTest::newRow("narrower, the line stays")
        << QPoint(-1, 0) << true << QList<QRect> {QRect(10, 10, 19, 6), QRect(40, 0, 3, 30)};
    QTest::newRow("taller") << QPoint(0, 1) << true
                            << QList<QRect> {QRect(10, 10, 20, 7), QRect(40, 0, 3, 31)};
    // Height 6 goes to 5, and the line's height goes from 30 to 29.
    QTest::newRow("shorter, down to 5")
        << QPoint(0, -1) << true << QList<QRect> {QRect(10, 10, 20, 5), QRect(40, 0, 3, 29)};
}

void TestEditingSelection::nudge()
{
    QFETCH(QPoint, step);
    QFETCH(bool, resize);
    QFETCH(QList<QRect>, after);
    const std::vector<QRect> objects {QRect(10, 10, 20, 6), QRect(40, 0, 3, 30)};
    QCOMPARE(geo::nudgeSelection(objects, step, resize), toVector(after));
    // Shorter again: 5 is the least a nudge leaves.
    if (resize && step == QPoint(0, -1)) {
        QCOMPARE(geo::nudgeSelection(toVector(after), step, resize)[0], QRect(10, 10, 20, 5));
    }
}

// clamped is the part of delta that is allowed, so that the frame, or the edges the grip moves,
// stay inside area.
void TestEditingSelection::clampDelta_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<int>("grip");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("clamped");

    // The frame of (100, 50) 80 x 40 reaches to x 183 and y 93 (exclusive).
    const QRect f(98, 48, 85, 45);
    // The work area is 400 x 300 at the origin.
    const QRect area(0, 0, 400, 300);
    QTest::newRow("move inside") << f << 0 << QPoint(10, -10) << area << QPoint(10, -10);
    // The frame's right edge at 183 can travel to 400, so x stops at 217.
    QTest::newRow("move stops at the right edge")
        << f << 0 << QPoint(500, 0) << area << QPoint(217, 0);
    // The bottom edge at 93 can travel to 300, so y stops at 207.
    QTest::newRow("move stops at the bottom") << f << 0 << QPoint(0, 500) << area << QPoint(0, 207);
    // The left and top edges stop at 0, which allows -98 and -48.
    QTest::newRow("move stops top-left")
        << f << 0 << QPoint(-500, -500) << area << QPoint(-98, -48);
    // The right grip clamps only x; y passes through unchanged.
    QTest::newRow("right grip stops at the edge")
        << f << 8 << QPoint(500, 500) << area << QPoint(217, 500);
    QTest::newRow("left grip stops at the left")
        << f << 6 << QPoint(-500, 0) << area << QPoint(-98, 0);
    // The left edge at 98 may travel as far as the area's right edge at 400, a delta of 302.
    QTest::newRow("left grip across the area")
        << f << 6 << QPoint(500, 0) << area << QPoint(302, 0);
    QTest::newRow("bottom-right grip") << f << 4 << QPoint(500, 500) << area << QPoint(217, 207);
    // The top grip lets x -3 through and stops the top edge at 48 once it reaches 0.
    QTest::newRow("top grip") << f << 5 << QPoint(-3, -100) << area << QPoint(-3, -48);
    // With the area at (50, 20), the left edge 98 stops at 50 (-48) and the top edge 48 stops at
    // 20 (-28).
    QTest::newRow("area not at the origin")
        << f << 0 << QPoint(-100, -100) << QRect(50, 20, 400, 300) << QPoint(-48, -28);
    // A frame already over the edge may come back but not go further out.
    const QRect over(380, 48, 85, 45);
    // The right edge of over is at 465, already past 400, so moving further right gives 0 rather
    // than a negative delta.
    QTest::newRow("over the edge, further out")
        << over << 0 << QPoint(10, 0) << area << QPoint(0, 0);
    QTest::newRow("over the edge, back in")
        << over << 0 << QPoint(-10, 0) << area << QPoint(-10, 0);
}

void TestEditingSelection::clampDelta()
{
    QFETCH(QRect, frame);
    QFETCH(int, grip);
    QFETCH(QPoint, delta);
    QFETCH(QRect, area);
    QFETCH(QPoint, clamped);
    QCOMPARE(geo::clampDelta(frame, Grip(grip), delta, area), clamped);
}

// QTEST_GUILESS_MAIN supplies a main() that runs this class without a GUI application. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestEditingSelection)
#include "tst_editing_selection.moc"
