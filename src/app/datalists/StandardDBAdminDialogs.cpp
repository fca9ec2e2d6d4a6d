/*
 * Implements the data list manager's windows with the real dialogs. Each form is built on the
 * stack, run through run(), and its answer is read back afterwards. run() uses the runner given by
 * setExecDialog() when there is one, otherwise QDialog::exec(). Forms that open further dialogs
 * receive the same runner, so a replaced runner also reaches nested windows. Message boxes, the
 * open-table dialog and the export dialog do not go through run().
 */
#include "StandardDBAdminDialogs.h"

#include "catalogue/PostalCodes.h"
#include "datalists/DBSearchFrm.h"
#include "datalists/DBSortFrm.h"
#include "datalists/DBUpdateFrm.h"
#include "datalists/FieldADDFrm.h"
#include "datalists/MakeBarcodeFrm.h"
#include "datalists/MakeLabelFrm.h"
#include "datalists/OpenTableDialog.h"
#include "datalists/ServerListDialog.h"
#include "datalists/PrintRangeFrm.h"
#include "datalists/SaveTableDialog.h"
#include "objects/ZipCodeForm.h"
#include "CaptionFile.h"
#include "common/HelpLinks.h"

#include <QCoreApplication>

namespace quill {

namespace {

// The postal code table, read once per program run; an unreadable one is told where used.
const Result<PostalCodeTable> &postalCodes(const AppFolders &folders)
{
    // Function-local static: it is loaded on the first call, with that call's folders, and later
    // calls get the same table whatever folders they pass. A failed load is kept too and reported
    // at every use.
    static const Result<PostalCodeTable> table = PostalCodeTable::load(folders.zipcodeFilePath());
    return table;
}

} // namespace

StandardDBAdminDialogs::StandardDBAdminDialogs(const CaptionFile &captions, const AppFolders &folders)
    : mCaptions(captions), mFolders(folders)
{
}

bool StandardDBAdminDialogs::run(QDialog &dialog) const
{
    // Without a runner, only QDialog::Accepted counts as accepted.
    return mExec ? mExec(dialog) : dialog.exec() == QDialog::Accepted;
}

void StandardDBAdminDialogs::inform(QWidget *parent, const QString &caption, const QString &text)
{
    // Shown directly, not through mExec.
    QMessageBox::information(parent, caption, text);
}

QMessageBox::StandardButton StandardDBAdminDialogs::ask(QWidget *parent, const QString &caption,
    const QString &text, QMessageBox::StandardButtons buttons)
{
    return QMessageBox::question(parent, caption, text, buttons);
}

TSendDBName StandardDBAdminDialogs::chooseList(QWidget *parent, const QString &filter)
{
    // Runs through the dialog's own execute(), so mExec does not apply here.
    TZR_OpenTableDialog dialog(parent);
    dialog.setFilter(filter);
    return dialog.execute();
}

TSendDBName StandardDBAdminDialogs::chooseServerList(QWidget *parent)
{
    // The server dialog is run through run(), so it follows mExec as the other forms do.
    return quill::chooseServerList(parent, [this](QDialog &dialog) { return run(dialog); });
}

TSendDBName StandardDBAdminDialogs::chooseExport(QWidget *parent, const DataTable &list)
{
    return TZR_SaveTableDialog::chooseExport(parent, list);
}

std::optional<ListSearch> StandardDBAdminDialogs::search(QWidget *parent, const QStringList &fields)
{
    TDBSearchFrm form(fields, parent);
    if (!run(form))
        return std::nullopt;
    return ListSearch {form.field(), form.text()};
}

std::optional<ListSort> StandardDBAdminDialogs::sort(QWidget *parent, const QStringList &fields)
{
    TDBSortFrm form(fields, parent);
    if (!run(form))
        return std::nullopt;
    return ListSort {form.field(), form.descending()};
}

std::optional<QPair<int, int>> StandardDBAdminDialogs::printRange(QWidget *parent, int recordCount)
{
    TPrintRangeFrm form(recordCount, parent);
    if (!run(form))
        return std::nullopt;
    return QPair<int, int> {form.start(), form.end()};
}

bool StandardDBAdminDialogs::editFields(QWidget *parent, DataSet &list, bool modify)
{
    TFieldADDFrm form(mCaptions, list, modify, parent);
    // run()'s answer is ignored; what counts is whether the form changed the fields, however it
    // was closed.
    run(form);
    return form.changed();
}

bool StandardDBAdminDialogs::enterRecords(QWidget *parent, DataSet &list, bool modify)
{
    const Result<PostalCodeTable> &postal = postalCodes(mFolders);
    // An unreadable postal table passes null, and the form gets no postal data.
    TZR_DBUpdateFrm form(mCaptions, list, modify, postal ? &postal.value() : nullptr, parent);
    // The caption key follows the mode: modify uses "MOdifyBtn" and add uses "AddBtn".
    form.setActionCaption(mCaptions.read(QStringLiteral("Common"),
        modify ? QStringLiteral("MOdifyBtn") : QStringLiteral("AddBtn")));
    form.setExecDialog([this](QDialog &dialog) { return run(dialog); });
    run(form);
    return form.stored();
}

void StandardDBAdminDialogs::postalSearch(QWidget *parent)
{
    const Result<PostalCodeTable> &postal = postalCodes(mFolders);
    // The table is checked before the form is built, so the form only ever receives a loaded
    // table.
    if (!postal) {
        inform(parent, QCoreApplication::translate("quill::StandardDBAdminDialogs", "우편번호"),
            postal.error().message);
        return;
    }
    TZipCodeForm form(mCaptions, postal.value(), parent);
    form.setSearchPanelVisible(true);
    run(form);
}

std::optional<LabelSendResult> StandardDBAdminDialogs::sendToLabels(
    QWidget *parent, const ManagerSelection &selection)
{
    TMakeLabelFrm form(mCaptions, selection,
        mFolders.mergeTablePath(AppFolders::MergeTable::Label), parent);
    // The label form opens dialogs of its own, and they are run the same way as this one.
    form.setExecDialog([this](QDialog &dialog) { return run(dialog); });
    if (!run(form))
        return std::nullopt;
    return form.result();
}

std::optional<BarcodeSendResult> StandardDBAdminDialogs::makeBarcode(
    QWidget *parent, const ManagerSelection &selection, int kind)
{
    TMakeBarcodeFrm form(mCaptions, selection, kind,
        mFolders.mergeTablePath(AppFolders::MergeTable::Barcode), parent);
    if (!run(form))
        return std::nullopt;
    return form.result();
}

void StandardDBAdminDialogs::showHelp(QWidget *parent)
{
    HelpLinks links(mCaptions, mFolders, parent);
    links.openHelp(HelpLinks::Topic::DataLists);
}

} // namespace quill
