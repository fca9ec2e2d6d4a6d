/*
 * Tells whether fonts can be measured, true only under a QGuiApplication, and maps a stored
 * alignment to a horizontal text reference.
 */
#include "TextPainting.h"

#include "document/StandardProperties.h"

#include <QGuiApplication>

namespace quill {

bool canMeasureText()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

TextReference textReference(int alignment)
{
    switch (alignment) {
    case taRightJustify: return TextReference::Right;
    case taCenter: return TextReference::Centre;
    default: return TextReference::Left;
    }
}

} // namespace quill
