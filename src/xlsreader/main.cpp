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

// The most an Excel 2.x-4.0 worksheet file may hold to be read: far more than one ever did.
constexpr long MaxOldWorksheet = 256L * 1024 * 1024;

// Reads an Excel 2.x-4.0 worksheet file whole: its records are the file itself.
bool readOldWorksheet(const char *path, std::string &bytes, std::string &why)
{
    std::FILE *file = std::fopen(path, "rb");
    if (!file) {
        why = "the file cannot be opened";
        return false;
    }
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0 && bytes.size() <= MaxOldWorksheet)
        bytes.append(buffer, n);
    const bool good = !std::ferror(file) && bytes.size() <= MaxOldWorksheet;
    std::fclose(file);
    if (!good)
        why = bytes.size() > MaxOldWorksheet ? "the worksheet is too large" : "the file cannot be read";
    return good;
}

// Why a file that is not a compound document cannot be a workbook this reader reads, or empty
// when it is one (or an Excel 2.x-4.0 worksheet, a bare stream of records: old is set).
std::string notACompoundDocument(const char *path, bool &old)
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
    old = xls::isOldWorksheetStream(std::string_view(reinterpret_cast<const char *>(head), n));
    if (old)
        return {};
    return "not an Excel 97-2003 workbook (the file does not begin as one)";
}

// Opens the workbook; 0 when it lists at least one worksheet, else the exit code (message printed).
int openWorkbook(const char *path, xls::Workbook &book)
{
    bool old = false;
    std::string why = notACompoundDocument(path, old);
    if (why.empty()
        && (old ? readOldWorksheet(path, book.stream, why) : xls::readWorkbookStream(path, book.stream, why))
        && xls::readGlobals(book, why))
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
                frame.text(sheet.texts[next->text]);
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
