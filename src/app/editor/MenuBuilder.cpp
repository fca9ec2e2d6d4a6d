// The menu bar layout and its builder.
#include "MenuBuilder.h"

#include "EditorActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace quill {

namespace {

using C = EditorCommand;

// One line of the layout: a command, a separator, or the start or end of a (sub)menu.
struct Entry {
    // Begin and End must balance, and every Command and Separator must sit between a Begin and its
    // End, because the builder adds them to the innermost open menu.
    enum Kind { Command, Separator, Begin, End } kind;
    // The command is read only for Command entries, and the title and name only for Begin entries;
    // other kinds leave them at these defaults.
    C command = C::New;
    const char *title = nullptr;
    const char *name = nullptr;
};

constexpr Entry item(C c)
{
    return {Entry::Command, c};
}
constexpr Entry begin(const char *title, const char *name)
{
    return {Entry::Begin, C::New, title, name};
}
// Separator and end carry no data, so a single constant of each serves every place they appear.
constexpr Entry sep {Entry::Separator};
constexpr Entry end {Entry::End};

// The whole menu bar. Commands that have a pop-up menu of their own (line width and style)
// appear as submenus wherever they are listed.
// clang-format off
const Entry layout[] = {
    begin(QT_TRANSLATE_NOOP("EditorMenu", "파일(&F)"), "FileMenu"),
    item(C::New), item(C::ChangePaper), item(C::Open), sep,
    item(C::Save), item(C::SaveAs), sep,
    item(C::Preview), item(C::Print), sep,
    item(C::Settings), item(C::DiscLabel), sep,
    item(C::Exit),
    end,

    begin(QT_TRANSLATE_NOOP("EditorMenu", "편집(&E)"), "EditMenu"),
    item(C::Undo), item(C::Redo), sep,
    item(C::Cut), item(C::Copy), item(C::Paste), sep,
    item(C::SelectAll), item(C::Delete), sep,
    item(C::Properties), item(C::PictureSize),
    end,

    begin(QT_TRANSLATE_NOOP("EditorMenu", "보기(&V)"), "ViewMenu"),
    begin(QT_TRANSLATE_NOOP("EditorMenu", "확대"), "ZoomInMenu"),
    item(C::Zoom140), item(C::Zoom180), item(C::Zoom200), item(C::Zoom250), item(C::Zoom300),
    end,
    begin(QT_TRANSLATE_NOOP("EditorMenu", "축소"), "ZoomOutMenu"),
    item(C::Zoom80), item(C::Zoom60), end,
    item(C::Zoom100), item(C::ZoomFit), item(C::ZoomIn), item(C::ZoomOut), sep,
    begin(QT_TRANSLATE_NOOP("EditorMenu", "도구모음"), "ToolBarsMenu"),
    item(C::ShowTopToolBar), item(C::ShowFormatToolBar), item(C::ShowLeftToolBar),
    end,
    begin(QT_TRANSLATE_NOOP("EditorMenu", "눈금자"), "RulerMenu"),
    item(C::RulerInch), item(C::RulerMillimetre), end,
    item(C::ShowGrid), sep,
    item(C::ShowOverview), item(C::ShowPropertyPanel),
    end,

    begin(QT_TRANSLATE_NOOP("EditorMenu", "삽입(&I)"), "InsertMenu"),
    item(C::ToolText), item(C::ToolImage), item(C::ToolBarcode), item(C::ToolBarcode2D),
    item(C::ToolZipBarcode), item(C::ToolGradient), item(C::ToolWordArt),
    item(C::ToolSerialNumber), item(C::ToolTable),
    begin(QT_TRANSLATE_NOOP("EditorMenu", "도형"), "ShapeMenu"),
    item(C::ToolLine), item(C::ToolDLine), item(C::ToolVLine), item(C::ToolRoundRect),
    item(C::ToolRect), item(C::ToolEllipse), item(C::ToolCircle),
    end,
    sep, item(C::InsertField),
    end,

    begin(QT_TRANSLATE_NOOP("EditorMenu", "서식(&O)"), "FormatMenu"),
    item(C::FontDialog), item(C::Bold), item(C::Italic), item(C::Underline), item(C::FontColor),
    begin(QT_TRANSLATE_NOOP("EditorMenu", "정렬"), "TextAlignMenu"),
    item(C::AlignTextLeft), item(C::AlignTextCenter), item(C::AlignTextRight),
    end,
    item(C::ShrinkToFit), item(C::ShrinkMinSize), item(C::WordWrap), item(C::Placeholders),
    sep,
    begin(QT_TRANSLATE_NOOP("EditorMenu", "개체정렬"), "ObjectAlignMenu"),
    item(C::AlignObjectsLeft), item(C::AlignObjectsRight), item(C::AlignObjectsTop),
    item(C::AlignObjectsBottom), item(C::AlignObjectsHCenter), item(C::AlignObjectsVCenter),
    end,
    begin(QT_TRANSLATE_NOOP("EditorMenu", "변환"), "TransformMenu"),
    item(C::RotateLeft), item(C::RotateRight), item(C::FlipHorizontal), item(C::FlipVertical),
    end,
    begin(QT_TRANSLATE_NOOP("EditorMenu", "라벨방향"), "OrientationMenu"),
    item(C::Landscape), item(C::Portrait), end,
    sep,
    item(C::BringToFront), item(C::SendToBack), item(C::BringForward), item(C::SendBackward),
    sep,
    item(C::LineColor), item(C::FillColor), item(C::LineWidth), item(C::LineStyle),
    end,

    begin(QT_TRANSLATE_NOOP("EditorMenu", "데이터목록(&D)"), "DataListMenu"),
    item(C::DataListManage), item(C::DataListOpen), item(C::DataListMake),
    end,

    begin(QT_TRANSLATE_NOOP("EditorMenu", "도움말(&H)"), "HelpMenu"),
    item(C::Help), sep,
    item(C::OnlineSupport), item(C::InternetService), item(C::Homepage), sep,
    item(C::CheckUpdate), item(C::Contact), sep,
    item(C::About),
    end,
};
// clang-format on

QMenu *newMenu(QWidget *parent, const Entry &e)
{
    // The title is stored untranslated, via QT_TRANSLATE_NOOP in the layout, and translated here
    // at build time. The accessible name drops the mnemonic marker, for example "파일(&F)" becomes
    // "파일(F)".
    const QString title = QCoreApplication::translate("EditorMenu", e.title);
    auto *menu = new QMenu(title, parent);
    menu->setObjectName(QString::fromLatin1(e.name));
    menu->setAccessibleName(QString(title).remove(u'&'));
    return menu;
}

} // namespace

