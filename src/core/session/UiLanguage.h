// The language the program speaks to its user: Korean or English. Texts in the sources are
// Korean (the reference) except the command-line tool's, which are English; the translations
// folder of the resources holds the other language of each (quill_<part>_en.qm for the Korean
// sources, quill_<part>_ko.qm for the English ones). Data (field names, records, fonts,
// document contents) is never translated.
#pragma once

#include <QString>
#include <optional>

class QSettings;

namespace quill {

enum class UiLanguage { Korean, English };

// The language of the system's messages: the first of LC_ALL, LC_MESSAGES and LANG that is
// set (the order the C library itself follows). Korean for ko, ko_KR.UTF-8 and the like,
// English for any other value and when none is set.
UiLanguage systemLanguage();
UiLanguage languageOfLocaleName(const QString &localeName);

// The user's choice in the settings ("Language": "ko", "en", or empty for the system's).
// nullopt when the setting is absent, empty or not understood.
std::optional<UiLanguage> settingLanguage(QSettings &settings);
void writeSettingLanguage(QSettings &settings, std::optional<UiLanguage> language);
QString settingLanguageKey(); // "QuillLabel/Language"

// The setting when made, else the system's language. QUILL_LANGUAGE (ko or en) in the
// environment overrides both, for scripts and tests that must not depend on the machine.
UiLanguage chosenLanguage(QSettings &settings);

QString languageCode(UiLanguage language); // "ko", "en"

// Installs the program's translations into the running application for language, once:
// every quill_*_<code>.qm of the resources' translations folder. Returns the language
// installed. The language then stays for the run (a change in the settings takes effect at
// the next start).
UiLanguage installTranslations(UiLanguage language, const QString &resourceDir);
// The language installTranslations() installed; Korean before it is called (the sources'
// own texts).
UiLanguage currentLanguage();

} // namespace quill
