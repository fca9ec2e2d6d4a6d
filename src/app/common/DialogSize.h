// Small fixed-size dialogs wide enough for their title bar.
#pragma once

class QDialog;

namespace quill {

// Fixes the dialog at its size hint, widened so that the window manager can show the whole
// title ("존칭추가 — QuillLabel") beside its buttons instead of cutting it to "존칭추…".
void fixDialogSize(QDialog *dialog);
// The width the title bar needs for the whole title; a resizable dialog takes it as its least
// width (call after the title and the layout are set).
int titleBarWidth(const QDialog *dialog);
void widenForTitle(QDialog *dialog);

} // namespace quill
