// What changed in a document, told once by the place where the change happens, so that views,
// the selection and in-place typing follow the model instead of being called at each command.
#pragma once

#include <QDebug>
#include <QFlags>
#include <QMetaType>

#include <vector>

namespace quill {

// What happened to the objects an event names.
enum class ObjectChange : unsigned {
    Added = 1,
    Removed = 2,
    Order = 4,      // the drawing order
    Geometry = 8,   // left, top, width, height (the exact values with them)
    Properties = 16, // any other value, or state kept beside the values
};
Q_DECLARE_FLAGS(ObjectChanges, ObjectChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(ObjectChanges)
constexpr ObjectChanges AnyObjectChange{0x1f};

// "About to" events come before the change, while what goes can still be read and finished
// (typing in place is committed, a selection let go); the others come after it. Pages and cells
// are numbered from 1 as in LabelDocument; 0 where a number does not apply.
struct ChangeEvent {
    enum class Type {
        CellAboutToBeLeft,         // {page, cell} stops being the current cell
        CellAboutToBeReplaced,     // the objects of {page, cell} are about to be exchanged
        PageAboutToBeRemoved,      // {page} is about to leave the document
        DocumentAboutToBeReplaced, // every page and cell is about to be exchanged
        CurrentCellChanged,        // {page, cell} is current now
        ObjectsChanged,            // a command edited the objects of {page, cell}
        CellsReplaced,             // undo or redo changed the objects of {page, cell}, the
                                   // current cell; {0, 0}: master apply filled the others
        PagesChanged,              // a page was added, removed or put back
        SheetChanged,              // the sheet: size, orientation, outline or grid
        DataListsChanged,          // the document's label or barcode data list
        DocumentReplaced,          // the contents of another document were swapped in
    };

    ChangeEvent() = default;
    ChangeEvent(Type t, int p = 0, int c = 0) : type(t), page(p), cell(c) {}
    ChangeEvent(Type t, int p, int c, std::vector<quint64> ids, ObjectChanges changes)
        : type(t), page(p), cell(c), objects(std::move(ids)), what(changes)
    {
    }

    Type type = Type::ObjectsChanged;
    int page = 0;
    int cell = 0;
    // ObjectsChanged and CellsReplaced: the ids of the objects touched and what happened to
    // them. No ids (with every kind of change) where the edit could not be told apart: any
    // object of the cell may have changed.
    std::vector<quint64> objects;
    ObjectChanges what = AnyObjectChange;

    bool isAboutTo() const
    {
        return type == Type::CellAboutToBeLeft || type == Type::CellAboutToBeReplaced
            || type == Type::PageAboutToBeRemoved || type == Type::DocumentAboutToBeReplaced;
    }
    bool operator==(const ChangeEvent &) const = default;
};

const char *changeEventName(ChangeEvent::Type type);

inline QDebug operator<<(QDebug debug, const ChangeEvent &event)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << changeEventName(event.type) << '{' << event.page << ',' << event.cell
                    << '}';
    if (!event.objects.empty())
        debug << " objects " << event.objects.size() << " what " << event.what.toInt();
    return debug;
}

} // namespace quill

Q_DECLARE_METATYPE(quill::ChangeEvent)
