// Drawing on a composed sheet: objects stretched into their device rectangles, field labels as
// wrapped text, cut marks and the preview's cell outlines.
#pragma once

#include "barcode/BarcodeControl.h"
#include "document/PaintContext.h"
#include "objects/ZR_CustomGuideLabel.h"

#include <QRectF>
#include <functional>
#include <memory>
#include <unordered_map>

class QPainter;

namespace quill {

class BarcodePicture;
class LabelObject;
class TZR_Barcode;
class TZR_GuideLabel;
class TextLayout;
class TZR_LabelSize;
struct InnerCutOutline;

// A cell on the device: its rectangle in device pixels and the device pixels of one object
// pixel at 100 % (k = device pixels per inch / 96) each way.
struct CellPlacement {
    QRectF rect;
    double kx = 1.0;
    double ky = 1.0;
};

// The device rectangle of an object of the cell: left = round(x + Left x kx), right = left +
// round(Width x kx), and the same vertically. bounds100 is the object's exact rectangle
// (LabelObject::exactBounds()), fractional where it keeps exact millimetres.
QRect objectDeviceRect(const CellPlacement &cell, const QRectF &bounds100);

// Draws object stretched from its own 100 % pixels into its device rectangle in the cell,
// clipped to that rectangle within the cell.
void drawObjectInCell(QPainter &painter, const LabelObject &object, const CellPlacement &cell,
                      const PaintContext &context);
// Prints one-dimensional barcodes of the replicated design: unclipped when the picture
// provably stays inside the barcode's rectangle. Each barcode's control settings are made once
// per run; only the data changes from label to label.
class BarcodePrinter {
public:
    void draw(QPainter &painter, const TZR_Barcode &barcode, const CellPlacement &cell,
              const PaintContext &context);
    // Forgets the barcodes: a new run brings new copies of the design.
    void clear() { mBarcodes.clear(); }

private:
    struct Barcode {
        QRect bounds;
        QRectF place;
        BarcodeSettings settings;
    };
    std::unordered_map<const TZR_Barcode *, Barcode> mBarcodes;
};

// Prints a field label of the replicated design with the text of the current record: the
// label's own drawing (paintText()), so that the text breaks, starts and is clipped on paper
// exactly where the work area shows it.
class FieldLabelPrinter {
public:
    FieldLabelPrinter();
    ~FieldLabelPrinter();

    void draw(QPainter &painter, const TZR_GuideLabel &label, const QString &text,
              const CellPlacement &cell, const PaintContext &context);
    // Forgets the labels: a new run brings new copies of the design.
    void clear() { mLabels.clear(); }

private:
    // The font, rectangle and drawing settings of every label of the design, read once per
    // run; the labels outlive the run.
    struct Label {
        std::unique_ptr<TextLayout> layout;
        QRect bounds;
        QRectF place;
        TZR_CustomGuideLabel::TextStyle style;
    };
    std::unordered_map<const TZR_GuideLabel *, Label> mLabels;
};

// Cut marks of a cell: blue arms of length arm (device pixels) across each corner.
void drawCutMarks(QPainter &painter, const QRectF &cell, double arm);

// The preview's outline of a cell by the sheet's Shape, and the inner cut outline inside it;
// pixelsPerMm converts the outline's millimetres at the preview scale.
void drawCellOutline(QPainter &painter, const TZR_LabelSize &sheet, const QRectF &cell,
                     double pixelsPerInchX, double pixelsPerInchY);
void drawInnerCutOutline(QPainter &painter, const TZR_LabelSize &sheet,
                         const InnerCutOutline &outline, const QRectF &cell, double pixelsPerMm);

} // namespace quill
