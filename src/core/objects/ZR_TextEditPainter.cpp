// Drawing and automatic size of the text box.
#include "ZR_TextEdit.h"

#include "FontSubstitution.h"
#include "document/ObjectPaint.h"
#include "Placeholders.h"
#include "ShrinkToFit.h"
#include "document/TextLayout.h"
#include "document/StandardProperties.h"

#include <QPainter>

#include <cmath>

namespace quill {

namespace {

struct LineOrigin {
    int x0 = 0;
    int y0 = 0;
    int stepX = 0;
    int stepY = 1;
};

// Where line 0 starts and which way the following lines go. Only the four right angles have
// an origin; any other angle keeps the one a new box starts with (that of 0 degrees).
LineOrigin lineOrigin(int angle, int b, int w, int h)
{
    switch (angle) {
    case 90: return {b / 2 - 3, h - (b / 2 + 1), 1, 0};
    case 180: return {w - 2 + b / 2, h + b / 2, 0, -1};
    case 270: return {w - b / 2, b / 2, -1, 0};
    default: return {b / 2, b / 2, 0, 1};
    }
}

// The shift of the reference point that aligns each line within the box.
QPoint alignOffset(int angle, int alignment, int b, int w, int h)
{
    if (alignment != taRightJustify && alignment != taCenter)
        return {};
    const bool right = alignment == taRightJustify;
    switch (angle) {
    case 90: return {0, right ? -(h - b) : -((h - b) / 2)};
    case 180: return {right ? -(w - b) : -((w - b) / 2), 0};
    case 270: return {0, right ? h - b : (h - b) / 2};
    case 0: return {right ? w - b : (w - b) / 2, 0};
    default: return {};
    }
}

// Small horizontal corrections of the line position by the zoom the font size was last set at
// (ImsiZoom, stored with the box), in screen pixels at that zoom, returned in pixels at 100 %.
// Being stored, the correction is the same on every surface: the zoom a cell is shown or
// printed at never moves its text.
double zoomCorrectionX(int angle, int zoom)
{
    int screenPixels = 0;
    if (angle == 0 && zoom == 100)
        screenPixels = 1;
    else if (angle == 0 && zoom == 140)
        screenPixels = -2;
    else if (angle == 180 && (zoom == 180 || zoom == 200))
        screenPixels = 1;
    return screenPixels * 100.0 / qMax(1, zoom);
}

bool isRightAngle(int angle)
{
    return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

} // namespace

QStringList TZR_TextEdit::shownLines(const PaintContext &context) const
{
    QStringList lines = linesInUse();
    if (!placeholders() || lines.isEmpty())
        return lines;
    // The lines are parsed as one text, so a value holding a line break starts a new line.
    const QString filled = filledPlaceholders(mPlaceholders, lines.join(u'\n'), context,
                                              context.labelRecord);
    return filled.split(u'\n');
}

void TZR_TextEdit::paint(QPainter &painter, const PaintContext &context) const
{
    const QRect box = bounds();
    const int w = box.width();
    const int h = box.height();
    const int b = bevelWidth();
    const int angle = this->angle();
    // Filled before the layout: the layout sees the text as printed.
    const QStringList lines = shownLines(context);

    if (!transparent() && w > 2 && h > 2)
        painter.fillRect(QRectF(1, 1, w - 2, h - 2), objectBrush(*this));

    if (!lines.isEmpty()) {
        // The stored font height at 100 %, whatever the surface: its transform does the rest.
        std::optional<TextLayout> own;
        QStringList drawn = fieldFlag() ? QStringList{fieldValue()} : lines;
        std::shared_ptr<const TextLayout> fitted;
        // Looked up by key: the plain path of a print run stays as cheap as before.
        if (shrinksToFit(*this)) {
            FittedText fit = fittedText(&context);
            if (!fit.fits && context.cutTexts)
                context.cutTexts->append(this);
            if (fit.shrunk) {
                fitted = std::move(fit.layout);
                drawn = std::move(fit.lines);
            }
        }
        if (!fitted)
            own.emplace(fontForObject(*this));
        const TextLayout &layout = fitted ? *fitted : *own;
        const QColor color = toQColor(TColor(intValue(QStringLiteral("Font.Color"))));
        const LineOrigin origin = lineOrigin(angle, b, w, h);
        const QPoint offset = alignOffset(angle, alignMent(), b, w, h);
        const double lineHeight = layout.lineHeight(); // of "Qqy": every line is one font height
        const double correction = zoomCorrectionX(angle, imsiZoom());
        for (int i = 0; i < drawn.size(); ++i) {
            const double x = lineHeight * i * origin.stepX + offset.x() + origin.x0 + 2 + correction;
            double y = lineHeight * i * origin.stepY + offset.y() + origin.y0;
            if (rowGap())
                y += 2 * i;
            layout.draw(painter, color, QPointF(x, y), angle, textReference(alignMent()),
                        drawn[i]);
        }
    }

    if (transparent())
        return;
    painter.setPen(objectPen(*this));
    painter.setBrush(Qt::NoBrush);
    const int a = penWidth() > 1 ? 1 : 0;
    painter.drawLine(a, a, w - 1, a);
    painter.drawLine(w - 1, 1, w - 1, h - 1);
    painter.drawLine(w - 1, h - 1, 1, h - 1);
    painter.drawLine(a, h - 1, a, a);
}

QStringList TZR_TextEdit::wrappedLines(const QStringList &typed, int width, double pixelSize) const
{
    // A line starts b div 2 + 2 pixels in from the box's edge and may come as close to the
    // other edge, less the pixel of the in-place editor's frame there.
    const int start = bevelWidth() / 2 + 2;
    const QFont font = fontForObject(*this);
    const TextLayout layout = pixelSize > 0.0 ? TextLayout(font, pixelSize) : TextLayout(font);
    return layout.lines(typed, width - 2 * start - 1, true, TextLayout::BreakSpaces::Keep);
}

FittedText TZR_TextEdit::fittedText(const PaintContext *context) const
{
    const QFont font = fontForObject(*this);
    const QRect box = bounds();
    const bool turned = angle() == 90 || angle() == 270;
    const int along = turned ? box.height() : box.width();
    const int across = turned ? box.width() : box.height();
    const int b = bevelWidth();
    FitRequest request;
    // The room wrappedLines() gives a line, and as much across the lines.
    request.along = along - 2 * (b / 2 + 2) - 1;
    request.across = across - 2 * (b / 2) - 1;
    request.lineGap = rowGap() ? 2.0 : 0.0;
    request.smallestPoints = smallestPoints(*this);
    request.spaces = TextLayout::BreakSpaces::Keep;
    if (fieldFlag()) {
        // FieldValue is drawn once, as the first line.
        request.paragraphs = {fieldValue()};
    } else if (wordWrapTF()) {
        // The typed lines are wrapped again at each size (older boxes carry wrapped lines only).
        request.paragraphs = wwfMemo().isEmpty() ? wwtMemo() : wwfMemo();
        request.wordWrap = true;
    } else {
        request.paragraphs = wwfMemo();
    }
    if (context && placeholders() && !fieldFlag()) {
        // Filled as shownLines() fills them: the size fits the text drawn, not the braces.
        const QString filled = filledPlaceholders(
            mPlaceholders, request.paragraphs.join(u'\n'), *context, context->labelRecord);
        request.paragraphs = filled.split(u'\n');
    }
    if (!shrinkToFit())
        request.smallestPoints = 1e9; // nothing smaller than the font's own size is tried
    return fitText(font, request);
}

std::optional<QSize> TZR_TextEdit::autoSizeExtent() const
{
    if (!canMeasureText())
        return std::nullopt;
    const QStringList lines = linesInUse();
    const int angle = this->angle();
    if (lines.isEmpty() || !isRightAngle(angle))
        return std::nullopt;
    // Measured by the layout that draws the lines, rounded up so that they fit.
    const TextLayout layout(fontForObject(*this));
    const int e = transparent() ? 0 : bevelWidth();
    const int heightExtent
        = int(std::ceil(layout.lineHeight() * double(lines.size()))) + 2 * e;
    int widthExtent = 0;
    const int q = int(std::ceil(layout.width(QStringLiteral("Q"))));
    // With placeholders on, a line is drawn filled: a date or a serial is wider than the
    // "{date}" typed for it, so the box is sized for the wider of the two (today's date, a
    // six-digit serial; a field as its marked name, its value not being known here).
    QStringList filled;
    if (placeholders()) {
        PlaceholderValues sample;
        sample.serial = 999999;
        sample.markUnknown = true;
        filled = fillPlaceholders(parsePlaceholders(lines.join(u'\n')), sample).split(u'\n');
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        int width = int(std::ceil(layout.width(lines[i])));
        if (i < filled.size())
            width = std::max(width, int(std::ceil(layout.width(filled[i]))));
        // A wider line sets the extent to its width plus one "Q"; later lines are compared
        // with that enlarged extent.
        if (width > widthExtent)
            widthExtent = width + q;
    }
    const int w = fontSize() / 3 + widthExtent + 2 * e;
    const int h = fontSize() / 3 + heightExtent;
    return (angle == 90 || angle == 270) ? QSize(h, w) : QSize(w, h);
}

void TZR_TextEdit::adjustBounds()
{
    // A text that shrinks to fit keeps the box the user gave it.
    if (!autoSize() || shrinkToFit())
        return;
    const std::optional<QSize> size = autoSizeExtent();
    if (!size)
        return;
    setValue(QStringLiteral("Width"), size->width());
    setValue(QStringLiteral("Height"), size->height());
}

void TZR_TextEdit::followSizeChange(int index)
{
    if (!autoSize())
        return;
    const QString &name = classInfo().properties[index].name;
    static const QStringList triggers{
        QStringLiteral("AutoSize"),        QStringLiteral("Angle"),
        QStringLiteral("Transparent"),     QStringLiteral("BevelWidth"),
        QStringLiteral("WordWrapTF"),      QStringLiteral("WWTMemo.Strings"),
        QStringLiteral("WWFMemo.Strings"), QStringLiteral("Font.Height"),
        QStringLiteral("Font.Name"),       QStringLiteral("Font.Style"),
        QStringLiteral("ShrinkToFit"),     QStringLiteral("Placeholders"),
    };
    if (triggers.contains(name))
        adjustBounds();
}

} // namespace quill
