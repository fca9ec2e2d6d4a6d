// Lists are read by what their files hold, whatever they are named: a SQLite database named
// .db (Paradox's extension), .sqlite3 or .gpkg, a workbook saved as .csv, a dBase table named
// in capitals and text lists named .tsv or without a list's extension. Each file is made by an
// independent writer (the sqlite3 command, openpyxl, python3-dbf) and the value read must be
// the one written.
#include "datalists/DataListFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;

class TestDataListSniff : public QObject {
    Q_OBJECT
private slots:
    void readByContent_data();
    void readByContent();
    void namesStillDecideNewFiles();

private:
    QTemporaryDir mDir;
};

namespace {

bool run(const QString &program, const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

void TestDataListSniff::readByContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("maker");   // sqlite | xlsx | dbf | text
    QTest::addColumn<int>("format");
    QTest::newRow("SQLite named .db") << "list.db" << "sqlite" << int(DataListFormat::Sqlite);
    QTest::newRow("SQLite named .sqlite3") << "list.sqlite3" << "sqlite" << int(DataListFormat::Sqlite);
    QTest::newRow("SQLite named .gpkg") << "list.gpkg" << "sqlite" << int(DataListFormat::Sqlite);
    QTest::newRow("workbook named .csv") << "book.csv" << "xlsx" << int(DataListFormat::ExcelXml);
    QTest::newRow("dBase named .DBF") << "TABLE.DBF" << "dbf" << int(DataListFormat::Dbase);
    QTest::newRow("text named .tsv") << "list.tsv" << "text" << int(DataListFormat::Text);
    QTest::newRow("text named .dat") << "list.dat" << "text" << int(DataListFormat::Text);
}

void TestDataListSniff::readByContent()
{
    QFETCH(QString, name);
    QFETCH(QString, maker);
    QFETCH(int, format);
    QVERIFY(mDir.isValid());
    const QString path = mDir.filePath(name);
    QFile::remove(path);
    const QString python = QStringLiteral("/usr/bin/python3");
    if (maker == u"sqlite") {
        QVERIFY(run(QStringLiteral("sqlite3"), {path},
                    "CREATE TABLE people(name TEXT, city TEXT); INSERT INTO people VALUES('홍길동','서울');"));
    } else if (maker == u"xlsx") {
        QVERIFY(run(python, {QStringLiteral("-c"),
                             QStringLiteral("import openpyxl,sys\nwb=openpyxl.Workbook()\nws=wb.active\n"
                                            "ws.title='people'\nws.append(['name','city'])\n"
                                            "ws.append(['홍길동','서울'])\nwb.save(sys.argv[1])"),
                             path}));
    } else if (maker == u"dbf") {
        const QString made = path.chopped(4) + QStringLiteral(".dbf");
        QVERIFY(run(python, {QStringLiteral("-c"),
                             QStringLiteral("import dbf,sys\nt=dbf.Table(sys.argv[1],'name C(20); city C(20)',"
                                            "codepage='cp949')\nt.open(dbf.READ_WRITE)\n"
                                            "t.append(('홍길동','서울'))\nt.close()"),
                             made}));
        QVERIFY(QFile::rename(made, path));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("name,city\n홍길동,서울\n").toUtf8());
    }
    QCOMPARE(int(dataListFormat(path)), format);
    auto table = readDataList(path, hasNamedTables(DataListFormat(format)) ? QStringLiteral("people") : QString());
    QVERIFY2(table, qPrintable(table.error().message));
    QCOMPARE(table.value().rowCount(), 1);
    const int city = table.value().fieldIndex(QStringLiteral("city"));
    QVERIFY(city >= 0);
    QCOMPARE(table.value().text(0, city).trimmed(), QStringLiteral("서울"));
}

void TestDataListSniff::namesStillDecideNewFiles()
{
    // Files that do not exist yet (targets of a conversion) take their extension's format.
    QCOMPARE(dataListFormat(mDir.filePath(QStringLiteral("new.db"))), DataListFormat::Paradox);
    QCOMPARE(dataListFormat(mDir.filePath(QStringLiteral("new.sqlite3"))), DataListFormat::Sqlite);
    QCOMPARE(dataListFormat(mDir.filePath(QStringLiteral("new.tsv"))), DataListFormat::Text);
    QCOMPARE(dataListFormat(mDir.filePath(QStringLiteral("new.xyz"))), DataListFormat::None);
}

QTEST_GUILESS_MAIN(TestDataListSniff)
#include "tst_datalists_sniff.moc"
