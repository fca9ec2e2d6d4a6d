/*
 * Builds the texts and the scaled layout that summarise a label sheet: lengths in millimetres, the
 * status bar's sheet summary, the main window caption, the overview window's title and page
 * labels, and the cell rectangles of the overview drawing. Caption texts come from sections of the
 * CaptionFile, the others through QCoreApplication::translate. Every length starts from the
 * sheet's inch values.
 */
#include "DocumentSummary.h"

#include "Rounding.h"
#include "ZR_LabelSize.h"
#include "CaptionFile.h"
#include "CatalogueWords.h"

#include <QCoreApplication>

#include <algorithm>

namespace quill {

QString millimetreText(double inches)
{
    // Rounding before formatting lets the 'f', 2 form be trimmed safely: 2.5 in gives 63.5 mm,
    // formatted as "63.50", trimmed to "63.5".
    const double mm = roundToDecimals(inches * TZR_LabelSize::MillimetresPerInch, 2);
    QString text = QString::number(mm, 'f', 2);
    // "63.50" -> "63.5", "100.00" -> "100".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    // A bare point is left only when every decimal was zero: "100.00" becomes "100." and then
    // "100".
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative length formats as "-0.00" and trims to "-0", which is shown as "0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString sheetSummaryText(const TZR_LabelSize &sheet, const CaptionFile &captions)
{
    // Reads one key of the [MainMessage] section.
    auto message = [&captions](const char *key) {
        return captions.read(QStringLiteral("MainMessage"), QLatin1String(key));
    };
    const QString rows = QString::number(sheet.rows());
    const QString columns = QString::number(sheet.columns());
    // The total after "=" is the sheet's own cellCount(), printed as given rather than worked out
    // from rows and columns.
    return QLatin1Char(' ') + message("StatusLabelCaption") + QStringLiteral(" : ")
        + shownCatalogueWord(sheet.labelKindType()) + QStringLiteral(" (") + millimetreText(sheet.width())
        + QStringLiteral(" * ") + millimetreText(sheet.height()) + QStringLiteral(" mm)    ")
        + message("StatusLabelNo") + QStringLiteral(" : ") + rows + QStringLiteral(" (")
        + message("StatusRow") + QStringLiteral(") * ") + columns + QStringLiteral(" (")
        + message("StatusColume") + QStringLiteral(") = ") + QString::number(sheet.cellCount())
        + QLatin1Char(' ') + message("StatusLabelNum");
}

QString mainWindowCaption(const CaptionFile &captions, const QString &fileName)
{
    const QString caption = captions.read(QStringLiteral("MenuCaption"), QStringLiteral("MainForm"));
    // An unnamed document gets the bare caption, without empty brackets.
    if (fileName.isEmpty())
        return caption;
    return caption + QStringLiteral("  ( ") + fileName + QStringLiteral(" )");
}

QString overviewTitle(const TZR_LabelSize &sheet)
{
    return QCoreApplication::translate("Document", "[%1칸라벨, %2] 라벨용지")
        .arg(QString::number(sheet.cellCount()), shownCatalogueWord(sheet.paper()));
}

QString editedCellText(int page, int cell)
{
    return QCoreApplication::translate("Document", "페이지 %1 / 셀 %2").arg(page).arg(cell);
}

QString overviewPageText(int currentPage, int pageCount)
{
    return QCoreApplication::translate("Document", "%1/%2 페이지").arg(currentPage).arg(pageCount);
}

OverviewLayout layoutOverview(const QSize &box, const TZR_LabelSize &sheet)
{
    OverviewLayout layout;
    layout.boxSize = box;
    // On a landscape page the box keeps its width: an 11 x 8.5 in page in a box 550 wide gives
    // scale 50 and height 425. Square and portrait pages take the height branch.
    if (sheet.pageWidth() > sheet.pageHeight() && sheet.pageWidth() > 0.0) {
        layout.scale = box.width() / sheet.pageWidth();
        layout.boxSize.setHeight(roundHalfEven(layout.scale * sheet.pageHeight()));
    } else if (sheet.pageHeight() > 0.0) {
        layout.scale = box.height() / sheet.pageHeight();
        layout.boxSize.setWidth(roundHalfEven(layout.scale * sheet.pageWidth()));
    }
    // Without a page size there is nothing to scale by; a zero scale keeps the numbers finite.
    const double s = layout.scale;
    // Caps the loop at MaxCellCount, so no more rects than that are made.
    const int cells = static_cast<int>(std::min(sheet.cellCount(), TZR_LabelSize::MaxCellCount));
    for (int n = 1; n <= cells; ++n) {
        // The position is dereferenced unchecked, so each n from 1 to cells must name a cell of
        // the sheet.
        const CellPosition pos = *sheet.cellPosition(n);
        // With column 2, width 2 in, horizSpace 0.1 in, leftMargin 0.3 in and scale 50, left = (4
        // + 0.3 + 0.2) * 50 = 225.
        const double left = pos.column * sheet.width() * s + sheet.leftMargin() * s
            + pos.column * sheet.horizSpace() * s;
        const double top = pos.row * sheet.height() * s + sheet.topMargin() * s
            + pos.row * sheet.vertSpace() * s;
        // Each edge and size is rounded on its own, so neighbouring rects can differ by a pixel.
        layout.cells.append(QRect(roundHalfEven(left), roundHalfEven(top),
                                  roundHalfEven(sheet.width() * s),
                                  roundHalfEven(sheet.height() * s)));
    }
    return layout;
}

} // namespace quill
