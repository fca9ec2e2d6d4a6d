// One object drawn alone, the two ways the text tests compare: as the work area draws it at a
// zoom, and printed into a PDF as a print run draws it, rasterised by pdftoppm. Both leave the
// same margin around the object, so that ink found on either maps back to object pixels.
#pragma once

#include "document/LabelObject.h"
#include "document/PaintContext.h"
#include "objects/ZR_GuideLabel.h"
#include "printing/CellPrinter.h"
#include "printing/PdfSheetSink.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QtMath>

namespace quill::testing {

constexpr int kSurfaceMargin = 24; // around the object on both surfaces, pixels at 100 %

// The cell that puts an object of bounds box the margin in from the surface's corner, at k
// device pixels per object pixel (the object lies at its own Left and Top within the cell).
inline CellPlacement surfaceCell(const QRect &box, double k)
{
    CellPlacement cell;
    cell.kx = cell.ky = k;
    cell.rect = QRectF((kSurfaceMargin - box.left()) * k, (kSurfaceMargin - box.top()) * k,
                       (box.right() + 1 + kSurfaceMargin) * k,
                       (box.bottom() + 1 + kSurfaceMargin) * k);
    return cell;
}

// The object drawn as the work area, thumbnails and the command line draw it: the painter
// scaled by the zoom, translated to the object and clipped to it (unless clip is false, to see
// whether anything would be cut).
inline QImage objectOnScreen(const LabelObject &object, int zoom, bool clip = true)
{
    const double scale = zoom / 100.0;
    const QRect box = object.bounds();
    QImage image(qCeil((box.width() + 2 * kSurfaceMargin) * scale),
                 qCeil((box.height() + 2 * kSurfaceMargin) * scale), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.translate(kSurfaceMargin, kSurfaceMargin);
    if (clip)
        painter.setClipRect(QRect(0, 0, box.width(), box.height()), Qt::IntersectClip);
    PaintContext context;
    context.zoom = zoom;
    object.paint(painter, context);
    painter.end();
    return image;
}

// The object printed into a PDF the way a print run draws it (a field label with its caption
// as the record's text, through the field label printer), the page rasterised in grey by
// pdftoppm at each of dpis; an empty list when the PDF could not be written.
inline QList<QImage> objectPrinted(const LabelObject &object, const QList<int> &dpis)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("label.pdf"));
    const QRect box = object.bounds();
    const QRect page(0, 0, box.width() + 2 * kSurfaceMargin, box.height() + 2 * kSurfaceMargin);
    {
        PdfSheetSink sink(pdf);
        if (!sink.beginJob({page.width() / 96.0, page.height() / 96.0, false, 1,
                            QStringLiteral("object")}))
            return {};
        Result<QPainter *> painter = sink.beginSheet();
        if (!painter.ok())
            return {};
        const CellPlacement cell = surfaceCell(box, PdfSheetSink::Resolution / 96.0);
        PaintContext context;
        context.target = PaintContext::Target::Printer;
        context.dpiX = context.dpiY = PdfSheetSink::Resolution;
        if (object.typeCode() == ObjectTypeCode::GuideLabel) {
            const auto &label = static_cast<const TZR_GuideLabel &>(object);
            FieldLabelPrinter printer;
            printer.draw(*painter.value(), label, label.caption(), cell, context);
        } else {
            drawObjectInCell(*painter.value(), object, cell, context);
        }
        if (!sink.endSheet() || !sink.endJob())
            return {};
    }
    QList<QImage> images;
    for (int dpi : dpis) {
        const QString prefix = dir.filePath(QStringLiteral("page%1").arg(dpi));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                             QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                             pdf, prefix});
        p.waitForFinished(60000);
        images << QImage(prefix + QStringLiteral(".pgm"));
    }
    return images;
}

} // namespace quill::testing
