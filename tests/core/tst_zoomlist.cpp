// The zoom box's list: reading typed zooms, stepping in and out, the list and menu values.
#include "editing/ZoomList.h"

#include "document/WorkLabelPainter.h"
#include "document/ZR_WorkLabel.h"

#include <QtTest>

using namespace quill;

class TestZoomList : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void stepping_data();
    void stepping();
    void listTexts();
    void fitZoom_data();
    void fitZoom();
    void startZoom_data();
    void startZoom();
};

void TestZoomList::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zoom"); // 0: refused

    // Accepted forms: digits alone, or digits followed by one percent sign with or without a blank
    // before it. Blanks around the whole text are ignored, and 10 and 1000 are both accepted as
    // bounds.
    QTest::newRow("list entry") << "150 %" << 150;
    QTest::newRow("bare number") << "150" << 150;
    QTest::newRow("percent without blank") << "150%" << 150;
    QTest::newRow("blanks around") << "  75 %  " << 75;
    QTest::newRow("lowest") << "10" << 10;
    QTest::newRow("highest") << "1000 %" << 1000;
    QTest::newRow("leading zeros") << "0080" << 80;
    // From here on every row expects refusal: values outside 10..1000, signs, extra characters,
    // fractions, an empty text and non-ASCII digits.
    QTest::newRow("below range") << "9" << 0;
    QTest::newRow("zero") << "0 %" << 0;
    QTest::newRow("above range") << "1001" << 0;
    // Fourteen digits do not fit in an int, so the reading must refuse such a number rather than
    // produce some other value from it.
    QTest::newRow("huge") << "99999999999999" << 0;
    QTest::newRow("negative") << "-50" << 0;
    QTest::newRow("plus sign") << "+50" << 0;
    // Reading only the first characters would take these as 15, 100 and 12.
    QTest::newRow("letter inside") << "15O" << 0;
    QTest::newRow("four characters") << "1005" << 0;
    QTest::newRow("trailing text") << "120 %x" << 0;
    QTest::newRow("decimal") << "150.5" << 0;
    QTest::newRow("two percent signs") << "150 %%" << 0;
    QTest::newRow("percent only") << "%" << 0;
    QTest::newRow("empty") << "" << 0;
    // QChar::isDigit is true for full-width digits, so this row requires that only the ASCII
    // digits 0-9 be read.
    QTest::newRow("full-width digits") << QStringLiteral("１５０") << 0;
}

void TestZoomList::parse()
{
    QFETCH(QString, text);
    QFETCH(int, zoom);
    const Result<int> result = ZoomList::parse(text);
    // ok() must agree with the table, where a nonzero expected zoom means the text is accepted.
    QCOMPARE(result.ok(), zoom != 0);
    if (zoom != 0) {
        QCOMPARE(result.value(), zoom);
    } else {
        // The user is told in Korean what is accepted.
        QVERIFY(result.error().message.contains(QStringLiteral("1000")));
        QVERIFY(result.error().message.contains(QStringLiteral("배율")));
    }
}

void TestZoomList::stepping_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("in");  // 0: nothing
    QTest::addColumn<int>("out"); // 0: nothing

    // Zoom in goes to the smallest list entry above the current zoom and zoom out to the largest
    // entry below it. At 100 the neighbours in 60, 80, 100, 150, 200, 250, 300 are 150 and 80.
    QTest::newRow("100") << 100 << 150 << 80;
    QTest::newRow("first entry") << 60 << 80 << 0;
    QTest::newRow("last entry") << 300 << 0 << 250;
    // 140 is not a list entry, yet stepping from it still lands on the list entries on either
    // side.
    QTest::newRow("menu 140 between entries") << 140 << 150 << 100;
    QTest::newRow("menu 180") << 180 << 200 << 150;
    // At 10, below every entry, zoom in jumps to the first entry, 60, and zoom out has nothing to
    // give.
    QTest::newRow("below the list") << 10 << 60 << 0;
    QTest::newRow("above the list") << 1000 << 0 << 300;
    // 61 steps out to 60, so any value strictly above an entry counts as being past it.
    QTest::newRow("just above an entry") << 61 << 80 << 60;
}

void TestZoomList::stepping()
{
    QFETCH(int, current);
    QFETCH(int, in);
    QFETCH(int, out);
    // value_or(0) turns an empty optional into the table's 0, which means there is no step.
    QCOMPARE(ZoomList::zoomIn(current).value_or(0), in);
    QCOMPARE(ZoomList::zoomOut(current).value_or(0), out);
}

void TestZoomList::listTexts()
{
    // The box's list is exactly these seven entries in rising order, each written as the number, a
    // blank and a percent sign.
    QCOMPARE(ZoomList::texts(),
             QStringList({QStringLiteral("60 %"), QStringLiteral("80 %"), QStringLiteral("100 %"),
                          QStringLiteral("150 %"), QStringLiteral("200 %"),
                          QStringLiteral("250 %"), QStringLiteral("300 %")}));
    // Every text the box offers and every View menu item reads back as its own zoom.
    QList<int> all = ZoomList::values() + ZoomList::zoomInMenuValues()
        + ZoomList::zoomOutMenuValues();
    // The round trip requires text() to write each zoom in a form parse() accepts, and every menu
    // value to lie within 10..1000.
    for (int zoom : all)
        QCOMPARE(ZoomList::parse(ZoomList::text(zoom)).value(), zoom);
}

