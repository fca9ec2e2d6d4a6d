// Lengths of the property panel: model pixels at 100 % shown in the ruler's unit and back.
#pragma once

#include "RulerScale.h"

#include <QString>

#include <optional>

namespace quill {

namespace PanelUnits {

// Decimals shown: one in millimetres (0.1 mm is less than half a pixel, so every pixel value
// comes back from its text), two in inches (0.01 inch is 0.96 pixel, rounding back likewise).
int decimals(RulerScale::TMeasureUnit unit);
// The step of an arrow key in the unit: a whole millimetre or a twentieth of an inch, since a
// tenth of a millimetre is less than a pixel and a step of it would often move nothing.
double step(RulerScale::TMeasureUnit unit);

// A pixel length as the panel shows it: rounded to the unit's decimals.
double toUnit(int modelPixels, RulerScale::TMeasureUnit unit);
// A length in the unit back to whole model pixels (nearest).
int toPixels(double length, RulerScale::TMeasureUnit unit);
// An exact length (hundredths of a millimetre) in the unit: millimetres with their hundredths,
// inches rounded to the unit's decimals.
double fromMm100(int mm100, RulerScale::TMeasureUnit unit);
// A length in the unit as hundredths of a millimetre (nearest).
qint64 toMm100(double length, RulerScale::TMeasureUnit unit);
// The text of a shown length ("25.4", "-3.0", "1.25"), a dot as the decimal point; a length
// in millimetres that has hundredths shows them ("55.55").
QString text(double length, RulerScale::TMeasureUnit unit);
// A typed length: a plain decimal number, blanks around it allowed, a comma taken as the
// decimal point; nothing when it is not a number.
std::optional<double> parse(const QString &typed);

} // namespace PanelUnits

} // namespace quill
