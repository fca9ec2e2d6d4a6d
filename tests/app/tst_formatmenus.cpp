// The format tool bar's line and font commands in the real main window: what the menus write
// into the document is what their captions say, the menus and colour buttons show the selected
// object, and the font dialog changes only what was changed in it.
#include "editor/MainWindow.h"
#include "MainWindowFixture.h"

#include "document/DocumentFile.h"
#include "document/DocumentRecords.h"
#include "document/LabelCell.h"
#include "document/StandardProperties.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "objects/ObjectClasses.h"
#include "document/ObjectPaint.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QAction>
#include <QtTest>

using namespace quill;

namespace {

enum class Kind { Rectangle, Line, Table, TextBox, FieldLabel };

// Builds a fresh object of the given kind that is not yet placed. Both shape kinds are the same
// class, told apart only by their shape value. Every kind ends with the same 120 x 60 bounds at
// (20, 20), so a test that adds two objects moves the second one itself.
std::unique_ptr<LabelObject> makeObject(Kind kind)
{
    std::unique_ptr<LabelObject> object;
    switch (kind) {
    case Kind::Rectangle: {
        auto shape = std::make_unique<TZR_VantorShape>();
        shape->setShape(mstRectangle);
        object = std::move(shape);
        break;
    }
    case Kind::Line: {
        auto shape = std::make_unique<TZR_VantorShape>();
        shape->setShape(mstDLine);
        object = std::move(shape);
        break;
    }
    case Kind::Table:
        object = std::make_unique<TZR_ShapeTable>();
        break;
    case Kind::TextBox: {
        auto box = std::make_unique<TZR_TextEdit>();
        box->setTransparent(false); // a frame to draw
        box->setWwfMemo({QStringLiteral("김민준")});
        object = std::move(box);
        break;
    }
    case Kind::FieldLabel:
        object = std::make_unique<TZR_GuideLabel>();
        break;
    }
    // This is set after the switch, so every kind gets the same placement whichever branch built
    // it.
    object->setBounds(QRect(20, 20, 120, 60));
    return object;
}

} // namespace

class FormatMenusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void lineStyleItemsSaveTheirPattern_data();
    void lineStyleItemsSaveTheirPattern();
    void lineMenusCheckTheSelectedPen_data();
    void lineMenusCheckTheSelectedPen();
    void fontDialogChangesOnlyWhatWasChanged();
    void colourButtonsShowTheSelection();

private:
    // Opens a main window on the fixture's environment, with the font dialog replaced by a hook.
    // It returns null when the fixture has no environment, and each test turns that into a failure
    // through QVERIFY.
    std::unique_ptr<MainWindow> window();
    // Adds the object to the current cell and makes it the only selection, so the format actions
    // act on it alone.
    LabelObject *place(MainWindow &w, Kind kind);

    quilltest::MainWindowFixture mFixture;
    // What the replaced font dialog answers for the font it is offered; null means the dialog is
    // cancelled.
    std::function<std::optional<QFont>(const QFont &)> mFontAnswer;
    // Every font the dialog was opened with, in order, so a test can see what the selection
    // offered it.
    QList<QFont> mFontsOffered;
};

void FormatMenusTest::initTestCase()
{
    // Registration happens once for the run, before any saved document is read back.
    registerDocumentClasses();
    registerObjectClasses();
}

void FormatMenusTest::init()
{
    // Each test starts from a reset fixture and a cancelling font dialog, so no answer or offered
    // font leaks from one test into the next.
    mFixture.reset();
    mFontAnswer = nullptr;
    mFontsOffered.clear();
}

std::unique_ptr<MainWindow> FormatMenusTest::window()
{
    std::optional<EditorEnvironment> env = mFixture.environment();
    if (!env)
        return nullptr;
    // The hook records the offered font before it answers, so the record grows even when the
    // dialog is cancelled.
    env->format.chooseFont = [this](const QFont &initial) -> std::optional<QFont> {
        mFontsOffered << initial;
        return mFontAnswer ? mFontAnswer(initial) : std::nullopt;
    };
    return mFixture.show(*env);
}

LabelObject *FormatMenusTest::place(MainWindow &w, Kind kind)
{
    LabelObject *object = w.document().currentCellPanel()->addObject(makeObject(kind));
    w.editing().editor().selectOnly(object);
    return object;
}

void FormatMenusTest::lineStyleItemsSaveTheirPattern_data()
{
    // The columns are plain ints: the enums are cast in here and back out in the test, so QTest
    // needs no metatype for them.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("saved");
    const struct {
        const char *name;
        Kind kind;
    } kinds[] = {{"rectangle", Kind::Rectangle}, {"line", Kind::Line}, {"table", Kind::Table},
                 {"text box", Kind::TextBox}, {"field label", Kind::FieldLabel}};
    // 실선 solid, 점선 dotted, 쇄선 dashed, in the document's own numbering.
    const struct {
        const char *name;
        EditorCommand item;
        TPenStyle saved;
    } items[] = {{"실선", EditorCommand::LineStyleSolid, psSolid},
                 {"점선", EditorCommand::LineStyleDot, psDot},
                 {"쇄선", EditorCommand::LineStyleDash, psDash}};
    // Every kind is crossed with every item, five kinds by three items, giving 15 rows named by
    // kind and item.
    for (const auto &k : kinds)
        for (const auto &i : items)
            QTest::addRow("%s %s", k.name, i.name) << int(k.kind) << int(i.item) << int(i.saved);
}

