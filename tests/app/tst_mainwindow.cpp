// The main window as the user meets it: caption and sheet summary, the commands wired to their
// parts, the save question on close, the modified mark, recent files, the zoom after Open and
// the current record shown by field-bound objects.
#include "MainWindowFixture.h"

#include "editor/MainWindow.h"

#include "document/DocumentFile.h"
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/SampleSheet.h"
#include "editing/CellEditor.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/ZR_WorkSpace.h"
#include "editor/ZoomPercentBox.h"
#include "objects/FontSubstitution.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"
#include "print/PrintCommand.h"
#include "session/ZR_HistoryList.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QScrollBar>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;
using quilltest::sampleSheet;
using Answer = DocumentServices::Answer;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void showsCaptionAndSheetSummary();
    void withoutCaptionFileNoCrash();
    void commandsAreWired();
    void closeAsksToSave_data();
    void closeAsksToSave();
    void modifiedMarkAndRecentFiles();
    void editMenuNamesTheStepAndSaveIsTheCleanState();
    void openReadsOnceAndABadFileLeavesTheDocument_data();
    void openReadsOnceAndABadFileLeavesTheDocument();
    void openShowsStoredZoomAndTheFirstRecord();
    void fitsTheCellToTheArea_data();
    void fitsTheCellToTheArea();
    void missingFontToldOnce();
    void keysGoToTheWorkArea_data();
    void keysGoToTheWorkArea();
    void newTextBoxHasTheFontTheBarShows();

private:
    std::unique_ptr<MainWindow> window();

    QTemporaryDir mDir;
    CaptionFile mCaptions{quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
    std::unique_ptr<QSettings> mSettings;
    QStringList mMessages;
    QStringList mPrintDialogs; // the destination each print dialog opened on
    QStringList mQuestions;
    QList<Answer> mAnswers;
    QStringList mSavePaths;
    std::optional<TZR_LabelSize> mSheet;
};

void MainWindowTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
    // As main() does: documents' Windows font names draw with the installed substitutes.
    installFontSubstitutions();
}

void MainWindowTest::init()
{
    const QString ini = mDir.filePath(QStringLiteral("settings.ini"));
    QFile::remove(ini);
    mSettings = std::make_unique<QSettings>(ini, QSettings::IniFormat);
    mMessages.clear();
    mQuestions.clear();
    mAnswers.clear();
    mSavePaths.clear();
    mSheet = sampleSheet();
}

std::unique_ptr<MainWindow> MainWindowTest::window()
{
    const AppFolders folders(quill::BuildPaths::resourceDir(), mDir.filePath(QStringLiteral("home")));
    if (!folders.seed())
        return nullptr;
    EditorEnvironment env = EditorEnvironment::system(mCaptions, mSettings.get(), folders);
    env.print = PrintServices();
    env.print.printerNames = [] { return QStringList(); };
    env.print.showMessage = [this](QWidget *, const QString &text) { mMessages << text; };
    env.print.execDialog = [this](QDialog &dialog) {
        if (auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("PrinterComboBox")))
            mPrintDialogs << printers->currentText();
        return false;
    };
    env.documents.tell = env.print.showMessage;
    env.documents.ask = [this](QWidget *, const QString &, const QString &text, bool) {
        mQuestions << text;
        return mAnswers.isEmpty() ? Answer::Cancel : mAnswers.takeFirst();
    };
    env.documents.openPath = [](QWidget *, const QString &) { return QString(); };
    env.documents.savePath = [this](QWidget *, const QString &, const QString &, const QString &) {
        return mSavePaths.isEmpty() ? QString() : mSavePaths.takeFirst();
    };
    env.documents.chooseSheet = [this](QWidget *) { return mSheet; };
    env.prompts.warn = [this](QWidget *, const QString &, const QString &text) { mMessages << text; };
    env.prompts.askYesNo = [](QWidget *, const QString &, const QString &) { return false; };
    return std::make_unique<MainWindow>(env);
}

