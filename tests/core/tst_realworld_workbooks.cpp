// Excel 2007+ workbooks made by other programs read as openpyxl reads them: the real files of
// tests/data/realworld/xlsx (from Debian packages) and workbooks openpyxl makes here (the 1904
// date system, dates in the header row, a chart sheet before the list, a formatted empty column
// past the list). Dates, date-times and times come out as dates, not serial numbers.
#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"
#include "datalists/WorkbookFiles.h"
#include "datalists/ZipArchive.h"

#include <QDate>
#include <QDateTime>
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

// A fixed interpreter path. initTestCase skips the whole test when it is absent, and runPython
// starts it directly, handing each script over through -c.
const QString Python = QStringLiteral("/usr/bin/python3");

// Prints the worksheets of argv[1] and the cells of argv[2] (or of the first worksheet) as
// openpyxl reads them, each value in the spelling the test compares: dates ISO, times
// HH:MM:SS, integral numbers without ".0", other numbers with 15 significant digits.
const char ReadScript[] = R"PY(
import datetime, json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1], data_only=True, read_only=True)
names = [ws.title for ws in wb.worksheets]
ws = wb[sys.argv[2]] if sys.argv[2] else wb.worksheets[0]
ws.reset_dimensions()
def norm(v):
    if v is None: return ""
    if isinstance(v, bool): return "true" if v else "false"
    if isinstance(v, datetime.datetime):
        v = v + datetime.timedelta(microseconds=500000)
        v = v.replace(microsecond=0)
        s = v.strftime("%Y-%m-%d %H:%M:%S")
        return s[:10] if s.endswith(" 00:00:00") else s
    if isinstance(v, datetime.date): return v.isoformat()
    if isinstance(v, datetime.time): return v.strftime("%H:%M:%S")
    if isinstance(v, float):
        return str(int(v)) if v.is_integer() else format(v, ".15g")
    return str(v)
rows = [[norm(c.value) for c in row] for row in ws.iter_rows()]
width = max([i + 1 for r in rows for i, v in enumerate(r) if v != ""] or [0])
rows = [(r + [""] * width)[:width] for r in rows]
while len(rows) > 1 and not any(rows[-1]): rows.pop()
print(json.dumps({"sheets": names, "rows": rows}))
)PY";

// Makes the workbooks of the cases below in argv[1].
const char MakeScript[] = R"PY(
import datetime, sys, openpyxl
from openpyxl.chart import BarChart, Reference
from openpyxl.styles import PatternFill
from openpyxl.utils.datetime import CALENDAR_MAC_1904
d = sys.argv[1]

wb = openpyxl.Workbook()
wb.epoch = CALENDAR_MAC_1904
ws = wb.active
ws.title = "1904"
ws.append(["day", "moment", "time", "count"])
ws.append([datetime.date(2024, 1, 1), datetime.datetime(2024, 1, 1, 10, 30), datetime.time(11, 30), 3])
ws.append([datetime.date(1904, 1, 2), datetime.datetime(2025, 5, 1, 23, 59, 59), datetime.time(0, 0, 1), 4.5])
ws.append([datetime.date(2025, 5, 1), None, datetime.time(23, 0), 45778])
for row in ws.iter_rows(min_row=2):
    row[0].number_format = "yyyy-mm-dd"
    row[1].number_format = 'dd/mm/yyyy "at" hh:mm:ss'
    row[2].number_format = "h:mm:ss"
wb.save(d + "/dates1904.xlsx")

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Header"
ws.append(["name", datetime.date(2024, 1, 1), "mixed", "flag", 2024.5])
ws["B1"].number_format = "yyyy-mm-dd"
ws.append(["a", 1, datetime.date(2025, 5, 1), True, "[$-409]yyyy"])
ws.append(["b", 2, "text", False, None])
ws.append(["c", 3, 17.25, None, "x"])
ws["C2"].number_format = "[$-F800]dddd, mmmm dd, yyyy"
ws["C4"].number_format = '0.00" days"'
for r in range(1, 6):
    ws.cell(row=r, column=9).fill = PatternFill("solid", fgColor="FFFF00")
