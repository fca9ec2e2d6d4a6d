// Qt's own texts (file dialogs, the standard buttons OK, Cancel, Yes, No) in Korean, like the
// rest of the program.
#pragma once

namespace quill {

// Installs Qt's Korean translation (qtbase_ko from Qt's translations folder) on the running
// application, once, and makes Korean the default locale of the widgets made after it, with the
// file dialog's texts, sizes and dates in Korean whatever the system's locale
// (installFileDialogTexts()). False when the translation is not installed: Qt's texts stay
// English.
bool installQtTranslations();

} // namespace quill
