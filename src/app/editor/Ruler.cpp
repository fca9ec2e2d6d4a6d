/*
 * Draws a tick scale along one edge of the work area from RulerScale's ticks for the current unit,
 * zoom and origin, and draws a red line that marks the pointer. setPointer keeps the pointer in
 * cell pixels and converts it to a ruler pixel. A zoom or origin change repeats that conversion
 * from the stored cell position, so the marker follows the scale. A marker move repaints only the
 * 3-pixel strips at its old and new place, and paintEvent draws just the exposed stretch.
 */
#include "Ruler.h"

#include "document/Rounding.h"

#include <QPainter>
#include <QPaintEvent>

namespace quill {

Ruler::Ruler(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), mOrientation(orientation)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("HRuler1")
                                                : QStringLiteral("VRuler1"));
    setAccessibleName(orientation == Qt::Horizontal ? tr("가로 눈금자") : tr("세로 눈금자"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(8);
    setFont(font);
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void Ruler::setMeasureUnit(RulerScale::TMeasureUnit unit)
{
    if (unit == mUnit)
        return;
    mUnit = unit;
    update();
}

void Ruler::setZoomPercent(int zoom)
{
    // A zoom below 1 % is raised to 1.
    zoom = qMax(1, zoom);
    if (zoom == mZoom)
        return;
    mZoom = zoom;
    // A marker of 0 or more means it is shown, so its pixel is worked out again with the new
    // scale.
    if (mMarker >= 0)
        setPointer(mPointer);
    update();
}

void Ruler::setOrigin(int origin)
{
    if (origin == mOrigin)
        return;
    mOrigin = origin;
    if (mMarker >= 0)
        setPointer(mPointer);
    update();
}

void Ruler::setPointer(double cellPixels)
{
    mPointer = cellPixels;
    // Origin plus cell pixels scaled by zoom, rounded half to even and never below 0. For example,
    // origin 20 and 37 cell pixels at 150 % gives 55.5, which rounds to 56, so the marker is at
    // 76.
    const int marker = qMax(0, mOrigin + roundHalfEven(cellPixels * mZoom / 100.0));
    if (marker == mMarker)
        return;
    // Both the old and the new strip are repainted, so the old line is wiped and the new one is
    // drawn.
    updateMarkerStrip(mMarker);
    mMarker = marker;
    updateMarkerStrip(mMarker);
}

void Ruler::clearPointer()
{
    if (mMarker < 0)
        return;
    updateMarkerStrip(mMarker);
    // The update is queued first, and the paint that follows sees -1 and draws no line in the
    // strip.
    mMarker = -1;
}

void Ruler::updateMarkerStrip(int position)
{
    if (position < 0)
        return;
    if (mOrientation == Qt::Horizontal)
        update(QRect(position - 1, 0, 3, height()));
    else
        update(QRect(0, position - 1, width(), 3));
}

QSize Ruler::sizeHint() const
{
    return mOrientation == Qt::Horizontal ? QSize(200, Thickness) : QSize(Thickness, 200);
}

QSize Ruler::minimumSizeHint() const
{
    return mOrientation == Qt::Horizontal ? QSize(0, Thickness) : QSize(Thickness, 0);
}

int Ruler::length() const
{
    return mOrientation == Qt::Horizontal ? width() : height();
}

void Ruler::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(font());
    // Only the exposed stretch: a marker move repaints a couple of pixels, not the ruler.
    const QRect exposed = event->rect();
    const int from = mOrientation == Qt::Horizontal ? exposed.left() : exposed.top();
    // The exposed rectangle's right or bottom is inclusive, so 1 is added for an end past the last
    // pixel.
    const int to = mOrientation == Qt::Horizontal ? exposed.right() + 1 : exposed.bottom() + 1;
    // Numbers extend past their tick, so take the ticks a little before the exposed part.
    const QList<RulerScale::Tick> ticks
        = RulerScale::ticks(mUnit, mZoom, mOrigin, from - 30, qMin(to, length()));
    for (const RulerScale::Tick &tick : ticks)
        paintTick(painter, tick);
    if (mMarker >= 0) {
        painter.setPen(QPen(Qt::red, 1));
        if (mOrientation == Qt::Horizontal)
            painter.drawLine(mMarker, 0, mMarker, height() - 1);
        else
            painter.drawLine(0, mMarker, width() - 1, mMarker);
    }
}

void Ruler::paintTick(QPainter &painter, const RulerScale::Tick &tick) const
{
    if (mOrientation == Qt::Horizontal) {
        const int edge = height();
        // A tick runs inward from 2 pixels inside the edge next to the work area, and its length
        // sets how far it reaches.
        painter.drawLine(tick.position, edge - 2, tick.position, edge - tick.length);
        if (!tick.label.isEmpty())
            painter.drawText(QPoint(tick.position + 2, 3 + painter.fontMetrics().ascent()),
                             tick.label);
    } else {
        const int edge = width();
        painter.drawLine(edge - 2, tick.position, edge - tick.length, tick.position);
        if (!tick.label.isEmpty())
            painter.drawText(QPoint(3, tick.position + 2 + painter.fontMetrics().ascent()),
                             tick.label);
    }
}

} // namespace quill
