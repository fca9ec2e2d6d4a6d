// quilllabel-cli render: one cell drawn as the work area shows it, into a PNG file.
#include "TextListOptions.h"
#include "RenderCommands.h"

#include "CliApp.h"
#include "CliOutput.h"
#include "DocumentCommands.h"
#include "datalists/DataListFile.h"
#include "datalists/ServerListUrl.h"
#include "document/CellRenderer.h"
#include "document/DocumentFile.h"
#include "document/ProductOutline.h"
#include "document/LabelDocument.h"
#include "printing/PrintRun.h"
#include "OutputTarget.h"
#include "objects/FontSubstitution.h"
#include "OutputDocument.h"
#include "AppFolders.h"
#include "CaptionFile.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QBuffer>

#include <optional>

namespace quill::cli {

namespace {

// Defaults give page 1, cell 1, zoom 100, record 1 and the work label on. dbnull is optional so
// that an explicitly given empty text differs from none given; with none, the caption file's
// dbnull is used.
struct RenderOptions {
    QString document;
    QString output;
    int page = 1;
    int cell = 1;
    int zoom = 100;
    int record = 1;
    QString labelData;
    QString barcodeData;
    bool workLabel = true;
    std::optional<QString> dbnull;
    TextReadOptions text; // how the text lists are read
};

// Prints the refusal and then the full usage line on standard error; every argument error of
// render ends here with ExitUsage.
int usage(const QString &problem)
{
    err() << "quilllabel-cli render: " << problem << "\n"
          << usageLine(QStringLiteral(
                 "quilllabel-cli render DOC [--page P] [--cell N] [--zoom Z] "
                 "[--label-data PATH[:TABLE]|URL] [--barcode-data PATH[:TABLE]|URL] [--record K] "
                 "[--dbnull TEXT] [--no-work-label] [--encoding NAME] [--delimiter D] -o OUT.png"))
          << '\n';
    return ExitUsage;
}

// The value is changed only when the text is a whole number inside the inclusive range. For
// example, "--zoom 0" fails the low bound 1 and leaves zoom at 100.
bool parseNumber(const QString &text, int low, int high, int &value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    value = v;
    return true;
}

// Parses the arguments; an error text when they are not usable.
QString parseOptions(const QStringList &args, RenderOptions &o)
{
    // Each numeric option maps to the field it fills and its inclusive range: for example, --page
    // may be 1 to 10 and --zoom 1 to 1000.
    const QList<std::pair<QString, std::pair<int *, std::pair<int, int>>>> numbers{
        {QStringLiteral("--page"), {&o.page, {1, 10}}},
        {QStringLiteral("--cell"), {&o.cell, {1, 1000000}}},
        {QStringLiteral("--zoom"), {&o.zoom, {1, 1000}}},
        {QStringLiteral("--record"), {&o.record, {1, 100000000}}},
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--no-work-label")) {
            o.workLabel = false;
            continue;
        }
        // Any argument without a leading '-' is the document, and a second such argument is
        // refused. Options and the document may therefore come in any order.
        if (!a.startsWith(u'-')) {
            if (!o.document.isEmpty())
                return Cli::tr("more than one document given");
            o.document = a;
            continue;
        }
        // Every other option takes the next argument as its value, even one that starts with '-'.
        // An option given last, with nothing after it, is refused.
        if (i + 1 >= args.size())
            return Cli::tr("%1 needs a value").arg(a);
        const QString v = args[++i];
        bool known = true;
        // Text list options are tried first. When takeTextListOption takes the name, a problem
        // text it sets ends parsing. Otherwise the name falls through the chain of value options,
        // and an unmatched name leaves known false.
        if (QString problem; takeTextListOption(a, v, &o.text, &problem)) {
            if (!problem.isEmpty())
                return problem;
        } else if (a == QLatin1String("-o"))
            o.output = v;
        else if (a == QLatin1String("--label-data"))
            o.labelData = v;
        else if (a == QLatin1String("--barcode-data"))
            o.barcodeData = v;
        else if (a == QLatin1String("--dbnull"))
            o.dbnull = v;
        else
            known = false;
        // Numeric names are matched after the chain and set known back to true. For example,
        // "--zoom 1500" returns "--zoom takes a whole number from 1 to 1000, not \"1500\"".
        for (const auto &n : numbers) {
            if (n.first != a)
                continue;
            known = true;
            if (!parseNumber(v, n.second.second.first, n.second.second.second, *n.second.first))
                return Cli::tr("%1 takes a whole number from %2 to %3, not \"%4\"")
                    .arg(a, QString::number(n.second.second.first),
                         QString::number(n.second.second.second), v);
        }
        if (!known)
            return Cli::tr("unknown option %1").arg(a);
    }
    // Both checks run only after every argument is read, so -o may come before or after the
    // document.
    if (o.document.isEmpty())
        return Cli::tr("no document given");
    if (o.output.isEmpty())
        return Cli::tr("no output file given (-o OUT.png)");
    return {};
}

// PATH[:TABLE]; a colon that belongs to the path (an existing file) is kept.
std::pair<QString, QString> splitDataSpec(const QString &spec)
{
    // The spec is split at its last colon unless there is none, the colon is the first character,
    // the whole spec is an existing file, or it is a server list URL. For example,
    // "labels.xls:Sheet1", when no file has that exact name, gives ("labels.xls", "Sheet1").
    const int colon = spec.lastIndexOf(u':');
    if (colon <= 0 || QFileInfo::exists(spec) || isServerListUrl(spec))
        return {spec, QString()};
    return {spec.left(colon), spec.mid(colon + 1)};
}

// The record K (from 1) of a data list as field name -> text.
Result<QHash<QString, QString>> readRecord(const QString &spec, int record)
{
    const auto [path, table] = splitDataSpec(spec);
    Result<DataTable> data = readDataList(path, table);
    if (!data)
        return data.error();
    const DataTable &t = data.value();
    // Records count from 1 here, while the table counts rows from 0. With 3 rows and --record 5,
    // the error reads "has 3 records, not 5"; parsing already keeps the record at 1 or more.
    if (record > t.rowCount())
        return Error{Cli::tr("%1 has %2 records, not %3")
                         .arg(path, QString::number(t.rowCount()), QString::number(record)),
                     path};
    QHash<QString, QString> values;
    // Every field's name maps to that row's text. A later field with the same name replaces the
    // earlier one in the hash.
    for (int f = 0; f < t.columnCount(); ++f)
        values.insert(t.fields[f].name, t.text(record - 1, f));
    return values;
}

// The user's caption file, else the installed one.
QString captionFilePath()
{
    // The fallback is label.dat in the resource folder. This folder is used whether or not that
    // file exists.
    const AppFolders folders;
    QString path = folders.captionFilePath();
    if (!QFileInfo::exists(path))
        path = folders.resourceDir() + QStringLiteral("/label.dat");
    return path;
}

// [Option] dbnull of the caption file.
QString captionDbnull(const CaptionFile &captions)
{
    // A missing key gives an empty text, so empty fields then show nothing.
    if (!captions.contains(QStringLiteral("Option"), QStringLiteral("dbnull")))
        return {};
    return captions.read(QStringLiteral("Option"), QStringLiteral("dbnull"));
}

int failure(const QString &message)
{
    err() << "quilllabel-cli render: " << message << "\n";
    return ExitFailure;
}

// The PNG is encoded into memory first, so an encoding failure returns the writer's message with
// the output path and never calls writeOutput.
Status writePng(const QImage &image, const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return Error{writer.errorString(), path};
    return writeOutput(path, png);
}

} // namespace