void MainWindowTest::showsCaptionAndSheetSummary()
{
    auto w = window();
    QVERIFY(w);
    QVERIFY(w->newDocument(sampleSheet()));
    QCOMPARE(w->windowTitle(), mCaptions.read(QStringLiteral("MenuCaption"), QStringLiteral("MainForm")));
    QVERIFY(w->statusText().contains(QStringLiteral("63.5 * 38.1 mm")));
    QVERIFY(w->statusText().contains(QStringLiteral("= 21 ")));
    QCOMPARE(w->document().cellsPerPage(), 21);
}

void MainWindowTest::withoutCaptionFileNoCrash()
{
    // Without a caption file the window still opens with every command captioned.
    QTemporaryDir dir;
    const CaptionFile none(dir.filePath(QStringLiteral("label.dat")));
    QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    PrintServices services;
    services.showMessage = [this](QWidget *, const QString &text) { mMessages << text; };
    MainWindow w(none, settings, services);
    QCOMPARE(w.windowTitle(), QStringLiteral("0"));
    QVERIFY(!w.actions().action(EditorCommand::Open)->text().isEmpty());
}

void MainWindowTest::commandsAreWired()
{
    auto w = window();
    EditorActions &a = w->actions();
    // The document, view, print and help commands work; the editing ones wait for their parts.
    for (EditorCommand id : {EditorCommand::New, EditorCommand::Open, EditorCommand::Save, EditorCommand::SaveAs,
                             EditorCommand::ChangePaper, EditorCommand::Print, EditorCommand::Preview,
                             EditorCommand::Zoom200, EditorCommand::ShowGrid, EditorCommand::Help})
        QVERIFY2(a.action(id)->isEnabled(), qPrintable(a.action(id)->text()));
    QVERIFY(!a.action(EditorCommand::Cut)->isEnabled());
    // Print without a printer opens the print dialog on the PDF file.
    mPrintDialogs.clear();
    a.action(EditorCommand::Print)->trigger();
    QVERIFY(mMessages.isEmpty());
    QCOMPARE(mPrintDialogs, QStringList{QStringLiteral("PDF 파일")});
    // A View menu zoom reaches the work area and the zoom box; the model does not move.
    a.action(EditorCommand::Zoom200)->trigger();
    QCOMPARE(w->workSpace()->zoom(), 200);
    QCOMPARE(w->zoomBox()->currentText(), QStringLiteral("200 %"));
    // New runs the new job dialog's choice into a fresh document.
    mSheet->setRows(3);
    mSheet->setColumns(2);
    a.action(EditorCommand::New)->trigger();
    QCOMPARE(w->document().cellsPerPage(), 6);
    QCOMPARE(w->workSpace()->zoom(), w->workSpace()->fittingZoom());
}

void MainWindowTest::closeAsksToSave_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("snapshotsKept");
    QTest::newRow("yes, saved") << int(Answer::Yes) << true << false;
    QTest::newRow("no") << int(Answer::No) << true << false;
    QTest::newRow("cancel") << int(Answer::Cancel) << false << true;
}

void MainWindowTest::closeAsksToSave()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, snapshotsKept);
    auto w = window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // An undoable edit, and a snapshot file an earlier run left behind.
    auto shape = std::make_unique<TZR_VantorShape>();
    shape->setBounds(QRect(10, 10, 40, 20));
    QVERIFY(w->editing().editor().place(std::move(shape)));
    QVERIFY(w->document().isModified());
    QVERIFY(QDir().mkpath(w->history().folder()));
    const QString snapshot =
        QDir(w->history().folder()).filePath(EditHistory::snapshotFileName(1, 1, 1));
    {
        QFile leftover(snapshot);
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }
    const QString target = mDir.filePath(QStringLiteral("closed-%1.qbl").arg(answer));
    mSavePaths = {target};
    mAnswers = {Answer(answer)};
    w->close();
    QCOMPARE(mQuestions.size(), 1);
    QCOMPARE(w->isVisible(), !closes);
    QCOMPARE(QFile::exists(snapshot), snapshotsKept);
    if (!closes) // the window that stays open keeps its undo
        QVERIFY(w->history().canUndo());
    QCOMPARE(QFile::exists(target), answer == int(Answer::Yes));
}

