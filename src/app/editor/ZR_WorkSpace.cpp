/*
 * Implements the work area, a scroll area showing the current cell at the document's zoom. The
 * content is the cell plus any objects reaching past it; it is centred when it is smaller than the
 * viewport and scrolled when larger. paintArea draws a cached pixmap of the whole content, or
 * renders directly with clipping when that pixmap would be too big, then adds the printable
 * border, the cut marks and the tool's overlay. Changes of the document, zoom or shown values drop
 * the cache and recompute the scroll range, and zoomChanged and cellOriginChanged keep the rulers
 * and zoom box in step. Mouse events become WorkSpacePointer values offered to the tool first, and
 * whatever it declines goes to QAbstractScrollArea.
 */
#include "ZR_WorkSpace.h"

#include "document/CellRenderer.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/WorkLabelPainter.h"
#include "document/ZoomMapping.h"
#include "editing/ZoomList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

namespace quill {

namespace {

// Room left beyond the cell's shadow (and beyond objects placed past the cell), so that the
// edge of what is shown never sits flush against the scroll bars.
constexpr int ContentMargin = ZoomList::FitMargin;
// Above this many device pixels the cell is drawn directly instead of into a cached image,
// so that a big sheet at a high zoom never holds hundreds of megabytes.
constexpr qint64 MaxCachedPixels = 16LL * 1024 * 1024;

} // namespace

TZR_WorkSpace::TZR_WorkSpace(QWidget *parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("WorkSpace"));
    setAccessibleName(tr("작업 영역"));
    setFrameShape(QFrame::NoFrame);
    // Tracking lets mouseMoveEvent arrive without a button held, so pointerMoved can feed the
    // rulers. The background is not auto-filled because paintArea fills the exposed rectangle
    // itself.
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

TZR_WorkSpace::~TZR_WorkSpace() = default;

void TZR_WorkSpace::setDocument(LabelDocument *document)
{
    if (mDocument == document)
        return;
    // Drops every connection from the old document to this view, the lambdas included.
    if (mDocument)
        disconnect(mDocument, nullptr, this, nullptr);
    mDocument = document;
    if (mDocument) {
        connect(mDocument, &LabelDocument::documentChanged, this,
                [this](const ChangeEvent &event) {
                    // Announcements of a change still to come are skipped; the redraw follows once
                    // the change is done.
                    if (!event.isAboutTo())
                        documentChanged();
                });
        connect(mDocument, &LabelDocument::changed, this, &TZR_WorkSpace::documentChanged);
        connect(mDocument, &QObject::destroyed, this, [this] {
            // Drops the cached drawing of the vanished document and repaints the area.
            invalidate();
            viewport()->update();
        });
    }
    // Runs even for nullptr, so the cache, the scroll range and the origin are reset for an empty
    // area.
    documentChanged();
}

LabelDocument *TZR_WorkSpace::document() const
{
    return mDocument;
}

int TZR_WorkSpace::zoom() const
{
    // A stored zoom of 0 reads as 1, so the divisions by zoom() in mapToCell never divide by zero.
    return mDocument ? qMax(1, int(mDocument->workLabel().zoomPercent())) : 100;
}

bool TZR_WorkSpace::setZoom(int zoom)
{
    if (!mDocument || zoom < ZoomList::MinZoom || zoom > ZoomList::MaxZoom)
        return false;
    // Cleared before the same-zoom check, so any call leaves fitting mode; fitToArea sets it again
    // afterwards.
    mFitting = false; // a zoom chosen stays when the area changes size
    if (zoom == this->zoom())
        return true;
    mDocument->workLabel().setZoomPercent(quint16(zoom));
    // Recording the zoom here lets documentChanged report as new only the zooms that were not set
    // here.
    mShownZoom = zoom;
    invalidate();
    // The range is recomputed first, so that setting the scroll bars to 0 falls inside the new
    // range.
    updateScrollRange();
    // A new zoom starts at the cell's top-left corner.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit zoomChanged(zoom);
    emit cellOriginChanged(cellOrigin());
    return true;
}

bool TZR_WorkSpace::fitToArea()
{
    // setZoom clears mFitting, so the flag is set only after the zoom succeeds; this fails without
    // a document or when the fitting zoom is outside the allowed range.
    if (!setZoom(fittingZoom()))
        return false;
    mFitting = true;
    return true;
}

int TZR_WorkSpace::fittingZoom() const
{
    if (!mDocument)
        return ZoomList::ActualSize;
    const TZR_WorkLabel &workLabel = mDocument->workLabel();
    // The label size times ScreenPixelsPerInch gives the cell's size in screen pixels at 100 %.
    const QSizeF cellAt100 = QSizeF(workLabel.labelSize().width(), workLabel.labelSize().height())
        * TZR_LabelSize::ScreenPixelsPerInch;
    // The whole area, as it is once the fitted cell needs no scroll bars.
    return ZoomList::fitZoom(cellAt100, maximumViewportSize(), workLabel.shadowFlag());
}

bool TZR_WorkSpace::isGridVisible() const
{
    return mDocument && mDocument->workLabel().gridflag();
}

void TZR_WorkSpace::setFieldValues(const QHash<QString, QString> &labelRecord,
                                   const QHash<QString, QString> &barcodeRecord,
                                   const QString &emptyFieldText)
{
    // Routed through setShownValues, so a result equal to the current values keeps the cache.
    setShownValues(mShown.withRecords(labelRecord, barcodeRecord, emptyFieldText));
}

void TZR_WorkSpace::clearFieldValues()
{
    // Every shown value returns to its default except the serial, which is carried over.
    ShownValues values;
    values.serial = mShown.serial;
    setShownValues(values);
}

void TZR_WorkSpace::setShownSerial(qint64 serial)
{
    ShownValues values = mShown;
    values.serial = serial;
    setShownValues(values);
}

void TZR_WorkSpace::setShownValues(const ShownValues &values)
{
    // Equal values keep the cached drawing instead of forcing a redraw.
    if (values == mShown)
        return;
    mShown = values;
    invalidate();
    viewport()->update();
}

PaintContext TZR_WorkSpace::paintContext() const
{
    // Both resolutions are 96 scaled by the zoom: 150 % gives 144.
    return mShown.paintContext(zoom(), 96.0 * zoom() / 100.0, 96.0 * zoom() / 100.0);
}

QPoint TZR_WorkSpace::cellOrigin() const
{
    // The offset minus the scroll positions: centred x 150 scrolled by 0 gives 150, and an
    // unscrolled large cell starts at 0.
    return centringOffset() - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// A cell smaller than the area (with the room kept beyond it) sits in the middle of the area,
// as a fitted one does, rather than in its top-left corner; a larger one scrolls from the edge.
QPoint TZR_WorkSpace::centringOffset() const
{
    if (!mDocument)
        return {};
    const QSize content = contentSize();
    const QSize area = viewport()->size();
    // Example: an area 800 wide and content 500 wide give (800 - 500) / 2 = 150 when 500 +
    // ContentMargin fits in 800; otherwise 0, and the scroll bar covers the rest.
    const auto centre = [](int room, int used) {
        return used + ContentMargin <= room ? (room - used) / 2 : 0;
    };
    return QPoint(centre(area.width(), content.width()), centre(area.height(), content.height()));
}

QPointF TZR_WorkSpace::mapToCell(const QPointF &viewportPosition) const
{
    // Example: at zoom 200 with origin (150, 40), viewport point (350, 140) maps to cell point
    // (100, 50).
    return (viewportPosition - QPointF(cellOrigin())) * 100.0 / zoom();
}

QPointF TZR_WorkSpace::mapFromCell(const QPointF &cellPosition) const
{
    return cellPosition * zoom() / 100.0 + QPointF(cellOrigin());
}

QRect TZR_WorkSpace::mapRectFromCell(const QRect &model) const
{
    return ZoomMapping::toScreen(model, zoom()).translated(cellOrigin());
}

QRect TZR_WorkSpace::mapBoxFromCell(const QRect &model) const
{
    const double scale = zoom() / 100.0;
    return deviceBox(QTransform::fromScale(scale, scale), model).translated(cellOrigin());
}

void TZR_WorkSpace::setTool(WorkSpaceTool *tool)
{
    mTool = tool;
    viewport()->update();
}

QSize TZR_WorkSpace::contentSize() const
{
    if (!mDocument)
        return {};
    // The size only grows to the right and bottom edges of objects; QRect::right() is inclusive,
    // hence the + 1. Objects at negative coordinates add nothing on the left or top.
    QSize size = workLabelScreenSize(mDocument->workLabel(), zoom());
    if (const LabelCell *cell = mDocument->currentCellPanel()) {
        for (const auto &object : cell->objects()) {
            const QRect box = ZoomMapping::toScreen(object->bounds(), zoom());
            size = size.expandedTo(QSize(box.right() + 1, box.bottom() + 1));
        }
    }
    return size;
}

void TZR_WorkSpace::paintArea(QPainter &painter, const QRect &exposed)
{
    // The viewport does not fill itself, so the exposed part is first painted in the window
    // colour.
    painter.fillRect(exposed, palette().color(QPalette::Window));
    // Without a document or a current cell only the plain background is drawn.
    if (!mDocument || !mDocument->currentCellPanel())
        return;
    if (const QPixmap *pixmap = cellPixmap())
        painter.drawPixmap(cellOrigin(), *pixmap);
    else
        renderDirect(painter, exposed);
    // The border and the cut marks go over the cell, and the tool's overlay goes last; save and
    // restore keep the tool's painter changes from outlasting its call.
    paintPrintableBorder(painter);
    paintCutMarks(painter);
    if (mTool) {
        painter.save();
        mTool->paintOverlay(painter, *this);
        painter.restore();
    }
}

const QPixmap *TZR_WorkSpace::cellPixmap()
{
    const QSize size = contentSize();
    const qreal ratio = devicePixelRatioF();
    // Counted in device pixels: a 4096 x 4096 content at ratio 1 is exactly MaxCachedPixels and
    // still cached, while one pixel more in either direction is drawn directly.
    if (qint64(size.width() * ratio) * qint64(size.height() * ratio) > MaxCachedPixels)
        return nullptr;
    // Kept until a change of the document (see setDocument()) or of the view drops it.
    if (!mCacheValid) {
        // Built at the current content size, so any change of size or zoom has to go through
        // invalidate() first.
        mCache = renderPixmap(size);
        mCacheValid = true;
    }
    return &mCache;
}

QPixmap TZR_WorkSpace::renderPixmap(const QSize &size)
{
    const qreal ratio = devicePixelRatioF();
    // The image is at least 1 x 1 so that empty content still yields a valid image; it is sized in
    // device pixels, and the ratio lets the painter work in logical pixels.
    QImage image((QSizeF(size.expandedTo(QSize(1, 1))) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The zoom scale lets renderCell paint in model pixels at 100 %, with the cell at the image's
    // (0, 0), which paintArea places at cellOrigin().
    painter.scale(zoom() / 100.0, zoom() / 100.0);
    QList<const LabelObject *> cut;
    PaintContext context = paintContext();
    context.cutTexts = &cut;
    renderCell(painter, *mDocument, 0, 0, context, true);
    painter.end();
    // Called after painting ends, when the list is complete; since paintArea asks for the pixmap
    // before paintCutMarks, the marks follow this drawing.
    noteCutTexts(cut);
    return QPixmap::fromImage(std::move(image));
}

void TZR_WorkSpace::noteCutTexts(const QList<const LabelObject *> &cut)
{
    // The lists are compared in order, so the same objects found in another order still count as a
    // change and emit.
    if (cut == mCutTexts)
        return;
    mCutTexts = cut;
    emit cutTextsChanged();
}

void TZR_WorkSpace::setPrintableBorder(const std::optional<QMarginsF> &unprintableMm)
{
    // An unchanged border causes no repaint.
    if (unprintableMm == mPrintableBorder)
        return;
    mPrintableBorder = unprintableMm;
    viewport()->update();
}

QColor TZR_WorkSpace::printableBorderShade()
{
    return QColor(80, 80, 160, 70);
}

void TZR_WorkSpace::paintPrintableBorder(QPainter &painter) const
{
    if (!mPrintableBorder || !mDocument)
        return;
    const TZR_LabelSize &sheet = mDocument->labelSize();
    // The sheet's sizes are in millimetres or in inches; this factor brings both to millimetres.
    const double mmPerUnit
        = sheet.measureUnit() == muMillimeters ? 1.0 : TZR_LabelSize::MillimetresPerInch;
    // The printable area of the page, then on the first cell (a roll's one label a page).
    const QRectF page(0.0, 0.0, sheet.pageWidth() * mmPerUnit, sheet.pageHeight() * mmPerUnit);
    const QPointF cellAt = sheet.cellOrigin(0, 0) * mmPerUnit;
    // The printable rectangle in millimetres, measured from the first cell's top-left corner.
    const QRectF printable = page.marginsRemoved(*mPrintableBorder).translated(-cellAt);
    // Converts millimetres to viewport pixels at the zoom, so at 200 % a millimetre spans twice
    // the pixels it does at 100 %.
    const double scale = TZR_LabelSize::ScreenPixelsPerInch / TZR_LabelSize::MillimetresPerInch
        * zoom() / 100.0;
    const QRectF cell(QPointF(cellOrigin()),
                      QSizeF(sheet.cellScreenWidth(zoom()), sheet.cellScreenHeight(zoom())));
    const QRectF inside(cell.topLeft() + printable.topLeft() * scale, printable.size() * scale);
    // Shades the cell minus its printable part: a printable area covering the whole cell shades
    // nothing, and one lying outside the cell shades all of it.
    QPainterPath shade;
    shade.addRect(cell);
    QPainterPath open;
    open.addRect(inside.intersected(cell));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(shade.subtracted(open), printableBorderShade());
    painter.restore();
}

void TZR_WorkSpace::paintCutMarks(QPainter &painter) const
{
    const LabelCell *cell = mDocument ? mDocument->currentCellPanel() : nullptr;
    if (!cell || mCutTexts.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto &object : cell->objects()) {
        // Only objects still in the cell: the list is of the last drawing.
        if (!mCutTexts.contains(object.get()))
            continue;
        const QRect box = mapBoxFromCell(object->bounds());
        // A red corner like a folded page, sized for the eye and not the zoom: the text goes on
        // past the box.
        const int s = qBound(4, qMin(box.width(), box.height()) / 2, 10);
        const QPoint corner = box.bottomRight();
        // A right triangle with its right angle at the box's bottom-right corner and both legs s
        // long.
        const QPoint triangle[] = {corner, corner - QPoint(s, 0), corner - QPoint(0, s)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawPolygon(triangle, 3);
    }
    painter.restore();
}

void TZR_WorkSpace::renderDirect(QPainter &painter, const QRect &exposed)
{
    painter.save();
    painter.setClipRect(exposed);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Translating before scaling puts model point (0, 0) at cellOrigin() in viewport pixels.
    painter.translate(cellOrigin());
    painter.scale(zoom() / 100.0, zoom() / 100.0);
    QList<const LabelObject *> cut;
    PaintContext context = paintContext();
    context.cutTexts = &cut;
    renderCell(painter, *mDocument, 0, 0, context, true);
    painter.restore();
    // Every object is drawn (the clip only hides), so the list is whole.
    noteCutTexts(cut);
}

void TZR_WorkSpace::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    // All drawing is shared with paintArea, which can also be called with another painter.
    paintArea(painter, event->rect());
}

void TZR_WorkSpace::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A fitted cell keeps filling the area as the window is maximised or resized.
    if (mFitting && mDocument && fittingZoom() != zoom())
        fitToArea();
    // The range is always recomputed, since it depends on the viewport's size.
    updateScrollRange();
    // The centred cell moves with the area's size: the rulers follow it.
    if (cellOrigin() != mLastOrigin) {
        // cellOriginChanged is sent only when the origin has actually moved, tracked through
        // mLastOrigin.
        mLastOrigin = cellOrigin();
        emit cellOriginChanged(mLastOrigin);
    }
}

void TZR_WorkSpace::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
    emit cellOriginChanged(cellOrigin());
}

void TZR_WorkSpace::documentChanged()
{
    invalidate();
    if (mDocument && zoom() != mShownZoom) {
        mFitting = false; // zoomed by other means than setZoom
        mShownZoom = zoom();
        // The zoom box and the rulers follow a zoom that arrived with the document.
        emit zoomChanged(mShownZoom);
    }
    updateScrollRange();
    viewport()->update();
    // Compared with the last origin sent before it is stored, so an unchanged origin emits
    // nothing.
    if (cellOrigin() != mLastOrigin)
        emit cellOriginChanged(cellOrigin());
    mLastOrigin = cellOrigin();
}

void TZR_WorkSpace::invalidate()
{
    mCacheValid = false;
    mCache = QPixmap();
}

void TZR_WorkSpace::updateScrollRange()
{
    // The room is added only on the right and bottom, so scrolling to the end leaves ContentMargin
    // pixels past the content; a content of 1200 plus room in an area of 800 scrolls over the
    // difference.
    const QSize content = contentSize().grownBy(
        mDocument ? QMargins(0, 0, ContentMargin, ContentMargin) : QMargins());
    const QSize area = viewport()->size();
    horizontalScrollBar()->setRange(0, qMax(0, content.width() - area.width()));
    verticalScrollBar()->setRange(0, qMax(0, content.height() - area.height()));
    // One page step scrolls by one viewport's size.
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
}

WorkSpacePointer TZR_WorkSpace::pointerOf(const QMouseEvent *event) const
{
    WorkSpacePointer pointer;
    pointer.viewport = event->position().toPoint();
    // The cell position is mapped from the unrounded position; only the viewport point is rounded.
    pointer.cell = mapToCell(event->position());
    pointer.button = event->button();
    pointer.buttons = event->buttons();
    pointer.modifiers = event->modifiers();
    return pointer;
}

void TZR_WorkSpace::mousePressEvent(QMouseEvent *event)
{
    // The tool is asked only with a document present; when it returns false, or there is no tool,
    // the base class handles the press.
    if (!(mTool && mDocument && mTool->pointerPressed(*this, pointerOf(event))))
        QAbstractScrollArea::mousePressEvent(event);
}

void TZR_WorkSpace::mouseMoveEvent(QMouseEvent *event)
{
    const WorkSpacePointer pointer = pointerOf(event);
    // Sent for every move over a document, whether or not the tool takes the move.
    if (mDocument)
        emit pointerMoved(pointer.cell);
    if (!(mTool && mDocument && mTool->pointerMoved(*this, pointer)))
        QAbstractScrollArea::mouseMoveEvent(event);
}

void TZR_WorkSpace::mouseReleaseEvent(QMouseEvent *event)
{
    if (!(mTool && mDocument && mTool->pointerReleased(*this, pointerOf(event))))
        QAbstractScrollArea::mouseReleaseEvent(event);
}

void TZR_WorkSpace::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!(mTool && mDocument && mTool->pointerDoubleClicked(*this, pointerOf(event))))
        QAbstractScrollArea::mouseDoubleClickEvent(event);
}

bool TZR_WorkSpace::viewportEvent(QEvent *event)
{
    // Leave on the viewport becomes pointerLeft, so the rulers clear their pointer marks.
    if (event->type() == QEvent::Leave)
        emit pointerLeft();
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace quill
