/*
 * Turns the records of one worksheet into a list of cells sorted by position. readSheet walks the
 * sheet's records from its BOF, skips the BOF-to-EOF blocks of embedded charts, decodes each cell
 * record in its BIFF5/BIFF8 or Excel 2.x form, and passes row, column and value to SheetBuilder.
 * SheetBuilder checks the bounds, turns numbers in date formats into date text, and stores texts
 * by index in SheetCells::texts. A formula's text result comes in a later record, so its position
 * is held until then. At the end the cells are compacted so that each position keeps its last
 * value, and the row and column counts are derived.
 */
#include "BiffSheet.h"

#include "BiffRecords.h"

#include <algorithm>
#include <cstring>

namespace quill::xls {
namespace {

using namespace xlsframe;

// The widest and longest sheet BIFF8 holds; a cell beyond is damage, not data.
constexpr std::uint32_t MaxRows = 65536;
constexpr std::uint32_t MaxColumns = 256;

// Each stored error code maps to its text; unknown codes give "#ERR!".
const char *errorText(std::uint8_t code)
{
    switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    default: return "#ERR!";
    }
}

// More distinct cells than a list holds (the core refuses a table of more): such a sheet is
// refused before its cells exhaust memory.
constexpr std::size_t MaxCells = 10u * 1000 * 1000;

// Sorts the cells by row and column; of cells at the same position the last read stays, as in
// a spreadsheet program.
void compact(std::vector<Cell> &cells)
{
    // A stable sort keeps cells at the same position in reading order, so the later one wins
    // below.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Sorted (0,0,a),(0,0,b),(0,1,c): b overwrites a, then c moves to slot 1, leaving [b, c].
        if (kept > 0 && cells[kept - 1].row == cells[i].row && cells[kept - 1].column == cells[i].column)
            cells[kept - 1] = std::move(cells[i]);
        else if (kept++ != i)
            cells[kept - 1] = std::move(cells[i]);
    }
    cells.resize(kept);
}

double rkValue(std::uint32_t rk)
{
    double v = 0;
    if (rk & 0x02) {
        // Bit 1 marks an integer held in the upper 30 bits; 0x196 gives 406 >> 2 = 101, and 0x197
        // (bit 0 set) gives 1.01.
        v = double(std::int32_t(rk) >> 2);
    } else {
        // Otherwise the upper 30 bits are the high bits of a double whose low 34 bits are zero.
        const std::uint64_t bits = std::uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100.0 : v;
}

class SheetBuilder {
public:
    SheetBuilder(const Workbook &book, SheetCells &out) : mBook(book), mOut(out) { }

    bool bad() const { return mBad; }
    bool tooMany() const { return mTooMany; }

    void number(std::uint32_t row, std::uint32_t column, std::uint16_t xf, double v)
    {
        numberOfKind(row, column, mBook.dateKind(xf), v);
    }
    // Excel 2.x cells name their number format in their second attribute byte.
    void numberOfFormat(std::uint32_t row, std::uint32_t column, std::uint8_t format, double v)
    {
        // A format index outside the table counts as a plain number.
        numberOfKind(row, column,
                     format < mBook.formatDateKind.size() ? mBook.formatDateKind[format] : DateKind::None, v);
    }
    void numberOfKind(std::uint32_t row, std::uint32_t column, DateKind kind, double v)
    {
        Cell *c = add(row, column);
        if (!c)
            return;
        std::string date;
        // A date kind whose serial text cannot be made falls back to storing the number.
        if (kind != DateKind::None && serialText(v, mBook.base1904, kind, date)) {
            c->text = keep(std::move(date));
            c->type = kind == DateKind::Date       ? CellDate
                      : kind == DateKind::DateTime ? CellDateTime
                                                   : CellTime;
            return;
        }
        c->type = CellDouble;
        c->number = v;
    }
    // As 1 and 0, as the reader always gave them.
    void boolean(std::uint32_t row, std::uint32_t column, bool v)
    {
        if (Cell *c = add(row, column)) {
            c->type = CellDouble;
            c->number = v ? 1 : 0;
        }
    }
    void text(std::uint32_t row, std::uint32_t column, std::string s)
    {
        if (Cell *c = add(row, column)) {
            c->type = CellText;
            c->text = keep(std::move(s));
        }
    }

private:
    Cell *add(std::uint32_t row, std::uint32_t column)
    {
        // A position outside the sheet's limits sets mBad, and readSheet then refuses the sheet.
        if (row >= MaxRows || column >= MaxColumns) {
            mBad = true;
            return nullptr;
        }
        // Compaction first runs at 2^20 cells; after it leaves 600,000 the next one runs at
        // max(1,048,576, 1,200,000) = 1,200,000.
        if (mOut.cells.size() >= mNextCompact) {
            compact(mOut.cells); // records that repeat a position take no more room
            // Once this is set, no cell is added, so the size stops growing and the flag stays
            // set.
            mTooMany = mOut.cells.size() > MaxCells;
            mNextCompact = std::max(mNextCompact, mOut.cells.size() * 2);
        }
        if (mTooMany)
            return nullptr;
        // The returned pointer holds only until the next add, because emplace_back may reallocate;
        // each caller fills it at once.
        mOut.cells.emplace_back();
        Cell &c = mOut.cells.back();
        c.row = row;
        c.column = std::uint16_t(column);
        return &c;
    }
    std::uint32_t keep(std::string s)
    {
        // Each text is stored anew, repeats included, and the cell keeps its index.
        mOut.texts.push_back(std::move(s));
        return std::uint32_t(mOut.texts.size() - 1);
    }

    const Workbook &mBook;
    SheetCells &mOut;
    bool mBad = false;
    bool mTooMany = false;
    std::size_t mNextCompact = std::size_t(1) << 20;
};

// A string of a cell record from `at`: BIFF8 unicode with a two-byte count, or BIFF5 bytes.
bool cellString(const Workbook &book, const Pieces &pieces, std::string &out)
{
    PieceReader in(pieces);
    if (book.biff8)
        return in.unicodeString(false, out);
    std::uint16_t count = 0;
    std::string raw;
    // A BIFF5 string is a two-byte count and then that many bytes in the workbook's code page.
    if (!in.u16(count) || !in.bytes(count, raw))
        return false;
    out = book.decode(raw);
    return true;
}

std::string_view tail(const Record &r, std::size_t at)
{
    // An offset past the record gives an empty view, so the string read that follows fails.
    return at <= r.size ? std::string_view(reinterpret_cast<const char *>(r.data) + at, r.size - at)
                        : std::string_view();
}

} // namespace

