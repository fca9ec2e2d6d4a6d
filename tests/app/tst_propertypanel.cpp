// The property panel in the real main window: values typed, chosen and ticked in its boxes
// reach the saved document for every kind it edits, a mixed selection shows what it shares,
// a change is one undo step (a run of arrow keys too), a bad value is refused in its box with
// the reason, and the keyboard gets back to the work area.
#include "EditorWindowFixture.h"

#include "document/DocumentFile.h"
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/EditorActionsTable.h"
#include "editor/PanelBoxes.h"
#include "editor/PropertyPanel.h"
#include "editor/ZR_WorkSpace.h"
#include "editing/CellEditor.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_DBImage.h"
#include "objects/ZR_Gradient.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_WordArt.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace quill;
using F = PanelField;

namespace {

// Builds an object of each kind, filled with content that kind needs to be drawn and edited: one
// line of text, a Code 39 barcode over digits, a 2D code over a caption; any other code gets a
// shape.
std::unique_ptr<LabelObject> make(ObjectTypeCode code)
{
    switch (code) {
    case ObjectTypeCode::TextEdit: {
        auto box = std::make_unique<TZR_TextEdit>();
        box->setWwfMemo({QStringLiteral("글")});
        return box;
    }
    case ObjectTypeCode::GuideLabel:
        return std::make_unique<TZR_GuideLabel>();
    case ObjectTypeCode::SerialNumber:
        return std::make_unique<TZR_SerialNumber>();
    case ObjectTypeCode::ShapeTable:
        return std::make_unique<TZR_ShapeTable>();
    case ObjectTypeCode::Barcode: {
        auto barcode = std::make_unique<TZR_Barcode>();
        barcode->setCodeType(TZR_Barcode::Code39);
        barcode->setCaption(QStringLiteral("12345678"));
        return barcode;
    }
    case ObjectTypeCode::Barcode2D: {
        auto matrix = std::make_unique<TZR_2DBarcode>();
        matrix->setCaption(QStringLiteral("QUILL"));
        return matrix;
    }
    case ObjectTypeCode::Gradient:
        return std::make_unique<TZR_Gradient>();
    case ObjectTypeCode::WordArt:
        return std::make_unique<TZR_WordArt>();
    case ObjectTypeCode::DBImage:
        return std::make_unique<TZR_DBImage>();
    default:
        return std::make_unique<TZR_VantorShape>();
    }
}

// The line a box is typed in.
QLineEdit *lineOf(QWidget *box)
{
    // Returns the editable line inside a box: the box itself, a colour box's line, or an editable
    // combo's line; a combo that cannot be edited has no line edit, so it gives null, like any
    // other box.
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line;
    if (auto *colour = qobject_cast<PanelColourBox *>(box))
        return colour->line();
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    return nullptr;
}

} // namespace

// Drives the property panel of a real main window the fixture makes, checking each change through
// the saved file, the undo history, the panel's messages and focus.
class PropertyPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before every test function and every data row, so each starts from a fresh fixture.
    void init() { mFixture.reset(); }
    void valuesReachTheSavedDocument_data();
    void valuesReachTheSavedDocument();
    void mixedSelectionShowsWhatItShares();
    void changeIsOneUndoStep();
    void keyboardStepsWalksAndLeaves();
    void badValueIsRefusedInItsBox();
    void barcodeDataIsCheckedAsInItsDialog();
    void dockIsInTheViewMenuAndRemembered();
    void firstSizeFitsTheRowsInTheDock();
    void formatBarFollowsThePanel();
    void everyShownRowHasRoomKindAfterKind();

private:
    // Window activation is awaited because the focus checks only hold in an active window; false
    // means no window or no activation.
    bool start();
    LabelObject *add(ObjectTypeCode code, const QRect &bounds);
    void type(PanelField field, const QString &text);
    PropertyPanel &panel() { return *mWindow->propertyPanel(); }
    CellEditor &editor() { return mWindow->editing().editor(); }

    quilltest::EditorWindowFixture mFixture;
    std::unique_ptr<MainWindow> mWindow;
};

void PropertyPanelTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

bool PropertyPanelTest::start()
{
    mWindow = mFixture.window(QSize(1200, 900));
    if (!mWindow)
        return false;
    mWindow->activateWindow();
    return QTest::qWaitForWindowActive(mWindow.get());
}

