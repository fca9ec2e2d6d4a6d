// Data lists as print runs read them, held compactly or (text lists) read from the file a
// block at a time: the same fields, values and warnings as the table readers give, in order
// and out of it, and one list shared by the label and barcode roles.
#include "datalists/CompactRecords.h"
#include "datalists/DataListFile.h"
#include "datalists/TextFile.h"
#include "datalists/TextListReader.h"
#include "document/LabelDocument.h"
#include "printing/PrintJob.h"
#include "printing/QuantityField.h"
#include "CaptionFile.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every field, warning and value of the two forms of one list.
void compareLists(const DataTable &table, const CompactRecords &records)
{
    QCOMPARE(records.name, table.name);
    QCOMPARE(records.warnings, table.warnings);
    QCOMPARE(records.fieldCount(), table.columnCount());
    for (int f = 0; f < table.columnCount(); ++f) {
        QCOMPARE(records.fields().at(f).name, table.fields.at(f).name);
        QCOMPARE(records.fields().at(f).type, table.fields.at(f).type);
    }
    QCOMPARE(records.recordCount(), table.rowCount());
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int f = 0; f < table.columnCount(); ++f)
            QCOMPARE(records.text(r, f), table.text(r, f));
    }
}

// The list as a print run reads it from the file: every value in order, then again out of
// order (backwards and by jumps across blocks), as the table reader reads it.
void compareStreamed(const DataTable &table, const QString &path, const QString &tableName = {})
{
    Result<PrintDataList> opened = PrintDataList::open(path, tableName);
    QVERIFY2(opened.ok(), qPrintable(opened.error().message));
    PrintDataList &list = opened.value();
    QCOMPARE(list.fields().size(), table.fields.size());
    for (int f = 0; f < table.columnCount(); ++f)
        QCOMPARE(list.fields().at(f).name, table.fields.at(f).name);
    QCOMPARE(list.table().warnings, table.warnings);
    QCOMPARE(list.recordCount(), table.rowCount());
    const auto sameRecord = [&](int n) {
        QCOMPARE(list.recordNumber(), n);
        for (int f = 0; f < table.columnCount(); ++f)
            QCOMPARE(list.valueAt(f).toString(), table.text(n - 1, f));
        QCOMPARE(list.values().value(table.fields.last().name), table.text(n - 1, table.columnCount() - 1));
    };
    int n = 0;
    for (bool more = list.recordCount() > 0; more; more = list.next()) {
        sameRecord(++n);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(n, table.rowCount());
    QVERIFY(list.valueAt(0).isEmpty()); // past the end
    const int step = qMax(1, table.rowCount() / 40);
    for (int r = table.rowCount(); r >= 1; r -= step) {
        list.moveTo(r);
        sameRecord(r);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(list.status().ok());
    // Every record once when the whole list is walked a block at a time.
    int walked = 0;
    QVERIFY(list.forEachBlock([&](const CompactRecords &block, int first) {
        if (first != walked || block.recordCount() == 0)
            return false;
        walked += block.recordCount();
        return true;
    }));
    QCOMPARE(walked, table.rowCount());
}

// Runs sql on the SQLite database at path with the sqlite3 program; its error text, or empty.
QString runSqlite(const QString &path, const QString &sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {path, sql});
    if (!p.waitForFinished(60000))
        return QStringLiteral("sqlite3 did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError()) + QStringLiteral(" ");
}

// A list of count records, some values quoted across lines, with blank lines and both line
// ends, in encoding (.txt: CP949 when it fits).
QByteArray bigList(int count, bool korean)
{
    QString text = QStringLiteral("ID,NAME,NOTE\r\n");
    for (int i = 1; i <= count; ++i) {
        const QString name = korean ? QStringLiteral("김민준%1").arg(i) : QStringLiteral("name %1").arg(i);
        QString note;
        if (i % 7 == 0)
            note = QStringLiteral("\"%1 line one,\r\nline \"\"two\"\"\n\"").arg(i);
        else if (i % 11 == 0)
            note = QStringLiteral("\"\"");
        else
            note = QString(i % 5, u'x');
        text += QStringLiteral("%1,%2,%3").arg(i).arg(name, note);
        text += i % 3 == 0 ? QStringLiteral("\n") : QStringLiteral("\r\n");
        if (i % 50 == 0)
            text += QStringLiteral("\r\n"); // a blank line
    }
    return korean ? toCp949(text) : text.toUtf8();
}

} // namespace

class TestCompactRecords : public QObject {
    Q_OBJECT
private slots:
    void textListAsTheTableReaderReadsIt_data();
    void textListAsTheTableReaderReadsIt();
    void cp949AfterTheFirstBlockIsReadOnce();
    void textListReadFromTheFileBlockByBlock_data();
    void textListReadFromTheFileBlockByBlock();
    void aListChangedWhileReadGivesAnErrorNotOtherRecords_data();
    void aListChangedWhileReadGivesAnErrorNotOtherRecords();
    void sqliteTableReadFromTheFileBlockByBlock_data();
    void sqliteTableReadFromTheFileBlockByBlock();
    void aSqliteTableChangedWhileReadGivesAnError_data();
    void aSqliteTableChangedWhileReadGivesAnError();
    void quantityFieldOfAListReadFromTheFile();
    void tableValuesAsText();
    void secondListOfTheSameFileSharesTheRecords();
    void quantityCandidatesAsFromTheTable();
};

void TestCompactRecords::textListAsTheTableReaderReadsIt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("plain, BOM") << QByteArray("\xEF\xBB\xBFNAME,ADDR\r\nKim,Seoul\r\nLee,Busan\r\n") << "csv";
    QTest::newRow("quoted commas, quotes and line breaks")
        << QByteArray("NAME,ADDR\n\"Kim, M\",\"1 \"\"A\"\" St\nSeoul\"\n") << "csv";
    QTest::newRow("short and empty values, blank line")
        << QByteArray("A,B,C\n1\n\n,2,\n3,,\n") << "csv";
    QTest::newRow("longer rows get fields and a warning")
        << QByteArray("A,B\n1,2,3,4\n5\n6,7,8\n") << "csv";
    QTest::newRow("empty and repeated names")
        << QByteArray("name,,NAME\nx,y,z\n") << "csv";
    QTest::newRow("Korean UTF-8 without BOM")
        << QByteArray("이름,주소\n김민준,서울특별시 강남구\n") << "txt";
    QTest::newRow("header only") << QByteArray("A,B\n") << "csv";
}

