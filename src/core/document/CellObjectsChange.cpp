/*
 * Records the difference between clones of a cell's objects taken before an edit and the cell
 * after it, matched by object id, and replays it either way. between() sorts each earlier object
 * into removed, replaced or modified, and collects added objects with their z-order places. It
 * also records the sequence of kept objects when that sequence moved. change() serves both apply
 * and revert by swapping the removed and added lists and the before and after values. mergeWith
 * folds value-only changes together, and objectIds and what describe the change for the change
 * events.
 */
#include "CellObjectsChange.h"

#include "LabelCell.h"
#include "ObjectJson.h"
#include "PropertyKey.h"

#include <QHash>

#include <algorithm>

namespace quill {

namespace {

// Each key resolves to a property index per class through indexIn; isGeometry compares an index
// against all four.
constinit const PropertyKey kLeft(u"Left");
constinit const PropertyKey kTop(u"Top");
constinit const PropertyKey kWidth(u"Width");
constinit const PropertyKey kHeight(u"Height");

bool isGeometry(const ClassInfo &info, int index)
{
    return index == kLeft.indexIn(info) || index == kTop.indexIn(info)
        || index == kWidth.indexIn(info) || index == kHeight.indexIn(info);
}

// An object with any collection property is never diffed value by value: when it differs,
// between() keeps it whole as a replaced pair.
bool holdsItems(const ClassInfo &info)
{
    return std::any_of(info.properties.cbegin(), info.properties.cend(),
                       [](const PropertyDef &def) { return def.kind == PropKind::Collection; });
}

// Items (a table's rows and cells) can be edited without a new revision: compared by value.
bool sameItems(const LabelObject &a, const LabelObject &b)
{
    // The collection properties are compared through their JSON form, using the class of a for
    // both objects.
    const ClassInfo &info = a.classInfo();
    for (int p = 0; p < info.properties.size(); ++p) {
        if (info.properties[p].kind == PropKind::Collection
            && propertyToJson(a, p) != propertyToJson(b, p))
            return false;
    }
    return true;
}

// Maps each id to its z-order index in the cell; QHash::insert replaces, so a repeated id keeps
// its last index.
QHash<quint64, int> indexById(const LabelCell &cell)
{
    QHash<quint64, int> out;
    out.reserve(cell.objectCount());
    for (int i = 0; i < cell.objectCount(); ++i)
        out.insert(cell.object(i)->id(), i);
    return out;
}

// A linear search by id that returns -1 when the id is not in the cell.
int findIn(const LabelCell &cell, quint64 id)
{
    for (int i = 0; i < cell.objectCount(); ++i) {
        if (cell.object(i)->id() == id)
            return i;
    }
    return -1;
}

} // namespace

// The clones are taken in z-order, and between() matches them to the edited cell by their ids.
ObjectListCopy copyObjects(const LabelCell &cell)
{
    ObjectListCopy out;
    out.reserve(cell.objects().size());
    for (const auto &object : cell.objects())
        out.push_back(object->clone());
    return out;
}

CellObjectsChange CellObjectsChange::between(ObjectListCopy &&before, const LabelCell &after)
{
    CellObjectsChange change;
    const QHash<quint64, int> now = indexById(after);
    QHash<quint64, int> then;
    then.reserve(int(before.size()));
    for (size_t i = 0; i < before.size(); ++i)
        then.insert(before[i]->id(), int(i));

    // Ids of earlier objects that survive the edit, in their old order; compared below with
    // keptAfter.
    std::vector<quint64> keptBefore;
    for (const auto &old : before) {
        if (now.contains(old->id()))
            keptBefore.push_back(old->id());
    }

    for (size_t i = 0; i < before.size(); ++i) {
        std::unique_ptr<LabelObject> &old = before[i];
        // Index -1 means the edit removed the object. i is its old z-order place, where revert
        // puts it back.
        const int at = now.value(old->id(), -1);
        if (at < 0) {
            change.mRemoved.push_back({int(i), std::move(old)});
            continue;
        }
        const LabelObject &current = *after.object(at);
        const ClassInfo &info = old->classInfo();
        const bool items = holdsItems(info);
        // A copy keeps its original's revision until either changes.
        if (current.revision() == old->revision() && (!items || sameItems(*old, current)))
            continue;
        // A changed class or held items make the object a replaced pair. The earlier copy is moved
        // out of before and the current one is cloned.
        if (&current.classInfo() != &info || items) {
            change.mReplaced.push_back({std::move(old), current.clone()});
            continue;
        }
        Modified modified;
        modified.id = old->id();
        for (int p = 0; p < info.properties.size(); ++p) {
            const PropertyDef &def = info.properties[p];
            // Skipped properties are never set back by change(). A difference only in them leaves
            // values empty, which sends the object to the replaced list below.
            if (def.derived || def.readOnly || def.kind == PropKind::Collection)
                continue;
            QVariant was = old->value(p);
            QVariant is = current.value(p);
            if (was == is)
                continue;
            (isGeometry(info, p) ? modified.geometry : modified.properties) = true;
            modified.values.push_back({p, std::move(was), std::move(is)});
        }
        // Exact geometry is compared apart from the property values and always counts as a
        // geometry change.
        if (old->exactMm100() != current.exactMm100()) {
            modified.exactChanged = modified.geometry = true;
            modified.exactBefore = old->exactMm100();
            modified.exactAfter = current.exactMm100();
        }
        // An object whose revision moved while no recorded value or exact geometry differs cannot
        // be replayed through values.
        if (modified.values.empty() && !modified.exactChanged) {
            // Changed beside its values (a picture held by a member): kept whole.
            change.mReplaced.push_back({std::move(old), current.clone()});
            continue;
        }
        change.mModified.push_back(std::move(modified));
    }
    // Scanning in ascending index order stores added places ascending, which change() relies on
    // when it inserts them.
    for (int i = 0; i < after.objectCount(); ++i) {
        if (!then.contains(after.object(i)->id()))
            change.mAdded.push_back({i, after.object(i)->clone()});
    }

    std::vector<quint64> keptAfter;
    for (const auto &object : after.objects()) {
        if (then.contains(object->id()))
            keptAfter.push_back(object->id());
    }
    // Example: before A, B, C and after B, A with C removed. keptBefore is A, B and keptAfter is
    // B, A, so both orders are stored. With no reordering both stay empty.
    if (keptBefore != keptAfter) {
        change.mOrderBefore = std::move(keptBefore);
        change.mOrderAfter = std::move(keptAfter);
    }
    // The step keeps this for as long as it can be undone: no room to spare.
    change.mModified.shrink_to_fit();
    change.mReplaced.shrink_to_fit();
    change.mRemoved.shrink_to_fit();
    change.mAdded.shrink_to_fit();
    return change;
}

// Only mOrderAfter is tested: between() fills both order lists together or leaves both empty.
bool CellObjectsChange::isEmpty() const
{
    return mRemoved.empty() && mAdded.empty() && mModified.empty() && mReplaced.empty()
        && mOrderAfter.empty();
}

void CellObjectsChange::apply(LabelCell &cell) const
{
    change(cell, true);
}

void CellObjectsChange::revert(LabelCell &cell) const
{
    change(cell, false);
}

// Going forward the removed objects are taken out; going back the added ones are.
void CellObjectsChange::change(LabelCell &cell, bool forward) const
{
    // Taken out first and put in last: the kept objects are then alone in the cell, so the
    // order can be set among them and the places recorded for the others hold again.
    for (const Placed &gone : forward ? mRemoved : mAdded)
        cell.takeObject(findIn(cell, gone.object->id()));

    for (const Modified &modified : mModified) {
        LabelObject *object = cell.object(findIn(cell, modified.id));
        if (!object)
            continue;
        // A value set can change another (a font value clears ParentFont): a second pass sets
        // what the first one disturbed.
        for (int pass = 0; pass < 2; ++pass) {
            for (const Value &value : modified.values) {
                const QVariant &target = forward ? value.after : value.before;
                if (object->value(value.property) != target)
                    object->setValue(value.property, target);
            }
        }
        if (modified.exactChanged)
            object->restoreExactMm100(forward ? modified.exactAfter : modified.exactBefore);
    }

    // A replaced pair shares one id, so the object is found whichever side is current and is
    // swapped for a fresh clone at the same index.
    for (const Replaced &replaced : mReplaced) {
        const LabelObject &target = forward ? *replaced.after : *replaced.before;
        const int index = findIn(cell, target.id());
        if (index < 0)
            continue;
        cell.takeObject(index);
        cell.insertObject(index, target.clone());
    }

    // Example: the cell holds A, B and the order is B, A. At k = 0, B is at 1 and moves to 0,
    // giving B, A; at k = 1, A is already in place.
    const std::vector<quint64> &order = forward ? mOrderAfter : mOrderBefore;
    for (int k = 0; k < int(order.size()); ++k) {
        const int at = findIn(cell, order[size_t(k)]);
        if (at >= 0 && at != k)
            cell.insertObject(k, cell.takeObject(at));
    }

    // Ascending places: each lands where it was, those before it being in place already.
    for (const Placed &back : forward ? mAdded : mRemoved)
        cell.insertObject(back.index, back.object->clone());
}

bool CellObjectsChange::mergeWith(const CellObjectsChange &next)
{
    // A change qualifies only when it is nothing but modified values and exact geometry.
    const auto valuesOnly = [](const CellObjectsChange &c) {
        return c.mRemoved.empty() && c.mAdded.empty() && c.mReplaced.empty()
            && c.mOrderAfter.empty();
    };
    if (!valuesOnly(*this) || !valuesOnly(next))
        return false;
    for (const Modified &later : next.mModified) {
        auto mine = std::find_if(mModified.begin(), mModified.end(),
                                 [&](const Modified &m) { return m.id == later.id; });
        if (mine == mModified.end()) {
            mModified.push_back(later);
            continue;
        }
        for (const Value &value : later.values) {
            auto same = std::find_if(mine->values.begin(), mine->values.end(),
                                     [&](const Value &v) { return v.property == value.property; });
            // The earliest before is kept and the latest after taken. Example: Left 10→12, then
            // 12→14, merges to 10→14.
            if (same != mine->values.end())
                same->after = value.after;
            else
                mine->values.push_back(value);
        }
        if (later.exactChanged) {
            // exactBefore comes from the first change that moved the exact geometry, matching how
            // values keep their first before.
            if (!mine->exactChanged)
                mine->exactBefore = later.exactBefore;
            mine->exactChanged = true;
            mine->exactAfter = later.exactAfter;
        }
        mine->geometry = mine->geometry || later.geometry;
        mine->properties = mine->properties || later.properties;
    }
    return true;
}

std::vector<quint64> CellObjectsChange::objectIds() const
{
    std::vector<quint64> ids;
    for (const Placed &placed : mRemoved)
        ids.push_back(placed.object->id());
    for (const Placed &placed : mAdded)
        ids.push_back(placed.object->id());
    for (const Modified &modified : mModified)
        ids.push_back(modified.id);
    for (const Replaced &replaced : mReplaced)
        ids.push_back(replaced.after->id());
    // A new order names the objects whose place among the kept ones changed.
    for (size_t k = 0; k < mOrderAfter.size(); ++k) {
        const quint64 id = mOrderAfter[k];
        // Both order lists name the same kept objects, so k indexes both. Example: before A, B, C
        // and after A, C, B add C (k = 1) and B (k = 2), but not A.
        if (mOrderBefore[k] != id && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

ObjectChanges CellObjectsChange::what() const
{
    ObjectChanges out;
    if (!mAdded.empty())
        out |= ObjectChange::Added;
    if (!mRemoved.empty())
        out |= ObjectChange::Removed;
    if (!mOrderAfter.empty())
        out |= ObjectChange::Order;
    // A replaced object's inner change is not broken down, so it reports both geometry and
    // properties.
    if (!mReplaced.empty())
        out |= ObjectChange::Geometry | ObjectChange::Properties;
    for (const Modified &modified : mModified) {
        if (modified.geometry)
            out |= ObjectChange::Geometry;
        if (modified.properties)
            out |= ObjectChange::Properties;
    }
    return out;
}

} // namespace quill
