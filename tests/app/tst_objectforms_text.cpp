// The property dialogs of the serial number, the field label's honorific and the table, driven
// through their controls: what OK gives, what is refused, and that Cancel changes nothing.
#include "../core/ObjectRoundTrip.h"
#include "ModalAnswer.h"

#include "objects/ADDHonoForm.h"
#include "objects/SerialNumberForm.h"
#include "objects/ShapeTableForm.h"

#include "document/StandardProperties.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_ShapeTable.h"
#include "CaptionFile.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace quill;
using quill::testing::recordBytes;

namespace {

// A control that is not found ends the run through qFatal rather than returning null.
template<typename T> T *child(QWidget &dialog, const char *name)
{
    T *w = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Works only for QPushButton controls; a name that belongs to another type is fatal through child.
void click(QWidget &dialog, const char *button)
{
    child<QPushButton>(dialog, button)->click();
}

// Clicks a button that should open a message box, and returns the message (empty when none).
QString clickExpectingMessage(QWidget &dialog, const char *button)
{
    QString seen;
    // Registered before the click, since the click is what raises the box.
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    click(dialog, button);
    return seen;
}

// A counter from 7 to 20 in steps of 1, whose current number, 3, differs from its start. A test
// can therefore tell whether OK resets the current number to the start.
std::unique_ptr<TZR_SerialNumber> countingNumber()
{
    auto number = std::make_unique<TZR_SerialNumber>();
    number->setBounds(QRect(10, 20, 120, 20));
    number->setPrefix(QStringLiteral("A-"));
    number->setPostfix(QStringLiteral("호"));
    number->setImsiSerialNum(3);
    number->setStartNum(7);
    number->setEndNum(20);
    number->setIncNum(1);
    number->setAlignment(taRightJustify);
    return number;
}

// A 152 × 92 table. buildGrid makes the 3 × 3 grid that the table tests open on, with columns 50
// px wide starting at x = 1.
std::unique_ptr<TZR_ShapeTable> table152()
{
    auto table = std::make_unique<TZR_ShapeTable>();
    table->setBounds(QRect(0, 0, 152, 92));
    table->buildGrid();
    return table;
}

// Paints the object at its own size on white with a default PaintContext, so pixel checks can find
// the lines it draws.
QImage draw(const LabelObject &object)
{
    QImage image(object.bounds().size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    object.paint(painter, PaintContext());
    return image;
}

// A gray level below 100 out of 255 counts as a drawn line; the white background is 255.
bool dark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 100;
}

void setSpin(QWidget &dialog, const char *name, int value)
{
    child<QSpinBox>(dialog, name)->setValue(value);
}

} // namespace

// Each slot builds its own objects and dialogs; only the caption file is shared.
class TestObjectFormsText : public QObject {
    Q_OBJECT
private slots:
    void captionsWithoutCaptionFile();
    void serialNumberAppliedOnOk();
    void serialNumberByKeyboard();
    void serialNumberRefusals_data();
    void serialNumberRefusals();
    void cancelChangesNothing();
    void honorificForDataListSend();
    void honorificRefusals();
    void honorificOfOneLabel();
    void honorificsReadyToPick_data();
    void honorificsReadyToPick();
    void tableCounts_data();
    void tableCounts();
    void screenshots();

private:
    CaptionFile mCaptions; // no file: every text is the built-in one
};

void TestObjectFormsText::captionsWithoutCaptionFile()
{
    TZR_SerialNumber number;
    TSerialNumberForm serial(mCaptions, number);
    QCOMPARE(serial.windowTitle(), QStringLiteral("일련번호"));
    QCOMPARE(child<QPushButton>(serial, "OkBtn")->text(), QStringLiteral("확인"));
    // OkBtn is the default button, which is what lets Return confirm in serialNumberByKeyboard.
    QVERIFY(child<QPushButton>(serial, "OkBtn")->isDefault());
    TZR_ShapeTable table;
    TZRShapeTableForm tableForm(mCaptions, table);
    QCOMPARE(tableForm.windowTitle(), QStringLiteral("표 등록정보"));
    // The honorific dialog can also open on a plain field list, with no label behind it.
    TADDHonoForm hono(mCaptions, QStringList {QStringLiteral("이름")});
    QCOMPARE(hono.windowTitle(), QStringLiteral("존칭추가"));
    QCOMPARE(child<QPushButton>(hono, "AddBtn")->text(), QStringLiteral("추가"));
    QVERIFY(!(hono.windowFlags() & Qt::WindowCloseButtonHint));
}

// The boxes open on the number; OK gives the copy the counter settings (start and first number
// alike, direction from the range) but not the font or alignment, which only the preview shows.
void TestObjectFormsText::serialNumberAppliedOnOk()
{
    const auto original = countingNumber();
    // Byte record of the original, compared at the end to show the dialog never wrote to it.
    const QByteArray before = recordBytes(*original);
    TSerialNumberForm form(mCaptions, *original);
    QCOMPARE(child<QLineEdit>(form, "prefix")->text(), QStringLiteral("A-"));
    QCOMPARE(child<QLineEdit>(form, "postfix")->text(), QStringLiteral("호"));
    QCOMPARE(child<QSpinBox>(form, "StartNum")->value(), 7);
    QCOMPARE(child<QSpinBox>(form, "EndNum")->value(), 20);
    QCOMPARE(child<QSpinBox>(form, "Dx")->value(), 1);
    // The step box allows −1000 to 1000, so negative steps can be entered.
    QCOMPARE(child<QSpinBox>(form, "Dx")->minimum(), -1000);
    QCOMPARE(child<QSpinBox>(form, "Dx")->maximum(), 1000);
    // The preview shows prefix, start number and postfix. The current number, 3, is not what it
    // displays.
    QCOMPARE(form.preview().displayText(), QStringLiteral("A-7호"));

    child<QLineEdit>(form, "prefix")->setText(QStringLiteral("No."));
    child<QLineEdit>(form, "postfix")->clear();
    setSpin(form, "StartNum", 10);
    // An end of 1 below a start of 10, with step −3, makes a falling counter that reaches its end:
    // 10, 7, 4, 1.
    setSpin(form, "EndNum", 1);
    setSpin(form, "Dx", -3);
    // Index 1 of the alignment box is taCenter, which the preview takes at once.
    child<QComboBox>(form, "AlignBtn")->setCurrentIndex(1);
    auto *font = child<QFontComboBox>(form, "FontName");
    // The last font in the list, whichever it is on this machine; the check only asks that the
    // preview's font follow the box's text.
    font->setCurrentIndex(font->count() - 1);
    // The preview follows every change.
    QCOMPARE(form.preview().displayText(), QStringLiteral("No.10"));
    QCOMPARE(form.preview().alignment(), int(taCenter));
    QCOMPARE(form.preview().fontName(), font->currentText());
    QVERIFY(!form.findChild<QWidget *>(QStringLiteral("zrSerialNumber"))->grab().isNull());

    click(form, "OkBtn");
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const auto result = form.takeResult();
    QVERIFY(result);
    QCOMPARE(result->prefix(), QStringLiteral("No."));
    QCOMPARE(result->postfix(), QString());
    QCOMPARE(result->startNum(), 10);
    // OK sets the current number to the start, 10, replacing the 3 the original had.
    QCOMPARE(result->imsiSerialNum(), 10);
    QCOMPARE(result->endNum(), 1);
    QCOMPARE(result->incNum(), -3);
    QVERIFY(!result->rising());
    QVERIFY(result->canReachEnd());
    QCOMPARE(result->displayText(), QStringLiteral("No.10"));
    QCOMPARE(result->alignment(), int(taRightJustify));
    QCOMPARE(result->fontName(), original->fontName());
    QCOMPARE(result->bounds(), original->bounds());
    // The serial number tool builds its new object from the preview.
    QCOMPARE(form.preview().imsiSerialNum(), 10);
    QVERIFY(!form.preview().rising());
    QCOMPARE(recordBytes(*original), before);
    QVERIFY(!form.takeResult()); // taken once
}

// A user fills the dialog from the keyboard: it opens on the prefix, Tab runs down the form
// (start, end number) and Enter confirms what was typed.
void TestObjectFormsText::serialNumberByKeyboard()
{
    const auto original = countingNumber();
    TSerialNumberForm form(mCaptions, *original);
    form.show();
    // Waiting for the window to become active lets focus and key events reach the form.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.focusWidget(), child<QLineEdit>(form, "prefix"));
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    QCOMPARE(form.focusWidget(), child<QSpinBox>(form, "StartNum"));
    // Ctrl+A selects the spin box's text, so the typed digits replace the old value instead of
    // being added to it.
    QTest::keyClick(form.focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.focusWidget(), QStringLiteral("1001"));
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    QCOMPARE(form.focusWidget(), child<QSpinBox>(form, "EndNum"));
    QTest::keyClick(form.focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.focusWidget(), QStringLiteral("9999"));
    // Return triggers the default OkBtn.
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const auto result = form.takeResult();
    QVERIFY(result);
    QCOMPARE(result->startNum(), 1001);
    QCOMPARE(result->endNum(), 9999);
    // The prefix was never edited and is kept from the original.
    QCOMPARE(result->prefix(), original->prefix());
}

void TestObjectFormsText::serialNumberRefusals_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("emptyStart");
    QTest::addColumn<QString>("messagePart");
    // Each row holds one fault; messagePart is a fragment of the expected message.
    QTest::newRow("step 0") << 1 << 5 << 0 << false << "0이 아닌";
    QTest::newRow("end below start, rising step") << 5 << 1 << 1 << false << "끝 번호";
    QTest::newRow("end above start, falling step") << 1 << 5 << -2 << false << "끝 번호";
    // emptyStart keeps the numbers valid but clears the start box's text.
    QTest::newRow("emptied start box") << 1 << 5 << 1 << true << "비어";
}

