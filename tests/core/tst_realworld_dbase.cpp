// Real dBase tables other programs made (tests/data/realworld/dbf, see its MANIFEST) read as
// dbfread reads them: code pages from the language driver byte, Visual FoxPro and dBase IV
// types and memos, leading blanks; and tables that cannot be read say why.
#include "datalists/DbaseFile.h"

#include "DbaseReference.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include "TestPaths.h"

using namespace quill;
using namespace dbaseref;

namespace {

QString realWorld(const QString &file)
{
    return QDir(TestPaths::dataDir() + QStringLiteral("/realworld/dbf")).filePath(file);
}

// The fields (the hidden _NullFlags left out, as listed) and records dbfread reads; argv[2]
// holds keyword arguments for dbfread.DBF as a Python literal.
const char *kDbfread = R"(
import ast, dbfread, json, sys
kwargs = ast.literal_eval(sys.argv[2])
t = dbfread.DBF(sys.argv[1], load=True, **kwargs)
keep = [f.name for f in t.fields if f.type != '0']
print(json.dumps({'fields': keep,
                  'rows': [[plain(r[name]) for name in keep] for r in t.records]}))
)";

} // namespace

class TestRealWorldDbase : public QObject {
    Q_OBJECT

private slots:
    void tablesReadAsDbfreadReadsThem_data();
    void tablesReadAsDbfreadReadsThem();
    void tablesThatCannotBeReadSaySo_data();
    void tablesThatCannotBeReadSaySo();
};

void TestRealWorldDbase::tablesReadAsDbfreadReadsThem_data()
{
    QTest::addColumn<QString>("file");
    // dbfread's keyword arguments, or "json:" and the expected table where dbfread cannot tell
    // (dBase 7; the length a Visual FoxPro varchar states in its last byte): then the first
    // rows given are compared.
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("warning"); // a part of a warning the read must give, or empty
    // Values where dbfread is known to be wrong, as {"record,field": value}: dBase IV memos
    // whose block header states a length dbfread does not use (it cuts at the first 0x1F and
    // so keeps bytes of an earlier, longer memo).
    QTest::addColumn<QString>("corrected");
    QTest::newRow("CP1252 by LDID 0x57, a byte before an ASCII letter")
        << "world.dbf" << "{}" << "CP1252" << "" << "";
    QTest::newRow("CP1252 by LDID 0x57, Portuguese") << "olinda1.dbf" << "{}" << "CP1252" << "" << "";
    QTest::newRow("no LDID: UTF-8 memos") << "biblio.dbf" << "{'encoding': 'utf-8'}" << "UTF-8" << "" << "";
    QTest::newRow("CP437 by LDID 0x1B") << "co45_d90.dbf" << "{}" << "CP437" << "" << "";
    QTest::newRow("numbers") << "lux.dbf" << "{}" << "CP1252" << "" << "";
    QTest::newRow("Visual FoxPro integer, currency, logical") << "dbase_31.dbf" << "{}" << "CP1252" << "" << "";
    QTest::newRow("Visual FoxPro date-times and .fpt memos") << "calls.dbf" << "{}" << "CP1252" << "" << "";
    QTest::newRow("Visual FoxPro CP1251 by LDID 0xC9") << "cp1251.dbf" << "{}" << "CP1251" << "" << "";
    QTest::newRow("unknown LDID 0xF0: UTF-8 found in the bytes")
        << "dbase_03_cyrillic.dbf" << "{'encoding': 'utf-8'}" << "UTF-8" << "0xF0" << "";
    QTest::newRow("dBase IV with memo")
        << "dbase_8b.dbf" << "{'encoding': 'ascii'}" << "CP949" << ""
        << R"({"2,MEMO": "Second memo", "3,MEMO": "Thierd memo", "4,MEMO": "Fourth memo", "5,MEMO": "Fifth memo",
              "6,MEMO": "Sixth memo", "8,MEMO": "Eigth memo", "9,MEMO": "Nineth memo"})";
    QTest::newRow("Visual FoxPro varchar length")
        << "dbase_32.dbf" << R"(json:{"fields": ["NAME"], "rows": [["Bad Meets Evil"]]})" << "CP1252" << "" << "";
    QTest::newRow("dBase 7: 48-byte fields, autoincrement, missing memo file")
        << "dbase_8c.dbf"
        << R"(json:{"fields": ["ID", "Name", "Species", "Length CM", "Description", "OLE Graphic"],
                   "rows": [[1, "Clown Triggerfish", "Ballistoides conspicillum", 100.0, null, null],
                            [2, "Giant Maori Wrasse", "Cheilinus undulatus", 228.0, null, null]]})"
        << "CP949" << "메모 파일" << "";
}

