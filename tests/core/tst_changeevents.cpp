// The typed change events of a document: which commands announce what, in which order, with
// the "about to" events while the old state is still there.
#include "TestLabelObjects.h"

#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "editing/CellEditor.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quill;
using namespace quill::testing;
using namespace Qt::StringLiterals;

namespace {

// Formats an event as Name{page,cell}. For example, a PagesChanged event for page 3, cell 0
// becomes "PagesChanged{3,0}". Whole sequences can then be compared as string lists, and a
// mismatch prints readably.
QString text(const ChangeEvent &event)
{
    return QStringLiteral("%1{%2,%3}")
        .arg(QString::fromLatin1(changeEventName(event.type)))
        .arg(event.page)
        .arg(event.cell);
}

} // namespace

// Each test starts from the fixture built in init, which records every documentChanged event as
// text in mEvents. The test slots then check the order of those strings or probe the document from
// inside their own listeners.
class TestChangeEvents : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerStandInClasses(); }
    void init();
    void cleanup();

    void commandsAnnounceInOrder_data();
    void commandsAnnounceInOrder();
    void aboutToComesWhileTheOldStateIsThere();
    void swapAnnouncesAroundTheExchange();

private:
    // Both the history and the editor are given this folder's path as their working path.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<LabelDocument> mDoc;
    std::unique_ptr<EditHistory> mHistory;
    std::unique_ptr<CellEditor> mEditor;
    // Textual log of the events raised after init, in the order they arrived.
    QStringList mEvents;
};

// Two pages; cell 1 of page 2 is current, holds one object, and it is selected.
void TestChangeEvents::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mDoc = std::make_unique<LabelDocument>();
    QVERIFY(mDoc->newDocument(sheet2x3()).ok());
    mHistory = std::make_unique<EditHistory>(mDir->path());
    mHistory->setDocument(mDoc.get());
    // The editor keeps a reference to the document and a pointer to the history, so both must
    // outlive it; cleanup therefore resets the editor first.
    mEditor = std::make_unique<CellEditor>(*mDoc, mHistory.get(), mDir->path());
    QVERIFY(mEditor->addPage());
    // selectCell takes the cell number first and the page second, while cell() and the event text
    // give the page first. Here, page 2, cell 1 becomes current.
    QVERIFY(mDoc->selectCell(1, 2));
    QVERIFY(mEditor->place(makeObject(ObjectTypeCode::VantorShape, QRect(10, 20, 30, 40),
                                      QStringLiteral("a"))));
    // Selects the one placed object, which the "an edit" row deletes and which the selection
    // checks later expect to be cleared.
    mEditor->selectAll();
    // The log is cleared and the recorder connected only now, so the events of addPage, selectCell
    // and place during setup are not counted.
    mEvents.clear();
    connect(mDoc.get(), &LabelDocument::documentChanged, this,
            [this](const ChangeEvent &event) { mEvents << text(event); });
}

void TestChangeEvents::cleanup()
{
    // Reverse order of construction: the editor uses the history and the document, and the history
    // holds the document, so each goes before what it points at.
    mEditor.reset();
    mHistory.reset();
    mDoc.reset();
    mDir.reset();
}

void TestChangeEvents::commandsAnnounceInOrder_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");
    // Master apply raises one CellsReplaced carrying 0,0 rather than a page and cell. Its undo is
    // announced around the current cell, page 2, cell 1.
    QTest::newRow("master apply") << u"masterApply"_s << QStringList{u"CellsReplaced{0,0}"_s};
    QTest::newRow("undo of master apply")
        << u"masterApply,undo"_s
        << QStringList{u"CellsReplaced{0,0}"_s, u"CellAboutToBeReplaced{2,1}"_s, u"CellsReplaced{2,1}"_s};
    // Deleting the page whose cell is current first leaves that cell, then announces the removal,
    // then the page list change, and only then moves the current cell to page 1, cell 1.
    QTest::newRow("page delete")
        << u"deletePage"_s
        << QStringList{u"CellAboutToBeLeft{2,1}"_s, u"PageAboutToBeRemoved{2,0}"_s,
                       u"PagesChanged{2,0}"_s, u"CurrentCellChanged{1,1}"_s};
    // The first four events are the delete's own. The undo then brackets the page's return with
    // leaving page 1, cell 1 and coming back to page 2, cell 1.
    QTest::newRow("undo of a page delete")
        << u"deletePage,undo"_s
        << QStringList{u"CellAboutToBeLeft{2,1}"_s, u"PageAboutToBeRemoved{2,0}"_s,
                       u"PagesChanged{2,0}"_s, u"CurrentCellChanged{1,1}"_s,
                       u"CellAboutToBeReplaced{1,1}"_s, u"CellAboutToBeLeft{1,1}"_s,
                       u"PagesChanged{2,0}"_s, u"CurrentCellChanged{2,1}"_s, u"CellsReplaced{2,1}"_s};
    QTest::newRow("undo of a cell step")
        << u"undo"_s << QStringList{u"CellAboutToBeReplaced{2,1}"_s, u"CellsReplaced{2,1}"_s};
    QTest::newRow("redo") << u"undo,redo"_s
                          << QStringList{u"CellAboutToBeReplaced{2,1}"_s, u"CellsReplaced{2,1}"_s,
                                         u"CellAboutToBeReplaced{2,1}"_s, u"CellsReplaced{2,1}"_s};
    QTest::newRow("an edit") << u"delete"_s << QStringList{u"ObjectsChanged{2,1}"_s};
    QTest::newRow("another cell")
        << u"show3"_s << QStringList{u"CellAboutToBeLeft{2,1}"_s, u"CurrentCellChanged{2,3}"_s};
    QTest::newRow("page add") << u"addPage"_s << QStringList{u"PagesChanged{3,0}"_s};
    // The turn itself raises only SheetChanged. Its undo wraps the sheet change in the replace
    // pair for the current cell.
    QTest::newRow("sheet turn and its undo")
        << u"turn,undo"_s
        << QStringList{u"SheetChanged{0,0}"_s, u"CellAboutToBeReplaced{2,1}"_s, u"SheetChanged{0,0}"_s,
                       u"CellsReplaced{2,1}"_s};
}

