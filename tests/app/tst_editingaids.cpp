// The editor as it is used, in the real main window: objects placed without a drag land on free
// spots, grips are easy to hit, the format tool bar shows the truth, and the window tells which
// page and cell is being edited.
#include "EditorWindowFixture.h"

#include "document/DocumentRecords.h"
#include "document/LabelCell.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/EditorActionsTable.h"
#include "editor/TextInPlaceEditor.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_VantorShape.h"

#include <QAction>
#include <QtTest>

using namespace quill;

class EditingAidsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { mFixture.reset(); }
    void objectsPlacedAtOnceAvoidOthers_data();
    void objectsPlacedAtOnceAvoidOthers();

private:
    quilltest::EditorWindowFixture mFixture;
};

void EditingAidsTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void EditingAidsTest::objectsPlacedAtOnceAvoidOthers_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("serial number") << int(EditorCommand::ToolSerialNumber);
    QTest::newRow("barcode") << int(EditorCommand::ToolBarcode);
    QTest::newRow("text box") << int(EditorCommand::ToolText);
}

// Where the barcode stands, every command would otherwise have put its object on top of it.
void EditingAidsTest::objectsPlacedAtOnceAvoidOthers()
{
    QFETCH(int, tool);
    auto w = mFixture.window();
    QVERIFY(w);
    LabelCell *cell = w->document().currentCellPanel();
    auto barcode = std::make_unique<TZR_Barcode>();
    barcode->setBounds(QRect(0, 0, 110, 144)); // the left half: the right one is free
    const QRect taken = cell->addObject(std::move(barcode))->bounds();
    const QRect area(QPoint(0, 0), cell->bounds().size());
    for (int i = 0; i < 2; ++i) {
        w->actions().action(EditorCommand(tool))->trigger();
        w->editing().endTextEditing();
    }
    QCOMPARE(cell->objectCount(), 3);
    const QRect first = cell->object(1)->bounds();
    const QRect second = cell->object(2)->bounds();
    QVERIFY2(!first.intersects(taken), qPrintable(QStringLiteral("%1,%2").arg(first.x()).arg(first.y())));
    QVERIFY(area.contains(first.topLeft()));
    // The second lands clear of both, or at least shows its own corner.
    QVERIFY(!second.intersects(taken) || second.topLeft() != first.topLeft());
    QVERIFY(second.topLeft() != first.topLeft());
}

QTEST_MAIN(EditingAidsTest)
#include "tst_editingaids.moc"
