// Paradox lists changed in place: tables made with pxlib at test time (Short, AutoInc,
// Currency, BCD fields), changed through the data set, and read back with pxlib calls of
// this test's own: field types as they were, only the edited part differs.
#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"
#include "datalists/FileSupport.h"

#include "ListFixtures.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace quill;
using namespace listfixtures;

namespace {

// Positions where two files differ.
QList<qint64> differences(const QByteArray &a, const QByteArray &b)
{
    // Collects every index where the two arrays differ; past the end of the shorter one, each
    // index counts as a difference, so a grown or shrunk file shows up too.
    QList<qint64> at;
    for (qint64 i = 0; i < qMax(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a.at(i) != b.at(i))
            at.append(i);
    }
    return at;
}

// Field layout and raw record bytes of a table as pxlib reports them, compared whole before and
// after a change.
struct PxReadBack {
    // The lengths, summed in table order, give each field's offset within a record.
    QList<std::tuple<QByteArray, int, int>> fields; // name, type, length
    QList<QByteArray> records;
};

// The table as pxlib reads it, opened for reading only.
PxReadBack pxRead(const QString &path)
{
    PxReadBack out;
    // pxlib is booted before any call; paradoxKinds makes the same call, so either may run first.
    PX_boot();
    FILE *fp = std::fopen(QFile::encodeName(path).constData(), "rb");
    // A file that cannot be opened yields an empty read-back, which the callers' record count
    // checks then catch.
    if (!fp)
        return out;
    pxdoc_t *px = PX_new();
    if (PX_open_fp(px, fp) >= 0) {
        const pxfield_t *f = PX_get_fields(px);
        for (int i = 0; i < PX_get_num_fields(px); ++i)
            out.fields.append({QByteArray(f[i].px_fname), int(f[i].px_ftype), f[i].px_flen});
        for (int r = 0; r < PX_get_num_records(px); ++r) {
            // Each record is read into a zeroed buffer of the table's record size; a record pxlib
            // fails to return is left out, shortening records instead of failing here.
            QByteArray record(PX_get_recordsize(px), '\0');
            if (PX_get_record(px, r, record.data()))
                out.records.append(record);
        }
    }
    // The pxlib document is closed and freed before the FILE it reads from is closed.
    PX_close(px);
    PX_delete(px);
    std::fclose(fp);
    return out;
}

// NAME Alpha(10), SMALL Short, ID AutoInc, PRICE Currency, AMOUNT BCD(17,2), WHEN Date.
QString paradoxKinds(const QString &dir)
{
    PX_boot();
    const QString path = dir + QStringLiteral("/kinds.db");
    // Each spec is name, pxlib type, length and decimals. The offsets below follow from the
    // lengths: NAME at 0, SMALL at 10, ID at 12, PRICE at 16, AMOUNT at 24, WHEN at 41, for a
    // 45-byte record.
    const QList<std::tuple<const char *, char, int, int>> specs{
        {"NAME", pxfAlpha, 10, 0}, {"SMALL", pxfShort, 2, 0}, {"ID", pxfAutoInc, 4, 0},
        {"PRICE", pxfCurrency, 8, 0}, {"AMOUNT", pxfBCD, 17, 2}, {"WHEN", pxfDate, 4, 0}};
    pxdoc_t *px = PX_new();
    if (PX_create_file(px, pxFields(specs), int(specs.size()), QFile::encodeName(path).constData(),
                       pxfFileTypNonIndexDB) < 0) {
        PX_delete(px);
        // An empty path tells the caller the table could not be made; every test checks for it.
        return {};
    }
    PX_set_value(px, "codepage", 949);
    // Three records with Short values -3, -2, -1, AutoInc 1, 2, 3 and prices 19.99, 20.99, 21.99,
    // so no two records are alike.
    for (int r = 0; r < 3; ++r) {
        QByteArray record(PX_get_recordsize(px), '\0');
        char *d = record.data();
        // Names are stored as toCp949 bytes, the same encoding the Alpha check in the edit test
        // expects.
        QByteArray name = toCp949(QStringList{QStringLiteral("홍길동"), QStringLiteral("Kim"), QStringLiteral("이순신")}.at(r));
        PX_put_data_alpha(px, d, 10, name.data());
        PX_put_data_short(px, d + 10, 2, short(-3 + r));
        PX_put_data_long(px, d + 12, 4, 1 + r);
        PX_put_data_double(px, d + 16, 8, 19.99 + r);
        char amount[] = "1234567.89";
        PX_put_data_bcd(px, d + 24, 2, amount);
        // The Date check in paradoxEditKeepsFieldTypes computes its expected value with this same
        // conversion.
        PX_put_data_long(px, d + 41, 4, int(PX_GregorianToSdn(1990, 5, 17 + r) - 1721425));
        PX_put_record(px, record.data());
    }
    PX_close(px);
    PX_delete(px);
    return path;
}

} // namespace