// A refused entry shows a message, keeps the dialog open and gives nothing; once corrected,
// OK goes through.
void TestObjectFormsText::serialNumberRefusals()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, step);
    QFETCH(bool, emptyStart);
    QFETCH(QString, messagePart);
    const auto original = countingNumber();
    const QByteArray before = recordBytes(*original);
    TSerialNumberForm form(mCaptions, *original);
    form.show();
    setSpin(form, "StartNum", start);
    setSpin(form, "EndNum", end);
    setSpin(form, "Dx", step);
    // The spin box's inner line edit, which is cleared directly to leave the box without text.
    QLineEdit *startText = child<QSpinBox>(form, "StartNum")->findChild<QLineEdit *>();
    if (emptyStart)
        startText->clear();

    const QString message = clickExpectingMessage(form, "OkBtn");
    // QVERIFY2 prints the actual message when the fragment is missing.
    QVERIFY2(message.contains(messagePart), qPrintable(message));
    QVERIFY(form.isVisible());
    QVERIFY(form.result() != QDialog::Accepted);
    QVERIFY(!form.takeResult());
    QCOMPARE(form.preview().imsiSerialNum(), 1); // the preview was not confirmed either

    // The correction restores the start text and matches the step's sign to the range. For
    // example, start 5 with end 1 gets −1, and the step-0 row gets 1.
    if (emptyStart)
        startText->setText(QString::number(start));
    setSpin(form, "Dx", end < start ? -1 : 1);
    click(form, "OkBtn");
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const auto result = form.takeResult();
    QVERIFY(result);
    QCOMPARE(result->startNum(), start);
    QCOMPARE(result->endNum(), end);
    QCOMPARE(recordBytes(*original), before);
}

