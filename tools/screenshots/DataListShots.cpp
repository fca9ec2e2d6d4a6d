/*
 * Takes pictures of the data list windows: the list manager with a selection of several rows, the
 * label and barcode makers, the list maker and the record entry window. Each is built from the
 * real form and handed, with its output path, to the Shoot function the caller passes in.
 * ShotDialogs answers every window the manager would open without showing any of them, so a run
 * needs no clicks. shootDataListWindows reads the address list once and builds a selection of all
 * its rows for the makers, whose merge files go to a temporary folder. sendServices gives the main
 * window a manager that, when run as a dialog, opens the list, selects all and sends to labels;
 * shootDataListSend then pictures the editor after that send.
 */
#include "DataListShots.h"

#include "catalogue/PostalCodes.h"
#include "datalists/DBAdminFrm.h"
#include "datalists/DBUpdateFrm.h"
#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"
#include "datalists/MakeBarcodeFrm.h"
#include "datalists/MakeDBFrm.h"
#include "datalists/MakeLabelFrm.h"
#include "datalists/ZR_DBGrid.h"
#include "editor/EditorActions.h"
#include "editor/EditorActionsTable.h"
#include "editor/MainWindow.h"
#include "editor/RecordStepper.h"
#include "editor/ZoomPercentBox.h"
#include "AppFolders.h"
#include "CaptionFile.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include <numeric>

