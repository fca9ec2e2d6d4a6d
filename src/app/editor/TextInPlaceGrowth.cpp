// How the in-place edit box grows while typing: wider as a line needs, higher with each new
// line, and never past the edges of the cell the box is in.
#include "TextInPlaceEditor.h"

#include "InPlaceTextLayout.h"
#include "ZR_WorkSpace.h"

#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "objects/ZR_TextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quill {

// The edit box is reached through textEdit(): its own class is private to
// TextInPlaceEditor.cpp.
void TextInPlaceEditor::growToCaretLine(const QString &pending)
{
    QTextEdit *edit = textEdit();
    if (!edit || (mBox && mBox->shrinkToFit()))
        return;
    // The line holding the caret as shown (one visual line when the box wraps), with the text
    // still being composed.
    const QTextCursor cursor = edit->textCursor();
    const QTextBlock block = cursor.block();
    QString line = block.text();
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 1) {
        const QTextLine shown = layout->lineForTextPosition(cursor.positionInBlock());
        if (shown.isValid())
            line = line.mid(shown.textStart(), shown.textLength());
    }
    line += pending;
    const int step = 3 * mPoints;
    if (step <= 0)
        return;
    const int needed = QFontMetrics(edit->font()).horizontalAdvance(line) + step;
    if (needed <= edit->width())
        return;
    // One step per key as a rule; pasted text takes as many steps as it needs; none past the
    // cell's right edge.
    const int steps = (needed - edit->width() + step - 1) / step;
    const int room = roomInCell().width();
    const int width = std::min(edit->width() + steps * step, room);
    if (width != edit->width()) {
        edit->resize(width, edit->height());
        emit geometryChanged();
    }
    if (width < needed && !mWrapAtCell && mBox->angle() == 0) {
        // The line no longer fits: it goes on below, as in a box that wraps.
        mWrapAtCell = true;
        if (!mBox->wordWrapTF()) {
            edit->setLineWrapMode(QTextEdit::WidgetWidth);
            if (auto *layout
                = qobject_cast<InPlaceTextLayout *>(edit->document()->documentLayout()))
                layout->relayout();
        }
    }
}

QSize TextInPlaceEditor::roomInCell() const
{
    const QSize now = textEdit()->size();
    const LabelDocument *document = mView->document();
    const LabelCell *cell = document ? document->currentCellPanel() : nullptr;
    if (!cell || !mBox || mBox->angle() != 0)
        return QSize(std::max(now.width(), QWIDGETSIZE_MAX / 2), QWIDGETSIZE_MAX / 2);
    const QPoint corner = mBox->bounds().topLeft();
    const QSize cell100 = cell->bounds().size();
    const QRect room(corner, QSize(std::max(1, cell100.width() - corner.x()),
                                   std::max(1, cell100.height() - corner.y())));
    const QRect screen = mView->mapBoxFromCell(room);
    return {std::max(now.width(), screen.width() + 1), std::max(now.height(), screen.height() + 1)};
}

void TextInPlaceEditor::growToLines()
{
    QTextEdit *edit = textEdit();
    if (!edit || !mWrapAtCell)
        return;
    const int frame = 2 * edit->frameWidth();
    const int needed = int(std::ceil(edit->document()->documentLayout()->documentSize().height()))
        + frame;
    const int height = std::min(needed, roomInCell().height());
    if (height <= edit->height())
        return;
    edit->resize(edit->width(), height);
    emit geometryChanged();
}

} // namespace quill
