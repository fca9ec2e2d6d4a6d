/*
 * The actions of the create-table window. mDefinitions, a list of "name;type;size" strings, holds
 * the new table's definition; every change to it goes through a NewTableRules helper. refillGrid()
 * then redraws mGrid from it and reloads the modify group. Templates are loaded from
 * tableFieldPath at construction, and choosing one fills mFields. make() asks for a file through
 * mSaveDialog and creates the table there.
 */
#include "MakeDBFrm.h"

#include "FieldTypeText.h"
#include "datalists/NewTableRules.h"
#include "CaptionFile.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>

namespace quill {

namespace {

void fillDefinitions(QTableWidget *grid, const QStringList &definitions)
{
    grid->setRowCount(int(definitions.size()));
    for (int row = 0; row < definitions.size(); ++row) {
        const QString &definition = definitions.at(row);
        // Column 0 holds the parsed name; column 1 holds the whole definition with its type word
        // shown translated.
        grid->setItem(row, 0, new QTableWidgetItem(FieldDefinition::parse(definition).name));
        grid->setItem(row, 1, new QTableWidgetItem(shownDefinition(definition)));
    }
}

} // namespace

TMakeDBFrm::TMakeDBFrm(const CaptionFile &captions, const QString &tableFieldPath, QWidget *parent)
    : QDialog(parent), mCaptions(captions), mTemplates(TableFieldTemplates::load(tableFieldPath)),
      mSaveDialog(this)
{
    build();
    // The templates are added before the connection below, so filling the list runs no
    // showTemplate.
    mKinds->addItems(mTemplates.templateNames());
    connect(mKinds, &QListWidget::currentRowChanged, this, &TMakeDBFrm::showTemplate);
    // The double-clicked row is made current first, because addChosenField reads currentRow().
    connect(mFields, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        mFields->setCurrentCell(row, 0);
        addChosenField();
    });
    connect(mGrid, &QTableWidget::itemSelectionChanged, this, &TMakeDBFrm::showSelectedRow);
    mSaveDialog.setFilter(TZR_SaveTableDialog::createFilter());
}

void TMakeDBFrm::setChooseFile(TZR_SaveTableDialog::ChooseFile choose)
{
    mSaveDialog.setChooseFile(std::move(choose));
}

void TMakeDBFrm::setExecDialog(TZR_SaveTableDialog::ExecDialog exec)
{
    mSaveDialog.setExecDialog(std::move(exec));
}

void TMakeDBFrm::warn(const QString &text)
{
    QMessageBox::warning(this, windowTitle(), text);
}

void TMakeDBFrm::showTemplate(int row)
{
    fillDefinitions(mFields, mTemplates.fields(row));
    // The first field of the chosen template starts selected, ready for "->".
    if (mFields->rowCount() > 0)
        mFields->selectRow(0);
}

int TMakeDBFrm::selectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = mGrid->selectedRanges();
    // With single selection, the first range's top row is the selected row; -1 means nothing is
    // selected.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void TMakeDBFrm::refillGrid(int selectRow)
{
    fillDefinitions(mGrid, mDefinitions);
    // An index outside the grid, such as -1 after "X", leaves no row selected.
    if (selectRow >= 0 && selectRow < mGrid->rowCount())
        mGrid->selectRow(selectRow);
    else
        mGrid->clearSelection();
    // The same row number may now hold another field: show it whether or not the selection
    // moved.
    showSelectedRow();
}

void TMakeDBFrm::addChosenField()
{
    const int templ = mKinds->currentRow();
    const QStringList fields = mTemplates.fields(templ);
    const int row = mFields->currentRow();
    if (row < 0 || row >= fields.size())
        return;
    // Only the first two templates (people) bring the whole address block.
    if (addTemplateField(mDefinitions, fields.at(row), mTemplates.addressBlock(), templ < 2) > 0)
        refillGrid(int(mDefinitions.size()) - 1);
}

void TMakeDBFrm::addAllFields()
{
    if (addAllTemplateFields(mDefinitions, mTemplates.fields(mKinds->currentRow())) > 0)
        refillGrid(int(mDefinitions.size()) - 1);
}

void TMakeDBFrm::removeRow()
{
    const int row = selectedRow();
    // Example: removing row 2 of 3 selects min(2, 1) = 1; removing the only row gives min(0, -1) =
    // -1, which clears the selection.
    if (removeDefinitionRow(mDefinitions, row))
        refillGrid(qMin(row, int(mDefinitions.size()) - 1));
}

void TMakeDBFrm::clearRows()
{
    mDefinitions.clear();
    refillGrid(-1);
}

void TMakeDBFrm::addUserField()
{
    // The quill:: qualification calls the free function and not this member of the same name.
    const Result<int> row = quill::addUserField(mDefinitions, mUserName->text(), mUserSize->value());
    if (!row) {
        warn(row.error().message);
        mUserName->setFocus();
        return;
    }
    // Selects the row the helper reports for the new field.
    refillGrid(row.value());
}

void TMakeDBFrm::showSelectedRow()
{
    const int row = selectedRow();
    // With no row selected, the modify group shows an empty definition.
    const FieldDefinition field = row >= 0 ? FieldDefinition::parse(mDefinitions.value(row))
                                           : FieldDefinition();
    mModName->setText(field.name);
    mModType->setText(shownTypeWord(field.typeWord));
    mModSize->setValue(field.size);
}

void TMakeDBFrm::copyToUserGroup()
{
    // Copies the modify group into the user group so a changed copy can be added as a new field.
    mUserName->setText(mModName->text());
    mUserType->setText(mModType->text());
    mUserSize->setValue(mModSize->value());
}

void TMakeDBFrm::modifyRow()
{
    const int row = selectedRow();
    // The type word stays as stored: the box shows it translated.
    const QString typeWord = FieldDefinition::parse(mDefinitions.value(row)).typeWord;
    const Status done = modifyDefinitionRow(mDefinitions, row, mModName->text(), typeWord,
                                            mModSize->value());
    if (!done) {
        warn(done.error().message);
        return;
    }
    refillGrid(row);
}

void TMakeDBFrm::make()
{
    if (mDefinitions.isEmpty()) {
        // Nothing to create: the window closes with an empty result.
        mCreated = {};
        accept();
        return;
    }
    const TSendDBName chosen = mSaveDialog.execute();
    if (chosen.isEmpty())
        return; // cancelled or not to be overwritten: the definition stays for another try
    const Status created = createNewTableFile(chosen.path, mDefinitions, chosen.table);
    if (!created) {
        warn(created.error().message);
        return;
    }
    // mCreated is set only once the file has been created.
    mCreated = chosen;
    accept();
}

} // namespace quill