void TestChangeEvents::commandsAnnounceInOrder()
{
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    // The command column is a comma-separated list of steps run in order against the same fixture.
    // An unknown name fails, so a misspelt step in a data row cannot pass silently.
    for (const QString &part : command.split(u',')) {
        if (part == QLatin1String("masterApply"))
            QVERIFY(mEditor->masterApply().ok());
        else if (part == QLatin1String("undo"))
            mHistory->undo();
        else if (part == QLatin1String("redo"))
            mHistory->redo();
        else if (part == QLatin1String("deletePage"))
            QVERIFY(mEditor->deleteCurrentPage());
        else if (part == QLatin1String("addPage"))
            QVERIFY(mEditor->addPage());
        else if (part == QLatin1String("delete"))
            QVERIFY(mEditor->deleteSelection().ok());
        else if (part == QLatin1String("show3"))
            QVERIFY(mDoc->selectCell(3, 2));
        else if (part == QLatin1String("turn"))
            QVERIFY(mEditor->turnSheet(OrientationTurn::ToPortrait));
        else
            QFAIL("unknown command");
    }
    // The whole log is compared, so an extra, missing or reordered event fails the row.
    QCOMPARE(mEvents, expected);
}

// A listener of an "about to" event still finds what goes, and what it records there (typing
// committed) is part of the history before the change: undo then undoes that first.
void TestChangeEvents::aboutToComesWhileTheOldStateIsThere()
{
    // Taken before the delete so the listener can check that the very same cell object is still in
    // place while the event is raised.
    const LabelCell *leaving = mDoc->cell(2, 1);
    int seenObjects = -1;
    bool pageStillThere = false;
    connect(mDoc.get(), &LabelDocument::documentChanged, this, [&](const ChangeEvent &event) {
        if (event.type == ChangeEvent::Type::PageAboutToBeRemoved) {
            pageStillThere = mDoc->pageCount() == 2 && mDoc->cell(2, 1) == leaving;
            // event.page is the page being removed, so this counts the objects of its cell 1
            // before they go.
            seenObjects = mDoc->cell(event.page, 1)->objectCount();
        }
    });
    QVERIFY(mEditor->deleteCurrentPage());
    QVERIFY(pageStillThere);
    QCOMPARE(seenObjects, 1);
    QVERIFY(mEditor->selection().isEmpty()); // it held objects of the page that went

    // Work finished on "about to be replaced" is undone by that very undo, not lost under it.
    mHistory->undo();
    QVERIFY(mDoc->selectCell(1, 2));
    // Simulates typing that is committed when the cell is about to be replaced: the place call
    // adds a history step in the middle of the undo.
    QMetaObject::Connection typing = connect(
        mDoc.get(), &LabelDocument::documentChanged, this, [&](const ChangeEvent &event) {
            if (event.type == ChangeEvent::Type::CellAboutToBeReplaced)
                mEditor->place(makeObject(ObjectTypeCode::VantorShape, QRect(0, 0, 5, 5),
                                          QStringLiteral("typed")));
        });
    mHistory->undo();
    // Disconnected at once, so only this one undo's announcement places an object.
    disconnect(typing);
    QCOMPARE(mDoc->cell(2, 1)->objectCount(), 1); // "typed" recorded, then undone
    QCOMPARE(captionOf(mDoc->cell(2, 1)->object(0)), QStringLiteral("a"));
}

void TestChangeEvents::swapAnnouncesAroundTheExchange()
{
    // A fresh one-page document whose contents are exchanged with the fixture's two-page document.
    LabelDocument other;
    QVERIFY(other.newDocument(sheet2x3()).ok());
    // Start values that the expected results cannot take, so an event that never arrives fails the
    // comparisons.
    int pagesWhenAboutTo = 0;
    int stepsWhenReplaced = -1;
    connect(mDoc.get(), &LabelDocument::documentChanged, this, [&](const ChangeEvent &event) {
        if (event.type == ChangeEvent::Type::DocumentAboutToBeReplaced)
            pagesWhenAboutTo = mDoc->pageCount();
        if (event.type == ChangeEvent::Type::DocumentReplaced)
            stepsWhenReplaced = mHistory->documentStepCount();
    });
    mDoc->swapContents(other);
    // Two pages means the about-to event was raised while the fixture's own contents were still
    // there.
    QCOMPARE(pagesWhenAboutTo, 2);
    QCOMPARE(stepsWhenReplaced, 0); // the history let go before the views rebind
    QCOMPARE(mEvents.first(), QStringLiteral("DocumentAboutToBeReplaced{0,0}"));
    // After the exchange, page 1, cell 1 of the new contents is current.
    QVERIFY(mEvents.contains(QStringLiteral("DocumentReplaced{1,1}")));
    QVERIFY(mEditor->selection().isEmpty());
    QVERIFY(!mHistory->canUndo());
}

QTEST_GUILESS_MAIN(TestChangeEvents)
#include "tst_changeevents.moc"
