/*
 * Builds screen paint contexts from the shown values and makes copies of them that carry new
 * records.
 */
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
    // Without records the record pointers and empty text keep PaintContext's own values, so
    // field-bound objects draw their own texts.
    if (hasRecords) {
        context.labelRecord = &labelRecord;
        context.barcodeRecord = &barcodeRecord;
        context.emptyFieldText = emptyFieldText;
    }
    return context;
}

ShownValues ShownValues::withRecords(const QHash<QString, QString> &label,
                                     const QHash<QString, QString> &barcode,
                                     const QString &emptyText) const
{
    // Works on a copy, so the serial is carried over unchanged.
    ShownValues values = *this;
    values.labelRecord = label;
    values.barcodeRecord = barcode;
    values.emptyFieldText = emptyText;
    values.hasRecords = true;
    return values;
}

} // namespace quill
