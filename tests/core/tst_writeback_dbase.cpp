// dBase lists changed in place: tables made by python3-dbf at test time, changed through the
// data set, and read back by dbfread to compare with the original: only the edited part
// differs. Paradox tables: tst_writeback_paradox.cpp.
#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"
#include "datalists/FileSupport.h"
#include "datalists/WriteBack.h"

#include "ListFixtures.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace quill;
using namespace listfixtures;

namespace {

// name C(20), price N(10,2), big N(19,0), qty N(3,0), ratio N(8,4), code N(13,0), ok L,
// born D; four records, the second deleted (soft, as dBase does). python3-dbf writes numbers
// through floats, so the N(19,0) value gets its exact digits put in afterwards.
const char *kMakeDbf = R"(
import dbf, datetime, sys
p = sys.argv[1]
t = dbf.Table(p, 'name C(20); price N(10,2); big N(19,0); qty N(3,0); ratio N(8,4); code N(13,0); ok L; born D',
              codepage='cp949', dbf_type='db3')
t.open(dbf.READ_WRITE)
t.append(('홍길동', 19.99, 1234567890123456768, 7, 1.2345, 1234567890123, True, datetime.date(1990, 5, 17)))
t.append(('지워진 사람', 1.5, 5, 1, 0.5, 1, False, datetime.date(2000, 1, 1)))
t.append(('Kim', 0, 42, 999, -1.0, 0, None, None))
t.append(('이순신', 123.4, -7, 0, 0.0001, 9999999999999, False, datetime.date(1545, 4, 28)))
dbf.delete(t[1])
t.close()
b = bytearray(open(p, 'rb').read())
i = b.find(b'1234567890123456768')
b[i:i + 19] = b'1234567890123456789'
open(p, 'wb').write(b)
)";

// Field definitions, then the records and the deleted records, values as Python shows them.
const char *kDumpDbf = R"(
import dbfread, sys
d = dbfread.DBF(sys.argv[1], load=True, ignore_missing_memofile=True, encoding='cp949')
for f in d.fields:
    print('F', f.name, f.type, f.length, f.decimal_count)
for r in d.records:
    print('R\t' + '|'.join(repr(v) for v in r.values()))
for r in d.deleted:
    print('D\t' + '|'.join(repr(v) for v in r.values()))
)";

// Runs a script through /usr/bin/python3 -c with the table path as its one argument and returns
// the printed lines, empty ones dropped. Output is forced to UTF-8 so Korean values decode; a run
// over 60 seconds or a nonzero exit gives an empty list, with standard error left in error.
QStringList python(const char *script, const QString &path, QString *error)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The table's field names in file order; indexOf gives a field's column in a dump line, and the
// size is the number of F lines that start each dump.
const QStringList kDbfFields{QStringLiteral("NAME"), QStringLiteral("PRICE"), QStringLiteral("BIG"),
                             QStringLiteral("QTY"), QStringLiteral("RATIO"), QStringLiteral("CODE"),
                             QStringLiteral("OK"), QStringLiteral("BORN")};

// Reads the file's inode to show a save wrote into the same file instead of replacing it; if stat
// fails the zeroed struct gives 0.
ino_t inodeOf(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_ino;
}

// Positions where two files differ, leaving out the header's date of last change.
QList<qint64> differences(const QByteArray &a, const QByteArray &b)
{
    QList<qint64> at;
    // Bytes 1 to 3 are skipped because dBase keeps the date of last change there; positions past
    // the end of the shorter file all count as differences.
    for (qint64 i = 0; i < qMax(a.size(), b.size()); ++i) {
        if ((i < 1 || i > 3) && (i >= a.size() || i >= b.size() || a.at(i) != b.at(i)))
            at.append(i);
    }
    return at;
}

} // namespace

class TestWriteBackDbase : public QObject {
    Q_OBJECT

private:
    // Makes the test table and dumps it at once; the dump is the baseline the tests compare with.
    // The making run's result is not checked: if it fails the dump fails too, and the warning
    // shows the error.
    QString makeDbf(const QTemporaryDir &dir, QStringList *dump)
    {
        const QString path = dir.filePath(QStringLiteral("people.dbf"));
        QString error;
        python(kMakeDbf, path, &error);
        *dump = python(kDumpDbf, path, &error);
        if (dump->isEmpty())
            qWarning("%s", qPrintable(error));
        return path;
    }

private slots:
    void dbaseNumbersAreReadExactly();
    void dbaseEditChangesOnlyThatField_data();
    void dbaseEditChangesOnlyThatField();
    void dbaseAppendAndDeleteKeepTheRest();
    void dbaseValueThatDoesNotFitIsRefused_data();
    void dbaseValueThatDoesNotFitIsRefused();
};