void MainWindowTest::modifiedMarkAndRecentFiles()
{
    auto w = window();
    const QString base = mCaptions.read(QStringLiteral("MenuCaption"), QStringLiteral("MainForm"));
    w->history().markUnsaved();
    QCOMPARE(w->windowTitle(), base + QStringLiteral(" *"));
    const QString path = mDir.filePath(QStringLiteral("recent.qbl"));
    mSavePaths = {path};
    w->actions().action(EditorCommand::Save)->trigger();
    QCOMPARE(w->windowTitle(), base + QStringLiteral("  ( ") + path + QStringLiteral(" )"));
    QCOMPARE(w->recentFiles().paths().value(0), path);
    // The recent-files item at the bottom of the File menu opens it again.
    QVERIFY(w->newDocument(sampleSheet()));
    QAction *item = nullptr;
    for (QAction *action : w->actions().fileMenu()->actions()) {
        if (action->text().contains(QStringLiteral("recent.qbl")))
            item = action;
    }
    QVERIFY(item);
    item->trigger();
    QCOMPARE(w->document().fileName(), path);
}

void MainWindowTest::editMenuNamesTheStepAndSaveIsTheCleanState()
{
    auto w = window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QAction *undo = w->actions().action(EditorCommand::Undo);
    QAction *redo = w->actions().action(EditorCommand::Redo);
    const QString undoCaption = undo->text();
    // One wording everywhere, as the guide has it.
    QVERIFY2(undoCaption.startsWith(QStringLiteral("실행 취소")), qPrintable(undoCaption));
    QVERIFY2(redo->text().startsWith(QStringLiteral("다시 실행")), qPrintable(redo->text()));
    auto shape = std::make_unique<TZR_VantorShape>();
    shape->setBounds(QRect(10, 10, 40, 20));
    QVERIFY(w->editing().editor().place(std::move(shape)));
    QCOMPARE(undo->text(), QStringLiteral("실행 취소: 개체 만들기"));
    mSavePaths = {mDir.filePath(QStringLiteral("clean.qbl"))};
    w->actions().action(EditorCommand::Save)->trigger();
    QVERIFY(!w->document().isModified());

    // Arrow keys: one step named after the move, however many presses.
    QWidget *view = w->workSpace()->viewport();
    w->actions().action(EditorCommand::SelectAll)->trigger();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view, Qt::Key_Right);
    QVERIFY(w->document().isModified());
    QVERIFY(w->windowTitle().endsWith(QStringLiteral(" *")));
    QCOMPARE(undo->text(), QStringLiteral("실행 취소: 이동"));
    undo->trigger();
    QCOMPARE(w->document().currentCellPanel()->object(0)->bounds(), QRect(10, 10, 40, 20));
    QVERIFY(!w->document().isModified()); // back at the saved state
    QVERIFY(!w->windowTitle().endsWith(QStringLiteral(" *")));
    QCOMPARE(redo->text(), QStringLiteral("다시 실행: 이동"));
    QCOMPARE(undo->text(), QStringLiteral("실행 취소: 개체 만들기"));
    undo->trigger(); // before the saved state
    QVERIFY(w->document().isModified());
    QCOMPARE(undo->text(), undoCaption); // nothing left: the menu's own caption
    QVERIFY(!undo->isEnabled());
    redo->trigger();
    QVERIFY(!w->document().isModified());
    redo->trigger();
    QVERIFY(w->document().isModified());
    QCOMPARE(w->document().currentCellPanel()->object(0)->bounds(), QRect(13, 10, 40, 20));
}

void MainWindowTest::openReadsOnceAndABadFileLeavesTheDocument_data()
{
    QTest::addColumn<int>("cut"); // bytes cut off the end of a good file; -1: not a document
    QTest::newRow("damaged, partial open declined") << 40;
    QTest::newRow("not a document") << -1;
}

