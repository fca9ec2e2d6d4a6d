// Drawing of the one-dimensional barcode object through the barcode control.
#include "ZR_Barcode.h"

#include "FontSubstitution.h"
#include "barcode/BoundData.h"
#include "document/Rounding.h"

#include <QPainter>

namespace quill {

// A bound field takes precedence: placeholders are filled only when FieldName is empty, whatever
// the placeholders flag says.
QString TZR_Barcode::shownCaption(const PaintContext &context) const
{
    if (placeholders() && fieldName().isEmpty())
        return filledPlaceholders(mPlaceholders, caption(), context, context.barcodeRecord);
    return boundBarcodeData(context, fieldName(), caption());
}

// Copies the stored properties into the control's settings. The caption and the font size depend
// on the context; the image size depends on the current bounds.
BarcodeSettings TZR_Barcode::controlSettings(const PaintContext &context) const
{
    BarcodeSettings s;
    s.codeType = codeType();
    s.caption = shownCaption(context);
    s.autoParity = autoParity();
    s.showCheckDigit = showCheckDigit();
    s.justifyText = justifyText();
    s.showText = showText();
    // The control receives ShowAsterisk as its extra1 value.
    s.extra1 = showAsterisk();
    s.showLightMargins = showLightMargins();
    s.marginSize = marginSize();
    s.orientation = orientation();
    s.font = fontForObject(*this);
    // Font.Size is the size at 100 %; a zoomed screen shows it made whole at its zoom, and
    // the painter's transform scales that back. This is the only zoom-dependent step.
    const double points = intValue(QUILL_PROPERTY("Font.Size"));
    const int zoom = qMax(1, context.zoom);
    // qMax stops a zoom of 0 or less from dividing by zero. At zoom 150 with 10 points: 10 × 150 /
    // 100 = 15, already whole, and 15 × 100 / 150 gives back 10. At zoom 1 with 9 points: 0.09
    // rounds to 0, so the control gets a font size of 0.
    s.fontSize = zoom == 100 ? points : roundHalfEvenF(points * zoom / 100.0) * 100.0 / zoom;
    const QRect box = bounds();
    // Millimetres come from the bounds and PixelsPerInch; the stored ImageWidth and ImageHeight
    // are not read.
    s.imageWidth = pixelsToImageMillimetres(box.width(), pixelsPerInch());
    s.imageHeight = pixelsToImageMillimetres(box.height(), pixelsPerInch());
    return s;
}

int TZR_Barcode::errorCode(const PaintContext &context) const
{
    return mRendering.render(controlSettings(context)).errorCode();
}

QString TZR_Barcode::errorText(const PaintContext &context) const
{
    return mRendering.render(controlSettings(context)).errorText();
}

int TZR_Barcode::errorCode() const
{
    return mRendering.render(controlSettings()).errorCode();
}

QString TZR_Barcode::errorText() const
{
    return mRendering.render(controlSettings()).errorText();
}

void TZR_Barcode::paint(QPainter &painter, const PaintContext &context) const
{
    const QRect box = bounds();
    // An empty or inverted box returns before settings are built, so the control is not asked for
    // a picture.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    picture(context).draw(painter, QRectF(0, 0, box.width(), box.height()));
}

const BarcodePicture &TZR_Barcode::picture(const PaintContext &context) const
{
    // Builds the settings from the context on each call and hands them to the settings overload,
    // so both paths go through the same cache.
    return picture(controlSettings(context));
}

const BarcodePicture &TZR_Barcode::picture(const BarcodeSettings &settings) const
{
    // The returned reference points into the rendering that the cache holds, not into a copy.
    return mRendering.render(settings).picture();
}

} // namespace quill
