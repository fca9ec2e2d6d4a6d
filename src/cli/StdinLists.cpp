// Data lists read from standard input: CSV through the text list reader, or JSON lines.
#include "StdinLists.h"

#include "CliOutput.h"
#include "document/LabelDocument.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdio>
#include <optional>

namespace quill::cli {

namespace {

// Where a list read from standard input is, in messages.
QString stdinName()
{
    return Cli::tr("standard input");
}

// One key and its value as written in a line's object.
struct RawMember {
    QByteArray key;
    QByteArray value;
};

qsizetype skipSpace(const QByteArray &text, qsizetype at)
{
    while (at < text.size()
           && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    return at;
}

// The end of the JSON string starting at the quote at.
qsizetype stringEnd(const QByteArray &text, qsizetype at)
{
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return at;
}

// The end of the value starting at at: a string, an array or object (nested), or a bare word.
qsizetype valueEnd(const QByteArray &text, qsizetype at)
{
    if (at < text.size() && text[at] == '"')
        return stringEnd(text, at);
    int depth = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"')
            at = stringEnd(text, at) - 1;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']') {
            if (depth == 0)
                return at;
            if (--depth == 0)
                return at + 1;
        } else if (depth == 0 && (c == ',' || c == ' ' || c == '\t' || c == '\r'))
            return at;
    }
    return at;
}

// The members of an object line in their written order. QJsonObject sorts its keys, and
// rounds numbers to doubles; the fields' order and the digits of a long number (a barcode)
// are the line's. The line is valid JSON already, so the scan needs no checks of its own.
QList<RawMember> rawMembers(const QByteArray &line)
{
    QList<RawMember> members;
    qsizetype at = skipSpace(line, 0) + 1; // past '{'
    while (true) {
        at = skipSpace(line, at);
        if (at >= line.size() || line[at] != '"')
            break;
        const qsizetype keyEnd = stringEnd(line, at);
        RawMember member{line.mid(at, keyEnd - at), {}};
        at = skipSpace(line, skipSpace(line, keyEnd) + 1); // past ':'
        const qsizetype end = valueEnd(line, at);
        member.value = line.mid(at, end - at);
        members.append(member);
        at = skipSpace(line, end);
        if (at >= line.size() || line[at] != ',')
            break;
        ++at;
    }
    return members;
}

QString decodeString(const QByteArray &raw)
{
    return QJsonDocument::fromJson('[' + raw + ']').array().at(0).toString();
}

Error lineError(int line, const QString &message)
{
    return Error(Cli::tr("line %1: %2").arg(QString::number(line), message), stdinName());
}

// A member's value as the list holds it; nullopt for an array or object.
std::optional<QVariant> memberValue(const QByteArray &raw)
{
    if (raw.startsWith('"'))
        return QVariant(decodeString(raw));
    if (raw.startsWith('{') || raw.startsWith('['))
        return std::nullopt;
    if (raw == "null")
        return QVariant();
    return QVariant(QString::fromLatin1(raw)); // a number as written, true or false
}

QByteArray readStandardInput()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

} // namespace

bool parseStdinFormat(const QString &text, StdinFormat &format)
{
    if (text == u"csv")
        format = StdinFormat::Csv;
    else if (text == u"jsonl")
        format = StdinFormat::JsonLines;
    else
        return false;
    return true;
}

bool isStdinSpec(const QString &spec)
{
    return spec == u"-";
}

Result<DataTable> parseJsonLines(const QByteArray &bytes)
{
    DataTable table;
    table.name = stdinName();
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i + 1);
        const QByteArray &line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
        if (parseError.error != QJsonParseError::NoError)
            return lineError(lineNumber, Cli::tr("not valid JSON (%1 at character %2)")
                                             .arg(parseError.errorString())
                                             .arg(parseError.offset + 1));
        if (!document.isObject())
            return lineError(lineNumber, Cli::tr("not a JSON object ({\"field\": value, ...})"));
        QVariantList row(table.fields.size());
        QList<bool> named(table.fields.size(), false);
        for (const RawMember &member : rawMembers(line)) {
            const QString key = decodeString(member.key);
            if (key.isEmpty())
                return lineError(lineNumber, Cli::tr("a key is empty; keys name the fields"));
            int field = table.fieldIndex(key);
            if (field >= 0 && table.fields[field].name != key)
                return lineError(lineNumber, Cli::tr("keys \"%1\" and \"%2\" differ only in "
                                                     "letter case; fields are found ignoring it")
                                                 .arg(table.fields[field].name, key));
            if (field >= 0 && named[field])
                return lineError(lineNumber, Cli::tr("key \"%1\" is given twice").arg(key));
            const std::optional<QVariant> value = memberValue(member.value);
            if (!value)
                return lineError(lineNumber, Cli::tr("the value of \"%1\" is an array or "
                                                     "object; only texts, numbers, true, "
                                                     "false and null are taken")
                                                 .arg(key));
            if (field < 0) {
                field = int(table.fields.size());
                table.fields.append(DataField(key));
                row.append(QVariant());
                named.append(false);
            }
            row[field] = *value;
            named[field] = true;
        }
        table.rows.append(row);
    }
    for (QVariantList &row : table.rows)
        row.resize(table.fields.size());
    if (table.rows.isEmpty())
        return Error(Cli::tr("no JSON lines were given"), stdinName());
    return table;
}

