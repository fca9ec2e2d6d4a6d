// The data list grid's model: counts and values of a CSV list, rows handed out in batches on a
// long list, in-place edits that reach the dataset but not the file, and following the dataset.
#include "datalists/DataListModel.h"
#include "datalists/DataSet.h"

#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// Writes the bytes to a file of that name in the temporary folder and returns its path, or an
// empty path when the file cannot be opened, so the dataset's open in the caller fails and its
// QVERIFY reports the problem; the QFile closes and flushes when it leaves scope.
QString writeCsv(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(text);
    return path;
}

// Reads a whole file, giving an empty array when it cannot be opened; the tests compare it with
// the bytes first written to prove a file was left alone.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A header and three records: the third record has an empty address, and every postcode is written
// with its leading zero.
const QByteArray kSmallList = "이름,주소,우편번호\n홍길동,서울 종로구,03154\n김철수,부산 해운대구,48094\n이영희,,61452\n";

} // namespace

class TestDataListModel : public QObject {
    Q_OBJECT
private slots:
    void showsCountsHeadersAndValues();
    void fetchesLongListInBatches();
    void viewDoesNotPullWholeList();
    void editsReachDataSetNotFile();
    void editsFollowFieldTypes_data();
    void editsFollowFieldTypes();
    void followsDataSetChanges();
    void rowOrderMapsViewToDataSet();
    void rowOrderFetchesInBatches();
    void rowOrderDroppedWhenRecordsChange_data();
    void rowOrderDroppedWhenRecordsChange();
};

// A small list fits within the first batch, so every row is present at once and nothing is left to
// fetch.
void TestDataListModel::showsCountsHeadersAndValues()
{
    QTemporaryDir dir;
    DataSet set;
    QVERIFY(set.open(writeCsv(dir, u"small.csv"_s, kSmallList)));
    DataListModel model(&set);

    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 3);
    QVERIFY(!model.canFetchMore());
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"이름"_s);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), u"우편번호"_s);
    // Vertical headers show the record number, which is the row plus one: row 1 shows 2.
    QCOMPARE(model.headerData(1, Qt::Vertical).toInt(), 2); // record numbers count from 1
    QCOMPARE(model.data(model.index(1, 1)).toString(), u"부산 해운대구"_s);
    // The postcode is read as text, so 03154 keeps its leading zero instead of becoming the number
    // 3154.
    QCOMPARE(model.data(model.index(0, 2), Qt::EditRole).toString(), u"03154"_s); // text keeps the zero
    QVERIFY(model.data(model.index(2, 1)).toString().isEmpty());
    QVERIFY(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    // Row 3 is past the last of the three records, so data() gives an invalid QVariant.
    QVERIFY(!model.data(model.index(3, 0)).isValid());

    // A dataset that was never opened gives a model with no rows, no columns and nothing to fetch.
    DataSet closed;
    DataListModel empty(&closed);
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.columnCount(), 0);
    QVERIFY(!empty.canFetchMore());
}

void TestDataListModel::fetchesLongListInBatches()
{
    // 100000 records numbered from 1, each line "N,nameN"; the reserve is only an estimate of the
    // final size to cut down reallocation while the text is built.
    const int records = 100000;
    QByteArray csv = "No,Name\n";
    csv.reserve(records * 16);
    for (int i = 1; i <= records; ++i)
        csv += QByteArray::number(i) + ",name" + QByteArray::number(i) + '\n';
    QTemporaryDir dir;
    DataSet set;
    QVERIFY(set.open(writeCsv(dir, u"long.csv"_s, csv)));
    QCOMPARE(set.recordCount(), records);

    DataListModel model(&set);
    // The model sets its own batch size, and the list must be longer than one batch for the test
    // to mean anything.
    const int batch = model.batchSize();
    QVERIFY(batch > 0 && batch < records);
    QCOMPARE(model.rowCount(), batch);
    QVERIFY(model.canFetchMore());

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.fetchMore();
    QCOMPARE(model.rowCount(), 2 * batch);
    QCOMPARE(inserted.size(), 1);
    // rowsInserted passes the parent, first and last rows: the second batch covers rows batch to
    // 2*batch-1.
    QCOMPARE(inserted.at(0).at(1).toInt(), batch);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2 * batch - 1);
    // The No column starts at 1, so the last row of the second batch, 2*batch-1, holds record
    // number 2*batch.
    QCOMPARE(model.data(model.index(2 * batch - 1, 0)).toString(), QString::number(2 * batch));

    int fetches = 1;
    while (model.canFetchMore()) {
        const int before = model.rowCount();
        model.fetchMore();
        QVERIFY(model.rowCount() > before);
        ++fetches;
    }
    QCOMPARE(model.rowCount(), records);
    // The first batch came with the model and fetches started at 1 for the explicit fetch above,
    // so the total is one less than the number of batches; with a batch of 256, for example,
    // ceil(100000/256) = 391 batches need 390 fetches.
    QCOMPARE(fetches, (records + batch - 1) / batch - 1);
    QCOMPARE(model.data(model.index(records - 1, 1)).toString(), u"name100000"_s);
    // Once every row is in, fetchMore changes nothing.
    model.fetchMore(); // nothing more to fetch
    QCOMPARE(model.rowCount(), records);
}