LabelObject *PropertyPanelTest::add(ObjectTypeCode code, const QRect &bounds)
{
    std::unique_ptr<LabelObject> object = make(code);
    object->setBounds(bounds);
    // The object goes into the current cell, and selecting only it makes the panel show that
    // kind's rows.
    LabelObject *placed = mWindow->document().currentCellPanel()->addObject(std::move(object));
    editor().selectOnly(placed);
    return placed;
}

// Types into the row's box as a user does: focus, replace the text, Enter.
void PropertyPanelTest::type(PanelField field, const QString &text)
{
    // Fails at once if the field has no line to type into or the line is hidden.
    QLineEdit *line = lineOf(panel().box(field));
    QVERIFY(line);
    QVERIFY(line->isVisible());
    line->setFocus();
    line->selectAll();
    // keyClicks sends Latin-1 only; Korean arrives as an input method commits it.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(line, &commit);
    // Return commits the text, as Enter would.
    QTest::keyClick(line, Qt::Key_Return);
}

void PropertyPanelTest::valuesReachTheSavedDocument_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<PanelField>("field");
    QTest::addColumn<QVariant>("input"); // text typed; int chosen; bool ticked
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("stored");
    // Each row gives an object kind, the panel field, the input, the property name read back from
    // the saved object and the value expected there.
    const auto row = [](const char *name, ObjectTypeCode kind, PanelField field, QVariant input,
                        const char *property, QVariant stored) {
        QTest::newRow(name) << int(kind) << field << input << QString::fromLatin1(property) << stored;
    };
    using T = ObjectTypeCode;
    const auto s = [](const char *text) { return QVariant(QString::fromUtf8(text)); };
    // Lengths are typed in millimetres and stored in pixels at about 3.78 per millimetre: 10 mm
    // gives 37.8, stored as 38.
    row("shape x", T::VantorShape, F::Left, s("10"), "Left", 38);
    // Negative and fractional values are accepted: -2.5 mm gives -9.45, stored as -9.
    row("shape y", T::VantorShape, F::Top, s("-2.5"), "Top", -9);
    row("shape width", T::VantorShape, F::Width, s("20"), "Width", 76);
    // A comma is taken as the decimal mark: 7,9 mm gives 29.9, stored as 30.
    row("shape height", T::VantorShape, F::Height, s("7,9"), "Height", 30);
    row("shape kind", T::VantorShape, F::ShapeKind, 7, "Shape", 7);
    row("shape line width", T::VantorShape, F::LineWidth, s("3"), "Pen.Width", 3);
    // Colours are stored with red in the low byte, so #0000ff becomes 0xFF0000.
    row("shape line colour", T::VantorShape, F::LineColour, s("#0000ff"), "Pen.Color", 0xFF0000);
    row("shape fill", T::VantorShape, F::FillColour, s("#00ff00"), "Brush.Color", 0x00FF00);
    row("shape line style", T::VantorShape, F::LineStyle, 2, "Pen.Style", 2);
    row("text turn", T::TextEdit, F::Turn, 90, "Angle", 90);
    row("text font size", T::TextEdit, F::FontSize, s("20"), "ImsiFontSize", 20.0);
    row("text font", T::TextEdit, F::FontName, s("Noto Sans CJK KR"), "Font.Name",
        s("Noto Sans CJK KR"));
    // Bold is bit 1 of Font.Style; the check below masks the style with the expected bits, so
    // other style bits do not matter.
    row("text bold", T::TextEdit, F::Bold, true, "Font.Style", 1);
    // A colour name is accepted as well as #rrggbb; red stored low-byte first is 0x0000FF.
    row("text colour", T::TextEdit, F::FontColour, s("red"), "Font.Color", 0x0000FF);
    row("text centred", T::TextEdit, F::Alignment, 2, "AlignMent", 2);
    row("text wrap", T::TextEdit, F::WordWrap, true, "WordWrapTF", true);
    // Ticking the frame clears Transparent: the stored value is the inverse of the tick.
    row("text frame", T::TextEdit, F::Frame, true, "Transparent", false);
    row("text shrink", T::TextEdit, F::ShrinkToFit, true, "ShrinkToFit", true);
    row("field wrap", T::GuideLabel, F::WordWrap, true, "WordWrap", true);
    row("field shrink", T::GuideLabel, F::ShrinkToFit, true, "ShrinkToFit", true);
    row("field", T::GuideLabel, F::FieldName, s("이름"), "FieldName", s("이름"));
    row("honorific", T::GuideLabel, F::Honorific, s(" 귀하"), "ADDHono", s(" 귀하"));
    row("number format", T::GuideLabel, F::NumberFormat, s("#,##0원"), "NumberFormat", s("#,##0원"));
    row("field italic", T::GuideLabel, F::Italic, true, "Font.Style", 2);
    row("serial end", T::SerialNumber, F::SerialEnd, s("500"), "EndNum", 500);
    row("serial prefix", T::SerialNumber, F::SerialPrefix, s("No."), "Prefix", s("No."));
    row("serial turn", T::SerialNumber, F::Turn, 270, "Escapement", 270);
    row("table rows", T::ShapeTable, F::TableRows, s("5"), "Rows", 5);
    row("table columns", T::ShapeTable, F::TableColumns, s("4"), "Columns", 4);
    row("barcode data", T::Barcode, F::BarcodeData, s("QUILL-1"), "Caption", s("QUILL-1"));
    row("barcode kind", T::Barcode, F::BarcodeKind, 9, "CodeType", 9); // Code 128
    row("barcode field", T::Barcode, F::FieldName, s("상품코드"), "FieldName", s("상품코드"));
    row("barcode text", T::Barcode, F::ShowText, false, "ShowText", false);
    row("2D data", T::Barcode2D, F::BarcodeData, s("QR 1234"), "Caption", s("QR 1234"));
    // The same byte order as the other colours: #112233 is stored as 0x332211.
    row("gradient end", T::Gradient, F::EndColour, s("#112233"), "GradientEndColor", 0x332211);
    row("gradient direction", T::Gradient, F::GradientDirection, 1, "GradientStyle", 1);
    row("word art text", T::WordArt, F::WordArtText, s("축 개업"), "Caption", s("축 개업"));
    row("picture proportional", T::DBImage, F::PictureProportional, true, "Proportional", true);
}

