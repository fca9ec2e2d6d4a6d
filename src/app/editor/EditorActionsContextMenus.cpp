// The work area's pop-up menus, built from the shared command actions.
#include "ContextMenuKinds.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace quill {

// Maps the selection's menu kind to the pop-up to show. A Properties selection gets the Barcode
// pop-up, and Default, like any value the switch does not list, gets the Default pop-up.
EditorContextMenu contextMenuFor(SelectionMenu menu)
{
    switch (menu) {
    case SelectionMenu::Properties: return EditorContextMenu::Barcode;
    case SelectionMenu::Shape: return EditorContextMenu::Shape;
    case SelectionMenu::Image: return EditorContextMenu::Image;
    case SelectionMenu::FieldLabel: return EditorContextMenu::FieldLabel;
    case SelectionMenu::Default: break;
    }
    return EditorContextMenu::Default;
}

namespace {

using C = EditorCommand;

// One pop-up item: a command, shown with its own caption or with a pop-up caption.
struct PopupItem {
    C command;
    const char *caption = nullptr; // nullptr: the command's own action
    // When true, createContextMenus adds a separator and reads neither command nor caption.
    bool separator = false;
};

// A separator's command is never read, so New only fills the field.
constexpr PopupItem sep {C::New, nullptr, true};

// Captions for the four stacking commands, in the order front, back, forward, backward. The Image
// layout picks them by index, 2, 0, 1, 3, to show forward, front, back and backward instead.
const PopupItem orderItems[]
    = {{C::BringToFront, QT_TRANSLATE_NOOP("EditorPopup", "개체 맨 앞으로")},
        {C::SendToBack, QT_TRANSLATE_NOOP("EditorPopup", "개체 맨 뒤로")},
        {C::BringForward, QT_TRANSLATE_NOOP("EditorPopup", "한칸 앞으로")},
        {C::SendBackward, QT_TRANSLATE_NOOP("EditorPopup", "한칸 뒤로")}};

// Ten items: Cut, Copy, Paste, separator, the four stacking items, separator and Delete. The
// Default, Barcode and FieldLabel layouts start with these and append more.
QList<PopupItem> defaultMenu()
{
    QList<PopupItem> items {{C::Cut}, {C::Copy}, {C::Paste}, sep};
    for (const PopupItem &item : orderItems)
        items << item;
    items << sep << PopupItem {C::Delete};
    return items;
}

// Each call returns a new list, so appending to defaultMenu() for one kind never changes another
// kind's layout.
QList<PopupItem> layoutOf(EditorContextMenu kind)
{
    switch (kind) {
    case EditorContextMenu::Default:
        // Text boxes and field labels get this menu; the item is disabled for other objects.
        return defaultMenu() << sep << PopupItem {C::ShrinkToFit} << PopupItem {C::WordWrap}
                             << PopupItem {C::Placeholders};
    case EditorContextMenu::Barcode:
        return defaultMenu() << sep << PopupItem {C::Properties};
    case EditorContextMenu::FieldLabel:
        return defaultMenu() << sep << PopupItem {C::ShrinkToFit} << PopupItem {C::WordWrap} << sep
                             << PopupItem {C::Properties};
    // Shapes repeat the start of defaultMenu() but put the three line style items, with their
    // spaced pop-up captions, between the stacking items and Delete.
    case EditorContextMenu::Shape: {
        QList<PopupItem> items {{C::Cut}, {C::Copy}, {C::Paste}, sep};
        for (const PopupItem &item : orderItems)
            items << item;
        return items << sep
                     << PopupItem {C::LineStyleSolid,
                            QT_TRANSLATE_NOOP("EditorPopup", "실      선")}
                     << PopupItem {C::LineStyleDot, QT_TRANSLATE_NOOP("EditorPopup", "점      선")}
                     << PopupItem {C::LineStyleDash, QT_TRANSLATE_NOOP("EditorPopup", "쇄      선")}
                     << sep << PopupItem {C::Delete};
    }
    case EditorContextMenu::Image:
        return {{C::Cut}, {C::Copy}, {C::Paste}, sep, {C::PictureSize}, sep, orderItems[2],
            orderItems[0], orderItems[1], orderItems[3], sep, {C::Delete}, sep,
            {C::Properties, QT_TRANSLATE_NOOP("EditorPopup", "속      성")}};
    }
    // Only a value outside the listed kinds reaches this line, and its menu is built with no
    // items.
    return {};
}

// An item with a caption of its own that runs target and mirrors its state.
QAction *proxyAction(QAction *target, const QString &caption, QObject *parent)
{
    // The proxy belongs to the parent passed in and is deleted with it. The target keeps its own
    // caption untouched.
    auto *proxy = new QAction(target->icon(), caption, parent);
    // The suffix keeps the two object names apart: a target named X gives a proxy named XPopup.
    proxy->setObjectName(target->objectName() + QStringLiteral("Popup"));
    proxy->setStatusTip(target->statusTip());
    proxy->setToolTip(target->toolTip());
    // Checkability is copied only once, here; afterwards only the enabled and checked states are
    // kept in step.
    proxy->setCheckable(target->isCheckable());
    auto follow = [proxy, target] {
        proxy->setEnabled(target->isEnabled());
        proxy->setChecked(target->isChecked());
    };
    // Sync once now, because changed fires only on later updates of the target.
    follow();
    // The proxy is the connection's context, so the link is dropped when the proxy is deleted.
    QObject::connect(target, &QAction::changed, proxy, follow);
    // Clicking the proxy runs the shared action. Its handlers, and its own checked state,
    // therefore stay the single place where state lives.
    QObject::connect(proxy, &QAction::triggered, target, [target, follow] {
        target->trigger();
        follow(); // the proxy's own toggle must not outlive a refused or exclusive change
    });
    return proxy;
}

} // namespace

// Builds one menu per slot of mContextMenus. The slot index serves both as the EditorContextMenu
// kind and as the index into names, so names must list the kinds in enum order and have an entry
// for every slot.
void EditorActions::createContextMenus(QWidget *parent)
{
    const char *const names[] = {"DefaultPopup", "BarcodePopup", "ShapePopup", "ImagePopup",
                                 "FieldLabelPopup"};
    for (int k = 0; k < int(mContextMenus.size()); ++k) {
        auto *menu = new QMenu(parent);
        menu->setObjectName(QString::fromLatin1(names[k]));
        menu->setAccessibleName(QCoreApplication::translate("EditorPopup", "개체 메뉴"));
        // An item without a caption adds the shared action itself, so the menu shows that action's
        // caption, shortcut and state. An item with a caption gets a proxy owned by this menu.
        for (const PopupItem &item : layoutOf(EditorContextMenu(k))) {
            if (item.separator)
                menu->addSeparator();
            else if (!item.caption)
                menu->addAction(action(item.command));
            else
                menu->addAction(proxyAction(action(item.command),
                    QCoreApplication::translate("EditorPopup", item.caption), menu));
        }
        mContextMenus[k] = menu;
    }
}

} // namespace quill