// Each test builds a fresh table in its own temporary directory, so no test sees another's
// changes.
class TestWriteBackParadox : public QObject {
    Q_OBJECT

private slots:
    void paradoxEditKeepsFieldTypes_data();
    void paradoxEditKeepsFieldTypes();
    void paradoxAppendAndDelete_data();
    void paradoxAppendAndDelete();
    void paradoxRefusals_data();
    void paradoxRefusals();
};

// Each row gives a 1-based record number, a field name and the value set there; a null QVariant
// empties the field.
void TestWriteBackParadox::paradoxEditKeepsFieldTypes_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("Short") << 2 << "SMALL" << QVariant(32000);
    QTest::newRow("Currency") << 1 << "PRICE" << QVariant(1234.56);
    QTest::newRow("Alpha, Korean") << 3 << "NAME" << QVariant(QStringLiteral("박지성"));
    QTest::newRow("Date") << 1 << "WHEN" << QVariant(QDate(2024, 2, 29));
    QTest::newRow("emptied Short") << 1 << "SMALL" << QVariant();
}

void TestWriteBackParadox::paradoxEditKeepsFieldTypes()
{
    QFETCH(int, record);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    const QString path = paradoxKinds(dir.path());
    QVERIFY(!path.isEmpty());
    // The pxlib view and the raw bytes are both taken before the data set opens the file.
    const PxReadBack before = pxRead(path);
    QCOMPARE(before.records.size(), 3);
    const QByteArray beforeBytes = fileBytes(path);

    DataSet set;
    QVERIFY(set.open(path).ok());
    // Record numbers are 1-based, so record 2 is before.records.at(1).
    set.setRecNo(record);
    QVERIFY(set.setValue(field, value).ok());
    // Auto-save is left at its default and no save() follows, so post itself must write the file
    // for the read-back to see the edit.
    const Status posted = set.post();
    QVERIFY2(posted.ok(), qPrintable(posted.error().message));

    const PxReadBack after = pxRead(path);
    QCOMPARE(after.fields, before.fields); // Short, AutoInc, Currency and BCD as they were
    QCOMPARE(after.records.size(), 3);
    int index = -1, offset = 0, length = 0;
    // Offsets accumulate field lengths in table order: for PRICE, 10 + 2 + 4 gives offset 16, with
    // length 8.
    for (int i = 0, at = 0; i < after.fields.size(); at += std::get<2>(after.fields.at(i)), ++i) {
        if (std::get<0>(after.fields.at(i)) == field.toLatin1())
            index = i, offset = at, length = std::get<2>(after.fields.at(i));
    }
    QVERIFY(index >= 0);
    for (int r = 0; r < 3; ++r) {
        const QByteArray &was = before.records.at(r), &now = after.records.at(r);
        // r is 0-based while record is 1-based; every record other than the edited one must be
        // byte-for-byte the same.
        if (r != record - 1) {
            QCOMPARE(now, was);
            continue;
        }
        // Bytes before and after the edited field must match, so only the field's own span may
        // differ.
        QCOMPARE(now.left(offset), was.left(offset));
        QCOMPARE(now.mid(offset + length), was.mid(offset + length));
        // pxlib's getters take a non-const char pointer, hence the cast; the px document only
        // serves as their context.
        char *data = const_cast<char *>(now.constData()) + offset;
        pxdoc_t *px = PX_new();
        if (value.isNull()) {
            // An emptied field is all zero bytes: for SMALL, two of them.
            QCOMPARE(now.mid(offset, length), QByteArray(length, '\0'));
        } else if (field == u"SMALL") {
            short v = 0;
            QVERIFY(PX_get_data_short(px, data, length, &v) > 0);
            QCOMPARE(int(v), value.toInt());
        } else if (field == u"PRICE") {
            double v = 0;
            QVERIFY(PX_get_data_double(px, data, length, &v) > 0);
            QCOMPARE(v, value.toDouble());
        } else if (field == u"WHEN") {
            long v = 0;
            QVERIFY(PX_get_data_long(px, data, length, &v) > 0);
            QCOMPARE(v, long(PX_GregorianToSdn(2024, 2, 29) - 1721425));
        } else {
            // Alpha is compared as encoded bytes padded with zeros to the field width: 박지성 is six
            // CP949 bytes, so four zero bytes follow.
            QCOMPARE(now.mid(offset, length), toCp949(value.toString()).leftJustified(length, '\0'));
        }
        PX_delete(px);
    }
    // The header and every block around the record untouched: the file differs only there.
    const QList<qint64> changed = differences(beforeBytes, fileBytes(path));
    // The first and last differing positions must lie within one field's width: an edit of SMALL
    // may touch at most two adjacent bytes of the whole file.
    QVERIFY(changed.isEmpty() || changed.last() - changed.first() < length);
}

