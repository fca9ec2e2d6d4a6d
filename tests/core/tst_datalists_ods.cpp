// OpenDocument spreadsheet lists: real .ods files built here (a zip with the mimetype stored
// first, a manifest and content.xml) are listed and read with Korean text, repeats, paragraphs
// and spaces intact; damaged files give clear errors.
#include "datalists/DataListFile.h"
#include "datalists/WorkbookFiles.h"
#include "datalists/ZipWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;

namespace {

// Opening of content.xml up to the spreadsheet element. It declares the office, table, text and dc
// namespaces, so sheets from sheetXml and notes with dc:creator or dc:date can be placed between
// it and ContentTail without further declarations.
const char ContentHead[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"1.3\">"
    "<office:body><office:spreadsheet>";
// Closes the three elements ContentHead leaves open. Every content built here must be wrapped by
// the pair to be well formed, except where the damaged cases below cut or alter it on purpose.
const char ContentTail[] = "</office:spreadsheet></office:body></office:document-content>";

// Builds a complete .ods archive around the given content.xml text. The mimetype entry goes first
// with its flag false, while the manifest and content take true. The fourth member stays empty
// here; the damaged-file case named for non-deflate data fills it with other bytes.
QByteArray odsBytes(const QByteArray &content)
{
    // The manifest names the package root with the spreadsheet media type and lists content.xml as
    // text/xml.
    const QByteArray manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.3\">"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>";
    return zipArchive({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false, {}},
                    {"META-INF/manifest.xml", manifest, true, {}},
                    {"content.xml", content, true, {}}});
}

// One table:table element with a column declaration repeated 1024 times ahead of the rows. The
// name is pasted in as it is, so callers pass it already XML-escaped, as the third sheet's "&amp;"
// does.
QByteArray sheetXml(const QByteArray &name, const QByteArray &rows)
{
    return "<table:table table:name=\"" + name + "\">"
           "<table:table-column table:number-columns-repeated=\"1024\"/>" + rows + "</table:table>";
}

// A string-typed cell holding the given paragraphs. The extra attributes are appended right after
// the value type, so they must begin with a space, e.g. " table:number-columns-repeated=\"2\"".
QByteArray textCell(const QByteArray &paragraphs, const QByteArray &attributes = {})
{
    return "<table:table-cell office:value-type=\"string\"" + attributes + ">" + paragraphs
           + "</table:table-cell>";
}

// One text:p paragraph. The text is raw XML, so callers can embed text:s, text:tab, spans and
// entities.
QByteArray p(const QByteArray &text)
{
    return "<text:p>" + text + "</text:p>";
}

// The sample workbook: a list sheet shaped the way spreadsheet programs save them (repeats up
// to the sheet's edge, a header row group, a note on a cell) and a second small sheet.
QByteArray sampleContent()
{
    // 16380 empty cells after the four real columns fill the row to 16384, the sheet's edge. The
    // reader must make no fields of them, so columnCount stays 4.
    const QByteArray trailingCells = "<table:table-cell table:number-columns-repeated=\"16380\"/>";
    // Rows in order: a header in a header-row group; a record with two paragraphs, an integral
    // float and text:s spaces; a text cell repeated across two columns, an empty cell and a float;
    // a row repeated twice with a note on its last cell; two blank rows; a last text row; then
    // 1048569 blank rows. None of those trailing blank rows may become records.
    const QByteArray list =
        "<table:table-header-rows><table:table-row>" + textCell(p("이름")) + textCell(p("주소"))
        + textCell(p("나이")) + textCell(p("메모")) + trailingCells + "</table:table-row></table:table-header-rows>"
        "<table:table-row>" + textCell(p("홍길동")) + textCell(p("서울시") + p("똠방동 1"))
        + "<table:table-cell office:value-type=\"float\" office:value=\"42\"><text:p>42</text:p></table:table-cell>"
        + textCell(p("a<text:s text:c=\"3\"/>b<text:s/>c")) + trailingCells + "</table:table-row>"
        "<table:table-row>" + textCell(p("같음"), " table:number-columns-repeated=\"2\"")
        + "<table:table-cell/>"
        + "<table:table-cell office:value-type=\"float\" office:value=\"3.5\"><text:p>3.5</text:p></table:table-cell>"
        + trailingCells + "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"2\">" + textCell(p("반복"))
        + "<table:table-cell table:number-columns-repeated=\"2\"/>"
        + textCell("<office:annotation><dc:creator>검토자</dc:creator>" + p("메모 아님") + "</office:annotation>" + p("본문"))
        + trailingCells + "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>"
        "<table:table-row>" + textCell(p("끝")) + trailingCells + "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048569\"><table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>";
    // A second sheet with a two-field header and one record whose boolean cell carries
    // office:boolean-value. The test reads that value instead of the shown text.
    const QByteArray second =
        "<table:table-row>" + textCell(p("코드")) + textCell(p("사용")) + "</table:table-row>"
        "<table:table-row>" + textCell(p("x")) +
        "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"><text:p>TRUE</text:p></table:table-cell>"
        "</table:table-row>";
    // Sheet order in content.xml is the order the listing functions must report.
    return ContentHead + sheetXml("명단", list) + sheetXml("Sheet2", second) + ContentTail;
}

// Returns an empty path when the file cannot be opened or fully written, so a caller can QVERIFY
// the result before using it.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

// The texts of one record, read through DataTable::text for columns 0 up to columnCount.
QStringList rowTexts(const DataTable &t, int row)
{
    QStringList values;
    for (int c = 0; c < t.columnCount(); ++c)
        values.append(t.text(row, c));
    return values;
}

} // namespace

