// A worksheet added to an existing .xlsx workbook. The package is written anew through a
// temporary file: every member is copied raw (its compressed bytes, never unpacked and packed
// again), only the workbook's sheet list, its relationships and the content types get one entry
// each, and the new sheet's part is appended. Values are written inline (no shared strings to
// renumber), numbers as numbers.
#include "ConvertTarget.h"

#include "FileSupport.h"
#include "ListChanges.h"
#include "WorkbookFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cmath>
#include <memory>

namespace quill {

namespace {

constexpr qint64 MaxEditedPart = qint64(64) * 1024 * 1024;
constexpr int MaxSheetRows = 1048576;
constexpr int MaxSheetColumns = 16384;
const QString RelationshipsNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString WorksheetType = RelationshipsNs + QStringLiteral("/worksheet");

struct UnzipCloser { void operator()(void *f) const { if (f) unzClose(f); } };
using UnzipHandle = std::unique_ptr<void, UnzipCloser>;

// Locates name case-sensitively (the 1 argument) and returns its whole unpacked contents. This
// moves the archive's current member, so callers cannot rely on an iteration position afterwards.
Result<QByteArray> readMember(unzFile zip, const QString &path, const QByteArray &name)
{
    if (unzLocateFile(zip, name.constData(), 1) != UNZ_OK)
        return fileError(path, QStringLiteral("not an Excel workbook (no %1)").arg(QString::fromUtf8(name)));
    // The part is refused when its info cannot be read, when its declared size exceeds
    // MaxEditedPart, or when it cannot be opened. The size is checked before the buffer is
    // allocated at that size.
    unz_file_info64 info {};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
        || qint64(info.uncompressed_size) > MaxEditedPart || unzOpenCurrentFile(zip) != UNZ_OK)
        return fileError(path, QStringLiteral("the workbook part %1 cannot be read").arg(QString::fromUtf8(name)));
    QByteArray data(qsizetype(info.uncompressed_size), Qt::Uninitialized);
    // An empty member is not read at all, so n is 0 and equals data.size(). Any other member must
    // come back whole from a single read call.
    const int n = data.isEmpty() ? 0 : unzReadCurrentFile(zip, data.data(), unsigned(data.size()));
    const int closed = unzCloseCurrentFile(zip); // checks the CRC
    // A short read and a CRC failure reported on close are both treated as damage.
    if (n != data.size() || closed != UNZ_OK)
        return fileError(path, QStringLiteral("the workbook part %1 is damaged").arg(QString::fromUtf8(name)));
    return data;
}

// Escapes for element text and for attributes in double quotes. Every attribute written here uses
// double quotes, so the single quote is left as it is. A carriage return becomes a character
// reference so that XML line-end handling does not turn it into a line feed.
QString escapeXml(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\r': out += QStringLiteral("&#13;"); break;
        default: out += c;
        }
    }
    return out;
}

// A character XML 1.0 cannot carry at all (control characters other than tab and line ends).
bool hasForbiddenChar(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF)
            return true;
    }
    return false;
}

// Bijective base 26 on the zero-based column: 0 gives A and 25 gives Z. For 26, n=27 yields
// (26)%26=0 → A, then n=1 yields A again, giving AA. For 701, n=702 yields Z, then n=27 yields Z
// again, giving ZZ.
QString columnName(int column)
{
    QString name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

// xml:space="preserve" keeps leading and trailing spaces of the text when it is read back.
QString inlineCell(const QString &ref, const QString &text)
{
    return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">%2</t></is></c>")
        .arg(ref, escapeXml(text));
}

// The number a value is stored as, or empty when it is kept as text: an integer past 2^53
// would lose digits in the spreadsheet's doubles, and NaN or infinity are no numbers there.
QString numberText(const QVariant &v, FieldType type)
{
    if (type == FieldType::Integer) {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        // An empty result sends the value to sheetXml's text branch. For example, 9007199254740993
        // is stored as an inline string and not as a number.
        return ok && std::llabs(n) <= (1LL << 53) ? QString::number(n) : QString();
    }
    if (type == FieldType::Float) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Seventeen significant digits make the written number read back as the same double. For
        // example, 0.1 is written as 0.10000000000000001.
        return ok && std::isfinite(d) ? QString::number(d, 'g', 17) : QString();
    }
    return {};
}

