// The cell overview window: thumbnails, picking cells, page tabs, adding and deleting pages.
#include "editor/OverviewSheetView.h"
#include "editor/prvLabelWorkForm.h"

#include "document/EditHistory.h"
#include "document/LabelDocument.h"
#include "editing/CellEditor.h"
#include "editing/OverviewPlacement.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_VantorShape.h"
#include "CaptionFile.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;

namespace {

// rows x columns cells of 2 x 1 inches on a sheet with 0.25 inch margins and gaps.
TZR_LabelSize sheetOf(int rows, int columns, bool landscape = false)
{
    // Each column adds a 2 inch cell plus its 0.25 inch gap, after the 0.25 inch left margin. With
    // 3 columns the width is 0.25 + 3 × 2.25 = 7.0 inches. With 7 rows the height is 0.25 + 7 ×
    // 1.25 = 9.0 inches.
    TZR_LabelSize sheet;
    sheet.setWidth(2.0);
    sheet.setHeight(1.0);
    sheet.setRows(quint16(rows));
    sheet.setColumns(quint16(columns));
    sheet.setLeftMargin(0.25f);
    sheet.setTopMargin(0.25f);
    sheet.setHorizSpace(0.25f);
    sheet.setVertSpace(0.25f);
    const double width = 0.25 + columns * 2.25;
    const double height = 0.25 + rows * 1.25;
    // A landscape sheet is wider than high: give it room on the right.
    sheet.setPageWidth(landscape ? qMax(width, height + 1.0) : width);
    // A portrait page is made at least one inch taller than it is wide. For a 2 x 2 sheet, width
    // 4.75 and height 2.75, the page height becomes 5.75. A landscape 3 x 3 sheet, width 7.0 and
    // height 4.0, keeps width 7.0 because 4.0 + 1.0 is smaller.
    sheet.setPageHeight(landscape ? height : qMax(height, width + 1.0));
    sheet.setPaper(QStringLiteral("A4"));
    return sheet;
}

// Pen and brush colour 0 with a solid brush fill the rectangle completely. The thumbnail tests
// rely on this when they expect a grey value of exactly 0 inside it.
std::unique_ptr<TZR_VantorShape> blackBox(const QRect &bounds)
{
    auto shape = std::make_unique<TZR_VantorShape>();
    shape->setShape(mstRectangle);
    shape->setBounds(bounds);
    shape->setPenColor(0);
    shape->setBrushColor(0);
    shape->setBrushStyle(0); // bsSolid
    return shape;
}

// Members are built in declaration order. The editor needs document and history to exist before
// it, so they must stay declared above it.
struct Fixture {
    CaptionFile captions{quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
    LabelDocument document;
    QStringList questions;
    bool answer = true;
    EditHistory history;
    CellEditor editor{document, &history, QString()};
    std::unique_ptr<TprvLabelWorkForm> form;
    // Counted from CellAboutToBeLeft events on documentChanged. The tests compare it before and
    // after an action to see whether editing of the current cell was ended.
    int leaves = 0; // the document announced that the current cell is about to be left

    explicit Fixture(const TZR_LabelSize &sheet)
    {
        document.newDocument(sheet);
        history.setDocument(&document);
        WorkAreaPrompts prompts;
        // Each question is recorded as "caption|text". The reply is the current value of answer,
        // which a test can switch between prompts.
        prompts.askYesNo = [this](QWidget *, const QString &caption, const QString &text) {
            questions << caption + u'|' + text;
            return answer;
        };
        // The form is created only after newDocument has given the document its sheet, so its
        // first layout already has the cells.
        form = std::make_unique<TprvLabelWorkForm>(&document, captions, prompts);
        form->setEditor(&editor);
        QObject::connect(&document, &LabelDocument::documentChanged,
                         [this](const ChangeEvent &event) {
                             if (event.type == ChangeEvent::Type::CellAboutToBeLeft)
                                 ++leaves;
                         });
        // Showing the form at a fixed size gives the view real geometry, so cellRects and mouse
        // clicks land on laid-out cells.
        form->resize(360, 460);
        form->show();
    }
    OverviewSheetView &view() { return *form->sheetView(); }
    QLabel *pageLabel() { return form->findChild<QLabel *>(QStringLiteral("PageLabel")); }
    QTabBar *tabs() { return form->findChild<QTabBar *>(QStringLiteral("PageTabs")); }
    QPushButton *button(const char *name)
    {
        return form->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    void clickCell(int cell)
    {
        // Cell numbers start at 1 while cellRects is indexed from 0; the click goes to the centre
        // of the cell's rectangle.
        QTest::mouseClick(&view(), Qt::LeftButton, {}, view().cellRects().at(cell - 1).center());
    }
    QImage shot()
    {
        // The sheet is painted into an offscreen image of the view's size through paintSheet, so
        // pixel checks do not depend on the window being exposed.
        QImage image(view().size(), QImage::Format_RGB32);
        QPainter painter(&image);
        view().paintSheet(painter);
        return image;
    }
};

} // namespace

class TestOverview : public QObject {
    Q_OBJECT
private slots:
    void titleAndPageText();
    void clickingAThumbnailSelectsTheCell();
    void cellsSitWherePrintingPutsThem_data();
    void cellsSitWherePrintingPutsThem();
    void addPageUpToTen();
    void deletePage();
    void tabsSwitchPages();
    void thumbnailsShowTheObjects();
    void applyToAllMarksTheOtherCells();
    void thumbnailsRedrawnOnlyWhenTheirCellChanges();
};

void TestOverview::titleAndPageText()
{
    Fixture f(sheetOf(7, 3));
    // 7 rows × 3 columns gives the 21 in the title, next to the paper name A4.
    QCOMPARE(f.form->windowTitle(), QStringLiteral("[21칸라벨, A4] 라벨용지"));
    QCOMPARE(f.pageLabel()->text(), QStringLiteral("1/1 페이지"));
    QCOMPARE(f.tabs()->count(), 1);
    QCOMPARE(f.view().cellRects().size(), 21);
    // A new sheet lays the window out again.
    QVERIFY(f.document.newDocument(sheetOf(2, 2)).ok());
    QCOMPARE(f.form->windowTitle(), QStringLiteral("[4칸라벨, A4] 라벨용지"));
    QCOMPARE(f.view().cellRects().size(), 4);
    // It lives in the main window's dock, never above the program's dialogs.
    QVERIFY(!(f.form->windowFlags() & Qt::WindowStaysOnTopHint));
}

void TestOverview::clickingAThumbnailSelectsTheCell()
{
    Fixture f(sheetOf(7, 3));
    QList<ChangeEvent> cells;
    connect(&f.document, &LabelDocument::documentChanged, this, [&](const ChangeEvent &event) {
        if (event.type == ChangeEvent::Type::CurrentCellChanged)
            cells << event;
    });
    // The first click moves to a different cell, so exactly one leave event and one
    // CurrentCellChanged event are expected.
    f.clickCell(5);
    QCOMPARE(f.document.currentCell(), 5);
    QCOMPARE(f.document.currentPage(), 1);
    QCOMPARE(f.leaves, 1); // the owner ended editing before the cell changed
    f.clickCell(5);        // the current cell again: nothing
    QCOMPARE(f.leaves, 1);
    QCOMPARE(cells.size(), 1);
    f.clickCell(21);
    QCOMPARE(f.document.currentCell(), 21);
    // Between cells nothing is picked.
    const QRect a = f.view().cellRects().at(0);
    const QRect b = f.view().cellRects().at(1);
    // The x-coordinate halfway between cell 1's right edge and cell 2's left edge falls in the
    // 0.25 inch gap between them.
    QTest::mouseClick(&f.view(), Qt::LeftButton, {}, QPoint((a.right() + b.left()) / 2, a.center().y()));
    QCOMPARE(f.document.currentCell(), 21);
    // The current cell has the red outline.
    const QRect current = f.view().cellRects().at(20);
    // One pixel inside the left edge, at mid-height, is where the outline of the current cell is
    // drawn.
    const QRgb edge = f.shot().pixel(current.left() + 1, current.center().y());
    QVERIFY(qRed(edge) > 200 && qGreen(edge) < 60);
    // Picking cells changes only the selection, never the document's modified state.
    QVERIFY(!f.document.isModified());
}

void TestOverview::cellsSitWherePrintingPutsThem_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // Portrait sheets run row by row.
    QTest::newRow("portrait 1") << false << 1 << 0 << 0;
    QTest::newRow("portrait 2") << false << 2 << 0 << 1;
    QTest::newRow("portrait 4") << false << 4 << 1 << 0;
    // Landscape sheets run up the columns from the bottom row, as printing places them.
    QTest::newRow("landscape 1") << true << 1 << 2 << 0;
    // Landscape cell 1 is at the bottom row (2), and cell 2 sits above it. Once column 0 is full,
    // cell 4 starts again at the bottom of column 1.
    QTest::newRow("landscape 2") << true << 2 << 1 << 0;
    QTest::newRow("landscape 4") << true << 4 << 2 << 1;
}

void TestOverview::cellsSitWherePrintingPutsThem()
{
    QFETCH(bool, landscape);
    QFETCH(int, cell);
    QFETCH(int, row);
    QFETCH(int, column);
    const TZR_LabelSize sheet = sheetOf(3, 3, landscape);
    Fixture f(sheet);
    const QList<QRect> &rects = f.view().cellRects();
    // Rows and columns of the rectangles, from their order on the sheet.
    QList<int> lefts, tops;
    // Distinct left and top coordinates are collected, then sorted, so a rectangle's index in each
    // list is its column and row. A 3 x 3 sheet must give exactly three of each.
    for (const QRect &r : rects) {
        if (!lefts.contains(r.left()))
            lefts << r.left();
        if (!tops.contains(r.top()))
            tops << r.top();
    }
    std::sort(lefts.begin(), lefts.end());
    std::sort(tops.begin(), tops.end());
    QCOMPARE(lefts.size(), 3);
    QCOMPARE(tops.size(), 3);
    QCOMPARE(tops.indexOf(rects.at(cell - 1).top()), row);
    QCOMPARE(lefts.indexOf(rects.at(cell - 1).left()), column);
    f.clickCell(cell);
    QCOMPARE(f.document.currentCell(), cell);
    // The sheet keeps its proportions.
    const QRect outline = f.view().sheetRect();
    // The drawn outline's width-to-height ratio must match the page's within 0.02.
    QVERIFY(qAbs(double(outline.width()) / outline.height()
                 - sheet.pageWidth() / sheet.pageHeight()) < 0.02);
}

void TestOverview::addPageUpToTen()
{
    Fixture f(sheetOf(2, 2));
    QPushButton *add = f.button("AddPageBtn");
    // Each pass adds one page, up to LabelDocument::MaxPages. The tab count and the "1/n" label
    // must follow every step while page 1 stays shown.
    for (int i = 2; i <= LabelDocument::MaxPages; ++i) {
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(f.document.pageCount(), i);
        QCOMPARE(f.document.currentPage(), 1); // adding keeps the page shown
        QCOMPARE(f.tabs()->count(), i);
        QCOMPARE(f.pageLabel()->text(), QStringLiteral("1/%1 페이지").arg(i));
    }
    QVERIFY(!add->isEnabled());
    // Calling the slot directly gets past the disabled button, so the refusal must come from the
    // form's own check.
    f.form->AddPageBtnClick(); // the eleventh is refused
    QCOMPARE(f.document.pageCount(), LabelDocument::MaxPages);
    QCOMPARE(f.tabs()->count(), LabelDocument::MaxPages);
    QVERIFY(f.document.isModified());
    // Adding pages never fires a leave event, because the current cell and page do not change.
    QCOMPARE(f.leaves, 0);
}

void TestOverview::deletePage()
{
    Fixture f(sheetOf(2, 2));
    QPushButton *remove = f.button("DeletePageBtn");
    // The only page: never deleted, nothing asked.
    QVERIFY(!remove->isEnabled());
    // Calling the slot directly on the only page must neither delete it nor ask anything.
    f.form->DeletePageBtnClick();
    QCOMPARE(f.document.pageCount(), 1);
    QVERIFY(f.questions.isEmpty());

    f.form->AddPageBtnClick();
    f.form->AddPageBtnClick();
    // Marking the history clean here means the later isModified checks see only the delete
    // attempts.
    f.history.setClean();
    f.form->selectPage(3);
    QCOMPARE(f.document.currentPage(), 3);
    // This is a snapshot because selectPage(3) may itself have fired a leave event.
    const int leaves = f.leaves;
    // Answered no: nothing changes.
    f.answer = false;
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(f.questions.first(),
             QStringLiteral("페이지 삭제|현재 페이지를 삭제하시겠습니까?"));
    QCOMPARE(f.document.pageCount(), 3);
    QCOMPARE(f.leaves, leaves);
    QVERIFY(!f.document.isModified());
    // Yes: page 3 of 3 goes and page 2 becomes current.
    f.answer = true;
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(f.document.pageCount(), 2);
    QCOMPARE(f.document.currentPage(), 2);
    QCOMPARE(f.leaves, leaves + 1);
    QCOMPARE(f.tabs()->count(), 2);
    QCOMPARE(f.tabs()->currentIndex(), 1);
    QCOMPARE(f.pageLabel()->text(), QStringLiteral("2/2 페이지"));
    QVERIFY(f.document.isModified());
}

void TestOverview::tabsSwitchPages()
{
    Fixture f(sheetOf(2, 2));
    f.form->AddPageBtnClick();
    f.clickCell(3);
    // The existing note elsewhere says x from 96 to 192 is the right half of a cell, so this 192 x
    // 96 box covers all of cell 3 on page 2.
    f.document.cell(2, 3)->addObject(blackBox(QRect(0, 0, 192, 96)));
    const int leaves = f.leaves;
    QTabBar *tabs = f.tabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(f.document.currentPage(), 2);
    QCOMPARE(f.document.currentCell(), 3); // the cell number is kept
    QCOMPARE(f.leaves, leaves + 1);
    QCOMPARE(f.pageLabel()->text(), QStringLiteral("2/2 페이지"));
    // The thumbnails are those of the page shown.
    const QRect cell3 = f.view().cellRects().at(2);
    // Cell 3 on page 2 holds the black box and is fully black at its centre. Cell 3 on page 1 is
    // empty, so the same point is near white after switching back.
    QCOMPARE(qGray(f.shot().pixel(cell3.center())), 0);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QCOMPARE(f.document.currentPage(), 1);
    QVERIFY(qGray(f.shot().pixel(cell3.center())) > 200);
}

void TestOverview::thumbnailsShowTheObjects()
{
    Fixture f(sheetOf(3, 2));
    // A black box over the right half of cell 2.
    f.document.cell(1, 2)->addObject(blackBox(QRect(96, 0, 96, 96)));
    // Notifying the change makes the view drop its cached thumbnails before the shot.
    f.document.notifyChanged();
    const QImage image = f.shot();
    const QRect cell2 = f.view().cellRects().at(1);
    // Sampling at three quarters of the width hits the box; sampling at one quarter hits the empty
    // left half.
    QCOMPARE(qGray(image.pixel(cell2.left() + cell2.width() * 3 / 4, cell2.center().y())), 0);
    QVERIFY(qGray(image.pixel(cell2.left() + cell2.width() / 4, cell2.center().y())) > 200);
    // Field labels show the current record when given one.
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setBounds(QRect(0, 0, 192, 96));
    label->setFieldName(QStringLiteral("NAME"));
    f.document.cell(1, 4)->addObject(std::move(label));
    // This is the image before any record is given. A wide value for NAME must change the field
    // label's thumbnail.
    const QImage own = f.shot();
    f.form->setFieldValues({{QStringLiteral("NAME"), QStringLiteral("WWWWWWWWWWWWWW")}}, {});
    QVERIFY(f.shot() != own);
}

void TestOverview::applyToAllMarksTheOtherCells()
{
    Fixture f(sheetOf(2, 2));
    // The button only emits masterApplyClicked. The red marking of the other cells comes
    // separately through setOthersMarked.
    QSignalSpy applies(f.form.get(), &TprvLabelWorkForm::masterApplyClicked);
    QTest::mouseClick(f.button("MasterApplyBtn"), Qt::LeftButton);
    QCOMPARE(applies.size(), 1);
    // Index 3 is cell 4, which is not the current cell.
    const QRect other = f.view().cellRects().at(3);
    const auto edge = [&] { return f.shot().pixel(other.left() + 1, other.center().y()); };
    QCOMPARE(qRed(edge()), 255); // white paper beside a 1-pixel black outline
    f.form->setOthersMarked(true);
    QVERIFY(qRed(edge()) > 200 && qGreen(edge()) < 60);
    f.form->setOthersMarked(false);
    QCOMPARE(qRed(edge()), 255);
    QVERIFY(!f.document.isModified());
}

void TestOverview::thumbnailsRedrawnOnlyWhenTheirCellChanges()
{
    // 13 rows × 5 columns make the 65 cells; each cell has its own cached thumbnail.
    Fixture f(sheetOf(13, 5)); // 65 cells
    CellThumbnails &thumbnails = f.view().thumbnails();
    f.shot();
    const int first = thumbnails.drawCount();
    // The first full paint draws every cell at least once.
    QVERIFY(first >= 65);
    f.shot();
    QCOMPARE(thumbnails.drawCount(), first); // all from the cache
    // One object added to cell 7, another changed in cell 9, each change told as the editor
    // tells it: two thumbnails drawn again.
    using T = ChangeEvent::Type;
    f.document.cell(1, 7)->addObject(blackBox(QRect(1, 1, 20, 20)));
    // Each announcement names page 1 and one cell, so only that cell's cached thumbnail is
    // dropped; cells 7 and 9 give first + 2.
    f.document.announce({T::ObjectsChanged, 1, 7});
    f.document.cell(1, 9)->addObject(blackBox(QRect(1, 1, 20, 20)));
    f.document.announce({T::ObjectsChanged, 1, 9});
    f.shot();
    const int second = thumbnails.drawCount();
    QCOMPARE(second, first + 2);
    LabelObject *moved = f.document.cell(1, 9)->object(0);
    moved->setBounds(QRect(5, 5, 20, 20));
    // A geometry change naming the object's id invalidates only cell 9, so the count rises by
    // exactly one.
    f.document.announce({T::ObjectsChanged, 1, 9, {moved->id()}, ObjectChange::Geometry});
    f.shot();
    QCOMPARE(thumbnails.drawCount(), second + 1);
    // A changed record redraws them all.
    f.form->setFieldValues({{QStringLiteral("NAME"), QStringLiteral("x")}}, {});
    f.shot();
    // New field values can change any cell's text, so all 65 thumbnails are drawn again.
    QCOMPARE(thumbnails.drawCount(), second + 1 + 65);
}

QTEST_MAIN(TestOverview)
#include "tst_overview.moc"
