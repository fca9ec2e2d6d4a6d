// The format of a list file by what it holds.
#include "DataListSniff.h"

#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace quill {

// Compares the lower-cased text after the last dot, so "List.DB" gives Paradox and "a.tar.csv"
// gives Text; a name without a dot has an empty suffix and gives None. Unlike sniffDataListFile,
// this never opens the file.
DataListFormat extensionFormat(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == u"db" || ext == u"tmp" || ext == u"dbl" || ext == u"bbl")
        return DataListFormat::Paradox;
    if (ext == u"dbf")
        return DataListFormat::Dbase;
    if (ext == u"xls")
        return DataListFormat::Excel;
    if (ext == u"xlsx")
        return DataListFormat::ExcelXml;
    if (ext == u"ods")
        return DataListFormat::OpenDocument;
    if (ext == u"mdb" || ext == u"accdb")
        return DataListFormat::Access;
    if (ext == u"txt" || ext == u"csv" || ext == u"tsv" || ext == u"tab")
        return DataListFormat::Text;
    if (ext == u"sqlite" || ext == u"db3" || ext == u"sqlite3" || ext == u"gpkg")
        return DataListFormat::Sqlite;
    return DataListFormat::None;
}

namespace {

// Little-endian: bytes 0x34 then 0x12 give 0x1234. The quint8 casts stop a negative char from
// spreading its sign bits into the high byte. The caller must make sure at + 1 lies inside b.
quint16 le16(const QByteArray &b, int at)
{
    return quint16(quint8(b.at(at)) | quint8(b.at(at + 1)) << 8);
}

// Two 16-bit halves, with the low half first, so the four bytes are read least significant first.
quint32 le32(const QByteArray &b, int at)
{
    return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16;
}

// A dBase header whose numbers agree with each other and with the file's size.
bool looksLikeDbase(const QByteArray &head, qint64 size)
{
    // Shorter than the fixed header means there are not enough bytes to judge, so the file is not
    // called dBase.
    if (head.size() < 32)
        return false;
    static const QByteArray versions = QByteArray::fromHex("0203043031324363838b8ccbf5fb");
    if (!versions.contains(head.at(0)))
        return false;
    // Bytes that cannot be a month or a day reject the file before the size test.
    const quint8 month = quint8(head.at(2)), day = quint8(head.at(3));
    const quint32 records = le32(head, 4);
    const quint16 headerLength = le16(head, 8), recordLength = le16(head, 10);
    if (month > 12 || day > 31 || headerLength < 33 || recordLength < 1)
        return false;
    // The header plus every record must fit in the file, with one byte of slack. Example: a header
    // of 97 bytes and 10 records of 20 bytes need 297, so a 296-byte file passes and a 295-byte
    // one fails. The sum is taken in qint64 so a huge record count cannot wrap.
    return qint64(headerLength) + qint64(records) * recordLength <= size + 1;
}

// A Paradox header: record size, header size in whole kilobytes, a known file type and block
// size, and a file no shorter than its header.
bool looksLikeParadox(const QByteArray &head, qint64 size)
{
    if (head.size() < 0x58)
        return false;
    const quint16 recordSize = le16(head, 0), headerSize = le16(head, 2);
    const quint8 fileType = quint8(head.at(4)), blockKb = quint8(head.at(5));
    // The header size must be a whole multiple of 0x800: 0x800 passes and 0x900 fails. The file
    // must also be at least that long.
    return recordSize > 0 && headerSize >= 0x58 && headerSize % 0x800 == 0 && fileType <= 8
           && blockKb >= 1 && blockKb <= 32 && size >= headerSize;
}

// Text: no zero byte in the first block (UTF-16 with a byte order mark is text too).
bool looksLikeText(const QByteArray &head)
{
    // The byte order marks are tested first because UTF-16 text has a zero byte beside every ASCII
    // character, which the zero-byte test below would reject.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return true;
    return !head.contains('\0');
}

DataListFormat zipFormat(QFile &file, const QByteArray &head)
{
    // A ZIP local file header is 30 bytes long and the first entry's name follows it. So a first
    // entry named "mimetype", stored where the first 4096 bytes reach, names the document type.
    if (head.mid(30, 8) == "mimetype" && head.contains("application/vnd.oasis.opendocument.spreadsheet"))
        return DataListFormat::OpenDocument;
    // The central directory at the end names every part.
    const qint64 tail = qMin<qint64>(file.size(), 256 * 1024);
    if (!file.seek(file.size() - tail))
        return DataListFormat::None;
    const QByteArray end = file.read(tail);
    if (end.contains("xl/workbook.xml"))
        return DataListFormat::ExcelXml;
    // Used when the mimetype entry was not first, but only if the first block still names the
    // spreadsheet type.
    if (end.contains("content.xml") && head.contains("opendocument.spreadsheet"))
        return DataListFormat::OpenDocument;
    return DataListFormat::None;
}

} // namespace

// Strong signatures are tried first and the weak guesses after them, with text last because almost
// any file without a zero byte passes. An empty file has no zero byte, so it comes back as weak
// Text.
SniffedFormat sniffDataListFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return {};
    QFile file;
    if (!openRegularFile(file, path))
        return {};
    // Only the first 4096 bytes are examined, apart from the ZIP tail. The size is the whole
    // file's, for the dBase and Paradox length tests.
    const QByteArray head = file.read(4096);
    const qint64 size = file.size();
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return {DataListFormat::Sqlite, true};
    if (head.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")))
        return {DataListFormat::Excel, true};
    if (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB")
        return {DataListFormat::Access, true};
    if (head.startsWith("PK\x03\x04")) {
        const DataListFormat zip = zipFormat(file, head);
        // A ZIP without a workbook's parts returns None at once and is never tried as dBase,
        // Paradox or text.
        return {zip, zip != DataListFormat::None};
    }
    if (looksLikeDbase(head, size))
        return {DataListFormat::Dbase, false};
    if (looksLikeParadox(head, size))
        return {DataListFormat::Paradox, false};
    if (looksLikeText(head))
        return {DataListFormat::Text, false};
    return {};
}

} // namespace quill
