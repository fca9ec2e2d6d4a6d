// Times the undo steps of the core: one recorded edit in a cell of 100 objects (the cell's
// objects copied before and after the change), a run of nudges merging into one step, and one
// undo and redo of that edit. No widgets: the editor's door, CellEditor, over a document.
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

void fill(LabelCell &cell, int count)
{
    for (int i = 0; i < count; ++i) {
        const QRect box((i * 37) % 400, (i * 23) % 200, 60, 20);
        if (i % 2) {
            auto text = std::make_unique<TZR_TextEdit>();
            text->setBounds(box);
            text->setFontName(QStringLiteral("굴림"));
            text->setFontSize(9);
            text->setWwfMemo({QStringLiteral("서울시 강남구 %1").arg(i)});
            cell.addObject(std::move(text));
        } else {
            auto shape = std::make_unique<TZR_VantorShape>();
            shape->setBounds(box);
            shape->setShape(i % 19);
            cell.addObject(std::move(shape));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerObjectClasses();
    QTemporaryDir temp;
    QTextStream out(stdout);

    TZR_LabelSize sheet;
    sheet.setWidth(2.5);
    sheet.setHeight(1.5);
    sheet.setRows(1);
    sheet.setColumns(1);
    sheet.setPageWidth(2.5);
    sheet.setPageHeight(1.5);
    LabelDocument document;
    if (!document.newDocument(sheet).ok())
        return 1;
    fill(*document.currentCellPanel(), 100);
    EditHistory history(temp.filePath(QStringLiteral("Temp")));
    history.setDocument(&document);
    CellEditor editor(document, &history, temp.filePath(QStringLiteral("Temp")));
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
