// Composed sheets sent to a print queue: written as PDF pages of the media's size and
// submitted to CUPS with the media, copies and driver options named.
#pragma once

#include "printing/QueueMedia.h"
#include "printing/SheetSink.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QPrinter>

#include <memory>
#include <optional>

class QTemporaryDir;

namespace quill {

class PdfSheetSink;

// A CUPS job option: a PPD option (PrintDensity=3Medium) or an IPP attribute (sides=...).
using CupsOption = QPair<QString, QString>;

// What the printer's properties dialog chose for a queue. Paper size, orientation and copies
// are not part of it: a run always takes those from the sheet specification and the print
// settings, whatever the dialog showed.
struct PrinterSettings {
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    int resolution = 0; // dots per inch; 0 keeps the queue's own
    QPrinter::PaperSource paperSource = QPrinter::Auto;
    // The driver's options (density, cutting, media type...) as the dialog's properties page
    // set them; the paper, orientation, copies and page choices are left out (the run sets
    // those).
    QList<CupsOption> options;
    // The user was told the document's paper does not fit the queue's media and printed anyway.
    bool paperConfirmed = false;

    // The choices a printer carries after its properties dialog was accepted.
    static PrinterSettings of(const QPrinter &printer);
    void applyTo(QPrinter &printer) const;

    bool operator==(const PrinterSettings &) const = default;
};

// Whether an option is the run's own (media, orientation, copies, page layout) rather than a
// driver choice the user may pass on.
bool isRunOwnedOption(const QString &name);
// Parses NAME=VALUE; nullopt for a missing name or '='.
std::optional<CupsOption> parseCupsOption(const QString &text);

// The media a queue offers, read from its PPD through the scheduler; an empty list when the
// queue has no PPD (driverless, raw) or the scheduler does not give it.
QueueMedia queueMedia(const QString &queue);

// How the job goes out, beyond the dialog's settings.
struct QueueJobChoice {
    QString media; // a PPD media name the user chose; empty: the one of the page's size
    bool force = false; // send even when the page does not fit the queue's media
    FeedDirection feed = FeedDirection::Auto; // how the label lies on the roll, without a named media
};

// One run is one job on the queue, each sheet a page; every sheet is repeated copies times one
// after another (not collated): by the queue for office printers, as pages for label printers. The page is the sheet's size as designed, sent as
// the stock runs through the printer: a listed media of that size by its own name (drawn
// turned when the stock runs the other way), else a custom size.
class PrinterSheetSink : public SheetSink {
    Q_DECLARE_TR_FUNCTIONS(PrinterSheetSink)

public:
    // Without settings the queue's defaults apply.
    explicit PrinterSheetSink(QString printerName, std::optional<PrinterSettings> settings = {},
                              QueueJobChoice choice = {});
    ~PrinterSheetSink() override;

    // Fails with the no-printer message when no queue is installed, with "Printer name is
    // invalid." when there is no such queue, and before anything is spooled when the page
    // does not fit the queue's media (unless forced) or the chosen media is not the queue's.
    Status beginJob(const SheetJob &job) override;
    Result<QPainter *> beginSheet() override;
    Status endSheet() override;
    // Submits the pages; fails with the printer connection message when CUPS refuses the job.
    Status endJob() override;
    void cancelJob() override;
    DeviceMetrics metrics() const override;
    // Office queues repeat the sheets themselves. A label printer's driver may take the copies
    // and print each label once (the LabelWriter's does): its copies are composed as pages.
    bool printsCopies() const override { return !mLabelPrinter; }

    // The media of the job (valid after beginJob).
    const MediaChoice &media() const { return mMedia; }
    // Every option the job is submitted with, in order (valid after beginJob).
    QList<CupsOption> jobOptions() const;

private:
    QString mName;
    std::optional<PrinterSettings> mSettings;
    QueueJobChoice mChoice;
    MediaChoice mMedia;
    bool mLabelPrinter = false;
    int mCopies = 1;
    QString mTitle;
    double mTurnWidthPx = 0.0; // the media's width in device pixels when drawing turned
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<PdfSheetSink> mPdf;
};

} // namespace quill
