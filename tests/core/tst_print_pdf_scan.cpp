// Barcodes of a printed PDF scan: the sheets are rasterised at 300 dpi by pdftoppm and every
// label's Code 128 and QR symbol is read back with ZXing-cpp.
#include "document/LabelDocument.h"
#include "objects/FontSubstitution.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintComposer.h"
#include "printing/PrintDataList.h"

#include "SheetScan.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace sheetscan;

namespace {

// The print dialog's offsets these jobs set (1.0 mm to the right, 0.5 mm down).
const QPointF OffsetMm(1.0, 0.5);

// Every cell gets a Code 128 symbol bound to CODE and a QR symbol bound to NAME. The two sit side
// by side without overlapping (x 6 to 156 and 166 to 232), so both can be decoded from the same
// cell picture. Both tests build on this same layout.
void buildDesign(LabelDocument &document)
{
    LabelCell &cell = newSheetDocument(document);

    auto linear = std::make_unique<TZR_Barcode>();
    linear->setCodeType(TZR_Barcode::Code128);
    linear->setFieldName(QStringLiteral("CODE"));
    linear->setBounds(QRect(6, 10, 150, 60));
    cell.addObject(std::move(linear));

    auto matrix = std::make_unique<TZR_2DBarcode>();
    matrix->setCodeType(0); // QR Code
    matrix->setFieldName(QStringLiteral("NAME"));
    matrix->setBounds(QRect(166, 10, 66, 66));
    // An opaque white ground under black modules gives the QR symbol full contrast in the colour
    // scan.
    matrix->setBackColor(0x00FFFFFF);
    matrix->setForeColor(0);
    matrix->setUseEnhanced(true);
    matrix->setTransparent(false);
    cell.addObject(std::move(matrix));
}

// Record i: a Code 128 value and a Korean name for the QR symbol.
QStringList record(int i)
{
    // CODE is zero-padded to six digits, so i = 7 gives "QL000007" and i = 25 gives "QL000025".
    // The Korean name makes each QR payload carry non-ASCII text that must survive encoding and
    // decoding.
    return {QStringLiteral("QL%1").arg(i, 6, 10, QLatin1Char('0')),
            QStringLiteral("홍길동 %1번").arg(i)};
}

// The field names match the field names the barcodes in buildDesign are bound to. Row n - 1 holds
// record(n), so label n can be checked against record(n).
PrintDataList records(int count)
{
    DataTable table;
    table.fields << DataField{QStringLiteral("CODE"), FieldType::Text, 20}
                 << DataField{QStringLiteral("NAME"), FieldType::Text, 40};
    for (int i = 1; i <= count; ++i) {
        const QStringList r = record(i);
        table.rows << QVariantList{r[0], r[1]};
    }
    return PrintDataList(table, false);
}

// Records whose CODE is prefix + a six-digit number, for telling two lists apart on the sheet.
PrintDataList codes(int count, const QString &prefix)
{
    DataTable table;
    table.fields << DataField{QStringLiteral("CODE"), FieldType::Text, 20};
    // The prefix tells the two lists apart: codes(3, "BC") ends with "BC000003", while the label
    // list of the same length ends with "LB000003".
    for (int i = 1; i <= count; ++i)
        table.rows << QVariantList{prefix + QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))};
    return PrintDataList(table, false);
}

} // namespace

class TestPrintPdfScan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }
    void everyLabelScans_data();
    void everyLabelScans();
    void listsOfDifferentLengths_data();
    void listsOfDifferentLengths();
};

// With false, the label and barcode lists are two separate objects holding the same rows. With
// true, the same list is passed in both roles.
void TestPrintPdfScan::everyLabelScans_data()
{
    QTest::addColumn<bool>("oneList");
    QTest::newRow("label and barcode lists") << false;
    // One list in both roles still moves one record per label, not two.
    QTest::newRow("one list in both roles") << true;
}

