// The media a label page goes out on: read from a queue's PPD, chosen by the page's size as
// the stock runs through the printer, and refused when the page cannot fit the queue's stock.
#include "printing/QueueMedia.h"

#include <QtTest>

using namespace quill;


namespace {

// Lines as the ptouch (QL-800), DYMO and Zebra drivers and an office PPD write them.
const QByteArray QlPpd = R"(*PPD-Adobe: "4.3"
*MaxMediaWidth: 100000
*CustomPageSize True: "pop pop pop"
*ParamCustomPageSize Width: 1 points 36 100000
*ParamCustomPageSize Height: 2 points 36 100000
*PaperDimension 29x90mm/29mm x 90mm (1.1" x 3.5"): "82 255"
*PaperDimension 62mm/62mm (2.4"): "176 284"
*PaperDimension 62x29mm/62mm x 29mm (2.3" x 1.1"): "176 82"
*PaperDimension 62x100mm/62mm x 100mm (2.3" x 3.9"): "176 283"
)";
// The DYMO sizes carry fractional points, so in millimetres they fall a little short of the label.
// For example, w102h252 is 101.28 x 251.04 pt, which is 35.73 x 88.56 mm, and the 36 x 89 mm rows
// below still match it within half a millimetre.
const QByteArray DymoPpd = R"(*PaperDimension w102h252/30321 Large Address: "101.28 251.04"
*PaperDimension w79h252/30252 Address: "78.96 252.00"
*PaperDimension w154h7680/Banner: "153.12 7680.00"
)";
// Lists A4 among the label sizes, and lists 2 x 4 in and 4 x 2 in as separate entries. The first
// figure of each is the width across the head, so 288 pt = 101.6 mm across for w288h144.
const QByteArray ZebraPpd = R"(*PaperDimension A4/A4: "595 842"
*PaperDimension w144h288/2.00x4.00": "144 288"
*PaperDimension w288h144/4.00x2.00": "288 144"
*PaperDimension w288h432/4.00x6.00": "288 432"
)";
// Only sheet sizes and no CustomPageSize line: the office case for the mismatch check and for
// label-printer detection.
const QByteArray OfficePpd = R"(*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A5/A5: "420 595"
*PaperDimension EnvDL/Envelope DL: "312 624"
)";

// Each test parses its PPD text afresh through this; an empty QByteArray gives the media of a
// queue without a PPD.
QueueMedia media(const QByteArray &ppd)
{
    return parsePpdMedia(ppd);
}

} // namespace

// Each slot with a _data twin runs once for every row that twin adds, fetching its columns by
// name.
class TestQueueMedia : public QObject {
    Q_OBJECT

private slots:
    void parsesSizesAndCustomRange();
    void choosesTheStockAsItRuns_data();
    void choosesTheStockAsItRuns();
    void keepsTheChosenFeedDirection_data();
    void keepsTheChosenFeedDirection();
    void namedMediaTurnsTheDesign();
    void paperMismatch_data();
    void paperMismatch();
    void labelPrinters_data();
    void labelPrinters();
};

void TestQueueMedia::parsesSizesAndCustomRange()
{
    const QueueMedia ql = media(QlPpd);
    QCOMPARE(ql.sizes.size(), 4);
    // Sizes keep the PPD's order and are named by the text before the slash.
    QCOMPARE(ql.sizes.at(0).name, QStringLiteral("29x90mm"));
    // Points become millimetres as pt x 25.4 / 72: 82 pt is 28.93 mm, so ten times it rounds to
    // 289, and 255 pt is 89.96 mm, rounding to 900.
    QCOMPARE(qRound(ql.sizes.at(0).width * 10), 289);   // 82 pt across
    QCOMPARE(qRound(ql.sizes.at(0).length * 10), 900);  // 255 pt along
    // The QL text has a CustomPageSize True line; the DYMO text has none, so its customSizes stays
    // false.
    QVERIFY(ql.customSizes);
    // The QL text allows custom widths up to 100000 points; only a bound over 1000 is checked.
    QVERIFY(ql.customMaxWidth > 1000.0);
    QCOMPARE(media(DymoPpd).sizes.at(0).name, QStringLiteral("w102h252"));
    QVERIFY(!media(DymoPpd).customSizes);
}

