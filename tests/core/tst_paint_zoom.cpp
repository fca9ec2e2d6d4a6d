// Every object kind drawn through the cell renderer as the work area and the cell overview draw
// it: complete at every zoom of the zoom list and in thumbnails, its outline on the edges of its
// box as at 100 %; and the grid behind the objects in its own colour.
#include "PaintProbe.h"

#include "document/CellRenderer.h"
#include "document/DocumentRecords.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "document/StandardProperties.h"
#include "editing/ZoomList.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QtTest>

#include <cmath>
#include <functional>

using namespace quill;
using namespace quill::testing;

namespace {

using Maker = std::function<std::unique_ptr<LabelObject>()>;

// Awkward places: at 60 % and 80 % their edges fall between screen pixels.
const QList<QRect> kPlaces = {QRect(33, 47, 65, 41), QRect(21, 14, 96, 57), QRect(7, 9, 50, 50)};

TZR_LabelSize sampleSheet()
{
    TZR_LabelSize sheet;
    sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
    return sheet;
}

std::unique_ptr<LabelObject> shape(int kind)
{
    auto s = std::make_unique<TZR_VantorShape>();
    s->setShape(kind);
    s->setBrushStyle(bsClear);
    return s;
}

// What a drawing of the cell at (sx, sy) shows: the object drawn through the renderer with
// the paint context the work area uses at that zoom.
QImage render(const LabelObject &object, double sx, double sy)
{
    LabelDocument document;
    if (!document.newDocument(sampleSheet()))
        return {};
    document.cell(1, 1)->addObject(object.clone());
    QImage image = blankImage(int(200 * sx) + 20, int(120 * sy) + 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(sx, sy);
    PaintContext context;
    context.target = PaintContext::Target::Screen;
    context.zoom = qRound(sx * 100);
    context.dpiX = 96.0 * sx;
    context.dpiY = 96.0 * sy;
    renderCellObjects(painter, *document.cell(1, 1), context);
    painter.end();
    return image;
}

// The device pixels a box covers under the scale, its edges put on whole pixels.
QRect deviceBox(const QRect &box, double sx, double sy)
{
    const int left = qRound(box.left() * sx);
    const int top = qRound(box.top() * sy);
    return QRect(left, top, qMax(1, qRound((box.left() + box.width()) * sx) - left),
                 qMax(1, qRound((box.top() + box.height()) * sy) - top));
}

// Non-white pixels.
QRect inkBox(const QImage &image)
{
    return darkBox(image, 250);
}

} // namespace

class PaintZoomTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void completeAtEveryScale_data();
    void completeAtEveryScale();
    void gridLiesBehindTheObjectsInItsColour();
};

void PaintZoomTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void PaintZoomTest::completeAtEveryScale_data()
{
    QTest::addColumn<Maker>("make");
    // True: the drawing reaches every edge of the box (an outline or a fill); false: the
    // drawing keeps inside, so it is compared with the drawing at 100 % scaled.
    QTest::addColumn<bool>("edgeToEdge");
    const QList<std::pair<const char *, Maker>> edge = {
        {"rectangle", [] { return shape(mstRectangle); }},
        {"rounded rectangle", [] { return shape(mstRoundRect); }},
        {"ellipse", [] { return shape(mstEllipse); }},
        {"rectangle pen 3", [] {
             auto s = shape(mstRectangle);
             s->setValue(QStringLiteral("Pen.Width"), 3);
             return s;
         }},
        {"framed text box", [] {
             auto box = std::make_unique<TZR_TextEdit>();
             box->setTransparent(false);
             return std::unique_ptr<LabelObject>(std::move(box));
         }},
    };
    const QList<std::pair<const char *, Maker>> inside = {
        {"table", [] { return std::unique_ptr<LabelObject>(std::make_unique<TZR_ShapeTable>()); }},
        {"circle", [] { return shape(mstCircle); }},
        {"straight line", [] { return shape(mstDLine); }},
        {"diagonal line", [] { return shape(mstLine); }},
        {"triangle", [] { return shape(mstTriAngle); }},
        {"field label", [] {
             auto label = std::make_unique<TZR_GuideLabel>();
             label->setGuideLine(true);
             return std::unique_ptr<LabelObject>(std::move(label));
         }},
        {"2D barcode", [] {
             auto b = std::make_unique<TZR_2DBarcode>();
             b->setCaption(QStringLiteral("QuillLabel"));
             return std::unique_ptr<LabelObject>(std::move(b));
         }},
    };
    for (const auto &[name, make] : edge)
        QTest::newRow(name) << make << true;
    for (const auto &[name, make] : inside)
        QTest::newRow(name) << make << false;
    // Barcodes are laid out anew at each resolution (whole device modules): only complete and
    // inside their box.
    QTest::newRow("barcode") << Maker([] {
        auto b = std::make_unique<TZR_Barcode>();
        b->setCaption(QStringLiteral("12345678"));
        return std::unique_ptr<LabelObject>(std::move(b));
    }) << false;
}

