// Drawing of text boxes, field labels and serial numbers, their automatic size, field text,
// serial counting, recorded pictures and the substitution of the documents' font names.
#include "PaintProbe.h"

#include "objects/FontSubstitution.h"
#include "document/TextLayout.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"
#include "document/StandardProperties.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPicture>
#include <QTest>

using namespace quill;
using namespace quill::testing;

namespace {

// The face every test object is set to and the face expectedInk measures, so drawn and expected
// ink come from the same font.
const QString kFace = QStringLiteral("DejaVu Sans");
// Every drawing is shifted by this much so that ink at the object's left and top edges, and
// rotated text that runs above or left of its reference point, still lands inside the image;
// expectedInk and the at/px lambdas add it back when turning box coordinates into image pixels.
constexpr QPoint kOffset(30, 30);

// The scale is applied before the translation, so kOffset is scaled too: at scale 2 the object's
// corner lands at device pixel (60, 60), and halving that image puts it back at (30, 30), where
// the unscaled drawing has it.
QImage paintObject(const LabelObject &object, const PaintContext &context = {},
                   QSize size = QSize(260, 180), double scale = 1.0)
{
    QImage image = blankImage(size.width(), size.height());
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(kOffset);
    object.paint(painter, context);
    return image;
}

// Where the ink of text lies when its line top is at `at`, turned by angle, with the given
// part of the text (0 left end, 0.5 middle, 1 right end) at the reference point; the width and
// ascent are those of the text layout every surface uses.
QRect expectedInk(const QFont &font, const QString &text, QPointF at, int angle, double part)
{
    // tightBoundingRect is measured from a baseline at x = 0, so moving it down by the ascent puts
    // the line top at y = 0, and moving it left by part of the advance puts the chosen point at x
    // = 0; for "HH" with advance 40 and part 0.5 the ink is moved 20 pixels left, so its middle
    // sits on the reference point.
    const QFontMetricsF metrics(font);
    const TextLayout layout(font);
    const QRectF ink = metrics.tightBoundingRect(text).translated(
        -part * layout.width(text), layout.ascent());
    // rotate(-angle) turns counter-clockwise on screen for a positive angle, since y grows
    // downwards; mapRect takes the bounding box of the turned rectangle, and toAlignedRect rounds
    // it outward to whole pixels.
    QTransform t;
    t.translate(at.x() + kOffset.x(), at.y() + kOffset.y());
    t.rotate(-angle);
    return t.mapRect(ink).toAlignedRect();
}

// Each of the four edges is checked on its own against the tolerance, so a box that is shifted and
// a box that has grown both fail; the warning prints both boxes before the check fails.
void compareBoxes(const QRect &actual, const QRect &expected, int tolerance = 2)
{
    const bool close = qAbs(actual.left() - expected.left()) <= tolerance
        && qAbs(actual.right() - expected.right()) <= tolerance
        && qAbs(actual.top() - expected.top()) <= tolerance
        && qAbs(actual.bottom() - expected.bottom()) <= tolerance;
    if (!close)
        qWarning() << "ink" << actual << "expected" << expected;
    QVERIFY(close);
}

// The height is stored negated, the same convention fontFromValues(kFace, -pixels, 0) uses, so
// callers that pass a size other than 24 must build their expected font with the same number, as
// the auto-size test does with 20.
void setupTextBox(TZR_TextEdit &box, QRect bounds, const QStringList &lines, int pixels = 24)
{
    box.setBounds(bounds);
    box.setFontName(kFace);
    box.setValue(QStringLiteral("Font.Height"), -pixels);
    box.setValue(QStringLiteral("Font.Color"), qint64(clBlack));
    box.setWwfMemo(lines);
}

// The default of 20 pixels matches the fontFromValues(kFace, -20, 0) that the guide label tests
// measure with.
void setupGuideLabel(TZR_GuideLabel &label, QRect bounds, const QString &caption, int pixels = 20)
{
    label.setBounds(bounds);
    label.setFontName(kFace);
    label.setValue(QStringLiteral("Font.Height"), -pixels);
    label.setValue(QStringLiteral("Font.Color"), qint64(clBlack));
    label.setCaption(caption);
}

// Mean difference per channel of two images of the same size.
double meanDifference(const QImage &a, const QImage &b)
{
    // Alpha is ignored and b is read at a's coordinates, so b must be at least as large as a; the
    // result lies between 0 (identical) and 255 (black against white everywhere).
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum += qAbs(p.red() - q.red()) + qAbs(p.green() - q.green())
                + qAbs(p.blue() - q.blue());
        }
    return double(sum) / (3.0 * a.width() * a.height());
}

} // namespace

