// quilllabel-cli print DOC ... (--pdf OUT.pdf | --printer QUEUE): the print command's run.
#include "TextListOptions.h"
#include "PrintCommands.h"

#include "CatalogueCommands.h"
#include "CliApp.h"
#include "CliOutput.h"
#include "PrinterSheetSink.h"
#include "StdinLists.h"
#include "catalogue/PaperCatalogue.h"
#include "catalogue/RollStock.h"
#include "document/LabelDocument.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintDialogSettings.h"
#include "printing/PrintComposer.h"
#include "printing/PrintDataList.h"
#include "printing/PrintJob.h"
#include "printing/PrintRun.h"
#include "printing/PrintableArea.h"
#include "printing/QueueMedia.h"
#include "printing/QueueSettings.h"
#include "printing/TapeLabel.h"
#include "session/QuillSettings.h"

#include <QElapsedTimer>
#include <QSettings>

#include <memory>
#include <optional>

namespace quill::cli {

namespace {

struct PrintOptions {
    QString document;
    QString labelData;
    QString barcodeData;
    std::optional<StdinFormat> dataFormat; // of a list read from standard input ("-")
    QString quantityField; // each record printed as many times as this field says
    QDate date;            // what {date} prints; invalid: today
    std::optional<int> start;
    std::optional<int> count;
    int copies = 1;
    bool cutLines = false;
    bool replicate = false;
    std::optional<double> offsetLeft; // unset: the offsets the print dialogs last saved
    std::optional<double> offsetTop;
    int firstSheet = 0; // 0: the whole run
    int lastSheet = 0;
    QString pdf;
    QString printer;
    QList<CupsOption> options; // --option NAME=VALUE, in the order given
    QString media;             // --media NAME: a media the queue lists
    std::optional<FeedDirection> feed; // --feed; unset: the way the print dialog saved for the queue
    bool force = false;        // print even when the paper does not fit the queue's media
    std::optional<TapeLength> length; // --length: each tape label's length for this job
    TextReadOptions text;      // how the text lists are read
};

int usage()
{
    err() << usageLine(QStringLiteral(
                 "quilllabel-cli print DOC [--label-data PATH[:TABLE]|URL|-] "
                 "[--barcode-data PATH[:TABLE]|URL|-] [--data-format csv|jsonl] [--quantity-field NAME] "
                 "[--date YYYY-MM-DD] [--start N] [--count N] [--copies N] [--cut-lines] "
                 "[--replicate] [--offset-left MM] [--offset-top MM] [--sheets A-B] [--length MM|content] "
                 "[--encoding NAME] [--delimiter D] "
                 "(--pdf OUT.pdf | --printer QUEUE [--media NAME | --feed auto|upright|turned] "
                 "[--option NAME=VALUE]... [--force])"))
          << '\n'
          << Cli::tr("  --feed: how a label lies on the roll: upright (its width across the head), turned "
                     "(its width along the feed) or as the stock fits (auto)\n"
                     "  --length: each label's length on continuous tape, in mm or as long as its "
                     "content needs\n"
                     "  --encoding and --delimiter say how the data lists read when they are text lists\n"
                     "  - reads a list from standard input (once, for both lists when both name it): "
                     "CSV, or JSON lines with --data-format jsonl")
          << '\n';
    return ExitUsage;
}

int fail(const QString &what, const QString &message)
{
    err() << "quilllabel-cli print: " << (what.isEmpty() ? QString() : what + QStringLiteral(": "))
          << message << '\n';
    return ExitFailure;
}

bool parseInt(const QString &text, int low, int high, int &value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    value = v;
    return true;
}

bool parseSheets(const QString &text, PrintOptions &o)
{
    const QStringList parts = text.split(u'-');
    if (parts.size() == 1)
        return parseInt(parts[0], 1, 65535, o.firstSheet) && parseInt(parts[0], 1, 65535, o.lastSheet);
    return parts.size() == 2 && parseInt(parts[0], 1, 65535, o.firstSheet)
        && parseInt(parts[1], 1, 65535, o.lastSheet) && o.firstSheet <= o.lastSheet;
}

// Applies one option with its value; false for anything unknown or malformed.
bool takeOption(const QString &name, const QString &value, PrintOptions &o)
{
    bool ok = true;
    int n = 0;
    if (QString problem; takeTextListOption(name, value, &o.text, &problem)) ok = problem.isEmpty();
    else if (name == u"--label-data") o.labelData = value;
    else if (name == u"--barcode-data") o.barcodeData = value;
    else if (name == u"--data-format") ok = parseStdinFormat(value, o.dataFormat.emplace());
    else if (name == u"--quantity-field") o.quantityField = value;
    else if (name == u"--date") ok = parseDateOption(value, o.date);
    else if (name == u"--start") ok = parseInt(value, 1, 65535, n), o.start = n;
    else if (name == u"--count") ok = parseInt(value, 1, 65535, n), o.count = n;
    else if (name == u"--copies") ok = parseInt(value, 1, 99, o.copies);
    else if (name == u"--offset-left") o.offsetLeft = value.toDouble(&ok);
    else if (name == u"--offset-top") o.offsetTop = value.toDouble(&ok);
    else if (name == u"--sheets") ok = parseSheets(value, o);
    else if (name == u"--pdf") o.pdf = value;
    else if (name == u"--printer") o.printer = value;
    else if (name == u"--media") o.media = value;
    else if (name == u"--feed") ok = (o.feed = feedDirectionFromName(value)).has_value();
    else if (name == u"--length") ok = (o.length = parseTapeLength(value)).has_value();
    else if (name == u"--option") {
        const std::optional<CupsOption> option = parseCupsOption(value);
        // The paper, orientation and copies are the run's: a second say would contradict it.
        ok = option && !isRunOwnedOption(option->first);
        if (ok)
            o.options.append(*option);
    } else ok = false;
    return ok && !value.isEmpty();
}

std::optional<PrintOptions> parse(const QStringList &args)
{
    PrintOptions o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == u"--cut-lines")
            o.cutLines = true;
        else if (a == u"--replicate")
            o.replicate = true;
        else if (a == u"--force")
            o.force = true;
        else if (a.startsWith(u"--") && i + 1 < args.size()) {
            if (!takeOption(a, args[++i], o)) {
                err() << "quilllabel-cli print: " << badOptionValue(a, args[i]) << '\n';
                return std::nullopt;
            }
        } else if (!a.startsWith(u'-') && o.document.isEmpty())
            o.document = a;
        else
            return std::nullopt;
    }
    if (o.document.isEmpty() || o.pdf.isEmpty() == o.printer.isEmpty())
        return std::nullopt;
    // The format is the one of standard input; given for files, it would be a silent no-op.
    if (o.dataFormat && !isStdinSpec(o.labelData) && !isStdinSpec(o.barcodeData))
        return std::nullopt;
    // Queue choices mean nothing to a PDF file.
    if (!o.pdf.isEmpty() && (!o.options.isEmpty() || !o.media.isEmpty() || o.force || o.feed))
        return std::nullopt;
    // A named media decides how the label lies on it: a direction besides would contradict it.
    if (!o.media.isEmpty() && o.feed && *o.feed != FeedDirection::Auto)
        return std::nullopt;
    return o;
}

