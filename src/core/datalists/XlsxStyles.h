// How the cells of an .xlsx workbook show their numbers: which cell styles show a date or a
// time (a date is stored as a serial number of days; only its style makes it a date).
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QVariant>

namespace quill {

class ZipArchive;

class XlsxNumberStyles {
public:
    enum Kind : quint8 { Number, Date, DateTime, Time };

    // Reads the cell styles (cellXfs) and number formats (numFmts) of the styles part; a
    // workbook without one, or with a damaged one, shows every number as a number.
    static XlsxNumberStyles read(const ZipArchive &zip, const QString &stylesMember, bool date1904);

    // The kind of the style index a cell's s attribute names ("" and unknown ones: Number).
    Kind kindOf(QByteArrayView styleIndex) const;
    bool date1904() const { return mDate1904; }

    // A number cell's value: a QDate for a date, a QDateTime for a date and time, the text
    // "HH:MM:SS" for a time of day, otherwise the number (integral ones as integers); a serial
    // no date can be (negative, past 9999, Excel's 29 February 1900) stays a number.
    QVariant value(double number, Kind kind) const;

private:
    QList<Kind> mKinds; // by cellXfs index
    bool mDate1904 = false;
};

// The date and time cells of the ISO 8601 kind (t="d"): their text as the same values.
QVariant xlsxIsoDateValue(const QString &text);

} // namespace quill
