/*
 * Converts between pixels and millimetres for the picture dialog and derives the sizes it shows,
 * locks and previews. placedSize() goes through lockedSize(), which uses the same rounding and
 * conversion helpers, so placing a picture and confirming the dialog reach identical values.
 */
#include "ImageSizing.h"

#include "document/Rounding.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace quill::imagesizing {

namespace {

constexpr double MillimetresPerInch = 25.4;

} // namespace

double toMillimetres(double pixels, double ppi, int zoom)
{
    // A resolution or zoom that is not positive gives 0 instead of dividing by zero.
    if (ppi <= 0 || zoom <= 0)
        return 0;
    return pixels * MillimetresPerInch / ppi * 100.0 / zoom;
}

int toPixels(double millimetres, double ppi, int zoom)
{
    return roundHalfEven(millimetres / MillimetresPerInch * ppi * zoom / 100.0);
}

double toHundredths(double v)
{
    return roundHalfEvenF(v * 100.0) / 100.0;
}

QString numberText(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    // -0 would show as "-0".
    if (v == 0)
        v = 0;
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString scaleText(double percent)
{
    return numberText(percent) + QStringLiteral(" %");
}

std::optional<double> scalePercent(double size, double originalSize)
{
    if (!(originalSize > 0))
        return std::nullopt;
    return size * 100.0 / originalSize;
}

std::optional<double> sideKeepingRatio(double side, double originalSide, double originalOther)
{
    if (!(originalSide > 0) || !(originalOther > 0))
        return std::nullopt;
    return side * originalOther / originalSide;
}

QSize lockedSize(const QSize &bounds, const QSize &picture)
{
    if (picture.isEmpty())
        return bounds;
    // The dialog's size boxes: two decimals, 2 to 9999 millimetres.
    const auto box = [](double millimetres) { return std::clamp(toHundredths(millimetres), 2.0, 9999.0); };
    // Example: a 100 x 50 picture at 96 ppi is 26.46 x 13.23 mm. Bounds of height 50 give a 13.23
    // mm box, so the width is 26.46 mm, and both convert back to 100 x 50 pixels.
    const double originalWidth = toHundredths(toMillimetres(picture.width()));
    const double originalHeight = toHundredths(toMillimetres(picture.height()));
    const double height = box(toMillimetres(bounds.height()));
    const std::optional<double> width = sideKeepingRatio(height, originalHeight, originalWidth);
    const double widthBox = width ? box(*width) : box(toMillimetres(bounds.width()));
    return {std::max(1, toPixels(widthBox)), std::max(1, toPixels(height))};
}

QSize placedSize(const QSize &room, const QSize &picture)
{
    if (picture.isEmpty() || room.isEmpty())
        return room;
    // A picture wider than the room in proportion fills its width, any other its height.
    const qint64 pw = picture.width(), ph = picture.height();
    int height = room.height();
    // Aspect ratios are compared by cross-multiplying in 64 bits, with no rounding. For example, a
    // 200 x 100 picture in a 100 x 100 room gives 20000 > 10000, so the height becomes 50.
    if (pw * room.height() > ph * room.width())
        height = std::max(1, roundHalfEven(double(room.width()) * double(ph) / double(pw)));
    return lockedSize(QSize(room.width(), height), picture);
}

QRect fitPreview(const QSize &picture, const QSize &panel)
{
    if (picture.isEmpty() || panel.isEmpty())
        return {};
    const qint64 pw = picture.width(), ph = picture.height();
    // Only a strictly wider picture fills the width; a square one fills the height. The products
    // are qint64, so large sizes do not overflow before the division.
    if (pw > ph) {
        const int height = int(ph * panel.width() / pw);
        return {0, (panel.height() - height) / 2, panel.width(), height};
    }
    const int width = int(pw * panel.height() / ph);
    return {(panel.width() - width) / 2, 0, width, panel.height()};
}

} // namespace quill::imagesizing
