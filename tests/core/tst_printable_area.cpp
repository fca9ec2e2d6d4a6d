// The printable area of label stock: the unprintable margins a PPD gives each media (turned
// with a design drawn turned), and the objects whose ink a label printer would not print,
// measured from what they draw rather than from their boxes.
#include "document/LabelDocument.h"
#include "document/LabelPage.h"
#include "document/ZR_LabelSize.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"
#include "printing/PrintableArea.h"
#include "printing/QueueMedia.h"

#include <QtTest>

using namespace quill;

namespace {

constexpr double MmPerPixel = 25.4 / 96.0;

// Lines as the ptouch (QL-800) and DYMO drivers write them.
const QByteArray QlPpd = R"(*HWMargins: 4.32 8.40 4.32 8.4
*CustomPageSize True: "pop pop pop"
*ParamCustomPageSize Width: 1 points 36 100000
*ParamCustomPageSize Height: 2 points 36 100000
*PaperDimension 29x90mm/29mm x 90mm (1.1" x 3.5"): "82 255"
*ImageableArea 29x90mm/29mm x 90mm (1.1" x 3.5"): "4.32 8.40 77.68 246.60"
*PaperDimension 62x29mm/62mm x 29mm (2.3" x 1.1"): "176 82"
*ImageableArea 62x29mm/62mm x 29mm (2.3" x 1.1"): "4.32 8.40 171.68 73.60"
)";
const QByteArray DymoPpd = R"(*ImageableArea w79h252/30252 Address: "4.32 4.32 76.08 235.44"
*PaperDimension w79h252/30252 Address: "78.96 252.00"
)";

// A one-label roll page of 62 x 29 mm.
std::unique_ptr<LabelDocument> rollDocument()
{
    TZR_LabelSize sheet;
    sheet.setRows(1);
    sheet.setColumns(1);
    sheet.setWidth(62.0 / 25.4);
    sheet.setHeight(29.0 / 25.4);
    sheet.setPageWidth(62.0 / 25.4);
    sheet.setPageHeight(29.0 / 25.4);
    sheet.setPaper(QStringLiteral("롤 라벨"));
    auto document = std::make_unique<LabelDocument>();
    const Status made = document->newDocument(sheet);
    Q_ASSERT(made.ok());
    return document;
}

// The printable area in 100 % pixels of the label (whole pixels so that an object can touch
// it exactly) as the unprintable margins of the 62 x 29 mm page.
const QRect PrintablePx(6, 11, 222, 87);

QMarginsF unprintableOf(const QRect &px)
{
    return QMarginsF(px.left() * MmPerPixel, px.top() * MmPerPixel,
                     62.0 - (px.x() + px.width()) * MmPerPixel,
                     29.0 - (px.y() + px.height()) * MmPerPixel);
}

std::unique_ptr<LabelObject> filledBox(const QRect &bounds, TColor colour)
{
    auto shape = std::make_unique<TZR_VantorShape>();
    shape->setBounds(bounds);
    shape->setShape(mstRectangle);
    shape->setBrushStyle(0); // solid
    shape->setBrushColor(colour);
    shape->setPenColor(colour);
    return shape;
}

// A text turned a quarter in a wide box: its glyphs stand in a narrow column of the box.
std::unique_ptr<LabelObject> turnedText(const QRect &bounds)
{
    auto text = std::make_unique<TZR_TextEdit>();
    text->setBounds(bounds);
    text->setWwfMemo({QStringLiteral("AB")});
    text->setAngle(90);
    return text;
}

std::unique_ptr<LabelObject> fieldLabel(const QRect &bounds)
{
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setBounds(bounds);
    label->setValue(QStringLiteral("FieldName"), QStringLiteral("NAME"));
    return label;
}

QString edgesOf(const QMarginsF &over)
{
    QStringList edges;
    if (over.left() > 0) edges << QStringLiteral("left");
    if (over.top() > 0) edges << QStringLiteral("top");
    if (over.right() > 0) edges << QStringLiteral("right");
    if (over.bottom() > 0) edges << QStringLiteral("bottom");
    return edges.join(u',');
}

} // namespace

