// The data list manager: opening lists (and the sheet chooser), selecting rows with the mouse as
// the manager's rules say, print range, deleting, lists that cannot be changed, in-place edits
// written to the file (and a write that fails), and what a send hands the send windows.
#include "DBAdminFakes.h"
#include "ModalAnswer.h"

#include "datalists/DBAdminFrm.h"
#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"
#include "datalists/ManagerRules.h"
#include "datalists/OpenTableDialog.h"
#include "datalists/RowOrder.h"
#include "datalists/ZR_DBGrid.h"
#include "datalists/ZipWriter.h"
#include "CaptionFile.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;
using namespace Qt::StringLiterals;

using namespace quilltest;

// Each test drives a manager window whose dialogs are answered by FakeDialogs, which also records
// what the manager asked and told the user, so the checks can read those lists.
class TestDBAdmin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void managerRules_data();
    void managerRules();
    void tableChooserPicksASheet();
    void openingWithASheetChosen();
    void commandsWaitForAList();
    void openReportsWarningsAndFailures();
    void entryAndFieldsAreWrittenBack();
    void searchResultExportAndDelete();
    void mouseSelection_data();
    void mouseSelection();
    void printRangeAndSelectAll();
    void deleteAsksAndWritesTheFile();
    void accessListRefusesChanges();
    void listThatWouldLoseAFieldIsReadOnly();
    void inPlaceEditWritesTheFile();
    void failedWriteKeepsTheOldFile();
    void changedByAnotherProgramAsks_data();
    void changedByAnotherProgramAsks();
    void sendHandsOverGridRows();
    void barcodeKindsAndResult();

private:
    // Builds, presets and shows a manager with the test's dialogs, and gives null when the window
    // is never exposed, which is why each caller checks the pointer first.
    std::unique_ptr<TDBAdminFrm> openManager(FakeDialogs &dialogs, const TSendDBName &list);
    // Loaded once in initTestCase and shared by every manager the tests build.
    CaptionFile mCaptions;
};

void TestDBAdmin::initTestCase()
{
    // The caption file comes from the build's resource folder, and every test depends on it being
    // found.
    mCaptions = CaptionFile(quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat"));
    QVERIFY(mCaptions.exists());
}

std::unique_ptr<TDBAdminFrm> TestDBAdmin::openManager(FakeDialogs &dialogs, const TSendDBName &list)
{
    auto manager = std::make_unique<TDBAdminFrm>(mCaptions, dialogs);
    manager->setPreset(list);
    manager->show();
    if (!QTest::qWaitForWindowExposed(manager.get()))
        return {};
    return manager;
}

void TestDBAdmin::managerRules_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Each caption and pattern pair becomes "caption (patterns)", with the semicolons between
    // patterns turned into spaces and the pairs joined by ";;".
    QTest::newRow("pairs") << u"목록|*.mdb;*.xls|Paradox|*.db"_s
                           << u"목록 (*.mdb *.xls);;Paradox (*.db)"_s;
    // A caption whose pattern is empty is dropped, and so is a caption left without a pattern at
    // the end.
    QTest::newRow("pair without pattern left out") << u"A|*.a|B|"_s << u"A (*.a)"_s;
    QTest::newRow("odd item left out") << u"A|*.a|B"_s << u"A (*.a)"_s;
    // An input with no pair at all gives an empty filter.
    QTest::newRow("missing caption") << u"0"_s << QString();
}

void TestDBAdmin::managerRules()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(qtFileFilter(input), expected);

    QCOMPARE(recordPositionText(u"현재 위치 :"_s, 3, u"번째 자료"_s), u"현재 위치 : 3 번째 자료"_s);
    // A Korean character counts two bytes; an empty first value or an empty list gives 100.
    DataTable table;
    table.fields = {{u"a"_s}, {u"b"_s}, {u"c"_s}};
    // With no records every column gets the default width of 100.
    QCOMPARE(workbookColumnWidths(table, 12), (QList<int> {100, 100, 100}));
    table.rows.append({u"홍길동"_s, u"ab"_s, QVariant()});
    // Worked case with a pixel size of -12, used by its size 12: three Korean characters count 6
    // bytes, so 6*12+20 = 92; "ab" gives 2*12+20 = 44; the null value falls back to 100.
    QCOMPARE(workbookColumnWidths(table, -12), (QList<int> {6 * 12 + 20, 2 * 12 + 20, 100}));
    // The extension matches whatever its case, and an .mdb list is refused with a reason that
    // names the database.
    QVERIFY(readOnlyReason(u"x.MDB"_s, 1).contains(u"Access"_s));
    QVERIFY(readOnlyReason(u"x.csv"_s, 1).isEmpty());
    QVERIFY(readOnlyReason(u"x.xlsx"_s, 2).isEmpty()); // a write-back changes only the shown sheet
    QVERIFY(!readOnlyReason(u"x.xls"_s, 1).isEmpty()); // formulas and formats would not survive
    QVERIFY(readOnlyMessage(u"r"_s).contains(u"엑셀파일로 저장하기"_s));
}

