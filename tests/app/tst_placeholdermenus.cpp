// Placeholders in the real main window: "필드 넣기" while typing a text box (its pop-up menu and
// the Insert menu) and in the barcode dialogs, "자리표시자 사용" in the text pop-up menu, the
// record stepper's {serial} in the work area, and the print refusing an unknown field.
#include "editor/MainWindow.h"
#include "MainWindowFixture.h"

#include "datalists/DataListFile.h"
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "editor/EditingController.h"
#include "editor/CellThumbnails.h"
#include "editor/EditorActions.h"
#include "editor/OverviewSheetView.h"
#include "editor/RecordStepper.h"
#include "editor/TextInPlaceEditor.h"
#include "editor/ZR_WorkSpace.h"
#include "editor/prvLabelWorkForm.h"
#include "objects/ObjectClasses.h"
#include "objects/Placeholders.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_TextEdit.h"
#include "print/PrintServices.h"
#include "printing/SheetSink.h"
#include "AppFolders.h"
#include "CaptionFile.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "MenuEntries.h"

using namespace quill;

using quilltest::entryOf;
using quilltest::findAction;

// Each test builds a fresh main window through window(). The test reads its print count from
// mSheets and its messages from the fixture. Object dialogs are answered by whatever mDialogAnswer
// holds at that moment.
class PlaceholderMenusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void typingInsertsAFieldInOneStep_data();
    void typingInsertsAFieldInOneStep();
    void insertingKeepsTypedBracesLiteral();
    void withoutAListTheFieldMenuSaysWhy();
    void popupSwitchesTheSettingInOneStep();
    void barcodeDialogsInsertAndHandOver_data();
    void barcodeDialogsInsertAndHandOver();
    void workAreaSerialFollowsTheStepper();
    void thumbnailShowsTheWorkAreasSerial();
    void printRefusesAnUnknownField();

private:
    std::unique_ptr<MainWindow> window();
    QString list(const QString &name, const QList<QVariantList> &rows, const QStringList &fields);
    TZR_TextEdit *textBox(MainWindow &w, const QString &text);
    void bindLists(MainWindow &w);
    QTextEdit *startTyping(MainWindow &w, TZR_TextEdit *box);

    quilltest::MainWindowFixture mFixture;
    // Runs in place of the modal object dialog. When it is empty the dialog counts as cancelled.
    std::function<bool(QDialog &)> mDialogAnswer;
    // Counts the sheets the counting print office receives; printRefusesAnUnknownField expects it
    // to stay 0 when a print is refused.
    int mSheets = 0;
};

void PlaceholderMenusTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void PlaceholderMenusTest::init()
{
    // Fixture, dialog answer and sheet count are reset before every test, so nothing carries over
    // between tests.
    mFixture.reset();
    mDialogAnswer = nullptr;
    mSheets = 0;
}

// Returns nullptr if the fixture has no environment or cannot show a window; every test checks the
// result with QVERIFY.
std::unique_ptr<MainWindow> PlaceholderMenusTest::window()
{
    std::optional<EditorEnvironment> env = mFixture.environment();
    if (!env)
        return nullptr;
    quilltest::MainWindowFixture::printToCountingOffice(*env, mSheets);
    // Print confirmations are always answered yes, so only the document's own checks can stop a
    // print.
    env->print.confirm = [](QWidget *, const QString &) { return true; };
    env->execObjectDialog = [this](QDialog &dialog) { return mDialogAnswer ? mDialogAnswer(dialog) : false; };
    auto w = mFixture.show(*env);
    if (!w)
        return nullptr;
    w->history().setFlags({true, true, true});
    return w;
}

// Every field is written as Text of width 20. An empty path signals that writing failed, which
// bindLists checks.
QString PlaceholderMenusTest::list(const QString &name, const QList<QVariantList> &rows,
                                   const QStringList &fields)
{
    DataTable table;
    for (const QString &field : fields)
        table.fields.append({field, FieldType::Text, 20});
    table.rows = rows;
    const QString path = mFixture.dir.filePath(name);
    return writeDataList(path, table) ? path : QString();
}

