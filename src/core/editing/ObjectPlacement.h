// Where new objects go and what they are like when a tool or an Insert command makes them.
#pragma once

#include "document/ColorNames.h"
#include "document/ObjectTypeCode.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quill {

class LabelCell;
class LabelObject;

// What the editor knows at the moment of a placement.
struct PlacementContext {
    int zoom = 100;            // of the work area, percent
    int fontSize = 10;         // the format tool bar's font size box, points at 100 %
    QString fontName = QStringLiteral("굴림"); // the text box font, a name: not translated
    TColor fillColour = clWhite; // the fill colour button (shapes)
    TColor lineColour = clBlack; // the line colour button (shapes)
    int shapeKind = 6;         // the shape tool's TZRMultiShapeType; 2 is the vertical line
};

namespace ObjectPlacement {

// The rectangle between two corners in any order (a drag from (200, 150) to (100, 50) gives
// (100, 50), 100 x 100).
QRect rectFromCorners(const QPoint &a, const QPoint &b);

// The size an object of a tool gets from a click without a drag (model pixels at 100 %): the
// kind's own (ObjectKind::defaultSize); the straight and vertical lines 100 x 5 and 5 x 100.
QSize defaultSize(ObjectTypeCode code, int shapeKind = 6);

// The bounds of a dragged placement in model pixels: the rectangle between the corners (each
// side at least StretchGeometry::MinimumSize, so a line drawn straight across keeps some
// thickness), or, when the pointer moved at most 2 pixels either way (a click), the tool's
// default size with its top-left corner at the press. Never 0 x 0. A 2D barcode (a new one is
// a QR Code, a square symbol) is drawn square, as a shape drawn with Shift held in drawing
// programs: the longer side of the drag, from the press towards the release.
QRect dragPlacement(ObjectTypeCode code, const QPoint &press, const QPoint &release,
                    int shapeKind = 6);

// A pseudo-random integer from lo to hi inclusive; tests pass a fixed one.
using RandomInt = std::function<int(int lo, int hi)>;
RandomInt defaultRandom();

// The bounds of an object placed at once by its command (the kinds with ToolShape::AtOnce, at
// their ObjectKind::spot), in model pixels at 100 % of the cell whose size is cellSize:
// - text box: (m + r1, m + r2), 120 x 60, m = 10 mm (38 pixels), r from 0 to 19;
// - picture: (50 + r1, 50 + r2), half the cell's width and height, r1 0..49, r2 0..99;
// - barcode: (r1, r2) with r from 30 to 69, 120 x 100;
// - postal code barcode: (10, 50), 300 x 20; in a cell narrower than 320 pixels the cell's
//   width less 10 pixels either side at the same height (its bars follow its width), but at
//   least 89 pixels, the least at which its bars stay apart (then in the middle of the cell);
//   no higher than the cell;
// - serial number: (r1, r2) with r from 30 to 69, 120 x 30.
// r1 is drawn before r2. Every object has the same size on paper whatever the zoom. Kinds
// that are dragged or have no tool: an empty rectangle.
QRect immediateRect(ObjectTypeCode code, const QSize &cellSize, const RandomInt &random);

// How far apart objects go when the cell has no free spot: 3 mm (model pixels).
constexpr int CascadeStep = 11;

// wanted brought inside a cell of cellSize: shrunk in its own proportions (a square stays
// square) when larger than the cell, then moved in no further than needed.
QRect insideCell(const QRect &wanted, const QSize &cellSize);

// Where an object placed without a drag goes in a cell that already holds objects (taken, in
// drawing order; model pixels like everything here). First wanted is brought inside the cell
// (insideCell); then:
// - it stays there when it overlaps none of them;
// - otherwise the free spot of its size inside the cell nearest to it (positions tried every
//   4 pixels, the cell's right and bottom edge included);
// - with no free spot, a cascade: CascadeStep right and down from the last object it
//   overlaps, and further by the same step while an object already starts there (within half
//   a step), so that each new object shows its own corner; a cascade that would leave the cell
//   goes on from the middle of the cell instead, and one that would leave it from there too
//   stops in the middle.
// The result always lies inside the cell.
QRect freeSpot(const QRect &wanted, const QSize &cellSize, const std::vector<QRect> &taken);
// freeSpot() in a cell, clear of the objects it holds.
QRect freeSpot(const QRect &wanted, const LabelCell &cell);

// A new object of a tool with its creation settings, at bounds (model pixels at 100 %):
// - table: brush solid white, pen black;
// - text box: colour white, transparent, the context's font name, font size and ImsiFontSize
//   the context's size (sizes in the model are those at 100 %), ImsiZoom the zoom, character
//   set 1, the single line "여기에 입력";
// - shape: kind 2 gives a line at 90 degrees (mstDLine, start side spLeft), any other kind is
//   the shape; brush colour the fill colour (clear when white, solid otherwise), pen colour
//   the line colour;
// - serial number: transparent with automatic size;
// - postal code barcode: automatic size, start point 1, bar width 1, black, the code 123-456
//   (startNewZipBarcode(), what its dialog opens with);
// - gradient: start colour $FF0000 (TColor, blue), end colour white, two colours,
//   top-to-bottom style;
// - image: no automatic size, stretched, opaque (TZR_DBImage::applyPlacementSettings());
// - word art, 1D and 2D barcodes, field label: as their constructors make them.
// The bounds are set before the settings, so a serial number fits itself to its text.
// Null for a code that names no class.
std::unique_ptr<LabelObject> createObject(ObjectTypeCode code, const QRect &bounds,
                                          const PlacementContext &context);

} // namespace ObjectPlacement

} // namespace quill