void TestZoomList::fitZoom_data()
{
    // Label sizes are given in inches; the test converts them to pixels at 96 per inch before
    // calling fitZoom.
    QTest::addColumn<double>("widthInches");
    QTest::addColumn<double>("heightInches");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<int>("zoom");

    // A 2.5 x 1.5 inch cell is 240 x 144 pixels at 100 %.
    QTest::newRow("width limits") << 2.5 << 1.5 << QSize(500, 400) << true << 198;
    // At 198 % the cell, its 7-pixel shadow and the margin take exactly 498 pixels.
    QTest::newRow("exactly wide enough") << 2.5 << 1.5 << QSize(498, 400) << true << 198;
    // 497 pixels is one short of the 498 that 198 % needs, so the fit drops to 197.
    QTest::newRow("one pixel short") << 2.5 << 1.5 << QSize(497, 400) << true << 197;
    // The 300-pixel height allows only 192 %, while the 2000-pixel width would allow much more.
    QTest::newRow("height limits") << 2.5 << 1.5 << QSize(2000, 300) << true << 192;
    // Without the 7-pixel shadow, the same 500 x 400 area fits 201 % instead of 198 %.
    QTest::newRow("no shadow, more room") << 2.5 << 1.5 << QSize(500, 400) << false << 201;
    // An A4 sheet of 210 x 297 mm, converted at 25.4 mm per inch.
    QTest::newRow("A4 sheet cell") << 210 / 25.4 << 297 / 25.4 << QSize(1600, 1300) << true << 113;
    // Fitting fills the area: beyond the list's 300 % and below its 60 %, within the zooms a
    // user may type.
    QTest::newRow("large screen beyond 300") << 2.5 << 1.5 << QSize(1000, 700) << true << 403;
    QTest::newRow("tiny area below 60") << 2.5 << 1.5 << QSize(100, 100) << true << 34;
    // Results are clamped to MinZoom and MaxZoom, the same range a user may type.
    QTest::newRow("huge area stops at the highest zoom") << 2.5 << 1.5 << QSize(10000, 10000) << true
                                                         << ZoomList::MaxZoom;
    QTest::newRow("no room stops at the lowest zoom") << 2.5 << 1.5 << QSize(30, 30) << true
                                                      << ZoomList::MinZoom;
    // An empty viewport gives 100 rather than a clamp to MinZoom, and the cross-check below
    // returns early for it.
    QTest::newRow("no area yet") << 2.5 << 1.5 << QSize(0, 0) << true << 100;
}

void TestZoomList::fitZoom()
{
    QFETCH(double, widthInches);
    QFETCH(double, heightInches);
    QFETCH(QSize, viewport);
    QFETCH(bool, shadow);
    QFETCH(int, zoom);
    const int fitted = ZoomList::fitZoom(QSizeF(widthInches * 96, heightInches * 96), viewport, shadow);
    QCOMPARE(fitted, zoom);

    // The work label's own size at that zoom fits and one percent more does not, unless the
    // range of zooms stopped the fit.
    TZR_WorkLabel workLabel;
    workLabel.labelSize().setWidth(widthInches);
    workLabel.labelSize().setHeight(heightInches);
    workLabel.setShadowFlag(shadow);
    // The room is the viewport less FitMargin on the right and bottom only, and the fitted zoom
    // must fit into it for the checks below to pass.
    const QSize room = viewport.shrunkBy(QMargins(0, 0, ZoomList::FitMargin, ZoomList::FitMargin));
    const auto fits = [&](int z) {
        // The size comes from the label painter's side rather than from fitZoom, so the two are
        // checked against each other.
        const QSize size = workLabelScreenSize(workLabel, z);
        return size.width() <= room.width() && size.height() <= room.height();
    };
    // With no area there is nothing to fit, so the 100 % answer is checked only by the comparison
    // above.
    if (viewport.isEmpty())
        return;
    // At MinZoom the label may not fit at all, so fitting is required only above the lowest zoom.
    // Likewise, one more percent is tried only below MaxZoom.
    if (fitted > ZoomList::MinZoom)
        QVERIFY(fits(fitted));
    if (fitted < ZoomList::MaxZoom)
        QVERIFY(!fits(fitted + 1));
}

void TestZoomList::startZoom_data()
{
    QTest::addColumn<int>("stored"); // -1: none
    QTest::addColumn<int>("zoom");

    // A new document, with nothing stored, starts at the fit zoom passed in, here 173.
    QTest::newRow("new document") << -1 << 173;
    QTest::newRow("saved at a chosen zoom") << 150 << 150;
    QTest::newRow("saved at the fit of another screen") << 231 << 231;
    // A stored 100 is treated like nothing stored and gives the fit zoom, while other stored
    // values within range are kept as they are.
    QTest::newRow("written at actual size") << 100 << 173;
    // Stored values outside MinZoom..MaxZoom also fall back to the fit zoom.
    QTest::newRow("damaged: zero") << 0 << 173;
    QTest::newRow("damaged: beyond the range") << 5000 << 173;
    // MinZoom itself is accepted, so the range is inclusive at the bottom.
    QTest::newRow("lowest accepted") << ZoomList::MinZoom << ZoomList::MinZoom;
}

void TestZoomList::startZoom()
{
    QFETCH(int, stored);
    QFETCH(int, zoom);
    // Maps the table's -1 to an empty optional, and any other value to a stored zoom.
    const std::optional<int> kept = stored < 0 ? std::nullopt : std::optional<int>(stored);
    QCOMPARE(ZoomList::startZoom(kept, 173), zoom);
}

QTEST_GUILESS_MAIN(TestZoomList)
#include "tst_zoomlist.moc"
