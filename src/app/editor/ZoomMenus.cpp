/*
 * Adds the zoom submenus and items to a menu. Every action calls into a ZoomPercentBox, so a menu
 * choice takes the same path as a choice in the box: applyZoom for fixed zooms, and fitToArea for
 * the fit item.
 */
#include "ZoomMenus.h"

#include "ZoomPercentBox.h"
#include "editing/ZoomList.h"

#include <QCoreApplication>
#include <QMenu>

namespace quill {

namespace {

void addItems(QMenu *submenu, const QList<int> &zooms, ZoomPercentBox *box)
{
    for (int zoom : zooms) {
        // The box is the connection's context, so the action's connection is dropped if the box is
        // destroyed.
        QAction *item = submenu->addAction(QString::number(zoom), box,
                                           [box, zoom] { box->applyZoom(zoom); });
        // The name is "N", the zoom, then "1": 140 gives "N1401".
        item->setObjectName(QStringLiteral("N") + QString::number(zoom) + u'1');
    }
}

} // namespace

void addZoomMenus(QMenu *menu, ZoomPercentBox *box)
{
    QMenu *in = menu->addMenu(QCoreApplication::translate("ZoomMenus", "확대"));
    in->setObjectName(QStringLiteral("mnZoomIn"));
    addItems(in, ZoomList::zoomInMenuValues(), box);
    QMenu *out = menu->addMenu(QCoreApplication::translate("ZoomMenus", "축소"));
    out->setObjectName(QStringLiteral("mnZoomOut"));
    addItems(out, ZoomList::zoomOutMenuValues(), box);
    QAction *actual = menu->addAction(QCoreApplication::translate("ZoomMenus", "원본크기로(100%)"),
        box, [box] { box->applyZoom(ZoomList::ActualSize); });
    actual->setObjectName(QStringLiteral("N1001"));
    // The fit item uses the same text as the box's fit entry.
    QAction *fit = menu->addAction(ZoomList::fitText(), box, [box] { box->fitToArea(); });
    fit->setObjectName(QStringLiteral("mnZoomFit"));
}

} // namespace quill
