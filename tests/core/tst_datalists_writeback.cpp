// Nothing a user put in a list is lost: memo, BCD and BLOB fields are read in full, a list is
// written back only when every field survives, and an edit keeps every other value. The
// fixtures are made with shapelib and pxlib directly (and the memo files byte by byte), so
// they hold field types the program's own writers never make.
#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"
#include "datalists/FileSupport.h"
#include "datalists/ManagerRules.h"
#include "datalists/WriteBack.h"
#include "CaptionFile.h"

#include "ListFixtures.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>
#include "TestPaths.h"

using namespace quill;
using namespace listfixtures;

namespace {

// Every value of a list as text, by row and field, and its field types.
QStringList snapshot(const DataTable &t)
{
    QStringList values;
    for (const DataField &f : t.fields)
        values.append(f.name + u':' + fieldTypeName(f.type));
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c)
            values.append(t.text(r, c));
    return values;
}

// The schema text of every table, index and trigger of a SQLite file, and every row of its
// tables with each value's storage class, read with a connection of its own.
QStringList sqliteContents(const QString &path)
{
    QStringList contents;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        if (!db.open())
            return {QStringLiteral("cannot open")};
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
        while (q.next())
            contents << q.value(0).toString() + u' ' + q.value(1).toString() + u' ' + q.value(2).toString();
        for (const QString &table : {QStringLiteral("people"), QStringLiteral("other")}) {
            q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
            QStringList rows;
            while (q.next()) {
                QStringList row;
                for (int i = 0; i < q.record().count(); ++i) {
                    const QVariant v = q.value(i);
                    row << (v.isNull() ? QStringLiteral("NULL")
                                       : QString::fromLatin1(v.metaType().name()) + u':' + v.toString());
                }
                rows << table + u' ' + row.join(u'|');
            }
            contents << rows;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return contents;
}

} // namespace

class TestDataListWriteBack : public QObject {
    Q_OBJECT
private slots:
    void memoFieldsAreRead_data();
    void memoFieldsAreRead();
    void damagedMemoFilesGiveEmptyValues_data();
    void damagedMemoFilesGiveEmptyValues();
    void memoListIsWrittenForItsOtherFields();
    void paradoxBcdMemoAndBlobAreRead();
    void paradoxBlobOutsideItsFileIsEmpty_data();
    void paradoxBlobOutsideItsFileIsEmpty();
    void editKeepsEveryOtherValue_data();
    void editKeepsEveryOtherValue();
    void valuesAFormatCannotHoldAreRefused_data();
    void valuesAFormatCannotHoldAreRefused();
    void sqliteKeepsItsSchema_data();
    void sqliteKeepsItsSchema();
    void fullDiskKeepsTheOldFile();
    void sharedFixturesCopyWithoutLoss_data();
    void sharedFixturesCopyWithoutLoss();
};

void TestDataListWriteBack::memoFieldsAreRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("dBase III, CP949") << int(MemoKind::DbaseIII) << false;
    QTest::newRow("dBase III, UTF-8") << int(MemoKind::DbaseIII) << true;
    QTest::newRow("dBase IV, CP949") << int(MemoKind::DbaseIV) << false;
    QTest::newRow("dBase IV, UTF-8") << int(MemoKind::DbaseIV) << true;
    QTest::newRow("FoxPro, CP949") << int(MemoKind::FoxPro) << false;
}

void TestDataListWriteBack::memoFieldsAreRead()
{
    QFETCH(int, kind);
    QFETCH(bool, utf8);
    QTemporaryDir dir;
    const QString path = memoTable(dir.path(), MemoKind(kind), utf8);
    QVERIFY(!path.isEmpty());
    auto read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    QVERIFY2(t.warnings.isEmpty(), qPrintable(t.warnings.join(u'\n')));
    const int note = t.fieldIndex(QStringLiteral("NOTE"));
    QVERIFY(note >= 0);
    QCOMPARE(t.fields.at(note).type, FieldType::Memo);
    QCOMPARE(t.text(0, note), kMemoKorean); // the memo, not its block number
    QCOMPARE(t.text(1, note), kMemoLong);   // longer than one block
    QCOMPARE(t.text(2, note), QString());
    QCOMPARE(t.text(0, 0), QStringLiteral("김민준"));
    QCOMPARE(t.text(1, 2), QStringLiteral("13.5"));
}

