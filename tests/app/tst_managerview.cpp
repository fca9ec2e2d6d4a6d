// What the data list manager shows of a list without changing it: a click on a column's header
// sorts the grid by it (again: descending), a search shows the current match's place among the
// matches ("2 / 3") until Esc or the box's clear button ends it, columns fit what they hold,
// and the label send window shows the honorific chosen beside its field ("이름 귀하").
#include "DBAdminFakes.h"

#include "datalists/DBAdminFrm.h"
#include "datalists/MakeLabelFrm.h"
#include "datalists/ZR_DBGrid.h"
#include "objects/ADDHonoForm.h"
#include "CaptionFile.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace quill;
using namespace Qt::StringLiterals;
using namespace quilltest;

class TestManagerView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void headerClicksSort_data();
    void headerClicksSort();
    void searchCountsAndClears();
    void columnsFitWhatTheyHold();
    void honorificShownBesideItsField();

private:
    std::unique_ptr<TDBAdminFrm> openManager(FakeDialogs &dialogs, const TSendDBName &list);
    static QStringList shownNames(const TDBAdminFrm &manager);
    static void clickHeader(const TDBAdminFrm &manager, int column);
    static void search(TDBAdminFrm &manager, const QString &text);
    CaptionFile mCaptions;
};

void TestManagerView::initTestCase()
{
    mCaptions = CaptionFile(QFINDTESTDATA("../../resources/label.dat"));
    QVERIFY(mCaptions.exists());
}

std::unique_ptr<TDBAdminFrm> TestManagerView::openManager(FakeDialogs &dialogs,
                                                          const TSendDBName &list)
{
    auto manager = std::make_unique<TDBAdminFrm>(mCaptions, dialogs);
    manager->setPreset(list);
    manager->show();
    if (!QTest::qWaitForWindowExposed(manager.get()))
        return {};
    return manager;
}

// The Name column as the grid shows it, top to bottom.
QStringList TestManagerView::shownNames(const TDBAdminFrm &manager)
{
    const QAbstractItemModel *model = manager.grid()->model();
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->data(model->index(r, 1)).toString();
    return names;
}

void TestManagerView::clickHeader(const TDBAdminFrm &manager, int column)
{
    QHeaderView *header = manager.grid()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Typed in the search strip (the field chosen there: Name) and Enter.
void TestManagerView::search(TDBAdminFrm &manager, const QString &text)
{
    auto *field = manager.findChild<QComboBox *>(u"Cbo_GridSearchField"_s);
    auto *box = manager.findChild<QLineEdit *>(u"Edt_GridSearch"_s);
    QVERIFY(field && box);
    field->setCurrentIndex(field->findText(u"Name"_s));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void TestManagerView::headerClicksSort_data()
{
    QTest::addColumn<QList<int>>("clicks"); // columns clicked, in order: 0 No, 1 Name
    QTest::addColumn<QStringList>("firstAndLast");
    QTest::addColumn<int>("indicator"); // Qt::SortOrder shown on the last column clicked
    QTest::newRow("name") << QList<int> {1} << QStringList {u"cho"_s, u"yoon"_s}
                          << int(Qt::AscendingOrder);
    QTest::newRow("name again: descending")
        << QList<int> {1, 1} << QStringList {u"yoon"_s, u"cho"_s} << int(Qt::DescendingOrder);
    QTest::newRow("third time: ascending again")
        << QList<int> {1, 1, 1} << QStringList {u"cho"_s, u"yoon"_s} << int(Qt::AscendingOrder);
    // Numbers in a text field compare as numbers: 10 after 9.
    QTest::newRow("number, descending") << QList<int> {0, 0} << QStringList {u"yoon"_s, u"lee"_s}
                                        << int(Qt::DescendingOrder);
    QTest::newRow("another column starts ascending")
        << QList<int> {0, 0, 1} << QStringList {u"cho"_s, u"yoon"_s} << int(Qt::AscendingOrder);
}

void TestManagerView::headerClicksSort()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, firstAndLast);
    QFETCH(int, indicator);
    QTemporaryDir dir;
    FakeDialogs dialogs;
    const QString path = writeList(dir, u"people.csv"_s);
    const QByteArray before = fileBytes(path);
    auto manager = openManager(dialogs, {path, {}});
    QVERIFY(manager);
    for (int column : clicks)
        clickHeader(*manager, column);
    const QStringList names = shownNames(*manager);
    QCOMPARE(names.size(), 10);
    QCOMPARE((QStringList {names.first(), names.last()}), firstAndLast);
    QHeaderView *header = manager->grid()->horizontalHeader();
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), clicks.last());
    QCOMPARE(int(header->sortIndicatorOrder()), indicator);
    // The grid's order only: the list and its file keep theirs.
    QCOMPARE(manager->dataSet().table().text(0, 1), u"lee"_s);
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(manager->grid()->currentIndex().row(), 0);
}

