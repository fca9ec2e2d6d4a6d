// The data list manager's commands: captions, menus, toolbar and dispatch.
#include "DBAdminFrm.h"

#include "datalists/ZR_DBGrid.h"
#include "common/ActionCaptions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace quill {
namespace {

// Each value indexes both kMenuTitles and the menus array in createMenus, so FileMenu to HelpMenu
// must keep the same order as the six titles, and PopupOnly, which has no title, must stay last.
enum Menu { FileMenu, EditMenu, DataMenu, ToolMenu, LabelMenu, HelpMenu, PopupOnly };

// One row per command, read by createActions, createMenus and createToolBar; the order of
// kCommands is therefore the order of items within each menu and of the toolbar buttons.
struct ManagerCommandSpec {
    // Indexes mActions; updateActions calls setEnabled on every slot below Count, so each command
    // except Count needs exactly one row here.
    DBAdminCommand id;
    // Marked with the context "quill::TDBAdminFrm", which is the context tr() uses inside the
    // class, so createActions finds the translation.
    const char *menuText; // translated where shown
    // Becomes the action's icon text; createToolBar adds only the rows that have one.
    const char *toolText; // nullptr: not on the toolbar
    const char *icon; // nullptr: no picture
    // createToolBar drops the first four characters and prefixes "Btn_", so "Act_Open" names its
    // button "Btn_Open"; every name needs a four-character prefix.
    const char *objectName;
    Menu menu;
};

// In menu order; the captions are translated where shown.
const ManagerCommandSpec kCommands[] = {
    {DBAdminCommand::Open,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "목록 열기"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "열기"),
        "datalist-open", "Act_Open", FileMenu},
    {DBAdminCommand::OpenServer,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "데이터베이스 서버"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "데이터베이스 서버"),
        "datalist-server", "Act_OpenServer", FileMenu},
    {DBAdminCommand::Save,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "엑셀파일로 저장하기"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "엑셀로 저장"),
        "document-save-as", "Act_Save", FileMenu},
    {DBAdminCommand::Close,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "끝내기"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "닫기"),
        "application-exit", "Act_Close", FileMenu},
    {DBAdminCommand::Input,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "입력"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "입력"),
        "contact-new", "Act_Input", EditMenu},
    {DBAdminCommand::Modify,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "수정"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "수정"),
        "document-properties", "Act_Modify", EditMenu},
    {DBAdminCommand::Delete,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "삭제"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "삭제"),
        "edit-delete", "Act_Delete", EditMenu},
    {DBAdminCommand::SelectAll,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "전체선택"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "전체선택"),
        "edit-select-all", "Act_SelectAll", EditMenu},
    {DBAdminCommand::Search,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "데이터 검색"),
        nullptr,
        "zoom-in", "Act_Search", DataMenu},
    {DBAdminCommand::Sort,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "정렬"),
        nullptr,
        nullptr, "Act_Sort", DataMenu},
    {DBAdminCommand::AddField,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "필드추가"),
        nullptr,
        nullptr, "Act_AddField", DataMenu},
    {DBAdminCommand::ModifyField,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "필드수정"),
        nullptr,
        nullptr, "Act_ModifyField", DataMenu},
    {DBAdminCommand::First,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "처음데이터"),
        nullptr,
        nullptr, "Act_First", DataMenu},
    {DBAdminCommand::Prior,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "이전데이터"),
        nullptr,
        nullptr, "Act_Prior", DataMenu},
    {DBAdminCommand::Next,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "다음데이터"),
        nullptr,
        nullptr, "Act_Next", DataMenu},
    {DBAdminCommand::Last,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "마지막데이터"),
        nullptr,
        nullptr, "Act_Last", DataMenu},
    {DBAdminCommand::PostalSearch,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "우편번호 찾기"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "우편번호"),
        "go-home", "Act_PostalSearch", ToolMenu},
    {DBAdminCommand::PostalBarcode,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "우편번호 바코드 지정"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "우편바코드"),
        "tool-zipbarcode", "Act_PostalBarcode", ToolMenu},
    {DBAdminCommand::Barcode,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "1,2차원 바코드 지정"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "1,2차원 바코드"),
        "tool-barcode2d", "Act_Barcode", ToolMenu},
    {DBAdminCommand::LogisticsBarcode,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "물류(EAN14) 바코드 지정"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "물류(EAN14)바코드"),
        "tool-barcode", "Act_LogisticsBarcode", ToolMenu},
    {DBAdminCommand::PrintRange,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "인쇄범위 설정"),
        nullptr,
        nullptr, "Act_PrintRange", LabelMenu},
    {DBAdminCommand::SendToLabels,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "라벨로 자료보내기"),
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "자료보내기"),
        "tool-field", "Act_SendToLabels", LabelMenu},
    {DBAdminCommand::Help,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "데이터 목록 도움말"),
        nullptr,
        "help-contents", "Act_Help", HelpMenu},
    {DBAdminCommand::Cut,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "잘라내기"),
        nullptr,
        "edit-cut", "Act_Cut", PopupOnly},
    {DBAdminCommand::Copy,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "복사"),
        nullptr,
        "edit-copy", "Act_Copy", PopupOnly},
    {DBAdminCommand::Paste,
        QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "붙여넣기"),
        nullptr,
        "edit-paste", "Act_Paste", PopupOnly},
};

// Ordered by the Menu values; the count of titles sizes the menus array in createMenus. The "&"
// letter is the menu's keyboard mnemonic.
const char *const kMenuTitles[] = {
    QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "파일(&F)"),
    QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "편집(&E)"),
    QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "자료(&D)"),
    QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "도구(&B)"),
    QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "라벨(&L)"),
    QT_TRANSLATE_NOOP("quill::TDBAdminFrm", "도움말(&H)"),
};

} // namespace

