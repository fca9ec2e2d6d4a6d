// The editor shades what the printer leaves unprinted of a roll product's label: the margins
// the catalogue states for it, else those of the default queue's media of its size, else
// nothing; sheets never. Read from the work area's pixels in the main window as main() makes it.
#include "MainWindowFixture.h"

#include "catalogue/PaperCatalogue.h"
#include "catalogue/UserCatalogue.h"
#include "catalogue/UserPaper.h"
#include "document/DocumentRecords.h"
#include "document/LabelDocument.h"
#include "editor/ZR_WorkSpace.h"
#include "printing/QueueMedia.h"

#include <QPainter>
#include <QtTest>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// The QL-800's 29 x 90 mm stock as its driver lists it: 4.32 pt at the sides, 8.4 pt at the
// ends.
const QByteArray QlPpd = R"(*HWMargins: 4.32 8.40 4.32 8.4
*CustomPageSize True: "pop pop pop"
*PaperDimension 29x90mm/29mm x 90mm (1.1" x 3.5"): "82 255"
*ImageableArea 29x90mm/29mm x 90mm (1.1" x 3.5"): "4.32 8.40 77.68 246.60"
)";

constexpr double PxPerMm = 96.0 / 25.4; // at 100 %

bool shaded(QRgb pixel)
{
    return qBlue(pixel) - qRed(pixel) > 15;
}

bool white(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

} // namespace


class TestPrintableBorder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { mFixture.reset(); }
    void borderWhereTheMarginsSay_data();
    void borderWhereTheMarginsSay();

private:
    quilltest::MainWindowFixture mFixture;
};

void TestPrintableBorder::initTestCase()
{
    registerDocumentClasses();
}

void TestPrintableBorder::borderWhereTheMarginsSay_data()
{
    QTest::addColumn<QString>("code"); // empty: the sample A4 sheet
    QTest::addColumn<bool>("queue");   // a default queue with the QL's PPD
    QTest::addColumn<std::optional<QMarginsF>>("border");
    const QMarginsF mine(4, 6, 3, 8);
    const QMarginsF ql(4.32 * 25.4 / 72, 8.4 * 25.4 / 72, 4.32 * 25.4 / 72, 8.4 * 25.4 / 72);
    QTest::newRow("the user's roll: its own margins before the queue's")
        << u"MYROLL"_s << true << std::optional<QMarginsF>(mine);
    QTest::newRow("the user's roll without a queue") << u"MYROLL"_s << false
                                                     << std::optional<QMarginsF>(mine);
    QTest::newRow("DK-1201: the default queue's 29x90 mm media")
        << u"Brother DK-1201"_s << true << std::optional<QMarginsF>(ql);
    QTest::newRow("DK-1201 without a queue: no border")
        << u"Brother DK-1201"_s << false << std::optional<QMarginsF>();
    QTest::newRow("an A4 sheet: no border") << QString() << true << std::optional<QMarginsF>();
}

void TestPrintableBorder::borderWhereTheMarginsSay()
{
    QFETCH(QString, code);
    QFETCH(bool, queue);
    QFETCH(std::optional<QMarginsF>, border);
    std::optional<EditorEnvironment> env = mFixture.environment();
    QVERIFY(env);
    env->print.defaultPrinter = [queue] { return queue ? u"QL800"_s : QString(); };
    env->print.mediaOfQueue = [](const QString &) { return parsePpdMedia(QlPpd); };
    // The user's own roll, defined as 사용자 정의 stores it.
    Result<PaperCatalogue> catalogue = openUserCatalogue(env->folders);
    QVERIFY(catalogue);
    UserPaper paper;
    paper.family = u"사용자 정의"_s;
    paper.code = u"MYROLL"_s;
    UserRoll roll;
    roll.width = 50;
    roll.length = 30;
    roll.printable = QMarginsF(4, 6, 3, 8);
    paper.roll = roll;
    // The home folder is the fixture's for every row: the roll is added once.
    if (catalogue.value().indexOfCode(u"MYROLL"_s) < 0)
        QVERIFY(addUserProduct(catalogue.value(), paper.catalogueRecord(),
                               env->folders.catalogueFilePath())
                    .ok());

    auto w = quilltest::MainWindowFixture::show(*env);
    QVERIFY(w);
    if (!code.isEmpty()) {
        const std::optional<CatalogueRecord> record = catalogue.value().recordOfCode(code);
        QVERIFY(record);
        Result<TZR_LabelSize> sheet = PaperCatalogue::labelSize(*record, QString(), true);
        QVERIFY(sheet);
        QVERIFY(w->newDocument(sheet.value()));
    }
    TZR_WorkSpace *space = w->workSpace();
    QVERIFY(space->setZoom(100));
    QCOMPARE(space->printableBorder().has_value(), border.has_value());

    QImage image(space->viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    space->paintArea(painter, image.rect());
    painter.end();
    const TZR_LabelSize &sheet = w->document().labelSize();
    const QRect cell = space->mapRectFromCell(
        QRect(0, 0, sheet.cellScreenWidth(100), sheet.cellScreenHeight(100)));
    const QMarginsF m = border.value_or(QMarginsF(2, 2, 2, 2)); // where a border would be
    const int midY = cell.center().y();
    const int midX = cell.center().x();
    // In the middle of each edge's band, and a few pixels inside it.
    const struct {
        QPoint band;
        QPoint inside;
    } edges[] = {
        {{cell.left() + int(m.left() * PxPerMm / 2), midY},
         {cell.left() + int(m.left() * PxPerMm) + 3, midY}},
        {{midX, cell.top() + int(m.top() * PxPerMm / 2)},
         {midX, cell.top() + int(m.top() * PxPerMm) + 3}},
        {{cell.right() - int(m.right() * PxPerMm / 2), midY},
         {cell.right() - int(m.right() * PxPerMm) - 3, midY}},
        {{midX, cell.bottom() - int(m.bottom() * PxPerMm / 2)},
         {midX, cell.bottom() - int(m.bottom() * PxPerMm) - 3}},
    };
    for (const auto &edge : edges) {
        const QRgb band = image.pixel(edge.band);
        QVERIFY2(border ? shaded(band) : white(band),
                 qPrintable(u"%1,%2: #%3"_s.arg(edge.band.x()).arg(edge.band.y())
                                .arg(band, 6, 16)));
        QVERIFY2(white(image.pixel(edge.inside)),
                 qPrintable(u"%1,%2 inside"_s.arg(edge.inside.x()).arg(edge.inside.y())));
    }
}

QTEST_MAIN(TestPrintableBorder)
#include "tst_printableborder.moc"
