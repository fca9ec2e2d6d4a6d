/*
 * Parses a number format text into a NumberFormat and writes decimal values with it.
 * parseNumberFormat splits the text into a leading affix, a run of pattern characters and a
 * trailing affix, checks that run against two regular expressions and counts its places.
 * formatNumber then rounds, trims, pads and groups a value's digits from those counts.
 * formattedLengthBound sums what formatNumber can add, so a length can be checked before filling.
 * Failure messages go out through optional pointers, so a caller may ask for either, both or
 * neither.
 */
#include "NumberFormat.h"

#include <QCoreApplication>

#include <QRegularExpression>

namespace quill {

namespace {

// The characters a pattern is made of; anything else that is not a decimal digit is prefix or
// suffix text.
bool patternChar(QChar c)
{
    return c == u'#' || c == u'0' || c == u',' || c == u'.';
}

// Digits are excluded so that no affix can hold one: with "1#,##0" both scans stop at the "1", the
// pattern is empty and parsing fails.
bool affixChar(QChar c)
{
    return !patternChar(c) && !c.isDigit();
}

// Adds one to the decimal digits, carrying; "999" becomes "1000".
QString incremented(QString digits)
{
    // Walks from the last digit: each 9 becomes 0 and carries left, and the first other digit
    // takes the carry and ends the walk.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    // Every digit was 9 (or there were none): all are now 0 and a leading 1 takes the carry, so
    // "999" gives "1000" and "" gives "1".
    return u'1' + digits;
}

} // namespace

QStringList offeredNumberFormats()
{
    return {QStringLiteral("#,##0"), QStringLiteral("#,##0.00"),
        QStringLiteral("#,##0원")}; // a format a user picks: not translated
}

std::optional<NumberFormat> parseNumberFormat(const QString &text, QString *error,
                                              QString *plainError)
{
    // Fills whichever message pointers were given and yields an empty optional, so each check
    // below can return it directly.
    const auto fail = [&](const QString &korean, const QString &plain) {
        if (error)
            *error = korean;
        if (plainError)
            *plainError = plain;
        return std::nullopt;
    };
    const QString example
        = QCoreApplication::translate("NumberFormat", "#,##0 이나 #,##0.00 처럼 쓰십시오.");
    const QString plainExample = QStringLiteral("write it like #,##0 or #,##0.00");
    // first ends the prefix at the first pattern character or digit, end ends the pattern run, and
    // the rest is the suffix; "₩#,##0" gives prefix "₩", pattern "#,##0" and an empty suffix.
    qsizetype first = 0;
    while (first < text.size() && affixChar(text[first]))
        ++first;
    qsizetype end = first;
    while (end < text.size() && patternChar(text[end]))
        ++end;
    const QString pattern = text.mid(first, end - first);
    const QString suffix = text.mid(end);
    // A pattern character after the suffix starts fails here instead of becoming text: "#,##0 kg
    // 0" has suffix " kg 0", whose "0" is refused.
    const bool suffixOk = std::all_of(suffix.cbegin(), suffix.cend(), affixChar);
    if (pattern.isEmpty() || !suffixOk)
        return fail(
            QCoreApplication::translate("NumberFormat", "숫자 형식 \"%1\"을(를) 알 수 없습니다. %2")
                .arg(text, example),
            QStringLiteral("unknown number format \"%1\": %2").arg(text, plainExample));
    // Capture 1 is the whole places, ending in "#" or "0"; after an optional point, capture 2
    // takes the decimals always written and capture 3 the optional ones, so ".#0" or a second
    // point does not match.
    static const QRegularExpression shape(
        QStringLiteral("^([#0,]*[#0])(?:\\.(0*)(#*))?$"));
    const QRegularExpressionMatch m = shape.match(pattern);
    // Whole places: "#"s before "0"s, commas between places.
    static const QRegularExpression whole(QStringLiteral("^[#,]*[0,]*$"));
    // whole puts every "#" before every "0" ("#0" passes, "0#" fails); a leading comma is refused
    // separately because whole alone accepts it. Other commas, even doubled, only switch grouping
    // on.
    if (!m.hasMatch() || !whole.match(m.captured(1)).hasMatch() || m.captured(1).startsWith(u','))
        return fail(QCoreApplication::translate("NumberFormat",
                        "숫자 형식 \"%1\"의 자리 \"%2\"이(가) 올바르지 않습니다. %3")
                        .arg(text, pattern, example),
            QStringLiteral("number format \"%1\": bad digits \"%2\"; %3")
                .arg(text, pattern, plainExample));
    NumberFormat format;
    format.prefix = text.left(first);
    format.suffix = suffix;
    // Where the commas stand does not matter: grouping is always by three. "#,##0.00#" gives
    // grouping, 1 whole digit and 2 to 3 decimals; "#" alone gives 0 whole digits.
    format.grouping = m.captured(1).contains(u',');
    format.minWholeDigits = int(m.captured(1).count(u'0'));
    format.minDecimals = int(m.captured(2).size());
    format.maxDecimals = int(m.captured(2).size() + m.captured(3).size());
    // Checked after counting so that the message can name how many places were asked for.
    if (format.maxDecimals > MaxFormatDecimals)
        return fail(QCoreApplication::translate(
                        "NumberFormat", "숫자 형식 \"%1\"의 소수 자리가 %2개로 %3개를 넘습니다.")
                        .arg(text)
                        .arg(format.maxDecimals)
                        .arg(MaxFormatDecimals),
            QStringLiteral("number format \"%1\" has %2 decimal places, more than %3")
                .arg(text)
                .arg(format.maxDecimals)
                .arg(MaxFormatDecimals));
    return format;
}

QString formatNumber(const QString &value, const NumberFormat &format)
{
    // An optional sign, then plain digits or digits grouped by commas in threes, then optional
    // decimals; "1,23" and ".5" do not match and come back unchanged.
    static const QRegularExpression number(
        QStringLiteral("^([+-]?)(\\d+|\\d{1,3}(?:,\\d{3})+)(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch m = number.match(value.trimmed());
    if (!m.hasMatch())
        return value;
    QString whole = m.captured(2).remove(u',');
    QString decimals = m.captured(3);
    // Half away from zero: the first dropped digit decides and the magnitude is rounded up
    // whatever the sign. With 1 decimal "9.99" keeps "9", incremented("99") is "100", and
    // splitting from the right gives whole "10", decimals "0", so the carry's extra digit lands in
    // whole.
    if (decimals.size() > format.maxDecimals) {
        const bool up = decimals[format.maxDecimals] >= u'5';
        decimals.truncate(format.maxDecimals);
        if (up) {
            const QString all = incremented(whole + decimals);
            whole = all.left(all.size() - decimals.size());
            decimals = all.right(decimals.size());
        }
    }
    // Decimals past minDecimals are optional: trailing zeros go down to that count, then short
    // decimals are padded to it. With 1 to 3 decimals "1.500" gives "1.5" and "1" gives "1.0".
    while (decimals.size() > format.minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    decimals = decimals.leftJustified(format.minDecimals, u'0');
    // Leading zeros go, down to the whole digits the format keeps (none for "#" alone).
    qsizetype zeros = 0;
    while (zeros < whole.size() && whole[zeros] == u'0')
        ++zeros;
    // With format "#" the whole "0000" becomes empty (restored as "0" below); a minimum of 3 turns
    // "7" into "007".
    whole = whole.mid(zeros).rightJustified(format.minWholeDigits, u'0');
    if (format.grouping) {
        // Commas go in from the right every three digits, and at > 0 keeps one off the front:
        // "1234567" gives "1,234,567".
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, u',');
    }
    // A value that rounds to zero loses its minus: "-0.004" with 2 decimals gives "0.00", not
    // "-0.00".
    const bool zero = std::all_of(whole.cbegin(), whole.cend(), [](QChar c) { return c == u'0' || c == u','; })
        && std::all_of(decimals.cbegin(), decimals.cend(), [](QChar c) { return c == u'0'; });
    const QString sign = m.captured(1) == u"-" && !zero ? QStringLiteral("-") : QString();
    QString digits = whole;
    if (!decimals.isEmpty())
        digits += u'.' + decimals;
    if (digits.isEmpty())
        digits = QStringLiteral("0"); // "#" of zero: a number is never written as nothing
    // The sign stands before the prefix, so "-5" in "₩#,##0" reads "-₩5".
    return sign + format.prefix + digits + format.suffix;
}

qsizetype formattedLengthBound(qsizetype n, const NumberFormat &format)
{
    // n / 3 covers the commas among n digits, minWholeDigits the padding zeros, maxDecimals the
    // decimal places, 2 the sign and the point.
    return n + n / 3 + format.minWholeDigits + format.maxDecimals + 2 + format.prefix.size()
        + format.suffix.size();
}

} // namespace quill