// Must run before createMenus, createToolBar and the popup menu, which all fetch the actions
// through action(id). Each action is parented to the window.
void TDBAdminFrm::createActions()
{
    for (const ManagerCommandSpec &spec : kCommands) {
        auto *a = new QAction(tr(spec.menuText), this);
        a->setObjectName(QString::fromLatin1(spec.objectName));
        if (spec.icon)
            a->setIcon(QIcon(ownIconPath(QString::fromLatin1(spec.icon))));
        if (spec.toolText)
            a->setIconText(tr(spec.toolText));
        // The id is copied so that the lambda holds the value itself.
        const DBAdminCommand id = spec.id;
        // Only Delete gets a shortcut here. It uses Ctrl+Delete so that it stays apart from the
        // grid's plain Delete key.
        if (id == DBAdminCommand::Delete)
            a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete)); // the grid's own delete key
        // The menu item, the toolbar button and the popup all go through run, so they share its
        // open-list check.
        connect(a, &QAction::triggered, this, [this, id] { run(id); });
        mActions[size_t(id)] = a;
    }
}

// Creates the six menus first, so each row only appends to an existing menu.
void TDBAdminFrm::createMenus(QMenuBar *bar)
{
    QMenu *menus[std::size(kMenuTitles)] = {};
    for (size_t m = 0; m < std::size(kMenuTitles); ++m)
        menus[m] = bar->addMenu(tr(kMenuTitles[m]));
    for (const ManagerCommandSpec &spec : kCommands) {
        // Cut, Copy and Paste have no menu title. menus has no slot for PopupOnly, so indexing it
        // would go past the end.
        if (spec.menu == PopupOnly)
            continue;
        // Separate the window's end and the moves from the commands before them.
        if (spec.id == DBAdminCommand::Close || spec.id == DBAdminCommand::First)
            menus[spec.menu]->addSeparator();
        // Close is the last File item and First starts the record moves in Data, so each of them
        // follows a separator.
        menus[spec.menu]->addAction(action(spec.id));
    }
}

void TDBAdminFrm::createToolBar(QToolBar *bar)
{
    // Shows each button's icon text under its picture.
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setMovable(false);
    for (const ManagerCommandSpec &spec : kCommands) {
        if (!spec.toolText)
            continue;
        bar->addAction(action(spec.id));
        // Pointing at a button shows the hand, as over a link.
        if (QWidget *button = bar->widgetForAction(action(spec.id))) {
            button->setCursor(Qt::PointingHandCursor);
            button->setObjectName(
                QStringLiteral("Btn_") + QString::fromLatin1(spec.objectName).mid(4));
        }
    }
}

// The "always" set must match the one in updateActions. Disabled actions cannot fire, but run is
// public and is also reached from the grid's select-all signal. Any other command returns silently
// while no list is open.
void TDBAdminFrm::run(DBAdminCommand command)
{
    const bool always = command == DBAdminCommand::Open || command == DBAdminCommand::OpenServer
        || command == DBAdminCommand::Close
        || command == DBAdminCommand::Help || command == DBAdminCommand::PostalSearch;
    if (!always && !listOpen())
        return;
    switch (command) {
    case DBAdminCommand::Open:
        openCommand();
        break;
    case DBAdminCommand::OpenServer:
        openServerCommand();
        break;
    case DBAdminCommand::Save:
        exportList();
        break;
    case DBAdminCommand::Close:
        reject();
        break;
    case DBAdminCommand::Input:
        enterRecords(false);
        break;
    case DBAdminCommand::Modify:
        enterRecords(true);
        break;
    case DBAdminCommand::Delete:
        deleteRows();
        break;
    case DBAdminCommand::SelectAll:
        selectAll();
        break;
    case DBAdminCommand::Search:
        searchList();
        break;
    case DBAdminCommand::Sort:
        sortList();
        break;
    case DBAdminCommand::AddField:
        editFields(false);
        break;
    case DBAdminCommand::ModifyField:
        editFields(true);
        break;
    case DBAdminCommand::First:
        moveTo(0);
        break;
    case DBAdminCommand::Prior:
        // The row comes from the grid's current index. With no current index, row() is -1, so
        // Prior asks for -2 and Next asks for 0. moveTo decides how out-of-range rows are handled.
        moveTo(mGrid->currentIndex().row() - 1);
        break;
    case DBAdminCommand::Next:
        moveTo(mGrid->currentIndex().row() + 1);
        break;
    case DBAdminCommand::Last:
        // On an empty grid this asks for row -1.
        moveTo(gridRowCount() - 1);
        break;
    case DBAdminCommand::PostalSearch:
        mDialogs.postalSearch(this);
        break;
    case DBAdminCommand::PostalBarcode:
        // The kind numbers follow makeBarcode in DBAdminDialogs: 3 postal, 1 linear or
        // two-dimensional, and 4 logistics (EAN-14).
        makeBarcode(3);
        break;
    case DBAdminCommand::Barcode:
        makeBarcode(1);
        break;
    case DBAdminCommand::LogisticsBarcode:
        makeBarcode(4);
        break;
    case DBAdminCommand::PrintRange:
        printRange();
        break;
    case DBAdminCommand::SendToLabels:
        sendToLabels();
        break;
    case DBAdminCommand::Help:
        mDialogs.showHelp(this);
        break;
    case DBAdminCommand::Cut:
        cutRecord();
        break;
    case DBAdminCommand::Copy:
        copyRecord();
        break;
    case DBAdminCommand::Paste:
        pasteRecord();
        break;
    // Count only sizes mActions and is not a command. It is listed so that the switch names every
    // enumerator.
    case DBAdminCommand::Count:
        break;
    }
}

} // namespace quill
