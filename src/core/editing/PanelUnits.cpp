/*
 * Converts lengths for the property panel between model pixels, exact hundredths of a millimetre
 * and the ruler's unit, and formats and reads the numbers its boxes show. Millimetres keep one
 * decimal and inches two, and every rounding step goes through decimals().
 */
#include "PanelUnits.h"

#include <cmath>

namespace quill {

namespace PanelUnits {

int decimals(RulerScale::TMeasureUnit unit)
{
    return unit == RulerScale::Millimetres ? 1 : 2;
}

double step(RulerScale::TMeasureUnit unit)
{
    return unit == RulerScale::Millimetres ? 1.0 : 0.05;
}

double toUnit(int modelPixels, RulerScale::TMeasureUnit unit)
{
    const double scale = std::pow(10.0, decimals(unit));
    // For example, 100 px in millimetres is 100 / 96 × 25.4 = 26.458; times 10 that rounds to 265,
    // so the panel shows 26.5.
    return std::round(RulerScale::toUnit(modelPixels, unit) * scale) / scale;
}

int toPixels(double length, RulerScale::TMeasureUnit unit)
{
    const double inches = unit == RulerScale::Millimetres ? length / 25.4 : length;
    return int(std::lround(inches * RulerScale::PixelsPerInch));
}

double fromMm100(int mm100, RulerScale::TMeasureUnit unit)
{
    if (unit == RulerScale::Millimetres)
        return mm100 / 100.0;
    const double scale = std::pow(10.0, decimals(unit));
    return std::round(mm100 / 2540.0 * scale) / scale;
}

qint64 toMm100(double length, RulerScale::TMeasureUnit unit)
{
    return std::llround(unit == RulerScale::Millimetres ? length * 100.0 : length * 2540.0);
}

QString text(double length, RulerScale::TMeasureUnit unit)
{
    // 55.55 mm gives 5555, which is not a multiple of 10, so it keeps two decimals; 25.4 mm gives
    // 2540 and keeps one.
    if (unit == RulerScale::Millimetres && std::llround(length * 100.0) % 10 != 0)
        return QString::number(length, 'f', 2);
    return QString::number(length, 'f', decimals(unit));
}

std::optional<double> parse(const QString &typed)
{
    QString t = typed.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace PanelUnits

} // namespace quill
