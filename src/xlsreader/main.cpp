// quill-xls-reader FILE [SHEET-INDEX]: an Excel 97-2003 workbook's sheet names, or one sheet's
// cells, read from its BIFF5/BIFF8 records and written to stdout in the frames of
// XlsReaderFormat.h.
#include "BiffSheet.h"
#include "BiffWorkbook.h"
#include "OleStream.h"
#include "XlsReaderFormat.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace quill::xlsframe;
namespace xls = quill::xls;

namespace {

// Writes a frame to stdout in pieces (a large sheet need not fit in memory twice). A failure
// half-way is no risk: the reader takes nothing without the trailer and exit code 0.
class Frame {
public:
    explicit Frame(char kind)
    {
        mBytes.append(Magic, sizeof Magic);
        u8(Version);
        u8(std::uint8_t(kind));
    }
    void u8(std::uint8_t v)
    {
        mBytes.push_back(char(v));
        if (mBytes.size() >= FlushSize)
            flush();
    }
    void u32(std::uint32_t v)
    {
        for (int shift = 0; shift < 32; shift += 8)
            u8(std::uint8_t(v >> shift));
    }
    void u64(std::uint64_t v)
    {
        for (int shift = 0; shift < 64; shift += 8)
            u8(std::uint8_t(v >> shift));
    }
    void text(const std::string &s)
    {
        u32(std::uint32_t(s.size()));
        mBytes.append(s);
        if (mBytes.size() >= FlushSize)
            flush();
    }
    // The trailer: the frame is complete.
    bool writeOut()
    {
        mBytes.append(Trailer, sizeof Trailer);
        flush();
        return mGood && std::fflush(stdout) == 0;
    }

private:
    static constexpr std::size_t FlushSize = std::size_t(1) << 20;

    void flush()
    {
        mGood = mGood && std::fwrite(mBytes.data(), 1, mBytes.size(), stdout) == mBytes.size();
        mBytes.clear();
    }

    std::string mBytes;
    bool mGood = true;
};

int fail(int code, const std::string &message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    return code;
}

// Why a file that is not a compound document cannot be a workbook this reader reads, or empty
// when it is one. Excel 2.x-4.0 saved a bare stream of records, which is told as such.
std::string notACompoundDocument(const char *path)
{
    static const unsigned char Signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    unsigned char head[8] = {};
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return "the file cannot be opened";
    const std::size_t n = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    if (n == sizeof head && std::memcmp(head, Signature, sizeof head) == 0)
        return {};
    // A beginning-of-file record: 0x0009, 0x0209, 0x0409 (BIFF2-4) or 0x0809 (BIFF5 and later).
    if (n >= 2 && head[0] == 0x09 && (head[1] == 0x00 || head[1] == 0x02 || head[1] == 0x04))
        return "an Excel 2.x-4.0 worksheet, which cannot be read: save it as Excel 97-2003 "
               "(.xls) or .xlsx in a spreadsheet program and open that";
    return "not an Excel 97-2003 workbook (the file does not begin as one)";
}

// Opens the workbook; 0 when it lists at least one worksheet, else the exit code (message printed).
int openWorkbook(const char *path, xls::Workbook &book)
{
    std::string why = notACompoundDocument(path);
    if (why.empty() && xls::readWorkbookStream(path, book.stream, why) && xls::readGlobals(book, why))
        return 0;
    return fail(ExitWorkbookUnreadable, why);
}

int writeNames(const xls::Workbook &book)
{
    Frame frame(KindNames);
    frame.u32(std::uint32_t(book.sheets.size()));
    for (const xls::SheetEntry &sheet : book.sheets) {
        frame.u8(1);
        frame.text(sheet.name);
    }
    return frame.writeOut() ? ExitRead : fail(ExitWorkbookUnreadable, "the output cannot be written");
}

int writeCells(const xls::Workbook &book, unsigned long index)
{
    xls::SheetCells sheet;
    std::string why;
    if (!xls::readSheet(book, index, sheet, why))
        return fail(ExitSheetUnreadable, why);
    Frame frame(KindCells);
    frame.u32(sheet.rows);
    frame.u32(sheet.columns);
    auto next = sheet.cells.cbegin();
    for (std::uint32_t r = 0; r < sheet.rows; ++r) {
        for (std::uint32_t c = 0; c < sheet.columns; ++c) {
            if (next == sheet.cells.cend() || next->row != r || next->column != c) {
                frame.u8(CellNull);
                continue;
            }
            frame.u8(next->type);
            if (next->type == CellDouble) {
                std::uint64_t bits = 0;
                std::memcpy(&bits, &next->number, sizeof bits);
                frame.u64(bits);
            } else if (next->type != CellNull) {
                frame.text(next->text);
            }
            ++next;
        }
    }
    return frame.writeOut() ? ExitRead : fail(ExitSheetUnreadable, "the output cannot be written");
}

bool parseIndex(const char *text, unsigned long &index)
{
    if (!*text || *text < '0' || *text > '9')
        return false;
    char *end = nullptr;
    errno = 0;
    index = std::strtoul(text, &end, 10);
    return errno == 0 && *end == '\0' && index <= 0xFFFF;
}

} // namespace

int main(int argc, char **argv)
{
    unsigned long index = 0;
    if (argc < 2 || argc > 3 || (argc == 3 && !parseIndex(argv[2], index)))
        return fail(ExitUsage, "usage: quill-xls-reader FILE [SHEET-INDEX]");
    xls::Workbook book;
    if (const int rc = openWorkbook(argv[1], book); rc != 0)
        return rc;
    return argc == 2 ? writeNames(book) : writeCells(book, index);
}
