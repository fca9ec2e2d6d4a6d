// Reading dBase tables (dBase III to 7, FoxPro, Visual FoxPro) from their own header: field
// layout, records, memos and the code page of their text.
#include "DbaseFile.h"

#include "DbaseCodePage.h"
#include "DbaseLayout.h"
#include "DbaseMemo.h"
#include "DbaseValues.h"
#include "FileSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <memory>

namespace quill {
namespace {

// At most a few lines about each kind of trouble: one per damaged value would bury the list.
constexpr int MaxWarnings = 5;

// Counts the warnings of each kind and lets only the first MaxWarnings of a kind into the list.
// finish() then adds one closing line with the count that was dropped. For example, eight damaged
// memos give five lines plus one saying three more. mOut is not owned and must outlive the object.
class WarningList {
public:
    explicit WarningList(QStringList *out) : mOut(out) {}
    void add(const QString &kind, const QString &text)
    {
        // The count rises before the test, so the first call counts as 1. The sixth and later
        // calls are still counted for finish() but add no line.
        if (++mCount[kind] <= MaxWarnings)
            mOut->append(text);
    }
    // Call this once per kind, after every add(). more needs a %1 for the number dropped. A kind
    // never added reads as 0 and adds nothing.
    void finish(const QString &kind, const QString &more)
    {
        if (mCount.value(kind) > MaxWarnings)
            mOut->append(more.arg(mCount.value(kind) - MaxWarnings));
    }

private:
    QStringList *mOut;
    QHash<QString, int> mCount;
};

// Views of one open table: its layout (a reference that must outlive this), the mapped record
// bytes, one kind per field in the order of layout.fields, and the memo file, if one opened. kinds
// must be filled before memoText() is used.
struct Source {
    const DbaseLayout &layout;
    // Null when the table has no record bytes; record() is then never called, because recordCount
    // loops run zero times.
    const char *records = nullptr; // recordCount records, mapped
    QList<DbaseFieldKind> kinds;
    std::shared_ptr<DbaseMemoFile> memo;

