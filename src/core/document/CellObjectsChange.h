// What one edit did to a cell's objects, named by object id: the objects added and removed
// (with their places), the properties and exact geometry changed (old and new values) and the
// new drawing order. An undo step keeps this instead of the whole cell before and after.
#pragma once

#include "ChangeEvents.h"
#include "LabelObject.h"

#include <QVariant>

#include <memory>
#include <vector>

namespace quill {

class LabelCell;

// A cell's objects as copies that keep their ids, in z-order (the state before an edit, while
// the edit runs).
using ObjectListCopy = std::vector<std::unique_ptr<LabelObject>>;
ObjectListCopy copyObjects(const LabelCell &cell);

class CellObjectsChange {
public:
    // The difference from before (copies taken ahead of the edit) to the cell as it is now.
    // The copies of objects removed by the edit are taken over from before.
    static CellObjectsChange between(ObjectListCopy &&before, const LabelCell &after);

    bool isEmpty() const;
    // Takes the cell from the state before to the state after (redo) or back (undo). The
    // objects changed in place stay the same objects; those put back are copies with the ids
    // of the ones taken away.
    void apply(LabelCell &cell) const;
    void revert(LabelCell &cell) const;
    // A run of edits (nudges, a panel box's arrow keys) as one: this change followed by next.
    // Only changes of values merge (false, nothing changed, when either adds, removes,
    // replaces or reorders objects).
    bool mergeWith(const CellObjectsChange &next);

    // The ids touched and what happened to them, for the change events.
    std::vector<quint64> objectIds() const;
    ObjectChanges what() const;

private:
    struct Placed {
        int index = 0; // in the z-order of the state that has the object
        std::unique_ptr<LabelObject> object;
    };
    struct Value {
        int property = 0;
        QVariant before;
        QVariant after;
    };
    struct Modified {
        quint64 id = 0;
        std::vector<Value> values;
        bool exactChanged = false;
        LabelObject::Mm100 exactBefore{};
        LabelObject::Mm100 exactAfter{};
        bool geometry = false; // Left, Top, Width, Height or the exact values
        bool properties = false; // any other property
    };
    // An object whose change the values cannot say (state beside its property values, such as
    // a table's cells): kept whole, before and after.
    struct Replaced {
        std::unique_ptr<LabelObject> before;
        std::unique_ptr<LabelObject> after;
    };

    void change(LabelCell &cell, bool forward) const;

    std::vector<Placed> mRemoved;
    std::vector<Placed> mAdded;
    std::vector<Modified> mModified;
    std::vector<Replaced> mReplaced;
    // The objects kept by the edit, in their order before and after it; both empty when the
    // order did not change.
    std::vector<quint64> mOrderBefore;
    std::vector<quint64> mOrderAfter;
};

} // namespace quill
