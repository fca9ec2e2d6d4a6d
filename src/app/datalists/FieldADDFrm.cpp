/*
 * A dialog that adds a text field to an open data list or, in modify mode, renames and resizes an
 * existing field. build() creates the widgets once and refillList() fills the field list from the
 * dataset's header. In modify mode, choosing a row runs loadField(), which copies that field's
 * name and size into the editors. apply() changes a copy of the list's table through addTextField
 * or modifyField, hands the whole table back with replaceTable, then refills the list. OK closes
 * as Accepted only if at least one apply succeeded.
 */
#include "FieldADDFrm.h"
#include "FieldTypeText.h"

#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"
#include "datalists/FieldChanges.h"
#include "datalists/TableFieldTemplates.h"
#include "common/ActionCaptions.h"
#include "CaptionFile.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quill {

TFieldADDFrm::TFieldADDFrm(const CaptionFile &captions, DataSet &list, bool modify, QWidget *parent)
    : QDialog(parent), mCaptions(captions), mList(list), mModify(modify)
{
    build();
    // Fills the list before the window is shown; no field name is passed to select.
    refillList({});
}

QString TFieldADDFrm::caption(const char *key, const QString &fallback) const
{
    // Looks the key up under the FieldADDModify section of the caption file, with fallback as the
    // default text.
    return captionOrDefault(
        mCaptions, QStringLiteral("FieldADDModify"), QString::fromLatin1(key), fallback);
}

void TFieldADDFrm::build()
{
    setObjectName(QStringLiteral("FieldADDFrm"));
    setWindowTitle(tr("필드추가"));

    auto *listGroup = new QGroupBox(tr("필드목록"), this);
    mFieldList = new QListWidget(listGroup);
    mFieldList->setObjectName(QStringLiteral("Lsb_FieldList"));
    (new QVBoxLayout(listGroup))->addWidget(mFieldList);
    // In modify mode a row change loads that field into the editors; in add mode the list only
    // shows the existing names, so selecting is switched off.
    if (mModify)
        connect(mFieldList, &QListWidget::currentRowChanged, this, &TFieldADDFrm::loadField);
    else
        mFieldList->setSelectionMode(QAbstractItemView::NoSelection);

    mGroup = new QGroupBox(mModify ? caption("GroupModify", tr("필드 수정"))
                                   : caption("GroupADD", tr("필드 추가")),
                           this);
    mGroup->setObjectName(QStringLiteral("Grp_Field"));
    mName = new QLineEdit(mGroup);
    mName->setObjectName(QStringLiteral("Edt_FieldName"));
    // Read-only: the type is not chosen here, and the box shows the stored text type word in the
    // user's language.
    mType = new QLineEdit(shownTypeWord(QString()), mGroup);
    mType->setObjectName(QStringLiteral("Edt_FieldType"));
    mType->setReadOnly(true);
    mSize = new QSpinBox(mGroup);
    mSize->setObjectName(QStringLiteral("Spn_FieldSize"));
    mSize->setRange(FieldDefinition::MinSize, FieldDefinition::MaxSize);
    mSize->setValue(FieldDefinition::DefaultSize);
    mAction = new QPushButton(mModify ? caption("ModifyMode", tr("수정"))
                                      : caption("ADDMode", tr("추가")),
                              mGroup);
    mAction->setObjectName(QStringLiteral("Btn_Action"));
    // Not auto-default, so having focus does not make it the button that Enter presses.
    mAction->setAutoDefault(false);
    connect(mAction, &QPushButton::clicked, this, &TFieldADDFrm::apply);
    auto *grid = new QGridLayout(mGroup);
    grid->addWidget(new QLabel(tr("필드이름 : "), mGroup), 0, 0);
    grid->addWidget(mName, 0, 1);
    grid->addWidget(new QLabel(tr("필드타입 : "), mGroup), 1, 0);
    grid->addWidget(mType, 1, 1);
    grid->addWidget(new QLabel(tr("필드크기 : "), mGroup), 2, 0);
    grid->addWidget(mSize, 2, 1);
    grid->addWidget(mAction, 3, 1, Qt::AlignRight);

    auto *ok = new QPushButton(tr("확인"), this);
    ok->setObjectName(QStringLiteral("Btn_OK"));
    ok->setAutoDefault(false);
    // Reports Accepted only after some apply succeeded, so the caller can tell whether the list's
    // fields changed.
    connect(ok, &QPushButton::clicked, this, [this] { done(mChanged ? Accepted : Rejected); });

    auto *side = new QVBoxLayout;
    side->addWidget(mGroup);
    side->addStretch();
    side->addWidget(ok, 0, Qt::AlignRight);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(listGroup, 1);
    layout->addLayout(side);
}

void TFieldADDFrm::refillList(const QString &select)
{
    // Blocks currentRowChanged while the list is cleared and refilled, so loadField is not run for
    // the rows passing by or for the final setCurrentRow.
    const QSignalBlocker blocker(mFieldList);
    mFieldList->clear();
    int selectRow = -1;
    for (const DataField &field : mList.header().fields) {
        // Takes the count before the item is added, which is the new item's row. Example: fields
        // A, B, C with select "B" give row 1.
        if (field.name == select)
            selectRow = mFieldList->count();
        mFieldList->addItem(field.name);
    }
    // A selectRow of -1 leaves no current row; with signals blocked, the editors keep their text.
    mFieldList->setCurrentRow(selectRow);
}

void TFieldADDFrm::loadField()
{
    const int row = mFieldList->currentRow();
    // Covers no current row (-1) and a list that is out of step with the dataset.
    if (row < 0 || row >= mList.fieldCount())
        return;
    const DataField field = mList.field(row);
    mName->setText(field.name);
    // A field of another kind or without a stated size shows the default size.
    const bool sized = field.type == FieldType::Text && field.size >= FieldDefinition::MinSize
                       && field.size <= FieldDefinition::MaxSize;
    // Example: a text field whose size is outside MinSize..MaxSize, or a field of another type,
    // shows DefaultSize.
    mSize->setValue(sized ? field.size : FieldDefinition::DefaultSize);
}

void TFieldADDFrm::apply()
{
    // Works on a copy, so a rejected change leaves the dataset untouched.
    DataTable table = mList.table();
    QString oldName;
    if (mModify) {
        const int row = mFieldList->currentRow();
        if (row < 0 || row >= table.columnCount())
            return; // nothing chosen: nothing to modify
        // Reads the old name from the table at the list's row; this holds because refillList adds
        // the header's fields in their order.
        oldName = table.fields.at(row).name;
    }
    const QString newName = mName->text().trimmed();
    const Status outcome = mModify ? modifyField(table, oldName, newName, mSize->value())
                                : addTextField(table, newName, mSize->value());
    if (!outcome) {
        // Shows the Status error and returns focus to the name box for another try.
        QMessageBox::warning(this, windowTitle(), outcome.error().message);
        mName->setFocus();
        return;
    }
    // The same records with the changed fields: the manager writes the fields back to the
    // list's own file where its format can.
    mList.replaceTable(table);
    mChanged = true;
    // After a modify the renamed field is current again; after an add nothing is selected.
    refillList(mModify ? newName : QString());
    // Cleared only after an add, ready for the next field name.
    if (!mModify)
        mName->clear();
}

} // namespace quill
