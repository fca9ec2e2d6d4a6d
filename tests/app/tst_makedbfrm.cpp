// The create-table window and the save-table dialogs driven offscreen: templates from the
// shipped TableField.dat, the address block, user-defined fields, creating files of each kind
// through the save dialog (file dialog and table-name window replaced), the overwrite question
// and the manager's export choice.
#include "ModalAnswer.h"
#include "datalists/DataListFile.h"
#include "datalists/MakeDBFrm.h"
#include "datalists/SaveTableDialog.h"
#include "datalists/SaveTableNameFrm.h"
#include "CaptionFile.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;
using namespace quilltest;
using namespace Qt::StringLiterals;

namespace {

// Builds a path under the build's resource directory by joining it and the name with a slash;
// every Fixture reads label.dat and TableField.dat this way.
QString resource(const QString &name)
{
    return quill::BuildPaths::resourceDir() + QStringLiteral("/") + name;
}

// Returns the whole file, or an empty array when it can't be opened, so a comparison with expected
// bytes fails instead of stopping the test.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file dialog that "types" name and picks the filter whose text contains filterPart (the
// offered one when empty). The filters offered are kept in *offered.
TZR_SaveTableDialog::ChooseFile typing(const QString &name, const QString &filterPart = {},
                                       QString *offered = nullptr)
{
    // The lambda copies name, filterPart and the offered pointer, so the QString behind offered
    // must outlive the chooser. Filters are split on ";;" and the loop doesn't break, so when
    // several contain filterPart the last one wins. With an empty filterPart *selected is left as
    // the dialog set it. The name is returned whatever the filter; an empty name acts as a
    // cancelled dialog.
    return [=](QWidget *, const QString &filter, QString *selected) {
        if (offered)
            *offered = filter;
        if (!filterPart.isEmpty()) {
            for (const QString &f : filter.split(u";;"_s)) {
                if (f.contains(filterPart))
                    *selected = f;
            }
        }
        return name;
    };
}

// Collects one column's text, top to bottom; it relies on every cell of the grid holding an item.
QStringList column(const QTableWidget *grid, int col)
{
    QStringList out;
    for (int row = 0; row < grid->rowCount(); ++row)
        out.append(grid->item(row, col)->text());
    return out;
}

// captions is declared before window, so it is built first and can be passed to the window's
// constructor. The window is shown at once, so clicks and isVisible checks act on a shown window.
class Fixture {
public:
    Fixture() : captions(resource(u"label.dat"_s)), window(captions, resource(u"TableField.dat"_s))
    {
        window.show();
    }
    template <typename T>
    T *child(const char *name) { return window.findChild<T *>(QString::fromLatin1(name)); }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    QTableWidget *grid() { return child<QTableWidget>("strG_nFieldName"); }
    // Choosing a row in Lsb_Kind fills strG_FieldList with that template's fields; row 3, for
    // example, gives 9 rows.
    void chooseTemplate(int row) { child<QListWidget>("Lsb_Kind")->setCurrentRow(row); }
    // Makes the template row current and clicks Btn_AddField, the same path a double click takes.
    void addTemplateRow(int row)
    {
        child<QTableWidget>("strG_FieldList")->setCurrentCell(row, 0);
        button("Btn_AddField")->click();
    }
    // Only the name and size are set; the type comes from Edt_UserType as the window filled it.
    void addUser(const QString &name, int size)
    {
        child<QLineEdit>("Edt_UserName")->setText(name);
        child<QSpinBox>("Spn_UserSize")->setValue(size);
        button("Btn_UserAdd")->click();
    }

    CaptionFile captions;
    TMakeDBFrm window;
};

} // namespace

class TestMakeDBFrm : public QObject {
    Q_OBJECT
private slots:
    void listsTemplatesAndFields();
    void addressBlockComesOnce();
    void allRemoveAndClear();
    void userDefinedField();
    void modifyGroup();
    void createsFile_data();
    void createsFile();
    void sqliteGetsNamedTable();
    void declinedOverwriteWritesNothing();
    void failureKeepsWindowOpen();
    void emptyDefinitionClosesWithNothing();
    void tableNameWindowChecks();
    void exportChoice();
    void typeWordShownTranslatedStoredAsIs();
};

