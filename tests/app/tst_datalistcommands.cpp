// The data list commands of the real main window: a visit to the manager with its real send
// windows creates bound field labels or a barcode in the current cell (at 100 % whatever the
// zoom, one undo step), the document takes the sent list, the work area shows its records,
// and the record stepper walks them.
#include "MainWindowFixture.h"

#include "editor/MainWindow.h"

#include "datalists/DBAdminFrm.h"
#include "datalists/DataListFile.h"
#include "datalists/StandardDBAdminDialogs.h"
#include "document/DocumentRecords.h"
#include "document/LabelCell.h"
#include "document/SampleSheet.h"
#include "editor/DataListCommands.h"
#include "editor/EditorActions.h"
#include "editor/RecordStepper.h"
#include "editor/ZR_WorkSpace.h"
#include "editor/ZoomPercentBox.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_CustomGuideLabel.h"
#include "objects/ZR_SerialNumber.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;
using quilltest::sampleSheet;
using namespace Qt::StringLiterals;

namespace {

// Finds a descendant of type T by object name; on a miss it logs the name and returns null, so the
// log shows which widget name a dialog lacked.
template<typename T> T *child(QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// Makes the list's selection exactly the items whose text is in texts. It clears first and then
// sets each item's flag explicitly, so items selected by default or earlier do not stay selected.
// Texts matching no item are ignored.
void selectItems(QListWidget *list, const QStringList &texts)
{
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(texts.contains(list->item(i)->text()));
}

// Takes a snapshot of the current cell's objects in the panel's order; the panel keeps owning
// them. The tests take a fresh snapshot after anything that changes the cell, such as the Undo in
// labelSendCreatesBoundLabelsAtAnyZoom.
std::vector<LabelObject *> cellObjects(MainWindow &w)
{
    std::vector<LabelObject *> objects;
    for (const auto &object : w.document().currentCellPanel()->objects())
        objects.push_back(object.get());
    return objects;
}

} // namespace

// Drives a real main window whose data list windows run through the test's answers: the manager's
// modal run calls mManagerAnswer, and the send windows it opens call mWindowAnswer. Messages and
// warnings are collected in mMessages rather than shown.
class DataListCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void labelSendCreatesBoundLabelsAtAnyZoom();
    void barcodeSendOfTheWholeList();
    void recordStepperWalksTheRecords();
    void steppingAfterTheListFileChanged();
    void visitLeavesSerialNumbersAlone();

private:
    std::unique_ptr<MainWindow> window();
    QString addressList();
    // The manager's answer: open the list, choose rows (Ctrl-clicks), run a command.
    void answerManager(const QList<int> &rows, DBAdminCommand command);

