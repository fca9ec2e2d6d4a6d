// dBase tables made at test time by python3-dbf: the code page from a .cpg file, the language
// driver byte or the bytes themselves, compared with Python's own decoding of the bytes
// dbfread reads; logical values; Visual FoxPro null flags; and a write-back in the code page
// the table was read with, read back by dbfread.
#include "datalists/DataSet.h"
#include "datalists/DbaseFile.h"
#include "datalists/FileSupport.h"
#include "datalists/WriteBack.h"

#include "DbaseReference.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace dbaseref;

namespace {

// argv: path, python-dbf code page, "1" to clear the language driver byte, .cpg text ("" for
// none), the values' set. python-dbf drops leading blanks: one value gets them put back.
const char *kMakeTable = R"(
import dbf, sys
p, cp, zero, cpg, kind = sys.argv[1:6]
values = {'west': ["Côte d\x27Ivoire", "Entre Ríos", "Alto da Nação", "indented"],
          'cyr': ["Москва", "indented"], 'kor': ["홍길동", "indented"]}[kind]
t = dbf.Table(p, 'name C(30)', codepage=cp, dbf_type='db3')
t.open(dbf.READ_WRITE)
for v in values:
    t.append((v,))
t.close()
b = bytearray(open(p, 'rb').read())
i = b.find(b'indented')
b[i:i + 10] = b'  indented'
if zero == '1':
    b[29] = 0
open(p, 'wb').write(b)
if cpg:
    open(p[:-4] + '.cpg', 'w').write(cpg)
)";

// argv: path, a Python encoding: each record's NAME bytes as dbfread reads them, decoded.
const char *kDecodeRaw = R"(
import dbfread, json, sys
t = dbfread.DBF(sys.argv[1], raw=True, load=True)
print(json.dumps([r['NAME'].rstrip(b'\0 ').decode(sys.argv[2], 'replace') for r in t.records]))
)";

// A one-record table whose logical field holds argv[2]; dbfread's reading of it, or "error".
const char *kLogical = R"(
import dbf, dbfread, json, sys
p = sys.argv[1]
t = dbf.Table(p, 'ok L; name C(5)', dbf_type='db3')
t.open(dbf.READ_WRITE)
t.append((True, 'a'))
t.close()
b = bytearray(open(p, 'rb').read())
b[int.from_bytes(b[8:10], 'little') + 1] = ord(sys.argv[2])
open(p, 'wb').write(b)
try:
    print(json.dumps([r['OK'] for r in dbfread.DBF(p)]))
except ValueError:
    print('{"error": true}')
)";

// A Visual FoxPro table with a memo file and its types, every field one that may be null (so
// that a field's null bit is its place, however the bits are counted); the second record's
// NAME is then marked null in _NullFlags (python-dbf sets no null bits itself).
const char *kVisualFoxPro = R"(
import dbf, datetime, json, sys
p = sys.argv[1]
t = dbf.Table(p, 'name C(10) null; qty I null; price Y null; seen T null; ratio B null; note M null; flag L null',
              dbf_type='vfp')
t.open(dbf.READ_WRITE)
t.append(('Kim', 3, 1.25, datetime.datetime(2020, 5, 17, 8, 30, 15), 0.5, 'memo text', True))
t.append(('Park', -7, -2.5, None, -1.5, None, False))
t.close()
b = bytearray(open(p, 'rb').read())
assert b[32 + 7 * 32:32 + 7 * 32 + 10] == b'_NULLFLAGS'
start, size = int.from_bytes(b[8:10], 'little'), int.from_bytes(b[10:12], 'little')
b[start + 2 * size - 1] |= 0x01
open(p, 'wb').write(b)
import dbfread
d = dbfread.DBF(p, load=True)
keep = [f.name for f in d.fields if f.type != '0']
print(json.dumps({'fields': keep, 'rows': [[plain(r[k]) for k in keep] for r in d.records]}))
)";

// argv: a file of byte strings in hex, one a line: each decoded by Python's CP949 codec,
// bytes that are no characters replaced.
const char *kCp949 = R"(
import json, sys
print(json.dumps([bytes.fromhex(l).decode('cp949', 'replace') for l in open(sys.argv[1]).read().split()]))
)";

