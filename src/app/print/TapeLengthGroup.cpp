/*
 * Lets the user pick a tape label's length for one job: the stock length, a fixed length taken
 * from the spin box, or a length fitted to the content. The group stays hidden until showFor()
 * fills it from the document and the tape's stock length. length() turns the current row back into
 * a TapeLength. A change of row or of spin value emits lengthChanged.
 */
#include "TapeLengthGroup.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>

namespace quill {

namespace {

// The combo box's rows, in order.
enum Row { StockRow, FixedRow, ContentRow };

} // namespace

TapeLengthGroup::TapeLengthGroup(QWidget *parent)
    : QGroupBox(tr("라벨 길이"), parent)
{
    setObjectName(QStringLiteral("TapeLengthGroup"));
    auto *row = new QHBoxLayout(this);
    mMode = new QComboBox(this);
    mMode->setObjectName(QStringLiteral("Cbo_TapeLength"));
    // The first row has no text until showFor() writes the stock length into it.
    mMode->addItems({QString(), tr("길이 지정"), tr("내용에 맞춤")});
    mLength = new QDoubleSpinBox(this);
    mLength->setObjectName(QStringLiteral("Spe_TapeLength"));
    mLength->setRange(MinTapeLengthMm, MaxTapeLengthMm);
    mLength->setDecimals(1);
    mLength->setSuffix(QStringLiteral(" mm"));
    row->addWidget(mMode, 1);
    row->addWidget(mLength);
    // Refreshes the spin box's enabled state first, so receivers of lengthChanged see consistent
    // controls.
    connect(mMode, &QComboBox::currentIndexChanged, this, [this] {
        updateControls();
        emit lengthChanged();
    });
    connect(mLength, &QDoubleSpinBox::valueChanged, this, &TapeLengthGroup::lengthChanged);
    // Hidden from the start; length() returns the default TapeLength until showFor() is called.
    setVisible(false);
    updateControls();
}

void TapeLengthGroup::showFor(const TapeLength &documentLength, double stockMm)
{
    mStockMm = stockMm;
    mDocumentHasLength = !documentLength.isStock();
    // With 'g' and 6 digits, 62.0 shows as "62" and 29.5 shows as "29.5".
    mMode->setItemText(StockRow, tr("용지 길이 (%1 mm)").arg(stockMm, 0, 'g', 6));
    // Blocks the combo so setting its row does not emit lengthChanged through the lambda;
    // updateControls() is called by hand below.
    const QSignalBlocker block(mMode);
    mMode->setCurrentIndex(documentLength.mode == TapeLength::Mode::Fixed ? FixedRow
                           : documentLength.mode == TapeLength::Mode::Content ? ContentRow
                                                                              : StockRow);
    // The spin box starts at the document's own fixed length, or at the stock length so that
    // switching to the fixed row begins from it.
    mLength->setValue(documentLength.mode == TapeLength::Mode::Fixed ? documentLength.mm
                                                                     : stockMm);
    updateControls();
    setVisible(true);
}

TapeLength TapeLengthGroup::length() const
{
    if (isHidden())
        return {};
    switch (mMode->currentIndex()) {
    case FixedRow:
        return TapeLength::fixed(mLength->value());
    case ContentRow:
        return TapeLength::content();
    default:
        // Given stock 62 mm and a document fixed at 100 mm, choosing the stock row returns
        // fixed(62), which overrides the document's length; a stock-length document gets the
        // default TapeLength.
        return mDocumentHasLength ? TapeLength::fixed(mStockMm) : TapeLength();
    }
}

void TapeLengthGroup::updateControls()
{
    mLength->setEnabled(mMode->currentIndex() == FixedRow);
}

} // namespace quill
