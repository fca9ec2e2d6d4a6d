// Text is laid out once: the work area at every zoom and a printed PDF, rasterised at 300 and
// 600 dpi, show the same lines, as wide and starting at the same place, with the last glyph
// inside the box; and field labels made by a send are wide enough for their longest value.
#include "ObjectSurfaces.h"
#include "PaintProbe.h"

#include "document/StandardProperties.h"
#include "editing/SendToLabels.h"
#include "objects/FontSubstitution.h"
#include "document/TextLayout.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_TextEdit.h"
#include "printing/CellPrinter.h"
#include "printing/PdfSheetSink.h"

#include <QFontDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace quill;
using namespace quill::testing;

namespace {

const QString kAddress = QStringLiteral("서울특별시 강남구 테헤란로 152 101동 218호");
const QString kLatin = QStringLiteral("1600 Amphitheatre Parkway, Mountain View");
const QString kMixed = QStringLiteral("Kim O'Neil 귀하 (주)퀼라벨 No.42");

// The ink of a surface mapped back to object pixels at 100 %.
struct Ink {
    QRectF box;    // bounding box of the dark pixels, in object pixels
    int lines = 0; // runs of dark rows (0 degrees) or columns (90, 270) across the lines
};

// Pixels with any real ink in a greyscale image: the faint edges of thin strokes count, or a
// small Myeongjo glyph at 60 % would vanish.
Ink inkOf(const QImage &source, double scale, int angle, double lineHeight = 0.0)
{
    const double minimumRun = qMax(1.0, 0.25 * lineHeight * scale);
    const QImage image = source.convertToFormat(QImage::Format_Grayscale8);
    QRect box;
    const bool acrossRows = angle == 0 || angle == 180;
    QList<bool> across(acrossRows ? image.height() : image.width(), false);
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] < 200)
                box |= QRect(x, y, 1, 1);
            // Lines are told apart by their solid ink, without the faint edges between them.
            if (row[x] < 128)
                across[acrossRows ? y : x] = true;
        }
    }
    Ink ink;
    const double margin = kSurfaceMargin * scale;
    ink.box = QRectF((box.left() - margin) / scale, (box.top() - margin) / scale,
                     box.width() / scale, box.height() / scale);
    // A line is a run of inked rows at least a quarter of a line high: a descender or a comma
    // reaching into the gap between two lines is not one.
    int run = 0;
    for (int i = 0; i <= across.size(); ++i) {
        if (i < across.size() && across[i]) {
            ++run;
            continue;
        }
        ink.lines += run >= minimumRun ? 1 : 0;
        run = 0;
    }
    return ink;
}

quint32 styleBits(const QString &style)
{
    quint32 bits = 0;
    if (style.contains(QLatin1String("bold")))
        bits |= fsBold;
    if (style.contains(QLatin1String("italic")))
        bits |= fsItalic;
    return bits;
}

} // namespace

class TextLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sameOnEverySurface_data();
    void sameOnEverySurface();
    void storedHeightIsTheDrawnSize();
    void printedTextKeepsItsSpaces();
    void sentLabelsFitTheLongestValue_data();
    void sentLabelsFitTheLongestValue();

private:
    bool mPdfToPpm = false;
};

