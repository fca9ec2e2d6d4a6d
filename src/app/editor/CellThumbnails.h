// Miniature drawings of the cells of a page, kept until their cell changes.
#pragma once

#include "document/ChangeEvents.h"
#include "document/InnerCutOutline.h"
#include "document/ShownValues.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace quill {

class LabelCell;
class LabelDocument;

// Each thumbnail is white with the product's inner cut outline (when it has one) and the
// cell's objects drawn by their own painting, scaled from
// the cell's 100 % size to the thumbnail's size; objects that draw data show the values the
// work area shows (ShownValues: the record, its serial), filled by the same context.
// A thumbnail is drawn again only when a change event of the document said its cell changed
// (objects added, removed, reordered or changed; see follow()), its size changed or the
// records changed; everything else is answered from the cache, without looking at the
// objects. Needs no widget.
class CellThumbnails {
public:
    // The records field-bound objects show (field name -> text); see PaintContext.
    void setFieldValues(const QHash<QString, QString> &labelRecord,
                        const QHash<QString, QString> &barcodeRecord,
                        const QString &emptyFieldText);
    void clearFieldValues();
    // The record and serial the work area shows (ShownRecords sets both from one value).
    void setShownValues(const ShownValues &values);
    const ShownValues &shownValues() const { return mShown; }

    // The thumbnail of cell n (from 1) of page p (from 1) at size, drawn now if out of date.
    // A null image when there is no such cell or the size is empty.
    QImage thumbnail(const LabelDocument &document, int page, int cell, const QSize &size);

    // The drawing of cell design of page p with values instead of the work area's: the faint
    // copy the overview lays on cell target (the record that cell prints). Kept per target
    // cell and drawn again only when the design, the size or the values changed.
    QImage replica(const LabelDocument &document, int page, int design, int target,
                   const QSize &size, const ShownValues &values);

    // Takes a change of the document: the drawings of the cells it names are out of date.
    void follow(const LabelDocument &document, const ChangeEvent &event);
    // Forgets every drawing.
    void clear()
    {
        mEntries.clear();
        mReplicas.clear();
    }
    // How many thumbnails were drawn (not answered from the cache) so far.
    int drawCount() const { return mDrawCount; }

private:
    struct Entry {
        const LabelCell *cell = nullptr;
        int generation = -1;
        QSize size;
        bool stale = false;
        InnerCutOutline outline;
        QImage image;
    };
    struct Replica {
        Entry drawing; // of the design cell; its generation unused
        int design = 0;
        ShownValues values;
    };
    void markAllStale();
    QImage draw(const LabelDocument &document, int page, int cell, const QSize &size,
                const ShownValues &shown) const;

    QList<Entry> mEntries; // cell n at n - 1
    QList<Replica> mReplicas; // the copy on cell n at n - 1
    ShownValues mShown;
    int mGeneration = 0; // counts changes of the records
    int mDrawCount = 0;
};

} // namespace quill