void TestDataListWriteBack::damagedMemoFilesGiveEmptyValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("memo"); // the memo file's bytes; empty: no memo file
    QTest::addColumn<QString>("warning");
    QList<quint32> blocks;
    const QByteArray good4 = memoFile(MemoKind::DbaseIV, {"abc", "def"}, &blocks);
    QByteArray hugeLength = good4;
    hugeLength.replace(512 + 4, 4, le32(0x7FFFFFF0u));
    QTest::newRow("dBase IV length beyond the file") << int(MemoKind::DbaseIV) << hugeLength << QStringLiteral("의 끝을 넘습니다");
    QTest::newRow("blocks beyond the file") << int(MemoKind::DbaseIV) << good4.left(512 + 8) << QStringLiteral("밖에 있습니다");
    blocks.clear();
    QByteArray fox = memoFile(MemoKind::FoxPro, {"abc", "def"}, &blocks);
    fox.replace(64 * 8 + 4, 4, be32(0xFFFFFFFFu));
    QTest::newRow("FoxPro length beyond the file") << int(MemoKind::FoxPro) << fox << QStringLiteral("의 끝을 넘습니다");
    QTest::newRow("memo file too short") << int(MemoKind::DbaseIII) << QByteArray(100, 'x') << QStringLiteral("너무 짧아");
    QTest::newRow("no memo file") << int(MemoKind::DbaseIII) << QByteArray() << QStringLiteral("메모 파일(.dbt 또는 .fpt)이 없습니다");
}

void TestDataListWriteBack::damagedMemoFilesGiveEmptyValues()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, memo);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString path = memoTable(dir.path(), MemoKind(kind), false);
    const QString memoPath = dir.filePath(MemoKind(kind) == MemoKind::FoxPro ? QStringLiteral("people.fpt")
                                                                             : QStringLiteral("people.dbt"));
    if (memo.isEmpty())
        QVERIFY(QFile::remove(memoPath));
    else
        writeBytes(memoPath, memo);
    auto read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    QCOMPARE(t.rowCount(), 3);
    QCOMPARE(t.text(0, 0), QStringLiteral("김민준")); // the rest of the list is there
    QVERIFY2(t.warnings.join(u'\n').contains(warning), qPrintable(t.warnings.join(u'\n')));
    // Changed in place, its memos are never rewritten: the other fields can still be written.
    QVERIFY(writeBackVerdict(t, path).writable());
}

// A dBase table is changed in place: a memo field is left as it is, so the table's other
// fields are written; a change to the memo itself is refused, naming it.
void TestDataListWriteBack::memoListIsWrittenForItsOtherFields()
{
    QTemporaryDir dir;
    const QString path = memoTable(dir.path(), MemoKind::DbaseIII, false);
    const QByteArray dbf = fileBytes(path), dbt = fileBytes(dir.filePath(QStringLiteral("people.dbt")));
    DataSet set;
    QVERIFY(set.open(path).ok());
    QVERIFY2(writeBackVerdict(set.table(), path).writable(), qPrintable(writeBackVerdict(set.table(), path).plain));
    QCOMPARE(readOnlyReason(path, 1, set.table()), QString());
    set.setAutoSave(false);
    QVERIFY(set.setText(QStringLiteral("NOTE"), QStringLiteral("새 메모")).ok());
    QVERIFY(set.post().ok());
    const Status refused = set.save();
    QVERIFY(!refused.ok());
    QVERIFY2(refused.error().message.contains(QStringLiteral("field NOTE: a dBase field of type M")),
             qPrintable(refused.error().message));
    QCOMPARE(fileBytes(path), dbf);
    set.cancel();
    QVERIFY(set.reload().ok());
    QVERIFY(set.setText(QStringLiteral("NAME"), QStringLiteral("박지성")).ok());
    QVERIFY(set.post().ok());
    const Status saved = set.save();
    QVERIFY2(saved.ok(), qPrintable(saved.error().message));
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("people.dbt"))), dbt);
    auto read = readDataList(path);
    QVERIFY(read.ok());
    QCOMPARE(read.value().text(0, 0), QStringLiteral("박지성"));
    QCOMPARE(read.value().text(0, 5), kMemoKorean);
    QCOMPARE(read.value().text(1, 5), kMemoLong);
    // A copy elsewhere keeps the memo text: a .csv holds any text.
    const QString copy = dir.filePath(QStringLiteral("copy.csv"));
    QVERIFY(exportDataList(set.table(), copy).ok());
    QCOMPARE(readDataList(copy).value().text(0, 5), kMemoKorean);
}

