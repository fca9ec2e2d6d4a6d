// Prices written in a number format reach the printed PDF as the label shows them: a text box
// "{가격:#,##0}원" printed through the core's run, read back with pdftotext.
#include "PrintedPdf.h"

#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "objects/ZR_TextEdit.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintRun.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace printedpdf;

class TestPrintPrices : public QObject {
    Q_OBJECT

private slots:
    void pricesReachThePdfFormatted();
};

// Each record formats the same "가격" value two ways, and all three labels must appear on the first
// page of the PDF.
void TestPrintPrices::pricesReachThePdfFormatted()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LabelDocument document;
    TZR_LabelSize sheet;
    // The document uses the sample catalogue sheet, so the test depends on no sheet files on disk.
    sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
    QVERIFY(document.newDocument(sheet));
    auto box = std::make_unique<TZR_TextEdit>();
    box->setFontName(QStringLiteral("NanumGothic"));
    const QStringList text {QStringLiteral("[{품명}] {가격:#,##0}원 / {가격:#,##0.00}")};
    box->setWwfMemo(text);
    // Both memos hold the same text, so the printed text comes from the placeholders and not from
    // a stale copy.
    box->setWwtMemo(text);
    box->setPlaceholders(true);
    box->setBounds(QRect(10, 10, 300, 40));
    document.currentCellPanel()->addObject(std::move(box));

    DataTable table;
    table.fields << DataField {QStringLiteral("품명"), FieldType::Text, 20}
                 << DataField {QStringLiteral("가격"), FieldType::Text, 20};
    table.rows << QVariantList {QStringLiteral("사과"), QStringLiteral("3200")}
               << QVariantList {QStringLiteral("배"), QStringLiteral("-1234567.5")}
               << QVariantList {QStringLiteral("감"), QStringLiteral("문의")};
    // Only a label list is given, and the text box is fed from it.
    PrintDataLists lists;
    lists.label = PrintDataList(table, false);
    PrintComposer composer(document);
    QVERIFY(setUpPrintRun(composer, document, lists, PrintDialogSettings(), QString()));
    const QString pdf = dir.filePath(QStringLiteral("prices.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = runPrintJob(composer, sink);
    QVERIFY2(summary.ok(), qPrintable(summary.error().message));
    QCOMPARE(summary.value().records, 3);

    // simplified() folds line breaks into single spaces, so labels split over lines still match
    // with contains().
    const QString printed = pdfPageText(pdf, 1).simplified();
    // For example, -1234567.5 rounds to -1,234,568 under #,##0 and keeps two decimals as
    // -1,234,567.50 under #,##0.00. "문의" is not a number, so it prints unchanged in both places.
    for (const QString &label : {QStringLiteral("[사과] 3,200원 / 3,200.00"),
                                 QStringLiteral("[배] -1,234,568원 / -1,234,567.50"),
                                 // Not a number: printed as it is, the run goes on.
                                 QStringLiteral("[감] 문의원 / 문의")})
        QVERIFY2(printed.contains(label), qPrintable(label + QStringLiteral(" not in: ") + printed));
}

QTEST_MAIN(TestPrintPrices)
#include "tst_print_prices.moc"
