// What the print dialogs and the preview ask of the system, replaceable so tests run without
// printers, message boxes or modal loops.
#pragma once

#include "PrinterSheetSink.h"
#include "PrinterStatus.h"
#include "printing/SheetSink.h"

#include <QString>
#include <QStringList>

#include <QMarginsF>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace quill {

// What a printer's setup dialog ended with: the printer chosen in it and what was set for it.
struct PrinterChoice {
    QString name;
    PrinterSettings settings;
};

struct PrintServices {
    // Installed printers, the default first.
    std::function<QStringList()> printerNames;
    // The system's default printer; empty when there is none.
    std::function<QString()> defaultPrinter;
    // Driver, port and status of a printer, or the message of the failed query.
    std::function<Result<PrinterStatusRecord>(const QString &name)> queryStatus;
    // The setup dialog of a printer, opened on the settings last made for it (none: its own
    // defaults); returns the printer chosen in it (the same one or another) with its settings,
    // nothing when cancelled.
    std::function<std::optional<PrinterChoice>(
        QWidget *parent, const QString &printer, const std::optional<PrinterSettings> &settings)>
        printerSetup;
    std::function<void(QWidget *parent, const QString &text)> showMessage;
    std::function<bool(QWidget *parent, const QString &caption, const QString &text)> askYesNo;
    // A yes/no question whose default answer is No (Enter and Escape answer No); true for Yes.
    std::function<bool(QWidget *parent, const QString &text)> confirm;
    // The Korean warning for a page of W x H mm that does not fit the queue's media (an A4 sheet
    // to a roll printer); empty when it fits or cannot be told.
    std::function<QString(const QString &printer, double widthMm, double heightMm)> paperMismatch;
    // What a label printer leaves unprinted of a page of W x H mm (mm from each edge of the page
    // as designed, from its PPD); nothing for office printers or when it cannot be told.
    std::function<std::optional<QMarginsF>(const QString &printer, double widthMm, double heightMm)>
        unprintableMargins;
    // The media a queue's PPD lists (empty without one); unset: none is known.
    std::function<QueueMedia(const QString &printer)> mediaOfQueue;
    // Whether a queue is a label printer (its offsets start at none, a sheet printer's at its
    // usual shift); unset: a sheet printer.
    std::function<bool(const QString &printer)> isLabelPrinter;
    // Opens a file written (a PDF) with the desktop's viewer for it; false when the desktop
    // has no program for it (no PDF viewer installed).
    std::function<bool(const QString &path)> openFile;
    // Runs a modal dialog; true when it was accepted.
    std::function<bool(QDialog &dialog)> execDialog;
    // The device a print run goes to: the printer with the settings its setup dialog made, or
    // its own defaults when there are none.
    std::function<std::unique_ptr<SheetSink>(
        const QString &printer, const std::optional<PrinterSettings> &settings)>
        makeSink;
    // The PDF file to write, the save dialog opened on proposed; empty when the user cancelled.
    // Replacing a file is asked afterwards, by the caller.
    std::function<QString(QWidget *parent, const QString &proposed)> pdfSavePath;

    // The real thing: CUPS queues, message boxes, QPrinter output.
    static PrintServices system();
};

} // namespace quill
