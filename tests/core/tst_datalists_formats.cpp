// Data list files: every format opens and reads with Korean text intact, writable formats
// write and reopen, damaged files give clear errors.
#include "datalists/DataListFile.h"
#include "datalists/FileSupport.h"
#include "datalists/ParadoxFile.h"
#include "datalists/TextFile.h"
#include "datalists/WorkbookFiles.h"
#include "datalists/XlsReaderOutput.h"
#include "datalists/ZipWriter.h"
#include "CaptionFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include "TestPaths.h"

using namespace quill;

namespace {

// Each writer and reader is tested against this one table. It holds Korean text, a value with a
// comma and doubled quotes that text formats must quote, an apostrophe, an integer field, and a
// last row whose address and count are null.
DataTable sampleTable()
{
    DataTable t;
    t.name = QStringLiteral("주소록");
    // Each field entry gives name, type and size. roundTrip later only requires the first field's
    // size to come back at least 3.
    t.fields = {{QStringLiteral("이름"), FieldType::Text, 20},
                {QStringLiteral("주소"), FieldType::Text, 60},
                {QStringLiteral("Count"), FieldType::Integer, 0}};
    // The third row has two null cells. After a round trip they must read back as the same text as
    // the source gives for null, which is compared through text() rather than as QVariant.
    t.rows = {{QStringLiteral("홍길동"), QStringLiteral("서울시 똠방동 1, \"가\"동"), 3},
              {QStringLiteral("Kim O'Neil"), QStringLiteral("부산"), 42},
              {QStringLiteral("이순신"), QVariant(), QVariant()}};
    return t;
}

// Replaces whatever is at path with bytes. Only the open is checked. A failing QVERIFY in this
// void helper returns from the helper alone, so the calling test goes on but is already marked
// failed.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A workbook with one sheet "목록" made of the given sheet and shared strings parts.
QByteArray xlsxBytes(const QByteArray &sheet, const QByteArray &sharedStrings)
{
    // The workbook part names a single sheet 목록 and points to it by relationship id rId1. The
    // reader must take the table name from here, and xlsxPartsAreRead checks that it does.
    const QByteArray workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"목록\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    // This resolves rId1 to worksheets/sheet1.xml relative to the xl folder. That is the path
    // given to the sheet member below, so the two must change together.
    const QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/></Relationships>";
    QList<ZipMember> members{{"xl/workbook.xml", workbook, true, {}},
                             {"xl/_rels/workbook.xml.rels", rels, true, {}},
                             {"xl/worksheets/sheet1.xml", sheet, true, {}}};
    // The shared strings part is left out when empty. Every row of xlsxPartsAreRead passes one, so
    // the workbook always has all four parts there.
    if (!sharedStrings.isEmpty())
        members.append({"xl/sharedStrings.xml", sharedStrings, true, {}});
    return zipArchive(members);
}

// A stand-in for LibreOffice's converter: logs its arguments (one a line) beside itself, then
// does what `action` says with the output path $out/<input name>.xls.
QString fakeConverter(const QString &binDir, const QByteArray &action)
{
    // The script is named soffice so that a PATH holding only binDir resolves the converter to it.
    // The args.log it writes lands in the same folder.
    const QString path = binDir + QStringLiteral("/soffice");
    // The script empties args.log first, so each run logs only its own call. It logs every
    // argument on its own line, takes the value after --outdir as the output folder and the last
    // argument as the input, and appends "input exists" if that file is there. It then builds
    // $out, so an input /w/x.xlsx with --outdir /w gives out=/w/x.xls.
    const QByteArray script =
        "#!/bin/sh\n"
        "log=\"${0%/*}/args.log\"\n"
        ": > \"$log\"\n"
        "prev=; outdir=; input=\n"
        "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$log\"; [ \"$prev\" = --outdir ] && outdir=$a; prev=$a; input=$a; done\n"
        "[ -f \"$input\" ] && echo 'input exists' >> \"$log\"\n"
        "name=${input##*/}\n"
        "out=\"$outdir/${name%.xlsx}.xls\"\n"
        + action + "\n";
    writeBytes(path, script);
    // Without the owner execute bit the process could not start the script.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Puts a PATH in place for one test and restores the old one afterwards.
auto usePath(const QString &path)
{
    // The value is read before it is replaced, so the guard can put it back.
    const QByteArray old = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(path));
    // The guard runs on destruction. Callers must bind it to a named variable such as restore, or
    // PATH would be restored at once.
    return qScopeGuard([old] { qputenv("PATH", old); });
}

// Sets an environment variable for one test and restores the old value afterwards.
auto useEnvironment(const char *name, const QByteArray &value)
{
    // This is kept apart from the value so that a variable that was not set before is unset again,
    // rather than left set to an empty value.
    const bool had = qEnvironmentVariableIsSet(name);
    const QByteArray old = qgetenv(name);
    qputenv(name, value);
    return qScopeGuard([name, had, old] {
        if (had)
            qputenv(name, old);
        else
            qunsetenv(name);
    });
}

// The frames of the Excel reader process, built by hand (little-endian).
QByteArray le32(quint32 v)
{
    // Bytes are emitted low first. For example, 6 gives 06 00 00 00 and quint32(-42) gives D6 FF
    // FF FF.
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char(v >> (8 * i)));
    return b;
}
QByteArray typeByte(int type) { return QByteArray(1, char(type)); }
// A text cell is a type byte, a 32-bit byte length and the UTF-8 bytes. The type defaults to 3,
// and sampleCells passes other type bytes with this same layout.
QByteArray textCell(const QByteArray &utf8, int type = 3) { return typeByte(type) + le32(quint32(utf8.size())) + utf8; }
// memcpy takes the double's bit pattern without breaking aliasing rules. The low 32 bits are
// written first, after type byte 2, so 3.5 travels as its exact eight bytes.
QByteArray doubleCell(double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return typeByte(2) + le32(quint32(bits)) + le32(quint32(bits >> 32));
}
// A names frame is "QXLS", a byte 1, 'N', the entry count, the entries and the trailer "END.".
// Tests change count, body or length on their own to build frames that do not add up.
QByteArray namesFrame(quint32 count, const QByteArray &body) { return "QXLS" + typeByte(1) + 'N' + le32(count) + body + "END."; }
// A cells frame declares rows and columns and then expects rows × columns cells, row after row.
// The first row is the header.
QByteArray cellsFrame(quint32 rows, quint32 columns, const QByteArray &cells)
{
    return "QXLS" + typeByte(1) + 'C' + le32(rows) + le32(columns) + cells + "END.";
}

