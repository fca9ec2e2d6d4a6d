#include "CellPrinter.h"

#include "document/InnerCutOutline.h"
#include "document/LabelObject.h"
#include "document/Rounding.h"
#include "document/ZR_LabelSize.h"
#include "objects/FontSubstitution.h"
#include "barcode/BarcodePicture.h"
#include "document/TextLayout.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"

#include <QPainter>

namespace quill {

QRect objectDeviceRect(const CellPlacement &cell, const QRectF &bounds100)
{
    const int left = roundHalfEven(cell.rect.x() + bounds100.x() * cell.kx);
    const int top = roundHalfEven(cell.rect.y() + bounds100.y() * cell.ky);
    const int width = roundHalfEven(bounds100.width() * cell.kx);
    const int height = roundHalfEven(bounds100.height() * cell.ky);
    return QRect(left, top, width, height);
}

namespace {

// Device pixels a text's glyphs are kept inside an unclipped rectangle: rasterising snaps or
// smooths outlines by a pixel, and a clip edge that near would change the pixels it touches.
constexpr double TextMargin = 4.0;

// Runs paint with the painter mapping the object's own 100 % pixels (own) onto the device
// rectangle of its exact rectangle (place) in the cell, clipped to that rectangle within the cell. A drawing whose reach (own pixels)
// is known to stay inside that clip, and margin device pixels away from its edges, is drawn
// without it: in a PDF every clip restates the graphics state twice (set and dropped), a good
// part of printing a label. paint must then leave the painter's state as it found it, but for
// the transform.
template <typename Paint>
void paintInCell(QPainter &painter, const QRect &own, const QRectF &place,
                 const CellPlacement &cell, const std::optional<QRectF> &reach, double margin,
                 Paint &&paint)
{
    if (own.width() <= 0 || own.height() <= 0)
        return;
    const QRect target = objectDeviceRect(cell, place);
    if (target.width() <= 0 || target.height() <= 0)
        return;
    // One clip for the object's rectangle within its cell: nesting a cell clip around every
    // object would repeat the cell's clip path in a PDF after each object.
    const QRectF clip = QRectF(target) & cell.rect;
    if (clip.isEmpty())
        return;
    const double sx = double(target.width()) / own.width();
    const double sy = double(target.height()) / own.height();
    if (reach) {
        const QRectF drawn = QRectF(target.x() + reach->x() * sx, target.y() + reach->y() * sy,
                                    reach->width() * sx, reach->height() * sy)
                                 .adjusted(-margin, -margin, margin, margin);
        if (reach->isNull() || clip.contains(drawn)) {
            const QTransform saved = painter.transform();
            painter.translate(target.topLeft());
            painter.scale(sx, sy);
            paint(painter);
            painter.setTransform(saved);
            return;
        }
    }
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(sx, sy);
    paint(painter);
    painter.restore();
}

} // namespace

void drawObjectInCell(QPainter &painter, const LabelObject &object, const CellPlacement &cell,
                      const PaintContext &context)
{
    paintInCell(painter, object.bounds(), object.exactBounds(), cell, std::nullopt, 0.0,
                [&](QPainter &p) { object.paint(p, context); });
}

void BarcodePrinter::draw(QPainter &painter, const TZR_Barcode &barcode, const CellPlacement &cell,
                          const PaintContext &context)
{
    auto found = mBarcodes.find(&barcode);
    if (found == mBarcodes.end())
        found = mBarcodes
                    .emplace(&barcode, Barcode{barcode.bounds(), barcode.exactBounds(),
                                               barcode.controlSettings(context)})
                    .first;
    Barcode &entry = found->second;
    const QRect own = entry.bounds;
    if (own.width() <= 0 || own.height() <= 0)
        return;
    entry.settings.caption = barcode.shownCaption(context);
    const BarcodePicture &picture = barcode.picture(entry.settings);
    const QRectF box(0, 0, own.width(), own.height());
    // Texts are kept TextMargin device pixels inside; bars and modules are exact rectangles,
    // drawn the same with or without a clip on their edge.
    const double mmPerDevicePixel = picture.size().width() / (own.width() * cell.kx);
    std::optional<QRectF> reach = picture.reach(TextMargin * mmPerDevicePixel);
    if (reach && picture.size().width() > 0 && picture.size().height() > 0) {
        // Frame millimetres onto the object's pixels, as draw() stretches them.
        const double kx = box.width() / picture.size().width();
        const double ky = box.height() / picture.size().height();
        reach = QRectF(reach->x() * kx, reach->y() * ky, reach->width() * kx, reach->height() * ky);
    }
    paintInCell(painter, own, entry.place, cell, reach, 0.0,
                [&](QPainter &p) { picture.draw(p, box); });
}

FieldLabelPrinter::FieldLabelPrinter() = default;

FieldLabelPrinter::~FieldLabelPrinter() = default;

void FieldLabelPrinter::draw(QPainter &painter, const TZR_GuideLabel &label, const QString &text,
                             const CellPlacement &cell, const PaintContext &context)
{
    Label &entry = mLabels[&label];
    if (!entry.layout) {
        entry.layout = std::make_unique<TextLayout>(fontForObject(label));
        entry.bounds = label.bounds();
        entry.place = label.exactBounds();
        entry.style = label.textStyle();
    }
    const TZR_CustomGuideLabel::PlacedText placed = label.placeText(text, entry.layout.get(), entry.style);
    if (placed.cut && context.cutTexts)
        context.cutTexts->append(&label);
    paintInCell(painter, entry.bounds, entry.place, cell, placed.reach(), TextMargin,
                [&](QPainter &p) { label.drawPlaced(p, placed); });
}

void drawCutMarks(QPainter &painter, const QRectF &cell, double arm)
{
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 255), 1)); // $FF0000: blue
    const double xs[] = {cell.left(), cell.left() + cell.width()};
    const double ys[] = {cell.top(), cell.top() + cell.height()};
    for (double y : ys) {
        for (double x : xs) {
            painter.drawLine(QLineF(x - arm, y, x + arm, y));
            painter.drawLine(QLineF(x, y - arm, x, y + arm));
        }
    }
    painter.restore();
}