// Each private slot is a test; a slot ending in _data fills the row table for the test of the same
// name, and QTest runs that test once per row.
class PaintTextTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test, so the document font names used below, including the one the zoom
    // test sets, resolve through the installed table.
    void initTestCase() { installFontSubstitutions(); }

    void fontSubstitution_data();
    void fontSubstitution();
    void textBoxLineOrigin_data();
    void textBoxLineOrigin();
    void textBoxAlignment_data();
    void textBoxAlignment();
    void textBoxLinesAndField();
    void textBoxFillAndFrame();
    void textBoxAutoSize_data();
    void textBoxAutoSize();
    void guideLabelOrigin_data();
    void guideLabelOrigin();
    void guideLabelFrameAndIndexGuide();
    void guideLabelAutoSize();
    void fieldText_data();
    void fieldText();
    void serialNumberCounting_data();
    void serialNumberCounting();
    void zoomedDrawingIsEnlarged_data();
    void zoomedDrawingIsEnlarged();
    void renderToMetafile();
};

void PaintTextTest::fontSubstitution_data()
{
    QTest::addColumn<QString>("documentName");
    QTest::addColumn<QString>("familyPrefix");
    // Only the start of the resolved family is compared, so any installed family whose name begins
    // with the prefix passes.
    QTest::newRow("굴림") << QStringLiteral("굴림") << QStringLiteral("NanumGothic");
    QTest::newRow("Gulim") << QStringLiteral("Gulim") << QStringLiteral("NanumGothic");
    QTest::newRow("돋움") << QStringLiteral("돋움") << QStringLiteral("NanumGothic");
    QTest::newRow("바탕") << QStringLiteral("바탕") << QStringLiteral("NanumMyeongjo");
    QTest::newRow("궁서체") << QStringLiteral("궁서체") << QStringLiteral("NanumGothicCoding");
}

void PaintTextTest::fontSubstitution()
{
    QFETCH(QString, documentName);
    QFETCH(QString, familyPrefix);
    // The failure message shows the family that was actually resolved.
    QVERIFY2(resolvedFamily(documentName).startsWith(familyPrefix),
             qPrintable(resolvedFamily(documentName)));
    // Every document name of the table has at least one installed candidate here.
    for (const FontSubstitution &s : fontSubstitutions())
        QVERIFY2(!s.families.isEmpty(), qPrintable(s.documentName));
}

void PaintTextTest::textBoxLineOrigin_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("imsiZoom");
    QTest::addColumn<QPointF>("origin"); // line top of a 200 x 120 box with BevelWidth 1
    // The other rows set 50 rather than 100 so that the one-pixel shift of the 100 % case, checked
    // in the next row, does not affect them.
    QTest::newRow("0") << 0 << 50 << QPointF(2, 0); // b div 2 + 2
    // The font size set at 100 % moves upright text a pixel right, on every surface.
    QTest::newRow("0 set at 100 %") << 0 << 100 << QPointF(3, 0);
    // Turned by 90 degrees, the line starts at the bottom-left and runs upwards; at 180 it starts
    // at the bottom-right, and at 270 from the top-right.
    QTest::newRow("90") << 90 << 50 << QPointF(-1, 119);
    QTest::newRow("180") << 180 << 50 << QPointF(200, 120);
    QTest::newRow("270") << 270 << 50 << QPointF(202, 0);
}