// Added records go after the last one (in new blocks once the last is full) with the next
// AutoInc number; a deleted record's block closes up; all other records stay as they were.
void TestWriteBackParadox::paradoxAppendAndDelete_data()
{
    // The number of records appended before record 2 is deleted.
    QTest::addColumn<int>("added");
    QTest::newRow("one record") << 1;
    QTest::newRow("beyond the last block") << 120;
}

void TestWriteBackParadox::paradoxAppendAndDelete()
{
    QFETCH(int, added);
    QTemporaryDir dir;
    const QString path = paradoxKinds(dir.path());
    QVERIFY(!path.isEmpty());
    const PxReadBack before = pxRead(path);
    DataSet set;
    QVERIFY(set.open(path).ok());
    // With auto-save off, the appends, posts and the delete stay in the data set until the single
    // save() below.
    set.setAutoSave(false);
    for (int i = 0; i < added; ++i) {
        set.append();
        QVERIFY(set.setValue(QStringLiteral("NAME"), QStringLiteral("새%1").arg(i)).ok());
        QVERIFY(set.setValue(QStringLiteral("SMALL"), 1000 + i).ok());
        QVERIFY(set.setValue(QStringLiteral("ID"), 99).ok()); // the table numbers it itself
        QVERIFY(set.setValue(QStringLiteral("PRICE"), 0.5 * i).ok());
        QVERIFY(set.post().ok());
    }
    // After the appends, record 2 is still the second original record, the one with AutoInc 2.
    set.setRecNo(2);
    QVERIFY(set.deleteRecord().ok());
    const Status saved = set.save();
    QVERIFY2(saved.ok(), qPrintable(saved.error().message));

    const PxReadBack after = pxRead(path);
    QCOMPARE(after.fields, before.fields);
    // Three original records less the deleted one, plus the appended ones; the survivors keep
    // their order, so original record 3 moves up to index 1.
    QCOMPARE(after.records.size(), 2 + added);
    QCOMPARE(after.records.at(0), before.records.at(0));
    QCOMPARE(after.records.at(1), before.records.at(2));
    pxdoc_t *px = PX_new();
    for (int i = 0; i < added; ++i) {
        QByteArray record = after.records.at(2 + i);
        char *name = nullptr;
        QVERIFY(PX_get_data_alpha(px, record.data(), 10, &name) > 0);
        QCOMPARE(decodeCp949(QByteArray(name)), QStringLiteral("새%1").arg(i));
        // The alpha string pxlib allocated is released through the document's own free function.
        px->free(px, name);
        short small = 0;
        QVERIFY(PX_get_data_short(px, record.data() + 10, 2, &small) > 0);
        QCOMPARE(int(small), 1000 + i);
        long id = 0;
        QVERIFY(PX_get_data_long(px, record.data() + 12, 4, &id) > 0);
        QCOMPARE(id, long(4 + i)); // after the table's 1, 2, 3
        double price = -1;
        QVERIFY(PX_get_data_double(px, record.data() + 16, 8, &price) > 0);
        QCOMPARE(price, 0.5 * i);
        // From offset 24 lie AMOUNT's 17 bytes and WHEN's 4, 21 bytes in all, none of which an
        // appended record sets.
        QCOMPARE(record.mid(24), QByteArray(21, '\0')); // BCD and date left empty
    }
    PX_delete(px);
    // Our reader agrees, and the list can be changed again.
    auto read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    QCOMPARE(read.value().rowCount(), 2 + added);
    // Column 2 is ID; with 120 records appended, the last one gets 3 + 120 = 123.
    QCOMPARE(read.value().rows.last().at(2).toLongLong(), qlonglong(3 + added));
}