void MainWindowTest::openReadsOnceAndABadFileLeavesTheDocument()
{
    QFETCH(int, cut);
    LabelDocument source;
    QVERIFY(source.newDocument(sampleSheet()));
    for (int n = 1; n <= 3; ++n) {
        auto shape = std::make_unique<TZR_VantorShape>();
        shape->setBounds(QRect(10 * n, 10, 40, 20));
        source.cell(1, n)->addObject(std::move(shape));
    }
    const QString good = mDir.filePath(QStringLiteral("good.qbl"));
    QVERIFY(writeDocument(source, good, WriteOptions{}));

    auto w = window();
    const quint64 reads = documentReadCount();
    QVERIFY(w->openDocument(good));
    QCOMPARE(documentReadCount(), reads + 1); // one read, swapped in
    QCOMPARE(w->document().cell(1, 2)->objectCount(), 1);
    QVERIFY(!w->history().canUndo());

    QFile in(good);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    bytes = cut < 0 ? QByteArray("not a label document") : bytes.left(bytes.size() - cut);
    const QString bad = mDir.filePath(QStringLiteral("bad.qbl"));
    QFile out(bad);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    const LabelCell *cellBefore = w->document().currentCellPanel();
    mAnswers = {Answer::No};
    QVERIFY(!w->openDocument(bad));
    QCOMPARE(w->document().fileName(), good);
    QCOMPARE(w->document().currentCellPanel(), cellBefore); // the very same cells
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(w->document().cell(1, n)->objectCount(), 1);
    QVERIFY(!w->document().isModified());
}

void MainWindowTest::openShowsStoredZoomAndTheFirstRecord()
{
    // A document saved at 150 % whose field label reads "이름" from a list beside it.
    const QString list = mDir.filePath(QStringLiteral("list.csv"));
    QFile csv(list);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("이름,주소\n홍길동,서울\n이순신,부산\n");
    csv.close();
    LabelDocument source;
    QVERIFY(source.newDocument(sampleSheet()));
    source.setLabelDataList(list, QString());
    auto field = std::make_unique<TZR_GuideLabel>();
    field->setFieldName(QStringLiteral("이름"));
    field->setBounds(QRect(10, 10, 120, 24));
    source.currentCellPanel()->addObject(std::move(field));
    const QString path = mDir.filePath(QStringLiteral("fields.qbl"));
    WriteOptions options;
    options.zoom = 150;
    QVERIFY(writeDocument(source, path, options));

    auto w = window();
    QVERIFY(w->openDocument(path));
    QCOMPARE(w->workSpace()->zoom(), 150);
    QCOMPARE(w->zoomBox()->currentText(), QStringLiteral("150 %"));
    const PaintContext context = w->workSpace()->paintContext();
    QVERIFY(context.labelRecord);
    QCOMPARE(context.labelRecord->value(QStringLiteral("이름")), QStringLiteral("홍길동"));
    QVERIFY(!w->document().isModified());
}

void MainWindowTest::fitsTheCellToTheArea_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("large screen") << QSize(1600, 1000);
    QTest::newRow("smaller window") << QSize(1000, 700);
}

