// Building the record entry window: the fixed address group, the generated editors placed by
// the record entry rules, the buttons and the window's size.
#include "DBUpdateFrm.h"

#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"
#include "common/ActionCaptions.h"
#include "objects/BarcodeFormParts.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace quill {
namespace {

// dBase and Paradox files give text fields a width, and so does a list held without a file
// (its sizes are what it was made with); text lists, workbooks and SQLite do not.
bool fixedWidthList(const QString &path)
{
    // Decides only by the path's format: dBase, Paradox and the no-file format count as
    // fixed-width, and every other format does not.
    const DataListFormat format = dataListFormat(path);
    return format == DataListFormat::Dbase || format == DataListFormat::Paradox
           || format == DataListFormat::None;
}

// A decimal box that shows a value with as many digits as it needs ("2.5", not "2.5000"), so
// that a loaded value reads as it is stored.
class DecimalBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    QString textFromValue(double value) const override
    {
        // The shortest form that reads back as the same double, e.g. 2.5 shows as "2.5" while 0.1
        // stays "0.1".
        return locale().toString(value, 'g', QLocale::FloatingPointShortest);
    }
};

// Builds the widget for one generated field and gives it a starting size that entryLayout later
// uses to place it; the address editors are not made here.
QWidget *makeEditor(const EntryField &field, QWidget *parent)
{
    switch (field.editor) {
    case EntryEditor::Text: {
        auto *edit = new QLineEdit(parent);
        edit->setMaxLength(field.maxLength);
        // The width comes from the field's maximum length, so a short code field gets a narrower
        // box than a long text.
        edit->resize(textEditorWidth(field.maxLength), edit->sizeHint().height());
        return edit;
    }
    case EntryEditor::Integer: {
        auto *box = new QSpinBox(parent);
        box->setRange(EntryIntegerMin, EntryIntegerMax);
        box->setValue(0);
        box->resize(120, box->sizeHint().height());
        return box;
    }
    case EntryEditor::Float: {
        auto *box = new DecimalBox(parent);
        // The box rounds values to 10 decimal places; setShown records the text it really shows,
        // so a rounded value that is left untouched is not written back.
        box->setDecimals(10);
        box->setRange(-EntryFloatLimit, EntryFloatLimit);
        box->setValue(0);
        box->resize(160, box->sizeHint().height());
        return box;
    }
    default:
        // buildUserGroup calls this only for kinds that pass isGeneratedEditor.
        return nullptr;
    }
}

} // namespace

// The personal group is built before the user group, so mEditors lists the address editors first
// and the generated ones after. Saving and Enter-to-next-editor follow this order. sizeWindow
// needs mPersonal, mUser and mStatus, so it runs last.
void TZR_DBUpdateFrm::build()
{
    const FormCaptions text(mCaptions, QStringLiteral("ZR_DBUpdateFrm"));
    setObjectName(QStringLiteral("ZR_DBUpdateFrm"));
    setWindowTitle(text("FormCaption", tr("자료입력(수정)")));

    mPersonal = buildPersonalGroup();
    buildUserGroup();
    QWidget *buttons = buildButtons();
    mStatus = new QStatusBar(this);
    mStatus->setObjectName(QStringLiteral("StatusBar"));
    mStatus->setSizeGripEnabled(false);

    auto *main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(8, 15, 8, 0);
    main->addWidget(mPersonal);
    // The user-defined group starts 15 pixels below the personal group, or at 15.
    if (!mPersonal->isHidden())
        main->addSpacing(15);
    // Stretch 1 gives all spare height to the scroll area; the other rows keep their size hints.
    main->addWidget(mScroll, 1);
    main->addWidget(buttons);
    main->addWidget(mStatus);
    sizeWindow(buttons);
}