void TestCompactRecords::textListAsTheTableReaderReadsIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.") + suffix);
    writeBytes(path, bytes);
    const Result<DataTable> table = readDataList(path);
    QVERIFY(table.ok());
    const Result<CompactRecords> compact = readDataListCompact(path);
    QVERIFY(compact.ok());
    compareLists(table.value(), compact.value());
    compareStreamed(table.value(), path);
}

// A list whose first MiB is ASCII and whose Korean CP949 text comes later is read as UTF-8
// until the first bad byte and then again as CP949: the records of the first attempt must
// not stay in the store.
void TestCompactRecords::cp949AfterTheFirstBlockIsReadOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    DataTable source;
    source.fields << DataField{QStringLiteral("NAME")} << DataField{QStringLiteral("ADDR")};
    for (int i = 0; i < 80000; ++i)
        source.rows << QVariantList{QStringLiteral("name %1").arg(i), QStringLiteral("street %1").arg(i)};
    source.rows << QVariantList{QStringLiteral("김민준"), QStringLiteral("서울특별시")};
    QVERIFY(writeTextFile(path, source).ok());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > (1 << 20));
    QVERIFY(!file.readAll().startsWith("\xEF\xBB\xBF")); // CP949, not UTF-8
    const Result<CompactRecords> compact = readDataListCompact(path);
    QVERIFY(compact.ok());
    QCOMPARE(compact.value().recordCount(), source.rowCount());
    QCOMPARE(compact.value().text(80000, 0), QStringLiteral("김민준"));
    compareLists(readDataList(path).value(), compact.value());
    compareStreamed(readDataList(path).value(), path);
}

void TestCompactRecords::textListReadFromTheFileBlockByBlock_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    // Blocks hold TextListReader::BlockRecords records: these lists are many blocks long.
    QTest::newRow("UTF-8, quoted line breaks, blank lines") << bigList(2000, false) << "csv";
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + bigList(700, false) << "csv";
    QTest::newRow("CP949 over 1 MiB") << bigList(40000, true) << "txt";
    QByteArray crOnly = bigList(600, false);
    crOnly.replace("\r\n", "\r").replace('\n', '\r');
    QTest::newRow("lone CR line ends") << crOnly << "csv";
    QByteArray feff = "A,B\n";
    for (int i = 0; i < 600; ++i)
        feff += QByteArray("\xEF\xBB\xBF") + QByteArray::number(i) + ",v\n"; // a value starting with U+FEFF
    QTest::newRow("U+FEFF at record starts") << feff << "csv";
    QByteArray longRows = "A,B\n";
    for (int i = 0; i < 600; ++i)
        longRows += i % 97 == 0 ? QByteArray::number(i) + ",b,c,d\n" : QByteArray::number(i) + "\n";
    QTest::newRow("rows longer and shorter than the header") << longRows << "csv";
    QTest::newRow("no final line break") << bigList(300, false).chopped(2) << "csv";
}

