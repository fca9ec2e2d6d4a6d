// The editor's main window: creates the parts and wires them together.
#include "MainWindow.h"

#include "PrintableBorder.h"
#include "catalogue/NewJobFrm.h"
#include "catalogue/PaperCatalogue.h"
#include "catalogue/RollStock.h"
#include "catalogue/UserCatalogue.h"
#include "document/DocumentSummary.h"
#include "document/EditHistory.h"
#include "editor/ArrangeMenuCommands.h"
#include "editor/EditingController.h"
#include "editor/EditMenuCommands.h"
#include "editor/FormatToolBarCommands.h"
#include "document/InnerCutOutline.h"
#include "document/SampleSheet.h"
#include "editor/DocumentController.h"
#include "editor/EditorActions.h"
#include "editor/FontErrorNotice.h"
#include "editor/WorkPanel.h"
#include "editor/ZR_WorkSpace.h"
#include "editor/ZoomPercentBox.h"
#include "editing/ZoomList.h"
#include "editor/OverviewDock.h"
#include "editor/PropertyPanel.h"
#include "editor/prvLabelWorkForm.h"
#include "print/PrintCommand.h"
#include "printing/PrintJob.h"
#include "printing/PrintPlaceholders.h"
#include "document/LabelCell.h"
#include "shell/AutoSaveTimer.h"
#include "session/DocumentRecovery.h"
#include "common/HelpLinks.h"
#include "shell/RecentFilesMenu.h"
#include "shell/RecoveryOffer.h"
#include "session/ShellSession.h"
#include "shell/SingleInstance.h"
#include "shell/Splash.h"
#include "shell/UpdateChecker.h"
#include "session/ZR_HistoryList.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace quill {

namespace {

const QString kWindowStateKey = QStringLiteral("MainWindow/State");

} // namespace

EditorEnvironment EditorEnvironment::system(const CaptionFile &captions, QSettings *settings,
                                            const AppFolders &folders)
{
    EditorEnvironment env;
    env.captions = &captions;
    env.settings = settings;
    env.folders = folders;
    env.tempFolder = folders.tempDir();
    env.print = PrintServices::system();
    env.documents = DocumentServices::system();
    env.newJob = NewJobServices::system();
    env.prompts = WorkAreaPrompts::system();
    return env;
}

namespace {

// The environment of the older constructors: system dialogs unless print services say
// otherwise for messages (tests), the default folders.
EditorEnvironment environmentFor(const CaptionFile &captions, QSettings &settings,
                                 const PrintServices &services)
{
    EditorEnvironment env = EditorEnvironment::system(captions, &settings, AppFolders());
    env.print = services;
    if (services.showMessage) {
        env.documents.tell = services.showMessage;
        env.prompts.warn = [tell = services.showMessage](QWidget *w, const QString &, const QString &text) {
            tell(w, text);
        };
        env.newJob.showMessage = services.showMessage;
    }
    // A question nobody can answer (no yes/no service given) is answered No.
    const auto yesNo = services.askYesNo;
    env.documents.ask = [yesNo](QWidget *w, const QString &caption, const QString &text, bool withCancel) {
        if (!yesNo)
            return withCancel ? DocumentServices::Answer::Cancel : DocumentServices::Answer::No;
        return yesNo(w, caption, text) ? DocumentServices::Answer::Yes : DocumentServices::Answer::No;
    };
    env.prompts.askYesNo = yesNo ? yesNo : [](QWidget *, const QString &, const QString &) { return false; };
    return env;
}

// The system's services over the user's own settings (opened by the window) and folders.
EditorEnvironment userEnvironment(const CaptionFile &captions)
{
    return EditorEnvironment::system(captions, nullptr, AppFolders());
}

} // namespace

MainWindow::MainWindow(const CaptionFile &captions, QWidget *parent)
    : MainWindow(userEnvironment(captions), parent)
{
}

MainWindow::MainWindow(const CaptionFile &captions, QSettings &settings,
                       const PrintServices &services, QWidget *parent)
    : MainWindow(environmentFor(captions, settings, services), parent)
{
}

