/*
 * Builds the production PrintServices, where each callback goes to the real system: the installed
 * queues, Qt message boxes, file dialogs and QPrintDialog. Queue media and the per-queue choices
 * saved in the user settings feed the margin checks and the sink. The setup dialog writes the
 * driver options it ends with back to those settings, so makeSink can use them in a later session
 * when no setup was made in the current one.
 */
#include "PrintServices.h"

#include "PrinterList.h"
#include "PrinterSheetSink.h"
#include "printing/QueueMedia.h"
#include "printing/QueueSettings.h"
#include "session/QuillSettings.h"

#include <QSettings>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

namespace quill {

namespace {

// Opens QPrintDialog on a high-resolution QPrinter for the named queue (a default one when the
// name matches no queue) with the last settings applied; a cancel or an empty printer name gives
// nothing.
std::optional<PrinterChoice> setupDialog(
    QWidget *parent, const QString &printer, const std::optional<PrinterSettings> &settings)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    QPrinter device = info.isNull() ? QPrinter(QPrinter::HighResolution)
                                    : QPrinter(info, QPrinter::HighResolution);
    if (settings)
        settings->applyTo(device);
    QPrintDialog dialog(&device, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted || device.printerName().isEmpty())
        return std::nullopt;
    PrinterChoice choice {device.printerName(), PrinterSettings::of(device)};
    // The driver options stay with the queue for the next session and the command line.
    QStringList options;
    // Each option pair is stored as "key=value" text, which makeSink parses back with
    // parseCupsOption.
    for (const CupsOption &o : choice.settings.options)
        options << o.first + u'=' + o.second;
    writeQueueOptions(*openUserSettings(), choice.name, options);
    return choice;
}

} // namespace

// Every member of PrintServices is set here, so callers that test a callback for emptiness find it
// present.
PrintServices PrintServices::system()
{
    PrintServices s;
    s.printerNames = [] { return installedPrinterNames(); };
    s.defaultPrinter = [] { return QPrinterInfo::defaultPrinterName(); };
    s.queryStatus = [](const QString &name) { return queryPrinterStatus(name); };
    s.printerSetup = setupDialog;
    s.showMessage = [](QWidget *parent, const QString &text) {
        QMessageBox::warning(parent, QCoreApplication::applicationName(), text);
    };
    // Uses the caller's caption, where showMessage and confirm use the application name.
    s.askYesNo = [](QWidget *parent, const QString &caption, const QString &text) {
        return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
    };
    s.confirm = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
    s.openFile = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    s.execDialog = [](QDialog &dialog) { return dialog.exec() == QDialog::Accepted; };
    s.isLabelPrinter = [](const QString &printer) { return queueMedia(printer).isLabelPrinter(); };
    s.mediaOfQueue = [](const QString &printer) { return queueMedia(printer); };
    s.paperMismatch = [](const QString &printer, double widthMm, double heightMm) {
        return paperMismatchKorean(queueMedia(printer), widthMm, heightMm);
    };
    s.unprintableMargins = [](const QString &printer, double widthMm,
                              double heightMm) -> std::optional<QMarginsF> {
        const QueueMedia media = queueMedia(printer);
        // Non-label queues return nothing before the saved feed direction is read.
        if (!media.isLabelPrinter())
            return std::nullopt;
        // The way the print dialog saved for the queue decides which edges run where.
        const FeedDirection feed = readQueueChoices(*openUserSettings(), printer).feed;
        return chooseMedia(media, widthMm, heightMm, feed).unprintableOnPage();
    };
    s.makeSink = [](const QString &printer,
                     const std::optional<PrinterSettings> &settings) -> std::unique_ptr<SheetSink> {
        // Without a setup this session, the driver options saved for the queue.
        std::optional<PrinterSettings> used = settings;
        const QueueChoices saved = readQueueChoices(*openUserSettings(), printer);
        // The saved options fill in only when this session's settings are missing or carry no
        // options; a setup that set options wins outright and the two lists are not merged.
        // Example: no setup and saved "a=1", "b=2" give fresh PrinterSettings with those two
        // options; settings with empty options keep their other fields and gain the saved ones.
        // Texts parseCupsOption rejects are skipped.
        if (!used || used->options.isEmpty()) {
            if (!saved.options.isEmpty()) {
                if (!used)
                    used = PrinterSettings{};
                for (const QString &text : saved.options)
                    if (const std::optional<CupsOption> option = parseCupsOption(text))
                        used->options.append(*option);
            }
        }
        // The force flag comes only from this session's settings; saved options alone leave it
        // false.
        const bool force = settings && settings->paperConfirmed;
        return std::make_unique<PrinterSheetSink>(printer, used, QueueJobChoice{{}, force, saved.feed});
    };
    s.pdfSavePath = [](QWidget *parent, const QString &proposed) {
        // The caller asks before replacing a file, in its own words.
        const QString title = QCoreApplication::translate("quill::PrintServices", "PDF로 저장");
        // DontConfirmOverwrite keeps the file dialog from asking about replacing, so the user is
        // asked once, by the caller.
        return QFileDialog::getSaveFileName(parent, title, proposed,
                                            QStringLiteral("PDF (*.pdf)"), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    return s;
}

} // namespace quill