void PropertyPanelTest::valuesReachTheSavedDocument()
{
    QFETCH(int, kind);
    QFETCH(PanelField, field);
    QFETCH(QVariant, input);
    QFETCH(QString, property);
    QFETCH(QVariant, stored);
    QVERIFY(start());
    add(ObjectTypeCode(kind), QRect(20, 20, 80, 40));
    QWidget *box = panel().box(field);
    QVERIFY2(box->isVisible(), "the kind shows the row");
    // A tick box must start opposite to the wanted state, so one click near its left edge sets it.
    if (auto *check = qobject_cast<QCheckBox *>(box)) {
        QCOMPARE(check->isChecked(), !input.toBool()); // a click sets it
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    } else if (auto *combo = qobject_cast<QComboBox *>(box); combo && !combo->isEditable()) {
        const int index = combo->findData(input);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    } else {
        // Everything else, editable combos included, is typed and committed with Return.
        type(field, input.toString());
    }
    // No error may show and the document must be marked modified before it is saved.
    QCOMPARE(panel().errorText(), QString());
    QVERIFY(mWindow->document().isModified());

    // Saving and reading into a new document makes the check go through the file, not the object
    // in memory.
    const QString path = mFixture.dir.filePath(QStringLiteral("panel.qbl"));
    QVERIFY(saveDocument(mWindow->document(), path).ok());
    LabelDocument reread;
    QVERIFY(readDocument(reread, path).ok());
    // The only object added is the first in the reread cell.
    const LabelObject *object = reread.currentCellPanel()->object(0);
    QVERIFY(object);
    QVariant value = object->value(property);
    // Font.Style is a set of bits: only the expected ones are kept, so italic 2 is checked apart
    // from any other style.
    if (property == QStringLiteral("Font.Style"))
        value = value.toInt() & stored.toInt();
    // Integer expectations are compared as ints unless the property reads back as a string.
    if (stored.typeId() == QMetaType::Int && value.typeId() != QMetaType::QString)
        value = value.toInt();
    // The font size is expected as a double, so the read value is converted to one.
    if (stored.typeId() == QMetaType::Double)
        value = value.toDouble();
    QCOMPARE(value, stored);
}

