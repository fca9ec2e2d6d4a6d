// The records of a BIFF5/BIFF8 workbook stream, and the strings inside them. Every read is
// bounds-checked: a record or string that does not fit reads as damaged, never past its end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quill::xls {

namespace rec {
inline constexpr std::uint16_t Formula = 0x0006, Eof = 0x000A, FilePass = 0x002F,
                               Codepage = 0x0042, DateMode = 0x0022, Continue = 0x003C,
                               Format = 0x041E, Format2 = 0x001E, Xf = 0x00E0, BoundSheet = 0x0085,
                               Sst = 0x00FC, LabelSst = 0x00FD, Label = 0x0204, RString = 0x00D6,
                               Number = 0x0203, Rk = 0x027E, MulRk = 0x00BD, BoolErr = 0x0205,
                               String = 0x0207, Formula3 = 0x0206, Formula4 = 0x0406;
inline constexpr bool isBof(std::uint16_t id)
{
    return id == 0x0809 || id == 0x0409 || id == 0x0209 || id == 0x0009;
}
} // namespace rec

inline std::uint16_t le16(const unsigned char *p) { return std::uint16_t(p[0] | (p[1] << 8)); }
inline std::uint32_t le32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
           | (std::uint32_t(p[3]) << 24);
}

struct Record {
    std::uint16_t id = 0;
    std::size_t offset = 0; // of the record's header in the stream
    const unsigned char *data = nullptr;
    std::size_t size = 0;

    bool has(std::size_t n) const { return size >= n; }
    std::uint16_t u16(std::size_t at) const { return at + 2 <= size ? le16(data + at) : 0; }
    std::uint32_t u32(std::size_t at) const { return at + 4 <= size ? le32(data + at) : 0; }
};

// Walks the records of the stream from an offset. next() is false at the end of the stream;
// damaged() tells a record whose length runs past the end from a clean end.
class RecordReader {
public:
    RecordReader(std::string_view stream, std::size_t from) : mStream(stream), mPos(from) { }
    bool next(Record &r);
    // The record after the current one, without moving; false at the end.
    bool peek(Record &r) const;
    bool damaged() const { return mDamaged; }

private:
    std::string_view mStream;
    std::size_t mPos;
    bool mDamaged = false;
};

// The pieces of a record continued in CONTINUE records, in order (SST, STRING).
using Pieces = std::vector<std::string_view>;

// Reads the strings of one record and its continuations. In BIFF8 the characters of a
// string that crosses into a CONTINUE record start that record with a new flags byte (they
// may switch between one and two bytes a character there); formatting runs and phonetic
// data cross without one and are skipped.
class PieceReader {
public:
    explicit PieceReader(const Pieces &pieces) : mPieces(pieces) { }
    bool ok() const { return mOk; }
    bool u8(std::uint8_t &v);
    bool u16(std::uint16_t &v);
    bool u32(std::uint32_t &v);
    bool skip(std::uint64_t n);
    // A BIFF8 unicode string whose character count (a byte or two) comes first; appended as UTF-8.
    bool unicodeString(bool shortCount, std::string &out);
    // count bytes of codepage text (BIFF5): the raw bytes, to be decoded by the caller.
    bool bytes(std::size_t count, std::string &out);

private:
    bool ensure(); // moves to the next piece when this one is used up
    const Pieces &mPieces;
    std::size_t mPiece = 0;
    std::size_t mPos = 0;
    bool mOk = true;
};

// Appends one UTF-16 code unit sequence to UTF-8; lone surrogates become U+FFFD.
class Utf8Builder {
public:
    explicit Utf8Builder(std::string &out) : mOut(out) { }
    ~Utf8Builder() { flushSurrogate(); }
    void unit(std::uint16_t u);

private:
    void put(std::uint32_t cp);
    void flushSurrogate();
    std::string &mOut;
    std::uint16_t mHigh = 0;
};

// Decodes BIFF5 byte strings in the workbook's codepage (Windows code page number).
std::string decodeCodepage(std::string_view bytes, int codepage);

} // namespace quill::xls