namespace screenshots {

using namespace quill;

namespace {

// The windows the manager opens, answered at once: a send to labels of three fields.
class ShotDialogs : public DBAdminDialogs {
public:
    // Messages are dropped and every question is answered No, so nothing waits for a click.
    void inform(QWidget *, const QString &, const QString &) override {}
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &,
        QMessageBox::StandardButtons) override
    {
        return QMessageBox::No;
    }
    // Every other choice is declined: empty names, nullopt and false all mean nothing was chosen.
    TSendDBName chooseList(QWidget *, const QString &) override { return {}; }
    TSendDBName chooseExport(QWidget *, const DataTable &) override { return {}; }
    std::optional<ListSearch> search(QWidget *, const QStringList &) override { return std::nullopt; }
    std::optional<ListSort> sort(QWidget *, const QStringList &) override { return std::nullopt; }
    std::optional<QPair<int, int>> printRange(QWidget *, int) override { return std::nullopt; }
    bool editFields(QWidget *, DataSet &, bool) override { return false; }
    bool enterRecords(QWidget *, DataSet &, bool) override { return false; }
    void postalSearch(QWidget *) override {}
    // The only answer with content: the send carries the selected list and three of its fields.
    std::optional<LabelSendResult> sendToLabels(QWidget *, const ManagerSelection &selection) override
    {
        LabelSendResult sent;
        sent.list = selection.list;
        sent.fields = {QStringLiteral("이름"), QStringLiteral("우편번호"), QStringLiteral("주소")};
        return sent;
    }
    std::optional<BarcodeSendResult> makeBarcode(QWidget *, const ManagerSelection &, int) override
    {
        return std::nullopt;
    }
    void showHelp(QWidget *) override {}
};

// A list of addresses as the record entry window edits it: the fields of the caption file's
// Korean address editors (우편번호, 주소, 주소1) among the user's own.
DataTable addressTable()
{
    // Six text fields and three rows, whose values follow the field order.
    DataTable t;
    t.name = QStringLiteral("주소록");
    for (const char *name : {"이름", "회사명", "우편번호", "주소", "주소1", "전화번호"})
        t.fields.append({QString::fromUtf8(name), FieldType::Text, 50});
    t.rows = {
        {QStringLiteral("김민준"), QStringLiteral("한빛상사"), QStringLiteral("06236"),
            QStringLiteral("서울특별시 강남구 테헤란로 152"), QStringLiteral("12층"), QStringLiteral("02-555-0142")},
        {QStringLiteral("이서연"), QStringLiteral("새솔물산"), QStringLiteral("48058"),
            QStringLiteral("부산광역시 해운대구 센텀중앙로 79"), QStringLiteral("3동 1204호"),
            QStringLiteral("051-746-0199")},
        {QStringLiteral("박도윤"), QStringLiteral("가람기획"), QStringLiteral("13494"),
            QStringLiteral("경기도 성남시 분당구 판교역로 235"), QStringLiteral("B동 5층"),
            QStringLiteral("031-8017-0123")},
    };
    return t;
}

// Returns false if the list cannot be opened; otherwise it returns whatever shoot returns.
bool shootManager(const CaptionFile &captions, const QString &list, const QString &path, const Shoot &shoot)
{
    ShotDialogs dialogs;
    TDBAdminFrm manager(captions, dialogs);
    manager.resize(900, 560);
    manager.show();
    if (!manager.openList({list, {}}))
        return false;
    // The address column widened, as a drag of its header's edge widens it.
    manager.grid()->setColumnWidth(2, 330);
    // Rows 2, 4 to 6 and 9 chosen, as Ctrl and Shift clicks choose them.
    RowSelection &rows = manager.dbGrid()->rowSelection();
    // Clicks take zero-based indexes, so 1, 3, 5 and 8 are rows 2, 4, 6 and 9. The Ctrl+Shift
    // click on 5 extends from 3 through 5 while keeping row 1.
    rows.click(1, Qt::NoModifier);
    rows.click(3, Qt::ControlModifier);
    rows.click(5, Qt::ControlModifier | Qt::ShiftModifier);
    rows.click(8, Qt::ControlModifier);
    // Copies the RowSelection onto the grid's view before the picture is taken.
    manager.dbGrid()->mirrorSelection();
    return shoot(&manager, path);
}

bool shootMakeLabel(const CaptionFile &captions, const DataTable &table, const ManagerSelection &selection,
    const QString &mergeTable, const QString &path, const Shoot &shoot)
{
    TMakeLabelFrm form(captions, selection, mergeTable);
    form.show();
    // The form's field list and Add button are found by object name; if either is missing, the
    // shot is refused with false.
    auto *fields = form.findChild<QListWidget *>(QStringLiteral("Lsb_Fields"));
    auto *add = form.findChild<QPushButton *>(QStringLiteral("Btn_Add"));
    if (!fields || !add)
        return false;
    // Each field is selected alone and then added, as a user would select it and click Add. A name
    // not found in the list is skipped.
    for (const QString &name : {QStringLiteral("이름"), QStringLiteral("우편번호"), QStringLiteral("주소")}) {
        const QList<QListWidgetItem *> found = fields->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty()) {
            fields->clearSelection();
            found.first()->setSelected(true);
            fields->setCurrentItem(found.first());
            add->click();
        }
    }
    Q_UNUSED(table);
    return shoot(&form, path);
}

bool shootMakeBarcode(const CaptionFile &captions, const ManagerSelection &selection,
    const QString &mergeTable, const QString &path, const Shoot &shoot)
{
    TMakeBarcodeFrm form(captions, selection, 1, mergeTable);
    form.show();
    // The product code choice is found by its text among all of the form's radio buttons.
    for (QRadioButton *radio : form.findChildren<QRadioButton *>()) {
        if (radio->text() == QStringLiteral("상품코드"))
            radio->setChecked(true);
    }
    return shoot(&form, path);
}

bool shootMakeDB(const CaptionFile &captions, const AppFolders &folders, const QString &path, const Shoot &shoot)
{
    TMakeDBFrm form(captions, folders.tableFieldFilePath());
    form.show();
    auto *kinds = form.findChild<QListWidget *>(QStringLiteral("Lsb_Kind"));
    // An empty list of kinds leaves nothing to pick, so the shot is refused.
    if (!kinds || kinds->count() == 0)
        return false;
    kinds->setCurrentRow(0); // 주소록
    auto *addAll = form.findChild<QPushButton *>(QStringLiteral("Btn_AddAll"));
    // The Add All button is optional; without it the form is shot as it stands.
    if (addAll)
        addAll->click();
    return shoot(&form, path);
}

