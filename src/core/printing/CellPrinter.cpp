#include "CellPrinter.h"

#include "document/InnerCutOutline.h"
#include "document/LabelObject.h"
#include "document/Rounding.h"
#include "document/ZR_LabelSize.h"
#include "objects/FontSubstitution.h"
#include "objects/TextLayout.h"
#include "objects/ZR_GuideLabel.h"

#include <QPainter>

namespace quill {

QRect objectDeviceRect(const CellPlacement &cell, const QRect &bounds100)
{
    const int left = roundHalfEven(cell.rect.x() + bounds100.x() * cell.kx);
    const int top = roundHalfEven(cell.rect.y() + bounds100.y() * cell.ky);
    const int width = roundHalfEven(bounds100.width() * cell.kx);
    const int height = roundHalfEven(bounds100.height() * cell.ky);
    return QRect(left, top, width, height);
}

namespace {

// Runs paint with the painter mapping the object's own 100 % pixels onto its device rectangle
// in the cell, clipped to that rectangle within the cell.
void paintInCell(QPainter &painter, const QRect &own, const CellPlacement &cell,
                 const std::function<void(QPainter &)> &paint)
{
    if (own.width() <= 0 || own.height() <= 0)
        return;
    const QRect target = objectDeviceRect(cell, own);
    if (target.width() <= 0 || target.height() <= 0)
        return;
    // One clip for the object's rectangle within its cell: nesting a cell clip around every
    // object would repeat the cell's clip path in a PDF after each object.
    const QRectF clip = QRectF(target) & cell.rect;
    if (clip.isEmpty())
        return;
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(double(target.width()) / own.width(), double(target.height()) / own.height());
    paint(painter);
    painter.restore();
}

} // namespace

void drawObjectInCell(QPainter &painter, const LabelObject &object, const CellPlacement &cell,
                      const PaintContext &context)
{
    paintInCell(painter, object.bounds(), cell,
                [&](QPainter &p) { object.paint(p, context); });
}

FieldLabelPrinter::FieldLabelPrinter() = default;

FieldLabelPrinter::~FieldLabelPrinter() = default;

void FieldLabelPrinter::draw(QPainter &painter, const TZR_GuideLabel &label, const QString &text,
                             const CellPlacement &cell, const PaintContext &context)
{
    std::unique_ptr<TextLayout> &layout = mLayouts[&label];
    if (!layout)
        layout = std::make_unique<TextLayout>(fontForObject(label));
    paintInCell(painter, label.bounds(), cell,
                [&](QPainter &p) { label.paintText(p, text, layout.get(), context.cutTexts); });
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
