/*
 * Reports the state of CUPS print queues as the print dialogs and the command-line tool show it:
 * each destination's options give a record with the name, the make and model, the device URI and a
 * status text. cupsStatusValue folds the printer state and its state-reason keywords into
 * PrinterStatusBit flags, and printerStatusText names a value found in its table. CupsDests
 * fetches the server's destinations once for each query and frees them when it goes out of scope.
 * The three message functions give the translated texts that the sheet sinks also use.
 */
#include "PrinterStatus.h"

#include "PrinterList.h"

#include <QCoreApplication>

#include <cups/cups.h>

namespace quill {

namespace {

// The texts of the printer queues, shown by the print dialogs and the command-line tool alike:
// English in the sources as the rest of this library, Korean in translations/quill_cli_ko.ts.
struct PrinterTexts {
    // This gives tr() the context PrinterTexts, under which the translation file holds these
    // texts.
    Q_DECLARE_TR_FUNCTIONS(PrinterTexts)
};

struct StatusName {
    quint32 value;
    const char *name;
};

// There is one entry per single bit, and printerStatusText matches a value against these entries
// exactly.
constexpr StatusName kStatusNames[] = {
    {0x1, "PAUSED"},          {0x2, "ERROR"},           {0x4, "PENDING_DELETION"},
    {0x8, "PAPER_JAM"},       {0x10, "PAPER_OUT"},      {0x20, "MANUAL_FEED"},
    {0x40, "PAPER_PROBLEM"},  {0x80, "OFFLINE"},        {0x100, "IO_ACTIVE"},
    {0x200, "BUSY"},          {0x400, "PRINTING"},      {0x800, "OUTPUT_BIN_FULL"},
    {0x1000, "NOT_AVAILABLE"}, {0x2000, "WAITING"},      {0x4000, "PROCESSING"},
    {0x8000, "INITIALIZING"}, {0x10000, "WARMING_UP"},  {0x20000, "TONER_LOW"},
    {0x40000, "NO_TONER"},    {0x80000, "PAGE_PUNT"},   {0x100000, "USER_INTERVENTION"},
    {0x200000, "OUT_OF_MEMORY"}, {0x400000, "DOOR_OPEN"}, {0x800000, "SERVER_UNKNOWN"},
    {0x1000000, "POWER_SAVE"},
};

struct ReasonBit {
    const char *keyword;
    quint32 bit;
};

// The keywords are matched after the -report, -warning or -error suffix is cut off. Several
// keywords share a bit, so "toner-low" and "marker-supply-low" both give TonerLow.
constexpr ReasonBit kReasonBits[] = {
    {"paused", PrinterStatusBit::Paused},
    {"moving-to-paused", PrinterStatusBit::Paused},
    {"media-jam", PrinterStatusBit::PaperJam},
    {"media-empty", PrinterStatusBit::PaperOut},
    {"media-needed", PrinterStatusBit::PaperOut},
    {"input-tray-missing", PrinterStatusBit::PaperProblem},
    {"offline", PrinterStatusBit::Offline},
    {"shutdown", PrinterStatusBit::Offline},
    {"output-area-full", PrinterStatusBit::OutputBinFull},
    {"toner-low", PrinterStatusBit::TonerLow},
    {"marker-supply-low", PrinterStatusBit::TonerLow},
    {"toner-empty", PrinterStatusBit::NoToner},
    {"marker-supply-empty", PrinterStatusBit::NoToner},
    {"door-open", PrinterStatusBit::DoorOpen},
    {"cover-open", PrinterStatusBit::DoorOpen},
};

QString option(const cups_dest_t &dest, const char *name)
{
    // An absent option becomes an empty string here.
    return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

PrinterStatusRecord recordOf(const cups_dest_t &dest)
{
    PrinterStatusRecord record;
    record.name = QString::fromUtf8(dest.name);
    record.driverName = option(dest, "printer-make-and-model");
    record.portName = option(dest, "device-uri");
    const QStringList reasons = option(dest, "printer-state-reasons").split(u',', Qt::SkipEmptyParts);
    // A missing or non-numeric printer-state reads as 0, which sets no state bit.
    const int state = option(dest, "printer-state").toInt();
    record.statusText = printerStatusText(cupsStatusValue(state, reasons));
    return record;
}

// The destinations of the CUPS server, freed with the object.
class CupsDests {
public:
    // Copying is deleted because each object frees its own array in the destructor; a second owner
    // would free it twice.
    CupsDests() { mCount = cupsGetDests2(CUPS_HTTP_DEFAULT, &mDests); }
    ~CupsDests() { cupsFreeDests(mCount, mDests); }
    CupsDests(const CupsDests &) = delete;
    CupsDests &operator=(const CupsDests &) = delete;
    const cups_dest_t *find(const QString &name) const
    {
        // The result is null when no destination has that name, and it points into this object's
        // array, so it lives only as long as this object.
        return cupsGetDest(name.toUtf8().constData(), nullptr, mCount, mDests);
    }

private:
    cups_dest_t *mDests = nullptr;
    int mCount = 0;
};

} // namespace

QString printerStatusText(quint32 status)
{
    for (const StatusName &entry : kStatusNames) {
        // Only a value equal to one table entry gets a name, padded with spaces to 33 characters:
        // 0x8 gives "PRINTER_STATUS_PAPER_JAM" followed by 9 spaces. Zero and combinations such as
        // 0x408 fall through to Ready.
        if (entry.value == status)
            return (QStringLiteral("PRINTER_STATUS_") + QLatin1String(entry.name))
                .leftJustified(33, u' ');
    }
    return PrinterTexts::tr("Ready");
}

quint32 cupsStatusValue(int printerState, const QStringList &reasons)
{
    quint32 status = 0;
    // State 4 sets Printing and state 5 sets Paused; any other state adds no bit.
    if (printerState == 4)
        status |= PrinterStatusBit::Printing;
    else if (printerState == 5)
        status |= PrinterStatusBit::Paused;
    for (QString reason : reasons) {
        reason = reason.trimmed();
        // Whether the reason is an error is read before its suffix is cut off.
        const bool isError = reason.endsWith(QLatin1String("-error"));
        // At most one suffix is removed: "media-jam-error" becomes "media-jam" and gives PaperJam.
        for (const char *suffix : {"-report", "-warning", "-error"}) {
            if (reason.endsWith(QLatin1String(suffix))) {
                reason.chop(int(qstrlen(suffix)));
                break;
            }
        }
        bool known = false;
        for (const ReasonBit &entry : kReasonBits) {
            if (reason == QLatin1String(entry.keyword)) {
                status |= entry.bit;
                known = true;
            }
        }
        // Error is set only for -error reasons that matched no keyword. "fuser-error" gives Error,
        // "media-jam-error" gives only PaperJam, and an unknown -warning reason adds nothing.
        if (!known && isError)
            status |= PrinterStatusBit::Error;
    }
    return status;
}

QString noPrinterMessage()
{
    return PrinterTexts::tr("No printer driver is installed. Install a printer driver first.");
}

QString invalidPrinterMessage()
{
    return PrinterTexts::tr("Printer name is invalid.");
}

QString printerConnectionMessage()
{
    return PrinterTexts::tr("There is a problem with the printer connection. Check it again.");
}

Result<PrinterStatusRecord> queryPrinterStatus(const QString &name)
{
    CupsDests dests;
    const cups_dest_t *dest = dests.find(name);
    // An empty name gives the invalid-name error even when a destination matched.
    if (!dest || name.isEmpty())
        return Error(invalidPrinterMessage(), name);
    return recordOf(*dest);
}

Result<QList<PrinterStatusRecord>> installedPrinters()
{
    const QStringList names = installedPrinterNames();
    if (names.isEmpty())
        return Error(noPrinterMessage());
    CupsDests dests;
    QList<PrinterStatusRecord> records;
    // A name from installedPrinterNames that CUPS lists no destination for still gets a record,
    // with the Ready text and an empty driver and port.
    for (const QString &name : names) {
        if (const cups_dest_t *dest = dests.find(name)) {
            records << recordOf(*dest);
        } else {
            PrinterStatusRecord record;
            record.name = name;
            record.statusText = printerStatusText(0);
            records << record;
        }
    }
    return records;
}

} // namespace quill
