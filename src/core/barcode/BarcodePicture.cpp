#include "BarcodePicture.h"

#include "document/TextLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <QVarLengthArray>

namespace quill {

QSizeF BarcodePicture::layoutSize() const
{
    return (mQuarterTurns % 2) ? mSize.transposed() : mSize;
}

void BarcodePicture::addRect(const QRectF &rect, const QColor &color)
{
    if (rect.width() > 0 && rect.height() > 0)
        mRects.append({rect, color});
}

void BarcodePicture::addPath(const QPainterPath &path, const QColor &color)
{
    if (!path.isEmpty())
        mPaths.append({path, color});
}

void BarcodePicture::addText(const QString &text, const QFont &font, double scale,
                             const QPointF &origin, const QColor &color, double advance)
{
    if (!text.isEmpty() && scale > 0)
        mTexts.append({text, font, scale, origin, color, advance});
}

QStringList BarcodePicture::texts() const
{
    QStringList out;
    for (const TextItem &t : mTexts)
        out.append(t.text);
    return out;
}

QList<QRectF> BarcodePicture::rects() const
{
    QList<QRectF> out;
    out.reserve(mRects.size());
    for (const ColoredRect &r : mRects)
        out.append(r.rect);
    return out;
}

QList<QRectF> BarcodePicture::pathBounds() const
{
    QList<QRectF> out;
    out.reserve(mPaths.size());
    for (const ColoredPath &p : mPaths)
        out.append(p.path.boundingRect());
    return out;
}

QRectF BarcodePicture::contentBounds() const
{
    QRectF bounds;
    for (const ColoredRect &r : mRects)
        bounds = bounds.united(r.rect);
    for (const ColoredPath &p : mPaths)
        bounds = bounds.united(p.path.boundingRect());
    for (const TextItem &t : mTexts) {
        const QRectF box = QFontMetricsF(t.font).tightBoundingRect(t.text);
        bounds = bounds.united(QRectF(t.origin + box.topLeft() * t.scale, box.size() * t.scale));
    }
    return bounds;
}

namespace {

// The layout of the texts' font: most pictures of a run share one font, measured once.
const TextLayout &textLayoutFor(const QFont &font)
{
    thread_local QFont last;
    thread_local std::unique_ptr<TextLayout> layout;
    if (!layout || !(last == font)) {
        last = font;
        layout = std::make_unique<TextLayout>(font);
    }
    return *layout;
}

} // namespace

std::optional<QRectF> BarcodePicture::reach(double textMargin) const
{
    if (mQuarterTurns != 0)
        return std::nullopt;
    QRectF all;
    if (mBackground.isValid())
        all = QRectF(QPointF(0, 0), mSize);
    for (const ColoredRect &r : mRects)
        all |= r.rect;
    for (const ColoredPath &p : mPaths)
        all |= p.path.boundingRect();
    for (const TextItem &t : mTexts) {
        if (t.advance < 0)
            return std::nullopt;
        // The text is drawn with its font as it is (pixels of its own size), scaled by scale.
        const std::optional<TextLayout::Reach> most = textLayoutFor(t.font).reachOf(t.text);
        if (!most)
            return std::nullopt;
        const QRectF text(QPointF(t.origin.x() - most->left * t.scale, t.origin.y() - most->above * t.scale),
                          QPointF(t.origin.x() + t.advance + most->right * t.scale,
                                  t.origin.y() + most->below * t.scale));
        all |= text.adjusted(-textMargin, -textMargin, textMargin, textMargin);
    }
    return all;
}

namespace {

// Bars of one colour go to the device as one filled path: a PDF then holds one fill operation
// per run of bars instead of a saved state, transform and fill for each bar.
void drawRectRuns(QPainter &painter, const QList<BarcodePicture::ColoredRect> &rects)
{
    QVarLengthArray<QRectF, 128> run;
    QColor color;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        painter.setBrush(color);
        painter.drawRects(run.constData(), int(run.size()));
        run.clear();
    };
    for (const BarcodePicture::ColoredRect &r : rects) {
        if (r.color != color)
            flush();
        color = r.color;
        run.append(r.rect);
    }
    flush();
}

} // namespace

void BarcodePicture::draw(QPainter &painter, const QRectF &target) const
{
    if (mSize.width() <= 0 || mSize.height() <= 0 || target.isEmpty())
        return;
    // No save()/restore(): restoring the whole state makes a PDF restate all of it (a barcode
    // on every printed label); the few settings changed here are put back one by one.
    const QTransform oldTransform = painter.transform();
    const QPen oldPen = painter.pen();
    const QBrush oldBrush = painter.brush();
    const QFont oldFont = painter.font();
    const bool oldAntialiasing = painter.testRenderHint(QPainter::Antialiasing);
    // Frame millimetres onto the target, then the layout frame turned into the frame.
    painter.translate(target.topLeft());
    painter.scale(target.width() / mSize.width(), target.height() / mSize.height());
    const QSizeF layout = layoutSize();
    switch (mQuarterTurns) {
    case 1: // 90 degrees counter-clockwise: the layout's top edge becomes the left edge
        painter.translate(0, mSize.height());
        painter.rotate(-90);
        break;
    case 2:
        painter.translate(mSize.width(), mSize.height());
        painter.rotate(180);
        break;
    case 3:
        painter.translate(mSize.width(), 0);
        painter.rotate(90);
        break;
    default:
        break;
    }
    painter.setPen(Qt::NoPen);
    if (mBackground.isValid())
        painter.fillRect(QRectF(QPointF(0, 0), layout), mBackground);
    drawRectRuns(painter, mRects);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const ColoredPath &p : mPaths)
        painter.fillPath(p.path, p.color);
    const QTransform frame = painter.transform();
    for (const TextItem &t : mTexts) {
        painter.setTransform(frame);
        painter.translate(t.origin);
        painter.scale(t.scale, t.scale);
        painter.setFont(t.font);
        painter.setPen(t.color);
        painter.drawText(QPointF(0, 0), t.text);
    }
    painter.setTransform(oldTransform);
    painter.setPen(oldPen);
    painter.setBrush(oldBrush);
    painter.setFont(oldFont);
    painter.setRenderHint(QPainter::Antialiasing, oldAntialiasing);
}

} // namespace quill
