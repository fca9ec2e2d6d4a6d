/*
 * Prints composed sheets on a CUPS queue. beginJob checks the queue, the page size and the media,
 * then opens a PdfSheetSink that writes job.pdf in a temporary folder, with pages the size of the
 * chosen media. beginSheet and endSheet pass through to that sink, turning the drawing when the
 * stock runs crosswise. endJob closes the PDF, submits it with cupsPrintFile and the options from
 * jobOptions, and removes the folder. Calls go beginJob, then beginSheet and endSheet for each
 * sheet, then endJob or cancelJob; the destructor cancels.
 */
#include "PrinterSheetSink.h"

#include "PrinterList.h"
#include "PrinterStatus.h"
#include "printing/PdfSheetSink.h"

#include <QFile>

#include <algorithm>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cups/cups.h>
#include <cups/ppd.h>

namespace quill {

namespace {

// Qt's key for the CUPS options of a printer's engine (a flat list name, value, name, value):
// what the print dialog's properties page fills in.
const auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

bool isRunOwnedOption(const QString &name)
{
    static const QStringList owned = {
        QStringLiteral("media"), QStringLiteral("PageSize"), QStringLiteral("PageRegion"),
        QStringLiteral("landscape"), QStringLiteral("nolandscape"),
        QStringLiteral("orientation-requested"), QStringLiteral("copies"),
        QStringLiteral("Collate"), QStringLiteral("multiple-document-handling"),
        QStringLiteral("page-ranges"), QStringLiteral("number-up"),
        QStringLiteral("number-up-layout"), QStringLiteral("page-set"),
        QStringLiteral("fit-to-page"), QStringLiteral("scaling"), QStringLiteral("print-scaling"),
        QStringLiteral("job-sheets"), QStringLiteral("outputorder")};
    // Names are compared without letter case, so "MEDIA" and "Copies" from a dialog are withheld
    // as well.
    return owned.contains(name, Qt::CaseInsensitive);
}

std::optional<CupsOption> parseCupsOption(const QString &text)
{
    const qsizetype eq = text.indexOf(u'=');
    // eq <= 0 rejects both a text with no '=' and one that starts with it, such as "=3".
    if (eq <= 0)
        return std::nullopt;
    const QString name = text.left(eq).trimmed();
    // The value is kept as written, untrimmed and possibly empty. "PrintDensity=3Medium" gives
    // (PrintDensity, 3Medium); "Print Density=3" gives nullopt.
    if (name.isEmpty() || name.contains(u' '))
        return std::nullopt;
    return CupsOption{name, text.mid(eq + 1)};
}

PrinterSettings PrinterSettings::of(const QPrinter &printer)
{
    PrinterSettings s;
    s.duplex = printer.duplex();
    s.colorMode = printer.colorMode();
    s.resolution = printer.resolution();
    s.paperSource = printer.paperSource();
    // Only a native-format printer has the CUPS engine that holds these options; a printer set to
    // PDF output keeps none.
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printEngine()) {
        const QStringList flat = printer.printEngine()->property(CupsOptionsKey).toStringList();
        // Pairs are read two at a time, and a lone trailing name is ignored. "sides" is dropped
        // because the duplex field carries it and jobOptions derives it again.
        for (qsizetype i = 0; i + 1 < flat.size(); i += 2)
            if (!isRunOwnedOption(flat[i]) && flat[i] != u"sides")
                s.options.append({flat[i], flat[i + 1]});
    }
    return s;
}

void PrinterSettings::applyTo(QPrinter &printer) const
{
    printer.setDuplex(duplex);
    printer.setColorMode(colorMode);
    // A resolution of 0 leaves the printer's own setting.
    if (resolution > 0)
        printer.setResolution(resolution);
    printer.setPaperSource(paperSource);
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printEngine()) {
        QStringList flat;
        for (const CupsOption &o : options)
            flat << o.first << o.second;
        // The list replaces the engine's whole option list.
        printer.printEngine()->setProperty(CupsOptionsKey, flat);
    }
}

