// The new job dialog's finer search: text, cell size, columns and rows, every paper kind.
#include "ProductSearchGroup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace quill {

namespace {

// Shown by a number box at 0, which asks for nothing.
QString anyValueText()
{
    return QCoreApplication::translate("quill::ProductSearchGroup", "전체");
}

} // namespace

// Every edit to the text or number boxes emits changed. The all-papers box reports separately
// through allPapersChanged.
ProductSearchGroup::ProductSearchGroup(QWidget *parent)
    : QGroupBox(tr("상세 검색"), parent)
{
    setObjectName(QStringLiteral("DetailSearchGroup"));
    mText = new QLineEdit(this);
    mText->setObjectName(QStringLiteral("TextSearch"));
    mText->setPlaceholderText(tr("제품코드나 제품분류"));
    mText->setAccessibleName(tr("제품코드나 제품분류 검색"));
    mText->setClearButtonEnabled(true);
    mWidth = lengthBox(QStringLiteral("SizeWidth"), tr("라벨 너비 (mm)"));
    mHeight = lengthBox(QStringLiteral("SizeHeight"), tr("라벨 높이 (mm)"));
    mTolerance = lengthBox(QStringLiteral("SizeTolerance"), tr("허용 오차 (mm)"));
    // With no special text, a tolerance of 0 reads as a number instead of 전체. applyTo passes the
    // tolerance on even at 0.
    mTolerance->setSpecialValueText(QString());
    // Narrower than the 400 mm a length box allows; the tolerance starts at 0.5 mm.
    mTolerance->setMaximum(50.0);
    mTolerance->setValue(0.5);
    mColumns = countBox(QStringLiteral("GridColumns"), tr("가로 칸수"));
    mRows = countBox(QStringLiteral("GridRows"), tr("세로 칸수"));
    mAllPapers = new QCheckBox(tr("모든 종이에서 찾기"), this);
    mAllPapers->setObjectName(QStringLiteral("AllPapers"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("코드/이름"), this), 0, 0);
    grid->addWidget(mText, 0, 1, 1, 4);
    grid->addWidget(new QLabel(tr("크기 (mm)"), this), 1, 0);
    grid->addWidget(mWidth, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("*"), this), 1, 2);
    grid->addWidget(mHeight, 1, 3);
    grid->addWidget(mTolerance, 1, 4);
    grid->addWidget(new QLabel(tr("배열"), this), 2, 0);
    grid->addWidget(mColumns, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("*"), this), 2, 2);
    grid->addWidget(mRows, 2, 3);
    grid->addWidget(mAllPapers, 3, 0, 1, 5);

    connect(mText, &QLineEdit::textChanged, this, &ProductSearchGroup::changed);
    for (QDoubleSpinBox *box : {mWidth, mHeight, mTolerance})
        connect(box, &QDoubleSpinBox::valueChanged, this, &ProductSearchGroup::changed);
    for (QSpinBox *box : {mColumns, mRows})
        connect(box, &QSpinBox::valueChanged, this, &ProductSearchGroup::changed);
    connect(mAllPapers, &QCheckBox::toggled, this, &ProductSearchGroup::allPapersChanged);
}

QDoubleSpinBox *ProductSearchGroup::lengthBox(const QString &name, const QString &accessible)
{
    auto *box = new QDoubleSpinBox(this);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    box->setToolTip(accessible);
    // Lengths run from 0 to 400 mm in 0.5 steps with two decimals; 0 displays as 전체.
    box->setRange(0.0, 400.0);
    box->setDecimals(2);
    box->setSingleStep(0.5);
    box->setSpecialValueText(anyValueText()); // 0 asks for nothing
    return box;
}

QSpinBox *ProductSearchGroup::countBox(const QString &name, const QString &accessible)
{
    auto *box = new QSpinBox(this);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    box->setToolTip(accessible);
    // Counts run from 0 to 99, and 0 displays as 전체.
    box->setRange(0, 99);
    box->setSpecialValueText(anyValueText());
    return box;
}

// Tolerance and the all-papers box are not counted: with only the tolerance changed, the result is
// false.
bool ProductSearchGroup::isActive() const
{
    return !mText->text().trimmed().isEmpty() || mWidth->value() > 0.0 || mHeight->value() > 0.0
        || mColumns->value() > 0 || mRows->value() > 0;
}

bool ProductSearchGroup::allPapers() const
{
    return mAllPapers->isChecked();
}

// Text and tolerance are always written. A size or count box at 0 leaves that query member as it
// was: width 62 with height 0 sets cellWidth to 62 and keeps cellHeight.
void ProductSearchGroup::applyTo(ProductQuery &query) const
{
    query.text = mText->text().trimmed();
    if (mWidth->value() > 0.0)
        query.cellWidth = mWidth->value();
    if (mHeight->value() > 0.0)
        query.cellHeight = mHeight->value();
    query.tolerance = mTolerance->value();
    if (mColumns->value() > 0)
        query.columns = mColumns->value();
    if (mRows->value() > 0)
        query.rows = mRows->value();
}

void ProductSearchGroup::clearFields()
{
    // The fields reach the outside only through this group's signals.
    const QSignalBlocker blocker(this);
    mText->clear();
    mWidth->setValue(0.0);
    mHeight->setValue(0.0);
    mColumns->setValue(0);
    mRows->setValue(0);
}

} // namespace quill
