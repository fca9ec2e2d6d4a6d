// The print composer: sheet arithmetic, and composed sheets checked in PDF output.
#include "PrintedPdf.h"

#include "TestSheets.h"

#include "document/LabelDocument.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintComposer.h"
#include "printing/PrintDataList.h"
#include "printing/SheetArithmetic.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using quill::testing::sheet21;
using namespace printedpdf;

namespace {

// Millimetres per inch, used to turn millimetre offsets into points (72 per inch) and into preview
// pixels (96 per inch).
constexpr double MmPerInch = 25.4;

// A guide label bound to a data field, so it prints that field of the current record.
std::unique_ptr<TZR_GuideLabel> fieldLabel(const QString &field, const QRect &bounds)
{
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFontName(QStringLiteral("DejaVu Sans"));
    label->setFieldName(field);
    label->setBounds(bounds);
    return label;
}

// Sets the running number (ImsiSerialNum) to start as well as StartNum, and takes the direction
// from start <= end. The prefix SN is what serialNumbersAcrossSheets matches in the page text.
std::unique_ptr<TZR_SerialNumber> serialNumber(int start, int end, int step)
{
    auto serial = std::make_unique<TZR_SerialNumber>();
    serial->setFontName(QStringLiteral("DejaVu Sans"));
    serial->setPrefix(QStringLiteral("SN"));
    serial->setStartNum(start);
    serial->setImsiSerialNum(start);
    serial->setEndNum(end);
    serial->setIncNum(step);
    serial->setRising(start <= end);
    serial->setBounds(QRect(10, 10, 120, 20));
    return serial;
}

// A text box printing fixed text, used as a marker whose position or presence is looked up in the
// PDF.
std::unique_ptr<TZR_TextEdit> textBox(const QString &text, const QRect &bounds)
{
    auto box = std::make_unique<TZR_TextEdit>();
    box->setFontName(QStringLiteral("DejaVu Sans"));
    box->setWwfMemo({text});
    box->setBounds(bounds);
    return box;
}

// The words of a page with their top-left corners in points.
QHash<QString, QPointF> wordPositions(const QString &pdf, int page)
{
    // The page number is passed as both first and last page, so pdftotext reports that page alone.
    const QString n = QString::number(page);
    const QString html = toolOutput(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-bbox"), QStringLiteral("-f"), n,
                                     QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
    // Takes xMin, yMin and the text of each word element in the -bbox output.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    QHash<QString, QPointF> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // A word that occurs twice keeps its last position, since insert replaces; the marker
        // words in these tests are unique on their page.
        words.insert(m.captured(3), QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return words;
}

// Which of the tokens prefix + number (from..to) a text holds.
QList<int> numbersIn(const QString &text, const QString &prefix, int width)
{
    QList<int> found;
    // Matches exactly width digits followed by a word boundary: with prefix REC and width 3,
    // REC007 yields 7, while REC0071 is skipped.
    const QRegularExpression token(prefix + QStringLiteral("(\\d{%1})\\b").arg(width));
    for (auto it = token.globalMatch(text); it.hasNext();)
        found << it.next().captured(1).toInt();
    // Sorted, so the order in which words come off the page does not matter.
    std::sort(found.begin(), found.end());
    return found;
}

// A PDF file that stops taking sheets at one of them, as a printer that fails part-way.
class FailingSheetSink : public PdfSheetSink {
public:
    FailingSheetSink(const QString &path, int failAt) : PdfSheetSink(path), mFailAt(failAt) {}

    // Counts every call. Call number mFailAt returns an error with message 용지 걸림 and source
    // TestQueue, and opens no sheet; every other call opens a sheet as the plain PDF file would.
    // Because counting starts at 1, an mFailAt of 0 or less never fails.
    Result<QPainter *> beginSheet() override
    {
        if (++mSheets == mFailAt)
            return Error(QStringLiteral("용지 걸림"), QStringLiteral("TestQueue"));
        return PdfSheetSink::beginSheet();
    }
    bool cancelled = false;
    // Records that the composer cancelled the job, so tests can tell a dropped job from a finished
    // one.
    void cancelJob() override
    {
        cancelled = true;
        PdfSheetSink::cancelJob();
    }

private:
    int mFailAt;
    int mSheets = 0;
};

// The integers from through to, inclusive; empty when from > to.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

} // namespace

class TestPrintComposer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sheetArithmetic_data();
    void sheetArithmetic();
    void perCellPlacement_data();
    void perCellPlacement();
    void replicatedRecords_data();
    void replicatedRecords();
    void serialNumbersAcrossSheets();
    void unreachableSerialRangeIsRefused();
    void offsetsMoveEverySheet();
    void copiesRepeatEachSheet();
    void perCellLandscapeRunsUpTheColumns();
    void perCellSkipsSheetsWithoutCells();
    void cutMarksAtCellsBeforeTheStart();
    void fieldLabelsWrapAndBlankTheEmptyText();
    void colourRestoredAfterFailure();
    void runPastTheLastSheetIsRefused();
    void failedSheetKeepsTheSheetsBefore_data();
    void failedSheetKeepsTheSheetsBefore();
    void recordValuesFollowTheList_data();
    void recordValuesFollowTheList();

private:
    LabelDocument *newDocument(const TZR_LabelSize &sheet);
    QString pdfPath(const QString &name) const { return mDir.filePath(name); }

    QTemporaryDir mDir;
    std::vector<std::unique_ptr<LabelDocument>> mDocuments;
};

// The documents stay owned by mDocuments until the test object is destroyed, so the returned
// pointer outlives each test's composer and sink. On failure nullptr is returned, and the document
// still stays in the vector.
LabelDocument *TestPrintComposer::newDocument(const TZR_LabelSize &sheet)
{
    mDocuments.push_back(std::make_unique<LabelDocument>());
    LabelDocument *document = mDocuments.back().get();
    if (!document->newDocument(sheet))
        return nullptr;
    return document;
}

// Skips the whole test case when pdftotext is missing, since most checks read text from the
// printed PDF.
void TestPrintComposer::initTestCase()
{
    QVERIFY(mDir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
}

// Worked example for 50 from 5: cells 5 to 21 take records 1 to 17, so sheet 2 begins at record 18
// and sheet 3 at 18 + 21 = 39. The 4 unused cells plus 50 labels fill 54 cells, which is three
// sheets. With start 30, the first used cell is cell 9 of sheet 2, and sheet 1's first cell would
// be 22, past its end. No labels or no cells still count one sheet.
void TestPrintComposer::sheetArithmetic_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("firstRecord");

    QTest::newRow("50 from 1, sheet 3") << 21 << 1 << 50 << 3 << 3 << 1 << 43;
    QTest::newRow("50 from 5, sheet 1") << 21 << 5 << 50 << 3 << 1 << 5 << 1;
    QTest::newRow("50 from 5, sheet 2") << 21 << 5 << 50 << 3 << 2 << 1 << 18;
    QTest::newRow("50 from 5, sheet 3") << 21 << 5 << 50 << 3 << 3 << 1 << 39;
    QTest::newRow("10 from 15, sheet 2") << 21 << 15 << 10 << 2 << 2 << 1 << 8;
    QTest::newRow("21 from 1") << 21 << 1 << 21 << 1 << 1 << 1 << 1;
    QTest::newRow("22 from 1") << 21 << 1 << 22 << 2 << 2 << 1 << 22;
    QTest::newRow("start on the second sheet") << 21 << 30 << 5 << 2 << 2 << 9 << 1;
    QTest::newRow("start beyond sheet 1 leaves it empty") << 21 << 30 << 5 << 2 << 1 << 22 << 1;
    QTest::newRow("no labels") << 21 << 1 << 0 << 1 << 1 << 1 << 1;
    QTest::newRow("no cells") << 0 << 1 << 5 << 1 << 1 << 1 << 1;
}

void TestPrintComposer::sheetArithmetic()
{
    QFETCH(int, cells);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(int, sheets);
    QFETCH(int, sheet);
    QFETCH(int, firstCell);
    QFETCH(int, firstRecord);
    QCOMPARE(sheetmath::sheetCount(cells, start, count), sheets);
    // The first cell and first record are compared as qint64, since QCOMPARE wants both sides of
    // one type.
    QCOMPARE(sheetmath::sheetFirstCell(sheet, cells, start), qint64(firstCell));
    QCOMPARE(sheetmath::sheetFirstRecord(sheet, cells, start), qint64(firstRecord));
}

// Portrait fills rows left to right, so index 4 of three columns is row 1, column 1. Landscape
// runs up each column from the bottom row: 0 at the bottom of column 0, 1 above it, 2 at the
// bottom of column 1, and 5 at the top of column 2.
void TestPrintComposer::perCellPlacement_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // 3 columns x 2 rows.
    QTest::newRow("portrait 0") << false << 0 << 0 << 0;
    QTest::newRow("portrait 4") << false << 4 << 1 << 1;
    QTest::newRow("landscape 0: bottom of column 0") << true << 0 << 1 << 0;
    QTest::newRow("landscape 1: above it") << true << 1 << 0 << 0;
    QTest::newRow("landscape 2: bottom of column 1") << true << 2 << 1 << 1;
    QTest::newRow("landscape 5") << true << 5 << 0 << 2;
}

