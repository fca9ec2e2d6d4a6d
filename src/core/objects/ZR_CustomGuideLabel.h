// Base of the field label and the serial number: one rotated text line with optional frame.
#pragma once

#include "document/TextLayout.h"
#include "datalists/ZR_ADDHono.h"
#include "document/ColorNames.h"
#include "document/LabelObject.h"

#include <QColor>
#include <QSize>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace quill {

// Persisted data shared by the field label family. Not a class of its own in documents: only
// its descendants are created and registered. Escapement stays in 0..359.
class TZR_CustomGuideLabel : public LabelObject {
public:
    // The table of the family's own properties (after the control head).
    static const ClassInfo &classInfo();

    // The text drawn: the caption here, the composed number for a serial number.
    virtual QString labelText() const;

    bool guideLine() const { return boolValue(QUILL_PROPERTY("GuideLine")); }
    void setGuideLine(bool on) { setValue(QUILL_PROPERTY("GuideLine"), on); }
    // Degrees counter-clockwise, stored in 0..359 (-90 becomes 270, 720 becomes 0).
    int escapement() const { return int(intValue(QUILL_PROPERTY("Escapement"))); }
    void setEscapement(int degrees) { setValue(QUILL_PROPERTY("Escapement"), degrees); }
    // Nominal font size in points at 100 % zoom; stored only.
    double imsiFontSize() const { return floatValue(QUILL_PROPERTY("ImsiFontSize")); }
    void setImsiFontSize(double pt) { setValue(QUILL_PROPERTY("ImsiFontSize"), pt); }
    bool indexGuide() const { return boolValue(QUILL_PROPERTY("IndexGuide")); }
    void setIndexGuide(bool on) { setValue(QUILL_PROPERTY("IndexGuide"), on); }
    QString onlyName() const { return textValue(QUILL_PROPERTY("OnlyName")); }
    void setOnlyName(const QString &v) { setValue(QUILL_PROPERTY("OnlyName"), v); }
    int indexTop() const { return int(intValue(QUILL_PROPERTY("IndexTop"))); }
    void setIndexTop(int v) { setValue(QUILL_PROPERTY("IndexTop"), v); }
    int indexLeft() const { return int(intValue(QUILL_PROPERTY("IndexLeft"))); }
    void setIndexLeft(int v) { setValue(QUILL_PROPERTY("IndexLeft"), v); }
    QString fieldName() const { return textValue(QUILL_PROPERTY("FieldName")); }
    void setFieldName(const QString &v) { setValue(QUILL_PROPERTY("FieldName"), v); }
    bool fieldFlag() const { return boolValue(QUILL_PROPERTY("FieldFlag")); }
    void setFieldFlag(bool on) { setValue(QUILL_PROPERTY("FieldFlag"), on); }
    bool lockFlag() const { return boolValue(QUILL_PROPERTY("LockFlag")); }
    void setLockFlag(bool on) { setValue(QUILL_PROPERTY("LockFlag"), on); }
    // Honorific appended to the field value when the caption is filled from a data list.
    QString addHono() const { return textValue(QUILL_PROPERTY("ADDHono")); }
    void setAddHono(const QString &v) { setValue(QUILL_PROPERTY("ADDHono"), v); }

    TColor penColor() const { return TColor(intValue(QUILL_PROPERTY("Pen.Color"))); }
    void setPenColor(TColor c) { setValue(QUILL_PROPERTY("Pen.Color"), qint64(c)); }
    int penStyle() const { return value(QUILL_PROPERTY("Pen.Style")).toInt(); } // TPenStyle
    void setPenStyle(int s) { setValue(QUILL_PROPERTY("Pen.Style"), s); }
    int penWidth() const { return int(intValue(QUILL_PROPERTY("Pen.Width"))); }
    void setPenWidth(int px) { setValue(QUILL_PROPERTY("Pen.Width"), px); }

    // The text drawn in a context: a field label bound to a field of the context's label
    // record shows the field value followed by ADDHono. An empty result shows the context's
    // empty-field text on screen and in pictures; when printing, a text equal to the
    // empty-field text is blanked. Otherwise, and for serial numbers, labelText().
    QString shownText(const PaintContext &context) const;

