// quill-screenshots: takes the pictures of the editor that the README and the user guide show,
// from the real windows on a real display (run under Xvfb by scripts/screenshots.sh).
// Usage: quill-screenshots OUTPUT_FOLDER DOCUMENT
#include "DataListShots.h"
#include "PanelShots.h"

#include "catalogue/NewJobFrm.h"
#include "catalogue/UserCatalogue.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "editor/DocumentController.h"
#include "editing/ObjectPlacement.h"
#include "objects/BarcodeFormChecks.h"
#include "catalogue/PostalCodes.h"
#include "objects/ADDHonoForm.h"
#include "objects/ImgEffectForm.h"
#include "objects/LineSetForm.h"
#include "objects/ZipCodeForm.h"
#include "objects/ObjectDialogs.h"
#include "objects/ZR_ZipBarcode.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/TextInPlaceEditor.h"
#include "editor/MainWindow.h"
#include "editor/ZR_WorkSpace.h"
#include "editor/ZoomPercentBox.h"
#include "editor/prvLabelWorkForm.h"
#include "print/PrintCommand.h"
#include "AppFolders.h"
#include "CaptionFile.h"
#include "session/ProgramSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QDialog>
#include <QLinearGradient>
#include <QPainter>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QTextEdit>
#include <QScreen>
#include <QSettings>
#include <QTextStream>
#include <QThread>

