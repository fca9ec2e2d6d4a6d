// One data list bound serves every object, through the main window as main() builds it: the
// barcode dialogs' "필드 넣기" offers its fields (and says when the barcodes read another list),
// the field menus offer number formats and the padded serial, the print dialog says what will
// print as its options change, and the overview shows what a design bound to data prints in
// every cell, which 전체적용's refusal explains.
#include "editor/MainWindow.h"
#include "MainWindowFixture.h"

#include "datalists/DataListFile.h"
#include "document/LabelCell.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/OverviewSheetView.h"
#include "editor/RecordStepper.h"
#include "editor/TextInPlaceEditor.h"
#include "editor/prvLabelWorkForm.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_TextEdit.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "MenuEntries.h"

using namespace quill;

using quilltest::entryOf;
using quilltest::findAction;

// Each test builds its own main window through window() and fills it with real list files and
// objects, so each data row starts from what init() resets and nothing carries over between rows
// or tests.
class OneListEverywhereTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void barcodeDialogsOfferTheBoundList_data();
    void barcodeDialogsOfferTheBoundList();
    void typingOffersFormatsAndThePaddedSerial_data();
    void typingOffersFormatsAndThePaddedSerial();
    void badFormatIsSaidWhereTyped();
    void printDialogSaysWhatWillPrint();
    void overviewShowsTheReplicatedDesign();
    void overviewCopiesShowTheirOwnRecords();

private:
    // Returns null when the fixture cannot build an environment or show the window, so every test
    // checks the pointer before use.
    std::unique_ptr<MainWindow> window();
    QString writeList(const QString &name, const QString &field, int records);

    quilltest::MainWindowFixture mFixture;
    // Answer for the object dialogs; when it is empty, window() makes every such dialog count as
    // cancelled.
    std::function<bool(QDialog &)> mDialogAnswer;
    // Answer for the print dialog, with the same rule: empty means cancelled.
    std::function<bool(QDialog &)> mPrintAnswer;
    // Sheets the counting office has received, so zero after a print action means nothing printed.
    int mSheets = 0;
    // Set only when a yes/no question is actually put, which lets a test prove that a refusal came
    // before any question.
    bool mAsked = false;
};

void OneListEverywhereTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

// Clears the answers, the sheet count and the question flag so that one data row's lambdas, which
// capture that row's locals by reference, never run in a later row.
void OneListEverywhereTest::init()
{
    mFixture.reset();
    mDialogAnswer = nullptr;
    mPrintAnswer = nullptr;
    mSheets = 0;
    mAsked = false;
}

std::unique_ptr<MainWindow> OneListEverywhereTest::window()
{
    std::optional<EditorEnvironment> env = mFixture.environment();
    if (!env)
        return nullptr;
    quilltest::MainWindowFixture::printToCountingOffice(*env, mSheets);
    // Short-circuits on an empty answer, so a dialog a test did not expect is cancelled rather
    // than calling an empty std::function.
    env->print.execDialog = [this](QDialog &dialog) { return mPrintAnswer && mPrintAnswer(dialog); };
    env->execObjectDialog = [this](QDialog &dialog) { return mDialogAnswer && mDialogAnswer(dialog); };
    // Always says yes, so a question that was put could never be what blocks an action; only
    // mAsked tells whether it was asked.
    env->prompts.askYesNo = [this](QWidget *, const QString &, const QString &) {
        mAsked = true;
        return true;
    };
    auto w = mFixture.show(*env);
    if (!w)
        return nullptr;
    w->history().setFlags({true, true, true});
    return w;
}

// A real list file: field (and 가격) over records rows.
QString OneListEverywhereTest::writeList(const QString &name, const QString &field, int records)
{
    // Two text columns, the named field and 가격; for example, field 이름 with 3 records gives rows
    // 이름1/1000, 이름2/2000 and 이름3/3000.
    DataTable table;
    table.fields.append({field, FieldType::Text, 20});
    table.fields.append({QStringLiteral("가격"), FieldType::Text, 20});
    for (int i = 1; i <= records; ++i)
        table.rows.append({QStringLiteral("%1%2").arg(field).arg(i), QString::number(i * 1000)});
    const QString path = mFixture.dir.filePath(name);
    // An empty path tells the caller the file could not be written.
    return writeDataList(path, table) ? path : QString();
}

