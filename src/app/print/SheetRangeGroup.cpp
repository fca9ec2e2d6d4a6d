/*
 * Shows the sheet range as three radio buttons with ids 0 to 2, plus a spin box for a single sheet
 * and a from/to pair of spin boxes. Only the boxes that belong to the checked choice are enabled.
 * Captions come from the "SelectPrintPage" section through fromCaptionFile; the keys Items0 to
 * Items2 are also the buttons' object names. range() reads the checked id and all three spin
 * values, whether or not their boxes are enabled.
 */
#include "SheetRangeGroup.h"

#include "CaptionFile.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace quill {

namespace {

QSpinBox *sheetBox(const QString &name, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    // Sheet numbers are held in 16-bit settings (PrintStartPage, PrintEndPage).
    box->setRange(1, PrintDialogSettings::MaxCellNumber);
    return box;
}

} // namespace

SheetRangeGroup::Captions SheetRangeGroup::fromCaptionFile(const CaptionFile &file)
{
    const auto text = [&file](const QString &key) {
        return file.read(QStringLiteral("SelectPrintPage"), key, CaptionFile::Missing::Null);
    };
    Captions c;
    c.title = text(QStringLiteral("PrintOption1"));
    // Reads the keys Items0, Items1 and Items2, which match the radio buttons' object names set in
    // the constructor.
    for (int i = 0; i < 3; ++i)
        c.items[i] = text(QStringLiteral("Items%1").arg(i));
    c.between = text(QStringLiteral("StaticText2"));
    return c;
}

SheetRangeGroup::SheetRangeGroup(const Captions &captions, QWidget *parent)
    : QGroupBox(captions.title, parent)
{
    setObjectName(QStringLiteral("PrintOption1"));
    auto *grid = new QGridLayout(this);
    mItems = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto *item = new QRadioButton(captions.items[i], this);
        item->setObjectName(QStringLiteral("Items%1").arg(i));
        // Each button's id equals its row, so checkedId() and setOption() both use the indices 0
        // to 2.
        mItems->addButton(item, i);
        grid->addWidget(item, i, 0);
    }
    mOnly = sheetBox(QStringLiteral("OnlyStartPage"), this);
    mFrom = sheetBox(QStringLiteral("FromStartPage"), this);
    mTo = sheetBox(QStringLiteral("ToEndPage"), this);
    mBetween = new QLabel(captions.between, this);
    mBetween->setObjectName(QStringLiteral("StaticText2"));
    // Row 0 has no spin box; row 1 holds the single sheet, and row 2 reads "from" box, the between
    // label, then the "to" box.
    grid->addWidget(mOnly, 1, 1);
    grid->addWidget(mFrom, 2, 1);
    grid->addWidget(mBetween, 2, 2);
    grid->addWidget(mTo, 2, 3);
    // The stretch in the empty fifth column keeps the boxes packed to the left as the group
    // widens.
    grid->setColumnStretch(4, 1);
    // Checked before the signal is connected, so this first choice is applied by the explicit
    // updateEnabled() call below.
    mItems->button(0)->setChecked(true);
    // A switch emits idToggled twice, once off for the old button and once on for the new one;
    // only the "on" half refreshes the boxes.
    connect(mItems, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            updateEnabled();
    });
    updateEnabled();
}

int SheetRangeGroup::option() const
{
    // checkedId() is -1 when no button is checked; it is reported as choice 0.
    return qMax(0, mItems->checkedId());
}

void SheetRangeGroup::setOption(int option)
{
    // Ids outside 0..2 have no button and are ignored, which keeps the current choice.
    if (QAbstractButton *item = mItems->button(option))
        item->setChecked(true);
}

PageRangeSettings SheetRangeGroup::range() const
{
    PageRangeSettings range;
    range.option = option();
    range.onlyPage = mOnly->value();
    range.fromPage = mFrom->value();
    range.toPage = mTo->value();
    return range;
}

void SheetRangeGroup::updateEnabled()
{
    const int item = option();
    // Each box is enabled only while the checked id equals the PageRangeSettings constant for its
    // choice; otherwise it stays disabled.
    mOnly->setEnabled(item == PageRangeSettings::OnePage);
    mFrom->setEnabled(item == PageRangeSettings::PageRange);
    mTo->setEnabled(item == PageRangeSettings::PageRange);
    mBetween->setEnabled(item == PageRangeSettings::PageRange);
}

} // namespace quill
