/*
 * Chooses where a list is saved and checks that choice. choosePath() runs the file dialog, or the
 * mChooseFile hook, with filters written as "text|pattern" pairs, remembers the chosen filter as a
 * 1-based index and completes the extension. confirm() then asks for a table name in a SQLite
 * file, or for overwrite permission when another kind of file exists. exportChoice() runs both for
 * an export, with Access files refused.
 */
#include "SaveTableDialog.h"

#include "SaveTableNameFrm.h"
#include "datalists/AccessFile.h"
#include "datalists/DataListFile.h"
#include "datalists/NewTableRules.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace quill {

namespace {

QString saveTitle()
{
    return QCoreApplication::translate("quill::TZR_SaveTableDialog", "파일저장");
}

bool execModal(QDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

TZR_SaveTableDialog::TZR_SaveTableDialog(QWidget *parent) : mParent(parent), mExecDialog(execModal)
{
}

QString TZR_SaveTableDialog::exportFilter()
{
    // Export offers xls and mdb, which createFilter() leaves out. A chosen mdb is refused later in
    // exportChoice().
    return QStringLiteral("Excel(*.xlsx)|*.xlsx|Excel 97-2003(*.xls)|*.xls|CSV(*.csv)|*.csv|"
                          "dBASE(*.dbf)|*.dbf|Paradox(*.db)|*.db|SQLite(*.sqlite)|*.sqlite|"
                          "Access(*.mdb)|*.mdb");
}

QString TZR_SaveTableDialog::createFilter()
{
    return QStringLiteral("Excel(*.xlsx)|*.xlsx|CSV(*.csv)|*.csv|dBASE(*.dbf)|*.dbf|"
                          "Paradox(*.db)|*.db|SQLite(*.sqlite)|*.sqlite");
}

QString TZR_SaveTableDialog::choosePath()
{
    const QStringList filters = qtNameFilters(mFilter);
    const QString joined = filters.join(QStringLiteral(";;"));
    // mFilterIndex is 1-based: 0 or below picks the first filter, 3 picks the third.
    QString selected = filters.value(qMax(1, mFilterIndex) - 1);
    // The overwrite question is ours (in the user's words), not the file dialog's.
    const QString path = mChooseFile
        ? mChooseFile(mParent, joined, &selected)
        : QFileDialog::getSaveFileName(mParent, saveTitle(), mFileName, joined,
                                       &selected, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return {};
    // The filter chosen last is offered first next time.
    if (const int index = int(filters.indexOf(selected)); index >= 0)
        mFilterIndex = index + 1;
    // With no filter reported, the first filter's extension is applied.
    mFileName = withFilterExtension(path, selected.isEmpty() ? filters.value(0) : selected);
    return mFileName;
}

TSendDBName TZR_SaveTableDialog::execute()
{
    return confirm(choosePath());
}

TSendDBName TZR_SaveTableDialog::confirm(const QString &path)
{
    if (path.isEmpty())
        return {};
    TSendDBName result {path, {}};
    if (dataListFormat(path) == DataListFormat::Sqlite) {
        // A SQLite file gets a new table instead of being replaced, so it is asked for a table
        // name and never for overwrite.
        if (!askTableName(path, &result.table))
            return {};
    } else if (QFileInfo::exists(path) && !confirmOverwrite(path)) {
        return {};
    }
    return result;
}

bool TZR_SaveTableDialog::confirmOverwrite(const QString &) const
{
    const QString question = QCoreApplication::translate(
        "quill::TZR_SaveTableDialog", "같은 파일이 존재합니다. 덮어 쓰겠습니까?");
    // Cancel is the default button, so pressing Enter does not overwrite.
    return QMessageBox::question(mParent, saveTitle(), question,
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
           == QMessageBox::Ok;
}

bool TZR_SaveTableDialog::askTableName(const QString &path, QString *name) const
{
    QStringList tables;
    // A file that does not exist yet has no tables to show. One that cannot be listed stops the
    // save with its error.
    if (QFileInfo::exists(path)) {
        const Result<QStringList> listed = dataListTables(path);
        if (!listed) {
            QMessageBox::warning(mParent, saveTitle(), listed.error().message);
            return false;
        }
        tables = listed.value();
    }
    TZR_SaveTableNameFrm window(tables, mParent);
    // The hook is used when set, with plain exec() as fallback.
    if (!(mExecDialog ? mExecDialog(window) : execModal(window)))
        return false;
    *name = window.tableName();
    // A name that trims to empty counts as cancelled.
    return !name->isEmpty();
}

TSendDBName TZR_SaveTableDialog::chooseExport(QWidget *parent, const DataTable &list)
{
    TZR_SaveTableDialog dialog(parent);
    return dialog.exportChoice(list);
}

TSendDBName TZR_SaveTableDialog::exportChoice(const DataTable &list)
{
    setFilter(exportFilter());
    setFilterIndex(1);
    // The list's name without path or extensions is offered as the file name.
    if (!list.name.isEmpty())
        setFileName(QFileInfo(list.name).completeBaseName());
    const QString path = choosePath();
    if (!path.isEmpty() && dataListFormat(path) == DataListFormat::Access) {
        QMessageBox::information(mParent, saveTitle(), accessWriteMessage());
        return {};
    }
    return confirm(path);
}

} // namespace quill