QueueMedia queueMedia(const QString &queue)
{
    // The PPD API is deprecated in CUPS 2 but is still how a queue's driver tells its media.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const char *path = cupsGetPPD(queue.toLocal8Bit().constData());
#pragma GCC diagnostic pop
    // A null path means the queue gives no PPD, and the result is an empty media list.
    if (!path)
        return {};
    const QString file = QString::fromLocal8Bit(path);
    QFile ppd(file);
    QueueMedia media;
    // An unreadable file leaves the media empty; the copy is removed either way.
    if (ppd.open(QIODevice::ReadOnly))
        media = parsePpdMedia(ppd.readAll());
    ppd.close();
    QFile::remove(file); // a copy the library made for us
    return media;
}

PrinterSheetSink::PrinterSheetSink(QString printerName, std::optional<PrinterSettings> settings,
                                   QueueJobChoice choice)
    : mName(std::move(printerName)), mSettings(std::move(settings)), mChoice(std::move(choice))
{
}

PrinterSheetSink::~PrinterSheetSink()
{
    cancelJob();
}

Status PrinterSheetSink::beginJob(const SheetJob &job)
{
    if (installedPrinterNames().isEmpty())
        return Error(noPrinterMessage());
    if (QPrinterInfo::printerInfo(mName).isNull())
        return Error(invalidPrinterMessage(), mName);
    if (job.pageWidth <= 0.0 || job.pageHeight <= 0.0)
        return Error(PrinterSheetSink::tr("the sheet has no page size"), mName);
    // The sheet's size is in inches; multiplying by 25.4 gives millimetres, so a 4 by 6 inch sheet
    // is checked as 101.6 by 152.4 mm.
    const double width = job.pageWidth * 25.4;
    const double height = job.pageHeight * 25.4;
    const QueueMedia media = queueMedia(mName);
    // The mismatch check runs before any file is made, so a refused job leaves nothing behind;
    // force skips the check.
    if (!mChoice.force) {
        if (const QString plain = paperMismatch(media, width, height); !plain.isEmpty()) {
            Error e(plain, mName);
            e.korean = paperMismatchKorean(media, width, height);
            return e;
        }
    }
    // Without a named media, the page size and the feed direction pick one. A named media must be
    // in the queue's list, or the job fails here.
    if (mChoice.media.isEmpty()) {
        mMedia = chooseMedia(media, width, height, mChoice.feed);
    } else if (const auto named = namedMedia(media, mChoice.media, width, height)) {
        mMedia = *named;
    } else {
        return Error(PrinterSheetSink::tr("the printer has no media named %1").arg(mChoice.media), mName);
    }
    mLabelPrinter = media.isLabelPrinter();
    // A copy count below 1 counts as one.
    mCopies = qMax(1, job.copies);
    mTitle = job.title;

    // Each beginJob makes a fresh folder, replacing any folder a previous job left.
    mDir = std::make_unique<QTemporaryDir>();
    if (!mDir->isValid())
        return Error(PrinterSheetSink::tr("cannot make a temporary folder for the job"), mName);
    mPdf = std::make_unique<PdfSheetSink>(mDir->filePath(QStringLiteral("job.pdf")));
    // The pages are the stock as it runs: width across the head, length along the feed.
    SheetJob page = job;
    // The PDF page is the media and not the design: 101.6 mm across the head gives a 4 inch page
    // width.
    page.pageWidth = mMedia.width / 25.4;
    page.pageHeight = mMedia.length / 25.4;
    // landscape is cleared because any turning is done by the painter in beginSheet, not by the
    // page.
    page.landscape = false;
    if (Status s = mPdf->beginJob(page); !s)
        return s;
    // beginSheet shifts the drawing by this amount before the quarter turn. Example: 101.6 mm is 4
    // inches, which gives 4 × Resolution pixels.
    mTurnWidthPx = mMedia.width / 25.4 * PdfSheetSink::Resolution;
    return {};
}

Result<QPainter *> PrinterSheetSink::beginSheet()
{
    // Without a started job there is no PDF to draw on.
    if (!mPdf)
        return Error(printerConnectionMessage(), mName);
    Result<QPainter *> painter = mPdf->beginSheet();
    if (painter && mMedia.turned) {
        // The design's width runs along the feed: its left edge at the top of the stock.
        painter.value()->translate(mTurnWidthPx, 0.0);
        // Translating and then rotating maps a design point (x, y) to (W − y, x), where W is
        // mTurnWidthPx. Design x then runs down the stock, and design y runs leftward from its
        // right edge.
        painter.value()->rotate(90.0);
    }
    return painter;
}

