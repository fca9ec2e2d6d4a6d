// The record of the document's data lists that the work area and the overview show in their
// field-bound objects, chosen with the record stepper.
#pragma once

#include "document/ChangeEvents.h"
#include "document/ShownValues.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quill {

class CaptionFile;
class LabelDocument;
class RecordStepper;
class TZR_WorkSpace;
class TprvLabelWorkForm;
struct PrintDataLists;

// Reads the lists again by itself when the document is replaced or its lists change (a send,
// its undo); a visit to the manager, a print or a preview call refresh().
class ShownRecords : public QObject {
    Q_OBJECT
public:
    ShownRecords(LabelDocument &document, TZR_WorkSpace &view, TprvLabelWorkForm &overview,
                 RecordStepper &stepper, const CaptionFile &captions, QObject *parent = nullptr);
    ~ShownRecords() override;

    // Reads the document's data lists again and shows the stepper's record, or the first one.
    // A list that cannot be read shows the objects' own texts.
    void refresh();
    // Record n of both lists, as the n-th printed label reads them.
    void showRecord(int record);

    // The fields of the label data list (empty when it is not open) and the record shown.
    QStringList labelFields() const;
    QHash<QString, QString> labelRecord() const { return mLabelRecord; }
    // The same for the barcode data list.
    QStringList barcodeFields() const;
    QHash<QString, QString> barcodeRecord() const { return mBarcodeRecord; }

private:
    void documentChanged(const ChangeEvent &event);
    // What the work area shows with record n: the lists' values (empty for a list shorter
    // than n) and n as the serial.
    ShownValues valuesFor(int record);
    // The same for the overview's copy of record n; nothing past the lists' last record.
    std::optional<ShownValues> copyValues(qint64 record);

    LabelDocument &mDocument;
    TZR_WorkSpace &mView;
    TprvLabelWorkForm &mOverview;
    RecordStepper &mStepper;
    const CaptionFile &mCaptions;
    std::unique_ptr<PrintDataLists> mLists;
    bool mReopening = false; // refresh() after a list's file changed, not again from within
    QHash<QString, QString> mLabelRecord;
    QHash<QString, QString> mBarcodeRecord;
    // The copies' values by record, read once per reading of the lists (the overview asks at
    // every painting).
    QHash<qint64, ShownValues> mCopies;
};

} // namespace quill
