/*
 * Draws the label sheet scaled into the widget, with each cell's thumbnail and outline. relayout()
 * recomputes the sheet and cell rectangles when the document is set and when the widget is
 * resized. The document's change notifications feed the thumbnail cache and trigger a repaint.
 * When the current cell's design is repeated across cells at print time, the other cells show a
 * faded copy filled with successive records, plus their record number. A left click emits the
 * 1-based number of the cell under the pointer.
 */
#include "OverviewSheetView.h"

#include "document/DocumentSummary.h"
#include "document/LabelDocument.h"
#include "editing/OverviewPlacement.h"
#include "printing/PrintComposer.h"

#include <QMouseEvent>
#include <QPainter>

namespace quill {

namespace {

constexpr int Margin = 4; // between the widget's edge and the sheet's outline

// The figure of a cell outline for the sheet's shape: squares and circles keep their side
// at the shorter side of the cell, centred.
void drawShape(QPainter &painter, TShapeType shape, const QRect &rect)
{
    // For square and circle shapes the box becomes a centred square. For example, a 40×20 cell
    // with stCircle gets a 20×20 box, and corner is 20/8 = 2.5.
    QRect box = rect;
    if (shape == stSquare || shape == stRoundSquare || shape == stCircle) {
        const int side = qMin(rect.width(), rect.height());
        box = QRect(0, 0, side, side);
        box.moveCenter(rect.center());
    }
    const qreal corner = qMin(box.width(), box.height()) / 8.0;
    switch (shape) {
    case stRoundRect:
    case stRoundSquare:
        painter.drawRoundedRect(box, corner, corner);
        break;
    case stEllipse:
    case stCircle:
        painter.drawEllipse(box);
        break;
    default:
        painter.drawRect(box);
    }
}

} // namespace

OverviewSheetView::OverviewSheetView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LabelBox"));
    setAccessibleName(tr("라벨용지 미리보기"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(120, 120);
}

void OverviewSheetView::setDocument(LabelDocument *document)
{
    // Drops every connection from the previous document, so its changes no longer reach this view.
    if (mDocument)
        disconnect(mDocument, nullptr, this, nullptr);
    mDocument = document;
    // Cached thumbnails belong to the old document, so they are cleared on every switch.
    mThumbnails.clear();
    if (mDocument) {
        connect(mDocument, &LabelDocument::documentChanged, this,
                [this](const ChangeEvent &event) {
                    // Only finished changes are followed; the "about to" half of each notification
                    // is skipped.
                    if (event.isAboutTo())
                        return;
                    mThumbnails.follow(*mDocument, event);
                    update();
                });
    }
    relayout();
}

int OverviewSheetView::cellAt(const QPoint &point) const
{
    // The mouse handler treats a result of 0 as no cell, so cell numbers start at 1.
    return overviewCellAt(mCells, point);
}

void OverviewSheetView::setOthersMarked(bool marked)
{
    // Repaints only when the flag actually changes.
    if (marked == mOthersMarked)
        return;
    mOthersMarked = marked;
    update();
}

void OverviewSheetView::relayout()
{
    mCells.clear();
    mSheet = QRect();
    if (mDocument) {
        const TZR_LabelSize &sheet = mDocument->labelSize();
        // With a 200×150 widget, the box is 192×142.
        const QSize box = size().shrunkBy(QMargins(Margin, Margin, Margin, Margin));
        OverviewLayout layout = layoutOverview(box, sheet);
        // The layout keeps one side of the box; a very wide or tall sheet may then overflow
        // the other, so lay it out again in the part that fits.
        if (layout.boxSize.width() > box.width() || layout.boxSize.height() > box.height()) {
            // For example, a layout of 192×180 in a 192×142 box gives shrink = min(1, 142/180 ≈
            // 0.79), so the layout runs again in about 151×112. qMax(1, …) keeps a zero-sized
            // layout from dividing by zero.
            const double shrink = qMin(double(box.width()) / qMax(1, layout.boxSize.width()),
                                       double(box.height()) / qMax(1, layout.boxSize.height()));
            layout = layoutOverview((QSizeF(box) * shrink).toSize(), sheet);
        }
        // Centred in the widget.
        mSheet = QRect(QPoint(0, 0), layout.boxSize);
        mSheet.moveCenter(rect().center());
        for (const QRect &cell : overviewCellRects(layout, sheet))
            mCells.append(cell.translated(mSheet.topLeft()));
    }
    update();
}

void OverviewSheetView::paintSheet(QPainter &painter)
{
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!mDocument || mSheet.isEmpty())
        return;
    painter.fillRect(mSheet, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the 1-pixel outline inside mSheet.
    painter.drawRect(mSheet.adjusted(0, 0, -1, -1)); // "LabelOutline"
    const int page = mDocument->currentPage();
    const int current = mDocument->currentCell();
    const LabelCell *design = mDocument->currentCellPanel();
    const bool replicated = design && PrintComposer::needsReplication(*design);
    // The tooltip is set only when the replication state flips, not on every paint.
    if (replicated != mReplicated) {
        mReplicated = replicated;
        setToolTip(replicated ? replicatedDesignTip() : QString());
    }
    // The design copy needs the current cell to be a valid index into mCells.
    const bool designShown = replicated && current >= 1 && current <= mCells.size();
    // The record the work area shows: the first cell's copy prints it.
    const qint64 first = mThumbnails.shownValues().serial;
    for (int i = 0; i < mCells.size(); ++i) {
        const QRect &rect = mCells.at(i);
        const QImage image = mThumbnails.thumbnail(*mDocument, page, i + 1, rect.size());
        if (!image.isNull())
            painter.drawImage(rect.topLeft(), image);
        if (replicated) {
            // With a first serial of 5, cell index 2 shows record 7.
            const qint64 record = first + i;
            const std::optional<ShownValues> values = replicaValues(record);
            QImage copy;
            // The current cell gets no faded copy, because its own thumbnail already shows the
            // design.
            if (designShown && values && i + 1 != current)
                copy = mThumbnails.replica(*mDocument, page, current, i + 1,
                                           mCells.at(current - 1).size(), *values);
            // When no values exist for the record, 0 is passed, which suppresses the number.
            paintReplica(painter, rect, values ? record : 0, copy);
        }
        paintCellOutline(painter, rect, i + 1);
    }
}

std::optional<ShownValues> OverviewSheetView::replicaValues(qint64 record) const
{
    const ShownValues &shown = mThumbnails.shownValues();
    // When the shown values come from records and a record source is set, the source decides and
    // may return nothing. Otherwise the shown values are reused with only the serial changed.
    if (shown.hasRecords && mRecordSource)
        return mRecordSource(record);
    ShownValues values = shown;
    values.serial = record;
    return values;
}

QString OverviewSheetView::replicatedDesignTip()
{
    return tr("인쇄하면 모든 칸에 현재 칸의 디자인이 자료를 하나씩 넘기며 인쇄됩니다. "
              "흐린 칸은 작업 영역에 보이는 자료부터 차례로 채운 모습이고, 칸의 숫자는 "
              "그 자료의 번호입니다.");
}

void OverviewSheetView::paintReplica(QPainter &painter, const QRect &rect, qint64 record,
                                     const QImage &design) const
{
    if (!design.isNull()) {
        painter.save();
        // The copy is drawn faint, so it reads as a preview on top of the cell's own thumbnail.
        painter.setOpacity(0.35);
        painter.drawImage(rect, design);
        painter.restore();
    }
    // No record prints there: no number either.
    if (record < 1)
        return;
    QFont font = painter.font();
    // The number's size is a quarter of the cell height, kept between 7 and 14. For example,
    // height 40 gives 10, height 20 gives 7, and height 80 gives 14.
    font.setPixelSize(qBound(7, rect.height() / 4, 14));
    painter.setFont(font);
    painter.setPen(QColor(0, 90, 200));
    painter.drawText(rect.adjusted(2, 1, -3, -1), Qt::AlignRight | Qt::AlignBottom,
                     QString::number(record));
}

void OverviewSheetView::paintCellOutline(QPainter &painter, const QRect &rect, int cell) const
{
    // The current cell gets a 3-pixel red pen, the other cells a 2-pixel red pen while they are
    // marked, and a 1-pixel black pen otherwise.
    const bool current = cell == mDocument->currentCell();
    QPen pen(Qt::black, 1);
    if (current)
        pen = QPen(QColor(255, 0, 0), 3);
    else if (mOthersMarked)
        pen = QPen(QColor(255, 0, 0), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Thick pens stay inside the cell, so neighbours' outlines never cover each other.
    const int inset = pen.width() / 2;
    drawShape(painter, mDocument->labelSize().shape(),
              rect.adjusted(inset, inset, -1 - inset, -1 - inset));
}

void OverviewSheetView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSheet(painter);
}

void OverviewSheetView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The layout depends on the widget's size, so each resize recomputes it.
    relayout();
}

void OverviewSheetView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press outside every cell gives 0 and emits nothing.
    if (const int cell = cellAt(event->position().toPoint()))
        emit cellClicked(cell);
}

} // namespace quill