// Each slot builds its own file in a QTemporaryDir, which is deleted when the slot returns, so no
// test depends on another's files.
class TestDataListOds : public QObject {
    Q_OBJECT
private slots:
    void sheetsAreListedAndRead();
    void secondSheetByName();
    void sheetNamesOfALongContentReadInPieces();
    void cellTexts_data();
    void cellTexts();
    void damagedFilesGiveClearErrors_data();
    void damagedFilesGiveClearErrors();
};

// The .ods-specific listing and the generic dataListTables must give the same two names, in file
// order.
void TestDataListOds::sheetsAreListedAndRead()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("목록.ods"), odsBytes(sampleContent()));
    QVERIFY(!path.isEmpty());
    const QStringList sheets{QStringLiteral("명단"), QStringLiteral("Sheet2")};
    auto names = odsSheetNames(path);
    QVERIFY2(names.ok(), qPrintable(names.error().message));
    QCOMPARE(names.value(), sheets);
    QCOMPARE(dataListTables(path).value(), sheets);

    // With no sheet name, readDataList reads the first sheet in the file.
    auto read = readDataList(path); // the first sheet
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    QCOMPARE(t.name, QStringLiteral("명단"));
    QCOMPARE(t.columnCount(), 4); // trailing empty columns add no fields
    QCOMPARE(t.fields.at(0).name, QStringLiteral("이름"));
    QCOMPARE(t.fields.at(3).name, QStringLiteral("메모"));
    // Two repeated rows, two empty rows kept in their place, no trailing rows.
    QCOMPARE(t.rowCount(), 7);
    const QString u; // an empty cell
    QCOMPARE(rowTexts(t, 0), (QStringList{QStringLiteral("홍길동"), QStringLiteral("서울시\n똠방동 1"),
                                          QStringLiteral("42"), QStringLiteral("a   b c")}));
    // The float 42 has an integral value and comes back as a LongLong; the 3.5 below stays a
    // double.
    QCOMPARE(t.rows.at(0).at(2).typeId(), QMetaType::LongLong);
    // columns-repeated="2" copies the same text into both columns rather than leaving the second
    // empty.
    QCOMPARE(rowTexts(t, 1), (QStringList{QStringLiteral("같음"), QStringLiteral("같음"), u, QStringLiteral("3.5")}));
    QCOMPARE(t.rows.at(1).at(3).toDouble(), 3.5);
    // Records 2 and 3 both come from the one row with rows-repeated="2". The note's paragraph is
    // skipped and only the cell's own paragraph is read.
    for (int r : {2, 3})
        QCOMPARE(rowTexts(t, r), (QStringList{QStringLiteral("반복"), u, u, QStringLiteral("본문")}));
    // The two blank rows lie before the last text row, so they stay in place as all-empty records.
    QCOMPARE(rowTexts(t, 4), (QStringList{u, u, u, u}));
    QCOMPARE(rowTexts(t, 5), (QStringList{u, u, u, u}));
    QCOMPARE(rowTexts(t, 6), (QStringList{QStringLiteral("끝"), u, u, u}));
}