void TestRealWorldDbase::tablesReadAsDbfreadReadsThem()
{
    QFETCH(QString, file);
    QFETCH(QString, reference);
    QFETCH(QString, codePage);
    QFETCH(QString, warning);
    QFETCH(QString, corrected);
    const QJsonObject corrections = QJsonDocument::fromJson(corrected.toUtf8()).object();
    const QString path = realWorld(file);
    QJsonObject expected;
    const bool given = reference.startsWith(u"json:");
    if (given) {
        expected = QJsonDocument::fromJson(reference.mid(5).toUtf8()).object();
    } else {
        QString error;
        const QByteArray json = runPython((QByteArray(kJsonValue) + kDbfread).constData(), {path, reference}, &error);
        QVERIFY2(!json.isEmpty(), qPrintable(error));
        expected = QJsonDocument::fromJson(json).object();
    }
    QVERIFY(!expected.isEmpty());

    const auto read = readDbaseFile(path);
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message));
    const DataTable &t = read.value();
    QCOMPARE(t.codePage, codePage);
    if (warning.isEmpty())
        QVERIFY2(t.warnings.isEmpty(), qPrintable(t.warnings.join(u'\n')));
    else
        QVERIFY2(t.warnings.join(u'\n').contains(warning), qPrintable(t.warnings.join(u'\n')));

    const QJsonArray fields = expected.value(u"fields").toArray();
    QCOMPARE(t.fields.size(), fields.size());
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(t.fields.at(i).name, fields.at(i).toString());
    const QJsonArray rows = expected.value(u"rows").toArray();
    if (!given)
        QCOMPARE(t.rowCount(), rows.size());
    QVERIFY(t.rowCount() >= rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const QJsonArray row = rows.at(r).toArray();
        for (int i = 0; i < row.size(); ++i) {
            const QJsonValue ours = ourValue(t.rows.at(r).value(i));
            const QJsonValue theirs = corrections.value(QStringLiteral("%1,%2").arg(r + 1).arg(t.fields.at(i).name));
            QVERIFY2(sameValue(ours, theirs.isUndefined() ? row.at(i) : theirs),
                     qPrintable(QStringLiteral("record %1, %2: ours %3, theirs %4")
                                    .arg(r + 1).arg(t.fields.at(i).name,
                                                    QString::fromUtf8(QJsonDocument(QJsonArray{ours}).toJson(QJsonDocument::Compact)),
                                                    QString::fromUtf8(QJsonDocument(QJsonArray{row.at(i)}).toJson(QJsonDocument::Compact)))));
        }
    }
    // The record keys are the records' places in the file, as the in-place writer needs them.
    QCOMPARE(t.rowKeys.size(), t.rowCount());
    for (int r = 1; r < t.rowKeys.size(); ++r)
        QVERIFY(t.rowKeys.at(r) > t.rowKeys.at(r - 1));
}

void TestRealWorldDbase::tablesThatCannotBeReadSaySo_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // the file's bytes, when not a real file
    QTest::addColumn<QString>("message");
    QTest::newRow("a table without fields") << "polygon.dbf" << QByteArray() << "the table has no fields";
    QTest::newRow("dBase II") << "dbase_02.dbf" << QByteArray() << "version byte 0x02";
    QByteArray unknown(64, '\0');
    unknown[0] = char(0x7F);
    QTest::newRow("an unknown version") << "" << unknown << "version byte 0x7F";
    QByteArray cutHeader = QByteArray::fromHex("03");
    QTest::newRow("a header cut short") << "" << cutHeader << "too short";
}

void TestRealWorldDbase::tablesThatCannotBeReadSaySo()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString path = realWorld(file);
    if (file.isEmpty()) {
        path = dir.filePath(QStringLiteral("made.dbf"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    const auto read = readDbaseFile(path);
    QVERIFY(!read.ok());
    QVERIFY2(read.error().message.contains(message), qPrintable(read.error().message));
}

QTEST_GUILESS_MAIN(TestRealWorldDbase)
#include "tst_realworld_dbase.moc"
