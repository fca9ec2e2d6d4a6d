/*
 * A group box with two spin boxes for the left and top print offsets in millimetres, one labelled
 * row each, kept hidden until toggle shows it. load and save move both offsets through
 * QuillSettings as texts, converted by printOffsetFromText and printOffsetText. loadFor and
 * saveFor pick the store by queue: an empty queue uses that same shared pair, any other queue its
 * own offsets, read with readQueueChoices and written with writeQueueOffsets. Each save path syncs
 * the settings at once. Callers read the current values through leftMargin and topMargin.
 */
#include "OffsetGroup.h"

#include "printing/PrintDialogSettings.h"
#include "printing/QueueMedia.h"
#include "printing/QueueSettings.h"
#include "session/QuillSettings.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>

namespace quill {

namespace {

// Offsets are typed in at most four characters ("-1.5", "12.5").
class OffsetSpinBox : public QDoubleSpinBox {
public:
    explicit OffsetSpinBox(QWidget *parent) : QDoubleSpinBox(parent)
    {
        setLocale(QLocale::c()); // the stored text is always written with a decimal point
        // Limit is 3000, so each box takes -3000 to 3000 mm.
        setRange(-OffsetGroup::Limit, OffsetGroup::Limit);
        setDecimals(2);
        setSingleStep(0.1);
    }

    QValidator::State validate(QString &input, int &pos) const override
    {
        // Input whose trimmed text is longer than MaxTextLength (4) is refused outright. "-1.5"
        // passes and "-12.5" is rejected as typed. Shorter text goes on to the spin box's usual
        // range and decimal checks.
        if (input.trimmed().size() > OffsetGroup::MaxTextLength)
            return QValidator::Invalid;
        return QDoubleSpinBox::validate(input, pos);
    }
};

// Lays out one grid row: the caption in column 0, the offset box in column 1 and the "mm" unit in
// column 2. The box's object name is what tells the two rows apart, and all three widgets are
// owned by parent.
QDoubleSpinBox *addRow(
    QGridLayout *grid, int row, const QString &caption, const QString &name, QWidget *parent)
{
    grid->addWidget(new QLabel(caption, parent), row, 0);
    auto *box = new OffsetSpinBox(parent);
    box->setObjectName(name);
    grid->addWidget(box, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm"), parent), row, 2);
    return box;
}

} // namespace

OffsetGroup::OffsetGroup(
    const QString &title, const QString &leftCaption, const QString &topCaption, QWidget *parent)
    : QGroupBox(title, parent)
{
    setObjectName(QStringLiteral("OffsetGroup"));
    auto *grid = new QGridLayout(this);
    mLeft = addRow(grid, 0, leftCaption, QStringLiteral("LeftMargin"), this);
    mTop = addRow(grid, 1, topCaption, QStringLiteral("TopMargin"), this);
    hide();
}

// A stored value outside the box's range is clamped by setValue to plus or minus Limit.
void OffsetGroup::load(QSettings &settings)
{
    QuillSettings stored;
    stored.readPrintOffsets(settings);
    mLeft->setValue(printOffsetFromText(stored.leftMargin));
    mTop->setValue(printOffsetFromText(stored.topMargin));
}

void OffsetGroup::save(QSettings &settings) const
{
    QuillSettings offsets;
    offsets.leftMargin = printOffsetText(leftMargin());
    offsets.topMargin = printOffsetText(topMargin());
    offsets.writePrintOffsets(settings);
    // The sync writes the offsets to storage now instead of at QSettings' own later time.
    settings.sync();
}

void OffsetGroup::loadFor(QSettings &settings, const QString &queue, bool labelPrinter)
{
    if (queue.isEmpty()) {
        load(settings);
        return;
    }
    // x is the left offset and y the top one; saveFor writes them in the same order.
    const QPointF offsets
        = readQueueChoices(settings, queue).offsets.value_or(defaultPrintOffsets(labelPrinter));
    mLeft->setValue(offsets.x());
    mTop->setValue(offsets.y());
}

void OffsetGroup::saveFor(QSettings &settings, const QString &queue) const
{
    if (queue.isEmpty()) {
        save(settings);
        return;
    }
    writeQueueOffsets(settings, queue, QPointF(leftMargin(), topMargin()));
    settings.sync();
}

double OffsetGroup::leftMargin() const
{
    return mLeft->value();
}

double OffsetGroup::topMargin() const
{
    return mTop->value();
}

void OffsetGroup::toggle()
{
    // isHidden(): the group's own flag, also while the dialog itself is not on screen.
    setVisible(isHidden());
    // Once shown, the group is lifted above its overlapping siblings.
    if (!isHidden())
        raise();
}

} // namespace quill
