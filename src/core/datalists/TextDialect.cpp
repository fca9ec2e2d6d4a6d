// How a text list's bytes are laid out: separator, quoting, line breaks, lines not UTF-8.
#include "TextDialect.h"

#include <QList>

namespace quill {

// Walks the bytes from `from`, keeping whether it is inside a quoted run and whether a quote was
// just seen there (pending). For example, with ',' and the bytes "a""b",c followed by a newline:
// the quote at the value's start opens a run; the doubled quote is skipped; the closing quote and
// then the comma end the first value; the newline gives lineBreak "\n". That makes values 2, and
// allQuoted false because c has no quote.
RawRecord rawRecord(QByteArrayView bytes, qsizetype from, char delimiter)
{
    RawRecord r;
    bool quoted = false, pending = false, any = false;
    bool valueStart = true, valueQuoted = false, allQuoted = true;
    qsizetype i = from;
    for (; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (quoted) {
            // Inside a quoted run, a quote is only judged by the byte after it: a second quote
            // keeps the run open, and anything else closes the run and is read normally below.
            if (!pending) {
                pending = c == '"';
                continue;
            }
            pending = false;
            if (c == '"')
                continue; // a doubled quote
            quoted = false;
        }
        if (c == '\r' || c == '\n') {
            const bool crlf = c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n';
            r.lineBreak = crlf ? QByteArray("\r\n") : QByteArray(1, c);
            // This moves end past the whole line break. The break then skips the loop's increment,
            // so a "\r\n" is taken as one break.
            i += r.lineBreak.size();
            break;
        }
        any = true;
        const bool first = valueStart;
        if (valueStart) {
            valueQuoted = c == '"';
            valueStart = false;
        }
        if (c == '"' && first) {
            quoted = true;
        } else if (c == delimiter) {
            allQuoted = allQuoted && valueQuoted;
            ++r.values;
            valueStart = true;
            valueQuoted = false;
        }
    }
    r.end = qMin(i, bytes.size());
    // A run whose last byte is its closing quote ends pending, so it counts as closed.
    r.openQuote = quoted && !pending;
    if (any) {
        // A blank line never sets any, so it keeps 0 values.
        ++r.values; // the value after the last separator (empty when the record ends in one)
        allQuoted = allQuoted && valueQuoted;
    }
    r.allQuoted = r.values > 0 && allQuoted;
    return r;
}

// Each candidate splits the header and up to 20 further records; it counts the non-blank ones
// (others) and those with the header's value count (matching).
char sniffDelimiter(QByteArrayView firstBytes)
{
    constexpr qsizetype SampleBytes = 64 * 1024;
    constexpr int SampleRecords = 20;
    const QByteArrayView sample = firstBytes.first(qMin(firstBytes.size(), SampleBytes));
    struct Candidate {
        char delimiter;
        int header = 0, matching = 0, others = 0;
    };
    QList<Candidate> candidates{{','}, {'\t'}, {';'}, {'|'}};
    for (Candidate &c : candidates) {
        qsizetype at = 0;
        for (int n = 0; n <= SampleRecords && at < sample.size(); ++n) {
            const RawRecord r = rawRecord(sample, at, c.delimiter);
            at = r.end;
            // A record with no line break may be cut short, so it must not count against a
            // candidate.
            if (n > 0 && r.lineBreak.isEmpty())
                break; // cut off by the sample, or the file's last record: not counted
            if (n == 0) {
                c.header = r.values;
            } else if (r.values > 0) {
                ++c.others;
                c.matching += r.values == c.header ? 1 : 0;
            }
        }
    }
    // The candidates are tried in list order, so comma wins whenever it is consistent.
    const auto consistent = [](const Candidate &c) { return c.header > 1 && c.matching == c.others; };
    for (const Candidate &c : std::as_const(candidates)) {
        if (consistent(c))
            return c.delimiter;
    }
    // No separator splits every line alike: the one that splits most lines like the header.
    const Candidate *best = nullptr;
    for (const Candidate &c : std::as_const(candidates)) {
        // The strict comparison keeps the earlier candidate on a tie in matching.
        if (c.header > 1 && (!best || c.matching > best->matching))
            best = &c;
    }
    return best ? best->delimiter : ',';
}

// A "\r\n" is counted as one break, never also as a lone "\r" or "\n". Ties go to "\r\n": 3 "\n"
// and 3 "\r\n" give "\r\n". A tie between "\n" and "\r" gives "\n".
QByteArray dominantLineBreak(QByteArrayView bytes)
{
    qsizetype crlf = 0, lf = 0, cr = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\r') {
            if (i + 1 < bytes.size() && bytes.at(i + 1) == '\n') {
                ++crlf;
                ++i;
            } else {
                ++cr;
            }
        } else if (bytes.at(i) == '\n') {
            ++lf;
        }
    }
    if (lf > crlf && lf >= cr)
        return QByteArrayLiteral("\n");
    if (cr > crlf && cr > lf)
        return QByteArrayLiteral("\r");
    return QByteArrayLiteral("\r\n");
}

// Lines are counted from 1, so an mFirstBad of 0 means no bad line yet. A bad line is never also
// counted as wide.
void Utf8Lines::endLine()
{
    if (mNeed > 0)
        mLineBad = true; // a character cut by the line break
    mNeed = 0;
    if (mLineBad) {
        ++mBad;
        if (mFirstBad == 0)
            mFirstBad = mLine;
    } else if (mLineWide) {
        ++mWide;
    }
    mLineBad = mLineWide = false;
    ++mLine;
}

// The state carries over between calls. A character or a "\r\n" split across two pieces is
// therefore read as if the pieces were one.
void Utf8Lines::feed(QByteArrayView bytes)
{
    for (const char ch : bytes) {
        const quint8 b = quint8(ch);
        if (b == '\n' && mPrevCr) {
            mPrevCr = false;
            continue; // the second half of a "\r\n"
        }
        mPrevCr = b == '\r';
        if (b == '\r' || b == '\n') {
            endLine();
            continue;
        }
        if (mNeed > 0) {
            // Only the first continuation byte can have narrowed bounds. After it, the range goes
            // back to 0x80..0xBF.
            if (b >= mLow && b <= mHigh) {
                --mNeed;
                mLow = 0x80;
                mHigh = 0xBF;
                continue;
            }
            mLineBad = true;
            // There is no continue here, so the byte that broke the sequence is checked below as a
            // possible lead byte.
            mNeed = 0; // b is read again as the start of a character
        }
        if (b < 0x80)
            continue;
        mLow = 0x80;
        mHigh = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            mNeed = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            mNeed = 2;
            mLineWide = true;
            if (b == 0xE0)
                mLow = 0xA0; // no overlong forms
            else if (b == 0xED)
                mHigh = 0x9F; // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            mNeed = 3;
            mLineWide = true;
            if (b == 0xF0)
                mLow = 0x90;
            else if (b == 0xF4)
                mHigh = 0x8F;
        } else {
            // Any other byte marks the line bad: a stray continuation byte, 0xC0, 0xC1, or 0xF5
            // and up.
            mLineBad = true;
        }
    }
}

// A last line with no line break is only counted if it is bad or wide. A plain ASCII last line
// changes no count.
void Utf8Lines::finish()
{
    if (mNeed > 0 || mLineBad || mLineWide)
        endLine();
}

} // namespace quill
