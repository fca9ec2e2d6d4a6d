#include "QtTranslations.h"

#include "FileDialogTexts.h"
#include "session/QuillSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace quill {

UiLanguage installProgramTranslations(const QString &resourceDir)
{
    const auto settings = openUserSettings();
    const UiLanguage language = installTranslations(chosenLanguage(*settings), resourceDir);
    // In English Qt speaks its own language and writes dates and sizes by the system's locale.
    if (language == UiLanguage::Korean)
        installQtTranslations();
    return language;
}

bool installQtTranslations()
{
    static QPointer<QTranslator> installed;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (installed)
        return true;
    // The user interface is Korean (chosen, or the system's), so the language is named rather
    // than taken from the locale, which may be another one's (LC_MESSAGES=ko_KR with LANG=C);
    // widgets made from now on (Qt's file dialogs with their
    // dates and sizes) take the Korean locale as well.
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    QLocale::setDefault(korean);
    // What Qt's translation leaves English, and the file dialog's sizes and dates, which Qt
    // writes by the system's locale whatever the default one.
    installFileDialogTexts(*app);
    auto *translator = new QTranslator(app);
    if (!translator->load(korean, QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace quill
