// Finding help documents and links, and opening them through the desktop.
#include "HelpLinks.h"

#include "HelpBrowser.h"

#include "AppFolders.h"
#include "CaptionFile.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

namespace quill {

namespace {

// Maps a topic to its [Help] caption key and to the guide fragment used when that key names no
// installed file.
struct TopicInfo {
    const char *key; // [Help] key naming the document
    const char *section; // the guide's section when the document is not installed
};

TopicInfo topicInfo(HelpLinks::Topic topic)
{
    // Guide falls through to HelpPath with no section, so the guide opens at its top.
    switch (topic) {
    case HelpLinks::Topic::DataLists:
        return {"DBHelp", "data"};
    case HelpLinks::Topic::Barcode1D:
        return {"Barcode1DHelp", "barcode"};
    case HelpLinks::Topic::Barcode2D:
        return {"Barcode2DHelp", "barcode"};
    case HelpLinks::Topic::Guide:
        break;
    }
    return {"HelpPath", ""};
}

} // namespace

// By default a URL goes to QDesktopServices; setOpener can replace this function.
HelpLinks::HelpLinks(
    const CaptionFile &captions, const AppFolders &folders, QWidget *window, QObject *parent)
    : QObject(parent), mCaptions(captions), mFolders(folders), mWindow(window),
      mOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
}

QString userGuidePath(const QString &resourceDir, UiLanguage language)
{
    const QDir resources(resourceDir);
    // Only English has a separate guide, and only when its index.html exists; every other case
    // returns the Korean path, even when that file is missing.
    if (language == UiLanguage::English) {
        const QString english = resources.absoluteFilePath(QStringLiteral("help/en/index.html"));
        if (QFileInfo(english).isFile())
            return english;
    }
    return resources.absoluteFilePath(QStringLiteral("help/index.html"));
}

QUrl helpDocumentUrl(const CaptionFile &captions, const QString &resourceDir, const QString &key,
                     const QString &section)
{
    const QDir resources(resourceDir);
    const QString named = captions.read(QStringLiteral("Help"), key).trimmed();
    // A blank value, or the reader's "0" for a missing key, counts as unnamed; a named file that
    // is not installed also falls back to the guide.
    if (!named.isEmpty() && named != u'0') {
        const QString path = resources.absoluteFilePath(QDir::fromNativeSeparators(named));
        if (QFileInfo(path).isFile())
            return QUrl::fromLocalFile(path);
    }
    const QString guide = userGuidePath(resourceDir, currentLanguage());
    // An invalid URL here is what openHelp reports as a missing file.
    if (!QFileInfo(guide).isFile())
        return {};
    QUrl url = QUrl::fromLocalFile(guide);
    // With section "data" the URL ends in "#data", and the browser scrolls to that anchor.
    if (!section.isEmpty())
        url.setFragment(section);
    return url;
}

QUrl HelpLinks::helpUrl(Topic topic) const
{
    const TopicInfo info = topicInfo(topic);
    return helpDocumentUrl(mCaptions, mFolders.resourceDir(), QString::fromLatin1(info.key),
                           QString::fromLatin1(info.section));
}

QUrl HelpLinks::link(const QString &aboutKey) const
{
    const QString text = mCaptions.read(QStringLiteral("About"), aboutKey).trimmed();
    if (text.isEmpty() || text == u'0')
        return {};
    // StrictMode rejects malformed text, and a scheme is required, so a bare host name without one
    // gives an invalid URL.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
}

bool HelpLinks::openHelp(Topic topic)
{
    const QUrl url = helpUrl(topic);
    if (!url.isValid()) {
        // The message shows the configured path, or help/index.html when the key reads "0".
        const QString named
            = mCaptions.read(QStringLiteral("Help"), QString::fromLatin1(topicInfo(topic).key));
        tell(tr("%1 파일을 찾을 수 없습니다.")
                 .arg(QDir(mFolders.resourceDir())
                          .absoluteFilePath(
                              named == u'0' ? QStringLiteral("help/index.html") : named)));
        return false;
    }
    return open(url);
}

HelpBrowser *HelpLinks::helpWindow() const
{
    return mHelpWindow.data();
}

bool HelpLinks::openLink(const QString &aboutKey)
{
    const QUrl url = link(aboutKey);
    if (!url.isValid()) {
        tell(tr("연결할 주소가 설정되어 있지 않습니다. ([About] %1)").arg(aboutKey));
        return false;
    }
    return open(url);
}

void HelpLinks::HomepageBtnClick()
{
    // Unlike openLink, an unset address is ignored without a message.
    const QUrl url = link(QStringLiteral("URL"));
    if (url.isValid())
        open(url);
}

bool HelpLinks::open(const QUrl &url)
{
    // The desktop may take a moment to start the browser.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // A null opener counts as a failure, so the fallbacks below still run.
    const bool opened = mOpener && mOpener(url);
    QGuiApplication::restoreOverrideCursor();
    if (opened)
        return true;
    const QString path = url.toLocalFile();
    // A local .html page the desktop could not open goes to the program's own window, which is
    // created once and reused. mHelpWindow is a QPointer, so it becomes null once the window
    // deletes itself on close and the next call creates a new one.
    if (url.isLocalFile() && path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)) {
        if (!mHelpWindow)
            mHelpWindow = new HelpBrowser(mWindow);
        mHelpWindow->showPage(url);
        return true;
    }
    // Anything else fails with a warning that names the file's native path or the web address.
    if (url.isLocalFile())
        tell(tr("이 문서를 열 프로그램을 찾지 못했습니다.\n문서의 위치: %1")
                 .arg(QDir::toNativeSeparators(path)));
    else
        tell(tr("웹 브라우저를 찾지 못해 이 주소를 열지 못했습니다.\n주소: %1")
                 .arg(url.toDisplayString()));
    return false;
}

void HelpLinks::tell(const QString &text)
{
    QMessageBox::warning(mWindow, tr("도움말"), text);
}

} // namespace quill
