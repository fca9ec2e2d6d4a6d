// quilllabel-cli data show: a data list as CSV (UTF-8, header line), optionally filtered,
// sorted and limited.
#include "CliApp.h"
#include "CliOutput.h"
#include "DataCommands.h"
#include "TextListOptions.h"

#include "datalists/DataListFile.h"
#include "datalists/SqlEngine.h"
#include "datalists/ListStream.h"
#include "datalists/ListWriteBack.h"

namespace quill::cli {
namespace {

QString csvValue(const QString &value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool splitPair(const QString &text, QPair<QString, QString> *pair)
{
    const qsizetype eq = text.indexOf(u'=');
    if (eq <= 0)
        return false;
    *pair = {text.left(eq), text.mid(eq + 1)};
    return true;
}

// Fills query from the options; returns an empty string or the usage problem.
QString parseOptions(const QStringList &args, QString *list, DataQuery *query, TextReadOptions *text)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (!a.startsWith(QStringLiteral("--"))) {
            if (!list->isEmpty())
                return Cli::tr("show takes one FILE");
            *list = a;
            continue;
        }
        if (i + 1 >= args.size())
            return Cli::tr("%1 needs a value").arg(a);
        const QString value = args.at(++i);
        QPair<QString, QString> pair;
        QString problem;
        if (takeTextListOption(a, value, text, &problem)) {
            if (!problem.isEmpty())
                return problem;
        } else if (a == u"--where" && splitPair(value, &pair)) {
            query->equals.append(pair);
        } else if (a == u"--like" && splitPair(value, &pair)) {
            query->likes.append(pair);
        } else if (a == u"--order" && !value.isEmpty()) {
            query->descending = value.endsWith(QStringLiteral(":desc"), Qt::CaseInsensitive);
            query->orderBy = query->descending ? value.chopped(5) : value;
            if (query->orderBy.endsWith(QStringLiteral(":asc"), Qt::CaseInsensitive))
                query->orderBy.chop(4);
        } else if (a == u"--limit") {
            bool ok = false;
            query->limit = value.toInt(&ok);
            if (!ok || query->limit < 0)
                return Cli::tr("--limit needs a number");
        } else {
            return Cli::tr("bad option %1 %2").arg(a, value);
        }
    }
    return list->isEmpty() ? Cli::tr("show needs a FILE") : QString();
}

// The warnings and the read-only notice of a list as read, on stderr.
void listNotices(const ListReference &ref, const DataTable &read)
{
    dataWarnings(ref.path, read);
    // The data list manager opens such a list read only; say so here too, and why.
    if (const WriteBackVerdict verdict = listWriteBackVerdict(ref.path, ref.table, read); !verdict.writable())
        err() << "quilllabel-cli data: " << ref.path << ": " << (inKorean() ? verdict.korean : verdict.plain) << Qt::endl;
}

void printRecord(QStringList *line, const QStringList &values)
{
    line->clear();
    for (const QString &value : values)
        line->append(csvValue(value));
    out() << line->join(u',') << '\n';
}

// Shows a list record by record as it is read, holding none: a table of a million rows
// prints in the memory of one.
int showStreamed(const ListReference &ref, qsizetype limit)
{
    QStringList line;
    const Status s = streamDataList(
        ref.path, ref.table, limit,
        [&](const DataTable &header) {
            listNotices(ref, header);
            QStringList names;
            for (const DataField &f : header.fields)
                names.append(f.name);
            printRecord(&line, names);
        },
        [&](const QStringList &values) {
            printRecord(&line, values);
            return true;
        });
    out().flush();
    if (!s)
        return dataFailure(said(s.error()));
    return ExitOk;
}

} // namespace

int runDataShow(const QStringList &args)
{
    QString list;
    DataQuery query;
    TextReadOptions text;
    if (const QString problem = parseOptions(args, &list, &query, &text); !problem.isEmpty())
        return dataUsage(problem);
    applyTextListOptions(list, text);
    const ListReference ref = parseListReference(list);
    // Without a filter or an order, --limit N needs only the first N records: the read stops
    // there (a list whose view never ends is shown all the same).
    const bool firstRowsOnly = query.equals.isEmpty() && query.likes.isEmpty() && query.orderBy.isEmpty();
    // A SQLite table or a text list is shown as it is read. A text list is checked whole before
    // its first record is shown, so its first few records (--limit) are read as a table instead.
    if (firstRowsOnly && listStreams(ref.path)
        && (query.limit < 0 || dataListFormat(ref.path) == DataListFormat::Sqlite))
        return showStreamed(ref, query.limit);
    auto table = readDataList(ref.path, ref.table, firstRowsOnly ? query.limit : -1);
    if (!table)
        return dataFailure(said(table.error()));
    listNotices(ref, table.value());
    // The query engine holds at most MaxEngineFields columns; a wider list (a sheet may have
    // 16,384) is shown as read, and only a search or an order needs the engine.
    const bool wide = table.value().fields.size() > MaxEngineFields;
    if (wide && !firstRowsOnly)
        return dataFailure(ref.path + QStringLiteral(": ")
                           + Cli::tr("the list has %1 fields; --where, --like and --order work on lists "
                                     "of at most %2")
                                 .arg(table.value().fields.size())
                                 .arg(MaxEngineFields));
    SqlTable engine;
    Result<DataTable> result = table.value();
    if (!wide) {
        if (Status s = engine.load(table.value()); !s)
            return dataFailure(ref.path + QStringLiteral(": ") + said(s.error()));
        result = engine.select(query);
    } else if (query.limit >= 0 && query.limit < result.value().rowCount()) {
        result.value().rows.resize(query.limit);
    }
    if (!result)
        return dataFailure(ref.path + QStringLiteral(": ") + said(result.error()));
    const DataTable &t = result.value();
    QStringList line, values;
    for (const DataField &f : t.fields)
        values.append(f.name);
    printRecord(&line, values);
    for (int r = 0; r < t.rowCount(); ++r) {
        values.clear();
        for (int c = 0; c < t.columnCount(); ++c)
            values.append(t.text(r, c));
        printRecord(&line, values);
    }
    out().flush();
    return ExitOk;
}

} // namespace quill::cli
