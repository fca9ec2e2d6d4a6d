// Sizes of the picture properties dialog: millimetres, scales, the aspect-ratio lock and the
// stretched preview inside its panel.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace quill::imagesizing {

// Objects are held in pixels at 100 % and 96 per inch, so the dialog's lengths use these.
constexpr double ScreenPixelsPerInch = 96.0;
constexpr int FullZoom = 100;

// ToMM: pixels shown at `zoom` percent on a screen of `ppi` pixels per inch, in millimetres.
double toMillimetres(double pixels, double ppi = ScreenPixelsPerInch, int zoom = FullZoom);
// ToPixels: Round(mm / 25.4 x ppi x zoom / 100), halves to even, saturated to int.
int toPixels(double millimetres, double ppi = ScreenPixelsPerInch, int zoom = FullZoom);

// Round(v x 100) / 100, halves to even.
double toHundredths(double v);
// The shortest decimal form of a number ("26.46", "100", "0.5").
QString numberText(double v);
// A scale as the dialog shows it: the number in its shortest form followed by " %".
QString scaleText(double percent);

// size x 100 / originalSize; nothing when the original size is not positive.
std::optional<double> scalePercent(double size, double originalSize);
// The other side of a size that keeps the original proportions: side x originalOther /
// originalSide; nothing when either original side is not positive.
std::optional<double> sideKeepingRatio(double side, double originalSide, double originalOther);

// The size the picture dialog confirms for an object of `bounds` showing a picture of
// `picture` pixels when it is accepted as it opens (aspect ratio locked): the height is kept
// and the width follows it in the picture's proportions, both through millimetres rounded to
// hundredths as the dialog's boxes hold them (2 to 9999 mm). Bounds as they are for a picture
// without area.
QSize lockedSize(const QSize &bounds, const QSize &picture);

// The size of a picture placed by the picture command into `room`: as large as fits in the
// room in the picture's own proportions, and exactly what the dialog would confirm for it
// (lockedSize()), so that opening and confirming the dialog changes nothing.
QSize placedSize(const QSize &room, const QSize &picture);

// FitPreview: where a picture stretched into a panel goes. A picture wider than high fills the
// width and is centred vertically, any other fills the height and is centred horizontally
// (integer division, as the panel lays it out). An empty rectangle for a picture or panel
// without area.
QRect fitPreview(const QSize &picture, const QSize &panel);

} // namespace quill::imagesizing
