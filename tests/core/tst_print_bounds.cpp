// Jobs whose input would print wrong or without end are refused before anything prints: a
// serial number whose range is shorter than the run, a text whose placeholders fill beyond
// what one object may print, a date format too long to format; and the per-cell design from a
// start cell prints that cell's own design.
#include "PrintedPdf.h"
#include "TestSheets.h"

#include "document/LabelDocument.h"
#include "objects/Placeholders.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintJob.h"
#include "printing/PrintRun.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace printedpdf;

namespace {

std::unique_ptr<TZR_TextEdit> textBox(const QString &text, bool placeholders = true)
{
    auto box = std::make_unique<TZR_TextEdit>();
    box->setFontName(QStringLiteral("DejaVu Sans"));
    box->setWwfMemo({text});
    box->setPlaceholders(placeholders);
    box->setBounds(QRect(10, 10, 200, 40));
    return box;
}

std::unique_ptr<TZR_SerialNumber> serialNumber(qint32 first, qint32 last)
{
    auto serial = std::make_unique<TZR_SerialNumber>();
    serial->setPrefix(QStringLiteral("No."));
    serial->setStartNum(first);
    serial->setImsiSerialNum(first);
    serial->setEndNum(last);
    serial->setIncNum(1);
    serial->setBounds(QRect(10, 60, 200, 20));
    return serial;
}

// A list of one field BIG whose record n holds lengths[n - 1] letters.
PrintDataList bigValues(const QList<int> &lengths)
{
    DataTable table;
    table.fields << DataField{QStringLiteral("BIG"), FieldType::Text, 0};
    for (int n : lengths)
        table.rows << QVariantList{QString(n, u'x')};
    return PrintDataList(table, false);
}

} // namespace

class TestPrintBounds : public QObject {
    Q_OBJECT

private slots:
    void serialRangeAgainstTheRun_data();
    void serialRangeAgainstTheRun();
    void filledLengthIsBounded_data();
    void filledLengthIsBounded();
    void fillingCutsAndMarksOnTheScreen();
    void dateFormatLengthIsBounded();
    void perCellDesignFromAStartCell();

private:
    QTemporaryDir mDir;
};

// The run prints as many labels as the list has records (or part print asks for): a serial
// number that numbers fewer is refused in print and in preview alike, naming it and the count.
void TestPrintBounds::serialRangeAgainstTheRun_data()
{
    QTest::addColumn<int>("records");   // 0: no data list
    QTest::addColumn<int>("last");      // the serial numbers 1..last
    QTest::addColumn<int>("partCount"); // 0: no part print
    QTest::addColumn<QStringList>("refusal"); // empty: prints
    QTest::addColumn<int>("labels");
    QTest::newRow("range shorter than the list")
        << 300 << 10 << 0
        << QStringList{QStringLiteral("\"No.1\""), QStringLiteral("only 10 label(s)"),
                       QStringLiteral("300 record(s)")}
        << 0;
    QTest::newRow("range one short") << 22 << 21 << 0
                                     << QStringList{QStringLiteral("22 record(s)")} << 0;
    QTest::newRow("range as long as the list") << 22 << 22 << 0 << QStringList() << 22;
    QTest::newRow("part print within the range") << 300 << 10 << 10 << QStringList() << 10;
    QTest::newRow("part print past the range")
        << 0 << 10 << 15 << QStringList{QStringLiteral("15 label(s)")} << 0;
    QTest::newRow("the range alone counts") << 0 << 10 << 0 << QStringList() << 10;
}

void TestPrintBounds::serialRangeAgainstTheRun()
{
    QFETCH(int, records);
    QFETCH(int, last);
    QFETCH(int, partCount);
    QFETCH(QStringList, refusal);
    QFETCH(int, labels);
    LabelDocument document;
    QVERIFY(document.newDocument(testing::sheet21()));
    document.currentCellPanel()->addObject(serialNumber(1, last));
    PrintDataLists lists;
    if (records > 0)
        lists.label = numberedRecords(records);
    PrintDialogSettings options;
    if (partCount > 0) {
        options.range = PrintDialogSettings::Range::Part;
        options.partFrom = 1;
        options.partCount = partCount;
    }
    const Result<QImage> preview
        = renderJobPreview(document, lists, options, QString(), QSize(300, 400));
    PrintComposer composer(document);
    QVERIFY(setUpPrintRun(composer, document, lists, options, QString()));
    const QString pdf = mDir.filePath(QStringLiteral("serial.pdf"));
    QFile::remove(pdf);
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> printed = runPrintJob(composer, sink);
    if (!refusal.isEmpty()) {
        QVERIFY(!printed);
        QVERIFY(!preview);
        for (const QString &part : refusal)
            QVERIFY2(printed.error().message.contains(part), qPrintable(printed.error().message));
        QCOMPARE(preview.error().message, printed.error().message);
        QVERIFY(!printed.error().korean.isEmpty());
        QVERIFY2(!QFile::exists(pdf), "nothing was printed");
        return;
    }
    QVERIFY2(preview, qPrintable(preview.error().message));
    QVERIFY2(printed, qPrintable(printed.error().message));
    QCOMPARE(printed.value().labels, labels);
    // Every label carries its own number of the range, the last one included.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return;
    QString text;
    for (int page = 1; page <= pdfPages(pdf); ++page)
        text += pdfPageText(pdf, page);
    QVERIFY2(text.contains(QStringLiteral("No.%1").arg(labels)), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("No.%1").arg(labels + 1)));
}