void TestDBAdmin::tableChooserPicksASheet()
{
    const QStringList tables = {u"Sheet1"_s, u"Sheet2"_s, u"Sheet3"_s};
    {
        // The chooser preselects its first table, and Open accepts it with whichever row is
        // current.
        TZR_OpenTableNameFrm chooser(tables);
        QCOMPARE(chooser.windowTitle(), u"테이블 목록 "_s);
        QCOMPARE(chooser.tableName(), u"Sheet1"_s); // the first is preselected
        auto *list = chooser.findChild<QListWidget *>(u"Lsb_TableList"_s);
        QVERIFY(list);
        list->setCurrentRow(2);
        auto *open = chooser.findChild<QPushButton *>(u"Btn_Open"_s);
        QCOMPARE(open->text(), u"열기"_s);
        open->click();
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.tableName(), u"Sheet3"_s);
    }
    {
        TZR_OpenTableNameFrm chooser(tables);
        auto *list = chooser.tableList();
        // Emitting the double-click signal directly accepts the clicked table just as Open does.
        emit list->itemDoubleClicked(list->item(1));
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.tableName(), u"Sheet2"_s);
    }
    {
        // With no tables Open rejects and the table name stays empty.
        TZR_OpenTableNameFrm chooser({});
        chooser.findChild<QPushButton *>(u"Btn_Open"_s)->click();
        QCOMPARE(chooser.result(), int(QDialog::Rejected));
        QVERIFY(chooser.tableName().isEmpty());
    }
}

// A workbook with several sheets: the chooser picks one, the manager opens it, sets the column
// widths from the first record and refuses to delete rows from an .xls file.
void TestDBAdmin::openingWithASheetChosen()
{
    // The workbook fixture is shared and may be absent, so the test is skipped instead of failing.
    if (!QFile::exists(kProfiles))
        QSKIP("the shared workbook fixture is not here");
    const auto sheets = dataListTables(kProfiles);
    QVERIFY(sheets);
    QVERIFY(sheets.value().size() > 1);
    // Any other modal that appears is closed, so nothing blocks the test; the chooser is answered
    // with its second sheet.
    quilltest::whenModalAppears([](QWidget *modal) {
        auto *chooser = qobject_cast<TZR_OpenTableNameFrm *>(modal);
        if (!chooser) {
            modal->close();
            return;
        }
        chooser->tableList()->setCurrentRow(1);
        chooser->findChild<QPushButton *>(u"Btn_Open"_s)->click();
    });
    const std::optional<QString> sheet = TZR_OpenTableDialog::chooseTable(nullptr, kProfiles);
    QVERIFY(sheet);
    QCOMPARE(*sheet, sheets.value().at(1));

    FakeDialogs dialogs;
    dialogs.listToOpen = {kProfiles, *sheet};
    auto manager = openManager(dialogs, {});
    QVERIFY(manager);
    manager->run(DBAdminCommand::Open);
    // Only the first group of the filter the open dialog saw is compared, the one listing every
    // kind of list that can be opened.
    QCOMPARE(dialogs.filterSeen.split(u";;"_s).first(),
        u"데이터 목록 (*.mdb *.accdb *.xls *.xlsx *.ods *.db *.dbf *.txt *.csv *.sqlite *.db3)"_s);
    QCOMPARE(manager->currentList(), dialogs.listToOpen);
    const auto expected = readDataList(kProfiles, *sheet);
    QVERIFY(expected);
    QCOMPARE(manager->dataSet().recordCount(), expected.value().rowCount());
    // The widths are worked out from the opened table with the grid font's pixel size, and each
    // grid column must match.
    const QList<int> widths
        = workbookColumnWidths(expected.value(), QFontInfo(manager->grid()->font()).pixelSize());
    for (int c = 0; c < widths.size(); ++c)
        QCOMPARE(manager->grid()->columnWidth(c), widths.at(c));

    const int rows = manager->dataSet().recordCount();
    // The messages noticed while reading the sheet are cleared, so only the refusal of the delete
    // is counted.
    dialogs.informed.clear(); // what reading the sheet noticed
    manager->run(DBAdminCommand::SelectAll);
    manager->run(DBAdminCommand::Delete);
    QCOMPARE(dialogs.informed,
        QStringList {u"삭제할 수 없음|엑셀 파일에서는 데이터를 삭제할 수 없습니다."_s});
    // The delete is refused before the user is ever asked to confirm it.
    QVERIFY(dialogs.asked.isEmpty());
    QCOMPARE(manager->dataSet().recordCount(), rows);
}