void FormatMenusTest::lineStyleItemsSaveTheirPattern()
{
    QFETCH(int, kind);
    QFETCH(int, item);
    QFETCH(int, saved);
    auto w = window();
    QVERIFY(w);
    LabelObject *object = place(*w, Kind(kind));
    // A style other than the one chosen, so that every item has something to change.
    object->setValue(QStringLiteral("Pen.Style"), int(saved == psDashDot ? psSolid : psDashDot));
    // No row saves psDashDot, so each row starts from dash-dot. The item must both change the
    // pattern and be left checked.
    w->actions().action(EditorCommand(item))->trigger();
    QVERIFY(w->actions().action(EditorCommand(item))->isChecked());
    // Save writes to the fixture's file. That file is read into a separate document, so the check
    // is on what was written and not on the live object.
    w->actions().action(EditorCommand::Save)->trigger();

    LabelDocument back;
    QVERIFY(readDocument(back, mFixture.savedFile()));
    // The object went onto the current cell panel of the fresh document, checked here as cell (1,
    // 1) holding nothing else.
    const LabelCell *cell = back.cell(1, 1);
    QVERIFY(cell);
    QCOMPARE(cell->objectCount(), 1);
    QCOMPARE(cell->object(0)->value(QStringLiteral("Pen.Style")).toInt(), saved);
}

void FormatMenusTest::lineMenusCheckTheSelectedPen_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("styleItem"); // -1: no style item checked
    QTest::addColumn<int>("widthItem");
    using C = EditorCommand;
    // Widths 1 to 4 each have an item of their own.
    QTest::newRow("rectangle dotted 3") << int(Kind::Rectangle) << int(psDot) << 3
                                        << int(C::LineStyleDot) << int(C::LineWidth3);
    QTest::newRow("line solid 1") << int(Kind::Line) << int(psSolid) << 1
                                  << int(C::LineStyleSolid) << int(C::LineWidth1);
    QTest::newRow("table dashed 2") << int(Kind::Table) << int(psDash) << 2
                                    << int(C::LineStyleDash) << int(C::LineWidth2);
    // Dash-dot has no style item, so all three style items must be unchecked. A width of 7 checks
    // only the custom width item.
    QTest::newRow("text box dash-dot 7") << int(Kind::TextBox) << int(psDashDot) << 7 << -1
                                         << int(C::LineWidthCustom);
    // A clear pen checks the no-line width item even though its width is 1, and it checks no style
    // item.
    QTest::newRow("field label clear") << int(Kind::FieldLabel) << int(psClear) << 1 << -1
                                       << int(C::LineWidthNone);
}

void FormatMenusTest::lineMenusCheckTheSelectedPen()
{
    QFETCH(int, kind);
    QFETCH(int, style);
    QFETCH(int, width);
    QFETCH(int, styleItem);
    QFETCH(int, widthItem);
    auto w = window();
    QVERIFY(w);
    auto made = makeObject(Kind(kind));
    made->setValue(QStringLiteral("Pen.Style"), style);
    made->setValue(QStringLiteral("Pen.Width"), width);
    // It is added without place(), so the pen is set before the first selection and the menu state
    // comes only from selecting.
    LabelObject *object = w->document().currentCellPanel()->addObject(std::move(made));
    // The menus start at 1 point and 쇄선; selecting the object brings them to its pen.
    w->editing().editor().selectOnly(object);
    EditorActions &a = w->actions();
    // Each item is compared with the one expected. At most one style item and exactly one width
    // item may be checked, and -1 leaves every style item expected unchecked.
    for (EditorCommand id : {EditorCommand::LineStyleSolid, EditorCommand::LineStyleDot,
                             EditorCommand::LineStyleDash})
        QCOMPARE(a.action(id)->isChecked(), int(id) == styleItem);
    for (EditorCommand id : {EditorCommand::LineWidthNone, EditorCommand::LineWidth1,
                             EditorCommand::LineWidth2, EditorCommand::LineWidth3,
                             EditorCommand::LineWidth4, EditorCommand::LineWidthCustom})
        QCOMPARE(a.action(id)->isChecked(), int(id) == widthItem);
}