namespace {

// Lets queued events run for ms milliseconds, in 50 ms slices with 20 ms sleeps between them, so
// windows finish painting before a grab.
void settle(int ms = 600)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

// The screen as the user sees it, cut to the window's frame.
bool shoot(QWidget *window, const QString &path)
{
    settle();
    QScreen *screen = window->screen();
    // A docked part (the cell overview) is cut to its own place on the screen.
    const QRect frame = window->isWindow()
        ? window->frameGeometry()
        : QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    // Window id 0 grabs from the whole screen at the frame's rectangle, so anything lying over it,
    // such as an open pop-up menu, is in the picture too.
    QPixmap picture = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    // False when the grab is empty or the file cannot be written.
    return !picture.isNull() && picture.save(path);
}

// Editing by hand at 150 %: an object selected with its handles, its pop-up menu, and a new
// text box being typed in place.
bool shootEditing(quill::MainWindow &window, const QString &out)
{
    using namespace quill;
    window.zoomBox()->applyZoom(150);
    LabelCell *cell = window.document().currentCellPanel();
    // A missing or empty current cell has no object to select, so nothing is shot.
    if (!cell || cell->isEmpty())
        return false;
    CellEditor &editor = window.editing().editor();
    // The cell's last object is selected alone, and its bounds then place the pop-up menu at its
    // centre.
    editor.selectOnly(cell->object(cell->objectCount() - 1));
    bool ok = shoot(&window, QDir(out).filePath(QStringLiteral("edit-select.png")));
    QWidget *viewport = window.workSpace()->viewport();
    const QRect box = window.workSpace()->mapRectFromCell(editor.selection().first()->bounds());
    // The shape menu is shown for a shape, and the barcode menu for any other kind.
    const EditorContextMenu kind = editor.selection().first()->typeCode() == ObjectTypeCode::VantorShape
                                       ? EditorContextMenu::Shape : EditorContextMenu::Barcode;
    QMenu *menu = window.actions().contextMenu(kind);
    // popup does not block, so the next picture is taken with the menu open, and the menu is
    // closed afterwards.
    menu->popup(viewport->mapToGlobal(box.center()));
    ok = shoot(&window, QDir(out).filePath(QStringLiteral("edit-menu.png"))) && ok;
    menu->close();
    // The text tool opens the in-place editor; if its widget is not a QTextEdit, the text shot
    // counts as failed.
    window.actions().action(EditorCommand::ToolText)->trigger();
    if (auto *edit = qobject_cast<QTextEdit *>(window.editing().textEditor().editWidget())) {
        edit->insertPlainText(QStringLiteral("홍길동 귀하\n서울 강남구"));
        ok = shoot(&window, QDir(out).filePath(QStringLiteral("edit-text.png"))) && ok;
    } else {
        ok = false;
    }
    // Ends the in-place editing so the later shots start with no editor open.
    window.editing().endTextEditing();
    return ok;
}

// Every object's property dialog, shown on a new object of its kind and cancelled.
bool shootDialogs(const quill::CaptionFile &captions, const quill::AppFolders &folders,
                  const QString &out)
{
    using namespace quill;
    QDir().mkpath(out);
    bool ok = true;
    const struct {
        ObjectTypeCode code;
        const char *name;
    } kinds[] = {{ObjectTypeCode::SerialNumber, "serialnumber"}, {ObjectTypeCode::ShapeTable, "table"},
                 {ObjectTypeCode::Gradient, "gradient"},         {ObjectTypeCode::WordArt, "wordart"},
                 {ObjectTypeCode::Barcode, "barcode"},           {ObjectTypeCode::Barcode2D, "barcode2d"},
                 {ObjectTypeCode::ZipBarcode, "zipbarcode"},     {ObjectTypeCode::DBImage, "image"}};
    for (const auto &kind : kinds) {
        // Each object is made at 150 x 80 with a default placement context, only to give its
        // dialog something to show.
        std::unique_ptr<LabelObject> object =
            ObjectPlacement::createObject(kind.code, QRect(0, 0, 150, 80), PlacementContext{});
        if (kind.code == ObjectTypeCode::ZipBarcode)
            startNewZipBarcode(static_cast<TZR_ZipBarcode &>(*object));
        ObjectDialogServices services;
        services.captions = &captions;
        services.postalCodeFile = folders.zipcodeFilePath();
        const QString path = QDir(out).filePath(QString::fromLatin1(kind.name) + QStringLiteral(".png"));
        bool shot = false;
        // exec takes the place of the modal run: it shows, shoots and hides the dialog, then
        // returns false without waiting for the user.
        services.exec = [&](QDialog &dialog) {
            dialog.show();
            shot = shoot(&dialog, path);
            dialog.hide();
            return false;
        };
        runObjectDialog(*object, services);
        // shot stays false if runObjectDialog never reached exec.
        ok = shot && ok;
    }
    // The windows that come with the dialogs: the postal code search (a search made), the
    // honorific of the data list windows and the custom line width.
    Result<PostalCodeTable> postal = PostalCodeTable::load(folders.zipcodeFilePath());
    // Without a postal code table the search window cannot be built, and the run counts as failed.
    if (postal) {
        TZipCodeForm search(captions, postal.value());
        search.show();
        // A search is made so that the window shows results.
        search.search(QStringLiteral("종로구"));
        ok = shoot(&search, QDir(out).filePath(QStringLiteral("zipcodesearch.png"))) && ok;
    } else {
        ok = false;
    }
    TADDHonoForm honorific(captions, QStringList{QStringLiteral("이름"), QStringLiteral("회사")});
    honorific.show();
    ok = shoot(&honorific, QDir(out).filePath(QStringLiteral("honorific.png"))) && ok;
    TLineSetForm lineWidth(captions);
    lineWidth.show();
    ok = shoot(&lineWidth, QDir(out).filePath(QStringLiteral("linewidth.png"))) && ok;

    // The picture effects editor on a small drawn picture.
    QImage picture(240, 160, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient ramp(0, 0, 240, 160);
    ramp.setColorAt(0, QColor(0x2a, 0x6f, 0xdb));
    ramp.setColorAt(1, QColor(0xf6, 0xc2, 0x3e));
    // A 240 x 160 picture: a diagonal ramp between two colours, with white bold text centred on
    // it.
    painter.fillRect(picture.rect(), ramp);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("NanumGothic"), 28, QFont::Bold));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("라벨"));
    // The painter is ended before the picture is handed to the effects form.
    painter.end();
    TImgEffectForm effects(captions, picture);
    effects.show();
    ok = shoot(&effects, QDir(out).filePath(QStringLiteral("imageeffects.png"))) && ok;
    return ok;
}

