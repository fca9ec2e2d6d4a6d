// A long UTF-8 text list is indexed from its bytes alone (TextRecordIndex.h) and its records are
// read later from their block's start: the index must find the records the full reading finds,
// where it finds them and in the parser's state there, for every way a text list quotes, breaks
// its lines and leaves lines blank; the rows the lazy reader then gives are the full reading's
// and Python's csv module's. A list the index leaves to the full reading still gets its
// warning or error when opened.
#include "datalists/LazyRows.h"
#include "datalists/TextFile.h"
#include "datalists/TextListReader.h"
#include "datalists/TextRecordIndex.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every record's start as the full reading finds it.
QList<TextRecordStart> fullReadingStarts(const QString &path)
{
    QList<TextRecordStart> starts;
    TextListForm form;
    const Result<DataTable> read = scanTextFile(
        path, [&](qsizetype, const TextRecordStart &start, qint64) { starts.append(start); }, &form);
    if (!read)
        qWarning("%s", qPrintable(read.error().message));
    return starts;
}

// The header and the records (blank lines dropped) as Python's csv module reads the file.
QJsonArray pythonRecords(const QString &path, char delimiter)
{
    const char *script = "import csv, json, sys\n"
                         "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                         "    rows = [r for r in csv.reader(f, delimiter=sys.argv[2]) if r]\n"
                         "print(json.dumps(rows))\n";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QString::fromLatin1(script), path, QString(QLatin1Char(delimiter))});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// Lines written after the header: each case's text is repeated so that blocks of records
// start in every kind of place.
const QByteArray Header = "이름,주소,메모\n";

} // namespace

class TestTextRecordIndex : public QObject {
    Q_OBJECT
private slots:
    void findsTheRecordsTheFullReadingFinds_data();
    void findsTheRecordsTheFullReadingFinds();
    void listsLeftToTheFullReadingKeepItsVerdict_data();
    void listsLeftToTheFullReadingKeepItsVerdict();
    void aRecordStartingAcrossAReadPieceKeepsItsFirstCharacter();

private:
    QTemporaryDir mDir;
};

void TestTextRecordIndex::findsTheRecordsTheFullReadingFinds_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("end"); // after the repeated body: the file's last bytes
    QTest::addColumn<bool>("likePython"); // Python's csv reads the same values

    QTest::newRow("LF") << Header << QByteArray("김민준,서울 종로구,a\n") << QByteArray() << true;
    QTest::newRow("CR LF") << QByteArray("a,b,c\r\n") << QByteArray("1,2,3\r\n") << QByteArray() << true;
    QTest::newRow("lone CR") << QByteArray("a,b,c\r") << QByteArray("1,2,3\r") << QByteArray() << true;
    QTest::newRow("mixed line ends") << Header << QByteArray("1,2,3\r\n4,5,6\n7,8,9\r") << QByteArray() << true;
    QTest::newRow("multi-line quoted values")
        << Header << QByteArray("\"박\n서연\",\"부산\r\n해운대구\",\"x\ry\"\n") << QByteArray() << true;
    QTest::newRow("CR LF inside quotes, CR LF ends")
        << QByteArray("a,b\r\n") << QByteArray("\"1\r\n\r\n2\",3\r\n") << QByteArray() << true;
    QTest::newRow("quotes inside unquoted values")
        << Header << QByteArray("37'37.8\"N,a\"b\"c,\"ab\"cd\n") << QByteArray() << true;
    QTest::newRow("doubled quotes and separators in quotes")
        << Header << QByteArray("\"say \"\"hi\"\"\",\"a,b;c\",\"\"\"\"\n") << QByteArray() << true;
    QTest::newRow("an empty quoted value alone on a line")
        << Header << QByteArray("\"\"\n1,2,3\n") << QByteArray() << true;
    QTest::newRow("a quote alone on a line opens a value")
        << Header << QByteArray("1,2,3\n") << QByteArray("\"\nstill,quoted\n\"\n4,5,6\n") << true;
    QTest::newRow("last record without a line end")
        << Header << QByteArray("1,2,3\n") << QByteArray("끝,마지막,줄") << true;
    QTest::newRow("last record ends in an unclosed quote")
        << Header << QByteArray("1,2,3\n") << QByteArray("4,\"open\nvalue") << false;
    QTest::newRow("blank lines, LF and CR LF")
        << QByteArray("a,b\n\n\r\n") << QByteArray("1,2\n\n\r\n\r\n3,4\r\n") << QByteArray("\n\n") << true;
    QTest::newRow("blank line after a CR")
        << QByteArray("a,b\r\r") << QByteArray("1,2\r\r") << QByteArray("\r") << true;
    QTest::newRow("spaces and empty values are records")
        << Header << QByteArray(" \n,,\n1,,\n") << QByteArray() << true;
    QTest::newRow("header with an empty last name, trailing separators")
        << QByteArray("a,b,\n") << QByteArray("1,2,,,\n") << QByteArray() << true;
    QTest::newRow("semicolon") << QByteArray("이름;주소;금액\n") << QByteArray("김;\"서울;종로\";1,5\n") << QByteArray() << true;
    QTest::newRow("tab") << QByteArray("이름\t주소\n") << QByteArray("김\t\"a\tb\"\n이\t\n") << QByteArray() << true;
    QTest::newRow("UTF-8 byte order mark")
        << QByteArray("\xEF\xBB\xBF") + Header << QByteArray("\"김\",이,박\r\n") << QByteArray() << true;
}