void OneListEverywhereTest::barcodeDialogsOfferTheBoundList_data()
{
    QTest::addColumn<bool>("twoDimensional");
    QTest::addColumn<bool>("ownBarcodeList"); // the barcodes bound to another list too
    QTest::addColumn<QString>("offered");     // the field entry "필드 넣기" holds
    // The offered entry names a field of the list the barcodes read: 이름 from the label list alone,
    // 코드 once the barcodes have their own list.
    QTest::newRow("1D, the label list alone") << false << false << QStringLiteral("FieldInsert_이름");
    QTest::newRow("2D, the label list alone") << true << false << QStringLiteral("FieldInsert_이름");
    QTest::newRow("1D, a list of its own") << false << true << QStringLiteral("FieldInsert_코드");
    QTest::newRow("2D, a list of its own") << true << true << QStringLiteral("FieldInsert_코드");
}

void OneListEverywhereTest::barcodeDialogsOfferTheBoundList()
{
    QFETCH(bool, twoDimensional);
    QFETCH(bool, ownBarcodeList);
    QFETCH(QString, offered);
    auto w = window();
    QVERIFY(w);
    const QString labels = writeList(QStringLiteral("주소록.csv"), QStringLiteral("이름"), 3);
    const QString codes = writeList(QStringLiteral("codes.csv"), QStringLiteral("코드"), 2);
    QVERIFY(!labels.isEmpty() && !codes.isEmpty());
    w->document().setLabelDataList(labels, {});
    if (ownBarcodeList)
        w->document().setBarcodeDataList(codes, {});
    // Announced after both lists are set, so the window's listeners see the final binding before
    // the dialog opens.
    w->document().announce({ChangeEvent::Type::DataListsChanged});

    std::unique_ptr<LabelObject> made;
    if (twoDimensional)
        made = std::make_unique<TZR_2DBarcode>();
    else
        made = std::make_unique<TZR_Barcode>();
    made->setBounds(QRect(20, 20, 150, 60));
    LabelObject *object = w->document().currentCellPanel()->addObject(std::move(made));
    w->editing().editor().selectOnly(object);

    bool enabled = false;
    QString inserted;
    QString note;
    bool noteShown = false;
    // Runs inside the Properties dialog; it clears the value first, so the text read back is
    // exactly what the field entry inserted, then cancels so the object is left unchanged.
    mDialogAnswer = [&](QDialog &dialog) {
        auto *value = dialog.findChild<QLineEdit *>(QStringLiteral("Edt_BarcodeValue"));
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("Btn_InsertField"));
        auto *listNote = dialog.findChild<QLabel *>(QStringLiteral("Lbl_BarcodeListNote"));
        if (!value || !button || !button->menu() || !listNote)
            return false;
        value->clear();
        QAction *entry = entryOf(button->menu(), offered);
        if (!entry)
            return false;
        // The entry counts as offered only if both the entry and its FieldInsertMenu submenu are
        // enabled.
        enabled = entry->isEnabled() && button->menu()->findChild<QMenu *>(QStringLiteral("FieldInsertMenu"))->isEnabled();
        entry->trigger();
        inserted = value->text();
        note = listNote->text();
        noteShown = !listNote->isHidden();
        return false;
    };
    w->actions().action(EditorCommand::Properties)->trigger();
    QVERIFY2(enabled, "the bound list's field is not offered");
    // The entry name minus its prefix, in braces; for example, FieldInsert_코드 gives {코드}.
    QCOMPARE(inserted, u'{' + offered.mid(QStringLiteral("FieldInsert_").size()) + u'}');
    // Said plainly when, and only when, the barcodes read another list than the labels.
    QCOMPARE(noteShown, ownBarcodeList);
    // The note must name both files so the user can tell which list the barcodes read and which
    // the labels read.
    if (ownBarcodeList)
        QVERIFY2(note.contains(QStringLiteral("codes.csv")) && note.contains(QStringLiteral("주소록.csv")),
                 qPrintable(note));
}