void TestWriteBackDbase::dbaseNumbersAreReadExactly()
{
    QTemporaryDir dir;
    QStringList dump;
    const QString path = makeDbf(dir, &dump);
    QVERIFY(!dump.isEmpty());
    auto read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    const DataTable &t = read.value();
    QCOMPARE(t.rowCount(), 3); // the deleted record is not shown
    QCOMPARE(t.rowKeys, (QList<qint64>{0, 2, 3})); // but counted in the records' places
    // The N(19,0) value must come back as a 64-bit integer with all 19 digits, which a double
    // would not keep; N(13,0) also reads as an integer, while N(10,2) reads as a double.
    const QVariant big = t.rows.at(0).at(2);
    QCOMPARE(big.typeId(), int(QMetaType::LongLong));
    QCOMPARE(big.toLongLong(), 1234567890123456789LL);
    QCOMPARE(t.rows.at(0).at(5).toLongLong(), 1234567890123LL);
    QCOMPARE(t.rows.at(0).at(1).toDouble(), 19.99);
    // The table must be judged writable in place, as the other tests edit it so.
    QVERIFY2(writeBackVerdict(t, path).writable(), qPrintable(writeBackVerdict(t, path).plain));
    // A copy saved as a new table keeps the digits too.
    const QString copy = dir.filePath(QStringLiteral("copy.dbf"));
    const Status exported = exportDataList(t, copy);
    QVERIFY2(exported.ok(), qPrintable(exported.error().message));
    QString error;
    const QStringList copied = python(kDumpDbf, copy, &error);
    // The copy's third field line shows BIG widened to N(28,8), and its bytes still hold all 19
    // digits; more than 8 lines makes sure the field lines are there.
    QVERIFY2(copied.size() > 8 && copied.at(2) == u"F BIG N 28 8", qPrintable(copied.join(u'\n') + error));
    QVERIFY(fileBytes(copy).contains("1234567890123456789.00000000"));
}

void TestWriteBackDbase::dbaseEditChangesOnlyThatField_data()
{
    QTest::addColumn<int>("record"); // as shown, from 1
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("readBack"); // as dbfread gives it
    QTest::addColumn<QByteArray>("bytes");  // the field's bytes in the file
    // Numbers are right-aligned, padded with spaces to the field's width and written with exactly
    // its decimals: 25.5 in N(10,2) becomes "     25.50".
    QTest::newRow("N(10,2) keeps its decimals") << 1 << "PRICE" << QVariant(25.5) << "25.5" << QByteArray("     25.50");
    // 0.125 kept to two decimals is written 0.13.
    QTest::newRow("N(10,2) rounded to them") << 2 << "PRICE" << QVariant(0.125) << "0.13" << QByteArray("      0.13");
    QTest::newRow("N(3,0) at its width") << 1 << "QTY" << QVariant(-99) << "-99" << QByteArray("-99");
    // 2.71828 rounded to four decimals is 2.7183, eight bytes with the two leading spaces.
    QTest::newRow("N(8,4)") << 3 << "RATIO" << QVariant(2.71828) << "2.7183" << QByteArray("  2.7183");
    QTest::newRow("N(13,0) widest") << 2 << "CODE" << QVariant(qlonglong(9999999999999)) << "9999999999999"
                                    << QByteArray("9999999999999");
    // The largest qint64 fills N(19,0) exactly.
    QTest::newRow("N(19,0) exact") << 3 << "BIG" << QVariant(qlonglong(9223372036854775807LL))
                                   << "9223372036854775807" << QByteArray("9223372036854775807");
    // Text is written in CP949 and padded with spaces to the field's 20 bytes; dbfread shows it as
    // a quoted string.
    QTest::newRow("Korean text") << 2 << "NAME" << QVariant(QStringLiteral("박지성"))
                                 << "'박지성'" << QByteArray("\xB9\xDA\xC1\xF6\xBC\xBA              ");
    // Ten Hangul syllables take two CP949 bytes each and fill C(20) with no padding.
    QTest::newRow("text filling its width") << 1 << "NAME" << QVariant(QStringLiteral("가나다라마바사아자차"))
                                            << "'가나다라마바사아자차'" << toCp949(QStringLiteral("가나다라마바사아자차"));
    // Dates are written as eight digits, year, month, day.
    QTest::newRow("date") << 2 << "BORN" << QVariant(QDate(2001, 2, 3)) << "datetime.date(2001, 2, 3)"
                          << QByteArray("20010203");
    QTest::newRow("logical") << 1 << "OK" << QVariant(false) << "False" << QByteArray("F");
    // An empty value blanks the whole number field with spaces, which dbfread reads as None.
    QTest::newRow("emptied number") << 1 << "PRICE" << QVariant() << "None" << QByteArray(10, ' ');
}

