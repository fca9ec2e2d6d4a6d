/*
 * Builds the checkable roll group of the user-defined paper dialog and reads it back as an
 * optional UserRoll. The constructor makes millimetre spin boxes from UserRoll's limits and
 * defaults, lays them out in a grid, and routes every checkbox, every spin box and the group's own
 * toggle into the single rollChanged signal. updateControls enables the gap and the four margins
 * from the two checkboxes. roll() applies the same rules again when reading, so a disabled
 * control's value never reaches the result.
 */
#include "UserRollGroup.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

namespace quill {

namespace {

// setValue comes after setRange so the default is kept within the box's own limits rather than
// clipped to QDoubleSpinBox's initial range.
QDoubleSpinBox *millimetres(const QString &name, double low, double high, double value,
                            QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setDecimals(2);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

} // namespace

UserRollGroup::UserRollGroup(QWidget *parent)
    : QGroupBox(tr("롤 라벨"), parent)
{
    setObjectName(QStringLiteral("RollGroup"));
    setCheckable(true);
    setChecked(false);
    // A default-constructed UserRoll supplies the starting width, length and gap.
    const UserRoll defaults;
    mContinuous = new QCheckBox(tr("연속 테이프"), this);
    mContinuous->setObjectName(QStringLiteral("Chk_Continuous"));
    mWidth = millimetres(QStringLiteral("Spe_RollWidth"), UserRoll::MinWidth, UserRoll::MaxWidth,
                         defaults.width, this);
    mLength = millimetres(QStringLiteral("Spe_RollLength"), UserRoll::MinLength,
                          UserRoll::MaxLength, defaults.length, this);
    mGap = millimetres(QStringLiteral("Spe_RollGap"), 0.0, UserRoll::MaxGap, defaults.gap, this);
    mMargins = new QCheckBox(tr("인쇄 여백 지정"), this);
    mMargins->setObjectName(QStringLiteral("Chk_PrintableMargins"));
    const QString names[] = {QStringLiteral("Spe_PrintLeft"), QStringLiteral("Spe_PrintTop"),
                             QStringLiteral("Spe_PrintRight"), QStringLiteral("Spe_PrintBottom")};
    for (int i = 0; i < 4; ++i)
        mMargin[i] = millimetres(names[i], 0.0, UserRoll::MaxMargin, 0.0, this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(mContinuous, 0, 0, 1, 4);
    grid->addWidget(new QLabel(tr("폭"), this), 1, 0);
    grid->addWidget(mWidth, 1, 1);
    grid->addWidget(new QLabel(tr("길이"), this), 1, 2);
    grid->addWidget(mLength, 1, 3);
    grid->addWidget(new QLabel(tr("간격"), this), 2, 0);
    grid->addWidget(mGap, 2, 1);
    grid->addWidget(mMargins, 3, 0, 1, 4);
    const QString captions[] = {tr("왼쪽"), tr("위쪽"),
                                tr("오른쪽"), tr("아래쪽")};
    for (int i = 0; i < 4; ++i) {
        // The margins fill two rows of two caption-box pairs: i = 0..3 gives rows 4, 4, 5, 5 and
        // caption columns 0, 2, 0, 2, each box one column to the right.
        grid->addWidget(new QLabel(captions[i], this), 4 + i / 2, (i % 2) * 2);
        grid->addWidget(mMargin[i], 4 + i / 2, (i % 2) * 2 + 1);
    }

    connect(this, &QGroupBox::toggled, this, &UserRollGroup::rollChanged);
    // The checkboxes change which controls are enabled, so they run updateControls before telling
    // listeners.
    for (QCheckBox *box : {mContinuous, mMargins})
        connect(box, &QCheckBox::toggled, this, [this] {
            updateControls();
            emit rollChanged();
        });
    // This must follow the creation of the boxes: findChildren then finds all seven, namely width,
    // length, gap and the four margins.
    for (QDoubleSpinBox *box : findChildren<QDoubleSpinBox *>())
        connect(box, &QDoubleSpinBox::valueChanged, this, &UserRollGroup::rollChanged);
    // Sets the first enabled state: both checkboxes start unchecked, so the gap is enabled and the
    // margins are disabled.
    updateControls();
}

std::optional<UserRoll> UserRollGroup::roll() const
{
    // An unchecked group stands for a sheet, not a roll.
    if (!isChecked())
        return std::nullopt;
    UserRoll roll;
    roll.continuous = mContinuous->isChecked();
    roll.width = mWidth->value();
    roll.length = mLength->value();
    roll.gap = roll.continuous ? 0.0 : mGap->value();
    // When the margins checkbox is off, printable keeps UserRoll's default.
    if (mMargins->isChecked())
        roll.printable = QMarginsF(mMargin[0]->value(), mMargin[1]->value(), mMargin[2]->value(),
                                   mMargin[3]->value());
    return roll;
}

void UserRollGroup::updateControls()
{
    // A tape is cut after each label: there is no gap between labels.
    mGap->setEnabled(!mContinuous->isChecked());
    for (QDoubleSpinBox *box : mMargin)
        box->setEnabled(mMargins->isChecked());
}

} // namespace quill