void TestCompactRecords::textListReadFromTheFileBlockByBlock()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.") + suffix);
    writeBytes(path, bytes);
    const Result<DataTable> table = readDataList(path);
    QVERIFY2(table.ok(), qPrintable(table.error().message));
    QVERIFY(table.value().rowCount() > TextListReader::BlockRecords);
    compareStreamed(table.value(), path);
}

// The file changes under a list read from it: the blocks read after are refused, and the
// list has no values rather than other records' values.
void TestCompactRecords::aListChangedWhileReadGivesAnErrorNotOtherRecords_data()
{
    QTest::addColumn<QByteArray>("replacement");
    const QByteArray original = bigList(1000, false);
    QTest::newRow("truncated") << original.first(original.size() / 2);
    QByteArray edited = original;
    edited.replace("name 700", "name 70"); // shorter by a byte: the records after move
    QTest::newRow("edited") << edited;
    QTest::newRow("emptied") << QByteArray();
}

void TestCompactRecords::aListChangedWhileReadGivesAnErrorNotOtherRecords()
{
    QFETCH(QByteArray, replacement);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    writeBytes(path, bigList(1000, false));
    Result<PrintDataList> opened = PrintDataList::open(path);
    QVERIFY(opened.ok());
    PrintDataList &list = opened.value();
    QCOMPARE(list.value(QStringLiteral("NAME")), QStringLiteral("name 1"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(replacement);
    file.close();
    // The same time as before, to the second: the size tells.
    list.moveTo(900);
    QVERIFY(!list.status());
    QVERIFY(list.status().error().message.contains(QStringLiteral("바뀌었습니다")));
    QVERIFY(list.status().error().message.contains(path));
    QVERIFY(list.valueAt(1).isEmpty());
    QVERIFY(list.value(QStringLiteral("NAME")).isEmpty());
    list.moveTo(1);
    QVERIFY(list.valueAt(1).isEmpty());
    QVERIFY(!list.status());
}

// Printing each record as often as a field says does not copy the records of a list read
// from its file; a bad quantity is told with its record's number, past the first block too.
// A SQLite table is read by rowid a block at a time, in the order and with the values of a
// whole read: rowids with gaps, negative and far apart, an index SQLite could scan rowids by,
// a column taking the name rowid, and the types SQLite stores. A view and a table without a
// rowid are held whole. The databases are made by the sqlite3 program.
void TestCompactRecords::sqliteTableReadFromTheFileBlockByBlock_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("inBlocks");
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 900) ");
    QTest::newRow("rowid gaps, an index on a column")
        << QStringLiteral("CREATE TABLE 명단(이름 TEXT, 번호 INTEGER);") + numbers
               + QStringLiteral("INSERT INTO 명단 SELECT '김' || i, i % 13 FROM n;"
                                    "DELETE FROM 명단 WHERE rowid % 89 = 0 OR rowid BETWEEN 250 AND 270;"
                                    "CREATE INDEX 번호순 ON 명단(번호);")
        << QString() << true;
    QTest::newRow("integer primary key, negative and far apart")
        << QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);") + numbers
               + QStringLiteral("INSERT INTO t SELECT (i - 450) * 1000003, 'v' || i FROM n;")
        << QString() << true;
    QTest::newRow("a column named rowid")
        << QStringLiteral("CREATE TABLE t(rowid TEXT, _rowid_ TEXT, v INTEGER);") + numbers
               + QStringLiteral("INSERT INTO t SELECT 'r' || (900 - i), 'x', i FROM n;")
        << QString() << true;
    QTest::newRow("types: real, blob, null, date, long text")
        << QStringLiteral("CREATE TABLE t(r REAL, b BLOB, d DATE, ts TIMESTAMP, t TEXT, n NUMERIC);") + numbers
               + QStringLiteral("INSERT INTO t SELECT i / 8.0, CASE WHEN i % 3 = 0 THEN x'00ff' END,"
                                " printf('2024-%02d-%02d', i % 12 + 1, i % 28 + 1), '2024-01-02 03:04:05',"
                                " CASE WHEN i % 5 = 0 THEN NULL ELSE printf('%.*c', i, '가') END, i * 1.5 FROM n;")
        << QString() << true;
    QTest::newRow("view: held whole")
        << QStringLiteral("CREATE TABLE base(v INTEGER);") + numbers
               + QStringLiteral("INSERT INTO base SELECT i FROM n; CREATE VIEW 보기 AS SELECT v * 2 AS w FROM base WHERE v % 2 = 0;")
        << QStringLiteral("보기") << false;
    QTest::newRow("without rowid: held whole")
        << QStringLiteral("CREATE TABLE t(k TEXT PRIMARY KEY, v INTEGER) WITHOUT ROWID;") + numbers
               + QStringLiteral("INSERT INTO t SELECT printf('k%04d', 900 - i), i FROM n;")
        << QString() << false;
}

