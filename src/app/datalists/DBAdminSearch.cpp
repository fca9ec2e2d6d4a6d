// The grid's search strip and header sort: a search shows the rows whose field holds the text,
// with the current match's place among them ("5 / 24"); a click on a column's header sorts by
// it (again: descending). Both only change the order the grid shows: the list stays as it is.
#include "DBAdminFrm.h"

#include "datalists/DataListModel.h"
#include "datalists/DataSet.h"
#include "datalists/RowOrder.h"
#include "datalists/ZR_DBGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace quill {

namespace {

// Columns fit their header and their first rows' values, but a long text never makes one
// column wider than this: the others stay in sight.
constexpr int MaxColumnWidth = 320;
constexpr int FittedRows = 200;

} // namespace

QLayout *TDBAdminFrm::createSearchStrip()
{
    auto *strip = new QHBoxLayout;
    strip->setContentsMargins(6, 3, 6, 3);
    auto *caption = new QLabel(tr("검색 :"), this);
    mSearchField = new QComboBox(this);
    mSearchField->setObjectName(QStringLiteral("Cbo_GridSearchField"));
    mSearchField->setToolTip(tr("찾을 필드"));
    mSearchBox = new QLineEdit(this);
    mSearchBox->setObjectName(QStringLiteral("Edt_GridSearch"));
    mSearchBox->setPlaceholderText(tr("찾을 문자 (Enter: 검색, Esc: 검색 해제)"));
    mSearchBox->setClearButtonEnabled(true);
    caption->setBuddy(mSearchBox);
    mSearchCount = new QLabel(this);
    mSearchCount->setObjectName(QStringLiteral("Lbl_SearchCount"));
    mSearchCount->setToolTip(tr("현재 자료의 순서 / 찾은 자료 수"));
    mSearchCount->hide();
    strip->addWidget(caption);
    strip->addWidget(mSearchField);
    strip->addWidget(mSearchBox, 1);
    strip->addWidget(mSearchCount);

    connect(mSearchBox, &QLineEdit::returnPressed, this, [this] {
        if (mSearchBox->text().isEmpty())
            clearSearch();
        else
            searchFor(mSearchField->currentText(), mSearchBox->text());
    });
    // The box's clear button (or the text deleted) ends the search.
    connect(mSearchBox, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty() && mSearch)
            clearSearch();
    });
    QHeaderView *header = mGrid->horizontalHeader();
    header->setSectionsClickable(true);
    header->setToolTip(tr("제목을 누르면 그 필드로 정렬합니다 (다시 누르면 내림차순)"));
    connect(header, &QHeaderView::sectionClicked, this, &TDBAdminFrm::sortByColumn);
    connect(mGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TDBAdminFrm::updateSearchCount);
    return strip;
}

void TDBAdminFrm::resetSearchAndSort()
{
    mSearch.reset();
    mSort.reset();
    mGrid->horizontalHeader()->setSortIndicatorShown(false);
    mSearchBox->clear();
    mSearchField->clear();
    // The header only: a long list opened lazily is not read whole for its field names.
    for (const DataField &field : mDataSet->header().fields)
        mSearchField->addItem(field.name);
    updateSearchCount();
}

void TDBAdminFrm::searchFor(const QString &field, const QString &text)
{
    commitPending();
    const int column = mDataSet->table().fieldIndex(field);
    if (!listOpen() || column < 0 || text.isEmpty())
        return;
    // A search is a new query: the matches in the list's order (a header click sorts them).
    mSearch = ListSearch {field, text};
    mSort.reset();
    // The strip shows the search however it was asked for (the box or the search window).
    mSearchField->setCurrentIndex(column);
    // Not quietly: the box shows its clear button as its text changes.
    if (mSearchBox->text() != text)
        mSearchBox->setText(text);
    showSearchAndSort();
}

void TDBAdminFrm::clearSearch()
{
    if (!mSearch)
        return;
    commitPending();
    mSearch.reset(); // first: the box emptied below finds no search to end
    mSearchBox->clear();
    showSearchAndSort();
}

void TDBAdminFrm::sortByColumn(int column)
{
    commitPending();
    const DataTable &table = mDataSet->table();
    if (!listOpen() || column < 0 || column >= table.columnCount())
        return;
    const QString field = table.fields.at(column).name;
    const bool again = mSort && mSort->field == field && !mSort->descending;
    mSort = ListSort {field, again};
    showSearchAndSort();
}

void TDBAdminFrm::sortWhole(const ListSort &sort)
{
    // A sort from the sort window orders the whole list, as a new query would: a search
    // shown before is left.
    mSearch.reset();
    mSearchBox->clear();
    mSort = sort;
    showSearchAndSort();
}

void TDBAdminFrm::showSearchAndSort()
{
    const DataTable &table = mDataSet->table();
    const int sortColumn = mSort ? table.fieldIndex(mSort->field) : -1;
    if (sortColumn < 0)
        mSort.reset();
    QHeaderView *header = mGrid->horizontalHeader();
    header->setSortIndicatorShown(mSort.has_value());
    if (mSort)
        header->setSortIndicator(sortColumn, mSort->descending ? Qt::DescendingOrder
                                                               : Qt::AscendingOrder);
    mGrid->rowSelection().reset();
    if (mSearch) {
        const QList<int> matches
            = searchRows(table, table.fieldIndex(mSearch->field), mSearch->text);
        // sortedRows() reads no rows as every row: no match stays none.
        showRows(mSort && !matches.isEmpty()
                     ? sortedRows(table, sortColumn, mSort->descending, matches)
                     : matches);
    } else if (mSort) {
        showRows(sortedRows(table, sortColumn, mSort->descending));
    } else {
        showWholeList();
    }
    mGrid->mirrorSelection();
    moveTo(0);
    updateSearchCount();
}

void TDBAdminFrm::updateSearchCount()
{
    mSearchCount->setVisible(mSearch.has_value());
    if (!mSearch)
        return;
    const int matches = gridRowCount();
    const QModelIndex current = mGrid->currentIndex();
    const int at = matches > 0 && current.isValid() ? current.row() + 1 : 0;
    mSearchCount->setText(QStringLiteral("%1 / %2").arg(at).arg(matches));
}

QString TDBAdminFrm::searchCountText() const
{
    return mSearchCount->isVisibleTo(this) ? mSearchCount->text() : QString();
}

void TDBAdminFrm::fitColumnsToContent()
{
    QHeaderView *header = mGrid->horizontalHeader();
    header->setResizeContentsPrecision(FittedRows);
    mGrid->resizeColumnsToContents();
    for (int c = 0; c < header->count(); ++c)
        if (mGrid->columnWidth(c) > MaxColumnWidth)
            mGrid->setColumnWidth(c, MaxColumnWidth);
}

bool TDBAdminFrm::escapeEndsSearch(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier
        || (!mSearch && mSearchBox->text().isEmpty()))
        return false;
    if (mSearch)
        clearSearch();
    else
        mSearchBox->clear();
    event->accept();
    return true;
}

void TDBAdminFrm::keyPressEvent(QKeyEvent *event)
{
    // Esc ends a search (or empties the search box) before it closes the window.
    if (!escapeEndsSearch(event))
        QDialog::keyPressEvent(event);
}


} // namespace quill
