// Captions from the caption file and the program's own icons, for every window of the program.
// The editor's action set, the object dialogs and the data list windows all dress their
// controls through here, so none of them reaches into another's folder for it.
#pragma once

#include <QIcon>
#include <QString>

namespace quill {

class CaptionFile;

// A text of the caption file, taken only when present and not blank: a missing key never shows
// the reader's "0" on a button or in a menu.
QString captionOrDefault(const CaptionFile &captions, const QString &section, const QString &key,
                         const QString &fallback);

// The resource path of one of the program's own icons (":/icons/<name>.svg"), the icons loaded.
QString ownIconPath(const QString &name);
QIcon ownIcon(const QString &name);

} // namespace quill