// The print dialog on the PDF file (no printer offered), from cell 5 with cut lines, after its
// picture of the first sheet was rendered through the print command's own path.
bool shootPrintDialog(quill::MainWindow &window, const quill::CaptionFile &captions,
                      QSettings &settings, const QString &path)
{
    using namespace quill;
    PrintServices services = PrintServices::system();
    // printerNames returns an empty list, so no printer is offered.
    services.printerNames = [] { return QStringList(); };
    bool ok = false;
    // The dialog's controls are set by object name before the shot: start from cell 5, with cut
    // lines. A control that is not found is left as it is.
    services.execDialog = [&](QDialog &dialog) {
        dialog.show();
        if (auto *start = dialog.findChild<QRadioButton *>(QStringLiteral("Rdo_Start")))
            start->click();
        if (auto *cell = dialog.findChild<QSpinBox *>(QStringLiteral("Spe_sFrom")))
            cell->setValue(5);
        if (auto *cut = dialog.findChild<QCheckBox *>(QStringLiteral("Chk_Cutline")))
            cut->setChecked(true);
        ok = shoot(&dialog, path);
        dialog.hide();
        return false;
    };
    PrintCommand command(window.document(), captions, settings, services, &window);
    // PrintBtnClick runs the print command, which reaches execDialog; ok stays false if it never
    // does.
    command.PrintBtnClick();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // These names decide where QSettings and the standard paths put the program's files.
    QApplication::setOrganizationName(QStringLiteral("TALVERO"));
    QApplication::setApplicationName(QStringLiteral("QuillLabel"));
    QTextStream err(stderr);
    // --panel-only takes the pictures of the property panel alone.
    const bool panelOnly = argc == 4 && QString::fromLocal8Bit(argv[3]) == QStringLiteral("--panel-only");
    if (argc != 3 && !panelOnly) {
        err << "usage: quill-screenshots OUTPUT_FOLDER DOCUMENT [--panel-only]\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // The document path is made absolute from the current folder.
    const QString document = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QDir().mkpath(out);
    // The program is prepared and the folders seeded before the caption file and settings are read
    // from them.
    quill::prepareProgram();
    quill::AppFolders folders;
    folders.seed();
    const quill::CaptionFile captions(folders.captionFilePath());
    QSettings settings(QDir(folders.dataHome()).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    quill::EditorEnvironment env = quill::EditorEnvironment::system(captions, &settings, folders);
    // The sample's address list, sent to labels by the data list shot at the end.
    const QString addresses = QFileInfo(QStringLiteral(QUILL_SOURCE_DIR "/resources/sample/addresses.csv"))
                                  .absoluteFilePath();
    // The data list services are replaced before the window is built, so its data list commands
    // run the manager through sendServices.
    env.dataLists = screenshots::sendServices(addresses);
    quill::MainWindow window(env);
    window.resize(1280, 860);
    window.show();
    // A document that fails to open ends the run with 1.
    if (!window.openDocument(document)) {
        err << "quill-screenshots: cannot open " << document << "\n";
        return 1;
    }
    if (panelOnly) {
        const bool shot = screenshots::shootPropertyPanel(window, out, shoot);
        window.history().setClean();
        return shot ? 0 : 1;
    }
    // A document opens at the zoom that fits the window; this picture is the one at 100 %.
    window.zoomBox()->applyZoom(100);
    bool ok = shoot(&window, QDir(out).filePath(QStringLiteral("main-100.png")));
    // 200 % for the second picture of the main window.
    window.zoomBox()->applyZoom(200);
    ok = shoot(&window, QDir(out).filePath(QStringLiteral("main-200.png"))) && ok;
    ok = shootEditing(window, out) && ok;
    // Back to 100 % before the overview is raised and shot on its own.
    window.zoomBox()->applyZoom(100);
    window.overview()->raise();
    ok = shoot(window.overview(), QDir(out).filePath(QStringLiteral("overview.png"))) && ok;

    // The new job dialog opens with the open document's label product chosen; without a user
    // catalogue, the run counts as failed.
    quill::Result<quill::PaperCatalogue> catalogue = quill::openUserCatalogue(folders);
    if (catalogue) {
        quill::TNewJobFrm dialog(catalogue.value(), captions, folders.catalogueFilePath(),
                                 folders.resourceDir());
        dialog.chooseProduct(window.document().labelSize().labelCode());
        dialog.show();
        ok = shoot(&dialog, QDir(out).filePath(QStringLiteral("newjob.png"))) && ok;
    } else {
        ok = false;
    }
    ok = shootPrintDialog(window, captions, settings, QDir(out).filePath(QStringLiteral("print-dialog.png")))
         && ok;
    // Dialog pictures go to a dialogs folder beside the output folder, not inside it.
    ok = shootDialogs(captions, folders, QDir(out).filePath(QStringLiteral("../dialogs"))) && ok;
    ok = screenshots::shootDataListWindows(captions, folders, addresses,
             QDir(out).filePath(QStringLiteral("../dialogs")), shoot) && ok;
    ok = screenshots::shootPropertyPanel(window, out, shoot) && ok;
    // shootDataListSend runs last because it deletes every object in the current cell.
    ok = screenshots::shootDataListSend(window, out, shoot) && ok;
    window.history().setClean();
    // Exits with 0 only if every shot succeeded.
    return ok ? 0 : 1;
}
