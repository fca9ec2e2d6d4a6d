#include "TextLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QVarLengthArray>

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

// Kerning may bring a glyph closer to the one before it: the share of the font's size allowed
// for that, and for ligatures drawing two characters as one glyph.
constexpr double kKerningAllowance = 0.1;

bool isPlainCharacter(char16_t c)
{
    const QChar ch(c);
    if (ch.isSurrogate() || ch.isMark() || (ch.category() == QChar::Other_Control && c != u'\t'))
        return false;
    // Conjoining jamo are composed into syllables by the shaper: glyphs not of one character.
    return !(c >= 0x1100 && c <= 0x11FF) && !(c >= 0xA960 && c <= 0xA97F)
        && !(c >= 0xD7B0 && c <= 0xD7FF);
}

} // namespace

TextLayout::Line::Line(const QString &text, const QFont &font) : mLayout(text, font)
{
    mLayout.setTextOption(layoutOption(false));
    // Keeps the glyphs shaped for the layout: without it endLayout() drops them and draw()
    // shapes the whole line a second time.
    mLayout.setCacheEnabled(true);
    mLayout.beginLayout();
    mLine = mLayout.createLine();
    if (mLine.isValid())
        mLine.setPosition(QPointF(0, 0));
    mLayout.endLayout();
    mEmpty = text.isEmpty() || !mLine.isValid();
}

std::unique_ptr<TextLayout::Line> TextLayout::shape(const QString &line) const
{
    return std::make_unique<Line>(line, mReference);
}

double TextLayout::referenceOffset(const Line &line, TextReference reference) const
{
    if (reference == TextReference::Right)
        return -line.mLine.horizontalAdvance();
    if (reference == TextReference::Centre)
        return -line.mLine.horizontalAdvance() / 2.0;
    return 0.0;
}

const TextLayout::GlyphReach &TextLayout::reach(char16_t c) const
{
    if (c < mLatin1Known.size() && mLatin1Known[c])
        return mLatin1Reach[c];
    if (c >= mLatin1Known.size()) {
        auto it = mReach.find(c);
        if (it != mReach.end())
            return *it;
    }
    GlyphReach r;
    if (mPlainFont < 0) {
        // A style the font file lacks is made up when drawn (slanted or thickened outlines),
        // beyond what its glyphs' boxes say.
        const QRawFont raw = QRawFont::fromFont(mReference);
        mPlainFont = raw.isValid() && !(mReference.italic() && raw.style() == QFont::StyleNormal)
                && raw.weight() >= mReference.weight() && mReference.stretch() <= 100
                && mReference.letterSpacing() == 0 && mReference.wordSpacing() == 0
            ? 1
            : 0;
    }
    if (mPlainFont == 1 && isPlainCharacter(c)) {
        const QRawFont raw = QRawFont::fromFont(mReference);
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(c)));
        if (glyphs.size() == 1 && glyphs.first() != 0) {
            const QRectF box = raw.boundingRect(glyphs.first());
            const QList<QPointF> advance = raw.advancesForGlyphIndexes(glyphs);
            r.known = true;
            r.advance = float(advance.value(0).x());
            r.above = float(qMax(0.0, -box.top()));
            r.below = float(qMax(0.0, box.bottom()));
            r.left = float(qMax(0.0, -box.left()));
            r.right = float(qMax(0.0, box.right() - r.advance));
        }
    }
    if (c < mLatin1Known.size()) {
        mLatin1Known[c] = true;
        return mLatin1Reach[c] = r;
    }
    return *mReach.insert(c, r);
}

std::optional<TextLayout::Reach> TextLayout::reachOf(QStringView text) const
{
    // A glyph reaching left of its pen position reaches beyond the line's start only by what
    // the glyphs before it do not cover (each advance less what kerning may take), and the same
    // to the right of the line's end.
    const float kerning = float(kKerningAllowance * mReference.pixelSize());
    Reach most;
    double before = 0;
    QVarLengthArray<GlyphReach, 64> glyphs;
    for (const QChar c : text) {
        const GlyphReach r = reach(c.unicode());
        if (!r.known)
            return std::nullopt;
        most.above = qMax(most.above, double(r.above));
        most.below = qMax(most.below, double(r.below));
        most.left = qMax(most.left, r.left - before);
        before += qMax(0.0f, r.advance - kerning);
        glyphs.append(r);
    }
    double after = 0;
    for (qsizetype i = glyphs.size() - 1; i >= 0; --i) {
        const GlyphReach &r = glyphs[i];
        most.right = qMax(most.right, r.right - after);
        after += qMax(0.0f, r.advance - kerning);
    }
    return Reach{most.above * kToObject, most.below * kToObject, most.left * kToObject,
                 most.right * kToObject};
}

std::optional<QRectF> TextLayout::inkBounds(const Line &line, const QPointF &at,
                                            TextReference reference) const
{
    if (line.isEmpty())
        return QRectF();
    const std::optional<Reach> most = reachOf(line.mLayout.text());
    if (!most)
        return std::nullopt;
    // As draw() places the line: its left end at dx, its baseline at the font's ascent.
    const double left = at.x() + referenceOffset(line, reference) * kToObject;
    const double baseline = at.y() + mAscent;
    return QRectF(QPointF(left - most->left, baseline - most->above),
                  QPointF(left + line.mLine.horizontalAdvance() * kToObject + most->right,
                          baseline + most->below));
}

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
    const Line single(line, mReference);
    return single.mLine.isValid() ? single.mLine.horizontalAdvance() * kToObject : 0.0;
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
    const Line line(text, mReference);
    draw(painter, color, at, angle, reference, line);
}

void TextLayout::draw(QPainter &painter, const QColor &color, const QPointF &at, int angle,
                      TextReference reference, const Line &line) const
{
    if (line.isEmpty())
        return;
    const double dx = referenceOffset(line, reference);
    // The top of the line is the font's own ascent above the baseline, also when a fallback
    // font for some characters makes the laid-out line taller.
    const double dy = mAscent * ReferenceScale - line.mLine.ascent();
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
    line.mLayout.draw(&painter, QPointF(dx, dy));
    painter.setTransform(oldTransform);
    painter.setPen(oldPen);
}

} // namespace quill
