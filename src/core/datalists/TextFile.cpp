// Comma-separated text lists (.txt, .csv): a CSV reader and writer, and the import of a
// text list into a Paradox table beside it.
#include "TextFile.h"

#include "CompactRecords.h"
#include "DiskSpace.h"

#include "FieldNames.h"
#include "TextDialect.h"
#include "FileSupport.h"
#include "ListLimits.h"
#include "ParadoxFile.h"
#include "shell/CaptionFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace quill {

namespace {

// The number of values of a record, not counting empty ones at its end (a trailing comma).
qsizetype usedValues(const QStringList &record)
{
    qsizetype n = record.size();
    while (n > 0 && record.at(n - 1).isEmpty())
        --n;
    return n;
}

// Where the records of a text list go as they are read: a table's rows, or a compact store.
class TextRecordTarget {
public:
    virtual ~TextRecordTarget() = default;
    virtual void add(QStringList &record) = 0;
    // Drops what was added (the file is read again in another encoding).
    virtual void clear() = 0;
    // A target that wants to know where each record starts gets start kept up to date; the
    // text is then fed a line at a time (a record can only end at a line break).
    virtual bool wantsStarts() const { return false; }
    TextRecordStart start;
    qint64 lineEnd = 0; // just past the line being fed: where a record ending in it ends
};

class TableRows : public TextRecordTarget {
public:
    void add(QStringList &record) override
    {
        QVariantList row;
        row.reserve(record.size());
        for (QString &value : record)
            row.append(std::move(value));
        rows.append(std::move(row));
    }
    void clear() override { rows.clear(); }
    QList<QVariantList> rows;
};

// Keeps no record: hands on where each one starts.
class RecordStarts : public TextRecordTarget {
public:
    using Receiver = std::function<void(qsizetype, const TextRecordStart &, qint64)>;
    explicit RecordStarts(const Receiver &to) : onRecord(to) {}
    void add(QStringList &) override { onRecord(rows++, start, lineEnd); }
    void clear() override { rows = 0; }
    bool wantsStarts() const override { return true; }
    const Receiver &onRecord;
    qsizetype rows = 0;
};

class CompactRows : public TextRecordTarget {
public:
    void add(QStringList &record) override { records.append(record); }
    void clear() override { records = CompactRecords(); }
    CompactRecords records;
};

// Hands the records of a text list on to the target as the parser hands them on, counting the
// cells against the limit while they come.
struct TextTableBuilder {
    explicit TextTableBuilder(TextRecordTarget &to) : target(to) {}
    TextRecordTarget &target;
    qsizetype maxRows = -1;
    bool haveHeader = false;
    QStringList names;
    qsizetype rowCount = 0;
    qsizetype widest = 0; // the most values a record had, at least the header's
    QStringList longLines; // records with more values than the header names fields
    QString problem;

