// Printed field labels and barcodes keep to their rectangles: a text longer than its label is
// cut at the label's edge, and every label looks in the PDF exactly as when each object is
// clipped to its rectangle (the composer leaves the clip out where nothing can reach it).
#include "TestSheets.h"

#include "document/LabelDocument.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"
#include "printing/CellPrinter.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintComposer.h"
#include "printing/PrintDataList.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace quill;
using quill::testing::sheet21;

namespace {

constexpr double MmPerInch = 25.4;
constexpr int RasterDpi = 300;

// Page 1 of pdf in grey at RasterDpi, or a null image.
QImage raster(const QString &pdf)
{
    const QString base = pdf + QStringLiteral(".page");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(RasterDpi),
                                         QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                         QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1"), pdf, base});
    p.waitForFinished(60000);
    return QImage(base + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// Dark pixels of image in rect (raster pixels).
int darkPixels(const QImage &image, const QRect &rect)
{
    int n = 0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = r.left(); x <= r.right(); ++x)
            n += line[x] < 128;
    }
    return n;
}

} // namespace

class TestPrintClipping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void labelsLookAsWhenClipped_data();
    void labelsLookAsWhenClipped();

private:
    QTemporaryDir mDir;
};

void TestPrintClipping::initTestCase()
{
    QVERIFY(mDir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
}

void TestPrintClipping::labelsLookAsWhenClipped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("cut"); // the text reaches beyond the label's right edge

    QTest::newRow("fits") << QStringLiteral("John Smith 12") << QRect(10, 10, 150, 20)
                          << QStringLiteral("DejaVu Sans") << false;
    QTest::newRow("Korean fits") << QStringLiteral("서울특별시 강남구 김민준 귀하") << QRect(10, 10, 220, 22)
                                 << QStringLiteral("NanumGothic") << false;
    QTest::newRow("longer than its label") << QStringLiteral("서울특별시 강남구 테헤란로 123길 45")
                                           << QRect(10, 10, 70, 20)
                                           << QStringLiteral("NanumGothic") << true;
    QTest::newRow("Latin longer than its label")
        << QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMM") << QRect(10, 10, 60, 20)
        << QStringLiteral("DejaVu Sans") << true;
    QTest::newRow("lower than its label") << QStringLiteral("Jgjqy") << QRect(10, 10, 150, 9)
                                          << QStringLiteral("DejaVu Sans") << false;
    QTest::newRow("beyond the cell's edge") << QStringLiteral("Springfield Harbour")
                                            << QRect(180, 10, 120, 20)
                                            << QStringLiteral("DejaVu Sans") << true;
}

// The composer's page against the same label drawn by its own paint() clipped to its device
// rectangle within the cell, pixel for pixel; and nothing of the text right of the rectangle.
void TestPrintClipping::labelsLookAsWhenClipped()
{
    QFETCH(QString, text);
    QFETCH(QRect, bounds);
    QFETCH(QString, font);
    QFETCH(bool, cut);

    LabelDocument document;
    QVERIFY(document.newDocument(sheet21()));
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFontName(font);
    label->setFieldName(QStringLiteral("NAME"));
    label->setBounds(bounds);
    const TZR_GuideLabel &design = *label;
    document.currentCellPanel()->addObject(std::move(label));
    auto barcode = std::make_unique<TZR_Barcode>();
    barcode->setCodeType(TZR_Barcode::Code128);
    barcode->setCaption(QStringLiteral("QL00000012"));
    barcode->setBounds(QRect(10, 80, 170, 50));
    const TZR_Barcode &symbol = *barcode;
    document.currentCellPanel()->addObject(std::move(barcode));

    DataTable table;
    table.fields << DataField{QStringLiteral("NAME"), FieldType::Text, 60};
    table.rows << QVariantList{text};
    PrintDataList data(table, false);
    PrintComposer composer(document);
    composer.setLabelData(&data);
    composer.setReplicated(true);
    const QString printed = mDir.filePath(QStringLiteral("printed.pdf"));
    {
        PdfSheetSink sink(printed);
        const Result<PrintSummary> summary = composer.print(sink);
        QVERIFY2(summary.ok(), qPrintable(summary.ok() ? QString() : summary.error().message));
        QCOMPARE(summary.value().labels, 1);
    }

    // The first cell as the composer places it, each object clipped to its rectangle.
    const double dpi = PdfSheetSink::Resolution;
    const TZR_LabelSize sheet = sheet21();
    CellPlacement cell;
    cell.rect = QRectF(sheet.leftMargin() * dpi, sheet.topMargin() * dpi, sheet.width() * dpi,
                       sheet.height() * dpi);
    cell.kx = cell.ky = dpi / 96.0;
    const QString clipped = mDir.filePath(QStringLiteral("clipped.pdf"));
    {
        PdfSheetSink sink(clipped);
        QVERIFY(sink.beginJob({sheet.pageWidth(), sheet.pageHeight(), false, 1, QStringLiteral("QuillLabel")}));
        Result<QPainter *> painter = sink.beginSheet();
        QVERIFY(painter.ok());
        QPainter &p = *painter.value();
        const auto drawClipped = [&](const LabelObject &object, const std::function<void()> &paint) {
            const QRect target = objectDeviceRect(cell, object.bounds());
            p.save();
            p.setClipRect(QRectF(target) & cell.rect, Qt::IntersectClip);
            p.translate(target.topLeft());
            p.scale(double(target.width()) / object.bounds().width(),
                    double(target.height()) / object.bounds().height());
            paint();
            p.restore();
        };
        drawClipped(design, [&] { design.paintText(p, text); });
        drawClipped(symbol, [&] { symbol.paint(p, PaintContext()); });
        QVERIFY(sink.endSheet().ok());
        QVERIFY(sink.endJob().ok());
    }

    const QImage page = raster(printed);
    const QImage reference = raster(clipped);
    QVERIFY(!page.isNull());
    QCOMPARE(page.size(), reference.size());
    QVERIFY2(page == reference, "the printed page differs from the clipped drawing");

    // Right of the label's rectangle (or of the cell, whichever is nearer), in the label's rows:
    // blank. A text that reaches that far was cut at the edge, so ink runs up to it.
    const double toRaster = double(RasterDpi) / dpi;
    const QRect target = objectDeviceRect(cell, bounds);
    const double right = qMin<double>(target.right() + 1, cell.rect.right()) * toRaster;
    const int top = int(target.top() * toRaster);
    const int bottom = int(target.bottom() * toRaster);
    QCOMPARE(darkPixels(page, QRect(QPoint(int(std::ceil(right)) + 1, top),
                                    QPoint(int(right) + 60, bottom))),
             0);
    const int nearEdge = darkPixels(page, QRect(QPoint(int(right) - 12, top), QPoint(int(right) - 1, bottom)));
    QCOMPARE(nearEdge > 0, cut);
}

QTEST_MAIN(TestPrintClipping)
#include "tst_print_clipping.moc"
