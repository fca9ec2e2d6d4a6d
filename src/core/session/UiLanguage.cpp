/*
 * Chooses and installs the user interface language. chosenLanguage takes the QUILL_LANGUAGE
 * environment variable first, then the stored QuillLabel/Language setting, then the locale
 * variables. installTranslations loads the matching .qm files once per process and records the
 * choice, which currentLanguage reports afterwards. Only "ko" and "en" are recognised as codes,
 * and any other locale language falls back to English.
 */
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTranslator>

namespace quill {

namespace {

// Stays Korean until installTranslations runs with an application object; gInstalledOnce makes
// later calls return that first choice unchanged.
UiLanguage gInstalled = UiLanguage::Korean;
bool gInstalledOnce = false;

std::optional<UiLanguage> languageOfCode(const QString &code)
{
    const QString c = code.trimmed().toLower();
    if (c == QLatin1String("ko"))
        return UiLanguage::Korean;
    if (c == QLatin1String("en"))
        return UiLanguage::English;
    return std::nullopt;
}

} // namespace

UiLanguage languageOfLocaleName(const QString &localeName)
{
    // "ko", "ko_KR", "ko_KR.UTF-8", "ko_KR.eucKR@euro": the language is the part before '_',
    // '.' or '@'.
    QString language = localeName.trimmed();
    // Each separator truncates in turn, so "ko-KR.UTF-8" becomes "ko". Any other language,
    // including an empty name, gives English.
    for (QChar end : {u'_', u'.', u'@', u'-'}) {
        if (const int at = language.indexOf(end); at >= 0)
            language.truncate(at);
    }
    return language.compare(QLatin1String("ko"), Qt::CaseInsensitive) == 0 ? UiLanguage::Korean
                                                                             : UiLanguage::English;
}

UiLanguage systemLanguage()
{
    // The first non-empty variable decides, even when it names a language other than Korean.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return languageOfLocaleName(value);
    }
    return UiLanguage::English;
}

QString settingLanguageKey()
{
    return QStringLiteral("QuillLabel/Language");
}

std::optional<UiLanguage> settingLanguage(QSettings &settings)
{
    return languageOfCode(settings.value(settingLanguageKey()).toString());
}

void writeSettingLanguage(QSettings &settings, std::optional<UiLanguage> language)
{
    // An empty optional writes an empty value, which languageOfCode reads back as no setting.
    settings.setValue(settingLanguageKey(), language ? languageCode(*language) : QString());
}

UiLanguage chosenLanguage(QSettings &settings)
{
    if (const auto forced = languageOfCode(qEnvironmentVariable("QUILL_LANGUAGE")))
        return *forced;
    if (const auto set = settingLanguage(settings))
        return *set;
    return systemLanguage();
}

QString languageCode(UiLanguage language)
{
    return language == UiLanguage::Korean ? QStringLiteral("ko") : QStringLiteral("en");
}

UiLanguage installTranslations(UiLanguage language, const QString &resourceDir)
{
    QCoreApplication *app = QCoreApplication::instance();
    // Without a QCoreApplication nothing is installed and gInstalledOnce stays false, so a later
    // call made once the application exists still installs.
    if (!app || gInstalledOnce)
        return gInstalled;
    gInstalledOnce = true;
    gInstalled = language;
    const QDir folder(resourceDir + QStringLiteral("/translations"));
    // Every quill_*_<code>.qm file is loaded in name order. Translators are parented to the
    // application, and one that fails to load is deleted while the others are still installed.
    const QStringList files = folder.entryList(
        {QStringLiteral("quill_*_%1.qm").arg(languageCode(language))}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        auto *translator = new QTranslator(app);
        if (translator->load(folder.filePath(file)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    return gInstalled;
}

UiLanguage currentLanguage()
{
    return gInstalled;
}

} // namespace quill
