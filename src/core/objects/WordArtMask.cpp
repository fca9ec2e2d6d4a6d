#include "WordArtMask.h"

#include "GradientRamp.h"
#include "ZR_WordArt.h"
#include "document/StandardProperties.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include <cmath>

namespace quill {
namespace wordart {

namespace {

constexpr qint64 kMaxMaskPixels = 16'000'000;
constexpr int kLettersPerFill = 8;

// A quarter turn counter-clockwise: (x, y) of a W x H image goes to (y, W - 1 - x).
QImage turnLeft(const QImage &src)
{
    const int w = src.width(), h = src.height();
    QImage out(h, w, src.format());
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < w; ++x)
            reinterpret_cast<QRgb *>(out.scanLine(w - 1 - x))[y] = line[x];
    }
    return out;
}

// A quarter turn clockwise: (x, y) of a W x H image goes to (H - 1 - y, x).
QImage turnRight(const QImage &src)
{
    const int w = src.width(), h = src.height();
    QImage out(h, w, src.format());
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < w; ++x)
            reinterpret_cast<QRgb *>(out.scanLine(x))[h - 1 - y] = line[x];
    }
    return out;
}

// The caption stretched over a text box of `size`, of which only `part` is drawn (an image of
// part's size).
QImage stretchedText(const QString &caption, const QFont &font, const QSize &size, const QRect &part)
{
    QImage image(part.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(caption);
    const double textHeight = metrics.height();
    if (caption.isEmpty() || textWidth <= 0 || textHeight <= 0 || image.isNull())
        return image;
    const double sx = size.width() / textWidth;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(-part.x(), -part.y());
    painter.scale(sx, size.height() / textHeight);
    // One path of the whole caption stretched over a tall box makes the rasterizer split its
    // work again and again (minutes for a long caption); a few letters at a time keep every
    // fill small, and letters outside the part drawn are not filled at all.
    const double from = part.left() / sx, to = (part.right() + 1) / sx;
    double x = 0;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, caption);
    qsizetype start = 0;
    int count = 0;
    while (start < caption.size()) {
        qsizetype end = letters.toNextBoundary();
        if (end < 0)
            end = caption.size();
        if (++count < kLettersPerFill && end < caption.size())
            continue;
        const QString letterGroup = caption.mid(start, end - start);
        const double advance = metrics.horizontalAdvance(letterGroup);
        // Glyphs may reach a little beyond their advance (italics, overhangs).
        const double slack = metrics.height();
        if (x + advance + slack >= from && x - slack <= to) {
            QPainterPath path;
            path.addText(x, metrics.ascent(), font, letterGroup);
            painter.fillPath(path, Qt::black);
        }
        x += advance;
        start = end;
        count = 0;
    }
    return image;
}

} // namespace

QSize maskSize(const QSize &bounds, double dpiX, double dpiY)
{
    const qint64 dx = qMax<qint64>(1, std::llround(dpiX));
    const qint64 dy = qMax<qint64>(1, std::llround(dpiY));
    qint64 w = qMax<qint64>(0, bounds.width()) * dx / 96;
    qint64 h = qMax<qint64>(0, bounds.height()) * dy / 96;
    if (w * h > kMaxMaskPixels) {
        const double f = std::sqrt(double(kMaxMaskPixels) / (double(w) * double(h)));
        w = qMax<qint64>(1, qint64(w * f));
        h = qMax<qint64>(1, qint64(h * f));
    }
    return QSize(int(w), int(h));
}