void TestCompactRecords::sqliteTableReadFromTheFileBlockByBlock()
{
    QFETCH(QString, sql);
    QFETCH(QString, table);
    QFETCH(bool, inBlocks);
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        QSKIP("the sqlite3 program is needed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.sqlite"));
    QCOMPARE(runSqlite(path, sql), QString());
    const Result<DataTable> read = readDataList(path, table);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    QVERIFY(read.value().rowCount() > BlockListReader::BlockRecords);
    Result<PrintDataList> opened = PrintDataList::open(path, table);
    QVERIFY2(opened.ok(), qPrintable(opened.error().message));
    QCOMPARE(opened.value().readsInBlocks(), inBlocks);
    compareStreamed(read.value(), path, table);
}

// The table changes under a list read from it: a block read after is refused rather than
// giving other records or fewer.
void TestCompactRecords::aSqliteTableChangedWhileReadGivesAnError_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("record"); // the record moved to after the change
    QTest::newRow("a block's first record deleted") << QStringLiteral("DELETE FROM t WHERE rowid = 513;") << 600;
    QTest::newRow("a record within a block deleted") << QStringLiteral("DELETE FROM t WHERE rowid = 700;") << 600;
    QTest::newRow("rows added") << QStringLiteral("INSERT INTO t SELECT v FROM t;") << 300;
    QTest::newRow("table emptied") << QStringLiteral("DELETE FROM t;") << 300;
    QTest::newRow("table dropped") << QStringLiteral("DROP TABLE t; CREATE TABLE u(v);") << 300;
}

void TestCompactRecords::aSqliteTableChangedWhileReadGivesAnError()
{
    QFETCH(QString, change);
    QFETCH(int, record);
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        QSKIP("the sqlite3 program is needed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.sqlite"));
    QCOMPARE(runSqlite(path, QStringLiteral("CREATE TABLE t(v TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                            "SELECT i + 1 FROM n WHERE i < 1000) INSERT INTO t SELECT 'v' || i FROM n;")),
             QString());
    Result<PrintDataList> opened = PrintDataList::open(path);
    QVERIFY2(opened.ok(), qPrintable(opened.error().message));
    PrintDataList &list = opened.value();
    QCOMPARE(list.value(QStringLiteral("v")), QStringLiteral("v1"));
    QCOMPARE(runSqlite(path, change), QString());
    list.moveTo(record);
    QVERIFY(!list.status());
    QVERIFY(list.status().error().message.contains(QStringLiteral("바뀌었습니다")));
    QVERIFY(list.status().error().message.contains(path));
    QVERIFY(list.valueAt(0).isEmpty());
}

void TestCompactRecords::quantityFieldOfAListReadFromTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    QByteArray bytes = "NAME,QTY\n";
    int total = 0;
    QStringList expanded; // the names printed: record i i % 3 times
    for (int i = 1; i <= 600; ++i) {
        bytes += "n" + QByteArray::number(i) + ',' + QByteArray::number(i % 3) + '\n';
        total += i % 3;
        for (int k = 0; k < i % 3; ++k)
            expanded << QStringLiteral("n%1").arg(i);
    }
    writeBytes(path, bytes);
    Result<PrintDataLists> lists = openDocumentDataLists(LabelDocument(), path, path);
    QVERIFY(lists.ok());
    QCOMPARE(quantityFieldCandidates(lists.value().label), QStringList{QStringLiteral("QTY")});
    QVERIFY(applyQuantityField(lists.value(), QStringLiteral("qty")));
    PrintDataList &label = lists.value().label;
    QCOMPARE(label.recordCount(), total);
    QCOMPARE(lists.value().barcode.recordCount(), total);
    QCOMPARE(expanded.size(), total);
    int n = 0;
    do {
        QCOMPARE(label.value(QStringLiteral("NAME")), expanded.at(n++));
    } while (label.next());
    QCOMPARE(n, total);
    label.moveTo(total);
    QCOMPARE(label.value(QStringLiteral("NAME")), QStringLiteral("n599"));

    bytes.replace("n400,1", "n400,x");
    writeBytes(path, bytes);
    Result<PrintDataLists> bad = openDocumentDataLists(LabelDocument(), path);
    QVERIFY(bad.ok());
    QCOMPARE(quantityFieldCandidates(bad.value().label), QStringList());
    const Status refused = applyQuantityField(bad.value(), QStringLiteral("QTY"));
    QVERIFY(!refused);
    QVERIFY(refused.error().message.contains(QStringLiteral("400번째")));
}