void TestPrintComposer::perCellPlacement()
{
    QFETCH(bool, landscape);
    QFETCH(int, index);
    TZR_LabelSize s;
    s.setColumns(3);
    s.setRows(2);
    // The cases differ only in page width and height, swapped for landscape.
    s.setPageWidth(landscape ? 11.69 : 8.27);
    s.setPageHeight(landscape ? 8.27 : 11.69);
    QFETCH(int, row);
    QFETCH(int, column);
    const CellPosition at = sheetmath::perCellPlacement(index, s);
    QCOMPARE(at.row, row);
    QCOMPARE(at.column, column);
}

// Each case lists the record numbers expected on each printed page. Starting at cell 15 of 21
// leaves 7 cells on the first sheet. A part print of 60 over 25 records stops at record 25. Start
// cell 30 prints a single page, as the empty first sheet is not output.
void TestPrintComposer::replicatedRecords_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("partCount"); // 0: no part print
    QTest::addColumn<int>("recordCount");
    QTest::addColumn<QList<QList<int>>>("pages");

    QTest::newRow("50 records from cell 1")
        << 1 << 0 << 50 << QList<QList<int>>{range(1, 21), range(22, 42), range(43, 50)};
    QTest::newRow("50 records from cell 5")
        << 5 << 0 << 50 << QList<QList<int>>{range(1, 17), range(18, 38), range(39, 50)};
    QTest::newRow("part print of 10 from cell 15")
        << 15 << 10 << 50 << QList<QList<int>>{range(1, 7), range(8, 10)};
    QTest::newRow("part print of 21 from cell 1") << 1 << 21 << 50 << QList<QList<int>>{range(1, 21)};
    QTest::newRow("part print beyond the data")
        << 1 << 60 << 25 << QList<QList<int>>{range(1, 21), range(22, 25)};
    QTest::newRow("start cell on the second sheet")
        << 30 << 0 << 5 << QList<QList<int>>{range(1, 5)};
}