// Rows give the page's width and height in millimetres, the entry expected, whether the design is
// turned onto it, and the width that then runs across the head.
void TestQueueMedia::choosesTheStockAsItRuns_data()
{
    QTest::addColumn<QByteArray>("ppd");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<double>("across");
    // A 4 x 2 in label runs 4 in across a 4 in head: the listed w288h144, not w144h288.
    QTest::newRow("zebra 4x2 in") << ZebraPpd << 101.6 << 50.8 << "w288h144" << false << 101.6;
    // The same label upright matches w144h288, whose 144 pt width is 50.8 mm.
    QTest::newRow("zebra 2x4 in") << ZebraPpd << 50.8 << 101.6 << "w144h288" << false << 50.8;
    // 62 x 40 mm is listed nowhere: a custom size, its width across the head.
    QTest::newRow("62x40 on tape") << QlPpd << 62.0 << 40.0 << "Custom.62x40mm" << false << 62.0;
    // A DK 29 x 90 label designed lying down: the roll's own entry, the design turned onto it.
    QTest::newRow("90x29 on DK 29x90") << QlPpd << 90.0 << 29.0 << "29x90mm" << true << 28.93;
    // Within half a millimetre, the closest entry: the die-cut 62x100 before the tape's 62mm.
    QTest::newRow("closest entry") << QlPpd << 61.98 << 100.0 << "62x100mm" << false << 62.09;
    // 36 x 89 mm is within half a millimetre of w102h252 upright; lying as 89 x 36, the design is
    // turned so that 35.73 mm still runs across.
    QTest::newRow("dymo 99012 stored portrait") << DymoPpd << 36.0 << 89.0 << "w102h252" << false << 35.73;
    QTest::newRow("dymo 99012 lying") << DymoPpd << 89.0 << 36.0 << "w102h252" << true << 35.73;
    // 36.4 mm is 0.67 mm wider than 35.73, past the allowance, so a custom size named width x
    // height in millimetres is chosen, even though this PPD has no CustomPageSize line.
    QTest::newRow("0.6 mm off is custom") << DymoPpd << 36.4 << 89.0 << "Custom.36.4x89mm" << false << 36.4;
    // With nothing parsed, the page becomes a custom size as designed.
    QTest::newRow("no PPD") << QByteArray() << 50.8 << 25.4 << "Custom.50.8x25.4mm" << false << 50.8;
}

// In the closest-entry row, 62x100mm is 176 x 283 pt = 62.09 x 99.84 mm and 62mm is 176 x 284 pt =
// 62.09 x 100.19 mm. Both lie within half a millimetre of 61.98 x 100, and the smaller length gap
// (0.16 against 0.19) picks 62x100mm.
void TestQueueMedia::choosesTheStockAsItRuns()
{
    QFETCH(QByteArray, ppd);
    QFETCH(double, width);
    QFETCH(double, height);
    // Called without a direction; the 90x29 row gives the same choice as the Auto row of the next
    // test.
    const MediaChoice chosen = chooseMedia(media(ppd), width, height);
    QTEST(chosen.name, "name");
    QTEST(chosen.turned, "turned");
    QFETCH(double, across);
    // Across widths come from points and are compared within 0.01 mm; for example, 176 pt is 62.09
    // mm.
    QVERIFY2(qAbs(chosen.width - across) < 0.01, qPrintable(QString::number(chosen.width)));
}

void TestQueueMedia::keepsTheChosenFeedDirection_data()
{
    QTest::addColumn<QByteArray>("ppd");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<FeedDirection>("direction");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("along");
    // Auto may turn the design onto a listed entry. Upright never turns it. Turned always does,
    // falling back to a custom size when no entry fits that way.
    const auto Auto = FeedDirection::Auto, Upright = FeedDirection::Upright, Turned = FeedDirection::Turned;
    // A 90 x 29 design: the DK 29x90 roll turned, unless the user wants it upright.
    QTest::newRow("90x29 auto") << QlPpd << 90.0 << 29.0 << Auto << "29x90mm" << true << 28.93 << 89.96;
    QTest::newRow("90x29 turned") << QlPpd << 90.0 << 29.0 << Turned << "29x90mm" << true << 28.93 << 89.96;
    // Upright keeps 90 mm across, which no QL entry lists, so the result is a custom size with the
    // design's own width first.
    QTest::newRow("90x29 upright: custom as designed") << QlPpd << 90.0 << 29.0 << Upright << "Custom.90x29mm" << false << 90.0 << 29.0;
    // A 29 x 90 design is the roll's own entry upright; turned it lies along the feed.
    QTest::newRow("29x90 upright") << QlPpd << 29.0 << 90.0 << Upright << "29x90mm" << false << 28.93 << 89.96;
    // Turning a 29 x 90 design lays 90 mm across the head, and the custom name gives the across
    // size first: 90x29.
    QTest::newRow("29x90 turned: custom turned") << QlPpd << 29.0 << 90.0 << Turned << "Custom.90x29mm" << true << 90.0 << 29.0;
    // 62 x 29 is listed upright only: turned, its 29 mm height runs across the head.
    QTest::newRow("62x29 upright") << QlPpd << 62.0 << 29.0 << Upright << "62x29mm" << false << 62.09 << 28.93;
    // Turned, 29 mm runs across, and no entry is 29 mm wide by 62 mm long, so the custom size
    // 29x62 is chosen.
    QTest::newRow("62x29 turned: custom 29x62") << QlPpd << 62.0 << 29.0 << Turned << "Custom.29x62mm" << true << 29.0 << 62.0;
    // Without a PPD, turning still swaps the two sizes: 25.4 across and 50.8 along.
    QTest::newRow("no PPD, turned") << QByteArray() << 50.8 << 25.4 << Turned << "Custom.25.4x50.8mm" << true << 25.4 << 50.8;
}

