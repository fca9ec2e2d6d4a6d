#include "QueueMedia.h"

#include <QCoreApplication>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace quill {

namespace {

constexpr double PointsToMm = 25.4 / 72.0;
// Office printers list sheets and envelopes, most of them wider than this; label printers list
// label stock, most of it narrower (a Zebra's list holds A4 too, among sixty labels).
constexpr double LabelStockWidth = 125.0;

bool near(double a, double b)
{
    return std::abs(a - b) <= MediaTolerance;
}

QString mmText(double mm)
{
    QString text = QString::number(mm, 'f', 2);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

} // namespace

double QueueMedia::widestListed() const
{
    double widest = 0.0;
    for (const QueueMediaSize &s : sizes)
        widest = qMax(widest, s.width);
    return widest;
}

bool QueueMedia::isLabelPrinter() const
{
    if (sizes.isEmpty())
        return false;
    QList<double> widths;
    for (const QueueMediaSize &s : sizes)
        widths.append(s.width);
    std::sort(widths.begin(), widths.end());
    return widths.at(widths.size() / 2) < LabelStockWidth;
}

QueueMedia parsePpdMedia(const QByteArray &ppd)
{
    QueueMedia media;
    // *PaperDimension NAME/Text: "W L" (points); *ParamCustomPageSize Width: 1 points MIN MAX
    static const QRegularExpression dimension(
        QStringLiteral("^\\*PaperDimension\\s+([^/:\\s]+)[^:]*:\\s*\"\\s*([0-9.]+)\\s+([0-9.]+)\\s*\""));
    // *ImageableArea NAME/Text: "llx lly urx ury" (points from the bottom-left corner, the
    // bottom being the trailing edge); *HWMargins: left bottom right top (points)
    static const QRegularExpression imageable(QStringLiteral(
        "^\\*ImageableArea\\s+([^/:\\s]+)[^:]*:\\s*\"\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s*\""));
    static const QRegularExpression hwMargins(QStringLiteral(
        "^\\*HWMargins:\\s*([0-9.]+)\\s+([0-9.]+)\\s+([0-9.]+)\\s+([0-9.]+)"));
    static const QRegularExpression custom(
        QStringLiteral("^\\*ParamCustomPageSize\\s+(Width|Height)\\s*:\\s*\\d+\\s+points\\s+([0-9.]+)\\s+([0-9.]+)"));
    QList<QPair<QString, QList<double>>> areas; // points, as the PPD lists them
    const QList<QByteArray> lines = ppd.split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromLatin1(raw.trimmed());
        if (line.startsWith(u"*PaperDimension ")) {
            const QRegularExpressionMatch m = dimension.match(line);
            if (m.hasMatch())
                media.sizes.append({m.captured(1), m.captured(2).toDouble() * PointsToMm,
                                    m.captured(3).toDouble() * PointsToMm, QMarginsF()});
        } else if (line.startsWith(u"*ImageableArea ")) {
            const QRegularExpressionMatch m = imageable.match(line);
            if (m.hasMatch())
                areas.append({m.captured(1), {m.captured(2).toDouble(), m.captured(3).toDouble(),
                                              m.captured(4).toDouble(), m.captured(5).toDouble()}});
        } else if (line.startsWith(u"*HWMargins:")) {
            const QRegularExpressionMatch m = hwMargins.match(line);
            if (m.hasMatch())
                media.customUnprintable = QMarginsF(
                    m.captured(1).toDouble() * PointsToMm, m.captured(4).toDouble() * PointsToMm,
                    m.captured(3).toDouble() * PointsToMm, m.captured(2).toDouble() * PointsToMm);
        } else if (line.startsWith(u"*CustomPageSize True")) {
            media.customSizes = true;
        } else if (line.startsWith(u"*ParamCustomPageSize ")) {
            const QRegularExpressionMatch m = custom.match(line);
            if (!m.hasMatch())
                continue;
            const double max = m.captured(3).toDouble() * PointsToMm;
            (m.captured(1) == u"Width" ? media.customMaxWidth : media.customMaxLength) = max;
        }
    }
    // The areas may come before or after the dimensions: matched by name once all are read.
    for (QueueMediaSize &size : media.sizes) {
        for (const auto &[name, a] : areas) {
            if (name != size.name)
                continue;
            const double widthPt = size.width / PointsToMm;
            const double lengthPt = size.length / PointsToMm;
            size.unprintable = QMarginsF(qMax(0.0, a[0]) * PointsToMm,
                                         qMax(0.0, lengthPt - a[3]) * PointsToMm,
                                         qMax(0.0, widthPt - a[2]) * PointsToMm,
                                         qMax(0.0, a[1]) * PointsToMm);
        }
    }
    return media;
}

