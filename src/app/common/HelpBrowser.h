// The user guide in a window of the program's own, for a desktop that has no web browser to
// open it with.
#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

namespace quill {

// A plain window with the guide's page; its links move within the guide, and a section of the
// address (index.html#data) is scrolled to.
class HelpBrowser : public QWidget {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget *parent = nullptr);

    void showPage(const QUrl &url);
    QTextBrowser *browser() const { return mBrowser; }

private:
    QTextBrowser *mBrowser = nullptr;
};

} // namespace quill
