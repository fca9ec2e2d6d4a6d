#include "CellRenderer.h"

#include "LabelDocument.h"
#include "WorkLabelPainter.h"

#include <QPainter>
#include <QTransform>

namespace quill {

namespace {

// Puts the painter's origin on the object's top-left corner. Under a scale (zoom below or
// above 100 %, thumbnails) the object's box is first brought onto whole device pixels and the
// object drawn scaled into exactly that box: otherwise the box's edges fall between pixels, the
// clip drops the column and row where a one-pixel outline at the edge lands, and a rectangle
// loses its top and left edges (or, in a small thumbnail, all but one).
// An object with exact geometry is placed the same way onto the device pixels nearest its
// exact rectangle, even at 100 %: a fractional offset would smear its one-pixel lines.
void placeObject(QPainter &painter, const QRect &box, const QRectF &exact)
{
    const QTransform t = painter.transform();
    const bool whole = exact == QRectF(box);
    if (t.type() > QTransform::TxScale || (whole && t.m11() == 1.0 && t.m22() == 1.0)) {
        if (whole) {
            painter.translate(box.topLeft());
        } else {
            painter.translate(exact.topLeft());
            painter.scale(exact.width() / box.width(), exact.height() / box.height());
        }
        return;
    }
    const QRect device = deviceBox(t, exact);
    painter.setTransform(QTransform(double(device.width()) / box.width(), 0, 0,
                                    double(device.height()) / box.height(), device.left(),
                                    device.top()));
}

} // namespace

QRect deviceBox(const QTransform &transform, const QRectF &box)
{
    const QRectF device = transform.mapRect(box);
    const int left = qRound(device.left());
    const int top = qRound(device.top());
    const int width = qMax(1, qRound(device.right()) - left);
    const int height = qMax(1, qRound(device.bottom()) - top);
    return QRect(left, top, width, height);
}

void renderCellObjects(QPainter &painter, const LabelCell &cell, const PaintContext &context)
{
    for (const std::unique_ptr<LabelObject> &object : cell.objects()) {
        const QRect box = object->bounds();
        if (box.width() <= 0 || box.height() <= 0)
            continue;
        painter.save();
        placeObject(painter, box, object->exactBounds());
        painter.setClipRect(QRect(0, 0, box.width(), box.height()), Qt::IntersectClip);
        object->paint(painter, context);
        painter.restore();
    }
}

bool renderCell(QPainter &painter, const LabelDocument &document, int page, int cell,
                const PaintContext &context, bool drawWorkLabel)
{
    const LabelCell *panel = document.cell(page, cell);
    if (!panel)
        return false;
    if (drawWorkLabel)
        paintWorkLabel(painter, document.workLabel(), context.zoom);
    renderCellObjects(painter, *panel, context);
    return true;
}

QSize cellScreenSize(const LabelDocument &document, int zoom, bool drawWorkLabel)
{
    if (drawWorkLabel)
        return workLabelScreenSize(document.workLabel(), zoom);
    const TZR_LabelSize &sheet = document.labelSize();
    return QSize(sheet.cellScreenWidth(zoom), sheet.cellScreenHeight(zoom));
}

QImage renderCellImage(const LabelDocument &document, int page, int cell,
                       const PaintContext &context, bool drawWorkLabel)
{
    if (!document.cell(page, cell))
        return {};
    const QSize size = cellScreenSize(document, context.zoom, drawWorkLabel);
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(qMax(1, context.zoom) / 100.0, qMax(1, context.zoom) / 100.0);
    renderCell(painter, document, page, cell, context, drawWorkLabel);
    painter.end();
    return image;
}

} // namespace quill
