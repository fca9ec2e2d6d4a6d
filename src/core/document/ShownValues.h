// The values the editor shows in objects that draw data: one record of each data list and the
// serial counter it prints with.
#pragma once

#include "PaintContext.h"

#include <QHash>
#include <QString>

namespace quill {

// The work area and the overview's thumbnails hold one each, set together from the record
// stepper, and both draw through paintContext(): a thumbnail fills fields, {serial} and
// {date} exactly as the work area does for its cell.
struct ShownValues {
    QHash<QString, QString> labelRecord;
    QHash<QString, QString> barcodeRecord;
    QString emptyFieldText; // what a field label shows for an empty field
    bool hasRecords = false; // false: field-bound objects show their own texts
    qint64 serial = 1;       // the record's number: the job label it prints on

    // A screen context at zoom (percent) with dpi device pixels per inch, pointing into this
    // object's records (so it must outlive the context).
    PaintContext paintContext(int zoom, double dpiX, double dpiY) const;

    // These values with the records given (field-bound objects draw them; the serial stays).
    ShownValues withRecords(const QHash<QString, QString> &label,
                            const QHash<QString, QString> &barcode,
                            const QString &emptyText) const;

    bool operator==(const ShownValues &other) const = default;
};

} // namespace quill