// A header row and two rows with every kind of cell, Korean text included.
QByteArray sampleCells()
{
    // The frame is 3 × 3. The header's third cell is type 0 with no payload, which the parser
    // names F3. One cell each is integer -42 (type 1, four bytes), doubles 3.5 and 42.0, and text
    // under type bytes 4 and 6.
    return cellsFrame(3, 3,
                      textCell("이름") + textCell("값") + typeByte(0)
                      + textCell("홍길동") + typeByte(1) + le32(quint32(-42)) + doubleCell(3.5)
                      + textCell("2023-05-17", 4) + doubleCell(42.0) + textCell("12:30:00", 6));
}

// A shell script that writes the given bytes (as printf octal escapes) to stdout.
QByteArray printfBytes(const QByteArray &bytes)
{
    // Every byte becomes a three-digit octal escape, so 'Q' (0x51) is \121 and NUL is \000. Binary
    // frames, NUL bytes and quote characters then pass through the single-quoted printf argument
    // unchanged.
    QByteArray escaped;
    for (const char c : bytes)
        escaped += '\\' + QByteArray::number(quint8(c), 8).rightJustified(3, '0');
    return "printf '" + escaped + "'";
}

// A stand-in for the Excel reader: a shell script with the given body, named by QUILL_XLS_READER.
QString fakeReader(const QString &dir, const QByteArray &body)
{
    // The script is written into the test's temporary folder. Each row gets a fresh folder, so
    // scripts from earlier rows never linger.
    const QString path = dir + QStringLiteral("/fake-xls-reader");
    writeBytes(path, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class TestDataListFormats : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void paradoxCutsAtCharacterBoundary();
    void tableCodecMatchesTheConverter();
    void xlsxPartsAreRead_data();
    void xlsxPartsAreRead();
    void textImportFollowsTheListRules();
    void textEncodingsAreDetected();
    void accessAndUnknownFormatsAreNotWritten();
    void sharedFixturesOpen_data();
    void sharedFixturesOpen();
    void xlsExportRunsTheConverter_data();
    void xlsExportRunsTheConverter();
    void xlsExportWithoutConverter();
    void xlsExportRealRoundTrip();
    void xlsFixturesReadThroughTheReader_data();
    void xlsFixturesReadThroughTheReader();
    void xlsWithABogusDimensionsRecordReads();
    void xlsReaderFailuresAreErrors_data();
    void xlsReaderFailuresAreErrors();
    void xlsReaderOutputIsParsed();
    void xlsReaderOutputCutShortIsRefused();
};

void TestDataListFormats::roundTrip_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("paradox") << QStringLiteral("list.db");
    QTest::newRow("merge table") << QStringLiteral("label.tmp");
    QTest::newRow("dbase") << QStringLiteral("list.dbf");
    QTest::newRow("xlsx") << QStringLiteral("list.xlsx");
    QTest::newRow("csv") << QStringLiteral("list.csv");
    QTest::newRow("txt") << QStringLiteral("list.txt");
    QTest::newRow("sqlite") << QStringLiteral("list.sqlite");
}

void TestDataListFormats::roundTrip()
{
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    const DataTable source = sampleTable();
    // The first write creates the file. The next line writes over it, so replacing an existing
    // file is tested too.
    const Status written = writeDataList(path, source);
    QVERIFY2(written.ok(), qPrintable(written.error().message));
    // Writing again replaces the file and leaves no temporary files behind.
    QVERIFY(writeDataList(path, source).ok());
    // Hidden is included so that a dot-named temporary file left by the replace would also break
    // this comparison.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});

    // Every format written from one DataTable must list exactly one table.
    auto tables = dataListTables(path);
    QVERIFY2(tables.ok(), qPrintable(tables.error().message));
    QCOMPARE(tables.value().size(), 1);
    auto read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    QCOMPARE(t.fields.size(), source.fields.size());
    for (int i = 0; i < source.fields.size(); ++i)
        QCOMPARE(t.fields.at(i).name, source.fields.at(i).name);
    QCOMPARE(t.rowCount(), source.rowCount());
    // Cells are compared as text, not as QVariant. A format that brings Count back as text or as
    // another numeric type still passes, while any change in the shown value fails.
    for (int r = 0; r < source.rowCount(); ++r) {
        for (int c = 0; c < source.columnCount(); ++c)
            QCOMPARE(t.text(r, c), source.text(r, c));
    }
    // Only a lower bound is checked, because formats differ in whether the declared size of 20
    // survives the round trip.
    QVERIFY(t.fields.at(0).size >= 3);
}

void TestDataListFormats::damagedFilesAreRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("truncate"); // true: a good file cut short; false: garbage
    // The .xls, .mdb and .ods rows are included even though their truncated rows may be skipped.
    // Their garbage rows run as separate rows either way.
    for (const char *name : {"x.db", "x.dbf", "x.xlsx", "x.sqlite", "x.xls", "x.mdb", "x.ods"}) {
        QTest::newRow((QByteArray(name) + " garbage").constData()) << QString::fromLatin1(name) << false;
        QTest::newRow((QByteArray(name) + " truncated").constData()) << QString::fromLatin1(name) << true;
    }
}