QString feedDirectionName(FeedDirection direction)
{
    switch (direction) {
    case FeedDirection::Upright: return QStringLiteral("upright");
    case FeedDirection::Turned: return QStringLiteral("turned");
    case FeedDirection::Auto: break;
    }
    return QStringLiteral("auto");
}

std::optional<FeedDirection> feedDirectionFromName(const QString &name)
{
    for (const FeedDirection d : {FeedDirection::Auto, FeedDirection::Upright, FeedDirection::Turned})
        if (name == feedDirectionName(d))
            return d;
    return std::nullopt;
}

MediaChoice chooseMedia(const QueueMedia &media, double pageWidth, double pageHeight,
                        FeedDirection direction)
{
    QList<bool> ways{false, true};
    if (direction != FeedDirection::Auto)
        ways = {direction == FeedDirection::Turned};
    // The closest listed entry (a die-cut 62x100 mm before the 62 mm tape's 100 mm default).
    for (const bool turned : ways) {
        const double across = turned ? pageHeight : pageWidth;
        const double along = turned ? pageWidth : pageHeight;
        const QueueMediaSize *best = nullptr;
        double bestDeviation = 0.0;
        for (const QueueMediaSize &s : media.sizes) {
            if (!near(s.width, across) || !near(s.length, along))
                continue;
            const double deviation = std::abs(s.width - across) + std::abs(s.length - along);
            if (!best || deviation < bestDeviation)
                best = &s, bestDeviation = deviation;
        }
        if (best)
            return {best->name, best->width, best->length, turned, best->unprintable};
    }
    // Nothing listed: a custom size the chosen way, the design's width across unless turned.
    const bool turned = direction == FeedDirection::Turned;
    const double across = turned ? pageHeight : pageWidth;
    const double along = turned ? pageWidth : pageHeight;
    const QString name = QStringLiteral("Custom.%1x%2mm").arg(mmText(across), mmText(along));
    return {name, across, along, turned, media.customUnprintable};
}

std::optional<MediaChoice> namedMedia(const QueueMedia &media, const QString &name,
                                      double pageWidth, double pageHeight)
{
    for (const QueueMediaSize &s : media.sizes) {
        if (s.name != name)
            continue;
        // The design goes the way it fits the stock best: turned when its long side runs
        // along the feed of a stock that is longer than wide, or the other way round.
        const bool turned = (pageWidth > pageHeight) != (s.width > s.length)
            && !near(pageWidth, pageHeight) && !near(s.width, s.length);
        return MediaChoice{s.name, s.width, s.length, turned, s.unprintable};
    }
    return std::nullopt;
}

QMarginsF MediaChoice::unprintableOnPage() const
{
    if (!turned)
        return unprintable;
    // Drawn turned a quarter clockwise: the design's left edge runs first through the printer,
    // its top lies along the stock's right side.
    return QMarginsF(unprintable.top(), unprintable.right(), unprintable.bottom(),
                     unprintable.left());
}

namespace {

// Whether the page's narrow side fits across the widest stock the queue lists.
bool fitsAcross(const QueueMedia &media, double pageWidth, double pageHeight)
{
    if (media.sizes.isEmpty())
        return true;
    return qMin(pageWidth, pageHeight) <= media.widestListed() + MediaTolerance;
}

} // namespace

QString paperMismatch(const QueueMedia &media, double pageWidth, double pageHeight)
{
    if (fitsAcross(media, pageWidth, pageHeight))
        return {};
    return QStringLiteral("the document's paper (%1 x %2 mm) does not fit this printer's media "
                          "(at most %3 mm wide); it would be shrunk onto one label. Choose a label "
                          "document for this printer, or pass --force to print anyway")
        .arg(mmText(pageWidth), mmText(pageHeight), mmText(media.widestListed()));
}

QString paperMismatchKorean(const QueueMedia &media, double pageWidth, double pageHeight)
{
    if (fitsAcross(media, pageWidth, pageHeight))
        return {};
    return QCoreApplication::translate("QueueMedia",
        "문서의 용지(%1 x %2 mm)가 이 프린터의 용지(최대 폭 %3 mm)에 맞지 않습니다.\n"
        "그대로 인쇄하면 축소되어 라벨 한 장에 인쇄됩니다. 그래도 인쇄하시겠습니까?")
        .arg(mmText(pageWidth), mmText(pageHeight), mmText(media.widestListed()));
}

QPointF defaultPrintOffsets(bool labelPrinter)
{
    return labelPrinter ? QPointF(0.0, 0.0) : QPointF(1.0, 0.5);
}

} // namespace quill
