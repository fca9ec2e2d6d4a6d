// A SQLite list is written back row by row in place: the databases are made by the sqlite3
// command and read back by it, and only the edited row (plus the one audit row its trigger
// writes) may differ; the schema text, every other row and every rowid stay as they were. The
// database's own rules (triggers that raise, constraints) and other programs (a row they
// changed, a lock they hold, a WAL database they keep open) refuse a save with nothing written.
#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"

#include <QDate>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// The shared schema: items rowids are 3, 5, 9 and 12, so record numbers and rowids differ and the
// next appended rowid is 13. total is a virtual generated column; label is a stored one that is
// also NOT NULL, UNIQUE and CHECKed. Each update or delete of items adds one audit row through a
// trigger, and orders must never change.
const char *const kFixture = R"(
CREATE TABLE items (
  name TEXT NOT NULL DEFAULT '무명',
  qty INTEGER NOT NULL DEFAULT 0 CHECK (qty >= 0),
  price REAL,
  born DATE,
  code TEXT UNIQUE,
  total REAL GENERATED ALWAYS AS (qty * price) VIRTUAL,
  label TEXT GENERATED ALWAYS AS (upper(code) || '-' || qty) STORED NOT NULL UNIQUE CHECK (length(label) > 2)
);
CREATE INDEX items_name ON items(name);
CREATE INDEX items_total ON items(total);
CREATE TABLE audit (at INTEGER PRIMARY KEY, what TEXT, item INTEGER, old TEXT, new TEXT);
CREATE TRIGGER items_updated AFTER UPDATE ON items BEGIN
  INSERT INTO audit(what, item, old, new) VALUES ('update', old.rowid,
    old.name || '/' || old.qty || '/' || ifnull(old.born, '-'), new.name || '/' || new.qty || '/' || ifnull(new.born, '-'));
END;
CREATE TRIGGER items_deleted AFTER DELETE ON items BEGIN
  INSERT INTO audit(what, item, old) VALUES ('delete', old.rowid, old.name);
END;
CREATE TABLE orders (item INTEGER NOT NULL, amount INTEGER);
INSERT INTO items(rowid, name, qty, price, born, code) VALUES
  (3, '홍길동', 2, 1.5, '1990-05-17', 'a'), (5, 'Kim', 7, 2.25, '1991-06-18', 'b'),
  (9, '이순신', 1, NULL, NULL, 'c'), (12, 'Lee', 4, 0.5, '2000-01-01', 'd');
INSERT INTO orders VALUES (5, 10), (9, 3);
)";

// Runs the sqlite3 command on path: options, then statements or dot-commands.
QString sqlite(const QString &path, const QStringList &statements, const QStringList &options = {},
               int *exitCode = nullptr)
{
    // Options come before the path and statements after it, each as its own argument; stdin is
    // closed at once so the command cannot wait for input.
    QProcess p;
    p.start(QStringLiteral("sqlite3"), options + QStringList{path} + statements);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    // A crashed process reports -1 rather than an exit code it never gave.
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Standard output and error are joined, so an error message ends up in the returned text.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

bool makeDatabase(const QString &path, const QString &sql)
{
    // The SQL goes in on stdin; success needs a finish within 30 seconds, exit code 0 and nothing
    // on standard error.
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {path});
    p.write(sql.toUtf8());
    p.closeWriteChannel();
    return p.waitForFinished(30000) && p.exitCode() == 0 && p.readAllStandardError().isEmpty();
}

// A database as the sqlite3 command sees it.
struct DbState {
    // The text of the .schema command, compared whole before and after a save.
    QString schema;
    // Keyed by table name, so one QMap comparison covers every table.
    QMap<QString, QStringList> rows; // SELECT rowid,* of every table, in quote mode
    // Lines of .dump with rowids preserved, so a row that moved to another rowid also shows as a
    // changed line.
    QStringList dump;
};