void TestDataListFormats::damagedFilesAreRefused()
{
    QFETCH(QString, fileName);
    QFETCH(bool, truncate);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    // The garbage is about 6300 bytes of repeated ASCII, long enough that no reader can fail just
    // by finding the file too small.
    QByteArray bytes = QByteArray("garbage, not a table ").repeated(300);
    if (truncate) {
        // Adding 400 rows to the sample makes the file large enough that cutting it to a third
        // drops real table data, not just a header.
        DataTable big = sampleTable();
        for (int i = 0; i < 400; ++i)
            big.rows.append({QStringLiteral("이름%1").arg(i), QStringLiteral("주소"), i});
        const QString good = dir.filePath(QStringLiteral("good.") + QFileInfo(fileName).suffix());
        // QSKIP ends only this data row. The garbage row for the same suffix has already run, or
        // will run, on its own.
        if (!writeDataList(good, big).ok())
            QSKIP("this format is not writable here; garbage covers it");
        QFile f(good);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Keeping the first third, for example 3000 of 9000 bytes, leaves an intact header with a
        // body cut short. The reader must notice the missing data rather than return fewer rows.
        bytes = f.readAll().left(f.size() / 3);
    }
    writeBytes(path, bytes);
    auto read = readDataList(path);
    QVERIFY(!read.ok());
    // Every refusal message must name the file, so a user can tell which list failed.
    QVERIFY(read.error().message.contains(fileName));
    QVERIFY(!dataListTables(path).ok() || !read.ok());
}

void TestDataListFormats::paradoxCutsAtCharacterBoundary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.db"));
    DataTable t;
    t.fields = {{QStringLiteral("Memo"), FieldType::Text, 10}};
    // In two-byte CP949 this is 1 + 200 × 2 = 401 bytes, far beyond what one Paradox value can
    // hold.
    const QString longText = QStringLiteral("a") + QString(200, QChar(u'가')); // 401 bytes in CP949
    t.rows = {{longText}, {QStringLiteral("짧은 값")}};
    QVERIFY(writeParadoxFile(path, t).ok());
    auto read = readParadoxFile(path);
    QVERIFY(read.ok());
    // If the writer cut at a byte count without regard to characters, the 255th byte would be half
    // of a 가. startsWith would then fail on a replacement character, or the size check below would
    // be off by one.
    const QString cut = read.value().text(0, 0);
    QVERIFY(!cut.isEmpty());
    QVERIFY(longText.startsWith(cut));
    QCOMPARE(cut.size(), 1 + 127); // 255 bytes hold "a" and 127 whole characters
    // The second row must be unaffected by the cut of the first, which shows the cut did not shift
    // the record layout.
    QCOMPARE(read.value().text(1, 0), QStringLiteral("짧은 값"));
}

// Table values are converted through lookup tables; every valid value must convert exactly as
// the converter itself does it. Where the converter finds a fault (it gives up the byte after a
// bad one too) the tables are compared with Python's decoder instead, in tst_dbase_codepages.
void TestDataListFormats::tableCodecMatchesTheConverter()
{
    // The fixed seed makes the random cases the same on every run, so a failure can be repeated.
    QRandomGenerator random(949);
    // Only inputs the converter decodes without fault are compared. Any input it turns into U+FFFD
    // is left to the separate codepage test named above.
    auto check = [](const QByteArray &bytes) {
        const QString converted = fromCp949(bytes);
        if (converted.contains(QChar(0xFFFD)))
            return;
        int bad = 0;
        // bad receives the number of faults the table decoder found. It is non-zero only when the
        // input ends inside a character, since the converter already accepted everything else.
        QString decoded = decodeCp949(bytes.constData(), bytes.size(), &bad);
        // A lead byte cut off at the end the converter drops without a word; the tables mark it.
        if (bad > 0)
            decoded.remove(QChar(0xFFFD));
        QCOMPARE(decoded, converted);
    };
    // This loop tries every lead byte 0x80–0xFF with every trail byte, 128 × 256 = 32768 pairs, in
    // each of three forms.
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0x00; trail <= 0xFF; ++trail) {
            check(QByteArray(1, char(lead)) + char(trail));
            check(QByteArray(1, char(lead))); // cut inside a character
            // Putting the pair between an ASCII byte and two more bytes catches a decoder that
            // misjudges a pair's length, because the characters after it would then shift.
            check("A" + QByteArray(1, char(lead)) + char(trail) + "\xB0\xA1");
        }
    }
    for (int i = 0; i < 3000; ++i) {
        // Lengths run 0 to 11. About one byte in three is ASCII and the rest are 0x80–0xFF, so
        // random lead bytes often land at the end or before an ASCII byte.
        QByteArray bytes(int(random.bounded(12)), '\0');
        for (char &b : bytes)
            b = char(random.bounded(3) == 0 ? random.bounded(0x80) : 0x80 + random.bounded(0x80));
        check(bytes);
    }
    // Every 16-bit code unit is encoded alone, lone surrogate halves included, and must match
    // toCp949 byte for byte.
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QString one{QChar(char16_t(u))};
        QCOMPARE(encodeCp949(one), toCp949(one));
    }
    // The pool mixes ASCII, backslash and tilde, Hangul, a hanja, currency and other symbols,
    // U+0080, both surrogate halves, U+FFFD and NUL. Random strings then contain both well-formed
    // surrogate pairs and stray halves.
    const QList<char16_t> pool{u'a', u'\\', u'~', u'가', u'똠', u'힣', u'漢', u'€', u'₩', u'ж', u'·', u'①',
                               0x80, 0xD83D, 0xDE00, 0xFFFD, 0};
    for (int i = 0; i < 3000; ++i) {
        QString text;
        for (int n = int(random.bounded(10)); n > 0; --n)
            text += QChar(pool.at(int(random.bounded(pool.size()))));
        QCOMPARE(encodeCp949(text), toCp949(text));
    }
}