void TestDataListWriteBack::paradoxBcdMemoAndBlobAreRead()
{
    QTemporaryDir dir;
    const QString path = paradoxTable(dir.path(), true);
    QVERIFY(!path.isEmpty());
    auto read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    QVERIFY2(t.warnings.isEmpty(), qPrintable(t.warnings.join(u'\n')));
    const int amount = t.fieldIndex(QStringLiteral("AMOUNT")), note = t.fieldIndex(QStringLiteral("NOTE")),
              data = t.fieldIndex(QStringLiteral("DATA"));
    QCOMPARE(t.text(0, amount), QStringLiteral("1234567.89"));
    QCOMPARE(t.fields.at(note).type, FieldType::Memo);
    QCOMPARE(t.text(1, note), QStringLiteral("메모 2"));
    QCOMPARE(t.text(0, data), QStringLiteral("(binary)"));
    QCOMPARE(t.rows.at(0).at(data).toByteArray(), QByteArray("\x89PNG\x01\x02"));
    // Changed in place: these fields stay as they are, the others can be written.
    QVERIFY(writeBackVerdict(t, path).writable());
}

// A value in the .mb file is read from a single block or through a suballocated block's
// index, and only when the file holds it: a missing file, a length beyond its end or a place
// that holds no value gives empty values and a warning, not an allocation of that size.
void TestDataListWriteBack::paradoxBlobOutsideItsFileIsEmpty_data()
{
    QTest::addColumn<QByteArray>("mb");       // "none": no .mb file
    QTest::addColumn<quint32>("place");
    QTest::addColumn<quint32>("length");
    QTest::addColumn<QByteArray>("expected"); // empty: a warning naming the problem
    QTest::addColumn<QString>("warning");
    const QByteArray picture = QByteArray("\x89PNG picture bytes ").repeated(15); // 300 bytes
    QByteArray single(4096, '\0');
    single += char(2) + QByteArray("\x01\x00", 2) + le32(quint32(picture.size())) + QByteArray("\x01\x00", 2) + picture;
    single += QByteArray(8192 - single.size(), '\0');
    const QByteArray small = "forty bytes of a suballocated memo value";
    QByteArray sub(4096, '\0');
    QByteArray block(4096, '\0');
    block[0] = 3;
    block.replace(12, 5, QByteArray("\x15\x03\x01\x00\x08", 5)); // at 21 x 16, 3 chunks, 8 in the last
    block.replace(0x15 * 16, small.size(), small);
    sub += block;
    QTest::newRow("single block") << single << quint32(0x10FF) << quint32(picture.size()) << picture << QString();
    QTest::newRow("suballocated block") << sub << quint32(0x1000) << quint32(small.size()) << small << QString();
    QTest::newRow("no blob file") << QByteArray("none") << quint32(0x10FF) << quint32(300) << QByteArray()
                                  << QStringLiteral("BLOB 파일(.mb)이 없습니다");
    QTest::newRow("length beyond the blob file") << single << quint32(0x10FF) << quint32(0x7FFFFFF0) << QByteArray()
                                                 << QStringLiteral("BLOB 파일의 끝을 넘습니다");
    QTest::newRow("place in the header block") << QByteArray(8192, '\0') << quint32(0x10FF) << quint32(300)
                                               << QByteArray() << QStringLiteral("블록에 값이 없습니다");
    QTest::newRow("length other than the block says") << single << quint32(0x10FF) << quint32(200) << QByteArray()
                                                      << QStringLiteral("손상되었습니다");
    QTest::newRow("index with no value") << sub << quint32(0x10FE) << quint32(small.size())
                                          << QByteArray() << QStringLiteral("손상되었습니다");
}

