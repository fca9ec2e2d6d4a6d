// Times a change made in the property panel in a cell of 100 objects: the value checked and
// stored as one undo step, the panel showing the selection again and the work area redrawn,
// for one selected object and for all 100.
#include "cell_objects.h"

#include "editor/PropertyPanel.h"
#include "editor/ZR_WorkSpace.h"

#include "document/EditHistory.h"
#include "document/LabelDocument.h"
#include "editing/CellEditor.h"
#include "editing/PropertyPanelModel.h"
#include "objects/FontSubstitution.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quill;

namespace {

constexpr int Rounds = 100;

// One round: a new value typed into a row, then the whole view drawn again (no view: the
// change alone, with its undo step and the panel shown again).
double timeChanges(CellEditor &editor, TZR_WorkSpace *view, QImage &screen, PanelField field,
                   const QStringList &values)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i) {
        const Status s = PropertyPanelModel::commit(editor, field, values[i % values.size()], {});
        if (!s.ok())
            return -1;
        if (view) {
            QPainter painter(&screen);
            view->paintArea(painter, screen.rect());
        }
    }
    return double(timer.nsecsElapsed()) / 1e6 / Rounds;
}

void figure(QTextStream &out, const char *name, double ms, double aim)
{
    out << name << ": " << ms << " ms (aim < " << aim << ")\n";
    out << "@figure\t" << name << '\t' << ms << "\tms\t\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerObjectClasses();
    installFontSubstitutions();
    QTemporaryDir temp;
    QTextStream out(stdout);

    cellbench::EditedCell cell(temp.filePath(QStringLiteral("Temp")), 100);
    if (!cell.ok)
        return 1;
    LabelDocument &document = cell.document;
    CellEditor &editor = *cell.editor;
    TZR_WorkSpace view;
    view.resize(800, 500);
    view.setDocument(&document);
    view.setZoom(300);
    view.show();
    // The panel listens to the editor and shows the selection again after every change.
    PropertyPanel panel(editor);
    panel.show();
    QImage screen(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);

    editor.selectOnly(document.currentCellPanel()->object(51)); // a text box
    const QStringList widths{QStringLiteral("20"), QStringLiteral("21")};
    const double alone = timeChanges(editor, nullptr, screen, PanelField::Width, widths);
    const double one = timeChanges(editor, &view, screen, PanelField::Width, widths);
    const double font = timeChanges(editor, &view, screen, PanelField::FontSize,
                                    {QStringLiteral("12"), QStringLiteral("14")});
    editor.selectAll();
    const double all = timeChanges(editor, &view, screen, PanelField::Top,
                                   {QStringLiteral("3"), QStringLiteral("4")});
    if (alone < 0 || one < 0 || font < 0 || all < 0)
        return 1;
    figure(out, "width of one object, without the redraw", alone, 16);
    figure(out, "width of one object, 100 in the cell", one, 16);
    figure(out, "font size of one text box", font, 16);
    figure(out, "Y of all 100 objects", all, 16);
    out.flush();
    return 0;
}
