/*
 * Converts a persistent object's property values to and from JSON, driven by the kind each
 * property has in its class table. On output, colours, charsets and cursors become identifiers
 * where known, enums become names, sets become arrays of member names, binaries become a base64
 * object and collections become nested arrays. On input, every key is first matched to a table
 * index, then values are checked against their kind and applied in table order. Derived properties
 * are never written, and a value whose type or range does not fit its kind fails with an Error
 * naming the property.
 */
#include "ObjectJson.h"

#include "ColorNames.h"
#include "StreamIdents.h"

#include <QJsonArray>
#include <QMap>

#include <limits>

namespace quill {

namespace {

// Returns the identifier when the lookup for the kind finds one; otherwise it returns the raw
// number as a JSON double, which is also the result for any other kind.
QJsonValue namedInteger(PropKind kind, qint64 v)
{
    std::optional<QString> name;
    if (kind == PropKind::Color)
        name = colorIdent(static_cast<TColor>(v));
    else if (kind == PropKind::Charset)
        name = charsetIdent(static_cast<int>(v));
    else if (kind == PropKind::Cursor)
        name = cursorIdent(static_cast<int>(v));
    if (name)
        return *name;
    return static_cast<double>(v);
}

std::optional<qint64> integerFromName(PropKind kind, const QString &name)
{
    if (kind == PropKind::Color) {
        // The colour is narrowed to signed 32 bits before widening, so a name whose value has the
        // top bit set reads back as a negative number.
        if (auto c = colorFromText(name))
            return static_cast<qint64>(static_cast<qint32>(*c));
        return std::nullopt;
    }
    std::optional<int> v;
    if (kind == PropKind::Charset)
        v = charsetFromIdent(name);
    else if (kind == PropKind::Cursor)
        v = cursorFromIdent(name);
    if (v)
        return *v;
    return std::nullopt;
}

QJsonValue setToJson(const PropertyDef &def, quint32 bits)
{
    QJsonArray members;
    // Bit i selects names[i]. For example, bits 5 (binary 101) give [names[0], names[2]]. Bits
    // past the last name or past bit 31 are left out.
    for (int i = 0; i < def.names.size() && i < 32; ++i) {
        if (bits & (1u << i))
            members.append(def.names[i]);
    }
    return members;
}

// A QJsonObject keeps its keys in its own sorted order rather than table order, which is why
// collection items nested inside propertyToJson lose the table order that writePropertiesJson
// keeps.
QJsonObject unorderedProperties(const PersistentObject &object)
{
    QJsonObject props;
    const ClassInfo &info = object.classInfo();
    for (int i = 0; i < info.properties.size(); ++i) {
        if (!info.properties[i].derived)
            props.insert(info.properties[i].name, propertyToJson(object, i));
    }
    return props;
}

QJsonValue collectionToJson(const PersistentObject &object, int index)
{
    QJsonArray items;
    for (const auto &item : object.collection(index))
        items.append(unorderedProperties(*item));
    return items;
}

} // namespace

QJsonValue propertyToJson(const PersistentObject &object, int index)
{
    const PropertyDef &def = object.classInfo().properties[index];
    const QVariant v = object.value(index);
    switch (def.kind) {
    case PropKind::Integer:
    case PropKind::Int64:
        return static_cast<double>(v.toLongLong());
    case PropKind::Color:
        // The stored value is read as unsigned 32 bits, so a stored -1 is written as 4294967295
        // when it has no name; integerFromJson accepts up to that maximum for colours.
        return namedInteger(def.kind, static_cast<qint64>(static_cast<quint32>(v.toLongLong())));
    case PropKind::Charset:
    case PropKind::Cursor:
        return namedInteger(def.kind, v.toLongLong());
    case PropKind::Enum: {
        const int ord = v.toInt();
        // An ordinal with no name, such as a negative one, is written as the bare number, and
        // enumFromJson reads a number only within the name range.
        if (ord >= 0 && ord < def.names.size())
            return def.names[ord];
        return ord;
    }
    case PropKind::Bool:
        return v.toBool();
    case PropKind::Set:
        return setToJson(def, v.toUInt());
    case PropKind::Float:
        return v.toDouble();
    case PropKind::Text:
        return v.toString();
    case PropKind::StringList:
        return QJsonArray::fromStringList(v.toStringList());
    case PropKind::Binary:
        return QJsonObject{{QStringLiteral("base64"), QString::fromLatin1(v.toByteArray().toBase64())}};
    case PropKind::Collection:
        return collectionToJson(object, index);
    }
    return {};
}

// Streams through the writer in table order, unlike propertyToJson, and recurses into each
// collection item directly instead of building nested QJsonObjects.
void writePropertiesJson(JsonWriter &out, const PersistentObject &object)
{
    out.beginObject();
    const ClassInfo &info = object.classInfo();
    for (int i = 0; i < info.properties.size(); ++i) {
        if (info.properties[i].derived)
            continue;
        out.key(info.properties[i].name);
        if (info.properties[i].kind != PropKind::Collection) {
            out.value(propertyToJson(object, i));
            continue;
        }
        out.beginArray();
        for (const auto &item : object.collection(i))
            writePropertiesJson(out, *item);
        out.endArray();
    }
    out.endObject();
}

namespace {

Error kindError(const PropertyDef &def, const QString &expected)
{
    return Error{QStringLiteral("property %1 needs %2").arg(def.name, expected), def.name};
}

Result<QVariant> integerFromJson(const PropertyDef &def, const QJsonValue &v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        // A number the property cannot hold is refused: stored, it would wrap to another
        // number (a start number of 10^18 printing as a negative one).
        double low = std::numeric_limits<qint32>::min();
        double high = std::numeric_limits<qint32>::max();
        if (def.kind == PropKind::Int64) {
            low = -9223372036854775808.0;
            high = 9223372036854775807.0;
        } else if (def.kind == PropKind::Color) {
            high = std::numeric_limits<quint32>::max(); // colours are written unsigned too
        }
        // A NaN fails both comparisons and is refused. The extra test matters for Int64 because
        // 9223372036854775807 as a double rounds up to 2^63, which would pass d <= high but cannot
        // be converted to qint64.
        if (!(d >= low && d <= high) || d >= 9223372036854775808.0)
            return kindError(def, QStringLiteral("a whole number from %1 to %2, not %3")
                                      .arg(QString::number(low, 'f', 0),
                                           QString::number(high, 'f', 0),
                                           QString::number(d, 'g', 20)));
        // A fractional value such as 2.5 truncates to 2, the round trip differs, and it is refused
        // rather than rounded.
        if (d != static_cast<double>(static_cast<qint64>(d)))
            return kindError(def, QStringLiteral("a whole number"));
        return QVariant::fromValue<qint64>(static_cast<qint64>(d));
    }
    // Identifier strings are accepted only for colours, charsets and cursors; a plain integer
    // given as text is refused.
    if (v.isString() && def.kind != PropKind::Integer && def.kind != PropKind::Int64) {
        if (auto n = integerFromName(def.kind, v.toString()))
            return QVariant::fromValue<qint64>(*n);
        return kindError(def, QStringLiteral("a number or a known identifier, not \"%1\"")
                                  .arg(v.toString()));
    }
    return kindError(def, QStringLiteral("a number"));
}

Result<QVariant> enumFromJson(const PropertyDef &def, const QJsonValue &v)
{
    // A number within [0, names count) is taken as the ordinal; anything else is matched against
    // the names without regard to case.
    if (v.isDouble() && v.toDouble() >= 0 && v.toDouble() < def.names.size())
        return QVariant::fromValue<int>(v.toInt());
    for (int i = 0; i < def.names.size(); ++i) {
        if (def.names[i].compare(v.toString(), Qt::CaseInsensitive) == 0)
            return QVariant::fromValue<int>(i);
    }
    return kindError(def, QStringLiteral("one of %1").arg(def.names.join(u", ")));
}

Result<QVariant> setFromJson(const PropertyDef &def, const QJsonValue &v)
{
    if (!v.isArray())
        return kindError(def, QStringLiteral("an array of member names"));
    quint32 bits = 0;
    for (const QJsonValue &m : v.toArray()) {
        // Member names must match exactly, unlike enum names. A repeated member just sets the same
        // bit again.
        const int i = def.names.indexOf(m.toString());
        if (i < 0)
            return kindError(def, QStringLiteral("members among %1").arg(def.names.join(u", ")));
        bits |= 1u << i;
    }
    return QVariant::fromValue<quint32>(bits);
}

Result<QVariant> stringListFromJson(const PropertyDef &def, const QJsonValue &v)
{
    // A single string is split on newlines, so "a\nb" becomes the two lines "a" and "b".
    if (v.isString())
        return QVariant(v.toString().split(QLatin1Char('\n')));
    if (!v.isArray())
        return kindError(def, QStringLiteral("an array of lines"));
    QStringList lines;
    for (const QJsonValue &line : v.toArray()) {
        if (!line.isString())
            return kindError(def, QStringLiteral("an array of lines"));
        lines.append(line.toString());
    }
    return QVariant(lines);
}

Result<QVariant> binaryFromJson(const PropertyDef &def, const QJsonValue &v)
{
    // A value that is not an object gives an empty object here, so the missing base64 key refuses
    // it.
    const QJsonValue b64 = v.toObject().value(QStringLiteral("base64"));
    if (!b64.isString())
        return kindError(def, QStringLiteral("{\"base64\": ...}"));
    const auto decoded = QByteArray::fromBase64Encoding(b64.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return kindError(def, QStringLiteral("valid base64 data"));
    return QVariant(*decoded);
}

Result<QVariant> valueFromJson(const PropertyDef &def, const QJsonValue &v)
{
    switch (def.kind) {
    case PropKind::Integer:
    case PropKind::Int64:
    case PropKind::Color:
    case PropKind::Charset:
    case PropKind::Cursor:
        return integerFromJson(def, v);
    case PropKind::Enum:
        return enumFromJson(def, v);
    case PropKind::Bool:
        if (!v.isBool())
            return kindError(def, QStringLiteral("true or false"));
        return QVariant(v.toBool());
    case PropKind::Set:
        return setFromJson(def, v);
    case PropKind::Float:
        if (!v.isDouble())
            return kindError(def, QStringLiteral("a number"));
        return QVariant(v.toDouble());
    case PropKind::Text:
        if (!v.isString())
            return kindError(def, QStringLiteral("a string"));
        return QVariant(v.toString());
    case PropKind::StringList:
        return stringListFromJson(def, v);
    case PropKind::Binary:
        return binaryFromJson(def, v);
    // Collections are applied by collectionFromJson, so reaching this case means a caller passed
    // one here, and it is refused.
    case PropKind::Collection:
        break;
    }
    return kindError(def, QStringLiteral("a value"));
}

int findJsonProperty(const ClassInfo &info, const QString &name)
{
    const int i = info.indexOf(name);
    if (i >= 0)
        return i;
    // The fallback lets a key name a string-list property without its suffix. For example, "Lines"
    // finds "Lines.Strings" when no property is called "Lines".
    return info.indexOf(name + QStringLiteral(".Strings"));
}

Status collectionFromJson(PersistentObject &object, int index, const QJsonValue &v)
{
    const PropertyDef &def = object.classInfo().properties[index];
    if (!v.isArray())
        return kindError(def, QStringLiteral("an array of items"));
    auto &items = object.collection(index);
    // Existing items are dropped first. If an item fails, the items converted before it stay in
    // the collection and the error is returned.
    items.clear();
    for (const QJsonValue &itemJson : v.toArray()) {
        // An item class with a factory builds its own subclass; otherwise a plain PersistentObject
        // of that class holds the values.
        auto item = def.itemClass->create ? def.itemClass->create()
                                          : std::make_unique<PersistentObject>(*def.itemClass);
        Status s = propertiesFromJson(*item, itemJson.toObject());
        if (!s)
            return s;
        items.push_back(std::move(item));
    }
    return {};
}

} // namespace

Status propertiesFromJson(PersistentObject &object, const QJsonObject &json)
{
    // Resolve every key first, then apply in table order, so that values depending on each
    // other (a font's height and size) settle as they do when a record is read.
    const ClassInfo &info = object.classInfo();
    QMap<int, QJsonValue> byIndex;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const int index = findJsonProperty(info, it.key());
        // An unknown key fails before any value is applied, so the object is untouched by a
        // misspelt name.
        if (index < 0) {
            return Error{QStringLiteral("class %1 has no property %2").arg(info.className, it.key()),
                         it.key()};
        }
        // The QMap is ordered by index, and that order is the application order the loop below
        // relies on.
        byIndex.insert(index, it.value());
    }
    for (auto it = byIndex.constBegin(); it != byIndex.constEnd(); ++it) {
        const int index = it.key();
        if (info.properties[index].kind == PropKind::Collection) {
            Status s = collectionFromJson(object, index, it.value());
            if (!s)
                return s;
            continue;
        }
        Result<QVariant> v = valueFromJson(info.properties[index], it.value());
        if (!v)
            return v.error();
        // Values are set one at a time, so a later failing value returns with the earlier ones
        // already applied.
        object.setValue(index, v.value());
    }
    return {};
}

} // namespace quill
