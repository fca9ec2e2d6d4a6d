/*
 * Builds the property table shared by the field label family and the hooks that keep its values
 * consistent. classInfo() builds the table once, on first use; each descendant's constructor
 * passes its own table, which starts with this one, and the font's character set is then replaced
 * by the default object set. normalize() keeps Escapement in range and wraps every other integer
 * by its definition. valueChanged() runs the base handling, then the control rules, then the
 * automatic size follow-up, in that order. Two free helpers copy a base property with a new start
 * value and hand a data list's honorific to the label bound to its field.
 */
#include "ZR_CustomGuideLabel.h"

#include "ControlProperties.h"
#include "CountryCharset.h"
#include "ObjectValueRules.h"
#include "document/StandardProperties.h"

namespace quill {

namespace {

const QString kEscapement = QStringLiteral("Escapement");

} // namespace

const ClassInfo &TZR_CustomGuideLabel::classInfo()
{
    static const ClassInfo info = [] {
        ClassBuilder b(QStringLiteral("TZR_CustomGuideLabel"));
        // 65 and 17 are the starting width and height a new label of the family gets.
        addControlHead(b, 65, 17);
        b.boolean(QStringLiteral("GuideLine"), false, false);
        addPen(b);
        b.integer(kEscapement, 0)
            .floating(QStringLiteral("ImsiFontSize"), 10.0)
            .boolean(QStringLiteral("IndexGuide"), false)
            .text(QStringLiteral("OnlyName"))
            .integer(QStringLiteral("IndexTop"), 0)
            .integer(QStringLiteral("IndexLeft"), 0)
            .text(QStringLiteral("FieldName"))
            .boolean(QStringLiteral("FieldFlag"), false, false)
            .boolean(QStringLiteral("LockFlag"), false, false)
            .text(QStringLiteral("ADDHono"));
        return b.build();
    }();
    return info;
}

TZR_CustomGuideLabel::TZR_CustomGuideLabel(const ClassInfo &info) : LabelObject(info)
{
    // Runs for every descendant, so each new family object starts with the default object
    // character set, whatever start its table declares.
    setValue(QStringLiteral("Font.Charset"), defaultObjectCharset());
}

QString TZR_CustomGuideLabel::labelText() const
{
    return textValue(QStringLiteral("Caption"));
}

QVariant TZR_CustomGuideLabel::normalize(int index, const QVariant &value) const
{
    // The index is looked up in the table the object was built with, because descendants add
    // properties and indexes differ between tables. Escapement is folded into 0..359 (-90 becomes
    // 270).
    if (index == PersistentObject::classInfo().indexOf(kEscapement))
        return QVariant::fromValue<qint64>(normalizedAngle(value.toLongLong()));
    // Every other property is wrapped according to its own definition in the object's table.
    return wrapInteger(PersistentObject::classInfo().properties[index], value);
}

void TZR_CustomGuideLabel::valueChanged(int index)
{
    // The base handling runs first, so the control rules and the size follow-up see the value as
    // the base class left it.
    LabelObject::valueChanged(index);
    applyControlRules(*this, index);
    // Last, so that AutoSize resizes from values the control rules have already adjusted.
    followSizeChange(index);
}

PropertyDef restartedProperty(const ClassInfo &base, const QString &name, const QVariant &start)
{
    const PropertyDef *found = base.find(name);
    // An unknown name gives a default definition that carries only the name; the new start is
    // applied in both cases.
    PropertyDef def = found ? *found : PropertyDef{};
    if (!found)
        def.name = name;
    def.start = start;
    return def;
}

bool applyADDHono(TZR_CustomGuideLabel &label, const TZR_ADDHono &pair)
{
    // An empty field name never matches, not even a label whose FieldName is empty. The names are
    // compared case-sensitively.
    if (pair.fieldName.isEmpty() || label.fieldName() != pair.fieldName)
        return false;
    label.setAddHono(pair.text);
    return true;
}

} // namespace quill