void TestTextRecordIndex::findsTheRecordsTheFullReadingFinds()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, end);
    QFETCH(bool, likePython);
    const QString path = mDir.filePath(QStringLiteral("목록.csv"));
    // Enough repeats for several blocks, none a multiple of a body's records.
    QVERIFY(writeFile(path, header + body.repeated(3 * BlockListReader::BlockRecords + 7) + end));

    // Every record, its start and the parser's state there.
    const std::optional<TextRecordIndex> index = indexTextRecords(path, 1);
    QVERIFY2(index, "the list was left to the full reading");
    const QList<TextRecordStart> full = fullReadingStarts(path);
    QCOMPARE(index->count, full.size());
    QCOMPARE(index->starts.size(), full.size());
    for (qsizetype r = 0; r < full.size(); ++r) {
        const TextRecordStart &got = index->starts.at(r), &want = full.at(r);
        QVERIFY2(got.offset == want.offset && got.state.line == want.state.line
                     && got.state.prevCr == want.state.prevCr && got.state.skipLf == want.state.skipLf,
                 qPrintable(QStringLiteral("record %1: offset %2 line %3 cr %4 lf %5; the full reading: %6 %7 %8 %9")
                                .arg(r).arg(got.offset).arg(got.state.line).arg(got.state.prevCr)
                                .arg(got.state.skipLf).arg(want.offset).arg(want.state.line)
                                .arg(want.state.prevCr).arg(want.state.skipLf)));
    }

    // The lazy reader's rows, block by block, are the full reading's.
    const Result<DataTable> whole = readTextFile(path);
    QVERIFY2(whole, qPrintable(whole.error().message));
    const Result<std::shared_ptr<const TextListReader>> reader = TextListReader::open(path);
    QVERIFY2(reader, qPrintable(reader.error().message));
    QVERIFY(reader.value()->blockCount() > 2);
    LazyRows lazy(reader.value());
    QCOMPARE(lazy.count(), whole.value().rowCount());
    QCOMPARE(lazy.header().fields.size(), whole.value().fields.size());
    for (qsizetype f = 0; f < whole.value().fields.size(); ++f)
        QCOMPARE(lazy.header().fields.at(f).name, whole.value().fields.at(f).name);
    // Blocks out of order. A whole read keeps the values past the last field of a header that
    // ends in a separator; the fields are what both show.
    for (int r = whole.value().rowCount() - 1; r >= 0; --r) {
        for (int f = 0; f < whole.value().columnCount(); ++f)
            QCOMPARE(lazy.row(r).value(f), whole.value().rows.at(r).value(f));
    }
    QVERIFY(lazy.status().ok());

    if (!likePython)
        return;
    const char delimiter = header.contains('\t') ? '\t' : header.contains(';') ? ';' : ',';
    const QJsonArray python = pythonRecords(path, delimiter);
    QCOMPARE(python.size(), whole.value().rowCount() + 1);
    for (int r = 0; r < whole.value().rowCount(); ++r) {
        const QJsonArray values = python.at(r + 1).toArray();
        for (int f = 0; f < whole.value().columnCount(); ++f)
            QCOMPARE(lazy.row(r).at(f).toString(), values.at(f).toString());
    }
}

