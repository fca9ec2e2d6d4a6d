// Data lists made to hurt the reader (huge, endless, compressed far beyond their size) and
// the safety of the atomic write beside them. Large fixtures are generated here; the readers
// run in a child process of this program under an address-space limit, so a reader that
// allocates without bound fails the test instead of the machine.
#include "datalists/DataListFile.h"
#include "datalists/FileSupport.h"
#include "datalists/ListLimits.h"
#include "datalists/SqliteFile.h"
#include "datalists/TextFile.h"
#include "datalists/ZipWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// The address space a reader may add to the child's own at start: every reader of a file
// under 50 MB stays below this.
constexpr qint64 ReaderBudget = qint64(1024) * 1024 * 1024;

qint64 addressSpaceNow()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// --read PATH TABLE MAXROWS: reads the list under the address-space limit and prints
// "ROWS n" or "ERROR message". A reader that runs out of the limit aborts the child.
int runReader(const QStringList &args)
{
    const rlimit limit{rlim_t(addressSpaceNow() + ReaderBudget), rlim_t(addressSpaceNow() + ReaderBudget)};
    setrlimit(RLIMIT_AS, &limit);
    auto table = readDataList(args.value(2), args.value(3), args.value(4).toLongLong());
    const QString line = table ? u"ROWS %1"_s.arg(table.value().rowCount()) : u"ERROR "_s + table.error().message;
    std::fputs(qPrintable(line + u'\n'), stdout);
    return 0;
}

// Writes a file from repeated pieces without holding it whole.
void writeRepeated(const QString &path, const QByteArray &head, const QByteArray &piece, qint64 count,
                   const QByteArray &tail = {})
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(head);
    const qint64 perBlock = qMax<qint64>(1, (1 << 20) / qMax<qsizetype>(1, piece.size()));
    const QByteArray block = piece.repeated(perBlock);
    qint64 left = count;
    while (left >= perBlock) {
        f.write(block);
        left -= perBlock;
    }
    f.write(piece.repeated(left));
    f.write(tail);
}

QByteArray workbookXml(const QByteArray &sharedStrings, const QByteArray &sheetData)
{
    const auto member = [](const QByteArray &name, const QByteArray &data) {
        ZipMember m;
        m.name = name;
        m.data = data;
        return m;
    };
    const QList<ZipMember> members{
        member("[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"),
        member("xl/workbook.xml", "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                  "relationships\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>"
                                  "</sheets></workbook>"),
        member("xl/_rels/workbook.xml.rels",
               "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"),
        member("xl/sharedStrings.xml", sharedStrings),
        member("xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>"),
    };
    return zipArchive(members);
}

void makeSqlite(const QString &path, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString &statement : statements)
            QVERIFY2(q.exec(statement), qPrintable(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"fixture"_s);
}

const QString kEndless = u"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "_s;

mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

gid_t groupOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_gid : gid_t(-1);
}

DataTable smallList()
{
    DataTable t;
    t.name = u"주소록"_s;
    t.fields = {{u"이름"_s, FieldType::Text, 20}, {u"주소"_s, FieldType::Text, 40}};
    t.rows = {{u"홍길동"_s, u"서울시 종로구"_s}, {u"김철수"_s, u"부산시 중구"_s}};
    return t;
}

} // namespace

class TestDataListsHostile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir mDir;

    // Runs the reader in a child under the address-space limit; its one line of output.
    QString readInChild(const QString &path, const QString &table = {}, qint64 maxRows = -1)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--read"_s, path, table, QString::number(maxRows)});
        if (!child.waitForFinished(240000))
            return u"(did not finish)"_s;
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return u"(crashed: out of memory?)"_s;
        return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    }

