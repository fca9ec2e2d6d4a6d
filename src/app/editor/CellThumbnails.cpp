/*
 * Caches small images of label cells so they are redrawn only when something they show has
 * changed. Cell thumbnails are kept per cell number. They are redrawn when their stale flag is
 * set, or when the cell object, size, inner cut outline or value generation differs. Replicas are
 * images of a design cell drawn into a target slot with values the caller gives. follow() turns
 * document change events into stale flags. setShownValues() bumps mGeneration so every thumbnail
 * redraws when next asked. mDrawCount counts only the real drawings.
 */
#include "CellThumbnails.h"

#include "document/CellRenderer.h"
#include "document/LabelDocument.h"
#include "document/WorkLabelPainter.h"

#include <QPainter>

namespace quill {

void CellThumbnails::setFieldValues(const QHash<QString, QString> &labelRecord,
                                    const QHash<QString, QString> &barcodeRecord,
                                    const QString &emptyFieldText)
{
    // Values equal to the current ones cause no redraw, because setShownValues() compares them
    // first.
    setShownValues(mShown.withRecords(labelRecord, barcodeRecord, emptyFieldText));
}

void CellThumbnails::clearFieldValues()
{
    // Only the serial is carried over; the records and empty-field text go back to their defaults.
    ShownValues values;
    values.serial = mShown.serial;
    setShownValues(values);
}

void CellThumbnails::setShownValues(const ShownValues &values)
{
    // Equal values leave mGeneration alone, so cached thumbnails stay valid.
    if (values == mShown)
        return;
    mShown = values;
    ++mGeneration;
}

QImage CellThumbnails::thumbnail(const LabelDocument &document, int page, int cell,
                                 const QSize &size)
{
    const LabelCell *panel = document.cell(page, cell);
    // Cell numbers start at 1 and map to index cell - 1. A missing cell, an empty size or a number
    // below 1 gives a null image.
    if (!panel || size.isEmpty() || cell < 1)
        return {};
    // New entries start with a null image, so the first request for a cell always draws.
    if (mEntries.size() < cell)
        mEntries.resize(cell);
    Entry &entry = mEntries[cell - 1];
    const InnerCutOutline &outline = document.workLabel().innerCutOutline();
    // For example, a request at 120x75 after one at 80x50 redraws even if nothing else changed.
    if (entry.image.isNull() || entry.stale || entry.cell != panel
        || entry.generation != mGeneration || entry.size != size || entry.outline != outline) {
        entry.image = draw(document, page, cell, size, mShown);
        entry.cell = panel;
        entry.generation = mGeneration;
        entry.size = size;
        entry.stale = false;
        entry.outline = outline;
        ++mDrawCount;
    }
    return entry.image;
}

QImage CellThumbnails::replica(const LabelDocument &document, int page, int design, int target,
                               const QSize &size, const ShownValues &values)
{
    const LabelCell *panel = document.cell(page, design);
    // Replicas are keyed by target slot. Any slot can show any design cell, so the design number
    // is compared too. The caller's values replace mGeneration as the check that the shown data is
    // the same.
    if (!panel || size.isEmpty() || design < 1 || target < 1)
        return {};
    if (mReplicas.size() < target)
        mReplicas.resize(target);
    Replica &replica = mReplicas[target - 1];
    Entry &entry = replica.drawing;
    const InnerCutOutline &outline = document.workLabel().innerCutOutline();
    if (entry.image.isNull() || entry.stale || entry.cell != panel || replica.design != design
        || entry.size != size || entry.outline != outline || !(replica.values == values)) {
        entry.image = draw(document, page, design, size, values);
        entry.cell = panel;
        entry.size = size;
        entry.stale = false;
        entry.outline = outline;
        replica.design = design;
        replica.values = values;
        ++mDrawCount;
    }
    return entry.image;
}

void CellThumbnails::markAllStale()
{
    for (Entry &entry : mEntries)
        entry.stale = true;
    for (Replica &replica : mReplicas)
        replica.drawing.stale = true;
}

void CellThumbnails::follow(const LabelDocument &document, const ChangeEvent &event)
{
    using T = ChangeEvent::Type;
    switch (event.type) {
    case T::ObjectsChanged:
    case T::CellsReplaced: {
        // No objects and no what means the step changed nothing, so every image stays valid.
        if (event.objects.empty() && !event.what)
            return; // a step that changed nothing
        // Master apply fills the other cells; an undone step of the document (pages, master
        // apply) names no objects and may have changed any cell.
        const bool anyCell =
            event.page == 0 || (event.type == T::CellsReplaced && event.objects.empty());
        // Entries are matched to the changed cell by pointer.
        const LabelCell *named = anyCell ? nullptr : document.cell(event.page, event.cell);
        for (Entry &entry : mEntries) {
            if (anyCell || entry.cell == named)
                entry.stale = true;
        }
        // The overview's copies are drawings of a design cell.
        for (Replica &replica : mReplicas) {
            if (anyCell || replica.drawing.cell == named)
                replica.drawing.stale = true;
        }
        return;
    }
    case T::PagesChanged:
    case T::SheetChanged:
    case T::DocumentReplaced:
        markAllStale();
        return;
    default:
        return;
    }
}

QImage CellThumbnails::draw(const LabelDocument &document, int page, int cell,
                            const QSize &size, const ShownValues &shown) const
{
    // Both callers have already checked that the cell exists.
    const LabelCell &panel = *document.cell(page, cell);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QSize model = panel.bounds().size();
    // A cell with no width or height gets a plain white image.
    if (model.width() < 1 || model.height() < 1)
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // For example, a 200x100 cell drawn at 100x50 gives sx = sy = 0.5.
    const double sx = double(size.width()) / model.width();
    const double sy = double(size.height()) / model.height();
    painter.scale(sx, sy);
    if (document.workLabel().innerCutOutline().present) {
        // The work label's own drawing of the outline, on white paper without shadow or grid;
        // the overview draws the cell's edge itself.
        TZR_WorkLabel paper = document.workLabel();
        paper.setShadowFlag(false);
        paper.setGridflag(false);
        paper.setColor(clWhite);
        // The copy's shadow, grid and colour are changed; the document's own work label is not
        // touched.
        paintWorkLabel(painter, paper, 100);
    }
    // The work area's context at 100 %, the thumbnail's scale being the painter's.
    const PaintContext context = shown.paintContext(100, 96.0 * sx, 96.0 * sy);
    renderCellObjects(painter, panel, context);
    return image;
}

} // namespace quill
