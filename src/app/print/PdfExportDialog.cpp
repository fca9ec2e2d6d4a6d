/*
 * A dialog that asks only for a page range before saving a PDF. It holds a SheetRangeGroup built
 * from the caption file and OK/Cancel buttons wired to accept and reject. The caller reads
 * pageRange after exec returns.
 */
#include "PdfExportDialog.h"

#include "SheetRangeGroup.h"
#include "CaptionFile.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace quill {

PdfExportDialog::PdfExportDialog(const CaptionFile &captions, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PdfExportDialog"));
    setWindowTitle(tr("PDF로 저장"));
    auto *layout = new QVBoxLayout(this);
    mRange = new SheetRangeGroup(SheetRangeGroup::fromCaptionFile(captions), this);
    layout->addWidget(mRange);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    layout->addWidget(buttons);
    // The fixed size makes the dialog follow its contents' size hint, and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PageRangeSettings PdfExportDialog::pageRange() const
{
    return mRange->range();
}

} // namespace quill
