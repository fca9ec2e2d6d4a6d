// The byte-level record index of UTF-8 text lists (declared in TextRecordIndex.h).
#include "TextRecordIndex.h"

#include "FieldNames.h"
#include "ListLimits.h"
#include "TextDialect.h"
#include "TextFileEncodings.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>

namespace quill {

namespace {

constexpr qint64 ChunkSize = 1 << 20;

// CsvParser's states (TextFile.h) kept as flags and counts instead of text: the same bytes
// move it through the same states, so records end where the parser ends them, on the same
// line, with the same number of values.
class RecordScan {
public:
    RecordScan(char delimiter, int every, QList<TextRecordStart> &starts, qint64 bomLength)
        : mDelimiter(quint8(delimiter)), mEvery(every), mStarts(starts)
    {
        mBoundary.offset = bomLength;
        mSpecial.fill(false);
        for (quint8 c : {quint8('\r'), quint8('\n'), quint8('"'), mDelimiter})
            mSpecial[c] = true;
    }

    // The bytes of the file from offset base on (after the byte order mark).
    void feed(const quint8 *bytes, qsizetype size, qint64 base)
    {
        qsizetype i = 0;
        while (i < size && !refused) {
            if (!mSpecial[bytes[i]] && !mSkipLf && !mPending) {
                // A run of plain characters: inside a quoted value or not, they only add to it.
                qsizetype j = i + 1;
                while (j < size && !mSpecial[bytes[j]])
                    ++j;
                mNonEmpty = true;
                if (!mQuoted)
                    mAny = mInValue = true;
                mPrevCr = false;
                i = j;
                continue;
            }
            step(bytes[i]);
            ++i;
            if ((bytes[i - 1] == '\r' || bytes[i - 1] == '\n') && atBoundary())
                mBoundary = {base + i, {mLine, mPrevCr, mSkipLf}};
        }
    }

    // The end of the bytes: a last record without a line break.
    void finish()
    {
        if (mPending)
            mPending = mQuoted = false;
        if (mAny || mNonEmpty) {
            addValue();
            endOfRecord();
        }
    }

    bool refused = false; // the full reading must read this list
    bool haveHeader = false;
    qsizetype named = 0;  // the fields the header names
    qsizetype rows = 0;

private:
    void step(quint8 c)
    {
        // As CsvParser::feed(), a character at a time.
        if (c == '\r' || (c == '\n' && !mPrevCr))
            ++mLine;
        mPrevCr = c == '\r';
        if (mSkipLf) {
            mSkipLf = false;
            if (c == '\n')
                return;
        }
        if (mQuoted) {
            if (!mPending) {
                if (c == '"')
                    mPending = true;
                else
                    mNonEmpty = true;
                return;
            }
            mPending = false;
            if (c == '"') {
                mNonEmpty = true;
                return;
            }
            mQuoted = false;
        }
        if (c == '"' && !mInValue) {
            mQuoted = mAny = mInValue = true;
        } else if (c == mDelimiter) {
            addValue();
        } else if (c == '\r' || c == '\n') {
            mSkipLf = c == '\r';
            if (mAny || mNonEmpty)
                addValue();
            endOfRecord();
        } else {
            mNonEmpty = mAny = mInValue = true;
        }
    }

    void addValue()
    {
        ++mValues;
        if (mNonEmpty)
            mUsed = mValues; // empty values at a record's end are not counted
        mNonEmpty = false;
        mAny = true;
        mInValue = false;
        if (mValues > MaxListColumns)
            refused = true;
    }

    void endOfRecord()
    {
        if (!haveHeader) {
            haveHeader = true;
        } else if (mValues > 0) { // else a blank line
            // More values than the header names adds fields and a warning; more records than
            // the limit is an error: both are the full reading's to say.
            if (mUsed > named || rows >= MaxListRows)
                refused = true;
            else if (rows % mEvery == 0)
                mStarts.append(mBoundary);
            ++rows;
        }
        mValues = mUsed = 0;
        mAny = mInValue = mNonEmpty = false;
    }

    bool atBoundary() const
    {
        return !mQuoted && !mPending && !mAny && !mInValue && !mNonEmpty && mValues == 0;
    }