void TestDBAdmin::commandsWaitForAList()
{
    QTemporaryDir dir;
    FakeDialogs dialogs;
    dialogs.listToOpen = {writeList(dir, u"people.csv"_s), {}};
    TDBAdminFrm manager(mCaptions, dialogs);
    QCOMPARE(manager.windowTitle(), u"데이터 목록 관리"_s);
    QCOMPARE(manager.grid()->objectName(), u"ZR_DBGrid1"_s);
    QCOMPARE(manager.statusText(1),
        u"데이터를 선택할 때 Ctrl(낱개) 또는 Shift(영역)키를 이용하면 편리합니다."_s);
    // Before any list is open, only the commands that need no list are enabled.
    for (DBAdminCommand c : {DBAdminCommand::Open, DBAdminCommand::Close, DBAdminCommand::Help,
             DBAdminCommand::PostalSearch})
        QVERIFY(manager.action(c)->isEnabled());
    for (DBAdminCommand c : {DBAdminCommand::Save, DBAdminCommand::Delete, DBAdminCommand::Search,
             DBAdminCommand::SendToLabels, DBAdminCommand::Paste})
        QVERIFY(!manager.action(c)->isEnabled());
    // Delete does nothing with no list open and asks nothing.
    manager.run(DBAdminCommand::Delete);
    QVERIFY(dialogs.asked.isEmpty());

    // Opening on activation runs the open command once, after the window is shown.
    manager.setOpenOnActivation(true);
    manager.show();
    QTRY_COMPARE(dialogs.chooseListCalls, 1);
    // The list from writeList holds ten records.
    QCOMPARE(manager.dataSet().recordCount(), 10);
    QVERIFY(manager.action(DBAdminCommand::Delete)->isEnabled());
    // Paste stays disabled while nothing has been copied.
    QVERIFY(!manager.action(DBAdminCommand::Paste)->isEnabled());
    // Hiding and showing again must not open a second time; the short wait gives any deferred open
    // a chance to run before the count is checked.
    manager.hide();
    manager.show();
    QTest::qWait(20);
    QCOMPARE(dialogs.chooseListCalls, 1);
}

void TestDBAdmin::openReportsWarningsAndFailures()
{
    QTemporaryDir dir;
    const QString ragged = dir.filePath(u"ragged.csv"_s);
    {
        QFile f(ragged);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The second line carries a third value that the header does not have; the list still
        // reads as two records, and the extra value is reported once.
        f.write("a,b\n1,2,3\n4,5\n");
    }
    FakeDialogs dialogs;
    auto manager = openManager(dialogs, {ragged, {}});
    QVERIFY(manager);
    QCOMPARE(manager->dataSet().recordCount(), 2);
    QCOMPARE(dialogs.informed.size(), 1); // what reading noticed, once
    QCOMPARE(manager->currentList(), (TSendDBName {ragged, {}}));

    // A list that cannot be read says why and leaves the list shown alone.
    dialogs.informed.clear();
    // A missing file makes openList fail with one message, and the list already shown stays, with
    // its two records.
    QVERIFY(!manager->openList({dir.filePath(u"missing.csv"_s), {}}));
    QCOMPARE(dialogs.informed.size(), 1);
    QCOMPARE(manager->currentList(), (TSendDBName {ragged, {}}));
    QCOMPARE(manager->dataSet().recordCount(), 2);
}

void TestDBAdmin::entryAndFieldsAreWrittenBack()
{
    QTemporaryDir dir;
    FakeDialogs dialogs;
    const QString path = writeList(dir, u"people.csv"_s);
    auto manager = openManager(dialogs, {path, {}});
    QVERIFY(manager);
    QList<bool> modes;
    // The entry fake records each mode it was called in: a modify edits the current record, while
    // a new entry appends a record first.
    dialogs.onEnter = [&modes](DataSet &list, bool modify) {
        modes.append(modify);
        if (!modify)
            list.append();
        list.setText(u"Name"_s, modify ? u"changed"_s : u"added"_s);
        return bool(list.post());
    };
    // Clicking view row 4 makes the fifth record current, so the modify writes its name and the
    // new entry becomes record 11.
    clickRow(manager->grid(), 4);
    manager->run(DBAdminCommand::Modify);
    manager->run(DBAdminCommand::Input);
    QCOMPARE(modes, (QList<bool> {true, false}));
    auto written = readDataList(path);
    QCOMPARE(written.value().rowCount(), 11);
    QCOMPARE(written.value().text(4, 1), u"changed"_s);
    QCOMPARE(written.value().text(10, 1), u"added"_s);

    // The field dialog changes the fields of the list in the dataset; the manager writes the
    // new field into the list's own file (its header and an empty value in each record, then the
    // values the dialog gave) and shows it.
    dialogs.onFields = [](DataSet &list, bool) {
        DataTable table = list.table();
        table.fields.append({u"Memo"_s, FieldType::Text, 20});
        for (QVariantList &row : table.rows)
            row.append(u"m"_s);
        list.replaceTable(table);
        return true;
    };
    dialogs.sortAnswer = ListSort {u"Name"_s, false};
    // Sorting first makes sure the manager shows the whole list in file order again once the
    // fields change, instead of keeping the sorted order.
    manager->run(DBAdminCommand::Sort);
    manager->run(DBAdminCommand::AddField);
    QCOMPARE(manager->grid()->model()->columnCount(), 3);
    QCOMPARE(manager->listRow(2), 2); // the whole list again, in file order
    written = readDataList(path);
    QCOMPARE(written.value().columnCount(), 3);
    QCOMPARE(written.value().fields.at(2).name, u"Memo"_s);
    QCOMPARE(written.value().text(0, 2), u"m"_s);
    QCOMPARE(written.value().text(4, 1), u"changed"_s);
    // Neither the writes nor the new field produced a message.
    QVERIFY(dialogs.informed.isEmpty());
}

