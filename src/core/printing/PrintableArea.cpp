/*
 * Measures where each object leaves ink by drawing it onto a 300 dpi raster and taking the
 * bounding box of the inked dots. Those boxes are then placed on the page at their cell's origin
 * plus the print offsets and compared with the page less its unprintable margins.
 * inkOutsidePrintableArea collects one InkOutside for each object that overruns, either for the
 * replicated current cell at every cell position or for each page's own cells. The two message
 * builders turn that list into English or translated text through namedLines, naming at most
 * NamedAtMost objects and the worst edge of each.
 */
#include "PrintableArea.h"

#include "CellPrinter.h"
#include "document/LabelDocument.h"
#include "document/LabelObject.h"
#include "document/LabelPage.h"
#include "document/ObjectKinds.h"
#include "document/ZR_LabelSize.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>

namespace quill {

namespace {

// The raster the ink is measured on: 300 dpi, finer than any label printer's head.
constexpr double InkDpi = 300.0;
// About 11.81 dots per millimetre, the factor between raster dots and mm.
constexpr double DotsPerMm = InkDpi / 25.4;
// How many objects a message names before it only counts the rest.
constexpr int NamedAtMost = 3;

// A dot that prints: not transparent, not paper white (a white fill leaves no ink).
bool inked(QRgb pixel)
{
    // Alpha must be above 24 and at least one channel below 240, so faint antialiased or
    // near-white edge pixels do not count as ink.
    return qAlpha(pixel) > 24 && (qRed(pixel) < 240 || qGreen(pixel) < 240 || qBlue(pixel) < 240);
}

QRect inkedDots(const QImage &image)
{
    // The bounds start inverted, so the first inked pixel sets all four. If no pixel is inked,
    // right stays -1.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Reading the line as QRgb assumes 32-bit pixels, which the ARGB32 image from objectInkMm
        // has.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!inked(line[x]))
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // A QRect built from two corner points includes both, so its width is right - left + 1 dots.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QMarginsF beyond(const QRectF &ink, const QRectF &area)
{
    // Overruns of InkTolerance or less count as zero. For example, ink 0.1 mm past the left edge
    // gives 0 there.
    const auto over = [](double d) { return d > InkTolerance ? d : 0.0; };
    return QMarginsF(over(area.left() - ink.left()), over(area.top() - ink.top()),
                     over(ink.right() - area.right()), over(ink.bottom() - area.bottom()));
}

bool isNull(const QMarginsF &m)
{
    // beyond never yields a negative value, so this is true only when no edge overruns.
    return m.left() <= 0.0 && m.top() <= 0.0 && m.right() <= 0.0 && m.bottom() <= 0.0;
}

QString mm(double v)
{
    return QString::number(v, 'f', 1);
}

// The largest overrun and its edge's name.
struct Worst {
    double by = 0.0;
    int edge = 0; // 0 left, 1 top, 2 right, 3 bottom
};

Worst worstEdge(const QMarginsF &over)
{
    const double values[] = {over.left(), over.top(), over.right(), over.bottom()};
    Worst w;
    for (int i = 0; i < 4; ++i)
        if (values[i] > w.by)
            w = {values[i], i};
    return w;
}

double marginAt(const QMarginsF &m, int edge)
{
    const double values[] = {m.left(), m.top(), m.right(), m.bottom()};
    // edge must be 0 to 3, as worstEdge returns.
    return values[edge];
}

} // namespace

QRectF objectInkMm(const LabelObject &object, double cellWidthMm, double cellHeightMm)
{
    CellPlacement cell;
    // The cell is measured in raster dots. kx and ky scale the object's bounds from 96 per inch to
    // the raster's 300.
    cell.rect = QRectF(0.0, 0.0, cellWidthMm * DotsPerMm, cellHeightMm * DotsPerMm);
    cell.kx = cell.ky = InkDpi / 96.0;
    // Intersecting with the cell clips the measured ink to the cell; a box wholly outside the cell
    // leaves no ink.
    const QRect box = objectDeviceRect(cell, object.bounds()) & cell.rect.toAlignedRect();
    if (box.isEmpty())
        return {};
    QRect dots = box;
    if (!isFieldBound(object)) {
        QImage image(box.size(), QImage::Format_ARGB32);
        // A transparent fill keeps the undrawn dots uninked.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Shifting by the box's corner draws the box at the image's origin; the found dots are
        // shifted back afterwards.
        painter.translate(-box.topLeft());
        PaintContext context;
        context.target = PaintContext::Target::Printer;
        context.dpiX = context.dpiY = InkDpi;
        drawObjectInCell(painter, object, cell, context);
        painter.end();
        dots = inkedDots(image);
        if (dots.isNull())
            return {};
        dots.translate(box.topLeft());
    }
    // Dots are converted to mm. For example, x = 118 and width = 236 dots give 10 mm and 20 mm.
    return QRectF(dots.x() / DotsPerMm, dots.y() / DotsPerMm, (dots.width()) / DotsPerMm,
                  dots.height() / DotsPerMm);
}

QList<InkOutside> inkOutsidePrintableArea(const LabelDocument &document,
                                          const QMarginsF &unprintable, bool replicated)
{
    QList<InkOutside> found;
    const TZR_LabelSize &sheet = document.labelSize();
    // Millimetres stay as they are; any other unit is taken to be inches and multiplied by 25.4.
    const double unit = sheet.measureUnit() == muMillimeters ? 1.0 : 25.4;
    const QRectF area = QRectF(0.0, 0.0, sheet.pageWidth() * unit, sheet.pageHeight() * unit)
                            .marginsRemoved(unprintable);
    const QPointF offsets(document.workLabel().leftMargin(), document.workLabel().topMargin());
    const double cellWidth = sheet.width() * unit;
    const double cellHeight = sheet.height() * unit;
    const auto check = [&](const LabelCell &design, int page, int cellNumber) {
        // A cell number that the sheet cannot place is skipped.
        const std::optional<CellPosition> at = sheet.cellPosition(cellNumber);
        if (!at)
            return;
        const QPointF origin = sheet.cellOrigin(at->row, at->column) * unit + offsets;
        int position = 0;
        for (const std::unique_ptr<LabelObject> &object : design.objects()) {
            // position counts every object, including those that leave no ink, so the numbers
            // follow the cell's own order.
            ++position;
            const QRectF ink = objectInkMm(*object, cellWidth, cellHeight);
            if (ink.isEmpty())
                continue;
            const QRectF placed = ink.translated(origin);
            const QMarginsF over = beyond(placed, area);
            if (!isNull(over))
                found.append({page, cellNumber, position, object->className(),
                              kindCaption(objectKind(*object)), placed, over});
        }
    };
    // In the replicated case, the current cell is checked at each of the page's cell positions,
    // with page 0. With no current cell, the list stays empty.
    if (replicated) {
        if (const LabelCell *design = document.currentCellPanel())
            for (int c = 1; c <= document.cellsPerPage(); ++c)
                check(*design, 0, c);
        // A roll's one label a page: the same design on every label.
        if (document.cellsPerPage() == 1)
            for (InkOutside &f : found)
                f.cell = 0;
        return found;
    }
    for (int p = 1; p <= document.pageCount(); ++p) {
        const LabelPage *page = document.page(p);
        for (int c = 1; page && c <= page->cellCount(); ++c)
            check(*page->cell(c), p, c);
    }
    return found;
}

namespace {

// One line for each object found, at most NamedAtMost of them, then one saying how many more.
QStringList namedLines(const QList<InkOutside> &found,
                       const std::function<QString(const InkOutside &, const Worst &)> &line,
                       const std::function<QString(qsizetype more)> &more)
{
    QStringList lines;
    for (const InkOutside &f : found) {
        // Once NamedAtMost lines are written and another object remains, one line counts the rest.
        // For example, 5 found gives 3 named lines and "2 more". Exactly 3 found gives no count
        // line.
        if (lines.size() == NamedAtMost) {
            lines << more(found.size() - NamedAtMost);
            break;
        }
        lines << line(f, worstEdge(f.over));
    }
    return lines;
}

} // namespace

QString plainInkOutsideWarning(const QList<InkOutside> &found, const QMarginsF &unprintable)
{
    static const char *const edges[] = {"left", "top", "right", "bottom"};
    const auto line = [&](const InkOutside &f, const Worst &w) {
        // A cell of 0 means every label, and a page of 0 means the label's place on every sheet;
        // otherwise the page and label are named.
        const QString label = f.cell == 0 ? QStringLiteral("every label")
            : f.page == 0 ? QStringLiteral("label %1 of every sheet").arg(f.cell)
                                          : QStringLiteral("label %1 of page %2").arg(f.cell).arg(f.page);
        return QStringLiteral("object %1 (%2) of %3 reaches %4 mm beyond the printable area at "
                              "the %5 edge (the printer leaves %6 mm there unprinted)")
            .arg(f.object)
            .arg(f.className, label, mm(w.by), QLatin1String(edges[w.edge]),
                 mm(marginAt(unprintable, w.edge)));
    };
    const auto more = [](qsizetype n) {
        return QStringLiteral("and %1 more object(s) beyond it").arg(n);
    };
    return namedLines(found, line, more).join(QStringLiteral("; "));
}

QString koreanInkOutsideQuestion(const QList<InkOutside> &found, const QMarginsF &unprintable)
{
    // The edge names are only marked for translation here; translate() looks them up when a line
    // is built.
    static const char *const edges[] = {QT_TRANSLATE_NOOP("PrintableArea", "왼쪽"),
        QT_TRANSLATE_NOOP("PrintableArea", "위쪽"), QT_TRANSLATE_NOOP("PrintableArea", "오른쪽"),
        QT_TRANSLATE_NOOP("PrintableArea", "아래쪽")};
    const auto line = [&](const InkOutside &f, const Worst &w) {
        const QString label = f.cell == 0
            ? QCoreApplication::translate("PrintableArea", "모든 라벨")
            : f.page == 0
            ? QCoreApplication::translate("PrintableArea", "모든 용지의 %1번 라벨").arg(f.cell)
            : QCoreApplication::translate("PrintableArea", "%1쪽 %2번 라벨")
                  .arg(f.page)
                  .arg(f.cell);
        return QCoreApplication::translate("PrintableArea",
            "%1의 %2번째 개체(%3): %4 가장자리에서 %5 mm 벗어남 (인쇄되지 "
            "않는 여백 %6 mm)")
            .arg(label)
            .arg(f.object)
            .arg(f.caption, QCoreApplication::translate("PrintableArea", edges[w.edge]), mm(w.by),
                mm(marginAt(unprintable, w.edge)));
    };
    const auto more = [](qsizetype n) {
        // %n selects the plural form for the count n.
        return QCoreApplication::translate("PrintableArea", "그 밖에 %n개 개체", nullptr, int(n));
    };
    return QCoreApplication::translate("PrintableArea",
        "다음 개체가 프린터의 인쇄 가능 영역을 벗어나 일부가 인쇄되지 않습니다.\n%1\n"
        "그래도 인쇄하시겠습니까?")
        .arg(namedLines(found, line, more).join(u'\n'));
}

} // namespace quill