// Builds the whole worksheet in memory. Row 1 holds the field names and record r goes to row r+2.
// Null values get no cell at all, and fields numberText accepts become numeric cells. Every other
// value becomes an inline string. Any forbidden character ends the build with an error, so no
// partial sheet is ever produced.
Result<QByteArray> sheetXml(const QString &path, const DataTable &table)
{
    // The header row counts as one of the rows, hence the +1. A table of 1048575 records is the
    // largest one accepted.
    if (table.rows.size() + 1 > MaxSheetRows || table.fields.size() > MaxSheetColumns)
        return fileError(path, QStringLiteral("a worksheet holds at most %1 rows and %2 columns; nothing was written")
                                   .arg(MaxSheetRows).arg(MaxSheetColumns));
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                 "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                 "<sheetData><row r=\"1\">");
    for (int c = 0; c < table.fields.size(); ++c) {
        if (hasForbiddenChar(table.fields.at(c).name))
            return fileError(path, QStringLiteral("the field name %1 has a control character a workbook cannot hold")
                                       .arg(c + 1));
        xml += inlineCell(columnName(c) + u'1', table.fields.at(c).name);
    }
    xml += QStringLiteral("</row>");
    for (int r = 0; r < table.rows.size(); ++r) {
        const QString rowNumber = QString::number(r + 2);
        xml += QStringLiteral("<row r=\"%1\">").arg(rowNumber);
        for (int c = 0; c < table.fields.size(); ++c) {
            const QVariant v = table.rows.at(r).value(c);
            if (v.isNull())
                continue;
            const QString ref = columnName(c) + rowNumber;
            if (const QString number = numberText(v, table.fields.at(c).type); !number.isEmpty()) {
                xml += QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(ref, number);
                continue;
            }
            // A numeric field's value that numberText rejects also arrives here, for example an
            // Integer past 2^53 or a NaN. It is kept as its text.
            const QString text = v.toString();
            if (hasForbiddenChar(text))
                return fileError(path, QStringLiteral("record %1, field %2: a control character a workbook "
                                                      "cannot hold; nothing was written")
                                           .arg(r + 1).arg(table.fields.at(c).name));
            xml += inlineCell(ref, text);
        }
        xml += QStringLiteral("</row>");
    }
    xml += QStringLiteral("</sheetData></worksheet>");
    return xml.toUtf8();
}

// Inserts text before the closing tag of the element with the given local name (any prefix).
bool insertBeforeClose(QByteArray &xml, const QString &localName, const QByteArray &text)
{
    // Takes the last closing tag in the document, so an earlier element of the same name cannot be
    // chosen. A self-closing element has no closing tag, so false is returned.
    const QRegularExpression close(QStringLiteral("</(?:[A-Za-z_][\\w.-]*:)?%1\\s*>").arg(localName));
    const QString s = QString::fromUtf8(xml);
    QRegularExpressionMatchIterator it = close.globalMatch(s);
    QRegularExpressionMatch last;
    while (it.hasNext())
        last = it.next();
    if (!last.hasMatch())
        return false;
    // The match offset counts UTF-16 units, but xml is in bytes, so the text before the tag is
    // re-encoded to find the byte offset. For example, one Korean character before the tag gives
    // capturedStart 1 but at 3.
    const qsizetype at = s.left(last.capturedStart()).toUtf8().size();
    xml.insert(at, text);
    return true;
}

// The prefix of the closing tag of localName, e.g. "x:" for </x:sheets>, or empty.
QString closingPrefix(const QByteArray &xml, const QString &localName)
{
    const QRegularExpression close(QStringLiteral("</([A-Za-z_][\\w.-]*:)?%1\\s*>").arg(localName));
    // The first closing tag decides the prefix. The new entry copies it so that it lands in the
    // same namespace as its parent.
    return close.match(QString::fromUtf8(xml)).captured(1);
}