void PropertyPanelTest::mixedSelectionShowsWhatItShares()
{
    QVERIFY(start());
    LabelObject *a = add(ObjectTypeCode::VantorShape, QRect(10, 20, 40, 20));
    LabelObject *b = add(ObjectTypeCode::TextEdit, QRect(60, 20, 80, 30));
    editor().selectOnly(a);
    editor().select(b, true);
    auto *x = qobject_cast<QLineEdit *>(panel().box(F::Left));
    auto *y = qobject_cast<QLineEdit *>(panel().box(F::Top));
    // Left shows empty because the shapes differ in it; Top shows 5.3 mm, the 20 pixels both
    // share.
    QCOMPARE(x->text(), QString());              // 10 and 60 pixels
    QCOMPARE(y->text(), QStringLiteral("5.3"));  // both 20
    QVERIFY(!panel().box(F::Text)->isVisible()); // the shape has no text
    QVERIFY(!panel().box(F::FillColour)->isVisible());
    QVERIFY(!panel().box(F::Order)->isEnabled()); // several objects have no one place
    QCOMPARE(panel().findChild<QLabel *>(QStringLiteral("panelTitle"))->text(),
             QStringLiteral("개체 2개"));
    // Leaving the empty box untouched changes nothing; a typed value goes to both.
    x->setFocus();
    y->setFocus();
    QVERIFY(!mWindow->document().isModified());
    // 5 mm gives 18.9 pixels, so both objects move to 19; the box then shows the shared value
    // again.
    type(F::Left, QStringLiteral("5"));
    QCOMPARE(a->bounds().left(), 19);
    QCOMPARE(b->bounds().left(), 19);
    QCOMPARE(x->text(), QStringLiteral("5.0"));
}

void PropertyPanelTest::changeIsOneUndoStep()
{
    QVERIFY(start());
    add(ObjectTypeCode::VantorShape, QRect(10, 20, 40, 20));
    type(F::Width, QStringLiteral("30"));
    // 30 mm gives 113.4 pixels, stored as 113.
    QCOMPARE(editor().selection().first()->bounds().width(), 113);
    QAction *undo = mWindow->actions().action(EditorCommand::Undo);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    const LabelObject *back = mWindow->document().currentCellPanel()->object(0);
    // Undo brings back the 40 pixel width, which the panel shows as 10.6 mm once the object is
    // selected again.
    QCOMPARE(back->bounds().width(), 40);
    editor().selectOnly(const_cast<LabelObject *>(back));
    QCOMPARE(qobject_cast<QLineEdit *>(panel().box(F::Width))->text(), QStringLiteral("10.6"));
}

void PropertyPanelTest::keyboardStepsWalksAndLeaves()
{
    QVERIFY(start());
    LabelObject *shape = add(ObjectTypeCode::VantorShape, QRect(10, 20, 40, 20)); // 5.3 mm high
    // Tab walks the boxes in their order.
    auto *x = qobject_cast<QLineEdit *>(panel().box(F::Left));
    x->setFocus();
    QVERIFY(x->hasFocus());
    QTest::keyClick(x, Qt::Key_Tab);
    QVERIFY(panel().box(F::Top)->hasFocus());
    QTest::keyClick(panel().box(F::Top), Qt::Key_Tab);
    QVERIFY(panel().box(F::Width)->hasFocus());
    auto *height = qobject_cast<QLineEdit *>(panel().box(F::Height));
    height->setFocus();
    // Three Up presses on the height box, each a step of one millimetre.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(height, Qt::Key_Up);
    // Each step is a millimetre from the value shown, kept exactly beside the nearest pixel:
    // 5.3 mm (20 px), 6.3, 7.3, 8.3 mm (31.4 px, 31 in the pixel field).
    QCOMPARE(height->text(), QStringLiteral("8.3"));
    QCOMPARE(shape->bounds().height(), 31);
    // The millimetre field keeps the exact 8.3 mm as 830 hundredths while the pixel height is
    // rounded.
    QCOMPARE(shape->boundsMm100()[3], 830);
    QAction *undo = mWindow->actions().action(EditorCommand::Undo);
    undo->trigger();
    QCOMPARE(mWindow->document().currentCellPanel()->object(0)->bounds().height(), 20);
    QVERIFY(!undo->isEnabled()); // the three steps were one
    // Escape gives the keys back to the work area.
    height->setFocus();
    QTest::keyClick(height, Qt::Key_Escape);
    QVERIFY(!height->hasFocus());
    // Either the work area or its viewport may hold the focus.
    QVERIFY(mWindow->workSpace()->hasFocus() || mWindow->workSpace()->viewport()->hasFocus());
}