DbState dbState(const QString &path)
{
    DbState s;
    s.schema = sqlite(path, {QStringLiteral(".schema")});
    // Tables declared WITHOUT ROWID are left out, since SELECT rowid fails on them.
    const QString tables = sqlite(path, {QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                        "AND sql NOT LIKE '%WITHOUT ROWID%' ORDER BY name")});
    // Quote mode prints strings quoted and NULL as NULL, giving lines such as
    // 5,'Kim',7,2.25,'1991-06-18','b',15.75,'B-7'.
    for (const QString &t : tables.split(u'\n', Qt::SkipEmptyParts))
        s.rows[t] = sqlite(path, {QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(t)},
                           {QStringLiteral("-cmd"), QStringLiteral(".mode quote")})
                        .split(u'\n', Qt::SkipEmptyParts);
    s.dump = sqlite(path, {QStringLiteral(".dump --preserve-rowids")}).split(u'\n', Qt::SkipEmptyParts);
    return s;
}

// The lines of b not in a, counted as a multiset.
QStringList linesOnlyIn(QStringList b, const QStringList &a)
{
    // removeOne drops a single occurrence for each line of a, so a line found twice in b and once
    // in a is still returned once.
    for (const QString &line : a)
        b.removeOne(line);
    return b;
}

// Another program holding the database open: a sqlite3 process that has run sql and waits.
class OtherProgram {
public:
    // Starts sqlite3 on path, feeds it sql and keeps stdin open, so a transaction begun there
    // stays open while the test runs.
    bool start(const QString &path, const QString &sql)
    {
        mProcess.start(QStringLiteral("sqlite3"), {path});
        if (!mProcess.waitForStarted(10000))
            return false;
        // The trailing SELECT 'ready' marks that every statement before it has run.
        mProcess.write((sql + QStringLiteral("\nSELECT 'ready';\n")).toUtf8());
        QByteArray out;
        // Waits for the marker to appear; any single wait longer than ten seconds makes start
        // report failure.
        while (!out.contains("ready")) {
            if (!mProcess.waitForReadyRead(10000))
                return false;
            out += mProcess.readAllStandardOutput();
        }
        return true;
    }
    // Closing stdin lets sqlite3 end and drop its connection, along with any lock or open
    // transaction; a process still running after five seconds is killed.
    ~OtherProgram()
    {
        if (mProcess.state() == QProcess::NotRunning)
            return;
        mProcess.closeWriteChannel();
        if (!mProcess.waitForFinished(5000))
            mProcess.kill();
        mProcess.waitForFinished(5000);
    }

private:
    QProcess mProcess;
};

// Builds the cells of one record; QVariantMap keeps its keys sorted, so the test sets the cells in
// name order.
QVariantMap cells(std::initializer_list<std::pair<const char *, QVariant>> values)
{
    QVariantMap map;
    for (const auto &[k, v] : values)
        map.insert(QString::fromLatin1(k), v);
    return map;
}

} // namespace

class TestWriteBackSqlite : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsAreReadWithTheirRowids();
    void onlyTheEditedRowChanges_data();
    void onlyTheEditedRowChanges();
    void anotherProgramsChangeIsNotOverwritten_data();
    void anotherProgramsChangeIsNotOverwritten();
    void listsWithoutRowidsAreReadOnly_data();
    void listsWithoutRowidsAreReadOnly();
};

// Every test drives the sqlite3 command, so without it the whole class is skipped.
void TestWriteBackSqlite::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        QSKIP("the sqlite3 command is not installed");
}

