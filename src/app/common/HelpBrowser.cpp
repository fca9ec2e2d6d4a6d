/*
 * Builds a standalone help window with a text browser and back and close buttons, and shows a
 * local guide page in it. The back button follows the browser's history through backwardAvailable:
 * it starts disabled and is enabled once a link has been followed. The window deletes itself when
 * it is closed.
 */
#include "HelpBrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quill {

HelpBrowser::HelpBrowser(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpBrowser"));
    setWindowTitle(tr("도움말"));
    setAttribute(Qt::WA_DeleteOnClose);
    mBrowser = new QTextBrowser(this);
    mBrowser->setObjectName(QStringLiteral("HelpText"));
    // Addresses outside the guide (web pages) would show as blank pages here.
    mBrowser->setOpenExternalLinks(false);
    auto *back = new QPushButton(tr("뒤로"), this);
    back->setObjectName(QStringLiteral("HelpBack"));
    back->setEnabled(false);
    auto *close = new QPushButton(tr("닫기"), this);
    close->setObjectName(QStringLiteral("HelpClose"));
    connect(back, &QPushButton::clicked, mBrowser, &QTextBrowser::backward);
    connect(mBrowser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *column = new QVBoxLayout(this);
    column->addWidget(mBrowser, 1);
    column->addLayout(buttons);
    resize(760, 640);
}

void HelpBrowser::showPage(const QUrl &url)
{
    // Pictures of the guide are found beside its page.
    mBrowser->setSearchPaths({QFileInfo(url.toLocalFile()).absolutePath()});
    mBrowser->setSource(url);
    show();
    raise();
    activateWindow();
}

} // namespace quill
