// Drawing of the two-dimensional barcode object through the two-dimensional control.
#include "ZR_2DBarcode.h"

#include "document/ObjectPaint.h"
#include "barcode/BarcodeControl.h"
#include "barcode/BoundData.h"

#include <QPainter>

namespace quill {

// Placeholders apply only to an unbound barcode. When FieldName is set, boundBarcodeData decides
// the data even if placeholders are on.
QString TZR_2DBarcode::shownCaption(const PaintContext &context) const
{
    if (placeholders() && fieldName().isEmpty())
        return filledPlaceholders(mPlaceholders, caption(), context, context.barcodeRecord);
    return boundBarcodeData(context, fieldName(), caption());
}

// Fills each field the control reads from the stored properties. Only the caption depends on the
// context.
Barcode2DSettings TZR_2DBarcode::controlSettings(const PaintContext &context) const
{
    Barcode2DSettings s;
    s.codeType = codeType();
    s.caption = shownCaption(context);
    s.mode = mode();
    s.backColor = toQColor(backColor());
    s.foreColor = toQColor(foreColor());
    s.useEnhanced = useEnhanced();
    s.transparent = transparent();
    s.orientation = orientation();
    // The picture always follows the current size, so a resized symbol is drawn afresh
    // rather than as its old picture stretched.
    const QRect box = bounds();
    s.imageWidth = pixelsToImageMillimetres(box.width(), pixelsPerInch());
    s.imageHeight = pixelsToImageMillimetres(box.height(), pixelsPerInch());
    return s;
}

int TZR_2DBarcode::errorCode(const PaintContext &context) const
{
    // Builds the same settings paint() would build, so the reported error is for exactly the
    // picture that a paint with this context draws.
    return mRendering.render(controlSettings(context)).errorCode();
}

QString TZR_2DBarcode::errorText(const PaintContext &context) const
{
    return mRendering.render(controlSettings(context)).errorText();
}

// Uses a default-constructed PaintContext, which has no barcode record, so the check runs on the
// data drawn without one.
int TZR_2DBarcode::errorCode() const
{
    return mRendering.render(controlSettings()).errorCode();
}

QString TZR_2DBarcode::errorText() const
{
    return mRendering.render(controlSettings()).errorText();
}

void TZR_2DBarcode::paint(QPainter &painter, const PaintContext &context) const
{
    const QRect box = bounds();
    // An empty or inverted box returns before any settings are built, so nothing is rendered for
    // it.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    // The picture is stretched over the object's own pixel box, whatever size the control made it.
    const BarcodePicture &picture = mRendering.render(controlSettings(context)).picture();
    picture.draw(painter, QRectF(0, 0, box.width(), box.height()));
}

} // namespace quill