void TestWriteBackSqlite::rowsAreReadWithTheirRowids()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shop.sqlite"));
    // odd has columns named rowid and oid, which leaves _rowid_ as the only name for the real key,
    // set to 40 here.
    QVERIFY(makeDatabase(path, QString::fromUtf8(kFixture)
                                   + QStringLiteral("CREATE TABLE odd (rowid TEXT, oid INTEGER);"
                                                    "INSERT INTO odd(_rowid_, rowid, oid) VALUES (40, 'x', 7);")));
    auto items = readDataList(path, QStringLiteral("items"));
    QVERIFY2(items.ok(), qPrintable(items.error().message));
    // The keys are the rowids, gaps included, not record numbers.
    QCOMPARE(items.value().rowKeys, (QList<qint64>{3, 5, 9, 12}));
    QStringList names;
    for (const DataField &f : items.value().fields)
        names.append(f.name);
    // The generated columns show, with their declared types.
    QCOMPARE(names.join(u','), QStringLiteral("name,qty,price,born,code,total,label"));
    // total is declared REAL and is read as Float.
    QCOMPARE(items.value().fields.at(5).type, FieldType::Float);
    // Row 1 is Kim: qty 7 is read as an integer, and born is read as a date.
    QCOMPARE(items.value().rows.at(1).at(1), QVariant(qlonglong(7)));
    QCOMPARE(items.value().rows.at(1).at(3), QVariant(QDate(1991, 6, 18)));
    // label is generated from code 'b' and qty 7.
    QCOMPARE(items.value().text(1, 6), QStringLiteral("B-7"));
    // Columns named like the rowid: the key is read by the name still free.
    auto odd = readDataList(path, QStringLiteral("odd"));
    QVERIFY2(odd.ok(), qPrintable(odd.error().message));
    QCOMPARE(odd.value().rowKeys, QList<qint64>{40});
    QCOMPARE(odd.value().text(0, 0), QStringLiteral("x"));
    // Both user columns show, and neither is taken for the key.
    QCOMPARE(odd.value().columnCount(), 2);
}