Result<PrintDataList> StdinList::read(StdinFormat format)
{
    const QByteArray bytes = readStandardInput();
    if (format == StdinFormat::JsonLines) {
        Result<DataTable> table = parseJsonLines(bytes);
        if (!table)
            return table.error();
        return PrintDataList(table.value(), false);
    }
    // The text list reader reads files: the bytes go to one, so that standard input is read
    // by exactly the rules of a .csv list (encoding, fields, limits, warnings).
    mDir = std::make_unique<QTemporaryDir>();
    const QString path = mDir->filePath(QStringLiteral("standard-input.csv"));
    QFile file(path);
    if (!mDir->isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.flush())
        return Error(Cli::tr("cannot keep standard input in a temporary file"), stdinName());
    file.close();
    Result<PrintDataList> list = PrintDataList::open(path);
    if (!list) {
        Error error = list.error();
        error.message.replace(path, stdinName());
        error.where = stdinName();
        return error;
    }
    return list;
}

Result<PrintDataLists> openRunDataLists(const LabelDocument &document, const QString &labelSpec,
                                        const QString &barcodeSpec, StdinFormat format,
                                        StdinList &stdinList)
{
    std::optional<PrintDataList> fromStdin;
    if (isStdinSpec(labelSpec) || isStdinSpec(barcodeSpec)) {
        Result<PrintDataList> read = stdinList.read(format);
        if (!read)
            return Error(said(read.error()), stdinName());
        fromStdin = std::move(read).value();
    }
    // A list the document does not bind and no option names reads the other one (stdin too).
    const bool labelFromStdin = isStdinSpec(labelSpec)
        || (isStdinSpec(barcodeSpec) && labelSpec.isEmpty() && document.labelDataListPath().isEmpty());
    const bool barcodeFromStdin = isStdinSpec(barcodeSpec)
        || (isStdinSpec(labelSpec) && barcodeSpec.isEmpty() && document.barcodeDataListPath().isEmpty());
    const RunDataListSources sources = runDataListSources(
        document, isStdinSpec(labelSpec) ? QString() : labelSpec,
        isStdinSpec(barcodeSpec) ? QString() : barcodeSpec);
    PrintDataLists lists;
    if (labelFromStdin) {
        lists.label = *fromStdin;
    } else {
        Result<PrintDataList> label = openPrintDataList({}, sources.label.path, sources.label.table);
        // A failure is told by the binding that names the file.
        const bool readsBarcodeList = labelSpec.isEmpty() && document.labelDataListPath().isEmpty();
        if (!label)
            return Error(said(label.error()), readsBarcodeList ? Cli::tr("barcode data list")
                                                                 : Cli::tr("label data list"));
        lists.label = std::move(label).value();
    }
    if (barcodeFromStdin) {
        lists.barcode = *fromStdin; // a copy sharing the records read once
        lists.barcode.first();
        return lists;
    }
    // Without "-" for either list, the barcode list is shared with the label list when both
    // name the same file, as the editor's run does.
    const DataListSource labelSource = labelFromStdin ? DataListSource{} : sources.label;
    Result<PrintDataList> barcode = openSecondDataList(lists.label, labelSource, {},
                                                       sources.barcode.path, sources.barcode.table);
    if (!barcode)
        return Error(said(barcode.error()), Cli::tr("barcode data list"));
    lists.barcode = std::move(barcode).value();
    return lists;
}

} // namespace quill::cli
