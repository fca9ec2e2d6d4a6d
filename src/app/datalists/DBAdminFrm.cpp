// The data list manager: layout, opening a list by name and the window's state.
#include "DBAdminFrm.h"

#include "datalists/DataListFile.h"
#include "datalists/DataListModel.h"
#include "datalists/DataSet.h"
#include "datalists/ManagerRules.h"
#include "datalists/ZR_DBGrid.h"
#include "common/ActionCaptions.h"
#include "CaptionFile.h"

#include <QAction>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace quill {

namespace {
const char *const kWindowTitle = QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "데이터 목록 관리");
const char *const kSelectionHint = QT_TRANSLATE_NOOP("quill::TDBAdminFrm",
    "데이터를 선택할 때 Ctrl(낱개) 또는 Shift(영역)키를 이용하면 편리합니다.");
} // namespace

TDBAdminFrm::TDBAdminFrm(const CaptionFile &captions, DBAdminDialogs &dialogs, QWidget *parent)
    : QDialog(parent), mCaptions(captions), mDialogs(dialogs)
{
    setObjectName(QStringLiteral("DBAdminFrm"));
    setWindowTitle(tr(kWindowTitle));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(1000, 700);

    mDataSet = new DataSet(this);
    mDataSet->setAutoSave(false); // the manager writes the list back after each change
    mModel = new DataListModel(mDataSet, this);
    // The list is in memory: large batches let the scroll bar reach the end of a long list in a
    // few drags (each batch costs the grid one relayout, not a read).
    mModel->setBatchSize(4096);
    mGrid = new TZR_DBGrid(this);
    mGrid->setModel(mModel);

    createActions();
    auto *menuBar = new QMenuBar(this);
    createMenus(menuBar);
    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    createToolBar(toolBar);
    mPopup = new QMenu(this);
    mPopup->setObjectName(QStringLiteral("PopupMenu"));
    mPopup->addAction(action(DBAdminCommand::Cut));
    mPopup->addAction(action(DBAdminCommand::Copy));
    mPopup->addAction(action(DBAdminCommand::Paste));

    auto *status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    for (size_t i = 0; i < mPanels.size(); ++i) {
        mPanels[i] = new QLabel(this);
        mPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        status->addWidget(mPanels[i], i == 1 ? 1 : 0);
    }
    mPanels[0]->setMinimumWidth(20);
    mPanels[1]->setText(tr(kSelectionHint));
    mPanels[2]->setMinimumWidth(160);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(toolBar);
    layout->addLayout(createSearchStrip());
    layout->addWidget(mGrid, 1);
    layout->addWidget(status);

    connect(mGrid, &TZR_DBGrid::gridMouseDown, this, &TDBAdminFrm::updateRecordPanel);
    connect(mGrid, &TZR_DBGrid::gridKeyUp, this, &TDBAdminFrm::updateRecordPanel);
    connect(mGrid, &TZR_DBGrid::popupRequested, this, [this](QPoint at) {
        if (listOpen())
            mPopup->popup(at); // not exec(): the grid stays live behind the menu
    });
    connect(
        mGrid, &TZR_DBGrid::selectAllRequested, this, [this] { run(DBAdminCommand::SelectAll); });
    connect(mGrid, &TZR_DBGrid::editRefused, this, [this] { refuseChange(); });
    connect(mGrid, &TZR_DBGrid::cellCommitted, this,
        [this](const QModelIndex &, bool stored) { cellCommitted(stored); });
    // The dataset's current record follows the grid's current row (record entry, copy).
    connect(mGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            if (current.isValid() && listOpen())
                mDataSet->setRecNo(listRow(current.row()) + 1);
        });
    updateActions();
    updateRecordPanel();
}

TDBAdminFrm::~TDBAdminFrm() = default;

QTableView *TDBAdminFrm::grid() const
{
    return mGrid;
}

QString TDBAdminFrm::caption(const char *key, const QString &fallback) const
{
    return captionOrDefault(
        mCaptions, QStringLiteral("DBAdmin"), QString::fromLatin1(key), fallback);
}

void TDBAdminFrm::setPreset(const TSendDBName &list)
{
    if (list.isEmpty())
        mPreset.reset();
    else
        mPreset = list;
}

void TDBAdminFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mShown)
        return;
    mShown = true;
    if (mPreset) {
        const TSendDBName preset = *mPreset;
        mPreset.reset();
        openList(preset);
    }
    if (mOpenOnActivation) {
        mOpenOnActivation = false;
        // After the window is on screen: the open dialog is modal over it.
        QTimer::singleShot(0, this, [this] { run(DBAdminCommand::Open); });
    }
}

bool TDBAdminFrm::openList(const TSendDBName &list)
{
    if (list.isEmpty())
        return false;
    commitPending();
    if (Status opened = mDataSet->open(list.path, list.table); !opened) {
        showReason(tr("목록을 열 수 없습니다.\n") + opened.error().shown());
        return false;
    }
    mList = list;
    const DataListFormat format = dataListFormat(list.path);
    // A write-back changes only the records the user changed, in the file's own format; a file
    // whose format cannot promise that opens read-only with the reason.
    mReadOnlyReason = mDataSet->writeBackVerdict().korean;
    mGrid->setReadOnly(!mReadOnlyReason.isEmpty());
    mGrid->rowSelection().reset();
    showWholeList(); // the copied record stays: it can be pasted into another list
    resetSearchAndSort();
    // A workbook's columns take the widths the workbook gives them; other lists fit theirs to
    // what they hold.
    if (isWorkbookFormat(format))
        applyColumnWidths();
    else
        fitColumnsToContent();
    updateActions();
    if (mGrid->model()->rowCount() > 0)
        mGrid->setCurrentIndex(mGrid->model()->index(0, 0));
    updateRecordPanel();
    if (!mDataSet->header().warnings.isEmpty())
        mDialogs.inform(this, tr(kWindowTitle), mDataSet->header().warnings.join(u'\n'));
    return true;
}

