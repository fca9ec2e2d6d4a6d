// A long list opened in a dataset is read as it is looked at, not whole: a SQLite table made by
// the sqlite3 program and the CSV that program exports from it (both past the size from which
// lists open lazily) show the values a whole read gives, in every block; an edit reads the list
// whole and writes back only the edited value; a list another program changed since it was
// shown is shown again and the change refused, never written into another record.
#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;

namespace {

constexpr int Rows = 60000;

QByteArray sqlite(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        qWarning("sqlite3: %s", p.readAllStandardError().constData());
        return QByteArray("(failed)");
    }
    return p.readAllStandardOutput();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestDataSetLazy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsWhatAWholeReadShows_data();
    void showsWhatAWholeReadShows();
    void anEditWritesOnlyTheEditedValue_data();
    void anEditWritesOnlyTheEditedValue();
    void aListChangedSinceShownIsShownAgain_data();
    void aListChangedSinceShownIsShownAgain();

private:
    QString copyOf(const QString &source, const QString &name);
    QTemporaryDir mDir;
    QString mDatabase;
    QString mCsv;
};

void TestDataSetLazy::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        QSKIP("the sqlite3 program is needed");
    mDatabase = mDir.filePath(QStringLiteral("회원.sqlite"));
    const QString make = QStringLiteral(
        "CREATE TABLE 회원(번호 INTEGER, 이름 TEXT, 주소 TEXT, 가입 DATE, 점수 REAL);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
        " INSERT INTO 회원 SELECT i, '이름' || i, '서울특별시 종로구 세종대로 ' || (i % 300) || '번길, ' || i || '호',"
        " CASE WHEN i % 7 THEN printf('2023-%02d-%02d', i % 12 + 1, i % 28 + 1) END, i / 4.0 FROM n;"
        "DELETE FROM 회원 WHERE rowid % 101 = 0;").arg(Rows);
    QCOMPARE(sqlite({mDatabase, make}), QByteArray());
    mCsv = mDir.filePath(QStringLiteral("회원.csv"));
    QFile csv(mCsv);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write(sqlite({QStringLiteral("-csv"), QStringLiteral("-header"), mDatabase, QStringLiteral("SELECT * FROM 회원")}));
    csv.close();
    QVERIFY(DataSet::opensLazily(mDatabase));
    QVERIFY(DataSet::opensLazily(mCsv));
}

QString TestDataSetLazy::copyOf(const QString &source, const QString &name)
{
    const QString path = mDir.filePath(name);
    QFile::remove(path);
    return QFile::copy(source, path) ? path : QString();
}

void TestDataSetLazy::showsWhatAWholeReadShows_data()
{
    QTest::addColumn<bool>("isSqlite");
    QTest::newRow("SQLite table") << true;
    QTest::newRow("CSV") << false;
}

void TestDataSetLazy::showsWhatAWholeReadShows()
{
    QFETCH(bool, isSqlite);
    const QString path = isSqlite ? mDatabase : mCsv;
    const Result<DataTable> whole = readDataList(path);
    QVERIFY2(whole.ok(), qPrintable(whole.error().message));
    DataSet set;
    QVERIFY(set.open(path).ok());
    QVERIFY(set.isLazy());
    QCOMPARE(set.recordCount(), whole.value().rowCount());
    QCOMPARE(set.header().columnCount(), whole.value().columnCount());
    for (int f = 0; f < whole.value().columnCount(); ++f)
        QCOMPARE(set.header().fields.at(f).name, whole.value().fields.at(f).name);
    // Across block boundaries and to the end, out of order; values of the whole read's types.
    const int last = whole.value().rowCount() - 1;
    for (int row : {last, 0, 1, 255, 256, 257, 511, 512, last / 2, last - 256, last - 1}) {
        QCOMPARE(set.rowValues(row), whole.value().rows.at(row));
        QVERIFY(set.isLazy());
    }
    QVERIFY(set.rowValues(last + 1).isEmpty());
    set.setRecNo(last + 1);
    QCOMPARE(set.asText(QStringLiteral("이름")), whole.value().text(last, 1));
    QVERIFY(set.locate(QStringLiteral("이름"), QStringLiteral("이름59000")));
    QCOMPARE(set.rowValues(set.recNo() - 1), whole.value().rows.at(set.recNo() - 1));
    QVERIFY(!set.hasUnsavedChanges());
    QVERIFY(set.writeBackVerdict().writable());
    QVERIFY(set.isLazy());
}

