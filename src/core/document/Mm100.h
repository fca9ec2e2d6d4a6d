// Lengths in hundredths of a millimetre and the model's pixels at 100 % (96 per inch).
#pragma once

#include "Rounding.h"

#include <QString>

namespace quill {

// 1 inch = 2540 hundredths of a millimetre = 96 pixels; both directions in exact integer
// arithmetic, nearest with halves to even.
inline int pixelsToMm100(int pixels)
{
    return clampToInt(roundDivHalfEven(qint64(pixels) * 2540, 96));
}

inline int mm100ToPixels(int mm100)
{
    return clampToInt(roundDivHalfEven(qint64(mm100) * 96, 2540));
}

inline double mm100ToPixelsF(int mm100)
{
    return mm100 * 96.0 / 2540.0;
}

// A length in millimetres to the nearest hundredth.
inline int mmToMm100(double mm)
{
    return roundHalfEven(mm * 100.0);
}

// "53.00", "-3.25": the hundredths as millimetres with two decimals.
inline QString mm100Text(int mm100)
{
    const qint64 v = mm100;
    const qint64 a = v < 0 ? -v : v;
    return QStringLiteral("%1%2.%3")
        .arg(v < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(int(a % 100), 2, 10, QLatin1Char('0'));
}

} // namespace quill
