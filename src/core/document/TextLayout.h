// The one text layout of label objects: line breaks, widths and positions that the work area at
// every zoom, thumbnails, the command line, the preview, PDF files and printers all share.
#pragma once

#include "TextPainting.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <QHash>
#include <QRectF>
#include <QTextLayout>

#include <array>
#include <memory>
#include <optional>

class QPainter;

namespace quill {

// Text of one object font, laid out once in object pixels at 100 %.
//
// The layout is made with the font enlarged ReferenceScale times and design metrics (no hinting,
// fractional advances), and every drawing uses that same enlarged font under the painter's
// transform scaled back down. So a line has the same width and breaks at the same place on a
// 96 dpi screen at 60 % and on a 600 dpi printer: nothing is measured at the target's
// resolution, where hinting and whole-pixel advances would make text a few per cent wider or
// narrower than the box it was fitted into.
class TextLayout {
public:
    static constexpr int ReferenceScale = 16;

    // font100: the object's font at 100 %, its pixel size the character height in object pixels
    // (fontForObject()).
    explicit TextLayout(const QFont &font100);
    // The same font with another character height in object pixels (text shrunk to fit).
    TextLayout(const QFont &font100, double pixelSize);

    // The character height at 100 % in object pixels, and in points (96 pixels per inch).
    static double pixelSizeOf(const QFont &font100);
    static double pointsOf(double pixelSize) { return pixelSize * 72.0 / 96.0; }
    static double pixelsOf(double points) { return points * 96.0 / 72.0; }

    // Object pixels at 100 %.
    double ascent() const { return mAscent; }
    double lineHeight() const { return mAscent + mDescent; } // ascent + descent
    double width(const QString &line) const;

    // What becomes of the spaces at which a line is wrapped: a memo's visual lines keep them
    // (joined again they give the typed line); a label drops them so that they do not push a
    // right-aligned or centred line aside.
    enum class BreakSpaces { Keep, Drop };

    // The lines text shows in: broken at its line breaks ("\r\n", "\n", "\r") and, with wordWrap
    // and a positive width, between words so that no line is wider than width (a word wider than
    // the width is broken inside).
    QStringList lines(const QString &text, double width, bool wordWrap,
                      BreakSpaces spaces = BreakSpaces::Drop) const;
    // text broken at its line breaks only.
    static QStringList paragraphs(const QString &text);
    // The same for lines already broken by the user: each one is wrapped on its own.
    QStringList lines(const QStringList &paragraphs, double width, bool wordWrap,
                      BreakSpaces spaces = BreakSpaces::Drop) const;

    // Draws one line with the top of the line at `at` (object pixels), turned by angle degrees
    // counter-clockwise about that point, with its left end, right end or middle there.
    void draw(QPainter &painter, const QColor &color, const QPointF &at, int angle,
              TextReference reference, const QString &line) const;

    // One line shaped once: measured (inkBounds) before it is drawn, without a second shaping.
    class Line {
    public:
        Line(const QString &text, const QFont &font);
        Line(const Line &) = delete;
        Line &operator=(const Line &) = delete;
        bool isEmpty() const { return mEmpty; }

    private:
        friend class TextLayout;
        QTextLayout mLayout;
        QTextLine mLine;
        bool mEmpty = true;
    };
    std::unique_ptr<Line> shape(const QString &line) const;
    void draw(QPainter &painter, const QColor &color, const QPointF &at, int angle,
              TextReference reference, const Line &line) const;
    // Where the glyphs of line, drawn unturned as draw() places it, can reach (object pixels):
    // the line's advance and baseline widened by the largest overhang of its characters'
    // glyphs (and a margin for kerning and ligatures). Nothing when that cannot be told: a
    // character drawn by another font, a combining mark, a made-up (synthetic) style.
    std::optional<QRectF> inkBounds(const Line &line, const QPointF &at,
                                    TextReference reference) const;
    // How far the glyphs of text can reach beyond its line's box (the advance along, ascent and
    // descent across; object pixels): above and below the baseline, left of the start and right
    // of the end. Nothing when that cannot be told (see inkBounds()).
    struct Reach {
        double above = 0, below = 0, left = 0, right = 0;
    };
    std::optional<Reach> reachOf(QStringView text) const;

private:
    // A character's glyph beyond its pen box, in reference pixels (each >= 0).
    struct GlyphReach {
        bool known = false;
        float above = 0, below = 0, left = 0, right = 0;
        float advance = 0;
    };
    const GlyphReach &reach(char16_t c) const;
    double referenceOffset(const Line &line, TextReference reference) const;

    QFont mReference; // the font at ReferenceScale times its size
    double mAscent = 0.0;
    double mDescent = 0.0;
    // Filled as characters are met (printing measures every label's text); Latin-1 in a table.
    mutable std::array<GlyphReach, 256> mLatin1Reach{};
    mutable std::array<bool, 256> mLatin1Known{};
    mutable QHash<char16_t, GlyphReach> mReach;
    mutable int mPlainFont = -1; // -1 not yet known, 0 synthetic or unreadable, 1 plain
};

// A text shrunk to fit its box: the font's size lowered, in steps of half a point, to the
// largest size at which every line is within the room along a line and, with word wrap, the
// lines together within the room across them. Down to the smallest size; what still does not
// fit there is clipped as any text that does not fit. The room is in object pixels at 100 %.
struct FitRequest {
    QStringList paragraphs; // the text, broken at its hard line breaks
    double along = 0.0;     // room along a line
    double across = 0.0;    // room across the lines; checked only with wordWrap
    bool wordWrap = false;  // paragraphs are wrapped to `along` at every size tried
    double lineGap = 0.0;   // pixels added between lines (a text box's RowGap)
    TextLayout::BreakSpaces spaces = TextLayout::BreakSpaces::Drop;
    double smallestPoints = 6.0;
};

struct FittedText {
    std::shared_ptr<const TextLayout> layout; // at the fitted size
    double points = 0.0;                      // the fitted size in points at 100 %
    bool shrunk = false;                      // smaller than the font's own size
    bool fits = true;                         // false: cut even at the smallest size
    QStringList lines;                        // the lines drawn at that size
};

// The text fitted with font100 (the object's font at 100 %, fontForObject()). Results are kept
// for the most recent texts, so that a label drawn again (a repaint, the same value on many
// printed labels) is not laid out again; each size tried is one layout of the text, about
// four for a text that has to shrink from 10 to 6 points.
FittedText fitText(const QFont &font100, const FitRequest &request);

} // namespace quill
