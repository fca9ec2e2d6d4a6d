// quilllabel-cli data convert IN[:TABLE] OUT[:TABLE] [--replace]: exports a data list to another
// file. An existing workbook or database gets the named sheet or table added; whatever exists
// already is replaced only with --replace (see ConvertTarget.h).
#include "CliApp.h"
#include "CliOutput.h"
#include "DataCommands.h"

#include "datalists/ConvertTarget.h"
#include "datalists/DataListFile.h"
#include "OutputTarget.h"
#include "RegularFile.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace quill::cli {

namespace {

// A FIFO, a device or standard output is never replaced by a file: the list is written into a
// temporary file of the same name (its extension chooses the format; standard output gets
// text) and its bytes are then written there.
Status exportToStream(const DataTable &table, const ListReference &out, OutputKind kind)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return Error{Cli::tr("no temporary folder: %1").arg(dir.errorString()), out.path};
    const QString name = kind == OutputKind::StandardOutput ? QStringLiteral("stdout.csv")
                                                            : QFileInfo(out.path).fileName();
    const QString staged = dir.filePath(name);
    if (Status s = exportDataList(table, staged, out.table); !s)
        return Error{QString(said(s.error())).replace(staged, out.path), out.path};
    Result<QByteArray> bytes = readRegularFile(staged);
    if (!bytes)
        return bytes.error();
    return writeOutput(out.path, bytes.value());
}

} // namespace

int runDataConvert(const QStringList &args)
{
    QStringList names = args;
    const bool replace = names.removeAll(QStringLiteral("--replace")) > 0;
    if (names.size() != 2)
        return dataUsage(Cli::tr("convert takes IN and OUT"));
    const ListReference in = parseListReference(names.at(0));
    const ListReference outRef = parseListReference(names.at(1));
    // The target is looked at first, so that a directory is refused before any work.
    const Result<OutputKind> kind = outputKind(outRef.path);
    if (!kind)
        return dataFailure(outRef.path + QStringLiteral(": ") + said(kind.error()));
    if (kind.value() == OutputKind::File) {
        if (Status writable = checkConvertTarget(outRef.path); !writable)
            return dataFailure(said(writable.error()));
    }
    auto table = readDataList(in.path, in.table);
    if (!table)
        return dataFailure(said(table.error()));
    dataWarnings(in.path, table.value());
    const Status written = kind.value() == OutputKind::File
        ? convertDataList(table.value(), outRef.path, outRef.table, replace)
        : exportToStream(table.value(), outRef, kind.value());
    if (!written)
        return dataFailure(said(written.error()));
    // With the list itself on standard output the report goes to standard error.
    QTextStream &report = kind.value() == OutputKind::StandardOutput ? err() : out();
    report << Cli::tr("%1 records written to %2").arg(table.value().rowCount()).arg(outRef.path)
           << Qt::endl;
    return ExitOk;
}

} // namespace quill::cli