    QTemporaryDir mDir;
    CaptionFile mCaptions{quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
    std::unique_ptr<QSettings> mSettings;
    AppFolders mFolders;
    QStringList mMessages;
    // The list the manager opens; init resets it to the four-row address file with an empty second
    // member.
    TSendDBName mList;
    // When null, a manager visit returns Rejected without opening any list.
    std::function<int(TDBAdminFrm &)> mManagerAnswer;
    // When null, every send window's run reports not accepted.
    std::function<bool(QDialog &)> mWindowAnswer;
    // Counts every run through execDialog, including runs of dialogs that are not a TDBAdminFrm.
    int mVisits = 0;
};

void DataListCommandsTest::initTestCase()
{
    // Registration comes first, before any document or object is built from its class.
    registerDocumentClasses();
    registerObjectClasses();
    // Resources come from the build tree and the home folder lies inside the temporary directory;
    // seeding must succeed before any window opens.
    mFolders = AppFolders(quill::BuildPaths::resourceDir(), mDir.filePath(u"home"_s));
    QVERIFY(mFolders.seed());
}

void DataListCommandsTest::init()
{
    // Deleting the ini before each test means no test sees options that an earlier test's window
    // saved.
    const QString ini = mDir.filePath(u"settings.ini"_s);
    QFile::remove(ini);
    mSettings = std::make_unique<QSettings>(ini, QSettings::IniFormat);
    mMessages.clear();
    mList = {addressList(), {}};
    mManagerAnswer = nullptr;
    mWindowAnswer = nullptr;
    mVisits = 0;
}

// Writes four rows of three text fields, with field widths 20, 50 and 7, and returns an empty path
// if writing fails.
QString DataListCommandsTest::addressList()
{
    DataTable table;
    table.fields = {{u"이름"_s, FieldType::Text, 20}, {u"주소"_s, FieldType::Text, 50},
        {u"우편번호"_s, FieldType::Text, 7}};
    table.rows = {{u"홍길동"_s, u"서울 중구"_s, u"100-011"_s}, {u"김철수"_s, u"부산 동구"_s, u"600-012"_s},
        {u"이영희"_s, u"대구 북구"_s, u"700-013"_s}, {u"박민수"_s, u"인천 서구"_s, u"400-014"_s}};
    const QString path = mDir.filePath(u"addresses.csv"_s);
    return writeDataList(path, table) ? path : QString();
}

std::unique_ptr<MainWindow> DataListCommandsTest::window()
{
    // Builds a new window on each call from the current settings and answers.
    EditorEnvironment env = EditorEnvironment::system(mCaptions, mSettings.get(), mFolders);
    env.tempFolder = mDir.filePath(u"Temp"_s);
    env.print = PrintServices();
    // No printers are listed, so printing paths never reach a real device.
    env.print.printerNames = [] { return QStringList(); };
    env.print.showMessage = [this](QWidget *, const QString &text) { mMessages << text; };
    env.documents.tell = env.print.showMessage;
    env.prompts.warn = [this](QWidget *, const QString &, const QString &text) { mMessages << text; };
    // Each request makes a new set of standard dialogs. Their runs return true only when
    // mWindowAnswer is set and itself returns true.
    env.dataLists.dialogs = [this](QWidget *) {
        auto dialogs = std::make_unique<StandardDBAdminDialogs>(mCaptions, mFolders);
        dialogs->setExecDialog([this](QDialog &dialog) { return mWindowAnswer && mWindowAnswer(dialog); });
        return dialogs;
    };
    // Only this hook counts visits, so the send windows opened from inside the manager never raise
    // mVisits.
    env.dataLists.execDialog = [this](QDialog &dialog) {
        ++mVisits;
        auto *manager = qobject_cast<TDBAdminFrm *>(&dialog);
        return manager && mManagerAnswer ? mManagerAnswer(*manager) : int(QDialog::Rejected);
    };
    return quilltest::MainWindowFixture::show(env);
}

void DataListCommandsTest::answerManager(const QList<int> &rows, DBAdminCommand command)
{
    // Rows and command are captured by value, so the answer stays usable after answerManager
    // returns.
    mManagerAnswer = [this, rows, command](TDBAdminFrm &manager) {
        // The manager is shown so that the grid has geometry; visualRect needs it to find the
        // click points.
        manager.show();
        if (!manager.openList(mList))
            return int(QDialog::Rejected);
        QTableView *grid = manager.grid();
        for (int row : rows) {
            const QPoint at = grid->visualRect(grid->model()->index(row, 0)).center();
            // Ctrl-click adds each row to the selection instead of replacing it, as a user picking
            // several rows would.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        }
        manager.run(command);
        // The command's own outcome decides whether the visit counts as accepted or rejected.
        return manager.result();
    };
}

void DataListCommandsTest::labelSendCreatesBoundLabelsAtAnyZoom()
{
    auto w = window();
    QVERIFY(w);
    // At 200 % zoom, the bounds checked below still come out in 100 % cell pixels.
    w->zoomBox()->applyZoom(200);
    // Rows 2 and 4 (김철수, 박민수); 이름 and 주소 sent, 이름 with the honorific " 귀하".
    answerManager({1, 3}, DBAdminCommand::SendToLabels);
    // One answer serves both windows. The honorific form chooses 이름, enters " 귀하" and adds it. Any
    // other window is the field send window: it selects 이름 and 주소, adds them, and opens the
    // honorific form before Send, so the honorific is set when the labels are made.
    mWindowAnswer = [](QDialog &dialog) {
        if (dialog.objectName() == u"ADDHonoForm") {
            auto *fields = child<QComboBox>(dialog, "Cbo_FieldLists");
            fields->setCurrentIndex(fields->findText(u"이름"_s));
            child<QLineEdit>(dialog, "Edt_ADDHono")->setText(u" 귀하"_s);
            child<QPushButton>(dialog, "AddBtn")->click();
            return dialog.result() == QDialog::Accepted;
        }
        selectItems(child<QListWidget>(dialog, "Lsb_Fields"), {u"이름"_s, u"주소"_s});
        child<QPushButton>(dialog, "Btn_Add")->click();
        child<QPushButton>(dialog, "Btn_Hono")->click();
        child<QPushButton>(dialog, "Btn_Send")->click();
        return dialog.result() == QDialog::Accepted;
    };
    w->actions().action(EditorCommand::DataListManage)->trigger();
    // Exactly one visit: the send windows run through the dialogs' own exec, not execDialog.
    QCOMPARE(mVisits, 1);
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));

