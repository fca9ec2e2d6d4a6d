/*
 * A row of first, prior, next and last buttons around a spin box picks a record number from 1 to
 * the count shown after it as "/ n". Every button goes through step(), which clamps the number and
 * sets the spin box, and the spin box's valueChanged is the one place that emits recordChosen.
 * setRecordCount and setRecord block the box's signals, so a number set from outside is shown
 * without being reported back. Call setRecordCount before setRecord, since the box clamps a value
 * to the range already set.
 */
#include "RecordStepper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace quill {

RecordStepper::RecordStepper(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RecordStepper"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(2);
    auto *caption = new QLabel(tr("자료 :"), this);
    // Built from the arrows the prior and next buttons use: the skip symbols (U+23EE, U+23ED)
    // are missing from common fonts and showed as boxes.
    mFirst = button("FirstRecordBtn", QStringLiteral("|◀"), tr("처음 자료"));
    mPrior = button("PriorRecordBtn", QStringLiteral("◀"), tr("이전 자료"));
    mNumber = new QSpinBox(this);
    mNumber->setObjectName(QStringLiteral("RecordNumberBox"));
    mNumber->setToolTip(tr("작업 화면에 보여 줄 자료 번호"));
    mNumber->setKeyboardTracking(false); // a typed number counts when Enter or the focus leaves
    mNumber->setMinimumWidth(70);
    mTotal = new QLabel(this);
    mTotal->setObjectName(QStringLiteral("RecordCountLabel"));
    mNext = button("NextRecordBtn", QStringLiteral("▶"), tr("다음 자료"));
    mLast = button("LastRecordBtn", QStringLiteral("▶|"), tr("마지막 자료"));
    row->addWidget(caption);
    row->addWidget(mFirst);
    row->addWidget(mPrior);
    row->addWidget(mNumber);
    row->addWidget(mTotal);
    row->addWidget(mNext);
    row->addWidget(mLast);

    // Each lambda reads record() at click time, so prior and next step from the number shown then.
    connect(mFirst, &QToolButton::clicked, this, [this] { step(1); });
    connect(mPrior, &QToolButton::clicked, this, [this] { step(record() - 1); });
    connect(mNext, &QToolButton::clicked, this, [this] { step(record() + 1); });
    connect(mLast, &QToolButton::clicked, this, [this] { step(mCount); });
    // Reached by typing or by step(); programmatic changes are silenced by the blockers in
    // setRecordCount and setRecord.
    connect(mNumber, &QSpinBox::valueChanged, this, [this](int value) {
        updateButtons();
        emit recordChosen(value);
    });
    // Starts empty: range 0 to 0, "/ 0", and the whole row disabled.
    setRecordCount(0);
}

QToolButton *RecordStepper::button(const char *name, const QString &icon, const QString &tip)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(icon);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

void RecordStepper::setRecordCount(int count)
{
    mCount = qMax(0, count);
    const QSignalBlocker quiet(mNumber);
    // With no records the range is 0 to 0, so the box shows 0; QSpinBox moves the current value
    // into the new range without a signal here.
    mNumber->setRange(mCount > 0 ? 1 : 0, mCount);
    mTotal->setText(QStringLiteral("/ %1").arg(mCount));
    setEnabled(mCount > 0);
    updateButtons();
}

int RecordStepper::record() const
{
    return mCount > 0 ? mNumber->value() : 0;
}

void RecordStepper::setRecord(int record)
{
    const QSignalBlocker quiet(mNumber);
    // QSpinBox clamps the value to the range, so setRecord(9) with 5 records shows 5.
    mNumber->setValue(record);
    updateButtons();
}

void RecordStepper::step(int record)
{
    // Nothing happens without records. Prior at record 1 of 5 sets qBound(1, 0, 5) = 1, the value
    // does not change and no signal follows.
    if (mCount > 0)
        mNumber->setValue(qBound(1, record, mCount)); // emits recordChosen when it changed
}

void RecordStepper::updateButtons()
{
    // Record 1 of 1 disables all four buttons, and record 0 (no records) disables them too.
    const int r = record();
    mFirst->setEnabled(r > 1);
    mPrior->setEnabled(r > 1);
    mNext->setEnabled(r > 0 && r < mCount);
    mLast->setEnabled(r > 0 && r < mCount);
}

} // namespace quill
