// What one object shows in each row of the property panel, and the few facts about kinds the
// panel's checks and changes share (the stored angle, barcodes and their status).
#pragma once

#include "PanelFields.h"
#include "PropertyPanelModel.h"
#include "document/ColorNames.h"
#include "objects/BarcodeFormChecks.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace quill {

namespace PanelValues {

// "#rrggbb" of a stored colour (system colours resolved).
QString colourText(TColor colour);
// The stored angle of a kind the panel turns ("Angle", "Escapement"), or nothing.
std::optional<QString> angleProperty(const LabelObject &object);
int angleOf(const LabelObject &object);
bool isBarcode(const LabelObject &object);
// A 1D or 2D barcode's status as its dialog computes it; nothing for other objects.
std::optional<BarcodeFormStatus> barcodeStatus(const LabelObject &object);
// What the object shows in the row; an invalid QVariant when it has no such value.
QVariant valueOf(const LabelObject &object, PanelField field, const PanelContext &context);

} // namespace PanelValues

} // namespace quill