void TestWriteBackSqlite::onlyTheEditedRowChanges_data()
{
    QTest::addColumn<QString>("setup");   // SQL run after the fixture
    QTest::addColumn<QString>("hold");    // SQL another program runs and then keeps the database open
    QTest::addColumn<int>("record");      // 0: a record is appended
    QTest::addColumn<QVariantMap>("values"); // the cells set; empty: the record is deleted
    QTest::addColumn<QString>("row");     // the items row (SELECT rowid,*) after; empty: none
    QTest::addColumn<QString>("audit");   // the audit row the trigger writes; empty: none
    QTest::addColumn<QString>("error");   // empty: saved

    // The setup that switches the database to WAL journaling.
    const QString wal = QStringLiteral("PRAGMA journal_mode=WAL;");
    // A read transaction that OtherProgram keeps open.
    const QString reading = QStringLiteral("BEGIN; SELECT count(*) FROM items;");
    // A trigger that aborts any update pushing qty over 100 with its own message; the test checks
    // for that message in both the English and the Korean error.
    const QString guard = QStringLiteral("CREATE TRIGGER items_guard BEFORE UPDATE ON items WHEN new.qty > 100 "
                                         "BEGIN SELECT RAISE(ABORT, '재고 한도 초과: qty over 100'); END;");
    // Each audit row reads rowid, at, what, item, old, new; at is the INTEGER PRIMARY KEY, so the
    // first audit row starts 1,1. Kim's qty going from 7 to 6 gives total 6 * 2.25 = 13.5 and
    // label B-6.
    QTest::newRow("a number") << QString() << QString() << 2 << cells({{"qty", qlonglong(6)}})
                              << u"5,'Kim',6,2.25,'1991-06-18','b',13.5,'B-6'"_s
                              << u"1,1,'update',5,'Kim/7/1991-06-18','Kim/6/1991-06-18'"_s << QString();
    QTest::newRow("a text") << QString() << QString() << 1 << cells({{"name", QStringLiteral("박지성")}})
                            << u"3,'박지성',2,1.5,'1990-05-17','a',3.0,'A-2'"_s
                            << u"1,1,'update',3,'홍길동/2/1990-05-17','박지성/2/1990-05-17'"_s << QString();
    QTest::newRow("a date") << QString() << QString() << 4 << cells({{"born", QDate(2024, 2, 29)}})
                            << u"12,'Lee',4,0.5,'2024-02-29','d',2.0,'D-4'"_s
                            << u"1,1,'update',12,'Lee/4/2000-01-01','Lee/4/2024-02-29'"_s << QString();
    // born is NULL, so the audit shows it as '-' through ifnull; total becomes 1 * 3.75.
    QTest::newRow("a real into an empty cell") << QString() << QString() << 3 << cells({{"price", 3.75}})
                                               << u"9,'이순신',1,3.75,NULL,'c',3.75,'C-1'"_s
                                               << u"1,1,'update',9,'이순신/1/-','이순신/1/-'"_s << QString();
    // Emptying price makes total NULL too, while the audit text, which leaves out price, stays the
    // same.
    QTest::newRow("a cell emptied") << QString() << QString() << 1 << cells({{"price", QVariant()}})
                                    << u"3,'홍길동',2,NULL,'1990-05-17','a',NULL,'A-2'"_s
                                    << u"1,1,'update',3,'홍길동/2/1990-05-17','홍길동/2/1990-05-17'"_s << QString();
    QTest::newRow("two cells of a record: one update") << QString() << QString() << 2
                                                       << cells({{"qty", qlonglong(0)}, {"code", QStringLiteral("z")}})
                                                       << u"5,'Kim',0,2.25,'1991-06-18','z',0.0,'Z-0'"_s
                                                       << u"1,1,'update',5,'Kim/7/1991-06-18','Kim/0/1991-06-18'"_s
                                                       << QString();
    // The appended row takes rowid 13 and the column defaults for the unset name and qty; no
    // trigger fires on insert, so there is no audit row.
    QTest::newRow("appended, defaults kept") << QString() << QString() << 0
                                             << cells({{"code", QStringLiteral("e")}, {"price", 2.0}})
                                             << u"13,'무명',0,2.0,NULL,'e',0.0,'E-0'"_s << QString() << QString();
    // An empty map deletes record 2 (rowid 5); the delete trigger fills only what, item and old,
    // so new is NULL.
    QTest::newRow("deleted") << QString() << QString() << 2 << QVariantMap() << QString()
                             << u"1,1,'delete',5,'Kim',NULL"_s << QString();
    QTest::newRow("WAL, another program reading") << wal << reading << 2 << cells({{"qty", qlonglong(6)}})
                                                  << u"5,'Kim',6,2.25,'1991-06-18','b',13.5,'B-6'"_s
                                                  << u"1,1,'update',5,'Kim/7/1991-06-18','Kim/6/1991-06-18'"_s << QString();
    // The other program has run a plain read with no BEGIN, so it keeps a connection open but
    // holds no transaction.
    QTest::newRow("WAL, deleted while open elsewhere") << wal << QStringLiteral("SELECT count(*) FROM items;") << 4 << QVariantMap()
                                                       << QString() << u"1,1,'delete',12,'Lee',NULL"_s << QString();
    QTest::newRow("WAL, appended while open elsewhere")
        << wal << QStringLiteral("SELECT count(*) FROM items;") << 0 << cells({{"name", QStringLiteral("새 품목")}, {"qty", qlonglong(1)}, {"code", QStringLiteral("f")}})
        << u"13,'새 품목',1,NULL,NULL,'f',NULL,'F-1'"_s << QString() << QString();
    // From here on, each row names an error the save must report while leaving rows and dump
    // unchanged.
    QTest::newRow("a generated column") << QString() << QString() << 1 << cells({{"total", 99.0}}) << QString()
                                        << QString() << QStringLiteral("total is a generated column");
    QTest::newRow("a CHECK constraint") << QString() << QString() << 1 << cells({{"qty", qlonglong(-1)}})
                                        << QString() << QString() << QStringLiteral("CHECK constraint failed");
    QTest::newRow("a UNIQUE constraint") << QString() << QString() << 1 << cells({{"code", QStringLiteral("b")}})
                                         << QString() << QString() << QStringLiteral("UNIQUE constraint failed: items.code");
    // code is left unset on this appended record, so label's expression is NULL and its NOT NULL
    // constraint is the one named.
    QTest::newRow("NOT NULL without a default") << QString() << QString() << 0 << cells({{"name", QVariant()}, {"qty", qlonglong(1)}})
                                                << QString() << QString() << QStringLiteral("NOT NULL constraint failed: items.label");
    QTest::newRow("a trigger raises") << guard << QString() << 2 << cells({{"qty", qlonglong(500)}}) << QString()
                                      << QString() << QStringLiteral("재고 한도 초과: qty over 100");
    // Without WAL, an open read transaction elsewhere blocks the write; the WAL row above with the
    // same reader saves.
    QTest::newRow("locked by a reader") << QString() << reading << 2 << cells({{"qty", qlonglong(8)}}) << QString()
                                        << QString() << QStringLiteral("keeps the database locked");
    // In WAL a reader does not block the save, but a writer holding BEGIN IMMEDIATE does.
    QTest::newRow("WAL, locked by a writer") << wal << QStringLiteral("BEGIN IMMEDIATE;") << 2
                                             << cells({{"qty", qlonglong(8)}}) << QString() << QString()
                                             << QStringLiteral("keeps the database locked");
}

