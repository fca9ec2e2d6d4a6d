// Placeholders in the texts of text boxes and barcodes: {field}, {serial}, {date}, filled per
// printed label from the record, the label's serial counter and the print date.
#pragma once

#include "NumberFormat.h"
#include "document/PaintContext.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quill {

// The language, in an object whose placeholders are on:
//   {NAME}             the field NAME of the record (found without regard to case)
//   {NAME:FORMAT}      the field's number in a number format (NumberFormat.h: "#,##0",
//                      "#,##0.00", "₩#,##0"); a value that is not a number fills as it is. The
//                      name ends at the last colon; a name with a colon of its own is written
//                      with an empty format, {NAME:}
//   {serial}           the label's serial counter; {serial:N} zero-padded to N digits (1..18)
//   {date}             the print date as yyyy-MM-dd; {date+N} / {date-N} that many days later
//                      or earlier; {date:FORMAT} / {date+N:FORMAT} in FORMAT, one of the named
//                      formats of printDateFormat() or a Qt date format ("yyyy.MM.dd")
//   {{  }}             a literal brace; a lone "}" is literal too
// "serial" and "date" are words of the language (lower case): a field of that name is
// written with another letter case ({Date}). A "{" without its "}", or "{}", is an error, so
// that a mistyped placeholder is reported instead of printed raw.
// The longest FORMAT of {date:FORMAT}, in characters.
constexpr int MaxDateFormatLength = 100;
// The longest text one object's placeholders may fill, in characters: a text with placeholders
// filling longer is refused before printing (the filled text of each record is measured first)
// and cut, marked, on the screen. A text without placeholders is not filled, and not bounded.
constexpr qsizetype MaxFilledLength = 10000;

struct PlaceholderPart {
    enum class Kind { Literal, Field, Serial, Date };
    Kind kind = Kind::Literal;
    QString text;   // Literal: the text; Field: the field name; Date: the Qt date format
    int width = 0;  // Serial: digits, 0 for none
    int days = 0;   // Date: offset from the print date
    std::optional<NumberFormat> number; // Field: the number format, if any
};

struct ParsedPlaceholders {
    QList<PlaceholderPart> parts;
    // Empty when the text parsed; otherwise parts is the whole text as one literal. error is
    // Korean, for the editor; plainError says the same in plain English for the command line.
    QString error;
    QString plainError;
    bool ok() const { return error.isEmpty(); }
    // True when a part is not literal: filling can give another text than the stored one.
    bool hasPlaceholders() const;
    // The field names used, each once, in order of first use.
    QStringList fields() const;
};

ParsedPlaceholders parsePlaceholders(const QString &text);

// The Qt date format for a {date:FORMAT} argument: "iso" is yyyy-MM-dd, "ko" is
// "yyyy년 M월 d일", "ko-short" is "yy. M. d."; anything else is taken as a Qt format itself.
QString printDateFormat(const QString &name);

// The values one label fills its placeholders with.
struct PlaceholderValues {
    // Field name -> value of the current record; null: no record (every field is unknown).
    const QHash<QString, QString> *record = nullptr;
    // A field value equal to it fills as empty ([Option] dbnull), as field labels print it.
    QString emptyFieldText;
    qint64 serial = 1;
    QDate date; // invalid: today
    // How a field missing from the record is filled: empty (printing, which refuses such a
    // job beforehand) or marked "<NAME?>" (the work area).
    bool markUnknown = false;
};

// The filled text; fields missing from the record are appended to unknown when given. A text
// that did not parse fills as the text itself (callers report the error before printing). A
// text longer than MaxFilledLength is cut there and ends in "…".
QString fillPlaceholders(const ParsedPlaceholders &parsed, const PlaceholderValues &values,
                         QStringList *unknown = nullptr);

// What a parsed text's filled length is made of: the characters that do not depend on the
// record (literals, serials at their longest, dates of the print date) and how often each field
// is used. The filled length of a record is fixed plus each use times its value's length.
struct FilledLengthShape {
    qsizetype fixed = 0;
    QHash<QString, int> fieldUses;
};
FilledLengthShape filledLengthShape(const ParsedPlaceholders &parsed, const QDate &date);

// The value of field in record, found exactly or else without regard to case.
std::optional<QString> recordValue(const QHash<QString, QString> &record, const QString &field);

// The fields of used not among known (compared without regard to case), each once.
QStringList unknownFields(const QStringList &used, const QStringList &known);

// Parses a text once and keeps the result while the text stays the same; objects hold one per
// text so that a run of many labels parses each text once.
class PlaceholderCache {
public:
    const ParsedPlaceholders &parsed(const QString &text) const;

private:
    mutable QString mText;
    mutable ParsedPlaceholders mParsed;
    mutable bool mValid = false;
};

// The text filled for drawing in a context: record (the label or the barcode record of the
// context), its serial counter, print date and dbnull text; fields missing from the record are
// marked on the screen and left empty on a printer.
QString filledPlaceholders(const PlaceholderCache &cache, const QString &text,
                           const PaintContext &context, const QHash<QString, QString> *record);

} // namespace quill
