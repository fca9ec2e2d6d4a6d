// Placeholders in printed labels: text boxes filled per record, serial counter and print date,
// and the jobs refused before printing (a field no list has, data a barcode kind refuses).
#include "document/LabelDocument.h"
#include "objects/FontSubstitution.h"
#include "document/TextLayout.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintComposer.h"
#include "printing/PrintDataList.h"
#include "PrintedPdf.h"
#include "TestSheets.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;

namespace {

// One label of 90 x 30 mm per sheet, so that page n of the PDF is label n.
bool newSingleLabelDocument(LabelDocument &document)
{
    return document.newDocument(testing::sheetOf({100, 40, 1, 1, 90, 30, 5, 5})).ok();
}

std::unique_ptr<TZR_TextEdit> textBox(const QString &text, bool placeholders)
{
    auto box = std::make_unique<TZR_TextEdit>();
    box->setFontName(QStringLiteral("굴림"));
    box->setWwfMemo({text});
    box->setPlaceholders(placeholders);
    box->setBounds(QRect(4, 4, 320, 30));
    return box;
}

// Rows of "a|b" give a list with fields 이름 and 부서.
PrintDataList list(const QStringList &rows)
{
    DataTable table;
    table.fields << DataField{QStringLiteral("이름"), FieldType::Text, 20}
                 << DataField{QStringLiteral("부서"), FieldType::Text, 20};
    for (const QString &row : rows) {
        const QStringList values = row.split(u'|');
        table.rows << QVariantList{values.value(0), values.value(1)};
    }
    return PrintDataList(table, false);
}

QString pageText(const QString &pdf, int page)
{
    QProcess p;
    const QString n = QString::number(page);
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf,
                                          QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

class TestPrintPlaceholders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textBoxesPerLabel_data();
    void textBoxesPerLabel();
    void unknownFieldIsRefusedBeforePrinting_data();
    void unknownFieldIsRefusedBeforePrinting();
    void refusedBarcodeDataStopsTheRun_data();
    void refusedBarcodeDataStopsTheRun();
    void workAreaShowsTheRecord();
    void autoSizedBoxHoldsTheFilledText();
    void shrunkTextFitsEachLabelAndCutsAreCounted();

private:
    QTemporaryDir mDir;
};

void TestPrintPlaceholders::initTestCase()
{
    QVERIFY(mDir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    installFontSubstitutions();
}

void TestPrintPlaceholders::textBoxesPerLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("placeholders");
    QTest::addColumn<int>("serialStart"); // 0: no serial number object in the cell
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("labels");

    const QStringList korean{QStringLiteral("홍길동|총무부"), QStringLiteral("김영희|dbnull"),
                             QStringLiteral("|영업부")};
    QTest::newRow("fields, dbnull and empty") << QStringLiteral("{이름} 님 ({부서})") << true << 0
        << korean
        << QStringList{QStringLiteral("홍길동 님 (총무부)"), QStringLiteral("김영희 님 ()"),
                       QStringLiteral("님 (영업부)")};
    QTest::newRow("label numbers without a serial number") << QStringLiteral("No.{serial:4}")
        << true << 0 << korean
        << QStringList{QStringLiteral("No.0001"), QStringLiteral("No.0002"),
                       QStringLiteral("No.0003")};
    // The serial number is drawn before the box, and advanced by it: the box still gets the
    // number of its own label.
    QTest::newRow("a serial number counts") << QStringLiteral("{serial:5}-{이름}") << true << 98
        << korean
        << QStringList{QStringLiteral("00098-홍길동"), QStringLiteral("00099-김영희"),
                       QStringLiteral("00100-")};
    QTest::newRow("date and literal braces") << QStringLiteral("{{{date+1}}}") << true << 0
        << korean.mid(0, 1) << QStringList{QStringLiteral("{2024-02-29}")};
    // An object without the setting prints its braces as it always did.
    QTest::newRow("placeholders off") << QStringLiteral("{이름} {{x}}") << false << 0
        << korean.mid(0, 2) << QStringList{QStringLiteral("{이름} {{x}}"),
                                           QStringLiteral("{이름} {{x}}")};
}

void TestPrintPlaceholders::textBoxesPerLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, placeholders);
    QFETCH(int, serialStart);
    QFETCH(QStringList, records);
    QFETCH(QStringList, labels);

    LabelDocument document;
    QVERIFY(newSingleLabelDocument(document));
    LabelCell &cell = *document.currentCellPanel();
    if (serialStart > 0) {
        auto serial = std::make_unique<TZR_SerialNumber>();
        serial->setStartNum(serialStart);
        serial->setImsiSerialNum(serialStart);
        serial->setEndNum(serialStart + 100);
        serial->setPrefix(QStringLiteral("S"));
        serial->setBounds(QRect(4, 60, 100, 20));
        cell.addObject(std::move(serial));
    }
    cell.addObject(textBox(text, placeholders));
    PrintDataList data = list(records);
    PrintComposer composer(document);
    composer.setLabelData(&data);
    composer.setEmptyFieldText(QStringLiteral("dbnull"));
    composer.setPrintDate(QDate(2024, 2, 28));
    composer.setReplicated(true);

    const QString pdf = mDir.filePath(QStringLiteral("labels.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = composer.print(sink);
    QVERIFY2(summary.ok(), qPrintable(summary.ok() ? QString() : summary.error().message));
    QCOMPARE(summary.value().labels, int(labels.size()));
    for (int i = 0; i < labels.size(); ++i) {
        QString printed = pageText(pdf, i + 1);
        if (serialStart > 0)
            printed.remove(QRegularExpression(QStringLiteral("\\bS\\d+\\b"))).squeeze();
        QCOMPARE(printed.simplified(), labels[i]);
    }
}

void TestPrintPlaceholders::unknownFieldIsRefusedBeforePrinting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withList");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("plainNamed"); // what the command line's message says
    QTest::newRow("field the list lacks") << QStringLiteral("{이름} {전화}") << true
                                          << QStringLiteral("{전화}") << QStringLiteral("{전화}");
    QTest::newRow("no list at all") << QStringLiteral("{이름}") << false
                                    << QStringLiteral("{이름}") << QStringLiteral("{이름}");
    QTest::newRow("malformed") << QStringLiteral("{이름") << true << QStringLiteral("닫는 }")
                               << QStringLiteral("has no closing }");
    QTest::newRow("bad serial width") << QStringLiteral("{serial:99}") << true
                                      << QStringLiteral("자릿수")
                                      << QStringLiteral("serial's digits must be from 1 to 18");
}

