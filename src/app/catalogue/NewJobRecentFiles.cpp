// The new job dialog's 최근 파일: the start without a document asks for a paper, and a recently
// opened document answers it as well.
#include "NewJobFrm.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

namespace quill {

void TNewJobFrm::offerRecentFiles(const QStringList &paths)
{
    delete mRecentBtn->menu();
    mRecentBtn->setVisible(!paths.isEmpty());
    if (paths.isEmpty())
        return;
    auto *menu = new QMenu(mRecentBtn);
    menu->setObjectName(QStringLiteral("RecentMenu"));
    for (const QString &path : paths) {
        QAction *item = menu->addAction(QFileInfo(path).fileName());
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setStatusTip(QDir::toNativeSeparators(path));
        connect(item, &QAction::triggered, this, [this, path] {
            mRecentChosen = path;
            reject();
        });
    }
    menu->setToolTipsVisible(true);
    mRecentBtn->setMenu(menu);
}

} // namespace quill