int renderCommand(const QStringList &args)
{
    RenderOptions o;
    const QString problem = parseOptions(args, o);
    if (!problem.isEmpty())
        return usage(problem);
    // Both setups come before readDocument, as in loadPrintDocument.
    installFontSubstitutions();
    registerStreamClasses();
    LabelDocument document;
    Result<ReadReport> report = readDocument(document, o.document);
    // Only a failed read stops render here; the report's completeness is not checked.
    if (!report)
        return failure(o.document + QStringLiteral(": ") + said(report.error()));
    warnMissingFonts(document, QStringLiteral("render"));
    // The cell is looked up before any data list is read, so a wrong page or cell exits without
    // opening the lists.
    if (!document.cell(o.page, o.cell))
        return failure(Cli::tr("%1 has no cell %2 on page %3")
                           .arg(o.document, QString::number(o.cell), QString::number(o.page)));
    // What an empty field shows is a caption of the program: in the run's language, as print has it.
    const CaptionFile captions(captionFilePath(), CaptionFile::Captions::Translated);
    // The work label draws the product's inner cut outline, which documents do not store.
    if (o.workLabel)
        attachProductOutline(document, QStringLiteral("render"));
    PaintContext context;
    context.zoom = o.zoom;
    // A --dbnull given on the command line wins even when it is empty; only its absence falls back
    // to the caption.
    context.emptyFieldText = o.dbnull ? *o.dbnull : captionDbnull(captions);
    QHash<QString, QString> labelRecord;
    QHash<QString, QString> barcodeRecord;
    applyTextListOptions(o.labelData, o.text);
    applyTextListOptions(o.barcodeData, o.text);
    // Each list is read only when given, and both lists use the same record number K. The context
    // keeps pointers to these local hashes, which live until renderCellImage has returned.
    if (!o.labelData.isEmpty()) {
        auto r = readRecord(o.labelData, o.record);
        if (!r)
            return failure(Cli::tr("label data: %1").arg(said(r.error())));
        labelRecord = r.value();
        context.labelRecord = &labelRecord;
    }
    if (!o.barcodeData.isEmpty()) {
        auto r = readRecord(o.barcodeData, o.record);
        if (!r)
            return failure(Cli::tr("barcode data: %1").arg(said(r.error())));
        barcodeRecord = r.value();
        context.barcodeRecord = &barcodeRecord;
    }
    const QImage image = renderCellImage(document, o.page, o.cell, context, o.workLabel);
    const Status written = writePng(image, o.output);
    if (!written)
        return failure(o.output + QStringLiteral(": ") + said(written.error()));
    // As print does: a picture drawn as a crossed box is told, and the run is not a clean one.
    const QStringList refused = undecodableCellPictures(
        *document.cell(o.page, o.cell),
        Cli::tr("page %1, cell %2").arg(o.page).arg(o.cell));
    for (const QString &warning : refused)
        err() << "quilllabel-cli render: " << warningText(warning) << '\n';
    return refused.isEmpty() ? ExitOk : ExitFailure;
}

} // namespace quill::cli