QGroupBox *TZR_DBUpdateFrm::buildPersonalGroup()
{
    const FormCaptions text(mCaptions, QStringLiteral("ZR_DBUpdateFrm"));
    auto *group = new QGroupBox(text("Grp_Personal", tr("개인 정보 필드")), this);
    group->setObjectName(QStringLiteral("Grp_Personal"));
    // Each fixed editor starts disabled and has this window's event filter, so Enter in Address1
    // starts the address search and Enter in the others moves to the next editor.
    auto fixed = [&](const char *name, int length) {
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(length);
        edit->setEnabled(false); // until the list has its field
        edit->installEventFilter(this);
        return edit;
    };
    mZipCode = fixed("Edt_ZipCode", PostalCodeLength);
    // A postal code is short, so this box gets a fixed width instead of stretching with the grid
    // column.
    mZipCode->setFixedWidth(90);
    mAddress1 = fixed("Edt_Address1", AddressLength);
    mAddress2 = fixed("Edt_Address2", AddressLength);
    mFind = new QPushButton(text("Btn_Find", tr("찾기")), group);
    mFind->setObjectName(QStringLiteral("Btn_Find"));
    mFind->setAutoDefault(false);
    mFind->setEnabled(false);

    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(text("Lbl_ZipCode", tr("우편번호")), group), 0, 0);
    grid->addWidget(mZipCode, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(text("Lbl_Address1", tr("주  소  1")), group), 1, 0);
    grid->addWidget(mAddress1, 1, 1);
    grid->addWidget(mFind, 1, 2);
    grid->addWidget(new QLabel(text("Lbl_Address2", tr("주  소   2")), group), 2, 0);
    grid->addWidget(mAddress2, 2, 1, 1, 2);
    auto *hint1 = new QLabel(
        text("Lbl_Hint1", tr("주소1에는 동만 입력 한후 찾기를 누르십시오.  ")), group);
    hint1->setObjectName(QStringLiteral("Lbl_Hint1"));
    auto *hint2 = new QLabel(
        text("Lbl_Hint2", tr("그외 나머지 주소는 주소 2에 입력해 주십시오.")), group);
    hint2->setObjectName(QStringLiteral("Lbl_Hint2"));
    grid->addWidget(hint1, 3, 0, 1, 3);
    grid->addWidget(hint2, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    bool shown = false;
    // The field list comes from the list's header, the address captions and whether the list gives
    // text fields a width; buildUserGroup computes the same list and takes the other kinds.
    for (const EntryField &field : entryFields(mList.header().fields, mAddresses, fixedWidthList(mList.filePath()))) {
        // Any kind other than the three address kinds maps to no editor here and is left for the
        // user group.
        QLineEdit *edit = field.editor == EntryEditor::PostalCode ? mZipCode
                          : field.editor == EntryEditor::Address1 ? mAddress1
                          : field.editor == EntryEditor::Address2 ? mAddress2
                                                                  : nullptr;
        // A name given to two fields: the first one gets the editor.
        if (!edit || edit->isEnabled())
            continue;
        // Being enabled marks the editor as taken, which is what the isEnabled check above relies
        // on.
        edit->setEnabled(true);
        edit->setProperty("fieldName", field.name);
        // The loaded text starts empty; setShown fills it when a record or blank values are shown.
        mEditors.append({field, edit, {}});
        shown = true;
    }
    // Find works only when Address1 has a field; searchAddress checks the same condition again.
    mFind->setEnabled(mAddress1->isEnabled());
    // Without any address field the group is hidden, so build adds no spacing and sizeWindow
    // counts no height for it.
    group->setVisible(shown);
    return group;
}