class TestPrintableArea : public QObject {
    Q_OBJECT

private slots:
    void unprintableMarginsOfTheMedia_data();
    void unprintableMarginsOfTheMedia();
    void inkBeyondThePrintableArea_data();
    void inkBeyondThePrintableArea();
    void messagesNameTheLabelObjectAndEdge();
};

void TestPrintableArea::unprintableMarginsOfTheMedia_data()
{
    QTest::addColumn<QByteArray>("ppd");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QMarginsF>("margins"); // on the page as designed, mm
    // The QL leaves about 3 mm at both ends of the feed and 1.5 mm at the sides.
    QTest::newRow("QL 62x29 as designed") << QlPpd << QSizeF(62, 29) << "62x29mm"
                                          << QMarginsF(1.52, 2.96, 1.52, 2.96);
    // Drawn turned onto the 29 mm roll: the ends of the feed are the design's left and right.
    QTest::newRow("QL 90x29 turned onto 29x90") << QlPpd << QSizeF(90, 29) << "29x90mm"
                                                << QMarginsF(2.96, 1.52, 2.96, 1.52);
    QTest::newRow("QL custom size: the hardware margins")
        << QlPpd << QSizeF(62, 40) << "Custom.62x40mm" << QMarginsF(1.52, 2.96, 1.52, 2.96);
    // The LabelWriter leaves almost 6 mm at the leading edge.
    QTest::newRow("DYMO 28x89 address") << DymoPpd << QSizeF(27.85, 88.9) << "w79h252"
                                        << QMarginsF(1.52, 5.84, 1.02, 1.52);
}

void TestPrintableArea::unprintableMarginsOfTheMedia()
{
    QFETCH(QByteArray, ppd);
    QFETCH(QSizeF, page);
    QFETCH(QString, media);
    QFETCH(QMarginsF, margins);
    const MediaChoice chosen = chooseMedia(parsePpdMedia(ppd), page.width(), page.height());
    QCOMPARE(chosen.name, media);
    const QMarginsF got = chosen.unprintableOnPage();
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.01; };
    QVERIFY2(near(got.left(), margins.left()) && near(got.top(), margins.top())
                 && near(got.right(), margins.right()) && near(got.bottom(), margins.bottom()),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.left()).arg(got.top())
                            .arg(got.right()).arg(got.bottom())));
}

void TestPrintableArea::inkBeyondThePrintableArea_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("bounds");      // 100 % pixels of the 62 x 29 mm label
    QTest::addColumn<double>("offsetLeft"); // the print offset, mm
    QTest::addColumn<QString>("edges");     // where the ink goes beyond; empty: all printed
    // The printable area is PrintablePx: right edge 228, bottom edge 98.
    QTest::newRow("inside") << "box" << QRect(20, 20, 100, 40) << 0.0 << "";
    QTest::newRow("touching every edge") << "box" << QRect(6, 11, 222, 87) << 0.0 << "";
    QTest::newRow("beyond the left edge") << "box" << QRect(2, 20, 100, 40) << 0.0 << "left";
    QTest::newRow("beyond the top edge") << "box" << QRect(20, 7, 100, 40) << 0.0 << "top";
    QTest::newRow("beyond the right edge") << "box" << QRect(130, 20, 102, 40) << 0.0 << "right";
    QTest::newRow("beyond the bottom edge") << "box" << QRect(20, 60, 100, 42) << 0.0 << "bottom";
    QTest::newRow("over a corner") << "box" << QRect(0, 0, 50, 50) << 0.0 << "left,top";
    QTest::newRow("off the label: clipped to it, still beyond")
        << "box" << QRect(-40, 20, 100, 40) << 0.0 << "left";
    // Ink, not boxes: a white fill prints nothing; a turned text's box crosses two edges while
    // its glyphs stand inside, and the same text moved left puts its glyphs beyond.
    QTest::newRow("white fill over the edge") << "white box" << QRect(0, 20, 100, 40) << 0.0 << "";
    QTest::newRow("turned text, box over the edges")
        << "turned text" << QRect(100, 10, 150, 80) << 0.0 << "";
    QTest::newRow("turned text, glyphs over the left edge")
        << "turned text" << QRect(-4, 10, 150, 80) << 0.0 << "left";
    // A field label prints each record's value: its box is what may print.
    QTest::newRow("field label's box over the bottom edge")
        << "field label" << QRect(20, 80, 100, 20) << 0.0 << "bottom";
    QTest::newRow("touching, pushed over by the print offset")
        << "box" << QRect(130, 20, 98, 40) << 1.0 << "right";
}

