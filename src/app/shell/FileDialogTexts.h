// Qt's own file dialog in Korean where Qt's translation leaves it English or the system's
// locale decides: the type of a folder, and the sizes and dates of the files listed.
#pragma once

class QCoreApplication;

namespace quill {

// Installs on app, once: the Korean of the few Qt texts qtbase_ko lacks (a folder's type
// "Folder"), and a list for every Qt file dialog (not the desktop's own) that writes sizes and
// dates in the default locale, Korean, rather than the system's: Qt writes them by the system's
// locale (LANG=C gives "14 Dec 2026"), and sizes with IEC units ("4.88 KiB") in every one.
void installFileDialogTexts(QCoreApplication &app);

} // namespace quill