// The offsets the print dialog shows for the destination: a queue's own saved ones, else its
// default (a sheet printer's usual shift, none for label printers); for a PDF file the ones the
// dialogs saved.
QPointF storedOffsets(const PrintOptions &o)
{
    const std::unique_ptr<QSettings> settings = openUserSettings();
    if (o.printer.isEmpty()) {
        QuillSettings stored;
        stored.readPrintOffsets(*settings);
        return {printOffsetFromText(stored.leftMargin), printOffsetFromText(stored.topMargin)};
    }
    if (const QueueChoices saved = readQueueChoices(*settings, o.printer); saved.offsets)
        return *saved.offsets;
    return defaultPrintOffsets(queueMedia(o.printer).isLabelPrinter());
}

// The options as the print dialog would have set them; offsets not given are the ones the print
// dialog shows, so a calibrated printer prints alike from the editor and from scripts. What
// they mean for the run is the core's (setUpPrintRun), as for the dialog.
PrintDialogSettings dialogSettings(const PrintOptions &o)
{
    PrintDialogSettings dialog;
    if (!o.offsetLeft || !o.offsetTop) {
        const QPointF stored = storedOffsets(o);
        dialog.leftMargin = o.offsetLeft.value_or(stored.x());
        dialog.topMargin = o.offsetTop.value_or(stored.y());
    } else {
        dialog.leftMargin = *o.offsetLeft;
        dialog.topMargin = *o.offsetTop;
    }
    if (o.count) {
        dialog.range = PrintDialogSettings::Range::Part;
        dialog.partFrom = o.start.value_or(1);
        dialog.partCount = *o.count;
    } else if (o.start) {
        dialog.range = PrintDialogSettings::Range::Start;
        dialog.startCell = *o.start;
    }
    dialog.paperSheets = o.copies;
    dialog.cutLine = o.cutLines;
    dialog.allPrint = o.replicate;
    dialog.quantityField = o.quantityField;
    dialog.printDate = o.date;
    return dialog;
}

