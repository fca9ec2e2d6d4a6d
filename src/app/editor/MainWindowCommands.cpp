// The main window's commands: each action of the action set connected to the part that does it.
#include "MainWindow.h"

#include "OverviewDock.h"

#include "editor/DocumentController.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/ShownRecords.h"
#include "editor/WorkPanel.h"
#include "editor/ZR_WorkSpace.h"
#include "editor/ZoomPercentBox.h"
#include "editor/prvLabelWorkForm.h"
#include "print/PrintCommand.h"
#include "shell/AboutForm.h"
#include "shell/AutoSaveTimer.h"
#include "common/HelpLinks.h"
#include "shell/PropertyForm.h"
#include "session/ZR_HistoryList.h"
#include "document/EditHistory.h"
#include "shell/UpdateChecker.h"

#include <QAction>

namespace quill {

// Connects the action's triggered signal to the handler, moved into the lambda, with this window
// as the context, so the connection ends when the window is destroyed. It then tells the action
// set that the command is implemented. Each call adds one more connection, so calling it twice for
// one command runs both handlers.
void MainWindow::on(EditorCommand id, std::function<void()> handler)
{
    connect(mActions->action(id), &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    mActions->setImplemented(id);
}

// The later connectors use mEditMenu, mOverview, mPropertyPanel, mDataListCommands and
// mShownRecords, so createEditing and createDataLists must already have built them.
void MainWindow::connectCommands()
{
    connectFileCommands();
    connectViewCommands();
    connectHelpCommands();
    connectEditing();
    connectDataListCommands();
}

void MainWindow::connectFileCommands()
{
    on(EditorCommand::New, [this] { mDocuments->newDocument(); });
    on(EditorCommand::ChangePaper, [this] { mDocuments->changeLabelPaper(); });
    on(EditorCommand::Open, [this] { OpenBtnClick(); });
    on(EditorCommand::Save, [this] { mDocuments->save(); });
    on(EditorCommand::SaveAs, [this] { mDocuments->saveAs(); });
    // After the preview or print call returns, ShownRecords refreshes what the work area and the
    // stepper show. Print does the same.
    on(EditorCommand::Preview, [this] {
        mPrint->PreviewBtnClick();
        mShownRecords->refresh();
    });
    on(EditorCommand::Print, [this] {
        mPrint->PrintBtnClick();
        mShownRecords->refresh();
    });
    on(EditorCommand::Settings, [this] { showSettings(); });
    on(EditorCommand::Exit, [this] { close(); });
    // The companion disc label program does not exist on this platform: the button stays, dead
    // no more, but saying why.
    mActions->setUnavailable(
        EditorCommand::DiscLabel, tr("CD 라벨 프로그램이 이 컴퓨터에 설치되어 있지 않습니다."));
}

void MainWindow::connectViewCommands()
{
    // Each zoom action carries its percentage in its data. That value is read once, here, and
    // captured by value, so a later change to the action's data does not reach the handler. The
    // order of the array does not matter.
    const EditorCommand zooms[] = {EditorCommand::Zoom140, EditorCommand::Zoom180, EditorCommand::Zoom200,
                                   EditorCommand::Zoom250, EditorCommand::Zoom300, EditorCommand::Zoom80,
                                   EditorCommand::Zoom60, EditorCommand::Zoom100};
    for (EditorCommand id : zooms) {
        const int zoom = mActions->action(id)->data().toInt();
        on(id, [this, zoom] { mZoomBox->applyZoom(zoom); });
    }
    on(EditorCommand::ZoomIn, [this] { mZoomBox->ZoominBtnClick(); });
    on(EditorCommand::ZoomOut, [this] { mZoomBox->ZoomOutBtnClick(); });
    on(EditorCommand::ZoomFit, [this] { mZoomBox->fitToArea(); });
    // The percent box is a control, not a command: it is only marked implemented and gets no
    // handler here.
    mActions->setImplemented(EditorControl::ZoomPercentBox);
    // The grid is saved with the document: switching it is an edit (undo, modified flag), and
    // the check mark reads the document again after every change (undo and redo included).
    on(EditorCommand::ShowGrid, [this] {
        // A checkable action has already flipped its check when triggered fires, so isChecked() is
        // the state the user asked for.
        mEditing->editor().showGrid(mActions->action(EditorCommand::ShowGrid)->isChecked());
    });
    connect(&mDocument, &LabelDocument::changed, this, [this] {
        mActions->action(EditorCommand::ShowGrid)->setChecked(workSpace()->isGridVisible());
    });
    on(EditorCommand::ShowOverview, [this] {
        mOverviewDock->setVisible(mActions->action(EditorCommand::ShowOverview)->isChecked());
    });
    on(EditorCommand::RulerInch, [this] { mWorkPanel->setMeasureUnit(RulerScale::Inches); });
    on(EditorCommand::RulerMillimetre,
       [this] { mWorkPanel->setMeasureUnit(RulerScale::Millimetres); });
    // The ruler unit can change through either action or through setMeasureUnit. The check follows
    // the panel's signal rather than the triggers, so it always matches the unit the panel
    // actually holds.
    connect(mWorkPanel, &WorkPanel::measureUnitChanged, this, [this](RulerScale::TMeasureUnit unit) {
        const bool inch = unit == RulerScale::Inches;
        mActions->action(inch ? EditorCommand::RulerInch : EditorCommand::RulerMillimetre)->setChecked(true);
    });
    // These three actions are only marked implemented; this file connects no handler to them.
    for (EditorCommand id : {EditorCommand::ShowTopToolBar, EditorCommand::ShowFormatToolBar,
                             EditorCommand::ShowLeftToolBar})
        mActions->setImplemented(id);
}

void MainWindow::connectHelpCommands()
{
    on(EditorCommand::Help, [this] { mHelp->HelpBtnClick(); });
    on(EditorCommand::OnlineSupport, [this] { mHelp->OnlineSupportClick(); });
    on(EditorCommand::InternetService, [this] { mHelp->InternetServiceClick(); });
    on(EditorCommand::Homepage, [this] { mHelp->HomepageBtnClick(); });
    on(EditorCommand::CheckUpdate, [this] { mUpdates->checkNow(); });
    on(EditorCommand::Contact, [this] {
        // Both dialogs are modal and live on the stack: exec() blocks, and the form is destroyed
        // when the lambda returns.
        TContactForm form(mCaptions, *mHelp, this);
        form.exec();
    });
    on(EditorCommand::About, [this] {
        TAboutForm form(mCaptions, mEnv.folders, *mHelp, this);
        form.exec();
    });
}

// "환경설정": the settings dialog; what it wrote is taken over at once.
void MainWindow::showSettings()
{
    // The form starts from the current settings, with defaults derived from the folders. The
    // applied connection lives only as long as the form. Each time the form applies, the window
    // copies the values and pushes auto-save, the recent file maximum and the undo flags to their
    // owners.
    TPropertyForm form(*mEnv.settings, SettingsDefaults::forFolders(mEnv.folders), this);
    connect(&form, &TPropertyForm::applied, this, [this](const QuillSettings &values) {
        mValues = values;
        setAutoSaveEnabled(values.autoSave);
        mRecentFiles->setMaximum(values.recentFileCount);
        mHistory->setFlags({values.undoCreate, values.undoMove, values.undoModify});
    });
    form.exec();
}

} // namespace quill