void TestWriteBackSqlite::onlyTheEditedRowChanges()
{
    QFETCH(QString, setup);
    QFETCH(QString, hold);
    QFETCH(int, record);
    QFETCH(QVariantMap, values);
    QFETCH(QString, row);
    QFETCH(QString, audit);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shop.sqlite"));
    // The setup SQL runs in the same sqlite3 session as the fixture.
    QVERIFY(makeDatabase(path, QString::fromUtf8(kFixture) + setup));
    const DbState before = dbState(path);
    QCOMPARE(before.rows.value(QStringLiteral("items")).size(), 4);

    std::optional<OtherProgram> other;
    if (!hold.isEmpty())
        QVERIFY(other.emplace().start(path, hold));
    DataSet set;
    set.setAutoSave(false);
    const Status opened = set.open(path, QStringLiteral("items"));
    QVERIFY2(opened.ok(), qPrintable(opened.error().message));
    // Every row, the refused ones included, expects a writable list; refusals come only at save().
    QVERIFY2(set.writeBackVerdict().writable(), qPrintable(set.writeBackVerdict().plain));
    qint64 rowid = 13; // the next rowid: what an appended record gets
    if (record == 0) {
        set.append();
    } else {
        set.setRecNo(record);
        // Record numbers map to the fixture's rowids: record 2 is rowid 5.
        rowid = QList<qint64>{3, 5, 9, 12}.at(record - 1);
    }
    if (values.isEmpty()) {
        QVERIFY(set.deleteRecord().ok());
    } else {
        // All cells are set before a single post, and the row editing two cells expects exactly
        // one audit row.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY(set.setValue(it.key(), it.value()).ok());
        QVERIFY(set.post().ok());
    }
    const Status saved = set.save();
    // The other program ends before the read-back, so its connection no longer holds the database
    // while dbState runs.
    other.reset();
    const DbState after = dbState(path);
    // The schema and orders must match whatever happens to items.
    QCOMPARE(after.schema, before.schema);
    QCOMPARE(after.rows.value(QStringLiteral("orders")), before.rows.value(QStringLiteral("orders")));
    if (!error.isEmpty()) {
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error().message.contains(error), qPrintable(saved.error().message));
        QVERIFY(!saved.error().korean.isEmpty());
        // Texts that come from the database itself, the trigger's message and constraint errors,
        // must also appear in the Korean message; the lock message need not.
        if (error.startsWith(u"재고") || error.contains(u"constraint"))
            QVERIFY2(saved.error().korean.contains(error), qPrintable(saved.error().korean));
        // A refused save changes no row of any table and no dump line.
        QCOMPARE(after.rows, before.rows);
        QCOMPARE(after.dump, before.dump);
        return;
    }
    QVERIFY2(saved.ok(), qPrintable(saved.error().message));
    // Every other row with its rowid as it was; the edited one as expected.
    QStringList expected = before.rows.value(QStringLiteral("items"));
    // The pattern must match a whole line, so rowid 5 picks the line starting 5, not one starting
    // 15; an appended rowid 13 matches no line and at stays -1.
    const qsizetype at = expected.indexOf(QRegularExpression(QStringLiteral("%1,.*").arg(rowid)));
    if (at >= 0)
        expected.removeAt(at);
    if (!row.isEmpty())
        expected.append(row);
    // Sorted numerically by the leading rowid, as ORDER BY rowid prints them; a text sort would
    // put 12 before 3.
    std::sort(expected.begin(), expected.end(),
              [](const QString &a, const QString &b) { return a.section(u',', 0, 0).toLongLong() < b.section(u',', 0, 0).toLongLong(); });
    QCOMPARE(after.rows.value(QStringLiteral("items")), expected);
    // Exactly one audit row per edit and deletion, none for an appended record.
    QCOMPARE(after.rows.value(QStringLiteral("audit")), audit.isEmpty() ? QStringList() : QStringList{audit});
    // The dump differs by the edited row and the audit row alone.
    QCOMPARE(linesOnlyIn(before.dump, after.dump).size(), qsizetype(at >= 0 ? 1 : 0));
    QCOMPARE(linesOnlyIn(after.dump, before.dump).size(), qsizetype((row.isEmpty() ? 0 : 1) + (audit.isEmpty() ? 0 : 1)));
    // The list read again shows what the file holds, keys and all.
    QCOMPARE(set.table().rowKeys.size(), set.table().rows.size());
}

