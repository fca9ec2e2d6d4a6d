// A text list written back after one edit keeps the form its maker gave it: every line the
// user did not touch keeps its bytes, the changed record is written in the file's encoding,
// separator, quoting and line break, and Python's csv module reads the result back with the
// change and nothing else. The lists are made at test time by Python's csv module.
#include "BuildPaths.h"
#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"
#include "datalists/ListWriteBack.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// make KIND PATH: writes a fixture list. read PATH ENCODING DELIMITER: the rows as JSON (blank
// lines left out). row ENCODING DELIMITER QUOTEALL LINEBREAK JSON: the bytes csv.writer makes
// of one row, in hex.
const char *const kHelper = R"PY(
import csv, io, json, sys
cmd = sys.argv[1]
H = ['이름', '주소', '전화']
R = [['홍길동', '서울, 종로', '010-1'], ['김철수', '부산', '010-2'], ['이영희', '대구', '010-3']]
def text(header, rows, delim=',', quoting=csv.QUOTE_MINIMAL, lt='\r\n'):
    out = io.StringIO()
    w = csv.writer(out, delimiter=delim, quoting=quoting, lineterminator=lt)
    w.writerow(header)
    w.writerows(rows)
    return out.getvalue()
if cmd == 'make':
    kind, path = sys.argv[2], sys.argv[3]
    semi = [['홍길동', '1,5', '서울'], ['김철수', '2,5', '부산'], ['이영희', '3,5', '대구']]
    made = {
        'cp949': lambda: text(H, R).encode('cp949'),
        'bom': lambda: text(H, R, lt='\n').encode('utf-8-sig'),
        'quoteall': lambda: text(H, R, quoting=csv.QUOTE_ALL).encode('utf-8'),
        'multiline': lambda: text(H, [R[0], ['여러\n줄', '인천', '010-9'], R[1]], lt='\n').encode('utf-8'),
        'tab': lambda: text(H, semi, delim='\t', lt='\n').encode('utf-8'),
        'semicolon': lambda: text(H, semi, delim=';').encode('cp949'),
        'blank': lambda: '이름,주소,전화\n홍길동,서울,1\n\n김철수,부산,2\n\n\n이영희,대구,3\n'.encode('utf-8'),
        'duplicate': lambda: text(['이름', '이름', '주소'], R).encode('utf-8'),
        'nofinal': lambda: text(H, R).rstrip('\r\n').encode('utf-8'),
    }[kind]()
    open(path, 'wb').write(made)
elif cmd == 'read':
    with open(sys.argv[2], encoding=sys.argv[3], newline='') as f:
        print(json.dumps([r for r in csv.reader(f, delimiter=sys.argv[4]) if r]))
elif cmd == 'row':
    enc, delim, quoteall, lt = sys.argv[2], sys.argv[3], sys.argv[4] == '1', sys.argv[5]
    out = io.StringIO()
    csv.writer(out, delimiter=delim, quoting=csv.QUOTE_ALL if quoteall else csv.QUOTE_MINIMAL,
               lineterminator=lt).writerow(json.loads(sys.argv[6]))
    print(out.getvalue().encode(enc.replace('-sig', '')).hex())
)PY";

// Runs the helper through /usr/bin/python3 -c with the given arguments and returns its trimmed
// standard output. If the process takes longer than 30 seconds or exits non-zero, it logs stderr
// and returns an empty array. That empty result then fails a later check, such as the empty-file
// check after "make" or an empty row list after "read".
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

// Turns the JSON printed by "read" into string lists, one per non-blank row. Row 0 is the header,
// so index N is record N as the list numbers it. Output that is not JSON gives an empty list.
QList<QStringList> pythonRows(const QString &path, const QString &encoding, const QString &delimiter)
{
    QList<QStringList> rows;
    const QJsonArray array = QJsonDocument::fromJson(python({QStringLiteral("read"), path, encoding, delimiter})).array();
    for (const QJsonValue &row : array) {
        QStringList values;
        for (const QJsonValue &v : row.toArray())
            values.append(v.toString());
        rows.append(values);
    }
    return rows;
}

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// real content.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of bytes, each with its own line break.
QList<QByteArray> lines(const QByteArray &bytes)
{
    // Splits after each '\n' and keeps the break with its line, so a CRLF line keeps its '\r'. For
    // example, "a\r\nb" gives "a\r\n" and "b". A last piece with no break is kept as its own line,
    // and empty input gives no lines.
    QList<QByteArray> out;
    qsizetype from = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n') {
            out.append(bytes.mid(from, i + 1 - from));
            from = i + 1;
        }
    }
    if (from < bytes.size())
        out.append(bytes.mid(from));
    return out;
}

