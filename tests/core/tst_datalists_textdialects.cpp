// Text lists read as Python's csv module (excel dialect) reads them: the csv-spectrum suite of a
// peer project, quoting corner cases compared with Python at test time, the encodings (UTF-16
// with a byte order mark, Windows-1252, Johab made by iconv at test time) with the warning a
// reading that loses bytes gives, and a separator chosen for a file, read and written back.
#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"
#include "datalists/TextFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include "TestPaths.h"

using namespace quill;

namespace {

// rows PATH ENCODING DELIMITER: the records Python's csv reads, as JSON (blank lines left out).
// parse TEXT: the records of a text given as JSON string.
const char *const kHelper = R"PY(
import csv, io, json, sys
if sys.argv[1] == 'rows':
    with open(sys.argv[2], encoding=sys.argv[3], newline='') as f:
        print(json.dumps([r for r in csv.reader(f, delimiter=sys.argv[4]) if r]))
else:
    print(json.dumps([r for r in csv.reader(io.StringIO(json.loads(sys.argv[2]), newline='')) if r]))
)PY";

// Runs kHelper with the given arguments and returns its trimmed standard output, which is JSON. On
// a timeout of 30 s or a non-zero exit it logs stderr and returns an empty array, which jsonRows
// turns into no rows, so the comparison fails visibly.
QByteArray python(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(kHelper)} + args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning("python: %s", p.readAllStandardError().constData());
        return {};
    }
    return p.readAllStandardOutput().trimmed();
}

// Turns an array of string arrays into rows. Malformed JSON gives an empty list, and non-string
// items become empty strings.
QList<QStringList> jsonRows(const QByteArray &json)
{
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(json).array()) {
        QStringList values;
        for (const QJsonValue &v : row.toArray())
            values.append(v.toString());
        rows.append(values);
    }
    return rows;
}

// The table's header and records as rows of text, as Python's csv gives them.
QList<QStringList> tableRows(const DataTable &t)
{
    QList<QStringList> rows;
    QStringList header;
    for (const DataField &f : t.fields)
        header.append(f.name);
    rows.append(header);
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList values;
        for (int c = 0; c < t.columnCount(); ++c)
            values.append(t.text(r, c));
        rows.append(values);
    }
    return rows;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a byte order mark, then each UTF-16 code unit high byte first or low byte first; 'a'
// (U+0061) gives 00 61 big-endian and 61 00 little-endian.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

QString spectrumDir()
{
    return TestPaths::dataDir() + QStringLiteral("/realworld/text/csv-spectrum");
}

// Options chosen for a file for one test, forgotten after it.
struct ChosenOptions {
    ChosenOptions(const QString &p, TextReadOptions options) : path(p) { setTextListOptions(path, options); }
    ~ChosenOptions() { setTextListOptions(path, {}); }
    QString path;
};

} // namespace

class TestDatalistsTextDialects : public QObject {
    Q_OBJECT

private slots:
    void csvSpectrum_data();
    void csvSpectrum();
    void quotingAsPython_data();
    void quotingAsPython();
    void writerRoundTripsQuotesAndLineBreaks();
    void encodings_data();
    void encodings();
    void otherEncodingsAreReadOnly();
    void chosenDelimiterReadsAndWritesBack();
};

// Exactly 12 .csv files are expected; each row is tagged with the file name and carries it without
// ".csv".
void TestDatalistsTextDialects::csvSpectrum_data()
{
    QTest::addColumn<QString>("name");
    const QStringList files = QDir(spectrumDir()).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 12);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file.chopped(4);
}

void TestDatalistsTextDialects::csvSpectrum()
{
    QFETCH(QString, name);
    const QString csv = spectrumDir() + u'/' + name + QStringLiteral(".csv");
    auto read = readTextFile(csv);
    QVERIFY2(read, qPrintable(read ? QString() : read.error().message));
    const DataTable &t = read.value();
    QVERIFY2(t.warnings.isEmpty(), qPrintable(t.warnings.join(u'\n')));

    const QJsonDocument json = QJsonDocument::fromJson(readBytes(spectrumDir() + u'/' + name + QStringLiteral(".json")));
    // A suite file may hold one object instead of an array, so it is wrapped as a one-record
    // array.
    QJsonArray expected = json.isArray() ? json.array() : QJsonArray{json.object()};
    QCOMPARE(t.rowCount(), int(expected.size()));
    for (int r = 0; r < t.rowCount(); ++r) {
        const QJsonObject record = expected.at(r).toObject();
        QCOMPARE(t.columnCount(), int(record.size()));
        for (int c = 0; c < t.columnCount(); ++c) {
            const QString field = t.fields.at(c).name;
            QVERIFY2(record.contains(field), qPrintable(field));
            QString want = record.value(field).toString();
            // The suite's JSON names another phone number than its CSV holds (see the MANIFEST).
            if (name == u"location_coordinates" && field == u"Contact Phone Number")
                want = QStringLiteral("2095257564");
            QCOMPARE(t.text(r, c), want);
        }
    }
    // And as Python's csv reads the same file.
    QCOMPARE(tableRows(t), jsonRows(python({QStringLiteral("rows"), csv, QStringLiteral("utf-8"), QStringLiteral(",")})));
}