void TestWriteBackSqlite::anotherProgramsChangeIsNotOverwritten_data()
{
    QTest::addColumn<bool>("wal");
    QTest::addColumn<QString>("otherSql"); // what another program does after the list was read
    QTest::addColumn<bool>("deleteRecord2");
    QTest::addColumn<QString>("error");    // empty: saved, the other program's change kept

    // In each row, another program changes the file after the list was read; the test then edits
    // or deletes record 2 (rowid 5).
    QTest::newRow("WAL: the edited record changed") << true << u"UPDATE items SET name = 'K' WHERE rowid = 5"_s
                                                    << false << u"another program changed record 2"_s;
    QTest::newRow("WAL: the edited record deleted") << true << u"DELETE FROM items WHERE rowid = 5"_s << false
                                                    << u"another program deleted record 2"_s;
    // The other program's change hits the record this list deletes, so the delete is refused too.
    QTest::newRow("WAL: the deleted record changed") << true << u"UPDATE items SET qty = 70 WHERE rowid = 5"_s << true
                                                     << u"another program changed the record read as number 2"_s;
    // A change to another record does not block the save; both changes must survive.
    QTest::newRow("WAL: another record changed") << true << u"UPDATE items SET name = 'L' WHERE rowid = 12"_s << false
                                                 << QString();
    // Even with StampCheck::Ignore, the change to rowid 5 must be reported and nothing written.
    QTest::newRow("rollback journal, stamp not checked") << false << u"UPDATE items SET price = 9 WHERE rowid = 5"_s
                                                         << false << u"another program changed record 2"_s;
}

void TestWriteBackSqlite::anotherProgramsChangeIsNotOverwritten()
{
    QFETCH(bool, wal);
    QFETCH(QString, otherSql);
    QFETCH(bool, deleteRecord2);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shop.sqlite"));
    QVERIFY(makeDatabase(path, QString::fromUtf8(kFixture) + (wal ? QStringLiteral("PRAGMA journal_mode=WAL;") : QString())));
    // In WAL mode a program keeping the database open keeps the other's change out of the file
    // itself: the file's stamp does not see it.
    std::optional<OtherProgram> holder;
    if (wal)
        QVERIFY(holder.emplace().start(path, QStringLiteral("SELECT count(*) FROM items;")));
    DataSet set;
    set.setAutoSave(false);
    QVERIFY(set.open(path, QStringLiteral("items")).ok());
    int rc = -1;
    // The other change runs in its own sqlite3 process, after open and before any edit.
    sqlite(path, {otherSql}, {}, &rc);
    QCOMPARE(rc, 0);
    // The state with the other change in it is what a refused save must leave.
    const DbState changed = dbState(path);
    set.setRecNo(2);
    if (deleteRecord2) {
        QVERIFY(set.deleteRecord().ok());
    } else {
        QVERIFY(set.setValue(QStringLiteral("code"), QStringLiteral("q")).ok());
        QVERIFY(set.post().ok());
    }
    // WAL runs check the stamp; rollback-journal runs ignore it.
    const Status saved = set.save(wal ? StampCheck::Check : StampCheck::Ignore);
    holder.reset();
    const DbState after = dbState(path);
    if (!error.isEmpty()) {
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error().message.contains(error), qPrintable(saved.error().message));
        QVERIFY(!saved.error().korean.isEmpty());
        // Nothing from this save reaches the file: the dump equals the state right after the other
        // program's change.
        QCOMPARE(after.dump, changed.dump);
        return;
    }
    QVERIFY2(saved.ok(), qPrintable(saved.error().message));
    // Row 12 keeps the other program's name 'L', and row 5 gets code q, which makes label Q-7 and
    // total 7 * 2.25 = 15.75.
    QVERIFY(after.rows.value(QStringLiteral("items")).contains(QStringLiteral("12,'L',4,0.5,'2000-01-01','d',2.0,'D-4'")));
    QVERIFY(after.rows.value(QStringLiteral("items")).contains(QStringLiteral("5,'Kim',7,2.25,'1991-06-18','q',15.75,'Q-7'")));
}

