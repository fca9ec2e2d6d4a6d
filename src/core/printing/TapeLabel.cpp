/*
 * Finds a continuous tape label's length in millimetres and applies it to the document's sheet.
 * applyTapeLength does this for good; JobTapeLength does it for one job and puts the saved size
 * back in its destructor. Both first require one cell a page and then build the resized sheet with
 * cutSheet, which converts the length back to the sheet's unit. The content length comes from the
 * ink of every object in every cell of every page.
 */
#include "TapeLabel.h"

#include "PrintableArea.h"
#include "document/LabelDocument.h"
#include "document/LabelObject.h"

#include <QCoreApplication>

#include <algorithm>

namespace quill {

namespace {

double mmPerUnit(const TZR_LabelSize &sheet)
{
    // Any unit other than millimetres is taken as inches.
    return sheet.measureUnit() == muMillimeters ? 1.0 : TZR_LabelSize::MillimetresPerInch;
}

} // namespace

bool isOneLabelPage(const LabelDocument &document)
{
    return document.labelSize().cellCount() == 1;
}

std::optional<double> contentLengthMm(const LabelDocument &document)
{
    const TZR_LabelSize &sheet = document.labelSize();
    const double width = sheet.width() * mmPerUnit(sheet);
    std::optional<double> top;
    std::optional<double> bottom;
    for (int p = 1; p <= document.pageCount(); ++p) {
        const LabelPage *page = document.page(p);
        for (int c = 1; page && c <= page->cellCount(); ++c) {
            for (const std::unique_ptr<LabelObject> &object : page->cell(c)->objects()) {
                // Measured on a label as long as any tape, so that nothing below the stock's
                // length is cut off the measure.
                const QRectF ink = objectInkMm(*object, width, MaxTapeLengthMm);
                // Objects without ink are skipped so that they do not pull the top or bottom edge.
                if (ink.isEmpty())
                    continue;
                // The first inked object seeds both edges through value_or.
                top = std::min(top.value_or(ink.top()), ink.top());
                bottom = std::max(bottom.value_or(ink.bottom()), ink.bottom());
            }
        }
    }
    if (!bottom)
        return std::nullopt;
    // Ink from 3 to 40 mm gives 40 + 3 = 43 mm, then clamped to the tape limits. Ink above the
    // label's top adds no margin.
    return std::clamp(*bottom + std::max(0.0, *top), MinTapeLengthMm, MaxTapeLengthMm);
}

double tapeLabelLengthMm(const LabelDocument &document, const TapeLength &length)
{
    const TZR_LabelSize &sheet = document.labelSize();
    // The stock length is the label's height, not the page's.
    const double stock = sheet.height() * mmPerUnit(sheet);
    switch (length.mode) {
    case TapeLength::Mode::Fixed:
        return length.mm;
    case TapeLength::Mode::Content:
        return contentLengthMm(document).value_or(stock);
    case TapeLength::Mode::Stock:
        break;
    }
    return stock;
}

namespace {

Status checkedTape(const LabelDocument &document)
{
    if (isOneLabelPage(document))
        return {};
    const qint64 labels = document.labelSize().cellCount();
    Error error(QStringLiteral("a label length applies to continuous tape only (one label a "
                               "page); this document has %1 labels a page")
                    .arg(labels));
    error.korean = QCoreApplication::translate("TapeLabel",
        "라벨 길이는 연속 테이프(한 페이지에 라벨 하나)에만 지정할 수 "
        "있습니다. 이 문서는 한 페이지에 라벨이 %1개입니다.")
                       .arg(labels);
    return error;
}

// The sheet with its label (and page) as long as `length` says.
TZR_LabelSize cutSheet(const LabelDocument &document, const TapeLength &length)
{
    TZR_LabelSize sheet = document.labelSize();
    const double unit = mmPerUnit(sheet);
    const double mm = tapeLabelLengthMm(document, length);
    // The label fills the page but for the sheet's margins, which stay as they are.
    const double margins = sheet.pageHeight() - sheet.height();
    sheet.setHeight(mm / unit);
    sheet.setPageHeight(mm / unit + std::max(0.0, margins));
    return sheet;
}

} // namespace

Status applyTapeLength(LabelDocument &document, const TapeLength &length)
{
    if (length.isStock())
        return {};
    if (Status tape = checkedTape(document); !tape)
        return tape;
    // Goes through setLabelSize, whose Status is returned, unlike JobTapeLength's silent
    // assignment.
    return document.setLabelSize(cutSheet(document, length));
}

JobTapeLength::JobTapeLength(LabelDocument &document, const TapeLength &asked)
    : mDocument(document)
{
    // A stock request falls back to the document's own tape length. If that is stock too, mSaved
    // stays empty and the destructor changes nothing.
    const TapeLength length = asked.isStock() ? document.workLabel().tapeLength() : asked;
    if (length.isStock())
        return;
    mStatus = checkedTape(document);
    if (!mStatus)
        return;
    // Saved only after the check passes, so the destructor restores only a sheet that this job
    // replaced.
    mSaved = document.labelSize();
    // Assigned, not set: a sheet's assignment tells no one, and the job's length is no edit.
    document.workLabel().setLabelSize(cutSheet(document, length));
}

JobTapeLength::~JobTapeLength()
{
    if (mSaved)
        mDocument.workLabel().setLabelSize(*mSaved);
}

} // namespace quill
