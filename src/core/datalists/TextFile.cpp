// Comma-separated text lists (.txt, .csv): a CSV reader and writer, and the import of a
// text list into a Paradox table beside it.
#include "TextFile.h"

#include "CompactRecords.h"
#include "DiskSpace.h"

#include "FieldNames.h"
#include "TextDialect.h"
#include "TextFileEncodings.h"
#include "FileSupport.h"
#include "ListLimits.h"
#include "ParadoxFile.h"
#include "CaptionFile.h"

#include <QCoreApplication>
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
        where = QCoreApplication::translate("DataLists", "%1 외 %2개").arg(where).arg(longLines.size() - shown);
    // Whole sentences for one line or several and one field or several: English agrees its
    // words with the counts.
    const bool oneLine = longLines.size() == 1;
    const QString first = table.fields.at(named).name;
    QString warning;
    if (widest - named == 1)
        warning = oneLine ? QCoreApplication::translate("DataLists", "%1번째 줄에 머리글의 필드(%2개)보다 많은 값이 "
                                                                     "있어 남는 값을 %3 필드에 둡니다")
                          : QCoreApplication::translate("DataLists", "%1번째 줄들에 머리글의 필드(%2개)보다 많은 값이 "
                                                                     "있어 남는 값을 %3 필드에 둡니다");
    else
        warning = oneLine ? QCoreApplication::translate("DataLists", "%1번째 줄에 머리글의 필드(%2개)보다 많은 값이 "
                                                                     "있어 남는 값을 %3부터 %4까지의 필드에 둡니다")
                          : QCoreApplication::translate("DataLists", "%1번째 줄들에 머리글의 필드(%2개)보다 많은 값이 "
                                                                     "있어 남는 값을 %3부터 %4까지의 필드에 둡니다");
    warning = warning.arg(where).arg(named).arg(first);
    if (widest - named > 1)
        warning = warning.arg(table.fields.last().name);
    table.warnings.append(warning);
}

constexpr qint64 BlockSize = 1 << 20;

// Where a line break can be told in an encoding's bytes: a byte 0x0A or 0x0D that is no part of
// a character of several bytes (a CP949 or Johab lead byte takes the next byte along, as the
// decoder reads it), or a 16-bit unit of UTF-16.
struct LineBreaks {
    explicit LineBreaks(TextEncoding e)
        : unit(e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE ? 2 : 1),
          bigEndian(e == TextEncoding::Utf16BE),
          lead(e == TextEncoding::Cp949 ? 0x81 : e == TextEncoding::Johab ? 0x84 : 0)
    {
    }
    int unit;
    bool bigEndian;
    quint8 lead; // 0: no lead bytes
};

// Feeds whole characters to the parser a line at a time, so that the byte where each record
// starts is known.
template <typename Feed>
void feedLines(QByteArrayView bytes, const LineBreaks &breaks, CsvParser &parser, TextRecordTarget &target,
               qint64 &offset, TextBytesDecoder &decoder, const Feed &feed)
{
    TextRecordStart &start = target.start;
    qsizetype from = 0;
    // A record starts after a line break only: a block's last bytes may be the first half of a
    // character, which decodes to nothing and leaves the parser between records.
    const auto piece = [&](qsizetype end, bool lineBreak) {
        target.lineEnd = offset + (end - from);
        feed(decoder.decode(bytes.sliced(from, end - from)));
        offset += end - from;
        from = end;
        if (lineBreak && parser.atRecordBoundary())
            start = {offset, parser.resumePoint()};
    };
    if (breaks.unit == 2) {
        // Blocks are read in even sizes from the file's start: a unit never straddles two.
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            const quint8 high = quint8(bytes.at(breaks.bigEndian ? i : i + 1));
            const quint8 low = quint8(bytes.at(breaks.bigEndian ? i + 1 : i));
            if (high == 0 && (low == '\r' || low == '\n'))
                piece(i + 2, true);
        }
    } else {
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const quint8 b = quint8(bytes.at(i));
            if (breaks.lead && b >= breaks.lead && b <= 0xFE)
                ++i;
            else if (b == '\r' || b == '\n')
                piece(i + 1, true);
        }
    }
    if (from < bytes.size())
        piece(bytes.size(), false);
}

// How one reading decodes the bytes and what it found.
struct Decoding {
    TextEncoding encoding = TextEncoding::Utf8;
    bool strictUtf8 = false; // stop at the first byte that is not UTF-8
    bool notUtf8 = false;    // set when strict UTF-8 stopped
    bool lost = false;       // bytes the encoding does not define were read as U+FFFD
};

