// quilllabel-cli preview DOC --sheet N [--scale S] -o OUT.png: the preview bitmap of a sheet.
#include "PrintCommands.h"

#include "CliApp.h"
#include "CliOutput.h"
#include "OutputTarget.h"
#include "document/LabelDocument.h"
#include "printing/PrintComposer.h"
#include "printing/PrintDataList.h"
#include "printing/PrintRun.h"

#include <QBuffer>

namespace quill::cli {

namespace {

int usage()
{
    err() << usageLine(QStringLiteral(
                 "quilllabel-cli preview DOC --sheet N [--scale S] [--date YYYY-MM-DD] -o OUT.png"))
          << '\n';
    return ExitUsage;
}

int fail(const QString &what, const QString &message)
{
    err() << "quilllabel-cli preview: " << what << ": " << message << '\n';
    return ExitFailure;
}

} // namespace

int previewCommand(const QStringList &args)
{
    QString path;
    QString output;
    int sheet = 0;
    // The composer's default scale unless --scale overrides it.
    int scale = PrintComposer::PreviewScale;
    QDate date; // what {date} shows; invalid: today
    for (qsizetype i = 0; i < args.size(); ++i) {
        // ok stays true for -o and the document, so only a rejected number or date reaches the
        // check below.
        bool ok = true;
        if (args[i] == u"--sheet" && i + 1 < args.size())
            sheet = args[++i].toInt(&ok), ok = ok && sheet >= 1;
        else if (args[i] == u"--scale" && i + 1 < args.size())
            scale = args[++i].toInt(&ok), ok = ok && scale >= 1 && scale <= 400;
        else if (args[i] == u"--date" && i + 1 < args.size())
            ok = parseDateOption(args[++i], date);
        else if (args[i] == u"-o" && i + 1 < args.size())
            output = args[++i];
        else if (!args[i].startsWith(u'-') && path.isEmpty())
            path = args[i];
        else
            return usage();
        if (!ok) {
            // i already points at the value here, so args[i - 1] is the option name: "--sheet 0"
            // reports --sheet with 0.
            err() << "quilllabel-cli preview: " << badOptionValue(args[i - 1], args[i]) << '\n';
            return usage();
        }
    }
    // sheet stays 0 when --sheet is never given, so this check also makes --sheet required.
    if (path.isEmpty() || output.isEmpty() || sheet < 1 || scale < 1 || scale > 400)
        return usage();

    LabelDocument document;
    if (Status loaded = loadPrintDocument(document, path, QStringLiteral("preview")); !loaded)
        return fail(path, said(loaded.error()));
    // One list bound serves both roles, as in print.
    const RunDataListSources sources = runDataListSources(document);
    Result<PrintDataList> labelData = openPrintDataList({}, sources.label.path, sources.label.table);
    // With no label list path bound, the list opened here is reported as the barcode one.
    if (!labelData)
        return fail(document.labelDataListPath().isEmpty() ? Cli::tr("barcode data list")
                                                           : Cli::tr("label data list"),
                    said(labelData.error()));
    Result<PrintDataList> barcodeData = openSecondDataList(
        labelData.value(), sources.label, {}, sources.barcode.path, sources.barcode.table);
    if (!barcodeData)
        return fail(Cli::tr("barcode data list"), said(barcodeData.error()));

    // The composer keeps pointers to both lists; they are locals that live until the function
    // returns.
    PrintComposer composer(document);
    composer.setLabelData(&labelData.value());
    composer.setBarcodeData(&barcodeData.value());
    composer.setEmptyFieldText(emptyFieldText());
    composer.setPrintDate(date);
    const LabelCell *design = document.currentCellPanel();
    // Replication is asked for only when there is a current cell panel that needs it.
    composer.setReplicated(design && PrintComposer::needsReplication(*design));
    // placeholdersFillable writes its own messages, so only the exit status is returned here.
    if (!placeholdersFillable(composer, QStringLiteral("preview")))
        return ExitFailure;
    // The sheet count is known only after preparing, so the --sheet bound is checked after this.
    if (Status prepared = composer.preparePreview(); !prepared)
        return fail(path, said(prepared.error()));
    // For example --sheet 5 on a three-sheet run fails with "there are 3 sheet(s)".
    if (sheet > composer.sheetCount())
        return fail(path, Cli::tr("there are %1 sheet(s)").arg(composer.sheetCount()));

    Result<QImage> image = composer.renderPreviewSheet(sheet, scale);
    if (!image)
        return fail(path, said(image.error()));
    // The PNG is encoded in memory first, so the output is written only when encoding succeeded.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.value().save(&buffer, "PNG"))
        return fail(output, Cli::tr("the picture cannot be encoded as PNG"));
    if (Status written = writeOutput(output, png); !written)
        return fail(output, said(written.error()));
    // As print does: a picture shown as a crossed box is told, and the run is not a clean one.
    const QStringList refused = undecodablePictures(document, composer.replicated());
    for (const QString &warning : refused)
        err() << "quilllabel-cli preview: " << warningText(warning) << '\n';
    // The picture was still written; refused pictures only change the exit status.
    return refused.isEmpty() ? ExitOk : ExitFailure;
}

} // namespace quill::cli
