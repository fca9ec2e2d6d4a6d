/*
 * Puts the overview widget in a dock that can be closed, moved or floated, and keeps the dock's
 * title equal to the overview's. closed() is emitted only for a close the base class accepted.
 */
#include "OverviewDock.h"

#include "prvLabelWorkForm.h"

#include <QCloseEvent>

namespace quill {

OverviewDock::OverviewDock(TprvLabelWorkForm *overview, QWidget *parent)
    : QDockWidget(overview->windowTitle(), parent)
{
    // saveState() and restoreState() find the dock by this name.
    setObjectName(QStringLiteral("OverviewDock"));
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    setWidget(overview);
    connect(overview, &QWidget::windowTitleChanged, this, &QDockWidget::setWindowTitle);
}

void OverviewDock::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    // A close that was ignored leaves the dock open and emits nothing.
    if (event->isAccepted())
        emit closed();
}

} // namespace quill
