// Lists open whatever their header row holds (empty, repeated and odd names), rows longer than
// the header keep their values, Access 2007+ files read like older ones, and no message shows
// the query engine's own wording.
#include "datalists/DataListFile.h"
#include "datalists/FieldNames.h"
#include "datalists/SqlEngine.h"
#include "datalists/SqlErrors.h"
#include "datalists/TextFile.h"
#include "datalists/ZipWriter.h"

#include <QFile>
#include <QSqlError>
#include <QTemporaryDir>
#include <QtTest>
#include "TestPaths.h"

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// Three hundred copies of one Hangul syllable: a 300-character name that must come back unchanged
// and still work as a query field in headerRowsOpen.
QString longName()
{
    return QString(300, u'긴');
}

// A CSV value, quoted when it must be.
QByteArray csvValue(const QString &text)
{
    // Only a comma or a double quote forces quoting, so " a " goes out raw with its spaces, which
    // the spaces-trimmed case relies on to reach the reader.
    if (!text.contains(u',') && !text.contains(u'"'))
        return text.toUtf8();
    QString quoted = text;
    // Inner quotes are doubled before wrapping: say "hi" is written as "say ""hi""".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

QByteArray xmlEscaped(const QString &text)
{
    // toHtmlEscaped turns &, <, > and " into entities, which is enough for text inside a text:p
    // element; names like [x] or a.b pass through as they are.
    return text.toHtmlEscaped().toUtf8();
}

// A one-sheet OpenDocument spreadsheet with a header row and one data row.
QByteArray odsBytes(const QStringList &header, const QStringList &values)
{
    // An empty cell is written as a bare table-cell with no value type and no paragraph, so a
    // blank header column really has no content, as in the empty-between-repeats case.
    const auto row = [](const QStringList &cells) {
        QByteArray xml = "<table:table-row>";
        for (const QString &c : cells) {
            xml += c.isEmpty() ? QByteArray("<table:table-cell/>")
                               : "<table:table-cell office:value-type=\"string\"><text:p>"
                                     + xmlEscaped(c) + "</text:p></table:table-cell>";
        }
        return xml + "</table:table-row>";
    };
    // The header row comes first and the values row second, so the reader takes the first row as
    // the field names.
    const QByteArray content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
        " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
        " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.3\">"
        "<office:body><office:spreadsheet><table:table table:name=\"목록\">"
        + row(header) + row(values) + "</table:table></office:spreadsheet></office:body></office:document-content>";
    // The manifest lists the package root and content.xml, the only XML part that carries data.
    const QByteArray manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.3\">"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>";
    // The OpenDocument format wants mimetype as the first entry of the archive, so it leads the
    // list; it alone has its flag set to false.
    return zipArchive({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false, {}},
                       {"META-INF/manifest.xml", manifest, true, {}},
                       {"content.xml", content, true, {}}});
}

// Success needs both a successful open and a full write; a short write also returns false.
// writeList turns that into an empty path, which the tests check for.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Writes a list with this header and one row of values v1, v2, ... in the given format.
QString writeList(const QTemporaryDir &dir, const QString &format, const QStringList &header)
{
    // Values are v1, v2, ... by position, so a test can find column i by filtering on v(i+1)
    // whatever name the header gave it.
    QStringList values;
    for (int i = 0; i < header.size(); ++i)
        values.append(QStringLiteral("v%1").arg(i + 1));
    // The file is always named list.<format>; oddNamesReachQueriesQuoted names list.csv in its
    // FROM clauses.
    const QString path = dir.filePath(QStringLiteral("list.") + format);
    // Header cells are quoted as needed, but values never are because v1, v2, ... hold no comma or
    // quote; both lines end in CRLF.
    if (format == u"csv") {
        QByteArrayList head, row;
        for (const QString &h : header)
            head.append(csvValue(h));
        for (const QString &v : values)
            row.append(v.toUtf8());
        return writeFile(path, head.join(',') + "\r\n" + row.join(',') + "\r\n") ? path : QString();
    }
    if (format == u"ods")
        return writeFile(path, odsBytes(header, values)) ? path : QString();
    // The .xlsx writer puts the field names in the first row as they are, repeats included.
    DataTable t;
    QVariantList row;
    for (int i = 0; i < header.size(); ++i) {
        // Every field is Text with the same third member, 10. The name goes in untouched, so the
        // reader, not the test, must deal with blanks and repeats.
        t.fields.append({header.at(i), FieldType::Text, 10});
        row.append(values.at(i));
    }
    t.rows.append(row);
    // The sheet name matches the table name odsBytes writes, so both spreadsheet formats carry one
    // sheet with the same name.
    return writeDataList(path, t, QStringLiteral("목록")) ? path : QString();
}