// The way labels lie on the queue's roll: this run's, else the one the print dialog saved.
FeedDirection feedDirection(const PrintOptions &o)
{
    if (o.feed)
        return *o.feed;
    return readQueueChoices(*openUserSettings(), o.printer).feed;
}

// A label printer leaves a margin of its stock unprinted (the QL about 3 mm at the ends, the
// LabelWriter almost 6 mm at the leading edge): ink the design puts there is lost, so it is
// told before the job goes out. The labels print as designed otherwise: the exit status stays.
void warnInkOutsidePrintableArea(const PrintOptions &o, const LabelDocument &document,
                                 bool replicated)
{
    const QueueMedia media = queueMedia(o.printer);
    if (!media.isLabelPrinter())
        return;
    const double width = document.labelSize().pageWidth() * 25.4;
    const double height = document.labelSize().pageHeight() * 25.4;
    std::optional<MediaChoice> chosen = o.media.isEmpty()
        ? std::optional<MediaChoice>(chooseMedia(media, width, height, feedDirection(o)))
        : namedMedia(media, o.media, width, height);
    if (!chosen)
        return; // the sink refuses the unknown media
    const QMarginsF unprintable = chosen->unprintableOnPage();
    const QList<InkOutside> found = inkOutsidePrintableArea(document, unprintable, replicated);
    if (!found.isEmpty())
        err() << "quilllabel-cli print: " << warningText(plainInkOutsideWarning(found, unprintable))
              << '\n';
}

} // namespace

