#include "ShownValues.h"

namespace quill {

PaintContext ShownValues::paintContext(int zoom, double dpiX, double dpiY) const
{
    PaintContext context;
    context.target = PaintContext::Target::Screen;
    context.zoom = zoom;
    context.dpiX = dpiX;
    context.dpiY = dpiY;
    context.serial = serial;
    if (hasRecords) {
        context.labelRecord = &labelRecord;
        context.barcodeRecord = &barcodeRecord;
        context.emptyFieldText = emptyFieldText;
    }
    return context;
}

} // namespace quill