void TestDBAdmin::searchResultExportAndDelete()
{
    QTemporaryDir dir;
    FakeDialogs dialogs;
    auto manager = openManager(dialogs, {writeList(dir, u"people.csv"_s), {}});
    QVERIFY(manager);
    // The search for "kim" finds three records, and Save exports only those.
    dialogs.searchAnswer = ListSearch {u"Name"_s, u"kim"_s};
    manager->run(DBAdminCommand::Search);
    dialogs.exportTarget = {dir.filePath(u"kims.xlsx"_s), {}};
    manager->run(DBAdminCommand::Save);
    const auto saved = readDataList(dialogs.exportTarget.path);
    QVERIFY(saved);
    QCOMPARE(saved.value().rowCount(), 3);
    QCOMPARE(saved.value().text(2, 1), u"kim c"_s);
    QCOMPARE(dialogs.informed.size(), 1); // the user is told what was saved where
    QVERIFY(dialogs.informed.first().contains(u"3개를 저장했습니다"_s));
    QVERIFY(dialogs.informed.first().contains(u"kims.xlsx"_s));
    dialogs.informed.clear();

    // An .mdb target is refused with one message and no file is written.
    dialogs.exportTarget = {dir.filePath(u"kims.mdb"_s), {}};
    manager->run(DBAdminCommand::Save);
    QCOMPARE(dialogs.informed.size(), 1);
    QVERIFY(!QFile::exists(dialogs.exportTarget.path));

    // Deleting from a search result: the rest of the result stays shown, renumbered.
    clickRow(manager->grid(), 1);
    manager->run(DBAdminCommand::Delete);
    QCOMPARE(manager->gridRowCount(), 2);
    QCOMPARE(manager->listRow(0), 1);
    QCOMPARE(manager->listRow(1), 7);
    QCOMPARE(manager->grid()->model()->data(manager->grid()->model()->index(1, 1)).toString(),
        u"kim c"_s);
    const auto written = readDataList(manager->currentList().path);
    QCOMPARE(written.value().rowCount(), 9);
    // The file now holds 9 records, and the record after the deleted one has moved up to row 4.
    QCOMPARE(written.value().text(4, 1), u"jung"_s);
}

void TestDBAdmin::mouseSelection_data()
{
    // Each click: grid row (0-based), keys, button.
    using Click = std::tuple<int, Qt::KeyboardModifiers, Qt::MouseButton>;
    QTest::addColumn<QList<Click>>("clicks");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("current");
    const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    // Click row 6, then shift-click row 2: rows 2 to 6 are selected, and row 2 is current.
    QTest::newRow("shift row 3 after row 7")
        << QList<Click> {{6, none, Qt::LeftButton}, {2, shift, Qt::LeftButton}}
        << QList<int> {2, 3, 4, 5, 6} << 2;
    // Ctrl-clicks on rows 4 and 8 add them to row 1; a ctrl-click on row 1 removes it, but row 1
    // still becomes the current row.
    QTest::newRow("ctrl adds and removes") << QList<Click> {{1, none, Qt::LeftButton},
        {4, ctrl, Qt::LeftButton}, {8, ctrl, Qt::LeftButton}, {1, ctrl, Qt::LeftButton}}
                                           << QList<int> {4, 8} << 1;
    // The plain click on row 8 drops the first range and sets a new anchor, so the shift-click on
    // row 6 selects rows 6 to 8.
    QTest::newRow("shift range moves with a new anchor") << QList<Click> {{1, none, Qt::LeftButton},
        {3, shift, Qt::LeftButton}, {8, none, Qt::LeftButton}, {6, shift, Qt::LeftButton}}
                                                         << QList<int> {6, 7, 8} << 6;
    // A middle click acts like a plain left click and replaces the ctrl selection with row 5.
    QTest::newRow("middle click is a plain click") << QList<Click> {{1, none, Qt::LeftButton},
        {4, ctrl, Qt::LeftButton}, {5, none, Qt::MiddleButton}}
                                                   << QList<int> {5} << 5;
    // A right click keeps the selection and the current row, and opens the popup menu.
    QTest::newRow("right click keeps the selection") << QList<Click> {{3, none, Qt::LeftButton},
        {7, none, Qt::RightButton}} << QList<int> {3} << 3;
}

void TestDBAdmin::mouseSelection()
{
    using Click = std::tuple<int, Qt::KeyboardModifiers, Qt::MouseButton>;
    QFETCH(QList<Click>, clicks);
    QFETCH(QList<int>, expected);
    QFETCH(int, current);
    QTemporaryDir dir;
    FakeDialogs dialogs;
    auto manager = openManager(dialogs, {writeList(dir, u"people.csv"_s), {}});
    QVERIFY(manager);
    QTableView *view = manager->grid();
    for (const auto &[row, keys, button] : clicks)
        clickRow(view, row, keys, button);
    // The manager's own selection and the rows selected in the view must agree.
    QCOMPARE(manager->dbGrid()->rowSelection().rows(), expected);
    QCOMPARE(viewSelectedRows(view), expected); // whole rows, as the manager's selection says
    QCOMPARE(view->currentIndex().row(), current);
    // recNo is 1-based, so it is one more than the current grid row, and the status bar's third
    // section shows the same number.
    QCOMPARE(manager->dataSet().recNo(), current + 1);
    QCOMPARE(manager->statusText(2), u"현재 위치 : %1 번째 자료"_s.arg(current + 1));
    auto *popup = manager->findChild<QMenu *>(u"PopupMenu"_s);
    // The popup is open only when the last click was a right click.
    QCOMPARE(popup->isVisible(), std::get<2>(clicks.last()) == Qt::RightButton);
    QCOMPARE(popup->actions().size(), 3);
    QCOMPARE(popup->actions().at(2)->text(), u"붙여넣기"_s);
    QVERIFY(!popup->actions().at(2)->isEnabled()); // nothing copied yet
    popup->close();
}

