/*
 * Moves label objects between cells through object list files in a folder, one file per slot,
 * rather than through the system clipboard. Every operation first writes the selection with
 * writeSelection, which refuses field-bound objects, and later reads the file back with
 * readObjects, which can shift each object's bounds. Paste and drag copy add the objects read to
 * one cell, while master apply adds a duplicate of each to every other cell of the document. A
 * refusal is an Error carrying a caption key and the caption section, which isRefusal recognises.
 */
#include "ObjectClipboard.h"
#include "ZoomMapping.h"

#include "LabelCell.h"
#include "LabelDocument.h"
#include "ObjectKinds.h"
#include "ObjectListFile.h"

#include <QCoreApplication>
#include <QDir>

namespace quill {

namespace {

const QString kCopyError = QStringLiteral("CopyError");
const QString kMoveCopyError = QStringLiteral("MoveCopyError");

// The caption key goes into the message and the caption section into where, which is the pair
// isRefusal tests for.
Error refusal(const QString &key)
{
    return Error{key, ObjectClipboard::captionSection()};
}

// Cell ownership takes each object in list order, so the returned pointers follow the file's
// order; an empty list adds nothing.
std::vector<LabelObject *> addAll(LabelCell &cell, std::vector<std::unique_ptr<LabelObject>> objects)
{
    std::vector<LabelObject *> added;
    added.reserve(objects.size());
    for (auto &object : objects)
        added.push_back(cell.addObject(std::move(object)));
    return added;
}

} // namespace

ObjectClipboard::ObjectClipboard(const QString &folder) : mFolder(folder) {}

QString ObjectClipboard::fileName(Slot slot)
{
    switch (slot) {
    case Slot::Copy:
        return QStringLiteral("CopyObj.acp");
    case Slot::MoveCopy:
        return QStringLiteral("MoveCopy.acp");
    case Slot::Master:
        return QStringLiteral("mCopyObj.acp");
    }
    // Reached only for a value outside the three enumerators, giving an empty name.
    return {};
}

QString ObjectClipboard::filePath(Slot slot) const
{
    return QDir(mFolder).filePath(fileName(slot));
}

bool ObjectClipboard::isRefusal(const Error &error)
{
    // Both keys are needed because copy and master apply refuse with CopyError while dragCopy
    // refuses with MoveCopyError.
    return error.where == captionSection()
        && (error.message == kCopyError || error.message == kMoveCopyError);
}

QString ObjectClipboard::refusalExplanation()
{
    return QCoreApplication::translate("Document", "복사하지 않아도 됩니다. 데이터 필드와 연결된 디자인은 인쇄할 때 모든 칸에 "
                          "인쇄됩니다: 현재 칸의 디자인이 칸마다 다음 자료로 채워집니다(첫 칸에 1번 "
                          "자료, 둘째 칸에 2번 자료, …). 개요 창의 각 칸에 그 칸에 인쇄될 자료 "
                          "번호가 표시됩니다.");
}

bool ObjectClipboard::isFieldBound(const LabelObject &object)
{
    return quill::isFieldBound(object);
}

bool ObjectClipboard::anyFieldBound(const std::vector<const LabelObject *> &selection)
{
    // Null entries are skipped here and again in writeSelection, so a selection of nulls writes an
    // empty list.
    for (const LabelObject *object : selection) {
        if (object && isFieldBound(*object))
            return true;
    }
    return false;
}

Status ObjectClipboard::writeSelection(Slot slot,
                                       const std::vector<const LabelObject *> &selection) const
{
    if (anyFieldBound(selection)) {
        // The file is emptied all the same, so that a following paste pastes nothing.
        if (Status emptied = writeEmptyFile(filePath(slot)); !emptied)
            return emptied;
        // The refusal is returned only after the empty file is written; if emptying fails, that
        // write error comes back instead.
        return refusal(kCopyError);
    }
    std::vector<const LabelObject *> objects;
    for (const LabelObject *object : selection) {
        if (object)
            objects.push_back(object);
    }
    return writeObjectListFile(filePath(slot), objects);
}

ObjectClipboard::Read ObjectClipboard::readObjects(Slot slot, QPoint offset) const
{
    ObjectListFileRead file = readObjectListFile(filePath(slot));
    Read read{std::move(file.objects), file.status};
    // The offset is added to the pixel bounds through setBounds, so with a nonzero offset the
    // exact millimetre values of the Left and Top fields are dropped.
    for (auto &object : read.objects)
        object->setBounds(object->bounds().translated(offset));
    return read;
}

Status ObjectClipboard::copy(const std::vector<const LabelObject *> &selection) const
{
    return writeSelection(Slot::Copy, selection);
}

Result<std::vector<LabelObject *>> ObjectClipboard::paste(LabelCell &cell) const
{
    Read read = readObjects(Slot::Copy);
    // The objects read before any damage are added even when the read failed, so a partly damaged
    // file still pastes its leading objects and returns the error.
    std::vector<LabelObject *> added = addAll(cell, std::move(read.objects));
    if (!read.status)
        return read.status.error();
    return added;
}

bool ObjectClipboard::dragMakesCopy(QPoint movement)
{
    return !movement.isNull();
}

QPoint ObjectClipboard::dragCopyOffset(QPoint movement, int zoom)
{
    // A zero or negative zoom is treated as 100 %, so the offset is then mapped at 100 %.
    if (zoom <= 0)
        zoom = 100;
    // The copies land where the pointer took the selection, as a plain drag moves it; the
    // model keeps 100 % positions, so the screen offset is mapped back as the editor maps.
    return QPoint(ZoomMapping::toModel(movement.x(), zoom), ZoomMapping::toModel(movement.y(), zoom));
}

Result<std::vector<LabelObject *>>
ObjectClipboard::dragCopy(LabelCell &cell, const std::vector<const LabelObject *> &selection,
                          QPoint movement, int zoom) const
{
    if (!dragMakesCopy(movement))
        return std::vector<LabelObject *>{};
    // This check runs before writeSelection so that a refused drag leaves "MoveCopy.acp"
    // untouched, where writeSelection would have emptied it.
    if (anyFieldBound(selection))
        return refusal(kMoveCopyError);
    if (Status written = writeSelection(Slot::MoveCopy, selection); !written)
        return written.error();
    Read read = readObjects(Slot::MoveCopy, dragCopyOffset(movement, zoom));
    std::vector<LabelObject *> added = addAll(cell, std::move(read.objects));
    if (!read.status)
        return read.status.error();
    return added;
}

Result<int> ObjectClipboard::masterApply(LabelDocument &document,
                                         const std::vector<const LabelObject *> &selection) const
{
    if (selection.empty())
        return Error{QCoreApplication::translate("Document", "마스터 적용할 개체를 먼저 선택해 주십시오.")};
    if (Status written = writeSelection(Slot::Master, selection); !written)
        return written.error();
    Read read = readObjects(Slot::Master);
    // Unlike paste, a damaged read stops here, before any cell receives an object.
    if (!read.status)
        return read.status.error();
    const LabelCell *current = document.currentCellPanel();
    int cells = 0;
    // Pages and cells are numbered from 1, and the loop runs up to and including pageCount and
    // cellCount.
    for (int p = 1; p <= document.pageCount(); ++p) {
        const LabelPage *page = document.page(p);
        for (int n = 1; n <= page->cellCount(); ++n) {
            LabelCell *cell = page->cell(n);
            // Pointer identity with the current cell panel decides the skip, so only that one cell
            // keeps the selection without a copy.
            if (cell == current)
                continue;
            for (const auto &object : read.objects)
                cell->addObject(object->duplicate());
            ++cells;
        }
    }
    // The document is told of a change only when at least one cell was visited, so a document with
    // a single cell returns 0 without a notification.
    if (cells > 0)
        document.notifyChanged();
    return cells;
}

} // namespace quill