// True for an Access 2000-2003 file (Jet 4), whose pages the later versions share.
bool isJet4File(const QByteArray &file)
{
    // The file must be longer than 0x14 (20) bytes, so a short or empty file counts as not Jet 4
    // instead of being read out of range.
    return file.size() > 0x14 && file.at(0x14) == 1;
}

// Field names in column order, the form every name comparison in these tests uses.
QStringList fieldNames(const DataTable &t)
{
    QStringList names;
    for (const DataField &f : t.fields)
        names.append(f.name);
    return names;
}

} // namespace

// Each private slot is one test. A slot ending in _data fills rows that QtTest feeds one at a time
// into the slot with the same name without that suffix.
class TestDataListHeaders : public QObject {
    Q_OBJECT
private slots:
    void headerRowsOpen_data();
    void headerRowsOpen();
    void oddNamesReachQueriesQuoted();
    void madeUpNamesNeverTakeARealOne();
    void sharedWorkbooksOpenWithTheirHeaders();
    void longRowsKeepTheirValues_data();
    void longRowsKeepTheirValues();
    void accessDatabasesOfEveryVersionOpen();
    void engineErrorsAreTold_data();
    void engineErrorsAreTold();
};

// Every case runs in each of the three formats: 6 cases × 3 formats gives 18 rows, with names like
// "csv: letter case".
void TestDataListHeaders::headerRowsOpen_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("warnings");
    struct Case {
        const char *name;
        QStringList header, expected;
        int warnings;
    };
    // The expected names show the rules. An empty header becomes F plus its 1-based column (F2 for
    // the second). Repeats get _2, _3 in order. Repeats are matched without regard to letter case,
    // so a after A becomes a_2. Each renamed column counts one warning, so name, blank, name gives
    // F2 and name_2 and two warnings. Odd names are kept, and trimming alone raises no warning.
    const QList<Case> cases = {
        {"empty between repeats", {u"name"_s, {}, u"name"_s}, {u"name"_s, u"F2"_s, u"name_2"_s}, 2},
        {"letter case", {u"A"_s, u"a"_s}, {u"A"_s, u"a_2"_s}, 1},
        {"three times", {u"RED"_s, u"RED"_s, u"RED"_s}, {u"RED"_s, u"RED_2"_s, u"RED_3"_s}, 2},
        {"Korean repeat", {u"주소"_s, u"주소"_s}, {u"주소"_s, u"주소_2"_s}, 1},
        {"odd names kept", {u"1st"_s, u"a.b"_s, u"say \"hi\""_s, u"[x]"_s, u"주 소"_s, longName()},
         {u"1st"_s, u"a.b"_s, u"say \"hi\""_s, u"[x]"_s, u"주 소"_s, longName()}, 0},
        {"spaces trimmed", {u" a "_s, u"b"_s}, {u"a"_s, u"b"_s}, 0},
    };
    for (const char *format : {"csv", "xlsx", "ods"}) {
        for (const Case &c : cases) {
            QTest::addRow("%s: %s", format, c.name)
                << QString::fromLatin1(format) << c.header << c.expected << c.warnings;
        }
    }
}

// Reads the list back, checks names and warnings, then loads it into the engine and queries each
// field by its final name, filtering on the value it should hold.
void TestDataListHeaders::headerRowsOpen()
{
    QFETCH(QString, format);
    QFETCH(QStringList, header);
    QFETCH(QStringList, expected);
    QFETCH(int, warnings);
    QTemporaryDir dir;
    const QString path = writeList(dir, format, header);
    QVERIFY(!path.isEmpty());
    auto table = readDataList(path);
    QVERIFY2(table.ok(), qPrintable(table.error().message));
    QCOMPARE(fieldNames(table.value()), expected);
    QCOMPARE(table.value().warnings.size(), warnings);
    // Every warning must carry the same fixed phrase, so each one counted is a column-name warning
    // and not some other notice.
    for (const QString &w : table.value().warnings)
        QVERIFY2(w.contains(QStringLiteral("번째 열의 이름")), qPrintable(w));
    // The list loads into the query engine, and every field is found by the name the user sees.
    SqlTable engine;
    QVERIFY2(engine.load(table.value()), "the list does not load");
    // The only row holds v(i+1) in column i, so each query must return exactly one row. That
    // includes names such as [x], say "hi" and the 300-character one.
    for (int i = 0; i < expected.size(); ++i) {
        DataQuery q;
        q.columns = {expected.at(i)};
        q.equals = {{expected.at(i), QStringLiteral("v%1").arg(i + 1)}};
        auto r = engine.select(q);
        QVERIFY2(r.ok(), qPrintable(r.error().message));
        QCOMPARE(r.value().rowCount(), 1);
    }
}

