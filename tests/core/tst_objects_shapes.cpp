// Tests of the persisted data of the shape and the table object.
#include "ObjectRoundTrip.h"

#include "document/StandardProperties.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_VantorShape.h"

#include <QTest>

using namespace quill;
using namespace quill::testing;

namespace {

// Splits a space-separated list of entry names; SkipEmptyParts means a doubled or trailing space
// in the literals below adds no empty name.
QStringList split(const char *names)
{
    return QString::fromUtf8(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Prefixes the bytes with their length as a single char, the way the stream writes names; only
// lengths up to 255 fit, and a longer value would wrap the prefix.
QByteArray shortString(const QByteArray &s)
{
    return char(s.size()) + s;
}

// Builds a name, a 0x02 byte and one value byte, the layout the expected records below use for
// small integers such as 0, 16 and 65; the value is a char, so larger numbers cannot be expressed
// here.
QByteArray integerEntry(const QByteArray &name, char value)
{
    return shortString(name) + '\x02' + value;
}

} // namespace

class TestObjectsShapes : public QObject {
    Q_OBJECT

private slots:
    // The data-driven tests look classes up by name in ClassRegistry, so registration runs once
    // before any of them.
    void initTestCase() { registerObjectClasses(); }

    void newRecordEntries_data();
    void newRecordEntries();
    void newShapeRecordBytes();
    void newTableRecordBytes();
    void everyPropertyRoundTrips_data();
    void everyPropertyRoundTrips();
    void linePosTopRoundTrips_data();
    void linePosTopRoundTrips();
    void shapeNames_data();
    void shapeNames();
    void normalisations_data();
    void normalisations();
    void weldDivideFlagIsReadOnly();
    void gridItems();
    void tableCopiesItsCollections();
};

// Each row lists the entries a freshly created object writes, in write order. Comparing the whole
// list catches a missing entry, an extra entry and a change of order.
void TestObjectsShapes::newRecordEntries_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("shape") << QStringLiteral("TZR_VantorShape")
                           << split("Left Top Width Height Start LinePosTop");
    QTest::newRow("table") << QStringLiteral("TZR_ShapeTable")
                           << split("Left Top Width Height MouseUseFlag RowsCnt ColumnsCnt "
                                    "CellDatas");
}

void TestObjectsShapes::newRecordEntries()
{
    QFETCH(QString, className);
    QFETCH(QStringList, names);
    const ClassInfo *info = ClassRegistry::instance().find(className);
    QVERIFY(info);
    // The object made by create() lives only for this call; entryNames reads its names straight
    // from the record it would write.
    QCOMPARE(entryNames(*info->create()), names);
}

void TestObjectsShapes::newShapeRecordBytes()
{
    // Expected bytes of a new shape: the TPF0 header, the class name, a zero byte, the entries,
    // then two closing zero bytes. Width and Height start at 65 and Start at 16, while LinePosTop
    // is written even though it is False.
    const QByteArray expected = "TPF0" + shortString("TZR_VantorShape") + '\0'
                                + integerEntry("Left", 0) + integerEntry("Top", 0)
                                + integerEntry("Width", 65) + integerEntry("Height", 65)
                                + integerEntry("Start", 16) + shortString("LinePosTop") + '\x08'
                                + QByteArray(2, '\0');
    // Comparing hex strings with spaces, rather than raw bytes, makes a failure print both records
    // as readable byte lists.
    QCOMPARE(recordBytes(TZR_VantorShape()).toHex(' '), expected.toHex(' '));
}

void TestObjectsShapes::newTableRecordBytes()
{
    // Width and Height of 0 are still written for the table. The three empty collections are each
    // written as the same two bytes after their names. Rows and Columns do not appear at all.
    const QByteArray expected =
        "TPF0" + shortString("TZR_ShapeTable") + '\0' + integerEntry("Left", 0)
        + integerEntry("Top", 0) + integerEntry("Width", 0) + integerEntry("Height", 0)
        + shortString("MouseUseFlag") + '\x08' + shortString("RowsCnt") + QByteArray("\x0e\x00", 2)
        + shortString("ColumnsCnt") + QByteArray("\x0e\x00", 2) + shortString("CellDatas")
        + QByteArray("\x0e\x00", 2) + QByteArray(2, '\0');
    TZR_ShapeTable table;
    // Rows and columns report 3 while all three collections are empty, so these counts are held
    // apart from the collection sizes.
    QCOMPARE(table.rows(), 3);
    QCOMPARE(table.columns(), 3);
    QVERIFY(table.rowsCnt().empty() && table.columnsCnt().empty() && table.cellDatas().empty());
    QCOMPARE(recordBytes(table).toHex(' '), expected.toHex(' '));
}

void TestObjectsShapes::everyPropertyRoundTrips_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("shape") << QStringLiteral("TZR_VantorShape");
    QTest::newRow("table") << QStringLiteral("TZR_ShapeTable");
}

