/*
 * A modal dialog that lists postal areas in a read-only, three-column, whole-row grid and lets the
 * user pick one. The grid is filled in one of two ways: the caller passes rows to setAreas, or
 * search queries the shared table and passes its result to setAreas. mAreas holds the areas in
 * grid row order, so currentRowChanged and accept can map the grid's current row back to an area.
 * The select button is enabled only while that row is valid. accept copies the area into mChosen
 * before closing. showEvent picks the first focus and current row.
 */
#include "ZipCodeForm.h"

#include "BarcodeFormParts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quill {

TZipCodeForm::TZipCodeForm(
    const CaptionFile &captions, const PostalCodeTable &table, QWidget *parent)
    : QDialog(parent), mTable(table)
{
    const FormCaptions text(captions, QStringLiteral("ZipCodeForm"));
    setObjectName(QStringLiteral("ZipCodeForm"));
    mCaption = text("FormCaption", tr("우편번호"));
    mNotFound = text("NotFound", tr("우편번호를 찾을 수 없습니다."));
    setWindowTitle(mCaption);

    mPanel = new QWidget(this);
    mPanel->setObjectName(QStringLiteral("SearchPanel"));
    auto *panel = new QHBoxLayout(mPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(
        new QLabel(text("Lbl_Search", tr("* 찾고자하는 동 입력 : ")), mPanel));
    mSearchText = new QLineEdit(mPanel);
    mSearchText->setObjectName(QStringLiteral("Edt_Search"));
    panel->addWidget(mSearchText, 1);
    mSearch = new QPushButton(text("SearchBtn", tr("찾기")), mPanel);
    mSearch->setObjectName(QStringLiteral("SearchBtn"));
    // With auto-default off, Return in the search field reaches only returnPressed, so it starts
    // one search and does not also press a button.
    mSearch->setAutoDefault(false);
    panel->addWidget(mSearch);
    // Hidden until the caller calls setSearchPanelVisible(true); the caller is not required to do
    // this when it supplies the rows itself.
    mPanel->setVisible(false);

    mGrid = new QTableWidget(0, 3, this);
    mGrid->setObjectName(QStringLiteral("DBGrid"));
    // The table's fields ZIPCODE, ADDRESS and DDD, named in the interface's language.
    mGrid->setHorizontalHeaderLabels({tr("우편번호"), tr("주소"), tr("지역번호")});
    mGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrid->verticalHeader()->setVisible(false);
    mGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Lets eventFilter catch Return and Enter before the grid handles them.
    mGrid->installEventFilter(this);

    mSelect = new QPushButton(text("SelectBtn", tr("선택")), this);
    mSelect->setObjectName(QStringLiteral("SelectBtn"));
    mCancel = new QPushButton(text("CancelBtn", tr("취소")), this);
    mCancel->setObjectName(QStringLiteral("CancelBtn"));
    // No button is auto-default, so Return or Enter never closes the dialog through a button
    // press.
    for (QPushButton *button : {mSelect, mCancel})
        button->setAutoDefault(false);
    // Stays disabled until currentRowChanged finds a current row that has an area.
    mSelect->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mSelect);
    buttons->addWidget(mCancel);

    auto *main = new QVBoxLayout(this);
    main->addWidget(mPanel);
    main->addWidget(mGrid, 1);
    main->addLayout(buttons);
    resize(460, 360);

    connect(mSearch, &QPushButton::clicked, this, [this] { search(mSearchText->text()); });
    connect(mSearchText, &QLineEdit::returnPressed, this, [this] { search(mSearchText->text()); });
    connect(mGrid, &QTableWidget::currentCellChanged, this, &TZipCodeForm::currentRowChanged);
    // Connected to the override, which ignores the click when no valid row is current.
    connect(mSelect, &QPushButton::clicked, this, &TZipCodeForm::accept);
    connect(mCancel, &QPushButton::clicked, this, &TZipCodeForm::reject);
}

void TZipCodeForm::setSearchPanelVisible(bool visible)
{
    mPanel->setVisible(visible);
}

bool TZipCodeForm::isSearchPanelVisible() const
{
    // isHidden reads the panel's own flag, so this is true right after
    // setSearchPanelVisible(true), even before the dialog is shown; isVisible would still be false
    // then.
    return !mPanel->isHidden();
}

void TZipCodeForm::setAreas(const QList<PostalArea> &areas)
{
    mAreas = areas;
    // Dropping to zero rows first deletes every old item, so no cell from an earlier list survives
    // into the new rows.
    mGrid->setRowCount(0);
    mGrid->setRowCount(int(areas.size()));
    for (int row = 0; row < areas.size(); ++row) {
        const PostalArea &area = areas[row];
        mGrid->setItem(row, 0, new QTableWidgetItem(area.zipCode));
        mGrid->setItem(row, 1, new QTableWidgetItem(area.address));
        mGrid->setItem(row, 2, new QTableWidgetItem(area.ddd));
    }
    // New rows have no current one yet: the user picks it.
    mGrid->setCurrentIndex(QModelIndex());
    mGrid->clearSelection();
    // Called directly because clearing an index that was already empty emits no
    // currentCellChanged, and the select button must still be reset.
    currentRowChanged();
}

int TZipCodeForm::search(const QString &text)
{
    const QList<PostalArea> found = mTable.searchAddress(text);
    // The grid is replaced even when nothing matches, so an old list never stays on screen beside
    // the message.
    setAreas(found);
    if (found.isEmpty())
        QMessageBox::information(this, mCaption, mNotFound);
    return int(found.size());
}

void TZipCodeForm::currentRowChanged()
{
    const int row = mGrid->currentRow();
    // The bounds check keeps a grid row that has no area from enabling selection.
    const bool current = row >= 0 && row < mAreas.size();
    // A row that becomes current is the selected one, whatever made it current.
    if (current && !mGrid->selectionModel()->isRowSelected(row, QModelIndex()))
        mGrid->selectRow(row);
    mSelect->setEnabled(current);
}

void TZipCodeForm::accept()
{
    const int row = mGrid->currentRow();
    // With no valid row, the dialog stays open and mChosen keeps its old value, which is empty
    // unless an earlier accept set it.
    if (row < 0 || row >= mAreas.size())
        return;
    mChosen = mAreas[row];
    QDialog::accept();
}

void TZipCodeForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Rows exist here only when the caller called setAreas before showing the dialog; a search
    // made from the panel comes later.
    if (mGrid->rowCount() > 0) {
        // Rows handed over by the caller: the first is current, as in a freshly opened query.
        if (mGrid->currentRow() < 0)
            mGrid->setCurrentCell(0, 0);
        mGrid->setFocus();
    } else if (isSearchPanelVisible())
        mSearchText->setFocus();
}

bool TZipCodeForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (mSelect->isEnabled())
                mSelect->setFocus();
            // The key is swallowed even while select is disabled, so neither the grid nor the
            // dialog acts on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quill
