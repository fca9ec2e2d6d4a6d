/*
 * Entry of the command-line tool: run drops the program name (arguments[0]), answers version and
 * help itself, and otherwise hands the remaining arguments to the first entry of commands() whose
 * name equals the command word, returning that command's exit code.
 */
#include "CliApp.h"

#include "CliOutput.h"
#include "Commands.h"

namespace quill::cli {

int run(const QStringList &arguments)
{
    const QStringList args = arguments.mid(1);
    if (args.isEmpty()) {
        err() << usageText();
        return ExitUsage;
    }
    const QString command = args.first();
    if (command == u"--version" || command == u"version") {
        out() << "quilllabel-cli " << QStringLiteral(QUILL_VERSION) << Qt::endl;
        return ExitOk;
    }
    if (command == u"help" || command == u"--help" || command == u"-h") {
        out() << usageText();
        return ExitOk;
    }
    for (const Command &c : commands()) {
        if (command == QString::fromUtf16(c.name))
            return c.run(args.mid(1));
    }
    // An unknown command gets an error line followed by the full usage text on standard error.
    err() << "quilllabel-cli: " << Cli::tr("unknown command '%1'").arg(command) << "\n\n"
          << usageText();
    return ExitUsage;
}

} // namespace quill::cli
