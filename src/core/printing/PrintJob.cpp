/*
 * Resolves which file and table each of a run's two data lists reads, opens them, and words their
 * failures. dataListSource splits an override spec or falls back to the stored binding.
 * runDataListSources applies it to both roles and lets an unbound role borrow the other role's
 * source. openDocumentDataLists opens the label list first and then the barcode list through
 * openSecondDataList, which copies the label list when both sources are equal, so a shared file is
 * read once. emptyFieldText reads the caption file's empty-field marker.
 */
#include "PrintJob.h"

#include "document/LabelDocument.h"
#include "datalists/ServerListUrl.h"
#include "CaptionFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quill {

namespace {

// Which list failed, then the reader's reason (which names the file).
Error listError(const QString &which, const Error &error)
{
    // The text is only marked for translation here and is translated where it is used; %1 names
    // the list, and %2 gives the reader's reason.
    const char *const text = QT_TRANSLATE_NOOP("PrintJob", "%1 데이터목록을 열 수 없습니다.\n%2");
    Error e(QCoreApplication::translate("PrintJob", text).arg(which, error.message), error.where);
    if (!error.korean.isEmpty()) // a server's list says it in Korean too
        e.korean = QCoreApplication::translate("PrintJob", text).arg(which, error.korean);
    return e;
}

} // namespace

DataListSource dataListSource(const QString &spec, const QString &storedPath,
                              const QString &storedTable)
{
    // A non-empty spec replaces both path and table, so a spec without a table reads the first
    // table even when the stored binding names another.
    DataListSource source{storedPath, storedTable};
    if (!spec.isEmpty()) {
        source = {spec, {}};
        // A server's URL names its table itself.
        if (isServerListUrl(spec))
            return source;
        // PATH:TABLE, unless the colon belongs to the path itself.
        const qsizetype colon = spec.lastIndexOf(u':');
        // "list.xlsx:Sheet2" splits into "list.xlsx" and "Sheet2". In "C:/data/list.csv" the part
        // after the colon holds a '/', so it stays whole. A colon in the first position never
        // splits, and neither does a spec that exists as a file.
        if (colon > 0 && !QFileInfo::exists(spec) && !spec.mid(colon + 1).contains(u'/'))
            source = {spec.left(colon), spec.mid(colon + 1)};
    }
    return source;
}

Result<PrintDataList> openPrintDataList(
    const QString &spec, const QString &storedPath, const QString &storedTable)
{
    const DataListSource source = dataListSource(spec, storedPath, storedTable);
    // An empty path is not an error: it gives a default, inactive list.
    if (source.path.isEmpty())
        return PrintDataList();
    return PrintDataList::open(source.path, source.table);
}

Result<PrintDataList> openSecondDataList(const PrintDataList &first, const DataListSource &firstSource,
                                         const QString &spec, const QString &storedPath,
                                         const QString &storedTable)
{
    const DataListSource source = dataListSource(spec, storedPath, storedTable);
    // The copy is made only when the first list is active. first() resets the copy's position,
    // since the first list may already have moved.
    if (!source.path.isEmpty() && first.isActive() && source == firstSource) {
        PrintDataList shared = first;
        shared.first();
        return shared;
    }
    return openPrintDataList(spec, storedPath, storedTable);
}

RunDataListSources runDataListSources(const LabelDocument &document, const QString &labelSpec,
                                      const QString &barcodeSpec)
{
    RunDataListSources sources;
    sources.label = dataListSource(labelSpec, document.labelDataListPath(), document.labelDataListTable());
    sources.barcode = dataListSource(barcodeSpec, document.barcodeDataListPath(),
                                     document.barcodeDataListTable());
    // Only a role with an empty path borrows from the other; when both are empty, both stay empty.
    if (sources.label.path.isEmpty())
        sources.label = sources.barcode;
    else if (sources.barcode.path.isEmpty())
        sources.barcode = sources.label;
    return sources;
}

QString separateBarcodeListNote(const LabelDocument &document)
{
    const RunDataListSources sources = runDataListSources(document);
    // Because runDataListSources fills an empty barcode source from the label's, a bound label
    // with an unbound barcode compares equal here, and no note is given.
    if (sources.label.path.isEmpty() || sources.label == sources.barcode)
        return {};
    const auto name = [](const DataListSource &source) {
        const QString file = QFileInfo(source.path).fileName();
        return source.table.isEmpty() ? file : file + QStringLiteral(" (") + source.table + u')';
    };
    return QCoreApplication::translate("PrintJob",
        "바코드는 라벨과 다른 데이터목록 %1에서 채웁니다 (라벨: %2). 필드 넣기는 "
        "%1의 필드를 보여 줍니다.")
        .arg(name(sources.barcode), name(sources.label));
}

Result<PrintDataLists> openDocumentDataLists(
    const LabelDocument &document, const QString &labelSpec, const QString &barcodeSpec)
{
    PrintDataLists lists;
    const RunDataListSources sources = runDataListSources(document, labelSpec, barcodeSpec);
    // The spec is empty because the overrides were already applied by runDataListSources.
    Result<PrintDataList> label = openPrintDataList({}, sources.label.path, sources.label.table);
    // A failure is told by the binding that names the file.
    const bool labelReadsBarcodeList = labelSpec.isEmpty() && document.labelDataListPath().isEmpty();
    if (!label)
        return listError(labelReadsBarcodeList ? QCoreApplication::translate("PrintJob", "바코드")
                                               : QCoreApplication::translate("PrintJob", "라벨"),
            label.error());
    // Passing the label source lets an equal barcode source share the already opened label list
    // instead of reading the file again.
    Result<PrintDataList> barcode = openSecondDataList(label.value(), sources.label, {},
                                                       sources.barcode.path, sources.barcode.table);
    if (!barcode)
        return listError(QCoreApplication::translate("PrintJob", "바코드"), barcode.error());
    // Lists are moved out only after both opened; a barcode failure returns the error and no
    // lists.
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
