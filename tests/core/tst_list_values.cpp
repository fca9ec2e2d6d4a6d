// Values of list files read as their bytes say, checked against files made at test time by
// independent tools (pxlib, the sqlite3 command) and real files made by Paradox and Access: BCD
// numbers as exact decimals, memos byte for byte, formatted memos as their text, blobs as bytes
// whatever their column declares, read-only tables opened for reading only, Access BigInt and
// attachment columns, and encrypted Access files refused in plain words.
#include "datalists/DataListFile.h"
#include "datalists/ParadoxFile.h"
#include "datalists/SqlEngine.h"

#include "ListFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>
#include "TestPaths.h"

using namespace quill;
using namespace listfixtures;

namespace {

const QString kRealWorld = TestPaths::dataDir() + QStringLiteral("/realworld/");

// A Paradox table made by pxlib: BCD fields of 3, 2 and 32 decimals, a memo field of 20 bytes
// (ten in the record: longer memos go to the .mb) and one of 60. One record per row of values.
QString pxlibTable(const QString &dir)
{
    PX_boot();
    const QString path = dir + QStringLiteral("/values.db");
    const QList<std::tuple<const char *, char, int, int>> specs{
        {"BCD3", pxfBCD, 17, 3}, {"BCD2", pxfBCD, 17, 2}, {"BCD32", pxfBCD, 17, 32},
        {"NOTE", pxfMemoBLOb, 20, 0}, {"SHORT", pxfMemoBLOb, 60, 0}};
    pxdoc_t *px = PX_new();
    if (PX_create_file(px, pxFields(specs), int(specs.size()), QFile::encodeName(path).constData(),
                       pxfFileTypNonIndexDB) < 0) {
        PX_delete(px);
        return {};
    }
    pxblob_t *blob = PX_new_blob(px);
    if (PX_create_blob_file(blob, QFile::encodeName(dir + QStringLiteral("/values.mb")).constData()) < 0)
        return {};
    PX_set_value(px, "codepage", 1252);
    const QList<QList<QByteArray>> rows{
        {"0.123", "-12.5", "0.123", "01234567890\n", "\n0007\r\n"},
        {"-0.123", "1234567.89", "-0.5", "\n\n", "0"}};
    for (const QList<QByteArray> &values : rows) {
        QByteArray record(PX_get_recordsize(px), '\0');
        char *d = record.data();
        for (int i = 0; i < 3; ++i) {
            QByteArray v = values.at(i);
            PX_put_data_bcd(px, d + 17 * i, std::get<3>(specs.at(i)), v.data());
        }
        QByteArray note = values.at(3), shortNote = values.at(4);
        PX_put_data_blob(px, d + 51, 20, note.data(), int(note.size()));
        PX_put_data_blob(px, d + 71, 60, shortNote.data(), int(shortNote.size()));
        PX_put_record(px, record.data());
    }
    PX_close_blob(blob);
    PX_close(px);
    PX_delete(px);
    return path;
}

// The `length` bytes at `offset` of record `record` as pxlib reads them. (pxlib's blob reader
// smashes its stack on the .mb files it writes itself, so memos are compared with what pxlib
// was given to store.)
QByteArray pxlibBytes(const QString &path, int record, int offset, int length)
{
    PX_boot();
    QByteArray out;
    FILE *fp = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!fp)
        return out;
    pxdoc_t *px = PX_new();
    if (PX_open_fp(px, fp) >= 0) {
        QByteArray bytes(PX_get_recordsize(px), '\0');
        if (PX_get_record(px, record, bytes.data()))
            out = bytes.mid(offset, length);
    }
    PX_close(px);
    PX_delete(px);
    std::fclose(fp);
    return out;
}

} // namespace

class TestListValues : public QObject {
    Q_OBJECT
private slots:
    void paradoxValuesAreTheRecordBytes_data();
    void paradoxValuesAreTheRecordBytes();
    void readOnlyParadoxTableOpens();
    void accessValuesAsAccessWroteThem_data();
    void accessValuesAsAccessWroteThem();
    void sqliteBlobsAreBinaryInAnyColumn_data();
    void sqliteBlobsAreBinaryInAnyColumn();
};

