#include "TextLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

namespace quill {

namespace {

constexpr double kToObject = 1.0 / TextLayout::ReferenceScale;

QTextOption layoutOption(bool wrap)
{
    QTextOption option;
    // Design metrics: advances from the outlines, the same at every size and on every device.
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return option;
}

// One line laid out without a width limit, its top at y = 0.
struct SingleLine {
    explicit SingleLine(const QString &text, const QFont &font) : layout(text, font)
    {
        layout.setTextOption(layoutOption(false));
        // Keeps the glyphs shaped for the layout: without it endLayout() drops them and
        // draw() shapes the whole line a second time.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        line = layout.createLine();
        if (line.isValid())
            line.setPosition(QPointF(0, 0));
        layout.endLayout();
    }
    QTextLayout layout;
    QTextLine line;
};

} // namespace

double TextLayout::pixelSizeOf(const QFont &font100)
{
    const double pixels = font100.pixelSize();
    if (pixels > 0)
        return pixels;
    return qMax(1.0, pixelsOf(font100.pointSizeF())); // a point size: points at 96 per inch
}

TextLayout::TextLayout(const QFont &font100) : TextLayout(font100, pixelSizeOf(font100)) {}

TextLayout::TextLayout(const QFont &font100, double pixelSize) : mReference(font100)
{
    mReference.setPixelSize(qMax(1, qRound(pixelSize * ReferenceScale)));
    mReference.setHintingPreference(QFont::PreferNoHinting);
    mReference.setKerning(true);
    const QFontMetricsF metrics(mReference);
    mAscent = metrics.ascent() * kToObject;
    mDescent = metrics.descent() * kToObject;
}

double TextLayout::width(const QString &line) const
{
    if (line.isEmpty())
        return 0.0;
    const SingleLine single(line, mReference);
    return single.line.isValid() ? single.line.horizontalAdvance() * kToObject : 0.0;
}

QStringList TextLayout::paragraphs(const QString &text)
{
    // Most texts are one line: no regular expression run for them (labels are drawn by the
    // thousand when printing).
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return QStringList{text};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineBreak);
}

QStringList TextLayout::lines(const QString &text, double width, bool wordWrap,
                              BreakSpaces spaces) const
{
    return lines(paragraphs(text), width, wordWrap, spaces);
}

QStringList TextLayout::lines(const QStringList &paragraphs, double width, bool wordWrap,
                              BreakSpaces spaces) const
{
    if (!wordWrap || width <= 0.0)
        return paragraphs;
    QStringList result;
    for (const QString &paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            result << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, mReference);
        layout.setTextOption(layoutOption(true));
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width * ReferenceScale);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (spaces == BreakSpaces::Drop && !part.isEmpty() && part.back().isSpace())
                part.chop(1);
            result << part;
        }
    }
    return result;
}

void TextLayout::draw(QPainter &painter, const QColor &color, const QPointF &at, int angle,
                      TextReference reference, const QString &text) const
{
    if (text.isEmpty())
        return;
    const SingleLine single(text, mReference);
    if (!single.line.isValid())
        return;
    double dx = 0.0;
    if (reference == TextReference::Right)
        dx = -single.line.horizontalAdvance();
    else if (reference == TextReference::Centre)
        dx = -single.line.horizontalAdvance() / 2.0;
    // The top of the line is the font's own ascent above the baseline, also when a fallback
    // font for some characters makes the laid-out line taller.
    const double dy = mAscent * ReferenceScale - single.line.ascent();
    const QPen oldPen = painter.pen();
    painter.setPen(color);
    // No save()/restore(): restoring the whole state would make a PDF restate its clip path
    // after every line.
    const QTransform oldTransform = painter.transform();
    painter.translate(at);
    // Angles turn counter-clockwise on the page; Qt's rotation turns clockwise (y down).
    if (angle != 0)
        painter.rotate(-angle);
    painter.scale(kToObject, kToObject);
    single.layout.draw(&painter, QPointF(dx, dy));
    painter.setTransform(oldTransform);
    painter.setPen(oldPen);
}

} // namespace quill