void FormatMenusTest::fontDialogChangesOnlyWhatWasChanged()
{
    auto w = window();
    QVERIFY(w);
    LabelCell *cell = w->document().currentCellPanel();
    // The cast holds because makeObject builds a TZR_TextEdit for Kind::TextBox.
    auto *black = static_cast<TZR_TextEdit *>(cell->addObject(makeObject(Kind::TextBox)));
    black->setValue(QStringLiteral("Font.Color"), qint64(clBlack));
    black->setValue(QStringLiteral("Font.Style"), QVariant::fromValue<quint32>(fsItalic));
    auto blueMade = makeObject(Kind::TextBox);
    // Moved below the first box so the two boxes do not overlap.
    blueMade->setBounds(QRect(20, 100, 120, 60));
    auto *blue = cell->addObject(std::move(blueMade));
    blue->setValue(QStringLiteral("Font.Color"), qint64(0xFF0000)); // $00BBGGRR: blue
    // Both boxes are selected, black first. Passing true to select adds to the selection rather
    // than replacing it.
    w->editing().editor().selectOnly(black);
    w->editing().editor().select(blue, true);
    // Kept to show that the dialog's font name is not written over the box's own.
    const QString blackName = black->value(QStringLiteral("Font.Name")).toString();

    // The user makes the font bold in the dialog and leaves everything else.
    mFontAnswer = [](const QFont &initial) {
        QFont f = initial;
        f.setBold(true);
        return std::optional<QFont>(f);
    };
    // The dialog runs once for the whole selection, so exactly one font has been offered.
    w->actions().action(EditorCommand::FontDialog)->trigger();
    QCOMPARE(mFontsOffered.size(), 1);
    QVERIFY(mFontsOffered.first().italic()); // the dialog starts at the selection's style
    QVERIFY(w->document().isModified());
    // The two boxes keep their different colours, and neither takes the other's.
    QCOMPARE(black->value(QStringLiteral("Font.Color")).toLongLong(), qint64(clBlack));
    QCOMPARE(blue->value(QStringLiteral("Font.Color")).toLongLong(), qint64(0xFF0000));
    // Only bold was changed, so bold is added to each box's own style. Black keeps italic
    // (fsItalic | fsBold), and blue, which had no other flag, gets fsBold alone.
    QCOMPARE(black->value(QStringLiteral("Font.Style")).toUInt(), quint32(fsItalic | fsBold));
    QCOMPARE(blue->value(QStringLiteral("Font.Style")).toUInt(), quint32(fsBold));
    QCOMPARE(black->value(QStringLiteral("Font.Name")).toString(), blackName);
    // Neither size was changed, so the two sizes stay equal to each other.
    QCOMPARE(black->value(QStringLiteral("ImsiFontSize")).toDouble(),
             blue->value(QStringLiteral("ImsiFontSize")).toDouble());

    // A new size alone changes the size alone (on both: the dialog's size is the new one).
    mFontAnswer = [](const QFont &initial) {
        QFont f = initial;
        f.setPointSize(initial.pointSize() + 4);
        return std::optional<QFont>(f);
    };
    w->actions().action(EditorCommand::FontDialog)->trigger();
    QCOMPARE(mFontsOffered.size(), 2);
    // The second offered font reflects the selection after the bold change, and the hook returned
    // its point size plus 4. For example, 10 offered gives 14 on both boxes.
    const double chosen = mFontsOffered.last().pointSize() + 4;
    QCOMPARE(blue->value(QStringLiteral("ImsiFontSize")).toDouble(), chosen);
    QCOMPARE(black->value(QStringLiteral("ImsiFontSize")).toDouble(), chosen);
    QCOMPARE(black->value(QStringLiteral("Font.Color")).toLongLong(), qint64(clBlack));
    QCOMPARE(blue->value(QStringLiteral("Font.Color")).toLongLong(), qint64(0xFF0000));
    // The bold from the first round survives the size change.
    QCOMPARE(blue->value(QStringLiteral("Font.Style")).toUInt(), quint32(fsBold));
}

void FormatMenusTest::colourButtonsShowTheSelection()
{
    auto w = window();
    QVERIFY(w);
    EditorActions &a = w->actions();
    // Before anything is selected the font colour is black, as new text is.
    QCOMPARE(a.buttonColour(EditorCommand::FontColor), QColor(Qt::black));
    LabelCell *cell = w->document().currentCellPanel();
    LabelObject *text = cell->addObject(makeObject(Kind::TextBox));
    text->setValue(QStringLiteral("Font.Color"), qint64(0x00FF00)); // green
    auto shapeMade = makeObject(Kind::Rectangle);
    shapeMade->setBounds(QRect(20, 100, 60, 40));
    auto *shape = static_cast<TZR_VantorShape *>(cell->addObject(std::move(shapeMade)));
    shape->setPenColor(0x0000FF);   // red
    shape->setBrushColor(0xFF0000); // blue
    w->editing().editor().selectOnly(text);
    // The stored $00BBGGRR value is turned into the button's QColor: the low byte is red, the next
    // green and the high byte blue.
    QCOMPARE(a.buttonColour(EditorCommand::FontColor), QColor(0, 255, 0));
    w->editing().editor().selectOnly(shape);
    // 0x0000FF has only its low byte set, so the line button shows pure red. 0xFF0000 shows as
    // pure blue on the fill button.
    QCOMPARE(a.buttonColour(EditorCommand::LineColor), QColor(255, 0, 0));
    QCOMPARE(a.buttonColour(EditorCommand::FillColor), QColor(0, 0, 255));
}

QTEST_MAIN(FormatMenusTest)
#include "tst_formatmenus.moc"
