/*
 * Splits a BIFF workbook stream into records and decodes the strings inside them to UTF-8.
 * RecordReader walks four-byte headers (id, then length) and hands out pointers into the stream,
 * so the stream must outlive every Record and Pieces built from it. PieceReader reads
 * little-endian integers and strings across a record and its CONTINUE pieces, with ensure()
 * stepping to the next piece whenever the current one is used up. unicodeString feeds UTF-16 units
 * to Utf8Builder, which pairs surrogates, and decodeCodepage converts BIFF5 byte strings through
 * iconv.
 */
#include "BiffRecords.h"

#include <iconv.h>

#include <cerrno>

namespace quill::xls {

bool RecordReader::peek(Record &r) const
{
    if (mDamaged || mPos + 4 > mStream.size())
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(mStream.data()) + mPos;
    const std::size_t size = le16(p + 2);
    // A length that runs past the end returns false without marking damage; next() decides whether
    // the leftover bytes are padding or damage.
    if (mPos + 4 + size > mStream.size())
        return false;
    r.id = le16(p);
    r.offset = mPos;
    r.data = p + 4;
    r.size = size;
    return true;
}

bool RecordReader::next(Record &r)
{
    if (mDamaged || mPos >= mStream.size())
        return false;
    // Some writers pad the stream's end with zero bytes, or leave fewer than a header.
    if (!peek(r)) {
        // With 3 bytes left, or 10 zero bytes, the stream ends cleanly; 10 bytes holding a nonzero
        // byte and a length past the end mark it damaged.
        const std::size_t rest = mStream.size() - mPos;
        bool zeros = true;
        for (std::size_t i = mPos; i < mStream.size() && zeros; ++i)
            zeros = mStream[i] == '\0';
        mDamaged = !(zeros || rest < 4);
        // Moving to the end makes every later next() return false at once.
        mPos = mStream.size();
        return false;
    }
    mPos += 4 + r.size;
    return true;
}

bool PieceReader::ensure()
{
    // Empty pieces are stepped over too; once mOk is false the loop is skipped and every later
    // read fails.
    while (mOk && mPiece < mPieces.size() && mPos >= mPieces[mPiece].size()) {
        ++mPiece;
        mPos = 0;
    }
    if (mPiece >= mPieces.size())
        mOk = false;
    return mOk;
}

bool PieceReader::u8(std::uint8_t &v)
{
    if (!ensure())
        return false;
    v = std::uint8_t(mPieces[mPiece][mPos++]);
    return true;
}

bool PieceReader::u16(std::uint16_t &v)
{
    std::uint8_t a = 0, b = 0;
    if (!u8(a) || !u8(b))
        return false;
    // Each byte goes through u8, so a value may straddle two pieces; bytes 0x34 0x12 give 0x1234.
    v = std::uint16_t(a | (b << 8));
    return true;
}

bool PieceReader::u32(std::uint32_t &v)
{
    std::uint16_t a = 0, b = 0;
    if (!u16(a) || !u16(b))
        return false;
    v = std::uint32_t(a) | (std::uint32_t(b) << 16);
    return true;
}

bool PieceReader::skip(std::uint64_t n)
{
    while (n > 0) {
        if (!ensure())
            return false;
        const std::size_t here = mPieces[mPiece].size() - mPos;
        const std::size_t step = n < here ? std::size_t(n) : here;
        mPos += step;
        n -= step;
    }
    return true;
}

bool PieceReader::bytes(std::size_t count, std::string &out)
{
    while (count > 0) {
        if (!ensure())
            return false;
        const std::size_t here = mPieces[mPiece].size() - mPos;
        const std::size_t step = count < here ? count : here;
        out.append(mPieces[mPiece].substr(mPos, step));
        mPos += step;
        count -= step;
    }
    return true;
}

bool PieceReader::unicodeString(bool shortCount, std::string &out)
{
    std::uint16_t count = 0;
    std::uint8_t flags = 0;
    if (shortCount) {
        std::uint8_t c = 0;
        if (!u8(c))
            return false;
        count = c;
    } else if (!u16(count)) {
        return false;
    }
    if (!u8(flags))
        return false;
    std::uint16_t runs = 0;
    std::uint32_t extended = 0;
    // Bit 0x08 brings a two-byte count of formatting runs, bit 0x04 a four-byte size of phonetic
    // data, and bit 0x01 two bytes per character.
    if ((flags & 0x08) && !u16(runs))
        return false;
    if ((flags & 0x04) && !u32(extended))
        return false;
    bool wide = flags & 0x01;
    // The builder's destructor runs on every return and appends U+FFFD for a high surrogate left
    // unpaired at the string's end.
    Utf8Builder text(out);
    for (std::uint32_t left = count; left > 0;) {
        if (mPiece < mPieces.size() && mPos >= mPieces[mPiece].size()) {
            // The characters go on in the next CONTINUE, which begins with its own flags byte.
            if (!ensure())
                return false;
            std::uint8_t again = 0;
            if (!u8(again))
                return false;
            wide = again & 0x01;
        }
        if (!ensure())
            return false;
        const std::string_view piece = mPieces[mPiece];
        const std::size_t unit = wide ? 2 : 1;
        // Only whole characters are taken from a piece: with 5 bytes left and wide characters, fit
        // is 2, and on the next pass the single leftover byte gives fit 0.
        const std::size_t fit = (piece.size() - mPos) / unit;
        if (fit == 0) { // half a character at a piece's end
            // Marking the reader failed makes ok() report the broken string to the caller.
            mOk = false;
            return false;
        }
        const std::size_t n = left < fit ? left : fit;
        const auto *p = reinterpret_cast<const unsigned char *>(piece.data()) + mPos;
        for (std::size_t i = 0; i < n; ++i)
            text.unit(wide ? le16(p + 2 * i) : p[i]);
        mPos += n * unit;
        left -= std::uint32_t(n);
    }
    // Each formatting run takes 4 bytes; runs and phonetic data cross pieces with no flags byte,
    // so skip() reads past them directly.
    return skip(std::uint64_t(runs) * 4) && skip(extended);
}

void Utf8Builder::put(std::uint32_t cp)
{
    if (cp < 0x80) {
        mOut.push_back(char(cp));
    } else if (cp < 0x800) {
        // U+00E9 gives 0xC0|3 = C3 and 0x80|0x29 = A9.
        mOut.push_back(char(0xC0 | (cp >> 6)));
        mOut.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        mOut.push_back(char(0xE0 | (cp >> 12)));
        mOut.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        mOut.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        // Only a surrogate pair yields a code point this large; the largest is 0x10FFFF.
        mOut.push_back(char(0xF0 | (cp >> 18)));
        mOut.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        mOut.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        mOut.push_back(char(0x80 | (cp & 0x3F)));
    }
}

void Utf8Builder::flushSurrogate()
{
    if (mHigh)
        put(0xFFFD);
    mHigh = 0;
}

void Utf8Builder::unit(std::uint16_t u)
{
    // A high surrogate waits for the next unit; a second high in a row turns the first into
    // U+FFFD.
    if (u >= 0xD800 && u < 0xDC00) {
        flushSurrogate();
        mHigh = u;
    } else if (u >= 0xDC00 && u < 0xE000) {
        if (mHigh)
            put(0x10000 + ((std::uint32_t(mHigh) - 0xD800) << 10) + (u - 0xDC00));
        else
            put(0xFFFD);
        mHigh = 0;
    } else {
        flushSurrogate();
        put(u);
    }
}

namespace {

// The iconv name of a Windows code page number as BIFF5 stores it.
std::string codepageName(int codepage)
{
    switch (codepage) {
    case 367: return "ASCII";
    case 10000: case 32768: return "MACINTOSH";
    case 32769: return "CP1252";
    case 1200: return "UTF-16LE";
    // Any other number is passed to iconv as "CP" plus the number, for example "CP1251".
    default: return "CP" + std::to_string(codepage);
    }
}

} // namespace

std::string decodeCodepage(std::string_view bytes, int codepage)
{
    std::string out;
    iconv_t cd = iconv_open("UTF-8", codepageName(codepage).c_str());
    if (cd == iconv_t(-1))
        cd = iconv_open("UTF-8", "CP1252"); // an unknown code page: the usual one
    if (cd == iconv_t(-1)) {
        // Each byte becomes the code point of the same value, so no surrogate can arise.
        for (const char c : bytes) // Latin-1 as the last resort
            Utf8Builder(out).unit(std::uint8_t(c));
        return out;
    }
    // iconv's signature takes a non-const pointer; the input is only read.
    char *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = bytes.size();
    // Output is converted in chunks of 1024 bytes; E2BIG means only that the chunk is full, and
    // the loop carries on.
    char buffer[1024];
    while (inLeft > 0) {
        char *o = buffer;
        std::size_t oLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buffer, std::size_t(o - buffer));
        // For any other error, one input byte is replaced and skipped so that the loop always
        // advances.
        if (rc == std::size_t(-1) && errno != E2BIG) {
            out.append("\xEF\xBF\xBD"); // a byte the code page lacks: U+FFFD, and on
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace quill::xls
