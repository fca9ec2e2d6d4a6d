// The overview window's miniature sheet: every cell of the current page as a thumbnail in
// its place on the sheet, the current cell outlined in red; a click picks a cell.
#pragma once

#include "CellThumbnails.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace quill {

class LabelDocument;

class OverviewSheetView : public QWidget {
    Q_OBJECT
public:
    explicit OverviewSheetView(QWidget *parent = nullptr);

    // The document shown (not owned); nullptr shows nothing.
    void setDocument(LabelDocument *document);
    CellThumbnails &thumbnails() { return mThumbnails; }

    // The sheet's outline and cell n's rectangle (at n - 1) in widget pixels, as laid out for
    // the widget's current size.
    QRect sheetRect() const { return mSheet; }
    const QList<QRect> &cellRects() const { return mCells; }
    // Cell number at a widget point, 0 for none.
    int cellAt(const QPoint &point) const;

    // Marks every cell but the current one with a red outline (the question of "apply to
    // all" shows where the objects will go), or removes the marks.
    void setOthersMarked(bool marked);

    // Lays the sheet out again (after the sheet or the widget's size changed) and repaints.
    void relayout();
    // Draws the sheet (the paint event's work). While the current cell's design prints
    // replicated (a field, serial number or placeholder in it), every cell shows what printing
    // puts there: a faint copy of that design and the number of the record it prints on the
    // first sheet.
    void paintSheet(QPainter &painter);
    // True when the last painting showed the replicated design.
    bool showsReplicatedDesign() const { return mReplicated; }
    // The view's tool tip while it shows the replicated design.
    static QString replicatedDesignTip();

    QSize sizeHint() const override { return {300, 300}; }

signals:
    void cellClicked(int cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void paintCellOutline(QPainter &painter, const QRect &rect, int cell) const;
    void paintReplica(QPainter &painter, const QRect &rect, int cell, const QImage &design) const;

    QPointer<LabelDocument> mDocument;
    CellThumbnails mThumbnails;
    QRect mSheet;
    QList<QRect> mCells;
    bool mOthersMarked = false;
    bool mReplicated = false;
};

} // namespace quill