void PaintTextTest::textBoxLineOrigin()
{
    QFETCH(int, angle);
    QFETCH(int, imsiZoom);
    QFETCH(QPointF, origin);
    TZR_TextEdit box;
    setupTextBox(box, QRect(0, 0, 200, 120), {QStringLiteral("HHHH")});
    box.setAngle(angle);
    box.setImsiZoom(imsiZoom);
    // The zoom of the surface plays no part.
    PaintContext at200;
    at200.zoom = 200;
    const QImage image = paintObject(box, at200);
    compareBoxes(darkBox(image),
                 expectedInk(fontFromValues(kFace, -24, 0), QStringLiteral("HHHH"), origin, angle, 0));
}

void PaintTextTest::textBoxAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("part");
    // With W = 200 and bevel width 1, b div 2 is 0: the right row gives 200 - 1 + 2 = 201 with the
    // right end of the ink there, and the centre row gives 199 div 2 + 2 = 101 with the middle
    // there.
    QTest::newRow("left") << int(taLeftJustify) << 2.0 << 0.0;
    QTest::newRow("right") << int(taRightJustify) << 201.0 << 1.0;  // W - b + 2
    QTest::newRow("centre") << int(taCenter) << 101.0 << 0.5;       // (W - b) div 2 + 2
}

void PaintTextTest::textBoxAlignment()
{
    QFETCH(int, alignment);
    QFETCH(double, x);
    QFETCH(double, part);
    TZR_TextEdit box;
    setupTextBox(box, QRect(0, 0, 200, 120), {QStringLiteral("HH")});
    box.setAlignMent(alignment);
    compareBoxes(darkBox(paintObject(box)),
                 expectedInk(fontFromValues(kFace, -24, 0), QStringLiteral("HH"), QPointF(x, 0),
                             0, part));
}

void PaintTextTest::textBoxLinesAndField()
{
    TZR_TextEdit box;
    setupTextBox(box, QRect(0, 0, 200, 120), {QStringLiteral("H"), QStringLiteral("H")});
    const QFont font = fontFromValues(kFace, -24, 0);
    // The second line's top is expected one lineHeight below the first, taken from the same layout
    // that draws the lines.
    const double lineHeight = TextLayout(font).lineHeight();
    // Two lines: the second one font height lower; RowGap adds 2 pixels per line index.
    const QRect two = darkBox(paintObject(box));
    compareBoxes(two, expectedInk(font, QStringLiteral("H"), QPointF(2, 0), 0, 0)
                          .united(expectedInk(font, QStringLiteral("H"), QPointF(2, lineHeight), 0, 0)));
    box.setRowGap(true);
    // The second line has index 1, so RowGap moves it, and with it the bottom of the ink, down by
    // exactly 2 pixels.
    QCOMPARE(darkBox(paintObject(box)).bottom(), two.bottom() + 2);

    // FieldFlag draws FieldValue once in place of the lines; with no lines nothing.
    box.setRowGap(false);
    box.setFieldValue(QStringLiteral("HHH"));
    box.setFieldFlag(true);
    compareBoxes(darkBox(paintObject(box)),
                 expectedInk(font, QStringLiteral("HHH"), QPointF(2, 0), 0, 0));
    box.setWwfMemo({});
    // FieldValue still holds "HHH" here, yet an empty line list draws nothing.
    QVERIFY(darkBox(paintObject(box)).isNull());
    // WordWrapTF picks the wrapped lines.
    box.setFieldFlag(false);
    box.setWwtMemo({QStringLiteral("HHHHH")});
    // With WordWrapTF off, the wrapped lines are ignored and the unwrapped list is empty, so there
    // is still no ink.
    QVERIFY(darkBox(paintObject(box)).isNull());
    box.setWordWrapTF(true);
    compareBoxes(darkBox(paintObject(box)),
                 expectedInk(font, QStringLiteral("HHHHH"), QPointF(2, 0), 0, 0));
}

