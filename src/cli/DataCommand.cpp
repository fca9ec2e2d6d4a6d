// quilllabel-cli data: lists, shows and converts data lists (tables, show, convert).
#include "CliApp.h"
#include "CliOutput.h"
#include "Commands.h"
#include "DataCommands.h"

#include "datalists/ServerListUrl.h"

#include <QFileInfo>

namespace quill::cli {

// Splits at the last colon: "people.xlsx:Sheet1" gives path "people.xlsx" and table "Sheet1". With
// no colon, or only a leading one (":x", colon at 0), the whole argument is the path and the table
// is empty, as it also is for an existing file or a server list URL.
ListReference parseListReference(const QString &argument)
{
    const qsizetype colon = argument.lastIndexOf(u':');
    // A server's URL names its table itself.
    if (colon <= 0 || QFileInfo::exists(argument) || isServerListUrl(argument))
        return {argument, {}};
    return {argument.left(colon), argument.mid(colon + 1)};
}

// Qt::endl flushes, so the error is visible even if the caller exits at once.
int dataFailure(const QString &message)
{
    err() << "quilllabel-cli data: " << message << Qt::endl;
    return ExitFailure;
}

// Each warning goes to standard error as its own line prefixed with the command and the path; the
// flush puts them ahead of any output that follows.
void dataWarnings(const QString &path, const DataTable &table)
{
    for (const QString &warning : table.warnings)
        err() << "quilllabel-cli data: " << path << ": " << warningText(warning) << "\n";
    err().flush();
}

// Prints the message and then the synopses of all data subcommands with their notes on standard
// error, whichever subcommand failed, and returns ExitUsage.
int dataUsage(const QString &message)
{
    err() << "quilllabel-cli data: " << message << "\n"
          << Cli::tr("Usage:") << " quilllabel-cli data tables FILE\n"
          << "       quilllabel-cli data show FILE[:TABLE] [--where FIELD=TEXT] [--like FIELD=TEXT]"
             " [--order FIELD[:desc]] [--limit N]\n"
          << "       quilllabel-cli data convert IN[:TABLE] OUT[:TABLE] [--replace]\n"
          << Cli::tr("       (an existing .xlsx or .sqlite OUT gets the sheet or table added; an existing\n"
                     "       file, table or whole workbook is replaced only with --replace)")
          << "\n"
          << "       quilllabel-cli data edit LIST[:TABLE] [--set RECORD:FIELD=VALUE]..."
             " [--append VALUE,VALUE,...]... [--delete RECORD]...\n"
          << Cli::tr("  edit changes the list's own file in one write: records numbered from 1 as the list"
                     " shows them;\n  only the changed records are written, or nothing when a change is"
                     " refused.\n"
                     "  tables, show and edit read a text list as --encoding"
                     " auto|utf-8|cp949|utf-16|windows-1252|johab\n"
                     "  and --delimiter ,|;|tab|pipe|CHAR say (both told from the file when not given).\n"
                     "Lists: Paradox .db, dBase .dbf, Excel .xls/.xlsx, OpenDocument .ods, Access"
                     " .mdb/.accdb\n"
                     "(read only), text .csv/.txt and SQLite .sqlite files; lists on database servers by"
                     " URL in\n"
                     "place of FILE[:TABLE]: postgresql://USER@HOST[:PORT]/DB?table=T (or view=V, or"
                     " query=\n"
                     "URL-encoded SELECT; &write=on lets edit change a table with a primary key),"
                     " mysql://...,\n"
                     "odbc://DSN?table=T; the password from QUILL_DB_PASSWORD or the file"
                     " QUILL_DB_PASSWORD_FILE.")
          << Qt::endl;
    return ExitUsage;
}

int runData(const QStringList &args)
{
    if (args.isEmpty())
        return dataUsage(Cli::tr("a subcommand is needed"));
    const QString sub = args.first();
    const QStringList rest = args.mid(1);
    // --help or -h anywhere after the subcommand word prints the usage and succeeds before the
    // subcommand parses anything, even when the subcommand word is unknown.
    if (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"))) {
        dataUsage(QStringLiteral("data ") + sub);
        return ExitOk;
    }
    if (sub == u"tables")
        return runDataTables(rest);
    if (sub == u"show")
        return runDataShow(rest);
    if (sub == u"convert")
        return runDataConvert(rest);
    if (sub == u"edit")
        return runDataEdit(rest);
    // The help forms are checked only after the real subcommands, as the subcommand word itself.
    if (sub == u"--help" || sub == u"-h" || sub == u"help") {
        dataUsage(Cli::tr("data lists: tables, show, convert, edit"));
        return ExitOk;
    }
    // Any other word is a usage error naming it.
    return dataUsage(Cli::tr("unknown subcommand %1").arg(sub));
}

} // namespace quill::cli
