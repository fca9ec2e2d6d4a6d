// The editor's main window. It only assembles: the action set with the menus and tool bars,
// the work area with its rulers, the cell overview, the document commands, printing, the
// auto-save, the recent files and the help, each a class of its own, wired together here.
#pragma once

#include "document/LabelDocument.h"
#include "editor/EditorEnvironment.h"
#include "session/QuillSettings.h"

#include <QHash>
#include <QLabel>
#include <QMainWindow>

#include <memory>
#include <optional>

class QSettings;

namespace quill {

class ArrangeMenuCommands;
class AutoSaveTimer;
class LabelObject;
struct ObjectDialogServices;
class EditMenuCommands;
class EditingController;
class FormatToolBarCommands;
class DocumentController;
class DocumentRecovery;
class DataListCommands;
class RecordStepper;
class ShownRecords;
class EditHistory;
class EditorActions;
class HelpLinks;
class PaperCatalogue;
class PrintCommand;
class RecentFilesMenu;
class TZR_HistoryList;
class TZR_WorkSpace;
class OverviewDock;
class PropertyPanel;
class TprvLabelWorkForm;
class UpdateChecker;
class WorkPanel;
class ZoomPercentBox;
enum class EditorCommand;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The system's services, the user's settings and the default folders.
    explicit MainWindow(const CaptionFile &captions, QWidget *parent = nullptr);
    // settings must outlive the window; services are copied; folders are the default ones.
    MainWindow(const CaptionFile &captions, QSettings &settings, const PrintServices &services,
               QWidget *parent = nullptr);
    explicit MainWindow(const EditorEnvironment &environment, QWidget *parent = nullptr);
    ~MainWindow() override;

    LabelDocument &document() { return mDocument; }
    // A new document on sheet without any question (start-up, tests).
    bool newDocument(const TZR_LabelSize &sheet);
    // Open with the save question; the file's problems are told, the open document stays.
    bool openDocument(const QString &path);
    // "불러오기": asks for a document file and opens it.
    void OpenBtnClick();
    QString statusText() const;
    // "페이지 1 / 셀 5": the page and cell the work area shows.
    QString editedCellStatus() const;

    DocumentController &documents() { return *mDocuments; }
    DataListCommands &dataListCommands() { return *mDataListCommands; }
    RecordStepper &recordStepper() { return *mStepper; }
    PrintCommand &printCommand() { return *mPrint; }
    EditorActions &actions() { return *mActions; }
    TZR_WorkSpace *workSpace() const;
    WorkPanel *workPanel() const { return mWorkPanel; }
    ZoomPercentBox *zoomBox() const { return mZoomBox; }
    TprvLabelWorkForm *overview() const { return mOverview; }
    OverviewDock *overviewDock() const { return mOverviewDock; }
    PropertyPanel *propertyPanel() const { return mPropertyPanel; }
    EditHistory &history() { return *mHistory; }
    EditingController &editing() { return *mEditing; }
    EditMenuCommands &editCommands() { return *mEditMenu; }
    FormatToolBarCommands &formatCommands() { return *mFormat; }
    TZR_HistoryList &recentFiles() { return *mRecentFiles; }
    AutoSaveTimer &autoSaveTimer() { return *mAutoSave; }
    DocumentRecovery &recovery() { return *mRecovery; }
    const QuillSettings &settingsValues() const { return mValues; }

    // Commands that must not be interrupted by an auto-save suspend it while they run.
    void setAutoSaveActive(bool active);
    bool isAutoSaveActive() const;
    void setAutoSaveEnabled(bool enabled);

    // The start-up after the window is shown: the recovery offer, then the document named in
    // arguments (as QCoreApplication gives them) or New.
    void startUp(const QStringList &arguments);
    // Opens documents handed over by a second launch and comes to the front.
    void takeHandOver(const QStringList &paths);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setUp();
    void readSettings();
    void createParts();
    void createStatusBar();
    void connectParts();
    void connectCommands();
    void connectFileCommands();
    void connectViewCommands();
    void connectHelpCommands();
    void createEditing();
    void connectEditing();
    void showContextMenu(const QPoint &globalPosition);
    void editProperties(LabelObject *object);
    ObjectDialogServices objectDialogServices();
    std::unique_ptr<LabelObject> confirmNewObject(std::unique_ptr<LabelObject> object);
    void on(EditorCommand id, std::function<void()> handler);
    std::optional<TZR_LabelSize> chooseSheet();
    PaperCatalogue *catalogue();
    // The catalogue for lookups the user did not ask for: nothing, and no message, when it
    // cannot be read.
    PaperCatalogue *catalogueQuietly();
    // Shades what the printer leaves unprinted of a roll product's label (PrintableBorder).
    void updatePrintableBorder();
    void documentReplaced();
    void rebindViews();
    void createDataLists();
    void connectDataListCommands();
    void refreshTexts();
    void tell(const QString &text);
    void showSettings();
    void updateZoomCommands();
    bool offerRecovery();

    EditorEnvironment mEnv;
    const CaptionFile &mCaptions;
    std::unique_ptr<QSettings> mOwnedSettings;
    QuillSettings mValues;
    LabelDocument mDocument;
    EditorActions *mActions = nullptr;
    WorkPanel *mWorkPanel = nullptr;
    ZoomPercentBox *mZoomBox = nullptr;
    TprvLabelWorkForm *mOverview = nullptr;
    OverviewDock *mOverviewDock = nullptr;
    PropertyPanel *mPropertyPanel = nullptr;
    DocumentController *mDocuments = nullptr;
    std::unique_ptr<PrintCommand> mPrint;
    std::unique_ptr<EditHistory> mHistory;
    std::unique_ptr<DocumentRecovery> mRecovery;
    AutoSaveTimer *mAutoSave = nullptr;
    EditingController *mEditing = nullptr;
    EditMenuCommands *mEditMenu = nullptr;
    FormatToolBarCommands *mFormat = nullptr;
    ArrangeMenuCommands *mArrange = nullptr;
    TZR_HistoryList *mRecentFiles = nullptr;
    RecentFilesMenu *mRecentMenu = nullptr;
    HelpLinks *mHelp = nullptr;
    UpdateChecker *mUpdates = nullptr;
    std::unique_ptr<PaperCatalogue> mCatalogue;
    QLabel *mStatusLabel = nullptr;
    QLabel *mPointerLabel = nullptr;
    QLabel *mCutTextLabel = nullptr;
    QLabel *mPlaceholderErrorLabel = nullptr;
    QLabel *mCellLabel = nullptr;
    DataListCommands *mDataListCommands = nullptr;
    RecordStepper *mStepper = nullptr;
    ShownRecords *mShownRecords = nullptr; // the record the field-bound objects show
    int mBusy = 0;
    bool mAutoSaveEnabled = true;
};

} // namespace quill