// Statements are written with field names as a user types them. Each must return one row whose
// first cell is that column's value.
void TestDataListHeaders::oddNamesReachQueriesQuoted()
{
    QTemporaryDir dir;
    // Column order fixes the values: 1st holds v1, a.b v2, say "hi" v3, order v4 and 주소 v5, as
    // writeList numbers them.
    const QString path = writeList(dir, QStringLiteral("csv"),
        {u"1st"_s, u"a.b"_s, u"say \"hi\""_s, u"order"_s, u"주소"_s});
    // Bare words that name a field are quoted for the engine; bracketed names always are.
    const struct {
        const char *statement;
        const char *expected;
    } cases[] = {
        {"SELECT 1st FROM \"list.csv\" WHERE 1st = \"v1\"", "v1"},
        {"SELECT a.b FROM \"list.csv\" WHERE a.b LIKE \"v%\"", "v2"},
        {"SELECT [say \"hi\"] FROM \"list.csv\"", "v3"},
        {"SELECT [order] FROM \"list.csv\" ORDER BY [order]", "v4"},
        {"SELECT 주소 FROM \"list.csv\" WHERE 주소 = \"v5\"", "v5"},
    };
    for (const auto &c : cases) {
        // The statement names list.csv, the file writeList made in this directory, and the
        // directory is passed along with it.
        auto r = runEngineQuery(QString::fromUtf8(c.statement), dir.path());
        QVERIFY2(r.ok(), qPrintable(QString::fromUtf8(c.statement) + u" -> "_s + r.error().message));
        QCOMPARE(r.value().rowCount(), 1);
        QCOMPARE(r.value().text(0, 0), QString::fromUtf8(c.expected));
    }
    Q_UNUSED(path);
}

// Checks the renaming rules directly on a DataTable without any file, including what happens when
// a made-up name meets a real one.
void TestDataListHeaders::madeUpNamesNeverTakeARealOne()
{
    // "F2" is column 3's real name and "x_2" column 2's: the made-up names step around them.
    DataTable t;
    t.fields = {{u"x"_s, FieldType::Text, 0}, {u"x_2"_s, FieldType::Text, 0},
                {u"F2"_s, FieldType::Text, 0}, {u"x"_s, FieldType::Text, 0}, {{}, FieldType::Text, 0},
                {u"\tF5\n"_s, FieldType::Text, 0}};
    t.fields[1].name = u"x_2"_s;
    DataTable withEmpty = t;
    withEmpty.fields[1].name.clear(); // would be F2, which column 3 has
    // In t, the second x cannot take x_2 because column 2 owns it, so it becomes x_3. The blank
    // fifth column becomes F5, and the sixth name trims to F5, clashes and becomes F5_2.
    normaliseFieldNames(t);
    QCOMPARE(fieldNames(t), (QStringList{u"x"_s, u"x_2"_s, u"F2"_s, u"x_3"_s, u"F5"_s, u"F5_2"_s}));
    // In withEmpty, the blank second column comes out as F2 and column 3's own F2 as F2_2. The
    // second x, with no rival x_2 left, becomes x_2.
    normaliseFieldNames(withEmpty);
    QCOMPARE(fieldNames(withEmpty), (QStringList{u"x"_s, u"F2"_s, u"F2_2"_s, u"x_2"_s, u"F5"_s, u"F5_2"_s}));
    // A second pass changes nothing: the names are stable for binding.
    QCOMPARE(normaliseFieldNames(withEmpty), 0);
}

