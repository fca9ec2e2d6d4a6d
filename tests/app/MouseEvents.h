#pragma once
// A mouse event sent straight to a widget, at a point of its own: the editor's views and grids
// read the buttons held and the keys, which QTest's mouse functions set only in part.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace quilltest {

inline void sendMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, modifiers);
    QApplication::sendEvent(w, &event);
}

} // namespace quilltest