void TestDataSetLazy::anEditWritesOnlyTheEditedValue_data()
{
    QTest::addColumn<bool>("isSqlite");
    QTest::addColumn<int>("recNo");
    QTest::addColumn<QString>("value");
    QTest::newRow("SQLite, a record of a later block") << true << 40000 << QStringLiteral("홍길동");
    QTest::newRow("SQLite, the last record") << true << -1 << QStringLiteral("끝");
    QTest::newRow("CSV, a record of a later block") << false << 40000 << QStringLiteral("홍길동");
    QTest::newRow("CSV, the first record, longer") << false << 1 << QStringLiteral("김, 아주 긴 이름");
}

void TestDataSetLazy::anEditWritesOnlyTheEditedValue()
{
    QFETCH(bool, isSqlite);
    QFETCH(int, recNo);
    QFETCH(QString, value);
    const QString path = copyOf(isSqlite ? mDatabase : mCsv, isSqlite ? QStringLiteral("edit.sqlite") : QStringLiteral("edit.csv"));
    QVERIFY(!path.isEmpty());
    const QByteArray before = isSqlite ? sqlite({path, QStringLiteral(".dump")}) : fileBytes(path);
    DataSet set;
    set.setAutoSave(false);
    QVERIFY(set.open(path).ok());
    QVERIFY(set.isLazy());
    set.setRecNo(recNo < 0 ? set.recordCount() : recNo);
    const QString old = set.asText(QStringLiteral("이름"));
    QVERIFY(old.startsWith(QStringLiteral("이름")));
    QVERIFY(set.setValue(QStringLiteral("이름"), value).ok());
    QVERIFY(set.post().ok());
    QVERIFY(!set.isLazy()); // read whole for the change
    QVERIFY(set.hasUnsavedChanges());
    const Status saved = set.save();
    QVERIFY2(saved.ok(), qPrintable(saved.error().message));
    // Each old name is unique in the list: SQLite's dump is what it was with that value
    // replaced; the CSV keeps every line but the edited record's, which holds the new value
    // (in the quoting the writer keeps to) where the old one was.
    const QByteArray quotedOld = "\"" + old.toUtf8() + "\"";
    if (isSqlite) {
        QByteArray expected = before;
        expected.replace("'" + old.toUtf8() + "'", "'" + value.toUtf8() + "'");
        QVERIFY(expected != before);
        QCOMPARE(sqlite({path, QStringLiteral(".dump")}), expected);
    } else {
        const QList<QByteArray> was = before.split('\n');
        const QList<QByteArray> now = fileBytes(path).split('\n');
        QCOMPARE(now.size(), was.size());
        int changedLines = 0;
        for (int i = 0; i < was.size(); ++i) {
            if (now.at(i) == was.at(i))
                continue;
            ++changedLines;
            QVERIFY(was.at(i).contains("," + quotedOld + ","));
            QVERIFY(now.at(i).contains(",\"" + value.toUtf8() + "\","));
            QCOMPARE(readDataList(path).value().rows.at(i - 1).value(1).toString(), value);
        }
        QCOMPARE(changedLines, 1);
    }
    // Read again after the save, lazily, with the new value.
    QVERIFY(set.isLazy());
    set.setRecNo(recNo < 0 ? set.recordCount() : recNo);
    QCOMPARE(set.asText(QStringLiteral("이름")), value);
}