// Six templates are listed, and choosing one doesn't touch the target grid. The field list's
// second column holds the full definition "name;type;size", e.g. "제품코드;문자열;20".
void TestMakeDBFrm::listsTemplatesAndFields()
{
    Fixture f;
    QCOMPARE(f.window.windowTitle(), u"새테이블 만들기"_s);
    auto *kinds = f.child<QListWidget>("Lsb_Kind");
    QCOMPARE(kinds->count(), 6);
    QCOMPARE(kinds->item(0)->text(), u"주소록"_s);
    QCOMPARE(kinds->item(5)->text(), u"도서목록"_s);
    f.chooseTemplate(3);
    auto *fields = f.child<QTableWidget>("strG_FieldList");
    QCOMPARE(fields->rowCount(), 9);
    QCOMPARE(fields->item(0, 0)->text(), u"제품코드"_s);
    QCOMPARE(fields->item(0, 1)->text(), u"제품코드;문자열;20"_s);
    QCOMPARE(f.grid()->rowCount(), 0);
}

// In template 0, row 7 brings the whole address block, so 이름 plus 우편번호, 주소 and 주소1 makes 4 rows.
// Adding row 5, which is part of that block, or row 0 again adds nothing. A double click on row 1
// appends 호칭 as a fifth row.
void TestMakeDBFrm::addressBlockComesOnce()
{
    Fixture f;
    f.chooseTemplate(0);
    f.addTemplateRow(0); // 이름
    f.addTemplateRow(7); // 주소1: the whole block
    QCOMPARE(column(f.grid(), 0), QStringList({u"이름"_s, u"우편번호"_s, u"주소"_s, u"주소1"_s}));
    QCOMPARE(column(f.grid(), 1).at(1), u"우편번호;문자열;7"_s);
    f.addTemplateRow(5); // 우편번호 again: nothing
    f.addTemplateRow(0);
    QCOMPARE(f.grid()->rowCount(), 4);
    // A double click adds as "->" does.
    auto *fields = f.child<QTableWidget>("strG_FieldList");
    emit fields->cellDoubleClicked(1, 0);
    QCOMPARE(column(f.grid(), 0).last(), u"호칭"_s);

    // The third template adds an address field alone.
    Fixture g;
    g.chooseTemplate(2);
    g.addTemplateRow(6); // 주소
    QCOMPARE(column(g.grid(), 0), QStringList {u"주소"_s});
}

// Btn_AddAll leaves 8 rows in the order checked. Deleting selected row 0 moves the next row up.
// definitions() follows the grid (7 entries), and Btn_DelAll empties both.
void TestMakeDBFrm::allRemoveAndClear()
{
    Fixture f;
    f.chooseTemplate(5);
    f.addTemplateRow(1);
    f.button("Btn_AddAll")->click();
    QCOMPARE(f.grid()->rowCount(), 8);
    QCOMPARE(f.grid()->item(0, 0)->text(), u"서명"_s);
    QCOMPARE(f.grid()->item(1, 0)->text(), u"도서번호"_s);
    f.grid()->selectRow(0);
    f.button("Btn_DelField")->click();
    QCOMPARE(f.grid()->rowCount(), 7);
    QCOMPARE(f.grid()->item(0, 0)->text(), u"도서번호"_s);
    QCOMPARE(f.window.definitions().size(), 7);
    f.button("Btn_DelAll")->click();
    QCOMPARE(f.grid()->rowCount(), 0);
    QVERIFY(f.window.definitions().isEmpty());
}

// The user group starts at type 문자열, size 20, range 1 to 100. An empty name shows a message and
// adds nothing. An added field is stored as "name;type;size", e.g. 메모 with 30 gives "메모;문자열;30". A
// second 메모 is refused and the row count stays at 1.
void TestMakeDBFrm::userDefinedField()
{
    Fixture f;
    QCOMPARE(f.child<QLineEdit>("Edt_UserType")->text(), u"문자열"_s);
    QCOMPARE(f.child<QSpinBox>("Spn_UserSize")->value(), 20);
    QCOMPARE(f.child<QSpinBox>("Spn_UserSize")->maximum(), 100);
    QCOMPARE(f.child<QSpinBox>("Spn_UserSize")->minimum(), 1);

    QString seen;
    // The message box is modal, so its answer has to be set up before the click that opens it. It
    // is set up again before each box the test expects, and seen receives the box's text.
    answerMessageBox(QMessageBox::Ok, &seen);
    f.addUser(QString(), 20);
    QCOMPARE(seen, u"필드이름을 입력 하십시오."_s);
    QCOMPARE(f.grid()->rowCount(), 0);

    f.addUser(u"메모"_s, 30);
    QCOMPARE(f.window.definitions(), QStringList {u"메모;문자열;30"_s});
    // The new row is selected and shown in the modify group.
    QCOMPARE(f.child<QLineEdit>("Edt_ModName")->text(), u"메모"_s);
    QCOMPARE(f.child<QSpinBox>("Spn_ModSize")->value(), 30);

    seen.clear();
    answerMessageBox(QMessageBox::Ok, &seen);
    f.addUser(u"메모"_s, 10);
    QVERIFY2(seen.contains(u"이미 있습니다"_s), qPrintable(seen));
    QCOMPARE(f.grid()->rowCount(), 1);
}

