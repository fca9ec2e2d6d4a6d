/*
 * Shoots the property panel once for each of ten object kinds and once for a mixed selection,
 * working through the window's cell editor. The panel is floated and placed at the window's top
 * right. Each object is created at its own bounds, placed in the current cell, shot and kept;
 * afterwards the first and fourth objects are selected together for the mixed shot. Every placed
 * object is then discarded and the panel docked again before returning.
 */
#include "PanelShots.h"

#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "editing/CellEditor.h"
#include "editing/ObjectPlacement.h"
#include "editor/EditingController.h"
#include "editor/MainWindow.h"
#include "editor/PropertyPanel.h"
#include "objects/ZR_TextEdit.h"

#include <QDir>

namespace screenshots {

bool shootPropertyPanel(quill::MainWindow &window, const QString &out, const Shoot &shoot)
{
    using namespace quill;
    PropertyPanel *panel = window.propertyPanel();
    CellEditor &editor = window.editing().editor();
    // Without a panel or a current cell nothing is placed, and false is returned.
    if (!panel || !editor.cell())
        return false;
    panel->show();
    panel->setFloating(true);
    panel->resize(330, 760);
    // Moves the panel's top left to the frame's top right minus (340, -60). With the panel 330
    // wide, its right edge ends 10 pixels inside the frame's right edge and 60 pixels below its
    // top.
    panel->move(window.frameGeometry().topRight() - QPoint(340, -60));
    const struct {
        ObjectTypeCode code;
        const char *name;
    } kinds[] = {{ObjectTypeCode::TextEdit, "text"},          {ObjectTypeCode::GuideLabel, "field"},
                 {ObjectTypeCode::SerialNumber, "serial"},    {ObjectTypeCode::VantorShape, "shape"},
                 {ObjectTypeCode::ShapeTable, "table"},       {ObjectTypeCode::Barcode, "barcode"},
                 {ObjectTypeCode::Barcode2D, "barcode2d"},    {ObjectTypeCode::DBImage, "picture"},
                 {ObjectTypeCode::Gradient, "gradient"},      {ObjectTypeCode::WordArt, "wordart"}};
    bool ok = true;
    std::vector<LabelObject *> placed;
    int step = 0;
    for (const auto &kind : kinds) {
        // Each a little further right, so that the mixed selection has X values that differ.
        const QRect bounds(20 + 8 * step++, 20, 150, 60);
        std::unique_ptr<LabelObject> object =
            ObjectPlacement::createObject(kind.code, bounds, PlacementContext{});
        // The text box gets two lines of text and the field label a field name, so their panels
        // show filled-in values.
        if (auto *box = dynamic_cast<TZR_TextEdit *>(object.get()))
            box->setWwfMemo({QStringLiteral("홍길동 귀하"), QStringLiteral("서울 강남구")});
        if (kind.code == ObjectTypeCode::GuideLabel)
            object->setValue(QStringLiteral("FieldName"), QStringLiteral("이름"));
        LabelObject *shown = editor.place(std::move(object));
        placed.push_back(shown);
        ok = shoot(panel, QDir(out).filePath(QStringLiteral("panel-%1.png")
                                                 .arg(QString::fromLatin1(kind.name))))
             && ok;
    }
    editor.clearSelection();
    editor.select(placed[0], true);
    // Index 0 is the text box and index 3 the shape, two different kinds.
    editor.select(placed[3], true);
    ok = shoot(panel, QDir(out).filePath(QStringLiteral("panel-mixed.png"))) && ok;
    for (LabelObject *object : placed)
        editor.discard(object);
    editor.clearSelection();
    panel->setFloating(false);
    return ok;
}

} // namespace screenshots
