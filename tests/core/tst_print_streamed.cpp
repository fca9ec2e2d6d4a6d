// A list printed as it is read from its file, a block of records at a time, prints what the
// same list held whole prints: the same text on every page with quantities expanding records,
// a part of the sheet from a start cell and a range of sheets. The lists are real files: a
// SQLite table made by the sqlite3 program (rowids with gaps, an index SQLite may prefer for
// scans of the rowid) and the CSV that program exports from it.
#include "PrintedPdf.h"

#include "datalists/DataListFile.h"
#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "objects/ZR_GuideLabel.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintJob.h"
#include "printing/PrintRun.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace printedpdf;

namespace {

// 700 records (three blocks and more), every 97th rowid deleted; QTY 0..3 (0: not printed).
const char MakeTable[] =
    "CREATE TABLE 명단(NAME TEXT, QTY INTEGER, MEMO TEXT);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700)"
    " INSERT INTO 명단 SELECT printf('REC%03d', i), i % 4, '메모 ' || i FROM n;"
    "DELETE FROM 명단 WHERE rowid % 97 = 0;"
    "CREATE INDEX 수량순 ON 명단(QTY);";

QString runSqlite(const QStringList &args, QByteArray *output = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError());
    if (output)
        *output = p.readAllStandardOutput();
    return {};
}

std::unique_ptr<TZR_GuideLabel> fieldLabel(const QString &field, int top)
{
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFontName(QStringLiteral("DejaVu Sans"));
    label->setFieldName(field);
    label->setBounds(QRect(10, top, 200, 20));
    return label;
}

// The whole text of the PDF the run prints from list, and the count of labels it printed.
QString printedText(PrintDataList list, const PrintDialogSettings &options, std::optional<SheetRange> sheets,
                    const QString &pdf, qint64 *labels)
{
    LabelDocument document;
    TZR_LabelSize sheet;
    sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
    if (!document.newDocument(sheet))
        return QStringLiteral("(no document)");
    document.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME"), 10));
    document.currentCellPanel()->addObject(fieldLabel(QStringLiteral("MEMO"), 40));
    PrintDataLists lists;
    lists.label = std::move(list);
    PrintComposer composer(document);
    if (Status s = setUpPrintRun(composer, document, lists, options, QString()); !s)
        return QStringLiteral("(not set up) ") + s.error().message;
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = runPrintJob(composer, sink, sheets);
    if (!summary)
        return QStringLiteral("(not printed) ") + summary.error().message;
    *labels = summary.value().labels;
    return toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

} // namespace

class TestPrintStreamed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void streamedPrintMatchesTheHeldList_data();
    void streamedPrintMatchesTheHeldList();

private:
    QTemporaryDir mDir;
    QString mDatabase;
    QString mCsv;
};

void TestPrintStreamed::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        QSKIP("poppler-utils and sqlite3 are needed");
    mDatabase = mDir.filePath(QStringLiteral("명단.sqlite"));
    QCOMPARE(runSqlite({mDatabase, QString::fromUtf8(MakeTable)}), QString());
    QByteArray csv;
    QCOMPARE(runSqlite({QStringLiteral("-csv"), QStringLiteral("-header"), mDatabase,
                        QStringLiteral("SELECT * FROM 명단")}, &csv), QString());
    mCsv = mDir.filePath(QStringLiteral("명단.csv"));
    QFile file(mCsv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(csv);
}

void TestPrintStreamed::streamedPrintMatchesTheHeldList_data()
{
    QTest::addColumn<bool>("sqlite");
    QTest::addColumn<QString>("quantityField");
    QTest::addColumn<int>("partFrom"); // 0: the whole sheet
    QTest::addColumn<int>("partCount");
    QTest::addColumn<int>("firstSheet"); // 0: every sheet
    QTest::addColumn<int>("lastSheet");
    QTest::newRow("SQLite, every record once") << true << QString() << 0 << 0 << 0 << 0;
    QTest::newRow("SQLite, quantities") << true << QStringLiteral("QTY") << 0 << 0 << 0 << 0;
    QTest::newRow("SQLite, quantities, part from cell 7")
        << true << QStringLiteral("qty") << 7 << 300 << 0 << 0;
    QTest::newRow("SQLite, quantities, sheets past the first block")
        << true << QStringLiteral("QTY") << 0 << 0 << 20 << 24;
    QTest::newRow("CSV, quantities, part from cell 3") << false << QStringLiteral("QTY") << 3 << 500 << 0 << 0;
    QTest::newRow("CSV, sheets from the middle") << false << QString() << 0 << 0 << 15 << 19;
}

void TestPrintStreamed::streamedPrintMatchesTheHeldList()
{
    QFETCH(bool, sqlite);
    QFETCH(QString, quantityField);
    QFETCH(int, partFrom);
    QFETCH(int, partCount);
    QFETCH(int, firstSheet);
    QFETCH(int, lastSheet);
    const QString path = sqlite ? mDatabase : mCsv;
    PrintDialogSettings options;
    options.allPrint = true; // the cell's design in every cell, a record each: the list's run
    options.quantityField = quantityField;
    if (partFrom > 0) {
        options.range = PrintDialogSettings::Range::Part;
        options.partFrom = partFrom;
        options.partCount = partCount;
    }
    const std::optional<SheetRange> sheets
        = firstSheet > 0 ? std::optional(SheetRange{firstSheet, lastSheet}) : std::nullopt;

    Result<PrintDataList> streamed = PrintDataList::open(path);
    QVERIFY2(streamed.ok(), qPrintable(streamed.error().message));
    QVERIFY(streamed.value().readsInBlocks());
    const Result<DataTable> table = readDataList(path);
    QVERIFY2(table.ok(), qPrintable(table.error().message));
    QCOMPARE(streamed.value().recordCount(), table.value().rowCount());
    const PrintDataList held(table.value(), false);
    QVERIFY(!held.readsInBlocks());

    qint64 labelsFromFile = -1, labelsFromMemory = -2;
    const QString fromFile = printedText(std::move(streamed).value(), options, sheets,
                                         mDir.filePath(QStringLiteral("streamed.pdf")), &labelsFromFile);
    const QString fromMemory
        = printedText(held, options, sheets, mDir.filePath(QStringLiteral("held.pdf")), &labelsFromMemory);
    // Every label printed shows its record's name (the run really printed the list).
    QCOMPARE(fromMemory.count(QStringLiteral("REC")), labelsFromMemory);
    QVERIFY(labelsFromMemory > 21);
    QCOMPARE(labelsFromFile, labelsFromMemory);
    QCOMPARE(fromFile, fromMemory);
}

QTEST_MAIN(TestPrintStreamed)
#include "tst_print_streamed.moc"
