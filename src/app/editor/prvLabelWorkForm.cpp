/*
 * Builds the cell overview window and keeps it in step with a LabelDocument. createWidgets lays
 * out the sheet view, the labels, the page tabs and the buttons and wires them up. setDocument
 * subscribes to the document so that each change runs refresh. A thumbnail click or a tab change
 * only asks the document to select a cell or page, and the document's own signals then update the
 * labels, tabs and buttons through refresh. Adding and deleting pages go through the CellEditor,
 * and mSyncing stops syncTabs' own tab changes from being taken as user choices.
 */
#include "prvLabelWorkForm.h"

#include "OverviewSheetView.h"
#include "editing/CellEditor.h"
#include "document/DocumentSummary.h"
#include "document/LabelDocument.h"
#include "CaptionFile.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace quill {

namespace {

// Creates a button with an object name and a matching accessible name. autoDefault is off, so the
// button does not become the default button when it takes focus.
QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(text);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// setDocument must run last because its refresh uses every widget that createWidgets made. A null
// document leaves the labels empty and both page buttons disabled.
TprvLabelWorkForm::TprvLabelWorkForm(LabelDocument *document, const CaptionFile &captions,
                                     const WorkAreaPrompts &prompts, QWidget *parent)
    : QWidget(parent), mCaptions(captions),
      mPrompts(prompts)
{
    setObjectName(QStringLiteral("prvLabelWorkForm"));
    setWindowTitle(tr("라벨용지"));
    createWidgets();
    resize(340, 420);
    setDocument(document);
}

void TprvLabelWorkForm::createWidgets()
{
    mSheetView = new OverviewSheetView(this);
    mPageLabel = new QLabel(this);
    mPageLabel->setObjectName(QStringLiteral("PageLabel"));
    mCellLabel = new QLabel(this);
    mCellLabel->setObjectName(QStringLiteral("CellLabel"));
    mTabs = new QTabBar(this);
    mTabs->setObjectName(QStringLiteral("PageTabs"));
    mTabs->setExpanding(false);
    mTabs->setDrawBase(false);
    mAddPage = button(tr("페이지 추가"), "AddPageBtn", this);
    mDeletePage = button(tr("페이지 삭제"), "DeletePageBtn", this);
    mMasterApply = button(tr("전체적용"), "MasterApplyBtn", this);
    // Paging by one is present but hidden: the tabs do it.
    auto *previous = button(tr("이전"), "PrevPageBtn", this);
    auto *next = button(tr("다음"), "NextPageBtn", this);
    previous->hide();
    next->hide();

    auto *pages = new QHBoxLayout;
    pages->addWidget(mTabs, 1);
    pages->addWidget(mPageLabel);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(mAddPage);
    buttons->addWidget(mDeletePage);
    buttons->addStretch(1);
    buttons->addWidget(mMasterApply);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(mCellLabel);
    layout->addWidget(mSheetView, 1);
    layout->addLayout(pages);
    layout->addLayout(buttons);

    connect(mSheetView, &OverviewSheetView::cellClicked, this, &TprvLabelWorkForm::selectCell);
    // Tab indexes start at 0 and pages start at 1, so tab index 2 selects page 3. Changes made
    // while syncTabs rebuilds the bar are ignored, so rebuilding never selects a page.
    connect(mTabs, &QTabBar::currentChanged, this, [this](int index) {
        if (!mSyncing)
            selectPage(index + 1);
    });
    connect(mAddPage, &QPushButton::clicked, this, &TprvLabelWorkForm::AddPageBtnClick);
    connect(mDeletePage, &QPushButton::clicked, this, &TprvLabelWorkForm::DeletePageBtnClick);
    connect(mMasterApply, &QPushButton::clicked, this, &TprvLabelWorkForm::masterApplyClicked);
}

void TprvLabelWorkForm::setDocument(LabelDocument *document)
{
    // Only this window's connections to the old document are dropped, so the old document's
    // changes stop calling refresh here.
    if (mDocument)
        disconnect(mDocument, nullptr, this, nullptr);
    mDocument = document;
    mSheetView->setDocument(document);
    if (mDocument) {
        connect(mDocument, &LabelDocument::changed, this, &TprvLabelWorkForm::refresh);
        connect(mDocument, &LabelDocument::documentChanged, this,
                [this](const ChangeEvent &event) {
                    // Events for which isAboutTo is true are skipped, so the labels and tabs are
                    // read once the change is done.
                    if (!event.isAboutTo())
                        refresh();
                });
    }
    refresh();
}

void TprvLabelWorkForm::setFieldValues(const QHash<QString, QString> &labelRecord,
                                       const QHash<QString, QString> &barcodeRecord,
                                       const QString &emptyFieldText)
{
    // The thumbnails keep the records, and update repaints the sheet so that the new values show
    // at once.
    mSheetView->thumbnails().setFieldValues(labelRecord, barcodeRecord, emptyFieldText);
    mSheetView->update();
}

void TprvLabelWorkForm::setShownValues(const ShownValues &values)
{
    mSheetView->thumbnails().setShownValues(values);
    mSheetView->update();
}

void TprvLabelWorkForm::clearFieldValues()
{
    mSheetView->thumbnails().clearFieldValues();
    mSheetView->update();
}

void TprvLabelWorkForm::selectCell(int cell)
{
    // The click is ignored when there is no document, when the cell is already current, or when
    // cell(0, cell) finds nothing. Otherwise the page stays the same and only the cell changes.
    if (!mDocument || cell == mDocument->currentCell() || !mDocument->cell(0, cell))
        return;
    mDocument->selectCell(cell, mDocument->currentPage());
}

void TprvLabelWorkForm::selectPage(int page)
{
    // No page is selected when there is no document, when the page is already current, or when the
    // document has no such page.
    if (!mDocument || page == mDocument->currentPage() || !mDocument->page(page)) {
        syncTabs(); // a refused choice puts the tab back
        return;
    }
    // The cell number is kept; every page has the same cells.
    if (!mDocument->selectCell(mDocument->currentCell(), page))
        mDocument->selectCell(1, page);
}

void TprvLabelWorkForm::setEditor(CellEditor *editor)
{
    mEditor = editor;
}

void TprvLabelWorkForm::AddPageBtnClick()
{
    // The page limit is checked here as well as through the button's enabled state, which refresh
    // sets.
    if (mDocument && mEditor && mDocument->pageCount() < LabelDocument::MaxPages)
        mEditor->addPage();
}

void TprvLabelWorkForm::DeletePageBtnClick()
{
    // The last page is never deleted, so there is nothing to ask.
    if (!mDocument || !mEditor || mDocument->pageCount() <= 1)
        return;
    // The question and its title come from the caption file's MainMessage section.
    const QString text = mCaptions.read(QStringLiteral("MainMessage"), QStringLiteral("DeletePage"));
    const QString caption
        = mCaptions.read(QStringLiteral("MainMessage"), QStringLiteral("DeletePageCaption"));
    // With no askYesNo prompt, or when the answer is No, the page is kept.
    if (!mPrompts.askYesNo || !mPrompts.askYesNo(this, caption, text))
        return;
    mEditor->deleteCurrentPage();
}

void TprvLabelWorkForm::setOthersMarked(bool marked)
{
    mSheetView->setOthersMarked(marked);
}

void TprvLabelWorkForm::refresh()
{
    // With no document everything is cleared and both page buttons are disabled. syncTabs then
    // removes every tab, because the page count counts as 0.
    if (!mDocument) {
        setWindowTitle(tr("라벨용지"));
        mPageLabel->clear();
        mCellLabel->clear();
        syncTabs();
        mAddPage->setEnabled(false);
        mDeletePage->setEnabled(false);
        mSheetView->relayout();
        return;
    }
    // Add is enabled below LabelDocument::MaxPages and Delete only when there is more than one
    // page, the same checks the click handlers make.
    setWindowTitle(overviewTitle(mDocument->labelSize()));
    mPageLabel->setText(overviewPageText(mDocument->currentPage(), mDocument->pageCount()));
    mCellLabel->setText(editedCellText(mDocument->currentPage(), mDocument->currentCell()));
    syncTabs();
    mAddPage->setEnabled(mDocument->pageCount() < LabelDocument::MaxPages);
    mDeletePage->setEnabled(mDocument->pageCount() > 1);
    // The sheet may have changed; thumbnails out of date are drawn again on the next paint.
    mSheetView->relayout();
}

void TprvLabelWorkForm::syncTabs()
{
    // Tabs are removed from the end or appended, each named by its page number, until they match
    // the page count; with 3 tabs and 5 pages, tabs "4" and "5" are added. The current index is
    // the current page minus one.
    mSyncing = true;
    const int pages = mDocument ? mDocument->pageCount() : 0;
    while (mTabs->count() > pages)
        mTabs->removeTab(mTabs->count() - 1);
    while (mTabs->count() < pages)
        mTabs->addTab(QString::number(mTabs->count() + 1));
    if (mDocument)
        mTabs->setCurrentIndex(mDocument->currentPage() - 1);
    mSyncing = false;
}

void TprvLabelWorkForm::closeEvent(QCloseEvent *event)
{
    // closed is emitted after the base handler for every close event that reaches this window.
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace quill