QString makeTable(const QTemporaryDir &dir, const QString &codePage, bool zeroLdid, const QString &cpg,
                  const QString &kind, QString *error)
{
    const QString path = dir.filePath(QStringLiteral("t.dbf"));
    runPython(kMakeTable, {path, codePage, zeroLdid ? QStringLiteral("1") : QStringLiteral("0"), cpg, kind}, error);
    return QFile::exists(path) ? path : QString();
}

QStringList decodedByPython(const QString &path, const QString &encoding, QString *error)
{
    QStringList out;
    for (const QJsonValue &v : QJsonDocument::fromJson(runPython(kDecodeRaw, {path, encoding}, error)).array())
        out.append(v.toString());
    return out;
}

} // namespace

class TestDbaseCodePages : public QObject {
    Q_OBJECT

private slots:
    void codePageOfTheTable_data();
    void codePageOfTheTable();
    void cp949BadBytesAsPythonReadsThem();
    void logicalValues_data();
    void logicalValues();
    void visualFoxProTypesAndNulls();
    void writeBackUsesTheCodePageRead_data();
    void writeBackUsesTheCodePageRead();
};

void TestDbaseCodePages::codePageOfTheTable_data()
{
    QTest::addColumn<QString>("written");  // python-dbf's code page of the bytes
    QTest::addColumn<bool>("zeroLdid");
    QTest::addColumn<QString>("cpg");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("codePage"); // what the reader must use
    QTest::addColumn<QString>("python");   // the same code page in Python's names
    QTest::addColumn<QString>("warning");  // a part of the warning expected, or empty

    QTest::newRow("UTF-8 named by .cpg") << "utf8" << true << "UTF-8" << "west" << "UTF-8" << "utf-8" << "";
    QTest::newRow("CP1252 by LDID") << "cp1252" << false << "" << "west" << "CP1252" << "cp1252" << "";
    QTest::newRow(".cpg 1252") << "cp1252" << true << "1252" << "west" << "CP1252" << "cp1252" << "";
    QTest::newRow(".cpg ANSI 1251") << "cp1251" << true << "ANSI 1251\r\n" << "cyr" << "CP1251" << "cp1251" << "";
    QTest::newRow(".cpg 88591") << "cp1252" << true << "88591" << "west" << "ISO-8859-1" << "latin-1" << "";
    QTest::newRow(".cpg EUC-KR") << "cp949" << true << "EUC-KR" << "kor" << "CP949" << "cp949" << "";
    QTest::newRow(".cpg CP949") << "cp949" << true << "CP949" << "kor" << "CP949" << "cp949" << "";
    QTest::newRow("CP949 by LDID") << "cp949" << false << "" << "kor" << "CP949" << "cp949" << "";
    QTest::newRow(".cpg wins over the LDID; bad bytes are named")
        << "cp1252" << false << "UTF-8" << "west" << "UTF-8" << "utf-8" << "NAME, 1번째 레코드";
    QTest::newRow("neither: UTF-8 bytes") << "utf8" << true << "" << "west" << "UTF-8" << "utf-8" << "";
    QTest::newRow("neither: CP949 bytes") << "cp949" << true << "" << "kor" << "CP949" << "cp949" << "";
    QTest::newRow("neither: CP1252 bytes read as CP949, the next letter kept")
        << "cp1252" << true << "" << "west" << "CP949" << "cp949" << "NAME, 1번째 레코드";
    QTest::newRow("unknown .cpg: the LDID") << "cp1252" << false << "NO-SUCH-PAGE" << "west" << "CP1252"
                                            << "cp1252" << "NO-SUCH-PAGE";
}

