// quilllabel-cli new CODE -o DOC: a new empty document on a catalogue product.
#include "CatalogueCommands.h"

#include "CliApp.h"
#include "CliOutput.h"
#include "OutputTarget.h"
#include "DocumentCommands.h"
#include "document/DocumentFile.h"
#include "document/InnerCutOutline.h"
#include "document/LabelDocument.h"
#include "AppFolders.h"
#include "CaptionFile.h"

#include <QFileInfo>

namespace quill::cli {

namespace {

int usage()
{
    err() << usageLine(QStringLiteral("quilllabel-cli new CODE -o DOC")) << '\n';
    return ExitUsage;
}

int fail(const QString &what, const QString &message)
{
    err() << "quilllabel-cli new: " << what << ": " << message << '\n';
    return ExitFailure;
}

} // namespace

int newCommand(const QStringList &args)
{
    QString code;
    QString output;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"-o" && i + 1 < args.size() && output.isEmpty())
            output = args[++i];
        else if (!args[i].startsWith(u'-') && code.isEmpty())
            code = args[i];
        else
            return usage();
    }
    if (code.isEmpty() || output.isEmpty())
        return usage();

    Result<PaperCatalogue> catalogue = openCatalogueForCli();
    if (!catalogue)
        return fail(QStringLiteral("spec.db"), said(catalogue.error()));
    const std::optional<CatalogueRecord> record = catalogue.value().recordOfCode(code);
    if (!record)
        return fail(code, Cli::tr("no product with this code"));

    const AppFolders folders;
    const CaptionFile captions(QFileInfo::exists(folders.captionFilePath())
                                   ? folders.captionFilePath()
                                   : folders.installedCaptionFilePath());
    const QString fileLabel = captions.read(QStringLiteral("LabelType"), QStringLiteral("FileLabel"));
    // As the new job dialog hands a product over: red and blue of the catalogue colour exchanged.
    Result<TZR_LabelSize> sheet = PaperCatalogue::labelSize(*record, fileLabel, true);
    if (!sheet)
        return fail(code, said(sheet.error()));
    Result<InnerCutOutline> outline = loadInnerCutOutline(captions, sheet.value().labelCode());
    if (!outline)
        return fail(code, said(outline.error()));

    registerStreamClasses();
    LabelDocument document;
    if (Status s = document.newDocument(sheet.value(), outline.value()); !s)
        return fail(code, said(s.error()));
    WriteOptions options;
    options.copyMergeTables = false;
    // Written as render and print write: a regular file replaced whole, a FIFO or device
    // written into, "-" standard output.
    Result<QByteArray> bytes = documentBytes(document, output, options);
    if (!bytes)
        return fail(output, said(bytes.error()));
    if (Status s = writeOutput(output, bytes.value()); !s)
        return fail(output, said(s.error()));
    return ExitOk;
}

} // namespace quill::cli
