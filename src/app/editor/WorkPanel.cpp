/*
 * Lays out the work area in a two-by-two grid, with a horizontal ruler above it, a vertical ruler
 * to its left and a unit button in the corner. The work space's zoom, origin and pointer signals
 * drive both rulers. Because those signals fire only on change, the constructor reads the current
 * zoom and origin once. The panel keeps the measure unit and the last pointer position so that a
 * change of unit can redo the readout, and the corner button toggles the unit.
 */
#include "WorkPanel.h"

#include "Ruler.h"
#include "ZR_WorkSpace.h"

#include <QGridLayout>
#include <QToolButton>

namespace quill {

namespace {

constexpr int StripSize = 27; // the ruler strips' depth, as the unit button is wide

} // namespace

WorkPanel::WorkPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WorkPanel"));
    mWorkSpace = new TZR_WorkSpace(this);
    mHRuler = new Ruler(Qt::Horizontal, this);
    mVRuler = new Ruler(Qt::Vertical, this);
    mHRuler->setFixedHeight(StripSize);
    mVRuler->setFixedWidth(StripSize);
    mUnitButton = new QToolButton(this);
    mUnitButton->setObjectName(QStringLiteral("Panel5"));
    mUnitButton->setFixedSize(StripSize, StripSize);
    mUnitButton->setAutoRaise(true);
    mUnitButton->setCursor(Qt::PointingHandCursor);
    mUnitButton->setStyleSheet(QStringLiteral("color: blue; background: aqua; font-size: 8pt"));
    // The caption shows the starting unit, mUnit's default, until setMeasureUnit changes it.
    mUnitButton->setText(RulerScale::unitCaption(mUnit));
    mUnitButton->setAccessibleName(tr("눈금자 단위"));

    // No spacing: the rulers must line up pixel for pixel with the work area's viewport.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(mUnitButton, 0, 0);
    grid->addWidget(mHRuler, 0, 1);
    grid->addWidget(mVRuler, 1, 0);
    grid->addWidget(mWorkSpace, 1, 1);

    connect(mUnitButton, &QToolButton::clicked, this, &WorkPanel::Panel5Click);
    connect(mWorkSpace, &TZR_WorkSpace::zoomChanged, this, &WorkPanel::followZoom);
    connect(mWorkSpace, &TZR_WorkSpace::cellOriginChanged, this, &WorkPanel::followOrigin);
    connect(mWorkSpace, &TZR_WorkSpace::pointerMoved, this, &WorkPanel::followPointer);
    connect(mWorkSpace, &TZR_WorkSpace::pointerLeft, this, &WorkPanel::pointerLeft);
    // Brings both rulers to the work space's state at construction, since no signal has fired yet.
    followZoom(mWorkSpace->zoom());
    followOrigin(mWorkSpace->cellOrigin());
}

void WorkPanel::setMeasureUnit(RulerScale::TMeasureUnit unit)
{
    // Setting the same unit again changes nothing and emits no signal.
    if (unit == mUnit)
        return;
    mUnit = unit;
    mHRuler->setMeasureUnit(unit);
    mVRuler->setMeasureUnit(unit);
    mUnitButton->setText(RulerScale::unitCaption(unit));
    // The readout is redone in the new unit only while the pointer is over the area; once it has
    // left, a position it no longer has would be shown.
    if (mPointerInside)
        followPointer(mPointer);
    emit measureUnitChanged(unit);
}

void WorkPanel::Panel5Click()
{
    // Millimetres switch to inches, and any other unit switches to millimetres.
    setMeasureUnit(mUnit == RulerScale::muMilimeter ? RulerScale::muInch
                                                     : RulerScale::muMilimeter);
}

void WorkPanel::followZoom(int zoom)
{
    mHRuler->setZoomPercent(zoom);
    mVRuler->setZoomPercent(zoom);
}

void WorkPanel::followOrigin(const QPoint &origin)
{
    mHRuler->setOrigin(origin.x());
    mVRuler->setOrigin(origin.y());
}

void WorkPanel::followPointer(const QPointF &cellPosition)
{
    mPointer = cellPosition;
    mPointerInside = true;
    mHRuler->setPointer(cellPosition.x());
    mVRuler->setPointer(cellPosition.y());
    const QString text = RulerScale::pointerReadoutText(cellPosition, mUnit);
    // Moves that give the same readout text, for example within one unit step, emit nothing.
    if (text == mPointerText)
        return;
    mPointerText = text;
    emit pointerTextChanged(text);
}

void WorkPanel::pointerLeft()
{
    // mPointer and mPointerText stay as they were, so on re-entry pointerTextChanged fires only if
    // the text differs from the last one sent.
    mPointerInside = false;
    mHRuler->clearPointer();
    mVRuler->clearPointer();
}

} // namespace quill