// The print range dialog answers in 1-based record numbers, and each answer adds its rows to the
// selection.
void TestDBAdmin::printRangeAndSelectAll()
{
    QTemporaryDir dir;
    FakeDialogs dialogs;
    auto manager = openManager(dialogs, {writeList(dir, u"people.csv"_s), {}});
    QVERIFY(manager);
    RowSelection &selection = manager->dbGrid()->rowSelection();
    dialogs.rangeAnswer = qMakePair(5, 5);
    manager->run(DBAdminCommand::PrintRange);
    // The range 5 to 5 selects grid row 4.
    QCOMPARE(selection.rows(), QList<int> {4});
    dialogs.rangeAnswer = qMakePair(9, 20); // clamped to the last record, added to the selection
    manager->run(DBAdminCommand::PrintRange);
    QCOMPARE(selection.rows(), (QList<int> {4, 8, 9}));
    QCOMPARE(viewSelectedRows(manager->grid()), (QList<int> {4, 8, 9}));
    dialogs.rangeAnswer = qMakePair(11, 12); // beyond the last record: nothing new
    manager->run(DBAdminCommand::PrintRange);
    // The selection still holds its three rows.
    QCOMPARE(selection.count(), 3);
    QTest::keyClick(manager->grid(), Qt::Key_A, Qt::ControlModifier); // the grid's select all
    QCOMPARE(selection.count(), 10);
    QCOMPARE(viewSelectedRows(manager->grid()).size(), 10);
    manager->run(DBAdminCommand::Last);
    QCOMPARE(manager->dataSet().recNo(), 10);
    // Last goes to record 10 and Prior steps back to 9, which the status bar reports.
    manager->run(DBAdminCommand::Prior);
    QCOMPARE(manager->statusText(2), u"현재 위치 : 9 번째 자료"_s);
}

void TestDBAdmin::deleteAsksAndWritesTheFile()
{
    QTemporaryDir dir;
    FakeDialogs dialogs;
    const QString path = writeList(dir, u"people.csv"_s);
    auto manager = openManager(dialogs, {path, {}});
    QVERIFY(manager);
    // Rows 1 and 3 are selected together with ctrl.
    clickRow(manager->grid(), 1);
    clickRow(manager->grid(), 3, Qt::ControlModifier);
    const QByteArray before = fileBytes(path);

    // Answering No leaves the dataset and the file untouched.
    dialogs.answer = QMessageBox::No;
    manager->run(DBAdminCommand::Delete);
    QCOMPARE(dialogs.asked, QStringList {u"데이터 삭제|선택한 데이터를 삭제하시겠습니까?"_s});
    QCOMPARE(manager->dataSet().recordCount(), 10);
    QCOMPARE(fileBytes(path), before);

    dialogs.answer = QMessageBox::Yes;
    manager->run(DBAdminCommand::Delete);
    // Answering Yes removes both records, clears the selection and writes the file with the
    // remaining 8 records.
    QCOMPARE(manager->dataSet().recordCount(), 8);
    QVERIFY(manager->dbGrid()->rowSelection().isEmpty());
    const auto written = readDataList(path);
    QVERIFY(written);
    QCOMPARE(written.value().rowCount(), 8);
    QStringList names;
    for (int r = 0; r < written.value().rowCount(); ++r)
        names.append(written.value().text(r, 1));
    QVERIFY(!names.contains(u"kim a"_s) && !names.contains(u"choi"_s));
    QCOMPARE(names.first(), u"lee"_s);
    QVERIFY(dialogs.informed.isEmpty());

    // Copy and paste: the current record's values come back as a new last record.
    clickRow(manager->grid(), 0);
    manager->run(DBAdminCommand::Copy);
    QVERIFY(manager->action(DBAdminCommand::Paste)->isEnabled());
    manager->run(DBAdminCommand::Paste);
    QCOMPARE(readDataList(path).value().rowCount(), 9);
    // The pasted copy of the first record becomes the ninth record, and the paste clears the
    // selection.
    QCOMPARE(readDataList(path).value().text(8, 1), u"lee"_s);
    QVERIFY(manager->dbGrid()->rowSelection().isEmpty());
}