// A view sized for a few rows asks the model only for what it needs to show, so the model must
// still hold back rows after the view has been shown.
void TestDataListModel::viewDoesNotPullWholeList()
{
    DataTable table;
    // Each field is a name, a type and a size; the size here is 0.
    table.fields = {{u"No"_s, FieldType::Integer, 0}};
    for (int i = 0; i < 100000; ++i)
        table.rows.append(QVariantList{i + 1});
    DataSet set;
    set.setTable(table);
    DataListModel model(&set);
    QTableView view;
    view.resize(400, 300);
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Lets the view run any fetches it queued while laying itself out, before the row count is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(model.rowCount() < 100000);
    QVERIFY(model.canFetchMore());
}

// An in-place edit goes through the dataset and is posted at once, while the file on disk changes
// only when it is saved explicitly.
void TestDataListModel::editsReachDataSetNotFile()
{
    QTemporaryDir dir;
    const QString path = writeCsv(dir, u"edit.csv"_s, kSmallList);
    DataSet set;
    QVERIFY(set.open(path));
    DataListModel model(&set);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    const QModelIndex cell = model.index(1, 1);
    QVERIFY(model.setData(cell, u"대구 중구"_s));
    QCOMPARE(model.data(cell).toString(), u"대구 중구"_s);
    QCOMPARE(set.table().text(1, 1), u"대구 중구"_s);
    QCOMPARE(set.state(), DataSet::State::Browse); // posted
    // recNo counts from 1, so the edit at row 1 leaves the dataset on record 2.
    QCOMPARE(set.recNo(), 2);                      // the dataset moved to the edited record
    QVERIFY(!changed.isEmpty());
    QCOMPARE(fileBytes(path), kSmallList);          // the file waits for an explicit save

    QVERIFY(model.setData(model.index(0, 0), QString()));
    // An empty string is stored as a null QVariant, not as an empty string value.
    QVERIFY(set.table().rows.at(0).at(0).isNull()); // an emptied cell is an empty cell
    // Only the edit role writes; a display-role setData is refused.
    QVERIFY(!model.setData(model.index(0, 0), u"x"_s, Qt::DisplayRole));
    // Row 7 does not exist, so the edit is refused, and the other records stay as they were.
    QVERIFY(!model.setData(model.index(7, 0), u"x"_s));
    QCOMPARE(set.table().text(2, 0), u"이영희"_s);
}

