/*
 * Describes persistent classes as lists of property definitions, each list with a case-insensitive
 * and an exact name index. Classes are built through a chainable builder and looked up by class
 * name in a process-wide registry. ClassBuilder collects definitions, letting a later one with the
 * same name in any case replace an earlier one in place, and build() indexes them and hands back a
 * copy. Each indexing gives the table a fresh serial number, which position caches such as
 * PropertyKey compare to tell tables apart. The registry stores pointers, so the ClassInfo objects
 * it holds must outlive their use there.
 */
#include "PropertyTable.h"

#include <atomic>

#include "PersistentObject.h"

namespace quill {

const PropertyDef *ClassInfo::find(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &properties[i];
}

void ClassInfo::buildIndex()
{
    // The counter is shared by all tables and atomic, so tables built on different threads still
    // get distinct numbers starting from 1. This leaves 0 for a table that was never indexed.
    static std::atomic<quint32> lastSerial{0};
    // A new number also for a table indexed again: positions may have moved.
    serial = ++lastSerial;
    index.clear();
    exactIndex.clear();
    for (int i = 0; i < properties.size(); ++i) {
        // Lowercase keys serve lookups that ignore case; exactIndex serves those that do not.
        index.insert(properties[i].name.toLower(), i);
        exactIndex.insert(properties[i].name, i);
    }
}

ClassBuilder::ClassBuilder(const QString &className)
{
    mInfo.className = className;
}

ClassBuilder &ClassBuilder::inherit(const ClassInfo &base)
{
    for (const PropertyDef &def : base.properties)
        add(def);
    return *this;
}

// A name already present in any case is replaced where it stands, so an inherited property
// overridden later keeps its base position.
ClassBuilder &ClassBuilder::add(PropertyDef def)
{
    for (PropertyDef &existing : mInfo.properties) {
        if (existing.name.compare(def.name, Qt::CaseInsensitive) == 0) {
            existing = std::move(def);
            return *this;
        }
    }
    mInfo.properties.append(std::move(def));
    return *this;
}

namespace {

// An absent default becomes an invalid QVariant, meaning the property has no default.
template <typename T>
QVariant optionalVariant(const std::optional<T> &v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

PropertyDef makeDef(const QString &name, PropKind kind, QVariant start, QVariant def = {})
{
    PropertyDef d;
    d.name = name;
    d.kind = kind;
    d.start = std::move(start);
    d.defaultValue = std::move(def);
    return d;
}

} // namespace

ClassBuilder &ClassBuilder::integer(const QString &name, qint64 start, std::optional<qint64> def)
{
    return add(makeDef(name, PropKind::Integer, start, optionalVariant(def)));
}

ClassBuilder &ClassBuilder::color(const QString &name, qint64 start, std::optional<qint64> def)
{
    return add(makeDef(name, PropKind::Color, start, optionalVariant(def)));
}

ClassBuilder &ClassBuilder::boolean(const QString &name, bool start, std::optional<bool> def)
{
    return add(makeDef(name, PropKind::Bool, start, optionalVariant(def)));
}

ClassBuilder &ClassBuilder::enumeration(const QString &name, const QStringList &names, int start,
                                        std::optional<int> def)
{
    PropertyDef d = makeDef(name, PropKind::Enum, start, optionalVariant(def));
    d.names = names;
    return add(std::move(d));
}

ClassBuilder &ClassBuilder::set(const QString &name, const QStringList &names, quint32 start,
                                std::optional<quint32> def)
{
    PropertyDef d = makeDef(name, PropKind::Set, start, optionalVariant(def));
    d.names = names;
    return add(std::move(d));
}

ClassBuilder &ClassBuilder::floating(const QString &name, double start, FloatWidth width)
{
    PropertyDef d = makeDef(name, PropKind::Float, start);
    d.floatWidth = width;
    return add(std::move(d));
}

ClassBuilder &ClassBuilder::text(const QString &name, const QString &start)
{
    return add(makeDef(name, PropKind::Text, start));
}

ClassBuilder &ClassBuilder::strings(const QString &name)
{
    return add(makeDef(name, PropKind::StringList, QStringList()));
}

ClassBuilder &ClassBuilder::binary(const QString &name)
{
    return add(makeDef(name, PropKind::Binary, QByteArray()));
}

ClassBuilder &ClassBuilder::collection(const QString &name, const ClassInfo &itemClass)
{
    PropertyDef d = makeDef(name, PropKind::Collection, QVariant());
    d.itemClass = &itemClass;
    return add(std::move(d));
}

// Applies to the most recently added property; does nothing when there is none yet.
ClassBuilder &ClassBuilder::storedWhen(std::function<bool(const PersistentObject &)> condition)
{
    if (!mInfo.properties.isEmpty())
        mInfo.properties.last().stored = std::move(condition);
    return *this;
}

// Returns a copy of the builder's table; building again gives the new copy another serial number.
ClassInfo ClassBuilder::build(std::function<std::unique_ptr<PersistentObject>()> create)
{
    mInfo.create = std::move(create);
    mInfo.buildIndex();
    return mInfo;
}

ClassRegistry &ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

// Keyed by lowercase class name, so a later class with the same name in any case replaces the
// earlier one.
void ClassRegistry::add(const ClassInfo *info)
{
    mClasses.insert(info->className.toLower(), info);
}

const ClassInfo *ClassRegistry::find(const QString &className) const
{
    return mClasses.value(className.toLower(), nullptr);
}

QStringList ClassRegistry::names() const
{
    QStringList out;
    for (const ClassInfo *info : mClasses)
        out.append(info->className);
    out.sort();
    return out;
}

} // namespace quill