void TestDBAdmin::accessListRefusesChanges()
{
    if (!QFile::exists(kNwind))
        QSKIP("the shared Access fixture is not here");
    const auto tables = dataListTables(kNwind);
    QVERIFY(tables && !tables.value().isEmpty());
    FakeDialogs dialogs;
    // The entry and field fakes accept, so any refusal has to come from the manager, not from a
    // dialog.
    dialogs.onEnter = dialogs.onFields = [](DataSet &, bool) { return true; };
    auto manager = openManager(dialogs, {kNwind, tables.value().first()});
    QVERIFY(manager);
    dialogs.informed.clear(); // what reading the table noticed
    const int rows = manager->dataSet().recordCount();
    QVERIFY(rows > 0);
    clickRow(manager->grid(), 0);
    manager->run(DBAdminCommand::Copy);
    const QList<DBAdminCommand> changes = {DBAdminCommand::Delete, DBAdminCommand::Paste,
        DBAdminCommand::Cut, DBAdminCommand::Input, DBAdminCommand::Modify,
        DBAdminCommand::AddField, DBAdminCommand::ModifyField};
    for (DBAdminCommand c : changes)
        manager->run(c);
    manager->grid()->edit(manager->grid()->model()->index(0, 0));
    QVERIFY(!manager->grid()->viewport()->findChild<QLineEdit *>());
    // One refusal for each change command plus one for the in-place edit, with no question asked
    // and no entry or field dialog opened.
    QCOMPARE(dialogs.informed.size(), changes.size() + 1);
    for (const QString &message : std::as_const(dialogs.informed))
        QVERIFY2(message.contains(u"엑셀파일로 저장하기"_s), qPrintable(message));
    QVERIFY(dialogs.asked.isEmpty());
    QCOMPARE(dialogs.entryCalls + dialogs.fieldCalls, 0);
    QCOMPARE(manager->dataSet().recordCount(), rows);
}

// A workbook whose TOTAL column holds formulas: writing it back would keep only their values.
// The manager opens it read only: the edit commands disabled and saying why, the reason in
// the status bar, and the file untouched.
void TestDBAdmin::listThatWouldLoseAFieldIsReadOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"formulas.xlsx"_s);
    // Builds a minimal workbook zip with one sheet, whose second cell on the record row holds a
    // formula together with its cached value; the argument adds XML after the sheet data.
    const auto workbookWith = [&path](const QByteArray &afterSheetData) {
        const QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
            "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>NAME</t></is></c>"
            "<c r=\"B1\" t=\"inlineStr\"><is><t>TOTAL</t></is></c></row>"
            "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>홍길동</t></is></c><c r=\"B2\"><f>1+1</f><v>2</v></c></row>"
            "</sheetData>" + afterSheetData + "</worksheet>";
        const QByteArray workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<sheets><sheet name=\"목록\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        const QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
            "Target=\"worksheets/sheet1.xml\"/></Relationships>";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(zipArchive({{"xl/workbook.xml", workbook, true, {}}, {"xl/_rels/workbook.xml.rels", rels, true, {}},
            {"xl/worksheets/sheet1.xml", sheet, true, {}}}));
    };

    // A sheet with merged cells cannot be patched keeping them: the list opens read only and
    // every command that would change it says why.
    workbookWith("<mergeCells count=\"1\"><mergeCell ref=\"A3:B3\"/></mergeCells>");
    const QByteArray merged = fileBytes(path);
    FakeDialogs dialogs;
    dialogs.onEnter = dialogs.onFields = [](DataSet &, bool) { return true; };
    auto manager = openManager(dialogs, {path, {}});
    QVERIFY(manager);
    // The reader shows the formula's cached value, 2.
    QCOMPARE(manager->dataSet().table().text(0, 1), u"2"_s);
    const QList<DBAdminCommand> changes = {DBAdminCommand::Input, DBAdminCommand::Modify,
        DBAdminCommand::Delete, DBAdminCommand::AddField, DBAdminCommand::ModifyField,
        DBAdminCommand::Cut, DBAdminCommand::Paste};
    // Each change command is disabled, and its tooltip gives the reason naming the merged cells.
    for (DBAdminCommand c : changes) {
        QAction *a = manager->action(c);
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        QVERIFY2(a->toolTip().contains(u"병합된 셀"_s), qPrintable(a->toolTip()));
    }
    // Reading, searching and sending stay.
    for (DBAdminCommand c : {DBAdminCommand::Search, DBAdminCommand::Sort, DBAdminCommand::Copy,
             DBAdminCommand::SendToLabels, DBAdminCommand::Save})
        QVERIFY(manager->action(c)->isEnabled());
    QVERIFY(manager->statusText(0).contains(u"읽기 전용"_s));
    dialogs.informed.clear();
    clickRow(manager->grid(), 0);
    manager->run(DBAdminCommand::Modify); // a shortcut or a script still meets the refusal
    QCOMPARE(dialogs.informed.size(), 1);
    QVERIFY(dialogs.informed.first().contains(u"병합된 셀"_s));
    QCOMPARE(dialogs.entryCalls, 0);
    // The in-place edit is refused too: no line editor opens in the grid.
    manager->grid()->edit(manager->grid()->model()->index(0, 0));
    QVERIFY(!manager->grid()->viewport()->findChild<QLineEdit *>());
    QCOMPARE(fileBytes(path), merged);

    // Without them the list is written back cell by cell: the name changes, the formula stays
    // in the file, and a change of the formula's cell is refused naming it.
    workbookWith({});
    // The rewritten file has no merged cells, so reopening it lifts the read-only state and clears
    // the status text.
    QVERIFY(manager->openList({path, {}}));
    QVERIFY(manager->action(DBAdminCommand::Modify)->isEnabled());
    QVERIFY(manager->statusText(0).isEmpty());
    QTableView *view = manager->grid();
    // Opens an editor on the first record's cell in the given column, types the text and commits
    // it with Return.
    const auto typeInto = [view](int column, const QString &text) {
        const QModelIndex cell = view->model()->index(0, column);
        view->setCurrentIndex(cell);
        view->edit(cell);
        auto *editor = view->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
    };
    dialogs.informed.clear();
    typeInto(0, u"김철수"_s);
    QTRY_COMPARE(readDataList(path).value().text(0, 0), u"김철수"_s);
    QVERIFY(dialogs.informed.isEmpty());
    const QByteArray renamed = fileBytes(path);
    // Changing the formula's cell is refused with a message naming the TOTAL column, and the file
    // stays byte for byte as it was after the rename.
    typeInto(1, u"5"_s);
    QTRY_COMPARE(dialogs.informed.size(), 1);
    QVERIFY2(dialogs.informed.first().contains(u"TOTAL"_s), qPrintable(dialogs.informed.first()));
    QCOMPARE(fileBytes(path), renamed);
    QCOMPARE(readDataList(path).value().text(0, 1), u"2"_s);
}

