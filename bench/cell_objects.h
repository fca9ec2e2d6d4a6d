// The cells the editing benchmarks work in: a plain sheet of cells of a given size, a cell
// filled with a mix of Korean text boxes and shapes of every kind, spread over it, and such a
// cell alone in a document with its undo history and editor.
#pragma once

#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/ZR_LabelSize.h"
#include "editing/CellEditor.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

namespace cellbench {

// rows x columns cells of width x height inches, no margins or gaps, on white.
inline quill::TZR_LabelSize plainSheet(int rows, int columns, double width, double height)
{
    quill::TZR_LabelSize s;
    s.setWidth(width);
    s.setHeight(height);
    s.setRows(quint16(rows));
    s.setColumns(quint16(columns));
    s.setPageWidth(columns * width);
    s.setPageHeight(rows * height);
    s.setColor(0xFFFFFF);
    return s;
}

// count objects of 60 x 20 pixels, every other one a text box, the rest shapes of the 19
// kinds in turn, their top-left corners scattered over spread (empty: so that all lie in the
// cell).
inline void fill(quill::LabelCell &cell, int count, QSize spread = {})
{
    using namespace quill;
    if (spread.isEmpty())
        spread = cell.bounds().size() - QSize(60, 20);
    for (int i = 0; i < count; ++i) {
        const QRect box((i * 37) % spread.width(), (i * 23) % spread.height(), 60, 20);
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

// A one-cell document of 2.5 x 1.5 inches holding count objects (fill() with spread), its undo
// history and the editor over it, made in that order as the editor makes them; snapshots and
// clipboard files go to tempFolder. ok is false when the document could not be made.
struct EditedCell {
    EditedCell(const QString &tempFolder, int count, QSize spread = {})
    {
        if (!document.newDocument(plainSheet(1, 1, 2.5, 1.5)).ok())
            return;
        fill(*document.currentCellPanel(), count, spread);
        history = std::make_unique<quill::EditHistory>(tempFolder);
        history->setDocument(&document);
        editor = std::make_unique<quill::CellEditor>(document, history.get(), tempFolder);
        ok = true;
    }

    quill::LabelDocument document;
    std::unique_ptr<quill::EditHistory> history;
    std::unique_ptr<quill::CellEditor> editor;
    bool ok = false;
};

} // namespace cellbench
