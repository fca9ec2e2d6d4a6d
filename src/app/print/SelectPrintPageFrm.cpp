/*
 * Builds a fixed-size print dialog that stacks a printer group, an offset group and a sheet range
 * group above OK and Cancel buttons. The offsets are loaded from the given QSettings when the
 * dialog is built. They are written back to those same settings only through OKBtnClick, so Cancel
 * leaves the stored offsets unchanged. The printer group's offset button toggles the offset group.
 * After exec() returns, pageRange() joins the range group's choice with the offset group's
 * margins, and printerName() and printerSettings() pass straight through to the printer group.
 */
#include "SelectPrintPageFrm.h"

#include "OffsetGroup.h"
#include "PrinterGroup.h"
#include "SheetRangeGroup.h"
#include "CaptionFile.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quill {

TZR_SelectPrintPageFrm::TZR_SelectPrintPageFrm(const CaptionFile &captions, QSettings &settings,
    const PrintServices &services, QWidget *parent)
    : QDialog(parent), mSettings(settings)
{
    // Reads every caption of this dialog from its own caption section; the sheet range group reads
    // its captions separately from the same file.
    const auto text = [&captions](const QString &key) {
        return captions.read(captionSection(), key, CaptionFile::Missing::Null);
    };
    setObjectName(QStringLiteral("ZR_SelectPrintPageFrm"));
    setWindowTitle(text(QStringLiteral("Form")));
    auto *layout = new QVBoxLayout(this);
    mPrinter = new PrinterGroup(services, PrinterGroup::Fallback::None, this);
    mOffsets = new OffsetGroup(text(QStringLiteral("PrintRange")),
        text(QStringLiteral("LeftMargin")), text(QStringLiteral("TopMargin")), this);
    // Loaded before the dialog is shown, so the boxes open with the last saved margins rather than
    // the group's defaults.
    mOffsets->load(settings);
    mRange = new SheetRangeGroup(SheetRangeGroup::fromCaptionFile(captions), this);
    layout->addWidget(mPrinter);
    layout->addWidget(mOffsets);
    layout->addWidget(mRange);

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(text(QStringLiteral("OKBtn")), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    // Enter in any field triggers OK, which also saves the offsets.
    ok->setDefault(true);
    auto *cancel = new QPushButton(text(QStringLiteral("CancelBtn")), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton *button : {ok, cancel})
        button->setCursor(Qt::PointingHandCursor);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // A fixed dialog; it still grows and shrinks with the offset group.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The offset group is shown or hidden from the printer group's button; the fixed size
    // constraint resizes the dialog to match.
    connect(mPrinter, &PrinterGroup::offsetButtonClicked, mOffsets, &OffsetGroup::toggle);
    // OK goes through OKBtnClick rather than straight to accept(), so the offsets are saved first.
    connect(ok, &QPushButton::clicked, this, &TZR_SelectPrintPageFrm::OKBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

PageRangeSettings TZR_SelectPrintPageFrm::pageRange() const
{
    // The range group leaves the margin fields at their defaults; they are filled from the offset
    // group here.
    PageRangeSettings range = mRange->range();
    range.leftMargin = mOffsets->leftMargin();
    range.topMargin = mOffsets->topMargin();
    return range;
}

QString TZR_SelectPrintPageFrm::printerName() const
{
    return mPrinter->printerName();
}

std::optional<PrinterSettings> TZR_SelectPrintPageFrm::printerSettings() const
{
    return mPrinter->printerSettings();
}

void TZR_SelectPrintPageFrm::OKBtnClick()
{
    // Saved before accept(), so a caller that reads the settings after exec() returns already sees
    // the new offsets.
    mOffsets->save(mSettings);
    accept();
}

} // namespace quill