void PropertyPanelTest::badValueIsRefusedInItsBox()
{
    QVERIFY(start());
    LabelObject *shape = add(ObjectTypeCode::VantorShape, QRect(10, 20, 40, 20));
    // Marking the history clean makes the later isModified check reflect only what the refused
    // value did.
    mWindow->history().setClean();
    type(F::Width, QStringLiteral("abc"));
    // The error names the field and asks for a number.
    QCOMPARE(panel().errorText(), QStringLiteral("너비 값에는 숫자를 입력하십시오."));
    auto *width = qobject_cast<QLineEdit *>(panel().box(F::Width));
    // The box keeps the focus and the bad text so the user can correct it, and the shape's width
    // stays 40 pixels.
    QVERIFY(width->hasFocus());
    QCOMPARE(width->text(), QStringLiteral("abc"));
    QCOMPARE(shape->bounds().width(), 40);
    QVERIFY(!mWindow->document().isModified());
    // Escape brings the shown value back.
    QTest::keyClick(width, Qt::Key_Escape);
    QCOMPARE(width->text(), QStringLiteral("10.6"));
    QCOMPARE(panel().errorText(), QString());
}

void PropertyPanelTest::barcodeDataIsCheckedAsInItsDialog()
{
    QVERIFY(start());
    // A 151 pixel wide Code 39 barcode over digits; its panel notice starts in the normal state.
    auto *barcode = static_cast<TZR_Barcode *>(add(ObjectTypeCode::Barcode, QRect(10, 10, 151, 60)));
    QCOMPARE(panel().noticeText(), QStringLiteral("정상"));
    // The error gives Code 39's allowed characters and length, and the barcode keeps its old data.
    type(F::BarcodeData, QStringLiteral("AB#12"));
    QCOMPARE(panel().errorText(), QStringLiteral("바코드로 만들 수 없는 값입니다. Code 39: 영문 "
                                                 "대문자, 숫자, 공백과 - . $ / + % (85자 이하)"));
    QCOMPARE(barcode->caption(), QStringLiteral("12345678"));
    // Escape drops the refused data before the width is changed.
    QTest::keyClick(lineOf(panel().box(F::BarcodeData)), Qt::Key_Escape);
    // Narrowed to 8 mm, the bars print thinner than a printer dot: the dialog's warning shows.
    type(F::Width, QStringLiteral("7.9"));
    QVERIFY(panel().noticeText().startsWith(QStringLiteral("정상\n")));
    QVERIFY(panel().noticeText().size() > 4);
    QVERIFY(panel().findChild<QLabel *>(QStringLiteral("panelNotice"))->isVisible());
    // The full dialog is one click away; a text box (typed in place) has no such button.
    auto *details = panel().findChild<QPushButton *>(QStringLiteral("panelDetails"));
    QVERIFY(details->isVisible());
    QTest::mouseClick(details, Qt::LeftButton);
    // The fixture counts the dialogs opened; the details button opened exactly one.
    QCOMPARE(mFixture.dialogs, 1);
    // Selecting a text box hides the details button.
    add(ObjectTypeCode::TextEdit, QRect(10, 100, 80, 30));
    QVERIFY(!details->isVisible());
}

void PropertyPanelTest::dockIsInTheViewMenuAndRemembered()
{
    QVERIFY(start());
    // The panel starts docked on the right, and its menu item follows whether it is shown.
    QCOMPARE(mWindow->dockWidgetArea(mWindow->propertyPanel()), Qt::RightDockWidgetArea);
    QAction *item = mWindow->actions().action(EditorCommand::ShowPropertyPanel);
    QCOMPARE(item->text(), QStringLiteral("속성 창"));
    QVERIFY(item->isChecked());
    QVERIFY(mWindow->propertyPanel()->close());
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(mWindow->propertyPanel()->isVisible());
    // Moving the dock to the left side, then closing and making the window again, checks that the
    // side is remembered.
    mWindow->addDockWidget(Qt::LeftDockWidgetArea, mWindow->propertyPanel());
    QVERIFY(mWindow->close());
    // The old window is destroyed before start makes a new one.
    mWindow.reset();
    QVERIFY(start());
    QCOMPARE(mWindow->dockWidgetArea(mWindow->propertyPanel()), Qt::LeftDockWidgetArea);
}