void TestDatalistsTextDialects::quotingAsPython_data()
{
    QTest::addColumn<QString>("text");
    // A quote inside an unquoted value is kept as a literal character.
    QTest::newRow("quote inside an unquoted value") << QStringLiteral("a,b\n37'37.8\"N,x\"y\"z\n");
    // Text after a closing quote is appended to the value instead of starting a new one.
    QTest::newRow("text after a closing quote") << QStringLiteral("a,b\n\"ab\"c\"d,e\n");
    // CRLF and a lone CR inside quotes stay part of the value.
    QTest::newRow("CRLF inside quotes") << QStringLiteral("a,b\r\n\"1\r\n2\",3\r\n\"4\r5\",6\r\n");
    // Doubled quotes inside quotes give one quote; "" gives an empty value; unquoted x"" keeps
    // both quotes.
    QTest::newRow("doubled quotes and empty quoted") << QStringLiteral("a,b,c\n\"\"\"\",\"\",x\"\"\n");
    // A quote after a leading space does not open a quoted value.
    QTest::newRow("quote after a space") << QStringLiteral("a,b\n \"x\",y\n");
}

void TestDatalistsTextDialects::quotingAsPython()
{
    QFETCH(QString, text);
    // The text becomes a one-string JSON array. mid() strips the brackets, leaving the JSON string
    // literal that the helper's "parse" mode passes to json.loads.
    const QByteArray asJson = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    const QByteArray expected = python({QStringLiteral("parse"), QString::fromUtf8(asJson.mid(1, asJson.size() - 2))});
    QList<QStringList> records = parseCsv(text);
    // The helper drops empty records, so they are removed here as well before comparing.
    records.removeAll(QStringList());
    QCOMPARE(records, jsonRows(expected));

    // The reader of files gives the same, through its line-at-a-time feeding.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.csv"));
    QVERIFY(writeFile(path, text.toUtf8()));
    auto read = readTextFile(path);
    QVERIFY(read);
    QCOMPARE(tableRows(read.value()), jsonRows(python({QStringLiteral("rows"), path, QStringLiteral("utf-8"), QStringLiteral(",")})));
}

void TestDatalistsTextDialects::writerRoundTripsQuotesAndLineBreaks()
{
    QTemporaryDir dir;
    DataTable t;
    t.fields = {{QStringLiteral("위치"), FieldType::Text, 50}, {QStringLiteral("메모"), FieldType::Text, 50}};
    // The values hold quotes, a CRLF and a comma, all of which the writer must quote.
    t.rows = {{QStringLiteral("37°36'37.8\"N"), QStringLiteral("두 줄\r\n메모")},
              {QStringLiteral("\"처음\" 따옴표"), QStringLiteral("a,b")}};
    const QString path = dir.filePath(QStringLiteral("w.csv"));
    QVERIFY(writeTextFile(path, t));
    auto back = readTextFile(path);
    QVERIFY(back);
    QCOMPARE(tableRows(back.value()), tableRows(t));
    // utf-8-sig lets Python read the file whether or not it begins with a byte order mark.
    QCOMPARE(tableRows(back.value()), jsonRows(python({QStringLiteral("rows"), path, QStringLiteral("utf-8-sig"), QStringLiteral(",")})));

    // An edit through the in-place write-back leaves the other record's quotes and CRLF alone.
    const QByteArray before = readBytes(path);
    DataSet ds;
    QVERIFY(ds.open(path));
    ds.setAutoSave(false);
    // Record 2 is the second record; t.rows[1] is changed below to match it.
    ds.setRecNo(2);
    ds.setValue(QStringLiteral("메모"), QStringLiteral("x\"y"));
    QVERIFY(ds.post());
    const Status saved = ds.save();
    QVERIFY2(saved, qPrintable(saved ? QString() : saved.error().message));
    const QByteArray after = readBytes(path);
    // The second record's value is written as an opening quote plus a doubled quote. Everything
    // before it, including the first record's quoted CRLF, must come back byte for byte unchanged.
    const qsizetype secondRecord = before.indexOf("\"\"\"처음");
    QVERIFY(secondRecord > 0);
    QCOMPARE(after.left(secondRecord), before.left(secondRecord));
    t.rows[1][1] = QStringLiteral("x\"y");
    QCOMPARE(jsonRows(python({QStringLiteral("rows"), path, QStringLiteral("utf-8-sig"), QStringLiteral(",")})), tableRows(t));
}