// Selecting a grid row fills the modify group from its definition. Btn_ModCopy copies the name
// into the user group. Btn_Modify rewrites both the definition and the grid cell: 이름 with size 12
// becomes "성명;문자열;12". Renaming to 호칭, which row 1 already holds, is refused and leaves row 0
// unchanged.
void TestMakeDBFrm::modifyGroup()
{
    Fixture f;
    f.chooseTemplate(0);
    f.addTemplateRow(0);
    f.addTemplateRow(1);
    f.grid()->selectRow(0);
    QCOMPARE(f.child<QLineEdit>("Edt_ModName")->text(), u"이름"_s);
    QCOMPARE(f.child<QLineEdit>("Edt_ModType")->text(), u"문자열"_s);
    QCOMPARE(f.child<QSpinBox>("Spn_ModSize")->value(), 20);
    f.button("Btn_ModCopy")->click();
    QCOMPARE(f.child<QLineEdit>("Edt_UserName")->text(), u"이름"_s);

    f.child<QLineEdit>("Edt_ModName")->setText(u"성명"_s);
    f.child<QSpinBox>("Spn_ModSize")->setValue(12);
    f.button("Btn_Modify")->click();
    QCOMPARE(f.window.definitions().at(0), u"성명;문자열;12"_s);
    QCOMPARE(f.grid()->item(0, 0)->text(), u"성명"_s);

    // Renaming onto the other row's name is refused.
    QString seen;
    answerMessageBox(QMessageBox::Ok, &seen);
    f.child<QLineEdit>("Edt_ModName")->setText(u"호칭"_s);
    f.button("Btn_Modify")->click();
    QVERIFY(!seen.isEmpty());
    QCOMPARE(f.window.definitions().at(0), u"성명;문자열;12"_s);
}

// Each row gives the typed name, a filter fragment (empty keeps the offered filter) and the file
// name expected. A name typed without an extension gets the chosen filter's extension, e.g.
// members with CSV gives members.csv. A typed extension is kept. With no fragment the first
// filter, xlsx, applies, and Paradox gives .db.
void TestMakeDBFrm::createsFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("csv by filter") << u"members"_s << u"CSV"_s << u"members.csv"_s;
    QTest::newRow("dbf typed") << u"members.dbf"_s << QString() << u"members.dbf"_s;
    QTest::newRow("xlsx offered first") << u"members"_s << QString() << u"members.xlsx"_s;
    QTest::newRow("paradox") << u"members"_s << u"Paradox"_s << u"members.db"_s;
}

// Row 5 of template 0 brings the whole address block, so with 이름 and 메모 the definition has five
// fields. The file is read back through created().table, and its field names must come out in grid
// order with no rows.
void TestMakeDBFrm::createsFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QTemporaryDir dir;
    Fixture f;
    QString offered;
    f.window.setChooseFile(typing(dir.filePath(typed), filter, &offered));
    f.chooseTemplate(0);
    f.addTemplateRow(0);
    f.addTemplateRow(5);
    f.addUser(u"메모"_s, 40);
    f.button("Btn_Make")->click();

    // The filters offered for a new table start with xlsx, and unlike the export choice they leave
    // out mdb.
    QVERIFY(offered.startsWith(u"Excel(*.xlsx)"_s));
    QVERIFY(!offered.contains(u"mdb"_s));
    QCOMPARE(f.window.result(), int(QDialog::Accepted));
    QFETCH(QString, expected);
    expected = dir.filePath(expected);
    QCOMPARE(f.window.created().path, expected);
    const Result<DataTable> read = readDataList(expected, f.window.created().table);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    QStringList names;
    for (const DataField &field : read.value().fields)
        names.append(field.name);
    QCOMPARE(names, QStringList({u"이름"_s, u"우편번호"_s, u"주소"_s, u"주소1"_s, u"메모"_s}));
    QCOMPARE(read.value().rowCount(), 0);
}

