// Continuous tape labels of their own length: the length the document keeps (only when it is
// not the stock's, in a way older readers skip), the length the content needs, and the page a
// job prints on.
#include "document/DocumentFile.h"
#include "document/LabelDocument.h"
#include "document/LabelPage.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_VantorShape.h"
#include "printing/TapeLabel.h"

#include <QtTest>

using namespace quill;

namespace {

// A 62 mm tape at its stock length of 29 mm, one label a page.
std::unique_ptr<LabelDocument> tapeDocument(int columns = 1)
{
    // Sizes are in inches, so millimetres are divided by 25.4; the page is as wide as `columns`
    // labels side by side, so any `columns` above 1 makes a sheet of several labels rather than a
    // single tape.
    TZR_LabelSize sheet;
    sheet.setRows(1);
    sheet.setColumns(columns);
    sheet.setWidth(62.0 / 25.4);
    sheet.setHeight(29.0 / 25.4);
    sheet.setPageWidth(columns * 62.0 / 25.4);
    sheet.setPageHeight(29.0 / 25.4);
    auto document = std::make_unique<LabelDocument>();
    const Status made = document->newDocument(sheet);
    Q_ASSERT(made.ok());
    return document;
}

// Appends pages until `page` exists, so `page` must be at least 1; the box always goes into cell 1
// of that page.
void addBox(LabelDocument &document, int page, const QRect &bounds)
{
    while (document.pageCount() < page)
        document.addPage();
    auto shape = std::make_unique<TZR_VantorShape>();
    shape->setBounds(bounds);
    shape->setShape(mstRectangle);
    shape->setBrushStyle(0); // solid
    shape->setBrushColor(0);
    shape->setPenColor(0);
    document.cell(page, 1)->addObject(std::move(shape));
}

// A failed write yields an empty array, which the tests then catch as a size or content mismatch
// instead of stopping.
QByteArray bytesOf(const LabelDocument &document)
{
    Result<QByteArray> bytes = documentBytes(document, QStringLiteral("/tmp/tape.qbl"));
    return bytes ? bytes.value() : QByteArray();
}

// Boxes on pages: the page's number and the box in 100 % pixels (96 a inch: 96 px = 25.4 mm).
using Boxes = QList<QPair<int, QRect>>;

// Four little-endian bytes, the form the tests expect for each integer in the file; for example
// 40000 (0x9C40) becomes 40 9C 00 00.
QByteArray int32(qint32 v)
{
    QByteArray out(4, '\0');
    qToLittleEndian(v, out.data());
    return out;
}

} // namespace


class TestTapeLength : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any test slot.
    void initTestCase() { registerObjectClasses(); }
    void fileKeepsTheLengthOnlyWhenItIsTheLabelsOwn_data();
    void fileKeepsTheLengthOnlyWhenItIsTheLabelsOwn();
    void damagedLengthKeepsTheStocksAndTheDesign();
    void parsedLengths_data();
    void parsedLengths();
    void contentLength_data();
    void contentLength();
    void jobPageIsTheTapeWidthByTheLength();
    void sheetOfManyLabelsHasNoLength();
};

void TestTapeLength::fileKeepsTheLengthOnlyWhenItIsTheLabelsOwn_data()
{
    QTest::addColumn<TapeLength>("length");
    QTest::addColumn<QByteArray>("added"); // what the file holds beyond the stock-length file
    // A fixed length is stored in thousandths of a millimetre after the marker: 40 mm gives 40000
    // and 123.456 mm gives 123456. The content mode stores a second marker in place of a number,
    // and the stock length adds nothing.
    QTest::newRow("stock: the file as before") << TapeLength() << QByteArray();
    QTest::newRow("fixed 40 mm") << TapeLength::fixed(40)
                                 << int32(DocumentMarker::TapeLength) + int32(40000);
    QTest::newRow("fixed 123.456 mm") << TapeLength::fixed(123.456)
                                      << int32(DocumentMarker::TapeLength) + int32(123456);
    QTest::newRow("content") << TapeLength::content()
                             << int32(DocumentMarker::TapeLength)
            + int32(DocumentMarker::TapeLengthContent);
}