void MainWindowTest::fitsTheCellToTheArea()
{
    QFETCH(QSize, windowSize);
    auto w = window();
    w->resize(windowSize);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    TZR_WorkSpace *area = w->workSpace();
    const auto fitsWithoutScrolling = [area] {
        return area->horizontalScrollBar()->maximum() == 0 && area->verticalScrollBar()->maximum() == 0;
    };

    // A new document starts at the zoom that fits, whatever the area's size.
    QVERIFY(w->newDocument(sampleSheet()));
    const int fit = area->fittingZoom();
    QCOMPARE(area->zoom(), fit);
    QCOMPARE(w->zoomBox()->currentText(), QStringLiteral("%1 %").arg(fit));
    QVERIFY(fit > 100); // a 2.5 x 1.5 inch cell is small on these areas
    QVERIFY(fitsWithoutScrolling());
    // The cell fills the area (beyond the list's 300 % where the screen allows) and sits in its
    // middle.
    const auto cellOnScreen = [area, &w] {
        const TZR_LabelSize &size = w->document().workLabel().labelSize();
        return QRect(area->cellOrigin(),
                     QSize(size.cellScreenWidth(area->zoom()), size.cellScreenHeight(area->zoom())));
    };
    const QRect cell = cellOnScreen();
    const QSize room = area->viewport()->size();
    const double filled = qMax(double(cell.width()) / room.width(), double(cell.height()) / room.height());
    QVERIFY2(filled > 0.93, qPrintable(QString::number(filled)));
    const int slack = room.width() / 30; // the shadow and the margin beyond it
    QVERIFY(qAbs(cell.left() - (room.width() - cell.right() - 1)) <= slack);
    QVERIFY(qAbs(cell.top() - (room.height() - cell.bottom() - 1)) <= slack);
    // One percent more would need the scroll bars.
    QVERIFY(area->setZoom(fit + 1));
    QVERIFY(!fitsWithoutScrolling());
    // The side that no longer fits scrolls from the cell's edge.
    QVERIFY(area->cellOrigin().x() == 0 || area->cellOrigin().y() == 0);

    // The zoom box's entry, typed as a user does, fits again.
    w->actions().action(EditorCommand::Zoom300)->trigger();
    QCOMPARE(area->zoom(), 300);
    QComboBox *box = w->zoomBox();
    QVERIFY(box->findText(QStringLiteral("화면에 맞춤")) >= 0);
    box->lineEdit()->selectAll();
    // Typed as an input method commits Korean text: one key event carrying the text.
    QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key_unknown, QStringLiteral("화면에 맞춤"), Qt::NoModifier);
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("화면에 맞춤"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(area->zoom(), fit);
    QCOMPARE(box->currentText(), QStringLiteral("%1 %").arg(fit));
    QVERIFY(mMessages.isEmpty());

    // The View menu's entry does the same.
    w->actions().action(EditorCommand::Zoom60)->trigger();
    QCOMPARE(area->zoom(), 60);
    QAction *menuItem = nullptr;
    for (QMenu *menu : w->findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("화면에 맞춤"))
                menuItem = action;
    QVERIFY(menuItem);
    QVERIFY(menuItem->isEnabled());
    menuItem->trigger();
    QCOMPARE(area->zoom(), fit);

    // A document written at actual size (what a new one is saved with) opens fitted too.
    const QString path = mDir.filePath(QStringLiteral("actual.qbl"));
    LabelDocument source;
    QVERIFY(source.newDocument(sampleSheet()));
    QVERIFY(writeDocument(source, path));
    w->actions().action(EditorCommand::Zoom200)->trigger();
    QVERIFY(w->openDocument(path));
    QCOMPARE(area->zoom(), fit);

    // Fitted, the cell keeps filling the area as the window grows (maximised after launch);
    // a zoom the user chose stays.
    w->resize(windowSize + QSize(300, 200));
    QTRY_VERIFY(area->zoom() > fit);
    QCOMPARE(area->zoom(), area->fittingZoom());
    QCOMPARE(w->zoomBox()->currentText(), QStringLiteral("%1 %").arg(area->zoom()));
    w->actions().action(EditorCommand::Zoom200)->trigger();
    w->resize(windowSize);
    QTest::qWait(20);
    QCOMPARE(area->zoom(), 200);
}