    // The document refers to the merge table of the two rows.
    const QString merge = mFolders.mergeTablePath(AppFolders::MergeTable::Label);
    // Only some rows were chosen, so the document points at the merge table rather than the list
    // itself.
    QCOMPARE(w->document().labelDataListPath(), merge);
    const Result<DataTable> sent = readDataList(merge);
    QVERIFY(sent);
    QCOMPARE(sent.value().rowCount(), 2);
    // Row 1, field 0 of the merge table is the later of the two chosen rows, 박민수.
    QCOMPARE(sent.value().text(1, 0), u"박민수"_s);

    // Two labels at 100 % cell pixels, 20 apart, bound by name, the honorific on 이름.
    const std::vector<LabelObject *> objects = cellObjects(*w);
    QCOMPARE(objects.size(), size_t(2));
    const int cellWidth = w->document().currentCellPanel()->bounds().width();
    const QStringList fields = {u"이름"_s, u"주소"_s};
    for (int i = 0; i < 2; ++i) {
        auto *label = dynamic_cast<TZR_CustomGuideLabel *>(objects.at(i));
        QVERIFY(label);
        QCOMPARE(label->fieldName(), fields.at(i));
        // For i = 0 the expected rectangle is (20, 10, cellWidth − 40, 20); for i = 1 it is (20,
        // 30, cellWidth − 40, 20).
        QCOMPARE(label->bounds(), QRect(20, 10 + 20 * i, cellWidth - 40, 20));
        QCOMPARE(label->addHono(), i == 0 ? u" 귀하"_s : QString());
    }
    // The work area shows the first sent row, so 이름 reads 김철수.
    const auto *shown = w->workSpace()->paintContext().labelRecord;
    QVERIFY(shown);
    QCOMPARE(shown->value(u"이름"_s), u"김철수"_s);
    QVERIFY(w->document().isModified());

    // Both labels go with one undo.
    w->actions().action(EditorCommand::Undo)->trigger();
    QCOMPARE(cellObjects(*w).size(), size_t(0));
}

void DataListCommandsTest::barcodeSendOfTheWholeList()
{
    auto w = window();
    QVERIFY(w);
    answerManager({0, 1, 2, 3}, DBAdminCommand::Barcode);
    mWindowAnswer = [](QDialog &dialog) {
        // The third field, index 2, is 우편번호.
        child<QRadioButton>(dialog, "Rb_Field2")->click(); // 우편번호
        child<QPushButton>(dialog, "Btn_Send")->click();
        return dialog.result() == QDialog::Accepted;
    };
    w->actions().action(EditorCommand::DataListManage)->trigger();
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    // Every row chosen: the list itself, no merge table.
    QCOMPARE(w->document().barcodeDataListPath(), mList.path);
    const std::vector<LabelObject *> objects = cellObjects(*w);
    QCOMPARE(objects.size(), size_t(1));
    auto *barcode = dynamic_cast<TZR_Barcode *>(objects.front());
    QVERIFY(barcode);
    QCOMPARE(barcode->fieldName(), u"우편번호"_s);
    QCOMPARE(barcode->bounds(), QRect(30, 30, 100, 50));
}

