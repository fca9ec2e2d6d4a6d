// Text lists (.txt, .csv, .tsv): values separated by a comma, tab, semicolon or pipe (told from
// the file's first lines, TextDialect.h), a reader and a writer, and the import of a text list
// into a Paradox table beside it.
#pragma once

#include "DataTable.h"
#include "Result.h"
#include "TextFileEncodings.h"

#include <functional>

namespace quill {

// Decodes small text files whole: UTF-8 with or without BOM, otherwise CP949.
QString decodeTextFile(const QByteArray &bytes);

// Splits CSV text given in pieces into records, handing each on as soon as it ends, so that a
// large file is never held whole: a value that starts with a quote may hold separators, doubled
// quotes and line breaks (kept as the file holds them, "\r\n" included); a quote anywhere else
// in a value is a character of it; a blank line is an empty record. The receiver returns false to stop; a record with
// more than maxValues values (when above 0) stops the parser as soon as that many are read.
class CsvParser {
public:
    using Receiver = std::function<bool(QStringList record, int line)>;
    explicit CsvParser(Receiver receiver, qsizetype maxValues = 0, QChar delimiter = u',')
        : mOnRecord(std::move(receiver)), mMaxValues(maxValues), mDelimiter(delimiter)
    {
    }
    void feed(QStringView text);
    void finish(); // ends the last record when the text has no final line break
    bool stopped() const { return mStopped; }

    // What a parser carries from one record to the next: reading can start again at a record
    // boundary of the same text (a list read in parts) and give the same records.
    struct Resume {
        int line = 1;
        bool prevCr = false, skipLf = false; // a "\r" just ended a record; a "\n" after it is skipped
    };
    // True between two records: everything fed so far was handed on.
    bool atRecordBoundary() const
    {
        return !mQuoted && !mQuotePending && !mAny && !mInValue && mValue.isEmpty() && mRecord.isEmpty();
    }
    Resume resumePoint() const { return {mLine, mPrevCr, mSkipLf}; }
    // Continues as if the text before the boundary the point was taken at had been fed.
    void resumeAt(const Resume &point)
    {
        mLine = mRecordLine = point.line;
        mPrevCr = point.prevCr;
        mSkipLf = point.skipLf;
    }
    // The line of the record that had too many values; 0 when none had.
    int tooWideLine() const { return mTooWideLine; }

private:
    void addValue();
    void endRecord();

    Receiver mOnRecord;
    qsizetype mMaxValues = 0;
    QChar mDelimiter;
    QStringList mRecord;
    QString mValue;
    bool mQuoted = false, mQuotePending = false, mAny = false;
    bool mInValue = false; // a character of the current value was read: a quote now is literal
    bool mPrevCr = false, mSkipLf = false, mStopped = false;
    int mLine = 1, mRecordLine = 1, mTooWideLine = 0;
};

// Splits CSV text into records as CsvParser does (comma-separated).
// A blank line is an empty record. lines, when given, receives the 1-based line number each
// record starts on.
QList<QStringList> parseCsv(const QString &text, QList<int> *lines = nullptr);

// The first record names the fields (a trailing empty name is dropped); every field is text.
// Records with fewer values leave the rest empty; longer ones get fields F + column number.
// rowKeys holds each record's number among the records (from 0; blank lines are no records).
// The file is read in blocks: one holding a zero byte is refused as not text at once, and a
// list past the limits of SheetGrid.h (columns, cells, characters) is refused with the limit
// named. maxRows >= 0 stops reading after that many records. The encoding and separator are
// the ones chosen for the file with setTextListOptions(), else told from its bytes; a reading
// that is not sure (bytes an encoding does not define) says so in a warning naming the line.
// A list in an encoding other than UTF-8 and CP949 gets it as codePage ("UTF-16LE").
Result<DataTable> readTextFile(const QString &path, qsizetype maxRows = -1);

// What a text list's bytes are, as its reader found them. The encoding is decided once for the
// whole file: a byte order mark, a choice made for the file (setTextListOptions), UTF-8 when all
// of it is, else CP949, else Windows-1252.
struct TextListForm {
    TextEncoding encoding = TextEncoding::Utf8;
    bool bom = false;
    int bomLength = 0; // 3 for UTF-8, 2 for UTF-16
    char delimiter = ',';
    // A file mostly in UTF-8 with lines that are not (several encodings in one file): the first
    // such line, from 1; 0 when the whole file reads in its encoding. Such a file is read as
    // UTF-8 with a warning and never written back: no encoding keeps all of its lines.
    int mixedLine = 0;
    // The first line with bytes the encoding does not define (read as U+FFFD); 0 when none.
    int lossLine = 0;
};

// Where a record of a text list starts: its first byte and the parser's state there.
struct TextRecordStart {
    qint64 offset = 0;
    CsvParser::Resume state;
};

// Reads the text list at path as readTextFile() does (the same checks, fields and warnings)
// but keeps no record: onRecord gets each record's number (from 0), its start and its end (just
// past its line break) instead, so that a reader can later go back to it. form receives how
// the bytes were read.
Result<DataTable> scanTextFile(
    const QString &path,
    const std::function<void(qsizetype row, const TextRecordStart &start, qint64 end)> &onRecord,
    TextListForm *form);

// The warning a list in mixed encodings is read with, and the line it names (0 when read has none).
QString mixedEncodingWarning(int line);
int mixedEncodingLine(const DataTable &read);

// The end of the last whole character of CP949 bytes (a lead byte 0x81..0xFE takes a trail).
qsizetype cp949Boundary(const QByteArray &bytes);

// Writes CSV: UTF-8 with BOM for .csv; CP949 for .txt when every character fits, else UTF-8
// with BOM. Atomic.
Status writeTextFile(const QString &path, const DataTable &table);

// Imports a text list into the Paradox table path + ".db" (notes.txt becomes notes.txt.db),
// one text field of 50 characters per name (wider where a value needs it). An existing table
// of that name is replaced. Returns the table's path, which is the list from then on.
Result<QString> importTextFile(const QString &path);

} // namespace quill