void TestDataListFormats::xlsxPartsAreRead_data()
{
    QTest::addColumn<QByteArray>("sheetData");
    QTest::addColumn<QByteArray>("strings");   // the <si> items of the shared strings part
    QTest::addColumn<QStringList>("rows");     // the data rows, values joined by '|'; empty: damaged
    // The header refers to shared strings 0 and 1 (이름 and 값), so every row's field names come from
    // the shared strings part.
    const QByteArray header = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>";
    const QByteArray names = "<si><t>이름</t></si><si><t>값</t></si>";
    // The expected rows show that character references decode (&#10; to a line feed, &#xAC00; to
    // 가) and that index " 4 " is trimmed. They also show that rich-text runs join while the
    // phonetic rPh text is left out, that \r\n inside a value becomes \n, that CDATA is taken as
    // it stands, and that index 99, beyond the list, gives an empty value.
    QTest::newRow("shared strings, references, line ends, runs")
        << header + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c><c r=\"B2\" t=\"s\"><v>3</v></c></row>"
                    "<row r=\"3\"><c r=\"A3\" t=\"s\"><v> 4 </v></c><c r=\"B3\" t=\"s\"><v>99</v></c></row>"
        << names + "<si><t>a &amp; b&#10;&#xAC00;&lt;&quot;</t></si>"
                   "<si><r><rPr><b/></rPr><t>굵</t></r><r><t xml:space=\"preserve\"> 글씨 </t></r>"
                   "<rPh sb=\"0\" eb=\"1\"><t>ふりがな</t></rPh></si>"
                   "<si><t>x\r\ny<![CDATA[<&>]]></t></si>"
        << QStringList{QStringLiteral("a & b\n가<\"|굵 글씨 "), QStringLiteral("x\ny<&>|")};
    // A boolean 1 reads as "true", and a str cell gives its cached value instead of the formula. A
    // styled cell with no value, s="1", reads as empty.
    QTest::newRow("inline, numbers, booleans, formula text")
        << header + "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>인라인</t></is></c><c r=\"B2\"><v>1.5</v></c></row>"
                    "<row r=\"3\"><c r=\"A3\" t=\"b\"><v>1</v></c><c r=\"B3\" t=\"str\"><f>A1</f><v>a&lt;b</v></c></row>"
                    "<row r=\"4\"><c r=\"A4\"><v>42</v></c><c r=\"B4\" s=\"1\"/></row>"
        << names << QStringList{QStringLiteral("인라인|1.5"), QStringLiteral("true|a<b"), QStringLiteral("42|")};
    // Row 2 is absent from the sheet, yet it appears as an empty row "|", so gaps are kept. Cells
    // without r take the next column in turn. The trailing empty row 9 adds no row.
    QTest::newRow("gaps and cells without references")
        << header + "<row r=\"3\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c></row>"
                    "<row r=\"4\"><c r=\"B4\" t=\"s\"><v>1</v></c></row><row r=\"9\"/>"
        << names << QStringList{QStringLiteral("|"), QStringLiteral("이름|값"), QStringLiteral("|값")};
    QTest::newRow("prefixed names")
        << QByteArray("<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c><x:c r=\"B1\" t=\"s\"><x:v>1</x:v></x:c></x:row>"
                      "<x:row r=\"2\"><x:c r=\"A2\"><x:v>7</x:v></x:c></x:row>")
        << names << QStringList{QStringLiteral("7|")};
    // Tags closed out of order must be refused, not repaired.
    QTest::newRow("unbalanced sheet") << header + "<row r=\"2\"><c r=\"A2\"><v>1</c></v></row>" << names << QStringList();
    QTest::newRow("sheet cut short") << header + "<row r=\"2\"><c r=\"A2\"><v>1</v>" << names << QStringList();
    // &nbsp; is not one of the XML predefined entities, so the reference has no meaning and the
    // sheet is refused.
    QTest::newRow("unknown reference") << header + "<row r=\"2\"><c r=\"A2\" t=\"str\"><v>&nbsp;</v></c></row>" << names << QStringList();
    QTest::newRow("damaged shared strings") << header << names + "<si><t>cut" << QStringList();
    // A shared strings part with a DOCTYPE that declares an entity is refused outright rather than
    // expanded.
    QTest::newRow("document type") << header << QByteArray("<!DOCTYPE x [<!ENTITY a \"b\">]>") + names << QStringList();
}

// The sheet and shared strings parts are read by a scanner of their own; it must read what
// spreadsheet programs write and refuse damaged parts.
void TestDataListFormats::xlsxPartsAreRead()
{
    QFETCH(QByteArray, sheetData);
    QFETCH(QByteArray, strings);
    QFETCH(QStringList, rows);
    // Prefixed rows get an x: wrapper with a \r\n after the declaration. The others get an
    // encoding declaration, an XML comment and a dimension that claims more rows (A1:B9) than the
    // sheet holds, none of which may change the result.
    const bool prefixed = sheetData.startsWith("<x:");
    const QByteArray sheet = prefixed
        ? "<?xml version=\"1.0\"?>\r\n<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
          "<x:sheetData>" + sheetData + "</x:sheetData></x:worksheet>"
        : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n<worksheet "
          "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"A1:B9\"/>"
          "<sheetData>" + sheetData + "</sheetData></worksheet>";
    QByteArray shared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The DOCTYPE is moved ahead of <sst>, because a document type declaration may only come
    // before the root element.
    if (strings.startsWith("<!DOCTYPE")) {
        shared += strings.left(strings.indexOf("]>") + 2);
        strings = strings.mid(strings.indexOf("]>") + 2);
    }
    shared += "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"9\" uniqueCount=\"9\">"
              + strings + (strings.endsWith("cut") ? "" : "</sst>");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hand.xlsx"));
    writeBytes(path, xlsxBytes(sheet, shared));
    auto read = readDataList(path);
    // An empty expectation marks a part that must be refused, and the message must start with the
    // file name.
    if (rows.isEmpty()) {
        QVERIFY(!read.ok());
        QVERIFY2(read.error().message.startsWith(QStringLiteral("hand.xlsx: ")), qPrintable(read.error().message));
        return;
    }
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    // The table is named after the sheet entry in workbook.xml, not after the sheet part's file
    // name.
    QCOMPARE(t.name, QStringLiteral("목록"));
    QCOMPARE(t.columnCount(), 2);
    QCOMPARE(t.fields.at(0).name, QStringLiteral("이름"));
    QStringList texts;
    for (int r = 0; r < t.rowCount(); ++r)
        texts.append(t.text(r, 0) + u'|' + t.text(r, 1));
    QCOMPARE(texts, rows);
}

