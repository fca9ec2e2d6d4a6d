/*
 * Turns a shape's stored colour, pen and brush values into Qt painting objects. drawColor()
 * decodes a colour, either a direct BGR value or an index into a fixed table of system colours,
 * and outlinePen(), fillBrush() and figureRect() build from it the pen, brush and rectangle a
 * shape is drawn with.
 */
#include "ShapePaintSupport.h"

#include "document/PenStyles.h"
#include "document/StandardProperties.h"

#include <array>

namespace quill::shapepaint {

namespace {

// Classic system colours as 0x00BBGGRR, by index.
constexpr std::array<TColor, 31> kSystemColors = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0};

QColor fromBgr(TColor bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

Qt::BrushStyle qtBrushStyle(int style)
{
    switch (style) {
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    default:
        return Qt::SolidPattern;
    }
}

} // namespace

QColor drawColor(TColor color)
{
    // A value with all top eight bits set is a system-colour index in its low byte; an index past
    // the 31-entry table falls back to 0, which is black.
    if ((color & 0xFF000000u) == 0xFF000000u) {
        const TColor index = color & 0xFFu;
        return fromBgr(index < kSystemColors.size() ? kSystemColors[index] : 0);
    }
    return fromBgr(color & 0xFFFFFFu);
}

QPen outlinePen(TColor color, int style, int width)
{
    QPen pen(QBrush(drawColor(color)), qMax(0, width), toQtPenStyle(style), Qt::SquareCap,
             Qt::BevelJoin);
    return pen;
}

QBrush fillBrush(TColor color, int style)
{
    return QBrush(drawColor(color), qtBrushStyle(style));
}

QRectF figureRect(int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive: a figure from 0,0 to 10,10 spans the points 0..9.
    return QRectF(QPointF(left, top), QPointF(right - 1, bottom - 1));
}

} // namespace quill::shapepaint