// Used only to name the expected terminator in a failure message. Anything but CRLF or LF,
// including the empty break of a last line, is "none".
QString lineBreakName(const QByteArray &lb)
{
    return lb == "\r\n" ? QStringLiteral("CRLF") : lb == "\n" ? QStringLiteral("LF") : QStringLiteral("none");
}

} // namespace

// Each slot works on a fresh copy in a QTemporaryDir. Python's csv module both makes the fixtures
// and judges the result, so the program's reading and writing are checked against a separate CSV
// implementation.
class TestWriteBackText : public QObject {
    Q_OBJECT

private slots:
    void editKeepsTheFilesForm_data();
    void editKeepsTheFilesForm();
    void mixedEncodingsAreNotWritten_data();
    void mixedEncodingsAreNotWritten();
    void valueOutsideTheEncodingIsRefused();
};

// One row per fixture and edit. record and field index the Python rows directly, because row 0
// there is the header.
void TestWriteBackText::editKeepsTheFilesForm_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("encoding");  // as Python names it
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<bool>("quoteAll");
    QTest::addColumn<QByteArray>("lineBreak"); // the file's
    QTest::addColumn<QString>("edit");     // change, append, delete
    QTest::addColumn<int>("record");       // from 1, as the list shows it
    QTest::addColumn<int>("field");
    // The multiline fixture's second record takes two lines because its first field holds a
    // newline. Every other record here takes one.
    QTest::addColumn<int>("recordLines");  // lines the record takes in the file
    QTest::addColumn<QString>("value");

    const QString comma = QStringLiteral(","), tab = QStringLiteral("\t"), semi = QStringLiteral(";");
    // Holds a space, a comma and double quotes, so under QUOTE_MINIMAL csv.writer must wrap it in
    // quotes and double the inner ones.
    const QString quoted = QStringLiteral("박 \"지성\", 2");
    const QByteArray crlf("\r\n"), lf("\n");
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    row("CP949 CRLF: change") << u"cp949"_s << u"cp949"_s << comma << false << crlf << u"change"_s << 2 << 0 << 1 << quoted;
    row("CP949 CRLF: append") << u"cp949"_s << u"cp949"_s << comma << false << crlf << u"append"_s << 0 << 0 << 0 << u"박지성"_s;
    row("CP949 CRLF: delete") << u"cp949"_s << u"cp949"_s << comma << false << crlf << u"delete"_s << 1 << 0 << 1 << QString();
    row("UTF-8 BOM LF: change") << u"bom"_s << u"utf-8-sig"_s << comma << false << lf << u"change"_s << 1 << 1 << 1 << u"박지성"_s;
    row("UTF-8 BOM LF: append") << u"bom"_s << u"utf-8-sig"_s << comma << false << lf << u"append"_s << 0 << 0 << 0 << quoted;
    row("all quoted: change") << u"quoteall"_s << u"utf-8"_s << comma << true << crlf << u"change"_s << 2 << 2 << 1 << u"010-7"_s;
    row("all quoted: append") << u"quoteall"_s << u"utf-8"_s << comma << true << crlf << u"append"_s << 0 << 0 << 0 << u"박지성"_s;
    row("all quoted: delete") << u"quoteall"_s << u"utf-8"_s << comma << true << crlf << u"delete"_s << 3 << 0 << 1 << QString();
    row("multi-line: change it") << u"multiline"_s << u"utf-8"_s << comma << false << lf << u"change"_s << 2 << 0 << 2 << u"수원"_s;
    row("multi-line: change the next") << u"multiline"_s << u"utf-8"_s << comma << false << lf << u"change"_s << 3 << 0 << 1 << quoted;
    row("multi-line: delete it") << u"multiline"_s << u"utf-8"_s << comma << false << lf << u"delete"_s << 2 << 0 << 2 << QString();
    // With a tab separator the comma in "9,5" needs no quoting. The semicolon row's "4,5" is the
    // same case with ';'.
    row("tab: change") << u"tab"_s << u"utf-8"_s << tab << false << lf << u"change"_s << 1 << 1 << 1 << u"9,5"_s;
    row("tab: append") << u"tab"_s << u"utf-8"_s << tab << false << lf << u"append"_s << 0 << 0 << 0 << u"박, 지성"_s;
    row("semicolon CP949: change") << u"semicolon"_s << u"cp949"_s << semi << false << crlf << u"change"_s << 2 << 1 << 1 << u"4,5"_s;
    row("semicolon CP949: delete") << u"semicolon"_s << u"cp949"_s << semi << false << crlf << u"delete"_s << 2 << 0 << 1 << QString();
    // Blank lines are not records: pythonRows drops them, so record 2 here is the line after the
    // first blank, and record 3 the one after two more.
    row("blank lines: change") << u"blank"_s << u"utf-8"_s << comma << false << lf << u"change"_s << 2 << 0 << 1 << u"박지성"_s;
    row("blank lines: delete") << u"blank"_s << u"utf-8"_s << comma << false << lf << u"delete"_s << 3 << 0 << 1 << QString();
    row("blank lines: append") << u"blank"_s << u"utf-8"_s << comma << false << lf << u"append"_s << 0 << 0 << 0 << u"박지성"_s;
    row("repeated name: change") << u"duplicate"_s << u"utf-8"_s << comma << false << crlf << u"change"_s << 1 << 1 << 1 << u"박지성"_s;
    // The nofinal fixture has its trailing CRLF stripped, so its last record ends the file without
    // a break.
    row("no final break: change last") << u"nofinal"_s << u"utf-8"_s << comma << false << crlf << u"change"_s << 3 << 0 << 1 << u"박지성"_s;
    row("no final break: append") << u"nofinal"_s << u"utf-8"_s << comma << false << crlf << u"append"_s << 0 << 0 << 0 << u"박지성"_s;
    row("no final break: delete last") << u"nofinal"_s << u"utf-8"_s << comma << false << crlf << u"delete"_s << 3 << 0 << 1 << QString();
}

