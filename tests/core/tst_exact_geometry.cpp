// Lengths typed in millimetres stay what was typed: through the property panel, a save and an
// open, the command line's JSON, and onto paper; while a document without such lengths is
// written byte for byte as before, so that older readers see the same file.
#include "TestSheets.h"

#include "document/DocumentFile.h"
#include "editing/DocumentJson.h"
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "editing/CellEditor.h"
#include "editing/PropertyPanelModel.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_VantorShape.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintComposer.h"

#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace quill;
using F = PanelField;
namespace PM = PropertyPanelModel;

namespace {

// The nearest whole pixel of a length, worked out here and not with the program's helpers.
int nearestPixel(double mm)
{
    return int(std::floor(mm / 25.4 * 96.0 + 0.5));
}

int edgeOf(F field)
{
    return field == F::Left ? 0 : field == F::Top ? 1 : field == F::Width ? 2 : 3;
}

} // namespace

class ExactGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void typedMillimetresStay_data();
    void typedMillimetresStay();
    void documentsWithoutExactLengthsKeepTheirBytes();
    void damagedSectionKeepsThePixels();
    void jsonCarriesTheMillimetres();
    void printedEdgeLandsOnTheMillimetre_data();
    void printedEdgeLandsOnTheMillimetre();

private:
    LabelCell *cell() const { return mDoc->currentCellPanel(); }
    TZR_VantorShape *addShape(const QRect &bounds)
    {
        auto shape = std::make_unique<TZR_VantorShape>();
        shape->setBounds(bounds);
        return static_cast<TZR_VantorShape *>(cell()->addObject(std::move(shape)));
    }
    QByteArray bytesOf(const LabelDocument &document) const
    {
        Result<QByteArray> bytes = documentBytes(document, mDir->filePath(QStringLiteral("a.lbl")));
        return bytes ? bytes.value() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<LabelDocument> mDoc;
    std::unique_ptr<EditHistory> mHistory;
    std::unique_ptr<CellEditor> mEditor;
};

void ExactGeometryTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void ExactGeometryTest::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mDoc = std::make_unique<LabelDocument>();
    QVERIFY(mDoc->newDocument(quill::testing::sheet21()).ok());
    const QString temp = mDir->filePath(QStringLiteral("Temp"));
    mHistory = std::make_unique<EditHistory>(temp);
    mHistory->setDocument(mDoc.get());
    mEditor = std::make_unique<CellEditor>(*mDoc, mHistory.get(), temp);
}

void ExactGeometryTest::typedMillimetresStay_data()
{
    QTest::addColumn<F>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The lengths users found snapped to the pixel grid (52.9, 6.1, 55.6, 29.9, 2.9, 15.9).
    QTest::newRow("left 53") << F::Left << QStringLiteral("53") << QStringLiteral("53.0");
    QTest::newRow("top 6") << F::Top << QStringLiteral("6") << QStringLiteral("6.0");
    QTest::newRow("width 55.5") << F::Width << QStringLiteral("55.5") << QStringLiteral("55.5");
    QTest::newRow("height 30") << F::Height << QStringLiteral("30") << QStringLiteral("30.0");
    QTest::newRow("left 3") << F::Left << QStringLiteral("3") << QStringLiteral("3.0");
    QTest::newRow("height 16") << F::Height << QStringLiteral("16") << QStringLiteral("16.0");
    // Hundredths are kept and shown; a comma is a decimal point.
    QTest::newRow("width 12,34") << F::Width << QStringLiteral("12,34") << QStringLiteral("12.34");
    QTest::newRow("top -1.5") << F::Top << QStringLiteral("-1.5") << QStringLiteral("-1.5");
}

