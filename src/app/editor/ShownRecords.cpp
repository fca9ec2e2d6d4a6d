#include "ShownRecords.h"

#include "RecordStepper.h"
#include "ZR_WorkSpace.h"
#include "prvLabelWorkForm.h"
#include "document/LabelDocument.h"
#include "printing/PrintJob.h"
#include "CaptionFile.h"

namespace quill {

ShownRecords::ShownRecords(LabelDocument &document, TZR_WorkSpace &view,
                           TprvLabelWorkForm &overview, RecordStepper &stepper,
                           const CaptionFile &captions, QObject *parent)
    : QObject(parent), mDocument(document), mView(view), mOverview(overview), mStepper(stepper),
      mCaptions(captions), mLists(std::make_unique<PrintDataLists>())
{
    connect(&mStepper, &RecordStepper::recordChosen, this, &ShownRecords::showRecord);
    connect(&mDocument, &LabelDocument::documentChanged, this, &ShownRecords::documentChanged);
}

ShownRecords::~ShownRecords() = default;

void ShownRecords::documentChanged(const ChangeEvent &event)
{
    if (event.type == ChangeEvent::Type::DocumentReplaced
        || event.type == ChangeEvent::Type::DataListsChanged)
        refresh();
}

void ShownRecords::refresh()
{
    // The lists a print run reads: one list bound serves labels and barcodes, read once.
    const RunDataListSources sources = runDataListSources(mDocument);
    Result<PrintDataList> label = openPrintDataList({}, sources.label.path, sources.label.table);
    mLists->label = label ? std::move(label).value() : PrintDataList();
    Result<PrintDataList> barcode = openSecondDataList(mLists->label, sources.label, {},
                                                       sources.barcode.path, sources.barcode.table);
    mLists->barcode = barcode ? std::move(barcode).value() : PrintDataList();
    const int count = qMax(mLists->label.recordCount(), mLists->barcode.recordCount());
    const int record = qBound(1, mStepper.record(), qMax(1, count));
    mStepper.setRecordCount(count);
    mStepper.setRecord(record);
    showRecord(record);
}

// A list shorter than the record number gives empty values.
void ShownRecords::showRecord(int record)
{
    const auto valuesOf = [record](PrintDataList &list) {
        if (!list.isActive() || list.recordCount() == 0)
            return QHash<QString, QString>();
        if (record > list.recordCount())
            list.moveAfterLast();
        else
            list.moveTo(record);
        return list.values();
    };
    mLabelRecord = valuesOf(mLists->label);
    mBarcodeRecord = valuesOf(mLists->barcode);
    // A list read from its file a block at a time fails when the file was changed since it was
    // opened (edited in another program): it is read anew, so the work area shows the file as
    // it is now rather than empty fields.
    if (!mReopening && (!mLists->label.status().ok() || !mLists->barcode.status().ok())) {
        mReopening = true;
        refresh();
        mReopening = false;
        return;
    }
    // One value for both: the thumbnails draw what the work area draws.
    ShownValues shown;
    shown.serial = qMax(1, record);
    if (mLists->label.isActive() || mLists->barcode.isActive()) {
        shown.labelRecord = mLabelRecord;
        shown.barcodeRecord = mBarcodeRecord;
        shown.emptyFieldText = mCaptions.read(QStringLiteral("Option"), QStringLiteral("dbnull"));
        shown.hasRecords = true;
    }
    mView.setShownValues(shown);
    mOverview.setShownValues(shown);
    mView.viewport()->update();
}

namespace {

QStringList fieldsOf(const PrintDataList &list)
{
    QStringList fields;
    if (list.isActive())
        for (const DataField &field : list.fields())
            fields << field.name;
    return fields;
}

} // namespace

QStringList ShownRecords::labelFields() const
{
    return fieldsOf(mLists->label);
}

QStringList ShownRecords::barcodeFields() const
{
    return fieldsOf(mLists->barcode);
}

} // namespace quill
