/*
 * Turns a postal code into bar rectangles. The digits are read from the last to the first, with a
 * check digit appended, and each digit becomes six bar positions. The positions are then laid out
 * left to right at a fixed pitch, starting from a geometry derived either from the object's width
 * or from a given bar width and start point. A separate check tells whether the text has the
 * three-digit, separator, three-digit form, and the dialog's status text is built from that check.
 */
#include "PostalCodeBarcode.h"

#include "document/Rounding.h"

#include <QCoreApplication>

namespace quill {

namespace {

// Distance between neighbouring bar positions, in units; the auto-size start offset uses it too.
constexpr double kPositionStep = 1.67;
constexpr double kBarFraction = 0.55;
constexpr double kAutoUnits = 73.48;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString postalDigitPattern(int digit)
{
    static const char16_t *const patterns[] = {u"111001", u"001111", u"010111", u"100111",
                                               u"011011", u"101011", u"110011", u"011101",
                                               u"101101", u"110101"};
    // Out-of-range digits give an empty pattern and so add no positions; postalEncodedDigits only
    // yields 0 to 9, check digit included.
    if (digit < 0 || digit > 9)
        return {};
    return QString::fromUtf16(patterns[digit]);
}

QList<int> postalEncodedDigits(const QString &text)
{
    QList<int> digits;
    int sum = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (!isAsciiDigit(text[i]))
            continue;
        const int d = text[i].unicode() - u'0';
        digits.append(d);
        sum += d;
    }
    // For "123-456" the digits 6,5,4,3,2,1 sum to 21, so the check digit is (10 - 1) % 10 = 9; the
    // outer % 10 turns a sum ending in 0 into 0, not 10, and text without digits encodes just a 0.
    digits.append((10 - sum % 10) % 10);
    return digits;
}

QString postalBarPositions(const QString &text)
{
    QString positions;
    for (int d : postalEncodedDigits(text))
        positions += postalDigitPattern(d);
    return positions;
}

PostalBarGeometry postalBarGeometry(bool autoSize, int width, double barWidth, int startPoint)
{
    PostalBarGeometry g;
    // With autoSize and a width of 7348 the unit is 100 and the start 167; the int width divides
    // as a double because kAutoUnits is one.
    g.unit = autoSize ? width / kAutoUnits : barWidth;
    g.start = autoSize ? g.unit * kPositionStep : g.unit * startPoint;
    return g;
}

QList<QRect> postalBarRects(const QString &text, const PostalBarGeometry &geometry, int height)
{
    QList<QRect> rects;
    // Rounded once, so every bar has the same width; a unit of 10 gives Round(5.5) = 6 under half
    // to even.
    const int barWidth = roundHalfEven(kBarFraction * geometry.unit);
    double x = geometry.start;
    for (const QChar position : postalBarPositions(text)) {
        if (position == QLatin1Char('1'))
            rects.append(QRect(roundHalfEven(x), 0, barWidth, height));
        // x advances for every position, drawn or not, so blank positions keep the pitch.
        x += kPositionStep * geometry.unit;
    }
    return rects;
}

bool isWellFormedPostalCode(const QString &text)
{
    if (text.size() != 7)
        return false;
    // Index 3 is not checked, so any character passes as the separator.
    for (int i : {0, 1, 2, 4, 5, 6}) {
        if (!isAsciiDigit(text[i]))
            return false;
    }
    return true;
}

QString postalCodeStatus(const QString &text)
{
    // The leading blank is the status box's margin, not part of the text.
    return QLatin1Char(' ')
        + (isWellFormedPostalCode(text)
                ? QCoreApplication::translate("PostalCodeBarcode", "정상")
                : QCoreApplication::translate("PostalCodeBarcode", "우편번호 입력 오류."));
}

} // namespace quill