// The label list has 이름; the barcode list 코드 (digits).
void PlaceholderMenusTest::bindLists(MainWindow &w)
{
    // Three label rows give three records, and two rows fill the code list.
    const QString labels = list(QStringLiteral("labels.csv"),
        {{QStringLiteral("홍길동")}, {QStringLiteral("김철수")}, {QStringLiteral("이영희")}},
        {QStringLiteral("이름")});
    const QString codes = list(QStringLiteral("codes.csv"),
        {{QStringLiteral("12345")}, {QStringLiteral("67890")}}, {QStringLiteral("코드")});
    QVERIFY(!labels.isEmpty() && !codes.isEmpty());
    w.document().setLabelDataList(labels, {});
    w.document().setBarcodeDataList(codes, {});
    // The announcement makes the stepper re-read the lists. Its record count of 3 follows the
    // label list, not the two-row code list.
    w.document().announce({ChangeEvent::Type::DataListsChanged});
    QCOMPARE(w.recordStepper().recordCount(), 3);
}

TZR_TextEdit *PlaceholderMenusTest::textBox(MainWindow &w, const QString &text)
{
    // Both memos are set to the same text. The box is owned by the current cell, and the pointer
    // returned by addObject is handed back.
    auto box = std::make_unique<TZR_TextEdit>();
    box->setBounds(QRect(20, 20, 120, 30));
    box->setWwfMemo({text});
    box->setWwtMemo({text});
    box->setAutoSize(true);
    return static_cast<TZR_TextEdit *>(w.document().currentCellPanel()->addObject(std::move(box)));
}

QTextEdit *PlaceholderMenusTest::startTyping(MainWindow &w, TZR_TextEdit *box)
{
    // Starts in-place typing on the box and returns its edit widget as a QTextEdit, or null if it
    // is another kind.
    w.editing().editText(box, false);
    return qobject_cast<QTextEdit *>(w.editing().textEditor().editWidget());
}

void PlaceholderMenusTest::typingInsertsAFieldInOneStep_data()
{
    QTest::addColumn<bool>("fromPopup");
    QTest::newRow("pop-up menu while typing") << true;
    QTest::newRow("Insert menu") << false;
}