MainWindow::MainWindow(const EditorEnvironment &environment, QWidget *parent)
    : QMainWindow(parent), mEnv(environment), mCaptions(*mEnv.captions)
{
    setUp();
}

// The editing parts refer to the work area and its tools: they go before the widgets do.
MainWindow::~MainWindow()
{
    delete mEditMenu;
    delete mFormat;
    delete mArrange;
    delete mEditing;
}

void MainWindow::setUp()
{
    if (!mEnv.settings) {
        mOwnedSettings = openUserSettings();
        mEnv.settings = mOwnedSettings.get();
    }
    if (mEnv.tempFolder.isEmpty())
        mEnv.tempFolder = mEnv.folders.tempDir();
    readSettings();
    // New and Change label paper ask the new job dialog unless the environment brings its own.
    if (!mEnv.documents.chooseSheet)
        mEnv.documents.chooseSheet = [this](QWidget *) { return chooseSheet(); };
    // The window always shows a sheet: the sample one until New or Open replaces it.
    TZR_LabelSize sheet;
    const QString fileLabel = mCaptions.read(QStringLiteral("LabelType"), QStringLiteral("FileLabel"));
    if (sheet.fillFromCatalogueRecord(sampleSheetRecord(), fileLabel, true))
        mDocument.newDocument(sheet);
    createParts();
    createStatusBar();
    connectParts();
    connectCommands();
    resize(1180, 820);
    // Where the user left the tool bars and the overview (docked, floating, closed).
    if (!restoreState(mEnv.settings->value(kWindowStateKey).toByteArray())) {
        // First run: the overview's small sheet needs less height than the panel's rows.
        resizeDocks({mOverviewDock, mPropertyPanel}, {35, 65}, Qt::Vertical);
        resizeDocks({mOverviewDock}, {320}, Qt::Horizontal);
    }
    mActions->action(EditorCommand::ShowOverview)->setChecked(!mOverviewDock->isHidden());
    mActions->action(EditorCommand::ShowPropertyPanel)->setChecked(!mPropertyPanel->isHidden());
    refreshTexts();
    // Keys go to the label from the start: Ctrl+A selects the objects, not the font box's text.
    workSpace()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::readSettings()
{
    const SettingsLoad load = QuillSettings::read(*mEnv.settings, SettingsDefaults::forFolders(mEnv.folders));
    mValues = load.settings;
    mAutoSaveEnabled = mValues.autoSave;
}

void MainWindow::createParts()
{
    mActions = new EditorActions(mCaptions, this);
    mActions->install(this);
    // The format tool bar starts with black text, a white fill and a black line.
    mActions->setButtonColour(EditorCommand::FontColor, Qt::black);
    mActions->setButtonColour(EditorCommand::FillColor, Qt::white);
    mActions->setButtonColour(EditorCommand::LineColor, Qt::black);
    mWorkPanel = new WorkPanel(this);
    setCentralWidget(mWorkPanel);
    workSpace()->setDocument(&mDocument);
    mZoomBox = new ZoomPercentBox(workSpace(), mEnv.prompts, this);
    mActions->replaceControl(EditorControl::ZoomPercentBox, mZoomBox);
    mOverview = new TprvLabelWorkForm(&mDocument, mCaptions, mEnv.prompts, this);
    mOverviewDock = new OverviewDock(mOverview, this);
    addDockWidget(Qt::RightDockWidgetArea, mOverviewDock);

    mHistory = std::make_unique<EditHistory>(mEnv.tempFolder);
    mHistory->setDocument(&mDocument);
    mHistory->setFlags({mValues.undoCreate, mValues.undoMove, mValues.undoModify});
    mHistory->removeAll(); // snapshots of an earlier run are of no use to this one
    mDocuments = new DocumentController(mDocument, *mHistory, mCaptions, mEnv.documents, this);
    new FontErrorNotice(mDocument, mCaptions, mEnv.prompts, mDocuments, this);
    mPrint = std::make_unique<PrintCommand>(mDocument, mCaptions, *mEnv.settings, mEnv.print, this);
    mPrint->setTapeProduct([this] {
        const PaperCatalogue *products = catalogueQuietly();
        const std::optional<CatalogueRecord> record
            = products ? products->recordOfCode(mDocument.labelSize().labelCode()) : std::nullopt;
        return record && isTapeRecord(*record);
    });
    createEditing();
    createDataLists();
    mRecovery = std::make_unique<DocumentRecovery>();
    mAutoSave = new AutoSaveTimer(this);
    mAutoSave->setEnabled(mAutoSaveEnabled);
    mAutoSave->watch(this);
    mAutoSave->setWriter([this] { return mRecovery->autoSave(mDocument, mValues.autoSaveFolder); });

    mRecentFiles = new TZR_HistoryList(mEnv.settings, this);
    mRecentFiles->load(*mEnv.settings);
    mRecentFiles->setMaximum(mValues.recentFileCount);
    mRecentMenu = new RecentFilesMenu(*mRecentFiles, mActions->fileMenu(), this);
    mHelp = new HelpLinks(mCaptions, mEnv.folders, this, this);
    // Nothing here records an installed version: the program's own version is the one installed.
    mUpdates = new UpdateChecker(mCaptions, QStringLiteral(QUILL_VERSION), this, this);
}

void MainWindow::createStatusBar()
{
    mStatusLabel = new QLabel(this);
    mStatusLabel->setObjectName(QStringLiteral("StatusSheet"));
    mPointerLabel = new QLabel(this);
    mPointerLabel->setObjectName(QStringLiteral("StatusPointer"));
    mPointerLabel->setMinimumWidth(180);
    mCellLabel = new QLabel(this);
    mCellLabel->setObjectName(QStringLiteral("StatusCell"));
    // Shown while the current cell has a text that shrink to fit cuts even at its smallest
    // size; the work area marks the object itself.
    mCutTextLabel = new QLabel(tr("가장 작은 크기에서도 글자가 잘립니다"), this);
    mCutTextLabel->setObjectName(QStringLiteral("StatusCutText"));
    mCutTextLabel->setStyleSheet(QStringLiteral("color: #c00000"));
    mCutTextLabel->hide();
    // Shown while a text of the current cell holds a placeholder that does not parse (a bad
    // number format, an unclosed brace): said where it was typed, not first when printing.
    mPlaceholderErrorLabel = new QLabel(this);
    mPlaceholderErrorLabel->setObjectName(QStringLiteral("StatusPlaceholderError"));
    mPlaceholderErrorLabel->setStyleSheet(QStringLiteral("color: #c00000"));
    mPlaceholderErrorLabel->hide();
    statusBar()->addWidget(mStatusLabel, 1);
    statusBar()->addPermanentWidget(mPlaceholderErrorLabel);
    statusBar()->addPermanentWidget(mCutTextLabel);
    statusBar()->addPermanentWidget(mCellLabel);
    statusBar()->addPermanentWidget(mPointerLabel);
}

void MainWindow::connectParts()
{
    connect(&mDocument, &LabelDocument::changed, this, &MainWindow::refreshTexts);
    connect(&mDocument, &LabelDocument::modifiedChanged, this, &MainWindow::refreshTexts);
    connect(&mDocument, &LabelDocument::documentChanged, this, [this](const ChangeEvent &event) {
        if (!event.isAboutTo())
            refreshTexts();
    });
    connect(mWorkPanel, &WorkPanel::pointerTextChanged, mPointerLabel, &QLabel::setText);
    connect(workSpace(), &TZR_WorkSpace::cutTextsChanged, this,
            [this] { mCutTextLabel->setVisible(!workSpace()->cutTexts().isEmpty()); });
    connect(mZoomBox, &ZoomPercentBox::zoomStateChanged, this, &MainWindow::updateZoomCommands);
    // New, Open and a recovered document all arrive through LabelDocument::swapContents.
    connect(&mDocument, &LabelDocument::documentChanged, this, [this](const ChangeEvent &event) {
        if (event.type == ChangeEvent::Type::DocumentReplaced)
            rebindViews();
        if (event.type == ChangeEvent::Type::DocumentReplaced
            || event.type == ChangeEvent::Type::SheetChanged)
            updatePrintableBorder();
    });
    updatePrintableBorder();
    connect(mOverviewDock, &OverviewDock::closed, this,
            [this] { mActions->action(EditorCommand::ShowOverview)->setChecked(false); });

    connect(mDocuments, &DocumentController::busy, this, [this](bool running) { setAutoSaveActive(!running); });
    mPrint->setAutoSaveHook([this](bool active) { setAutoSaveActive(active); });
    connect(mDocuments, &DocumentController::documentReplaced, this, &MainWindow::documentReplaced);
    connect(mDocuments, &DocumentController::opened, this, [this](const QString &path) { mRecentFiles->add(path); });
    connect(mDocuments, &DocumentController::saved, this, [this](const QString &path) {
        mRecentFiles->add(path);
        mRecovery->discard(&mDocument); // the work is safe in the user's own file now
        refreshTexts();
    });
    connect(mRecentMenu, &RecentFilesMenu::openRequested, this, &MainWindow::openDocument);
    connect(mAutoSave, &AutoSaveTimer::failed, this, [this](const QString &text) {
        statusBar()->showMessage(text, 10000);
    });
}

TZR_WorkSpace *MainWindow::workSpace() const
{
    return mWorkPanel->workSpace();
}

PaperCatalogue *MainWindow::catalogue()
{
    if (!mCatalogue) {
        Result<PaperCatalogue> opened = openUserCatalogue(mEnv.folders);
        if (!opened) {
            tell(opened.error().message);
            return nullptr;
        }
        mCatalogue = std::make_unique<PaperCatalogue>(std::move(opened).value());
    }
    return mCatalogue.get();
}

PaperCatalogue *MainWindow::catalogueQuietly()
{
    if (!mCatalogue) {
        Result<PaperCatalogue> opened = openUserCatalogue(mEnv.folders);
        if (!opened)
            return nullptr;
        mCatalogue = std::make_unique<PaperCatalogue>(std::move(opened).value());
    }
    return mCatalogue.get();
}

void MainWindow::updatePrintableBorder()
{
    // Rolls are one label a page: a sheet of many never opens the catalogue for this.
    if (mDocument.labelSize().cellCount() != 1) {
        workSpace()->setPrintableBorder(std::nullopt);
        return;
    }
    workSpace()->setPrintableBorder(editorPrintableBorder(mDocument, catalogueQuietly(), mEnv.print));
}

// The new job dialog, opened on the product of the open document.
std::optional<TZR_LabelSize> MainWindow::chooseSheet()
{
    PaperCatalogue *products = catalogue();
    if (!products)
        return std::nullopt;
    TNewJobFrm dialog(*products, mCaptions, mEnv.folders.catalogueFilePath(), mEnv.folders.resourceDir(),
                      mEnv.newJob, this);
    dialog.chooseProduct(mDocument.labelSize().labelCode());
    // The start without a document asks for a paper; a recent file answers as well.
    dialog.offerRecentFiles(mRecentFiles->paths());
    if (!mEnv.newJob.execDialog(dialog)) {
        if (const QString path = dialog.recentFileChosen(); !path.isEmpty())
            QTimer::singleShot(0, this, [this, path] { openDocument(path); });
        return std::nullopt;
    }
    return dialog.labelSize();
}

bool MainWindow::newDocument(const TZR_LabelSize &sheet)
{
    return mDocuments->startDocument(sheet);
}

bool MainWindow::openDocument(const QString &path)
{
    return mDocuments->open(path);
}

void MainWindow::OpenBtnClick()
{
    mDocuments->open();
}

// After New, Change label paper and Open: no recovery file of the document that went.
void MainWindow::documentReplaced()
{
    mRecovery->discard();
}

// The one call that shows other contents (New, Open, a recovered document): the history,
// the selection and typing in place let go by themselves (ChangeEvent); the views go to the
// start zoom at the top left and read the records of the new data lists.
void MainWindow::rebindViews()
{
    mFormat->resetNewObjectFont();
    // Zooms the work area and shows the zoom in the box: the zoom the document stores, or
    // else fitted, and fitting still when the window is maximised after launch.
    constexpr int NoStoredZoom = 0; // below ZoomList::MinZoom: never a stored zoom
    const int stored = ZoomList::startZoom(mDocuments->storedZoom(), NoStoredZoom);
    if (stored == NoStoredZoom)
        mZoomBox->fitToArea();
    else
        mZoomBox->applyZoom(stored);
    mActions->action(EditorCommand::ShowGrid)->setChecked(workSpace()->isGridVisible());
    refreshTexts();
    // After New or Open the keys are for the label, wherever the focus was before the dialog.
    workSpace()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::setAutoSaveActive(bool active)
{
    mBusy = qMax(0, mBusy + (active ? -1 : 1));
    if (active)
        mAutoSave->resume();
    else
        mAutoSave->suspend();
}

bool MainWindow::isAutoSaveActive() const
{
    return mAutoSaveEnabled && mBusy == 0;
}

void MainWindow::setAutoSaveEnabled(bool enabled)
{
    mAutoSaveEnabled = enabled;
    mAutoSave->setEnabled(enabled);
}

void MainWindow::tell(const QString &text)
{
    if (mEnv.documents.tell)
        mEnv.documents.tell(this, text);
}

QString MainWindow::statusText() const
{
    return mStatusLabel->text();
}

QString MainWindow::editedCellStatus() const
{
    return mCellLabel->text();
}

void MainWindow::refreshTexts()
{
    QString caption = mainWindowCaption(mCaptions, mDocument.fileName());
    if (mDocument.isModified())
        caption += QStringLiteral(" *");
    setWindowTitle(caption);
    mStatusLabel->setText(sheetSummaryText(mDocument.labelSize(), mCaptions));
    mCellLabel->setText(editedCellText(mDocument.currentPage(), mDocument.currentCell()));
    QStringList malformed;
    if (const LabelCell *cell = mDocument.currentCellPanel()) {
        for (const PlaceholderProblem &problem : cellPlaceholderProblems(*cell, {}, {}))
            if (!problem.syntaxError.isEmpty())
                malformed << problem.koreanMessage();
    }
    mPlaceholderErrorLabel->setText(malformed.value(0));
    mPlaceholderErrorLabel->setToolTip(malformed.join(u'\n'));
    mPlaceholderErrorLabel->setVisible(!malformed.isEmpty());
}

void MainWindow::updateZoomCommands()
{
    mActions->setCommandEnabled(EditorCommand::ZoomIn, mZoomBox->canZoomIn());
    mActions->setCommandEnabled(EditorCommand::ZoomOut, mZoomBox->canZoomOut());
}

void MainWindow::startUp(const QStringList &arguments)
{
    auto *timer = new StartupTimer([this](const QString &path) { openDocument(path); },
                                   [this] { mDocuments->newDocument(); }, this);
    timer->setRecoveryOffer([this] { return offerRecovery(); });
    timer->start(arguments);
    mUpdates->checkAtStartup();
}

// Documents auto-saved before a crash: offered back, never deleted unasked.
bool MainWindow::offerRecovery()
{
    const QStringList folders{mValues.autoSaveFolder, mEnv.folders.dataDir()};
    return RecoveryOffer::offer(folders, [this](const RecoveryEntry &entry) {
        mRecovery->discard(&mDocument);
        Result<ReadReport> read = mRecovery->recover(mDocument, entry);
        if (!read) {
            tell(read.error().message);
            return false;
        }
        // The views were rebound by the swap; the recovery file stays: the work is saved
        // nowhere else.
        return true;
    }, this);
}

void MainWindow::takeHandOver(const QStringList &paths)
{
    SingleInstance::bringForward(this);
    if (!paths.isEmpty())
        openDocument(paths.first());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    ShellSession session(*mHistory, *mRecovery, *mRecentFiles, *mEnv.settings);
    if (!session.close([this] { return mDocuments->maySwitchDocument(); }, &mDocument)) {
        event->ignore();
        return;
    }
    mEnv.settings->setValue(kWindowStateKey, saveState());
    event->accept();
}

} // namespace quill