void TestListValues::paradoxValuesAreTheRecordBytes_data()
{
    QTest::addColumn<QString>("file");   // "" : the pxlib table
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("bytes"); // the record's bytes of a BCD (hex), or empty
    QTest::addColumn<QString>("expected");
    // pxlib's own writer: the sign bit, then the digits, the field's decimals last.
    QTest::newRow("BCD 0.123, 3 decimals") << QString() << 0 << "BCD3"
                                           << "c3" + QByteArray(28, '0') + "0123" << "0.123";
    QTest::newRow("BCD -12.5, 2 decimals (complemented)") << QString() << 0 << "BCD2"
                                                          << "42" + QByteArray(28, 'f') + "edaf" << "-12.5";
    QTest::newRow("BCD 32 decimals") << QString() << 0 << "BCD32"
                                     << "e01230" + QByteArray(28, '0') << "0.123";
    QTest::newRow("BCD -0.123") << QString() << 1 << "BCD3" << QByteArray() << "-0.123";
    QTest::newRow("BCD 1234567.89") << QString() << 1 << "BCD2" << QByteArray() << "1234567.89";
    QTest::newRow("BCD -0.5, 32 decimals") << QString() << 1 << "BCD32" << QByteArray() << "-0.5";
    QTest::newRow("memo in the .mb, leading zero and line break") << QString() << 0 << "NOTE" << QByteArray()
                                                                  << "01234567890\n";
    QTest::newRow("memo in the record") << QString() << 0 << "SHORT" << QByteArray() << "\n0007\r\n";
    QTest::newRow("memo of line breaks only") << QString() << 1 << "NOTE" << QByteArray() << "\n\n";
    QTest::newRow("memo of one zero") << QString() << 1 << "SHORT" << QByteArray() << "0";
    // Made by Paradox: the 32-decimal field holds 19 digits converted from a double, then bytes
    // that are no digits; the peer driver's tests expect 0.123, -0.123 and 0.9999.
    QTest::newRow("Paradox BCD 2 decimals") << "paradox/bcd.db" << 1 << "A"
                                            << QByteArray("42fffffffffffffffffffffffffffffedc") << "-1.23";
    QTest::newRow("Paradox BCD 0 decimals") << "paradox/bcd.db" << 0 << "B" << QByteArray() << "1";
    QTest::newRow("Paradox BCD from a double") << "paradox/bcd.db" << 0 << "C"
                                               << QByteArray("e0122999999999999998" "0b00e00000bf4a") << "0.123";
    QTest::newRow("Paradox BCD from a double, negative") << "paradox/bcd.db" << 1 << "C" << QByteArray() << "-0.123";
    QTest::newRow("Paradox BCD 0.9999") << "paradox/bcd.db" << 2 << "C" << QByteArray() << "0.9999";
    QTest::newRow("Paradox BCD zero") << "paradox/bcd.db" << 2 << "A" << QByteArray() << "0";
    QTest::newRow("Paradox memo in the record") << "paradox/memo.db" << 1 << "MEMO" << QByteArray() << "01234567890\n";
    QTest::newRow("Paradox formatted memo") << "paradox/fmemo.db" << 0 << "FMEMO" << QByteArray() << "123";
    QTest::newRow("Paradox formatted memo of five lines")
        << "paradox/fmemo.db" << 1 << "FMEMO" << QByteArray()
        << QString(QStringLiteral("01234567890").repeated(10) + QStringLiteral("\r\n")).repeated(5);
}

void TestListValues::paradoxValuesAreTheRecordBytes()
{
    QFETCH(QString, file);
    QFETCH(int, record);
    QFETCH(QString, field);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = file.isEmpty() ? pxlibTable(dir.path()) : kRealWorld + file;
    QVERIFY(!path.isEmpty());
    auto read = readParadoxFile(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    QVERIFY2(t.warnings.isEmpty(), qPrintable(t.warnings.join(u'\n')));
    const int column = t.fieldIndex(field);
    QVERIFY(column >= 0);
    // Every field before a BCD in these tables is a BCD (or the 4-byte id): its bytes as stated.
    if (!bytes.isEmpty())
        QCOMPARE(pxlibBytes(path, record, 17 * column, 17).toHex(), bytes);
    QCOMPARE(t.text(record, column), expected);
    // Shown, sorted and filtered through the SQL engine: the value stays as it was read.
    SqlTable engine;
    QVERIFY(engine.load(t).ok());
    auto shown = engine.select(DataQuery());
    QVERIFY(shown.ok());
    QCOMPARE(shown.value().text(record, column), expected);
}

// The paper catalogue and lists of other users are files the user cannot write: pxlib's open
// by name asks for writing too and is refused. Run as an unprivileged user where the test runs
// as root (root may write any file).
void TestListValues::readOnlyParadoxTableOpens()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/bcd.db");
    QVERIFY(QFile::copy(kRealWorld + QStringLiteral("paradox/bcd.db"), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                          | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(folder, readable));
    QVERIFY(QFile::setPermissions(dir.path(), readable | QFile::WriteOwner));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        auto read = readParadoxFile(path);
        _exit(!read.ok() ? 1 : read.value().text(0, 2) == u"0.123" ? 0 : 2);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0); // 1: the table did not open; 3: the user could not be changed
    QVERIFY(QFile::setPermissions(folder, readable | QFile::WriteOwner));
}

