// Printing each record as many times as its quantity field says.
#include "printing/PrintJob.h"
#include "printing/QuantityField.h"

#include <QtTest>

using namespace quill;

namespace {

// Builds a table with a text NAME field and a Qty field of the given type, one row per quantity,
// named R1, R2 and so on in order.
DataTable listOf(const QList<QVariant> &quantities, FieldType type = FieldType::Text)
{
    DataTable table;
    table.fields << DataField {QStringLiteral("NAME"), FieldType::Text, 10}
                 << DataField {QStringLiteral("Qty"), type, 5};
    int i = 0;
    for (const QVariant &q : quantities)
        table.rows << QVariantList {QStringLiteral("R%1").arg(++i), q};
    return table;
}

// The NAME of every record the list prints, in order.
QStringList names(PrintDataList &list)
{
    QStringList out;
    // An empty list returns before first() is called, so a table that expands to nothing gives an
    // empty result.
    if (list.recordCount() == 0)
        return out;
    list.first();
    do
        out << list.value(QStringLiteral("NAME"));
    while (list.next());
    return out;
}

// Empty parts are skipped, so words("") gives an empty list that matches rows where nothing
// prints.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class TestQuantityField : public QObject {
    Q_OBJECT
private slots:
    void expansion_data();
    void expansion();
    void runawayTotalIsRefused();
    void candidates();
    void appliesToTheListsHoldingTheField();
};

void TestQuantityField::expansion_data()
{
    QTest::addColumn<QVariantList>("quantities");
    QTest::addColumn<QStringList>("expected"); // empty with error set: refused
    QTest::addColumn<QString>("error");        // part of the message naming the record
    // Wraps each argument in a QVariant so a row can mix strings, ints and doubles.
    const auto v = [](auto... values) { return QVariantList {QVariant(values)...}; };
    // Quantities 2, 0 and 1 give R1 twice, R2 never and R3 once, which shows that spaces around a
    // number are accepted.
    QTest::newRow("copies in record order")
        << v(QStringLiteral("2"), QStringLiteral("0"), QStringLiteral(" 1 "))
        << words("R1 R1 R3") << QString();
    QTest::newRow("a number field's 3.0") << v(3.0) << words("R1 R1 R1") << QString();
    QTest::newRow("all zero prints nothing") << v(0, 0) << QStringList {} << QString();
    // "two" is not a whole number, so the whole list is refused and the message names the second
    // record by its position.
    QTest::newRow("letters") << v(QStringLiteral("1"), QStringLiteral("two")) << QStringList {}
                             << QStringLiteral("2번째 자료");
    QTest::newRow("fraction") << v(QStringLiteral("1.5")) << QStringList {} << QStringLiteral("1번째 자료");
    QTest::newRow("negative") << v(QStringLiteral("-1")) << QStringList {} << QStringLiteral("1번째 자료");
    QTest::newRow("empty") << v(QStringLiteral("1"), QString()) << QStringList {}
                           << QStringLiteral("2번째 자료");
}

// Through what a print run uses: the list repeats its records (quantityEnds), none is copied.
void TestQuantityField::expansion()
{
    QFETCH(QVariantList, quantities);
    QFETCH(QStringList, expected);
    QFETCH(QString, error);
    PrintDataLists lists;
    lists.label = PrintDataList(listOf(quantities), false);
    // The field is named "Qty" but is passed as "QTY", so the name lookup evidently ignores case.
    const Status applied = applyQuantityField(lists, QStringLiteral("QTY"));
    if (!error.isEmpty()) {
        QVERIFY(!applied);
        QVERIFY2(applied.error().message.contains(error), qPrintable(applied.error().message));
        return;
    }
    QVERIFY2(applied, qPrintable(applied.error().message));
    QCOMPARE(lists.label.recordCount(), expected.size());
    QCOMPARE(names(lists.label), expected);
    // Expansion adds no field, so the list still has only NAME and Qty.
    QCOMPARE(lists.label.fields().size(), 2);
}

void TestQuantityField::runawayTotalIsRefused()
{
    PrintDataLists lists;
    lists.label = PrintDataList(
        listOf({QStringLiteral("10"), QString::number(MaxQuantityRecords)}), false);
    const Status applied = applyQuantityField(lists, QStringLiteral("Qty"));
    QVERIFY(!applied);
    QVERIFY(applied.error().message.contains(QStringLiteral("2번째 자료")));
    // A refused expansion leaves the record count at its original 2.
    QCOMPARE(lists.label.recordCount(), 2); // the list is left as it was
}

void TestQuantityField::candidates()
{
    DataTable table = listOf({QStringLiteral("1"), QString(), QStringLiteral("12")});
    // Count is an integer field and Code is a text field, and each row below gets a value for
    // both.
    table.fields << DataField {QStringLiteral("Count"), FieldType::Integer, 0}
                 << DataField {QStringLiteral("Code"), FieldType::Text, 5};
    // "A1" contains a letter, so Code is rejected even though its other values are digits.
    table.rows[0] << 1 << QStringLiteral("A1");
    table.rows[1] << 2 << QStringLiteral("7");
    table.rows[2] << 3 << QStringLiteral("9");
    // NAME and Code hold letters; Qty holds whole numbers and a blank.
    QCOMPARE(quantityFieldCandidates(table), words("Qty Count"));
}

void TestQuantityField::appliesToTheListsHoldingTheField()
{
    PrintDataLists lists;
    lists.label = PrintDataList(listOf({QStringLiteral("2"), QStringLiteral("1")}), false);
    DataTable codes;
    codes.fields << DataField {QStringLiteral("CODE"), FieldType::Text, 13};
    codes.rows << QVariantList {QStringLiteral("1")};
    lists.barcode = PrintDataList(codes, false);
    // The barcode list has no Qty field, so only the label list expands: 2 + 1 gives 3 records.
    QVERIFY(applyQuantityField(lists, QStringLiteral("qty")));
    QCOMPARE(lists.label.recordCount(), 3);
    QCOMPARE(lists.barcode.recordCount(), 1);
    // After expansion the label list is positioned on its first record.
    QCOMPARE(lists.label.recordNumber(), 1);

    // A field that no list holds is refused, and the message repeats the name.
    const Status missing = applyQuantityField(lists, QStringLiteral("NOPE"));
    QVERIFY(!missing);
    QVERIFY(missing.error().message.contains(QStringLiteral("NOPE")));
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestQuantityField)
#include "tst_quantity_field.moc"