void TestDbaseCodePages::codePageOfTheTable()
{
    QFETCH(QString, written);
    QFETCH(bool, zeroLdid);
    QFETCH(QString, cpg);
    QFETCH(QString, kind);
    QFETCH(QString, codePage);
    QFETCH(QString, python);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    QString error;
    const QString path = makeTable(dir, written, zeroLdid, cpg, kind, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    const QStringList expected = decodedByPython(path, python, &error);
    QVERIFY2(!expected.isEmpty(), qPrintable(error));
    QVERIFY(expected.contains(QStringLiteral("  indented")));

    const auto read = readDbaseFile(path);
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message));
    const DataTable &t = read.value();
    QCOMPARE(t.codePage, codePage);
    QStringList ours;
    for (int r = 0; r < t.rowCount(); ++r)
        ours.append(t.text(r, 0));
    QCOMPARE(ours, expected);
    const QString warnings = t.warnings.join(u'\n');
    if (warning.isEmpty())
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    else
        QVERIFY2(warnings.contains(warning), qPrintable(warnings));
}

// A byte that starts no CP949 character gives U+FFFD and the byte after it is read as itself
// ("C\xF4te" is "C\uFFFDte"), as Python's codec has it: every lead byte before every byte that
// cannot follow it, before an ASCII letter, and cut off at the end.
void TestDbaseCodePages::cp949BadBytesAsPythonReadsThem()
{
    // 0x80 and 0xFF alone are characters of the program's CP949 (U+0080, U+F8F7), not Python's.
    QList<QByteArray> cases{QByteArray("C\xF4" "te d'Ivoire")};
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        cases.append(QByteArray("A") + char(lead));
        for (int next = 0; next <= 0xFF; ++next) {
            const QByteArray bytes = QByteArray(1, char(lead)) + char(next) + "t";
            int bad = 0;
            decodeCp949(bytes.constData(), bytes.size(), &bad);
            // NUL ends a value before it is decoded; 0x80 and 0xFF read as themselves.
            if (bad > 0 && next != 0 && next != 0x80 && next != 0xFF)
                cases.append(bytes);
        }
    }
    QTemporaryDir dir;
    QFile list(dir.filePath(QStringLiteral("cases.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    for (const QByteArray &bytes : cases)
        list.write(bytes.toHex() + '\n');
    list.close();
    QString error;
    const QJsonArray theirs = QJsonDocument::fromJson(runPython(kCp949, {list.fileName()}, &error)).array();
    QCOMPARE(theirs.size(), cases.size());
    QStringList differences;
    for (int i = 0; i < cases.size(); ++i) {
        int bad = 0;
        const QString ours = decodeCp949(cases.at(i).constData(), cases.at(i).size(), &bad);
        if (ours != theirs.at(i).toString() && differences.size() < 10)
            differences.append(QString::fromLatin1(cases.at(i).toHex(' ')));
        QVERIFY(bad > 0);
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
}

void TestDbaseCodePages::logicalValues_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("value");
    for (const char *c : {"Y", "y", "T", "t"})
        QTest::addRow("%s is true", c) << c << QVariant(true);
    for (const char *c : {"N", "n", "F", "f"})
        QTest::addRow("%s is false", c) << c << QVariant(false);
    QTest::newRow("? is empty") << "?" << QVariant();
    QTest::newRow("blank is empty") << " " << QVariant();
    QTest::newRow("anything else is empty, with a warning") << "X" << QVariant();
}

void TestDbaseCodePages::logicalValues()
{
    QFETCH(QString, stored);
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("l.dbf"));
    QString error;
    const QJsonDocument theirs = QJsonDocument::fromJson(runPython(kLogical, {path, stored}, &error));
    QVERIFY2(!theirs.isNull(), qPrintable(error));
    const auto read = readDbaseFile(path);
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message));
    const DataTable &t = read.value();
    QCOMPARE(t.fields.at(0).type, FieldType::Boolean);
    QCOMPARE(t.rows.at(0).at(0), value);
    if (theirs.isArray()) { // dbfread reads it the same
        QVERIFY(sameValue(ourValue(t.rows.at(0).at(0)), theirs.array().at(0)));
        QVERIFY(t.warnings.isEmpty());
    } else {
        QVERIFY2(t.warnings.join(u'\n').contains(QStringLiteral("OK, 1번째 레코드")), qPrintable(t.warnings.join(u'\n')));
    }
}