private Q_SLOTS:
    void hostileTextLists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one line of 20 million commas")
            << u"commas.csv"_s << u"ERROR commas.csv: line 1 has more than 16384 values; a list has at most 16384 fields"_s;
        QTest::newRow("a record of 20 million commas")
            << u"commas-row.csv"_s << u"ERROR commas-row.csv: line 3 has more than 16384 values"_s;
        QTest::newRow("40 MB of short rows")
            << u"short.csv"_s << u"ERROR short.csv: too large (more than 1048576 records); line 1048578 is past the limit"_s;
        QTest::newRow("rows as wide as the cell limit allows")
            << u"wide.csv"_s << u"ERROR wide.csv: too large (more than 10000000 cells)"_s;
        QTest::newRow("a sparse 2 GB file")
            << u"sparse.csv"_s << u"ERROR sparse.csv: not a text file"_s;
        QTest::newRow("zero bytes after the first block")
            << u"late-zero.csv"_s << u"ERROR late-zero.csv: not a text file"_s;
        QTest::newRow("one value past the character limit")
            << u"long-value.csv"_s << u"ERROR long-value.csv: too large (more than 100000000 characters of values)"_s;
    }

    // Each list is refused with its limit named, or read, within the memory budget and at a
    // pace linear in its size.
    void hostileTextLists()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString path = mDir.filePath(name);
        if (name == u"commas.csv") {
            writeRepeated(path, "A", ",", 20000000, "\n1\n");
        } else if (name == u"commas-row.csv") {
            writeRepeated(path, "A,B\n1,2\n", ",", 20000000, "\n");
        } else if (name == u"short.csv") {
            writeRepeated(path, "A,B\n", "a,b\n", 10000000);
        } else if (name == u"wide.csv") {
            writeRepeated(path, QByteArray("A") + QByteArray(",A").repeated(99) + "\n",
                          QByteArray("x") + QByteArray(",x").repeated(99) + "\n", 110000);
        } else if (name == u"sparse.csv") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(2) * 1024 * 1024 * 1024)); // holes: no disc space taken
        } else if (name == u"late-zero.csv") {
            writeRepeated(path, "A,B\n", "a,b\n", 1000000, QByteArray(16, '\0'));
        } else if (name == u"long-value.csv") {
            writeRepeated(path, "A\n\"", "y", MaxListText + 10, "\"\n");
        }
        const QString got = readInChild(path);
        QVERIFY2(got.startsWith(expected), qPrintable(got));
        QFile::remove(path);
    }

    // A CP949 list is decoded block by block: a character split between two blocks reads whole.
    void cp949AcrossBlocks()
    {
        const QString path = mDir.filePath(u"cp949.txt"_s);
        // 9 header bytes and rows of 6 put the end of the first 1 MiB block inside a character.
        writeRepeated(path, "NAME,NOO\n", QByteArray::fromHex("bcae") + ",12\n", 200000);
        QCOMPARE((1048576 - 9) % 6, 1);
        auto table = readDataList(path);
        QVERIFY2(table, qPrintable(table ? QString() : table.error().message));
        QCOMPARE(table.value().rowCount(), 200000);
        for (int r = 0; r < table.value().rowCount(); ++r) {
            if (table.value().text(r, 0) != u"석"_s)
                QFAIL(qPrintable(u"row %1 reads %2"_s.arg(r).arg(table.value().text(r, 0))));
        }
    }

    // A CSV value split between two pieces of text reads as if it came in one.
    void csvPiecesReadLikeOneText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quoted comma and doubled quote") << u"A,B\r\n\"x, \"\"y\"\"\",z\r\n1,\"2\r\n3\"\r\n"_s;
        QTest::newRow("lone carriage returns") << u"A\rb\r\rc"_s;
        QTest::newRow("quote closing at the end") << u"A,B\n\"\",\"\""_s;
    }
    void csvPiecesReadLikeOneText()
    {
        QFETCH(QString, text);
        QList<int> wholeLines;
        const QList<QStringList> whole = parseCsv(text, &wholeLines);
        for (qsizetype cut = 1; cut < text.size(); ++cut) {
            QList<QStringList> pieces;
            QList<int> lines;
            CsvParser parser([&](QStringList record, int line) {
                pieces.append(record);
                lines.append(line);
                return true;
            });
            parser.feed(QStringView(text).left(cut));
            parser.feed(QStringView(text).mid(cut));
            parser.finish();
            QCOMPARE(pieces, whole);
            QCOMPARE(lines, wholeLines);
        }
    }

    void hostileWorkbooks_data()
    {
        QTest::addColumn<QByteArray>("shared");
        QTest::addColumn<QByteArray>("cells");
        QTest::addColumn<QString>("expected");
        // 150 million characters in one shared string: a zip of about 150 KB.
        QTest::newRow("shared strings expanding past the limit")
            << "<sst><si><t>" + QByteArray(150000000, 'a') + "</t></si></sst>" << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>")
            << u"ERROR big.xlsx: the shared strings of the workbook are too large (more than 100000000 characters)"_s;
        // One string of 1 MB shown by 200 cells: 200 million characters once each is a copy.
        QByteArray cells = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>A</t></is></c></row>";
        for (int r = 2; r <= 201; ++r)
            cells += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\" t=\"s\"><v>0</v></c></row>";
        QTest::newRow("a shared string repeated past the limit")
            << "<sst><si><t>" + QByteArray(1000000, 'b') + "</t></si></sst>" << cells
            << u"ERROR big.xlsx: the sheet Sheet1 is too large (more than 100000000 characters of values)"_s;
        QTest::newRow("a shared string repeated within the limit")
            << "<sst><si><t>" + QByteArray(100000, 'b') + "</t></si></sst>" << cells << u"ROWS 200"_s;
    }

    void hostileWorkbooks()
    {
        QFETCH(QByteArray, shared);
        QFETCH(QByteArray, cells);
        QFETCH(QString, expected);
        const QString path = mDir.filePath(u"big.xlsx"_s);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(workbookXml(shared, cells));
        }
        QVERIFY(QFileInfo(path).size() < 1000000);
        const QString got = readInChild(path);
        QVERIFY2(got.startsWith(expected), qPrintable(got));
    }

    void hostileSqliteLists_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<qint64>("maxRows");
        QTest::addColumn<QString>("expected");
        QTest::newRow("endless view") << kEndless + u"SELECT x FROM c"_s << qint64(-1)
                                      << u"ERROR endless.sqlite: the table v: too large (more than 1048576 rows)"_s;
        QTest::newRow("endless view, first three rows") << kEndless + u"SELECT x FROM c"_s << qint64(3) << u"ROWS 3"_s;
        QTest::newRow("endless view without a row")
            << kEndless + u"SELECT x FROM c WHERE x < 0"_s << qint64(3)
            << u"ERROR endless.sqlite: the table v: the query of the list did not end within"_s;
        QTest::newRow("one value of 500 MB")
            << u"SELECT zeroblob(500000000) AS b"_s << qint64(-1)
            << u"ERROR endless.sqlite: a value is too large"_s;
        QTest::newRow("wide rows past the cell limit")
            << kEndless + u"SELECT x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x FROM c"_s
            << qint64(-1) << u"ERROR endless.sqlite: the table v: too large (more than 10000000 cells)"_s;
    }

    // A view is a query of its own: whatever it does, reading the list ends with its rows or
    // a message saying which limit stopped it, within the memory budget.
    void hostileSqliteLists()
    {
        QFETCH(QString, view);
        QFETCH(qint64, maxRows);
        QFETCH(QString, expected);
        const QString path = mDir.filePath(u"endless.sqlite"_s);
        QFile::remove(path);
        makeSqlite(path, {u"CREATE VIEW v AS "_s + view});
        const QString got = readInChild(path, u"v"_s, maxRows);
        QVERIFY2(got.startsWith(expected), qPrintable(got));
    }

    void writesKeepTheFilesModeAndGroup_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"list.csv", "list.txt", "list.dbf", "list.db", "list.xlsx", "list.sqlite"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // A write-back or a conversion over an existing list keeps who may read it: a private
    // 0600 address list does not become world-readable, and its group stays.
    void writesKeepTheFilesModeAndGroup()
    {
        QFETCH(QString, name);
        const QString path = mDir.filePath(name);
        QFile::remove(path);
        QVERIFY(writeDataList(path, smallList()));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0600), 0);
        const group *other = ::getgrnam("nogroup");
        const bool root = ::geteuid() == 0 && other;
        if (root)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), uid_t(-1), other->gr_gid), 0);
        const gid_t group = groupOf(path);

        DataTable changed = smallList();
        changed.rows.append({u"이영희"_s, u"대구시"_s});
        QVERIFY(writeDataList(path, changed));
        QCOMPARE(readDataList(path).value().rowCount(), 3);
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(groupOf(path), group);

        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        QVERIFY(exportDataList(smallList(), path));
        QCOMPARE(modeOf(path), mode_t(0640));
        QCOMPARE(groupOf(path), group);
    }

    // A new list gets the mode any new file of the user gets: the umask decides, not the writer.
    void newListsFollowTheUmask()
    {
        const mode_t old = ::umask(027);
        const QString path = mDir.filePath(u"new.xlsx"_s);
        QFile::remove(path);
        const Status written = writeDataList(path, smallList());
        ::umask(old);
        QVERIFY(written);
        QCOMPARE(modeOf(path), mode_t(0640));
    }

    // The library writes into a file this program created exclusively under a name nobody
    // could guess: at no moment is the name free for another user's symbolic link.
    void temporaryFileIsOursFromTheStart()
    {
        const QString target = mDir.filePath(u"victim.dbf"_s);
        AtomicPath one(target, u"dbf"_s);
        AtomicPath two(target, u"dbf"_s);
        QVERIFY(one.isValid() && two.isValid());
        QVERIFY(one.tempPath() != two.tempPath());
        for (const AtomicPath *temp : {&one, &two}) {
            const QFileInfo info(temp->tempPath());
            QVERIFY(info.isFile());
            QVERIFY(!info.isSymLink());
            QCOMPARE(info.absolutePath(), QFileInfo(target).absolutePath());
            QCOMPARE(modeOf(temp->tempPath()), mode_t(0600));
        }
        // Another user who learns the name cannot put a link there: the name is taken.
        const QString secret = mDir.filePath(u"secret.txt"_s);
        {
            QFile f(secret);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("private");
        }
        QVERIFY(!QFile::link(secret, one.tempPath()));
        QVERIFY(!QFileInfo(one.tempPath()).isSymLink());
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--read") == 0) {
        QCoreApplication app(argc, argv);
        return runReader(QCoreApplication::arguments());
    }
    QCoreApplication app(argc, argv);
    TestDataListsHostile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datalists_hostile.moc"
