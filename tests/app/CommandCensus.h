// What the command census watches: the windows a command opens (answered at once so the
// command can finish) and a fingerprint of everything a command can change: the document, the
// view, the commands' states, the clipboard and undo files, links handed to the desktop.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <QDateTime>
#include <QFileInfo>

#include <functional>
#include <utility>

namespace quilltest {

// One window a command opened: its class, title and, for a message box, its text.
struct SeenWindow {
    QString className;
    QString title;
    QString text;

    QString describe() const
    {
        QString d = className;
        if (!title.isEmpty())
            d += QStringLiteral(" \"%1\"").arg(title);
        if (!text.isEmpty())
            d += QStringLiteral(": %1").arg(text.left(80).replace(u'\n', u' '));
        return d;
    }
};

// Polls the top-level windows every 20 ms. A visible window that was not there when watching
// began is recorded and answered: by the answer hook when it takes it, otherwise a message box
// by its escape (or No, or Cancel) button, a dialog by reject(), a pop-up menu or any other
// window by close(). Runs inside the commands' own modal loops.
class WindowWatcher : public QObject {
public:
    using Answer = std::function<bool(QWidget *window)>;

    WindowWatcher()
    {
        mTimer.setInterval(20);
        connect(&mTimer, &QTimer::timeout, this, [this] { poll(); });
        mTimer.start();
    }

    // From now on, windows visible now are the program's own and left alone.
    void acceptCurrentWindows()
    {
        mKnown.clear();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                mKnown << w;
    }
    void setAnswer(Answer answer) { mAnswer = std::move(answer); }
    QList<SeenWindow> takeSeen() { return std::exchange(mSeen, {}); }
    const QList<SeenWindow> &seen() const { return mSeen; }

private:
    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || mKnown.contains(w) || isProgramWindow(w) || w->inherits("QToolTip")
                || w->inherits("QTipLabel") || w->windowType() == Qt::ToolTip)
                continue;
            SeenWindow seen{QString::fromLatin1(w->metaObject()->className()), w->windowTitle(), {}};
            if (auto *box = qobject_cast<QMessageBox *>(w))
                seen.text = box->text();
            mSeen << seen;
            // Hidden now, so the next poll does not answer it twice while it closes.
            if (mAnswer && mAnswer(w))
                continue;
            dismiss(w);
        }
    }

    // The main window, its splash and its cell overview are the program, not a command's.
    static bool isProgramWindow(const QWidget *w)
    {
        return w->inherits("quill::MainWindow") || w->inherits("quill::TSplashForm")
               || w->inherits("quill::TprvLabelWorkForm");
    }

    static void dismiss(QWidget *w)
    {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            QAbstractButton *b = box->escapeButton();
            if (!b)
                b = box->button(QMessageBox::No);
            if (!b)
                b = box->button(QMessageBox::Cancel);
            if (b)
                b->click();
            else
                box->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(w)) {
            dialog->reject();
        } else {
            w->close();
        }
    }

    QTimer mTimer;
    QList<QPointer<QWidget>> mKnown;
    QList<SeenWindow> mSeen;
    Answer mAnswer;
};

// A fresh user below home, as at a first launch: data folder, settings, home and a private
// runtime folder (the single instance's socket). False when the runtime folder cannot be made.
inline bool becomeFreshUser(const QString &home)
{
    const QString runtime = home + QStringLiteral("/run");
    if (!QDir().mkpath(runtime))
        return false;
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("QUILL_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("HOME", home.toUtf8());
    return true;
}

// Names, sizes and times of the files in a folder (the clipboard and undo files).
inline QString folderFingerprint(const QString &path)
{
    QStringList entries;
    const QFileInfoList files = QDir(path).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &f : files)
        entries << QStringLiteral("%1:%2:%3").arg(f.fileName()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
    return entries.join(u',');
}

inline QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12);
}

} // namespace quilltest
