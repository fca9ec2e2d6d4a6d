// The postal code barcode placed by its command in cells of every size, in the real main window:
// it lies inside the cell, and printed its bars read back as the code (each bar on its own, at
// its position).
#include "EditorWindowFixture.h"

#include "barcode/PostalCodeBarcode.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/ZR_LabelSize.h"
#include "editor/EditorActions.h"
#include "editor/MainWindow.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_ZipBarcode.h"
#include "printing/PrintComposer.h"
#include "printing/SheetSink.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace quill;

namespace {

constexpr double Dpi = 300.0;

// Sheets printed into an image at Dpi, as a printer without margins would take them.
class ImageSink : public SheetSink {
public:
    Status beginJob(const SheetJob &job) override
    {
        mImage = QImage(int(std::lround(job.pageWidth * Dpi)), int(std::lround(job.pageHeight * Dpi)),
                        QImage::Format_RGB32);
        mImage.fill(Qt::white);
        return {};
    }
    Result<QPainter *> beginSheet() override
    {
        mPainter.begin(&mImage);
        return &mPainter;
    }
    Status endSheet() override
    {
        mPainter.end();
        return {};
    }
    Status endJob() override { return {}; }
    DeviceMetrics metrics() const override { return {Dpi, Dpi, {}}; }
    const QImage &image() const { return mImage; }

private:
    QImage mImage;
    QPainter mPainter;
};

bool dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The bars met along row y between x0 and x1 of image: [left, right) in device pixels.
QList<QPair<int, int>> barsAlong(const QImage &image, int y, int x0, int x1)
{
    QList<QPair<int, int>> bars;
    int start = -1;
    for (int x = x0; x <= x1; ++x) {
        const bool on = x < x1 && dark(image.pixel(x, y));
        if (on && start < 0)
            start = x;
        if (!on && start >= 0) {
            bars.append({start, x});
            start = -1;
        }
    }
    return bars;
}

// A sheet of columns x rows cells of width x height inches, a quarter inch from the page's
// corner, nothing between them; the page higher than wide, so that the first cell is the top
// left one.
TZR_LabelSize sheetOf(double width, double height, int columns, int rows)
{
    TZR_LabelSize sheet;
    sheet.setColumns(quint16(columns));
    sheet.setRows(quint16(rows));
    sheet.setWidth(width);
    sheet.setHeight(height);
    sheet.setLeftMargin(0.25f);
    sheet.setTopMargin(0.25f);
    sheet.setPageWidth(0.5 + width * columns);
    sheet.setPageHeight(std::max(0.5 + height * rows, 1.0 + width * columns));
    return sheet;
}

} // namespace

class PostalPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void placedInsideTheCellAndReadable_data();
    void placedInsideTheCellAndReadable();

private:
    quilltest::EditorWindowFixture mFixture;
};

void PostalPlacementTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void PostalPlacementTest::init()
{
    mFixture.reset();
}

void PostalPlacementTest::placedInsideTheCellAndReadable_data()
{
    QTest::addColumn<double>("width");  // of a cell, inches
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("wider than the barcode") << 4.0 << 2.0 << 2 << 2;
    QTest::newRow("address label 2.5 x 1.5 in") << 2.5 << 1.5 << 3 << 7;
    QTest::newRow("38 x 21 mm") << 38 / 25.4 << 21 / 25.4 << 5 << 13;
    QTest::newRow("30 x 20 mm") << 30 / 25.4 << 20 / 25.4 << 6 << 14;
    QTest::newRow("25 x 10 mm") << 25 / 25.4 << 10 / 25.4 << 7 << 27;
}

void PostalPlacementTest::placedInsideTheCellAndReadable()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, columns);
    QFETCH(int, rows);

    auto w = mFixture.window();
    QVERIFY(w);
    QVERIFY(w->newDocument(sheetOf(width, height, columns, rows)));
    LabelCell *cell = w->document().currentCellPanel();
    QVERIFY(cell);
    w->actions().action(EditorCommand::ToolZipBarcode)->trigger();
    QCOMPARE(cell->objectCount(), 1);
    const auto *zip = static_cast<const TZR_ZipBarcode *>(cell->object(0));
    QCOMPARE(zip->typeCode(), ObjectTypeCode::ZipBarcode);
    QVERIFY(zip->autoSize());
    const QRect bounds = zip->bounds();
    const QRect cellRect(QPoint(0, 0), cell->bounds().size());
    QVERIFY2(cellRect.contains(bounds), qPrintable(QStringLiteral("%1,%2 %3x%4 in a cell of %5x%6")
        .arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())
        .arg(cellRect.width()).arg(cellRect.height())));
    // Its bars follow its width; its height is its own, and the bars are as tall as it is.
    QCOMPARE(bounds.height(), qMin(20, cellRect.height()));

    // Printed: every dark pixel of the sheet within the object's rectangle in the first cell.
    ImageSink sink;
    PrintComposer composer(w->document());
    QVERIFY(composer.print(sink).ok());
    const QImage &image = sink.image();
    const double k = Dpi / 96.0;
    const QRectF printed((0.25 * 96 + bounds.x()) * k, (0.25 * 96 + bounds.y()) * k,
                         bounds.width() * k, bounds.height() * k);
    const QRect allowed = printed.toAlignedRect().adjusted(-1, -1, 1, 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (dark(image.pixel(x, y)) && !allowed.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("ink at %1, %2 outside the barcode").arg(x).arg(y)));
        }
    }

    // Read back along the middle: each bar apart from the next, at one of the positions
    // 1.67 units apart from the start (the unit the width over 73.48), the positions with a bar
    // spelling the code's digits and check digit.
    const int row = int(printed.center().y());
    const QList<QPair<int, int>> bars
        = barsAlong(image, row, allowed.left(), allowed.right() + 1);
    const double unit = bounds.width() / 73.48 * k;
    const QString expected = postalBarPositions(zip->text());
    QString read(expected.size(), u'0');
    for (const auto &[left, right] : bars) {
        // Bars start at whole pixels of the object at 100 %: half a pixel either way.
        const double position = (left - printed.left() - 1.67 * unit) / (1.67 * unit);
        const int index = int(std::lround(position));
        QVERIFY2(std::abs(position - index) < 0.4 && index >= 0 && index < read.size(),
                 qPrintable(QStringLiteral("a bar at %1 is between positions (%2)")
                                .arg(left).arg(position)));
        QVERIFY2(read[index] == u'0', "two bars at one position");
        read[index] = u'1';
    }
    QCOMPARE(read, expected);
    // Each bar is the full height of the object.
    for (const auto &[left, right] : bars) {
        const int x = (left + right) / 2;
        int top = row, bottom = row;
        while (top > 0 && dark(image.pixel(x, top - 1)))
            --top;
        while (bottom + 1 < image.height() && dark(image.pixel(x, bottom + 1)))
            ++bottom;
        QVERIFY(std::abs((bottom + 1 - top) - printed.height()) <= 2);
    }
}

QTEST_MAIN(PostalPlacementTest)
#include "tst_postalplacement.moc"