void PaintTextTest::textBoxFillAndFrame()
{
    TZR_TextEdit box;
    setupTextBox(box, QRect(0, 0, 200, 120), {});
    box.setBrushColor(0x0000FF); // red
    box.setPenColor(0xFF0000);   // blue
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // Transparent: neither fill nor frame, whatever the pen and brush hold.
    QImage image = paintObject(box);
    QCOMPARE(countNear(image, red), 0);
    QCOMPARE(countNear(image, blue), 0);

    box.setTransparent(false);
    image = paintObject(box);
    const auto at = [&](int x, int y) { return QPoint(x + kOffset.x(), y + kOffset.y()); };
    QVERIFY(near(image, at(100, 60).x(), at(100, 60).y(), red));
    // The fill reaches the pixel just inside the corner, right next to the one-pixel frame.
    QVERIFY(near(image, at(1, 1).x(), at(1, 1).y(), red));
    // A 200 x 120 box covers columns 0 to 199 and rows 0 to 119, so the frame sits on those
    // outermost pixels.
    for (QPoint p : {QPoint(0, 60), QPoint(199, 60), QPoint(100, 0), QPoint(100, 119)})
        QVERIFY2(near(image, at(p.x(), p.y()).x(), at(p.x(), p.y()).y(), blue),
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // Nothing outside the box.
    QVERIFY(near(image, at(-1, 60).x(), at(-1, 60).y(), Qt::white));
    // Column 200 is one past the box, so the frame must not spread outward.
    QVERIFY(near(image, at(200, 60).x(), at(200, 60).y(), Qt::white));

    // A clear pen draws no frame but keeps the fill.
    box.setPenStyle(psClear);
    image = paintObject(box);
    // The blue count drops to zero while the fill is still there.
    QCOMPARE(countNear(image, blue), 0);
    QVERIFY(near(image, at(100, 60).x(), at(100, 60).y(), red));
}

void PaintTextTest::textBoxAutoSize_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("0 transparent") << 0 << true;
    QTest::newRow("0 framed") << 0 << false;
    QTest::newRow("90 transparent") << 90 << true;
    QTest::newRow("270 framed") << 270 << false;
}

void PaintTextTest::textBoxAutoSize()
{
    QFETCH(int, angle);
    QFETCH(bool, transparent);
    TZR_TextEdit box;
    // The second line is wider than the first but not wider than the first plus a "Q": the
    // extent stays the first line's width plus a "Q".
    const QString first = QStringLiteral("WWWW");
    // The starting 10 x 10 size is there to be replaced: auto size keeps the top-left corner (7,
    // 9) and sets only the size.
    setupTextBox(box, QRect(7, 9, 10, 10), {first, first + u'i'}, 20);
    box.setAngle(angle);
    box.setTransparent(transparent);
    box.setBevelWidth(2);
    box.setAutoSize(true);

    // Widths and heights of the layout that draws the lines, rounded up.
    const TextLayout layout(fontFromValues(kFace, -20, 0));
    // A framed box adds its bevel width of 2 on each side; a transparent one adds nothing.
    const int e = transparent ? 0 : 2;
    // 20 pixels x 72 / 96 = 15 points, and 15 / 3 adds 5 pixels of margin.
    const int fontSize = 15; // 20 pixels at 96 per inch
    // For example, with "WWWW" measuring 70.3 and "Q" 15.6 on a framed box: 5 + 71 + 16 + 4 = 96
    // pixels along the text.
    const int along = fontSize / 3 + qCeil(layout.width(first))
        + qCeil(layout.width(QStringLiteral("Q"))) + 2 * e;
    // Two lines, each one layout line height, plus the same margin and frame as along the text.
    const int across = fontSize / 3 + qCeil(layout.lineHeight() * 2) + 2 * e;
    // At 90 and 270 degrees the text runs down the page, so the width and height trade places.
    const QSize expected = (angle == 90 || angle == 270) ? QSize(across, along) : QSize(along, across);
    QCOMPARE(box.bounds(), QRect(QPoint(7, 9), expected));

    // The size follows the text; an empty list leaves it, and so does AutoSize off.
    box.setWwfMemo({first + first});
    // The sum is compared so the check holds whether the box is turned or not.
    QVERIFY(box.bounds().width() + box.bounds().height() > expected.width() + expected.height());
    const QRect before = box.bounds();
    box.setWwfMemo({});
    QCOMPARE(box.bounds(), before);
    box.setAutoSize(false);
    // With AutoSize off, a new text keeps the previous bounds even though it is much shorter.
    box.setWwfMemo({QStringLiteral("x")});
    QCOMPARE(box.bounds(), before);
}

