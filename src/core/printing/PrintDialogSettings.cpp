/*
 * Turns the print dialog's and page range dialog's choices into work-label settings and converts
 * offset texts to and from millimetres. Every number that goes into a 16-bit setting is first
 * bounded to the range that setting can hold. The page range's applyTo computes sheets() first and
 * writes nothing to the label when that range is empty.
 */
#include "PrintDialogSettings.h"

#include "document/ZR_WorkLabel.h"

#include <QLocale>

#include <cmath>

namespace quill {

namespace {

// Bounded to 1..MaxCellNumber so the quint16 cast cannot wrap: 0 becomes 1, and 70000 becomes
// 65535.
quint16 cellNumber(int value)
{
    return quint16(qBound(1, value, PrintDialogSettings::MaxCellNumber));
}

// Bounded to 1..MaxCopies: 0 becomes 1, and 150 becomes 99.
quint16 copies(int value)
{
    return quint16(qBound(1, value, PrintDialogSettings::MaxCopies));
}

} // namespace

bool PrintDialogSettings::applyTo(TZR_WorkLabel &label) const
{
    label.setLeftMargin(leftMargin);
    label.setTopMargin(topMargin);
    switch (range) {
    // Range::All always starts at cell 1, whatever startCell holds.
    case Range::All:
        label.setFromLabel(1);
        label.setPartPrint(false);
        break;
    case Range::Start:
        label.setFromLabel(cellNumber(startCell));
        label.setPartPrint(false);
        break;
    case Range::Part:
        label.setFromLabel(cellNumber(partFrom));
        label.setLabelCount(cellNumber(partCount));
        label.setPartPrint(true);
        break;
    }
    // The start cell's number alone says where a run starts.
    label.setStartRow(1);
    label.setCutLine(cutLine);
    label.setPrintLabelPaper(labelSheetCopies);
    // When labelSheetCopies is set, the copies come from the label count; otherwise they come from
    // the paper sheets.
    label.setPrintSheet(copies(labelSheetCopies ? labelSheets : paperSheets));
    return allPrint;
}

SheetRange PageRangeSettings::sheets(int pageCount) const
{
    SheetRange range;
    switch (option) {
    case OnePage:
        range = {onlyPage, onlyPage};
        break;
    case PageRange:
        range = {fromPage, toPage};
        break;
    default:
        range = {1, pageCount};
        break;
    }
    // A range typed backwards stays empty; cutting it must not turn it into a valid one.
    if (range.isEmpty())
        return {1, 0};
    range.first = qMax(1, range.first);
    // The end is also capped at MaxCellNumber so the later quint16 cast holds. For example, 0..20
    // with 12 pages gives 1..12, while 20..25 with 12 pages gives 20..12, which is empty.
    range.last = qMin(range.last, qMin(pageCount, PrintDialogSettings::MaxCellNumber));
    return range;
}

SheetRange PageRangeSettings::applyTo(TZR_WorkLabel &label, int pageCount) const
{
    const SheetRange range = sheets(pageCount);
    if (range.isEmpty())
        return range;
    label.setLeftMargin(leftMargin);
    label.setTopMargin(topMargin);
    label.setPrintStartPage(quint16(range.first));
    label.setPrintEndPage(quint16(range.last));
    return range;
}

double printOffsetFromText(const QString &text, bool *ok)
{
    const QString trimmed = text.trimmed();
    bool valid = true;
    double value = 0.0;
    if (!trimmed.isEmpty()) {
        QString normal = trimmed;
        // A decimal comma is read as a point, so "1,5" gives 1.5.
        normal.replace(u',', u'.');
        value = QLocale::c().toDouble(normal, &valid);
        // A non-finite result counts as invalid and yields 0, like text that does not parse.
        if (!valid || !std::isfinite(value)) {
            valid = false;
            value = 0.0;
        }
    }
    if (ok)
        *ok = valid;
    return value;
}

QString printOffsetText(double mm)
{
    QString text = QString::number(mm, 'f', 2);
    // The value is fixed to two decimals, then trailing zeros and a bare point are dropped: 1.50
    // gives "1.5", and 2.00 gives "2".
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    // A small negative value such as -0.001 formats as "-0.00", trims to "-0", and is stored as
    // "0".
    if (text == u"-0" || text.isEmpty())
        return QStringLiteral("0");
    return text;
}

} // namespace quill