    quint8 mDelimiter;
    int mEvery;
    QList<TextRecordStart> &mStarts;
    std::array<bool, 256> mSpecial;
    TextRecordStart mBoundary; // just past the last line break that ended a record
    bool mQuoted = false, mPending = false, mAny = false, mInValue = false, mNonEmpty = false;
    bool mPrevCr = false, mSkipLf = false;
    int mLine = 1;
    qsizetype mValues = 0, mUsed = 0;
};

// Checks UTF-8 given in pieces: a character split between two pieces is checked whole.
class Utf8Check {
public:
    bool feed(QByteArrayView bytes, bool countUnits)
    {
        mCarry.append(bytes.data(), bytes.size());
        qsizetype cut = mCarry.size();
        // A character cut off at the end waits for the rest of its bytes.
        for (qsizetype back = 0; back < 3 && cut - back > 0; ++back) {
            const quint8 b = quint8(mCarry.at(cut - 1 - back));
            if ((b & 0xC0) == 0x80)
                continue; // a continuation byte
            const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            if (length > back + 1)
                cut -= back + 1;
            break;
        }
        const QByteArrayView whole(mCarry.constData(), cut);
        if (!whole.isValidUtf8())
            return false;
        if (countUnits) {
            // UTF-16 units: one per character, two for one past U+FFFF (a four-byte one).
            for (const char ch : whole) {
                const quint8 b = quint8(ch);
                units += (b & 0xC0) != 0x80;
                units += b >= 0xF0;
            }
        }
        mCarry.remove(0, cut);
        return true;
    }
    bool finish() const { return mCarry.isEmpty(); }
    qint64 units = 0;

private:
    QByteArray mCarry;
};

// The header record's values as the full reading takes them, from the start of the file.
std::optional<QStringList> headerNames(const QByteArray &first, int bomLength, bool wholeFile, char delimiter)
{
    std::optional<QStringList> names;
    CsvParser parser(
        [&names](QStringList record, int) {
            names = std::move(record);
            return false;
        },
        MaxListColumns, QLatin1Char(delimiter));
    // Bytes cut off at the end of the first piece are past the header when it ends in it.
    parser.feed(QString::fromUtf8(first.constData() + bomLength, first.size() - bomLength));
    if (!names && wholeFile)
        parser.finish();
    if (names && names->size() > 1 && names->last().trimmed().isEmpty())
        names->removeLast();
    return names;
}

} // namespace

std::optional<TextRecordIndex> indexTextRecords(const QString &path, int every)
{
    const TextReadOptions options = textListOptions(path);
    if (options.encoding != TextEncodingChoice::Auto && options.encoding != TextEncodingChoice::Utf8)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    QByteArray chunk = file.read(ChunkSize);
    TextEncoding bomEncoding = TextEncoding::Utf8;
    TextRecordIndex index;
    index.form.bomLength = textBomLength(chunk, &bomEncoding);
    index.form.bom = index.form.bomLength > 0;
    if (index.form.bomLength == 2) // UTF-16: its line breaks are not single bytes
        return std::nullopt;
    index.form.delimiter = options.delimiter ? options.delimiter : sniffDelimiter(chunk);
    const std::optional<QStringList> names =
        headerNames(chunk, index.form.bomLength, chunk.size() >= size, index.form.delimiter);
    if (!names)
        return std::nullopt;

    RecordScan scan(index.form.delimiter, every, index.starts, index.form.bomLength);
    scan.named = names->size();
    Utf8Check utf8;
    // Characters are counted only where the limit could be reached: no fewer bytes than units.
    const bool countUnits = size > MaxListText;
    qint64 offset = 0;
    while (!chunk.isEmpty()) {
        const qsizetype skip = offset == 0 ? index.form.bomLength : 0;
        const QByteArrayView bytes = QByteArrayView(chunk).sliced(skip);
        if (std::memchr(bytes.data(), 0, size_t(bytes.size())) || !utf8.feed(bytes, countUnits))
            return std::nullopt;
        scan.feed(reinterpret_cast<const quint8 *>(bytes.data()), bytes.size(), offset + skip);
        if (scan.refused)
            return std::nullopt;
        offset += chunk.size();
        chunk = file.read(ChunkSize);
    }
    if (file.error() != QFileDevice::NoError || !utf8.finish() || utf8.units > MaxListText)
        return std::nullopt;
    scan.finish();
    if (scan.refused || !scan.haveHeader || (names->isEmpty() && scan.rows == 0)
        || qint64(scan.rows) * qMax<qsizetype>(scan.named, 1) > MaxListCells)
        return std::nullopt;

    index.count = scan.rows;
    index.starts.squeeze();
    index.header.name = QFileInfo(path).fileName();
    for (const QString &name : *names)
        index.header.fields.append({name.trimmed(), FieldType::Text, 50});
    normaliseFieldNames(index.header);
    return index;
}

} // namespace quill