void TDBAdminFrm::applyColumnWidths()
{
    const QList<int> widths
        = workbookColumnWidths(mDataSet->table(), QFontInfo(mGrid->font()).pixelSize());
    for (int c = 0; c < widths.size(); ++c)
        mGrid->setColumnWidth(c, widths.at(c));
}

bool TDBAdminFrm::listOpen() const
{
    return mDataSet->isOpen() && !mList.isEmpty();
}

void TDBAdminFrm::showReason(const QString &text)
{
    mDialogs.inform(this, tr(kWindowTitle), text);
}

bool TDBAdminFrm::refuseChange()
{
    if (mReadOnlyReason.isEmpty())
        return false;
    showReason(readOnlyMessage(mReadOnlyReason));
    return true;
}

// Edits go to the file only here, after a change was committed; the write is atomic, so a
// failure leaves the old file, and the grid keeps the change for another try or an export.
bool TDBAdminFrm::writeBack()
{
    const QString notSaved
        = tr("목록을 파일에 저장하지 못했습니다. 바뀐 내용은 화면에만 남아 있습니다.\n");
    Status saved = mDataSet->save();
    if (!saved && mDataSet->changedSinceSave()) {
        // Another program changed the file since it was read: its change must not be lost
        // silently, nor the user's.
        const QMessageBox::StandardButton answer = mDialogs.ask(this, tr(kWindowTitle),
            tr("목록을 연 뒤에 다른 프로그램이 이 파일을 바꿨습니다.\n"
               "[예] 파일을 다시 읽습니다. 이 창에서 바꾼 내용은 버립니다.\n"
               "[아니요] 바꾼 내용을 지금 파일에 씁니다.\n"
               "[저장] 바꾼 목록을 다른 파일에 저장합니다.\n"
               "[취소] 아무것도 하지 않습니다."),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Save | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes) {
            if (Status reread = mDataSet->reload(); !reread)
                showReason(tr("목록을 다시 읽지 못했습니다.\n") + reread.error().shown());
            return false;
        }
        if (answer == QMessageBox::Save) {
            exportList();
            return false;
        }
        if (answer != QMessageBox::No)
            return false;
        saved = mDataSet->save(StampCheck::Ignore);
    }
    if (!saved) {
        showReason(notSaved + saved.error().shown());
        return false;
    }
    return true;
}

void TDBAdminFrm::cellCommitted(bool stored)
{
    if (!stored) {
        showReason(tr("입력한 값이 이 필드에 맞지 않습니다."));
        return;
    }
    writeBack();
    updateRecordPanel();
}

namespace {

// The commands that change the list's file.
bool changesTheList(DBAdminCommand command)
{
    switch (command) {
    case DBAdminCommand::Input: case DBAdminCommand::Modify: case DBAdminCommand::Delete:
    case DBAdminCommand::AddField: case DBAdminCommand::ModifyField: case DBAdminCommand::Cut:
    case DBAdminCommand::Paste:
        return true;
    default:
        return false;
    }
}

} // namespace

void TDBAdminFrm::updateActions()
{
    const bool open = listOpen();
    const bool readOnly = open && !mReadOnlyReason.isEmpty();
    for (size_t i = 0; i < mActions.size(); ++i) {
        const auto command = DBAdminCommand(i);
        const bool always = command == DBAdminCommand::Open || command == DBAdminCommand::OpenServer
            || command == DBAdminCommand::Close || command == DBAdminCommand::Help
            || command == DBAdminCommand::PostalSearch;
        const bool refused = readOnly && changesTheList(command);
        mActions[i]->setEnabled((always || open) && !refused);
        // A disabled command says why; an empty tool tip is the command's own text again.
        if (changesTheList(command))
            mActions[i]->setToolTip(refused ? readOnlyMessage(mReadOnlyReason) : QString());
    }
    action(DBAdminCommand::Paste)->setEnabled(open && !readOnly && mCopied.has_value());
    mPanels[0]->setText(readOnly ? tr("읽기 전용: %1").arg(mReadOnlyReason) : QString());
    mPanels[0]->setToolTip(readOnly ? readOnlyMessage(mReadOnlyReason) : QString());
}

void TDBAdminFrm::updateRecordPanel()
{
    const QModelIndex current = mGrid->currentIndex();
    const int recNo = listOpen() && current.isValid() ? current.row() + 1 : 0;
    mPanels[2]->setText(recordPositionText(caption("Record", tr("현재 위치 :")), recNo,
        caption("Number", tr("번째 자료"))));
    updateSearchCount();
}

QString TDBAdminFrm::statusText(int panel) const
{
    return panel >= 0 && panel < int(mPanels.size()) ? mPanels[size_t(panel)]->text() : QString();
}

} // namespace quill