void TestWriteBackDbase::dbaseEditChangesOnlyThatField()
{
    QFETCH(int, record);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, readBack);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QStringList dump;
    const QString path = makeDbf(dir, &dump);
    QVERIFY(!dump.isEmpty());
    const QByteArray before = fileBytes(path);
    const ino_t inode = inodeOf(path);

    DataSet set;
    QVERIFY(set.open(path).ok());
    set.setRecNo(record);
    QVERIFY(set.setValue(field, value).ok());
    // No save follows, so post alone must put the change in the file.
    const Status posted = set.post();
    QVERIFY2(posted.ok(), qPrintable(posted.error().message));

    QString error;
    const QStringList after = python(kDumpDbf, path, &error);
    QVERIFY2(!after.isEmpty(), qPrintable(error));
    QStringList expected = dump;
    const int line = kDbfFields.size() + record - 1; // the fields, then the records shown
    // mid(2) drops the R and tab; the line is rebuilt after the one field is replaced by what
    // dbfread should now show.
    QStringList values = expected.at(line).mid(2).split(u'|');
    values[kDbfFields.indexOf(field)] = readBack;
    expected[line] = QStringLiteral("R\t") + values.join(u'|');
    QCOMPARE(after, expected); // field definitions, other records and the deleted one as they were

    // Byte for byte: only the field's own bytes changed, in the same file. Its place: the
    // header's lengths, the widths dbfread reads, the record's place counting the deleted one.
    const QByteArray now = fileBytes(path);
    QCOMPARE(now.size(), before.size());
    // The header length is the little-endian 16-bit value at bytes 8 and 9, the record length the
    // one at 10 and 11.
    const int headerLength = quint8(before[8]) | quint8(before[9]) << 8;
    const int recordLength = quint8(before[10]) | quint8(before[11]) << 8;
    // Shown records 1, 2, 3 lie at places 0, 2, 3 in the file, place 1 being the deleted record;
    // the 1 skips each record's deletion mark. For PRICE in shown record 2 the field starts at
    // header + 2 × record length + 1 + 20, NAME's width read from its F line's fourth word.
    qint64 start = headerLength + qint64(QList<int>{0, 2, 3}.at(record - 1)) * recordLength + 1;
    for (int i = 0; i < kDbfFields.indexOf(field); ++i)
        start += dump.at(i).split(u' ').at(3).toInt();
    QCOMPARE(now.mid(start, bytes.size()), bytes);
    // Every differing byte outside the header date must lie within the field's own bytes.
    for (qint64 at : differences(before, now))
        QVERIFY2(at >= start && at < start + bytes.size(), qPrintable(QString::number(at)));
    // The same inode means the file was written in place, not replaced by a new one.
    QCOMPARE(inodeOf(path), inode);
}

void TestWriteBackDbase::dbaseAppendAndDeleteKeepTheRest()
{
    QTemporaryDir dir;
    QStringList dump;
    const QString path = makeDbf(dir, &dump);
    QVERIFY(!dump.isEmpty());
    const QString link = dir.filePath(QStringLiteral("hard-link.dbf"));
    // A hard link shares the file's contents, so a save that wrote a new file and renamed it would
    // leave the link showing the old bytes.
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);
    const QByteArray before = fileBytes(path);

    DataSet set;
    QVERIFY(set.open(path).ok());
    // With autosave off, the appended and deleted records stay in the data set until save writes
    // them together.
    set.setAutoSave(false);
    set.append();
    QVERIFY(set.setValue(QStringLiteral("NAME"), QStringLiteral("새 사람")).ok());
    QVERIFY(set.setValue(QStringLiteral("BIG"), qlonglong(-123456789012345678LL)).ok());
    QVERIFY(set.setValue(QStringLiteral("PRICE"), 3.5).ok());
    QVERIFY(set.setValue(QStringLiteral("BORN"), QDate(2020, 2, 29)).ok());
    // Fields left unset on the new record come back as None.
    QVERIFY(set.post().ok());
    set.setRecNo(2); // Kim
    QVERIFY(set.deleteRecord().ok());
    const Status saved = set.save();
    QVERIFY2(saved.ok(), qPrintable(saved.error().message));

    QString error;
    const QStringList after = python(kDumpDbf, path, &error);
    QVERIFY2(!after.isEmpty(), qPrintable(error));
    const int fields = int(kDbfFields.size());
    QCOMPARE(after.mid(0, fields), dump.mid(0, fields));
    const QString added = QStringLiteral("R\t'새 사람'|3.5|-123456789012345678|None|None|None|None|"
                                         "datetime.date(2020, 2, 29)");
    // Records: the first, the last, the new one; deleted: the one deleted before, then Kim.
    QCOMPARE(after.mid(fields), (QStringList{dump.at(fields), dump.at(fields + 2), added,
                                             dump.at(fields + 3), u'D' + dump.at(fields + 1).mid(1)}));

    const QByteArray now = fileBytes(path);
    const int headerLength = quint8(before[8]) | quint8(before[9]) << 8;
    const int recordLength = quint8(before[10]) | quint8(before[11]) << 8;
    // The record count is a 32-bit little-endian number from byte 4: the four records, deleted
    // ones included, plus the new one make 5.
    QCOMPARE(quint8(now[4]), quint8(5)); // the record count
    // The file grows by exactly one record, written where the old end mark was.
    QCOMPARE(now.size(), before.size() + recordLength);
    QCOMPARE(now.back(), '\x1A'); // the end mark after the added record
    // The newly deleted record is at place 2, so its deletion mark is the byte at header + 2 ×
    // record length.
    const qint64 kim = headerLength + 2LL * recordLength;
    QCOMPARE(now.at(kim), '*');
    // Only the deletion mark changes; the record's data stays where it was.
    QCOMPARE(now.mid(kim + 1, recordLength - 1), before.mid(kim + 1, recordLength - 1));
    // From byte 12 on, past the date and the record count, the header and the records at places 0
    // and 1 are unchanged.
    QCOMPARE(now.left(kim).mid(12), before.left(kim).mid(12)); // header fields and records 1, 2
    // The record at place 3 is unchanged as well.
    QCOMPARE(now.mid(kim + recordLength, recordLength), before.mid(kim + recordLength, recordLength));
    // Reading through the hard link gives the new bytes, so the save wrote into the file the link
    // shares.
    QCOMPARE(fileBytes(link), now); // written through the same file, not a new one
}

