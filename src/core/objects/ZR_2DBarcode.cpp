/*
 * Declares the two-dimensional barcode object's persisted properties once, in record order, and
 * gives typed getters and setters that read and write them by name. classInfo() builds one static
 * table, with a factory for default objects, and the constructor hands it to LabelObject, so every
 * instance shares one property layout. Writes to the 16-bit properties go through normalize(),
 * which narrows them with wordValue before the base class rules run. Colours are stored as 64-bit
 * integer variants.
 */
#include "ZR_2DBarcode.h"

#include "ControlProperties.h"
#include "InheritedFont.h"
#include "ObjectValueRules.h"

namespace quill {

namespace {

// Property names shared by the builder and the accessors. A getter or setter finds its value by
// this exact text, so renaming only one side breaks the lookup. kColor is never passed to the
// builder below; it names the property that addColor declares.
const QString kColor = QStringLiteral("Color");
const QString kPixelsPerInch = QStringLiteral("PixelsPerInch");
const QString kFieldName = QStringLiteral("FieldName");
const QString kLockFlag = QStringLiteral("LockFlag");
const QString kCodeType = QStringLiteral("CodeType");
const QString kCaption = QStringLiteral("Caption");
const QString kMode = QStringLiteral("Mode");
const QString kBackColor = QStringLiteral("BackColor");
const QString kForeColor = QStringLiteral("ForeColor");
const QString kUseEnhanced = QStringLiteral("UseEnhanced");
const QString kTransparent = QStringLiteral("Transparent");
const QString kOrientation = QStringLiteral("Orientation");
const QString kImageHeight = QStringLiteral("ImageHeight");
const QString kImageWidth = QStringLiteral("ImageWidth");
// Unlike the plain strings above, Placeholders is a PropertyKey: the builder takes its toString(),
// and placeholders() looks it up by the key itself.
constinit const PropertyKey kPlaceholders(u"Placeholders");

// True for PixelsPerInch, CodeType, Mode and Orientation, the properties normalize() narrows to a
// word. The match is by the name of the entry that the index selects.
bool isWordProperty(const QString &name)
{
    static const QStringList words {kPixelsPerInch, kCodeType, kMode, kOrientation};
    return words.contains(name);
}

// Colours are stored as qint64 variants, and the colour getters read them back with intValue and
// cast them to TColor.
QVariant colorVariant(TColor color)
{
    return QVariant::fromValue<qint64>(color);
}

} // namespace

const ClassInfo &TZR_2DBarcode::classInfo()
{
    // The lambda runs only on the first call, and the static keeps its result from then on. The
    // order of the calls is the record order: control head, inherited font, Color, then the
    // chained entries.
    static const ClassInfo info = [] {
        ClassBuilder b(QStringLiteral("TZR_2DBarcode"));
        addControlHead(b, 0, 0);
        addInheritedFont(b);
        addColor(b, clWindow);
        // Creation values: 96 pixels per inch, symbology and mode index 0, white background, black
        // foreground, the sample caption, and a 30 by 30 millimetre image.
        b.integer(kPixelsPerInch, 96, 96)
            .text(kFieldName)
            .boolean(kLockFlag, false, false)
            .integer(kCodeType, 0)
            .text(kCaption, QStringLiteral("Quilllabel 2D Barcode"))
            .integer(kMode, 0)
            .color(kBackColor, clWhite)
            .color(kForeColor, clBlack)
            .boolean(kUseEnhanced, true)
            .boolean(kTransparent, false)
            .integer(kOrientation, 0)
            .floating(kImageHeight, 30)
            .floating(kImageWidth, 30)
            // Written only when on (after every property older documents have).
            .boolean(kPlaceholders.toString(), false, false);
        // The factory makes a default TZR_2DBarcode, which the constructor builds from this same
        // table.
        return b.build([] { return std::make_unique<TZR_2DBarcode>(); });
    }();
    return info;
}

TZR_2DBarcode::TZR_2DBarcode() : LabelObject(classInfo()) { }

std::unique_ptr<LabelObject> TZR_2DBarcode::clone() const
{
    // Uses the protected defaulted copy constructor, so the clone copies the values together with
    // the placeholder cache and the cached rendering.
    return std::unique_ptr<LabelObject>(new TZR_2DBarcode(*this));
}

QVariant TZR_2DBarcode::normalize(int index, const QVariant &value) const
{
    // PersistentObject::classInfo() gives the table the object was built with, which is the table
    // index refers to. A word value passes through toLongLong (a variant that is not a number
    // gives 0) and then wordValue, and is kept as a qint64 variant.
    if (isWordProperty(PersistentObject::classInfo().properties[index].name))
        return QVariant::fromValue<qint64>(wordValue(value.toLongLong()));
    // All other properties, including the colours and booleans, get the base class rules.
    return LabelObject::normalize(index, value);
}

TColor TZR_2DBarcode::color() const
{
    return TColor(intValue(kColor));
}
void TZR_2DBarcode::setColor(TColor color)
{
    setValue(kColor, colorVariant(color));
}
quint16 TZR_2DBarcode::pixelsPerInch() const
{
    // The cast to quint16 keeps only the low 16 bits of the stored integer.
    return quint16(intValue(kPixelsPerInch));
}
void TZR_2DBarcode::setPixelsPerInch(quint16 ppi)
{
    setValue(kPixelsPerInch, ppi);
}
QString TZR_2DBarcode::fieldName() const
{
    return textValue(kFieldName);
}
void TZR_2DBarcode::setFieldName(const QString &name)
{
    setValue(kFieldName, name);
}
bool TZR_2DBarcode::lockFlag() const
{
    return boolValue(kLockFlag);
}
void TZR_2DBarcode::setLockFlag(bool on)
{
    setValue(kLockFlag, on);
}
quint16 TZR_2DBarcode::codeType() const
{
    return quint16(intValue(kCodeType));
}
void TZR_2DBarcode::setCodeType(quint16 type)
{
    setValue(kCodeType, type);
}
QString TZR_2DBarcode::caption() const
{
    return textValue(kCaption);
}
void TZR_2DBarcode::setCaption(const QString &text)
{
    setValue(kCaption, text);
}
quint16 TZR_2DBarcode::mode() const
{
    return quint16(intValue(kMode));
}
void TZR_2DBarcode::setMode(quint16 mode)
{
    setValue(kMode, mode);
}
TColor TZR_2DBarcode::backColor() const
{
    return TColor(intValue(kBackColor));
}
void TZR_2DBarcode::setBackColor(TColor color)
{
    setValue(kBackColor, colorVariant(color));
}
TColor TZR_2DBarcode::foreColor() const
{
    return TColor(intValue(kForeColor));
}
void TZR_2DBarcode::setForeColor(TColor color)
{
    setValue(kForeColor, colorVariant(color));
}
bool TZR_2DBarcode::useEnhanced() const
{
    return boolValue(kUseEnhanced);
}
void TZR_2DBarcode::setUseEnhanced(bool on)
{
    setValue(kUseEnhanced, on);
}
bool TZR_2DBarcode::transparent() const
{
    return boolValue(kTransparent);
}
void TZR_2DBarcode::setTransparent(bool on)
{
    setValue(kTransparent, on);
}
quint16 TZR_2DBarcode::orientation() const
{
    return quint16(intValue(kOrientation));
}
void TZR_2DBarcode::setOrientation(quint16 orientation)
{
    setValue(kOrientation, orientation);
}
double TZR_2DBarcode::imageHeight() const
{
    return floatValue(kImageHeight);
}
void TZR_2DBarcode::setImageHeight(double mm)
{
    // controlSettings() does not read ImageWidth or ImageHeight; it works both out from the
    // current bounds each time.
    setValue(kImageHeight, mm);
}
double TZR_2DBarcode::imageWidth() const
{
    return floatValue(kImageWidth);
}
void TZR_2DBarcode::setImageWidth(double mm)
{
    setValue(kImageWidth, mm);
}

bool TZR_2DBarcode::placeholders() const
{
    return boolValue(kPlaceholders);
}

void TZR_2DBarcode::setPlaceholders(bool on)
{
    // With this on and FieldName empty, shownCaption() fills the placeholders in Caption instead
    // of taking bound data.
    setValue(kPlaceholders, on);
}

} // namespace quill