void TestWriteBackSqlite::listsWithoutRowidsAreReadOnly_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("afterOpen"); // SQL another program runs after the list was read
    QTest::addColumn<QString>("reason");
    // Each row gives a list that can be read but not written, and a phrase that both the verdict
    // and the save error must contain.
    QTest::newRow("a view") << u"cheap"_s << QString() << u"cheap is a view"_s;
    QTest::newRow("WITHOUT ROWID") << u"codes"_s << QString() << u"has no rowid"_s;
    // taken uses rowid, _rowid_ and oid as column names, so no name is left for the key, unlike
    // odd in rowsAreReadWithTheirRowids.
    QTest::newRow("every rowid name taken") << u"taken"_s << QString() << u"has no rowid"_s;
    // orders is read while it still exists and dropped afterwards, so the verdict is taken after
    // the drop.
    QTest::newRow("table dropped since read") << u"orders"_s << u"DROP TABLE orders"_s << u"orders is no longer in the database"_s;
}

void TestWriteBackSqlite::listsWithoutRowidsAreReadOnly()
{
    QFETCH(QString, table);
    QFETCH(QString, afterOpen);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shop.sqlite"));
    QVERIFY(makeDatabase(path, QString::fromUtf8(kFixture)
                                   + QStringLiteral("CREATE VIEW cheap AS SELECT name, price FROM items WHERE price < 2;"
                                                    "CREATE TABLE codes (code TEXT PRIMARY KEY, n INTEGER) WITHOUT ROWID;"
                                                    "INSERT INTO codes VALUES ('a', 1), ('b', 2);"
                                                    "CREATE TABLE taken (rowid INTEGER, _rowid_ TEXT, oid TEXT);"
                                                    "INSERT INTO taken VALUES (1, 'x', 'y');")));
    DataSet set;
    set.setAutoSave(false);
    QVERIFY(set.open(path, table).ok());
    // Each list reads with at least one record, so record 1 exists below.
    QVERIFY(set.recordCount() > 0);
    if (!afterOpen.isEmpty()) {
        int rc = -1;
        sqlite(path, {afterOpen}, {}, &rc);
        QCOMPARE(rc, 0);
    }
    // The state after any drop is what the refused save must leave.
    const DbState before = dbState(path);
    const WriteBackVerdict verdict = set.writeBackVerdict();
    QVERIFY(!verdict.writable());
    QVERIFY2(verdict.plain.contains(reason), qPrintable(verdict.plain));
    QVERIFY(!verdict.korean.isEmpty());
    set.setRecNo(1);
    // Editing and posting are accepted even on a read-only list; only save() refuses.
    QVERIFY(set.setValue(set.field(1).name, QStringLiteral("9")).ok());
    QVERIFY(set.post().ok());
    // With the stamp check off, the refusal must still name the verdict's reason.
    const Status saved = set.save(StampCheck::Ignore);
    QVERIFY(!saved.ok());
    QVERIFY2(saved.error().message.contains(reason), qPrintable(saved.error().message));
    // A refused save leaves the dump exactly as it was.
    QCOMPARE(dbState(path).dump, before.dump);
}

QTEST_GUILESS_MAIN(TestWriteBackSqlite)
#include "tst_writeback_sqlite.moc"