void TestPrintableArea::inkBeyondThePrintableArea()
{
    QFETCH(QString, kind);
    QFETCH(QRect, bounds);
    QFETCH(double, offsetLeft);
    QFETCH(QString, edges);
    const auto document = rollDocument();
    document->workLabel().setLeftMargin(offsetLeft);
    std::unique_ptr<LabelObject> object = kind == u"turned text" ? turnedText(bounds)
        : kind == u"field label"                                 ? fieldLabel(bounds)
                                 : filledBox(bounds, kind == u"white box" ? 0xFFFFFF : 0);
    // Behind it an object well inside, which is never named.
    document->page(1)->cell(1)->addObject(filledBox(QRect(60, 40, 20, 20), 0));
    document->page(1)->cell(1)->addObject(std::move(object));
    const QMarginsF unprintable = unprintableOf(PrintablePx);
    for (const bool replicated : {false, true}) {
        const QList<InkOutside> found = inkOutsidePrintableArea(*document, unprintable, replicated);
        if (edges.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(edgesOf(found.value(0).over)));
            continue;
        }
        QCOMPARE(found.size(), 1);
        QCOMPARE(edgesOf(found[0].over), edges);
        QCOMPARE(found[0].object, 2);
        QCOMPARE(found[0].cell, replicated ? 0 : 1); // 0: every label of the roll
        QCOMPARE(found[0].page, replicated ? 0 : 1);
    }
}

void TestPrintableArea::messagesNameTheLabelObjectAndEdge()
{
    const auto document = rollDocument();
    // 2 mm beyond the DYMO's 5.8 mm at the leading edge.
    const QMarginsF unprintable(1.52, 5.84, 1.02, 1.52);
    for (int i = 0; i < 5; ++i)
        document->page(1)->cell(1)->addObject(filledBox(QRect(20 + 30 * i, 15, 20, 20), 0));
    const QList<InkOutside> found = inkOutsidePrintableArea(*document, unprintable, false);
    QCOMPARE(found.size(), 5);
    const QString plain = plainInkOutsideWarning(found, unprintable);
    QVERIFY2(plain.startsWith(QStringLiteral("object 1 (TZR_VantorShape) of label 1 of page 1 "
                                             "reaches 1.9 mm beyond the printable area at the top "
                                             "edge (the printer leaves 5.8 mm there unprinted)")),
             qPrintable(plain));
    QVERIFY2(plain.endsWith(QStringLiteral("and 2 more object(s) beyond it")), qPrintable(plain));
    const QString korean = koreanInkOutsideQuestion(found, unprintable);
    QVERIFY2(korean.contains(QStringLiteral("1쪽 1번 라벨의 1번째 개체(도형): 위쪽 가장자리에서 "
                                            "1.9 mm 벗어남 (인쇄되지 않는 여백 5.8 mm)")),
             qPrintable(korean));
    QVERIFY(korean.contains(QStringLiteral("그 밖에 2개 개체")));
    QVERIFY(korean.endsWith(QStringLiteral("그래도 인쇄하시겠습니까?")));
}

QTEST_MAIN(TestPrintableArea)
#include "tst_printable_area.moc"