void TestWriteBackText::editKeepsTheFilesForm()
{
    QFETCH(QString, fixture);
    QFETCH(QString, encoding);
    QFETCH(QString, delimiter);
    QFETCH(bool, quoteAll);
    QFETCH(QByteArray, lineBreak);
    QFETCH(QString, edit);
    QFETCH(int, record);
    QFETCH(int, field);
    QFETCH(int, recordLines);
    QFETCH(QString, value);

    QTemporaryDir dir;
    // Tab-separated fixtures get a .tsv name, all others .csv.
    const QString path = dir.filePath(fixture + (delimiter == u"\t" ? u".tsv"_s : u".csv"_s));
    // Output is ignored; a failed make leaves no file, and the empty-bytes check below catches
    // that.
    python({QStringLiteral("make"), fixture, path});
    const QByteArray original = readBytes(path);
    QVERIFY(!original.isEmpty());
    // Python's reading of the untouched file. It is edited below in step with the program, then
    // compared with Python's reading of the saved file.
    QList<QStringList> expected = pythonRows(path, encoding, delimiter);
    QVERIFY(expected.size() > 1);
    const QStringList header = expected.first();

    DataSet set;
    const Status opened = set.open(path);
    QVERIFY2(opened.ok(), qPrintable(opened.error().message));
    // Read with the file's separator and encoding: the values Python reads.
    QCOMPARE(set.fieldCount(), header.size());
    // The record count leaves out the header. In the cp949 fixture the quoted "서울, 종로" must come
    // back as one value, so a separator inside quotes is not split on.
    QCOMPARE(set.recordCount(), expected.size() - 1);
    set.setRecNo(1);
    QCOMPARE(set.value(set.field(1).name).toString(), expected.at(1).at(1));
    // The duplicate fixture's header repeats 이름, and the second column is reachable only under its
    // altered name.
    if (fixture == u"duplicate")
        QCOMPARE(set.field(1).name, u"이름_2"_s); // the program's name for it, never the file's
    // Every fixture in this table must be judged writable before any edit. The verdict's plain
    // text explains a refusal.
    QVERIFY2(set.writeBackVerdict().writable(), qPrintable(set.writeBackVerdict().plain));

    // Autosave is off so the single explicit save() below is where the file is written.
    set.setAutoSave(false);
    QStringList written; // the record the program writes, as Python should read it
    // A change replaces one value in the mirror. The whole changed record becomes "written", which
    // the "row" helper later turns into the exact bytes expected.
    if (edit == u"change") {
        set.setRecNo(record);
        QVERIFY(set.setValue(set.field(field).name, value).ok());
        QVERIFY(set.post().ok());
        expected[record][field] = value;
        written = expected.at(record);
    } else if (edit == u"append") {
        // The appended record gets a value only in field 0. Python reads the other fields back as
        // empty strings, so the expectation is a header-wide list with only slot 0 filled, placed
        // last.
        set.append();
        QVERIFY(set.setValue(set.field(0).name, value).ok());
        QVERIFY(set.post().ok());
        written = QStringList(header.size(), QString());
        written[0] = value;
        expected.append(written);
    } else {
        // A delete leaves "written" empty; it is never used, because the delete branch returns
        // before the record bytes are built.
        set.setRecNo(record);
        QVERIFY(set.deleteRecord().ok());
        expected.removeAt(record);
    }
    const Status saved = set.save();
    QVERIFY2(saved.ok(), qPrintable(saved.error().message));

    const QByteArray now = readBytes(path);
    // Python reads the file with its own separator and encoding: the edit and nothing else.
    QCOMPARE(pythonRows(path, encoding, delimiter), expected);
    // The BOM must survive on the bom fixture and must not appear on any other.
    QCOMPARE(now.startsWith("\xEF\xBB\xBF"), encoding == u"utf-8-sig");
    // Korean text in CP949 is not valid UTF-8, so decoding the saved file as UTF-8 must hit an
    // error. That shows the written record was not re-encoded as UTF-8.
    if (encoding == u"cp949" && edit != u"delete") {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(now);
        QVERIFY2(utf8.hasError(), "the CP949 list became UTF-8");
    }

    // Line by line: the lines before and after the record are the original's bytes.
    const QList<QByteArray> before = lines(original), after = lines(now);
    // same counts the equal leading lines, and tail the equal trailing lines. tail stops before it
    // reaches lines already counted in same. For a CP949 change of record 2, both files have 4
    // lines, same is 2 and tail is 1, so gone and added each hold just that record's line.
    qsizetype same = 0;
    while (same < before.size() && same < after.size() && before.at(same) == after.at(same))
        ++same;
    qsizetype tail = 0;
    while (tail < before.size() - same && tail < after.size() - same
           && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    QList<QByteArray> gone = before.mid(same, before.size() - same - tail);
    QList<QByteArray> added = after.mid(same, after.size() - same - tail);
    // The header line must always survive unchanged.
    QVERIFY(same >= 1); // the header line
    if (edit == u"append") {
        // A file without a final line break gets one before the new record.
        if (!original.endsWith('\n')) {
            QCOMPARE(gone.size(), 1);
            QVERIFY(!added.isEmpty());
            QCOMPARE(added.takeFirst(), gone.takeFirst() + lineBreak);
        }
        QVERIFY(gone.isEmpty());
    } else {
        // A change or delete replaces exactly the record's own lines: two for the multiline
        // record, one otherwise.
        QCOMPARE(gone.size(), recordLines);
    }
    if (edit == u"delete") {
        // A delete must add nothing, not even a line break.
        QVERIFY2(added.isEmpty(), added.join().constData());
        return;
    }
    // The record in the file's form, exactly as csv.writer makes it there.
    const bool lastWithoutBreak = edit == u"change" && !original.endsWith('\n') && record == expected.size() - 1;
    // When the last record of a file with no final break is changed, the record is still written
    // without a break. lastWithoutBreak is set only then, and expected.size() - 1 is that record's
    // number; for nofinal that is 4 - 1 = 3.
    const QByteArray lb = lastWithoutBreak ? QByteArray() : lineBreak;
    // The helper writes the record with csv.writer in the file's encoding, separator, quoting and
    // break, and prints the bytes as hex so non-UTF-8 bytes pass through stdout. It drops "-sig"
    // from the encoding so no BOM precedes the record.
    const QByteArray hex = python({QStringLiteral("row"), encoding, delimiter, quoteAll ? u"1"_s : u"0"_s,
                                   QString::fromLatin1(lb), QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(written)).toJson(QJsonDocument::Compact))});
    QCOMPARE(added.join(), QByteArray::fromHex(hex));
    QVERIFY2(added.join().endsWith(lb), qPrintable(lineBreakName(lb)));
}