// Walks every sheet of four spreadsheet files from the shared fixtures. Each field name must be
// nonempty and unique under case folding, and each sheet that has fields must load.
void TestDataListHeaders::sharedWorkbooksOpenWithTheirHeaders()
{
    // Every sheet of the Excel files users brought opens and loads into the query engine, with
    // unique names; this is where a repeated header once stopped a workbook from opening.
    const QString dir = TestPaths::sharedFixturesDir() + u"/excel/"_s;
    int sheets = 0;
    for (const char *file : {"profiles.xls", "namesdemo.xls", "ragged.xls", "sample.xlsx"}) {
        const QString path = dir + QString::fromLatin1(file);
        // QSKIP ends the whole test function, so one missing file skips all four files, not just
        // that one.
        if (!QFile::exists(path))
            QSKIP("shared fixtures not present");
        auto names = dataListTables(path);
        QVERIFY2(names.ok(), qPrintable(names.error().message));
        for (const QString &sheet : names.value()) {
            auto t = readDataList(path, sheet);
            QVERIFY2(t.ok(), qPrintable(t.error().message));
            // Names are compared case-folded, matching the rule that letter case does not tell
            // fields apart; A and a would count as a repeat here.
            QSet<QString> seen;
            for (const QString &n : fieldNames(t.value())) {
                QVERIFY2(!n.isEmpty() && !seen.contains(n.toCaseFolded()), qPrintable(path + u": "_s + n));
                seen.insert(n.toCaseFolded());
            }
            SqlTable engine;
            Status loaded = engine.load(t.value());
            // A sheet with no fields must be refused by load with an is-empty message, and it is
            // not counted.
            if (t.value().fields.isEmpty()) { // an empty sheet is told as such
                QVERIFY(!loaded);
                QVERIFY2(loaded.error().message.contains(u"is empty"), qPrintable(loaded.error().message));
                continue;
            }
            QVERIFY2(loaded.ok(), qPrintable(path + u": "_s + loaded.error().message));
            ++sheets;
        }
    }
    // More than four loaded sheets across four files means at least one file must give two or more
    // usable sheets.
    QVERIFY(sheets > 4);
}

void TestDataListHeaders::longRowsKeepTheirValues_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("lastRow");
    QTest::addColumn<QString>("warning"); // empty: none
    QTest::newRow("two extra") << QByteArray("a,b\r\n1,2,3,4\r\n5\r\n") << QStringList{u"a"_s, u"b"_s, u"F3"_s, u"F4"_s}
                               << QStringList{u"5"_s, {}, {}, {}}
                               << u"2번째 줄에 머리글의 필드(2개)보다 많은 값이 있어 남는 값을 F3부터 F4까지의 필드에 둡니다"_s;
    QTest::newRow("after a quoted line break") << QByteArray("a,b\n\"x\ny\",2\n1,2,3\n") << QStringList{u"a"_s, u"b"_s, u"F3"_s}
                                               << QStringList{u"1"_s, u"2"_s, u"3"_s}
                                               << u"4번째 줄에 머리글의 필드(2개)보다 많은 값이 있어 남는 값을 F3 필드에 둡니다"_s;
    QTest::newRow("several lines") << QByteArray("a\n1,2\n\n3\n4,5,6\n") << QStringList{u"a"_s, u"F2"_s, u"F3"_s}
                                   << QStringList{u"4"_s, u"5"_s, u"6"_s}
                                   << u"2, 5번째 줄들에 머리글의 필드(1개)보다 많은 값이 있어 남는 값을 F2부터 F3까지의 필드에 둡니다"_s;
    QTest::newRow("trailing comma is not a value") << QByteArray("a,b\n1,2,\n") << QStringList{u"a"_s, u"b"_s}
                                                   << QStringList{u"1"_s, u"2"_s} << QString();
    QTest::newRow("short rows stay quiet") << QByteArray("a,b,c\n1\n") << QStringList{u"a"_s, u"b"_s, u"c"_s}
                                           << QStringList{u"1"_s, {}, {}} << QString();
}

// The whole last row is compared across every field, so added F-fields must appear, padded empty,
// even in rows that had no extra values.
void TestDataListHeaders::longRowsKeepTheirValues()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, lastRow);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.csv"));
    QVERIFY(writeFile(path, csv));
    auto table = readDataList(path);
    QVERIFY2(table.ok(), qPrintable(table.error().message));
    const DataTable &t = table.value();
    QCOMPARE(fieldNames(t), fields);
    QStringList last;
    for (int c = 0; c < t.columnCount(); ++c)
        last.append(t.text(t.rowCount() - 1, c));
    QCOMPARE(last, lastRow);
    // At most one warning is expected, because all long lines are reported together in a single
    // message.
    QCOMPARE(t.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
}

