// Roll stock in the catalogue: die-cut rolls and continuous tape (Type ROLL and TAPE), the
// gap between labels and the printable margins a product may state, and where the editor's
// printable border comes from.
#pragma once

#include "document/ZR_LabelSize.h"

#include <QMarginsF>

#include <optional>

namespace quill {

struct QueueMedia;

// Fields a roll product may carry beyond the sheet's. The table gets them only when a record
// states them, so a catalogue without rolls of the user keeps its layout.
namespace RollField {
// The printer's unprintable margins on the label as designed, mm (left, top, right, bottom).
inline const QString PrintLeft = QStringLiteral("PA_Left");
inline const QString PrintTop = QStringLiteral("PA_Top");
inline const QString PrintRight = QStringLiteral("PA_Right");
inline const QString PrintBottom = QStringLiteral("PA_Bottom");
inline const QString Sheet = QStringLiteral("SHEET");
inline const QString Roll = QStringLiteral("ROLL");
inline const QString Tape = QStringLiteral("TAPE");
} // namespace RollField

// The catalogue's Type of a product: "ROLL" (die-cut labels on a roll, one a page), "TAPE"
// (continuous tape cut to length), anything else a sheet. Letter case is ignored.
bool isRollRecord(const CatalogueRecord &record);
bool isTapeRecord(const CatalogueRecord &record);

// The product's printable margins when it states all four as numbers of 0 or more.
std::optional<QMarginsF> cataloguePrintableMargins(const CatalogueRecord &record);

// What a queue leaves unprinted of a page of W x H mm when it lists a media of that size (as
// designed or turned; on the page as designed); nothing when it lists none.
std::optional<QMarginsF> listedMediaMargins(const QueueMedia &media, double widthMm,
                                            double heightMm);

// The editor's printable border of a roll product: the catalogue's margins when it states
// them, else the default queue's for the media matching the page of W x H mm (queue media
// empty: none), else none. Sheets get none.
std::optional<QMarginsF> printableBorder(const CatalogueRecord &record,
                                         const QueueMedia &defaultQueue, double pageWidthMm,
                                         double pageHeightMm);

} // namespace quill
