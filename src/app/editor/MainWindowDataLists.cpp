// The main window's data lists: the data list commands, and the record stepper with the record
// the work area shows in its field-bound objects (ShownRecords).
#include "MainWindow.h"

#include "DataListCommands.h"
#include "EditingController.h"
#include "EditorActions.h"
#include "RecordStepper.h"
#include "ShownRecords.h"
#include "ZR_WorkSpace.h"
#include "prvLabelWorkForm.h"
#include "printing/PrintJob.h"
#include "CaptionFile.h"

#include <QFontComboBox>
#include <QMessageBox>
#include <QToolBar>

namespace quill {

void MainWindow::createDataLists()
{
    // The services are a copy of the environment's, so overriding fontName and tell here leaves
    // mEnv untouched. When the font box is absent, fontName gives an empty family.
    DataListServices services = mEnv.dataLists;
    services.fontName = [this] {
        QFontComboBox *box = mActions->fontNameBox();
        return box ? box->currentFont().family() : QString();
    };
    services.tell = [this](const QString &text) { tell(text); };
    mDataListCommands = new DataListCommands(
        mDocument, mEditing->editor(), mCaptions, mEnv.folders, services, this);

    mStepper = new RecordStepper(this);
    // The object name lets saveState() and restoreState() find the record toolbar.
    auto *bar = new QToolBar(tr("자료 이동"), this);
    bar->setObjectName(QStringLiteral("RecordToolBar"));
    bar->addWidget(mStepper);
    addToolBar(Qt::TopToolBarArea, bar);
    // ShownRecords takes the work space, the overview and the stepper, so it can only be built
    // after all three exist.
    mShownRecords = new ShownRecords(mDocument, *workSpace(), *mOverview, *mStepper, mCaptions, this);
}

void MainWindow::connectDataListCommands()
{
    on(EditorCommand::DataListManage, [this] { mDataListCommands->manage(); });
    on(EditorCommand::DataListOpen, [this] { mDataListCommands->openList(); });
    on(EditorCommand::DataListMake, [this] { mDataListCommands->makeList(); });
    // Each visit the data list commands report makes ShownRecords refresh the shown record.
    connect(mDataListCommands, &DataListCommands::visited, mShownRecords, &ShownRecords::refresh);
}

} // namespace quill