void TestDataListHeaders::accessDatabasesOfEveryVersionOpen()
{
    // Access 2007 and later files differ from Access 2000 ones in the signature and version of
    // their first page; the pages after it have the same layout. The shared Access 2000 file is
    // made into one of each version, named .accdb, and must read exactly as the original.
    const QString source = TestPaths::sharedFixturesDir() + u"/access/DateTestDatabase.mdb"_s;
    if (!QFile::exists(source))
        QSKIP("shared fixtures not present");
    QFile in(source);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray original = in.readAll();
    auto tables = dataListTables(source);
    QVERIFY2(tables.ok(), qPrintable(tables.error().message));
    auto dates = readDataList(source, QStringLiteral("DateTest"));
    QVERIFY(dates.ok());
    QVERIFY(dates.value().rowCount() > 0);
    QVERIFY(isJet4File(original));
    QTemporaryDir dir;
    // Each copy keeps its size: replace swaps exactly 15 bytes from offset 4 for a 15-character
    // signature. ace[20] is the byte isJet4File reads at 0x14, set to 2, 3 and 5 in turn.
    for (char version : {char(2), char(3), char(5)}) {
        QByteArray ace = original;
        ace.replace(4, 15, "Standard ACE DB");
        ace[20] = version;
        const QString path = dir.filePath(QStringLiteral("nwind%1.accdb").arg(int(version)));
        QVERIFY(writeFile(path, ace));
        auto names = dataListTables(path);
        QVERIFY2(names.ok(), qPrintable(names.error().message));
        // Table names and DateTest rows must equal those read from the untouched .mdb, which was
        // checked first to be Jet 4 with at least one DateTest row.
        QCOMPARE(names.value(), tables.value());
        auto t = readDataList(path, QStringLiteral("DateTest"));
        QVERIFY2(t.ok(), qPrintable(t.error().message));
        QCOMPARE(t.value().rows, dates.value().rows);
        // Writing is refused with the Access message, naming both kinds of file.
        Status written = writeDataList(path, t.value());
        QVERIFY(!written);
        QVERIFY(written.error().message.contains(u"*.accdb"));
    }
    // A file with another signature is still refused.
    QByteArray other = original;
    other.replace(4, 15, "Standard XYZ DB");
    const QString bad = dir.filePath(QStringLiteral("other.accdb"));
    QVERIFY(writeFile(bad, other));
    QVERIFY(!dataListTables(bad));
}

// Each row pairs an engine message with the wording describeSqlError must give. The last text
// matches no known case, so it falls back to a generic message that carries the native error code.
void TestDataListHeaders::engineErrorsAreTold_data()
{
    QTest::addColumn<QString>("engineText");
    QTest::addColumn<QString>("told");
    QTest::newRow("duplicate") << u"duplicate column name: RED"_s << u"two fields are named RED (letter case is not told apart)"_s;
    QTest::newRow("column") << u"no such column: 주소"_s << u"there is no field 주소"_s;
    QTest::newRow("not a db") << u"file is not a database"_s << u"the file is damaged or not a SQLite database"_s;
    QTest::newRow("locked") << u"database is locked"_s << u"the file is in use by another program"_s;
    QTest::newRow("full") << u"database or disk is full"_s << u"the disk is full"_s;
    QTest::newRow("unknown") << u"some new failure"_s << u"the list could not be processed (error 99)"_s;
}

void TestDataListHeaders::engineErrorsAreTold()
{
    QFETCH(QString, engineText);
    QFETCH(QString, told);
    // The engine text goes in as the database text, with 99 as the native code. The result must
    // equal the told wording exactly, so the driver text is left out.
    const QSqlError error(QStringLiteral("Unable to execute statement"), engineText,
                          QSqlError::StatementError, QStringLiteral("99"));
    QCOMPARE(describeSqlError(error), told);
    // Through the engine: a query on a missing field names the list and the field.
    DataTable t;
    t.name = QStringLiteral("주소록.csv");
    t.fields = {{u"이름"_s, FieldType::Text, 10}};
    SqlTable engine;
    QVERIFY(engine.load(t));
    // The statement says FROM x, yet the message must name the list by t.name and add the field
    // wording.
    auto r = engine.run(QStringLiteral("SELECT 없음 FROM x"));
    QVERIFY(!r);
    QCOMPARE(r.error().message, u"the list 주소록.csv: there is no field 없음"_s);
}

// QTEST_GUILESS_MAIN builds main around a QCoreApplication, so the tests need no GUI. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestDataListHeaders)
#include "tst_datalists_headers.moc"