void PaintTextTest::guideLabelOrigin_data()
{
    QTest::addColumn<int>("escapement");
    QTest::addColumn<QPointF>("origin"); // 120 x 60 label, pen width 1
    // With pen width 1, the text starts one pixel inside the corner its angle reads from.
    QTest::newRow("0") << 0 << QPointF(1, 1);
    QTest::newRow("90") << 90 << QPointF(1, 59);
    QTest::newRow("180") << 180 << QPointF(119, 59);
    QTest::newRow("270") << 270 << QPointF(119, 1);
    // The expected ink uses the angle the label reports, and -90 is the same rotation as 270, so
    // the 270 origin is expected.
    QTest::newRow("-90 is 270") << -90 << QPointF(119, 1);
}

void PaintTextTest::guideLabelOrigin()
{
    QFETCH(int, escapement);
    QFETCH(QPointF, origin);
    TZR_GuideLabel label;
    setupGuideLabel(label, QRect(0, 0, 120, 60), QStringLiteral("HHH"));
    label.setEscapement(escapement);
    compareBoxes(darkBox(paintObject(label)),
                 expectedInk(fontFromValues(kFace, -20, 0), QStringLiteral("HHH"), origin,
                             label.escapement(), 0));
}

void PaintTextTest::guideLabelFrameAndIndexGuide()
{
    TZR_GuideLabel label;
    setupGuideLabel(label, QRect(0, 0, 120, 40), QString());
    label.setColor(0x00FFFF); // yellow
    // Without GuideLine even the colour is not filled, so not a single yellow pixel appears.
    QCOMPARE(countNear(paintObject(label), QColor(255, 255, 0)), 0); // no GuideLine: no fill
    label.setGuideLine(true);
    const QImage image = paintObject(label);
    const auto px = [&](int x, int y) { return QPoint(x + kOffset.x(), y + kOffset.y()); };
    // The fill covers the corner pixel (0, 0), while the black frame lies one pixel in on the left
    // and top and on the last column and row on the right and bottom.
    QVERIFY(near(image, px(0, 0).x(), px(0, 0).y(), QColor(255, 255, 0)));
    QVERIFY(near(image, px(60, 20).x(), px(60, 20).y(), QColor(255, 255, 0)));
    for (QPoint p : {QPoint(1, 1), QPoint(119, 20), QPoint(60, 39), QPoint(1, 20)})
        QVERIFY(near(image, px(p.x(), p.y()).x(), px(p.x(), p.y()).y(), Qt::black));

    // IndexGuide centres the line vertically at 0 degrees whatever the alignment: a label
    // 40 pixels taller puts the ink 20 pixels lower.
    label.setGuideLine(false);
    label.setCaption(QStringLiteral("HH"));
    label.setIndexGuide(true);
    // -1 marks that no alignment has been measured yet; every later alignment must match the first
    // one's top at height 40.
    int firstTop = -1;
    for (int alignment : {int(taLeftJustify), int(taRightJustify), int(taCenter)}) {
        label.setAlignment(alignment);
        label.setBounds(QRect(0, 0, 120, 40));
        const int top40 = darkBox(paintObject(label)).top();
        label.setBounds(QRect(0, 0, 120, 80));
        // The label grows by 40, and centring moves the line by half of that.
        QCOMPARE(darkBox(paintObject(label)).top(), top40 + 20);
        if (firstTop < 0)
            firstTop = top40;
        QCOMPARE(top40, firstTop);
    }
}