// Each row gives the column edited, the text typed, whether setData accepts it, and the value the
// record holds afterwards; a refused edit leaves the starting value (7 or 2020-01-02) in place.
void TestDataListModel::editsFollowFieldTypes_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("stored");

    // Blanks around a number are trimmed and the value is stored as a qlonglong.
    QTest::newRow("number") << 0 << QVariant(u" 42 "_s) << true << QVariant(qlonglong(42));
    QTest::newRow("number refuses letters") << 0 << QVariant(u"4x"_s) << false << QVariant(7);
    // A blank typed into a number field clears it to null rather than being refused.
    QTest::newRow("number emptied") << 0 << QVariant(u" "_s) << true << QVariant();
    QTest::newRow("float") << 1 << QVariant(u"2.5"_s) << true << QVariant(2.5);
    QTest::newRow("date") << 2 << QVariant(u"2024-05-01"_s) << true << QVariant(QDate(2024, 5, 1));
    QTest::newRow("bad date") << 2 << QVariant(u"yesterday"_s) << false << QVariant(QDate(2020, 1, 2));
    // Never cut: a file with fixed widths refuses the value when the list is written back.
    QTest::newRow("text kept whole past its size") << 3 << QVariant(u"abcdefgh"_s) << true << QVariant(u"abcdefgh"_s);
    // A text field keeps even a lone blank, unlike the number field above.
    QTest::newRow("text keeps blanks") << 3 << QVariant(u" "_s) << true << QVariant(u" "_s);
}

void TestDataListModel::editsFollowFieldTypes()
{
    QFETCH(int, column);
    QFETCH(QVariant, typed);
    QFETCH(bool, accepted);
    QFETCH(QVariant, stored);
    DataTable table;
    // Integer, float, date and a text field with a declared size of 5, which the longer text row
    // exceeds.
    table.fields = {{u"Qty"_s, FieldType::Integer, 0}, {u"Price"_s, FieldType::Float, 0},
                    {u"Made"_s, FieldType::Date, 0}, {u"Code"_s, FieldType::Text, 5}};
    table.rows = {{7, 1.0, QDate(2020, 1, 2), u"a"_s}};
    DataSet set;
    set.setTable(table);
    DataListModel model(&set);
    QCOMPARE(model.setData(model.index(0, column), typed), accepted);
    QCOMPARE(set.table().rows.at(0).at(column), stored);
}

// Deletes, appends and a reopen made on the dataset reach the model without a call to the model
// itself: removals and insertions arrive as row signals, and only a new list resets the model.
void TestDataListModel::followsDataSetChanges()
{
    QTemporaryDir dir;
    DataSet set;
    QVERIFY(set.open(writeCsv(dir, u"follow.csv"_s, kSmallList)));
    DataListModel model(&set);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // setRecNo is 1-based, so this deletes the second record; its rows after it move up, and row 1
    // now shows the third record.
    set.setRecNo(2);
    QVERIFY(set.deleteRecord());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(model.data(model.index(1, 0)).toString(), u"이영희"_s);

    set.append();
    QVERIFY(set.setText(u"이름"_s, u"박민수"_s));
    QVERIFY(set.post());
    // Appending and posting adds one row through rowsInserted; the model is not reset for it.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(model.data(model.index(2, 0)).toString(), u"박민수"_s);
    QCOMPARE(reset.size(), 0);

    // Another list with other fields starts the view afresh.
    QVERIFY(set.open(writeCsv(dir, u"other.csv"_s, "A,B\n1,2\n")));
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u"B"_s);
}

