// What a barcode dialog says about data with placeholders: the parse error, or the kind check
// of the value the current record fills in, or why the kind check waits for printing.
#pragma once

#include "BarcodeFormChecks.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace quill {

// The barcode data list as the dialog knows it.
struct BarcodeDataSample {
    // The record the work area shows; null when no barcode data list is bound.
    const QHash<QString, QString> *record = nullptr;
    QString emptyFieldText;
};

// Plain data (placeholders off, bound to a field, or no placeholder in the text) get
// barcodeFormStatus() as before. With placeholders:
//  - a malformed text is refused with the parser's Korean message;
//  - a field the list lacks, or any field without a bound list, cannot be filled now: the
//    kind check is skipped (acceptable) and the note says so, naming missing fields;
//  - otherwise the value filled from the record (serial 1, today) is checked like plain
//    data, and the note says which value was checked.
BarcodeFormStatus barcodeFormStatus(const TZR_Barcode &barcode, const BarcodeDataSample &sample);
BarcodeFormStatus barcodeFormStatus(const TZR_2DBarcode &barcode,
                                    const BarcodeDataSample &sample);

} // namespace quill