void DataListCommandsTest::recordStepperWalksTheRecords()
{
    auto w = window();
    QVERIFY(w);
    RecordStepper &stepper = w->recordStepper();
    QVERIFY(!stepper.isEnabled()); // no list yet
    // The list is set directly; the manager visit that follows has no answer, so it is rejected,
    // yet the stepper still picks up the list.
    w->document().setLabelDataList(mList.path, {});
    // A visit that sends nothing still reopens the lists.
    w->actions().action(EditorCommand::DataListManage)->trigger();
    QCOMPARE(stepper.recordCount(), 4);
    // Record numbers start at 1, showing the first row, 홍길동.
    QCOMPARE(stepper.record(), 1);
    const auto shownName = [&w] { return w->workSpace()->paintContext().labelRecord->value(u"이름"_s); };
    QCOMPARE(shownName(), u"홍길동"_s);
    child<QToolButton>(stepper, "NextRecordBtn")->click();
    QCOMPARE(shownName(), u"김철수"_s);
    child<QToolButton>(stepper, "LastRecordBtn")->click();
    QCOMPARE(shownName(), u"박민수"_s);
    // On the last record, Next is disabled.
    QVERIFY(!child<QToolButton>(stepper, "NextRecordBtn")->isEnabled());
    // Setting the spin box to 3 jumps straight to the third row, 이영희.
    child<QSpinBox>(stepper, "RecordNumberBox")->setValue(3);
    QCOMPARE(shownName(), u"이영희"_s);
    // Stepping shows another record; it changes nothing in the document.
    QVERIFY(!w->document().isModified());
}

// The list's file is edited in another program while the editor shows it: stepping to a record
// in a part of the list not read yet shows the file as it is now, not empty fields.
void DataListCommandsTest::steppingAfterTheListFileChanged()
{
    // Writes names such as 가001 … 가600 to the same path on every call, overwriting the earlier
    // file.
    const auto writeNames = [this](const QString &prefix, int count) {
        DataTable table;
        table.fields = {{u"이름"_s, FieldType::Text, 20}};
        for (int i = 1; i <= count; ++i)
            table.rows << QVariantList{prefix + QString::number(i).rightJustified(3, u'0')};
        const QString path = mDir.filePath(u"names.csv"_s);
        return writeDataList(path, table) ? path : QString();
    };
    const QString path = writeNames(u"가"_s, 600);
    QVERIFY(!path.isEmpty());
    auto w = window();
    QVERIFY(w);
    w->document().setLabelDataList(path, {});
    w->actions().action(EditorCommand::DataListManage)->trigger();
    RecordStepper &stepper = w->recordStepper();
    QCOMPARE(stepper.recordCount(), 600);
    const auto shownName = [&w] { return w->workSpace()->paintContext().labelRecord->value(u"이름"_s); };
    QCOMPARE(shownName(), u"가001"_s);
    // The file is rewritten with 601 names starting with 나 while the window still holds the old
    // list.
    QVERIFY(!writeNames(u"나"_s, 601).isEmpty());
    child<QSpinBox>(stepper, "RecordNumberBox")->setValue(590);
    // Record 590 is read from the file as it is now, and the count follows the new 601 rows.
    QCOMPARE(shownName(), u"나590"_s);
    QCOMPARE(stepper.recordCount(), 601);
    QCOMPARE(stepper.record(), 590);
}

void DataListCommandsTest::visitLeavesSerialNumbersAlone()
{
    auto w = window();
    QVERIFY(w);
    auto serial = std::make_unique<TZR_SerialNumber>();
    serial->setStartNum(5);
    // The cell takes ownership of the serial number; placed is kept to read its start number after
    // the visit.
    TZR_SerialNumber *placed = static_cast<TZR_SerialNumber *>(
        w->document().currentCellPanel()->addObject(std::move(serial)));
    w->document().selectCell(3, 1);
    // The selection moves to another cell and back before the visit.
    w->document().selectCell(1, 1);
    w->actions().action(EditorCommand::DataListManage)->trigger();
    QCOMPARE(mVisits, 1);
    // After the visit the start number is still the 5 set before it.
    QCOMPARE(placed->startNum(), 5);
}

QTEST_MAIN(DataListCommandsTest)
#include "tst_datalistcommands.moc"
