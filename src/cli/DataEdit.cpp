// quilllabel-cli data edit: changes, adds and deletes records of a list through the same
// write-back as the data list manager, all in one write, with the same refusals.
#include "CliApp.h"
#include "CliOutput.h"
#include "Commands.h"
#include "DataCommands.h"
#include "TextListOptions.h"

#include "datalists/DataSet.h"
#include "datalists/FieldValue.h"
#include "datalists/TextFile.h"

#include <algorithm>

namespace quill::cli {
namespace {

// One --set: a record number counted from 1, a field name, and the value text as typed.
struct CellSet {
    int record = 0;
    QString field;
    QString value;
};

// Everything parsed from the command line; sets, appends and deletes keep the order in which they
// were given.
struct EditRequest {
    QString list;
    QList<CellSet> sets;
    QList<QStringList> appends;
    QList<int> deletes;
    TextReadOptions text;
};

// RECORD:FIELD=VALUE, records from 1.
bool parseSet(const QString &text, CellSet *set)
{
    // The first colon ends the record number, and the first '=' after it ends the field name, so
    // the value may itself contain ':' or '='. For example, "3:Name=A=B" gives record 3, field
    // "Name" and value "A=B". A missing colon, a colon at 0, a missing '=', a non-number, a record
    // of 0 or below, and an empty field ("3:=x") all fail.
    const qsizetype colon = text.indexOf(u':');
    const qsizetype eq = colon < 0 ? -1 : text.indexOf(u'=', colon);
    if (colon <= 0 || eq < 0)
        return false;
    bool ok = false;
    set->record = text.left(colon).toInt(&ok);
    set->field = text.mid(colon + 1, eq - colon - 1);
    set->value = text.mid(eq + 1);
    return ok && set->record > 0 && !set->field.isEmpty();
}

// Returns an empty string on success or the usage problem. A bare argument names the list and a
// second one is refused; each recognised option consumes the next argument as its value.
QString parseEditOptions(const QStringList &args, EditRequest *request)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool option = a == u"--set" || a == u"--append" || a == u"--delete" || a == u"--encoding"
                            || a == u"--delimiter";
        if (!option) {
            if (a.startsWith(u"--"))
                return Cli::tr("unknown option %1").arg(a);
            if (!request->list.isEmpty())
                return Cli::tr("one list at a time");
            request->list = a;
            continue;
        }
        if (i + 1 >= args.size())
            return Cli::tr("%1 needs a value").arg(a);
        const QString value = args.at(++i);
        // takeTextListOption is asked first and returns true for the options it owns (--encoding,
        // --delimiter), reporting a bad value through problem.
        if (QString problem; takeTextListOption(a, value, &request->text, &problem)) {
            if (!problem.isEmpty())
                return problem;
        } else if (a == u"--set") {
            CellSet set;
            if (!parseSet(value, &set))
                return Cli::tr("--set takes RECORD:FIELD=VALUE (records from 1): %1").arg(value);
            request->sets.append(set);
        } else if (a == u"--append") {
            // The value is read as one CSV line and only its first record is used; an empty value
            // appends a record with no values stored.
            const QList<QStringList> records = parseCsv(value);
            request->appends.append(records.isEmpty() ? QStringList() : records.first());
        } else {
            bool ok = false;
            const int record = value.toInt(&ok);
            if (!ok || record <= 0)
                return Cli::tr("--delete takes a record number from 1: %1").arg(value);
            request->deletes.append(record);
        }
    }
    if (request->list.isEmpty())
        return Cli::tr("a list is needed");
    // An edit that asks for no change is a usage error, so the file is never opened for nothing.
    if (request->sets.isEmpty() && request->appends.isEmpty() && request->deletes.isEmpty())
        return Cli::tr("nothing to change: give --set, --append or --delete");
    return {};
}

