// Rebuilding the File menu's recent-files items and choosing one.
#include "RecentFilesMenu.h"

#include "session/ZR_HistoryList.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace quill {

// Connects before the first rebuild, so the menu follows every later change of the list and shows
// its current contents from the start.
RecentFilesMenu::RecentFilesMenu(TZR_HistoryList &list, QMenu *fileMenu, QObject *parent)
    : QObject(parent), mList(list), mMenu(fileMenu)
{
    connect(&mList, &TZR_HistoryList::changed, this, &RecentFilesMenu::rebuild);
    rebuild();
}

QList<QAction *> RecentFilesMenu::itemActions() const
{
    return mItems;
}

void RecentFilesMenu::rebuild()
{
    if (!mMenu)
        return;
    // Only actions this object added are removed, so the File menu's own items stay. deleteLater
    // rather than delete keeps an action alive until control returns to the event loop, since the
    // action may still be delivering its signal.
    for (QAction *action : std::as_const(mActions)) {
        mMenu->removeAction(action);
        action->deleteLater();
    }
    mActions.clear();
    mItems.clear();
    // A separator goes in only when the menu already has items, so an otherwise empty menu does
    // not start with one. It joins mActions so the next rebuild removes it too.
    if (!mMenu->actions().isEmpty())
        mActions << mMenu->addSeparator();
    if (mList.isEmpty()) {
        // An empty list still shows a disabled placeholder, so the submenu never looks broken; it
        // is not in mItems.
        QAction *none = mMenu->addAction(tr("(없음)"));
        none->setObjectName(QStringLiteral("RecentFileNone"));
        none->setEnabled(false);
        mActions << none;
        return;
    }
    int n = 0;
    for (const TZR_HistoryList::Item &item : mList.items()) {
        // "&" in a file name is a character, not a mnemonic.
        QString caption = item.caption;
        caption.replace(u'&', QStringLiteral("&&"));
        QAction *action = mMenu->addAction(caption);
        // Names run RecentFile0, RecentFile1, … in the list's order.
        action->setObjectName(QStringLiteral("RecentFile%1").arg(n++));
        action->setToolTip(item.path);
        action->setStatusTip(item.path);
        action->setData(item.path);
        const QString path = item.path;
        // The path is captured by value, so the closure does not depend on the list item after the
        // list changes.
        connect(action, &QAction::triggered, this, [this, path] { choose(path); });
        mActions << action;
        mItems << action;
    }
}

void RecentFilesMenu::choose(const QString &path)
{
    // A directory also fails isFile(). A missing entry is warned about and dropped from the list
    // rather than requested.
    if (!QFileInfo(path).isFile()) {
        QWidget *parent = mMenu ? mMenu->parentWidget() : nullptr;
        QMessageBox::warning(parent, tr("최근 파일"),
            tr("%1 파일을 찾을 수 없습니다.\n최근 파일 목록에서 지웁니다.").arg(path));
        mList.remove(path);
        return;
    }
    Q_EMIT openRequested(path);
}

} // namespace quill
