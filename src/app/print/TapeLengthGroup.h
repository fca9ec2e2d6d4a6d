// The print dialog's "라벨 길이" group: each label's length on continuous tape for one job.
#pragma once

#include "document/TapeLength.h"

#include <QGroupBox>

class QComboBox;
class QDoubleSpinBox;

namespace quill {

// Hidden until showFor(): only a tape's labels (one label a page) have a length of their own.
// Cbo_TapeLength: "용지 길이 (N mm)", "길이 지정" (with Spe_TapeLength, mm), "내용에 맞춤".
class TapeLengthGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TapeLengthGroup(QWidget *parent = nullptr);

    // Shows the group at the document's own length; stockMm is the tape's default length.
    void showFor(const TapeLength &documentLength, double stockMm);
    // The job's length: the stock's when the group is hidden; the stock's length chosen for a
    // document that fixes its own is said as that length, so the job overrides the document.
    TapeLength length() const;

signals:
    void lengthChanged();

private:
    void updateControls();

    QComboBox *mMode = nullptr;
    QDoubleSpinBox *mLength = nullptr;
    double mStockMm = 0.0;
    bool mDocumentHasLength = false;
};

} // namespace quill
