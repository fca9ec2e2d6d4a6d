// New objects in the real main window land inside their cell, clear of the others where there
// is room, square when they are QR Codes; and typing in a text box stops its edit box at the
// cell's edges, wrapping the text there instead.
#include "EditorWindowFixture.h"

#include "datalists/DataListName.h"
#include "document/LabelCell.h"
#include "document/ObjectKinds.h"
#include "document/ZR_LabelSize.h"
#include "editor/DataListCommands.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/TextInPlaceEditor.h"
#include "editor/ZR_WorkSpace.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_TextEdit.h"

#include <QAction>
#include <QFile>
#include <QTextEdit>
#include <QtTest>

using namespace quill;
using quilltest::sendMouse;

namespace {

// A sheet of one cell, width x height millimetres.
TZR_LabelSize oneCell(double widthMm, double heightMm)
{
    TZR_LabelSize sheet;
    sheet.setWidth(widthMm / 25.4);
    sheet.setHeight(heightMm / 25.4);
    sheet.setRows(1);
    sheet.setColumns(1);
    sheet.setPageWidth(widthMm / 25.4);
    sheet.setPageHeight(heightMm / 25.4);
    sheet.setColor(0xFFFFFF);
    return sheet;
}

// The tool bar's command that makes objects of code.
EditorCommand toolFor(ObjectTypeCode code)
{
    for (const CommandSpec &spec : commandTable()) {
        if (spec.group == CommandGroup::Tool && spec.data != 0
            && objectTypeCodeFromValue(spec.data) == code)
            return spec.id;
    }
    return EditorCommand::ToolSelect;
}

QRect cellRect(const LabelCell &cell)
{
    return QRect(QPoint(0, 0), cell.bounds().size());
}

} // namespace

class PlaceInCellTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { mFixture.reset(); }
    void newObjectsLandInside_data();
    void newObjectsLandInside();
    void typingStopsAtTheCellsEdges_data();
    void typingStopsAtTheCellsEdges();

private:
    // A shown window with a new document of one cell, at 100 %.
    std::unique_ptr<MainWindow> windowOn(const QSizeF &cellMm)
    {
        auto w = mFixture.window();
        if (!w || !w->newDocument(oneCell(cellMm.width(), cellMm.height()))
            || !w->workSpace()->setZoom(100))
            return nullptr;
        return w;
    }
    // The text tool's box with its placeholder, typing ended.
    static void addText(MainWindow &w)
    {
        w.actions().action(toolFor(ObjectTypeCode::TextEdit))->trigger();
        w.editing().endTextEditing();
    }
    static void drag(MainWindow &w, const QPoint &from, const QPoint &to)
    {
        QWidget *viewport = w.workSpace()->viewport();
        const QPoint a = quilltest::EditorWindowFixture::at(w, from);
        const QPoint b = quilltest::EditorWindowFixture::at(w, to);
        sendMouse(viewport, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
    }

    quilltest::EditorWindowFixture mFixture;
};

void PlaceInCellTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void PlaceInCellTest::newObjectsLandInside_data()
{
    QTest::addColumn<QSizeF>("cellMm");
    QTest::addColumn<QString>("before"); // what the cell holds first: "text", "frame" or ""
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("clear"); // the new object overlaps nothing

    const QSizeF wide(100, 60);
    const QSizeF address(63.5, 38.1);
    const QSizeF square(25.4, 25.4);
    QTest::newRow("barcode beside a text") << wide << "text" << "barcode tool" << true;
    // No room beside the text: not at the corner under the ruler, but inside the cell.
    QTest::newRow("barcode on a full address label") << address << "text" << "barcode tool"
                                                     << false;
    QTest::newRow("barcode in a small full cell") << square << "frame" << "barcode tool" << false;
    QTest::newRow("text box in a small cell") << square << "" << "text tool" << true;
    QTest::newRow("QR from the manager into a 25.4 mm cell") << square << "" << "QR sent" << true;
    QTest::newRow("QR from the manager beside a text") << wide << "text" << "QR sent" << true;
    QTest::newRow("QR drawn") << wide << "" << "QR drawn" << true;
}