// Access files made by Access, the values as the peer reader's own tests expect them. Nothing of
// mdbtools' warnings reaches stderr.
void TestListValues::accessValuesAsAccessWroteThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected"); // or the error's words
    QTest::newRow("BigInt") << "bigint.accdb" << "Numeric" << 0 << "42";
    QTest::newRow("no attachment") << "attachments.accdb" << "Attachments" << 0 << "";
    QTest::newRow("one attachment") << "attachments.accdb" << "Attachments" << 1 << "attachment1.txt";
    QTest::newRow("three attachments") << "attachments.accdb" << "Attachments" << 2
                                       << "attachment1.txt, attachment2.txt, attachment3.txt";
    QTest::newRow("text beside the attachments") << "attachments.accdb" << "Comment" << 2 << "3 Attachments";
    QTest::newRow("encrypted") << "V2010_with-password.accdb" << QString() << 0 << "the database is encrypted";
}

void TestListValues::accessValuesAsAccessWroteThem()
{
    QFETCH(QString, file);
    QFETCH(QString, field);
    QFETCH(int, row);
    QFETCH(QString, expected);
    QTemporaryFile errors;
    QVERIFY(errors.open());
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(errors.handle(), STDERR_FILENO);
    auto read = readDataList(kRealWorld + QStringLiteral("access/") + file);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    QCOMPARE(errors.readAll(), QByteArray());
    if (field.isEmpty()) {
        QVERIFY(!read.ok());
        QVERIFY2(read.error().message.contains(expected), qPrintable(read.error().message));
        return;
    }
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    QVERIFY2(t.warnings.isEmpty(), qPrintable(t.warnings.join(u'\n')));
    const int c = t.fieldIndex(field);
    QVERIFY(c >= 0);
    QCOMPARE(t.text(row, c), expected);
    if (field == u"Numeric") {
        QCOMPARE(t.fields.at(c).type, FieldType::Integer);
        QCOMPARE(t.rows.at(row).at(c).typeId(), QMetaType::LongLong);
    }
}

void TestListValues::sqliteBlobsAreBinaryInAnyColumn_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected"); // as lists show it; the bytes are compared too
    QTest::newRow("blob in POINT") << "p" << 0 << "(binary)";
    QTest::newRow("integer in POINT") << "p" << 1 << "42";
    QTest::newRow("blob in INT") << "n" << 0 << "(binary)";
    QTest::newRow("blob in TEXT") << "s" << 0 << "(binary)";
    QTest::newRow("blob in REAL") << "r" << 0 << "(binary)";
    QTest::newRow("text in TEXT") << "s" << 1 << "0042";
}

void TestListValues::sqliteBlobsAreBinaryInAnyColumn()
{
    QFETCH(QString, column);
    QFETCH(int, row);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shapes.sqlite"));
    auto sqlite = [&path](const QString &sql) {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {path, sql});
        return p.waitForFinished() && p.exitCode() == 0 ? p.readAllStandardOutput().trimmed() : QByteArray("failed");
    };
    QCOMPARE(sqlite(QStringLiteral(
                 "CREATE TABLE shapes (id INTEGER PRIMARY KEY, p POINT, n INT, s TEXT, r REAL);"
                 "INSERT INTO shapes VALUES (1, X'0101000000000000000000F03F', X'00FF', X'414243', X'2E');"
                 "INSERT INTO shapes VALUES (2, 42, 7, '0042', 1.5);")),
             QByteArray());
    auto read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    const int c = t.fieldIndex(column);
    QVERIFY(c >= 0);
    QCOMPARE(t.text(row, c), expected);
    const QByteArray type = sqlite(QStringLiteral("SELECT typeof(%1) FROM shapes ORDER BY id LIMIT 1 OFFSET %2").arg(column).arg(row));
    if (type == "blob") // the bytes as the sqlite3 command gives them
        QCOMPARE(t.rows.at(row).at(c).toByteArray().toHex().toUpper(),
                 sqlite(QStringLiteral("SELECT hex(%1) FROM shapes ORDER BY id LIMIT 1 OFFSET %2").arg(column).arg(row)));
    QCOMPARE(t.rowKeys.value(row), qint64(row + 1)); // the rowid the write-back uses
}

QTEST_GUILESS_MAIN(TestListValues)
#include "tst_list_values.moc"
