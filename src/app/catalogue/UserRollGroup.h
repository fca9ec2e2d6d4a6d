// The user-defined paper dialog's "롤 라벨" group: a roll instead of a sheet.
#pragma once

#include "catalogue/UserRoll.h"

#include <QGroupBox>

class QCheckBox;
class QDoubleSpinBox;

namespace quill {

// Checkable, unchecked at first (a sheet). Controls: Chk_Continuous "연속 테이프",
// Spe_RollWidth "폭", Spe_RollLength "길이" (a tape's default length), Spe_RollGap "간격"
// (not for tape), Chk_PrintableMargins "인쇄 여백 지정" with Spe_PrintLeft, Spe_PrintTop,
// Spe_PrintRight, Spe_PrintBottom (mm the printer leaves unprinted).
class UserRollGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit UserRollGroup(QWidget *parent = nullptr);

    // The roll the controls describe; nothing while the group is unchecked.
    std::optional<UserRoll> roll() const;

signals:
    void rollChanged();

private:
    void updateControls();

    QCheckBox *mContinuous = nullptr;
    QDoubleSpinBox *mWidth = nullptr;
    QDoubleSpinBox *mLength = nullptr;
    QDoubleSpinBox *mGap = nullptr;
    QCheckBox *mMargins = nullptr;
    QDoubleSpinBox *mMargin[4] = {}; // left, top, right, bottom
};

} // namespace quill