void TestDbaseCodePages::visualFoxProTypesAndNulls()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("v.dbf"));
    QString error;
    const QByteArray json = runPython((QByteArray(kJsonValue) + kVisualFoxPro).constData(), {path}, &error);
    QVERIFY2(!json.isEmpty(), qPrintable(error));
    const QJsonObject theirs = QJsonDocument::fromJson(json).object();
    const auto read = readDbaseFile(path);
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message));
    const DataTable &t = read.value();
    QVERIFY2(t.warnings.isEmpty(), qPrintable(t.warnings.join(u'\n')));
    const QJsonArray fields = theirs.value(u"fields").toArray();
    QCOMPARE(t.fields.size(), fields.size()); // _NullFlags is not listed
    const QList<FieldType> types{FieldType::Text, FieldType::Integer, FieldType::Float, FieldType::DateTime,
                                 FieldType::Float, FieldType::Memo, FieldType::Boolean};
    for (int i = 0; i < fields.size(); ++i) {
        QCOMPARE(t.fields.at(i).name, fields.at(i).toString());
        QCOMPARE(t.fields.at(i).type, types.at(i));
    }
    const QJsonArray rows = theirs.value(u"rows").toArray();
    QCOMPARE(t.rowCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        for (int i = 0; i < fields.size(); ++i) {
            // dbfread does not read null flags: the one null value is ours to say.
            const QJsonValue expected = r == 1 && i == 0 ? QJsonValue(QJsonValue::Null) : rows.at(r).toArray().at(i);
            QVERIFY2(sameValue(ourValue(t.rows.at(r).at(i)), expected),
                     qPrintable(QStringLiteral("record %1, %2").arg(r + 1).arg(t.fields.at(i).name)));
        }
    }
    QVERIFY(t.rows.at(0).at(0).isValid());
    // A value written into a field that may be null would still read as null: read only.
    DataSet set;
    QVERIFY(set.open(path).ok());
    const WriteBackVerdict verdict = set.writeBackVerdict();
    QVERIFY(!verdict.writable());
    QVERIFY2(verdict.plain.contains(QStringLiteral("null")), qPrintable(verdict.plain));
}

void TestDbaseCodePages::writeBackUsesTheCodePageRead_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("cpg");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("python");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("fits");
    QTest::newRow("CP1252 by LDID") << "cp1252" << "" << "west" << "cp1252" << "Ñandú São" << true;
    QTest::newRow("not in CP1252") << "cp1252" << "" << "west" << "cp1252" << "Ωmega" << false;
    QTest::newRow("CP1251 by .cpg") << "cp1251" << "1251" << "cyr" << "cp1251" << "Санкт-Петербург" << true;
    QTest::newRow("UTF-8 by .cpg") << "utf8" << "UTF-8" << "west" << "utf-8" << "Ωmega 한글" << true;
    QTest::newRow("CP949 by LDID") << "cp949" << "" << "kor" << "cp949" << "이순신" << true;
}

void TestDbaseCodePages::writeBackUsesTheCodePageRead()
{
    QFETCH(QString, written);
    QFETCH(QString, cpg);
    QFETCH(QString, kind);
    QFETCH(QString, python);
    QFETCH(QString, value);
    QFETCH(bool, fits);
    QTemporaryDir dir;
    QString error;
    const QString path = makeTable(dir, written, !cpg.isEmpty(), cpg, kind, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    const QStringList before = decodedByPython(path, python, &error);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytesBefore = file.readAll();
    file.close();

    DataSet set;
    QVERIFY(set.open(path).ok());
    set.setAutoSave(false);
    set.setRecNo(1);
    QVERIFY(set.setValue(QStringLiteral("NAME"), value).ok());
    QVERIFY(set.post().ok());
    const Status saved = set.save();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytesAfter = file.readAll();
    file.close();
    if (!fits) {
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error().message.contains(QStringLiteral("code page (CP1252)")), qPrintable(saved.error().message));
        QCOMPARE(bytesAfter, bytesBefore);
        return;
    }
    QVERIFY2(saved.ok(), qPrintable(saved.ok() ? QString() : saved.error().message));
    QStringList expected = before;
    expected[0] = value;
    QCOMPARE(decodedByPython(path, python, &error), expected); // only the edited value differs
    QCOMPARE(bytesAfter.size(), bytesBefore.size());
}

QTEST_GUILESS_MAIN(TestDbaseCodePages)
#include "tst_dbase_codepages.moc"
