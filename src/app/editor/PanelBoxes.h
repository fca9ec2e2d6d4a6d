// The property panel's own boxes: a number box whose arrow keys step the value, and a colour
// box that takes "#rrggbb" typed or chosen.
#pragma once

#include <QLineEdit>
#include <QWidget>

class QToolButton;

namespace quill {

// A line box for a number. Up and Down step the value by step() and tell it at once
// (stepped()); typing is told when the box is left or Enter is pressed, as QLineEdit's
// editingFinished. Each time the box takes the focus it starts a new run of steps, so that
// the steps of one visit are one undo step.
class PanelNumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit PanelNumberBox(QWidget *parent = nullptr);
    void setStep(double step, int decimals);
    quint64 runKey() const { return mRunKey; }

signals:
    void stepped(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    double mStep = 1;
    int mDecimals = 0;
    quint64 mRunKey = 0;
};

// A colour as "#rrggbb" with a button that opens the colour dialog; committed() tells a typed
// or chosen colour.
class PanelColourBox : public QWidget {
    Q_OBJECT
public:
    explicit PanelColourBox(QWidget *parent = nullptr);
    QLineEdit *line() const { return mLine; }
    QToolButton *button() const { return mButton; }
    void setText(const QString &text);

signals:
    void committed(const QString &text);

private:
    void showSwatch(const QString &text);

    QLineEdit *mLine;
    QToolButton *mButton;
};

} // namespace quill