void TextLayoutTest::initTestCase()
{
    installFontSubstitutions();
    for (const char *family : {"NanumGothic", "NanumMyeongjo", "DejaVu Sans"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
            QSKIP(qPrintable(QStringLiteral("font %1 is not installed").arg(QLatin1String(family))));
    }
    mPdfToPpm = !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

void TextLayoutTest::sameOnEverySurface_data()
{
    QTest::addColumn<bool>("textBox"); // a text box typed in place, else a field label
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("angle");
    QTest::addColumn<double>("wrapAt"); // a fraction of the text's width; 0: one line

    // The fonts, the size box's sizes from 6 to 36 points, styles, the four turns and wrapped
    // text, in a cross product that touches each value in several combinations.
    const QStringList families{QStringLiteral("NanumGothic"), QStringLiteral("NanumMyeongjo"),
                               QStringLiteral("DejaVu Sans")};
    const QStringList styles{QString(), QStringLiteral("bold"), QStringLiteral("italic"),
                             QStringLiteral("bold italic")};
    const int sizes[] = {6, 8, 10, 12, 20, 36};
    const int angles[] = {0, 90, 180, 270};
    const QString texts[] = {kAddress, kLatin, kMixed};
    int row = 0;
    for (int s = 0; s < 6; ++s) {
        for (int a = 0; a < 4; ++a) {
            const QString &family = families[(s + a) % 3];
            const QString &style = styles[(s * 3 + a) % 4];
            const QString &text = texts[(s + 2 * a) % 3];
            // Large sizes stay on one line; small ones also wrap into two or three lines.
            const double wrapAt = sizes[s] <= 12 && a % 2 == 1 ? 0.45 : 0.0;
            const bool textBox = (row % 3 == 2) && (angles[a] == 0 || angles[a] == 90);
            QTest::addRow("%s %s %dpt%s%s %d%s", textBox ? "box" : "label", qPrintable(family),
                          sizes[s], style.isEmpty() ? "" : " ", qPrintable(style), angles[a],
                          wrapAt > 0 ? " wrapped" : "")
                << textBox << text << family << sizes[s] << style << angles[a] << wrapAt;
            ++row;
        }
    }
}

void TextLayoutTest::sameOnEverySurface()
{
    QFETCH(bool, textBox);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(QString, style);
    QFETCH(int, angle);
    QFETCH(double, wrapAt);

    std::unique_ptr<LabelObject> object;
    int expectedLines = 1;
    if (textBox) {
        // As the in-place editor leaves a box: the lines of the layout at the edit box's width,
        // then the automatic size.
        auto box = std::make_unique<TZR_TextEdit>();
        box->setFontName(family);
        box->setFontSize(points);
        box->setValue(QStringLiteral("Font.Style"), QVariant::fromValue(styleBits(style)));
        const TextLayout layout(fontForObject(*box));
        const int width = wrapAt > 0 ? int(layout.width(text) * wrapAt) : int(layout.width(text)) + 40;
        const QStringList lines = box->wrappedLines({text}, width);
        expectedLines = int(lines.size());
        box->setWwtMemo(lines);
        box->setWwfMemo({text});
        box->setWordWrapTF(true);
        box->setAngle(angle);
        box->setAutoSize(true);
        QVERIFY(box->autoSize());
        object = std::move(box);
    } else {
        // As a send sizes it, then turned: the length goes along the text.
        auto label = std::make_unique<TZR_GuideLabel>();
        label->setFontName(family);
        label->setFontSize(points);
        label->setValue(QStringLiteral("Font.Style"), QVariant::fromValue(styleBits(style)));
        label->setCaption(text);
        const TextLayout layout(fontForObject(*label));
        const int widest = wrapAt > 0 ? int(layout.width(text) * wrapAt) : 100000;
        bool wraps = false;
        const QSize size = label->sizeForTexts({text}, widest, &wraps);
        QCOMPARE(wraps, wrapAt > 0);
        label->setWordWrap(wraps);
        label->setEscapement(angle);
        const bool turned = angle == 90 || angle == 270;
        label->setBounds(QRect(QPoint(7, 5), turned ? size.transposed() : size));
        expectedLines = wraps ? int(layout.lines(text, TZR_CustomGuideLabel::lineRoom(1, size.width()),
                                                 true).size())
                              : 1;
        object = std::move(label);
    }
    if (wrapAt > 0)
        QVERIFY2(expectedLines >= 2, "the row should wrap");
    const QRect bounds = object->bounds();
    const QRectF inside(-1.0, -1.0, bounds.width() + 2.0, bounds.height() + 2.0);

    // The reference: the work area at 300 %, not clipped, so nothing can hide outside the box.
    const double lineHeight = TextLayout(fontForObject(*object)).lineHeight();
    const Ink reference = inkOf(objectOnScreen(*object, 300, false), 3.0, angle, lineHeight);
    QVERIFY2(inside.contains(reference.box),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside the box %5x%6")
                            .arg(reference.box.x()).arg(reference.box.y())
                            .arg(reference.box.width()).arg(reference.box.height())
                            .arg(bounds.width()).arg(bounds.height())));
    QCOMPARE(reference.lines, expectedLines);

    // Every surface: within half a per cent of the box's length plus a pixel and a half of the
    // surface and of the reference (anti-aliased edges and the pixel grid). Slanted glyphs of a
    // font without an italic face are made by the screen's and the PDF's rasterisers with
    // slightly different slants: a tenth of a line more for them.
    const double length = (angle == 90 || angle == 270) ? bounds.height() : bounds.width();
    bool madeItalic = false;
    if (style.contains(QLatin1String("italic"))) {
        madeItalic = true;
        for (const QString &face : QFontDatabase::styles(family))
            madeItalic &= !face.contains(QLatin1String("Italic")) && !face.contains(QLatin1String("Oblique"));
    }
    const double slant = madeItalic ? 0.1 * TextLayout(fontFromValues(family, -int(std::lround(points * 96.0 / 72.0)), 0)).lineHeight() : 0.0;
    const auto compare = [&](const Ink &ink, double scale, const char *surface) {
        const double tolerance = 0.005 * length + 1.5 / scale + 1.5 / 3.0 + slant;
        const auto close = [&](double a, double b) { return qAbs(a - b) <= tolerance; };
        const bool same = close(ink.box.left(), reference.box.left())
            && close(ink.box.right(), reference.box.right())
            && close(ink.box.top(), reference.box.top())
            && close(ink.box.bottom(), reference.box.bottom());
        QVERIFY2(same, qPrintable(QStringLiteral("%1: ink %2,%3 to %4,%5; at 300 %: %6,%7 to %8,%9")
                                      .arg(QLatin1String(surface))
                                      .arg(ink.box.left()).arg(ink.box.top())
                                      .arg(ink.box.right()).arg(ink.box.bottom())
                                      .arg(reference.box.left()).arg(reference.box.top())
                                      .arg(reference.box.right()).arg(reference.box.bottom())));
        // Lines are told apart where a line is at least 12 device pixels high.
        if (points * 96.0 / 72.0 * scale >= 12.0)
            QVERIFY2(ink.lines == reference.lines,
                     qPrintable(QStringLiteral("%1: %2 lines").arg(QLatin1String(surface)).arg(ink.lines)));
    };
    for (int zoom : {60, 100, 150}) {
        compare(inkOf(objectOnScreen(*object, zoom), zoom / 100.0, angle, lineHeight), zoom / 100.0,
                qPrintable(QStringLiteral("%1 %").arg(zoom)));
        if (QTest::currentTestFailed())
            return;
    }
    if (!mPdfToPpm)
        QSKIP("pdftoppm is not installed");
    const QList<int> dpis{300, 600};
    const QList<QImage> printed = objectPrinted(*object, dpis);
    QCOMPARE(printed.size(), dpis.size());
    for (int i = 0; i < dpis.size(); ++i) {
        QVERIFY(!printed[i].isNull());
        compare(inkOf(printed[i], dpis[i] / 96.0, angle, lineHeight), dpis[i] / 96.0,
                qPrintable(QStringLiteral("PDF at %1 dpi").arg(dpis[i])));
        if (QTest::currentTestFailed())
            return;
    }
}

void TextLayoutTest::storedHeightIsTheDrawnSize()
{
    // The size box's 8 and 10 points are stored as -11 and -13 pixels; that height is what
    // every surface draws: a line of the stored font is as wide at 200 % as twice the line at
    // 100 %, and the font's ascent and descent are those of an 11 or 13 pixel font.
    for (int points : {8, 10}) {
        TZR_GuideLabel label;
        label.setFontName(QStringLiteral("NanumGothic"));
        label.setFontSize(points);
        const int pixels = -label.intValue(QStringLiteral("Font.Height"));
        QCOMPARE(pixels, points == 8 ? 11 : 13);
        const TextLayout layout(fontForObject(label));
        QFont font(QStringLiteral("NanumGothic"));
        font.setPixelSize(pixels * TextLayout::ReferenceScale);
        const QFontMetricsF metrics(font);
        QVERIFY(qAbs(layout.lineHeight() * TextLayout::ReferenceScale
                     - (metrics.ascent() + metrics.descent())) < 0.01);

        label.setCaption(kAddress);
        label.setBounds(QRect(QPoint(0, 0), label.sizeForTexts({kAddress}, 10000)));
        const Ink at100 = inkOf(objectOnScreen(label, 100), 1.0, 0);
        const Ink at200 = inkOf(objectOnScreen(label, 200), 2.0, 0);
        QVERIFY2(qAbs(at100.box.width() - at200.box.width()) <= 0.005 * label.bounds().width() + 2,
                 qPrintable(QStringLiteral("%1 at 100 %, %2 at 200 %")
                                .arg(at100.box.width()).arg(at200.box.width())));
    }
}

void TextLayoutTest::printedTextKeepsItsSpaces()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    TZR_GuideLabel label;
    label.setFontName(QStringLiteral("굴림"));
    label.setFontSize(10);
    label.setCaption(kAddress);
    label.setWordWrap(true);
    label.setBounds(QRect(QPoint(10, 10), label.sizeForTexts({kAddress}, 10000)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("text.pdf"));
    PdfSheetSink sink(pdf);
    QVERIFY(sink.beginJob({4.0, 2.0, false, 1, QStringLiteral("text")}));
    Result<QPainter *> painter = sink.beginSheet();
    QVERIFY(painter.ok());
    CellPlacement cell;
    cell.kx = cell.ky = PdfSheetSink::Resolution / 96.0;
    cell.rect = QRectF(0, 0, 4.0 * PdfSheetSink::Resolution, 2.0 * PdfSheetSink::Resolution);
    FieldLabelPrinter printer;
    printer.draw(*painter.value(), label, kAddress, cell, PaintContext{});
    QVERIFY(sink.endSheet());
    QVERIFY(sink.endJob());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(kAddress), qPrintable(text));
}

