// Times the undo steps of the core: one recorded edit in a cell of 100 objects (the cell's
// objects copied before and after the change), a run of nudges merging into one step, and one
// undo and redo of that edit. No widgets: the editor's door, CellEditor, over a document.
#include "cell_objects.h"

#include "document/EditHistory.h"
#include "document/LabelDocument.h"
#include "editing/CellEditor.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quill;

namespace {

constexpr int Rounds = 200;

} // namespace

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
    EditHistory &history = *cell.history;
    CellEditor &editor = *cell.editor;
    LabelObject *target = document.currentCellPanel()->object(50);

    // One edit of one object, recorded as its own step (the undo limit drops the oldest).
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i) {
        editor.edit(EditCommand::DialogOk, [&] {
            target->setBounds(target->bounds().translated(i % 2 ? -1 : 1, 0));
            return true;
        });
    }
    const double edit = double(timer.nsecsElapsed()) / 1e6 / Rounds;

    // Nudges of the whole selection merging into one step.
    editor.selectAll();
    timer.restart();
    for (int i = 0; i < Rounds; ++i)
        editor.nudge(QPoint(i % 2 ? -1 : 1, 0), false);
    const double nudge = double(timer.nsecsElapsed()) / 1e6 / Rounds;

    timer.restart();
    for (int i = 0; i < Rounds; ++i) {
        history.undo();
        history.redo();
    }
    const double undo = double(timer.nsecsElapsed()) / 1e6 / Rounds / 2;

    out << "one recorded edit in a cell of 100 objects: " << edit << " ms (aim < 10)\n"
        << "one nudge of 100 objects merged into its run's step: " << nudge << " ms (aim < 10)\n"
        << "one undo (or redo) of a 100-object cell: " << undo << " ms (aim < 10)\n";
    out.flush();
    return 0;
}