void PlaceInCellTest::newObjectsLandInside()
{
    QFETCH(QSizeF, cellMm);
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(bool, clear);

    auto w = windowOn(cellMm);
    QVERIFY(w);
    LabelCell *cell = w->document().currentCellPanel();
    QVERIFY(cell);
    const QRect whole = cellRect(*cell);
    if (before == u"text")
        addText(*w);
    else if (before == u"frame")
        QVERIFY(w->editing().placeAt(ObjectTypeCode::VantorShape, 6, whole));
    const int count = cell->objectCount();

    ObjectTypeCode made = ObjectTypeCode::Barcode;
    if (action == u"barcode tool") {
        w->actions().action(toolFor(ObjectTypeCode::Barcode))->trigger();
    } else if (action == u"text tool") {
        made = ObjectTypeCode::TextEdit;
        addText(*w);
    } else if (action == u"QR sent") {
        made = ObjectTypeCode::Barcode2D;
        const QString list = mFixture.dir.filePath(QStringLiteral("codes.csv"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("이름,코드\n홍길동,A-1234\n");
        file.close();
        w->dataListCommands().takeBarcodeSend(
            BarcodeSendResult{{list, QString()}, QStringLiteral("2D"), 0, QStringLiteral("코드")});
    } else if (action == u"QR drawn") {
        made = ObjectTypeCode::Barcode2D;
        w->actions().action(toolFor(ObjectTypeCode::Barcode2D))->trigger();
        drag(*w, QPoint(30, 20), QPoint(150, 80));
    }

    QCOMPARE(cell->objectCount(), count + 1);
    const LabelObject *placed = cell->object(count);
    QCOMPARE(placed->typeCode(), made);
    const QRect bounds = placed->bounds();
    QVERIFY2(whole.contains(bounds), qPrintable(QStringLiteral("(%1, %2) %3 x %4")
                                                    .arg(bounds.x()).arg(bounds.y())
                                                    .arg(bounds.width()).arg(bounds.height())));
    // The corner under the ruler is where the old fallback left objects.
    QVERIFY(count == 0 || bounds.topLeft() != QPoint(0, 0));
    if (clear) {
        for (int i = 0; i < count; ++i)
            QVERIFY(!cell->object(i)->bounds().intersects(bounds));
    }
    if (made == ObjectTypeCode::Barcode2D)
        QCOMPARE(bounds.width(), bounds.height());
    if (action == u"QR drawn") // the longer side of the 120 x 60 drag
        QCOMPARE(bounds, QRect(30, 20, 120, 120));
}

void PlaceInCellTest::typingStopsAtTheCellsEdges_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("wordWrap"); // the box wraps before the typing
    QTest::newRow("100 %") << 100 << false;
    QTest::newRow("200 %") << 200 << false;
    QTest::newRow("a box that wraps already") << 100 << true;
}

void PlaceInCellTest::typingStopsAtTheCellsEdges()
{
    QFETCH(int, zoom);
    QFETCH(bool, wordWrap);
    auto w = windowOn(QSizeF(63.5, 38.1));
    QVERIFY(w);
    QVERIFY(w->workSpace()->setZoom(zoom));
    LabelCell *cell = w->document().currentCellPanel();
    const QRect whole = cellRect(*cell);
    TextInPlaceEditor &typing = w->editing().textEditor();
    w->actions().action(toolFor(ObjectTypeCode::TextEdit))->trigger();
    QVERIFY(typing.isEditing());
    TZR_TextEdit *box = typing.box();
    box->setWordWrapTF(wordWrap);
    w->editing().endTextEditing();
    w->editing().editText(box, false);
    auto *edit = qobject_cast<QTextEdit *>(typing.editWidget());
    QVERIFY(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);

    // The cell's right and bottom edges on the viewport; the edit box's frame reaches a pixel
    // past the box on either side.
    const QRect onScreen = w->workSpace()->mapBoxFromCell(whole);
    const QString line = QStringLiteral("Seoul Gangnam-gu Teheran-ro 123 Quill Building 4F Sales");
    for (const QChar c : line) {
        QTest::keyClicks(edit, QString(c));
        QVERIFY(edit->geometry().right() <= onScreen.right() + 1);
    }
    // Many lines: the edit box grows down to the bottom edge and no further.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("%1").arg(i));
        QVERIFY(edit->geometry().bottom() <= onScreen.bottom() + 1);
    }
    QVERIFY(edit->geometry().right() >= onScreen.right() - 1); // it did reach the edge
    w->editing().endTextEditing();

    // Everything typed is kept, wrapped at the width that reaches the edge.
    QStringList typed{line};
    for (int i = 0; i < 8; ++i)
        typed << QString::number(i);
    QCOMPARE(box->wwfMemo(), typed);
    QVERIFY(box->wordWrapTF());
    QVERIFY(box->wwtMemo().size() > typed.size());
    QCOMPARE(box->wwtMemo().mid(0, box->wwtMemo().size() - 8).join(QString()), line);
    QVERIFY(box->bounds().right() <= whole.right());
    QVERIFY(box->bounds().left() >= 0);
}

QTEST_MAIN(PlaceInCellTest)
#include "tst_placeincell.moc"
