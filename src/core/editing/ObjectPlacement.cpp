#include "ObjectPlacement.h"

#include "objects/ZR_2DBarcode.h"

#include "StretchGeometry.h"

#include "document/LabelCell.h"
#include "document/LabelObject.h"
#include "document/ObjectKinds.h"
#include "document/Rounding.h"
#include "document/StandardProperties.h"
#include "objects/BarcodeFormChecks.h"
#include "objects/CountryCharset.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_DBImage.h"
#include "objects/ZR_Gradient.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"
#include "objects/ZR_WordArt.h"
#include "objects/ZR_ZipBarcode.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace quill::ObjectPlacement {

namespace {

// A release this close to the press (model pixels, either way) is a click, not a drag.
constexpr int ClickTolerance = 2;
// The shape tool's code for the vertical line: drawn as a straight line turned on its side.
constexpr int VerticalLineKind = 2;

void setUpTable(TZR_ShapeTable &table)
{
    table.setBrushColor(clWhite);
    table.setBrushStyle(bsSolid);
    table.setPenColor(clBlack);
}

// Font.Size is the size at 100 % like every other value of the model (the painter scales it by
// the zoom shown), so it is the tool bar's size itself, the same as ImsiFontSize. ImsiZoom
// records the zoom the box was made at.
void setUpTextBox(TZR_TextEdit &box, const PlacementContext &context)
{
    box.setColor(clWhite);
    box.setTransparent(true);
    box.setFontName(context.fontName);
    box.setFontSize(context.fontSize);
    box.setImsiFontSize(context.fontSize);
    box.setImsiZoom(context.zoom);
    box.setFontCharset(DefaultCharset);
    // Both lists, so that the placeholder shows whether or not the box wraps.
    const QStringList placeholder {QCoreApplication::translate("ObjectPlacement", "여기에 입력")};
    box.setWwtMemo(placeholder);
    box.setWwfMemo(placeholder);
}

void setUpShape(TZR_VantorShape &shape, const PlacementContext &context)
{
    if (context.shapeKind == VerticalLineKind) {
        shape.setAngle(90);
        shape.setShape(mstDLine);
        shape.setStartType(spLeft);
    } else {
        shape.setShape(context.shapeKind);
    }
    // The colour first: assigning a colour makes a clear brush solid.
    shape.setBrushColor(context.fillColour);
    shape.setBrushStyle(context.fillColour == clWhite ? bsClear : bsSolid);
    shape.setPenColor(context.lineColour);
    shape.setLinePosTop(false);
}

void setUpGradient(TZR_Gradient &gradient)
{
    gradient.setGradientStartColor(clBlue);
    gradient.setGradientEndColor(clWhite);
    gradient.setLayOutStyle(lsGradient);
    gradient.setGradientStyle(gsTopToBottom);
}

void applyCreationSettings(
    LabelObject &object, ObjectTypeCode code, const PlacementContext &context)
{
    switch (code) {
    case ObjectTypeCode::ShapeTable:
        setUpTable(static_cast<TZR_ShapeTable &>(object));
        break;
    case ObjectTypeCode::TextEdit:
        setUpTextBox(static_cast<TZR_TextEdit &>(object), context);
        break;
    case ObjectTypeCode::VantorShape:
        setUpShape(static_cast<TZR_VantorShape &>(object), context);
        break;
    case ObjectTypeCode::SerialNumber: {
        auto &serial = static_cast<TZR_SerialNumber &>(object);
        serial.setTransparent(true);
        serial.setAutoSize(true);
        // The font the format bar shows, as for a text box.
        if (!context.fontName.isEmpty())
            serial.setValue(QStringLiteral("Font.Name"), context.fontName);
        break;
    }
    case ObjectTypeCode::ZipBarcode:
        // The values its dialog opens with (the dialog comes before the placement).
        startNewZipBarcode(static_cast<TZR_ZipBarcode &>(object));
        break;
    case ObjectTypeCode::Gradient:
        setUpGradient(static_cast<TZR_Gradient &>(object));
        break;
    case ObjectTypeCode::DBImage:
        static_cast<TZR_DBImage &>(object).applyPlacementSettings();
        break;
    case ObjectTypeCode::Barcode2D:
        // A sample a user recognises as one to replace, in the user's language (the stored
        // default is kept for older documents that leave the data out).
        static_cast<TZR_2DBarcode &>(object).setCaption(
            QCoreApplication::translate("ObjectPlacement", "큐일라벨 2차원 바코드"));
        break;
    case ObjectTypeCode::WordArt:
        // The class's start text stays what documents assume; a new one speaks the user's language.
        static_cast<TZR_WordArt &>(object).setCaption(
            QCoreApplication::translate("ObjectPlacement", "워드아트 "));
        break;
    case ObjectTypeCode::Barcode:
    case ObjectTypeCode::GuideLabel:
        break;
    }
}

} // namespace

