#include "ActionCaptions.h"

#include "CaptionFile.h"

#include <QCoreApplication>

// The icons are compiled into the static library; referencing the resource's initialiser keeps
// the linker from dropping it from the programs and tests that link the library.
static void initOwnIconResources()
{
    Q_INIT_RESOURCE(editor_icons);
}

namespace quill {

QString captionOrDefault(const CaptionFile &captions, const QString &section, const QString &key,
                         const QString &fallback)
{
    if (!captions.contains(section, key))
        return fallback;
    const QString value = captions.read(section, key);
    return value.trimmed().isEmpty() ? fallback : value;
}

QString ownIconPath(const QString &name)
{
    // A window may be the first to ask (a data list window opened on its own, a test).
    static const bool loaded = [] {
        initOwnIconResources();
        return true;
    }();
    Q_UNUSED(loaded)
    return QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
}

QIcon ownIcon(const QString &name)
{
    return QIcon(ownIconPath(name));
}

} // namespace quill
