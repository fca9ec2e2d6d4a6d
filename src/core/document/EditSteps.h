// The undo steps: what one edit changed. A cell's edits keep what changed by object id
// (CellObjectsChange); the steps too broad for that keep whole cells or the sheet.
#pragma once

#include "CellObjectsChange.h"
#include "LabelObject.h"
#include "ZR_WorkLabel.h"

#include <QPointer>
#include <QUndoCommand>

#include <memory>
#include <vector>

namespace quill {

class EditHistory;
class LabelCell;
class LabelDocument;
class LabelPage;

// Replaces the cell's objects with clones of the copies (the copies stay for the next time).
void restoreObjects(LabelCell &cell, const ObjectListCopy &objects);

// A step recorded after its change was made: the stack's first redo() (on push) does nothing.
class EditStep : public QUndoCommand {
public:
    explicit EditStep(const QString &name) { setText(name); }

    quint64 sequence() const { return mSequence; }
    // The cell whose stack keeps this step; nullptr for a step of the document stack.
    virtual const LabelCell *cell() const { return nullptr; }
    // The cells whose objects this step replaces.
    virtual std::vector<const LabelCell *> touchedCells() const = 0;
    // The objects of cell() the step changes and how; no ids where the step names no objects
    // (steps of whole cells, pages or the sheet).
    virtual std::vector<quint64> objectIds() const { return {}; }
    virtual ObjectChanges objectChanges() const { return AnyObjectChange; }

    void redo() final;
    void undo() final { revert(); }

protected:
    virtual void apply() = 0;
    virtual void revert() = 0;
    EditHistory *history() const { return mHistory; }

private:
    friend class EditHistory;
    quint64 mSequence = 0;
    QPointer<EditHistory> mHistory;
    bool mRecorded = false; // the first redo() comes from the push of a done change
};

// What an edit did to one cell's objects. Steps with the same non-zero run number in the same
// cell merge into one (a run of arrow-key nudges) when their changes merge.
class CellStep : public EditStep {
public:
    CellStep(const QString &name, LabelCell *cell, CellObjectsChange change, int run = 0);
    const CellObjectsChange &change() const { return mChange; }
    std::vector<quint64> objectIds() const override { return mChange.objectIds(); }
    ObjectChanges objectChanges() const override { return mChange.what(); }
    const LabelCell *cell() const override { return mCell; }
    std::vector<const LabelCell *> touchedCells() const override { return {mCell}; }
    int id() const override { return mRun != 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void apply() override;
    void revert() override;

private:
    LabelCell *mCell;
    CellObjectsChange mChange;
    int mRun;
};

// Several cells changed by one command (master apply); undone and redone together. Kept as
// whole cells: the copies land in every other cell of every page, each cell's change would
// hold the same objects anyway.
class CellsStep : public EditStep {
public:
    struct Change {
        LabelCell *cell = nullptr;
        ObjectListCopy before;
        ObjectListCopy after;
    };
    CellsStep(const QString &name, LabelDocument &document, std::vector<Change> changes);
    std::vector<const LabelCell *> touchedCells() const override;
    bool isEmpty() const { return mChanges.empty(); }

protected:
    void apply() override;
    void revert() override;

private:
    LabelDocument &mDocument;
    std::vector<Change> mChanges;
};

// The grid shown or hidden. Only the flag is kept: the work label's other settings (zoom, the
// print settings) change without steps, and an undo must not take them back.
class GridStep : public EditStep {
public:
    GridStep(const QString &name, LabelDocument &document, bool shown);
    std::vector<const LabelCell *> touchedCells() const override { return {}; }

protected:
    void apply() override;
    void revert() override;

private:
    void show(bool shown);

    LabelDocument &mDocument;
    bool mShown;
};

// The sheet (its size and orientation, with the inner cut outline that turns with it) before
// and after a turn. The rest of the work label (zoom, colours, the print settings) changes
// without steps, and an undo must not take it back.
class SheetStep : public EditStep {
public:
    struct Shape {
        TZR_LabelSize sheet;
        InnerCutOutline outline;
        static Shape of(const TZR_WorkLabel &label)
        {
            return {label.labelSize(), label.innerCutOutline()};
        }
    };
    SheetStep(const QString &name, LabelDocument &document, Shape before, Shape after);
    std::vector<const LabelCell *> touchedCells() const override { return {}; }

protected:
    void apply() override;
    void revert() override;

private:
    void restore(const Shape &shape);

    LabelDocument &mDocument;
    Shape mBefore;
    Shape mAfter;
};

// Which of the document's data lists: the one of the field labels or the one of the barcodes.
enum class DataListRole { Label, Barcode };

struct DataListBinding {
    QString path;
    QString table;
    bool operator==(const DataListBinding &) const = default;
    static DataListBinding of(const LabelDocument &document, DataListRole role);
    void bind(LabelDocument &document, DataListRole role) const;
};

// A data list sent to the labels: the document's binding to the list, and the fields placed in
// the current cell, undone as one step.
class DataListStep : public EditStep {
public:
    // cell: nullptr when only the binding changed.
    DataListStep(const QString &name, LabelDocument &document, DataListRole role,
                 DataListBinding before, DataListBinding after, LabelCell *cell,
                 CellObjectsChange change);
    std::vector<const LabelCell *> touchedCells() const override;

protected:
    void apply() override;
    void revert() override;

private:
    LabelDocument &mDocument;
    DataListRole mRole;
    DataListBinding mBefore;
    DataListBinding mAfter;
    LabelCell *mCell;
    CellObjectsChange mChange;
};

// A page added or deleted. While the page is out of the document the step keeps it (with its
// cells, so their own steps stay valid); a step dropped while it keeps the page lets the
// history forget those cells.
class PageStep : public EditStep {
public:
    enum class Kind { Added, Deleted };
    // A deleted page is handed over in held; an added one stays in the document.
    PageStep(const QString &name, LabelDocument &document, Kind kind, int pageNumber,
             const LabelPage *page, std::unique_ptr<LabelPage> held = nullptr);
    ~PageStep() override;
    std::vector<const LabelCell *> touchedCells() const override;

protected:
    void apply() override;
    void revert() override;

private:
    void takePage();
    void putPage();

    LabelDocument &mDocument;
    Kind mKind;
    int mPageNumber;
    const LabelPage *mPage; // in the document or in mHeld
    std::unique_ptr<LabelPage> mHeld;
};

} // namespace quill