void TextLayoutTest::sentLabelsFitTheLongestValue_data()
{
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<bool>("wraps");
    // A cell of 4 inches holds the longest address on one line; one of 2.5 inches does not.
    QTest::newRow("wide cell") << 384 << false;
    QTest::newRow("narrow cell") << 240 << true;
}

void TextLayoutTest::sentLabelsFitTheLongestValue()
{
    QFETCH(int, cellWidth);
    QFETCH(bool, wraps);
    // Thirty records of an ordinary address list; the first one is short, as the record the
    // labels show when they are made.
    SendToLabels::LabelSendContext context;
    context.cellSize = QSize(cellWidth, 144);
    context.fontName = QStringLiteral("굴림");
    context.emptyFieldText = QStringLiteral("(없음)");
    for (int i = 0; i < 30; ++i) {
        QString address = QStringLiteral("서울시 중구 %1길 %2").arg(i).arg(i * 7);
        if (i == 17)
            address = kAddress;
        context.records.append({{QStringLiteral("Name"), QStringLiteral("홍길동%1").arg(i)},
                                {QStringLiteral("Address"), address}});
    }
    context.record = context.records.first();
    const LabelObjectList labels = SendToLabels::fieldLabels(
        {QStringLiteral("Name"), QStringLiteral("Address")}, {QStringLiteral("Name"), QStringLiteral(" 귀하")},
        context);
    QCOMPARE(labels.size(), size_t(2));
    const auto &name = static_cast<const TZR_GuideLabel &>(*labels[0]);
    auto &address = static_cast<TZR_GuideLabel &>(*labels[1]);
    // The usual place and size when the values fit; the labels never overlap.
    QCOMPARE(name.bounds(), QRect(20, 10, cellWidth - 40, 20));
    QVERIFY(address.bounds().top() >= name.bounds().bottom() + 1);
    QVERIFY(address.bounds().right() < cellWidth);
    QCOMPARE(address.wordWrap(), wraps);
    QVERIFY(address.bounds().width() >= cellWidth - 40);

    // Every record prints whole: its ink, as the print run draws it, lies inside the label.
    for (const QHash<QString, QString> &record : std::as_const(context.records)) {
        address.setCaption(record.value(QStringLiteral("Address")));
        const Ink ink = inkOf(objectOnScreen(address, 300, false), 3.0, 0);
        const QRectF inside(-1.0, -1.0, address.bounds().width() + 2.0,
                            address.bounds().height() + 2.0);
        QVERIFY2(inside.contains(ink.box),
                 qPrintable(QStringLiteral("%1: ink to %2,%3 in %4x%5")
                                .arg(address.caption()).arg(ink.box.right())
                                .arg(ink.box.bottom()).arg(address.bounds().width())
                                .arg(address.bounds().height())));
    }
}

QTEST_MAIN(TextLayoutTest)
#include "tst_text_layout.moc"