wb.save(d + "/dateheader.xlsx")

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Data"
ws.append(["item", "amount"])
for i in range(1, 5):
    ws.append(["item %d" % i, i * 10])
chart = BarChart()
chart.add_data(Reference(ws, min_col=2, min_row=1, max_row=5), titles_from_data=True)
cs = wb.create_chartsheet("Chart", 0)
cs.add_chart(chart)
wb.save(d + "/chartsheet.xlsx")
)PY";

// Writes the zip archives of the zip case below into argv[1] with Python's zipfile, then
// damages the CRC of one member where asked.
const char ZipScript[] = R"PY(
import io, struct, sys, zipfile
path, kind = sys.argv[1], sys.argv[2]
data = ("".join("line %d of the member, \u00e9\n" % i for i in range(5000))).encode()
if kind == "streamed":
    class Pipe(io.RawIOBase):
        def __init__(self): self.out = open(path, "wb")
        def writable(self): return True
        def write(self, b): return self.out.write(b)
        def close(self): self.out.close()
    pipe = Pipe()
    with zipfile.ZipFile(pipe, "w", zipfile.ZIP_DEFLATED) as z:
        with z.open("content.xml", "w") as m: m.write(data)
    pipe.close()
else:
    method = zipfile.ZIP_STORED if kind == "stored" else zipfile.ZIP_DEFLATED
    with zipfile.ZipFile(path, "w", method) as z:
        with z.open("content.xml", "w", force_zip64=(kind == "zip64")) as m: m.write(data)
if kind == "bad crc":
    b = bytearray(open(path, "rb").read())
    info = zipfile.ZipFile(path).getinfo("content.xml")
    good = struct.pack("<I", info.CRC)
    bad = struct.pack("<I", info.CRC ^ 1)
    b = bytearray(bytes(b).replace(good, bad))
    open(path, "wb").write(b)
    try:
        zipfile.ZipFile(path).read("content.xml"); print("read")
    except zipfile.BadZipFile: print("refused")
else:
    print("read" if zipfile.ZipFile(path).read("content.xml") == data else "differs")
sys.stdout.buffer.write(data)
)PY";

// Returns the folder only when it holds a MANIFEST, so an empty string means the real-world files
// are not there, and initTestCase then fails.
QString realWorldDir()
{
    const QString dir = TestPaths::dataDir() + QStringLiteral("/realworld/xlsx");
    return QFile::exists(dir + QStringLiteral("/MANIFEST")) ? dir : QString();
}

// Runs a script with its arguments and returns what it printed to standard output. A run that does
// not finish within 120000 ms, crashes or exits non-zero returns an empty array and puts its
// standard error in problem. A good run leaves problem untouched, so callers pass an empty string
// and test it afterwards. problem must not be null.
QByteArray runPython(const char *script, const QStringList &args, QString *problem)
{
    QProcess p;
    p.start(Python, QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *problem = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return p.readAllStandardOutput();
}

// A value of ours in the spelling ReadScript gives openpyxl's.
QString spelled(const QVariant &v)
{
    // Mirrors ReadScript's norm so both sides compare as strings. Doubles with 15 significant
    // digits make 3.0 read "3", as Python's str(int(v)) does, while 17.25 stays "17.25".
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    // A date-time at midnight drops its time as norm does, so 2024-01-01 00:00:00 reads
    // "2024-01-01".
    case QMetaType::QDateTime: {
        const QString s = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return s.endsWith(QStringLiteral(" 00:00:00")) ? s.left(10) : s;
    }
    // A null value gives the empty string that norm gives for None; other types, whole numbers and
    // text among them, use QVariant's own text.
    default: return v.isNull() ? QString() : v.toString();
    }
}

} // namespace

// mDir lives for the whole run and holds the workbooks MakeScript writes plus the files later
// slots write. mRealWorld is the real-world folder found in initTestCase.
class TestRealWorldWorkbooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAsOpenpyxl_data();
    void readsAsOpenpyxl();
    void dateFieldEditsKeepTheDateSystem();
    void zipArchivesAsPythonReadsThem_data();
    void zipArchivesAsPythonReadsThem();

