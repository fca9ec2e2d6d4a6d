#include "BiffWorkbook.h"

#include "BiffRecords.h"

#include <map>

namespace quill::xls {

std::string Workbook::decode(std::string_view bytes) const
{
    return decodeCodepage(bytes, codepage);
}

namespace {

// A string of one record that begins at `at`: BIFF8 unicode (a count of shortCount ? 1 : 2
// bytes) or BIFF5 bytes in the code page after a count of the same size.
bool recordString(const Workbook &book, const Record &r, std::size_t at, bool shortCount,
                  std::string &out)
{
    if (at > r.size)
        return false;
    const Pieces pieces{std::string_view(reinterpret_cast<const char *>(r.data) + at, r.size - at)};
    PieceReader in(pieces);
    if (book.biff8)
        return in.unicodeString(shortCount, out);
    std::uint16_t count = 0;
    if (shortCount) {
        std::uint8_t c = 0;
        if (!in.u8(c))
            return false;
        count = c;
    } else if (!in.u16(count)) {
        return false;
    }
    std::string raw;
    if (!in.bytes(count, raw))
        return false;
    out = book.decode(raw);
    return true;
}

// The shared strings of an SST record and its CONTINUE records.
bool readSst(Workbook &book, const Pieces &pieces)
{
    PieceReader in(pieces);
    std::uint32_t total = 0, unique = 0;
    if (!in.u32(total) || !in.u32(unique))
        return false;
    std::size_t bytes = 0;
    for (const auto &p : pieces)
        bytes += p.size();
    // Every string takes three bytes at least: a larger count is not worth reserving for.
    book.sst.reserve(unique < bytes / 3 ? unique : bytes / 3);
    for (std::uint32_t i = 0; i < unique; ++i) {
        std::string s;
        if (!in.unicodeString(false, s))
            return i > 0 || unique == 0; // some writers count more strings than they write
        book.sst.push_back(std::move(s));
    }
    return true;
}

} // namespace

bool isOldWorksheetStream(std::string_view bytes)
{
    return bytes.size() >= 2 && bytes[0] == 0x09
           && (bytes[1] == 0x00 || bytes[1] == 0x02 || bytes[1] == 0x04);
}

bool readGlobals(Workbook &book, std::string &why)
{
    RecordReader records(book.stream, 0);
    Record r;
    if (!records.next(r) || !rec::isBof(r.id) || !r.has(2)) {
        why = "not an Excel 97-2003 workbook (its workbook stream does not begin as one)";
        return false;
    }
    if (r.id != 0x0809) {
        // Excel 2.x-4.0 saved one worksheet a file; Excel 4.0's workbooks (BOF type 0x0100)
        // bound several in a way no later version reads.
        book.oldBiff = r.id == 0x0009 ? 2 : r.id == 0x0209 ? 3 : 4;
        if (!r.has(4) || r.u16(2) != 0x0010) {
            why = "an Excel 4.0 workbook, which cannot be read: save it as Excel 97-2003 (.xls) "
                  "or .xlsx in a spreadsheet program and open that";
            return false;
        }
        book.sheets.push_back({"Sheet1", 0});
    }
    book.biff8 = book.oldBiff == 0 && r.u16(0) != 0x0500;
    std::map<std::uint16_t, std::string> formats;
    std::uint16_t nextFormat = 0; // Excel 2.x-4.0 number their formats by order
    std::vector<std::uint16_t> xfFormats;
    bool ended = false;
    while (!ended && records.next(r)) {
        switch (r.id) {
        case rec::Eof: ended = true; break;
        case rec::FilePass:
            why = "the workbook is encrypted (protected with a password to open): save it without "
                  "a password in a spreadsheet program and open that";
            return false;
        case rec::Codepage:
            if (r.has(2))
                book.codepage = r.u16(0);
            break;
        case rec::DateMode: book.base1904 = r.has(2) && r.u16(0) == 1; break;
        case rec::Format: case rec::Format2: {
            std::string code;
            if (book.oldBiff) {
                if (recordString(book, r, r.id == rec::Format ? 2 : 0, true, code))
                    formats[nextFormat] = std::move(code);
                ++nextFormat;
            } else if (r.has(2) && recordString(book, r, 2, !book.biff8, code)) {
                formats[r.u16(0)] = std::move(code);
            }
            break;
        }
        case rec::Xf: xfFormats.push_back(r.has(4) ? r.u16(2) : 0); break;
        // Excel 2.x-4.0 cell formats: the format's index in a byte (the low six bits in 2.x).
        case 0x0043: xfFormats.push_back(r.has(3) ? r.data[2] & 0x3F : 0); break;
        case 0x0243: case 0x0443: xfFormats.push_back(r.has(2) ? r.data[1] : 0); break;
        case rec::BoundSheet: {
            std::string name;
            if (!r.has(6) || !recordString(book, r, 6, true, name))
                break; // a damaged entry: no sheet to list
            // Byte 5 is the sheet's type: 0 a worksheet; macro sheets, charts and modules hold no list.
            if ((r.data[5] & 0x0F) == 0)
                book.sheets.push_back({std::move(name), r.u32(0)});
            break;
        }
        case rec::Sst: {
            Pieces pieces{std::string_view(reinterpret_cast<const char *>(r.data), r.size)};
            Record c;
            while (records.peek(c) && c.id == rec::Continue) {
                records.next(c);
                pieces.emplace_back(reinterpret_cast<const char *>(c.data), c.size);
            }
            if (!readSst(book, pieces)) {
                why = "the workbook's shared strings are damaged";
                return false;
            }
            break;
        }
        default: break;
        }
    }
    if (records.damaged()) {
        why = "the workbook is damaged (a record runs past the end of its stream)";
        return false;
    }
    book.xfDateKind.reserve(xfFormats.size());
    for (const std::uint16_t f : xfFormats) {
        const auto custom = formats.find(f);
        book.xfDateKind.push_back(custom != formats.end() ? formatCodeDateKind(custom->second)
                                                          : builtInDateKind(f));
    }
    for (const auto &[index, code] : formats) {
        if (index >= book.formatDateKind.size())
            book.formatDateKind.resize(index + 1u, DateKind::None);
        book.formatDateKind[index] = formatCodeDateKind(code);
    }
    if (book.sheets.empty()) {
        why = "the workbook lists no sheets";
        return false;
    }
    return true;
}

} // namespace quill::xls
