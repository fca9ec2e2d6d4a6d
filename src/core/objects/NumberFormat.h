// Number formats of field placeholders ({가격:#,##0}, {가격:#,##0.00}, {가격:₩#,##0}): how a
// field's number is written on the label. A value that is not a number is written as it is.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quill {

// FORMAT is PREFIX PATTERN SUFFIX. PATTERN is the digits: "0" and "#" places before an optional
// "." and the decimal places after it; a "," among the whole places groups thousands. Each "0"
// before the point is a digit always written (leading zeros), each "0" after it a decimal always
// written, each "#" after the "0"s one written when it is not a trailing zero. PREFIX and
// SUFFIX are any other text ("₩", "원", " kg") without digits, "#", "0", "," or ".".
struct NumberFormat {
    QString prefix;
    QString suffix;
    bool grouping = false;
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
};

// The most decimal places a format may ask for.
constexpr int MaxFormatDecimals = 15;

// The formats the editor offers in its menus and its property panel: "#,##0", "#,##0.00",
// "#,##0원".
QStringList offeredNumberFormats();

// The parsed format, or nothing with error (Korean) and plainError (plain English) set.
std::optional<NumberFormat> parseNumberFormat(const QString &text, QString *error = nullptr,
                                              QString *plainError = nullptr);

// value written in format: rounded half away from zero to the decimals the format allows.
// value is a decimal number with an optional sign, blanks around it and thousands commas
// ("3200", "-12.5", "1,234.5"); anything else (empty included) is returned unchanged.
QString formatNumber(const QString &value, const NumberFormat &format);

// The characters a format adds at most to a value of length n (grouping, decimals, sign,
// prefix and suffix): a bound for the filled length of a text before it is filled.
qsizetype formattedLengthBound(qsizetype n, const NumberFormat &format);

} // namespace quill