QRect rectFromCorners(const QPoint &a, const QPoint &b)
{
    return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()),
        std::abs(a.y() - b.y()));
}

// A click without a drag gives the kind's own size (ObjectKinds); the straight lines are the
// exception among the shapes: 100 long and 5 thick (the least the handles allow), lying or, for
// the vertical line, standing.
QSize defaultSize(ObjectTypeCode code, int shapeKind)
{
    if (code == ObjectTypeCode::VantorShape) {
        if (shapeKind == mstDLine)
            return QSize(100, StretchGeometry::MinimumSize);
        if (shapeKind == VerticalLineKind)
            return QSize(StretchGeometry::MinimumSize, 100);
    }
    return objectKind(code).defaultSize;
}

QRect dragPlacement(ObjectTypeCode code, const QPoint &press, const QPoint &release, int shapeKind)
{
    const QPoint moved = release - press;
    if (std::abs(moved.x()) <= ClickTolerance && std::abs(moved.y()) <= ClickTolerance)
        return QRect(press, defaultSize(code, shapeKind));
    // A drag along one axis (a line drawn straight across) still gives the object some
    // thickness: the handles never make anything thinner either.
    QRect rect = rectFromCorners(press, release);
    rect.setWidth(std::max(rect.width(), StretchGeometry::MinimumSize));
    rect.setHeight(std::max(rect.height(), StretchGeometry::MinimumSize));
    if (code == ObjectTypeCode::Barcode2D) {
        // A stretched QR Code reads badly and prints narrower than its box; the square keeps
        // the corner the drag started from.
        const int side = std::max(rect.width(), rect.height());
        const int x = release.x() < press.x() ? press.x() - side : press.x();
        const int y = release.y() < press.y() ? press.y() - side : press.y();
        rect = QRect(x, y, side, side);
    }
    return rect;
}

RandomInt defaultRandom()
{
    return [](int lo, int hi) {
        if (hi <= lo)
            return lo;
        return int(QRandomGenerator::global()->bounded(lo, hi + 1));
    };
}

namespace {

// The narrowest postal code barcode whose bars stay apart: its positions, 1.67 units apart (a
// unit the width over 73.48), are drawn at whole pixels, so they need 2 pixels for a bar of one
// pixel and a gap of one.
constexpr int PostalMinimumWidth = 89;

// A postal code barcode sizes its bars by its width: in a cell narrower than it and its margins,
// it takes the cell's width less the margins at its own height, rather than shrinking in its
// proportions (300 x 20 shrunk to a 30 mm cell would be 7 pixels high). Never narrower than
// its bars need, as far as the cell allows.
QRect postalBarcodeRect(const QRect &wanted, const QSize &cellSize)
{
    const int room = cellSize.width() - 2 * wanted.x();
    const int height = std::clamp(cellSize.height(), 1, wanted.height());
    if (room >= wanted.width())
        return QRect(wanted.topLeft(), QSize(wanted.width(), height));
    if (room >= PostalMinimumWidth)
        return QRect(wanted.topLeft(), QSize(room, height));
    const int width = std::clamp(cellSize.width(), 1, PostalMinimumWidth);
    return QRect(QPoint(std::max(0, (cellSize.width() - width) / 2), wanted.y()),
                 QSize(width, height));
}

} // namespace

QRect immediateRect(ObjectTypeCode code, const QSize &cellSize, const RandomInt &random)
{
    const ObjectKind &kind = objectKind(code);
    if (kind.tool != ToolShape::AtOnce)
        return {};
    const AtOnceSpot &spot = kind.spot;
    // The random steps are drawn one by one, in order: x first, then y.
    const int dx = spot.spreadX.none() ? 0 : random(spot.spreadX.lo, spot.spreadX.hi);
    const int dy = spot.spreadY.none() ? 0 : random(spot.spreadY.lo, spot.spreadY.hi);
    QSize size = kind.defaultSize;
    if (spot.halfCell) {
        size = QSize(std::max(roundHalfEven(cellSize.width() / 2.0), StretchGeometry::MinimumSize),
                     std::max(roundHalfEven(cellSize.height() / 2.0), StretchGeometry::MinimumSize));
    }
    const QRect rect(QPoint(spot.x + dx, spot.y + dy), size);
    if (code == ObjectTypeCode::ZipBarcode)
        return postalBarcodeRect(rect, cellSize);
    return rect;
}