// Moves every property off its start value, then checks that against a fresh object, so the round
// trip below carries non-default values. Collection properties are left out of the inequality
// check.
void TestObjectsShapes::everyPropertyRoundTrips()
{
    QFETCH(QString, className);
    const ClassInfo *info = ClassRegistry::instance().find(className);
    std::unique_ptr<PersistentObject> object = info->create();
    changeEveryProperty(*object);
    const std::unique_ptr<PersistentObject> fresh = info->create();
    // The index i is shared between info->properties and value(i), so the property list order is
    // also the value order.
    for (int i = 0; i < info->properties.size(); ++i) {
        if (info->properties[i].kind != PropKind::Collection)
            QVERIFY2(object->value(i) != fresh->value(i), qPrintable(info->properties[i].name));
    }

    verifyRoundTrips(*object);
}

// Covers both values of the flag. The byte after the name differs, 0x09 for True and 0x08 for
// False, and both are written.
void TestObjectsShapes::linePosTopRoundTrips_data()
{
    QTest::addColumn<bool>("value");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("True") << true << shortString("LinePosTop") + '\x09';
    QTest::newRow("False") << false << shortString("LinePosTop") + '\x08';
}

void TestObjectsShapes::linePosTopRoundTrips()
{
    QFETCH(bool, value);
    QFETCH(QByteArray, entry);
    TZR_VantorShape shape;
    // The kind is set before the flag and checked after reading, so the test also proves the kind
    // survives next to the flag.
    shape.setShape(mstDLine);
    shape.setLinePosTop(value);
    // The bytes must hold the entry for False as well as True, so LinePosTop is written even at
    // False.
    QVERIFY(recordBytes(shape).contains(entry));
    QString problem;
    std::unique_ptr<PersistentObject> read = streamRoundTrip(shape, &problem);
    QVERIFY2(read, qPrintable(problem));
    // The cast relies on the record read back naming TZR_VantorShape, which streamRoundTrip is
    // expected to recreate.
    QCOMPARE(static_cast<TZR_VantorShape &>(*read).linePosTop(), value);
    QCOMPARE(static_cast<TZR_VantorShape &>(*read).shape(), int(mstDLine));
}

void TestObjectsShapes::shapeNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // The rows tagged first and last hold the two ends of the 19-name list checked in the test, so
    // both bounds of the index range are exercised.
    QTest::newRow("first") << int(mstLine) << QStringLiteral("mstLine");
    QTest::newRow("circle") << int(mstCircle) << QStringLiteral("mstCircle");
    QTest::newRow("triangle") << int(mstTriAngle) << QStringLiteral("mstTriAngle");
    QTest::newRow("centre lean") << int(mstRectLeanCenter) << QStringLiteral("mstRectLeanCenter");
    QTest::newRow("octagon") << int(mstOctopus) << QStringLiteral("mstOctopus");
    QTest::newRow("last") << int(mstLove) << QStringLiteral("mstLove");
}

void TestObjectsShapes::shapeNames()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    // The size check runs before at(kind), so a shorter list fails here rather than indexing out
    // of range.
    QCOMPARE(names::multiShapeType().size(), 19);
    QCOMPARE(names::multiShapeType().at(kind), name);
    TZR_VantorShape shape;
    shape.setShape(kind);
    // StartType is set so the record holds an identifier entry for it, which the last line reads
    // back by name.
    shape.setStartType(spLeft);
    const StreamRecord record = recordFromObject(shape);
    if (kind != mstLine) // mstLine is the declared default and not written
        QCOMPARE(record.value(QStringLiteral("Shape"))->identName(), name);
    QCOMPARE(record.value(QStringLiteral("StartType"))->identName(), QStringLiteral("spLeft"));
}

void TestObjectsShapes::normalisations_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::addColumn<qint64>("assigned");
    QTest::addColumn<qint64>("stored");
    const QString table = QStringLiteral("TZR_ShapeTable");
    const QString shape = QStringLiteral("TZR_VantorShape");
    // Rows and Columns keep the low 16 bits as an unsigned value, and 0 becomes 1. For example,
    // 65536 leaves 0 and is stored as 1, 65537 leaves 1, and -1 leaves 65535.
    for (const char *p : {"Columns", "Rows"}) {
        const QString prop = QString::fromLatin1(p);
        QTest::addRow("%s 0", p) << table << prop << 0LL << 1LL;
        QTest::addRow("%s 5", p) << table << prop << 5LL << 5LL;
        QTest::addRow("%s 65536", p) << table << prop << 65536LL << 1LL;
        QTest::addRow("%s 65537", p) << table << prop << 65537LL << 1LL;
        QTest::addRow("%s -1", p) << table << prop << -1LL << 65535LL;
    }
    // Angle keeps a signed 16-bit value: 450 and -30 pass unchanged, and 70000 - 65536 = 4464.
    QTest::newRow("shape angle kept") << shape << QStringLiteral("Angle") << 450LL << 450LL;
    QTest::newRow("shape angle negative") << shape << QStringLiteral("Angle") << -30LL << -30LL;
    QTest::newRow("shape angle 16 bits") << shape << QStringLiteral("Angle") << 70000LL << 4464LL;
    QTest::newRow("shape start") << shape << QStringLiteral("Start") << -5LL << -5LL;
    // Width keeps 32 bits, so 0x100000005 loses its high part and stores 5.
    QTest::newRow("32-bit wrap") << shape << QStringLiteral("Width") << 0x100000005LL << 5LL;
}

