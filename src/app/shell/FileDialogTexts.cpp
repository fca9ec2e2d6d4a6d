#include "FileDialogTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QTreeView>

namespace quill {

namespace {

// The texts of Qt's file icon provider (the Type column of the file dialog) that Qt's Korean
// translation has no entries for; any other text is left to the translations after it.
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0
            && qstrcmp(context, "QFileIconProvider") != 0)
            return {};
        static const struct {
            const char *source;
            const char16_t *korean;
        } texts[] = {
            // Korean for Qt's own English, installed in the Korean run only: not translated
            {"Folder", u"폴더"}, // not translated
            {"File Folder", u"파일 폴더"}, // not translated
            {"Drive", u"드라이브"}, // not translated
            {"File", u"파일"}, // not translated
            {"Shortcut", u"바로 가기"}, // not translated
            {"Alias", u"바로 가기"}, // not translated
            {"Unknown", u"알 수 없음"}, // not translated
        };
        for (const auto &text : texts) {
            if (qstrcmp(source, text.source) == 0)
                return QString::fromUtf16(text.korean);
        }
        return {};
    }
};

// The file dialog's list (name, size, type, date modified) with its sizes and dates written in
// the default locale.
class LocaleFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files || role != Qt::DisplayRole || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale locale;
        if (index.column() == 3)
            return locale.toString(files->lastModified(source), QLocale::ShortFormat);
        if (files->isDir(source))
            return QString();
        // 1024-based as Qt's own list counts, with the units "kB", "MB" rather than "KiB".
        return locale.formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
    }
};

// Gives each Qt file dialog the list above as it is shown (the dialogs the program opens through
// QFileDialog's static functions are made and shown inside Qt): by then the dialog knows
// whether it is Qt's own, with a list, or the desktop's.
class FileDialogWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *dialog = qobject_cast<QFileDialog *>(watched);
            // A dialog with a list of its own keeps it.
            if (dialog && !dialog->proxyModel()
                && dialog->findChild<QTreeView *>(QStringLiteral("treeView")))
                dialog->setProxyModel(new LocaleFileColumns(dialog));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installFileDialogTexts(QCoreApplication &app)
{
    static QPointer<QObject> installed;
    if (installed)
        return;
    auto *texts = new MissingQtTexts(&app);
    QCoreApplication::installTranslator(texts);
    auto *watcher = new FileDialogWatcher(&app);
    app.installEventFilter(watcher);
    installed = watcher;
}

} // namespace quill
