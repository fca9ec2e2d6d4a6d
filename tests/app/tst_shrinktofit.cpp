// "크기에 맞게 줄이기" in the real main window: the Format menu and the pop-up menu turn a text
// box's or a field label's shrinking on and off and choose its smallest size, each one undo
// step, and the menus show the selected object's setting.
#include "editor/MainWindow.h"
#include "MainWindowFixture.h"

#include "document/DocumentFile.h"
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "objects/ObjectClasses.h"
#include "objects/ShrinkToFit.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace quill;

namespace {

std::unique_ptr<LabelObject> makeObject(const QString &kind)
{
    std::unique_ptr<LabelObject> object;
    if (kind == u"text box") {
        auto box = std::make_unique<TZR_TextEdit>();
        box->setWwfMemo({QStringLiteral("서울특별시 강남구 테헤란로 152")});
        box->setWwtMemo(box->wwfMemo());
        object = std::move(box);
    } else if (kind == u"field label") {
        auto label = std::make_unique<TZR_GuideLabel>();
        label->setCaption(QStringLiteral("서울특별시 강남구 테헤란로 152"));
        object = std::move(label);
    } else {
        object = std::make_unique<TZR_VantorShape>();
    }
    object->setBounds(QRect(20, 20, 60, 30));
    return object;
}

// Every action of a menu and its submenus.
QList<QAction *> actionsOf(const QMenu *menu)
{
    QList<QAction *> all;
    for (QAction *a : menu->actions()) {
        all << a;
        if (a->menu())
            all << actionsOf(a->menu());
    }
    return all;
}

} // namespace

class ShrinkToFitMenusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void menuTurnsItOnAndUndoTurnsItOff_data();
    void menuTurnsItOnAndUndoTurnsItOff();
    void smallestSizeIsOneStepAndSaved();
    void onlyForTextBoxesAndFieldLabels();

private:
    std::unique_ptr<MainWindow> window();
    LabelObject *place(MainWindow &w, const QString &kind);

    quilltest::MainWindowFixture mFixture;
};

void ShrinkToFitMenusTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void ShrinkToFitMenusTest::init()
{
    mFixture.reset();
}

std::unique_ptr<MainWindow> ShrinkToFitMenusTest::window()
{
    auto w = mFixture.window();
    if (!w)
        return nullptr;
    // Changes of properties are undo steps when the settings ask for it (off by default).
    w->history().setFlags({true, true, true});
    return w;
}

LabelObject *ShrinkToFitMenusTest::place(MainWindow &w, const QString &kind)
{
    LabelObject *object = w.document().currentCellPanel()->addObject(makeObject(kind));
    w.editing().editor().selectOnly(object);
    return object;
}

void ShrinkToFitMenusTest::menuTurnsItOnAndUndoTurnsItOff_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text box") << QStringLiteral("text box");
    QTest::newRow("field label") << QStringLiteral("field label");
}

void ShrinkToFitMenusTest::menuTurnsItOnAndUndoTurnsItOff()
{
    QFETCH(QString, kind);
    auto w = window();
    QVERIFY(w);
    place(*w, kind);
    LabelCell *cell = w->document().currentCellPanel();

    // The Format menu holds the entry under its own caption.
    QMenu *format = w->menuBar()->findChild<QMenu *>(QStringLiteral("FormatMenu"));
    QVERIFY(format);
    QAction *toggle = w->actions().action(EditorCommand::ShrinkToFit);
    QVERIFY(actionsOf(format).contains(toggle));
    QCOMPARE(toggle->text(), QStringLiteral("크기에 맞게 줄이기"));
    QVERIFY(toggle->isEnabled());
    QVERIFY(!toggle->isChecked());

    toggle->trigger();
    QVERIFY(shrinksToFit(*cell->object(0)));
    QVERIFY(toggle->isChecked());
    QVERIFY(w->document().isModified());
    // The box keeps its size: the text shrinks instead.
    QCOMPARE(cell->object(0)->bounds(), QRect(20, 20, 60, 30));

    // One step: undo turns it off, redo on again; the menu follows.
    QAction *undo = w->actions().action(EditorCommand::Undo);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QVERIFY(!shrinksToFit(*cell->object(0)));
    w->editing().editor().selectOnly(cell->object(0));
    QVERIFY(!toggle->isChecked());
    w->actions().action(EditorCommand::Redo)->trigger();
    QVERIFY(shrinksToFit(*cell->object(0)));

    // Off again through the menu.
    w->editing().editor().selectOnly(cell->object(0));
    QVERIFY(toggle->isChecked());
    toggle->trigger();
    QVERIFY(!shrinksToFit(*cell->object(0)));
}

void ShrinkToFitMenusTest::smallestSizeIsOneStepAndSaved()
{
    auto w = window();
    QVERIFY(w);
    place(*w, QStringLiteral("field label"));
    LabelCell *cell = w->document().currentCellPanel();
    QAction *six = w->actions().action(EditorCommand::ShrinkMin6);
    QAction *eight = w->actions().action(EditorCommand::ShrinkMin8);
    QCOMPARE(eight->text(), QStringLiteral("8 포인트"));
    QVERIFY(six->isChecked()); // the default
    w->actions().action(EditorCommand::ShrinkToFit)->trigger();
    eight->trigger();
    QCOMPARE(smallestPoints(*cell->object(0)), 8.0);
    QVERIFY(eight->isChecked());

    w->actions().action(EditorCommand::Undo)->trigger();
    QCOMPARE(smallestPoints(*cell->object(0)), DefaultSmallestPoints);
    QVERIFY(shrinksToFit(*cell->object(0)));
    w->actions().action(EditorCommand::Redo)->trigger();
    QCOMPARE(smallestPoints(*cell->object(0)), 8.0);

    w->actions().action(EditorCommand::Save)->trigger();
    LabelDocument back;
    QVERIFY(readDocument(back, mFixture.savedFile()));
    const LabelCell *saved = back.cell(1, 1);
    QVERIFY(saved);
    QCOMPARE(saved->objectCount(), 1);
    QVERIFY(shrinksToFit(*saved->object(0)));
    QCOMPARE(smallestPoints(*saved->object(0)), 8.0);
}

void ShrinkToFitMenusTest::onlyForTextBoxesAndFieldLabels()
{
    auto w = window();
    QVERIFY(w);
    QAction *toggle = w->actions().action(EditorCommand::ShrinkToFit);
    QVERIFY(!toggle->isEnabled()); // nothing selected
    LabelObject *shape = place(*w, QStringLiteral("shape"));
    QVERIFY(!toggle->isEnabled());
    QVERIFY(!w->actions().action(EditorCommand::ShrinkMin8)->isEnabled());
    // A shape and a text box: the text box takes it, the shape has nothing to take.
    LabelObject *box = w->document().currentCellPanel()->addObject(makeObject(QStringLiteral("text box")));
    w->editing().editor().select(box, true);
    QVERIFY(toggle->isEnabled());
    toggle->trigger();
    QVERIFY(shrinksToFit(*box));
    QVERIFY(!shape->classInfo().find(QStringLiteral("ShrinkToFit")));

    // The pop-up menu of a text box holds the same entry.
    w->editing().editor().selectOnly(box);
    QMenu *popup = w->actions().contextMenu(EditorContextMenu::Default);
    QVERIFY(popup);
    QVERIFY(popup->actions().contains(toggle));
}

QTEST_MAIN(ShrinkToFitMenusTest)
#include "tst_shrinktofit.moc"