// Both rounds write into the same file. The name window suggests TABLE1, then TABLE2 once TABLE1
// exists. The exec stub records the suggestion and accepts it, and created() pairs the path with
// that table name.
void TestMakeDBFrm::sqliteGetsNamedTable()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"lists.sqlite"_s);
    QStringList suggested;
    for (int round = 0; round < 2; ++round) {
        Fixture f;
        // "lists" with the SQLite filter becomes lists.sqlite, which is the path the checks use.
        f.window.setChooseFile(typing(dir.filePath(u"lists"_s), u"SQLite"_s));
        f.window.setExecDialog([&](QDialog &dialog) {
            auto *name = dialog.findChild<QLineEdit *>(u"Edt_TableName"_s);
            suggested.append(name->text());
            dialog.accept();
            return dialog.result() == QDialog::Accepted;
        });
        f.addUser(u"코드"_s, 5);
        // No overwrite question for a database: it gets one more table.
        f.button("Btn_Make")->click();
        QCOMPARE(f.window.created(), (TSendDBName {path, suggested.last()}));
    }
    QCOMPARE(suggested, QStringList({u"TABLE1"_s, u"TABLE2"_s}));
    QCOMPARE(dataListTables(path).value(), QStringList({u"TABLE1"_s, u"TABLE2"_s}));

    // Cancelling the name window creates nothing and keeps the window open.
    Fixture f;
    // The path already ends in .sqlite, so no filter fragment is needed. An exec stub that returns
    // false stands for a cancelled name window.
    f.window.setChooseFile(typing(path));
    f.window.setExecDialog([](QDialog &) { return false; });
    f.addUser(u"코드"_s, 5);
    f.button("Btn_Make")->click();
    QVERIFY(f.window.created().isEmpty());
    QVERIFY(f.window.isVisible());
    QCOMPARE(dataListTables(path).value().size(), 2);
}

// Cancelling the overwrite question leaves the old bytes untouched, created() empty and the window
// open. With Ok on a second click, the file is rewritten from the definition, so its first field
// is 새필드.
void TestMakeDBFrm::declinedOverwriteWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"old.csv"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a,b\n1,2\n");
    file.close();

    Fixture f;
    f.window.setChooseFile(typing(path));
    f.addUser(u"새필드"_s, 10);
    QString seen;
    answerMessageBox(QMessageBox::Cancel, &seen);
    f.button("Btn_Make")->click();
    QCOMPARE(seen, u"같은 파일이 존재합니다. 덮어 쓰겠습니까?"_s);
    QCOMPARE(fileBytes(path), QByteArray("a,b\n1,2\n"));
    QVERIFY(f.window.created().isEmpty());
    QVERIFY(f.window.isVisible());

    // Accepting replaces it.
    answerMessageBox(QMessageBox::Ok);
    f.button("Btn_Make")->click();
    QCOMPARE(f.window.created().path, path);
    QCOMPARE(readDataList(path).value().fields.at(0).name, u"새필드"_s);
}

// A typed .mdb name gives a message that mentions Access and creates no file. An empty name from
// the chooser counts as cancelled, so the single definition survives.
void TestMakeDBFrm::failureKeepsWindowOpen()
{
    QTemporaryDir dir;
    Fixture f;
    // A typed Access name: the reason is shown, nothing is created.
    f.window.setChooseFile(typing(dir.filePath(u"x.mdb"_s)));
    f.addUser(u"a"_s, 10);
    QString seen;
    answerMessageBox(QMessageBox::Ok, &seen);
    f.button("Btn_Make")->click();
    QVERIFY2(seen.contains(u"Access"_s), qPrintable(seen));
    QVERIFY(f.window.isVisible());
    QVERIFY(f.window.created().isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(u"x.mdb"_s)));

    // A cancelled file dialog keeps the window and its definition.
    f.window.setChooseFile(typing(QString()));
    f.button("Btn_Make")->click();
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.window.definitions().size(), 1);
}

// With no definitions the chooser is never called: the window closes as Accepted with an empty
// created().
void TestMakeDBFrm::emptyDefinitionClosesWithNothing()
{
    Fixture f;
    bool asked = false;
    f.window.setChooseFile([&](QWidget *, const QString &, QString *) {
        asked = true;
        return QString();
    });
    f.button("Btn_Make")->click();
    QVERIFY(!asked);
    QCOMPARE(f.window.result(), int(QDialog::Accepted));
    QVERIFY(f.window.created().isEmpty());
}

