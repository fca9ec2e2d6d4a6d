// The media a print queue offers (read from its PPD) and the one a label page goes out on.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace quill {

// One media entry of a queue: its PPD name and its size as the stock runs through the
// printer (width across the head, length along the feed), in millimetres.
struct QueueMediaSize {
    QString name;
    double width = 0.0;
    double length = 0.0;
    // What the printer cannot print on, mm from each edge of the stock as it runs (top: the
    // leading edge): from the PPD's *ImageableArea for this media.
    QMarginsF unprintable;
};

struct QueueMedia {
    QList<QueueMediaSize> sizes;
    bool customSizes = false; // *CustomPageSize True
    double customMaxWidth = 0.0; // mm; 0 when not given
    double customMaxLength = 0.0;
    // The unprintable margins of custom sizes (*HWMargins), mm; as for QueueMediaSize.
    QMarginsF customUnprintable;

    // The widest listed stock across the head (mm); 0 without any listed size.
    double widestListed() const;
    // A queue whose listed stock is mostly narrower than office sheets: a roll or label
    // printer, which prints exactly where the design says.
    bool isLabelPrinter() const;
};

// Reads *PaperDimension, *ImageableArea, *HWMargins and the *CustomPageSize parameters of a PPD. A PPD without them
// gives an empty media list.
QueueMedia parsePpdMedia(const QByteArray &ppd);

// The media a page of pageWidth x pageHeight mm goes out on.
struct MediaChoice {
    QString name;        // a PPD media name, or Custom.WxHmm
    double width = 0.0;  // across the head, mm
    double length = 0.0; // along the feed, mm
    // The page is drawn turned a quarter onto the media: the design's width runs along the feed.
    bool turned = false;
    // Unprintable margins of the media as it runs (mm; top: the leading edge).
    QMarginsF unprintable;

    // The unprintable margins on the page as designed (left, top, right, bottom of the
    // design), the media's turned with the design when it is drawn turned.
    QMarginsF unprintableOnPage() const;
};

// Within this much (mm) a listed media is the page's size.
constexpr double MediaTolerance = 0.5;

// How a label lies on a roll: the printer's way chosen automatically, upright (the design's
// width across the head) or turned a quarter (the design's width along the feed).
enum class FeedDirection { Auto, Upright, Turned };

// The direction's name on the command line and in the settings (auto, upright, turned), and
// back; nullopt for any other text.
QString feedDirectionName(FeedDirection direction);
std::optional<FeedDirection> feedDirectionFromName(const QString &name);

// Auto: a listed media of the page's size as designed first, then one of its size turned (the
// media's own name; the design is drawn turned onto it); otherwise a custom size as designed,
// width across the head. Upright and Turned keep to their way: a listed media of the page's size
// that way, else a custom size that way. namedMedia picks a listed media by name (nullopt when
// unknown: the caller reports it).
MediaChoice chooseMedia(const QueueMedia &media, double pageWidth, double pageHeight,
                        FeedDirection direction = FeedDirection::Auto);
std::optional<MediaChoice> namedMedia(const QueueMedia &media, const QString &name,
                                      double pageWidth, double pageHeight);

// When the page cannot go out on this queue's stock without being shrunk (an A4 sheet on a
// 62 mm roll), a plain sentence saying so; empty when it fits. Queues listing no media say
// nothing.
QString paperMismatch(const QueueMedia &media, double pageWidth, double pageHeight);
// The same in Korean for the editor.
QString paperMismatchKorean(const QueueMedia &media, double pageWidth, double pageHeight);

// The print offsets (mm) a queue starts with when the user stored none: sheet printers feed
// the paper about 1.0 mm right and 0.5 mm down of where the design puts it; label printers and
// PDF print where the design says.
QPointF defaultPrintOffsets(bool labelPrinter);

} // namespace quill
