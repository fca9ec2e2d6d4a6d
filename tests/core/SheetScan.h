// Scanning printed sheets back: an A4 sheet of 3 x 7 cells, its PDF rasterised by pdftoppm at
// 300 dpi and the symbols of one cell read with ZXing-cpp. The tests that print to PDF and read
// every label's barcodes back share it, so that they measure the cells the same way.
#pragma once

#include "TestSheets.h"

#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/ZR_LabelSize.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintComposer.h"
#include "printing/PrintDataList.h"

#include <QDir>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <ZXing/ReadBarcode.h>

namespace sheetscan {

using namespace quill;

constexpr double MmPerInch = 25.4;
constexpr int Dpi = 300;
constexpr int Columns = 3;
constexpr int Rows = 7;
constexpr int Cells = Columns * Rows;
constexpr double LeftMm = 7.2, TopMm = 15.1, CellWmm = 63.5, CellHmm = 38.1, GapMm = 2.5;

// Starts document afresh on the sheet above (quill::testing::sheet21()), with an empty current
// cell to design.
inline LabelCell &newSheetDocument(LabelDocument &document)
{
    document.newDocument(quill::testing::sheet21());
    return *document.currentCellPanel();
}

// Prints the document's design once per record into the PDF file pdf, its field labels from
// labels and its barcodes from barcodes (which may be the same list), as the print command does.
inline Result<PrintSummary> printToPdf(LabelDocument &document, PrintDataList *labels,
                                       PrintDataList *barcodes, const QString &pdf)
{
    PrintComposer composer(document);
    composer.setLabelData(labels);
    composer.setBarcodeData(barcodes);
    composer.setReplicated(true);
    PdfSheetSink sink(pdf);
    return composer.print(sink);
}

// The sheets of a PDF as pdftoppm wrote them into folder (PNG in colour, PGM in grey), in
// order; error says why when there are none.
enum class Colours { Colour, Grey };
struct Raster {
    QStringList pages;
    QString error;
};
inline Raster rasterise(const QString &pdf, const QString &folder, Colours colours,
                        int timeoutMs = 120000)
{
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(Dpi),
                  colours == Colours::Grey ? QStringLiteral("-gray") : QStringLiteral("-png"), pdf,
                  QDir(folder).filePath(QStringLiteral("sheet"))});
    if (!raster.waitForFinished(timeoutMs))
        return {{}, QStringLiteral("pdftoppm did not finish: ") + raster.errorString()};
    if (raster.exitStatus() != QProcess::NormalExit || raster.exitCode() != 0)
        return {{}, QStringLiteral("pdftoppm failed: ")
                        + QString::fromLocal8Bit(raster.readAllStandardError())};
    Raster result;
    // Read one at a time by the caller: a thousand labels make 48 sheets of 25 MB each.
    for (const QString &name :
         QDir(folder).entryList({QStringLiteral("sheet*")}, QDir::Files, QDir::Name))
        result.pages << QDir(folder).filePath(name);
    return result;
}

// The cell at row r, column c of a sheet scanned at Dpi, as the sheet places it; offsetMm is
// the print dialog's left and top offset when the job sets one.
inline QImage cellImage(const QImage &sheet, int r, int c, QPointF offsetMm = {})
{
    const auto px = [](double mm) { return int(mm / MmPerInch * Dpi); };
    return sheet.copy(QRect(px(LeftMm + offsetMm.x() + c * (CellWmm + GapMm)),
                            px(TopMm + offsetMm.y() + r * CellHmm), px(CellWmm), px(CellHmm)));
}

// The text of the one symbol of format in image, empty when none reads. A grey scan is read as
// it is, anything else as 32-bit colour; ZXing tries hard (turns, scales), as by default.
inline QString decode(const QImage &image, ZXing::BarcodeFormat format)
{
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(true);
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const QImage pixels = image.convertToFormat(grey ? QImage::Format_Grayscale8
                                                     : QImage::Format_RGB32);
    const ZXing::ImageView view(pixels.constBits(), pixels.width(), pixels.height(),
                                grey ? ZXing::ImageFormat::Lum : ZXing::ImageFormat::BGRX,
                                int(pixels.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

} // namespace sheetscan