void OneListEverywhereTest::typingOffersFormatsAndThePaddedSerial_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    // Each row pairs an InsertMenu entry name with the exact text it should put into an empty text
    // box.
    QTest::newRow("padded serial") << QStringLiteral("PlaceholderInsert_{serial:6}")
                                   << QStringLiteral("{serial:6}");
    QTest::newRow("price with grouping") << QStringLiteral("FieldFormat_가격_#,##0")
                                         << QStringLiteral("{가격:#,##0}");
    QTest::newRow("price in won") << QStringLiteral("FieldFormat_가격_#,##0원")
                                  << QStringLiteral("{가격:#,##0원}");
}

void OneListEverywhereTest::typingOffersFormatsAndThePaddedSerial()
{
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    auto w = window();
    QVERIFY(w);
    // Only the barcode list is bound: text boxes read it all the same.
    w->document().setBarcodeDataList(writeList(QStringLiteral("prices.csv"), QStringLiteral("품명"), 2), {});
    w->document().announce({ChangeEvent::Type::DataListsChanged});
    auto box = std::make_unique<TZR_TextEdit>();
    box->setBounds(QRect(20, 20, 160, 30));
    auto *text = static_cast<TZR_TextEdit *>(w->document().currentCellPanel()->addObject(std::move(box)));
    w->editing().editText(text, false);
    auto *edit = qobject_cast<QTextEdit *>(w->editing().textEditor().editWidget());
    QVERIFY(edit);
    QMenu *insert = w->menuBar()->findChild<QMenu *>(QStringLiteral("InsertMenu"));
    QVERIFY(insert);
    QAction *chosen = entryOf(insert, entry);
    QVERIFY2(chosen, qPrintable(entry));
    QVERIFY(chosen->isEnabled());
    chosen->trigger();
    // The box starts empty, so after the entry is triggered its whole text must equal the
    // placeholder.
    QCOMPARE(edit->toPlainText(), typed);
    w->editing().endTextEditing();
    auto *done = static_cast<TZR_TextEdit *>(w->document().currentCellPanel()->object(0));
    // Ending the edit must leave the text box marked as using placeholders, which the insertion
    // turned on.
    QVERIFY(done->placeholders());
}

// A format that is not one is told in the status bar as soon as the typing ends, and the print
// refuses it with the same words.
void OneListEverywhereTest::badFormatIsSaidWhereTyped()
{
    auto w = window();
    QVERIFY(w);
    auto *said = w->findChild<QLabel *>(QStringLiteral("StatusPlaceholderError"));
    QVERIFY(said);
    auto box = std::make_unique<TZR_TextEdit>();
    box->setBounds(QRect(20, 20, 160, 30));
    auto *text = static_cast<TZR_TextEdit *>(w->document().currentCellPanel()->addObject(std::move(box)));
    w->editing().editText(text, false);
    auto *edit = qobject_cast<QTextEdit *>(w->editing().textEditor().editWidget());
    QVERIFY(edit);
    // Turns the setting on, as a user inserting a placeholder does, then types the format.
    QMenu *insert = w->menuBar()->findChild<QMenu *>(QStringLiteral("InsertMenu"));
    // The box text becomes {serial} followed by {가격:원화}, where 원화 is not a number format; the
    // error must show once the edit ends, not while typing.
    entryOf(insert, QStringLiteral("PlaceholderInsert_{serial}"))->trigger();
    edit->insertPlainText(QStringLiteral(" {가격:원화}"));
    w->editing().endTextEditing();
    QVERIFY(!said->isHidden());
    QVERIFY2(said->text().contains(QStringLiteral("숫자 형식 \"원화\"")), qPrintable(said->text()));

    // Presses the dialog's print button and reports whether the dialog ended accepted, so the
    // refusal tested below comes from the print path itself.
    mPrintAnswer = [](QDialog &dialog) {
        if (auto *print = dialog.findChild<QPushButton *>(QStringLiteral("Button1")))
            print->click();
        return dialog.result() == QDialog::Accepted;
    };
    w->actions().action(EditorCommand::Print)->trigger();
    // No sheet reaches the office: the bad format stops the print, and the last message must quote
    // the same format.
    QCOMPARE(mSheets, 0);
    QVERIFY(!mFixture.messages.isEmpty());
    QVERIFY2(mFixture.messages.last().contains(QStringLiteral("원화")), qPrintable(mFixture.messages.last()));

    // Undoing removes the bad text, and the status label must hide again rather than keep a stale
    // error.
    w->actions().action(EditorCommand::Undo)->trigger();
    QVERIFY(said->isHidden());
}