void drawCellOutline(QPainter &painter, const TZR_LabelSize &sheet, const QRectF &cell,
                     double pixelsPerInchX, double pixelsPerInchY)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    const QRect r(roundHalfEven(cell.left()), roundHalfEven(cell.top()),
                  roundHalfEven(cell.width()), roundHalfEven(cell.height()));
    switch (sheet.shape()) {
    case stRectangle: painter.drawRect(r); break;
    case stRoundRect: {
        // The corner ellipse is RectangleRadius wide and high; Qt takes its half axes.
        const double rx = sheet.rectangleRadius() * pixelsPerInchX / 2.0;
        const double ry = sheet.rectangleRadius() * pixelsPerInchY / 2.0;
        painter.drawRoundedRect(r, rx, ry);
        break;
    }
    case stCircle: painter.drawEllipse(r); break;
    default: break;
    }
    painter.restore();
}

void drawInnerCutOutline(QPainter &painter, const TZR_LabelSize &sheet,
                         const InnerCutOutline &outline, const QRectF &cell, double pixelsPerMm)
{
    if (!outline.present)
        return;
    const auto px = [&](double mm) { return roundHalfEven(mm * pixelsPerMm); };
    const QRect box(roundHalfEven(cell.left()) + px(outline.x),
                    roundHalfEven(cell.top()) + px(outline.y), px(outline.width),
                    px(outline.height));
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (!outline.hasSecondBox()) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(box);
        painter.restore();
        return;
    }
    painter.setPen(QPen(QColor(255, 0, 0), qMax(1, px(outline.penWidth))));
    painter.drawRect(box);
    const int offset = px(outline.secondOffset);
    if (sheet.pageHeight() > sheet.pageWidth())
        painter.drawRect(box.translated(0, offset + roundHalfEven(cell.height()) / 2
                                               - px(outline.y)));
    else
        painter.drawRect(box.translated(offset + roundHalfEven(cell.width()) / 2
                                            - px(outline.x), 0));
    painter.restore();
}

} // namespace quill
