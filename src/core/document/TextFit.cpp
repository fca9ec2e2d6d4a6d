// Text shrunk to fit its box: the search for the size, and the results kept for the texts
// drawn most recently.
#include "TextLayout.h"

#include <QCache>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace quill {

namespace {

constexpr double kStepPoints = 0.5;

// The lines the text takes with layout, and whether they are within the room.
struct Trial {
    QStringList lines;
    bool fits = false;
    double widest = 0.0; // the widest line's visible width
};

Trial tryLayout(const TextLayout &layout, const FitRequest &request)
{
    Trial trial;
    trial.lines = layout.lines(request.paragraphs, request.along, request.wordWrap,
                               request.spaces);
    // A small allowance for the rounding of the enlarged reference font.
    constexpr double slack = 1e-6;
    for (const QString &line : std::as_const(trial.lines)) {
        // Spaces a wrapped line keeps at its end take no visible room.
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        trial.widest = qMax(trial.widest, layout.width(line.left(end)));
    }
    if (trial.widest > request.along + slack)
        return trial;
    if (request.wordWrap) {
        const double n = double(trial.lines.size());
        const double height = layout.lineHeight() * n + request.lineGap * qMax(0.0, n - 1.0);
        if (height > request.across + slack)
            return trial;
    }
    trial.fits = true;
    return trial;
}

QString cacheKey(const QFont &font100, double pixels, const FitRequest &request)
{
    // Fields that cannot hold the separators, then the text itself.
    return font100.key() + u'\x1f' + QString::number(pixels, 'g', 10) + u'\x1f'
        + QString::number(request.along, 'g', 10) + u'\x1f'
        + QString::number(request.across, 'g', 10) + u'\x1f'
        + QString::number(request.lineGap, 'g', 10) + u'\x1f'
        + QString::number(request.smallestPoints, 'g', 10) + u'\x1f'
        + QChar(request.wordWrap ? u'w' : u'-')
        + QChar(request.spaces == TextLayout::BreakSpaces::Keep ? u'k' : u'd') + u'\x1f'
        + request.paragraphs.join(u'\x1e');
}

FittedText compute(const QFont &font100, double pixels, const FitRequest &request)
{
    FittedText result;
    const double setPoints = TextLayout::pointsOf(pixels);
    auto own = std::make_shared<const TextLayout>(font100, pixels);
    Trial trial = tryLayout(*own, request);
    const double smallest = qMax(0.5, request.smallestPoints);
    if (trial.fits || smallest >= setPoints) {
        result.layout = own;
        result.points = setPoints;
        result.fits = trial.fits;
        result.lines = trial.lines;
        return result;
    }
    // The sizes smallest, smallest + 0.5, ... below the set size; the largest that fits is
    // found by bisection (a smaller font never takes more room).
    const int count = int(std::ceil((setPoints - smallest) / kStepPoints - 1e-9));
    const auto sizeAt = [&](int i) { return smallest + kStepPoints * i; };
    int low = -1; // the largest index known to fit (-1: none yet)
    int high = count; // the smallest index known not to fit (count: the set size)
    std::shared_ptr<const TextLayout> best;
    Trial bestTrial;
    const auto tryIndex = [&](int i) {
        auto layout
            = std::make_shared<const TextLayout>(font100, TextLayout::pixelsOf(sizeAt(i)));
        Trial t = tryLayout(*layout, request);
        if (t.fits) {
            low = i;
            best = std::move(layout);
            bestTrial = std::move(t);
        } else {
            high = i;
        }
    };
    // Lines that are not wrapped are about as wide as their size: the size that makes the
    // widest line as wide as the room is tried first, and the next step above it, which is
    // usually the whole search (two layouts instead of about four).
    if (!request.wordWrap && trial.widest > 0.0) {
        const double estimate = setPoints * request.along / trial.widest;
        const int below = int(std::floor((estimate - smallest) / kStepPoints));
        const int guess = qBound(0, below, count - 1);
        tryIndex(guess);
        if (low == guess && guess + 1 < high)
            tryIndex(guess + 1);
    }
    while (high - low > 1)
        tryIndex((low + high) / 2);
    result.shrunk = true;
    if (low < 0) {
        // Not even the smallest size fits: drawn at it, and the rest is cut.
        result.points = smallest;
        result.layout
            = std::make_shared<const TextLayout>(font100, TextLayout::pixelsOf(smallest));
        result.lines = tryLayout(*result.layout, request).lines;
        result.fits = false;
        return result;
    }
    result.points = sizeAt(low);
    result.layout = std::move(best);
    result.lines = std::move(bestTrial.lines);
    return result;
}

} // namespace

FittedText fitText(const QFont &font100, const FitRequest &request)
{
    const double pixels = TextLayout::pixelSizeOf(font100);
    const QString key = cacheKey(font100, pixels, request);
    // Shared by every surface that draws (the work area, thumbnails, printing); a label of a
    // print run costs one entry.
    static QMutex mutex;
    static QCache<QString, FittedText> cache(4096);
    {
        const QMutexLocker lock(&mutex);
        if (const FittedText *known = cache.object(key))
            return *known;
    }
    FittedText result = compute(font100, pixels, request);
    const QMutexLocker lock(&mutex);
    cache.insert(key, new FittedText(result));
    return result;
}

} // namespace quill