void PaintZoomTest::completeAtEveryScale()
{
    QFETCH(Maker, make);
    QFETCH(bool, edgeToEdge);
    // The zoom list, and two thumbnail scales of the cell overview (not the same across and
    // down).
    QList<QPair<double, double>> scales;
    for (int zoom : ZoomList::values())
        scales << qMakePair(zoom / 100.0, zoom / 100.0);
    scales << qMakePair(0.31, 0.27) << qMakePair(0.45, 0.52);
    for (const QRect &place : kPlaces) {
        std::unique_ptr<LabelObject> object = make();
        object->setBounds(place);
        const QRect at100 = inkBox(render(*object, 1.0, 1.0));
        QVERIFY2(!at100.isEmpty(), "nothing drawn at 100 %");
        QVERIFY(place.contains(at100));
        if (edgeToEdge)
            QCOMPARE(at100, place);
        for (const auto &[sx, sy] : scales) {
            const QImage image = render(*object, sx, sy);
            const QRect drawn = inkBox(image);
            const QRect box = deviceBox(place, sx, sy);
            const QRect e = deviceBox(at100, sx, sy);
            const QByteArray where = QStringLiteral("at %1 x %2, box %3,%4 %5x%6: drawn %7..%8, %9..%10 in %11..%12, %13..%14; from 100 %: %15..%16, %17..%18")
                                         .arg(sx).arg(sy).arg(place.x()).arg(place.y())
                                         .arg(place.width()).arg(place.height())
                                         .arg(drawn.left()).arg(drawn.right()).arg(drawn.top()).arg(drawn.bottom())
                                         .arg(box.left()).arg(box.right()).arg(box.top()).arg(box.bottom())
                                         .arg(e.left()).arg(e.right()).arg(e.top()).arg(e.bottom()).toUtf8();
            QVERIFY2(!drawn.isEmpty(), where.constData());
            QVERIFY2(box.contains(drawn), where.constData());
            // A one-pixel pen covers its pixel column at 100 %; scaled up it is drawn on the
            // middle of that column, up to a scaled pixel short of the edge.
            const int slack = int(std::floor(qMax(sx, sy)));
            if (edgeToEdge) {
                QVERIFY2(drawn.left() - box.left() <= slack, where.constData());
                QVERIFY2(drawn.top() - box.top() <= slack, where.constData());
                QVERIFY2(box.right() - drawn.right() <= slack, where.constData());
                QVERIFY2(box.bottom() - drawn.bottom() <= slack, where.constData());
                // Complete edges: the middle of each side is drawn, not only the corners.
                const QPoint c = box.center();
                const auto inkNear = [&](int x, int y, bool across) {
                    for (int d = -2; d <= 2; ++d)
                        if (qGray(image.pixel(across ? x + d : x, across ? y : y + d)) < 250)
                            return true;
                    return false;
                };
                QVERIFY2(inkNear(c.x(), drawn.top(), true), where.constData());
                QVERIFY2(inkNear(drawn.left(), c.y(), false), where.constData());
                QVERIFY2(inkNear(c.x(), drawn.bottom(), true), where.constData());
                QVERIFY2(inkNear(drawn.right(), c.y(), false), where.constData());
            } else if (QByteArray(QTest::currentDataTag()) != "barcode") {
                const QRect expected(deviceBox(at100, sx, sy));
                const int tolerance = slack + 1;
                QVERIFY2(qAbs(drawn.left() - expected.left()) <= tolerance, where.constData());
                QVERIFY2(qAbs(drawn.top() - expected.top()) <= tolerance, where.constData());
                QVERIFY2(qAbs(drawn.right() - expected.right()) <= tolerance, where.constData());
                QVERIFY2(qAbs(drawn.bottom() - expected.bottom()) <= tolerance, where.constData());
            }
        }
    }
}

void PaintZoomTest::gridLiesBehindTheObjectsInItsColour()
{
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    TZR_WorkLabel &label = document.workLabel();
    QCOMPARE(label.gridColor(), clGray);
    label.setGridflag(true);
    label.setShadowFlag(false);
    auto filled = std::make_unique<TZR_VantorShape>();
    filled->setShape(mstRectangle);
    filled->setBrushColor(0x00FFFF); // yellow, solid
    filled->setBrushStyle(bsSolid);
    filled->setBounds(QRect(30, 30, 100, 60));
    document.cell(1, 1)->addObject(std::move(filled));
    for (int zoom : {100, 200}) {
        PaintContext context;
        context.zoom = zoom;
        context.dpiX = context.dpiY = 96.0 * zoom / 100.0;
        const QImage image = renderCellImage(document, 1, 1, context, true);
        const double s = zoom / 100.0;
        // Inside the shape only its fill: no grid line crosses it.
        const QRect inside = deviceBox(QRect(32, 32, 96, 56), s, s);
        int grid = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                grid += near(image, x, y, QColor(255, 255, 0)) ? 0 : 1;
        QCOMPARE(grid, 0);
        // Outside it the grid shows grey, never black.
        QVERIFY(countNear(image, QColor(0x80, 0x80, 0x80), 4) > 50);
        const QRect paper = deviceBox(QRect(6, 40, 18, 18), s, s); // clear of the rounded corners
        for (int y = paper.top(); y <= paper.bottom(); ++y)
            for (int x = paper.left(); x <= paper.right(); ++x)
                QVERIFY(!near(image, x, y, QColor(Qt::black), 30));
    }
}

QTEST_MAIN(PaintZoomTest)
#include "tst_paint_zoom.moc"