    // shownText() turned by Escapement, with background and frame when GuideLine is set.
    void paint(QPainter &painter, const PaintContext &context) const override;
    // The same drawing of a given text (printing fills a label from each record). The text is
    // broken at its line breaks and, when the class has WordWrap and it is set, wrapped to the
    // room a line has in the label; the lines follow each other down the turned text.
    // layout, when given, is this label's own (fontForObject()), kept by a caller that draws
    // the label many times. cutTexts, when given, is told of a text cut even at the smallest
    // size of shrink to fit (PaintContext::cutTexts).
    void paintText(QPainter &painter, const QString &text, const TextLayout *layout = nullptr,
                   QList<const LabelObject *> *cutTexts = nullptr) const;

    // paintText() in steps, for printing: the label's drawing settings read once per run, then
    // for each label the text shaped and placed, and drawn; so that a printer can tell whether
    // the text stays inside the label before it draws it.
    struct TextStyle {
        int width = 0;
        int height = 0;
        int penWidth = 0;
        int escapement = 0;
        int alignment = 0;
        bool framed = false;
        bool wordWrap = false;
        bool shrinks = false;
        bool indexGuide = false;
        QColor color;
    };
    struct PlacedText {
        TextStyle style;
        std::shared_ptr<const TextLayout> owned; // the layout when none was given
        const TextLayout *layout = nullptr;
        std::vector<std::unique_ptr<TextLayout::Line>> lines;
        QPointF at;   // where the first line is drawn
        QPointF step; // from one line to the next
        TextReference reference = TextReference::Left;
        bool cut = false; // shrinking to the smallest size still left the text cut
        // Where the drawing can reach in the label's own pixels; nothing when that cannot be
        // told (turned text, a frame, characters of another font).
        std::optional<QRectF> reach() const;
    };
    TextStyle textStyle() const;
    PlacedText placeText(const QString &text, const TextLayout *layout,
                         const TextStyle &style) const;
    void drawPlaced(QPainter &painter, const PlacedText &placed) const;

    // text as paintText() draws it: at the font's size, or, when the class has ShrinkToFit and
    // it is on and the text does not fit, at the largest size that fits (each printed label
    // its own value).
    FittedText fittedText(const QString &text) const;

    // The size at Escapement 0 that shows every one of texts on its lines with the label's
    // font and pen: as wide as the widest text, but at most maxWidth; when that is too narrow
    // the texts wrap (*wraps is set) and the height holds the most lines any of them takes.
    QSize sizeForTexts(const QStringList &texts, int maxWidth, bool *wraps = nullptr) const;
    // The room a line has along a label of that length (width at 0 and 180 degrees).
    static int lineRoom(int penWidth, int length);

    // The size labelText() asks for with the font at 100 %: nothing when Escapement is not a
    // multiple of 90 (width and height are exchanged at 90 and 270 degrees).
    std::optional<QSize> autoSizeExtent() const;
    // With AutoSize on, gives the label that size; Left and Top stay. Runs by itself when
    // AutoSize, WordWrap, the caption, the font or the composed number change, and after
    // loading.
    void adjustBounds();
    void loaded() override;

protected:
    QStringList layoutLines(const TextLayout &layout, const QString &text) const;

    // info is the table of the concrete class, which starts with this one. Applies the
    // default object character set to the font when the table has one.
    explicit TZR_CustomGuideLabel(const ClassInfo &info);
    TZR_CustomGuideLabel(const TZR_CustomGuideLabel &) = default;

    QVariant normalize(int index, const QVariant &value) const override;
    void valueChanged(int index) override;

private:
    void followSizeChange(int index);
};

// A copy of base's definition of name with another start value, for a derived class whose
// constructor starts it elsewhere.
PropertyDef restartedProperty(const ClassInfo &base, const QString &name, const QVariant &start);

// Gives label the pair's honorific (ADDHono) when it is bound to the pair's field (FieldName,
// compared exactly as the data list spells it). True when the label is that field's label.
bool applyADDHono(TZR_CustomGuideLabel &label, const TZR_ADDHono &pair);

} // namespace quill