void PlaceholderMenusTest::typingInsertsAFieldInOneStep()
{
    QFETCH(bool, fromPopup);
    auto w = window();
    QVERIFY(w);
    bindLists(*w);
    TZR_TextEdit *box = textBox(*w, QStringLiteral("귀하"));
    QTextEdit *edit = startTyping(*w, box);
    QVERIFY(edit);
    // With the caret at 0, an inserted field lands before the text: "귀하" becomes "{이름}귀하", and the
    // typed space then gives "{이름} 귀하".
    QCOMPARE(edit->textCursor().position(), 0); // the caret starts at the beginning

    QAction *field = nullptr;
    if (fromPopup) {
        // As a mouse does it: the right press and release first (they must leave the typing
        // open), then the context menu event.
        QTest::mousePress(edit->viewport(), Qt::RightButton, {}, QPoint(4, 4));
        QTest::mouseRelease(edit->viewport(), Qt::RightButton, {}, QPoint(4, 4));
        QVERIFY(w->editing().textEditor().isEditing());
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), edit->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(edit->viewport(), &event);
        QMenu *popup = nullptr;
        // The in-place pop-up is found among the visible top-level widgets by its object name.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == u"TextInPlacePopup" && top->isVisible())
                popup = qobject_cast<QMenu *>(top);
        QVERIFY(popup);
        QVERIFY(findAction(popup, QStringLiteral("PlaceholdersToggle")));
        // The toggle starts unchecked because the new box has placeholders off.
        QVERIFY(!findAction(popup, QStringLiteral("PlaceholdersToggle"))->isChecked());
        field = findAction(popup, QStringLiteral("FieldInsert_이름"));
        QVERIFY(field);
        // Triggering the field entry must leave typing open, which is checked again after both
        // branches.
        field->trigger();
        popup->close();
    } else {
        QMenu *insert = w->menuBar()->findChild<QMenu *>(QStringLiteral("InsertMenu"));
        QVERIFY(insert);
        field = entryOf(insert, QStringLiteral("FieldInsert_이름"));
        QVERIFY(field);
        QVERIFY(field->isEnabled());
        field->trigger();
    }
    QVERIFY(w->editing().textEditor().isEditing());
    QTest::keyClicks(edit, QStringLiteral(" "));
    QCOMPARE(edit->toPlainText(), QStringLiteral("{이름} 귀하"));
    w->editing().endTextEditing();

    LabelCell *cell = w->document().currentCellPanel();
    auto *typed = static_cast<TZR_TextEdit *>(cell->object(0));
    QCOMPARE(typed->wwfMemo(), QStringList {QStringLiteral("{이름} 귀하")});
    // Inserting a field also switched the box's placeholders on.
    QVERIFY(typed->placeholders());
    QVERIFY(w->document().isModified());

    // Text and setting are one step: one undo gives back the text before, setting off.
    w->actions().action(EditorCommand::Undo)->trigger();
    // After undo and after redo, the object is read back from the cell instead of reusing the
    // earlier pointer.
    typed = static_cast<TZR_TextEdit *>(cell->object(0));
    QCOMPARE(typed->wwfMemo(), QStringList {QStringLiteral("귀하")});
    QVERIFY(!typed->placeholders());
    w->actions().action(EditorCommand::Redo)->trigger();
    typed = static_cast<TZR_TextEdit *>(cell->object(0));
    QCOMPARE(typed->wwfMemo(), QStringList {QStringLiteral("{이름} 귀하")});
    QVERIFY(typed->placeholders());
}

void PlaceholderMenusTest::insertingKeepsTypedBracesLiteral()
{
    auto w = window();
    QVERIFY(w);
    TZR_TextEdit *box = textBox(*w, QStringLiteral("a {b}"));
    QTextEdit *edit = startTyping(*w, box);
    QVERIFY(edit);
    QMenu *insert = w->menuBar()->findChild<QMenu *>(QStringLiteral("InsertMenu"));
    QAction *serial = entryOf(insert, QStringLiteral("PlaceholderInsert_{serial}"));
    QVERIFY(serial);
    // A row of the command table, so the command census reaches it.
    QCOMPARE(w->actions().commandOf(serial), EditorCommand::InsertSerial);
    QCOMPARE(serial->text(), QStringLiteral("일련번호"));
    serial->trigger();
    // Placeholders are off until the insertion, so the braces already typed are doubled to stay
    // literal text. The serial goes in at caret 0.
    QCOMPARE(edit->toPlainText(), QStringLiteral("{serial}a {{b}}"));
    // A second insertion does not double again.
    QAction *date = entryOf(insert, QStringLiteral("PlaceholderInsert_{date}"));
    QVERIFY(date);
    QCOMPARE(w->actions().commandOf(date), EditorCommand::InsertDate);
    QCOMPARE(date->text(), QStringLiteral("오늘 날짜"));
    date->trigger();
    // The caret sits after {serial}, so {date} follows it. With placeholders already on, {{b}} is
    // left as it is.
    QCOMPARE(edit->toPlainText(), QStringLiteral("{serial}{date}a {{b}}"));
    w->editing().endTextEditing();

    auto *typed = static_cast<TZR_TextEdit *>(w->document().currentCellPanel()->object(0));
    QVERIFY(typed->placeholders());
    PlaceholderValues values;
    values.serial = 7;
    values.date = QDate(2025, 3, 9);
    // Serial 7 fills as "7" and the date fills in ISO form. The doubled braces come back as the
    // literal "{b}".
    QCOMPARE(fillPlaceholders(parsePlaceholders(typed->wwfMemo().first()), values),
             QStringLiteral("72025-03-09a {b}"));
}