bool shootDBUpdate(const CaptionFile &captions, const AppFolders &folders, const QString &path, const Shoot &shoot)
{
    DataSet list;
    // An in-memory list with autosave off, filled with the address table, and with its current
    // record set to 2.
    list.setAutoSave(false);
    list.setTable(addressTable());
    list.setRecNo(2);
    Result<PostalCodeTable> postal = PostalCodeTable::load(folders.zipcodeFilePath());
    // If the postal code table cannot be loaded, the form gets null and is still shot.
    TZR_DBUpdateFrm form(captions, list, true, postal ? &postal.value() : nullptr);
    form.show();
    return shoot(&form, path);
}

} // namespace

bool shootDataListWindows(const CaptionFile &captions, const AppFolders &folders,
    const QString &addressList, const QString &out, const Shoot &shoot)
{
    QDir().mkpath(out);
    const auto file = [&](const char *name) { return QDir(out).filePath(QString::fromLatin1(name)); };
    bool ok = shootManager(captions, addressList, file("dbadmin.png"), shoot);

    // Without a readable list the makers have nothing to select, so the function ends with false,
    // keeping the manager shot already taken.
    Result<DataTable> table = readDataList(addressList);
    if (!table)
        return false;
    ManagerSelection selection;
    selection.source = &table.value();
    // iota fills rows with 0..rowCount-1, selecting every row; for three rows it gives 0, 1, 2.
    selection.rows = QList<int>(table.value().rowCount());
    std::iota(selection.rows.begin(), selection.rows.end(), 0);
    selection.list = {addressList, {}};
    // The temporary folder and the merge files in it are removed when the function returns, after
    // every shot has been taken.
    QTemporaryDir temp;
    const QString mergeTable = temp.filePath(QStringLiteral("label.tmp"));
    // Writing the shot before && ok makes the call run first, so every window is shot even after
    // an earlier failure.
    ok = shootMakeLabel(captions, table.value(), selection, mergeTable, file("makelabel.png"), shoot) && ok;
    ok = shootMakeBarcode(captions, selection, temp.filePath(QStringLiteral("barcode.tmp")),
             file("makebarcode.png"), shoot) && ok;
    ok = shootMakeDB(captions, folders, file("makedb.png"), shoot) && ok;
    ok = shootDBUpdate(captions, folders, file("dbupdate.png"), shoot) && ok;
    return ok;
}

DataListServices sendServices(const QString &addressList)
{
    DataListServices services;
    // Each manager gets a fresh ShotDialogs.
    services.dialogs = [](QWidget *) { return std::make_unique<ShotDialogs>(); };
    // Runs the manager without a modal loop. Anything but a TDBAdminFrm, or a list that fails to
    // open, gives Rejected. Otherwise it selects all rows, sends them to labels and returns the
    // result the send left on the dialog.
    services.execDialog = [addressList](QDialog &dialog) {
        auto *manager = qobject_cast<TDBAdminFrm *>(&dialog);
        if (!manager)
            return int(QDialog::Rejected);
        manager->show();
        if (!manager->openList({addressList, {}}))
            return int(QDialog::Rejected);
        manager->run(DBAdminCommand::SelectAll);
        manager->run(DBAdminCommand::SendToLabels);
        manager->hide();
        return manager->result();
    };
    return services;
}

bool shootDataListSend(MainWindow &window, const QString &out, const Shoot &shoot)
{
    // Empties the current cell by selecting and deleting all of its objects before manage() runs
    // the manager through sendServices.
    window.actions().action(EditorCommand::SelectAll)->trigger();
    window.actions().action(EditorCommand::Delete)->trigger();
    window.dataListCommands().manage();
    window.zoomBox()->applyZoom(150);
    // The stepper moved on to the third address, as its arrows move it.
    window.recordStepper().setRecord(3);
    // setRecord moves the stepper, and emitting recordChosen as well lets its listeners update as
    // they do after an arrow click.
    emit window.recordStepper().recordChosen(3);
    return shoot(&window, QDir(out).filePath(QStringLiteral("edit-datalist.png")));
}

} // namespace screenshots