void TestDataListWriteBack::paradoxBlobOutsideItsFileIsEmpty()
{
    QFETCH(QByteArray, mb);
    QFETCH(quint32, place);
    QFETCH(quint32, length);
    QFETCH(QByteArray, expected);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString path = paradoxTable(dir.path(), true, length, place);
    QVERIFY(!path.isEmpty());
    if (mb != "none")
        writeBytes(dir.filePath(QStringLiteral("list.mb")), mb);
    auto read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    const int data = t.fieldIndex(QStringLiteral("DATA"));
    QCOMPARE(t.text(1, t.fieldIndex(QStringLiteral("NOTE"))), QStringLiteral("메모 2"));
    if (!expected.isEmpty()) {
        QVERIFY2(t.warnings.isEmpty(), qPrintable(t.warnings.join(u'\n')));
        QCOMPARE(t.rows.at(0).at(data).toByteArray(), expected);
        QCOMPARE(t.text(0, data), QStringLiteral("(binary)"));
        return;
    }
    QCOMPARE(t.text(0, data), QString());
    QVERIFY2(t.warnings.join(u'\n').contains(warning), qPrintable(t.warnings.join(u'\n')));
}

// Open, change one value, save, reopen: every other value and every field type as before.
void TestDataListWriteBack::editKeepsEveryOtherValue_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("dBase CP949") << QStringLiteral("dbf");
    QTest::newRow("dBase UTF-8") << QStringLiteral("dbf-utf8");
    QTest::newRow("Paradox") << QStringLiteral("db");
    QTest::newRow("SQLite") << QStringLiteral("sqlite");
    QTest::newRow("xlsx") << QStringLiteral("xlsx");
    QTest::newRow("csv") << QStringLiteral("csv");
}

void TestDataListWriteBack::editKeepsEveryOtherValue()
{
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    QString path;
    if (fixture.startsWith(u"dbf")) {
        path = plainDbf(dir.path(), fixture.endsWith(u"utf8"));
    } else if (fixture == u"db") {
        path = paradoxTable(dir.path(), false);
    } else if (fixture == u"sqlite") {
        path = sqliteTable(dir.path());
    } else {
        // Workbooks and text through the program's writer: their readers give every value as
        // the cell holds it, so the fixture's own making is not what is under test here.
        DataTable t;
        t.fields = {{QStringLiteral("이름"), FieldType::Text, 20}, {QStringLiteral("나이"), FieldType::Integer, 0},
                    {QStringLiteral("주소"), FieldType::Text, 60}};
        t.rows = {{QStringLiteral("홍길동"), 30, QStringLiteral("서울시 종로구, \"가\"동")},
                  {QStringLiteral("Kim"), 31, QStringLiteral("부산")}, {QStringLiteral("이순신"), QVariant(), QVariant()}};
        path = dir.filePath(QStringLiteral("list.") + fixture);
        QVERIFY(writeDataList(path, t).ok());
    }
    QVERIFY(!path.isEmpty());
    auto before = readDataList(path);
    QVERIFY2(before.ok(), qPrintable(before.error().message));
    QVERIFY2(writeBackVerdict(before.value(), path).writable(), qPrintable(writeBackVerdict(before.value(), path).plain));

    DataSet set;
    QVERIFY(set.open(path).ok());
    set.setRecNo(2);
    const QString field = set.field(0).name;
    QVERIFY(set.setText(field, QStringLiteral("박지성")).ok());
    const Status posted = set.post(); // auto-save: the write-back
    QVERIFY2(posted.ok(), qPrintable(posted.error().message));

    auto after = readDataList(path);
    QVERIFY2(after.ok(), qPrintable(after.error().message));
    QCOMPARE(after.value().text(1, 0), QStringLiteral("박지성"));
    QStringList expected = snapshot(before.value()), got = snapshot(after.value());
    const int changed = before.value().columnCount() + before.value().columnCount(); // row 2, field 1
    expected[changed] = got[changed];
    QCOMPARE(got, expected);
}