struct WorkbookParts {
    QByteArray workbookName;     // e.g. xl/workbook.xml
    QByteArray relsName;         // e.g. xl/_rels/workbook.xml.rels
    // Names of all sheet elements, compared case-insensitively with the new sheet's name.
    QStringList sheetNames;
    // Highest sheetId seen; the new sheet takes one more. An id that is missing or not a number
    // counts as 0.
    int maxSheetId = 0;
    // Every relationship Id of the workbook, so that the chosen rId is not already taken.
    QSet<QString> relIds;
};

// Returns the Target of the first relationship whose Type ends in /officeDocument, without its
// leading slashes, because zip member names have none. When no such relationship exists,
// xl/workbook.xml is assumed.
QByteArray workbookMember(const QByteArray &packageRels)
{
    QXmlStreamReader r(packageRels);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"Relationship"
            && r.attributes().value(QLatin1String("Type")).endsWith(u"/officeDocument")) {
            QString target = r.attributes().value(QLatin1String("Target")).toString();
            while (target.startsWith(u'/'))
                target.remove(0, 1);
            return target.toUtf8();
        }
    }
    return QByteArrayLiteral("xl/workbook.xml");
}

bool validSheetName(const QString &name)
{
    static const QRegularExpression bad(QStringLiteral("[\\[\\]:*?/\\\\]"));
    // The length is counted in UTF-16 code units, the same rules the refusal message in
    // addXlsxSheet lists.
    return !name.isEmpty() && name.size() <= 31 && !name.contains(bad) && !name.startsWith(u'\'')
           && !name.endsWith(u'\'') && !hasForbiddenChar(name);
}

// An extra field without its zip64 record (0x0001): the writer adds its own where needed, and
// a copied one would describe the old archive's offsets.
QByteArray withoutZip64(const QByteArray &extra)
{
    QByteArray out;
    // Each record is a little-endian 2-byte id, a 2-byte size and size bytes of data. For example,
    // 01 00 10 00 followed by 16 bytes is a zip64 record and is dropped whole, with at advancing
    // by 20. A record running past the end stops the walk, and that record and anything after it
    // are dropped.
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const int id = quint8(extra[at]) | quint8(extra[at + 1]) << 8;
        const int size = quint8(extra[at + 2]) | quint8(extra[at + 3]) << 8;
        if (at + 4 + size > extra.size())
            break;
        if (id != 0x0001)
            out += extra.mid(at, 4 + size);
        at += 4 + size;
    }
    return out;
}

Status zipFailure(const char *what)
{
    // The message carries no path; addXlsxSheet wraps it in fileError with the workbook's path.
    return Error(QStringLiteral("the new workbook cannot be written (%1)").arg(QLatin1String(what)));
}