QMenu *buildEditorMenuBar(QMenuBar *bar, const EditorActions &actions)
{
    // The list works as a stack: Begin pushes a new menu under the innermost open one, or onto the
    // bar when none is open, and End pops it.
    QList<QMenu *> open; // the menus being filled, innermost last
    QMenu *fileMenu = nullptr;
    for (const Entry &e : layout) {
        switch (e.kind) {
        case Entry::Begin: {
            QMenu *menu = newMenu(open.isEmpty() ? static_cast<QWidget *>(bar) : open.last(), e);
            if (open.isEmpty())
                bar->addMenu(menu);
            else
                open.last()->addMenu(menu);
            // Only the first Begin sets this. With the layout above, that is the File menu, which
            // the function returns.
            if (!fileMenu)
                fileMenu = menu;
            open.append(menu);
            break;
        }
        case Entry::End:
            // Each End must match an earlier Begin, or the stack would be popped while empty.
            open.removeLast();
            break;
        case Entry::Separator:
            open.last()->addSeparator();
            break;
        case Entry::Command: {
            // The same action may be listed in several menus; Qt shows one action in each.
            QAction *action = actions.action(e.command);
            open.last()->addAction(action);
            // A command's own pop-up menu belongs to the (first) menu that lists it, where a
            // search of that menu's children finds it.
            if (QMenu *own = action->menu(); own && !qobject_cast<QMenu *>(own->parent()))
                own->setParent(open.last(), own->windowFlags());
            break;
        }
        }
    }
    return fileMenu;
}

} // namespace quill