void TestDataListFormats::textImportFollowsTheListRules()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    writeBytes(path, QStringLiteral("이름,주소,\r\n홍길동,\"서울, 1\"\"가\"\"\",x,extra\n김\n\"여러\n줄\",끝\n").toUtf8());
    // The import writes a table beside the text file, at path + ".db", and returns that path. The
    // next check holds it to that.
    auto imported = importTextFile(path);
    QVERIFY2(imported.ok(), qPrintable(imported.error().message));
    QCOMPARE(imported.value(), path + QStringLiteral(".db"));
    auto t = readDataList(imported.value());
    QVERIFY(t.ok());
    // The header's trailing comma adds no field; the values past the header's fields are kept
    // in fields of their own (F3, F4) rather than dropped.
    QCOMPARE(t.value().fields.size(), 4);
    QCOMPARE(t.value().fields.at(2).name, QStringLiteral("F3"));
    QCOMPARE(t.value().text(0, 3), QStringLiteral("extra"));
    // Imported text fields get size 50, whatever the length of their values.
    QCOMPARE(t.value().fields.at(0).size, 50);
    QCOMPARE(t.value().rowCount(), 3);
    QCOMPARE(t.value().text(0, 1), QStringLiteral("서울, 1\"가\""));
    // The second data row is just 김, so its address and every later field stay empty.
    QCOMPARE(t.value().text(1, 1), QString()); // fewer pieces leave the rest empty
    QCOMPARE(t.value().text(2, 0), QStringLiteral("여러\n줄"));
    // Importing again replaces the table.
    writeBytes(path, QByteArray("A\r\n1\r\n"));
    imported = importTextFile(path);
    QVERIFY(imported.ok());
    t = readDataList(imported.value());
    QCOMPARE(t.value().fields.size(), 1);
    QCOMPARE(t.value().rowCount(), 1);
}

void TestDataListFormats::textEncodingsAreDetected()
{
    const QString text = QStringLiteral("이름\r\n똠방각하\r\n");
    QTemporaryDir dir;
    // The same text is tried three ways: CP949, UTF-8 without a BOM and UTF-8 with one. Each must
    // come back as the same Korean header and value.
    const QList<QByteArray> encodings{toCp949(text), text.toUtf8(), QByteArray("\xEF\xBB\xBF") + text.toUtf8()};
    for (const QByteArray &bytes : encodings) {
        const QString path = dir.filePath(QStringLiteral("enc.csv"));
        writeBytes(path, bytes);
        auto t = readDataList(path);
        QVERIFY(t.ok());
        QCOMPARE(t.value().fields.at(0).name, QStringLiteral("이름"));
        QCOMPARE(t.value().text(0, 0), QStringLiteral("똠방각하"));
    }
}

void TestDataListFormats::accessAndUnknownFormatsAreNotWritten()
{
    QTemporaryDir dir;
    // The suffixes x.mdb and x.ods can be read but not written, and x.abc is unknown. All three
    // are refused with a message that points to .dbf, and no file may be left behind.
    for (const QString &name : {QStringLiteral("x.mdb"), QStringLiteral("x.ods"), QStringLiteral("x.abc")}) {
        const Status s = writeDataList(dir.filePath(name), sampleTable());
        QVERIFY(!s.ok());
        QVERIFY2(s.error().message.contains(QStringLiteral(".dbf")), qPrintable(s.error().message));
        QVERIFY(!QFile::exists(dir.filePath(name)));
    }
    // An upper-case .MDB suffix is still refused by createDataList, and no empty file is made
    // before the refusal.
    const Status created = createDataList(dir.filePath(QStringLiteral("new.MDB")), {QStringLiteral("A;문자열;10")});
    QVERIFY(!created.ok());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("new.MDB"))));
    // Detection ignores case in the suffix, so B.MDB is still Access.
    QCOMPARE(dataListFormat(QStringLiteral("/a/B.MDB")), DataListFormat::Access);
}

void TestDataListFormats::sharedFixturesOpen_data()
{
    QTest::addColumn<QString>("relative");
    // Empty: readable. Otherwise older workbooks the reader refuses, with what its message says.
    QTest::addColumn<QString>("refusal");
    // Every row has an empty refusal, so each fixture must list its tables and read each one. The
    // refusal branch is kept for workbooks that should fail.
    QTest::newRow("nwind") << QStringLiteral("access/nwind.mdb") << QString();
    QTest::newRow("dates mdb") << QStringLiteral("access/DateTestDatabase.mdb") << QString();
    QTest::newRow("profiles") << QStringLiteral("excel/profiles.xls") << QString();
    QTest::newRow("namesdemo") << QStringLiteral("excel/namesdemo.xls") << QString();
    QTest::newRow("ragged") << QStringLiteral("excel/ragged.xls") << QString();
    QTest::newRow("Formate") << QStringLiteral("excel/Formate.xls") << QString();
    // Excel 4.0 saved a bare stream of records: read as it is.
    QTest::newRow("biff4") << QStringLiteral("excel/biff4_no_format_no_window2.xls") << QString();
    QTest::newRow("sample xlsx") << QStringLiteral("excel/sample.xlsx") << QString();
}

void TestDataListFormats::sharedFixturesOpen()
{
    QFETCH(QString, relative);
    QFETCH(QString, refusal);
    // Fixtures live in a shared folder that may not be there. When it is missing the row is
    // skipped, not failed.
    const QString path = TestPaths::sharedFixturesDir() + u'/' + relative;
    if (!QFile::exists(path))
        QSKIP("shared fixture not present");
    auto tables = dataListTables(path);
    if (!refusal.isEmpty()) {
        QVERIFY(!tables.ok());
        // A refusal must start with the file name and a colon, like every other data list error.
        QVERIFY2(tables.error().message.startsWith(QFileInfo(path).fileName() + u':'),
                 qPrintable(tables.error().message));
        QVERIFY2(tables.error().message.contains(refusal), qPrintable(tables.error().message));
        return;
    }
    QVERIFY2(tables.ok(), qPrintable(tables.error().message));
    QVERIFY(!tables.value().isEmpty());
    // Listing tables is not enough here: every listed table must also read without error.
    for (const QString &name : tables.value()) {
        auto t = readDataList(path, name);
        QVERIFY2(t.ok(), qPrintable(name + QStringLiteral(": ") + t.error().message));
    }
}