void TestObjectsShapes::normalisations()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(qint64, assigned);
    QFETCH(qint64, stored);
    std::unique_ptr<PersistentObject> object = ClassRegistry::instance().find(className)->create();
    object->setValue(property, assigned);
    // The stored value is checked in memory first, then again after a save and load, so
    // normalisation and streaming are tested separately.
    QCOMPARE(object->intValue(property), stored);
    // Whatever the object holds can be written and read back.
    QString problem;
    std::unique_ptr<PersistentObject> read = streamRoundTrip(*object, &problem);
    QVERIFY2(read, qPrintable(problem));
    QCOMPARE(read->intValue(property), stored);
}

// WeldDivideFlag can be set and read in memory, but it is neither written nor accepted when read.
void TestObjectsShapes::weldDivideFlagIsReadOnly()
{
    TZR_ShapeTable table;
    table.setWeldDivideFlag(wdWeld);
    QCOMPARE(table.weldDivideFlag(), int(wdWeld));
    QVERIFY(!entryNames(table).contains(QStringLiteral("WeldDivideFlag")));

    StreamRecord record = recordFromObject(table);
    // The entry is appended to an otherwise valid record of the same table, so the read-only rule
    // alone is what makes applyRecord fail. The message must match exactly, including the
    // class-qualified property name.
    record.entries.append({QStringLiteral("WeldDivideFlag"), StreamValue::ident(QStringLiteral("wdWeld"))});
    TZR_ShapeTable target;
    const Status s = applyRecord(target, record);
    QVERIFY(!s.ok());
    QCOMPARE(s.error().message,
             QStringLiteral("Error reading TZR_ShapeTable.WeldDivideFlag: Property is read-only"));
}

// appendItem returns a reference to the new item inside the given collection, so setters applied
// to it change the table itself.
void TestObjectsShapes::gridItems()
{
    TZR_ShapeTable table;
    TGridInfoItem &row = TZR_ShapeTable::appendItem(table.rowsCnt());
    QVERIFY(row.useFlag());
    QVERIFY(!row.selected());
    // The numeric fields of a new item are checked together through their sum, alongside UseFlag
    // starting true and Selected false.
    QCOMPARE(row.left() + row.top() + row.width() + row.height() + row.row() + row.column()
                 + row.rowCnt() + row.columnCnt(),
             0);
    // Every field of an item is written, in declaration order.
    QCOMPARE(entryNames(row), split("Left Top Width Height Row Column RowCnt ColumnCnt UseFlag "
                                    "Selected"));
    row.setTop(1);
    row.setHeight(33);
    // One cell spans two columns and one row; a second cell with UseFlag false stands for a cell
    // covered by it.
    TGridInfoItem &cell = TZR_ShapeTable::appendItem(table.cellDatas());
    cell.setColumnCnt(2);
    cell.setRowCnt(1);
    TGridInfoItem &covered = TZR_ShapeTable::appendItem(table.cellDatas());
    covered.setUseFlag(false);

    QString problem;
    std::unique_ptr<PersistentObject> read = streamRoundTrip(table, &problem);
    QVERIFY2(read, qPrintable(problem));
    auto &copy = static_cast<TZR_ShapeTable &>(*read);
    // Each collection keeps its own count through the round trip: one row, no columns and two
    // cells.
    QCOMPARE(copy.rowsCnt().size(), size_t(1));
    QVERIFY(copy.columnsCnt().empty());
    QCOMPARE(copy.cellDatas().size(), size_t(2));
    QCOMPARE(TZR_ShapeTable::item(copy.rowsCnt(), 0)->height(), 33);
    QCOMPARE(TZR_ShapeTable::item(copy.cellDatas(), 0)->columnCnt(), 2);
    QVERIFY(!TZR_ShapeTable::item(copy.cellDatas(), 1)->useFlag());
    // item returns a pointer, and null for an index past the end; index 2 of the two cells is that
    // case.
    QVERIFY(!TZR_ShapeTable::item(copy.cellDatas(), 2));
}

// clone copies the collections item by item. Changing width 50 to 20 in the clone leaves the
// original at 50, and the clone still has its own item.
void TestObjectsShapes::tableCopiesItsCollections()
{
    TZR_ShapeTable table;
    TZR_ShapeTable::appendItem(table.columnsCnt()).setWidth(50);
    std::unique_ptr<LabelObject> copy = table.clone();
    auto &other = static_cast<TZR_ShapeTable &>(*copy);
    TZR_ShapeTable::item(other.columnsCnt(), 0)->setWidth(20);
    QCOMPARE(TZR_ShapeTable::item(table.columnsCnt(), 0)->width(), 50);
    QVERIFY(TZR_ShapeTable::item(other.columnsCnt(), 0));
}

QTEST_GUILESS_MAIN(TestObjectsShapes)
#include "tst_objects_shapes.moc"