int printCommand(const QStringList &args)
{
    const std::optional<PrintOptions> parsed = parse(args);
    if (!parsed)
        return usage();
    const PrintOptions &o = *parsed;
    LabelDocument document;
    if (Status loaded = loadPrintDocument(document, o.document, QStringLiteral("print")); !loaded)
        return fail(o.document, said(loaded.error()));

    // A die-cut roll's labels are as long as they are cut: a length of this job's is refused
    // (a product the catalogue does not know is taken at its word).
    if (o.length) {
        const Result<PaperCatalogue> products = openCatalogueForCli();
        const std::optional<CatalogueRecord> record
            = products ? products.value().recordOfCode(document.labelSize().labelCode()) : std::nullopt;
        if (record && isRollRecord(*record) && !isTapeRecord(*record))
            return fail(o.document,
                        Cli::tr("--length applies to continuous tape only: %1 is a die-cut roll, "
                                "whose labels are as long as they are cut")
                            .arg(document.labelSize().labelCode()));
    }
    // A tape label as long as this job says, else as the document says.
    if (Status cut = applyTapeLength(document, o.length.value_or(document.workLabel().tapeLength()));
        !cut)
        return fail(o.document, said(cut.error()));

    // The lists named here, else the ones the document is bound to.
    applyTextListOptions(o.labelData.isEmpty() ? document.labelDataListPath() : o.labelData, o.text);
    applyTextListOptions(o.barcodeData.isEmpty() ? document.barcodeDataListPath() : o.barcodeData, o.text);
    StdinList stdinList; // a list read from standard input lives as long as the run
    Result<PrintDataLists> opened = openRunDataLists(document, o.labelData, o.barcodeData,
                                                     o.dataFormat.value_or(StdinFormat::Csv),
                                                     stdinList);
    if (!opened)
        return fail(opened.error().where, said(opened.error()));
    PrintDataLists lists = std::move(opened).value();
    PrintComposer composer(document);
    if (Status ready = setUpPrintRun(composer, document, lists, dialogSettings(o), emptyFieldText());
        !ready)
        return fail(Cli::tr("quantity field"), said(ready.error()));
    // Placeholders the lists cannot fill are told all at once, before anything is printed.
    if (!placeholdersFillable(composer, QStringLiteral("print")))
        return ExitFailure;

    QElapsedTimer timer;
    timer.start();
    composer.setProgress([&timer](int sheet, int last) {
        // Long runs report progress about once a second.
        if (sheet < last && timer.elapsed() >= 1000) {
            err() << Cli::tr("printing sheet %1 of %2").arg(sheet).arg(last) << '\n';
            err().flush();
            timer.restart();
        }
    });

    std::unique_ptr<SheetSink> sink;
    if (!o.pdf.isEmpty())
        sink = std::make_unique<PdfSheetSink>(o.pdf);
    else {
        // The driver options the editor saved for this queue, then the ones given here.
        PrinterSettings settings;
        const QueueChoices saved = readQueueChoices(*openUserSettings(), o.printer);
        for (const QString &text : saved.options)
            if (const std::optional<CupsOption> option = parseCupsOption(text))
                settings.options.append(*option);
        settings.options += o.options;
        warnInkOutsidePrintableArea(o, document, composer.replicated());
        sink = std::make_unique<PrinterSheetSink>(o.printer, settings,
                                                  QueueJobChoice{o.media, o.force, feedDirection(o)});
    }
    std::optional<SheetRange> sheets;
    if (o.firstSheet > 0)
        sheets = SheetRange{o.firstSheet, o.lastSheet};
    Result<PrintSummary> summary = runPrintJob(composer, *sink, sheets);
    if (!summary)
        return fail(summary.error().where, said(summary.error()));
    const PrintSummary &s = summary.value();
    err() << Cli::tr("printed %1 sheet(s) (%2 page(s)), %3 label(s), %4 record(s)")
                 .arg(s.sheets)
                 .arg(s.pages)
                 .arg(s.labels)
                 .arg(s.records)
          << '\n';
    for (const QString &warning : s.warnings)
        err() << "quilllabel-cli print: " << warningText(warning) << '\n';
    // Told, but the labels printed as designed: the exit status stays as it is.
    if (s.cutLabels > 0)
        err() << "quilllabel-cli print: " << warningText(inKorean() ? cutLabelsMessage(s) : plainCutLabelsMessage(s)) << '\n';
    if (s.stopped()) {
        // The sheets before the failure were delivered; the rest can be printed from there.
        err() << "quilllabel-cli print: " << stoppedRunMessage(s, !inKorean()) << '\n'
              << Cli::tr("to print the rest: --sheets %1-%2").arg(s.stoppedAt).arg(s.lastSheet) << '\n';
        return ExitFailure;
    }
    if (s.sheets == 0)
        return fail(QString(), Cli::tr("nothing to print"));
    // Printed, but not as designed: a script must not take it for a clean run.
    return s.warnings.isEmpty() ? ExitOk : ExitFailure;
}

} // namespace quill::cli