void TestTapeLength::fileKeepsTheLengthOnlyWhenItIsTheLabelsOwn()
{
    QFETCH(TapeLength, length);
    QFETCH(QByteArray, added);
    auto document = tapeDocument();
    // Two pages, so the read-back can check that the page after the inserted integers still has
    // its object.
    addBox(*document, 1, QRect(10, 10, 40, 20));
    addBox(*document, 2, QRect(20, 30, 40, 20));
    // The stock file is written before the length is set, so every byte of difference comes from
    // the length alone.
    const QByteArray stock = bytesOf(*document);
    document->workLabel().setTapeLength(length);
    const QByteArray bytes = bytesOf(*document);
    QCOMPARE(bytes.size(), stock.size() + added.size());
    if (!added.isEmpty()) {
        // The two integers stand just before the first page, where a reader that does not
        // know them skips integers: everything else is the stock-length file.
        qsizetype at = 0;
        // Finds the first byte that differs. The files must differ here, because a non-empty
        // `added` makes `bytes` longer than `stock`.
        while (bytes[at] == stock[at])
            ++at;
        QCOMPARE(bytes.mid(at, added.size()), added);
        // The stock file has the page marker at that offset, which shows the integers were
        // inserted just before the first page.
        QCOMPARE(stock.mid(at, 4), int32(DocumentMarker::Page));
        // Cutting out the inserted span must give back the stock file exactly.
        QCOMPARE(bytes.left(at) + bytes.mid(at + added.size()), stock);
    } else {
        QCOMPARE(bytes, stock);
    }

    // Reading back must be complete and must restore the length, both pages and the second page's
    // box.
    LabelDocument read;
    Result<ReadReport> report = readDocumentBytes(read, bytes, QStringLiteral("/tmp/tape.qbl"));
    QVERIFY2(report, report ? "" : qPrintable(report.error().message));
    QVERIFY(report.value().complete());
    QCOMPARE(read.workLabel().tapeLength(), length);
    QCOMPARE(read.pageCount(), 2);
    QCOMPARE(read.cell(2, 1)->objects().size(), size_t(1));
    // Written again, byte for byte.
    QCOMPARE(bytesOf(read), bytes);
}

void TestTapeLength::damagedLengthKeepsTheStocksAndTheDesign()
{
    auto document = tapeDocument();
    addBox(*document, 1, QRect(10, 10, 40, 20));
    document->workLabel().setTapeLength(TapeLength::fixed(40));
    QByteArray bytes = bytesOf(*document);
    // Finds the stored 40000 and writes 2000 over it: 2 mm, below the 5 mm that `parsedLengths`
    // accepts as shortest.
    const qsizetype at = bytes.indexOf(int32(40000));
    bytes.replace(at, 4, int32(2000)); // 2 mm: no tape is that short
    LabelDocument read;
    Result<ReadReport> report = readDocumentBytes(read, bytes, QStringLiteral("/tmp/tape.qbl"));
    QVERIFY(report);
    // Exactly one problem is reported, and it names the bad value. The length falls back to the
    // stock's while the box is still read.
    QCOMPARE(report.value().problems.size(), 1);
    QVERIFY2(report.value().problems[0].message.contains(u"2 mm"),
             qPrintable(report.value().problems[0].message));
    QVERIFY(read.workLabel().tapeLength().isStock());
    QCOMPARE(read.cell(1, 1)->objects().size(), size_t(1));
}

void TestTapeLength::parsedLengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<TapeLength>("length");
    // Accepted text is 5 to 1000 mm inclusive, with surrounding spaces trimmed, or the word
    // "Content". A unit, a sign, NaN or empty text is refused. Invalid rows carry a default
    // `TapeLength` that is never compared.
    QTest::newRow("whole mm") << "40" << true << TapeLength::fixed(40);
    QTest::newRow("decimal mm") << " 40.5 " << true << TapeLength::fixed(40.5);
    QTest::newRow("shortest") << "5" << true << TapeLength::fixed(5);
    QTest::newRow("longest") << "1000" << true << TapeLength::fixed(1000);
    QTest::newRow("content") << "Content" << true << TapeLength::content();
    QTest::newRow("too short") << "4.9" << false << TapeLength();
    QTest::newRow("too long") << "1000.1" << false << TapeLength();
    QTest::newRow("with a unit") << "40mm" << false << TapeLength();
    QTest::newRow("negative") << "-40" << false << TapeLength();
    QTest::newRow("not a number") << "nan" << false << TapeLength();
    QTest::newRow("empty") << "" << false << TapeLength();
}

void TestTapeLength::parsedLengths()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(TapeLength, length);
    const std::optional<TapeLength> parsed = parseTapeLength(text);
    QCOMPARE(parsed.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(*parsed, length);
    // Writing a parsed length as text and parsing it again must give the same value.
    QCOMPARE(parseTapeLength(tapeLengthText(*parsed)), parsed);
}