void TestDataSetLazy::aListChangedSinceShownIsShownAgain_data()
{
    QTest::addColumn<bool>("isSqlite");
    QTest::addColumn<bool>("wal"); // another program holds the database open in WAL mode
    QTest::newRow("SQLite: a record shown deleted") << true << false;
    // The change stays in the -wal file while the other program holds the database: the
    // file's stamp does not show it, the records do.
    QTest::newRow("SQLite in WAL mode, held open: a record shown deleted") << true << true;
    QTest::newRow("CSV: a record shown changed") << false << false;
}

void TestDataSetLazy::aListChangedSinceShownIsShownAgain()
{
    QFETCH(bool, isSqlite);
    QFETCH(bool, wal);
    const QString path = copyOf(isSqlite ? mDatabase : mCsv, isSqlite ? QStringLiteral("other.sqlite") : QStringLiteral("other.csv"));
    QProcess holder;
    if (wal) {
        QCOMPARE(sqlite({path, QStringLiteral("PRAGMA journal_mode=WAL")}), QByteArray("wal\n"));
        holder.start(QStringLiteral("sqlite3"), {path});
        QVERIFY(holder.waitForStarted(10000));
        holder.write("SELECT count(*) > 0 FROM 회원;\n");
        QVERIFY(holder.waitForReadyRead(10000));
    }
    const auto release = qScopeGuard([&] {
        holder.closeWriteChannel();
        holder.waitForFinished(10000);
    });
    DataSet set;
    set.setAutoSave(false);
    QVERIFY(set.open(path).ok());
    QVERIFY(set.isLazy());
    QCOMPARE(set.rowValues(9).value(1).toString(), QStringLiteral("이름10"));
    QCOMPARE(set.rowValues(10).value(1).toString(), QStringLiteral("이름11"));
    // Another program: the record shown tenth is deleted (SQLite) or renamed (CSV).
    if (isSqlite) {
        QCOMPARE(sqlite({path, QStringLiteral("DELETE FROM 회원 WHERE 번호 = 10")}), QByteArray());
    } else {
        QByteArray bytes = fileBytes(path);
        bytes.replace(",\"이름10\",", ",\"바뀜10\",");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    if (wal)
        QVERIFY(QFile::exists(path + QStringLiteral("-wal")));
    const QByteArray changed = isSqlite ? sqlite({path, QStringLiteral(".dump")}) : fileBytes(path);
    // The user edits the tenth record as shown: refused, and the list shows the file as it is.
    set.setRecNo(10);
    const Status edited = set.setValue(QStringLiteral("주소"), QStringLiteral("부산"));
    QVERIFY(!edited.ok());
    QVERIFY2(edited.error().korean.contains(QStringLiteral("다른 프로그램")), qPrintable(edited.error().korean));
    QCOMPARE(set.state(), DataSet::State::Browse);
    QCOMPARE(set.rowValues(9).value(1).toString(), isSqlite ? QStringLiteral("이름11") : QStringLiteral("바뀜10"));
    QVERIFY(!set.hasUnsavedChanges());
    QVERIFY(set.save().ok());
    QCOMPARE(isSqlite ? sqlite({path, QStringLiteral(".dump")}) : fileBytes(path), changed);
    // Made again on the list as it is now, the change is written to the record it shows.
    set.setRecNo(10);
    QVERIFY(set.setValue(QStringLiteral("주소"), QStringLiteral("부산")).ok());
    QVERIFY(set.post().ok());
    const Status saved = set.save();
    QVERIFY2(saved.ok(), qPrintable(saved.error().message));
    const Result<DataTable> now = readDataList(path);
    QVERIFY(now.ok());
    QCOMPARE(now.value().text(9, 1), isSqlite ? QStringLiteral("이름11") : QStringLiteral("바뀜10"));
    QCOMPARE(now.value().text(9, 2), QStringLiteral("부산"));
}

QTEST_GUILESS_MAIN(TestDataSetLazy)
#include "tst_dataset_lazy.moc"