bool readSheet(const Workbook &book, std::size_t index, SheetCells &out, std::string &why)
{
    // Every false return without a reason of its own reports this text.
    why = "the sheet is damaged";
    if (index >= book.sheets.size())
        return false;
    RecordReader records(book.stream, book.sheets[index].offset);
    Record r;
    if (!records.next(r) || !rec::isBof(r.id))
        return false;
    SheetBuilder cells(book, out);
    int depth = 1; // charts embedded in the sheet bring BOF ... EOF of their own
    // A formula whose text result comes in the STRING record after it.
    bool pendingString = false;
    std::uint32_t pendingRow = 0, pendingColumn = 0;
    while (depth > 0 && records.next(r)) {
        if (rec::isBof(r.id)) {
            ++depth;
            continue;
        }
        if (r.id == rec::Eof) {
            --depth;
            continue;
        }
        // Records inside embedded blocks are skipped; CONTINUE records are skipped here because
        // the STRING case pulls its own.
        if (depth > 1 || r.id == rec::Continue)
            continue;
        // Any other record drops a pending formula string, so a STRING that comes later is not
        // applied to an earlier formula.
        if (r.id != rec::String && r.id != 0x0007 && r.id != 0x04BC && r.id != 0x0221 && r.id != 0x0236)
            pendingString = false; // only shared formulas, arrays and tables come between
        // r.u16 gives 0 beyond a short record; each case checks the size before it uses a value.
        const std::uint32_t row = r.u16(0), column = r.u16(2);
        const std::uint16_t xf = r.u16(4);
        switch (r.id) {
        case rec::Number:
            // Row, column and xf take 6 bytes, and the double the next 8.
            if (r.has(14)) {
                double v = 0;
                std::memcpy(&v, r.data + 6, sizeof v);
                cells.number(row, column, xf, v);
            }
            break;
        case rec::Rk:
            if (r.has(10))
                cells.number(row, column, xf, rkValue(r.u32(6)));
            break;
        case rec::MulRk:
            // row, first column, (xf, rk) for each column, last column.
            for (std::size_t at = 4, c = column; r.size >= 8 && at + 6 <= r.size - 2; at += 6, ++c)
                cells.number(row, std::uint32_t(c), r.u16(at), rkValue(r.u32(at + 2)));
            break;
        case rec::BoolErr:
            if (r.has(8)) {
                // A nonzero byte 7 marks byte 6 as an error code; otherwise byte 6 is the boolean.
                if (r.data[7])
                    cells.text(row, column, errorText(r.data[6]));
                else
                    cells.boolean(row, column, r.data[6] != 0);
            }
            break;
        case rec::LabelSst:
            if (r.has(10)) {
                const std::uint32_t i = r.u32(6);
                // A shared-string index past the table fails the whole sheet.
                if (i >= book.sst.size()) {
                    why = "the sheet names a shared string the workbook lacks";
                    return false;
                }
                cells.text(row, column, book.sst[i]);
            }
            break;
        case rec::Label: case rec::RString: {
            std::string s;
            if (!cellString(book, Pieces{tail(r, 6)}, s))
                return false;
            cells.text(row, column, std::move(s));
            break;
        }
        case rec::Formula: case rec::Formula3: case rec::Formula4: {
            // Excel 2.x puts three attribute bytes where later versions put the XF index.
            const bool biff2 = book.oldBiff == 2;
            if (!r.has(biff2 ? 15 : 14))
                break;
            const unsigned char *res = r.data + (biff2 ? 7 : 6);
            // 0xFFFF in the result's last two bytes marks a value other than a number, and its
            // first byte tells the kind: 0 text in a later record, 1 boolean, 2 error, 3 empty
            // text; any other kind is dropped.
            if (le16(res + 6) != 0xFFFF) {
                double v = 0;
                std::memcpy(&v, res, sizeof v);
                if (biff2)
                    cells.numberOfFormat(row, column, r.data[5] & 0x3F, v);
                else
                    cells.number(row, column, xf, v);
            } else if (res[0] == 0) {
                pendingString = true;
                pendingRow = row;
                pendingColumn = column;
            } else if (res[0] == 1) {
                cells.boolean(row, column, res[2] != 0);
            } else if (res[0] == 2) {
                cells.text(row, column, errorText(res[2]));
            } else if (res[0] == 3) {
                cells.text(row, column, std::string());
            }
            break;
        }
        // Excel 2.x cells: row, column, three attribute bytes (the format's index in the second).
        case 0x0002:
            // The value is a 16-bit unsigned whole number at byte 7.
            if (r.has(9))
                cells.numberOfFormat(row, column, r.data[5] & 0x3F, r.u16(7));
            break;
        case 0x0003:
            if (r.has(15)) {
                double v = 0;
                std::memcpy(&v, r.data + 7, sizeof v);
                cells.numberOfFormat(row, column, r.data[5] & 0x3F, v);
            }
            break;
        case 0x0004: {
            std::string raw;
            // The length byte is at 7 and the bytes follow; a record too short for them fails the
            // sheet.
            if (!r.has(8) || r.size < 8u + r.data[7])
                return false;
            raw.assign(reinterpret_cast<const char *>(r.data) + 8, r.data[7]);
            cells.text(row, column, book.decode(raw));
            break;
        }
        case 0x0005:
            // Byte 7 holds the value or error code, and a nonzero byte 8 marks an error.
            if (r.has(9)) {
                if (r.data[8])
                    cells.text(row, column, errorText(r.data[7]));
                else
                    cells.boolean(row, column, r.data[7] != 0);
            }
            break;
        case 0x0007: // an Excel 2.x formula's text: a byte of length, then the bytes
            if (pendingString && r.has(1) && r.size >= 1u + r.data[0]) {
                cells.text(pendingRow, pendingColumn,
                           book.decode(std::string_view(reinterpret_cast<const char *>(r.data) + 1, r.data[0])));
            }
            pendingString = false;
            break;
        case rec::String: {
            if (!pendingString)
                break;
            pendingString = false;
            Pieces pieces{tail(r, 0)};
            Record c;
            // peek leaves the first record that is not a CONTINUE for the main loop to read.
            while (records.peek(c) && c.id == rec::Continue) {
                records.next(c);
                pieces.push_back(tail(c, 0));
            }
            std::string s;
            if (!cellString(book, pieces, s))
                return false;
            cells.text(pendingRow, pendingColumn, std::move(s));
            break;
        }
        default: break;
        }
    }
    // A record past the stream's end or a cell out of bounds fails with the default reason.
    if (records.damaged() || cells.bad())
        return false;
    if (cells.tooMany()) {
        why = "the sheet holds more cells than a list can";
        return false;
    }
    compact(out.cells);
    for (const Cell &c : out.cells) {
        // Cells in rows 0 and 4 give rows = 5.
        out.rows = std::max(out.rows, c.row + 1);
        out.columns = std::max(out.columns, std::uint32_t(c.column) + 1);
    }
    return true;
}

} // namespace quill::xls
