/*
 * Runs the data list manager as a modal visit and turns what it hands back into edits of the
 * current cell. visit() builds the manager from injected or standard dialogs, presets it to one of
 * three lists (a just-created one or the document's two bound lists), and runs it through exec().
 * By the result, it passes the send to takeLabelSend() or takeBarcodeSend(), which read the list
 * again to fill the new objects and make a single sendDataList call on CellEditor.
 */
#include "DataListCommands.h"

#include "datalists/DBAdminDialogs.h"
#include "datalists/DBAdminFrm.h"
#include "datalists/MakeDBFrm.h"
#include "datalists/MergeTables.h"
#include "datalists/StandardDBAdminDialogs.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/LabelObject.h"
#include "editing/CellEditor.h"
#include "editing/SendToLabels.h"
#include "printing/PrintDataList.h"
#include "CaptionFile.h"

namespace quill {

DataListCommands::DataListCommands(LabelDocument &document, CellEditor &editor,
    const CaptionFile &captions, const AppFolders &folders, DataListServices services,
    QWidget *window)
    : QObject(window), mDocument(document), mEditor(editor), mCaptions(captions),
      mFolders(folders), mServices(std::move(services)), mWindow(window)
{
}

DataListCommands::~DataListCommands() = default;

TDBAdminFrm *DataListCommands::manager() const
{
    // Null outside visit()'s exec(): visit() clears it right after, and QPointer also drops it if
    // the manager is destroyed.
    return mManager.data();
}

void DataListCommands::manage()
{
    visit({}, false);
}

void DataListCommands::openList()
{
    visit({}, true);
}

void DataListCommands::makeList()
{
    TMakeDBFrm form(mCaptions, mFolders.tableFieldFilePath(), mWindow);
    // A cancelled create-table window ends the command without opening the manager.
    if (exec(form) != QDialog::Accepted)
        return;
    visit(form.created(), false);
}

int DataListCommands::exec(QDialog &dialog) const
{
    // An injected execDialog replaces the modal loop; unset, the dialog's own exec() runs and its
    // code is returned unchanged.
    return mServices.execDialog ? mServices.execDialog(dialog) : dialog.exec();
}

void DataListCommands::visit(const TSendDBName &created, bool openAtOnce)
{
    std::unique_ptr<DBAdminDialogs> dialogs = mServices.dialogs
        ? mServices.dialogs(mWindow)
        : std::make_unique<StandardDBAdminDialogs>(mCaptions, mFolders);
    // The manager lives on this stack frame, which is why mManager is cleared as soon as exec()
    // returns.
    TDBAdminFrm manager(mCaptions, *dialogs, mWindow);
    mManager = &manager;
    const QString preset = SendToLabels::managerPreset(
        created.path, mDocument.labelDataListPath(), mDocument.barcodeDataListPath());
    if (!preset.isEmpty()) {
        // managerPreset returns one of the three paths, and the table comes from the source whose
        // path matched, checked in the order created, label list, barcode list; so when created
        // has the same path as a bound list, created's table wins.
        const TSendDBName list = preset == created.path ? created
            : preset == mDocument.labelDataListPath()
            ? TSendDBName {mDocument.labelDataListPath(), mDocument.labelDataListTable()}
            : TSendDBName {mDocument.barcodeDataListPath(), mDocument.barcodeDataListTable()};
        manager.setPreset(list);
    }
    manager.setOpenOnActivation(openAtOnce);
    // The manager works on whole lists: it takes the screen, as the user expects of a table.
    manager.setWindowState(manager.windowState() | Qt::WindowMaximized);
    const int result = exec(manager);
    mManager = nullptr;
    // Only Accepted with a label send, or BarcodeSent with a barcode send, changes the document;
    // any other close just ends the visit.
    if (result == QDialog::Accepted && manager.labelSend())
        takeLabelSend(*manager.labelSend());
    else if (result == TDBAdminFrm::BarcodeSent && manager.barcodeSend())
        takeBarcodeSend(*manager.barcodeSend());
    // Emitted on every visit, cancelled or not.
    emit visited();
}

// The first record of a list as the sent objects show it; a list that cannot be read is told
// and the objects show their empty-field text.
QHash<QString, QString> DataListCommands::firstRecord(const TSendDBName &list) const
{
    const ReopenedList reopened = reopenDataList(list.path, list.table, mDocument.fileName());
    if (reopened.outcome != ReopenOutcome::Opened) {
        if (!reopened.message.isEmpty() && mServices.tell)
            mServices.tell(reopened.message);
        return {};
    }
    PrintDataList values(reopened.table, false);
    return values.values();
}

QList<QHash<QString, QString>> DataListCommands::allRecords(const TSendDBName &list) const
{
    const ReopenedList reopened = reopenDataList(list.path, list.table, mDocument.fileName());
    // Silent on failure: the caller also calls firstRecord on the same list, and that one tells.
    if (reopened.outcome != ReopenOutcome::Opened)
        return {};
    PrintDataList values(reopened.table, false);
    QList<QHash<QString, QString>> records;
    records.reserve(values.recordCount());
    // Records count from 1: moveTo(n) positions the list and values() reads it, so a list of 3
    // yields records 1, 2, 3 in order.
    for (int n = 1; n <= values.recordCount(); ++n) {
        values.moveTo(n);
        records.append(values.values());
    }
    return records;
}

void DataListCommands::takeLabelSend(const LabelSendResult &send)
{
    const DataListBinding binding{send.list.path, send.list.table};
    LabelCell *cell = mDocument.currentCellPanel();
    // With no current cell or no chosen field the list is still bound, through one sendDataList
    // with no objects.
    if (!cell || send.fields.isEmpty()) {
        mEditor.sendDataList(DataListRole::Label, binding, {});
        return;
    }
    SendToLabels::LabelSendContext context;
    context.cellSize = cell->bounds().size();
    context.fontName = mServices.fontName ? mServices.fontName() : QString();
    // The list is opened twice, once here and once for all records.
    context.record = firstRecord(send.list);
    context.emptyFieldText = mCaptions.read(QStringLiteral("Option"), QStringLiteral("dbnull"));
    // The labels are sized for the longest value they will print.
    context.records = allRecords(send.list);
    mEditor.sendDataList(DataListRole::Label, binding,
                         SendToLabels::fieldLabels(send.fields, send.honorific, context));
}

void DataListCommands::takeBarcodeSend(const BarcodeSendResult &send)
{
    const DataListBinding binding{send.list.path, send.list.table};
    if (!mDocument.currentCellPanel() || send.field.isEmpty()) {
        mEditor.sendDataList(DataListRole::Barcode, binding, {});
        return;
    }
    const QHash<QString, QString> record = firstRecord(send.list);
    QString value;
    // Names match case-insensitively and the loop does not stop at a match, so the last matching
    // key in hash order gives the value; no match or an unreadable list leaves it empty.
    for (auto it = record.begin(); it != record.end(); ++it)
        if (it.key().compare(send.field, Qt::CaseInsensitive) == 0)
            value = it.value();
    std::vector<std::unique_ptr<LabelObject>> barcode;
    const LabelCell &cell = *mDocument.currentCellPanel();
    std::vector<QRect> taken;
    // The bounds of every object already in the cell go to sentBarcode as taken, along with the
    // cell size.
    for (int i = 0; i < cell.objectCount(); ++i)
        taken.push_back(cell.object(i)->bounds());
    barcode.push_back(SendToLabels::sentBarcode(send.dimension, send.codeType, send.field, value,
                                                cell.bounds().size(), taken));
    mEditor.sendDataList(DataListRole::Barcode, binding, std::move(barcode));
}

} // namespace quill
