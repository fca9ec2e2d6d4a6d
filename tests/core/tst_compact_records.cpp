// Data lists held compactly for printing: the same fields, values and warnings as the table
// readers give, and one list shared by the label and barcode roles.
#include "datalists/CompactRecords.h"
#include "datalists/DataListFile.h"
#include "datalists/TextFile.h"
#include "printing/PrintJob.h"
#include "printing/QuantityField.h"

#include <QFile>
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

} // namespace

class TestCompactRecords : public QObject {
    Q_OBJECT
private slots:
    void textListAsTheTableReaderReadsIt_data();
    void textListAsTheTableReaderReadsIt();
    void cp949AfterTheFirstBlockIsReadOnce();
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
    // The same characters in memory, read once; each list keeps its own position.
    QCOMPARE(second.value().records().value(0, 0).data(), first.value().records().value(0, 0).data());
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
