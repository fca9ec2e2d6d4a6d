// The widgets of the create-table window.
#include "MakeDBFrm.h"

#include "FieldTypeText.h"
#include "datalists/TableFieldTemplates.h"
#include "common/ActionCaptions.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quill {

namespace {

// Both grids come from here: the template's fields and the new definition. They are two-column,
// read-only and select one whole row, so fillDefinitions and selectedRow work the same on either.
QTableWidget *definitionGrid(const char *name, QWidget *parent)
{
    auto *grid = new QTableWidget(0, 2, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setHorizontalHeaderLabels({QCoreApplication::translate("quill::TMakeDBFrm", "필드이름"),
                                     QCoreApplication::translate("quill::TMakeDBFrm", "필드정의")});
    grid->verticalHeader()->hide();
    // Rows are sized to the font height plus 6 pixels.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setWordWrap(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Editing in place is off: rows change only through the buttons and the modify group.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Single row selection lets selectedRow() take the first range's top row as the one selected
    // row.
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

QLineEdit *fixedTypeEdit(const char *name, QWidget *parent)
{
    // Shows the text type word translated and stays read-only, since the type is not chosen in
    // this window.
    auto *edit = new QLineEdit(shownTypeWord(QString()), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

QSpinBox *sizeSpin(const char *name, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    // Both size boxes share FieldDefinition's range and default.
    spin->setRange(FieldDefinition::MinSize, FieldDefinition::MaxSize);
    spin->setValue(FieldDefinition::DefaultSize);
    return spin;
}

} // namespace

// Connects clicked to a member slot; auto-default is off, so Enter goes only to the default
// button.
QPushButton *TMakeDBFrm::button(const QString &text, const char *name, void (TMakeDBFrm::*slot)())
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
}

void TMakeDBFrm::build()
{
    setObjectName(QStringLiteral("MakeDBFrm"));
    setWindowTitle(captionOrDefault(mCaptions, QStringLiteral("CreateDB"),
        QStringLiteral("FormCaption"), tr("새테이블 만들기")));

    auto *moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(button(QStringLiteral("->"), "Btn_AddField", &TMakeDBFrm::addChosenField));
    moves->addWidget(button(tr("모두"), "Btn_AddAll", &TMakeDBFrm::addAllFields));
    moves->addWidget(button(QStringLiteral("<-"), "Btn_DelField", &TMakeDBFrm::removeRow));
    moves->addWidget(button(QStringLiteral("X"), "Btn_DelAll", &TMakeDBFrm::clearRows));
    moves->addStretch();

    auto *top = new QHBoxLayout;
    top->addWidget(buildTemplateSide(), 1);
    top->addLayout(moves);
    top->addWidget(buildDefinitionSide(), 1);

    QPushButton *make = button(tr("만들기"), "Btn_Make", &TMakeDBFrm::make);
    // "만들기" is the one default button, so Enter in the window runs make().
    make->setDefault(true);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(make);
    // Cancel only rejects; mCreated stays empty.
    bottom->addWidget(button(tr("취소"), "Btn_Cancel", &TMakeDBFrm::reject));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    resize(760, 560);
}

QWidget *TMakeDBFrm::buildTemplateSide()
{
    auto *side = new QWidget(this);
    auto *kindGroup = new QGroupBox(tr("종류"), side);
    mKinds = new QListWidget(kindGroup);
    mKinds->setObjectName(QStringLiteral("Lsb_Kind"));
    (new QVBoxLayout(kindGroup))->addWidget(mKinds);
    auto *fieldGroup = new QGroupBox(tr("필드"), side);
    // The template's fields fill the rest of the side below the template list.
    mFields = definitionGrid("strG_FieldList", fieldGroup);
    (new QVBoxLayout(fieldGroup))->addWidget(mFields);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(kindGroup);
    layout->addWidget(fieldGroup, 1);
    return side;
}

QWidget *TMakeDBFrm::buildDefinitionSide()
{
    auto *side = new QWidget(this);
    // The new table's definition grid, with the user and modify groups stacked under it.
    mGrid = definitionGrid("strG_nFieldName", side);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mGrid, 1);
    layout->addWidget(buildUserGroup());
    layout->addWidget(buildModifyGroup());
    return side;
}

QWidget *TMakeDBFrm::buildUserGroup()
{
    auto *group = new QGroupBox(tr("사용자 정의 필드"), this);
    group->setObjectName(QStringLiteral("Grp_UserField"));
    mUserName = new QLineEdit(group);
    mUserName->setObjectName(QStringLiteral("Edt_UserName"));
    mUserType = fixedTypeEdit("Edt_UserType", group);
    mUserSize = sizeSpin("Spn_UserSize", group);
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("필드이름 : "), group), 0, 0);
    grid->addWidget(mUserName, 0, 1);
    grid->addWidget(new QLabel(tr("필드타입 : "), group), 1, 0);
    grid->addWidget(mUserType, 1, 1);
    grid->addWidget(new QLabel(tr("필드크기 : "), group), 2, 0);
    grid->addWidget(mUserSize, 2, 1);
    // This "->" adds the field typed in the user group through addUserField.
    grid->addWidget(button(QStringLiteral("->"), "Btn_UserAdd", &TMakeDBFrm::addUserField), 0, 2);
    return group;
}

QWidget *TMakeDBFrm::buildModifyGroup()
{
    auto *group = new QGroupBox(tr("수정"), this);
    group->setObjectName(QStringLiteral("Grp_Modify"));
    mModName = new QLineEdit(group);
    mModName->setObjectName(QStringLiteral("Edt_ModName"));
    mModType = fixedTypeEdit("Edt_ModType", group);
    mModSize = sizeSpin("Spn_ModSize", group);
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("필드이름 : "), group), 0, 0);
    grid->addWidget(mModName, 0, 1);
    grid->addWidget(new QLabel(tr("필드타입 : "), group), 1, 0);
    grid->addWidget(mModType, 1, 1);
    grid->addWidget(new QLabel(tr("필드크기 : "), group), 2, 0);
    grid->addWidget(mModSize, 2, 1);
    // "<-" copies the selected row into the user group; "수정" writes the edited name and size back
    // to that row.
    grid->addWidget(button(QStringLiteral("<-"), "Btn_ModCopy", &TMakeDBFrm::copyToUserGroup), 0, 2);
    grid->addWidget(button(tr("수정"), "Btn_Modify", &TMakeDBFrm::modifyRow), 2, 2);
    return group;
}

} // namespace quill