// The count under the options changes as they do, before anything prints.
void OneListEverywhereTest::printDialogSaysWhatWillPrint()
{
    auto w = window();
    QVERIFY(w);
    w->document().setLabelDataList(writeList(QStringLiteral("list.csv"), QStringLiteral("이름"), 50), {});
    w->document().announce({ChangeEvent::Type::DataListsChanged});
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFieldName(QStringLiteral("이름"));
    label->setBounds(QRect(10, 10, 150, 20));
    w->document().currentCellPanel()->addObject(std::move(label));

    QStringList said;
    // Reads the count label three times as the options change: all 50 records fill 3 sheets; from
    // cell 5, limited to 40 labels, it is still 3 sheets; 2 copies of each sheet double that to 80
    // labels on 6 sheets.
    mPrintAnswer = [&](QDialog &dialog) {
        auto *count = dialog.findChild<QLabel *>(QStringLiteral("Lbl_PrintCount"));
        auto *part = dialog.findChild<QRadioButton *>(QStringLiteral("Rdo_Part"));
        auto *from = dialog.findChild<QSpinBox *>(QStringLiteral("Spe_From"));
        auto *labels = dialog.findChild<QSpinBox *>(QStringLiteral("Spe_Sheet"));
        auto *copies = dialog.findChild<QSpinBox *>(QStringLiteral("Spe_PaperSheet"));
        if (!count || !part || !from || !labels || !copies)
            return false;
        said << count->text();
        part->setChecked(true);
        from->setValue(5);
        labels->setValue(40);
        said << count->text();
        copies->setValue(2);
        said << count->text();
        // Cancelling keeps mSheets at zero, which proves the count is shown before anything
        // prints.
        return false; // cancelled: nothing prints
    };
    w->actions().action(EditorCommand::Print)->trigger();
    QCOMPARE(said, (QStringList {QStringLiteral("라벨 50개, 용지 3장"),
                                 QStringLiteral("라벨 40개, 용지 3장 (5번째 칸부터)"),
                                 QStringLiteral("라벨 80개, 용지 6장 (5번째 칸부터, 같은 장 2부씩)")}));
    QCOMPARE(mSheets, 0);
}

