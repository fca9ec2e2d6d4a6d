// The two send windows of the data list manager: "라벨보내기" (fields to send, honorific, label.tmp
// of the chosen rows) and "바코드 만들기" (kind, symbology, field, barcode.tmp and logistics).
#include "ModalAnswer.h"

#include "datalists/DataListFile.h"
#include "datalists/MakeBarcodeFrm.h"
#include "datalists/MakeLabelFrm.h"
#include "datalists/MergeTables.h"
#include "editing/SendToLabels.h"
#include "objects/ADDHonoForm.h"
#include "CaptionFile.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace Qt::StringLiterals;
using SendToLabels::BarcodeChoice;

namespace {

// 이름, 주소, Code, Qty: row 2 has an empty address.
DataTable people()
{
    // Field order matters below: fieldRadio(form, 2) and column index 2 both mean Code, and Qty is
    // the last field, so the four fields appear in this order in every list and combo the tests
    // inspect.
    DataTable t;
    t.name = u"Sheet1"_s;
    t.fields = {{u"이름"_s, FieldType::Text, 10}, {u"주소"_s, FieldType::Text, 30},
        {u"Code"_s, FieldType::Text, 14}, {u"Qty"_s, FieldType::Integer, 0}};
    t.rows = {{u"홍길동"_s, u"서울 종로구"_s, u"8801234567890"_s, 3},
        {u"김철수"_s, u"부산 해운대구"_s, u"8809876543210"_s, 1},
        {u"이영희"_s, u""_s, u"8801111111111"_s, 2}};
    return t;
}

// Identity of the list the forms are opened on; the tests expect it back unchanged when the chosen
// rows cover the whole table, in any order, and a tmp file path with an empty sheet name when they
// do not.
const TSendDBName kOwnList {u"/data/people.xlsx"_s, u"Sheet1"_s};

ManagerSelection chosen(const DataTable &table, const QList<int> &rows)
{
    // The row indices are grid positions in display order; the written tmp file follows that
    // order, so {2, 0} yields 이영희 before 홍길동.
    return {&table, rows, kOwnList, true};
}

// Aborts the whole run with qFatal when the name is missing, so a renamed widget fails at once
// instead of leaving a null pointer to crash on later.
template<typename T> T *child(QWidget &form, const QString &name)
{
    T *widget = form.findChild<T *>(name);
    if (!widget)
        qFatal("no child %s", qPrintable(name));
    return widget;
}

QListWidget *fieldList(QWidget &form)
{
    return child<QListWidget>(form, u"Lsb_Fields"_s);
}
QListWidget *sendList(QWidget &form)
{
    return child<QListWidget>(form, u"Lsb_SendFields"_s);
}

QStringList texts(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

// Replaces the selection rather than extending it: each item ends up selected exactly when its
// text is in names, and names the list lacks are ignored.
void select(QListWidget *list, const QStringList &names)
{
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(names.contains(list->item(i)->text()));
}

// QPushButton::click emits clicked synchronously, so the form's slot, and any message box it
// raises, has already run when this returns.
void click(QWidget &form, const QString &button)
{
    child<QPushButton>(form, button)->click();
}

// Sends fields one by one, so that the send list holds them in exactly this order.
void sendInOrder(TMakeLabelFrm &form, const QStringList &names)
{
    // One name per Add, because Add with several fields selected appends them in field-list order,
    // as the "-> in list order" row shows, not in the order asked for here.
    for (const QString &name : names) {
        select(fieldList(form), {name});
        click(form, u"Btn_Add"_s);
    }
}

// Drops the selection of from onto the send list, as a drag with the mouse would.
void dropSelection(TMakeLabelFrm &form, QListWidget *from)
{
    QListWidget *to = sendList(form);
    // Uses the source model's own encoding of the selected indexes, the same payload a mouse drag
    // would carry; the unique_ptr owns it because no QDrag takes it over.
    std::unique_ptr<QMimeData> data(
        from->model()->mimeData(from->selectionModel()->selectedIndexes()));
    const QPointF at(to->viewport()->rect().center());
    // The view only handles a drop after it has accepted the drag enter, so that is checked before
    // the drop is sent.
    QDragEnterEvent enter(
        at.toPoint(), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(to->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(
        at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(to->viewport(), &drop);
    QCOMPARE(drop.dropAction(), Qt::CopyAction); // the list dragged from keeps its fields
}

// The file the form writes its merge table to inside the temporary folder; barcode picks the
// barcode table's path instead of the label table's.
QString writtenPath(const QTemporaryDir &dir, bool barcode)
{
    return SendToLabels::mergeTablePath(dir.path(), barcode);
}

QStringList column(const DataTable &table, int field)
{
    QStringList values;
    for (int r = 0; r < table.rowCount(); ++r)
        values.append(table.text(r, field));
    return values;
}

// Uses isHidden rather than isVisible, because some tests never show the form, and isVisible is
// false for every child of a hidden window while isHidden reflects only an explicit hide.
QStringList visibleKinds(TMakeBarcodeFrm &form)
{
    QStringList names;
    for (const QString &name : {u"Rb_Linear"_s, u"Rb_2D"_s, u"Rb_Postal"_s, u"Rb_Logistics"_s}) {
        if (!child<QRadioButton>(form, name)->isHidden())
            names.append(name);
    }
    return names;
}

// One radio per table field, named Rb_Field0 upwards in field order, as barcodeKinds checks.
QRadioButton *fieldRadio(TMakeBarcodeFrm &form, int index)
{
    return child<QRadioButton>(form, u"Rb_Field%1"_s.arg(index));
}

} // namespace

// Each slot builds its own table, CaptionFile and form, so nothing carries over from one test to
// the next.
class TestSendWindows : public QObject {
    Q_OBJECT
private slots:
    void editsTheSendList_data();
    void editsTheSendList();
    void refusesWithoutFields_data();
    void refusesWithoutFields();
    void honorificThroughItsDialog();
    void honorificPickedWithItsSpace();
    void everyRecordSendsTheListItself();
    void chosenRowsMakeLabelTmp();
    void longSendShowsProgress();
    void barcodeKinds_data();
    void barcodeKinds();
    void barcodeSendOfTheWholeList();
    void logisticsRepeatsRows();
    void badLogisticsCodeCancels();
    void failedWriteSaysWhy_data();
    void failedWriteSaysWhy();
};

void TestSendWindows::editsTheSendList_data()
{
    // start is sent one field at a time before the action, so the send list begins in exactly this
    // order.
    QTest::addColumn<QStringList>("start"); // the send list, in this order
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>(
        "selected"); // in Lsb_Fields, or in Lsb_SendFields for <- and drags from it
    QTest::addColumn<QStringList>("expected");
    const QStringList all {u"이름"_s, u"주소"_s, u"Code"_s, u"Qty"_s};
    // Traced: the send list starts as [Code]; Add with Qty, Code and 이름 selected appends the new
    // ones in field-list order, 이름 then Qty, and skips Code because it is already there.
    QTest::newRow("-> in list order, none twice")
        << QStringList {u"Code"_s} << u"->"_s << QStringList {u"Qty"_s, u"Code"_s, u"이름"_s}
        << QStringList {u"Code"_s, u"이름"_s, u"Qty"_s};
    QTest::newRow("double click") << QStringList {u"Qty"_s} << u"double"_s
                                  << QStringList {u"주소"_s} << QStringList {u"Qty"_s, u"주소"_s};
    // Removing the selected Qty and Code leaves only 이름.
    QTest::newRow("<-") << QStringList {u"Qty"_s, u"이름"_s, u"Code"_s} << u"<-"_s
                        << QStringList {u"Qty"_s, u"Code"_s} << QStringList {u"이름"_s};
    // All puts every field in field-list order instead of appending to the existing Qty, so Qty
    // moves from first to last.
    QTest::newRow("All replaces") << QStringList {u"Qty"_s} << u"All"_s << QStringList {} << all;
    QTest::newRow("drag from the fields")
        << QStringList {u"주소"_s} << u"drag fields"_s << QStringList {u"Qty"_s, u"이름"_s}
        << QStringList {u"주소"_s, u"이름"_s, u"Qty"_s};
    // Dropping the send list's own item onto itself neither reorders nor duplicates it.
    QTest::newRow("drag within the send list")
        << QStringList {u"Qty"_s, u"이름"_s} << u"drag send"_s << QStringList {u"이름"_s}
        << QStringList {u"Qty"_s, u"이름"_s};
}

void TestSendWindows::editsTheSendList()
{
    QFETCH(QStringList, start);
    QFETCH(QString, action);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, expected);
    const DataTable table = people();
    CaptionFile captions;
    // An empty path is enough here because nothing in this test sends.
    TMakeLabelFrm form(captions, chosen(table, {0}), QString());
    // Shown and exposed because the mouse clicks and the drop need real item geometry in the
    // viewports.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(texts(fieldList(form)), (QStringList {u"이름"_s, u"주소"_s, u"Code"_s, u"Qty"_s}));
    sendInOrder(form, start);
    // Checks the starting send list first, so a failure is pinned on the action rather than on the
    // set-up.
    QCOMPARE(form.sendFields(), start);

    // Removal and the drag within the send list select in the send list; every other action
    // selects in the field list.
    const bool inSendList = action == u"<-"_s || action == u"drag send"_s;
    select(inSendList ? sendList(form) : fieldList(form), selected);
    if (action == u"->"_s) {
        click(form, u"Btn_Add"_s);
    } else if (action == u"<-"_s) {
        click(form, u"Btn_Remove"_s);
    } else if (action == u"All"_s) {
        click(form, u"Btn_All"_s);
    } else if (action == u"double"_s) {
        QListWidget *list = fieldList(form);
        const QRect item
            = list->visualItemRect(list->findItems(selected.first(), Qt::MatchExactly).first());
        // The first click of a double click selects the item, as a real one does.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    } else {
        // Both drag rows end up here: the source list is the send list or the field list,
        // depending on the row.
        dropSelection(form, inSendList ? sendList(form) : fieldList(form));
    }
    QCOMPARE(form.sendFields(), expected);
    QCOMPARE(texts(fieldList(form)).size(), 4); // the field list never changes
}

void TestSendWindows::refusesWithoutFields_data()
{
    QTest::addColumn<bool>("barcode");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    // Each row presses a button that needs something chosen first, with nothing chosen; the
    // barcode form starts with no field radio checked, as barcodeKinds shows.
    QTest::newRow("honorific") << false << u"Btn_Hono"_s
                               << SendToLabels::noSendFieldsForHonorificMessage();
    QTest::newRow("label send") << false << u"Btn_Send"_s << SendToLabels::noSendFieldsMessage();
    QTest::newRow("barcode send") << true << u"Btn_Send"_s << SendToLabels::noBarcodeFieldMessage();
}

void TestSendWindows::refusesWithoutFields()
{
    QFETCH(bool, barcode);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const DataTable table = people();
    CaptionFile captions;
    std::unique_ptr<QDialog> form;
    if (barcode)
        form = std::make_unique<TMakeBarcodeFrm>(
            captions, chosen(table, {1}), 1, writtenPath(dir, true));
    else
        form = std::make_unique<TMakeLabelFrm>(
            captions, chosen(table, {1}), writtenPath(dir, false));
    bool honorificAsked = false;
    // Only the label form has an honorific dialog; the hook records whether that dialog would have
    // been run instead of executing it.
    if (auto *label = qobject_cast<TMakeLabelFrm *>(form.get()))
        label->setExecDialog([&](QDialog &) { return honorificAsked = true; });
    form->show();
    // The spy is attached before the click, so a dialog closing during the click would be counted.
    QSignalSpy finished(form.get(), &QDialog::finished);
    QString seen;
    // Set up before the click that raises the box; seen receives the box's text for the comparison
    // below.
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    click(*form, button);
    QCOMPARE(seen, message);
    QCOMPARE(finished.count(), 0); // stays open
    QVERIFY(form->isVisible());
    QVERIFY(!honorificAsked);
    // The refusal happens before anything is written into the folder.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestSendWindows::honorificThroughItsDialog()
{
    const DataTable table = people();
    CaptionFile captions;
    TMakeLabelFrm form(captions, chosen(table, {0, 1, 2}), QString());
    // The send list is 주소 then 이름, which is the order the honorific dialog must offer them in.
    sendInOrder(form, {u"주소"_s, u"이름"_s});
    QStringList offered;
    QString typed = u"귀하"_s;
    bool accept = false;
    // Stands in for running the dialog; the lambda's return value is what the form takes as the
    // outcome of exec.
    form.setExecDialog([&](QDialog &dialog) {
        auto *hono = qobject_cast<TADDHonoForm *>(&dialog);
        // Any other dialog is reported as rejected.
        if (!hono)
            return false;
        auto *fields = child<QComboBox>(dialog, u"Cbo_FieldLists"_s);
        for (int i = 0; i < fields->count(); ++i)
            offered.append(fields->itemText(i));
        // Index 1 of the offered fields [주소, 이름] is 이름.
        fields->setCurrentIndex(1);
        child<QLineEdit>(dialog, u"Edt_ADDHono"_s)->setText(typed);
        // While accept is false this acts as a cancel: the fields are filled in, but the dialog is
        // not accepted.
        if (!accept)
            return false;
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    click(form, u"Btn_Hono"_s); // cancelled: nothing remembered
    // offered is read before the second opening, so it holds only the first opening's list.
    QCOMPARE(offered, (QStringList {u"주소"_s, u"이름"_s}));
    accept = true;
    typed = u"님"_s;
    click(form, u"Btn_Hono"_s);
    click(form, u"Btn_Send"_s);
    // The form's own result() hides QDialog::result, so the qualified call reads the dialog's
    // return code.
    QCOMPARE(form.QDialog::result(), int(QDialog::Accepted));
    QVERIFY(form.result());
    // Only the accepted second pass counts: 님 is kept and the cancelled 귀하 is not.
    QCOMPARE(form.result()->honorific, (TZR_ADDHono {u"이름"_s, u"님"_s}));
}

// The send window's honorific is picked from the usual ones, separating space included, and
// the dialog opened again starts at the one chosen.
void TestSendWindows::honorificPickedWithItsSpace()
{
    const DataTable table = people();
    CaptionFile captions;
    TMakeLabelFrm form(captions, chosen(table, {0, 1, 2}), QString());
    sendInOrder(form, {u"이름"_s, u"주소"_s});
    QStringList shownAtOpen;
    form.setExecDialog([&](QDialog &dialog) {
        // Records the edit's text each time the dialog opens, before anything in it is changed.
        shownAtOpen << child<QLineEdit>(dialog, u"Edt_ADDHono"_s)->text();
        auto *box = child<QComboBox>(dialog, u"Cbo_ADDHono"_s);
        // The item is matched with its leading space, which is kept in the stored honorific.
        box->setCurrentIndex(box->findText(u" 귀하"_s));
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    click(form, u"Btn_Hono"_s);
    click(form, u"Btn_Hono"_s);
    // The first opening starts empty; the second starts at " 귀하", the value chosen the first time.
    QCOMPARE(shownAtOpen, (QStringList {QString(), u" 귀하"_s}));
    click(form, u"Btn_Send"_s);
    QVERIFY(form.result());
    QCOMPARE(form.result()->honorific, (TZR_ADDHono {u"이름"_s, u" 귀하"_s}));
}

void TestSendWindows::everyRecordSendsTheListItself()
{
    QTemporaryDir dir;
    const DataTable table = people();
    CaptionFile captions;
    // Rows {2, 0, 1} cover the whole table, only in a different order.
    TMakeLabelFrm form(captions, chosen(table, {2, 0, 1}), writtenPath(dir, false));
    sendInOrder(form, {u"Qty"_s, u"이름"_s});
    click(form, u"Btn_Send"_s);
    QVERIFY(form.result());
    QCOMPARE(form.result()->list, kOwnList);
    // The fields come back in send order, Qty before 이름, not in table order.
    QCOMPARE(form.result()->fields, (QStringList {u"Qty"_s, u"이름"_s}));
    // With no honorific set, the result carries a default-constructed one.
    QCOMPARE(form.result()->honorific, TZR_ADDHono());
    // When the whole list is sent, the result names the list itself and no tmp file is written.
    QVERIFY(!QFile::exists(writtenPath(dir, false)));
}

// Rows come in the grid's order (here after a sort); fields in send order.
void TestSendWindows::chosenRowsMakeLabelTmp()
{
    QTemporaryDir dir;
    const QString path = writtenPath(dir, false);
    const DataTable table = people();
    CaptionFile captions;
    // Two of the three rows, as the grid shows them after a sort: row 2 (이영희), then row 0 (홍길동).
    TMakeLabelFrm form(captions, chosen(table, {2, 0}), path);
    sendInOrder(form, {u"주소"_s, u"이름"_s});
    click(form, u"Btn_Send"_s);
    QCOMPARE(form.QDialog::result(), int(QDialog::Accepted));
    QVERIFY(form.result());
    // The result now points at the written file, with an empty sheet name.
    QCOMPARE(form.result()->list, (TSendDBName {path, QString()}));
    auto read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    QCOMPARE(read.value().fields.size(), 2);
    QCOMPARE(read.value().fields.at(0).name, u"주소"_s);
    QCOMPARE(read.value().fields.at(1).name, u"이름"_s);
    // Row 2's empty address is read back as a single space.
    QCOMPARE(column(read.value(), 0), (QStringList {u" "_s, u"서울 종로구"_s}));
    QCOMPARE(column(read.value(), 1), (QStringList {u"이영희"_s, u"홍길동"_s}));
}

void TestSendWindows::longSendShowsProgress()
{
    QTemporaryDir dir;
    const QString path = writtenPath(dir, false);
    DataTable table = people();
    const QVariantList row = table.rows.first();
    // Appending 3000 copies of the first row brings the table to 3003 rows.
    for (int i = 0; i < 3000; ++i)
        table.rows.append(row);
    QList<int> rows;
    // Rows 2500 down to 1, so 2500 indices in descending order; row 0 is not included.
    for (int i = 2500; i > 0; --i)
        rows.append(i);
    CaptionFile captions;
    TMakeLabelFrm form(captions, chosen(table, rows), path);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    sendInOrder(form, {u"이름"_s});
    auto *bar = child<QProgressBar>(form, u"ProgressBar"_s);
    // The bar stays hidden until a send is under way.
    QVERIFY(bar->isHidden());
    QList<int> values;
    QSize shownSize;
    // Logs every value; the form's size is recorded only while the bar is visible, so it is the
    // size shown during the send.
    connect(bar, &QProgressBar::valueChanged, &form, [&](int value) {
        values.append(value);
        if (bar->isVisible())
            shownSize = form.size();
    });
    click(form, u"Btn_Send"_s);
    QVERIFY(form.result());
    QCOMPARE(shownSize, QSize(285, 88));
    QVERIFY(values.size() > 2); // advanced while the rows were copied, not only at the end
    QCOMPARE(values.last(), bar->maximum());
    // Worked: 2500 chosen rows plus one step for the write gives 2501.
    QCOMPARE(bar->maximum(), 2501); // the rows and the write
    // The bar only ever moves forward.
    QVERIFY(std::is_sorted(values.cbegin(), values.cend()));
    // The written file holds exactly the 2500 chosen rows.
    QCOMPARE(readDataList(path).value().rowCount(), 2500);
}

void TestSendWindows::barcodeKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("radios");
    QTest::addColumn<int>("codeType");
    QTest::addColumn<bool>("choosable");
    // Kind 1 offers both the linear and the 2D radio; kinds 3 and 4 offer one radio each. codeType
    // is the code row expected to start selected, and choosable says whether the code list is
    // enabled.
    QTest::newRow("linear and 2D") << 1 << QStringList {u"Rb_Linear"_s, u"Rb_2D"_s} << 8 << true;
    QTest::newRow("postal") << 3 << QStringList {u"Rb_Postal"_s} << 51 << false;
    QTest::newRow("logistics") << 4 << QStringList {u"Rb_Logistics"_s} << 12 << false;
}

void TestSendWindows::barcodeKinds()
{
    QFETCH(int, kind);
    QFETCH(QStringList, radios);
    QFETCH(int, codeType);
    QFETCH(bool, choosable);
    const DataTable table = people();
    CaptionFile captions;
    // An empty path, because this test never sends.
    TMakeBarcodeFrm form(captions, chosen(table, {0}), kind, QString());
    QCOMPARE(visibleKinds(form), radios);
    QVERIFY(child<QRadioButton>(form, radios.first())->isChecked());
    auto *codes = child<QListWidget>(form, u"Lsb_CodeType"_s);
    // For every kind the code list starts with as many entries as there are linear names.
    QCOMPARE(codes->count(), SendToLabels::codeTypeNames(BarcodeChoice::Linear).size());
    QCOMPARE(codes->currentRow(), codeType);
    QCOMPARE(codes->isEnabled(), choosable);
    const bool logistics = kind == 4;
    // The group holding the indicator and the quantity field is shown only for kind 4.
    QCOMPARE(!child<QWidget>(form, u"Grp_EAN14"_s)->isHidden(), logistics);
    if (logistics) {
        auto *indicator = child<QSpinBox>(form, u"Spe_Indicator"_s);
        QCOMPARE(indicator->value(), 0);
        QCOMPARE(indicator->maximum(), 9);
        auto *quantity = child<QComboBox>(form, u"Cbo_QtyField"_s);
        // The quantity combo offers all four fields and starts at the first, 이름.
        QCOMPARE(quantity->count(), 4);
        QCOMPARE(quantity->currentText(), u"이름"_s);
    }
    for (int i = 0; i < 4; ++i) {
        QRadioButton *radio = fieldRadio(form, i);
        QCOMPARE(radio->text(), table.fields.at(i).name);
        // Worked: the radios sit at x 15 and y 5, 30, 55 and 80, 25 pixels apart.
        QCOMPARE(radio->pos(), QPoint(15, 5 + 25 * i));
        // No field starts chosen, so a send made straight away is refused.
        QVERIFY(!radio->isChecked());
    }
    if (kind == 1) {
        // Switching to 2D refills the code list with the 2D names, moves to row 0 and keeps the
        // list enabled.
        child<QRadioButton>(form, u"Rb_2D"_s)->setChecked(true);
        QCOMPARE(codes->count(), SendToLabels::codeTypeNames(BarcodeChoice::TwoDimensional).size());
        QCOMPARE(codes->currentRow(), 0);
        QVERIFY(codes->isEnabled());
    }
}

void TestSendWindows::barcodeSendOfTheWholeList()
{
    QTemporaryDir dir;
    const DataTable table = people();
    CaptionFile captions;
    // Rows {1, 2, 0} cover the whole table, so the list itself is sent and no file is written.
    TMakeBarcodeFrm form(captions, chosen(table, {1, 2, 0}), 1, writtenPath(dir, true));
    child<QRadioButton>(form, u"Rb_2D"_s)->setChecked(true);
    child<QListWidget>(form, u"Lsb_CodeType"_s)->setCurrentRow(3);
    // Field index 2 is Code.
    fieldRadio(form, 2)->setChecked(true);
    click(form, u"Btn_Send"_s);
    QCOMPARE(form.QDialog::result(), int(QDialog::Accepted));
    QVERIFY(form.result());
    QCOMPARE(form.result()->list, kOwnList);
    QCOMPARE(form.result()->dimension, u"2D"_s);
    QCOMPARE(form.result()->codeType, 3);
    QCOMPARE(form.result()->field, u"Code"_s);
    QVERIFY(!QFile::exists(writtenPath(dir, true)));
}

void TestSendWindows::logisticsRepeatsRows()
{
    QTemporaryDir dir;
    const QString path = writtenPath(dir, true);
    const DataTable table = people();
    CaptionFile captions;
    TMakeBarcodeFrm form(captions, chosen(table, {0}), 4, path);
    // Indicator 1 becomes the first digit of every code written.
    child<QSpinBox>(form, u"Spe_Indicator"_s)->setValue(1);
    // The quantity field sets how many records each row produces.
    child<QComboBox>(form, u"Cbo_QtyField"_s)->setCurrentText(u"Qty"_s);
    fieldRadio(form, 2)->setChecked(true);
    click(form, u"Btn_Send"_s);
    QVERIFY(form.result());
    // A logistics send writes barcode.tmp even for a single row, and the result points at it.
    QCOMPARE(form.result()->list, (TSendDBName {path, QString()}));
    QCOMPARE(form.result()->dimension, u"1D"_s);
    QCOMPARE(form.result()->codeType, 12);
    auto read = readDataList(path);
    QVERIFY(read.ok());
    QCOMPARE(read.value().fields.at(0).name, u"Code"_s);
    // Worked: row 0's Qty is 3, so its code appears three times, as "1" followed by the first
    // twelve digits of 8801234567890.
    QCOMPARE(column(read.value(), 0), QStringList(3, u"1880123456789"_s));
}

void TestSendWindows::badLogisticsCodeCancels()
{
    QTemporaryDir dir;
    const QString path = writtenPath(dir, true);
    DataTable table = people();
    // Row 1's Code is made 14 digits long, and this row is among those sent.
    table.rows[1][2] = u"88098765432101"_s; // 14 digits
    CaptionFile captions;
    // All three rows are chosen; row 0 is valid and comes first.
    TMakeBarcodeFrm form(captions, chosen(table, {0, 1, 2}), 4, path);
    // The indicator is left at its default of 0.
    child<QComboBox>(form, u"Cbo_QtyField"_s)->setCurrentText(u"Qty"_s);
    fieldRadio(form, 2)->setChecked(true);
    form.show();
    QString seen;
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    click(form, u"Btn_Send"_s);
    QCOMPARE(seen, ean14FailureMessage());
    // Unlike the refusals in refusesWithoutFields, a bad code rejects the form and closes it.
    QCOMPARE(form.QDialog::result(), int(QDialog::Rejected));
    QVERIFY(!form.isVisible());
    QVERIFY(!form.result());
    QVERIFY(!QFile::exists(path)); // not half-written: the first row's records are not there
}

void TestSendWindows::failedWriteSaysWhy_data()
{
    QTest::addColumn<bool>("barcode");
    // read-only makes the folder without write permission, missing creates nothing, and file puts
    // a plain file where the folder should be.
    QTest::addColumn<QString>("folder"); // what the merge table's folder is
    QTest::addColumn<QString>("reason");
    QTest::newRow("label, read-only folder")
        << false << u"read-only"_s << u"쓰기 권한이 없습니다"_s;
    QTest::newRow("label, missing folder") << false << u"missing"_s << u"폴더가 없습니다"_s;
    QTest::newRow("barcode, read-only folder")
        << true << u"read-only"_s << u"쓰기 권한이 없습니다"_s;
    QTest::newRow("barcode, a file") << true << u"file"_s << u"폴더가 없습니다"_s;
}

void TestSendWindows::failedWriteSaysWhy()
{
    QFETCH(bool, barcode);
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The merge table goes under an app folder inside the temporary folder, so each row can break
    // that folder in its own way.
    const QString folderPath = dir.filePath(u"app"_s);
    if (folder == u"read-only"_s) {
        QVERIFY(QDir().mkdir(folderPath));
        // Read and execute only, so listing works but creating a file fails.
        QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::ExeOwner);
    } else if (folder == u"file"_s) {
        QFile file(folderPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Restores write permission on every exit, including a skip or a failed check, so
    // QTemporaryDir can delete the folder.
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // A user such as root can write despite the permissions, so the read-only row cannot fail for
    // that user and is skipped.
    if (folder == u"read-only"_s && QFileInfo(folderPath).isWritable())
        QSKIP("this user may write into read-only folders");
    const QString path = folderPath + (barcode ? u"/barcode.tmp"_s : u"/label.tmp"_s);
    const DataTable table = people();
    CaptionFile captions;
    std::unique_ptr<QDialog> form;
    if (barcode) {
        auto barcodeForm = std::make_unique<TMakeBarcodeFrm>(captions, chosen(table, {1}), 1, path);
        // Without a field chosen, the send would stop at the refusal message instead of trying to
        // write.
        fieldRadio(*barcodeForm, 0)->setChecked(true);
        form = std::move(barcodeForm);
    } else {
        auto labelForm = std::make_unique<TMakeLabelFrm>(captions, chosen(table, {1}), path);
        // The label form likewise needs at least one send field before it tries to write.
        sendInOrder(*labelForm, {u"이름"_s});
        form = std::move(labelForm);
    }
    form->show();
    QSignalSpy finished(form.get(), &QDialog::finished);
    QString seen;
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    click(*form, u"Btn_Send"_s);
    // The message names the file that could not be made, followed by the row's reason.
    QVERIFY2(seen.contains(QFileInfo(path).fileName() + u" 파일을 만들 수 없습니다"_s),
        qPrintable(seen));
    QVERIFY2(seen.contains(reason), qPrintable(seen));
    QCOMPARE(finished.count(), 0); // stays open: the user may try again
    QVERIFY(form->isVisible());
    if (auto *label = qobject_cast<TMakeLabelFrm *>(form.get()))
        QVERIFY(!label->result());
    if (auto *made = qobject_cast<TMakeBarcodeFrm *>(form.get()))
        QVERIFY(!made->result());
    // Nothing is left behind at the target path.
    QVERIFY(!QFile::exists(path));
}

// Needs a QApplication because the tests show widgets and send mouse and drop events.
QTEST_MAIN(TestSendWindows)
#include "tst_sendwindows.moc"