void PlaceholderMenusTest::withoutAListTheFieldMenuSaysWhy()
{
    auto w = window();
    QVERIFY(w);
    QMenu *insert = w->menuBar()->findChild<QMenu *>(QStringLiteral("InsertMenu"));
    QVERIFY(insert);
    // Not typing: the Insert menu's entry is disabled and says why.
    emit insert->aboutToShow();
    QMenu *fields = insert->findChild<QMenu *>(QStringLiteral("InsertFieldMenu"));
    QVERIFY(fields);
    // The entry that holds the menu in the Insert menu: the command table's.
    QAction *holder = w->actions().action(EditorCommand::InsertField);
    QCOMPARE(holder->menu(), fields);
    // Outside typing the field entry is disabled, and its tool tip must carry a reason.
    QVERIFY(!holder->isEnabled());
    QVERIFY(!holder->toolTip().isEmpty());

    // Typing without a bound list: no field to offer, and a tool tip naming the reason;
    // the serial and date entries still work.
    QTextEdit *edit = startTyping(*w, textBox(*w, QStringLiteral("x")));
    QVERIFY(edit);
    QAction *none = entryOf(insert, QStringLiteral("FieldInsertNone"));
    QVERIFY(none);
    QVERIFY(!none->isEnabled());
    QVERIFY(none->toolTip().contains(QStringLiteral("데이터목록")));
    // While typing, the holder is enabled even though its only entry, FieldInsertNone, is
    // disabled.
    QVERIFY(holder->isEnabled());
    QVERIFY(entryOf(insert, QStringLiteral("PlaceholderInsert_{serial}"))->isEnabled());
}

void PlaceholderMenusTest::popupSwitchesTheSettingInOneStep()
{
    auto w = window();
    QVERIFY(w);
    TZR_TextEdit *box = textBox(*w, QStringLiteral("x {y}"));
    // The box is selected without typing, so the toggle in the default context menu acts on the
    // whole object.
    w->editing().editor().selectOnly(box);
    QMenu *popup = w->actions().contextMenu(EditorContextMenu::Default);
    QAction *toggle = findAction(popup, QStringLiteral("mnPlaceholders"));
    QVERIFY(toggle);
    QCOMPARE(w->actions().commandOf(toggle), EditorCommand::Placeholders);
    // The Format menu holds it too, beside 크기에 맞게 줄이기.
    QVERIFY(findAction(w->menuBar()->findChild<QMenu *>(QStringLiteral("FormatMenu")),
                       QStringLiteral("mnPlaceholders")));
    QCOMPARE(toggle->text(), QStringLiteral("자리표시자 사용"));
    QVERIFY(toggle->isEnabled());
    QVERIFY(!toggle->isChecked());

    toggle->trigger();
    LabelCell *cell = w->document().currentCellPanel();
    auto *on = static_cast<TZR_TextEdit *>(cell->object(0));
    QVERIFY(on->placeholders());
    // Switching on doubles the existing braces, so "x {y}" still reads literally as "x {y}".
    QCOMPARE(on->wwfMemo(), QStringList {QStringLiteral("x {{y}}")});
    QVERIFY(toggle->isChecked());

    w->actions().action(EditorCommand::Undo)->trigger();
    auto *off = static_cast<TZR_TextEdit *>(cell->object(0));
    QVERIFY(!off->placeholders());
    // A single undo restores both the setting and the text.
    QCOMPARE(off->wwfMemo(), QStringList {QStringLiteral("x {y}")});
}

void PlaceholderMenusTest::barcodeDialogsInsertAndHandOver_data()
{
    QTest::addColumn<bool>("twoDimensional");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked"); // the value the note says was checked
    // A 1D barcode's "A{1}" gets {1} escaped when placeholders switch on, then {코드} appended. The
    // note checks it with the first code record, 12345. For 2D, {serial:6} pads serial 1 to
    // 000001.
    QTest::newRow("1D, field") << false << QStringLiteral("FieldInsert_코드")
                               << QStringLiteral("A{{1}}{코드}") << QStringLiteral("A{1}12345");
    QTest::newRow("2D, serial:6") << true << QStringLiteral("PlaceholderInsert_{serial:6}")
                                  << QStringLiteral("A{{1}}{serial:6}")
                                  << QStringLiteral("A{1}000001");
}