void TestPrintPdfScan::everyLabelScans()
{
    // rasterise needs pdftoppm, so the test is skipped rather than failed when it is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const int count = 25; // a full sheet and four labels of the second
    LabelDocument document;
    buildDesign(document);
    TZR_WorkLabel &label = document.workLabel();
    // These margins equal OffsetMm, which is passed to cellImage so that each crop follows the
    // shifted print.
    label.setLeftMargin(1.0);
    label.setTopMargin(0.5);
    // The label and the barcode data list are two lists that move together, as in the editor.
    QFETCH(bool, oneList);
    PrintDataList labelData = records(count);
    PrintDataList barcodeData = records(count);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    const Result<PrintSummary> summary
        = printToPdf(document, &labelData, oneList ? &labelData : &barcodeData, pdf);
    QVERIFY2(summary.ok(), qPrintable(summary.ok() ? QString() : summary.error().message));
    // With 21 cells a sheet, as the comment on count assumes, 25 records fill sheet one and four
    // cells of sheet two.
    QCOMPARE(summary.value().sheets, 2);

    const Raster raster = rasterise(pdf, dir.path(), Colours::Colour);
    QVERIFY2(raster.error.isEmpty(), qPrintable(raster.error));
    const QStringList &pages = raster.pages;
    QCOMPARE(pages.size(), 2);

    int checked = 0;
    // n is the 1-based label position across all sheets. Cells are taken row by row: cell /
    // Columns is the row and cell % Columns is the column.
    for (int sheet = 0; sheet < pages.size(); ++sheet) {
        const QImage image(pages[sheet]);
        QVERIFY(!image.isNull());
        for (int cell = 0; cell < Cells; ++cell) {
            const int n = sheet * Cells + cell + 1;
            const QImage picture = cellImage(image, cell / Columns, cell % Columns, OffsetMm);
            // Cells past the last record must stay blank, so no Code 128 symbol may be found
            // there.
            if (n > count) {
                QCOMPARE(decode(picture, ZXing::BarcodeFormat::Code128), QString());
                continue;
            }
            const QStringList expected = record(n);
            QCOMPARE(decode(picture, ZXing::BarcodeFormat::Code128), expected[0]);
            QCOMPARE(decode(picture, ZXing::BarcodeFormat::QRCode), expected[1]);
            ++checked;
        }
    }
    // This count guards against the loop silently checking fewer labels than were printed.
    QCOMPARE(checked, count);
}

void TestPrintPdfScan::listsOfDifferentLengths_data()
{
    QTest::addColumn<int>("labelRecords");
    QTest::addColumn<int>("barcodeRecords");
    QTest::addColumn<int>("startCell");
    QTest::addColumn<int>("sheets");

    // The run is as long as the longer list; the shorter one prints empty fields after its
    // last record, never starting over, on every later sheet as well.
    QTest::newRow("barcode list shorter") << 25 << 10 << 1 << 2;
    QTest::newRow("label list shorter") << 10 << 25 << 1 << 2;
    // Four empty cells plus 30 records make 34 positions, so two sheets are needed. The barcode
    // list's four records land in cells 5 to 8 of sheet one, and the following cells print empty
    // barcodes.
    QTest::newRow("shorter list ends on the first sheet, start cell 5") << 30 << 4 << 5 << 2;
    // The run is as long as the 40-record barcode list, so the single label record appears only in
    // the first cell.
    QTest::newRow("one record against two sheets") << 1 << 40 << 1 << 2;
    // Twenty-one records from cell 1 exactly fill one sheet.
    QTest::newRow("same length") << 21 << 21 << 1 << 1;
}

