// The layout of the in-place text edit box: its lines break where the text box's own layout
// (TextLayout, the one the work area, the preview and the printer draw with) breaks them.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QStringList>

#include <functional>

class QTextBlock;

namespace quill {

// A plain-text document layout for a QTextEdit. Qt's own layout would wrap the typed text with
// the edit box's font at the zoom, in screen metrics, and so break some lines a word earlier or
// later than the box does once typing ends and on paper. Here every paragraph (block) is broken
// into the visual lines that `wrap` gives (their texts, together the whole paragraph, trailing
// spaces kept); the edit box only draws and hit-tests them. Text being composed by an input
// method is part of the paragraph that is broken.
class InPlaceTextLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    using Wrap = std::function<QStringList(const QString &paragraph)>;

    InPlaceTextLayout(QTextDocument *document, Wrap wrap);

    // The visual lines as laid out, paragraph after paragraph.
    QStringList visualLines() const;

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return mSize; }
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // Lays everything out again (the width the wrap follows changed).
    void relayout();

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    qreal layoutBlock(const QTextBlock &block, qreal top, qreal left, qreal width);

    Wrap mWrap;
    QSizeF mSize;
};

} // namespace quill