// On a first run the panel gets the larger share of the right side (the overview's sheet needs
// little) and every row of a text box lies inside the dock's width, wrapped if need be.
void PropertyPanelTest::firstSizeFitsTheRowsInTheDock()
{
    QVERIFY(start());
    add(ObjectTypeCode::TextEdit, QRect(20, 20, 80, 40));
    // The short wait lets the dock and panel layouts settle before sizes are read.
    QTest::qWait(50);
    auto *dock = mWindow->findChild<QDockWidget *>(QStringLiteral("OverviewDock"));
    QVERIFY(dock);
    QCOMPARE(mWindow->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    // The property panel must be taller than the overview dock beside it.
    QVERIFY2(panel().height() > dock->height(),
             qPrintable(QStringLiteral("panel %1, overview %2").arg(panel().height()).arg(dock->height())));
    auto *scroll = panel().findChild<QScrollArea *>(QStringLiteral("panelScroll"));
    QVERIFY(scroll);
    // Every visible box's right edge, mapped into the scroll area's viewport, must lie within the
    // viewport's width.
    const int right = scroll->viewport()->width();
    for (int i = 0; i < PanelFieldCount; ++i) {
        QWidget *box = panel().box(PanelField(i));
        if (!box->isVisible())
            continue;
        const QPoint end = box->mapTo(scroll->viewport(), QPoint(box->width(), 0));
        QVERIFY2(end.x() <= right, qPrintable(box->objectName()));
    }
}

// The format tool bar shows what the panel set: 13 pt bold typed and ticked there.
void PropertyPanelTest::formatBarFollowsThePanel()
{
    QVERIFY(start());
    add(ObjectTypeCode::TextEdit, QRect(20, 20, 80, 40));
    QAction *bold = mWindow->actions().action(EditorCommand::Bold);
    QVERIFY(!bold->isChecked());
    // The size is typed and bold is ticked in the panel; the tool bar's size box and bold action
    // must then show both.
    type(F::FontSize, QStringLiteral("13"));
    auto *check = qobject_cast<QCheckBox *>(panel().box(F::Bold));
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    QCOMPARE(panel().errorText(), QString());
    QCOMPARE(mWindow->actions().fontSizeBox()->currentText(), QStringLiteral("13"));
    QVERIFY(bold->isChecked());
}

// Selecting one kind after another, as a user goes through a label: every row the kind has is
// laid out with room to show it (a row shown again must not keep the height of a hidden one).
void PropertyPanelTest::everyShownRowHasRoomKindAfterKind()
{
    QVERIFY(start());
    using T = ObjectTypeCode;
    // The text box comes first and last, so its rows are checked again after other kinds have
    // hidden them.
    const T kinds[] = {T::TextEdit,  T::GuideLabel, T::SerialNumber, T::VantorShape, T::ShapeTable,
                       T::Barcode,   T::Barcode2D,  T::Gradient,    T::WordArt,
                       T::TextEdit};
    int step = 0;
    for (const T kind : kinds) {
        // Each new object lies 8 pixels right of the last; step counts the kinds added, for the
        // failure message.
        add(kind, QRect(20 + 8 * step++, 20, 150, 60));
        QTest::qWait(50);
        // Each row the kind has must be visible and at least as high as its minimum size hint.
        for (const PanelField field : PanelFields::fieldsOf(kind)) {
            QWidget *box = panel().box(field);
            QVERIFY(box->isVisible());
            QVERIFY2(box->height() >= box->minimumSizeHint().height() && box->height() > 0,
                     qPrintable(QStringLiteral("%1 after %2 kinds: %3 is %4 pixels high")
                                    .arg(int(kind)).arg(step).arg(box->objectName())
                                    .arg(box->height())));
        }
    }
    // The window is destroyed at the end of this test, not left for the next fixture reset.
    mWindow.reset();
}

QTEST_MAIN(PropertyPanelTest)
#include "tst_propertypanel.moc"