void TestDataListFormats::xlsExportRunsTheConverter_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("error"); // empty: the export succeeds
    QTest::newRow("converts") << QByteArray("printf 'converted' > \"$out\"") << QString();
    // The converter's own output must show up after the exit code in the message, so the user sees
    // why loading failed.
    QTest::newRow("fails") << QByteArray("echo 'Error: source file could not be loaded'; exit 1")
                           << QStringLiteral("exit code 1): Error: source file could not be loaded");
    QTest::newRow("fails after writing part")
        << QByteArray("printf 'half' > \"$out\"; exit 3") << QStringLiteral("exit code 3");
    // kill -9 ends the script by a signal after a partial write. The export must report a failure
    // and still leave the old target in place.
    QTest::newRow("crashes") << QByteArray("printf 'half' > \"$out\"; kill -9 $$") << QStringLiteral("failed");
    // A clean exit without output is an error too, not an empty workbook.
    QTest::newRow("writes nothing") << QByteArray("exit 0") << QStringLiteral("wrote nothing");
}

void TestDataListFormats::xlsExportRunsTheConverter()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, error);
    QTemporaryDir bin, out;
    fakeConverter(bin.path(), action);
    // PATH then holds only the folder with the script, so the converter that canWriteXls finds and
    // writeDataList runs can only be this script.
    const auto restore = usePath(bin.path());
    QVERIFY(canWriteXls());
    const QString target = out.filePath(QStringLiteral("목록.xls"));
    // The existing content shows whether a failed conversion overwrote or removed the target.
    writeBytes(target, "old workbook");
    const Status s = writeDataList(target, sampleTable());
    QFile log(bin.filePath(QStringLiteral("args.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList args = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // soffice -env:UserInstallation=<url> --headless --convert-to xls --outdir <dir> <dir>/x.xlsx
    QVERIFY2(args.size() == 8, qPrintable(args.join(u' ')));
    QVERIFY(args.at(0).startsWith(QStringLiteral("-env:UserInstallation=file:///")));
    QCOMPARE(args.mid(1, 4), (QStringList{QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                          QStringLiteral("xls"), QStringLiteral("--outdir")}));
    QVERIFY(args.at(6).endsWith(QStringLiteral(".xlsx")));
    // The input workbook is written inside the folder given as --outdir. The script's $out
    // therefore lands in that same work folder, which writeDataList then deals with.
    QCOMPARE(QFileInfo(args.at(6)).absolutePath(), QFileInfo(args.at(5)).absoluteFilePath());
    // The eighth line is written only when the input file already existed when the converter ran,
    // so the .xlsx must be complete before the call.
    QCOMPARE(args.at(7), QStringLiteral("input exists"));
    QVERIFY(!QFileInfo::exists(args.at(5))); // the work folder is gone afterwards
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    if (error.isEmpty()) {
        QVERIFY2(s.ok(), qPrintable(s.error().message));
        QCOMPARE(written.readAll(), QByteArray("converted"));
    } else {
        QVERIFY(!s.ok());
        QVERIFY2(s.error().message.startsWith(QStringLiteral("목록.xls: ")), qPrintable(s.error().message));
        QVERIFY2(s.error().message.contains(error), qPrintable(s.error().message));
        QCOMPARE(written.readAll(), QByteArray("old workbook")); // nothing half-written
    }
    // Whether the export succeeds or fails, the target folder holds only 목록.xls. No work file or
    // partial output may be left next to it.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("목록.xls")});
}

void TestDataListFormats::xlsExportWithoutConverter()
{
    QTemporaryDir bin, out;
    const auto restore = usePath(bin.path());
    // With an empty PATH folder no converter is found, so writing .xls is reported as impossible
    // before any attempt.
    QVERIFY(!canWriteXls());
    QVERIFY(!canWriteFormat(DataListFormat::Excel));
    const QString target = out.filePath(QStringLiteral("x.xls"));
    const Status s = exportDataList(sampleTable(), target);
    QVERIFY(!s.ok());
    // The message is compared exactly, with no file name prefix, unlike the other export errors.
    QCOMPARE(s.error().message, QStringLiteral("Excel 프로그램이 설치 되어 있지 않습니다."));
    QVERIFY(!QFile::exists(target));
    // The converter is looked for at every call: one installed meanwhile is found.
    fakeConverter(bin.path(), "printf 'converted' > \"$out\"");
    QVERIFY(canWriteXls());
    QVERIFY(exportDataList(sampleTable(), target).ok());
}

void TestDataListFormats::xlsExportRealRoundTrip()
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
        && QStandardPaths::findExecutable(QStringLiteral("libreoffice")).isEmpty())
        QSKIP("LibreOffice is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("목록.xls"));
    const Status s = writeDataList(path, sampleTable());
    QVERIFY2(s.ok(), qPrintable(s.error().message));
    // A workbook made by the converter must list just Sheet1 and read back every cell's text.
    QCOMPARE(dataListTables(path).value(), QStringList{QStringLiteral("Sheet1")});
    auto read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable source = sampleTable();
    QCOMPARE(read.value().rowCount(), source.rowCount());
    for (int r = 0; r < source.rowCount(); ++r) {
        for (int c = 0; c < source.columnCount(); ++c)
            QCOMPARE(read.value().text(r, c), source.text(r, c));
    }
}

void TestDataListFormats::xlsFixturesReadThroughTheReader_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QVariantList>("lastRow");
    // An empty sheet name reads the first sheet. The last row's integral numbers must come back as
    // qlonglong, not as doubles.
    QTest::newRow("profiles") << QStringLiteral("excel/profiles.xls") << QString()
        << QStringList{QStringLiteral("PROFILEDEF"), QStringLiteral("AXISDEF"), QStringLiteral("TRAVERSALCHAINAGE"),
                       QStringLiteral("AXISDATUMLEVELS"), QStringLiteral("PROFILELEVELS")}
        << QStringList{QStringLiteral("PROFIL"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                       QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"),
                       QStringLiteral("h"), QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("k"),
                       QStringLiteral("l")}
        << 14
        << QVariantList{QStringLiteral("Q0"), 256LL, 257LL, 258LL, 259LL, 260LL, 261LL, 262LL, 263LL,
                        264LL, 265LL, 266LL, 267LL};
    // The request "sheet1" matches Sheet1 despite the case. The row longer than the header adds
    // field F4, and missing cells in the last row stay null.
    QTest::newRow("ragged, sheet by name") << QStringLiteral("excel/ragged.xls") << QStringLiteral("sheet1")
        << QStringList{QStringLiteral("Sheet1"), QStringLiteral("Sheet2"), QStringLiteral("Sheet3")}
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("F4")}
        << 4 << QVariantList{QStringLiteral("k"), QVariant(), QVariant(), QStringLiteral("l")};
    // The bare Excel 4.0 stream gives a single sheet named Sheet1, and an empty cell at the end of
    // a row reads as an empty string.
    QTest::newRow("Excel 4.0 worksheet") << QStringLiteral("excel/biff4_no_format_no_window2.xls") << QString()
        << QStringList{QStringLiteral("Sheet1")}
        << QStringList{QStringLiteral("ID"), QStringLiteral("TOTAL"), QStringLiteral("MAIN"), QStringLiteral("SUB")}
        << 26
        << QVariantList{QStringLiteral("Z"), QStringLiteral("GIFTWARE"), QStringLiteral("Giftware"), QString()};
}