void PlaceholderMenusTest::barcodeDialogsInsertAndHandOver()
{
    QFETCH(bool, twoDimensional);
    QFETCH(QString, entry);
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    auto w = window();
    QVERIFY(w);
    bindLists(*w);
    std::unique_ptr<LabelObject> made;
    if (twoDimensional) {
        auto matrix = std::make_unique<TZR_2DBarcode>();
        matrix->setCaption(QStringLiteral("A{1}"));
        made = std::move(matrix);
    } else {
        auto linear = std::make_unique<TZR_Barcode>();
        linear->setCodeType(TZR_Barcode::Code128); // encodes braces as well
        linear->setCaption(QStringLiteral("A{1}"));
        made = std::move(linear);
    }
    made->setBounds(QRect(20, 20, 150, 60));
    LabelObject *object = w->document().currentCellPanel()->addObject(std::move(made));
    w->editing().editor().selectOnly(object);

    QString note;
    bool sawCaret = false;
    // This runs synchronously inside the Properties action, so the captured locals are still
    // alive. It puts the caret at the end, triggers the chosen entry and records whether the caret
    // stayed after the insertion. It then reads the data note and accepts the dialog.
    mDialogAnswer = [&](QDialog &dialog) {
        auto *value = dialog.findChild<QLineEdit *>(QStringLiteral("Edt_BarcodeValue"));
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("Btn_InsertField"));
        // When a widget is missing the dialog counts as cancelled and sawCaret stays false, so the
        // test fails at the next check.
        if (!value || !button || !button->menu())
            return false;
        value->setCursorPosition(int(value->text().size()));
        QAction *chosen = entryOf(button->menu(), entry);
        if (!chosen)
            return false;
        chosen->trigger();
        sawCaret = value->cursorPosition() == value->text().size();
        note = dialog.findChild<QLabel *>(QStringLiteral("Lbl_DataNote"))->text();
        return true;
    };
    // Properties opens the selected object's dialog through execObjectDialog, which is answered by
    // mDialogAnswer.
    w->actions().action(EditorCommand::Properties)->trigger();
    QVERIFY(sawCaret);
    QVERIFY2(note.contains(checked), qPrintable(note));

    LabelObject *after = w->document().currentCellPanel()->object(0);
    if (twoDimensional) {
        auto *matrix = dynamic_cast<TZR_2DBarcode *>(after);
        QVERIFY(matrix);
        QCOMPARE(matrix->caption(), stored);
        QVERIFY(matrix->placeholders());
    } else {
        auto *linear = dynamic_cast<TZR_Barcode *>(after);
        QVERIFY(linear);
        QCOMPARE(linear->caption(), stored);
        QVERIFY(linear->placeholders());
    }
    // One step: undo gives back the barcode before the dialog.
    w->actions().action(EditorCommand::Undo)->trigger();
    LabelObject *before = w->document().currentCellPanel()->object(0);
    if (twoDimensional)
        QCOMPARE(static_cast<TZR_2DBarcode *>(before)->caption(), QStringLiteral("A{1}"));
    else
        QCOMPARE(static_cast<TZR_Barcode *>(before)->caption(), QStringLiteral("A{1}"));
}

void PlaceholderMenusTest::workAreaSerialFollowsTheStepper()
{
    auto w = window();
    QVERIFY(w);
    bindLists(*w);
    // The first record has serial 1.
    QCOMPARE(w->workSpace()->paintContext().serial, qint64(1));
    auto *next = w->recordStepper().findChild<QToolButton *>(QStringLiteral("NextRecordBtn"));
    QVERIFY(next);
    next->click();
    next->click();
    // Two clicks on the next button reach the third record, whose 이름 is the last row written by
    // bindLists.
    QCOMPARE(w->workSpace()->paintContext().serial, qint64(3));
    QCOMPARE(w->workSpace()->paintContext().labelRecord->value(QStringLiteral("이름")),
             QStringLiteral("이영희"));
}

