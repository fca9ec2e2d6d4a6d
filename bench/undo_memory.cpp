// The memory one undo step keeps: a change of one property in the property panel with the 100
// objects of a cell selected, recorded as the step keeps it now (what changed, by object id)
// against the whole cell copied before and after the change, as steps were once kept. Bytes
// are counted by this program's own operator new, so the figures are the heap the step holds.
#include "cell_objects.h"

#include "document/CellObjectsChange.h"
#include "document/EditHistory.h"
#include "document/LabelDocument.h"
#include "editing/CellEditor.h"
#include "editing/PropertyPanelModel.h"
#include "objects/ObjectClasses.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> liveBytes{0};

// Each block carries its size in front so that delete can take it off.
constexpr std::size_t Header = alignof(std::max_align_t);

void *counted(std::size_t size)
{
    auto *block = static_cast<char *>(std::malloc(size + Header));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t *>(block) = size;
    liveBytes += static_cast<long long>(size);
    return block + Header;
}

void uncounted(void *p) noexcept
{
    if (!p)
        return;
    char *block = static_cast<char *>(p) - Header;
    liveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t *>(block));
    std::free(block);
}

} // namespace

void *operator new(std::size_t size) { return counted(size); }
void *operator new[](std::size_t size) { return counted(size); }
void operator delete(void *p) noexcept { uncounted(p); }
void operator delete[](void *p) noexcept { uncounted(p); }
void operator delete(void *p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void *p, std::size_t) noexcept { uncounted(p); }

using namespace quill;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerObjectClasses();
    QTemporaryDir temp;
    QTextStream out(stdout);

    cellbench::EditedCell cell(temp.filePath(QStringLiteral("Temp")), 100, QSize(400, 200));
    if (!cell.ok)
        return 1;
    LabelDocument &document = cell.document;
    CellEditor &editor = *cell.editor;
    editor.selectAll();

    // The whole cell before and after the change: two copies of every object.
    long long wholeCell = 0;
    {
        const long long start = liveBytes;
        ObjectListCopy before = copyObjects(*document.currentCellPanel());
        ObjectListCopy after = copyObjects(*document.currentCellPanel());
        wholeCell = liveBytes - start;
    }

    // The panel's Top box set for the 100 objects: the step the history keeps. What the
    // objects themselves allocate for the new value is counted too (nothing for a number).
    const long long start = liveBytes;
    PanelContext context;
    context.cell = document.currentCellPanel();
    if (!PropertyPanelModel::commit(editor, PanelField::Top, QStringLiteral("7"), context, 0))
        return 1;
    const long long step = liveBytes - start;
    if (cell.history->cellStepCount(document.currentCellPanel()) != 1)
        return 1;

    out << "one undo step after a panel change of one property on 100 selected objects: "
        << step << " bytes; the whole cell before and after: " << wholeCell << " bytes\n";
    out << "@figure\tundo step bytes, panel change on 100 objects\t" << step << "\tbytes\t\n";
    out << "@figure\twhole-cell copies before and after, 100 objects\t" << wholeCell
        << "\tbytes\t\n";
    out.flush();
    return 0;
}