Status PrinterSheetSink::endSheet()
{
    if (!mPdf)
        return Error(printerConnectionMessage(), mName);
    return mPdf->endSheet();
}

QList<CupsOption> PrinterSheetSink::jobOptions() const
{
    QList<CupsOption> options;
    if (mSettings) {
        // Run-owned options are filtered again here, because the settings may have been built
        // without of().
        for (const CupsOption &o : mSettings->options)
            if (!isRunOwnedOption(o.first))
                options.append(o);
        // DuplexAuto is sent as long-edge, the same as DuplexLongSide.
        if (mSettings->duplex == QPrinter::DuplexLongSide || mSettings->duplex == QPrinter::DuplexAuto)
            options.append({QStringLiteral("sides"), QStringLiteral("two-sided-long-edge")});
        else if (mSettings->duplex == QPrinter::DuplexShortSide)
            options.append({QStringLiteral("sides"), QStringLiteral("two-sided-short-edge")});
    }
    // Thermal label printers print black only; their drivers take a colour raster for an empty
    // page (the LabelWriter driver prints nothing of it).
    const bool colourChosen = std::any_of(options.cbegin(), options.cend(), [](const CupsOption &o) {
        return o.first.compare(u"print-color-mode", Qt::CaseInsensitive) == 0
            || o.first.compare(u"ColorModel", Qt::CaseInsensitive) == 0;
    });
    // Label printers always get monochrome, and other queues only when gray was chosen. In both
    // cases an explicit colour option in the driver list takes precedence.
    const bool gray = mLabelPrinter || (mSettings && mSettings->colorMode == QPrinter::GrayScale);
    if (gray && !colourChosen)
        options.append({QStringLiteral("print-color-mode"), QStringLiteral("monochrome")});
    // media and copies come after the driver's options. copies is never sent for a label printer,
    // because its copies are already composed as pages.
    options.append({QStringLiteral("media"), mMedia.name});
    if (mCopies > 1 && printsCopies())
        options.append({QStringLiteral("copies"), QString::number(mCopies)});
    return options;
}

Status PrinterSheetSink::endJob()
{
    // Without a PDF (no beginJob, or after cancelJob or a completed endJob) there is nothing to
    // submit, and the result is success.
    if (!mPdf)
        return {};
    // The PDF is closed and released before submission, so job.pdf is complete on disk.
    Status written = mPdf->endJob();
    mPdf.reset();
    if (!written) {
        mDir.reset();
        return written;
    }
    cups_option_t *options = nullptr;
    int count = 0;
    const QList<CupsOption> list = jobOptions();
    // cupsAddOption returns the new count and may move the array, so both the count and the
    // pointer are passed back on each call.
    for (const CupsOption &o : list)
        count = cupsAddOption(o.first.toUtf8().constData(), o.second.toUtf8().constData(), count,
                              &options);
    const QByteArray file = QFile::encodeName(mDir->filePath(QStringLiteral("job.pdf")));
    // Only the text before the first '/' names the queue: "Office/draft" is submitted to "Office".
    const int id = cupsPrintFile(mName.section(u'/', 0, 0).toLocal8Bit().constData(),
                                 file.constData(), mTitle.toUtf8().constData(), count, options);
    // The options and the folder are released whatever the result, so a refused job leaves no file
    // behind.
    cupsFreeOptions(count, options);
    mDir.reset();
    // cupsPrintFile returns 0 when the job was not accepted.
    if (id == 0) {
        Error e(printerConnectionMessage(), mName);
        return e;
    }
    return {};
}

void PrinterSheetSink::cancelJob()
{
    // This may run more than once; after the first call both pointers are empty.
    if (mPdf) {
        mPdf->cancelJob();
        mPdf.reset();
    }
    mDir.reset();
}

DeviceMetrics PrinterSheetSink::metrics() const
{
    // The metrics are empty before beginJob and after the job ends.
    return mPdf ? mPdf->metrics() : DeviceMetrics{};
}

} // namespace quill