void TestDBAdmin::inPlaceEditWritesTheFile()
{
    QTemporaryDir dir;
    FakeDialogs dialogs;
    const QString path = writeList(dir, u"people.csv"_s);
    auto manager = openManager(dialogs, {path, {}});
    QVERIFY(manager);
    QTableView *view = manager->grid();
    // Row 2, column 1 is the name of the third record.
    const QModelIndex cell = view->model()->index(2, 1);
    view->setCurrentIndex(cell);
    view->edit(cell);
    auto *editor = view->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(u"박지성"_s);
    QTest::keyClick(editor, Qt::Key_Return); // the delegate commits on its next turn
    QTRY_COMPARE(manager->dataSet().table().text(2, 1), u"박지성"_s);
    QCOMPARE(readDataList(path).value().text(2, 1), u"박지성"_s);
    // The write replaces only the edited value; the file still holds all ten records.
    QCOMPARE(readDataList(path).value().rowCount(), 10);
    QVERIFY(dialogs.informed.isEmpty());
}

void TestDBAdmin::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"locked"_s));
    const QString folder = dir.filePath(u"locked"_s);
    FakeDialogs dialogs;
    const QString path = writeList(dir, u"locked/people.csv"_s);
    QVERIFY(!path.isEmpty());
    const QByteArray before = fileBytes(path);
    auto manager = openManager(dialogs, {path, {}});
    QVERIFY(manager);
    // If either the folder or the file cannot be locked, both are unlocked again and the test is
    // skipped.
    if (!lockFolder(folder, true) || !lockFolder(path, true)) {
        lockFolder(path, false);
        lockFolder(folder, false);
        QSKIP("this file system cannot refuse writes");
    }
    clickRow(manager->grid(), 0);
    dialogs.answer = QMessageBox::Yes;
    manager->run(DBAdminCommand::Delete);
    // Unlocked before the file is read back, so reading it cannot fail.
    lockFolder(path, false);
    lockFolder(folder, false);
    QCOMPARE(fileBytes(path), before);
    // The deleted record stays gone from the grid while the file keeps all ten, and one message
    // says the list could not be saved.
    QCOMPARE(manager->dataSet().recordCount(), 9); // the change stays in the grid
    QCOMPARE(dialogs.informed.size(), 1);
    QVERIFY(dialogs.informed.first().contains(u"저장하지 못했습니다"_s));
}

// Another program changed the list after the manager read it: the manager neither loses that
// change nor the user's, but asks: read again (the user's edit dropped), write over it, or do
// nothing (the edit stays on screen).
void TestDBAdmin::changedByAnotherProgramAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("nameInFile");
    QTest::addColumn<int>("recordsInFile");
    QTest::addColumn<QString>("nameShown");
    // An empty name: the record's name as the list was read ("park").
    QTest::newRow("read again") << int(QMessageBox::Yes) << QString() << 11 << QString();
    QTest::newRow("write over it") << int(QMessageBox::No) << u"박지성"_s << 11 << u"박지성"_s;
    QTest::newRow("do nothing") << int(QMessageBox::Cancel) << QString() << 11 << u"박지성"_s;
}

