#pragma once
// A menu's entry found by its object name, in the menu or its submenus, after the menu was
// opened as a user opens it: entries made when a menu opens exist only then.
#include <QAction>
#include <QMenu>
#include <QString>

namespace quilltest {

inline QAction *findAction(const QMenu *menu, const QString &name)
{
    for (QAction *a : menu->actions()) {
        if (a->objectName() == name)
            return a;
        if (a->menu())
            if (QAction *inner = findAction(a->menu(), name))
                return inner;
    }
    return nullptr;
}

inline QAction *entryOf(QMenu *menu, const QString &name)
{
    emit menu->aboutToShow();
    for (QMenu *sub : menu->findChildren<QMenu *>())
        emit sub->aboutToShow();
    return findAction(menu, name);
}

} // namespace quilltest
