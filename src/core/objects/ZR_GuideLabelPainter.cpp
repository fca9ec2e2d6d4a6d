// Drawing, automatic size and field text of the field label family.
#include "ZR_CustomGuideLabel.h"

#include "FontSubstitution.h"
#include "document/ObjectPaint.h"
#include "ShrinkToFit.h"
#include "document/TextLayout.h"
#include "document/StandardProperties.h"

#include <QPainter>

#include <cmath>

namespace quill {

namespace {

const QString kAutoSize = QStringLiteral("AutoSize");

// Exact values only; this relies on Escapement being stored in 0..359.
bool isRightAngle(int angle)
{
    return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

// Where the text starts; any other angle keeps the origin a new label has (0 degrees).
QPoint textOrigin(int escapement, int penWidth, int w, int h)
{
    // The margin is half the pen plus one pixel. For example, pen 3 gives m = 2, so at 90 degrees
    // with h = 17 the text starts at (2, 15).
    const int m = penWidth / 2 + 1;
    switch (escapement) {
    case 90: return {m, h - m};
    case 180: return {w - m, h - m};
    case 270: return {w - m, m};
    default: return {m, m};
    }
}

QPoint alignOffset(int escapement, int alignment, int p, int w, int h)
{
    // Left justify, and any unknown alignment, adds no offset.
    if (alignment != taRightJustify && alignment != taCenter)
        return {};
    const bool right = alignment == taRightJustify;
    switch (escapement) {
    // At 0 degrees with w = 65 and p = 1, right alignment moves the text 61 and centring moves it
    // 32. The other angles use p + 6 instead of p + 3 for right alignment.
    case 0: return {right ? w - (p + 3) : (w - p) / 2, 0};
    case 90: return {0, right ? -(h - (p + 6)) : -((h - p) / 2)};
    case 180: return {right ? -(w - (p + 6)) : -((w - p) / 2), 0};
    case 270: return {0, right ? h - (p + 6) : (h - p) / 2};
    default: return {};
    }
}

// The way from one line to the next: down the turned text.
QPointF lineStep(int escapement)
{
    // A unit vector; placeText() scales it by the line height.
    switch (escapement) {
    case 90: return {1, 0};
    case 180: return {0, -1};
    case 270: return {-1, 0};
    default: return {0, 1};
    }
}

// Centres the text across its line direction: q is the height of its lines ("Q" for one).
QPointF indexGuidePoint(QPointF at, int escapement, double q, int w, int h)
{
    switch (escapement) {
    // The top is placed so that a block of height q is centred: h = 17 and q = 13 give y = 2. At
    // 180 and 270 degrees the origin lies on the far side, so q is added: (13 + 17) / 2 gives 15.
    case 0: at.setY(std::trunc((h - q) / 2)); break;
    case 90: at.setX(std::trunc((w - q) / 2)); break;
    case 180: at.setY(std::trunc((q + h) / 2)); break;
    case 270: at.setX(std::trunc((q + w) / 2)); break;
    default: break;
    }
    return at;
}

QString recordValue(const QHash<QString, QString> &record, const QString &field)
{
    // A linear, case-insensitive search. If two keys differ only by case, the first in hash order
    // wins. A missing field gives an empty string.
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

} // namespace

QString TZR_CustomGuideLabel::shownText(const PaintContext &context) const
{
    const QString field = fieldName();
    // Serial numbers, unbound labels and contexts without a label record all draw labelText().
    if (typeCode() == ObjectTypeCode::SerialNumber || field.isEmpty() || !context.labelRecord)
        return labelText();
    // A field absent from the record still yields the honorific alone.
    const QString text = recordValue(*context.labelRecord, field) + addHono();
    if (context.printing())
        return text == context.emptyFieldText ? QString() : text;
    // On screen and in pictures, only a wholly empty result shows the placeholder; an honorific
    // alone is shown as it is.
    return text.isEmpty() ? context.emptyFieldText : text;
}

int TZR_CustomGuideLabel::lineRoom(int penWidth, int length)
{
    // The text starts pen div 2 + 1 in from one end; a right-aligned line ends one pixel
    // further from the other.
    return length - 2 * (penWidth / 2 + 1) - 1;
}

QStringList TZR_CustomGuideLabel::layoutLines(const TextLayout &layout, const QString &text) const
{
    // A class without WordWrap gets -1 here and never wraps.
    const int index = QUILL_PROPERTY("WordWrap").indexIn(PersistentObject::classInfo());
    const bool wrap = index >= 0 && value(index).toBool();
    const int escapement = this->escapement();
    const QRect box = bounds();
    // At 90 and 270 degrees a line runs along the label's height.
    const int along = (escapement == 90 || escapement == 270) ? box.height() : box.width();
    return layout.lines(text, lineRoom(penWidth(), along), wrap);
}

void TZR_CustomGuideLabel::paint(QPainter &painter, const PaintContext &context) const
{
    // No layout is given, so placeText() builds one from the object's font.
    paintText(painter, shownText(context), nullptr, context.cutTexts);
}

void TZR_CustomGuideLabel::paintText(QPainter &painter, const QString &text,
                                     const TextLayout *given,
                                     QList<const LabelObject *> *cutTexts) const
{
    // The style is read on each call; a print run can call textStyle() once and reuse it through
    // placeText() and drawPlaced().
    const PlacedText placed = placeText(text, given, textStyle());
    if (placed.cut && cutTexts)
        cutTexts->append(this);
    drawPlaced(painter, placed);
}

TZR_CustomGuideLabel::TextStyle TZR_CustomGuideLabel::textStyle() const
{
    TextStyle style;
    const QRect box = bounds();
    style.width = box.width();
    style.height = box.height();
    style.penWidth = penWidth();
    style.escapement = escapement();
    style.alignment = value(QUILL_PROPERTY("Alignment")).toInt();
    style.framed = guideLine();
    const int wrap = QUILL_PROPERTY("WordWrap").indexIn(PersistentObject::classInfo());
    style.wordWrap = wrap >= 0 && value(wrap).toBool();
    style.shrinks = shrinksToFit(*this);
    style.indexGuide = indexGuide();
    style.color = toQColor(TColor(intValue(QUILL_PROPERTY("Font.Color"))));
    return style;
}

TZR_CustomGuideLabel::PlacedText TZR_CustomGuideLabel::placeText(const QString &text,
                                                                 const TextLayout *given,
                                                                 const TextStyle &style) const
{
    PlacedText placed;
    placed.style = style;
    const int w = style.width;
    const int h = style.height;
    const int p = style.penWidth;
    const int escapement = style.escapement;

    // The stored font height at 100 % on every surface; the painter's transform scales it.
    QStringList lines;
    std::shared_ptr<const TextLayout> fitted;
    if (style.shrinks) {
        FittedText fit = fittedText(text);
        // The cut flag comes from fitting even when nothing was shrunk; unshrunk text is broken
        // below at the font's size.
        placed.cut = !fit.fits;
        if (fit.shrunk) {
            fitted = std::move(fit.layout);
            lines = std::move(fit.lines);
        }
    }
    // A shrunk layout, or one built here, is held by owned; a given layout is only borrowed and
    // must outlive the returned value.
    if (fitted)
        placed.owned = fitted;
    else if (!given)
        placed.owned = std::make_shared<const TextLayout>(fontForObject(*this));
    placed.layout = placed.owned ? placed.owned.get() : given;
    const TextLayout &layout = *placed.layout;
    if (!fitted) {
        const int along = (escapement == 90 || escapement == 270) ? h : w;
        // Breaks the text the same way layoutLines() does.
        lines = layout.lines(text, lineRoom(p, along), style.wordWrap);
    }
    placed.at = textOrigin(escapement, p, w, h) + alignOffset(escapement, style.alignment, p, w, h);
    const double lineHeight = layout.lineHeight();
    if (style.indexGuide)
        placed.at = indexGuidePoint(placed.at, escapement, lineHeight * qMax<qsizetype>(1, lines.size()), w, h);
    placed.step = lineStep(escapement) * lineHeight;
    placed.reference = textReference(style.alignment);
    placed.lines.reserve(size_t(lines.size()));
    for (const QString &line : std::as_const(lines))
        placed.lines.push_back(layout.shape(line));
    return placed;
}

std::optional<QRectF> TZR_CustomGuideLabel::PlacedText::reach() const
{
    // A shrunk text's layout is shared between threads by the fitting's cache: it is not
    // measured here (its measures are kept in the layout).
    if (style.framed || style.escapement != 0 || style.shrinks)
        return std::nullopt;
    QRectF all;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Line i sits at at + step * i. If any one line cannot be measured, the whole reach is
        // unknown.
        const std::optional<QRectF> ink = layout->inkBounds(*lines[i], at + step * double(i), reference);
        if (!ink)
            return std::nullopt;
        // The starting rectangle is null, which Qt's union ignores; with no lines the result is an
        // empty rectangle.
        all |= *ink;
    }
    return all;
}

void TZR_CustomGuideLabel::drawPlaced(QPainter &painter, const PlacedText &placed) const
{
    const TextStyle &style = placed.style;
    const int w = style.width;
    const int h = style.height;
    // The background is filled only for a framed label, with Color; Transparent is not consulted
    // here.
    if (style.framed)
        painter.fillRect(QRect(0, 0, w, h), toQColor(TColor(intValue(QUILL_PROPERTY("Color")))));
    for (size_t i = 0; i < placed.lines.size(); ++i)
        placed.layout->draw(painter, style.color, placed.at + placed.step * double(i),
                            style.escapement, placed.reference, *placed.lines[i]);
    // The frame is drawn after the text, so it lies on top of it.
    if (!style.framed)
        return;
    painter.setPen(objectPen(*this));
    painter.setBrush(Qt::NoBrush);
    // Five points close the rectangle: one pixel in from the top-left edges, and at w - 1 and h -
    // 1 on the right and bottom.
    const QPoint corners[] = {{1, 1}, {w - 1, 1}, {w - 1, h - 1}, {1, h - 1}, {1, 1}};
    painter.drawPolyline(corners, 5);
}

FittedText TZR_CustomGuideLabel::fittedText(const QString &text) const
{
    const int index = QUILL_PROPERTY("WordWrap").indexIn(PersistentObject::classInfo());
    const int escapement = this->escapement();
    const QRect box = bounds();
    const bool turned = escapement == 90 || escapement == 270;
    const int along = turned ? box.height() : box.width();
    const int across = turned ? box.width() : box.height();
    FitRequest request;
    request.along = lineRoom(penWidth(), along);
    // Across the line, both margins are removed but not the extra right-aligned pixel.
    request.across = across - 2 * (penWidth() / 2 + 1);
    request.wordWrap = index >= 0 && value(index).toBool();
    // With shrinking off, a smallest size of 1e9 points is above any font size.
    request.smallestPoints = shrinksToFit(*this) ? smallestPoints(*this) : 1e9;
    // Broken at its line breaks as layoutLines() breaks it.
    request.paragraphs = TextLayout::paragraphs(text);
    return fitText(fontForObject(*this), request);
}

QSize TZR_CustomGuideLabel::sizeForTexts(const QStringList &texts, int maxWidth, bool *wraps) const
{
    const TextLayout layout(fontForObject(*this));
    const int m = 2 * (penWidth() / 2 + 1) + 1; // lineRoom()'s margins
    double widest = 0.0;
    for (const QString &text : texts) {
        // Room 0 without wrapping breaks the text only at its line breaks.
        for (const QString &line : layout.lines(text, 0.0, false))
            widest = qMax(widest, layout.width(line));
    }
    // Rounded up, and a pixel more, so that the last glyph is inside after any rounding of
    // the device rectangle.
    const int width = qMin(maxWidth, int(std::ceil(widest)) + 1 + m);
    // Wrapping happens only when the maxWidth cap made the width narrower than the widest line
    // needs.
    const bool wrap = width < int(std::ceil(widest)) + 1 + m;
    if (wraps)
        *wraps = wrap;
    // Starts at one line, so an empty list still gets one line's height.
    qsizetype most = 1;
    for (const QString &text : texts)
        most = qMax(most, layout.lines(text, lineRoom(penWidth(), width), wrap).size());
    const int origin = penWidth() / 2 + 1;
    // A line height of 13 with 2 lines and pen 1 gives 26 + 2 * 2 = 30.
    const int height = int(std::ceil(layout.lineHeight() * double(most))) + 2 * origin;
    return QSize(width, height);
}

std::optional<QSize> TZR_CustomGuideLabel::autoSizeExtent() const
{
    if (!canMeasureText())
        return std::nullopt;
    const int escapement = this->escapement();
    if (!isRightAngle(escapement))
        return std::nullopt;
    // Measured by the layout that draws the text, rounded up so that it fits.
    const TextLayout layout(fontForObject(*this));
    // The pen is added on each side only when the frame is drawn.
    const int a = guideLine() ? penWidth() : 0;
    const int h = int(std::ceil(layout.lineHeight())) + 2 * a;
    const QString text = labelText();
    const double textWidth = layout.width(text);
    // An empty text has width 0 and gets no padding; otherwise the width of "Q" is added. For
    // example, 40.3 and 9.1 give 41 + 10 = 51, and the returned width is then w + 2a + 3.
    const int w = textWidth > 0
        ? int(std::ceil(textWidth)) + int(std::ceil(layout.width(QStringLiteral("Q"))))
        : 0;
    // A turned label exchanges the two extents.
    if (escapement == 90 || escapement == 270)
        return QSize(h + 3, w + 2 * a + 3);
    return QSize(w + 2 * a + 3, h + 3);
}

void TZR_CustomGuideLabel::adjustBounds()
{
    // A text that shrinks to fit keeps the label the user gave it.
    if (!boolValue(kAutoSize) || shrinksToFit(*this))
        return;
    const std::optional<QSize> size = autoSizeExtent();
    if (!size)
        return;
    // Only Width and Height are set. Neither is in followSizeChange()'s triggers, so the resulting
    // change notifications do not resize again.
    setValue(QUILL_PROPERTY("Width"), size->width());
    setValue(QUILL_PROPERTY("Height"), size->height());
}

void TZR_CustomGuideLabel::loaded()
{
    LabelObject::loaded();
    // Runs after the whole record is read, since a label must not take its text's size while it is
    // being read.
    adjustBounds();
}

void TZR_CustomGuideLabel::followSizeChange(int index)
{
    if (!boolValue(kAutoSize))
        return;
    const QString &name = PersistentObject::classInfo().properties[index].name;
    // Prefix, Postfix and StartNum exist only in serial number tables. The font is followed
    // through Font.Height, not Font.Size.
    static const QStringList triggers{
        kAutoSize,                   QStringLiteral("WordWrap"),  QStringLiteral("Caption"),
        QStringLiteral("Prefix"),    QStringLiteral("Postfix"),   QStringLiteral("StartNum"),
        QStringLiteral("Font.Height"), QStringLiteral("Font.Name"), QStringLiteral("Font.Style"),
        QStringLiteral("ShrinkToFit"),
    };
    if (triggers.contains(name))
        adjustBounds();
}

} // namespace quill