void TZR_DBUpdateFrm::buildUserGroup()
{
    const FormCaptions text(mCaptions, QStringLiteral("ZR_DBUpdateFrm"));
    mScroll = new QScrollArea(this);
    mScroll->setObjectName(QStringLiteral("Scr_User"));
    mScroll->setFrameShape(QFrame::NoFrame);
    mScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Created without a parent: setWidget below reparents it into the scroll area, which then owns
    // it.
    mUser = new QGroupBox(text("Grp_User", tr("사용자 정의 필드")));
    mUser->setObjectName(QStringLiteral("Grp_User"));

    QList<QLabel *> labels;
    QList<QWidget *> widgets;
    QList<QSize> labelSizes;
    QList<QSize> editorSizes;
    for (const EntryField &field : entryFields(mList.header().fields, mAddresses, fixedWidthList(mList.filePath()))) {
        // The address kinds were already given to the fixed editors in the personal group.
        if (!isGeneratedEditor(field.editor))
            continue;
        auto *label = new QLabel(field.name, mUser);
        label->adjustSize();
        QWidget *widget = makeEditor(field, mUser);
        // The name carries the field's index, e.g. field 3 gives "Edt_Field3".
        widget->setObjectName(QStringLiteral("Edt_Field%1").arg(field.field));
        widget->setProperty("fieldName", field.name);
        widget->installEventFilter(this);
        label->setBuddy(widget);
        labels.append(label);
        widgets.append(widget);
        labelSizes.append(label->size());
        editorSizes.append(widget->size());
        mEditors.append({field, widget, {}});
    }
    // Label and editor sizes are taken after adjustSize and makeEditor's resize, so each row is
    // placed by its real size; row i gets label i and editor i.
    const EntryLayout layout = entryLayout(labelSizes, editorSizes, -1);
    // The group is at least 200 pixels wide and reaches 20 pixels past the widest editor, e.g. an
    // editor ending at x 379 gives 399.
    int right = 200;
    for (int i = 0; i < layout.rows.size(); ++i) {
        labels.at(i)->setGeometry(layout.rows.at(i).label);
        widgets.at(i)->setGeometry(layout.rows.at(i).editor);
        right = qMax(right, layout.rows.at(i).editor.right() + 20);
    }
    // Editors are placed by hand inside the group; the scroll area follows its fixed size.
    mUser->setFixedSize(right, layout.groupHeight);
    mScroll->setWidget(mUser);
    // Not resizable: the group keeps its fixed size, and scroll bars appear when the window is
    // smaller than it.
    mScroll->setWidgetResizable(false);
}

QWidget *TZR_DBUpdateFrm::buildButtons()
{
    const FormCaptions text(mCaptions, QStringLiteral("ZR_DBUpdateFrm"));
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ButtonPanel"));
    auto button = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(QString::fromLatin1(name));
        // No button takes Enter by default; only the action button is set to do so below.
        b->setAutoDefault(false);
        return b;
    };
    mOk = button("Btn_Ok", text("Btn_Ok", tr("확인")));
    // The manager sets the caption again; the caption file's own is the default.
    const QString action = captionOrDefault(mCaptions, QStringLiteral("Common"),
        mModify ? QStringLiteral("MOdifyBtn") : QStringLiteral("AddBtn"),
        mModify ? tr("수정") : tr("추가"));
    mAction = button("Btn_Action", action);
    // Enter on the add/modify button (where the last editor's Enter leads) presses it.
    mAction->setAutoDefault(true);
    mPrior = button("Btn_Prior", text("Btn_Prior", tr("이전")));
    mNext = button("Btn_Next", text("Btn_Next", tr("다음")));
    // Moving through the list works only when changing records, and movePrior and moveNext check
    // mModify as well.
    mPrior->setEnabled(mModify);
    mNext->setEnabled(mModify);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 8, 0, 8);
    row->addWidget(mPrior);
    row->addWidget(mNext);
    row->addStretch(1);
    row->addWidget(mAction);
    row->addWidget(mOk);
    return panel;
}

void TZR_DBUpdateFrm::sizeWindow(QWidget *buttons)
{
    // The personal group's height plus the 15-pixel spacing that build adds after it, or 0 when
    // the group is hidden.
    const int personal = mPersonal->isHidden() ? 0 : mPersonal->sizeHint().height() + 15;
    // The leading 15 is the layout's top margin, e.g. a personal group of 180 and a user group of
    // 300 give 15 + 195 + 300 = 510.
    const int contents = 15 + personal + mUser->height();
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // 768 is used when no screen can be found.
    const int screenHeight = screen ? screen->availableGeometry().height() : 768;
    const int height = entryWindowHeight(
        contents, buttons->sizeHint().height(), mStatus->sizeHint().height(), screenHeight);
    // The widest of the user group plus 40, the personal group plus 16 and a floor of 420, e.g. a
    // user group 399 wide with no personal group gives 439.
    const int width = std::max({mUser->width() + 40, mPersonal->isHidden() ? 0 : mPersonal->sizeHint().width() + 16, 420});
    resize(width, height);
}

} // namespace quill