void TestPrintPlaceholders::unknownFieldIsRefusedBeforePrinting()
{
    QFETCH(QString, text);
    QFETCH(bool, withList);
    QFETCH(QString, named);
    LabelDocument document;
    QVERIFY(newSingleLabelDocument(document));
    document.currentCellPanel()->addObject(textBox(text, true));
    PrintDataList data = list({QStringLiteral("홍길동|총무부")});
    PrintComposer composer(document);
    if (withList)
        composer.setLabelData(&data);
    QVERIFY(PrintComposer::needsReplication(*document.currentCellPanel()));
    composer.setReplicated(true);

    const QList<PlaceholderProblem> problems = composer.placeholderProblems();
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().koreanMessage().contains(named),
             qPrintable(problems.first().koreanMessage()));
    QVERIFY(problems.first().koreanMessage().contains(QStringLiteral("글상자")));
    // The command line's message is English throughout; only a field's own name is quoted.
    QFETCH(QString, plainNamed);
    QString plain = problems.first().plainMessage();
    QVERIFY2(plain.contains(plainNamed), qPrintable(plain));
    QVERIFY2(!plain.remove(plainNamed).contains(QRegularExpression(QStringLiteral("[가-힣]"))),
             qPrintable(problems.first().plainMessage()));

    const QString pdf = mDir.filePath(QStringLiteral("refused.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = composer.print(sink);
    QVERIFY(!summary.ok());
    QVERIFY2(summary.error().message.contains(named), qPrintable(summary.error().message));
    QVERIFY(!QFile::exists(pdf));
    // The preview refuses it alike, instead of showing a label that would not print.
    QVERIFY(!composer.preparePreview());
}

void TestPrintPlaceholders::refusedBarcodeDataStopsTheRun_data()
{
    QTest::addColumn<int>("rows"); // labels a sheet, one above the other
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("pages"); // the names printed on each page
    QTest::addColumn<int>("stoppedAt");
    // The second record fills letters into the EAN-13 data.
    QTest::newRow("a label a sheet: no sheet for the refused label")
        << 1 << QStringList{QStringLiteral("Kim|3"), QStringLiteral("Lee|X"), QStringLiteral("Park|3")}
        << QStringList{QStringLiteral("Kim")} << 2;
    QTest::newRow("three a sheet: the labels before it delivered")
        << 3
        << QStringList{QStringLiteral("Kim|3"), QStringLiteral("Lee|3"), QStringLiteral("Park|X"),
                       QStringLiteral("Choi|3")}
        << QStringList{QStringLiteral("Kim Lee")} << 1;
    QTest::newRow("three a sheet: refused first on the second sheet")
        << 3
        << QStringList{QStringLiteral("Kim|3"), QStringLiteral("Lee|3"), QStringLiteral("Park|3"),
                       QStringLiteral("Choi|X")}
        << QStringList{QStringLiteral("Kim Lee Park")} << 2;
}

// A label whose placeholders fill a barcode with data its kind refuses stops the run there,
// naming the data: the labels before it are delivered, and nothing of it is printed (not its
// text without its barcode, nor a sheet begun for it).
void TestPrintPlaceholders::refusedBarcodeDataStopsTheRun()
{
    QFETCH(int, rows);
    QFETCH(QStringList, records);
    QFETCH(QStringList, pages);
    QFETCH(int, stoppedAt);

    LabelDocument document;
    QVERIFY(document.newDocument(testing::sheetOf({100, 40.0 * rows, 1, rows, 90, 30, 5, 5})).ok());
    // The name is drawn before the barcode, so that a label half drawn would show it.
    document.currentCellPanel()->addObject(textBox(QStringLiteral("{이름}"), true));
    auto barcode = std::make_unique<TZR_Barcode>();
    barcode->setCodeType(TZR_Barcode::EAN13);
    barcode->setCaption(QStringLiteral("880123456789{부서}"));
    barcode->setPlaceholders(true);
    barcode->setBounds(QRect(4, 40, 200, 60));
    document.currentCellPanel()->addObject(std::move(barcode));
    PrintDataList data = list(records);
    PrintComposer composer(document);
    composer.setLabelData(&data);
    composer.setBarcodeData(&data);
    composer.setReplicated(true);
    QVERIFY(composer.placeholderProblems().isEmpty());

    const QString pdf = mDir.filePath(QStringLiteral("ean.pdf"));
    PdfSheetSink sink(pdf);
    // The sheet begun before the refused label is closed like any other.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("saved states")));
    const Result<PrintSummary> summary = composer.print(sink);
    QVERIFY2(summary.ok(), qPrintable(summary.error().message));
    const PrintSummary &s = summary.value();
    QCOMPARE(s.stoppedAt, stoppedAt);
    QVERIFY2(s.stopReason.contains(QStringLiteral("880123456789X")), qPrintable(s.stopReason));
    QCOMPARE(s.labels, int(pages.join(u' ').split(u' ').size()));
    QCOMPARE(printedpdf::pdfPages(pdf), int(pages.size()));
    for (int p = 0; p < pages.size(); ++p) {
        // Each name once, with its symbol's digits below it; no other name.
        const QString text = pageText(pdf, p + 1);
        const QStringList names = text.split(u' ').filter(QRegularExpression(QStringLiteral("^[A-Z][a-z]+$")));
        QCOMPARE(names.join(u' '), pages[p]);
    }
}

// The work area draws with the record of the record stepper in its context: the texts show it
// filled, a field the list lacks marked; printing leaves nothing of a placeholder.
void TestPrintPlaceholders::workAreaShowsTheRecord()
{
    const QHash<QString, QString> record{{QStringLiteral("이름"), QStringLiteral("홍길동")},
                                         {QStringLiteral("CODE"), QStringLiteral("A-17")}};
    PaintContext screen;
    screen.labelRecord = &record;
    screen.barcodeRecord = &record;
    screen.serial = 7;
    screen.printDate = QDate(2025, 12, 31);

    TZR_TextEdit box;
    box.setWwfMemo({QStringLiteral("{이름} {전화}"), QStringLiteral("{date+1:ko}")});
    QCOMPARE(box.shownLines(screen), box.linesInUse()); // off: as stored
    box.setPlaceholders(true);
    QCOMPARE(box.shownLines(screen),
             (QStringList{QStringLiteral("홍길동 <전화?>"), QStringLiteral("2026년 1월 1일")}));
    PaintContext printer = screen;
    printer.target = PaintContext::Target::Printer;
    QCOMPARE(box.shownLines(printer).first(), QStringLiteral("홍길동 "));

    TZR_2DBarcode matrix;
    matrix.setCaption(QStringLiteral("{serial:3}/{code}"));
    matrix.setPlaceholders(true);
    QCOMPARE(matrix.shownCaption(screen), QStringLiteral("007/A-17"));
    // A barcode bound to a field prints the field, whatever its caption holds.
    matrix.setFieldName(QStringLiteral("이름"));
    QCOMPARE(matrix.shownCaption(screen), QStringLiteral("홍길동"));

    TZR_Barcode linear;
    linear.setCodeType(TZR_Barcode::Code128);
    linear.setCaption(QStringLiteral("{serial:6}"));
    QCOMPARE(linear.shownCaption(screen), QStringLiteral("{serial:6}"));
    linear.setPlaceholders(true);
    QCOMPARE(linear.shownCaption(screen), QStringLiteral("000007"));
    QCOMPARE(linear.errorCode(screen), 0);
}

// A box typed as "Made {date}" sizes itself to its text: with placeholders on, that must be
// the text as drawn (the date is longer than "{date}"), or the date is cut off.
void TestPrintPlaceholders::autoSizedBoxHoldsTheFilledText()
{
    TZR_TextEdit box;
    box.setWwfMemo({QStringLiteral("Made {date}"), QStringLiteral("No. {serial:6}")});
    box.setWwtMemo(box.wwfMemo());
    box.setAutoSize(true);
    const int rawWidth = box.bounds().width();
    box.setPlaceholders(true);
    const int filledWidth = box.bounds().width();
    QVERIFY2(filledWidth > rawWidth, qPrintable(QStringLiteral("%1 <= %2").arg(filledWidth).arg(rawWidth)));

    PaintContext screen;
    screen.printDate = QDate(2026, 12, 31);
    screen.serial = 123456;
    const TextLayout layout(fontForObject(box));
    for (const QString &line : box.shownLines(screen))
        QVERIFY2(layout.width(line) < filledWidth, qPrintable(line));
}

// Shrink to fit fits each label's filled text (never the braces typed), and the run counts the
// labels whose value is cut even at the smallest size.
void TestPrintPlaceholders::shrunkTextFitsEachLabelAndCutsAreCounted()
{
    LabelDocument document;
    QVERIFY(newSingleLabelDocument(document));
    auto box = textBox(QStringLiteral("{이름}"), true);
    box->setBounds(QRect(4, 4, 120, 24));
    box->setShrinkToFit(true);
    document.currentCellPanel()->addObject(std::move(box));
    const QString shrunk = QStringLiteral("가나다라마바사아자차카");
    const QString tooLong = QStringLiteral("가나다라마바사아자차카타파하가나다라마바사아자차카타파하");
    PrintDataList data = list({QStringLiteral("홍길동"), shrunk, tooLong, QStringLiteral("김")});
    PrintComposer composer(document);
    composer.setLabelData(&data);
    composer.setReplicated(true);

    const QString pdf = mDir.filePath(QStringLiteral("shrunk.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = composer.print(sink);
    QVERIFY2(summary.ok(), qPrintable(summary.ok() ? QString() : summary.error().message));
    QCOMPARE(summary.value().labels, 4);
    QCOMPARE(summary.value().cutLabels, 1);
    QCOMPARE(pageText(pdf, 1), QStringLiteral("홍길동"));
    QCOMPARE(pageText(pdf, 2), shrunk);
    QVERIFY(!pageText(pdf, 3).contains(u'{'));
    QCOMPARE(pageText(pdf, 4), QStringLiteral("김"));
    QVERIFY(cutLabelsMessage(summary.value()).contains(QStringLiteral("라벨 1장")));
    QVERIFY(plainCutLabelsMessage(summary.value()).startsWith(QStringLiteral("text cut on 1 label(s)")));
}

QTEST_MAIN(TestPrintPlaceholders)
#include "tst_print_placeholders.moc"
