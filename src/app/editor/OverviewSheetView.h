// The overview window's miniature sheet: every cell of the current page as a thumbnail in
// its place on the sheet, the current cell outlined in red; a click picks a cell.
#pragma once

#include "CellThumbnails.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

namespace quill {

class LabelDocument;

class OverviewSheetView : public QWidget {
    Q_OBJECT
public:
    explicit OverviewSheetView(QWidget *parent = nullptr);

    // The document shown (not owned); nullptr shows nothing.
    void setDocument(LabelDocument *document);
    CellThumbnails &thumbnails() { return mThumbnails; }
    // The values of record n (from 1) of the document's lists, as the work area would show
    // them; nothing past the lists' last record. Without a source (or without records shown)
    // the faint copies show the work area's record with the serial of their own record.
    using RecordSource = std::function<std::optional<ShownValues>(qint64 record)>;
    void setRecordSource(RecordSource source) { mRecordSource = std::move(source); }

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
    // puts there: a faint copy of that design filled with the record it prints and that
    // record's number, counted from the record the work area shows (cell n: that record
    // + n - 1; a cell past the lists' last record shows no copy).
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
    void paintReplica(QPainter &painter, const QRect &rect, qint64 record,
                      const QImage &design) const;
    // The values the copy of record shows; nothing when the lists end before it.
    std::optional<ShownValues> replicaValues(qint64 record) const;

    QPointer<LabelDocument> mDocument;
    RecordSource mRecordSource;
    CellThumbnails mThumbnails;
    QRect mSheet;
    QList<QRect> mCells;
    bool mOthersMarked = false;
    bool mReplicated = false;
};

} // namespace quill
