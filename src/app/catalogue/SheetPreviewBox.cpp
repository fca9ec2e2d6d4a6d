// The sheet preview of the paper dialogs: the miniature sheet with the label count over it.
#include "SheetPreviewBox.h"

#include <QLabel>
#include <QPainter>

namespace quill {

// The count label covers the whole panel and lets mouse events through, so clicks land on the box
// rather than on the label.
SheetPreviewBox::SheetPreviewBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LabelImage"));
    setFixedSize(PanelSize);
    mLabelNum = new QLabel(this);
    mLabelNum->setObjectName(QStringLiteral("LabelNum"));
    mLabelNum->setAlignment(Qt::AlignCenter);
    mLabelNum->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = mLabelNum->font();
    font.setBold(true);
    font.setPixelSize(53); // the character height of the count
    mLabelNum->setFont(font);
    QPalette palette = mLabelNum->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    mLabelNum->setPalette(palette);
    // This runs after setFixedSize, so the label spans the fixed panel and its centred count sits
    // over the middle of the sheet; resizeEvent repeats it.
    mLabelNum->setGeometry(rect());
    setAccessibleName(tr("미리보기"));
}

void SheetPreviewBox::showSheet(const SheetPreview &sheet)
{
    mSheet = sheet;
    mHasSheet = true;
    // The count is columns times rows, widened to 64 bits before multiplying so a large grid
    // cannot overflow int: 3 columns by 7 rows shows "21".
    mLabelNum->setText(QString::number(qint64(sheet.columns) * sheet.rows));
    update();
}

void SheetPreviewBox::clear()
{
    mSheet = {};
    mHasSheet = false;
    mLabelNum->clear();
    update();
}

QString SheetPreviewBox::countText() const
{
    return mLabelNum->text();
}

void SheetPreviewBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Without a sheet, after clear or before showSheet, no sheet is drawn.
    if (mHasSheet)
        paintSheetPreview(painter, mSheet, size());
}

void SheetPreviewBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    mLabelNum->setGeometry(rect());
}

} // namespace quill
