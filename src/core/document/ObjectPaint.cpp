/*
 * Turns the document's TColor values and its pen and brush style numbers into Qt colours, pens and
 * brushes. objectPen and objectBrush read the values stored under a property prefix and pass them
 * to toQPen and toQBrush. These in turn go through toQColor and toQtPenStyle.
 */
#include "ObjectPaint.h"

#include "PenStyles.h"
#include "document/PersistentObject.h"
#include "document/StandardProperties.h"

namespace quill {

namespace {

// Default desktop colours of the system colour indexes used by documents.
QColor systemColor(int index)
{
    // Any index not listed here, known or not, draws black.
    switch (index) {
    case 5:  // window background
    case 14: // highlight text
        return Qt::white;
    case 15: // button face
        return QColor(240, 240, 240);
    case 16: // button shadow
        return QColor(160, 160, 160);
    case 13: // highlight
        return QColor(0, 120, 215);
    case 1: // desktop
        return QColor(0, 0, 0);
    case 20: // button highlight
        return Qt::white;
    default: // window text, captions, frames
        return Qt::black;
    }
}

} // namespace

QColor toQColor(TColor color)
{
    // The low byte is the system index, and bits 8 to 23 are ignored: 0xFF00000F is index 15 and
    // gives (240, 240, 240).
    if ((color & 0xFF000000u) == 0xFF000000u)
        return systemColor(int(color & 0xFFu));
    // Red is in the low byte and blue in the third byte: 0x00336699 gives red 0x99, green 0x66,
    // blue 0x33. A top byte other than 0xFF is ignored.
    return QColor(int(color & 0xFFu), int((color >> 8) & 0xFFu), int((color >> 16) & 0xFFu));
}

TColor fromQColor(const QColor &color)
{
    // The inverse of the plain colour case only; it never produces a system colour, and alpha is
    // lost.
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

QPen toQPen(TColor color, int penStyle, int width)
{
    QPen pen(toQColor(color));
    // A width of 0 or less is drawn one pixel wide.
    pen.setWidth(qMax(1, width));
    pen.setJoinStyle(Qt::MiterJoin);
    // Flat caps end a line exactly at its end points instead of extending it by half the pen
    // width.
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(toQtPenStyle(penStyle));
    return pen;
}

QBrush toQBrush(TColor color, int brushStyle)
{
    const QColor c = toQColor(color);
    switch (brushStyle) {
    // An unknown brush style is drawn as a solid fill.
    case bsClear: return QBrush(Qt::NoBrush);
    case bsHorizontal: return QBrush(c, Qt::HorPattern);
    case bsVertical: return QBrush(c, Qt::VerPattern);
    case bsFDiagonal: return QBrush(c, Qt::FDiagPattern);
    case bsBDiagonal: return QBrush(c, Qt::BDiagPattern);
    case bsCross: return QBrush(c, Qt::CrossPattern);
    case bsDiagCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(c);
    }
}

QPen objectPen(const PersistentObject &object, const QString &prefix)
{
    // With the default prefix "Pen", the values are read from Pen.Color, Pen.Style and Pen.Width.
    const QString p = prefix + u'.';
    return toQPen(TColor(object.value(p + QStringLiteral("Color")).toLongLong()),
                  object.value(p + QStringLiteral("Style")).toInt(),
                  object.value(p + QStringLiteral("Width")).toInt());
}

QBrush objectBrush(const PersistentObject &object, const QString &prefix)
{
    const QString p = prefix + u'.';
    return toQBrush(TColor(object.value(p + QStringLiteral("Color")).toLongLong()),
                    object.value(p + QStringLiteral("Style")).toInt());
}

} // namespace quill
