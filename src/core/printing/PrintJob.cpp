#include "PrintJob.h"

#include "document/LabelDocument.h"
#include "datalists/ServerListUrl.h"
#include "shell/CaptionFile.h"

#include <QFileInfo>

namespace quill {

namespace {

// Which list failed, then the reader's reason (which names the file).
Error listError(const QString &which, const Error &error)
{
    Error e(which + QStringLiteral(" 데이터목록을 열 수 없습니다.\n") + error.message, error.where);
    if (!error.korean.isEmpty()) // a server's list says it in Korean too
        e.korean = which + QStringLiteral(" 데이터목록을 열 수 없습니다.\n") + error.korean;
    return e;
}

} // namespace

DataListSource dataListSource(const QString &spec, const QString &storedPath,
                              const QString &storedTable)
{
    DataListSource source{storedPath, storedTable};
    if (!spec.isEmpty()) {
        source = {spec, {}};
        // A server's URL names its table itself.
        if (isServerListUrl(spec))
            return source;
        // PATH:TABLE, unless the colon belongs to the path itself.
        const qsizetype colon = spec.lastIndexOf(u':');
        if (colon > 0 && !QFileInfo::exists(spec) && !spec.mid(colon + 1).contains(u'/'))
            source = {spec.left(colon), spec.mid(colon + 1)};
    }
    return source;
}

Result<PrintDataList> openPrintDataList(
    const QString &spec, const QString &storedPath, const QString &storedTable)
{
    const DataListSource source = dataListSource(spec, storedPath, storedTable);
    if (source.path.isEmpty())
        return PrintDataList();
    return PrintDataList::open(source.path, source.table);
}

Result<PrintDataList> openSecondDataList(const PrintDataList &first, const DataListSource &firstSource,
                                         const QString &spec, const QString &storedPath,
                                         const QString &storedTable)
{
    const DataListSource source = dataListSource(spec, storedPath, storedTable);
    if (!source.path.isEmpty() && first.isActive() && source == firstSource) {
        PrintDataList shared = first;
        shared.first();
        return shared;
    }
    return openPrintDataList(spec, storedPath, storedTable);
}

Result<PrintDataLists> openDocumentDataLists(
    const LabelDocument &document, const QString &labelSpec, const QString &barcodeSpec)
{
    PrintDataLists lists;
    Result<PrintDataList> label
        = openPrintDataList(labelSpec, document.labelDataListPath(), document.labelDataListTable());
    if (!label)
        return listError(QStringLiteral("라벨"), label.error());
    Result<PrintDataList> barcode = openSecondDataList(
        label.value(), dataListSource(labelSpec, document.labelDataListPath(), document.labelDataListTable()),
        barcodeSpec, document.barcodeDataListPath(), document.barcodeDataListTable());
    if (!barcode)
        return listError(QStringLiteral("바코드"), barcode.error());
    lists.label = std::move(label).value();
    lists.barcode = std::move(barcode).value();
    return lists;
}

QString emptyFieldText(const CaptionFile &captions)
{
    // Without the key the general reader would answer "0", and every field holding 0 would
    // print empty.
    const QString section = QStringLiteral("Option");
    const QString key = QStringLiteral("dbnull");
    return captions.contains(section, key) ? captions.read(section, key) : QString();
}

} // namespace quill
