/*
 * Applies fill and pen changes to a label object by writing its properties. The fill follows the
 * object's type code, and the pen setters do nothing for objects whose canPen() is false.
 */
#include "FormatOperations.h"

#include "ControlProperties.h"
#include "document/LabelObject.h"
#include "document/StandardProperties.h"

namespace quill {

namespace {

const QString kPenStyle = QStringLiteral("Pen.Style");

} // namespace

void SetObjectFillColor(LabelObject &object, TColor color)
{
    const qint64 c = color;
    // Types not listed below ignore the fill colour. White doubles as no fill: it removes the
    // guide line of guide labels and serial numbers and makes text boxes transparent.
    switch (object.typeCode()) {
    case ObjectTypeCode::VantorShape:
        object.setValue(QStringLiteral("Brush.Style"), int(bsClear));
        assignBrushColor(object, color);
        break;
    case ObjectTypeCode::ShapeTable:
        assignBrushColor(object, color);
        break;
    case ObjectTypeCode::GuideLabel:
    case ObjectTypeCode::SerialNumber:
        object.setValue(QStringLiteral("GuideLine"), color != clWhite);
        object.setValue(QStringLiteral("Color"), c);
        break;
    case ObjectTypeCode::TextEdit:
        object.setValue(QStringLiteral("Transparent"), color == clWhite);
        assignBrushColor(object, color);
        break;
    default:
        break;
    }
}

void SetObjectPenColor(LabelObject &object, TColor color)
{
    if (object.canPen())
        object.setValue(QStringLiteral("Pen.Color"), qint64(color));
}

void SetObjectPenStyle(LabelObject &object, int style)
{
    if (object.canPen())
        object.setValue(kPenStyle, style);
}

void SetObjectPenWidth(LabelObject &object, int width)
{
    // Width 0 clears the pen. A later nonzero width on a cleared pen turns it solid so the line
    // shows again.
    if (width == 0)
        SetObjectPenStyle(object, psClear);
    if (!object.canPen())
        return;
    if (width != 0 && object.value(kPenStyle).toInt() == psClear)
        object.setValue(kPenStyle, int(psSolid));
    object.setValue(QStringLiteral("Pen.Width"), width);
}

} // namespace quill
