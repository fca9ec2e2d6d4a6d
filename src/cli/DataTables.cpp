// quilllabel-cli data tables FILE: the tables or sheets of a data list file, one per line.
#include "CliApp.h"
#include "CliOutput.h"
#include "DataCommands.h"
#include "TextListOptions.h"

#include "datalists/DataListFile.h"

namespace quill::cli {

int runDataTables(const QStringList &args)
{
    QString file;
    TextReadOptions text;
    for (int i = 0; i < args.size(); ++i) {
        QString problem;
        // An option is taken only when a value follows it; takeTextListOption consumes the pair
        // and fills problem when the value is malformed, which then becomes the usage message.
        if (i + 1 < args.size() && takeTextListOption(args.at(i), args.at(i + 1), &text, &problem)) {
            if (!problem.isEmpty())
                return dataUsage(problem);
            // Skips the value just taken.
            ++i;
        } else if (file.isEmpty() && !args.at(i).startsWith(u"--")) {
            file = args.at(i);
        } else {
            // A second file, or any unknown "--" option, is refused.
            return dataUsage(Cli::tr("tables takes one FILE"));
        }
    }
    if (file.isEmpty())
        return dataUsage(Cli::tr("tables takes one FILE"));
    // The text read options are set for this file before its tables are listed.
    applyTextListOptions(file, text);
    auto tables = dataListTables(file);
    if (!tables)
        return dataFailure(said(tables.error()));
    for (const QString &name : tables.value())
        out() << name << '\n';
    out().flush();
    return ExitOk;
}

} // namespace quill::cli