// Copies every member of zip into a new archive at outPath in order, the edited ones with their
// new text, and appends the new member.
Status copyPackage(unzFile zip, const QString &outPath, const QHash<QByteArray, QByteArray> &edited,
                   const QByteArray &newMember, const QByteArray &newData)
{
    // APPEND_STATUS_CREATE makes a new archive at the temporary path.
    zipFile out = zipOpen64(QFile::encodeName(outPath).constData(), APPEND_STATUS_CREATE);
    if (!out)
        return zipFailure("open");
    Status status;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    // The loop also stops on a failed status, because the edited-part branch sets status and then
    // continues instead of breaking.
    for (int rc = unzGoToFirstFile(zip); status && rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        char name[4096];
        char comment[1024];
        // 65535 is the most a 16-bit extra-field length can describe, so any member's extra field
        // fits. The buffer is cut to its real size below.
        QByteArray globalExtra(65535, Qt::Uninitialized);
        unz_file_info64 info {};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, globalExtra.data(), uLong(globalExtra.size()),
                                    comment, sizeof comment) != UNZ_OK) {
            status = zipFailure("member list");
            break;
        }
        globalExtra = withoutZip64(globalExtra.left(qsizetype(info.size_file_extra)));
        zip_fileinfo fi {};
        fi.dosDate = info.dosDate;
        fi.internal_fa = info.internal_fa;
        fi.external_fa = info.external_fa;
        // Of the old general-purpose flags, only the UTF-8 name bit is passed on; the writer sets
        // the others itself.
        const uLong flagBase = info.flag & (1u << 11); // names in UTF-8
        const QByteArray memberName(name);
        const char *memberComment = info.size_file_comment > 0 ? comment : nullptr;
        // Edited members are deflated afresh from their new text. They keep their name, date,
        // attributes and central extra field, but get no local extra field.
        if (edited.contains(memberName)) {
            const QByteArray &data = edited.value(memberName);
            if (zipOpenNewFileInZip4_64(out, name, &fi, nullptr, 0, globalExtra.constData(), uInt(globalExtra.size()),
                                        memberComment, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                        DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, info.version, flagBase, 0) != ZIP_OK
                || zipWriteInFileInZip(out, data.constData(), unsigned(data.size())) != ZIP_OK
                || zipCloseFileInZip(out) != ZIP_OK)
                status = zipFailure("edited part");
            continue;
        }
        int method = 0, level = 0;
        // Raw mode (the final 1) yields the stored compressed bytes as they are. The method and
        // level read here are declared unchanged on the copy.
        if (unzOpenCurrentFile2(zip, &method, &level, 1) != UNZ_OK) {
            status = zipFailure("reading a part");
            break;
        }
        // Called without a buffer, this returns the local extra field's length, which sizes the
        // buffer for the second call.
        QByteArray localExtra(unzGetLocalExtrafield(zip, nullptr, 0), Qt::Uninitialized);
        if (!localExtra.isEmpty())
            unzGetLocalExtrafield(zip, localExtra.data(), unsigned(localExtra.size()));
        localExtra = withoutZip64(localExtra);
        // Members whose sizes reach the 32-bit limit get zip64 headers in the new archive.
        const int zip64 = info.uncompressed_size >= 0xffffffffu || info.compressed_size >= 0xffffffffu;
        // The raw flag makes the writer take the bytes as already compressed. Sizes and CRC are
        // supplied on close instead of being computed.
        if (zipOpenNewFileInZip4_64(out, name, &fi, localExtra.constData(), uInt(localExtra.size()),
                                    globalExtra.constData(), uInt(globalExtra.size()), memberComment, method, level,
                                    1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, info.version,
                                    flagBase, zip64) != ZIP_OK) {
            unzCloseCurrentFile(zip);
            status = zipFailure("copying a part");
            break;
        }
        quint64 copied = 0;
        int n = 0;
        while ((n = unzReadCurrentFile(zip, buffer.data(), unsigned(buffer.size()))) > 0) {
            copied += quint64(n);
            if (zipWriteInFileInZip(out, buffer.constData(), unsigned(n)) != ZIP_OK) {
                n = -1;
                break;
            }
        }
        unzCloseCurrentFile(zip);
        // The raw bytes read are the compressed bytes, so their count must equal compressed_size.
        // The old uncompressed size and CRC are then written as they stand.
        if (n < 0 || copied != info.compressed_size
            || zipCloseFileInZipRaw64(out, info.uncompressed_size, info.crc) != ZIP_OK)
            status = zipFailure("copying a part");
    }
    zip_fileinfo now {};
    const QDateTime local = QDateTime::currentDateTime();
    // The new member is stamped with the current local time. The month is stored zero-based, hence
    // the -1.
    now.tmz_date = {uInt(local.time().second()), uInt(local.time().minute()), uInt(local.time().hour()),
                    uInt(local.date().day()), uInt(local.date().month() - 1), uInt(local.date().year())};
    if (status
        && (zipOpenNewFileInZip4_64(out, newMember.constData(), &now, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr,
                                    0, 0, 0, newData.size() >= 0xffffffff)
                != ZIP_OK
            || zipWriteInFileInZip(out, newData.constData(), unsigned(newData.size())) != ZIP_OK
            || zipCloseFileInZip(out) != ZIP_OK))
        status = zipFailure("new sheet");
    // zipClose also runs after a failure so the output handle is released. Its own failure is
    // reported only when nothing failed before it.
    if (zipClose(out, nullptr) != ZIP_OK && status)
        status = zipFailure("closing");
    return status;
}

} // namespace