void TestCompactRecords::tableValuesAsText()
{
    DataTable table;
    table.name = QStringLiteral("t");
    table.warnings << QStringLiteral("w");
    table.fields << DataField{QStringLiteral("N"), FieldType::Integer}
                 << DataField{QStringLiteral("T")} << DataField{QStringLiteral("B"), FieldType::Binary};
    table.rows << QVariantList{42, QStringLiteral("a"), QByteArray("\x01\x02")}
               << QVariantList{QVariant(), QString()} // a short row with a null and an empty cell
               << QVariantList{7, QStringLiteral("한글"), QVariant()};
    const CompactRecords records(table);
    compareLists(table, records);
    QCOMPARE(records.text(0, 2), QStringLiteral("(binary)"));
    QVERIFY(records.value(1, 2).isEmpty());
    QVERIFY(records.value(3, 0).isEmpty());
    QVERIFY(records.value(0, 3).isEmpty());
    QCOMPARE(records.fieldIndex(QStringLiteral("t")), 1);
    // Back to a table: empty cells are null, as readers leave them.
    const DataTable back = records.toTable();
    QCOMPARE(back.rowCount(), 3);
    QVERIFY(back.rows.at(1).at(0).isNull());
    QVERIFY(back.rows.at(1).at(2).isNull());
    QCOMPARE(back.text(2, 1), QStringLiteral("한글"));
}

void TestCompactRecords::secondListOfTheSameFileSharesTheRecords()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    writeBytes(path, "NAME,CODE\nKim,1\nLee,2\nPark,3\n");
    const QString other = dir.filePath(QStringLiteral("other.csv"));
    writeBytes(other, "NAME,CODE\nChoi,9\n");
    Result<PrintDataList> first = openPrintDataList({}, path, {});
    QVERIFY(first.ok());
    first.value().moveTo(3);
    Result<PrintDataList> second = openSecondDataList(first.value(), {path, {}}, {}, path, {});
    QVERIFY(second.ok());
    // The file is read (and indexed) once; each list keeps its own position.
    QVERIFY(second.value().sharesRecordsWith(first.value()));
    QCOMPARE(second.value().recordNumber(), 1);
    QCOMPARE(first.value().recordNumber(), 3);
    QCOMPARE(second.value().valueAt(second.value().fieldIndex(QStringLiteral("name"))).toString(),
             QStringLiteral("Kim"));
    QVERIFY(second.value().next());
    QCOMPARE(first.value().value(QStringLiteral("NAME")), QStringLiteral("Park"));
    QCOMPARE(second.value().value(QStringLiteral("NAME")), QStringLiteral("Lee"));
    // Another file (or a spec naming another one) is opened on its own.
    Result<PrintDataList> third = openSecondDataList(first.value(), {path, {}}, other, path, {});
    QVERIFY(third.ok());
    QCOMPARE(third.value().recordCount(), 1);
    QCOMPARE(third.value().value(QStringLiteral("NAME")), QStringLiteral("Choi"));
    QVERIFY(!third.value().sharesRecordsWith(first.value()));
}

void TestCompactRecords::quantityCandidatesAsFromTheTable()
{
    DataTable table;
    table.fields << DataField{QStringLiteral("NAME")} << DataField{QStringLiteral("QTY")}
                 << DataField{QStringLiteral("N"), FieldType::Integer}
                 << DataField{QStringLiteral("MIXED")} << DataField{QStringLiteral("EMPTY")};
    table.rows << QVariantList{QStringLiteral("a"), QStringLiteral(" 2 "), 1, QStringLiteral("3"), QVariant()}
               << QVariantList{QStringLiteral("b"), QString(), 2, QStringLiteral("x"), QString()}
               << QVariantList{QStringLiteral("c"), QStringLiteral("4.0"), QVariant(), QStringLiteral("1")};
    const QStringList expected{QStringLiteral("QTY"), QStringLiteral("N")};
    QCOMPARE(quantityFieldCandidates(table), expected);
    QCOMPARE(quantityFieldCandidates(CompactRecords(table)), expected);
}

QTEST_GUILESS_MAIN(TestCompactRecords)
#include "tst_compact_records.moc"