void TestQueueMedia::keepsTheChosenFeedDirection()
{
    QFETCH(QByteArray, ppd);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(FeedDirection, direction);
    const MediaChoice chosen = chooseMedia(media(ppd), width, height, direction);
    QTEST(chosen.name, "name");
    QTEST(chosen.turned, "turned");
    QFETCH(double, across);
    QFETCH(double, along);
    // Length is the size along the feed, e.g. 255 pt = 89.96 mm for 29x90mm; both sizes must lie
    // within 0.01 mm.
    QVERIFY2(qAbs(chosen.width - across) < 0.01 && qAbs(chosen.length - along) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(chosen.width).arg(chosen.length)));
}

void TestQueueMedia::namedMediaTurnsTheDesign()
{
    const QueueMedia ql = media(QlPpd);
    // namedMedia finds the entry by name and sets turned when the design's width and height lie
    // the other way to that entry.
    const auto lying = namedMedia(ql, QStringLiteral("29x90mm"), 90.0, 29.0);
    QVERIFY(lying);
    QVERIFY(lying->turned);
    const auto standing = namedMedia(ql, QStringLiteral("29x90mm"), 29.0, 90.0);
    QVERIFY(standing && !standing->turned);
    // A4 is not in the QL list, so nothing comes back.
    QVERIFY(!namedMedia(ql, QStringLiteral("A4"), 29.0, 90.0));
}

// A4 is refused on the QL either way, even though its 595 pt width is inside the QL's custom
// range. A 62 x 500 mm label is accepted, as is A4 wherever the PPD lists it, and no PPD refuses
// nothing.
void TestQueueMedia::paperMismatch_data()
{
    QTest::addColumn<QByteArray>("ppd");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("refused");
    QTest::newRow("A4 to a 62 mm roll") << QlPpd << 210.0 << 297.0 << true;
    QTest::newRow("A4 lying to a 62 mm roll") << QlPpd << 297.0 << 210.0 << true;
    QTest::newRow("A4 to a DYMO") << DymoPpd << 210.0 << 297.0 << true;
    QTest::newRow("62x40 to a 62 mm roll") << QlPpd << 62.0 << 40.0 << false;
    QTest::newRow("long tape label") << QlPpd << 62.0 << 500.0 << false;
    QTest::newRow("A4 to a Zebra that lists A4") << ZebraPpd << 210.0 << 297.0 << false;
    QTest::newRow("A4 to an office printer") << OfficePpd << 210.0 << 297.0 << false;
    QTest::newRow("no PPD says nothing") << QByteArray() << 210.0 << 297.0 << false;
}

void TestQueueMedia::paperMismatch()
{
    QFETCH(QByteArray, ppd);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, refused);
    const QueueMedia m = media(ppd);
    // Each function returns a message that is empty when the page is accepted, and both must agree
    // on every row.
    QCOMPARE(!quill::paperMismatch(m, width, height).isEmpty(), refused);
    QCOMPARE(!paperMismatchKorean(m, width, height).isEmpty(), refused);
}

// A PPD listing A4 among label sizes still counts as a label printer; an office PPD or none does
// not.
void TestQueueMedia::labelPrinters_data()
{
    QTest::addColumn<QByteArray>("ppd");
    QTest::addColumn<bool>("label");
    QTest::addColumn<QPointF>("offsets");
    QTest::newRow("QL") << QlPpd << true << QPointF(0, 0);
    QTest::newRow("DYMO") << DymoPpd << true << QPointF(0, 0);
    QTest::newRow("Zebra listing A4 among labels") << ZebraPpd << true << QPointF(0, 0);
    QTest::newRow("office") << OfficePpd << false << QPointF(1.0, 0.5);
    QTest::newRow("no PPD") << QByteArray() << false << QPointF(1.0, 0.5);
}

void TestQueueMedia::labelPrinters()
{
    QFETCH(QByteArray, ppd);
    QFETCH(bool, label);
    QCOMPARE(media(ppd).isLabelPrinter(), label);
    // defaultPrintOffsets depends only on the label flag: zero for label printers and (1.0, 0.5)
    // otherwise.
    QTEST(defaultPrintOffsets(label), "offsets");
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestQueueMedia)
#include "tst_queue_media.moc"
