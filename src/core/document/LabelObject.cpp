/*
 * Keeps an object's bounds as four integer pixel properties, with an optional exact value in
 * hundredths of a millimetre beside each coordinate. boundsMm100 and exactBounds prefer the exact
 * value. setBoundsMm100 stores one only when its nearest pixel cannot express the same length, and
 * valueChanged drops an exact value whose pixel was changed some other way. Each change takes a
 * new revision and invalidates the cached picture, which renderToMetafile reuses for as long as
 * the painting context stays the same.
 */
#include "LabelObject.h"

#include "Rounding.h"
#include "Mm100.h"

#include <QPainter>

#include <atomic>

namespace quill {

namespace {

constinit const PropertyKey kLeft(u"Left");
constinit const PropertyKey kTop(u"Top");
constinit const PropertyKey kWidth(u"Width");
constinit const PropertyKey kHeight(u"Height");
constinit const PropertyKey kParentFont(u"ParentFont");

} // namespace

QRect LabelObject::bounds() const
{
    return QRect(int(intValue(kLeft)), int(intValue(kTop)), int(intValue(kWidth)),
                 int(intValue(kHeight)));
}

void LabelObject::setBounds(const QRect &bounds)
{
    setValue(kLeft, bounds.left());
    setValue(kTop, bounds.top());
    setValue(kWidth, bounds.width());
    setValue(kHeight, bounds.height());
}

LabelObject::Mm100 LabelObject::boundsMm100() const
{
    const QRect r = bounds();
    const int px[4] = {r.left(), r.top(), r.width(), r.height()};
    Mm100 out;
    for (int i = 0; i < 4; ++i)
        out[i] = mExact[i] != kNoExact ? mExact[i] : pixelsToMm100(px[i]);
    return out;
}

void LabelObject::setBoundsMm100(const Mm100 &mm100)
{
    static const PropertyKey *const keys[4] = {&kLeft, &kTop, &kWidth, &kHeight};
    for (int i = 0; i < 4; ++i) {
        // A kNoExact entry leaves that coordinate, both pixel and exact value, as it was.
        if (mm100[i] == kNoExact)
            continue;
        const int px = mm100ToPixels(mm100[i]);
        // The exact value is stored before the pixel, so a dropStaleExact check run on the new
        // pixel finds the two in agreement.
        mExact[i] = mm100[i];
        setValue(*keys[i], px);
        // A length the pixel says as well needs no exact value.
        if (pixelsToMm100(px) == mm100[i])
            mExact[i] = kNoExact;
    }
    mMetafileValid = false;
    mRevision = nextRevision();
}

bool LabelObject::hasExactGeometry() const
{
    for (int v : mExact) {
        if (v != kNoExact)
            return true;
    }
    return false;
}

QRectF LabelObject::exactBounds() const
{
    const QRect r = bounds();
    if (!hasExactGeometry())
        return QRectF(r);
    const double px[4] = {double(r.left()), double(r.top()), double(r.width()),
                          double(r.height())};
    double out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = mExact[i] != kNoExact ? mm100ToPixelsF(mExact[i]) : px[i];
    return QRectF(out[0], out[1], out[2], out[3]);
}

void LabelObject::dropStaleExact(int index)
{
    static const PropertyKey *const keys[4] = {&kLeft, &kTop, &kWidth, &kHeight};
    for (int i = 0; i < 4; ++i) {
        // Only the coordinate whose property has the changed index is checked, and the others keep
        // their exact values.
        if (mExact[i] == kNoExact || keys[i]->indexIn(classInfo()) != index)
            continue;
        // An exact value survives only while it still rounds to the stored pixel.
        if (mm100ToPixels(mExact[i]) != int(intValue(*keys[i])))
            mExact[i] = kNoExact;
    }
}

quint64 LabelObject::nextId()
{
    // The counter is shared by all objects and starts at 0, so the first id is 1 and no two calls
    // return the same id.
    static std::atomic<quint64> last{0};
    return ++last;
}

std::unique_ptr<LabelObject> LabelObject::duplicate() const
{
    std::unique_ptr<LabelObject> copy = clone();
    // Without this, the clone would keep this object's id.
    copy->mId = nextId();
    return copy;
}

void LabelObject::restoreExactMm100(const Mm100 &exact)
{
    // The values are taken as given: the pixels are not touched and nothing is rounded.
    mExact = exact;
    mMetafileValid = false;
    mRevision = nextRevision();
}

quint64 LabelObject::nextRevision()
{
    // This counter is separate from nextId, so each revision is unique across all objects, not
    // only within one.
    static std::atomic<quint64> last{0};
    return ++last;
}

void LabelObject::valueChanged(int index)
{
    mMetafileValid = false;
    mRevision = nextRevision();
    if (hasExactGeometry())
        dropStaleExact(index);
    const QList<PropertyDef> &properties = classInfo().properties;
    if (index < 0 || index >= properties.size())
        return;
    // Editing any property named Font.something turns ParentFont off, in classes that have it.
    if (properties[index].name.startsWith(QLatin1String("Font."), Qt::CaseInsensitive)
        && kParentFont.indexIn(classInfo()) >= 0)
        setValue(kParentFont, false);
}

} // namespace quill

namespace quill {

void LabelObject::paint(QPainter &painter, const PaintContext &context) const
{
    // A class without a drawing of its own draws nothing.
    Q_UNUSED(painter)
    Q_UNUSED(context)
}

} // namespace quill

namespace quill {

bool LabelObject::metafileMatches(const PaintContext &context) const
{
    if (!mMetafileValid)
        return false;
    const PaintContext &old = mMetafileContext;
    const auto sameRecord = [](const QHash<QString, QString> *now,
                               const QHash<QString, QString> &then, bool hadOne) {
        // A null record now matches only when none was recorded, and a present one needs a
        // recorded copy with equal contents.
        return now ? (hadOne && *now == then) : !hadOne;
    };
    return old.target == context.target && old.zoom == context.zoom && old.dpiX == context.dpiX
        && old.dpiY == context.dpiY && old.emptyFieldText == context.emptyFieldText
        && old.serial == context.serial && old.printDate == context.printDate
        && sameRecord(context.labelRecord, mMetafileLabelRecord, old.labelRecord != nullptr)
        && sameRecord(context.barcodeRecord, mMetafileBarcodeRecord,
                      old.barcodeRecord != nullptr);
}

const QPicture &LabelObject::renderToMetafile(const PaintContext &context) const
{
    if (metafileMatches(context))
        return mMetafile;
    const QRect box = bounds();
    mMetafile = QPicture();
    {
        QPainter painter(&mMetafile);
        paint(painter, context);
    }
    // The picture's box has the object's size and sits at 0,0, whatever the object's position.
    mMetafile.setBoundingRect(QRect(0, 0, box.width(), box.height()));
    // Copies of the records are kept, since the caller's may change or go away.
    mMetafileContext = context;
    mMetafileLabelRecord = context.labelRecord ? *context.labelRecord : QHash<QString, QString>();
    mMetafileBarcodeRecord =
        context.barcodeRecord ? *context.barcodeRecord : QHash<QString, QString>();
    // The stored context points at these copies, never at the caller's records.
    mMetafileContext.labelRecord = context.labelRecord ? &mMetafileLabelRecord : nullptr;
    mMetafileContext.barcodeRecord = context.barcodeRecord ? &mMetafileBarcodeRecord : nullptr;
    mMetafileValid = true;
    return mMetafile;
}

} // namespace quill
