// quilllabel-cli build IN.json -o DOC: a document file from the JSON that dump writes.
#include "DocumentCommands.h"

#include "CliApp.h"
#include "CliOutput.h"
#include "OutputTarget.h"
#include "datalists/ServerListUrl.h"
#include "document/DocumentFile.h"
#include "editing/DocumentJson.h"
#include "document/LabelDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace quill::cli {

namespace {

int buildUsage()
{
    err() << usageLine(QStringLiteral("quilllabel-cli build IN.json -o DOC")) << '\n';
    return ExitUsage;
}

int fail(const QString &path, const QString &message)
{
    err() << "quilllabel-cli build: " << path << ": " << message << "\n";
    return ExitFailure;
}

// A list the JSON names by a relative path lies beside the JSON. The document names it
// relatively to its own folder (readers take a relative path from there), so that a folder
// holding both can be moved; written to a stream, by its full path.
QString builtListPath(const QString &listPath, const QString &json, const QString &output)
{
    if (listPath.isEmpty() || QDir::isAbsolutePath(listPath) || isServerListUrl(listPath))
        return listPath;
    const QString resolved = resolvedListPath(listPath, json);
    const Result<OutputKind> kind = outputKind(output);
    if (!kind || kind.value() != OutputKind::File)
        return resolved;
    return QDir(QFileInfo(output).absolutePath()).relativeFilePath(resolved);
}

} // namespace

int buildCommand(const QStringList &args)
{
    QString input;
    QString output;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"-o" && i + 1 < args.size() && output.isEmpty())
            output = args[++i];
        else if (!args[i].startsWith(u'-') && input.isEmpty())
            input = args[i];
        else
            return buildUsage();
    }
    if (input.isEmpty() || output.isEmpty())
        return buildUsage();

    registerStreamClasses();
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly))
        return fail(input, file.errorString());
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(input, Cli::tr("invalid JSON at offset %1: %2")
                               .arg(parseError.offset)
                               .arg(parseError.errorString()));
    if (!json.isObject())
        return fail(input, Cli::tr("the JSON is not an object"));

    LabelDocument document;
    WriteOptions options;
    options.copyMergeTables = false; // building a file never touches merge tables
    if (Status s = documentFromJson(document, json.object(), &options); !s)
        return fail(input, said(s.error()));
    document.setLabelDataList(builtListPath(document.labelDataListPath(), input, output),
                              document.labelDataListTable());
    document.setBarcodeDataList(builtListPath(document.barcodeDataListPath(), input, output),
                                document.barcodeDataListTable());
    // Written as render and print write: a regular file replaced whole, a FIFO or device
    // written into, "-" standard output.
    Result<QByteArray> bytes = documentBytes(document, output, options);
    if (!bytes)
        return fail(output, said(bytes.error()));
    if (Status s = writeOutput(output, bytes.value()); !s)
        return fail(output, said(s.error()));
    return ExitOk;
}

} // namespace quill::cli
