// Reading printed PDF files back with the poppler tools (pdfinfo, pdftotext), and the numbered
// records the print tests print: "REC001".."RECnnn", so that a page's text tells which record
// went into which cell.
#pragma once

#include "document/ZR_LabelSize.h"
#include "printing/PrintDataList.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace printedpdf {

using namespace quill;

// Records "REC001".."RECnnn" in a field NAME.
inline PrintDataList numberedRecords(int count)
{
    DataTable table;
    table.fields << DataField {QStringLiteral("NAME"), FieldType::Text, 20};
    for (int i = 1; i <= count; ++i)
        table.rows << QVariantList {QStringLiteral("REC%1").arg(i, 3, 10, QLatin1Char('0'))};
    return PrintDataList(table, false);
}

// What program printed to its standard output (waiting a minute at the most).
inline QString toolOutput(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's page count as pdfinfo tells it; 0 when it cannot.
inline int pdfPages(const QString &pdf)
{
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(toolOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// The text of one page (from 1).
inline QString pdfPageText(const QString &pdf, int page)
{
    const QString n = QString::number(page);
    return toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"),
                                                    n, pdf, QStringLiteral("-")});
}

// Record number -> the cell (row by row from 1) its "RECnnn" word lies in on a PDF page of
// the sheet.
inline QMap<int, int> recordCells(const QString &pdf, int page, const TZR_LabelSize &sheet)
{
    const QString n = QString::number(page);
    const QString html = toolOutput(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-bbox"), QStringLiteral("-f"), n,
                                     QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>REC(\\d+)</word>"));
    // Points per sheet unit.
    const double unit = sheet.measureUnit() == muMillimeters ? 72.0 / 25.4 : 72.0;
    QMap<int, int> cells;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double x = m.captured(1).toDouble() / unit - sheet.leftMargin();
        const double y = m.captured(2).toDouble() / unit - sheet.topMargin();
        const int column = int(x / (sheet.width() + sheet.horizSpace()));
        const int row = int(y / (sheet.height() + sheet.vertSpace()));
        cells.insert(m.captured(3).toInt(), row * sheet.columns() + column + 1);
    }
    return cells;
}

} // namespace printedpdf