void TestPrintComposer::replicatedRecords()
{
    QFETCH(int, start);
    QFETCH(int, partCount);
    QFETCH(int, recordCount);
    QFETCH(QList<QList<int>>, pages);

    LabelDocument *document = newDocument(sheet21());
    QVERIFY(document);
    document->currentCellPanel()->addObject(fieldLabel(QStringLiteral("name"), {10, 10, 200, 20}));
    TZR_WorkLabel &label = document->workLabel();
    label.setFromLabel(quint16(start));
    label.setPartPrint(partCount > 0);
    // The label count is kept at least 1 even when part print is off.
    label.setLabelCount(quint16(qMax(1, partCount)));
    PrintDataList data = numberedRecords(recordCount);
    PrintComposer composer(*document);
    composer.setLabelData(&data);
    // With a field label on it the panel needs replication, which the test checks before switching
    // replication on.
    QVERIFY(PrintComposer::needsReplication(*document->currentCellPanel()));
    composer.setReplicated(true);

    const QString pdf = pdfPath(QStringLiteral("records.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = composer.print(sink);
    QVERIFY2(summary.ok(), qPrintable(summary.error().message));
    // The page count is checked both in the file and in the summary, and the summary's records
    // must equal the numbers found on all pages together.
    QCOMPARE(pdfPages(pdf), int(pages.size()));
    QCOMPARE(summary.value().sheets, int(pages.size()));
    int printed = 0;
    for (int p = 0; p < pages.size(); ++p) {
        QCOMPARE(numbersIn(pdfPageText(pdf, p + 1), QStringLiteral("REC"), 3), pages[p]);
        printed += int(pages[p].size());
    }
    QCOMPARE(summary.value().records, printed);
}

void TestPrintComposer::serialNumbersAcrossSheets()
{
    LabelDocument *document = newDocument(sheet21());
    QVERIFY(document);
    document->currentCellPanel()->addObject(serialNumber(1, 30, 1));
    PrintComposer composer(*document);
    composer.setReplicated(true);
    const QString pdf = pdfPath(QStringLiteral("serial.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = composer.print(sink);
    QVERIFY2(summary.ok(), qPrintable(summary.error().message));
    // 30 numbers at 21 a sheet end on sheet 2 (1 to 21, then 22 to 30), and the run records that
    // last sheet in the work label's printEndPage.
    QCOMPARE(document->workLabel().printEndPage(), quint16(2));
    QCOMPARE(pdfPages(pdf), 2);
    const QRegularExpression serial(QStringLiteral("SN(\\d+)"));
    QList<QList<int>> found(2);
    for (int p = 0; p < 2; ++p) {
        for (auto it = serial.globalMatch(pdfPageText(pdf, p + 1)); it.hasNext();)
            found[p] << it.next().captured(1).toInt();
        std::sort(found[p].begin(), found[p].end());
    }
    QCOMPARE(found[0], range(1, 21));
    QCOMPARE(found[1], range(22, 30));
    // The document's serial number is where it was before the run.
    const auto &original = static_cast<const TZR_SerialNumber &>(*document->currentCellPanel()->object(0));
    QCOMPARE(original.startNum(), 1);
}

void TestPrintComposer::unreachableSerialRangeIsRefused()
{
    LabelDocument *document = newDocument(sheet21());
    QVERIFY(document);
    // Counting down by 1 from 1 cannot reach 30; the test expects the run to be refused with a
    // message naming 증가값 and to leave no PDF file.
    document->currentCellPanel()->addObject(serialNumber(1, 30, -1));
    PrintComposer composer(*document);
    composer.setReplicated(true);
    const QString pdf = pdfPath(QStringLiteral("refused.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = composer.print(sink);
    QVERIFY(!summary.ok());
    QVERIFY(summary.error().message.contains(QStringLiteral("증가값")));
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintComposer::offsetsMoveEverySheet()
{
    // Prints the same MARK box twice, once with margins 0/0 and once with 1.0/0.5, and compares
    // its word position. The expected shift reads the margins as millimetres: 1 mm is 72/25.4 ≈
    // 2.83 pt and 0.5 mm ≈ 1.42 pt, within 0.1 pt.
    QHash<QString, QPointF> at[2];
    for (int i = 0; i < 2; ++i) {
        LabelDocument *document = newDocument(sheet21());
        QVERIFY(document);
        document->currentCellPanel()->addObject(textBox(QStringLiteral("MARK"), {0, 0, 200, 40}));
        document->workLabel().setLeftMargin(i == 0 ? 0.0 : 1.0);
        document->workLabel().setTopMargin(i == 0 ? 0.0 : 0.5);
        PrintComposer composer(*document);
        composer.setReplicated(true);
        const QString pdf = pdfPath(QStringLiteral("offset%1.pdf").arg(i));
        PdfSheetSink sink(pdf);
        QVERIFY(composer.print(sink).ok());
        at[i] = wordPositions(pdf, 1);
        QVERIFY(at[i].contains(QStringLiteral("MARK")));
    }
    const QPointF moved = at[1].value(QStringLiteral("MARK")) - at[0].value(QStringLiteral("MARK"));
    QVERIFY2(qAbs(moved.x() - 72 * 1.0 / MmPerInch) < 0.1, qPrintable(QString::number(moved.x())));
    QVERIFY2(qAbs(moved.y() - 72 * 0.5 / MmPerInch) < 0.1, qPrintable(QString::number(moved.y())));
}

void TestPrintComposer::copiesRepeatEachSheet()
{
    LabelDocument *document = newDocument(sheet21());
    QVERIFY(document);
    document->currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME"), {10, 10, 200, 20}));
    // Two copies per sheet: 30 records make 2 sheets but 4 pages, each sheet printed twice in a
    // row (1-21, 1-21, 22-30, 22-30). The summary counts sheets and pages separately.
    document->workLabel().setPrintSheet(2);
    PrintDataList data = numberedRecords(30);
    PrintComposer composer(*document);
    composer.setLabelData(&data);
    composer.setReplicated(true);
    const QString pdf = pdfPath(QStringLiteral("copies.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = composer.print(sink);
    QVERIFY(summary.ok());
    QCOMPARE(summary.value().sheets, 2);
    QCOMPARE(summary.value().pages, 4);
    QCOMPARE(pdfPages(pdf), 4);
    const QList<QList<int>> expected{range(1, 21), range(1, 21), range(22, 30), range(22, 30)};
    for (int p = 0; p < 4; ++p)
        QCOMPARE(numbersIn(pdfPageText(pdf, p + 1), QStringLiteral("REC"), 3), expected[p]);
}

void TestPrintComposer::perCellLandscapeRunsUpTheColumns()
{
    // Landscape A4 in inches with 3 by 2 cells of 3.5 inches, so one cell spans 3.5 × 72 = 252 pt
    // in the PDF.
    TZR_LabelSize s;
    s.setPageWidth(11.69);
    s.setPageHeight(8.27);
    s.setColumns(3);
    s.setRows(2);
    s.setWidth(3.5);
    s.setHeight(3.5);
    s.setLeftMargin(0.5f);
    s.setTopMargin(0.5f);
    LabelDocument *document = newDocument(s);
    QVERIFY(document);
    const QStringList names{QStringLiteral("PANELA"), QStringLiteral("PANELB"),
                            QStringLiteral("PANELC")};
    for (int i = 0; i < 3; ++i)
        document->cell(1, i + 1)->addObject(textBox(names[i], {10, 10, 200, 40}));
    PrintComposer composer(*document);
    // Fixed text boxes alone need no replication, so each cell prints its own design.
    QVERIFY(!PrintComposer::needsReplication(*document->currentCellPanel()));
    const QString pdf = pdfPath(QStringLiteral("landscape.pdf"));
    PdfSheetSink sink(pdf);
    QVERIFY(composer.print(sink).ok());
    const QHash<QString, QPointF> at = wordPositions(pdf, 1);
    const QPointF a = at.value(names[0]), b = at.value(names[1]), c = at.value(names[2]);
    QVERIFY(at.contains(names[0]) && at.contains(names[1]) && at.contains(names[2]));
    // Following the landscape order of perCellPlacement: panels A and B share column 0 with A one
    // cell lower, and C starts column 1 on A's row.
    QCOMPARE(qRound(a.x()), qRound(b.x()));
    QVERIFY2(qAbs(a.y() - b.y() - 3.5 * 72) < 0.5, "panel 0 is one row below panel 1");
    QCOMPARE(qRound(c.y()), qRound(a.y()));
    QVERIFY2(qAbs(c.x() - a.x() - 3.5 * 72) < 0.5, "panel 2 starts the second column");
}

void TestPrintComposer::perCellSkipsSheetsWithoutCells()
{
    LabelDocument *document = newDocument(sheet21());
    QVERIFY(document);
    // The added page gives cells 22 to 42. Starting at cell 22 with a part print of 5 leaves
    // nothing for the first sheet, which the test expects to be skipped even with cut lines on.
    QVERIFY(document->addPage());
    document->cell(1, 1)->addObject(textBox(QStringLiteral("PAGEONE"), {0, 0, 200, 40}));
    document->cell(2, 1)->addObject(textBox(QStringLiteral("PAGETWO"), {0, 0, 200, 40}));
    document->workLabel().setFromLabel(22);
    document->workLabel().setPartPrint(true);
    document->workLabel().setLabelCount(5);
    document->workLabel().setCutLine(true);
    PrintComposer composer(*document);
    const QString pdf = pdfPath(QStringLiteral("skipped.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = composer.print(sink);
    QVERIFY(summary.ok());
    QCOMPARE(summary.value().sheets, 1);
    QCOMPARE(summary.value().labels, 5);
    QCOMPARE(pdfPages(pdf), 1);
    QVERIFY(pdfPageText(pdf, 1).contains(QStringLiteral("PAGETWO")));
}

void TestPrintComposer::cutMarksAtCellsBeforeTheStart()
{
    LabelDocument *document = newDocument(sheet21());
    QVERIFY(document);
    document->currentCellPanel()->addObject(textBox(QStringLiteral("XXXXXXXX"), {20, 20, 200, 60}));
    document->workLabel().setFromLabel(5);
    document->workLabel().setCutLine(true);
    PrintComposer composer(*document);
    composer.setReplicated(true);
    // The preview is expected to be A4's 210 mm wide at 96 pixels per inch, qRound(793.7) = 794
    // px.
    const Result<QImage> image = composer.renderPreviewSheet(1, 100);
    QVERIFY(image.ok());
    QCOMPARE(image.value().width(), qRound(210 / MmPerInch * 96));
    // Cell 1 (skipped): a blue arm right of its top-left corner, nothing inside.
    const double x0 = 7.2 / MmPerInch * 96, y0 = 15.1 / MmPerInch * 96;
    // Cell 1's top-left corner lies at 7.2 mm and 15.1 mm, about (27.2, 57.1) px. The check looks
    // 10 px right of it over three rows for a pixel whose blue is above 150 and more than 80 above
    // its red.
    bool blue = false;
    for (int y = int(y0) - 1; y <= int(y0) + 1; ++y) {
        const QColor c = image.value().pixelColor(int(x0) + 10, y);
        blue = blue || (c.blue() > 150 && c.blue() > c.red() + 80);
    }
    // On failure the preview is saved in the temporary directory for inspection.
    if (!blue)
        image.value().save(mDir.filePath(QStringLiteral("cutmarks.png")));
    QVERIFY2(blue, qPrintable(image.value().pixelColor(int(x0) + 10, int(y0)).name()));
    const auto inked = [&](const QRect &r) {
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                count += qGray(image.value().pixel(x, y)) < 128 ? 1 : 0;
        return count;
    };
    const double cellW = 63.5 / MmPerInch * 96, cellH = 38.1 / MmPerInch * 96;
    const double step = (63.5 + 2.5) / MmPerInch * 96;
    // The inner part of cell 1, 22 px in from each side so the corner cut marks are left out. Cell
    // 5 is the same rectangle shifted one column pitch (63.5 + 2.5 mm) right and one cell height
    // down.
    const QRect cell1(int(x0) + 22, int(y0) + 22, int(cellW) - 44, int(cellH) - 44);
    const QRect cell5 = cell1.translated(int(step), int(cellH));
    QCOMPARE(inked(cell1), 0);
    QVERIFY(inked(cell5) > 20);
}

void TestPrintComposer::fieldLabelsWrapAndBlankTheEmptyText()
{
    LabelDocument *document = newDocument(sheet21());
    QVERIFY(document);
    auto label = fieldLabel(QStringLiteral("NAME"), {10, 10, 90, 60});
    label->setWordWrap(true);
    // The 90-wide box wraps "alpha beta gamma delta", and the JR suffix joins the last word, so
    // deltaJR lies more than 5 pt below alpha.
    label->setAddHono(QStringLiteral("JR"));
    document->currentCellPanel()->addObject(std::move(label));
    DataTable table;
    table.fields << DataField{QStringLiteral("NAME"), FieldType::Text, 40};
    table.rows << QVariantList{QStringLiteral("alpha beta gamma delta")}
               << QVariantList{QStringLiteral("NULLTEXT")} << QVariantList{QStringLiteral("zeta")};
    PrintDataList data(table, false);
    PrintComposer composer(*document);
    composer.setLabelData(&data);
    // Record 2's value NULLTEXT plus the suffix JR equals the text set here, and the test expects
    // that label to print nothing.
    composer.setEmptyFieldText(QStringLiteral("NULLTEXTJR"));
    composer.setReplicated(true);
    const QString pdf = pdfPath(QStringLiteral("wrapped.pdf"));
    PdfSheetSink sink(pdf);
    QVERIFY(composer.print(sink).ok());
    const QHash<QString, QPointF> at = wordPositions(pdf, 1);
    QVERIFY(at.contains(QStringLiteral("alpha")));
    QVERIFY(at.contains(QStringLiteral("deltaJR")));
    QVERIFY2(at.value(QStringLiteral("deltaJR")).y() > at.value(QStringLiteral("alpha")).y() + 5,
             "the long value wraps onto further lines");
    QVERIFY(at.contains(QStringLiteral("zetaJR")));
    QVERIFY(!pdfPageText(pdf, 1).contains(QStringLiteral("NULLTEXT")));
}

void TestPrintComposer::colourRestoredAfterFailure()
{
    LabelDocument *document = newDocument(sheet21());
    QVERIFY(document);
    // The sheet colour must read the same after a run that fails to open its file (in a folder
    // that does not exist) and after one that succeeds.
    document->workLabel().labelSize().setColor(0x00C0FFFF);
    document->currentCellPanel()->addObject(textBox(QStringLiteral("MARK"), {0, 0, 200, 40}));
    PrintComposer composer(*document);
    composer.setReplicated(true);
    PdfSheetSink failing(mDir.filePath(QStringLiteral("no/such/folder/out.pdf")));
    QVERIFY(!composer.print(failing).ok());
    QCOMPARE(document->labelSize().color(), TColor(0x00C0FFFF));
    PdfSheetSink working(pdfPath(QStringLiteral("colour.pdf")));
    QVERIFY(composer.print(working).ok());
    QCOMPARE(document->labelSize().color(), TColor(0x00C0FFFF));
}

void TestPrintComposer::runPastTheLastSheetIsRefused()
{
    // 2,000,000 numbers on sheets of 21: 95,239 sheets, past the 16-bit last sheet.
    LabelDocument *document = newDocument(sheet21());
    QVERIFY(document);
    document->currentCellPanel()->addObject(serialNumber(1, 2000000, 1));
    PrintComposer composer(*document);
    composer.setReplicated(true);
    const QString pdf = pdfPath(QStringLiteral("endless.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = composer.print(sink);
    QVERIFY(!summary.ok());
    QVERIFY2(summary.error().message.contains(QStringLiteral("95239장")),
             qPrintable(summary.error().message));
    // where names the serial range that asked for the sheets.
    QCOMPARE(summary.error().where, QStringLiteral("일련번호 1 ~ 2000000"));
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintComposer::failedSheetKeepsTheSheetsBefore_data()
{
    // failAt is the sheet whose beginSheet fails; delivered lists the records on each sheet
    // written before it.
    QTest::addColumn<int>("failAt");
    QTest::addColumn<QList<QList<int>>>("delivered");

    // 100 records fill 5 sheets of 21 cells.
    QTest::newRow("third of five") << 3 << QList<QList<int>>{range(1, 21), range(22, 42)};
    QTest::newRow("last of five")
        << 5 << QList<QList<int>>{range(1, 21), range(22, 42), range(43, 63), range(64, 84)};
    QTest::newRow("first: nothing delivered") << 1 << QList<QList<int>>{};
}

void TestPrintComposer::failedSheetKeepsTheSheetsBefore()
{
    QFETCH(int, failAt);
    QFETCH(QList<QList<int>>, delivered);

    LabelDocument *document = newDocument(sheet21());
    QVERIFY(document);
    document->currentCellPanel()->addObject(fieldLabel(QStringLiteral("name"), {10, 10, 200, 20}));
    PrintDataList data = numberedRecords(100);
    PrintComposer composer(*document);
    composer.setLabelData(&data);
    composer.setReplicated(true);

    const QString pdf = pdfPath(QStringLiteral("stopped.pdf"));
    QFile::remove(pdf);
    FailingSheetSink sink(pdf, failAt);
    const Result<PrintSummary> summary = composer.print(sink);
    if (delivered.isEmpty()) {
        // A job with nothing in it is dropped, as before, and the failure is the result.
        QVERIFY(!summary.ok());
        QVERIFY(sink.cancelled);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(summary.error().message, QStringLiteral("용지 걸림"));
        return;
    }
    // Once any sheet is delivered, the result is a success marked stopped. stoppedAt is the
    // failing sheet, lastSheet the planned last sheet, and sheets the delivered count. For failAt
    // 3 the message reads "2장 인쇄, 3번째 장에서 중지: 용지 걸림 (TestQueue)".
    QVERIFY2(summary.ok(), qPrintable(summary.error().message));
    QVERIFY(!sink.cancelled);
    const PrintSummary &s = summary.value();
    QVERIFY(s.stopped());
    QCOMPARE(s.stoppedAt, failAt);
    QCOMPARE(s.lastSheet, 5);
    QCOMPARE(s.sheets, int(delivered.size()));
    QCOMPARE(stoppedRunMessage(s),
             QStringLiteral("%1장 인쇄, %2번째 장에서 중지: 용지 걸림 (TestQueue)")
                 .arg(delivered.size())
                 .arg(failAt));
    QCOMPARE(pdfPages(pdf), int(delivered.size()));
    for (int p = 0; p < delivered.size(); ++p)
        QCOMPARE(numbersIn(pdfPageText(pdf, p + 1), QStringLiteral("REC"), 3), delivered[p]);

    // Printing again from the sheet that failed carries on with its records.
    data.moveTo(1);
    const QString rest = pdfPath(QStringLiteral("rest.pdf"));
    PdfSheetSink again(rest);
    // runReplicated prints sheets stoppedAt through lastSheet. The first of them starts at record
    // (failAt − 1) × 21 + 1: 43 to 63 for failAt 3, and 85 to 100 for failAt 5, where the list
    // ends.
    const Result<PrintSummary> resumed = composer.runReplicated(again, s.stoppedAt, s.lastSheet);
    QVERIFY2(resumed.ok(), qPrintable(resumed.error().message));
    QVERIFY(!resumed.value().stopped());
    QCOMPARE(pdfPages(rest), s.lastSheet - s.stoppedAt + 1);
    const int first = (failAt - 1) * 21 + 1;
    QCOMPARE(numbersIn(pdfPageText(rest, 1), QStringLiteral("REC"), 3),
             range(first, qMin(first + 20, 100)));
}

void TestPrintComposer::recordValuesFollowTheList_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("distinct names") << QStringList{QStringLiteral("NAME"), QStringLiteral("ADDR")};
    // The later of two fields with the same name is the one a label reads.
    QTest::newRow("a name twice") << QStringList{QStringLiteral("NAME"), QStringLiteral("NAME"),
                                                 QStringLiteral("ADDR")};
}

// What a field label reads per label: the current record's texts, never the previous one's,
// and nothing once the list has run out.
void TestPrintComposer::recordValuesFollowTheList()
{
    QFETCH(QStringList, fields);
    DataTable table;
    for (const QString &f : fields)
        table.fields << DataField{f, FieldType::Text, 20};
    for (int r = 1; r <= 3; ++r) {
        QVariantList row;
        for (int f = 0; f < fields.size(); ++f)
            row << QStringLiteral("r%1f%2").arg(r).arg(f);
        table.rows << row;
    }
    PrintDataList data(table, false);
    // Row r, field f holds "r<r>f<f>". With NAME twice, lastIndexOf gives index 1, so record 2
    // reads NAME as r2f1 and ADDR as r2f2, and values() holds two names, not three.
    const int last = int(fields.size()) - 1;
    const int name = int(fields.lastIndexOf(QStringLiteral("NAME")));
    const qsizetype distinct = QSet<QString>(fields.cbegin(), fields.cend()).size();
    for (int r = 1; r <= 3; ++r) {
        const QHash<QString, QString> &values = data.values();
        QCOMPARE(values.size(), distinct);
        QCOMPARE(values.value(QStringLiteral("NAME")), QStringLiteral("r%1f%2").arg(r).arg(name));
        QCOMPARE(values.value(QStringLiteral("ADDR")), QStringLiteral("r%1f%2").arg(r).arg(last));
        // next() is true while another record follows. After the third record it is false and the
        // values are empty, until first() goes back to record 1.
        QCOMPARE(data.next(), r < 3);
    }
    QCOMPARE(data.values().value(QStringLiteral("NAME")), QString());
    QCOMPARE(data.values().value(QStringLiteral("ADDR")), QString());
    data.first();
    QCOMPARE(data.values().value(QStringLiteral("ADDR")), QStringLiteral("r1f%1").arg(last));
}

QTEST_MAIN(TestPrintComposer)
#include "tst_print_composer.moc"
