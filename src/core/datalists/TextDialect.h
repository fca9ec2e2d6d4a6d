// How a text list's bytes are laid out, told from the bytes themselves: which character
// separates the values, how a record quotes them, where it ends, and which lines are not UTF-8.
// The reader and the write-back both use these, so a list is written back with the separator
// and encoding it was read with.
//
// Everything here works on the bytes: the separators, the quote and the line breaks are ASCII,
// and no byte of a multi-byte UTF-8 or CP949 character is one of them (CP949 second bytes are
// 0x41 and up, and skip 0x5B..0x60 and 0x7B..0x80).
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quill {

// The separator of a text list: the one of comma, tab, semicolon and pipe that gives the header
// more than one value and every one of the first records as many; comma when none does (or
// when comma does). firstBytes: the start of the file.
char sniffDelimiter(QByteArrayView firstBytes);

// One record of a text list's bytes, split as CsvParser splits it (a quote at a value's start
// opens a quoted run; a doubled quote inside it stands for one; a quote elsewhere is a character;
// a line break outside a quoted run ends the record).
struct RawRecord {
    qsizetype end = 0;       // just past its line break (or the end of the bytes)
    int values = 0;          // 0 for a blank line
    bool allQuoted = false;  // every value begins with a quote
    bool openQuote = false;  // the bytes ended inside a quoted value
    QByteArray lineBreak;    // "\r\n", "\n", "\r", or empty at the end of the bytes
};
RawRecord rawRecord(QByteArrayView bytes, qsizetype from, char delimiter);

// The line break most lines of bytes end with; "\r\n" when there is none.
QByteArray dominantLineBreak(QByteArrayView bytes);

// Finds the lines of a file that are not UTF-8, fed the file's bytes in pieces. Lines are
// counted as CsvParser counts them ("\r\n", "\n" and a lone "\r" each end one).
class Utf8Lines {
public:
    void feed(QByteArrayView bytes);
    void finish();
    int badLines() const { return mBad; }
    int firstBadLine() const { return mFirstBad; }
    // Lines that are UTF-8 and hold a character of three or more bytes (Korean in UTF-8 is
    // three bytes; CP949 text almost never reads as such a line).
    int wideUtf8Lines() const { return mWide; }
    // Mostly UTF-8 with lines in another encoding: no single decoding reads the whole file.
    bool mixed() const { return mBad > 0 && mWide > 0; }

private:
    void endLine();
    int mLine = 1, mBad = 0, mFirstBad = 0, mWide = 0;
    bool mLineBad = false, mLineWide = false, mPrevCr = false;
    int mNeed = 0;                    // continuation bytes still to come
    quint8 mLow = 0x80, mHigh = 0xBF; // the range the next continuation byte must be in
};

} // namespace quill