    bool add(QStringList record, int line)
    {
        if (!haveHeader) {
            haveHeader = true;
            names = std::move(record);
            if (names.size() > 1 && names.last().trimmed().isEmpty())
                names.removeLast();
            widest = names.size();
            return true;
        }
        if (record.isEmpty())
            return true; // a blank line
        if (maxRows >= 0 && rowCount >= maxRows)
            return false;
        if (rowCount >= MaxListRows) {
            problem = QStringLiteral("too large (more than %1 records); line %2 is past the limit")
                          .arg(MaxListRows).arg(line);
            return false;
        }
        const qsizetype used = usedValues(record);
        if (used > names.size()) {
            widest = qMax(widest, used);
            longLines.append(QString::number(line));
        }
        if (qint64(rowCount + 1) * qMax<qsizetype>(widest, 1) > MaxListCells) {
            problem = QStringLiteral("too large (more than %1 cells); line %2 is past the limit")
                          .arg(MaxListCells).arg(line);
            return false;
        }
        target.add(record);
        ++rowCount;
        return true;
    }
};

// A row with more values than the header names fields keeps them all: the table gets fields
// F + column number for them, and a warning says which lines had them.
void addFieldsForLongRows(DataTable &table, qsizetype widest, const QStringList &longLines)
{
    const qsizetype named = table.fields.size();
    if (longLines.isEmpty() || widest <= named)
        return;
    for (qsizetype c = named; c < widest; ++c)
        table.fields.append({emptyFieldName(int(c)), FieldType::Text, 50});
    const qsizetype shown = 5;
    QString where = longLines.mid(0, shown).join(QStringLiteral(", "));
    if (longLines.size() > shown)
        where += QStringLiteral(" and %1 more").arg(longLines.size() - shown);
    const QString added = widest - named == 1
                              ? QStringLiteral("field %1").arg(table.fields.at(named).name)
                              : QStringLiteral("fields %1 to %2").arg(table.fields.at(named).name,
                                                                     table.fields.last().name);
    table.warnings.append(QStringLiteral("%1 %2 more values than the header names fields (%3); "
                                         "the extra values are kept in %4")
                              .arg(longLines.size() == 1 ? QStringLiteral("line") : QStringLiteral("lines"),
                                   where + (longLines.size() == 1 ? QStringLiteral(" has") : QStringLiteral(" have")))
                              .arg(named)
                              .arg(added));
}

constexpr qint64 BlockSize = 1 << 20;

// Utf8Mixed: a file in UTF-8 but for some lines; those lines read with replacement characters.
enum class Encoding { Utf8WithBom, Utf8, Utf8Mixed, Cp949 };

// Feeds whole characters to the parser a line at a time, so that the byte where each record
// starts is known: a line break byte is never part of a UTF-8 or CP949 character. A CP949
// lead byte takes the next byte along, as cp949Boundary() and decodeCp949() read it.
template <typename Decode, typename Feed>
void feedLines(QByteArrayView bytes, bool cp949, CsvParser &parser, TextRecordTarget &target,
               qint64 &offset, const Decode &decode, const Feed &feed)
{
    TextRecordStart &start = target.start;
    qsizetype from = 0;
    const auto piece = [&](qsizetype end) {
        target.lineEnd = offset + (end - from);
        feed(decode(bytes.sliced(from, end - from)));
        offset += end - from;
        from = end;
        if (parser.atRecordBoundary())
            start = {offset, parser.resumePoint()};
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint8 b = quint8(bytes.at(i));
        if (cp949 && b >= 0x81 && b <= 0xFE)
            ++i;
        else if (b == '\r' || b == '\n')
            piece(i + 1);
    }
    if (from < bytes.size())
        piece(bytes.size());
}

// Reads the file from its start in the given encoding, handing the records to target; the
// table returned has the fields (normalised) and no rows. Records of a row with fewer values
// than fields are not padded. notUtf8 is set (and nothing returned) when UTF-8 was asked for
// and the bytes are not UTF-8.
Result<DataTable> readRecords(QFile &file, const QString &path, Encoding encoding, char delimiter,
                              qsizetype maxRows, bool *notUtf8, TextRecordTarget &target)
{
    if (!file.seek(0))
        return fileError(path, QStringLiteral("the file cannot be read"));
    target.clear();
    TextTableBuilder builder(target);
    builder.maxRows = maxRows;
    CsvParser parser([&builder](QStringList record, int line) { return builder.add(std::move(record), line); },
                     MaxListColumns, QLatin1Char(delimiter));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QByteArray pending; // CP949 bytes of a character split between two blocks
    qint64 characters = 0;
    const auto feed = [&](const QString &text) {
        characters += text.size();
        if (characters <= MaxListText)
            parser.feed(text);
    };
    const Error tooMuchText = fileError(
        path, QStringLiteral("too large (more than %1 characters of values)").arg(MaxListText));
    const bool lines = target.wantsStarts();
    qint64 offset = 0;
    target.start = {};
    const auto fromCp949 = [](QByteArrayView b) { return decodeCp949(b.data(), b.size()); };
    const auto fromUtf8 = [&utf8](QByteArrayView b) { return QString(utf8.decode(b)); };
    for (;;) {
        const QByteArray block = file.read(BlockSize);
        if (block.isEmpty())
            break;
        if (block.contains('\0'))
            return fileError(path, QStringLiteral("not a text file"));
        if (encoding == Encoding::Cp949) {
            pending += block;
            const qsizetype end = cp949Boundary(pending);
            if (lines)
                feedLines(QByteArrayView(pending).first(end), true, parser, target, offset, fromCp949, feed);
            else
                feed(decodeCp949(pending.constData(), end));
            pending.remove(0, end);
        } else if (lines) {
            feedLines(block, false, parser, target, offset, fromUtf8, feed);
            if (utf8.hasError()) {
                *notUtf8 = true;
                if (encoding == Encoding::Utf8)
                    return Error(QString());
            }
        } else {
            const QString text = utf8.decode(block);
            if (utf8.hasError()) {
                *notUtf8 = true;
                if (encoding == Encoding::Utf8)
                    return Error(QString());
            }
            feed(text);
        }
        if (characters > MaxListText)
            return tooMuchText;
        if (parser.stopped())
            break;
    }
    if (file.error() != QFileDevice::NoError)
        return fileError(path, QStringLiteral("the file cannot be read"));
    if (!parser.stopped()) {
        if (!pending.isEmpty())
            feed(decodeCp949(pending));
        if (characters > MaxListText)
            return tooMuchText;
        parser.finish();
    }
    if (parser.tooWideLine() > 0)
        return fileError(path, QStringLiteral("line %1 has more than %2 values; a list has at most %2 fields")
                                   .arg(parser.tooWideLine()).arg(MaxListColumns));
    if (!builder.problem.isEmpty())
        return fileError(path, builder.problem);
    if (!builder.haveHeader || (builder.names.isEmpty() && builder.rowCount == 0))
        return fileError(path, QStringLiteral("the file has no header line"));
    DataTable table;
    table.name = QFileInfo(path).fileName();
    for (const QString &name : std::as_const(builder.names)) // empty and repeated names are made usable below
        table.fields.append({name.trimmed(), FieldType::Text, 50});
    addFieldsForLongRows(table, builder.widest, builder.longLines);
    normaliseFieldNames(table);
    return table;
}

// The lines of the file that are not UTF-8.
Result<Utf8Lines> checkUtf8Lines(QFile &file, const QString &path)
{
    Utf8Lines lines;
    if (!file.seek(0))
        return fileError(path, QStringLiteral("the file cannot be read"));
    for (;;) {
        const QByteArray block = file.read(BlockSize);
        if (block.isEmpty())
            break;
        lines.feed(block);
    }
    if (file.error() != QFileDevice::NoError)
        return fileError(path, QStringLiteral("the file cannot be read"));
    lines.finish();
    return lines;
}

// The fields of the text list at path (no rows), its records handed to target.
Result<DataTable> readTextRecords(const QString &path, qsizetype maxRows, TextRecordTarget &target,
                                  TextListForm *formRead = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(path, QStringLiteral("file not found or not readable"));
    // The type is told by the first block: a sparse or binary file is refused before the rest
    // of it is read.
    const QByteArray first = file.read(BlockSize);
    if (first.contains('\0'))
        return fileError(path, QStringLiteral("not a text file"));
    TextListForm form;
    form.bom = first.startsWith("\xEF\xBB\xBF");
    form.delimiter = sniffDelimiter(first);
    bool notUtf8 = false;
    Result<DataTable> table = readRecords(file, path, form.bom ? Encoding::Utf8WithBom : Encoding::Utf8,
                                          form.delimiter, maxRows, &notUtf8, target);
    if (notUtf8) {
        // A file in CP949 is read in CP949; one mostly in UTF-8 (or marked so) whose other lines
        // are not is read as UTF-8 with those lines named: decoding it all as CP949 would garble
        // every UTF-8 line without a word.
        const Result<Utf8Lines> lines = checkUtf8Lines(file, path);
        if (!lines)
            return lines.error();
        if (form.bom || lines.value().mixed()) {
            form.mixedLine = lines.value().firstBadLine();
            if (!form.bom)
                table = readRecords(file, path, Encoding::Utf8Mixed, form.delimiter, maxRows, &notUtf8, target);
            if (table && form.mixedLine > 0)
                table.value().warnings.append(mixedEncodingWarning(form.mixedLine));
        } else {
            form.encoding = TextEncoding::Cp949;
            table = readRecords(file, path, Encoding::Cp949, form.delimiter, maxRows, &notUtf8, target);
        }
    }
    if (formRead)
        *formRead = form;
    return table;
}

} // namespace