void TestWriteBackDbase::dbaseValueThatDoesNotFitIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("appended");
    // Eleven Hangul syllables make 22 CP949 bytes, two over C(20).
    QTest::newRow("text over C(20)") << "NAME" << QVariant(QStringLiteral("가나다라마바사아자차카"))
                                     << "width of 20" << false;
    // 1000 needs four characters in N(3,0).
    QTest::newRow("number over N(3,0)") << "QTY" << QVariant(1000) << "width of 3" << false;
    // 12345678.5 written with two decimals is 12345678.50, 11 characters for a width of 10.
    QTest::newRow("decimals make N(10,2) too wide") << "PRICE" << QVariant(12345678.5) << "width of 10" << false;
    // Twenty digits are one over N(19,0); given as text, the value is not held to the range of
    // qint64.
    QTest::newRow("digits over N(19,0)") << "BIG" << QVariant(QStringLiteral("12345678901234567890"))
                                         << "width of 19" << false;
    // A character outside CP949 cannot be written into the C field.
    QTest::newRow("outside CP949") << "NAME" << QVariant(QStringLiteral("emoji \U0001F600")) << "code page" << false;
    QTest::newRow("not a date") << "BORN" << QVariant(QStringLiteral("someday")) << "not a date" << false;
    // -100 needs four characters with its sign; this row puts it in a new record instead of an
    // edited one.
    QTest::newRow("added record too wide") << "QTY" << QVariant(-100) << "width of 3" << true;
}

void TestWriteBackDbase::dbaseValueThatDoesNotFitIsRefused()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, message);
    QFETCH(bool, appended);
    QTemporaryDir dir;
    QStringList dump;
    const QString path = makeDbf(dir, &dump);
    QVERIFY(!dump.isEmpty());
    const QByteArray before = fileBytes(path);
    DataSet set;
    QVERIFY(set.open(path).ok());
    set.setAutoSave(false);
    // A good change first: nothing of it may be written when another value is refused.
    set.setRecNo(1);
    QVERIFY(set.setValue(QStringLiteral("PRICE"), 1.0).ok());
    QVERIFY(set.post().ok());
    if (appended)
        set.append();
    else
        set.setRecNo(3);
    // setValue and post accept the value; the refusal comes only from save.
    QVERIFY(set.setValue(field, value).ok());
    QVERIFY(set.post().ok());
    const Status saved = set.save();
    QVERIFY(!saved.ok());
    const QString text = saved.error().message;
    // The message names the reason, the field and the record: 3 for the edited record, 4 for the
    // appended one.
    QVERIFY2(text.contains(message) && text.contains(field), qPrintable(text));
    QVERIFY2(text.contains(appended ? QStringLiteral("record 4") : QStringLiteral("record 3")), qPrintable(text));
    // A Korean message must come with it.
    QVERIFY(!saved.error().korean.isEmpty());
    // The file is left byte for byte as it was, the good PRICE change included.
    QCOMPARE(fileBytes(path), before);
}

QTEST_GUILESS_MAIN(TestWriteBackDbase)
#include "tst_writeback_dbase.moc"