void OneListEverywhereTest::overviewShowsTheReplicatedDesign()
{
    auto w = window();
    QVERIFY(w);
    OverviewSheetView *view = w->overview()->sheetView();
    view->resize(420, 560);
    view->relayout();
    // Counts non-white pixels of one painted cell, numbered from 1, inside its rectangle inset by
    // 8 pixels so the outline and rounded corners add no ink.
    const auto cellInk = [&](int cell) {
        QImage image(view->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        view->paintSheet(painter);
        painter.end();
        // Inside the outline, clear of its rounded corners.
        const QRect r = view->cellRects().at(cell - 1).adjusted(8, 8, -8, -8);
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ink += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        return ink;
    };
    // A text box without placeholders prints in its own cell only: the others stay empty.
    auto box = std::make_unique<TZR_TextEdit>();
    box->setWwfMemo({QStringLiteral("고정 글")});
    box->setBounds(QRect(10, 10, 150, 30));
    w->document().currentCellPanel()->addObject(std::move(box));
    w->document().notifyChanged();
    // Cell 2 stays white because fixed text is not copied into the other cells.
    QCOMPARE(cellInk(2), 0);
    QVERIFY(!view->showsReplicatedDesign());

    // A field label: every cell prints the design with its record.
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFieldName(QStringLiteral("이름"));
    label->setBounds(QRect(10, 50, 150, 20));
    LabelObject *bound = w->document().currentCellPanel()->addObject(std::move(label));
    w->document().notifyChanged();
    QVERIFY(cellInk(2) > 0);
    // Cell 21 is checked as well, so the copies reach cells far from the design and not only its
    // neighbours.
    QVERIFY(cellInk(21) > 0);
    QVERIFY(view->showsReplicatedDesign());
    QCOMPARE(view->toolTip(), OverviewSheetView::replicatedDesignTip());

    // 전체적용 refuses before asking, and says what printing does.
    w->editing().editor().selectOnly(bound);
    // The signal is emitted directly, as the overview's apply button would emit it, with the bound
    // label selected.
    emit w->overview()->masterApplyClicked();
    QVERIFY(!mAsked);
    QCOMPARE(mFixture.messages.size(), 1);
    // The message must start with the CopyError caption and then explain that the design already
    // prints in every cell.
    const QString refusal = mFixture.captions.read(QStringLiteral("MainMessage"), QStringLiteral("CopyError"));
    QVERIFY(mFixture.messages.first().startsWith(refusal));
    QVERIFY2(mFixture.messages.first().contains(QStringLiteral("모든 칸에")), qPrintable(mFixture.messages.first()));
    // The refusal leaves the other cell without any copied object.
    QCOMPARE(w->document().cell(1, 2)->objectCount(), 0);
}

// Each faint copy shows the record its cell prints, counted from the record the work area
// shows: the copy on cell k is the one cell k - 1 shows one record later. Past the list's last
// record a cell shows nothing.
void OneListEverywhereTest::overviewCopiesShowTheirOwnRecords()
{
    auto w = window();
    QVERIFY(w);
    w->document().setLabelDataList(writeList(QStringLiteral("prices.csv"), QStringLiteral("이름"), 5), {});
    w->document().announce({ChangeEvent::Type::DataListsChanged});
    // The design in cell 4, so that cells 1 to 3 show copies; a price fills most of it.
    w->overview()->selectCell(4);
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFieldName(QStringLiteral("가격"));
    label->setNumberFormat(QStringLiteral("#,##0원"));
    label->setFontSize(28);
    label->setBounds(QRect(4, 4, 220, 60));
    w->document().currentCellPanel()->addObject(std::move(label));
    w->document().notifyChanged();

    OverviewSheetView *view = w->overview()->sheetView();
    view->resize(420, 560);
    view->relayout();
    // Paints the whole sheet once and cuts out each cell's rectangle, so each cell can be compared
    // as an image.
    const auto cells = [&] {
        QImage image(view->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        view->paintSheet(painter);
        painter.end();
        QList<QImage> out;
        for (const QRect &r : view->cellRects())
            out << image.copy(r);
        return out;
    };
    // Equal cell sizes let an image from one cell compare equal to an image from another.
    QCOMPARE(view->cellRects().at(0).size(), view->cellRects().at(1).size());
    QCOMPARE(view->cellRects().at(1).size(), view->cellRects().at(2).size());
    // The work area is on record 1, so cells 2 and 3 print records 2 and 3 and must differ.
    const QList<QImage> first = cells(); // the work area shows record 1
    QVERIFY(view->showsReplicatedDesign());
    QVERIFY2(first.at(1) != first.at(2), "cells 2 and 3 print records 2 and 3");

    auto *next = w->recordStepper().findChild<QToolButton *>(QStringLiteral("NextRecordBtn"));
    QVERIFY(next);
    next->click();
    QCOMPARE(w->recordStepper().record(), 2);
    const QList<QImage> second = cells();
    // At record 2, cell 1 shows record 2, the picture cell 2 showed at record 1, as cell k shows
    // what cell k-1 showed one step earlier.
    QVERIFY2(second.at(0) == first.at(1), "record 2 on cell 1 as it was on cell 2");
    QVERIFY2(second.at(1) == first.at(2), "record 3 on cell 2 as it was on cell 3");

    // At record 4 cell 2 prints record 5, the last; cell 3 none.
    next->click();
    next->click();
    // Two more clicks reach record 4: cell 2 prints record 5, the last of five; cell 3 would print
    // record 6, which does not exist, so it must stay blank.
    const QList<QImage> fourth = cells();
    QVERIFY(fourth.at(1) != first.at(2));
    // Blank means white inside an 8-pixel inset, the same margin cellInk uses, so the cell outline
    // does not count.
    const auto blank = [](const QImage &cell) {
        for (int y = 8; y < cell.height() - 8; ++y)
            for (int x = 8; x < cell.width() - 8; ++x)
                if (cell.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    };
    QVERIFY(!blank(fourth.at(1)));
    QVERIFY(blank(fourth.at(2)));
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(OneListEverywhereTest)
#include "tst_onelisteverywhere.moc"
