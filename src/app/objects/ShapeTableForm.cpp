/*
 * A dialog that sets a shape table's column and row counts on a clone of it. Both counts come from
 * the original and are edited in two spin boxes on a single tab page. accept() applies them to the
 * clone, and takeResult hands the clone over once, and only after acceptance.
 */
#include "ShapeTableForm.h"
#include "common/DialogSize.h"

#include "common/ActionCaptions.h"
#include "objects/ZR_ShapeTable.h"
#include "CaptionFile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quill {

namespace {

QSpinBox *countBox(const QString &name, int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    // Counts run from 1 to 99; setValue after setRange clamps a stored count outside that, e.g.
    // 120 columns shows as 99.
    box->setRange(1, 99);
    box->setValue(value);
    return box;
}

} // namespace

TZRShapeTableForm::TZRShapeTableForm(
    const CaptionFile &captions, const TZR_ShapeTable &original, QWidget *parent)
    : QDialog(parent), mCaptions(captions), mCopy(original.clone())
{
    setObjectName(QStringLiteral("ZRShapeTableForm"));
    setWindowTitle(text("FormCaption", tr("표 등록정보")));

    auto *pages = new QTabWidget(this);
    auto *page = new QWidget(pages);
    pages->addTab(page, text("TablePage", tr("표")));
    auto *group = new QGroupBox(text("CountGroup", tr("칸수/줄수")), page);
    mColumns = countBox(QStringLiteral("Spe_columns"), original.columns(), group);
    mRows = countBox(QStringLiteral("Spe_rows"), original.rows(), group);
    auto *form = new QFormLayout(group);
    form->addRow(text("Columns", tr("칸수 : ")), mColumns);
    form->addRow(text("Rows", tr("줄수 : ")), mRows);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok
        = buttons->addButton(text("OkBtn", tr("확인")), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OkBtn"));
    // Enter presses OK, which applies the counts.
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(
        text("CancelBtn", tr("취소")), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);
    fixDialogSize(this);
}

TZRShapeTableForm::~TZRShapeTableForm() = default;

QString TZRShapeTableForm::text(const char *key, const QString &fallback) const
{
    // Captions come from the ZRShapeTableForm section, falling back to the built-in text.
    return captionOrDefault(
        mCaptions, QStringLiteral("ZRShapeTableForm"), QString::fromLatin1(key), fallback);
}

void TZRShapeTableForm::accept()
{
    // Columns first, then rows, each through the grid's own growing and shrinking. A box the
    // user emptied keeps its last count, which always lies in 1 to 99.
    if (auto *table = dynamic_cast<TZR_ShapeTable *>(mCopy.get())) {
        table->changeColumns(mColumns->value());
        table->changeRows(mRows->value());
    }
    // accept() never refuses, so OK always closes the dialog as accepted.
    QDialog::accept();
}

std::unique_ptr<TZR_ShapeTable> TZRShapeTableForm::takeResult()
{
    if (result() != Accepted || !dynamic_cast<TZR_ShapeTable *>(mCopy.get()))
        return nullptr;
    // A second call finds mCopy empty and returns nothing.
    return std::unique_ptr<TZR_ShapeTable>(static_cast<TZR_ShapeTable *>(mCopy.release()));
}

} // namespace quill