void TestDataListWriteBack::valuesAFormatCannotHoldAreRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("problem"); // empty: written
    QTest::addColumn<QString>("shown");   // the problem in the editor's words (Korean here)
    const QVariant bytes = QVariant(QByteArray("\x89PNG"));
    const QVariant longText = QVariant(kMemoLong);
    const QVariant outside = QVariant(QStringLiteral("emoji \U0001F600"));
    QTest::newRow("binary to csv") << QStringLiteral("x.csv") << bytes << QStringLiteral("binary") << QStringLiteral("이진 값");
    QTest::newRow("binary to xlsx") << QStringLiteral("x.xlsx") << bytes << QStringLiteral("binary") << QStringLiteral("이진 값");
    QTest::newRow("binary to sqlite") << QStringLiteral("x.sqlite") << bytes << QString() << QString();
    QTest::newRow("long text to dbf") << QStringLiteral("x.dbf") << longText << QStringLiteral("over 254 bytes")
                                      << QStringLiteral("254바이트를 넘는 글자");
    QTest::newRow("long text to db") << QStringLiteral("x.db") << longText << QStringLiteral("over 255 bytes")
                                     << QStringLiteral("255바이트를 넘는 글자");
    QTest::newRow("long text to csv") << QStringLiteral("x.csv") << longText << QString() << QString();
    QTest::newRow("outside CP949 to dbf") << QStringLiteral("x.dbf") << outside << QStringLiteral("code page")
                                          << QStringLiteral("한글 코드 페이지에 없는 글자");
    QTest::newRow("outside CP949 to xlsx") << QStringLiteral("x.xlsx") << outside << QString() << QString();
}

void TestDataListWriteBack::valuesAFormatCannotHoldAreRefused()
{
    QFETCH(QString, target);
    QFETCH(QVariant, value);
    QFETCH(QString, problem);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    DataTable t;
    t.fields = {{QStringLiteral("NAME"), FieldType::Text, 20},
                {QStringLiteral("VALUE"), value.typeId() == QMetaType::QByteArray ? FieldType::Binary : FieldType::Memo, 0}};
    t.rows = {{QStringLiteral("a"), value}};
    const QString path = dir.filePath(target);
    const Status exported = exportDataList(t, path);
    if (problem.isEmpty()) {
        QVERIFY2(exported.ok(), qPrintable(exported.error().message));
        return;
    }
    QVERIFY(!exported.ok());
    QVERIFY2(exported.error().message.contains(QStringLiteral("VALUE (") + problem)
                 || exported.error().message.contains(problem), qPrintable(exported.error().message));
    QVERIFY(!QFile::exists(path));
    // A list holding such a value is not written back over its file either.
    t.fields[1].keptOnlyByReading.clear();
    const WriteBackVerdict verdict = writeBackVerdict(t, path);
    QVERIFY(!verdict.writable());
    QVERIFY2(verdict.plain.contains(problem), qPrintable(verdict.plain));
    QVERIFY2(verdict.korean.contains(QStringLiteral("VALUE (") + shown + u')'), qPrintable(verdict.korean));
}

// The shared Access and Excel files, read in place: whatever their readers give, a copy in
// SQLite keeps it all.
void TestDataListWriteBack::sqliteKeepsItsSchema_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("one value edited") << QStringLiteral("edit");
    QTest::newRow("a record deleted") << QStringLiteral("delete");
    QTest::newRow("two records trade a unique code: refused") << QStringLiteral("trade");
}