void TestPrintPdfScan::listsOfDifferentLengths()
{
    // pdftotext is also needed here, because the label list's values are read back as text rather
    // than as a symbol.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are not installed");
    QFETCH(int, labelRecords);
    QFETCH(int, barcodeRecords);
    QFETCH(int, startCell);
    QFETCH(int, sheets);

    LabelDocument document;
    buildDesign(document);
    // This text object prints CODE from the label list below the symbols (y 90), while the Code
    // 128 symbol carries CODE from the barcode list. Reading "LB" numbers as text and "BC" numbers
    // from the symbols shows which list fed which object.
    auto fieldLabel = std::make_unique<TZR_GuideLabel>();
    fieldLabel->setFontName(QStringLiteral("DejaVu Sans"));
    fieldLabel->setFieldName(QStringLiteral("CODE"));
    fieldLabel->setBounds(QRect(6, 90, 200, 20));
    document.currentCellPanel()->addObject(std::move(fieldLabel));
    TZR_WorkLabel &label = document.workLabel();
    label.setLeftMargin(1.0);
    label.setTopMargin(0.5);
    // Cells before startCell stay empty, and the first record goes into cell startCell.
    label.setFromLabel(quint16(startCell));
    PrintDataList labelData = codes(labelRecords, QStringLiteral("LB"));
    PrintDataList barcodeData = codes(barcodeRecords, QStringLiteral("BC"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    const Result<PrintSummary> summary = printToPdf(document, &labelData, &barcodeData, pdf);
    QVERIFY2(summary.ok(), qPrintable(summary.ok() ? QString() : summary.error().message));
    QCOMPARE(summary.value().sheets, sheets);
    // The run's record count follows the longer list, for example max(30, 4) = 30.
    QCOMPARE(summary.value().records, qMax(labelRecords, barcodeRecords));
    const Raster raster = rasterise(pdf, dir.path(), Colours::Colour);
    QVERIFY2(raster.error.isEmpty(), qPrintable(raster.error));
    QCOMPARE(raster.pages.size(), sheets);

    // Only label-list values match, and the six digits are captured as the record number.
    const QRegularExpression token(QStringLiteral("LB(\\d{6})"));
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const QImage image(raster.pages[sheet]);
        QVERIFY(!image.isNull());
        QProcess text;
        const QString page = QString::number(sheet + 1);
        // Passing -f and -l with the same page extracts that one page, and "-" sends the text to
        // standard output.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), page, QStringLiteral("-l"),
                                                 page, pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        QList<int> labelsOnPage;
        for (auto it = token.globalMatch(QString::fromUtf8(text.readAllStandardOutput()));
             it.hasNext();)
            labelsOnPage << it.next().captured(1).toInt();
        // The sort makes the comparison independent of the order in which pdftotext emits text.
        // expectedLabels is built in ascending order.
        std::sort(labelsOnPage.begin(), labelsOnPage.end());
        QList<int> expectedLabels;
        for (int cell = 0; cell < Cells; ++cell) {
            // The record of this cell: counted from the start cell across the sheets.
            const int n = sheet * Cells + cell + 1 - (startCell - 1);
            const QString where = QStringLiteral("sheet %1 cell %2").arg(sheet + 1).arg(cell + 1);
            const QString symbol = decode(
                cellImage(image, cell / Columns, cell % Columns, OffsetMm),
                ZXing::BarcodeFormat::Code128);
            // Outside 1 to barcodeRecords the symbol must be absent. In "barcode list shorter",
            // cells 11 to 25 print no Code 128 symbol even though their label text is present.
            const QString expected = n >= 1 && n <= barcodeRecords
                ? QStringLiteral("BC%1").arg(n, 6, 10, QLatin1Char('0'))
                : QString();
            // The message names the sheet and cell together with what was decoded, so a mismatch
            // points at the exact label.
            QVERIFY2(symbol == expected, qPrintable(where + QStringLiteral(": ") + symbol));
            if (n >= 1 && n <= labelRecords)
                expectedLabels << n;
        }
        QCOMPARE(labelsOnPage, expectedLabels);
    }
}

QTEST_MAIN(TestPrintPdfScan)
#include "tst_print_pdf_scan.moc"