// The name window lists the existing tables and suggests TABLE2 because TABLE1 exists. A name of
// only spaces is treated as empty. "table1" is refused as a clash with TABLE1, so the check
// ignores case. A new name accepts the window and is returned by tableName().
void TestMakeDBFrm::tableNameWindowChecks()
{
    TZR_SaveTableNameFrm window({u"TABLE1"_s, u"주소록"_s});
    window.show();
    QCOMPARE(window.windowTitle(), u"목록 만들기"_s);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window.findChild<QListWidget *>(u"Lsb_TableList"_s)->count(), 2);
    auto *name = window.findChild<QLineEdit *>(u"Edt_TableName"_s);
    QCOMPARE(name->text(), u"TABLE2"_s);
    auto *add = window.findChild<QPushButton *>(u"Btn_Add"_s);

    QString seen;
    answerMessageBox(QMessageBox::Ok, &seen);
    name->setText(u"  "_s);
    add->click();
    QCOMPARE(seen, u"생성할 테이블 이름을 입력하십시오."_s);
    answerMessageBox(QMessageBox::Ok, &seen);
    name->setText(u"table1"_s);
    add->click();
    QCOMPARE(seen, u"생성할 테이블 이름이 있습니다. 다시 입력하십시오."_s);
    QVERIFY(window.isVisible());
    name->setText(u"회원"_s);
    add->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.tableName(), u"회원"_s);
}

// exportChoice uses the same chooser as the create path. Here xlsx comes first, then xls, and the
// last filter covers *.mdb. The typed "out" gets .xlsx.
void TestMakeDBFrm::exportChoice()
{
    QTemporaryDir dir;
    DataTable list;
    list.name = u"members.csv"_s;
    list.fields = {{u"a"_s, FieldType::Text, 5}};

    TZR_SaveTableDialog save;
    QString offered;
    save.setChooseFile(typing(dir.filePath(u"out"_s), {}, &offered));
    QCOMPARE(save.exportChoice(list).path, dir.filePath(u"out.xlsx"_s));
    const QStringList filters = offered.split(u";;"_s);
    QCOMPARE(filters.first(), u"Excel(*.xlsx)"_s);
    QCOMPARE(filters.at(1), u"Excel 97-2003(*.xls)"_s);
    QVERIFY(filters.last().contains(u"*.mdb"_s));

    // Access: the read-only message and nothing chosen, even when the file exists.
    const QString mdb = dir.filePath(u"old.mdb"_s);
    QFile file(mdb);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Choosing the mdb filter yields an empty choice and the Access message. Because old.mdb
    // already exists, this also shows that no overwrite question comes first.
    save.setChooseFile(typing(dir.filePath(u"old"_s), u"mdb"_s));
    QString seen;
    answerMessageBox(QMessageBox::Ok, &seen);
    QVERIFY(save.exportChoice(list).isEmpty());
    QVERIFY2(seen.contains(u"Access"_s), qPrintable(seen));
}

// In English the type word reads "Text" in the grids and the type boxes, while the definitions
// the file is made from keep the word TableField.dat has, whatever the user changes.
void TestMakeDBFrm::typeWordShownTranslatedStoredAsIs()
{
    // The translator is installed before the Fixture is built, so the window's texts come out in
    // English. The scope guard removes it even when a failed check returns early.
    QTranslator english;
    QVERIFY(english.load(resource(u"translations/quill_app_a_en.qm"_s)));
    QCoreApplication::installTranslator(&english);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });

    Fixture f;
    f.chooseTemplate(0);
    // The template list shows "Text", while definitions() keeps 문자열 from TableField.dat: after
    // Modify it holds "이름;문자열;12" and the grid shows "이름;Text;12". A user field added while
    // Edt_UserType shows Text is also stored with 문자열.
    QCOMPARE(f.child<QTableWidget>("strG_FieldList")->item(0, 1)->text(), u"이름;Text;20"_s);
    QCOMPARE(f.child<QLineEdit>("Edt_UserType")->text(), u"Text"_s);
    f.addTemplateRow(0);
    f.grid()->selectRow(0);
    QCOMPARE(f.grid()->item(0, 1)->text(), u"이름;Text;20"_s);
    QCOMPARE(f.child<QLineEdit>("Edt_ModType")->text(), u"Text"_s);

    f.child<QSpinBox>("Spn_ModSize")->setValue(12);
    f.button("Btn_Modify")->click();
    QCOMPARE(f.window.definitions(), QStringList {u"이름;문자열;12"_s});
    QCOMPARE(f.grid()->item(0, 1)->text(), u"이름;Text;12"_s);
    f.addUser(u"메모"_s, 30);
    QCOMPARE(f.window.definitions().at(1), u"메모;문자열;30"_s);
}

// QTEST_MAIN creates the application and runs the slots in declared order; each slot builds its
// own Fixture, so no window state carries over.
QTEST_MAIN(TestMakeDBFrm)
#include "tst_makedbfrm.moc"
