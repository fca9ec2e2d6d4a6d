// "크기에 맞게 줄이기" in the real main window: the Format menu and the pop-up menu turn a text
// box's or a field label's shrinking on and off and choose its smallest size, each one undo
// step, and the menus show the selected object's setting. A text cut even at the smallest size
// is marked in the work area, said in the status bar and counted when printed.
#include "editor/MainWindow.h"
#include "MainWindowFixture.h"

#include "document/DocumentFile.h"
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/ContextMenuKinds.h"
#include "editor/ZR_WorkSpace.h"
#include "editing/SelectionMenu.h"
#include "objects/ObjectClasses.h"
#include "objects/ShrinkToFit.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"
#include "print/PrintServices.h"
#include "printing/SheetSink.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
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

void setText(LabelObject &object, const QString &text)
{
    if (auto *box = dynamic_cast<TZR_TextEdit *>(&object)) {
        box->setWwfMemo({text});
        box->setWwtMemo({text});
    } else {
        static_cast<TZR_GuideLabel &>(object).setCaption(text);
    }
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
    void cutTextIsMarkedToldAndCounted_data();
    void cutTextIsMarkedToldAndCounted();

private:
    std::unique_ptr<MainWindow> window();
    LabelObject *place(MainWindow &w, const QString &kind);

    quilltest::MainWindowFixture mFixture;
    int mSheets = 0;
};

void ShrinkToFitMenusTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void ShrinkToFitMenusTest::init()
{
    mFixture.reset();
    mSheets = 0;
}

std::unique_ptr<MainWindow> ShrinkToFitMenusTest::window()
{
    std::optional<EditorEnvironment> env = mFixture.environment();
    if (!env)
        return nullptr;
    quilltest::MainWindowFixture::printToCountingOffice(*env, mSheets);
    auto w = quilltest::MainWindowFixture::show(*env);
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
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("property"); // the setting the command turns on
    const auto row = [](const char *name, const char *kind, EditorCommand command,
                        const char *caption, const char *property) {
        QTest::newRow(name) << QString::fromUtf8(kind) << int(command) << QString::fromUtf8(caption)
                            << QString::fromLatin1(property);
    };
    row("text box", "text box", EditorCommand::ShrinkToFit, "크기에 맞게 줄이기", "ShrinkToFit");
    row("field label", "field label", EditorCommand::ShrinkToFit, "크기에 맞게 줄이기", "ShrinkToFit");
    row("text box wraps", "text box", EditorCommand::WordWrap, "자동 줄바꿈", "WordWrapTF");
    row("field label wraps", "field label", EditorCommand::WordWrap, "자동 줄바꿈", "WordWrap");
}

void ShrinkToFitMenusTest::menuTurnsItOnAndUndoTurnsItOff()
{
    QFETCH(QString, kind);
    QFETCH(int, command);
    QFETCH(QString, caption);
    QFETCH(QString, property);
    auto w = window();
    QVERIFY(w);
    place(*w, kind);
    LabelCell *cell = w->document().currentCellPanel();
    const auto isOn = [cell, property] { return cell->object(0)->value(property).toBool(); };

    // The Format menu and the object's own pop-up menu hold the entry under its own caption.
    QMenu *format = w->menuBar()->findChild<QMenu *>(QStringLiteral("FormatMenu"));
    QVERIFY(format);
    QAction *toggle = w->actions().action(EditorCommand(command));
    QVERIFY(actionsOf(format).contains(toggle));
    QMenu *popup = w->actions().contextMenu(
        contextMenuFor(selectionMenu(w->editing().editor().selection().objects())));
    QVERIFY(popup);
    QVERIFY(popup->actions().contains(toggle));
    QCOMPARE(toggle->text(), caption);
    QVERIFY(toggle->isEnabled());
    QVERIFY(!toggle->isChecked());

    toggle->trigger();
    QVERIFY(isOn());
    QVERIFY(toggle->isChecked());
    QVERIFY(w->document().isModified());
    // The box keeps its size: the text shrinks or wraps instead.
    QCOMPARE(cell->object(0)->bounds(), QRect(20, 20, 60, 30));

    // One step: undo turns it off, redo on again; the menu follows.
    QAction *undo = w->actions().action(EditorCommand::Undo);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QVERIFY(!isOn());
    w->editing().editor().selectOnly(cell->object(0));
    QVERIFY(!toggle->isChecked());
    w->actions().action(EditorCommand::Redo)->trigger();
    QVERIFY(isOn());

    // Off again through the menu.
    w->editing().editor().selectOnly(cell->object(0));
    QVERIFY(toggle->isChecked());
    toggle->trigger();
    QVERIFY(!isOn());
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

void ShrinkToFitMenusTest::cutTextIsMarkedToldAndCounted_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text box") << QStringLiteral("text box");
    QTest::newRow("field label") << QStringLiteral("field label");
}

void ShrinkToFitMenusTest::cutTextIsMarkedToldAndCounted()
{
    QFETCH(QString, kind);
    auto w = window();
    QVERIFY(w);
    LabelObject *object = place(*w, kind); // 60 x 30 pixels: the address cannot fit at 6 points
    w->actions().action(EditorCommand::ShrinkToFit)->trigger();
    // Unselected, so that no grip hides the corner.
    w->editing().editor().clearSelection();
    TZR_WorkSpace *view = w->workSpace();
    auto *status = w->findChild<QLabel *>(QStringLiteral("StatusCutText"));
    QVERIFY(status);
    const auto corner = [&] {
        const QImage shot = view->viewport()->grab().toImage();
        return shot.pixel(view->mapRectFromCell(object->bounds()).bottomRight() - QPoint(1, 1));
    };

    QCOMPARE(corner(), qRgb(255, 0, 0)); // the overflow mark
    QCOMPARE(view->cutTexts().size(), 1);
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), QStringLiteral("가장 작은 크기에서도 글자가 잘립니다"));
    // Printing says how many labels were cut (one cell holds the object).
    w->actions().action(EditorCommand::Print)->trigger();
    QVERIFY(mSheets > 0);
    QVERIFY2(mFixture.messages.join(u'\n').contains(QStringLiteral("라벨 1장의 글자가 잘려")),
             qPrintable(mFixture.messages.join(u'\n')));

    // A text that fits at some size: no mark, no line, nothing told.
    setText(*object, QStringLiteral("서울"));
    w->document().notifyChanged();
    QVERIFY(corner() != qRgb(255, 0, 0));
    QVERIFY(view->cutTexts().isEmpty());
    QVERIFY(!status->isVisible());
    mFixture.messages.clear();
    w->actions().action(EditorCommand::Print)->trigger();
    QVERIFY2(!mFixture.messages.join(u'\n').contains(QStringLiteral("잘려")), qPrintable(mFixture.messages.join(u'\n')));
}

QTEST_MAIN(ShrinkToFitMenusTest)
#include "tst_shrinktofit.moc"