// Whatever was typed, Cancel gives nothing and the original keeps every value.
void TestObjectFormsText::cancelChangesNothing()
{
    // Two boxes are edited and then cancelled; the original must keep its bytes and its rising
    // direction from 7 to 20.
    const auto number = countingNumber();
    const QByteArray numberBefore = recordBytes(*number);
    TSerialNumberForm serial(mCaptions, *number);
    child<QLineEdit>(serial, "prefix")->setText(QStringLiteral("X"));
    setSpin(serial, "StartNum", 99);
    click(serial, "CancelBtn");
    QCOMPARE(serial.result(), int(QDialog::Rejected));
    QVERIFY(!serial.takeResult());
    QCOMPARE(recordBytes(*number), numberBefore);
    QVERIFY(number->rising());

    const auto table = table152();
    const QByteArray tableBefore = recordBytes(*table);
    TZRShapeTableForm tableForm(mCaptions, *table);
    // 7 columns by 1 row, both within the 1 to 99 range, then Cancel.
    setSpin(tableForm, "Spe_columns", 7);
    setSpin(tableForm, "Spe_rows", 1);
    click(tableForm, "CancelBtn");
    QVERIFY(!tableForm.takeResult());
    QCOMPARE(recordBytes(*table), tableBefore);

    TZR_GuideLabel label;
    label.setFieldName(QStringLiteral("이름"));
    label.setAddHono(QStringLiteral("님"));
    const QByteArray labelBefore = recordBytes(label);
    TADDHonoForm hono(mCaptions, label);
    child<QLineEdit>(hono, "Edt_ADDHono")->setText(QStringLiteral("귀하"));
    click(hono, "CancelBtn");
    QVERIFY(!hono.takeResult());
    QCOMPARE(recordBytes(label), labelBefore);
}