void TestWriteBackParadox::paradoxRefusals_data()
{
    QTest::addColumn<QString>("change"); // edit or append
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("message");
    // Each row names the change, field, value and a phrase the save error must contain; 40000 is
    // outside the Short range of -32767 to 32767.
    QTest::newRow("Short out of range") << "edit" << "SMALL" << QVariant(40000) << "range of -32767 to 32767";
    // Six Hangul syllables make 12 CP949 bytes, two over NAME's width of 10.
    QTest::newRow("Alpha over its width") << "edit" << "NAME" << QVariant(QStringLiteral("가나다라마바"))
                                          << "width of 10";
    QTest::newRow("AutoInc is the table's") << "edit" << "ID" << QVariant(99) << "AutoInc";
    QTest::newRow("BCD not written") << "edit" << "AMOUNT" << QVariant(QStringLiteral("1.00")) << "BCD";
    QTest::newRow("added record's Short out of range") << "append" << "SMALL" << QVariant(-40000)
                                                       << "range of -32767 to 32767";
}

void TestWriteBackParadox::paradoxRefusals()
{
    QFETCH(QString, change);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = paradoxKinds(dir.path());
    QVERIFY(!path.isEmpty());
    // The whole file is kept, so a refused save can be shown to write nothing.
    const QByteArray before = fileBytes(path);
    DataSet set;
    QVERIFY(set.open(path).ok());
    set.setAutoSave(false);
    set.setRecNo(2);
    // For an append, the value goes on a new record; otherwise record 2 itself is edited.
    if (change == u"append")
        set.append();
    // setValue and post accept the value; the refusal comes only at save().
    QVERIFY(set.setValue(field, value).ok());
    QVERIFY(set.post().ok());
    const Status saved = set.save();
    QVERIFY(!saved.ok());
    QVERIFY2(saved.error().message.contains(message), qPrintable(saved.error().message));
    // Besides the English message, a Korean message must be filled in.
    QVERIFY(!saved.error().korean.isEmpty());
    // A refused save leaves every byte of the file as it was.
    QCOMPARE(fileBytes(path), before);
}

QTEST_GUILESS_MAIN(TestWriteBackParadox)
#include "tst_writeback_paradox.moc"