void PaintTextTest::guideLabelAutoSize()
{
    TZR_GuideLabel label;
    setupGuideLabel(label, QRect(4, 5, 10, 10), QString());
    label.setGuideLine(true);
    label.setPenWidth(2);
    label.setAutoSize(true);
    const QFontMetrics metrics(fontFromValues(kFace, -20, 0));
    // An empty caption: width 2a + 3.
    QCOMPARE(label.bounds(), QRect(4, 5, 7, metrics.height() + 4 + 3));
    label.setCaption(QStringLiteral("abc"));
    // As in the text box, one "Q" is added to the caption's advance.
    const int w = metrics.horizontalAdvance(QStringLiteral("abc"))
        + metrics.horizontalAdvance(QStringLiteral("Q")) + 4 + 3;
    QCOMPARE(label.bounds().size(), QSize(w, metrics.height() + 7));
    label.setEscapement(90); // turning alone keeps the size (the editor swaps it)
    label.setValue(QStringLiteral("Font.Height"), -20); // unchanged: no new size
    label.setCaption(QStringLiteral("abcd"));
    // The caption change is what resizes the label, and at 90 degrees the width is now the text
    // height plus 7.
    QCOMPARE(label.bounds().size().width(), metrics.height() + 7);

    // A serial number grows with its number.
    TZR_SerialNumber serial;
    serial.setAutoSize(true);
    serial.setStartNum(9);
    // A fresh serial number is used with no font set, so only the growth from one digit to two is
    // checked.
    const int narrow = serial.bounds().width();
    serial.setStartNum(10);
    QVERIFY(serial.bounds().width() > narrow);
}

void PaintTextTest::fieldText_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("honorific");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<QString>("expected");
    // The same text the context below gives as emptyFieldText.
    const QString dbnull = QStringLiteral("(없음)");
    QTest::newRow("value and honorific") << "name" << "홍길동" << "님" << false << "홍길동님";
    // The record's key is "Name", so this row and the lower-case rows pass only if the field
    // lookup ignores case.
    QTest::newRow("field name any case") << "NAME" << "홍길동" << "" << false << "홍길동";
    QTest::newRow("empty shows dbnull") << "name" << "" << "" << false << dbnull;
    QTest::newRow("honorific alone") << "name" << "" << "님" << false << "님";
    // When printing, a value equal to the empty-field text is blanked, and with no honorific
    // nothing is shown.
    QTest::newRow("printing blanks dbnull") << "name" << dbnull << "" << true << "";
    QTest::newRow("printing keeps value") << "name" << "홍길동" << "님" << true << "홍길동님";
    // An empty field name shows the caption, and the honorific is not added.
    QTest::newRow("unbound shows caption") << "" << "홍길동" << "님" << false << "caption";
    QTest::newRow("unknown field") << "phone" << "홍길동" << "" << false << dbnull;
}

