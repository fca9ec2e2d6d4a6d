// Numbered barcodes: Code 128 "{serial:6}" and QR "{serial:6} {NAME}" labels printed to PDF,
// rasterised at 300 dpi by pdftoppm and every symbol read back with ZXing-cpp, in order, across
// sheets and from a start cell.
#include "document/LabelDocument.h"
#include "objects/FontSubstitution.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_SerialNumber.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintComposer.h"
#include "printing/PrintDataList.h"

#include "SheetScan.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace sheetscan;

namespace {

// serialStart 0: no serial number object, {serial} is the job's label number.
void buildDesign(LabelDocument &document, int serialStart, int count)
{
    LabelCell &cell = newSheetDocument(document);

    auto linear = std::make_unique<TZR_Barcode>();
    linear->setCodeType(TZR_Barcode::Code128);
    // With placeholders on, the caption becomes the label's number padded to six digits, so 1001
    // prints "001001".
    linear->setCaption(QStringLiteral("{serial:6}"));
    linear->setPlaceholders(true);
    linear->setBounds(QRect(6, 10, 150, 60));
    cell.addObject(std::move(linear));

    auto matrix = std::make_unique<TZR_2DBarcode>();
    matrix->setCodeType(0); // QR Code
    // The QR payload joins the same number with the record's NAME value, for example "000001 자산
    // 1호".
    matrix->setCaption(QStringLiteral("{serial:6} {NAME}"));
    matrix->setPlaceholders(true);
    matrix->setBounds(QRect(166, 10, 66, 66));
    matrix->setBackColor(0x00FFFFFF);
    matrix->setForeColor(0);
    matrix->setUseEnhanced(true);
    matrix->setTransparent(false);
    cell.addObject(std::move(matrix));

    // Without a serial number object, {serial} falls back to the job's label count.
    if (serialStart > 0) {
        // Drawn after the barcodes: they still show the number of their own label.
        auto serial = std::make_unique<TZR_SerialNumber>();
        serial->setFontName(QStringLiteral("DejaVu Sans"));
        serial->setStartNum(serialStart);
        serial->setImsiSerialNum(serialStart);
        // The range covers exactly this run: 1001 + 1000 - 1 = 2000.
        serial->setEndNum(serialStart + count - 1);
        serial->setBounds(QRect(6, 100, 150, 20));
        cell.addObject(std::move(serial));
    }
}

QString name(int record)
{
    return QStringLiteral("자산 %1호").arg(record);
}

PrintDataList names(int count)
{
    DataTable table;
    table.fields << DataField{QStringLiteral("NAME"), FieldType::Text, 40};
    for (int i = 1; i <= count; ++i)
        table.rows << QVariantList{name(i)};
    return PrintDataList(table, false);
}

} // namespace

class TestPrintPlaceholdersScan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }
    void numberedLabelsScanInOrder_data();
    void numberedLabelsScanInOrder();
};

void TestPrintPlaceholdersScan::numberedLabelsScanInOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("startCell");
    QTest::addColumn<int>("serialStart");
    // 1,000 labels over 48 sheets, numbered by a serial number object from 1001.
    QTest::newRow("1000 labels, serial number") << 1000 << 1 << 1001;
    // No serial number: {serial} counts the job's labels, from 1 in the start cell.
    QTest::newRow("label numbers from cell 5") << 40 << 5 << 0;
    // Twenty empty cells plus 23 labels span three sheets, numbered 77 to 99.
    QTest::newRow("serial number from cell 21") << 23 << 21 << 77;
}

void TestPrintPlaceholdersScan::numberedLabelsScanInOrder()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QFETCH(int, count);
    QFETCH(int, startCell);
    QFETCH(int, serialStart);
    LabelDocument document;
    buildDesign(document, serialStart, count);
    document.workLabel().setFromLabel(quint16(startCell));
    document.workLabel().setStartColumn(quint16(startCell));
    PrintDataList labelData = names(count);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    // The same list is passed in both roles, so the QR's NAME comes from the record being printed.
    const Result<PrintSummary> summary = printToPdf(document, &labelData, &labelData, pdf);
    QVERIFY2(summary.ok(), qPrintable(summary.ok() ? QString() : summary.error().message));
    // This is ceiling division over used positions. For 40 labels from cell 5: (4 + 40 + 20) / 21
    // = 3 sheets, taking Cells as 21.
    const int sheets = (startCell - 1 + count + Cells - 1) / Cells;
    QCOMPARE(summary.value().sheets, sheets);
    QCOMPARE(summary.value().labels, count);

    const Raster raster = rasterise(pdf, dir.path(), Colours::Grey, 600000);
    QVERIFY2(raster.error.isEmpty(), qPrintable(raster.error));
    QCOMPARE(raster.pages.size(), sheets);

    int label = 0;
    for (int s = 0; s < sheets; ++s) {
        const QImage image(raster.pages[s]);
        QVERIFY(!image.isNull());
        for (int cell = 0; cell < Cells; ++cell) {
            const int position = s * Cells + cell + 1; // over all sheets
            // No margins are set here, so the crops need no offset.
            const QImage picture = cellImage(image, cell / Columns, cell % Columns);
            // Positions before the start cell, and those after the last label, must carry no
            // symbol.
            if (position < startCell || label >= count) {
                QCOMPARE(decode(picture, ZXing::BarcodeFormat::Code128), QString());
                continue;
            }
            ++label;
            // For example, serialStart 77 and label 3 give 79, which prints as "000079".
            const qint64 number = serialStart > 0 ? serialStart + label - 1 : label;
            const QString digits = QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
            const QString where = QStringLiteral("sheet %1 cell %2").arg(s + 1).arg(cell + 1);
            // Appending the position to both sides makes a failed comparison show the sheet and
            // cell.
            QCOMPARE(decode(picture, ZXing::BarcodeFormat::Code128) + u' ' + where,
                     digits + u' ' + where);
            QCOMPARE(decode(picture, ZXing::BarcodeFormat::QRCode) + u' ' + where,
                     digits + u' ' + name(label) + u' ' + where);
        }
    }
    QCOMPARE(label, count);
}

QTEST_MAIN(TestPrintPlaceholdersScan)
#include "tst_print_placeholders_scan.moc"