void TestManagerView::searchCountsAndClears()
{
    QTemporaryDir dir;
    FakeDialogs dialogs;
    auto manager = openManager(dialogs, {writeList(dir, u"people.csv"_s), {}});
    QVERIFY(manager);
    auto *box = manager->findChild<QLineEdit *>(u"Edt_GridSearch"_s);
    QVERIFY(box && box->isClearButtonEnabled());
    QCOMPARE(manager->searchCountText(), QString());

    search(*manager, u"kim"_s);
    QCOMPARE(shownNames(*manager), (QStringList {u"kim a"_s, u"kim b"_s, u"kim c"_s}));
    QCOMPARE(manager->searchCountText(), u"1 / 3"_s);
    clickRow(manager->grid(), 2);
    QCOMPARE(manager->searchCountText(), u"3 / 3"_s);
    // A header sort orders the matches and keeps the search.
    clickHeader(*manager, 1);
    clickHeader(*manager, 1);
    QCOMPARE(shownNames(*manager), (QStringList {u"kim c"_s, u"kim b"_s, u"kim a"_s}));
    QCOMPARE(manager->searchCountText(), u"1 / 3"_s);

    // Esc ends the search, not the window; the sort stays.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(manager->isVisible());
    QCOMPARE(manager->gridRowCount(), 10);
    QCOMPARE(shownNames(*manager).first(), u"yoon"_s);
    QCOMPARE(manager->searchCountText(), QString());
    QCOMPARE(box->text(), QString());

    // A new search shows its matches in the list's order again.
    search(*manager, u"kim"_s);
    QCOMPARE(shownNames(*manager), (QStringList {u"kim a"_s, u"kim b"_s, u"kim c"_s}));
    QVERIFY(!manager->grid()->horizontalHeader()->isSortIndicatorShown());

    // No match: none shown, and said so.
    search(*manager, u"zzz"_s);
    QCOMPARE(manager->gridRowCount(), 0);
    QCOMPARE(manager->searchCountText(), u"0 / 0"_s);

    // The search window's search shows in the strip; the box's clear button ends it.
    dialogs.searchAnswer = ListSearch {u"Name"_s, u"KIM"_s};
    manager->run(DBAdminCommand::Search);
    QCOMPARE(box->text(), u"KIM"_s);
    QCOMPARE(manager->searchCountText(), u"1 / 3"_s);
    auto *clear = box->findChild<QToolButton *>();
    QVERIFY(clear);
    QTRY_VERIFY(clear->isVisibleTo(box));
    clear->click();
    QCOMPARE(box->text(), QString());
    QCOMPARE(manager->gridRowCount(), 10);
    QCOMPARE(manager->searchCountText(), QString());
}

void TestManagerView::columnsFitWhatTheyHold()
{
    QTemporaryDir dir;
    DataTable table;
    table.fields = {{u"No"_s, FieldType::Text, 10}, {u"Memo"_s, FieldType::Text, 254},
                    {u"우편번호"_s, FieldType::Text, 10}};
    for (int i = 1; i <= 3; ++i)
        table.rows.append({QString::number(i), QString(200, u'가'), u"03154"_s});
    const QString path = dir.filePath(u"memo.csv"_s);
    QVERIFY(writeDataList(path, table));
    FakeDialogs dialogs;
    auto manager = openManager(dialogs, {path, {}});
    QVERIFY(manager);
    QTableView *grid = manager->grid();
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    // Narrow columns take about their header's width, not the default; a long text stops at
    // the widest a column gets.
    for (int c : {0, 2}) {
        QVERIFY2(grid->columnWidth(c) >= metrics.horizontalAdvance(table.fields.at(c).name),
                 qPrintable(table.fields.at(c).name));
        QVERIFY2(grid->columnWidth(c) < grid->horizontalHeader()->defaultSectionSize(),
                 qPrintable(table.fields.at(c).name));
    }
    QCOMPARE(grid->columnWidth(1), 320);
}

void TestManagerView::honorificShownBesideItsField()
{
    DataTable table;
    table.fields = {{u"이름"_s, FieldType::Text, 10}, {u"주소"_s, FieldType::Text, 30}};
    table.rows = {{u"홍길동"_s, u"서울"_s}};
    CaptionFile captions;
    TMakeLabelFrm form(captions, ManagerSelection {&table, {0}, {u"/data/p.csv"_s, {}}, false},
                       QString());
    auto *fields = form.findChild<QListWidget *>(u"Lsb_Fields"_s);
    auto *send = form.findChild<QListWidget *>(u"Lsb_SendFields"_s);
    QVERIFY(fields && send);
    fields->selectAll();
    form.findChild<QPushButton *>(u"Btn_Add"_s)->click();
    form.setExecDialog([](QDialog &dialog) {
        auto *names = dialog.findChild<QComboBox *>(u"Cbo_FieldLists"_s);
        auto *box = dialog.findChild<QComboBox *>(u"Cbo_ADDHono"_s);
        if (!names || !box)
            return false;
        names->setCurrentIndex(names->findText(u"이름"_s));
        box->setCurrentIndex(box->findText(u" 귀하"_s));
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    form.findChild<QPushButton *>(u"Btn_Hono"_s)->click();
    QCOMPARE(send->count(), 2);
    QCOMPARE(send->item(0)->text(), u"이름 귀하"_s);
    QCOMPARE(send->item(1)->text(), u"주소"_s);
    // What is sent is still the fields themselves.
    QCOMPARE(form.sendFields(), (QStringList {u"이름"_s, u"주소"_s}));
    // Removed and added again, the field still shows its honorific.
    send->item(0)->setSelected(true);
    form.findChild<QPushButton *>(u"Btn_Remove"_s)->click();
    QCOMPARE(form.sendFields(), (QStringList {u"주소"_s}));
    fields->clearSelection();
    fields->item(0)->setSelected(true);
    form.findChild<QPushButton *>(u"Btn_Add"_s)->click();
    QCOMPARE(send->item(1)->text(), u"이름 귀하"_s);
}

QTEST_MAIN(TestManagerView)
#include "tst_managerview.moc"
