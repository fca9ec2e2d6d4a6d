#include "DialogSize.h"

#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

namespace quill {

namespace {

// The window manager's icon and close, maximise and minimise buttons, with their margins.
constexpr int TitleBarControls = 140;

} // namespace

int titleBarWidth(const QDialog *dialog)
{
    QString title = dialog->windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && !title.contains(program))
        title += QStringLiteral(" \u2014 ") + program; // as Qt writes it into the title bar
    // Title bars use a bold face, often a little larger than the dialog's.
    QFont font = dialog->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarControls;
}

void fixDialogSize(QDialog *dialog)
{
    QSize size = dialog->sizeHint();
    size.setWidth(qMax(size.width(), titleBarWidth(dialog)));
    dialog->setFixedSize(size);
}

void widenForTitle(QDialog *dialog)
{
    dialog->setMinimumWidth(qMax(dialog->minimumSizeHint().width(), titleBarWidth(dialog)));
}

} // namespace quill