void MainWindowTest::missingFontToldOnce()
{
    // Text boxes and a field label in three cells asking for two faces not installed here, one
    // of them twice, and 굴림, drawn with its designed substitute and so not told.
    LabelDocument source;
    QVERIFY(source.newDocument(sampleSheet()));
    const auto add = [&source](int cell, std::unique_ptr<LabelObject> object, const QString &font) {
        object->setValue(QStringLiteral("Font.Name"), font);
        source.cell(1, cell)->addObject(std::move(object));
    };
    add(1, std::make_unique<TZR_TextEdit>(), QStringLiteral("HY견고딕"));
    add(2, std::make_unique<TZR_GuideLabel>(), QStringLiteral("HY견고딕"));
    add(2, std::make_unique<TZR_TextEdit>(), QStringLiteral("굴림"));
    add(3, std::make_unique<TZR_TextEdit>(), QStringLiteral("휴먼명조"));
    const QString path = mDir.filePath(QStringLiteral("fonts.qbl"));
    QVERIFY(writeDocument(source, path));

    auto w = window();
    QVERIFY(w->openDocument(path));
    const QString fontError = mCaptions.read(QStringLiteral("MainMessage"), QStringLiteral("FontError"));
    const QString start = fontError.left(fontError.indexOf(u'%'));
    QTRY_COMPARE(mMessages.size(), 2);
    QVERIFY2(mMessages[0].startsWith(start), qPrintable(mMessages[0]));
    QVERIFY(mMessages[0].contains(QStringLiteral("\"HY견고딕\"")));
    QVERIFY(mMessages[0].contains(u'"' + resolvedFamily(QStringLiteral("HY견고딕")) + u'"'));
    QVERIFY(mMessages[1].contains(QStringLiteral("\"휴먼명조\"")));
    QVERIFY(!mMessages.join(u'\n').contains(QStringLiteral("굴림")));

    // Opening it again, or showing another of its cells, tells nothing new in this session.
    QVERIFY(w->openDocument(path));
    QVERIFY(w->document().selectCell(2, 1));
    QTest::qWait(50);
    QCOMPARE(mMessages.size(), 2);
}

void MainWindowTest::keysGoToTheWorkArea_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("launch") << false;
    QTest::newRow("open from the font box") << true;
}

// After launch and after Open the keys are the label's: Ctrl+A selects every object of the
// cell, not the text of the font box.
void MainWindowTest::keysGoToTheWorkArea()
{
    QFETCH(bool, open);
    LabelDocument source;
    QVERIFY(source.newDocument(sampleSheet()));
    for (int i = 0; i < 3; ++i) {
        auto shape = std::make_unique<TZR_VantorShape>();
        shape->setBounds(QRect(10 + 50 * i, 10, 40, 20));
        source.currentCellPanel()->addObject(std::move(shape));
    }
    const QString path = mDir.filePath(QStringLiteral("three.qbl"));
    QVERIFY(writeDocument(source, path));

    auto w = window();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    if (open) {
        w->actions().fontNameBox()->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(!w->workSpace()->hasFocus());
        QVERIFY(w->openDocument(path));
    } else {
        // As launched: the document the window starts with, given objects to select.
        for (int i = 0; i < 2; ++i) {
            auto shape = std::make_unique<TZR_VantorShape>();
            shape->setBounds(QRect(10 + 50 * i, 60, 40, 20));
            w->document().currentCellPanel()->addObject(std::move(shape));
        }
    }
    QTRY_VERIFY(w->workSpace()->hasFocus());
    const qsizetype objects = w->document().currentCellPanel()->objectCount();
    QVERIFY(objects > 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(qsizetype(w->editing().editor().selection().objects().size()), objects);
}

// A new text box is written with the family the format bar shows, one installed here: a
// document font name drawn by substitution (굴림) would embed other faces in a PDF.
void MainWindowTest::newTextBoxHasTheFontTheBarShows()
{
    auto w = window();
    QVERIFY(w->newDocument(sampleSheet()));
    w->editing().editor().clearSelection();
    const QString shown = w->actions().fontNameBox()->currentFont().family();
    w->actions().action(EditorCommand::ToolText)->trigger();
    w->editing().endTextEditing();
    LabelCell *cell = w->document().currentCellPanel();
    auto *box = dynamic_cast<TZR_TextEdit *>(cell->object(cell->objectCount() - 1));
    QVERIFY(box);
    const QString written = box->value(QStringLiteral("Font.Name")).toString();
    QCOMPARE(written, shown);
    QVERIFY2(QFontDatabase::families().contains(written), qPrintable(written));
    QCOMPARE(w->actions().fontNameBox()->currentFont().family(), shown);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