QFont font(const TZR_WordArt &art)
{
    QFont f(art.textValue(QStringLiteral("Font.Name")));
    const int height = int(art.intValue(QStringLiteral("Font.Height")));
    f.setPixelSize(height == 0 ? 16 : qAbs(height));
    const quint32 style = art.value(QStringLiteral("Font.Style")).toUInt();
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    // The mask decides glyph or background per pixel: no blended edges.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// The rectangle of the unturned text image that a turn carries onto `part` of the W x H mask.
static QRect unturnedPart(const QRect &part, const QSize &size, int turn)
{
    const int w = size.width(), h = size.height();
    switch (turn) {
    case 90: // the text (x, y) went to (y, T.w - 1 - x), T.w being the mask's height
        return QRect(QPoint(h - 1 - part.bottom(), part.left()),
                     QPoint(h - 1 - part.top(), part.right()));
    case 180:
        return QRect(QPoint(w - 1 - part.right(), h - 1 - part.bottom()),
                     QPoint(w - 1 - part.left(), h - 1 - part.top()));
    case 270: // the text (x, y) went to (T.h - 1 - y, x), T.h being the mask's width
        return QRect(QPoint(part.top(), w - 1 - part.right()),
                     QPoint(part.bottom(), w - 1 - part.left()));
    default:
        return part;
    }
}

QImage buildMask(const QString &caption, const QFont &font, const QSize &size, int angle)
{
    return buildMask(caption, font, size, angle, QRect(QPoint(0, 0), size));
}

QImage buildMask(const QString &caption, const QFont &font, const QSize &size, int angle,
                 const QRect &part)
{
    const int turn = ((angle % 360 + 360) % 360) / 90 * 90;
    const bool across = turn == 90 || turn == 270;
    const QImage text = stretchedText(caption, font, across ? size.transposed() : size,
                                      unturnedPart(part, size, turn));
    switch (turn) {
    case 90:
        return turnLeft(text);
    case 180:
        return turnLeft(turnLeft(text));
    case 270:
        return turnRight(text);
    default:
        return text;
    }
}

bool isGlyph(QRgb pixel)
{
    return (pixel & 0xFFFFFFu) != 0xFFFFFFu;
}

QImage render(const TZR_WordArt &art, double dpiX, double dpiY)
{
    return render(art, dpiX, dpiY, QRect(QPoint(0, 0), maskSize(art.bounds().size(), dpiX, dpiY)));
}

QImage render(const TZR_WordArt &art, double dpiX, double dpiY, const QRect &wanted)
{
    const QSize size = maskSize(art.bounds().size(), dpiX, dpiY);
    const QRect part = wanted & QRect(QPoint(0, 0), size);
    QImage out(part.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const TLayOutStyle layout = art.layOutStyle();
    if (out.isNull() || art.caption().isEmpty() || layout == lsNone)
        return out;
    const QImage mask = buildMask(art.caption(), font(art), size, art.angle(), part);
    const TColor end = layout == lsAutoGradient ? clWhite : art.gradientEndColor();
    const ramp::TwoColourPlan plan =
        ramp::turned(art.gradientStartColor(), end, art.gradientStyle(), art.angle());
    const QVector<QRgb> bands = ramp::twoColourRamp(plan, size);
    const bool across = plan.style == gsLeftToRight;
    for (int y = 0; y < part.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            if (isGlyph(in[x]))
                line[x] = bands[across ? part.x() + x : part.y() + y];
        }
    }
    return out;
}

} // namespace wordart

void TZR_WordArt::paint(QPainter &painter, const PaintContext &context) const
{
    const QSize box = bounds().size();
    if (box.isEmpty())
        return;
    // Only what the cell shows is built: a box far larger than its cell costs no more.
    QRectF visible(0, 0, box.width(), box.height());
    if (painter.hasClipping())
        visible &= painter.clipBoundingRect();
    // Raster surfaces end at their own edges, clipped or not; a recording (QPicture) has none.
    const QPaintDevice *device = painter.device();
    const int type = device ? device->devType() : 0;
    if (type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget) {
        bool invertible = false;
        const QTransform toObject = painter.combinedTransform().inverted(&invertible);
        if (invertible)
            visible &= toObject.mapRect(QRectF(0, 0, device->width(), device->height()));
    }
    if (visible.isEmpty())
        return;
    const QSize mask = wordart::maskSize(box, context.dpiX, context.dpiY);
    if (mask.isEmpty())
        return;
    const double fx = double(mask.width()) / box.width();
    const double fy = double(mask.height()) / box.height();
    const QRect part = QRectF(visible.x() * fx, visible.y() * fy, visible.width() * fx,
                              visible.height() * fy)
                           .toAlignedRect()
        & QRect(QPoint(0, 0), mask);
    const QImage image = wordart::render(*this, context.dpiX, context.dpiY, part);
    if (!image.isNull())
        painter.drawImage(QRectF(part.x() / fx, part.y() / fy, part.width() / fx,
                                 part.height() / fy),
                          image);
}

} // namespace quill