void TestTextRecordIndex::listsLeftToTheFullReadingKeepItsVerdict_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("found"); // in the error, a warning or the code page of the full reading
    const QByteArray rows = QByteArray("1,2,3\n").repeated(600);
    QTest::newRow("a line in CP949") << Header + rows + "\xB1\xE8,2,3\n" + rows << QStringLiteral("602번째 줄");
    QTest::newRow("a zero byte far in") << Header + rows + QByteArray("1,\0,3\n", 6) << QStringLiteral("not a text file");
    QTest::newRow("a record longer than the header")
        << Header + rows + "1,2,3,4\n" + rows << QStringLiteral("602번째 줄에 머리글의 필드");
    // Read as the full reading reads it, whatever that says of it.
    QTest::newRow("a cut-off character at the end") << Header + rows + "1,2,\xEA\xB9" << QString();
    QTest::newRow("no header") << QByteArray() << QStringLiteral("no header line");
}

void TestTextRecordIndex::listsLeftToTheFullReadingKeepItsVerdict()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, found);
    const QString path = mDir.filePath(QStringLiteral("left.csv"));
    QVERIFY(writeFile(path, bytes));
    QVERIFY(!indexTextRecords(path, BlockListReader::BlockRecords));
    const Result<DataTable> whole = readTextFile(path);
    const Result<std::shared_ptr<const TextListReader>> reader = TextListReader::open(path);
    QCOMPARE(reader.ok(), whole.ok());
    if (!whole) {
        QVERIFY2(whole.error().message.contains(found), qPrintable(whole.error().message));
        QCOMPARE(reader.error().message, whole.error().message);
        return;
    }
    const QString warnings = whole.value().warnings.join(u'\n') + whole.value().codePage;
    QVERIFY2(warnings.contains(found), qPrintable(warnings));
    QCOMPARE(reader.value()->headerTable().warnings, whole.value().warnings);
    QCOMPARE(reader.value()->recordCount(), whole.value().rowCount());
    LazyRows lazy(reader.value());
    // The first record, those around the odd line and the last, where the list has them (the
    // cut-off character's list ends at record 601).
    for (int r : {0, 600, 601, whole.value().rowCount() - 1}) {
        if (r < whole.value().rowCount())
            QCOMPARE(lazy.row(r), whole.value().rows.at(r));
    }
}

// A list in CP949 is read by the full reading in pieces of 1 MiB; a record that starts with a
// character whose two bytes lie in two pieces starts before its first byte, not between them.
void TestTextRecordIndex::aRecordStartingAcrossAReadPieceKeepsItsFirstCharacter()
{
    const QByteArray header = "name,n\n";
    const QByteArray kim = "\xB1\xE8"; // 김 in CP949
    const int length = 100;            // bytes of every record but the first
    const int block = 40;              // the block whose first record starts across the pieces
    const int at = block * BlockListReader::BlockRecords;
    const qint64 piece = 1 << 20;
    // The first record's length puts record `at` one byte before the end of the first piece.
    const qint64 firstLength = piece - 1 - header.size() - qint64(at - 1) * length;
    QVERIFY(firstLength > 10);
    auto record = [&](int n, qint64 bytes) {
        QByteArray line = kim + QByteArray::number(n) + ",";
        return line + QByteArray(bytes - line.size() - 1, 'x') + "\n";
    };
    QByteArray bytes = header + record(0, firstLength);
    for (int n = 1; n < at + 300; ++n)
        bytes += record(n, length);
    QCOMPARE(bytes.indexOf(kim + QByteArray::number(at) + ","), piece - 1);
    const QString path = mDir.filePath(QStringLiteral("cp949.csv"));
    QVERIFY(writeFile(path, bytes));

    const Result<std::shared_ptr<const TextListReader>> reader = TextListReader::open(path);
    QVERIFY2(reader, qPrintable(reader.error().message));
    LazyRows lazy(reader.value());
    QCOMPARE(lazy.row(at).value(0).toString(), QStringLiteral("김%1").arg(at));
    QCOMPARE(lazy.row(at - 1).value(0).toString(), QStringLiteral("김%1").arg(at - 1));
}

QTEST_GUILESS_MAIN(TestTextRecordIndex)
#include "tst_text_record_index.moc"
