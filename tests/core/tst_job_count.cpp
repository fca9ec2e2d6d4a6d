// What the print dialog says a job will print ("라벨 40개, 용지 2장 (5번째 칸부터)"): counted
// by the composer that prints, so the text and the printed job agree.
#include "PrintedPdf.h"

#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"
#include "printing/JobCount.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintRun.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace printedpdf;

namespace {

// A text box, a label bound to the list's NAME field, a serial number from 1 to 30, and the text
// box with a second page added.
enum class Design { Text, FieldLabel, Serial1To30, PerCellTwoPages };

// Records NAME "REC001".. and a quantity field 수량 of 1, 2, 3, 1, 2, 3, ...
PrintDataList recordsWithQuantity(int count)
{
    DataTable table;
    table.fields << DataField {QStringLiteral("NAME"), FieldType::Text, 20}
                 << DataField {QStringLiteral("수량"), FieldType::Text, 4};
    // The quantities 1, 2, 3 repeat, so 12 records add up to 4 x 6 = 24 labels.
    for (int i = 1; i <= count; ++i)
        table.rows << QVariantList {QStringLiteral("REC%1").arg(i), QString::number((i - 1) % 3 + 1)};
    return PrintDataList(table, false);
}

} // namespace


class TestJobCount : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void countTextMatchesTheRun_data();
    void countTextMatchesTheRun();

private:
    // One temporary directory serves every row, and each row writes job.pdf to the same path in
    // it.
    QTemporaryDir mDir;
};

void TestJobCount::initTestCase()
{
    QVERIFY(mDir.isValid());
}

void TestJobCount::countTextMatchesTheRun_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<int>("records"); // of the label list; -1: no list
    QTest::addColumn<int>("range");   // PrintDialogSettings::Range
    QTest::addColumn<int>("cell");    // start cell, or part print's first cell
    QTest::addColumn<int>("count");   // part print's labels
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("quantity"); // the 수량 field chosen
    QTest::addColumn<QString>("text");
    // The range goes into the rows as an int and is cast back before use.
    const int all = int(PrintDialogSettings::Range::All);
    const int start = int(PrintDialogSettings::Range::Start);
    const int part = int(PrintDialogSettings::Range::Part);
    // The sample sheet has 21 cells.
    QTest::newRow("whole sheet") << Design::Text << -1 << all << 1 << 1 << 1 << false
                                 << QStringLiteral("라벨 21개, 용지 1장");
    // 40 labels from cell 5 of 21: 17 on the first sheet, 21 on the second and 2 on a third.
    QTest::newRow("part: 40 from cell 5") << Design::Text << -1 << part << 5 << 40 << 1 << false
                                          << QStringLiteral("라벨 40개, 용지 3장 (5번째 칸부터)");
    // The 30 records cap the 40 asked for: 17 + 13 labels on two sheets.
    QTest::newRow("part: 40 from cell 5 of a list of 30")
        << Design::FieldLabel << 30 << part << 5 << 40 << 1 << false
        << QStringLiteral("라벨 30개, 용지 2장 (5번째 칸부터)");
    // 50 = 21 + 21 + 8, three sheets.
    QTest::newRow("a list's records") << Design::FieldLabel << 50 << all << 1 << 1 << 1 << false
                                      << QStringLiteral("라벨 50개, 용지 3장");
    // From cell 19 the first sheet takes 3 labels, then 21, 21 and 5: four sheets.
    QTest::newRow("a list from cell 19") << Design::FieldLabel << 50 << start << 19 << 1 << 1
                                         << false << QStringLiteral("라벨 50개, 용지 4장 (19번째 칸부터)");
    // Two copies double the labels to 100, and the 3 sheets are printed twice each.
    QTest::newRow("copies") << Design::FieldLabel << 50 << all << 1 << 1 << 2 << false
                            << QStringLiteral("라벨 100개, 용지 6장 (같은 장 2부씩)");
    // 24 = 21 + 3, two sheets.
    QTest::newRow("quantity field") << Design::FieldLabel << 12 << all << 1 << 1 << 1 << true
                                    << QStringLiteral("라벨 24개, 용지 2장");
    QTest::newRow("empty list") << Design::FieldLabel << 0 << all << 1 << 1 << 1 << false
                                << QStringLiteral("인쇄할 라벨이 없습니다.");
    // 30 serial numbers from cell 3: 19 + 11 on two sheets.
    QTest::newRow("serial number 1 to 30") << Design::Serial1To30 << -1 << start << 3 << 1 << 1
                                           << false << QStringLiteral("라벨 30개, 용지 2장 (3번째 칸부터)");
    // 21 cells on each of two pages give 42 labels.
    QTest::newRow("per cell, two pages") << Design::PerCellTwoPages << -1 << all << 1 << 1 << 1
                                         << false << QStringLiteral("라벨 42개, 용지 2장");
    QTest::newRow("per cell, 30 from cell 5") << Design::PerCellTwoPages << -1 << part << 5 << 30
                                              << 1 << false
                                              << QStringLiteral("라벨 30개, 용지 2장 (5번째 칸부터)");
}

