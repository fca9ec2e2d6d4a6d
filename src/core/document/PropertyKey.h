// A property name that remembers where it sits in the class tables it was looked up in.
#pragma once

#include <QString>
#include <QStringView>

#include <atomic>

namespace quill {

struct ClassInfo;

// Accessors read the same few properties of every object once per label when printing; looking
// each name up in the class's hash every time (hashing and comparing the string, building a
// QVariant for the key) was a measurable part of a print run. A key keeps the position found in
// each class table (a slot per table); a table that shares its slot with an earlier one is
// looked up by name as before.
//
// Keys are constant-initialised (no start-up code) and safe to share between threads: each
// slot holds the class's serial number and the position in one atomic word.
class PropertyKey {
public:
    template <qsizetype N>
    constexpr explicit PropertyKey(const char16_t (&name)[N]) : mName(name, N - 1)
    {
    }

    QStringView name() const { return mName; }
    QString toString() const { return mName.toString(); }
    // Position of the property in info's table, -1 when the class has none.
    int indexIn(const ClassInfo &info) const;

private:
    // A slot per class table (their serial numbers count up from 1; about sixty tables are
    // built): a key used by every class, such as the bounds' "Left", read for each object drawn,
    // kept missing with four slots shared by the classes of a mixed cell, and every miss is a
    // hash of the name.
    static constexpr int SlotCount = 64;
    QStringView mName;
    mutable std::atomic<quint64> mSlots[SlotCount] = {};
};

} // namespace quill

// A key for a property name literal, made once where it is used: QUILL_PROPERTY("Escapement").
#define QUILL_PROPERTY(name)                                                                    \
    ([]() -> const ::quill::PropertyKey & {                                                     \
        static constinit const ::quill::PropertyKey key(u"" name);                             \
        return key;                                                                             \
    }())