// A text is refused when its placeholders fill more than MaxFilledLength characters with any
// record, naming the object and the record; the text itself counts without a list.
void TestPrintBounds::filledLengthIsBounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("lengths"); // empty: no list
    QTest::addColumn<QString>("refusal");    // empty: prints
    const QString twice = QStringLiteral("{BIG}-{big}");
    QTest::newRow("two uses at the limit")
        << twice << QList<int>{10, 4999, 20} << QString();
    QTest::newRow("two uses past it on record 2")
        << twice << QList<int>{10, 5000, 9000}
        << QStringLiteral("object 1 (text box): the filled text has 10001 characters with record 2");
    QTest::newRow("many uses of a short value")
        << QStringLiteral("{big}").repeated(1000) << QList<int>{11}
        << QStringLiteral("11000 characters with record 1");
    QTest::newRow("serials without a list")
        << QStringLiteral("{serial:18}").repeated(600) << QList<int>()
        << QStringLiteral("10800 characters,");
}

void TestPrintBounds::filledLengthIsBounded()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, lengths);
    QFETCH(QString, refusal);
    LabelDocument document;
    QVERIFY(document.newDocument(testing::sheet21()));
    document.currentCellPanel()->addObject(textBox(text));
    PrintDataList data = bigValues(lengths);
    PrintComposer composer(document);
    if (!lengths.isEmpty())
        composer.setLabelData(&data);
    composer.setReplicated(true);
    const QList<PlaceholderProblem> problems = composer.placeholderProblems();
    if (refusal.isEmpty()) {
        QVERIFY(problems.isEmpty());
        return;
    }
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().plainMessage().contains(refusal),
             qPrintable(problems.first().plainMessage()));
    QVERIFY(problems.first().koreanMessage().contains(QStringLiteral("10000자")));
    // The run and the preview refuse it before drawing a label.
    QVERIFY(!composer.preparePreview());
    PdfSheetSink sink(mDir.filePath(QStringLiteral("long.pdf")));
    QVERIFY(!composer.print(sink));
    QVERIFY(!QFile::exists(mDir.filePath(QStringLiteral("long.pdf"))));
}

// The screen never builds more than the bound: the text is cut there and marked.
void TestPrintBounds::fillingCutsAndMarksOnTheScreen()
{
    const QHash<QString, QString> record{{QStringLiteral("big"), QString(10000, u'x')}};
    PlaceholderValues values;
    values.record = &record;
    const QString filled
        = fillPlaceholders(parsePlaceholders(QStringLiteral("{big}").repeated(100000)), values);
    QCOMPARE(filled.size(), MaxFilledLength + 1);
    QVERIFY(filled.endsWith(QChar(0x2026)));
    const QString exact = fillPlaceholders(parsePlaceholders(QStringLiteral("ab{big}")), values);
    QCOMPARE(exact.size(), MaxFilledLength + 1);
    QVERIFY(exact.startsWith(QStringLiteral("abxx")));
}

void TestPrintBounds::dateFormatLengthIsBounded()
{
    const QString longest(MaxDateFormatLength, u'd');
    const ParsedPlaceholders fine = parsePlaceholders(QStringLiteral("{date:%1}").arg(longest));
    QVERIFY2(fine.ok(), qPrintable(fine.plainError));
    const ParsedPlaceholders refused
        = parsePlaceholders(QStringLiteral("{date+1:%1d}").arg(longest));
    QVERIFY(!refused.ok());
    QVERIFY2(refused.plainError.contains(QStringLiteral("%1 characters, more than %2")
                                             .arg(MaxDateFormatLength + 1)
                                             .arg(MaxDateFormatLength)),
             qPrintable(refused.plainError));
    // A hostile format is refused at once, not formatted.
    QVERIFY(!parsePlaceholders(QStringLiteral("{date:%1}").arg(QString(100000, u'y'))).ok());
}

// Each cell holds its own design: from start cell N, cell N prints its own, and the cells
// before it nothing.
void TestPrintBounds::perCellDesignFromAStartCell()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    LabelDocument document;
    QVERIFY(document.newDocument(testing::sheet21()));
    // Cell c's design prints "RECccc", so that the page tells which design went where.
    for (int c = 1; c <= 21; ++c)
        document.cell(1, c)->addObject(
            textBox(QStringLiteral("REC%1").arg(c, 3, 10, QLatin1Char('0')), false));
    PrintDataLists lists;
    PrintDialogSettings options;
    options.range = PrintDialogSettings::Range::Start;
    options.startCell = 5;
    PrintComposer composer(document);
    QVERIFY(setUpPrintRun(composer, document, lists, options, QString()));
    QVERIFY(!composer.replicated());
    const QString pdf = mDir.filePath(QStringLiteral("percell.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> printed = runPrintJob(composer, sink);
    QVERIFY2(printed, qPrintable(printed.error().message));
    QCOMPARE(printed.value().labels, 17);
    QMap<int, int> expected;
    for (int c = 5; c <= 21; ++c)
        expected.insert(c, c);
    QCOMPARE(recordCells(pdf, 1, document.labelSize()), expected);
}

QTEST_MAIN(TestPrintBounds)
#include "tst_print_bounds.moc"