void ExactGeometryTest::typedMillimetresStay()
{
    QFETCH(F, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TZR_VantorShape *shape = addShape(QRect(10, 10, 100, 50));
    mEditor->selectOnly(shape);
    const PanelContext mm;
    const auto shownText = [&](LabelObject *object) {
        const std::optional<QVariant> v = PM::sharedValue({object}, field, mm);
        return v ? PM::displayText(field, *v, mm) : QString();
    };
    const QString before = shownText(shape);
    QVERIFY(PM::commit(*mEditor, field, typed, mm).ok());
    QCOMPARE(shownText(shape), shown);
    const double typedMm = shown.toDouble();
    const QRect px = shape->bounds();
    const int pixels[4] = {px.left(), px.top(), px.width(), px.height()};
    // The pixel fields hold the nearest pixel, for every reader of pixels.
    QCOMPARE(pixels[edgeOf(field)], nearestPixel(typedMm));

    // Undo brings the old length back, redo the typed one.
    mHistory->undo();
    LabelObject *back = cell()->object(0);
    QCOMPARE(shownText(back), before);
    mHistory->redo();
    QCOMPARE(shownText(cell()->object(0)), shown);

    // Through a save and an open.
    const QString path = mDir->filePath(QStringLiteral("exact.lbl"));
    QVERIFY(saveDocument(*mDoc, path).ok());
    LabelDocument read;
    Result<ReadReport> report = readDocument(read, path);
    QVERIFY(report);
    QVERIFY2(report.value().complete(), qPrintable(report.value().problems.value(0).message));
    LabelObject *opened = read.currentCellPanel()->object(0);
    QCOMPARE(shownText(opened), shown);
    QCOMPARE(opened->boundsMm100()[edgeOf(field)], int(std::lround(typedMm * 100)));
    QCOMPARE(opened->bounds(), shape->bounds());
    // Saved again, the same bytes.
    QCOMPARE(bytesOf(read), bytesOf(*mDoc));
}

void ExactGeometryTest::documentsWithoutExactLengthsKeepTheirBytes()
{
    TZR_VantorShape *shape = addShape(QRect(200, 23, 113, 60));
    addShape(QRect(5, 5, 40, 40));
    const QByteArray plain = bytesOf(*mDoc);
    QVERIFY(!plain.isEmpty());

    // A length the pixels already say (200 px is 52.92 mm) adds nothing to the file.
    mEditor->selectOnly(shape);
    QVERIFY(PM::commit(*mEditor, F::Left, QStringLiteral("52.92"), {}).ok());
    QCOMPARE(bytesOf(*mDoc), plain);

    // 53 mm has the same nearest pixel: the file is the plain one with a tail after it, and
    // that tail is odd integers only, which a reader that does not know them skips (it looks
    // for the even page marker between pages).
    QVERIFY(PM::commit(*mEditor, F::Left, QStringLiteral("53"), {}).ok());
    QCOMPARE(shape->bounds().left(), 200);
    const QByteArray exact = bytesOf(*mDoc);
    QVERIFY(exact.startsWith(plain));
    const QByteArray tail = exact.mid(plain.size());
    QVERIFY(!tail.isEmpty());
    QCOMPARE(tail.size() % 4, 0);
    for (qsizetype i = 0; i < tail.size(); i += 4)
        QVERIFY2(qFromLittleEndian<qint32>(tail.constData() + i) % 2 != 0, qPrintable(QString::number(i)));

    // Back to the pixel's length: the plain bytes again.
    QVERIFY(PM::commit(*mEditor, F::Left, QStringLiteral("52.92"), {}).ok());
    QCOMPARE(bytesOf(*mDoc), plain);

    // A drag or nudge lands on whole pixels and drops the exact length it moved.
    QVERIFY(PM::commit(*mEditor, F::Left, QStringLiteral("53"), {}).ok());
    mEditor->nudge({1, 0}, false);
    QCOMPARE(shape->bounds().left(), 201);
    QCOMPARE(shape->exactMm100()[0], LabelObject::kNoExact);
}

void ExactGeometryTest::damagedSectionKeepsThePixels()
{
    TZR_VantorShape *shape = addShape(QRect(10, 10, 100, 50));
    shape->setBoundsMm100({5300, 600, 5550, 3000});
    QByteArray bytes = bytesOf(*mDoc);
    // The last word is the height; made even, the section is damaged.
    qToLittleEndian<qint32>(4, bytes.data() + bytes.size() - 4);
    LabelDocument read;
    Result<ReadReport> report = readDocumentBytes(read, bytes, QStringLiteral("damaged.lbl"));
    QVERIFY(report);
    QCOMPARE(report.value().problems.size(), 1);
    QCOMPARE(report.value().problems.first().message,
             QStringLiteral("The exact geometry section is damaged"));
    LabelObject *opened = read.currentCellPanel()->object(0);
    QCOMPARE(opened->bounds(), shape->bounds());
    QVERIFY(!opened->hasExactGeometry());
}

void ExactGeometryTest::jsonCarriesTheMillimetres()
{
    TZR_VantorShape *shape = addShape(QRect(10, 10, 100, 50));
    shape->setBoundsMm100({5300, 600, 5550, 3000});
    addShape(QRect(1, 2, 3, 4));
    ReadReport none;
    const QJsonObject json = QJsonDocument::fromJson(documentToJson(*mDoc, none)).object();
    const QJsonArray objects = json[u"pages"][0][u"cells"][0][u"objects"].toArray();
    QCOMPARE(objects.size(), 2);
    const QJsonObject mm = objects[0][u"mm"].toObject();
    QCOMPARE(mm[u"left"].toString(), QStringLiteral("53.00"));
    QCOMPARE(mm[u"top"].toString(), QStringLiteral("6.00"));
    QCOMPARE(mm[u"width"].toString(), QStringLiteral("55.50"));
    QCOMPARE(mm[u"height"].toString(), QStringLiteral("30.00"));
    QVERIFY(!objects[1].toObject().contains(u"mm")); // pixels only: as before

    // Built back, with numbers as well as texts; the pixels follow the millimetres.
    QJsonObject edited = json;
    QJsonArray pages = edited[u"pages"].toArray();
    QJsonObject page = pages[0].toObject();
    QJsonArray cells = page[u"cells"].toArray();
    QJsonObject first = cells[0].toObject();
    QJsonArray list = first[u"objects"].toArray();
    QJsonObject second = list[1].toObject();
    second[u"mm"] = QJsonObject{{QStringLiteral("left"), 16}, {QStringLiteral("width"), 30.25}};
    list[1] = second;
    first[u"objects"] = list;
    cells[0] = first;
    page[u"cells"] = cells;
    pages[0] = page;
    edited[u"pages"] = pages;
    LabelDocument built;
    QVERIFY(documentFromJson(built, edited, nullptr).ok());
    const LabelCell *builtCell = built.page(1)->cell(1);
    QCOMPARE(builtCell->object(0)->boundsMm100(), (LabelObject::Mm100{5300, 600, 5550, 3000}));
    QCOMPARE(builtCell->object(1)->boundsMm100()[0], 1600);
    QCOMPARE(builtCell->object(1)->boundsMm100()[2], 3025);
    QCOMPARE(builtCell->object(1)->bounds(), QRect(nearestPixel(16), 2, nearestPixel(30.25), 4));

    second[u"mm"] = QJsonObject{{QStringLiteral("depth"), 3}};
    list[1] = second;
    first[u"objects"] = list;
    cells[0] = first;
    page[u"cells"] = cells;
    pages[0] = page;
    edited[u"pages"] = pages;
    LabelDocument refused;
    const Status s = documentFromJson(refused, edited, nullptr);
    QVERIFY(!s.ok());
    QVERIFY2(s.error().message.contains(QStringLiteral("unknown length \"depth\"")),
             qPrintable(s.error().message));
}

void ExactGeometryTest::printedEdgeLandsOnTheMillimetre_data()
{
    QTest::addColumn<double>("leftMm");
    QTest::addColumn<double>("topMm");
    // Each 0.08 mm or more from its nearest pixel.
    QTest::newRow("53 x 6") << 53.0 << 6.0;
    QTest::newRow("3 x 16") << 3.0 << 16.0;
    QTest::newRow("30 x 30") << 30.0 << 30.0;
}

// The black rectangle's left and top edges found on the PDF rasterised at 1200 dpi, to the
// fraction of a pixel that its smoothed edge pixels give.
void ExactGeometryTest::printedEdgeLandsOnTheMillimetre()
{
    QFETCH(double, leftMm);
    QFETCH(double, topMm);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    TZR_VantorShape *shape = addShape(QRect(0, 0, 10, 10));
    shape->setShape(mstRectangle);
    shape->setBrushColor(0);
    shape->setBrushStyle(0);
    shape->setBoundsMm100({int(leftMm * 100), int(topMm * 100), 2000, 500});
    const QString pdf = mDir->filePath(QStringLiteral("edge.pdf"));
    {
        PrintComposer composer(*mDoc);
        PdfSheetSink sink(pdf);
        Result<PrintSummary> printed = composer.print(sink);
        QVERIFY2(printed, printed ? "" : qPrintable(printed.error().message));
    }
    // The first cell of the sheet starts 7.2 mm from the left and 15.1 mm from the top.
    constexpr int dpi = 1200;
    const double x0 = 7.2 + leftMm, y0 = 15.1 + topMm;
    const auto dot = [](double mm) { return mm / 25.4 * dpi; };
    const int cropX = int(dot(x0)) - 40, cropY = int(dot(y0)) - 40;
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                  QStringLiteral("-x"), QString::number(cropX), QStringLiteral("-y"),
                  QString::number(cropY), QStringLiteral("-W"), QStringLiteral("200"),
                  QStringLiteral("-H"), QStringLiteral("200"), QStringLiteral("-singlefile"), pdf,
                  mDir->filePath(QStringLiteral("edge"))});
    QVERIFY(raster.waitForFinished(60000));
    QCOMPARE(raster.exitCode(), 0);
    const QImage image(mDir->filePath(QStringLiteral("edge.pgm")));
    QVERIFY(!image.isNull());
    // White before the edge, black after: the white pixels (partly white ones in part)
    // before the black are where the edge lies.
    const auto whiteRun = [&](bool across) {
        double white = 0;
        for (int i = 0; i < 120; ++i) {
            const int v = across ? qGray(image.pixel(i, 120)) : qGray(image.pixel(120, i));
            white += v / 255.0;
        }
        return white;
    };
    const double foundLeftMm = (cropX + whiteRun(true)) / dpi * 25.4;
    const double foundTopMm = (cropY + whiteRun(false)) / dpi * 25.4;
    // 600 dpi PDF device pixels and the raster: a few hundredths; the pixel grid misses by 0.08.
    QVERIFY2(std::fabs(foundLeftMm - x0) < 0.04,
             qPrintable(QStringLiteral("left edge at %1 mm, not %2").arg(foundLeftMm).arg(x0)));
    QVERIFY2(std::fabs(foundTopMm - y0) < 0.04,
             qPrintable(QStringLiteral("top edge at %1 mm, not %2").arg(foundTopMm).arg(y0)));
}

QTEST_GUILESS_MAIN(ExactGeometryTest)
#include "tst_exact_geometry.moc"