void TestTapeLength::contentLength_data()
{
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<double>("length"); // mm; the stock's 29 mm without content
    // Worked with 96 px = 25.4 mm: a box from 96 to 144 px ends at 38.1 mm and adds its 25.4 mm
    // top gap again below, giving 63.5. Starting at 0 gives just the 25.4 mm bottom. Two boxes use
    // the highest top (48 px, 12.7) and the lowest bottom (240 px, 63.5). Across pages, page 1
    // gives the top and page 2 the bottom. With no boxes the result is the stock's 29 mm.
    QTest::newRow("one box: as far below as above")
        << Boxes{{1, QRect(0, 96, 96, 48)}} << 25.4 + 38.1;
    QTest::newRow("from the top edge: no margin")
        << Boxes{{1, QRect(10, 0, 96, 96)}} << 25.4;
    QTest::newRow("the highest top and the lowest bottom of two")
        << Boxes{{1, QRect(0, 192, 48, 48)}, {1, QRect(100, 48, 48, 24)}} << 12.7 + 63.5;
    QTest::newRow("beyond the stock's length: measured whole")
        << Boxes{{1, QRect(0, 192, 48, 192)}} << 50.8 + 101.6;
    QTest::newRow("every page counts") << Boxes{{1, QRect(0, 96, 48, 24)}, {2, QRect(0, 96, 48, 96)}}
                                       << 25.4 + 50.8;
    QTest::newRow("nothing drawn: the stock's length") << Boxes{} << 29.0;
}

void TestTapeLength::contentLength()
{
    QFETCH(Boxes, boxes);
    QFETCH(double, length);
    auto document = tapeDocument();
    for (const auto &[page, rect] : boxes)
        addBox(*document, page, rect);
    const double mm = tapeLabelLengthMm(*document, TapeLength::content());
    // A 0.2 mm tolerance absorbs rounding from pixels to millimetres.
    QVERIFY2(qAbs(mm - length) < 0.2, qPrintable(QString::number(mm)));
    // `contentLengthMm` has a value only when something is drawn.
    QCOMPARE(contentLengthMm(*document).has_value(), !boxes.isEmpty());
}

void TestTapeLength::jobPageIsTheTapeWidthByTheLength()
{
    auto document = tapeDocument();
    addBox(*document, 1, QRect(0, 96, 96, 48));
    // The stock length keeps the stock page height of 29 mm.
    QVERIFY(applyTapeLength(*document, TapeLength()).ok());
    QCOMPARE(document->labelSize().pageHeight() * 25.4, 29.0);
    QVERIFY(applyTapeLength(*document, TapeLength::fixed(40)).ok());
    QCOMPARE(document->labelSize().pageWidth() * 25.4, 62.0);
    // Compared in hundredths of a millimetre through `qRound`, so error from the inch conversion
    // cannot fail an exact match. Both the page height and the label height become 40 mm while the
    // width stays 62 mm.
    QCOMPARE(qRound(document->labelSize().pageHeight() * 25.4 * 100), 4000);
    QCOMPARE(qRound(document->labelSize().height() * 25.4 * 100), 4000);
    QVERIFY(applyTapeLength(*document, TapeLength::content()).ok());
    // The content length matches the first `contentLength` row: the same box gives 63.5 mm.
    QVERIFY(qAbs(document->labelSize().pageHeight() * 25.4 - 63.5) < 0.2);
    // The design stays where it was.
    QCOMPARE(document->cell(1, 1)->objects().front()->bounds(), QRect(0, 96, 96, 48));
}

void TestTapeLength::sheetOfManyLabelsHasNoLength()
{
    // Three labels across one page, which is not a single continuous tape.
    auto document = tapeDocument(3);
    const TZR_LabelSize before = document->labelSize();
    // A fixed length is refused with a message, and the label size is left exactly as it was.
    const Status cut = applyTapeLength(*document, TapeLength::fixed(40));
    QVERIFY(!cut);
    QVERIFY2(cut.error().message.contains(u"continuous tape only"),
             qPrintable(cut.error().message));
    QCOMPARE(document->labelSize(), before);
    // The stock's length asks nothing of any sheet.
    QVERIFY(applyTapeLength(*document, TapeLength()).ok());
}

QTEST_GUILESS_MAIN(TestTapeLength)
#include "tst_tape_length.moc"