// A UTF-8 list with one line in CP949 reads as UTF-8 with that line named, is not written
// back, and its file stays byte for byte, in either language.
void TestWriteBackText::mixedEncodingsAreNotWritten_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("Korean") << false << u"4번째 줄이 파일의 나머지처럼 UTF-8이 아닙니다"_s << u"4번째 줄"_s;
    // The mixed line is found again in the warning whatever language wrote it.
    QTest::newRow("English") << true << u"line 4 is not UTF-8 like the rest of the file"_s << u"Line 4"_s;
}

void TestWriteBackText::mixedEncodingsAreNotWritten()
{
    QFETCH(bool, english);
    QFETCH(QString, warning);
    QFETCH(QString, verdict);
    // The English translation is installed only for the English row, and the Korean row uses the
    // untranslated text.
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(BuildPaths::resourceDir() + u"/translations/quill_core_a_en.qm"_s));
        QCoreApplication::installTranslator(&translator);
    }
    // The guard removes the translator on every exit path, including a failed check.
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    QTemporaryDir dir;
    const QString path = dir.filePath(u"mixed.csv"_s);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Only the fourth line is in CP949. The lines before and after it are UTF-8, so the reader
    // sees a mostly-UTF-8 file.
    f.write(u"이름,주소\n홍길동,서울\n김철수,부산\n"_s.toUtf8());
    f.write(QByteArray("\xC0\xCC\xBF\xB5\xC8\xF1,\xB4\xEB\xB1\xB8\n")); // 이영희,대구 in CP949
    f.write(u"박지성,수원\n"_s.toUtf8());
    f.close();
    const QByteArray original = readBytes(path);

    // text() takes a 0-based record and field. Row 3 is the UTF-8 line after the mixed one, so the
    // CP949 line still counts as a record.
    auto read = readDataList(path);
    QVERIFY(read.ok());
    QCOMPARE(read.value().text(0, 0), u"홍길동"_s); // the UTF-8 lines read right
    QCOMPARE(read.value().text(3, 1), u"수원"_s);
    QVERIFY2(read.value().warnings.join(u'\n').contains(warning),
             qPrintable(read.value().warnings.join(u'\n')));

    DataSet set;
    QVERIFY(set.open(path).ok());
    QVERIFY(!set.writeBackVerdict().writable());
    QVERIFY2(set.writeBackVerdict().korean.contains(verdict), qPrintable(set.writeBackVerdict().korean));
    set.setAutoSave(false);
    set.setRecNo(1);
    // The edit is accepted in memory and posted; the refusal comes only at save(), and the file
    // keeps every byte.
    QVERIFY(set.setValue(set.field(0).name, u"고친 값"_s).ok());
    QVERIFY(set.post().ok());
    const Status saved = set.save();
    QVERIFY(!saved.ok());
    QVERIFY2(saved.error().message.contains(u"line 4"_s), qPrintable(saved.error().message));
    QCOMPARE(readBytes(path), original);
}

// A character the CP949 file cannot hold is refused by record and field, never written as '?'.
void TestWriteBackText::valueOutsideTheEncodingIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.csv"_s);
    // Starts from the CP949 CRLF fixture.
    python({QStringLiteral("make"), QStringLiteral("cp949"), path});
    const QByteArray original = readBytes(path);
    DataSet set;
    QVERIFY(set.open(path).ok());
    set.setAutoSave(false);
    set.setRecNo(2);
    // The emoji cannot be stored in CP949. setValue and post still succeed, and the value is
    // refused only when the file would be encoded.
    QVERIFY(set.setValue(u"주소"_s, u"부산 😀"_s).ok());
    QVERIFY(set.post().ok());
    const Status saved = set.save();
    QVERIFY(!saved.ok());
    // The refusal names the record and field in both the English and the Korean message, and the
    // file is left as it was.
    QVERIFY2(saved.error().message.contains(u"record 2, field 주소"_s), qPrintable(saved.error().message));
    QVERIFY(saved.error().korean.contains(u"2번째 레코드의 주소 필드"_s));
    QCOMPARE(readBytes(path), original);
}

QTEST_GUILESS_MAIN(TestWriteBackText)
#include "tst_writeback_text.moc"