void PaintTextTest::fieldText()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, value);
    QFETCH(QString, honorific);
    QFETCH(bool, printing);
    QFETCH(QString, expected);
    // The context keeps a pointer to this hash, so the hash must stay alive while the context is
    // used.
    const QHash<QString, QString> record{{QStringLiteral("Name"), value}};
    PaintContext context;
    context.labelRecord = &record;
    context.emptyFieldText = QStringLiteral("(없음)");
    context.target = printing ? PaintContext::Target::Printer : PaintContext::Target::Screen;
    TZR_GuideLabel label;
    setupGuideLabel(label, QRect(0, 0, 150, 30), QStringLiteral("caption"));
    label.setFieldName(fieldName);
    label.setAddHono(honorific);
    QCOMPARE(label.shownText(context), expected);
    // Without a record the caption is drawn; a serial number always draws its number.
    QCOMPARE(label.shownText(PaintContext{}), QStringLiteral("caption"));
    TZR_SerialNumber serial;
    serial.setFieldName(fieldName);
    // Its default number 1 is shown whatever the field name and record.
    QCOMPARE(serial.shownText(context), QStringLiteral("1"));
    // What is shown is what is drawn: a blanked label draws no ink.
    QCOMPARE(darkBox(paintObject(label, context)).isNull(), expected.isEmpty());
}

void PaintTextTest::serialNumberCounting_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("rising");
    QTest::addColumn<QList<int>>("printed");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("1 to 3") << 1 << 3 << 1 << true << QList<int>{1, 2, 3} << 1 << true;
    // A falling range needs a negative step with Rising false: 10, 7, 4, 1 lands exactly on 1.
    QTest::newRow("10 to 1 by -3") << 10 << 1 << -3 << false << QList<int>{10, 7, 4, 1} << 10
                                   << true;
    // The rows that land exactly on the end expect StartNum back at its first value afterwards;
    // the overshooting row below expects it left on 9.
    QTest::newRow("5 to 5") << 5 << 5 << 1 << true << QList<int>{5} << 5 << true;
    // The step overshoots: the run ends, StartNum stays (printing resets it).
    QTest::newRow("1 to 10 by 4") << 1 << 10 << 4 << true << QList<int>{1, 5, 9} << 9 << true;
    // Steps that can never reach the end are detected; counting still ends at once.
    QTest::newRow("away from end") << 1 << 3 << -1 << true << QList<int>{1} << 1 << false;
    QTest::newRow("step 0") << 1 << 3 << 0 << true << QList<int>{1} << 1 << false;
    // Rising must match the direction of the range; where it does not, only the start is printed
    // and the end counts as unreachable.
    QTest::newRow("falling range counted up") << 10 << 1 << -3 << true << QList<int>{10} << 10
                                              << false;
    QTest::newRow("rising range counted down") << 3 << 1 << 1 << false << QList<int>{3} << 3
                                               << false;
}

void PaintTextTest::serialNumberCounting()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, step);
    QFETCH(bool, rising);
    QFETCH(QList<int>, printed);
    QFETCH(int, after);
    QFETCH(bool, reachable);
    TZR_SerialNumber serial;
    serial.setStartNum(start);
    serial.setImsiSerialNum(start);
    serial.setEndNum(end);
    serial.setIncNum(step);
    serial.setRising(rising);
    QCOMPARE(serial.canReachEnd(), reachable);
    QList<int> labels;
    // The first number is taken before any advance; the 50-label cap turns a count that never
    // stops into a failed comparison rather than an endless loop.
    do {
        labels.append(serial.startNum());
    } while (serial.advance() && labels.size() < 50);
    QCOMPARE(labels, printed);
    QCOMPARE(serial.startNum(), after);

    serial.setPrefix(QStringLiteral("A-"));
    serial.setPostfix(QStringLiteral("호"));
    serial.setStartNum(7);
    // The number is joined between the prefix and the postfix with nothing added in between.
    QCOMPARE(serial.displayText(), QStringLiteral("A-7호"));
    QCOMPARE(serial.shownText(PaintContext{}), QStringLiteral("A-7호"));
}

void PaintTextTest::zoomedDrawingIsEnlarged_data()
{
    QTest::addColumn<bool>("textBox");
    QTest::addColumn<int>("angle");
    QTest::newRow("text box 0") << true << 0;
    QTest::newRow("text box 90") << true << 90;
    QTest::newRow("field label 0") << false << 0;
    QTest::newRow("field label 270") << false << 270;
}