qsizetype cp949Boundary(const QByteArray &bytes)
{
    qsizetype end = 0;
    while (end < bytes.size()) {
        const quint8 b = quint8(bytes.at(end));
        const qsizetype step = b >= 0x81 && b <= 0xFE ? 2 : 1;
        if (end + step > bytes.size())
            break;
        end += step;
    }
    return end;
}

Result<DataTable> scanTextFile(
    const QString &path,
    const std::function<void(qsizetype, const TextRecordStart &, qint64)> &onRecord,
    TextListForm *form)
{
    RecordStarts starts(onRecord);
    return readTextRecords(path, -1, starts, form);
}

QString mixedEncodingWarning(int line)
{
    return QStringLiteral("line %1 is not UTF-8 like the rest of the file (the file mixes encodings); "
                          "its characters that are not show as \uFFFD, and the list is not written back")
        .arg(line);
}

int mixedEncodingLine(const DataTable &read)
{
    static const QString after = QStringLiteral(" is not UTF-8 like the rest of the file");
    for (const QString &warning : read.warnings) {
        if (warning.startsWith(u"line ") && warning.contains(after))
            return warning.mid(5, warning.indexOf(after) - 5).toInt();
    }
    return 0;
}

Result<DataTable> readTextFile(const QString &path, qsizetype maxRows)
{
    TableRows rows;
    Result<DataTable> table = readTextRecords(path, maxRows, rows);
    if (!table)
        return table;
    const qsizetype columns = table.value().fields.size();
    for (QVariantList &row : rows.rows) {
        while (row.size() < columns)
            row.append(QString());
    }
    table.value().rows = std::move(rows.rows);
    table.value().rowKeys.reserve(table.value().rows.size());
    for (qsizetype i = 0; i < table.value().rows.size(); ++i)
        table.value().rowKeys.append(i);
    return table;
}

