// The program's translations and Qt's own texts (file dialogs, the standard buttons OK, Cancel,
// Yes, No) in the language chosen for the run.
#pragma once

#include "session/UiLanguage.h"

namespace quill {

// Installs the program's translations for the language the settings choose (else the
// system's), and for Korean Qt's as installQtTranslations() does. Returns the language.
UiLanguage installProgramTranslations(const QString &resourceDir);

// Installs Qt's Korean translation (qtbase_ko from Qt's translations folder) on the running
// application, once, and makes Korean the default locale of the widgets made after it, with the
// file dialog's texts, sizes and dates in Korean whatever the system's locale
// (installFileDialogTexts()). False when the translation is not installed: Qt's texts stay
// English.
bool installQtTranslations();

} // namespace quill