// The overview draws the current cell as the work area does: {serial} is the stepper's record
// there too, not 1.
void PlaceholderMenusTest::thumbnailShowsTheWorkAreasSerial()
{
    auto w = window();
    QVERIFY(w);
    bindLists(*w);
    TZR_TextEdit *box = textBox(*w, QStringLiteral("No.{serial}"));
    // Fixed bounds and a large font keep the box the same size whatever its text, so thumbnails
    // differ only by the digits drawn.
    box->setAutoSize(false);
    box->setBounds(QRect(10, 10, 200, 80));
    box->setFontSize(28);
    box->setPlaceholders(true);
    // The box was changed directly, so the document is told, which lets the thumbnail be built
    // from the new properties.
    w->document().notifyChanged();
    auto *next = w->recordStepper().findChild<QToolButton *>(QStringLiteral("NextRecordBtn"));
    QVERIFY(next);
    next->click();
    next->click();
    QCOMPARE(w->workSpace()->paintContext().serial, qint64(3));

    // The thumbnail is taken straight from the overview's cache for the current page and cell, at
    // a fixed 240 x 150.
    CellThumbnails &thumbnails = w->overview()->sheetView()->thumbnails();
    const int page = w->document().currentPage();
    const int cell = w->document().currentCell();
    const QSize size(240, 150);
    const QImage shown = thumbnails.thumbnail(w->document(), page, cell, size);
    QVERIFY(!shown.isNull());
    // The same box with the texts typed out, placeholders off.
    const auto typed = [&](const QString &text) {
        box->setPlaceholders(false);
        box->setWwfMemo({text});
        box->setWwtMemo({text});
        w->document().announce({ChangeEvent::Type::ObjectsChanged, page, cell, {box->id()},
                                ObjectChange::Properties});
        return thumbnails.thumbnail(w->document(), page, cell, size);
    };
    const QImage three = typed(QStringLiteral("No.3"));
    // Unless "No.3" and "No.1" draw differently, the equality check below would prove nothing.
    QVERIFY(three != typed(QStringLiteral("No.1"))); // the serials can be told apart
    QVERIFY2(shown == three, "the thumbnail does not show the serial of the work area");
}

void PlaceholderMenusTest::printRefusesAnUnknownField()
{
    auto w = window();
    QVERIFY(w);
    bindLists(*w);
    // 이름 is the only field in the label list, so {주소} is unknown.
    TZR_TextEdit *box = textBox(*w, QStringLiteral("{주소} 귀하"));
    box->setPlaceholders(true);
    w->actions().action(EditorCommand::Print)->trigger();
    // No sheet reaches the office. The message names the unknown placeholder and the label data
    // list it is missing from.
    QCOMPARE(mSheets, 0);
    QVERIFY2(!mFixture.messages.isEmpty(), "no message before printing");
    QVERIFY2(mFixture.messages.last().contains(QStringLiteral("{주소}")),
             qPrintable(mFixture.messages.join(u'\n')));
    QVERIFY(mFixture.messages.last().contains(QStringLiteral("라벨 데이터목록")));

    // With a field the list has, the same print runs.
    mFixture.messages.clear();
    // Both memos get the known field, as textBox sets them.
    box->setWwfMemo({QStringLiteral("{이름} 귀하")});
    box->setWwtMemo(box->wwfMemo());
    w->actions().action(EditorCommand::Print)->trigger();
    QVERIFY2(mSheets > 0, qPrintable(mFixture.messages.join(u'\n')));
}

QTEST_MAIN(PlaceholderMenusTest)
#include "tst_placeholdermenus.moc"