// Validates the name, reads the package relationships to find the workbook and its relationships
// part, and reads these with the content types. It refuses duplicate sheet names and encrypted
// members, then picks a free sheet file and rId. It builds the sheet, inserts one entry into each
// of the three parts, and copies everything to a temporary file. Only when that file reads back
// with the same record count is it committed.
Status addXlsxSheet(const QString &path, const DataTable &table, const QString &sheet)
{
    if (!validSheetName(sheet))
        return fileError(path, QStringLiteral("%1 cannot name a worksheet (1 to 31 characters, none of [ ] : * ? / \\, "
                                              "not beginning or ending with ')").arg(sheet));
    UnzipHandle in(unzOpen64(QFile::encodeName(path).constData()));
    if (!in)
        return fileError(path, QStringLiteral("the existing file is not an Excel workbook; nothing was written"));
    unzFile zip = in.get();
    Result<QByteArray> packageRels = readMember(zip, path, QByteArrayLiteral("_rels/.rels"));
    if (!packageRels)
        return packageRels.error();
    WorkbookParts parts;
    parts.workbookName = workbookMember(packageRels.value());
    {
        const qsizetype slash = parts.workbookName.lastIndexOf('/');
        // Example: xl/workbook.xml gives xl/_rels/workbook.xml.rels. A workbook at the package
        // root has slash -1, which gives _rels/workbook.xml.rels.
        parts.relsName = parts.workbookName.left(slash + 1) + "_rels/" + parts.workbookName.mid(slash + 1) + ".rels";
    }
    Result<QByteArray> workbook = readMember(zip, path, parts.workbookName);
    // Each part is read only after the one before it succeeded, and a failure is passed along to
    // types. A single check therefore reports the first error.
    Result<QByteArray> rels = workbook ? readMember(zip, path, parts.relsName) : workbook;
    Result<QByteArray> types = rels ? readMember(zip, path, QByteArrayLiteral("[Content_Types].xml")) : rels;
    if (!types)
        return types.error();
    {
        QXmlStreamReader w(workbook.value());
        while (!w.atEnd()) {
            // name() is the local name, so prefixed sheet elements are counted too.
            if (w.readNext() == QXmlStreamReader::StartElement && w.name() == u"sheet") {
                parts.sheetNames.append(w.attributes().value(QLatin1String("name")).toString());
                parts.maxSheetId = qMax(parts.maxSheetId, w.attributes().value(QLatin1String("sheetId")).toInt());
            }
        }
        QXmlStreamReader r(rels.value());
        while (!r.atEnd()) {
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"Relationship")
                parts.relIds.insert(r.attributes().value(QLatin1String("Id")).toString());
        }
        // A workbook listing no sheets is refused as well as one whose XML does not parse.
        if (w.hasError() || r.hasError() || parts.sheetNames.isEmpty())
            return fileError(path, QStringLiteral("the workbook's sheet list cannot be read; nothing was written"));
    }
    for (const QString &name : std::as_const(parts.sheetNames)) {
        if (name.compare(sheet, Qt::CaseInsensitive) == 0)
            return writeBackRefusal(path, QStringLiteral("the workbook already has a sheet %1; replace of an existing "
                                                         "sheet in a workbook is not supported; choose another sheet "
                                                         "name; nothing was written").arg(name),
                                    QCoreApplication::translate("DataLists", "통합 문서에 이미 %1 시트가 있습니다. 다른 시트 이름을 고르십시오.").arg(name));
    }
    // The members as they are, for the new part's name and for the copy.
    QSet<QString> members;
    // Member names are collected in lower case so that the new part's name is checked
    // case-insensitively.
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        char name[4096];
        unz_file_info64 info {};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            return fileError(path, QStringLiteral("the workbook's member list is damaged; nothing was written"));
        // Bit 0 of the general-purpose flag marks an encrypted member.
        if (info.flag & 1)
            return fileError(path, QStringLiteral("the workbook has encrypted parts; nothing was written"));
        members.insert(QString::fromUtf8(name).toLower());
    }
    const QByteArray folder = parts.workbookName.left(parts.workbookName.lastIndexOf('/') + 1);
    int number = 1;
    // Takes the lowest free number. With sheet1.xml and Sheet2.xml present, the new part is
    // sheet3.xml.
    while (members.contains(QString::fromUtf8(folder + "worksheets/sheet" + QByteArray::number(number) + ".xml").toLower()))
        ++number;
    const QByteArray sheetMember = folder + "worksheets/sheet" + QByteArray::number(number) + ".xml";
    // Starts one past the number of ids. With rId1 to rId3 it tries rId4 first; with rId1 and rId5
    // it tries rId3 and takes it.
    int relNumber = parts.relIds.size() + 1;
    while (parts.relIds.contains(QStringLiteral("rId%1").arg(relNumber)))
        ++relNumber;
    const QString relId = QStringLiteral("rId%1").arg(relNumber);

    Result<QByteArray> newSheet = sheetXml(path, table);
    if (!newSheet)
        return newSheet.error();
    // The relationship namespace is declared on the entry itself: a workbook may declare it on
    // each sheet element rather than on its root (openpyxl does), and a declaration repeated
    // on an element is harmless.
    const QString idAttribute = QStringLiteral("xmlns:r=\"%1\" r:id=\"%2\"").arg(RelationshipsNs, relId);
    QByteArray newWorkbook = workbook.value(), newRels = rels.value(), newTypes = types.value();
    // The three insertions run in order and stop at the first failure. They change only copies, so
    // nothing is written when any of them fails.
    const bool inserted =
        insertBeforeClose(newWorkbook, QStringLiteral("sheets"),
                          QStringLiteral("<%1sheet name=\"%2\" sheetId=\"%3\" %4/>")
                              .arg(closingPrefix(newWorkbook, QStringLiteral("sheets")), escapeXml(sheet))
                              .arg(parts.maxSheetId + 1).arg(idAttribute).toUtf8())
        && insertBeforeClose(newRels, QStringLiteral("Relationships"),
                             QStringLiteral("<Relationship Id=\"%1\" Type=\"%2\" Target=\"worksheets/sheet%3.xml\"/>")
                                 .arg(relId, WorksheetType).arg(number).toUtf8())
        && insertBeforeClose(newTypes, QStringLiteral("Types"),
                             QByteArrayLiteral("<Override PartName=\"/") + sheetMember
                                 + "\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>");
    if (!inserted)
        return fileError(path, QStringLiteral("the workbook's sheet list cannot be extended; nothing was written"));

    const QHash<QByteArray, QByteArray> edited{{parts.workbookName, newWorkbook},
                                               {parts.relsName, newRels},
                                               {QByteArrayLiteral("[Content_Types].xml"), newTypes}};
    // The package is written to target.tempPath(), and commit() is called only after the read-back
    // has passed.
    AtomicPath target(path);
    if (!target.isValid())
        return fileError(path, QStringLiteral("the folder is not writable"));
    if (Status s = copyPackage(zip, target.tempPath(), edited, sheetMember, newSheet.value()); !s)
        return fileError(path, s.error().message);
    // The source archive is closed before the new one is read back and committed.
    in.reset();
    // The new package is read back before it replaces the old one.
    Result<DataTable> check = readXlsxFile(target.tempPath(), sheet);
    if (!check)
        return fileError(path, QStringLiteral("the new sheet did not read back (%1); nothing was written")
                                   .arg(check.error().message));
    // Only the record count is compared; cell values are not.
    if (check.value().rows.size() != table.rows.size())
        return fileError(path, QStringLiteral("the new sheet read back with %1 records instead of %2; nothing was written")
                                   .arg(check.value().rows.size()).arg(table.rows.size()));
    return target.commit();
}

} // namespace quill
