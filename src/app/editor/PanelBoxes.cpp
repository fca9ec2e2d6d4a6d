/*
 * Carries out the property panel's two boxes: arrow-key stepping in the number box, and the colour
 * box's line with its swatch button. A process-wide counter hands each number box a fresh run key
 * when it is made and again each time it takes the focus, so all steps of one visit share a key.
 * Up and Down read the typed number, add or take off the step, and emit stepped() at once. The
 * colour box emits committed() for text the user edited once editing finishes, or for a colour
 * picked in the dialog. setText() also repaints the button's swatch.
 */
#include "PanelBoxes.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QToolButton>

namespace quill {

namespace {
// Keys of the runs of steps: unique across every box of the process.
quint64 nextRunKey()
{
    // Never reset and pre-incremented, so the first key is 1 and the member's default 0 is never
    // handed out.
    static quint64 last = 0;
    return ++last;
}
} // namespace

PanelNumberBox::PanelNumberBox(QWidget *parent) : QLineEdit(parent)
{
    mRunKey = nextRunKey();
}

void PanelNumberBox::setStep(double step, int decimals)
{
    mStep = step;
    mDecimals = decimals;
}

void PanelNumberBox::focusInEvent(QFocusEvent *event)
{
    // Each visit gets a new key, so steps taken after leaving and coming back are not grouped with
    // earlier ones.
    mRunKey = nextRunKey();
    QLineEdit::focusInEvent(event);
}

void PanelNumberBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString typed = text().trimmed();
    // A comma is read as the decimal point: "2,5" parses as 2.5.
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = typed.toDouble(&ok);
    // The key is swallowed: the box stays as it is and nothing is emitted.
    if (!ok) // an empty box of differing values, or text the panel will refuse
        return;
    const double next = value + (event->key() == Qt::Key_Up ? mStep : -mStep);
    // A length shown with hundredths (an exact millimetre value) keeps them.
    const qsizetype dot = typed.indexOf(QLatin1Char('.'));
    // Counts typed decimals: "12.35" gives 2, "12" gives 0.
    const int shown = dot < 0 ? 0 : int(typed.size() - dot - 1);
    // At least mDecimals and at most 2 places: with decimals 1 and step 0.1, "12" steps to "12.1"
    // and "12.35" to "12.45".
    setText(QString::number(next, 'f', qBound(mDecimals, shown, 2)));
    emit stepped(text());
}

PanelColourBox::PanelColourBox(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    mLine = new QLineEdit(this);
    mLine->setPlaceholderText(QStringLiteral("#RRGGBB"));
    mButton = new QToolButton(this);
    mButton->setText(QStringLiteral("…"));
    mButton->setToolTip(tr("색 고르기"));
    // The button never takes the focus, so clicking it does not end editing in the line.
    mButton->setFocusPolicy(Qt::NoFocus);
    row->addWidget(mLine, 1);
    row->addWidget(mButton);
    setFocusProxy(mLine);
    connect(mLine, &QLineEdit::editingFinished, this, [this] {
        // Only user edits set the modified flag, so text put in by setText() is not committed on
        // leaving.
        if (mLine->isModified())
            emit committed(mLine->text());
    });
    connect(mButton, &QToolButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(QColor::fromString(mLine->text()), this);
        // A cancelled dialog returns an invalid colour, and nothing is emitted; a picked colour
        // does not change the line until setText() is called.
        if (chosen.isValid())
            emit committed(chosen.name(QColor::HexRgb));
    });
}

void PanelColourBox::setText(const QString &text)
{
    mLine->setText(text);
    showSwatch(text);
}

void PanelColourBox::showSwatch(const QString &text)
{
    const QColor colour = QColor::fromString(text);
    QPixmap swatch(12, 12);
    // Text that is not a colour gives a transparent swatch.
    swatch.fill(colour.isValid() ? colour : QColor(Qt::transparent));
    mButton->setIcon(QIcon(swatch));
}

} // namespace quill
