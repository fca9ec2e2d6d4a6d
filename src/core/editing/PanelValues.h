// The few facts about objects that several properties of the panel share: colours as text,
// the stored angle, barcodes and their status.
#pragma once

#include "document/ColorNames.h"
#include "objects/BarcodeFormChecks.h"

#include <QString>

#include <optional>

namespace quill {

class LabelObject;

namespace PanelValues {

// "#rrggbb" of a stored colour (system colours resolved).
QString colourText(TColor colour);
// The stored angle of an object the panel turns (LabelObject::angleProperty), else 0.
int angleOf(const LabelObject &object);
// A 1D or 2D barcode's status as its dialog computes it; nothing for other objects.
std::optional<BarcodeFormStatus> barcodeStatus(const LabelObject &object);

} // namespace PanelValues

} // namespace quill
