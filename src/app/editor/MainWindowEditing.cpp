// The main window's editing parts: the tools and selection of the work area, the Edit menu,
// the arrange commands and the format tool bar, wired to the rest of the window.
#include "MainWindow.h"

#include "ArrangeMenuCommands.h"
#include "ContextMenuKinds.h"
#include "DocumentController.h"
#include "EditMenuCommands.h"
#include "EditingController.h"
#include "EditorActions.h"
#include "FormatToolBarCommands.h"
#include "NumberFormatMenu.h"
#include "PropertyPanel.h"
#include "ShownRecords.h"
#include "PlaceholderCommands.h"
#include "ShrinkToFitCommands.h"
#include "WorkPanel.h"
#include "ZR_WorkSpace.h"
#include "prvLabelWorkForm.h"
#include "print/PrintCommand.h"
#include "printing/PrintJob.h"
#include "common/HelpLinks.h"
#include "document/ObjectKinds.h"
#include "editing/FormatCommands.h"
#include "editing/SelectionMenu.h"
#include "objects/ObjectDialogs.h"
#include "document/ObjectPaint.h"
#include "objects/ZR_TextEdit.h"

#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

namespace quill {

void MainWindow::createEditing()
{
    // EditingController comes first because every command object built below takes mEditing.
    mEditing = new EditingController(mDocument, *mHistory, *workSpace(), *mActions, mCaptions,
                                     mEnv.prompts, mEnv.tempFolder, this);
    PlacementServices placement;
    // New objects get what the format tool bar shows with nothing selected.
    placement.context = [this] { return mFormat->newObjectContext(); };
    placement.confirmNew = [this](std::unique_ptr<LabelObject> object) {
        return confirmNewObject(std::move(object));
    };
    placement.choosePicture = [this] {
        // The picture folder is used only while pictureFolderOn is set; otherwise the dialog gets
        // an empty folder. An environment picker, when set, replaces the file dialog.
        const QString folder = mValues.pictureFolderOn ? mValues.pictureFolder : QString();
        if (mEnv.choosePicture)
            return mEnv.choosePicture(this, folder);
        return QFileDialog::getOpenFileName(this, tr("그림 삽입"), folder,
            tr("그림 파일 (*.bmp *.jpg *.jpeg *.gif *.png *.ico *.emf *.wmf *.ani);;모든 파일 "
               "(*)"));
    };
    mEditing->setPlacementServices(placement);
    mOverview->setEditor(&mEditing->editor());
    mPropertyPanel = new PropertyPanel(mEditing->editor(), this);
    addDockWidget(Qt::RightDockWidgetArea, mPropertyPanel);

    // Starts from the system dialogs; each environment hook replaces its counterpart only when it
    // is set.
    FormatServices format = FormatServices::system(this, mCaptions);
    if (mEnv.format.chooseColour)
        format.chooseColour = mEnv.format.chooseColour;
    if (mEnv.format.chooseFont)
        format.chooseFont = mEnv.format.chooseFont;
    if (mEnv.format.chooseLineWidth)
        format.chooseLineWidth = mEnv.format.chooseLineWidth;
    mEditMenu = new EditMenuCommands(*mEditing, *mHistory, *mActions, *workSpace(), mEnv.prompts, this);
    mFormat = new FormatToolBarCommands(*mEditing, *mActions, format, this);
    mArrange = new ArrangeMenuCommands(*mEditing, mDocument, *mActions, this);
    // These command objects are kept by no field. They live as children of the window, which
    // deletes them.
    new ShrinkToFitCommands(*mEditing, *mActions, this);
    new NumberFormatMenu(mEditing->editor(), mActions->contextMenu(EditorContextMenu::FieldLabel),
                         this);
    new PlaceholderCommands(*mEditing, *mActions,
        [this] { return mShownRecords ? mShownRecords->labelFields() : QStringList(); }, this);
}

void MainWindow::connectEditing()
{
    connect(mOverview, &TprvLabelWorkForm::masterApplyClicked, this,
            [this] { mEditMenu->masterApply(mOverview); });
    connect(mEditing, &EditingController::contextMenuRequested, this, &MainWindow::showContextMenu);
    connect(mEditing, &EditingController::propertiesRequested, this, &MainWindow::editProperties);
    mPropertyPanel->bind(mActions->action(EditorCommand::ShowPropertyPanel), workSpace());
    mPropertyPanel->setFieldNames([this] { return mShownRecords->labelFields(); });
    connect(mPropertyPanel, &PropertyPanel::detailsRequested, this, &MainWindow::editProperties);
    // The panel is given the current unit once, then follows every later change through the
    // signal.
    mPropertyPanel->setMeasureUnit(mWorkPanel->measureUnit());
    connect(mWorkPanel, &WorkPanel::measureUnitChanged, mPropertyPanel, &PropertyPanel::setMeasureUnit);
    mActions->setImplemented(EditorCommand::ShowPropertyPanel);
    on(EditorCommand::Properties, [this] {
        // Acts only on the first object of the settled selection; with nothing selected the
        // command does nothing.
        if (LabelObject *first = mEditing->editor().settledSelection().first())
            editProperties(first);
    });
    for (EditorCommand tool : {EditorCommand::ToolSelect, EditorCommand::ToolText,
             EditorCommand::ToolImage, EditorCommand::ToolBarcode, EditorCommand::ToolBarcode2D,
             EditorCommand::ToolZipBarcode, EditorCommand::ToolGradient, EditorCommand::ToolWordArt,
             EditorCommand::ToolSerialNumber, EditorCommand::ToolTable, EditorCommand::ToolLine,
             EditorCommand::ToolDLine, EditorCommand::ToolVLine, EditorCommand::ToolRoundRect,
             EditorCommand::ToolRect, EditorCommand::ToolEllipse, EditorCommand::ToolCircle})
        mActions->setImplemented(tool);
}

ObjectDialogServices MainWindow::objectDialogServices()
{
    // Built anew for each dialog, so the picture folder, fields and records are those current at
    // the moment the dialog opens. choosePicture is filled in only when the environment supplies a
    // picker.
    ObjectDialogServices services;
    services.captions = &mCaptions;
    services.parent = this;
    services.exec = mEnv.execObjectDialog;
    if (mEnv.choosePicture) {
        const QString folder = mValues.pictureFolderOn ? mValues.pictureFolder : QString();
        services.choosePicture = [this, folder] { return mEnv.choosePicture(this, folder); };
    }
    services.postalCodeFile = mEnv.folders.zipcodeFilePath();
    // The field label dialog offers the fields of the label data list the work area reads.
    services.labelFields = mShownRecords->labelFields();
    services.labelRecord = mShownRecords->labelRecord();
    services.barcodeFields = mShownRecords->barcodeFields();
    services.barcodeRecord = mShownRecords->barcodeRecord();
    services.barcodeListNote = separateBarcodeListNote(mDocument);
    services.emptyFieldText = mCaptions.read(QStringLiteral("Option"), QStringLiteral("dbnull"));
    services.openBarcodeHelp = [this](bool twoDimensional) {
        mHelp->openHelp(twoDimensional ? HelpLinks::Topic::Barcode2D : HelpLinks::Topic::Barcode1D);
    };
    return services;
}

// A double click or "속성": the dialog edits a copy, and the confirmed copy takes the object's
// place as one undo step; a text box is edited in place instead.
void MainWindow::editProperties(LabelObject *object)
{
    // Kinds edited in place go to the text editor, not to a dialog. The static_cast relies on
    // objectKind marking only TZR_TextEdit objects as editedInPlace.
    if (objectKind(*object).editedInPlace) {
        mEditing->editText(static_cast<TZR_TextEdit *>(object), false);
        return;
    }
    if (!hasObjectDialog(*object))
        return;
    std::unique_ptr<LabelObject> edited = runObjectDialog(*object, objectDialogServices());
    // A null result, which is what runObjectDialog gives when it produces no object, leaves the
    // original object untouched.
    if (edited)
        mEditing->editor().replaceObject(object, std::move(edited));
}

std::unique_ptr<LabelObject> MainWindow::confirmNewObject(std::unique_ptr<LabelObject> object)
{
    // Kinds that need no dialog on creation are placed as they are. For the others, the dialog's
    // result is returned, which may be null.
    if (!objectKind(*object).dialogOnCreation)
        return object;
    return runObjectDialog(*object, objectDialogServices());
}

void MainWindow::showContextMenu(const QPoint &globalPosition)
{
    const SelectionMenu kind = selectionMenu(mEditing->editor().selection().objects());
    // The menu is chosen by the kind of selection; when no menu exists for that kind, nothing is
    // shown.
    if (QMenu *menu = mActions->contextMenu(contextMenuFor(kind)))
        menu->popup(globalPosition);
}

} // namespace quill
