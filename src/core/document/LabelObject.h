// The common base of every label object placed in a cell.
#pragma once

#include "ObjectTypeCode.h"
#include "PaintContext.h"
#include "PersistentObject.h"

#include <QHash>
#include <QPicture>
#include <QRect>
#include <QRectF>

#include <array>
#include <limits>
#include <memory>

class QPainter;

namespace quill {

// A label object is data held in its class's property table (className() is the table's class
// name, "TZR_TextEdit"). Its bounds are the Left, Top, Width and Height properties: whole
// pixels at 100 % zoom (96 per inch) relative to its cell's top-left corner; the editor maps
// them to the screen and never rewrites them by zooming. Every label class's table starts with
// those four properties (addBounds). Subclasses add their properties and painting.
//
// Whole pixels cannot hold a typed length in millimetres (53 mm is 200.3 pixels), so beside
// them an object keeps its exact geometry in hundredths of a millimetre for each of the four
// values that was given that way. The pixel fields always hold the nearest pixel, so readers
// of pixels see the object where it nearly is; a pixel field set to another value drops its
// exact value (a drag or nudge lands on whole pixels, as it always did).
class LabelObject : public PersistentObject {
public:
    // Left, top, width and height in hundredths of a millimetre.
    using Mm100 = std::array<int, 4>;
    static constexpr int kNoExact = std::numeric_limits<int>::min();
    // The code written before the object's record.
    virtual ObjectTypeCode typeCode() const = 0;
    // A deep copy of the same class that keeps the id: the same object as kept by an undo step.
    virtual std::unique_ptr<LabelObject> clone() const = 0;
    // A deep copy that is another object, with an id of its own (paste, drag copy, master apply).
    std::unique_ptr<LabelObject> duplicate() const;

    // The object's identity for this session: undo steps, the selection and change events name
    // objects by it, since undo puts copies back in place of the objects it took away. Given
    // when an object is made or read, kept by clone(), never written to files.
    quint64 id() const { return mId; }
    std::unique_ptr<PersistentObject> clonePersistent() const override { return clone(); }

    // What the format commands and the property panel may change on the object. Each kind
    // says it of itself, so that a command asks a capability instead of listing type codes.
    // Font name, size, style and colour and the text alignment (text boxes, field labels).
    virtual bool canText() const { return false; }
    // Lines that wrap and shrink to fit the box.
    virtual bool canShrink() const { return false; }
    // A pen that the line colour, width and style commands set.
    virtual bool canPen() const { return false; }
    // A font whose nominal size (ImsiFontSize) follows the zoom; its style can be toggled.
    virtual bool canZoomFont() const { return false; }
    // A font whose family the font box sets.
    virtual bool canFontName() const { return canZoomFont(); }
    // Data (Caption) drawn as bars of a symbology (CodeType).
    virtual bool canBarcodeData() const { return false; }
    // The stored angle that turns the object in place ("Angle", "Escapement"); empty when
    // it turns only with its frame or not at all.
    virtual QString angleProperty() const { return {}; }

    QRect bounds() const;
    // Sets the pixel fields; the exact values of the fields that keep their pixel stay.
    void setBounds(const QRect &bounds);

    // The bounds in hundredths of a millimetre: the exact value where kept, else the pixel
    // field's length.
    Mm100 boundsMm100() const;
    // Sets each value that is not kNoExact: its pixel field to the nearest pixel and, when the
    // pixel differs from the length, the exact value beside it.
    void setBoundsMm100(const Mm100 &mm100);
    // The exact values kept (kNoExact where the pixel field is the whole truth).
    const Mm100 &exactMm100() const { return mExact; }
    bool hasExactGeometry() const;
    // The bounds in pixels at 100 %, fractional where exact values are kept. Drawing places
    // the object's pixel box onto this rectangle.
    QRectF exactBounds() const;

    // Sets the exact values as they were (undo): no pixel field changes.
    void restoreExactMm100(const Mm100 &exact);

    // Draws the object in its own 100 % pixels, (0, 0) at its top-left corner; see PaintContext.
    // The painter's state is restored by the caller.
    virtual void paint(QPainter &painter, const PaintContext &context) const;

    // RenderToMetafile: the object's drawing recorded into a picture whose bounding rectangle
    // is (0, 0, Width, Height) in pixels at 100 %; printing and the preview replay it scaled
    // into the object's rectangle. The picture is recorded once and reused until a value of
    // the object changes or it is asked for with another context; the reference stays valid
    // until the next call or the object's destruction.
    const QPicture &renderToMetafile(const PaintContext &context = {}) const;
    // Drops the recorded picture; for state that changes outside the property values (table
    // cells, pictures held by members). Value changes drop it by themselves.
    void invalidateMetafile() const
    {
        mMetafileValid = false;
        mRevision = nextRevision();
    }
    // A number that changes with every change of the object's drawing (its values, or state
    // announced through invalidateMetafile()), unique among all objects of the process; a copy
    // keeps the original's number until either changes. Views compare it to know what to
    // draw again.
    quint64 revision() const { return mRevision; }

protected:
    explicit LabelObject(const ClassInfo &info) : PersistentObject(info) {}
    LabelObject(const LabelObject &) = default;

    // Changing any Font.* property clears ParentFont, as the toolkit's font does. Every
    // change drops the recorded picture; subclasses call this first.
    void valueChanged(int index) override;

private:
    void dropStaleExact(int index);
    static quint64 nextId();

    quint64 mId = nextId();

    Mm100 mExact{kNoExact, kNoExact, kNoExact, kNoExact};

    bool metafileMatches(const PaintContext &context) const;
    static quint64 nextRevision();

    // What the recorded picture was drawn with.
    mutable QPicture mMetafile;
    mutable bool mMetafileValid = false;
    mutable PaintContext mMetafileContext;
    mutable quint64 mRevision = nextRevision();
    mutable QHash<QString, QString> mMetafileLabelRecord;
    mutable QHash<QString, QString> mMetafileBarcodeRecord;
};

} // namespace quill