// The data list send offers its fields, the first selected, and keeps the chosen pair.
void TestObjectFormsText::honorificForDataListSend()
{
    const QStringList fields {
        QStringLiteral("이름"), QStringLiteral("주소"), QStringLiteral("우편번호")};
    TADDHonoForm form(mCaptions, fields);
    auto *list = child<QComboBox>(form, "Cbo_FieldLists");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentText(), QStringLiteral("이름"));
    // Not editable, so only the offered fields can be picked.
    QVERIFY(!list->isEditable());
    list->setCurrentIndex(1);
    child<QLineEdit>(form, "Edt_ADDHono")->setText(QStringLiteral("귀하"));
    click(form, "AddBtn");
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // honorific() gives the chosen field and the typed text as a pair, even without a label.
    QCOMPARE(form.honorific(), (TZR_ADDHono {QStringLiteral("주소"), QStringLiteral("귀하")}));
    QVERIFY(!form.takeResult()); // no label was given
}

void TestObjectFormsText::honorificRefusals()
{
    // Two refusals: an empty field list, and a field with no honorific typed. Each one keeps the
    // dialog open.
    TADDHonoForm noFields(mCaptions, QStringList());
    noFields.show();
    child<QLineEdit>(noFields, "Edt_ADDHono")->setText(QStringLiteral("님"));
    QCOMPARE(clickExpectingMessage(noFields, "AddBtn"),
        QStringLiteral("선택된 필드가 없습니다. 먼저 필드를 선택 하십시오."));
    QVERIFY(noFields.isVisible());

    TADDHonoForm noText(mCaptions, QStringList {QStringLiteral("이름")});
    noText.show();
    QCOMPARE(clickExpectingMessage(noText, "AddBtn"),
        QStringLiteral("존칭추가 내용이 없습니다. 먼저 내용을 입력 하십시오."));
    QVERIFY(noText.isVisible());
    QVERIFY(noText.result() != QDialog::Accepted);
}

// On one field label: its field is the only choice, the box starts at its honorific and the
// copy gets the new one.
void TestObjectFormsText::honorificOfOneLabel()
{
    TZR_GuideLabel label;
    label.setFieldName(QStringLiteral("이름"));
    label.setAddHono(QStringLiteral("님"));
    label.setCaption(QStringLiteral("홍길동님"));
    TADDHonoForm form(mCaptions, label);
    QCOMPARE(child<QComboBox>(form, "Cbo_FieldLists")->count(), 1);
    QCOMPARE(child<QLineEdit>(form, "Edt_ADDHono")->text(), QStringLiteral("님"));
    child<QLineEdit>(form, "Edt_ADDHono")->setText(QStringLiteral("씨"));
    click(form, "AddBtn");
    const auto result = form.takeResult();
    QVERIFY(result);
    QCOMPARE(result->addHono(), QStringLiteral("씨"));
    QCOMPARE(result->fieldName(), QStringLiteral("이름"));
    // The source label keeps its old honorific; only the result has the new one.
    QCOMPARE(label.addHono(), QStringLiteral("님"));
    // The record's value shows with the new honorific.
    const QHash<QString, QString> record {{QStringLiteral("이름"), QStringLiteral("홍길동")}};
    PaintContext context;
    // labelRecord points at a local hash from field name to value. shownText joins the value and
    // the honorific with nothing between them.
    context.labelRecord = &record;
    QCOMPARE(result->shownText(context), QStringLiteral("홍길동씨"));

    // A label with no field name: Add is refused with a message and gives no result.
    TZR_GuideLabel unbound;
    TADDHonoForm none(mCaptions, unbound);
    none.show();
    child<QLineEdit>(none, "Edt_ADDHono")->setText(QStringLiteral("님"));
    QVERIFY(!clickExpectingMessage(none, "AddBtn").isEmpty());
    QVERIFY(!none.takeResult());
}