// Reads the file from its start in the given encoding, handing the records to target; the
// table returned has the fields (normalised) and no rows. Records of a row with fewer values
// than fields are not padded.
Result<DataTable> readRecords(QFile &file, const QString &path, Decoding &decoding, char delimiter,
                              qsizetype maxRows, TextRecordTarget &target)
{
    if (!file.seek(0))
        return fileError(path, QStringLiteral("the file cannot be read"));
    target.clear();
    TextTableBuilder builder(target);
    builder.maxRows = maxRows;
    CsvParser parser([&builder](QStringList record, int line) { return builder.add(std::move(record), line); },
                     MaxListColumns, QLatin1Char(delimiter));
    TextBytesDecoder decoder(decoding.encoding);
    const LineBreaks breaks(decoding.encoding);
    const bool utf16 = breaks.unit == 2;
    bool zero = false; // a zero character in UTF-16
    qint64 characters = 0;
    const auto feed = [&](const QString &text) {
        characters += text.size();
        zero = zero || (utf16 && text.contains(QChar(0)));
        if (characters <= MaxListText && !zero)
            parser.feed(text);
    };
    const Error tooMuchText = fileError(
        path, QStringLiteral("too large (more than %1 characters of values)").arg(MaxListText));
    const Error notText = fileError(path, QStringLiteral("not a text file"));
    const bool lines = target.wantsStarts();
    qint64 offset = 0;
    target.start = {};
    for (;;) {
        const QByteArray block = file.read(BlockSize);
        if (block.isEmpty())
            break;
        if (!utf16 && block.contains('\0'))
            return notText;
        if (lines)
            feedLines(block, breaks, parser, target, offset, decoder, feed);
        else
            feed(decoder.decode(block));
        if (decoding.strictUtf8 && decoder.lostCharacters()) {
            decoding.notUtf8 = true;
            return Error(QString());
        }
        if (zero)
            return notText;
        if (characters > MaxListText)
            return tooMuchText;
        if (parser.stopped())
            break;
    }
    if (file.error() != QFileDevice::NoError)
        return fileError(path, QStringLiteral("the file cannot be read"));
    if (!parser.stopped()) {
        feed(decoder.finish());
        if (zero)
            return notText;
        if (characters > MaxListText)
            return tooMuchText;
        parser.finish();
    }
    decoding.lost = decoder.lostCharacters();
    if (decoding.strictUtf8 && decoding.lost) {
        decoding.notUtf8 = true;
        return Error(QString());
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

// The separator told from the start of a file in an encoding whose separators are not single
// bytes of their own (UTF-16; Johab, whose second bytes include ';' and '|').
char sniffDecoded(const QByteArray &first, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Cp949 || encoding == TextEncoding::Windows1252)
        return sniffDelimiter(first);
    TextBytesDecoder decoder(encoding);
    return sniffDelimiter(decoder.decode(first).toUtf8());
}

TextEncoding chosenEncoding(TextEncodingChoice choice, TextEncoding bomEncoding, int bomLength)
{
    switch (choice) {
    case TextEncodingChoice::Cp949: return TextEncoding::Cp949;
    case TextEncodingChoice::Windows1252: return TextEncoding::Windows1252;
    case TextEncodingChoice::Johab: return TextEncoding::Johab;
    case TextEncodingChoice::Utf16:
        return bomLength == 2 ? bomEncoding : TextEncoding::Utf16LE;
    case TextEncodingChoice::Auto:
    case TextEncodingChoice::Utf8: break;
    }
    return TextEncoding::Utf8;
}

// The warning for bytes an encoding does not define, naming the first line that has them.
QString lostWarning(TextEncoding encoding, int line)
{
    if (line > 0)
        return QCoreApplication::translate("DataLists", "%1번째 줄에 %2이(가) 아닌 바이트가 있어 �로 보이며, "
                                                        "목록을 다시 쓰지 않습니다")
            .arg(line).arg(textEncodingName(encoding));
    return QCoreApplication::translate("DataLists", "파일에 %1이(가) 아닌 바이트가 있어 �로 보이며, 목록을 다시 "
                                                    "쓰지 않습니다")
        .arg(textEncodingName(encoding));
}

// Reads with an encoding the user chose (or a byte order mark names), warning of lost bytes.
// cp949Checked: the file was found to be CP949 throughout.
Result<DataTable> readChosen(QFile &file, const QString &path, TextListForm &form, qsizetype maxRows,
                             TextRecordTarget &target, bool cp949Checked = false)
{
    Decoding decoding;
    decoding.encoding = form.encoding;
    Result<DataTable> table = readRecords(file, path, decoding, form.delimiter, maxRows, target);
    // The CP949 converter may drop what it cannot read instead of marking it: iconv tells.
    const bool cp949 = form.encoding == TextEncoding::Cp949 && !cp949Checked;
    if (table && (decoding.lost || cp949)) {
        const Result<int> line = firstUndecodableLine(file, path, form.encoding);
        if (!line)
            return line.error();
        if (!decoding.lost && line.value() == 0)
            return table;
        form.lossLine = qMax(line.value(), 1);
        table.value().warnings.append(lostWarning(form.encoding, line.value()));
    }
    return table;
}

// The fields of the text list at path (no rows), its records handed to target.
Result<DataTable> readTextRecords(const QString &path, qsizetype maxRows, TextRecordTarget &target,
                                  TextListForm *formRead = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(path, QStringLiteral("file not found or not readable"));
    const TextReadOptions options = textListOptions(path);
    // The type is told by the first block: a sparse or binary file is refused before the rest
    // of it is read.
    const QByteArray first = file.read(BlockSize);
    TextEncoding bomEncoding = TextEncoding::Utf8;
    TextListForm form;
    form.bomLength = textBomLength(first, &bomEncoding);
    form.bom = form.bomLength > 0;
    const bool utf16Bom = form.bomLength == 2;
    if (!utf16Bom && options.encoding != TextEncodingChoice::Utf16 && first.contains('\0'))
        return fileError(path, QStringLiteral("not a text file"));
    if (options.encoding != TextEncodingChoice::Auto || utf16Bom) {
        form.encoding = options.encoding == TextEncodingChoice::Auto
                            ? bomEncoding
                            : chosenEncoding(options.encoding, bomEncoding, form.bomLength);
        form.delimiter = options.delimiter ? options.delimiter : sniffDecoded(first, form.encoding);
        Result<DataTable> table = readChosen(file, path, form, maxRows, target);
        if (table && form.encoding != TextEncoding::Utf8 && form.encoding != TextEncoding::Cp949)
            table.value().codePage = textEncodingName(form.encoding);
        if (formRead)
            *formRead = form;
        return table;
    }
    form.delimiter = options.delimiter ? options.delimiter : sniffDelimiter(first);
    Decoding decoding;
    decoding.strictUtf8 = !form.bom;
    Result<DataTable> table = readRecords(file, path, decoding, form.delimiter, maxRows, target);
    if (decoding.notUtf8) {
        // A file in CP949 is read in CP949; one mostly in UTF-8 whose other lines are not is
        // read as UTF-8 with those lines named: decoding it all as CP949 would garble every
        // UTF-8 line without a word.
        const Result<Utf8Lines> lines = checkUtf8Lines(file, path);
        if (!lines)
            return lines.error();
        if (lines.value().mixed()) {
            form.mixedLine = lines.value().firstBadLine();
            decoding = Decoding();
            table = readRecords(file, path, decoding, form.delimiter, maxRows, target);
            if (table && form.mixedLine > 0)
                table.value().warnings.append(mixedEncodingWarning(form.mixedLine));
        } else {
            // Bytes that are not CP949 either are most likely Western European text.
            const Result<int> notCp949 = firstUndecodableLine(file, path, TextEncoding::Cp949);
            if (!notCp949)
                return notCp949.error();
            form.encoding = notCp949.value() > 0 ? TextEncoding::Windows1252 : TextEncoding::Cp949;
            table = readChosen(file, path, form, maxRows, target, true);
            if (table && notCp949.value() > 0)
                table.value().warnings.prepend(
                    QCoreApplication::translate("DataLists", "%1번째 줄이 UTF-8도 한글 코드(CP949)도 아니어서 "
                                                             "파일을 Windows-1252로 읽습니다. 틀리면 인코딩을 "
                                                             "고르십시오. 목록을 다시 쓰지 않습니다")
                        .arg(notCp949.value()));
        }
    } else if (table && form.bom && decoding.lost) {
        const Result<Utf8Lines> lines = checkUtf8Lines(file, path);
        if (!lines)
            return lines.error();
        form.mixedLine = lines.value().firstBadLine();
        if (form.mixedLine > 0)
            table.value().warnings.append(mixedEncodingWarning(form.mixedLine));
    }
    if (table && form.encoding != TextEncoding::Utf8 && form.encoding != TextEncoding::Cp949)
        table.value().codePage = textEncodingName(form.encoding);
    if (formRead)
        *formRead = form;
    return table;
}

} // namespace

Result<DataTable> scanTextFile(
    const QString &path,
    const std::function<void(qsizetype, const TextRecordStart &, qint64)> &onRecord,
    TextListForm *form)
{
    RecordStarts starts(onRecord);
    return readTextRecords(path, -1, starts, form);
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

} // namespace quill