// The workbooks other programs made read as they always did, now through the reader process.
void TestDataListFormats::xlsFixturesReadThroughTheReader()
{
    QFETCH(QString, relative);
    QFETCH(QString, sheet);
    QFETCH(QStringList, sheets);
    QFETCH(QStringList, fields);
    QFETCH(int, rows);
    QFETCH(QVariantList, lastRow);
    const QString path = TestPaths::sharedFixturesDir() + u'/' + relative;
    if (!QFile::exists(path))
        QSKIP("shared fixture not present");
    auto names = dataListTables(path);
    QVERIFY2(names.ok(), qPrintable(names.error().message));
    QCOMPARE(names.value(), sheets);
    auto table = readDataList(path, sheet);
    QVERIFY2(table.ok(), qPrintable(table.error().message));
    // Every row either leaves the sheet empty or asks for the first sheet, so the table's name is
    // always sheets.first().
    QCOMPARE(table.value().name, sheets.first());
    QStringList fieldNames;
    for (const DataField &f : table.value().fields)
        fieldNames.append(f.name);
    QCOMPARE(fieldNames, fields);
    QCOMPARE(table.value().rowCount(), rows);
    // The whole last row is compared as a QVariantList, so both the values and their types must
    // match.
    QCOMPARE(table.value().rows.last(), lastRow);
}

// A number record damaged into a second DIMENSIONS record (which overran freexl's stack and
// stops xlrd): the workbook reads, every other cell as in the sound copy.
void TestDataListFormats::xlsWithABogusDimensionsRecordReads()
{
    const QString fixture = TestPaths::sharedFixturesDir() + QStringLiteral("/excel/Formate.xls");
    if (!QFile::exists(fixture))
        QSKIP("shared fixture not present");
    QFile source(fixture);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    // The size check comes before indexing, so a shorter fixture fails here rather than reading
    // past the end.
    QVERIFY(bytes.size() > 4560);
    QCOMPARE(quint8(bytes.at(4560)), quint8(0x03)); // the low byte of NUMBER (0x0203)
    // Clearing the low byte turns the record type 0x0203 into 0x0200, the second DIMENSIONS record
    // described above.
    bytes[4560] = '\0';
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("손상된 목록.xls"));
    writeBytes(path, bytes);
    auto sound = readDataList(fixture);
    QVERIFY2(sound.ok(), qPrintable(sound.error().message));
    auto damaged = readDataList(path);
    QVERIFY2(damaged.ok(), qPrintable(damaged.error().message));
    QCOMPARE(damaged.value().rowCount(), sound.value().rowCount());
    QList<QVariantList> expected = sound.value().rows;
    // The damaged record held the number at row 6, field 1. Only that cell may differ, and it must
    // be null. Every other row and cell must equal the sound copy.
    QCOMPARE(expected.at(6).at(1), QVariant(0.124)); // the number whose record was damaged
    expected[6][1] = QVariant();
    QCOMPARE(damaged.value().rows, expected);
}

void TestDataListFormats::xlsReaderFailuresAreErrors_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: QUILL_XLS_READER names a missing file
    QTest::addColumn<QString>("expected"); // a part of the message
    // This frame lists a single sheet: entry byte 1, length 6 and the name Sheet1.
    const QByteArray names = printfBytes(namesFrame(1, typeByte(1) + le32(6) + "Sheet1"));
    // A reader that lists the sheet, then answers the cells with `cells`.
    const auto withCells = [&names](const QByteArray &cells) {
        return "if [ $# -eq 1 ]; then " + names + "; else " + cells + "; fi";
    };
    const QString damaged = QStringLiteral("the file is damaged or not an Excel 97-2003 workbook");
    QTest::newRow("reader missing") << QByteArray() << QStringLiteral("QUILL_XLS_READER");
    // sleep 30 runs far past the 1500 ms limit set by the test, so the reader must be stopped and
    // reported as not finished.
    QTest::newRow("hangs") << QByteArray("exec sleep 30") << QStringLiteral("did not finish");
    QTest::newRow("hangs on the cells") << withCells("exec sleep 30") << QStringLiteral("did not finish");
    QTest::newRow("crashes") << QByteArray("kill -SEGV $$") << QStringLiteral("crashed");
    QTest::newRow("crashes on the cells") << withCells("kill -SEGV $$") << QStringLiteral("crashed");
    QTest::newRow("garbage") << QByteArray("echo 'hello, no frames here'") << damaged;
    QTest::newRow("nothing") << QByteArray("exit 0") << damaged;
    // chopped(4) removes the "END." trailer, and the name itself is three bytes short of the
    // length it claims.
    QTest::newRow("names cut short") << printfBytes(namesFrame(1, typeByte(1) + le32(6) + "She").chopped(4)) << damaged;
    // The length 0x7fffffff is far larger than the output. It must be checked against the bytes
    // that remain before anything is read or allocated.
    QTest::newRow("name longer than the output") << printfBytes(namesFrame(1, typeByte(1) + le32(0x7fffffff) + "Sheet1")) << damaged;
    // A count of 0xffffffff with no entries must be refused, not turned into a loop or a huge
    // allocation.
    QTest::newRow("more names than bytes") << printfBytes(namesFrame(0xffffffff, {})) << damaged;
    QTest::newRow("no sheets") << printfBytes(namesFrame(0, {})) << damaged;
    // Bytes after "END." make the output invalid, so the frame must be the whole output.
    QTest::newRow("bytes after the trailer") << names + "; echo more" << damaged;
    QTest::newRow("cells garbage") << withCells("echo garbage") << damaged;
    QTest::newRow("cell text beyond the output") << withCells(printfBytes(cellsFrame(1, 1, typeByte(3) + le32(0x7fffffff) + "a"))) << damaged;
    QTest::newRow("unknown cell type") << withCells(printfBytes(cellsFrame(1, 1, typeByte(9)))) << damaged;
    // A 2 × 2 sheet claims four cells but sends one, so the rest is missing.
    QTest::newRow("fewer cells than claimed") << withCells(printfBytes(cellsFrame(2, 2, typeByte(0)))) << damaged;
    // 0xffffffff rows by 0xffff columns is refused as too large before any cell is read. Zero
    // columns with that many rows is refused the same way.
    QTest::newRow("sheet beyond the size limit") << withCells(printfBytes(cellsFrame(0xffffffff, 0xffff, {})))
                                                 << QStringLiteral("the sheet Sheet1 is too large");
    QTest::newRow("rows without columns") << withCells(printfBytes(cellsFrame(0xffffffff, 0, {})))
                                          << QStringLiteral("the sheet Sheet1 is too large");
    // A reason on stderr with exit 2 is passed on after the file name.
    QTest::newRow("workbook refused with a reason")
        << QByteArray("echo 'not a readable Excel 97-2003 workbook (code -3)' >&2; exit 2")
        << QStringLiteral("x.xls: not a readable Excel 97-2003 workbook (code -3)");
    // When stderr holds control characters, the message falls back to the exit code instead of
    // repeating those bytes.
    QTest::newRow("reason that is not plain text") << QByteArray("printf '\\033[2J\\001' >&2; exit 2")
                                                   << QStringLiteral("exit code 2");
    // Exit 3 on the cells call reports that sheet as damaged.
    QTest::newRow("sheet refused") << withCells("exit 3") << QStringLiteral("x.xls: the sheet Sheet1 is damaged");
    QTest::newRow("unknown exit code") << QByteArray("exit 7") << QStringLiteral("exit code 7");
}