// A row order maps view rows to dataset rows: sourceRow turns a view row into a dataset row,
// viewRow goes back, and both answer -1 for a row outside the order.
void TestDataListModel::rowOrderMapsViewToDataSet()
{
    QTemporaryDir dir;
    const QString path = writeCsv(dir, u"order.csv"_s, kSmallList);
    DataSet set;
    QVERIFY(set.open(path));
    DataListModel model(&set);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // A sort shows rows 2, 0 (a search left row 1 out); a repeat and a row outside are dropped.
    model.setRowOrder({2, 0, 2, 9});
    QVERIFY(model.hasRowOrder());
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 0)).toString(), u"이영희"_s);
    QCOMPARE(model.data(model.index(1, 0)).toString(), u"홍길동"_s);
    QVERIFY(!model.data(model.index(2, 0)).isValid());
    QCOMPARE(model.sourceRow(0), 2);
    QCOMPARE(model.sourceRow(2), -1);
    QCOMPARE(model.viewRow(0), 1);
    QCOMPARE(model.viewRow(1), -1); // left out by the search
    // With an order in place the vertical header numbers the view rows, so view row 0 shows 1
    // although it holds the third record.
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);

    // An edit through the view reaches the record behind the view row, and the order stays.
    QVERIFY(model.setData(model.index(0, 1), u"광주 동구"_s));
    QCOMPARE(set.table().text(2, 1), u"광주 동구"_s);
    QCOMPARE(set.table().text(0, 1), u"서울 종로구"_s);
    // The edit at view row 0 was written to dataset row 2, so the dataset now stands on record 3.
    QCOMPARE(set.recNo(), 3);
    QVERIFY(model.hasRowOrder());
    QCOMPARE(model.data(model.index(0, 1)).toString(), u"광주 동구"_s);
    QCOMPARE(fileBytes(path), kSmallList);

    // The record being edited shows its unposted value at its view row.
    set.setRecNo(1);
    QVERIFY(set.setText(u"이름"_s, u"임꺽정"_s));
    QCOMPARE(model.data(model.index(1, 0)).toString(), u"임꺽정"_s);
    QCOMPARE(model.data(model.index(0, 0)).toString(), u"이영희"_s);
    // Cancelling drops the unposted name, so later checks see the record as it was.
    set.cancel();

    // An empty order is an empty result, not file order.
    model.setRowOrder({});
    QVERIFY(model.hasRowOrder());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.viewRow(0), -1);

    // Clearing the order brings back file order, where view and dataset rows are the same and a
    // row past the last record gives -1.
    model.clearRowOrder();
    QVERIFY(!model.hasRowOrder());
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.sourceRow(1), 1);
    QCOMPARE(model.viewRow(2), 2);
    QCOMPARE(model.viewRow(3), -1);
    QCOMPARE(model.data(model.index(1, 0)).toString(), u"김철수"_s);
}

// Batching applies to the order too: 500 ordered rows with a batch of 100 show 100 rows first, and
// the rest arrive through fetchMore.
void TestDataListModel::rowOrderFetchesInBatches()
{
    DataTable table;
    table.fields = {{u"No"_s, FieldType::Integer, 0}};
    for (int i = 0; i < 1000; ++i)
        table.rows.append(QVariantList{i});
    DataSet set;
    set.setTable(table);
    DataListModel model(&set);
    model.setBatchSize(100);
    QList<int> reversed;
    for (int i = 999; i >= 0; i -= 2)
        reversed.append(i); // 500 rows, last first
    model.setRowOrder(reversed);
    QCOMPARE(model.rowCount(), 100);
    QVERIFY(model.canFetchMore());
    while (model.canFetchMore())
        model.fetchMore();
    QCOMPARE(model.rowCount(), 500);
    QCOMPARE(model.data(model.index(0, 0)).toInt(), 999);
    QCOMPARE(model.data(model.index(499, 0)).toInt(), 1);
    QCOMPARE(model.viewRow(1), 499);
}

void TestDataListModel::rowOrderDroppedWhenRecordsChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("record removed") << u"remove"_s;
    QTest::newRow("record appended") << u"append"_s;
    QTest::newRow("record inserted") << u"insert"_s;
}

void TestDataListModel::rowOrderDroppedWhenRecordsChange()
{
    QFETCH(QString, change);
    QTemporaryDir dir;
    DataSet set;
    QVERIFY(set.open(writeCsv(dir, u"drop.csv"_s, kSmallList)));
    DataListModel model(&set);
    // The order is set before the spy is attached, so the spy counts only the reset caused by the
    // change below.
    model.setRowOrder({2, 1});
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // The dataset goes to its first record, which is where the delete removes a record and the
    // insert adds one.
    set.setRecNo(1);
    if (change == u"remove"_s) {
        QVERIFY(set.deleteRecord());
    } else {
        change == u"append"_s ? set.append() : set.insert();
        QVERIFY(set.setText(u"이름"_s, u"박민수"_s));
        QVERIFY(set.post());
    }
    // Row numbers of the old order no longer name the same records: file order again.
    QVERIFY(!model.hasRowOrder());
    QCOMPARE(reset.size(), 1);
    // After the change each view row must show the dataset row of the same number.
    QCOMPARE(model.rowCount(), set.recordCount());
    for (int row = 0; row < set.recordCount(); ++row)
        QCOMPARE(model.data(model.index(row, 0)).toString(), set.table().text(row, 0));
}

QTEST_MAIN(TestDataListModel)
#include "tst_datalistmodel.moc"