void TestJobCount::countTextMatchesTheRun()
{
    QFETCH(Design, design);
    QFETCH(int, records);
    QFETCH(int, range);
    QFETCH(int, cell);
    QFETCH(int, count);
    QFETCH(int, copies);
    QFETCH(bool, quantity);
    LabelDocument document;
    TZR_LabelSize sheet;
    sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
    QVERIFY(document.newDocument(sheet));
    // Every row's arithmetic rests on these 21 cells.
    QCOMPARE(document.labelSize().cellCount(), 21);
    switch (design) {
    case Design::Text:
    case Design::PerCellTwoPages: {
        auto box = std::make_unique<TZR_TextEdit>();
        box->setWwfMemo({QStringLiteral("TEXT")});
        box->setBounds(QRect(10, 10, 100, 30));
        document.currentCellPanel()->addObject(std::move(box));
        if (design == Design::PerCellTwoPages)
            QVERIFY(document.addPage());
        break;
    }
    case Design::FieldLabel: {
        auto label = std::make_unique<TZR_GuideLabel>();
        label->setFieldName(QStringLiteral("NAME"));
        label->setBounds(QRect(10, 10, 200, 20));
        document.currentCellPanel()->addObject(std::move(label));
        break;
    }
    case Design::Serial1To30: {
        auto serial = std::make_unique<TZR_SerialNumber>();
        serial->setStartNum(1);
        serial->setEndNum(30);
        serial->setIncNum(1);
        serial->setBounds(QRect(10, 10, 100, 30));
        document.currentCellPanel()->addObject(std::move(serial));
        break;
    }
    }
    PrintDataLists lists;
    // A row with -1 leaves the label list unset.
    if (records >= 0)
        lists.label = recordsWithQuantity(records);
    PrintDialogSettings options;
    options.range = PrintDialogSettings::Range(range);
    // The same cell number feeds both start and part, since a row uses only one range.
    options.startCell = options.partFrom = cell;
    options.partCount = count;
    options.paperSheets = copies;
    options.allPrint = design == Design::Text;
    if (quantity)
        options.quantityField = QStringLiteral("수량");

    // A copy of the settings from before counting, compared after it.
    const TZR_WorkLabel before = document.workLabel();
    const Result<JobCount> counted = countPrintJob(document, lists, options, QString());
    QVERIFY2(counted.ok(), qPrintable(counted.error().message));
    // The result is compared with the row's "text" column.
    QTEST(jobCountText(counted.value()), "text");
    // The count leaves the document's settings and the lists as they were.
    QCOMPARE(document.workLabel().fromLabel(), before.fromLabel());
    QCOMPARE(document.workLabel().partPrint(), before.partPrint());
    QCOMPARE(document.workLabel().printSheet(), before.printSheet());
    if (records >= 0)
        QCOMPARE(lists.label.recordCount(), records);

    // The run of the same options prints what was said.
    PrintComposer composer(document);
    // The run is set up from the same document, lists and options that were counted.
    QVERIFY(setUpPrintRun(composer, document, lists, options, QString()));
    PdfSheetSink sink(mDir.filePath(QStringLiteral("job.pdf")));
    const Result<PrintSummary> printed = runPrintJob(composer, sink);
    QVERIFY2(printed.ok(), qPrintable(printed.error().message));
    // The cast matches the counted labels' type, since QCOMPARE needs both sides of the same type.
    QCOMPARE(qint64(printed.value().labels), counted.value().labels);
    // Printed pages include every copy: 3 sheets x 2 copies = 6 in the "copies" row.
    QCOMPARE(printed.value().pages, counted.value().sheets * counted.value().copies);
}

QTEST_MAIN(TestJobCount)
#include "tst_job_count.moc"