    // Records lie back to back from the mapped start. With recordLength 50, record 3 begins at
    // byte 150.
    const char *record(qint64 r) const { return records + r * layout.recordLength; }
    // The first byte of each record is its deletion mark.
    bool deleted(qint64 r) const { return record(r)[0] == '*'; }
    // Bit bit of the null-flags field, counted from the low bit of each byte: bit 10 is byte 1,
    // bit 2. False for a field without a bit (-1) or a table without that field.
    bool flag(const char *rec, int bit) const
    {
        if (bit < 0 || layout.nullFlags.width == 0)
            return false;
        return (quint8(rec[layout.nullFlags.offset + bit / 8]) >> (bit % 8)) & 1;
    }
    // The bytes of a character or varying field as stored: trailing blanks cut, or the
    // length a V or Q field states in its last byte.
    QByteArray textBytes(const char *rec, const DbaseFieldLayout &f) const
    {
        const char *data = rec + f.offset;
        // With its length bit set, the field's last byte holds the length, capped at width - 1 so
        // the length byte is never included. For width 10, a last byte of 4 gives 4 bytes, and 200
        // gives 9.
        if (flag(rec, f.varLengthBit)) {
            const int length = qMin(int(quint8(data[f.width - 1])), f.width - 1);
            return QByteArray(data, length);
        }
        // A Q field without the bit keeps all its bytes, as binary data is not trimmed.
        if (f.type == 'Q')
            return QByteArray(data, f.width);
        return dbaseCharacterBytes(data, f.width);
    }
    // The text bytes of a memo (empty for none, a binary memo or a damaged block).
    QByteArray memoText(const char *rec, int i) const
    {
        const DbaseFieldLayout &f = layout.fields.at(i);
        if (!memo || kinds.at(i).binary)
            return {};
        const quint32 block = memoBlockNumber(rec + f.offset, f.width);
        // Block 0 means the record has no memo; a block that is not text gives empty as well.
        if (block == 0 || !memo->isTextBlock(block))
            return {};
        QString problem;
        // The problem text is not looked at here; readDbaseFile reports it when it reads the same
        // memo.
        return memo->read(block, &problem);
    }
};

// The code page of a table that states none: UTF-8 when its text (field names, character
// fields, text memos) holds bytes beyond ASCII and all of them are valid UTF-8; else CP949,
// the program's own (for plain ASCII, both read the same).
QString foundCodePage(const Source &s)
{
    bool beyondAscii = false;
    // Returns false only for a value that holds a byte at or above 0x80 and is not valid UTF-8 as
    // a whole. The value is checked from its first such byte.
    auto check = [&beyondAscii](const QByteArray &bytes) {
        for (char c : bytes) {
            if (uchar(c) >= 0x80) {
                beyondAscii = true;
                return isValidUtf8(bytes.constData(), bytes.size());
            }
        }
        return true;
    };
    // Field names come first; one that fails settles the page as CP949 at once.
    for (const DbaseFieldLayout &f : s.layout.fields) {
        if (!check(f.name))
            return QStringLiteral("CP949");
    }
    // Every live record is scanned, memos included, before the rows are read, so this is a full
    // extra pass. Deleted records are skipped, as they are when reading.
    for (qint64 r = 0; r < s.layout.recordCount; ++r) {
        if (s.deleted(r))
            continue;
        const char *rec = s.record(r);
        for (int i = 0; i < s.layout.fields.size(); ++i) {
            const DbaseFieldLayout &f = s.layout.fields.at(i);
            // Text fields are character, varchar and unknown types, plus text memos; binary ones
            // are skipped.
            const bool text = s.kinds.at(i).type == FieldType::Text || s.kinds.at(i).memo;
            if (!text || s.kinds.at(i).binary)
                continue;
            if (!check(s.kinds.at(i).memo ? s.memoText(rec, i) : s.textBytes(rec, f)))
                return QStringLiteral("CP949");
        }
    }
    return beyondAscii ? QStringLiteral("UTF-8") : QStringLiteral("CP949");
}

QString hexByte(quint8 b)
{
    // Two upper-case hex digits: 7 gives "0x07", 200 gives "0xC8".
    return QStringLiteral("0x") + QString::number(b, 16).toUpper().rightJustified(2, u'0');
}

// The .cpg file wins over the language driver byte; a table stating neither is looked at.
QString chooseCodePage(const QString &path, const Source &s, QStringList *warnings)
{
    const QString cpg = dbaseCpgPath(path);
    if (!cpg.isEmpty()) {
        QFile file(cpg);
        // Only the first 256 bytes are read. A .cpg that cannot be opened reads as empty, so it is
        // warned about and ignored.
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.read(256) : QByteArray();
        const QString page = dbaseCodePageOfCpg(text);
        // A page is taken only when it is named and a codec can be made from it. Otherwise the
        // warning shows up to 40 of its trimmed bytes, and the language driver byte is tried next.
        if (!page.isEmpty() && DbaseTextCodec(page).isValid())
            return page;
        warnings->append(QCoreApplication::translate("DataLists", "%1에 적힌 코드 페이지(\"%2\")를 이 프로그램이 알지 못해 쓰지 않습니다")
                             .arg(QFileInfo(cpg).fileName(), QString::fromLatin1(text.trimmed().left(40))));
    }
    // An ldid of 0 states no page, so the page is guessed without a warning.
    if (s.layout.ldid != 0) {
        const QString page = dbaseCodePageOfLdid(s.layout.ldid);
        if (!page.isEmpty() && DbaseTextCodec(page).isValid())
            return page;
        // An unknown driver byte falls back to the guess, and the warning names the byte and the
        // page chosen.
        const QString found = foundCodePage(s);
        warnings->append(QCoreApplication::translate("DataLists", "테이블의 언어 드라이버 바이트 %1이(가) 이 프로그램이 아는 코드 페이지가 아니어서 글자를 %2(으)로 읽습니다")
                             .arg(hexByte(s.layout.ldid), found));
        return found;
    }
    return foundCodePage(s);
}

// At most 16 bytes. Printable ASCII shows as itself and anything else as \x with two lower-case
// hex digits, so 'A' followed by 1 gives "A\x01".
QString shownBytes(const char *data, int width)
{
    QString text;
    for (int i = 0; i < width && i < 16; ++i) {
        const uchar c = uchar(data[i]);
        text += c >= 0x20 && c < 0x7F ? QString(QChar::fromLatin1(char(c)))
                                      : QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    return text;
}

} // namespace

Result<DataTable> readDbaseFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return fileError(path, QStringLiteral("file not found"));
    // A table shorter than its header says is refused, not shown in part.
    const auto opened = readDbaseLayout(path);
    if (!opened)
        return fileError(path, opened.error().message);
    const DbaseLayout &layout = opened.value();
    // The mapping lives only as long as this QFile. Every value taken from it is copied into the
    // table before the function returns.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(path, QStringLiteral("the table cannot be opened"));
    Source s {layout, nullptr, {}, {}};
    // Widened before multiplying, so a large count times the length cannot overflow int.
    const qint64 bytes = qint64(layout.recordCount) * layout.recordLength;
    if (bytes > 0) {
        // Only the record area after the header is mapped; with no record bytes, records stays
        // null.
        s.records = reinterpret_cast<const char *>(file.map(layout.headerLength, bytes));
        if (!s.records)
            return fileError(path, QStringLiteral("the table cannot be read"));
    }
    DataTable table;
    table.name = QFileInfo(path).fileName();
    WarningList warnings(&table.warnings);
    bool anyMemo = false;
    for (const DbaseFieldLayout &f : layout.fields) {
        // Kinds are appended in field order, so s.kinds.at(i) matches layout.fields.at(i).
        s.kinds.append(dbaseFieldKind(f, layout));
        anyMemo = anyMemo || s.kinds.back().memo;
    }
    // The memo file is opened only when some field needs it. If it fails, one warning is added and
    // s.memo stays null, so every memo cell reads as null.
    if (anyMemo) {
        auto memo = DbaseMemoFile::open(path, layout.version);
        if (memo)
            s.memo = memo.value();
        else
            table.warnings.append(QCoreApplication::translate("DataLists", "%1; 메모 필드는 비워서 보여 줍니다").arg(memo.error().message));
    }
    // This must follow the kinds and the memo file: the guess in foundCodePage reads text memos
    // through them.
    const QString page = chooseCodePage(path, s, &table.warnings);
    const DbaseTextCodec codec(page);
    table.codePage = page;
    for (int i = 0; i < layout.fields.size(); ++i) {
        const DbaseFieldLayout &f = layout.fields.at(i);
        const DbaseFieldKind &kind = s.kinds.at(i);
        // A size is kept only for text fields; other fields get 0.
        DataField field(codec.decode(f.name), kind.type, kind.type == FieldType::Text ? f.width : 0);
        // Set from lostOnWriting, which names the type when the writer cannot make it.
        field.keptOnlyByReading = kind.lostOnWriting;
        table.fields.append(field);
    }
    auto undecodable = [&](int i, qint64 r) {
        warnings.add(QStringLiteral("code"),
                     QCoreApplication::translate("DataLists", "%1, %2번째 레코드: %3의 글자가 아닌 바이트를 �로 보여 줍니다")
                         .arg(table.fields.at(i).name).arg(r + 1).arg(page));
    };
    // Deleted records are skipped below, so fewer rows than reserved may be added.
    table.rows.reserve(layout.recordCount);
    for (qint64 r = 0; r < layout.recordCount; ++r) {
        if (s.deleted(r))
            continue;
        const char *rec = s.record(r);
        QVariantList row;
        row.reserve(layout.fields.size());
        for (int i = 0; i < layout.fields.size(); ++i) {
            const DbaseFieldLayout &f = layout.fields.at(i);
            const DbaseFieldKind &kind = s.kinds.at(i);
            // The null flag is checked first, so a null memo is never read.
            if (s.flag(rec, f.nullBit)) {
                row.append(QVariant());
                continue;
            }
            if (kind.memo) {
                const quint32 block = memoBlockNumber(rec + f.offset, f.width);
                // No block, or no memo file (already warned about once), gives a null without a
                // further warning.
                if (block == 0 || !s.memo) {
                    row.append(QVariant());
                    continue;
                }
                QString problem;
                const QByteArray memoBytes = s.memo->read(block, &problem);
                // A memo the file reports as damaged becomes a null, with a warning counted under
                // "memo".
                if (!problem.isEmpty()) {
                    warnings.add(QStringLiteral("memo"), QCoreApplication::translate("DataLists", "%1, %2번째 레코드: %3; 비워서 보여 줍니다")
                                                             .arg(table.fields.at(i).name).arg(r + 1).arg(problem));
                    row.append(QVariant());
                } else if (kind.binary || !s.memo->isTextBlock(block)) {
                    row.append(memoBytes);
                } else {
                    int bad = 0;
                    row.append(codec.decode(memoBytes, &bad));
                    if (bad > 0)
                        undecodable(i, r);
                }
                continue;
            }
            if (kind.binary) { // a varbinary field
                row.append(s.textBytes(rec, f));
                continue;
            }
            if (kind.type == FieldType::Text) {
                int bad = 0;
                row.append(codec.decode(s.textBytes(rec, f), &bad));
                if (bad > 0)
                    undecodable(i, r);
                continue;
            }
            // All remaining types go through dbaseValue. When it flags the bytes as unreadable,
            // the warning shows up to 16 of those bytes and the type letter.
            bool unreadable = false;
            row.append(dbaseValue(f, layout, kind.type, rec + f.offset, &unreadable));
            if (unreadable)
                warnings.add(QStringLiteral("value"),
                             QCoreApplication::translate("DataLists", "%1, %2번째 레코드: \"%3\"은(는) 필드 형식(%4)의 값이 아니어서 비워서 보여 줍니다")
                                 .arg(table.fields.at(i).name).arg(r + 1)
                                 .arg(shownBytes(rec + f.offset, f.width), QString(QChar::fromLatin1(f.type))));
        }
        table.rows.append(row);
        // The key is the index in the file, so deleted records leave gaps: with record 0 deleted,
        // the first key is 1.
        table.rowKeys.append(r); // its place in the file, deleted records counted
    }
    // One closing line per kind, added only when that kind went over the cap.
    warnings.finish(QStringLiteral("memo"), QCoreApplication::translate("DataLists", "손상된 메모 %1개를 더 비워서 보여 줍니다"));
    warnings.finish(QStringLiteral("code"), QCoreApplication::translate("DataLists", "글자가 아닌 바이트가 있는 값이 %1개 더 있습니다"));
    warnings.finish(QStringLiteral("value"), QCoreApplication::translate("DataLists", "읽을 수 없는 값 %1개를 더 비워서 보여 줍니다"));
    return table;
}

} // namespace quill