private:
    QTemporaryDir mDir;
    QString mRealWorld;
};

// QtTest runs this before any slot, so the made/ rows and the 1904 edit find their workbooks in
// mDir. It makes dates1904.xlsx in the 1904 date system, dateheader.xlsx with a date in its header
// and a filled but empty ninth column, and chartsheet.xlsx with a chart sheet placed before its
// worksheet.
void TestRealWorldWorkbooks::initTestCase()
{
    if (!QFile::exists(Python))
        QSKIP("Debian's python3 with openpyxl is needed");
    mRealWorld = realWorldDir();
    QVERIFY2(!mRealWorld.isEmpty(), "tests/data/realworld/xlsx not found above the test program");
    QString problem;
    // Only problem is checked, since MakeScript prints nothing.
    runPython(MakeScript, {mDir.path()}, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestRealWorldWorkbooks::readsAsOpenpyxl_data()
{
    QTest::addColumn<QString>("file");   // in the real-world folder, or "made/NAME" made here
    QTest::addColumn<QString>("sheet");  // empty: the first worksheet
    // Fields whose type is not Text, as "name=Type", and the worksheets the workbook lists
    // (only checked when given).
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("sheets");
    QTest::newRow("deaths: notes above the list, dates of birth") << "deaths.xlsx" << "arts" << QStringList()
                                                                 << QStringList{QStringLiteral("arts"), QStringLiteral("other")};
    QTest::newRow("deaths: second sheet") << "deaths.xlsx" << "other" << QStringList() << QStringList();
    QTest::newRow("datasets: iris") << "datasets.xlsx" << "iris" << QStringList() << QStringList();
    QTest::newRow("datasets: mtcars") << "datasets.xlsx" << "mtcars" << QStringList() << QStringList();
    QTest::newRow("datasets: quakes") << "datasets.xlsx" << "quakes" << QStringList() << QStringList();
    QTest::newRow("type-me 1904: booleans and numbers") << "type-me.xlsx" << "logical_coercion" << QStringList() << QStringList();
    QTest::newRow("type-me 1904: custom date-time code") << "type-me.xlsx" << "date_coercion" << QStringList() << QStringList();
    QTest::newRow("type-me 1904: text column") << "type-me.xlsx" << "text_coercion" << QStringList() << QStringList();
    QTest::newRow("clippy: a date among text") << "clippy.xlsx" << "list-column" << QStringList() << QStringList();
    QTest::newRow("clippy: two-row header") << "clippy.xlsx" << "two-row-header" << QStringList() << QStringList();
    QTest::newRow("made: 1904 dates, date-times and times")
        << "made/dates1904.xlsx" << "" << QStringList{QStringLiteral("day=Date"), QStringLiteral("moment=DateTime")} << QStringList{QStringLiteral("1904")};
    QTest::newRow("made: a date header, mixed column, formatted empty column")
        << "made/dateheader.xlsx" << "Header" << QStringList() << QStringList();
    // openpyxl's worksheets leave the chart sheet out, so the expected list is just Data, and the
    // empty sheet name must read Data.
    QTest::newRow("made: a chart sheet first") << "made/chartsheet.xlsx" << "" << QStringList() << QStringList{QStringLiteral("Data")};
}

void TestRealWorldWorkbooks::readsAsOpenpyxl()
{
    QFETCH(QString, file);
    QFETCH(QString, sheet);
    QFETCH(QStringList, types);
    QFETCH(QStringList, sheets);
    // made/ rows are read from mDir, the others from the real-world folder.
    const QString path = file.startsWith(QStringLiteral("made/")) ? mDir.filePath(file.mid(5))
                                                                 : mRealWorld + u'/' + file;
    QString problem;
    // openpyxl reads the same file first; its JSON gives the worksheet names and every row as
    // strings, with the header row first.
    const QByteArray json = runPython(ReadScript, {path, sheet}, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QJsonObject expected = QJsonDocument::fromJson(json).object();

    auto names = xlsxSheetNames(path);
    QVERIFY2(names.ok(), qPrintable(names.error().message));
    QStringList openpyxlNames;
    for (const QJsonValue &n : expected.value(QStringLiteral("sheets")).toArray())
        openpyxlNames.append(n.toString());
    // Our worksheet names must match openpyxl's in order; a row's own sheets list is a second
    // check where it is given.
    QCOMPARE(names.value(), openpyxlNames);
    if (!sheets.isEmpty())
        QCOMPARE(names.value(), sheets);

    auto read = readDataList(path, sheet);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    const QJsonArray rows = expected.value(QStringLiteral("rows")).toArray();
    QVERIFY(!rows.isEmpty());
    // The first openpyxl row is taken as the header, and its size is the expected number of
    // fields.
    const QJsonArray header = rows.at(0).toArray();
    // As wide as the widest row holding a value: a column of formatted empty cells is none.
    QCOMPARE(t.columnCount(), header.size());
    for (int c = 0; c < header.size(); ++c) {
        // Header cells are trimmed, and a blank one names the field by its position: an empty
        // third header cell gives F3.
        const QString name = header.at(c).toString().trimmed();
        QCOMPARE(t.fields.at(c).name, name.isEmpty() ? QStringLiteral("F%1").arg(c + 1) : name);
    }
    // Every row after the header is one record, so the record count is one less than openpyxl's
    // row count.
    QCOMPARE(t.rowCount(), rows.size() - 1);
    for (int r = 1; r < rows.size(); ++r) {
        const QJsonArray row = rows.at(r).toArray();
        for (int c = 0; c < header.size(); ++c) {
            const QString ours = spelled(t.rows.at(r - 1).value(c));
            // The message numbers rows as the worksheet does, with the header as row 1, so the
            // first record (r = 1) is reported as row 2.
            if (ours != row.at(c).toString())
                QFAIL(qPrintable(QStringLiteral("row %1 field %2: %3, openpyxl %4")
                                     .arg(r + 1).arg(t.fields.at(c).name, ours, row.at(c).toString())));
        }
    }
    // Worksheet rows stay the keys of the records (the write-back finds its cells by them).
    QCOMPARE(t.rowKeys.size(), t.rows.size());
    // With the header in worksheet row 1, record 0 is keyed 2, record 1 is keyed 3, and so on.
    for (int r = 0; r < t.rowKeys.size(); ++r)
        QCOMPARE(t.rowKeys.at(r), qint64(r) + 2);
    QStringList typed;
    for (const DataField &f : t.fields) {
        // Non-Text fields are listed as name=Type in field order and must equal the row's types
        // exactly, so an extra or a missing typed field fails.
        if (f.type != FieldType::Text)
            typed.append(f.name + u'=' + fieldTypeName(f.type));
    }
    QCOMPARE(typed, types);
}

// A Date field read from a 1904 workbook is written back as that workbook counts days: the
// cell keeps its date format and openpyxl reads the new date, every other cell as it was.
void TestRealWorldWorkbooks::dateFieldEditsKeepTheDateSystem()
{
    const QString path = mDir.filePath(QStringLiteral("edited1904.xlsx"));
    // The edit works on a copy so that dates1904.xlsx stays as made. The old copy is removed first
    // because QFile::copy does not overwrite an existing file.
    QFile::remove(path);
    QVERIFY(QFile::copy(mDir.filePath(QStringLiteral("dates1904.xlsx")), path));
    QString problem;
    // openpyxl's reading before the edit is the reference for every cell the edit must leave
    // alone.
    const QByteArray before = runPython(ReadScript, {path, QString()}, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    DataSet set;
    QVERIFY(set.open(path).ok());
    // With auto-save off, nothing is written until the save() below.
    set.setAutoSave(false);
    // Record 2 is the second data row, whose day is 1904-01-02; the reread below finds it at index
    // 1.
    set.setRecNo(2);
    QVERIFY(set.setValue(QStringLiteral("day"), QDate(2030, 2, 3)).ok());
    QVERIFY(set.post().ok());
    const Status saved = set.save();
    QVERIFY2(saved.ok(), qPrintable(saved.error().message));
    const QByteArray after = runPython(ReadScript, {path, QString()}, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The only change allowed in openpyxl's output is that one date's text. "1904-01-02" appears
    // in it just once, in the day column, so any other cell that moved shows up as a difference.
    QCOMPARE(QString::fromUtf8(after), QString::fromUtf8(before).replace(QStringLiteral("\"1904-01-02\""),
                                                                         QStringLiteral("\"2030-02-03\"")));
    auto reread = readDataList(path);
    QVERIFY(reread.ok());
    // Our own reader must give the new value back as a QDate, in a field still typed Date.
    QCOMPARE(reread.value().rows.at(1).at(0), QVariant(QDate(2030, 2, 3)));
    QCOMPARE(reread.value().fields.at(0).type, FieldType::Date);
}

void TestRealWorldWorkbooks::zipArchivesAsPythonReadsThem_data()
{
    // Each kind is passed to ZipScript, which writes kind.zip in that form.
    QTest::addColumn<QString>("kind");
    QTest::newRow("deflated") << "deflated";
    QTest::newRow("stored") << "stored";
    QTest::newRow("ZIP64 records") << "zip64";
    // The pipe object cannot seek, so zipfile writes the member's sizes in a descriptor after its
    // data.
    QTest::newRow("sizes after the data (written to a pipe)") << "streamed";
    QTest::newRow("CRC does not match the data") << "bad crc";
}

// The members of .xlsx and .ods packages are read through minizip: what Python's zipfile reads
// is read alike, and a member whose CRC does not match is refused as zipfile refuses it.
void TestRealWorldWorkbooks::zipArchivesAsPythonReadsThem()
{
    QFETCH(QString, kind);
    const QString path = mDir.filePath(kind + QStringLiteral(".zip"));
    QString problem;
    // ZipScript prints a verdict line (read, refused or differs) followed by the member's bytes as
    // written.
    const QByteArray out = runPython(ZipScript, {path, kind}, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const qsizetype eol = out.indexOf('\n');
    // The split is at the first newline, which ends the verdict; everything after it is the member
    // data.
    const QByteArray verdict = out.left(eol), data = out.mid(eol + 1);
    auto zip = ZipArchive::open(path);
    QVERIFY2(zip.ok(), qPrintable(zip.error().message));
    // Even the damaged archive must list the member; only reading it must fail.
    QVERIFY(zip.value().contains(QStringLiteral("content.xml")));
    auto member = zip.value().read(QStringLiteral("content.xml"));
    if (verdict == "refused") {
        QVERIFY(!member.ok());
        // The message starts with the archive's file name, e.g. "bad crc.zip: the member
        // content.xml is damaged".
        QCOMPARE(member.error().message, kind + QStringLiteral(".zip: the member content.xml is damaged"));
        return;
    }
    // Any other verdict must be "read"; "differs" would mean zipfile itself did not return the
    // data it wrote.
    QCOMPARE(verdict, QByteArray("read"));
    QVERIFY2(member.ok(), qPrintable(member.error().message));
    // The whole member must equal Python's bytes: 5000 lines, each holding a two-byte UTF-8 é.
    QCOMPARE(member.value(), data);
    // In pieces, stopping early when the reader has what it needs.
    QByteArray first;
    // The callback returns false after its first piece to stop the read. readPieces must still
    // report success, and what arrived must be a non-empty prefix of the data.
    QVERIFY(zip.value().readPieces(QStringLiteral("content.xml"), [&first](QByteArrayView piece) {
        first.append(piece);
        return false;
    }));
    QVERIFY(!first.isEmpty() && data.startsWith(first));
    // A name the archive does not hold is an error, not an empty member.
    QVERIFY(!zip.value().read(QStringLiteral("missing.xml")).ok());
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestRealWorldWorkbooks)
#include "tst_realworld_workbooks.moc"