namespace {

// Positions are tried this far apart when looking for a free spot: fine enough to find a gap
// beside an object, coarse enough that a whole cell is a few thousand tries.
constexpr int SearchStep = 4;

bool overlapsAny(const QRect &rect, const std::vector<QRect> &taken)
{
    return std::any_of(taken.begin(), taken.end(),
                       [&rect](const QRect &other) { return rect.intersects(other); });
}

// The positions along one axis: every SearchStep from 0, and the last one that still fits.
std::vector<int> searchPositions(int cellLength, int length)
{
    const int last = std::max(0, cellLength - length);
    std::vector<int> positions;
    for (int p = 0; p < last; p += SearchStep)
        positions.push_back(p);
    positions.push_back(last);
    return positions;
}

bool startsNear(const QPoint &corner, const std::vector<QRect> &taken)
{
    return std::any_of(taken.begin(), taken.end(), [&corner](const QRect &other) {
        const QPoint d = other.topLeft() - corner;
        return std::abs(d.x()) <= CascadeStep / 2 && std::abs(d.y()) <= CascadeStep / 2;
    });
}

bool liesInside(const QPoint &corner, const QSize &size, const QSize &cellSize)
{
    return corner.x() >= 0 && corner.y() >= 0 && corner.x() + size.width() <= cellSize.width()
           && corner.y() + size.height() <= cellSize.height();
}

// wanted lies inside the cell already.
QRect cascade(const QRect &wanted, const QSize &cellSize, const std::vector<QRect> &taken)
{
    QPoint corner = wanted.topLeft();
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (it->intersects(wanted)) {
            corner = it->topLeft() + QPoint(CascadeStep, CascadeStep);
            break;
        }
    }
    // The middle rather than the top-left corner: an object there would hide under the ruler
    // with its grips, on top of what usually starts near the corner.
    const QPoint middle((cellSize.width() - wanted.width()) / 2,
                        (cellSize.height() - wanted.height()) / 2);
    const QPoint step(CascadeStep, CascadeStep);
    bool fromMiddle = false;
    // Bounded: a cell can hold only so many corners one step apart.
    const int tries = std::max(cellSize.width(), cellSize.height()) / CascadeStep + 2;
    for (int i = 0; i < tries; ++i) {
        if (!liesInside(corner, wanted.size(), cellSize)) {
            corner = middle;
            if (fromMiddle)
                break;
            fromMiddle = true;
        }
        if (!startsNear(corner, taken))
            break;
        corner += step;
    }
    if (!liesInside(corner, wanted.size(), cellSize))
        corner = middle;
    return QRect(corner, wanted.size());
}

} // namespace

QRect insideCell(const QRect &wanted, const QSize &cellSize)
{
    const int cellWidth = std::max(cellSize.width(), 1);
    const int cellHeight = std::max(cellSize.height(), 1);
    QSize size(std::max(wanted.width(), 1), std::max(wanted.height(), 1));
    if (size.width() > cellWidth || size.height() > cellHeight) {
        // The side that overflows most is made the cell's; the other follows in proportion,
        // rounded down so that it fits too.
        const qint64 w = size.width();
        const qint64 h = size.height();
        if (w * cellHeight >= h * cellWidth)
            size = QSize(cellWidth, std::max(1, int(h * cellWidth / w)));
        else
            size = QSize(std::max(1, int(w * cellHeight / h)), cellHeight);
    }
    const int x = std::clamp(wanted.x(), 0, cellWidth - size.width());
    const int y = std::clamp(wanted.y(), 0, cellHeight - size.height());
    return QRect(QPoint(x, y), size);
}

QRect freeSpot(const QRect &asked, const QSize &cellSize, const std::vector<QRect> &taken)
{
    const QRect wanted = insideCell(asked, cellSize);
    if (!overlapsAny(wanted, taken))
        return wanted;
    std::optional<QRect> best;
    qint64 bestDistance = 0;
    for (int y : searchPositions(cellSize.height(), wanted.height())) {
        for (int x : searchPositions(cellSize.width(), wanted.width())) {
            const QRect candidate(QPoint(x, y), wanted.size());
            if (overlapsAny(candidate, taken))
                continue;
            const qint64 dx = x - wanted.x();
            const qint64 dy = y - wanted.y();
            const qint64 distance = dx * dx + dy * dy;
            if (!best || distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
    }
    return best ? *best : cascade(wanted, cellSize, taken);
}

QRect freeSpot(const QRect &wanted, const LabelCell &cell)
{
    std::vector<QRect> taken;
    taken.reserve(size_t(cell.objectCount()));
    for (int i = 0; i < cell.objectCount(); ++i)
        taken.push_back(cell.object(i)->bounds());
    return freeSpot(wanted, cell.bounds().size(), taken);
}

std::unique_ptr<LabelObject> createObject(
    ObjectTypeCode code, const QRect &bounds, const PlacementContext &context)
{
    std::unique_ptr<LabelObject> object = quill::createObject(code);
    if (!object)
        return object;
    // Bounds first: a serial number switched to automatic size then fits itself to its text.
    object->setBounds(bounds);
    applyCreationSettings(*object, code, context);
    return object;
}

} // namespace quill::ObjectPlacement