void TestDataListOds::secondSheetByName()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("list.ods"), odsBytes(sampleContent()));
    auto read = readDataList(path, QStringLiteral("sheet2")); // letter case ignored
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    QCOMPARE(read.value().name, QStringLiteral("Sheet2"));
    QCOMPARE(read.value().columnCount(), 2);
    QCOMPARE(read.value().fields.at(1).name, QStringLiteral("사용"));
    QCOMPARE(read.value().rowCount(), 1);
    QCOMPARE(read.value().text(0, 0), QStringLiteral("x"));
    // The boolean cell yields QVariant(true) from its stored value, not the shown text "TRUE".
    QCOMPARE(read.value().rows.at(0).at(1), QVariant(true));
    // An unknown sheet is an error whose message starts with the file name and a colon and
    // contains the sheet asked for.
    auto missing = readDataList(path, QStringLiteral("없는시트"));
    QVERIFY(!missing.ok());
    QVERIFY(missing.error().message.startsWith(QStringLiteral("list.ods: ")));
    QVERIFY(missing.error().message.contains(QStringLiteral("없는시트")));
}

// The names are read as content.xml is inflated, a piece at a time: sheets after megabytes of
// cells (tags and texts cut between pieces) are all listed, a table inside a cell is not a
// sheet, and a content cut short is an error, not a shorter list.
void TestDataListOds::sheetNamesOfALongContentReadInPieces()
{
    // 20000 two-cell rows per sheet push content past 4 MiB, as checked below, so the inflated
    // text must arrive in many pieces.
    QByteArray rows;
    for (int i = 0; i < 20000; ++i)
        rows += "<table:table-row>" + textCell(p("홍길동 " + QByteArray::number(i)))
                + textCell(p("서울특별시 종로구 " + QByteArray::number(i * 7))) + "</table:table-row>";
    // A table nested inside a cell of the second sheet; its name must not appear among the sheet
    // names.
    const QByteArray nested = "<table:table-row><table:table-cell><table:table table:name=\"안쪽\">"
                              "<table:table-row>" + textCell(p("x")) + "</table:table-row></table:table>"
                              "</table:table-cell></table:table-row>";
    // The third name holds an escaped ampersand, which the listing must return unescaped as "&".
    const QByteArray content = ContentHead + sheetXml("첫째", rows) + sheetXml("둘째", nested + rows)
                               + sheetXml("셋째 &amp; 끝", rows) + ContentTail;
    QVERIFY(content.size() > 4 * 1024 * 1024);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("긴목록.ods"), odsBytes(content));
    const Result<QStringList> names = dataListTables(path);
    QVERIFY2(names.ok(), qPrintable(names.error().message));
    QCOMPARE(names.value(), (QStringList{QStringLiteral("첫째"), QStringLiteral("둘째"), QStringLiteral("셋째 & 끝")}));
    // Dropping the last 5000 bytes leaves all three names readable but the document unclosed. The
    // listing must still fail rather than return those names.
    const QString cut = writeFile(dir, QStringLiteral("잘림.ods"), odsBytes(content.left(content.size() - 5000)));
    const Result<QStringList> refused = dataListTables(cut);
    QVERIFY(!refused.ok());
    QVERIFY(refused.error().message.startsWith(QStringLiteral("잘림.ods: ")));
}