void TestDatalistsTextDialects::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("choice");   // as --encoding takes it; empty: automatic
    QTest::addColumn<QString>("expected"); // header and records, comma-separated, lines by "\n"
    QTest::addColumn<QString>("warning");  // part of the warning the reading gives; empty: none

    const QString korean = QStringLiteral("이름,주소\n홍길동,서울 \"종로\"\n");
    // The little-endian text uses CRLF, yet the expected text uses "\n" because it is rebuilt from
    // parsed rows joined with "\n".
    QTest::newRow("UTF-16 LE with BOM") << utf16(QStringLiteral("이름,주소\r\n홍길동,서울 \"종로\"\r\n"), false)
                                        << QString() << korean << QString();
    QTest::newRow("UTF-16 BE with BOM") << utf16(QStringLiteral("이름,주소\n홍길동,서울 \"종로\"\n"), true)
                                        << QString() << korean << QString();
    QTest::newRow("UTF-16 BE chosen") << utf16(QStringLiteral("이름,주소\n홍길동,서울 \"종로\"\n"), true)
                                      << QStringLiteral("utf-16") << korean << QString();

    // Western European bytes: not UTF-8 and not CP949 (0xE9 takes no ';' after it).
    const QByteArray western("name;city\nJos\xE9;Z\xFCrich\nFran\xE7ois;Besan\xE7on\n");
    const QString westernText = QStringLiteral("name,city\nJosé,Zürich\nFrançois,Besançon\n");
    // Automatic detection still decodes these bytes as Windows-1252, but it must warn about the
    // line that fit neither UTF-8 nor CP949.
    QTest::newRow("Windows-1252 automatic") << western << QString() << westernText << QStringLiteral("2번째 줄이 UTF-8도 한글 코드(CP949)도 아니어서");
    QTest::newRow("Windows-1252 chosen") << western << QStringLiteral("windows-1252") << westernText << QString();
    // An empty expected text skips the comparison, so only the warning is checked.
    QTest::newRow("CP949 chosen for Windows-1252 bytes")
        << western << QStringLiteral("cp949") << QString() << QStringLiteral("2번째 줄에 CP949이(가) 아닌 바이트가");
    // 0x81 has no character in Windows-1252, so it reads as U+FFFD and gives a warning naming the
    // third line.
    QTest::newRow("Windows-1252 undefined byte")
        << QByteArray("a,b\nx,y\n1,\x81\n") << QStringLiteral("windows-1252") << QStringLiteral("a,b\nx,y\n1,\uFFFD\n")
        << QStringLiteral("3번째 줄에 WINDOWS-1252이(가) 아닌 바이트가");
    // These bytes must be taken as CP949 without any choice and without a warning.
    QTest::newRow("CP949 automatic") << QByteArray("\xC0\xCC\xB8\xA7,\xC1\xD6\xBC\xD2\n1,2\n") << QString()
                                     << QStringLiteral("이름,주소\n1,2\n") << QString();
}

void TestDatalistsTextDialects::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, choice);
    QFETCH(QString, expected);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    QVERIFY(writeFile(path, bytes));
    TextReadOptions options;
    // An empty choice leaves the options at their defaults, which means automatic detection.
    QVERIFY(choice.isEmpty() || parseTextEncoding(choice, &options.encoding));
    ChosenOptions chosen(path, options);
    auto read = readTextFile(path);
    QVERIFY2(read, qPrintable(read ? QString() : read.error().message));
    QStringList lines;
    for (const QStringList &row : tableRows(read.value()))
        lines.append(row.join(u','));
    if (!expected.isEmpty())
        QCOMPARE(lines.join(u'\n') + u'\n', expected);
    if (warning.isEmpty())
        QVERIFY2(read.value().warnings.isEmpty(), qPrintable(read.value().warnings.join(u'\n')));
    else
        QVERIFY2(read.value().warnings.join(u'\n').contains(warning), qPrintable(read.value().warnings.join(u'\n')));
}