// The usual honorifics are offered with the space that parts them from the name; a typed one
// is kept exactly as typed.
void TestObjectFormsText::honorificsReadyToPick_data()
{
    QTest::addColumn<int>("pick"); // -1: typed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Picked entries carry a leading space, so the name and the honorific come out separated by
    // one space.
    QTest::newRow("귀하") << 0 << QString() << QStringLiteral("김민준 귀하");
    QTest::newRow("님") << 1 << QString() << QStringLiteral("김민준 님");
    QTest::newRow("앞") << 2 << QString() << QStringLiteral("김민준 앞");
    QTest::newRow("좌하") << 3 << QString() << QStringLiteral("김민준 좌하");
    // A typed honorific keeps its spaces exactly, here two leading and one trailing.
    QTest::newRow("typed without a space") << -1 << QStringLiteral("씨") << QStringLiteral("김민준씨");
    QTest::newRow("typed with spaces") << -1 << QStringLiteral("  선생님 ")
                                       << QStringLiteral("김민준  선생님 ");
}

void TestObjectFormsText::honorificsReadyToPick()
{
    QFETCH(int, pick);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TZR_GuideLabel label;
    label.setFieldName(QStringLiteral("이름"));
    TADDHonoForm form(mCaptions, label);
    auto *box = child<QComboBox>(form, "Cbo_ADDHono");
    QVERIFY(box->isEditable());
    // Exactly the four common honorifics, in the order that commonHonorifics returns them.
    QCOMPARE(box->count(), 4);
    QCOMPARE(TADDHonoForm::commonHonorifics(),
             (QStringList {QStringLiteral(" 귀하"), QStringLiteral(" 님"), QStringLiteral(" 앞"),
                           QStringLiteral(" 좌하")}));
    for (int i = 0; i < box->count(); ++i)
        QCOMPARE(box->itemText(i), TADDHonoForm::commonHonorifics().at(i));
    // The text box starts empty on a label that has no honorific.
    QVERIFY(child<QLineEdit>(form, "Edt_ADDHono")->text().isEmpty());
    // Picking sets the combo's index. Typing goes into Edt_ADDHono, then presses End and Return.
    if (pick >= 0) {
        box->setCurrentIndex(pick);
    } else {
        QLineEdit *edit = child<QLineEdit>(form, "Edt_ADDHono");
        edit->setText(typed);
        QTest::keyClick(edit, Qt::Key_End); // Enter must neither trim it nor add it to the list
        QTest::keyClick(edit, Qt::Key_Return);
    }
    click(form, "AddBtn");
    // The count is still 4, so Return did not add the typed text as a new item.
    QCOMPARE(box->count(), 4);
    const auto result = form.takeResult();
    QVERIFY(result);
    const QHash<QString, QString> record {{QStringLiteral("이름"), QStringLiteral("김민준")}};
    PaintContext context;
    context.labelRecord = &record;
    QCOMPARE(result->shownText(context), shown);
}

