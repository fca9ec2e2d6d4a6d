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
    setShownValues(mShown.withRecords(labelRecord, barcodeRecord, emptyFieldText));
}

void CellThumbnails::clearFieldValues()
{
    ShownValues values;
    values.serial = mShown.serial;
    setShownValues(values);
}

void CellThumbnails::setShownValues(const ShownValues &values)
{
    if (values == mShown)
        return;
    mShown = values;
    ++mGeneration;
}

QImage CellThumbnails::thumbnail(const LabelDocument &document, int page, int cell,
                                 const QSize &size)
{
    const LabelCell *panel = document.cell(page, cell);
    if (!panel || size.isEmpty() || cell < 1)
        return {};
    if (mEntries.size() < cell)
        mEntries.resize(cell);
    Entry &entry = mEntries[cell - 1];
    CellRevisions revisions = CellRevisions::of(*panel);
    // The page is part of the key: equal fingerprints of two pages' cells would draw the
    // same, but a page change is also when records and sizes tend to change.
    const void *pageKey = document.page(page);
    const InnerCutOutline &outline = document.workLabel().innerCutOutline();
    if (entry.image.isNull() || entry.page != pageKey || entry.generation != mGeneration
        || entry.size != size || entry.revisions != revisions || entry.outline != outline) {
        entry.image = draw(document, page, cell, size, mShown);
        entry.page = pageKey;
        entry.generation = mGeneration;
        entry.size = size;
        entry.revisions = std::move(revisions);
        entry.outline = outline;
        ++mDrawCount;
    }
    return entry.image;
}

QImage CellThumbnails::replica(const LabelDocument &document, int page, int design, int target,
                               const QSize &size, const ShownValues &values)
{
    const LabelCell *panel = document.cell(page, design);
    if (!panel || size.isEmpty() || design < 1 || target < 1)
        return {};
    if (mReplicas.size() < target)
        mReplicas.resize(target);
    Replica &replica = mReplicas[target - 1];
    Entry &entry = replica.drawing;
    CellRevisions revisions = CellRevisions::of(*panel);
    const void *pageKey = document.page(page);
    const InnerCutOutline &outline = document.workLabel().innerCutOutline();
    if (entry.image.isNull() || entry.page != pageKey || replica.design != design
        || entry.size != size || entry.revisions != revisions || entry.outline != outline
        || !(replica.values == values)) {
        entry.image = draw(document, page, design, size, values);
        entry.page = pageKey;
        entry.size = size;
        entry.revisions = std::move(revisions);
        entry.outline = outline;
        replica.design = design;
        replica.values = values;
        ++mDrawCount;
    }
    return entry.image;
}

QImage CellThumbnails::draw(const LabelDocument &document, int page, int cell,
                            const QSize &size, const ShownValues &shown) const
{
    const LabelCell &panel = *document.cell(page, cell);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QSize model = panel.bounds().size();
    if (model.width() < 1 || model.height() < 1)
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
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
        paintWorkLabel(painter, paper, 100);
    }
    // The work area's context at 100 %, the thumbnail's scale being the painter's.
    const PaintContext context = shown.paintContext(100, 96.0 * sx, 96.0 * sy);
    renderCellObjects(painter, panel, context);
    return image;
}

} // namespace quill