void TestDataListOds::cellTexts_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QString>("text");
    // Paragraphs are joined with "\n", with nothing after the last.
    QTest::newRow("paragraphs") << textCell(p("첫 줄") + p("둘째 줄") + p("셋째")) << QStringLiteral("첫 줄\n둘째 줄\n셋째");
    // An empty paragraph contributes an empty line, which gives two newlines in a row.
    QTest::newRow("empty paragraph between") << textCell(p("a") + "<text:p/>" + p("b")) << QStringLiteral("a\n\nb");
    // text:s with text:c="2" gives two spaces; a bare text:s gives one.
    QTest::newRow("spaces") << textCell(p("<text:s text:c=\"2\"/>앞<text:s/>뒤")) << QStringLiteral("  앞 뒤");
    // A span contributes its text, text:tab gives "\t" and text:line-break gives "\n".
    QTest::newRow("span, tab, line break")
        << textCell(p("가<text:span text:style-name=\"T1\">나</text:span><text:tab/>다<text:line-break/>라"))
        << QStringLiteral("가나\t다\n라");
    // Only the link's text is kept. The xlink namespace is declared on the element itself because
    // ContentHead does not declare it.
    QTest::newRow("link") << textCell(p("<text:a xlink:href=\"http://x\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">누리집</text:a>"))
                          << QStringLiteral("누리집");
    QTest::newRow("note is not the value")
        << textCell("<office:annotation><dc:date>2024-01-01</dc:date>" + p("주석") + "</office:annotation>" + p("값"))
        << QStringLiteral("값");
    QTest::newRow("entities") << textCell(p("&lt;a &amp; b&gt;")) << QStringLiteral("<a & b>");
    // A date cell reads as its office:date-value, not its locale-styled paragraph.
    QTest::newRow("date") << QByteArray("<table:table-cell office:value-type=\"date\" office:date-value=\"2024-03-05\">"
                                        "<text:p>2024. 3. 5.</text:p></table:table-cell>")
                          << QStringLiteral("2024-03-05");
    // The stored office:value 1234.5 wins over the grouped, two-decimal shown text.
    QTest::newRow("number shown with a format")
        << QByteArray("<table:table-cell office:value-type=\"float\" office:value=\"1234.5\"><text:p>1,234.50</text:p></table:table-cell>")
        << QStringLiteral("1234.5");
}

// The tested cell sits in the second row under a one-field header, so it is the only record, and
// its text is at (0, 0).
void TestDataListOds::cellTexts()
{
    QFETCH(QByteArray, cell);
    QFETCH(QString, text);
    const QByteArray rows = "<table:table-row>" + textCell(p("값")) + "</table:table-row><table:table-row>" + cell
                            + "</table:table-row>";
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("cell.ods"), odsBytes(ContentHead + sheetXml("S", rows) + ContentTail));
    auto read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    QCOMPARE(read.value().rowCount(), 1);
    QCOMPARE(read.value().text(0, 0), text);
}

void TestDataListOds::damagedFilesGiveClearErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A valid two-row sheet from which most damaged variants below are derived.
    const QByteArray good = ContentHead + sheetXml("S", "<table:table-row>" + textCell(p("이름")) + "</table:table-row>"
                                                   "<table:table-row>" + textCell(p("홍길동")) + "</table:table-row>")
                            + ContentTail;
    // The content ends just before the record's text, leaving elements unclosed.
    QTest::newRow("content cut short") << odsBytes(good.left(good.indexOf("홍길동")));
    // Every closing row tag is renamed, so the closing tags no longer match their opening tags.
    QTest::newRow("content not well formed") << odsBytes(QByteArray(good).replace("</table:table-row>", "</table:row>"));
    // A well-formed document with no table at all must be an error, not an empty list.
    QTest::newRow("no sheets") << odsBytes(QByteArray(ContentHead) + ContentTail);
    // An archive holding only the mimetype entry has no content.xml to read.
    QTest::newRow("no content.xml")
        << zipArchive({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false, {}}});
    // content.xml is given 180 bytes (9 repeated 20 times) that the inflater cannot decode.
    QTest::newRow("content not deflate data")
        << zipArchive({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false, {}},
                    {"content.xml", good, true, QByteArray("\xff\x00garbage", 9).repeated(20)}});
    // Only the first 200 bytes of the archive remain, so the zip's central directory at its end is
    // gone.
    QTest::newRow("zip cut short") << odsBytes(good).left(200);
}

// Both the reader and the listing must fail. The message starts with the bare file name, while
// error().where holds the full path.
void TestDataListOds::damagedFilesGiveClearErrors()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("bad.ods"), bytes);
    auto read = readDataList(path);
    QVERIFY(!read.ok());
    QVERIFY2(read.error().message.startsWith(QStringLiteral("bad.ods: ")), qPrintable(read.error().message));
    QCOMPARE(read.error().where, path);
    auto names = dataListTables(path);
    QVERIFY(!names.ok());
    QVERIFY(names.error().message.startsWith(QStringLiteral("bad.ods: ")));
}

QTEST_GUILESS_MAIN(TestDataListOds)
#include "tst_datalists_ods.moc"