void TestObjectFormsText::tableCounts_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("widths");
    // The two added columns split the old last column: 50 / 3 = 16 each, with 2 px left over.
    QTest::newRow("5 x 2: the last column split") << 5 << 2 << QList<int> {50, 50, 16, 16, 16};
    QTest::newRow("1 x 1") << 1 << 1 << QList<int> {150};
    QTest::newRow("3 x 3 unchanged") << 3 << 3 << QList<int> {50, 50, 50};
    // 99 × 99 is the upper limit of both boxes. Its widths are not listed; only the tiling is
    // checked.
    QTest::newRow("99 x 99") << 99 << 99 << QList<int>();
}

// The boxes start at the table's counts; OK gives the copy columns, then rows; the copy still
// tiles its width and draws its frame and lines.
void TestObjectFormsText::tableCounts()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<int>, widths);
    const auto original = table152();
    const QByteArray before = recordBytes(*original);
    TZRShapeTableForm form(mCaptions, *original);
    auto *columnBox = child<QSpinBox>(form, "Spe_columns");
    auto *rowBox = child<QSpinBox>(form, "Spe_rows");
    QCOMPARE(columnBox->value(), 3);
    QCOMPARE(rowBox->value(), 3);
    QCOMPARE(columnBox->minimum(), 1);
    QCOMPARE(rowBox->maximum(), 99);
    columnBox->setValue(columns);
    rowBox->setValue(rows);
    click(form, "OkBtn");
    const auto result = form.takeResult();
    QVERIFY(result);
    QCOMPARE(result->columns(), columns);
    QCOMPARE(result->rows(), rows);
    QVERIFY(result->gridReady());
    // The columns must tile from x = 1 with no gap or overlap: each left edge equals the previous
    // left plus its width.
    int x = 1;
    QList<int> got;
    for (int c = 0; c < columns; ++c) {
        const TGridInfoItem *col = TZR_ShapeTable::item(result->columnsCnt(), c);
        QCOMPARE(col->left(), x);
        x += col->width();
        got << col->width();
    }
    // Never past 151, the inner right edge of the 152 px table; for one column, 1 + 150 = 151.
    QVERIFY(x <= 151);
    if (!widths.isEmpty())
        QCOMPARE(got, widths);

    const QImage image = draw(*result);
    QVERIFY(dark(image, 1, 45)); // left side of the frame
    QVERIFY(dark(image, 75, 1)); // top side
    if (columns == 5) {
        // x = 1 + 50 = 51 is the line after the first column, and 51 + 50 + 16 = 117 the line
        // after the third.
        QVERIFY(dark(image, 51, 20)); // between the first two columns
        QVERIFY(dark(image, 117, 20)); // between the third and fourth
        // y = 46 is halfway down the 92 px height, where the two rows meet.
        QVERIFY(dark(image, 30, 46)); // between the two rows
        QVERIFY(!dark(image, 25, 20)); // inside a cell
    }
    if (columns == 1)
        QVERIFY(!dark(image, 75, 45)); // one cell: nothing inside
    QCOMPARE(recordBytes(*original), before);
}

// The three dialogs as pictures, into $QUILL_SCREENSHOT_DIR when set (for the guide).
void TestObjectFormsText::screenshots()
{
    const QString folder = qEnvironmentVariable("QUILL_SCREENSHOT_DIR");
    // Without the variable the test is skipped, so ordinary runs write no files.
    if (folder.isEmpty())
        QSKIP("QUILL_SCREENSHOT_DIR not set");
    const auto number = countingNumber();
    TSerialNumberForm serial(mCaptions, *number);
    serial.show();
    QVERIFY(serial.grab().save(folder + QStringLiteral("/serialnumber-dialog.png")));
    TADDHonoForm hono(mCaptions, QStringList {QStringLiteral("이름"), QStringLiteral("주소")});
    hono.show();
    QVERIFY(hono.grab().save(folder + QStringLiteral("/honorific-dialog.png")));
    const auto table = table152();
    TZRShapeTableForm tableForm(mCaptions, *table);
    tableForm.show();
    QVERIFY(tableForm.grab().save(folder + QStringLiteral("/table-dialog.png")));
}

// QTEST_MAIN supplies main() together with the application object that the widgets need.
QTEST_MAIN(TestObjectFormsText)
#include "tst_objectforms_text.moc"
