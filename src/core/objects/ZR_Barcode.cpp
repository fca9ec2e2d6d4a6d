/*
 * Declares the one-dimensional barcode object's persisted properties in record order and gives
 * typed getters and setters over them. Each name is a PropertyKey: the builder receives its text,
 * and the accessors and isWordProperty look properties up by key. classInfo() builds one static
 * table, with a factory for default objects, and each constructor hands it to LabelObject.
 * normalize() narrows writes to the five 16-bit properties with wordValue and passes all others to
 * the base class rules.
 */
#include "ZR_Barcode.h"

#include "ControlProperties.h"
#include "InheritedFont.h"
#include "ObjectValueRules.h"

namespace quill {

namespace {

// The builder and the accessors must use the same key for a value to round-trip. Color is declared
// by addColor, not in the chain below, yet it is read and written through this key.
constinit const PropertyKey kColor(u"Color");
constinit const PropertyKey kPixelsPerInch(u"PixelsPerInch");
constinit const PropertyKey kFieldName(u"FieldName");
constinit const PropertyKey kLockFlag(u"LockFlag");
constinit const PropertyKey kAutoParity(u"AutoParity");
constinit const PropertyKey kShowCheckDigit(u"ShowCheckDigit");
constinit const PropertyKey kJustifyText(u"JustifyText");
constinit const PropertyKey kCodeType(u"CodeType");
constinit const PropertyKey kShowText(u"ShowText");
constinit const PropertyKey kShowAsterisk(u"ShowAsterisk");
constinit const PropertyKey kShowLightMargins(u"ShowLightMargins");
constinit const PropertyKey kMarginSize(u"MarginSize");
constinit const PropertyKey kCaption(u"Caption");
constinit const PropertyKey kOrientation(u"Orientation");
constinit const PropertyKey kImageHeight(u"ImageHeight");
constinit const PropertyKey kImageWidth(u"ImageWidth");
constinit const PropertyKey kImsiFontSize(u"ImsiFontSize");
constinit const PropertyKey kPlaceholders(u"Placeholders");

// Properties the toolkit keeps in 16-bit words.
bool isWordProperty(const ClassInfo &info, int index)
{
    // Each call resolves the five keys' positions in the given table with indexIn and compares
    // them with the index being written. The check therefore follows the table the object really
    // has, not fixed positions.
    for (const PropertyKey *key :
         {&kPixelsPerInch, &kJustifyText, &kCodeType, &kShowAsterisk, &kOrientation}) {
        if (key->indexIn(info) == index)
            return true;
    }
    return false;
}

} // namespace

const ClassInfo &TZR_Barcode::classInfo()
{
    // Runs only on the first call. The order of the calls is the record order: control head,
    // inherited font, Color, then the chained entries.
    static const ClassInfo info = [] {
        ClassBuilder b(QStringLiteral("TZR_Barcode"));
        addControlHead(b, 0, 0);
        addInheritedFont(b);
        addColor(b, clWindow);
        // Creation values: 96 pixels per inch, Code39 (index 8) as the symbology, ShowAsterisk 1,
        // the caption 12345678, and zero for the margin, image sizes and ImsiFontSize. The image
        // sizes are worked out again from the bounds when the object is drawn.
        b.integer(kPixelsPerInch.toString(), 96, 96)
            .text(kFieldName.toString())
            .boolean(kLockFlag.toString(), false, false)
            .boolean(kAutoParity.toString(), true, true)
            .boolean(kShowCheckDigit.toString(), true, true)
            .integer(kJustifyText.toString(), 0, 0)
            .integer(kCodeType.toString(), Code39)
            .boolean(kShowText.toString(), true, true)
            .integer(kShowAsterisk.toString(), 1)
            .boolean(kShowLightMargins.toString(), false, false)
            .floating(kMarginSize.toString(), 0)
            .text(kCaption.toString(), QStringLiteral("12345678"))
            .integer(kOrientation.toString(), 0)
            .floating(kImageHeight.toString(), 0)
            .floating(kImageWidth.toString(), 0)
            .floating(kImsiFontSize.toString(), 0)
            // Written only when on (after every property older documents have).
            .boolean(kPlaceholders.toString(), false, false);
        // The factory makes a default TZR_Barcode from this same table.
        return b.build([] { return std::make_unique<TZR_Barcode>(); });
    }();
    return info;
}

TZR_Barcode::TZR_Barcode() : LabelObject(classInfo()) { }

std::unique_ptr<LabelObject> TZR_Barcode::clone() const
{
    // The defaulted copy constructor also copies the placeholder cache and the cached rendering.
    return std::unique_ptr<LabelObject>(new TZR_Barcode(*this));
}

QVariant TZR_Barcode::normalize(int index, const QVariant &value) const
{
    // index is a position in the object's own table, so the keys are resolved against that table.
    // toLongLong turns a variant that is not a number into 0 before wordValue narrows it.
    if (isWordProperty(PersistentObject::classInfo(), index))
        return QVariant::fromValue<qint64>(wordValue(value.toLongLong()));
    return LabelObject::normalize(index, value);
}

TColor TZR_Barcode::color() const
{
    return TColor(intValue(kColor));
}
void TZR_Barcode::setColor(TColor color)
{
    // Stored as a qint64 variant, the same form that normalize() gives the 16-bit properties.
    setValue(kColor, QVariant::fromValue<qint64>(color));
}
quint16 TZR_Barcode::pixelsPerInch() const
{
    return quint16(intValue(kPixelsPerInch));
}
void TZR_Barcode::setPixelsPerInch(quint16 ppi)
{
    setValue(kPixelsPerInch, ppi);
}
QString TZR_Barcode::fieldName() const
{
    return textValue(kFieldName);
}
void TZR_Barcode::setFieldName(const QString &name)
{
    setValue(kFieldName, name);
}
bool TZR_Barcode::lockFlag() const
{
    return boolValue(kLockFlag);
}
void TZR_Barcode::setLockFlag(bool on)
{
    setValue(kLockFlag, on);
}
bool TZR_Barcode::autoParity() const
{
    return boolValue(kAutoParity);
}
void TZR_Barcode::setAutoParity(bool on)
{
    setValue(kAutoParity, on);
}
bool TZR_Barcode::showCheckDigit() const
{
    return boolValue(kShowCheckDigit);
}
void TZR_Barcode::setShowCheckDigit(bool on)
{
    setValue(kShowCheckDigit, on);
}
quint16 TZR_Barcode::justifyText() const
{
    // The cast keeps only the low 16 bits of the stored integer.
    return quint16(intValue(kJustifyText));
}
void TZR_Barcode::setJustifyText(quint16 justify)
{
    setValue(kJustifyText, justify);
}
quint16 TZR_Barcode::codeType() const
{
    return quint16(intValue(kCodeType));
}
void TZR_Barcode::setCodeType(quint16 type)
{
    setValue(kCodeType, type);
}
bool TZR_Barcode::showText() const
{
    return boolValue(kShowText);
}
void TZR_Barcode::setShowText(bool on)
{
    setValue(kShowText, on);
}
quint16 TZR_Barcode::showAsterisk() const
{
    return quint16(intValue(kShowAsterisk));
}
void TZR_Barcode::setShowAsterisk(quint16 show)
{
    setValue(kShowAsterisk, show);
}
bool TZR_Barcode::showLightMargins() const
{
    return boolValue(kShowLightMargins);
}
void TZR_Barcode::setShowLightMargins(bool on)
{
    setValue(kShowLightMargins, on);
}
double TZR_Barcode::marginSize() const
{
    return floatValue(kMarginSize);
}
void TZR_Barcode::setMarginSize(double mm)
{
    // controlSettings() passes this unchanged to the control as marginSize.
    setValue(kMarginSize, mm);
}
QString TZR_Barcode::caption() const
{
    return textValue(kCaption);
}
void TZR_Barcode::setCaption(const QString &text)
{
    setValue(kCaption, text);
}
quint16 TZR_Barcode::orientation() const
{
    return quint16(intValue(kOrientation));
}
void TZR_Barcode::setOrientation(quint16 orientation)
{
    setValue(kOrientation, orientation);
}
double TZR_Barcode::imageHeight() const
{
    return floatValue(kImageHeight);
}
void TZR_Barcode::setImageHeight(double mm)
{
    setValue(kImageHeight, mm);
}
double TZR_Barcode::imageWidth() const
{
    return floatValue(kImageWidth);
}
void TZR_Barcode::setImageWidth(double mm)
{
    setValue(kImageWidth, mm);
}
double TZR_Barcode::imsiFontSize() const
{
    return floatValue(kImsiFontSize);
}
void TZR_Barcode::setImsiFontSize(double points)
{
    // Stored only. controlSettings() takes the font size from Font.Size, not from this value.
    setValue(kImsiFontSize, points);
}

bool TZR_Barcode::placeholders() const
{
    return boolValue(kPlaceholders);
}

void TZR_Barcode::setPlaceholders(bool on)
{
    // With this on and FieldName empty, shownCaption() fills Caption's placeholders instead of
    // looking up bound data.
    setValue(kPlaceholders, on);
}

} // namespace quill
