// quilllabel-cli printers: the installed queues with driver, port and status.
#include "PrintCommands.h"

#include "CliApp.h"
#include "CliOutput.h"
#include "PrinterStatus.h"

namespace quill::cli {

int printersCommand(const QStringList &args)
{
    // The command takes no arguments; any argument at all prints the usage line and exits with
    // ExitUsage.
    if (!args.isEmpty()) {
        err() << usageLine(QStringLiteral("quilllabel-cli printers")) << '\n';
        return ExitUsage;
    }
    Result<QList<PrinterStatusRecord>> printers = installedPrinters();
    if (!printers) {
        err() << "quilllabel-cli printers: " << said(printers.error()) << '\n';
        return ExitFailure;
    }
    // One line per queue with four tab-separated fields and no header line; an empty list prints
    // nothing and still exits ExitOk.
    for (const PrinterStatusRecord &p : printers.value())
        out() << p.name << '\t' << p.driverName << '\t' << p.portName << '\t' << p.statusText
              << '\n';
    return ExitOk;
}

} // namespace quill::cli