void TestDBAdmin::changedByAnotherProgramAsks()
{
    QFETCH(int, answer);
    QFETCH(QString, nameInFile);
    QFETCH(int, recordsInFile);
    QFETCH(QString, nameShown);
    QTemporaryDir dir;
    FakeDialogs dialogs;
    const QString path = writeList(dir, u"people.csv"_s);
    auto manager = openManager(dialogs, {path, {}});
    QVERIFY(manager);
    const QString before = manager->dataSet().table().text(2, 1);
    // Another program appends a record (a later modification time, whatever the clock's grain).
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("99,appended by another program\n");
        file.close();
        // The file is opened again because QFileDevice::setFileTime needs an open file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    dialogs.answer = QMessageBox::StandardButton(answer);
    QTableView *view = manager->grid();
    const QModelIndex cell = view->model()->index(2, 1);
    view->setCurrentIndex(cell);
    view->edit(cell);
    auto *editor = view->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(u"박지성"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // The commit is deferred, so QTRY waits for the question; its text must say that another
    // program changed the list.
    QTRY_COMPARE(dialogs.asked.size(), 1);
    QVERIFY(dialogs.asked.first().contains(u"다른 프로그램"_s));
    const DataTable written = readDataList(path).value();
    QCOMPARE(written.rowCount(), recordsInFile); // the other program's record is never lost
    QCOMPARE(written.text(written.rowCount() - 1, 1), u"appended by another program"_s);
    QCOMPARE(written.text(2, 1), nameInFile.isEmpty() ? before : nameInFile);
    QCOMPARE(manager->dataSet().table().text(2, 1), nameShown.isEmpty() ? before : nameShown);
}

// A send gets the whole list and the chosen rows as list rows in the grid's order; a search
// result with every row selected is not the whole list.
void TestDBAdmin::sendHandsOverGridRows()
{
    QTemporaryDir dir;
    FakeDialogs dialogs;
    const QString path = writeList(dir, u"people.csv"_s);
    auto manager = openManager(dialogs, {path, {}});
    QVERIFY(manager);

    // With the grid sorted, the send must give list rows in the grid's order.
    dialogs.sortAnswer = ListSort {u"Name"_s, true};
    manager->run(DBAdminCommand::Sort);
    const QList<int> sorted = sortedRows(manager->dataSet().table(), 1, true);
    clickRow(manager->grid(), 1);
    clickRow(manager->grid(), 3, Qt::ControlModifier);
    // View rows 1, 3 and 0 are selected, in that order.
    clickRow(manager->grid(), 0, Qt::ControlModifier);
    // With no label answer set, the send is cancelled and the manager stays open.
    manager->run(DBAdminCommand::SendToLabels); // cancelled: the window stays
    QVERIFY(dialogs.sent);
    QCOMPARE(dialogs.sent->source, &manager->dataSet().table());
    // The rows come in grid order, not click order: list rows sorted[0], sorted[1] and sorted[3].
    QCOMPARE(dialogs.sent->rows, (QList<int> {sorted.at(0), sorted.at(1), sorted.at(3)}));
    QCOMPARE(dialogs.sent->list, (TSendDBName {path, {}}));
    // A CSV list gives no provider source.
    QVERIFY(!dialogs.sent->providerSource);
    QVERIFY(manager->isVisible());

    dialogs.searchAnswer = ListSearch {u"Name"_s, u"KIM"_s};
    manager->run(DBAdminCommand::Search);
    // A search clears the selection and shows its three records.
    QVERIFY(manager->dbGrid()->rowSelection().isEmpty());
    QCOMPARE(manager->gridRowCount(), 3);
    manager->run(DBAdminCommand::SelectAll);
    dialogs.labelAnswer = LabelSendResult {{u"label.tmp"_s, {}}, {u"Name"_s}, {}};
    manager->run(DBAdminCommand::SendToLabels);
    // Selecting every row of the search result sends list rows 1, 4 and 8, not the whole list.
    QCOMPARE(dialogs.sent->rows, (QList<int> {1, 4, 8}));
    QCOMPARE(manager->result(), int(QDialog::Accepted));
    QVERIFY(manager->labelSend());
    QCOMPARE(manager->labelSend()->fields, QStringList {u"Name"_s});

    // Opening again shows the list in file order.
    QVERIFY(manager->openList({path, {}}));
    QCOMPARE(manager->gridRowCount(), 10);
    QCOMPARE(manager->listRow(3), 3);
}

void TestDBAdmin::barcodeKindsAndResult()
{
    QTemporaryDir dir;
    FakeDialogs dialogs;
    const QString path = writeList(dir, u"people.xlsx"_s);
    const QList<QPair<DBAdminCommand, int>> kinds = {{DBAdminCommand::Barcode, 1},
        {DBAdminCommand::PostalBarcode, 3}, {DBAdminCommand::LogisticsBarcode, 4}};
    // Each barcode command gets a fresh manager and must call the barcode dialog with its own kind
    // number.
    for (const auto &[command, kind] : kinds) {
        auto manager = openManager(dialogs, {path, {}});
        QVERIFY(manager);
        dialogs.barcodeAnswer = BarcodeSendResult {{path, {}}, u"2D"_s, 2, u"No"_s};
        manager->run(command);
        QCOMPARE(dialogs.barcodeKind, kind);
        QVERIFY(dialogs.sent->providerSource); // a spreadsheet list
        // A barcode send closes the manager with its own result code and leaves no label send
        // behind.
        QCOMPARE(manager->result(), TDBAdminFrm::BarcodeSent);
        QCOMPARE(manager->barcodeSend()->field, u"No"_s);
        QVERIFY(!manager->labelSend());
    }
}

QTEST_MAIN(TestDBAdmin)
#include "tst_dbadmin.moc"