// Stores text into field of the dataset's current record as the field holds it.
QString storeValue(DataSet &data, const QString &field, const QString &text, const QString &where)
{
    // Looks the field up by name and converts the text with storedFieldValue according to the
    // field's type; a missing field or a text the type refuses becomes a message beginning with
    // where.
    auto index = data.fieldByName(field);
    if (!index)
        return where + QStringLiteral(": ") + Cli::tr("there is no field %1").arg(field);
    const DataField f = data.field(index.value());
    const std::optional<QVariant> value = storedFieldValue(f, text);
    if (!value)
        return where + QStringLiteral(": ")
               + Cli::tr("'%1' is not a value of field %2 (%3)").arg(text, f.name, fieldTypeName(f.type));
    data.setValue(f.name, *value);
    return {};
}

// Order matters: sets first, then deletes, then appends. count is taken before any change, so
// every record number refers to the list as it was read.
QString applyEdits(DataSet &data, const EditRequest &request)
{
    const int count = data.recordCount();
    for (const CellSet &set : request.sets) {
        if (set.record > count)
            return Cli::tr("record %1: the list has %2 records").arg(set.record).arg(count);
        data.setRecNo(set.record);
        const QString where = Cli::tr("record %1").arg(set.record);
        if (const QString problem = storeValue(data, set.field, set.value, where); !problem.isEmpty())
            return problem;
        data.post();
    }
    // Deleted from the last so that every number names the record as the list showed it.
    QList<int> deletes = request.deletes;
    // Largest first, with duplicates removed after sorting: "--delete 2 --delete 5 --delete 2"
    // deletes 5 and then 2, once each. Deleting 2 first would move record 5 to 4.
    std::sort(deletes.begin(), deletes.end(), std::greater<int>());
    deletes.erase(std::unique(deletes.begin(), deletes.end()), deletes.end());
    for (int record : deletes) {
        if (record > count)
            return Cli::tr("record %1: the list has %2 records").arg(record).arg(count);
        data.setRecNo(record);
        if (Status s = data.deleteRecord(); !s)
            return said(s.error());
    }
    for (const QStringList &values : request.appends) {
        // More values than fields is refused; fewer values leave the remaining fields of the new
        // record unset here.
        if (values.size() > data.fieldCount())
            return Cli::tr("--append: %1 values for %2 fields").arg(values.size()).arg(data.fieldCount());
        data.append();
        const QString where = Cli::tr("new record %1").arg(data.recordCount() + 1);
        // Values fill fields by position, starting at the first field.
        for (int f = 0; f < values.size(); ++f) {
            if (const QString problem = storeValue(data, data.field(f).name, values.at(f), where); !problem.isEmpty())
                return problem;
        }
        data.post();
    }
    return {};
}

} // namespace

// Autosave is turned off so that every edit stays in memory until the single save at the end. Any
// problem found while opening, checking writability or applying the edits returns before save is
// called, which is why each such message says nothing was written.
int runDataEdit(const QStringList &args)
{
    EditRequest request;
    if (const QString problem = parseEditOptions(args, &request); !problem.isEmpty())
        return dataUsage(problem);
    // The text options are applied to the list argument as typed, before it is split into path and
    // table.
    applyTextListOptions(request.list, request.text);
    const ListReference ref = parseListReference(request.list);
    DataSet data;
    data.setAutoSave(false);
    if (Status opened = data.open(ref.path, ref.table); !opened)
        return dataFailure(said(opened.error()));
    dataWarnings(ref.path, data.table());
    // A list the write-back refuses is rejected before any edit, with the refusal in Korean or
    // plain English according to inKorean.
    if (const WriteBackVerdict verdict = data.writeBackVerdict(); !verdict.writable())
        return dataFailure(ref.path + QStringLiteral(": ") + (inKorean() ? verdict.korean : verdict.plain));
    if (const QString problem = applyEdits(data, request); !problem.isEmpty())
        return dataFailure(ref.path + QStringLiteral(": ") + Cli::tr("%1; nothing was written").arg(problem));
    if (Status saved = data.save(); !saved)
        return dataFailure(Cli::tr("%1; nothing was written").arg(said(saved.error())));
    out() << ref.path << ": "
          << Cli::tr("%1 changed, %2 added, %3 deleted")
                 .arg(request.sets.size())
                 .arg(request.appends.size())
                 .arg(request.deletes.size())
          << Qt::endl;
    return ExitOk;
}

} // namespace quill::cli
