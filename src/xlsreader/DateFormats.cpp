#include "DateFormats.h"

#include <cmath>
#include <cstdio>

namespace quill::xls {

DateKind builtInDateKind(int i)
{
    if ((i >= 14 && i <= 17) || (i >= 27 && i <= 31) || (i >= 34 && i <= 36) || (i >= 50 && i <= 54)
        || i == 57 || i == 58)
        return DateKind::Date;
    if ((i >= 18 && i <= 21) || i == 32 || i == 33 || (i >= 45 && i <= 47) || i == 55 || i == 56)
        return DateKind::Time;
    if (i == 22)
        return DateKind::DateTime;
    return DateKind::None;
}

DateKind formatCodeDateKind(std::string_view code)
{
    bool date = false, time = false;
    int digits = 0;   // 0 # ? : number placeholders
    char previous = 0; // the last date or time letter seen, to tell minutes from months
    std::size_t lastM = std::string_view::npos;
    // Only the first section counts: it is the one for positive numbers, which dates are.
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            const std::size_t end = code.find('"', i + 1);
            if (end == std::string_view::npos)
                break;
            i = end;
        } else if (c == '[') {
            const std::size_t end = code.find(']', i + 1);
            if (end == std::string_view::npos)
                break;
            // [h], [mm], [ss]: elapsed time; anything else ([Red], [$-411]) is no letter.
            const std::string_view inside = code.substr(i + 1, end - i - 1);
            if (!inside.empty() && inside.find_first_not_of("hHmMsS") == std::string_view::npos)
                time = true;
            i = end;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i; // an escaped, spaced or repeated character
        } else if (c == ';') {
            break;
        } else if (c == '0' || c == '#' || c == '?') {
            if (!(previous == 's' && i > 0 && (code[i - 1] == '.' || code[i - 1] == '0')))
                ++digits; // tenths of seconds (ss.0) are part of a time
        } else {
            const char l = char(c | 0x20);
            if (l == 'y' || l == 'd' || l == 'e' || l == 'g' || l == 'b') {
                if (l == 'y' || l == 'd')
                    date = true;
                previous = l;
            } else if (l == 'h' || l == 's') {
                time = true;
                if (l == 's' && lastM != std::string_view::npos)
                    lastM = std::string_view::npos; // m before s was minutes, already counted
                previous = l;
            } else if (l == 'm') {
                if (previous == 'h') {
                    time = true;
                } else {
                    // Months unless seconds follow (mm:ss).
                    std::size_t j = i;
                    while (j < code.size() && (code[j] | 0x20) == 'm')
                        ++j;
                    while (j < code.size() && (code[j] == ':' || code[j] == ' '))
                        ++j;
                    if (j < code.size() && (code[j] | 0x20) == 's')
                        time = true;
                    else
                        date = true;
                }
                while (i + 1 < code.size() && (code[i + 1] | 0x20) == 'm')
                    ++i;
                previous = 'm';
                lastM = i;
            }
        }
    }
    if (digits > 0 || (!date && !time))
        return DateKind::None;
    return date && time ? DateKind::DateTime : date ? DateKind::Date : DateKind::Time;
}

namespace {

// The civil date of a day count from 1970-01-01 (proleptic Gregorian).
void civilFromDays(long long z, long long &y, unsigned &m, unsigned &d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

} // namespace

bool serialText(double serial, bool base1904, DateKind &kind, std::string &text)
{
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466.0)
        return false;
    // To the nearest second, as Excel shows it.
    long long seconds = std::llround(serial * 86400.0);
    long long days = seconds / 86400;
    seconds %= 86400;
    if (!base1904 && days == 60)
        return false; // 1900-02-29, which never was
    if (kind == DateKind::Time && days > 0)
        kind = DateKind::DateTime;
    if (kind != DateKind::Time && days == 0 && !base1904)
        kind = DateKind::Time; // day 0 of 1900 is no date: only its time of day
    // Day 1 is 1900-01-01 (1904-01-02 in the 1904 system); Excel counts a 29 February 1900.
    const long long epoch = base1904 ? -24107 : -25568; // 1904-01-01 and 1899-12-31 from 1970
    if (!base1904 && days > 60)
        --days;
    long long y = 0;
    unsigned m = 0, d = 0;
    civilFromDays(epoch + days, y, m, d);
    char buffer[48];
    const int hh = int(seconds / 3600), mm = int(seconds / 60 % 60), ss = int(seconds % 60);
    switch (kind) {
    case DateKind::Date:
        std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u", y, m, d);
        break;
    case DateKind::DateTime:
        std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u %02d:%02d:%02d", y, m, d, hh, mm, ss);
        break;
    default:
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hh, mm, ss);
        break;
    }
    text = buffer;
    return true;
}

} // namespace quill::xls