void PaintTextTest::zoomedDrawingIsEnlarged()
{
    QFETCH(bool, textBox);
    QFETCH(int, angle);
    std::unique_ptr<LabelObject> object;
    if (textBox) {
        auto box = std::make_unique<TZR_TextEdit>();
        // The text mixes Hangul and Latin, and the font name set just below is one from the
        // substitution table, so substituted glyphs of both scripts are scaled.
        setupTextBox(*box, QRect(0, 0, 160, 100), {QStringLiteral("한글 Abc")}, 16);
        box->setAngle(angle);
        box->setTransparent(false);
        box->setFontName(QStringLiteral("굴림"));
        object = std::move(box);
    } else {
        auto label = std::make_unique<TZR_GuideLabel>();
        setupGuideLabel(*label, QRect(0, 0, 160, 100), QStringLiteral("한글 Abc"), 16);
        label->setEscapement(angle);
        label->setGuideLine(true);
        label->setFontName(QStringLiteral("굴림"));
        object = std::move(label);
    }
    PaintContext at100;
    PaintContext at200;
    at200.zoom = 200;
    const QImage small = paintObject(*object, at100, QSize(220, 160));
    // The large drawing has twice the zoom, twice the painter scale and twice the image size, so
    // shrinking it by half should give back the small drawing.
    const QImage large = paintObject(*object, at200, QSize(440, 320), 2.0);
    const QImage reduced = large.scaled(small.size(), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
    // The ink boxes may differ by 2 pixels per edge after smooth reduction.
    compareBoxes(darkBox(reduced), darkBox(small), 2);
    // Edges of 1-pixel lines and glyphs differ after reduction; a font or position that does
    // not follow the zoom differs far more.
    QVERIFY2(meanDifference(reduced, small) < 8.0,
             qPrintable(QString::number(meanDifference(reduced, small))));
}

void PaintTextTest::renderToMetafile()
{
    TZR_GuideLabel label;
    setupGuideLabel(label, QRect(5, 6, 150, 30), QStringLiteral("HH"));
    label.setGuideLine(true);
    const QPicture &picture = label.renderToMetafile();
    // The recording's bounding box starts at (0, 0) and has the label's size, not its position (5,
    // 6).
    QCOMPARE(picture.boundingRect(), QRect(0, 0, 150, 30));
    const auto replay = [&](const QPicture &p) {
        QImage image = blankImage(260, 180);
        QPainter painter(&image);
        painter.translate(kOffset);
        painter.drawPicture(0, 0, p);
        painter.end();
        return image;
    };
    const QImage direct = paintObject(label);
    // Replayed and direct drawings must differ by less than half a level per channel on average.
    QVERIFY(meanDifference(replay(picture), direct) < 0.5);
    label.setGuideLine(false); // the frame would hide the width of the ink
    // The width of the ink of "HH" alone, without the frame.
    const int narrow = darkBox(replay(label.renderToMetafile())).width();

    // A changed value records again; so does another record in the context.
    label.setCaption(QStringLiteral("HHHHHH"));
    QVERIFY(darkBox(replay(label.renderToMetafile())).width() > narrow);
    label.setFieldName(QStringLiteral("name"));
    QHash<QString, QString> record{{QStringLiteral("name"), QStringLiteral("H")}};
    PaintContext context;
    context.labelRecord = &record;
    const int one = darkBox(replay(label.renderToMetafile(context))).width();
    // The record is changed in place while the context keeps pointing at the same hash, so the
    // second recording must follow the record's contents and not only which record is given.
    record[QStringLiteral("name")] = QStringLiteral("HHHHHHHH");
    QVERIFY(darkBox(replay(label.renderToMetafile(context))).width() > one);
}

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(PaintTextTest)
#include "tst_paint_text.moc"
