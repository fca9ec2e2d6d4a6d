// Ink of a design that a label printer would not print: the stock's printable area (the page
// less the margins its head cannot reach, from the PPD) against where each object leaves ink.
#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>

namespace quill {

class LabelDocument;
class LabelObject;

// One object whose ink reaches beyond the printable area.
struct InkOutside {
    int page = 0;   // the document's page; 0: the replicated design, on every sheet
    int cell = 0;   // the label on the sheet, from 1; 0: every label (a replicated single label)
    int object = 0; // the object's position in its cell, from 1
    QString className;
    QString caption; // the kind's caption in the editor
    QRectF ink;     // mm on the page as designed, the print offsets applied
    QMarginsF over; // mm beyond each edge of the printable area; 0 where within
};

// Within this much (mm) of an edge ink counts as inside: the measure is a raster of the
// drawing, and an object's box rounds to whole pixels.
constexpr double InkTolerance = 0.15;

// Where an object leaves ink in its cell, mm from the cell's top-left corner, as printing
// draws it (clipped to its box and the cell); an empty rectangle when it leaves none. A
// field-bound object prints each record's value: its box is taken, as no one value tells.
QRectF objectInkMm(const LabelObject &object, double cellWidthMm, double cellHeightMm);

// The objects whose ink lies beyond the page's printable area: the page less unprintable (mm,
// the page as designed), the work label's print offsets applied. replicated: the first cell's
// design prints in every cell (as the print run's replication says).
QList<InkOutside> inkOutsidePrintableArea(const LabelDocument &document,
                                          const QMarginsF &unprintable, bool replicated);

// What the command line warns (one line per object, at most a few, then how many more).
QString plainInkOutsideWarning(const QList<InkOutside> &found, const QMarginsF &unprintable);
// The editor's question before printing.
QString koreanInkOutsideQuestion(const QList<InkOutside> &found, const QMarginsF &unprintable);

} // namespace quill
