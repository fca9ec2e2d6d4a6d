/*
 * Maps pen style numbers between the document's numbering and Qt's, in both directions. Dash, dot,
 * dash-dot, dash-dot-dot, clear and solid survive a round trip unchanged. Inside-frame and unknown
 * values are drawn solid and so come back as psSolid.
 */
#include "PenStyles.h"

#include "document/StandardProperties.h"

namespace quill {

Qt::PenStyle toQtPenStyle(int penStyle)
{
    switch (penStyle) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    default: // solid, inside-frame and unknown values
        return Qt::SolidLine;
    }
}

int fromQtPenStyle(Qt::PenStyle style)
{
    switch (style) {
    case Qt::DashLine:
        return psDash;
    case Qt::DotLine:
        return psDot;
    case Qt::DashDotLine:
        return psDashDot;
    case Qt::DashDotDotLine:
        return psDashDotDot;
    case Qt::NoPen:
        return psClear;
    // Any Qt style not listed above, including custom dashes, is stored as psSolid.
    default:
        return psSolid;
    }
}

} // namespace quill
