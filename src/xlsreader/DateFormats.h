// Which number formats show a date or a time, and the text of a date serial number.
#pragma once

#include <string>
#include <string_view>

namespace quill::xls {

enum class DateKind { None, Date, DateTime, Time };

// The kind of a built-in format without a FORMAT record of its own (14-22, 27-36, 45-47 and
// the Asian 50-58).
DateKind builtInDateKind(int formatIndex);
// The kind of a format code: date and time letters outside quotes, brackets and escapes.
DateKind formatCodeDateKind(std::string_view code);

// The text of a serial number in a date format: "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or
// "HH:MM:SS" (the kind may change: a time of a day past the first shows its date, a date
// format's value below one day is a time). False when the number is no date Excel shows
// (negative, past the year 9999, or the 29 February 1900 Excel invented): keep the number.
bool serialText(double serial, bool base1904, DateKind &kind, std::string &text);

} // namespace quill::xls