// Whatever the reader process does, the read ends in an error naming the file, never in a
// partial table, and within the time limit.
void TestDataListFormats::xlsReaderFailuresAreErrors()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.xls"));
    writeBytes(path, "not looked at by the fake reader");
    // An empty script names a path where no file exists, so the reader cannot be started at all.
    const QString reader = script.isEmpty() ? dir.filePath(QStringLiteral("missing-reader"))
                                            : fakeReader(dir.path(), script);
    auto readerGuard = useEnvironment("QUILL_XLS_READER", QFile::encodeName(reader));
    // The 1.5 s limit keeps the hang rows short. 15 s leaves ample margin, while a reader left
    // running to the end of its 30 s sleep would still fail the bound.
    auto timeoutGuard = useEnvironment("QUILL_XLS_READER_TIMEOUT_MS", "1500");
    QElapsedTimer clock;
    clock.start();
    auto table = readDataList(path);
    QVERIFY(clock.elapsed() < 15000);
    QVERIFY(!table.ok());
    QVERIFY2(table.error().message.startsWith(QStringLiteral("x.xls: ")), qPrintable(table.error().message));
    QVERIFY2(table.error().message.contains(expected), qPrintable(table.error().message));
}

// Frames as the reader writes them: every cell type, Korean text, names the workbook lacks.
void TestDataListFormats::xlsReaderOutputIsParsed()
{
    // The three entries are 목록 (six UTF-8 bytes), entry byte 0 with no payload, and entry byte 1
    // with length 0. The expected list shows byte 0 named Sheet2 by its position, while an empty
    // name is kept as it is.
    auto names = parseXlsSheetNames(namesFrame(3, typeByte(1) + le32(6) + "목록" + typeByte(0) + typeByte(1) + le32(0)));
    QVERIFY2(names.ok(), qPrintable(names.error().message));
    QCOMPARE(names.value(), (QStringList{QStringLiteral("목록"), QStringLiteral("Sheet2"), QString()}));
    auto table = parseXlsSheet(sampleCells(), QStringLiteral("목록"));
    QVERIFY2(table.ok(), qPrintable(table.error().message));
    const DataTable &t = table.value();
    QCOMPARE(t.name, QStringLiteral("목록"));
    QCOMPARE(t.fields.size(), 3);
    QCOMPARE(t.fields.at(0).name, QStringLiteral("이름"));
    // The type 0 header cell in column 3 has no text, so the field is named F3 by its position.
    QCOMPARE(t.fields.at(2).name, QStringLiteral("F3"));
    QCOMPARE(t.rows.size(), 2);
    // Integer -42 comes back as qlonglong and 3.5 stays a double.
    QCOMPARE(t.rows.at(0), (QVariantList{QStringLiteral("홍길동"), QVariant(-42LL), QVariant(3.5)}));
    // An integral number reads as an integer, as in the other spreadsheet formats.
    QCOMPARE(t.rows.at(1), (QVariantList{QStringLiteral("2023-05-17"), QVariant(42LL), QStringLiteral("12:30:00")}));
}

// Every prefix of a good frame is refused: a reader that dies half-way never yields a table.
void TestDataListFormats::xlsReaderOutputCutShortIsRefused()
{
    // n runs from 0 to one byte short of the whole frame, so the empty output and a frame missing
    // only its final byte are both refused.
    const QByteArray cells = sampleCells();
    for (qsizetype n = 0; n < cells.size(); ++n)
        QVERIFY2(!parseXlsSheet(cells.first(n), QStringLiteral("S")).ok(), qPrintable(QString::number(n)));
    // A well-formed two-entry names frame is first shown to parse. The loop's failures then come
    // from the cut alone.
    const QByteArray names = namesFrame(2, typeByte(1) + le32(6) + "목록" + typeByte(0));
    QVERIFY(parseXlsSheetNames(names).ok());
    for (qsizetype n = 0; n < names.size(); ++n)
        QVERIFY2(!parseXlsSheetNames(names.first(n)).ok(), qPrintable(QString::number(n)));
}

QTEST_GUILESS_MAIN(TestDataListFormats)
#include "tst_datalists_formats.moc"
