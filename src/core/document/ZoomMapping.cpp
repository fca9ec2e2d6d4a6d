#include "ZoomMapping.h"

#include "Rounding.h"

#include <algorithm>

namespace quill::ZoomMapping {

namespace {

qint64 validZoom(int zoom)
{
    return std::max(zoom, 1);
}

} // namespace

int toScreen(int modelValue, int zoom)
{
    return clampToInt(roundDivHalfEven(qint64(modelValue) * validZoom(zoom), 100));
}

int toModel(int screenValue, int zoom)
{
    return clampToInt(roundDivHalfEven(qint64(screenValue) * 100, validZoom(zoom)));
}

int toModel(int screenValue, int zoom, int storedModelValue)
{
    if (toScreen(storedModelValue, zoom) == screenValue)
        return storedModelValue;
    return toModel(screenValue, zoom);
}

// Rectangles map their edges, not their sizes: the right edge of a box is where its left edge
// plus its width lands, so the box on screen is exactly the pixels the cell renderer covers
// (mapping the width on its own can make it a pixel wider or narrower than the drawing).
QRect toScreen(const QRect &model, int zoom)
{
    const int left = toScreen(model.left(), zoom);
    const int top = toScreen(model.top(), zoom);
    return QRect(left, top, toScreen(model.left() + model.width(), zoom) - left,
                 toScreen(model.top() + model.height(), zoom) - top);
}

QRect toModel(const QRect &screen, int zoom)
{
    const int left = toModel(screen.left(), zoom);
    const int top = toModel(screen.top(), zoom);
    return QRect(left, top, toModel(screen.left() + screen.width(), zoom) - left,
                 toModel(screen.top() + screen.height(), zoom) - top);
}

QRect toModel(const QRect &screen, int zoom, const QRect &storedModel)
{
    // A side whose screen length did not change keeps its stored length: a moved box keeps
    // its size at every zoom.
    const QRect shown = toScreen(storedModel, zoom);
    const int left = toModel(screen.left(), zoom, storedModel.left());
    const int top = toModel(screen.top(), zoom, storedModel.top());
    const int width = screen.width() == shown.width()
        ? storedModel.width()
        : toModel(screen.left() + screen.width(), zoom) - left;
    const int height = screen.height() == shown.height()
        ? storedModel.height()
        : toModel(screen.top() + screen.height(), zoom) - top;
    return QRect(left, top, width, height);
}

int fontSizeAtZoom(double size100, int zoom)
{
    // Rounded to two decimals means round(size100 x Z) hundredths; truncating that towards
    // zero is an integer division.
    const qint64 hundredths = roundHalfEven(size100 * validZoom(zoom));
    return clampToInt(hundredths / 100);
}

} // namespace quill::ZoomMapping