void TestDataListWriteBack::sqliteKeepsItsSchema()
{
    QFETCH(QString, change);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shop.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const char *sql : {
                 "CREATE TABLE people (ID INTEGER PRIMARY KEY, CODE TEXT NOT NULL UNIQUE, "
                 "NAME VARCHAR(30) DEFAULT '무명', PRICE DECIMAL(10,2) CHECK (PRICE >= 0), BORN DATE)",
                 "CREATE INDEX people_name ON people(NAME)",
                 "CREATE TABLE other (K TEXT, V BLOB)",
                 "INSERT INTO people VALUES (10, 'A', '홍길동', 19.99, '1990-05-17'), "
                 "(20, 'B', 'Kim', 5, NULL), (30, 'C', '이순신', NULL, '1545-04-28')",
                 "INSERT INTO other VALUES ('x', X'00FF10')"})
            QVERIFY2(q.exec(QString::fromUtf8(sql)), qPrintable(q.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    const QStringList before = sqliteContents(path);

    DataSet set;
    QVERIFY(set.open(path, QStringLiteral("people")).ok());
    QStringList expected = before;
    const auto row = [&expected](int id) {
        for (qsizetype i = 0; i < expected.size(); ++i)
            if (expected[i].startsWith(QStringLiteral("people qlonglong:%1|").arg(id)))
                return i;
        return qsizetype(-1);
    };
    if (change == u"edit") {
        set.setRecNo(2);
        QVERIFY(set.setText(QStringLiteral("NAME"), QStringLiteral("박지성")).ok());
        const Status posted = set.post();
        QVERIFY2(posted.ok(), qPrintable(posted.error().message));
        expected[row(20)].replace(QStringLiteral("|QString:Kim|"), QStringLiteral("|QString:박지성|"));
    } else if (change == u"delete") {
        set.setRecNo(2);
        const Status deleted = set.deleteRecord();
        QVERIFY2(deleted.ok(), qPrintable(deleted.error().message));
        expected.removeAt(row(20));
    } else {
        // Each record is updated by a statement of its own, and SQLite checks a unique column
        // row by row: the first update meets the other record's code. The database's message
        // is shown and nothing is written (the rows are never deleted and inserted again to
        // get past it, which would fire their triggers and renumber them).
        set.setAutoSave(false);
        set.setRecNo(1);
        QVERIFY(set.setText(QStringLiteral("CODE"), QStringLiteral("B")).ok());
        QVERIFY(set.post().ok());
        set.setRecNo(2);
        QVERIFY(set.setText(QStringLiteral("CODE"), QStringLiteral("A")).ok());
        QVERIFY(set.post().ok());
        const Status saved = set.save();
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error().message.contains(QStringLiteral("UNIQUE constraint failed: people.CODE")),
                 qPrintable(saved.error().message));
    }
    QCOMPARE(sqliteContents(path), expected);
}

void TestDataListWriteBack::fullDiskKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString disk = dir.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=96k"), QStringLiteral("tmpfs"), disk});
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        QSKIP("a small disk cannot be mounted here (mount -t tmpfs needs root)");
    const auto unmount = qScopeGuard([&disk] { QProcess::execute(QStringLiteral("umount"), {disk}); });

    // A list that takes more than half of the disk: writing it again needs a second copy.
    DataTable table;
    table.fields = {{QStringLiteral("NAME"), FieldType::Text, 0}};
    for (int i = 0; i < 250; ++i)
        table.rows.append({QStringLiteral("%1 %2").arg(i).arg(QString(80, u'가'))});
    const QString path = disk + QStringLiteral("/list.sqlite");
    const Status first = writeDataList(path, table);
    QVERIFY2(first.ok(), qPrintable(first.error().message));
    QVERIFY(QFileInfo(path).size() > 48 * 1024);
    const QByteArray before = fileBytes(path);

    table.rows[0][0] = QStringLiteral("박지성");
    const Status again = writeDataList(path, table);
    QVERIFY(!again.ok());
    QVERIFY2(again.error().message.contains(QStringLiteral("no space left on the disk")),
             qPrintable(again.error().message));
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList{QStringLiteral("list.sqlite")});
}

void TestDataListWriteBack::sharedFixturesCopyWithoutLoss_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("nwind") << QStringLiteral("access/nwind.mdb");
    QTest::newRow("dates mdb") << QStringLiteral("access/DateTestDatabase.mdb");
    QTest::newRow("profiles") << QStringLiteral("excel/profiles.xls");
    QTest::newRow("sample xlsx") << QStringLiteral("excel/sample.xlsx");
}

void TestDataListWriteBack::sharedFixturesCopyWithoutLoss()
{
    QFETCH(QString, relative);
    const QString path = TestPaths::sharedFixturesDir() + u'/' + relative;
    if (!QFile::exists(path))
        QSKIP("shared fixture not present");
    auto tables = dataListTables(path);
    QVERIFY2(tables.ok(), qPrintable(tables.error().message));
    for (const QString &name : tables.value()) {
        auto t = readDataList(path, name);
        QVERIFY2(t.ok(), qPrintable(t.error().message));
        const QList<FieldLoss> lost = fieldsLostWriting(t.value(), DataListFormat::Sqlite, false);
        // SQLite holds every value any reader gives: a copy there loses nothing.
        QVERIFY2(lost.isEmpty(), qPrintable(name + u' ' + lost.value(0).field + u' ' + lost.value(0).type));
    }
}

QTEST_GUILESS_MAIN(TestDataListWriteBack)
#include "tst_datalists_writeback.moc"
