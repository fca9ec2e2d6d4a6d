// The one text layout of label objects: line breaks, widths and positions that the work area at
// every zoom, thumbnails, the command line, the preview, PDF files and printers all share.
#pragma once

#include "TextPainting.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>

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
    // The same for lines already broken by the user: each one is wrapped on its own.
    QStringList lines(const QStringList &paragraphs, double width, bool wordWrap,
                      BreakSpaces spaces = BreakSpaces::Drop) const;

    // Draws one line with the top of the line at `at` (object pixels), turned by angle degrees
    // counter-clockwise about that point, with its left end, right end or middle there.
    void draw(QPainter &painter, const QColor &color, const QPointF &at, int angle,
              TextReference reference, const QString &line) const;

private:
    QFont mReference; // the font at ReferenceScale times its size
    double mAscent = 0.0;
    double mDescent = 0.0;
};

} // namespace quill