Result<CompactRecords> readTextFileCompact(const QString &path)
{
    CompactRows rows;
    Result<DataTable> table = readTextRecords(path, -1, rows);
    if (!table)
        return table.error();
    rows.records.squeeze();
    rows.records.setFields(std::move(table.value().fields));
    rows.records.name = table.value().name;
    rows.records.warnings = table.value().warnings;
    return std::move(rows.records);
}

namespace {

QString csvValue(const QString &value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n')
        && !value.contains(u'\r'))
        return value;
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

Status writeTextFile(const QString &path, const DataTable &table)
{
    QString text;
    QStringList line;
    for (const DataField &f : table.fields)
        line.append(csvValue(f.name));
    text += line.join(u',') + QStringLiteral("\r\n");
    for (int r = 0; r < table.rows.size(); ++r) {
        line.clear();
        for (int c = 0; c < table.fields.size(); ++c)
            line.append(csvValue(table.text(r, c)));
        text += line.join(u',') + QStringLiteral("\r\n");
    }
    const bool cp949 = path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) && fitsCp949(text);
    return writeFileAtomically(path, cp949 ? toCp949(text) : QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8());
}

Result<QString> importTextFile(const QString &path)
{
    auto table = readTextFile(path);
    if (!table)
        return table.error();
    const QString target = path + QStringLiteral(".db");
    table.value().name = QFileInfo(target).fileName();
    if (Status s = writeParadoxFile(target, table.value()); !s)
        return s.error();
    return target;
}

} // namespace quill
