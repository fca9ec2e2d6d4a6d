#include "InPlaceTextLayout.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>

namespace quill {

namespace {

// The paragraph as the user sees it: with the text an input method is composing.
QString shownText(const QTextBlock &block)
{
    QString text = block.text();
    const QTextLayout *layout = block.layout();
    if (layout && !layout->preeditAreaText().isEmpty())
        text.insert(layout->preeditAreaPosition(), layout->preeditAreaText());
    return text;
}

// A position in the laid-out text (composed text included) back in the block's own text.
int blockPosition(const QTextLayout &layout, int position)
{
    const QString preedit = layout.preeditAreaText();
    const int at = layout.preeditAreaPosition();
    if (preedit.isEmpty() || position <= at)
        return position;
    return std::max(at, position - int(preedit.size()));
}

// Wider than any edit box: lines end where they are told to, never for want of room.
constexpr qreal UnlimitedWidth = 1e6;

// Lays one line out to end at `end` (a position in the laid-out text). Qt counts a line's
// length in glyphs, not characters (a ligature is one glyph for two or three letters), so the
// count is searched for; a line whose end falls inside a ligature takes the whole ligature.
void fillLineTo(QTextLine &line, int end)
{
    const auto reached = [&line] { return line.textStart() + line.textLength(); };
    int glyphs = std::max(1, end - line.textStart());
    line.setNumColumns(glyphs, UnlimitedWidth);
    while (reached() > end && glyphs > 1)
        line.setNumColumns(--glyphs, UnlimitedWidth);
    // A script may also take more glyphs than letters; not without bound.
    const int most = 2 * (end - line.textStart()) + 2;
    while (reached() < end && glyphs < most)
        line.setNumColumns(++glyphs, UnlimitedWidth);
}

} // namespace

InPlaceTextLayout::InPlaceTextLayout(QTextDocument *document, Wrap wrap)
    : QAbstractTextDocumentLayout(document), mWrap(std::move(wrap))
{
}

qreal InPlaceTextLayout::layoutBlock(const QTextBlock &block, qreal top, qreal left, qreal width)
{
    QTextLayout *layout = block.layout();
    QTextOption option = document()->defaultTextOption();
    const Qt::Alignment alignment = option.alignment();
    // Qt never chooses a break here: every line is given its length, with a width nothing
    // overflows, and aligned below.
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(block.textDirection());
    layout->setTextOption(option);
    layout->setCacheEnabled(true);

    const QString text = shownText(block);
    const QStringList parts = mWrap ? mWrap(text) : QStringList{text};
    qreal y = 0.0;
    int end = 0;
    int part = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // Whatever the wrap left out (it should leave nothing) goes on the last line.
        end = part < parts.size() - 1 ? end + int(parts.at(part).size()) : int(text.size());
        ++part;
        fillLineTo(line, end);
        qreal x = left;
        const qreal room = width - line.naturalTextWidth();
        if (alignment & Qt::AlignRight)
            x += std::max<qreal>(0.0, room);
        else if (alignment & Qt::AlignHCenter)
            x += std::max<qreal>(0.0, room / 2.0);
        line.setPosition(QPointF(x, y));
        y += line.height();
    }
    layout->endLayout();
    layout->setPosition(QPointF(0.0, top));
    return y;
}

void InPlaceTextLayout::relayout()
{
    QTextDocument *doc = document();
    const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    const qreal left = frame.leftMargin();
    const qreal right = frame.rightMargin();
    const qreal pageWidth = doc->textWidth() > 0 ? doc->textWidth() : doc->pageSize().width();
    const qreal width = std::max<qreal>(0.0, pageWidth - left - right);
    qreal y = frame.topMargin();
    qreal widest = 0.0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const qreal height = layoutBlock(block, y, left, width);
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            widest = std::max(widest, block.layout()->lineAt(i).naturalTextWidth());
        y += height;
    }
    const QSizeF size(std::max(pageWidth, widest + left + right), y + frame.bottomMargin());
    const bool grew = size != mSize;
    mSize = size;
    if (grew)
        emit documentSizeChanged(mSize);
    emit update();
}

void InPlaceTextLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    Q_UNUSED(from)
    Q_UNUSED(charsRemoved)
    Q_UNUSED(charsAdded)
    // A change of one word can move the breaks of its whole paragraph, and the edit box holds a
    // label's few lines: everything is laid out again.
    relayout();
}

QStringList InPlaceTextLayout::visualLines() const
{
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QString text = shownText(block);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << text.mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

void InPlaceTextLayout::draw(QPainter *painter, const PaintContext &context)
{
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    const int cursorWidth = property("cursorWidth").isValid() ? property("cursorWidth").toInt() : 1;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout *layout = block.layout();
        const int start = block.position();
        const int end = start + block.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection &selection : context.selections) {
            const int from = std::max(selection.cursor.selectionStart(), start);
            const int to = std::min(selection.cursor.selectionEnd(), end);
            if (from >= to)
                continue;
            QTextLayout::FormatRange range;
            range.start = from - start;
            range.length = to - from;
            range.format = selection.format;
            selections << range;
        }
        layout->draw(painter, QPointF(), selections);
        int caret = -1;
        if (context.cursorPosition >= start && context.cursorPosition < end)
            caret = context.cursorPosition - start;
        else if (context.cursorPosition < -1 && !layout->preeditAreaText().isEmpty())
            caret = layout->preeditAreaPosition() - (context.cursorPosition + 2);
        if (caret >= 0)
            layout->drawCursor(painter, QPointF(), caret, cursorWidth);
    }
    painter->restore();
}

int InPlaceTextLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QPointF at = point - layout->position();
        const bool lastBlock = !block.next().isValid();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const bool lastLine = lastBlock && i == layout->lineCount() - 1;
            if (at.y() >= line.y() + line.height() && !lastLine)
                continue;
            if (accuracy == Qt::ExactHit
                && (at.y() < line.y() || at.y() >= line.y() + line.height()
                    || at.x() < line.x() || at.x() > line.x() + line.naturalTextWidth()))
                return -1;
            return block.position() + blockPosition(*layout, line.xToCursor(at.x()));
        }
    }
    return accuracy == Qt::ExactHit ? -1 : document()->characterCount() - 1;
}

QRectF InPlaceTextLayout::frameBoundingRect(QTextFrame *frame) const
{
    Q_UNUSED(frame)
    return QRectF(QPointF(0.0, 0.0), mSize);
}

QRectF InPlaceTextLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (!block.isValid())
        return {};
    const QTextLayout *layout = block.layout();
    if (layout->lineCount() == 0)
        const_cast<InPlaceTextLayout *>(this)->relayout();
    QRectF rect = layout->boundingRect();
    rect.moveTopLeft(layout->position());
    rect.setWidth(std::max(rect.width(), mSize.width()));
    return rect;
}

} // namespace quill