void TestDatalistsTextDialects::otherEncodingsAreReadOnly()
{
    // Johab is read only when chosen: made by iconv here, its bytes would read as other letters
    // of CP949.
    QTemporaryDir dir;
    const QString utf8 = dir.filePath(QStringLiteral("u.csv"));
    const QString johab = dir.filePath(QStringLiteral("johab.csv"));
    QVERIFY(writeFile(utf8, QStringLiteral("이름;주소\n홍길동;서울시 종로구\n한글;값\n").toUtf8()));
    QProcess iconv;
    iconv.setStandardInputFile(utf8);
    iconv.setStandardOutputFile(johab);
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), QStringLiteral("JOHAB")});
    QVERIFY(iconv.waitForFinished(10000) && iconv.exitCode() == 0);
    // Differing bytes show that iconv really produced another encoding.
    QVERIFY(readBytes(johab) != readBytes(utf8));
    {
        TextReadOptions options;
        options.encoding = TextEncodingChoice::Johab;
        ChosenOptions chosen(johab, options);
        auto read = readTextFile(johab);
        QVERIFY(read);
        QCOMPARE(tableRows(read.value()),
                 (QList<QStringList>{{QStringLiteral("이름"), QStringLiteral("주소")},
                                     {QStringLiteral("홍길동"), QStringLiteral("서울시 종로구")},
                                     {QStringLiteral("한글"), QStringLiteral("값")}}));
        QVERIFY(read.value().warnings.isEmpty());
        DataSet ds;
        QVERIFY(ds.open(johab));
        // The open data set refuses write-back, and its plain-text verdict names the JOHAB
        // encoding.
        QVERIFY(!ds.writeBackVerdict().writable());
        QVERIFY(ds.writeBackVerdict().plain.contains(QStringLiteral("JOHAB")));
    }
    // UTF-16 opens read only: its records are not written back.
    const QString wide = dir.filePath(QStringLiteral("wide.csv"));
    // The UTF-16 LE file with a byte order mark holds a header and one record.
    QVERIFY(writeFile(wide, utf16(QStringLiteral("a,b\n1,2\n"), false)));
    DataSet ds;
    QVERIFY(ds.open(wide));
    QCOMPARE(ds.recordCount(), 1);
    QVERIFY(!ds.writeBackVerdict().writable());
    QVERIFY(ds.writeBackVerdict().plain.contains(QStringLiteral("UTF-16LE")));
}

void TestDatalistsTextDialects::chosenDelimiterReadsAndWritesBack()
{
    // Comma and semicolon both split every line alike: the sniff takes the comma.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("semi.csv"));
    // Each line has one comma and one semicolon, so both delimiters split every line into two
    // fields; the sniff takes the comma, making the first field "price".
    const QByteArray bytes("price,eur;name\n1,5;kim\n2,5;lee\n3,5;park\n");
    QVERIFY(writeFile(path, bytes));
    auto sniffed = readTextFile(path);
    QVERIFY(sniffed);
    QCOMPARE(sniffed.value().fields.first().name, QStringLiteral("price"));

    TextReadOptions options;
    QVERIFY(parseTextDelimiter(QStringLiteral(";"), &options.delimiter));
    ChosenOptions chosen(path, options);
    auto read = readTextFile(path);
    QVERIFY(read);
    QCOMPARE(tableRows(read.value()), jsonRows(python({QStringLiteral("rows"), path, QStringLiteral("utf-8"), QStringLiteral(";")})));

    DataSet ds;
    QVERIFY(ds.open(path));
    ds.setAutoSave(false);
    ds.setRecNo(2);
    // With ";" chosen, "price,eur" is a single field name.
    ds.setValue(QStringLiteral("price,eur"), QStringLiteral("9,75"));
    QVERIFY(ds.post());
    const Status saved = ds.save();
    QVERIFY2(saved, qPrintable(saved ? QString() : saved.error().message));
    // Only the second record's bytes change, and "9,75" stays unquoted because the comma is not
    // the delimiter.
    QCOMPARE(readBytes(path), QByteArray("price,eur;name\n1,5;kim\n9,75;lee\n3,5;park\n"));
}

QTEST_GUILESS_MAIN(TestDatalistsTextDialects)
#include "tst_datalists_textdialects.moc"
