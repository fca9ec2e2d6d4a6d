// Writing the user's changes back into a dBase list in place: only the bytes of the records
// changed, deleted (marked, as dBase does) or added, in the table's own field layout. The
// file stays the same file (its inode, links, owner and mode), and its memo file is never
// touched, so a table with memo fields is still written for its other fields.
#include "ListPatchers.h"

#include "DbaseCodePage.h"
#include "DbaseLayout.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>

#include <unistd.h>

namespace quill {
namespace {

struct Write {
    qint64 pos = 0;
    QByteArray bytes;
};

Error valueRefusal(const QString &path, int record, const QString &field, const Error &why)
{
    return writeBackRefusal(path, QStringLiteral("record %1, field %2: %3").arg(record).arg(field, why.message),
                            QCoreApplication::translate("DataLists", "%1번째 레코드의 %2 필드: %3").arg(record).arg(field, why.korean));
}

Error damaged(const QString &path, const QString &plain)
{
    return writeBackRefusal(path, plain, QCoreApplication::translate("DataLists", "목록 파일이 읽을 때와 달라 고칠 수 없습니다."));
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}

// The code page the reader decoded the table's text with; tables read before code pages were
// recorded are CP949 unless marked UTF-8.
QString tableCodePage(const DataTable &read)
{
    return read.codePage.isEmpty() ? QStringLiteral("CP949") : read.codePage;
}

} // namespace

WriteBackVerdict dbaseWriteBackVerdict(const QString &path, const DataTable &read)
{
    const auto layout = readDbaseLayout(path);
    if (!layout)
        return {QCoreApplication::translate("DataLists", "dBase 파일의 머리 부분을 알 수 없어 고칠 수 없습니다."),
                QStringLiteral("read only: ") + layout.error().message};
    if (layout.value().fields.size() != read.fields.size())
        return {QCoreApplication::translate("DataLists", "dBase 파일의 필드 구성을 알 수 없어 고칠 수 없습니다."),
                QStringLiteral("read only: the table's header names other fields than were read")};
    for (const DbaseFieldLayout &f : layout.value().fields) {
        // A value written there would still read as null while its flag bit stays set.
        if (f.nullBit >= 0)
            return {QCoreApplication::translate("DataLists", "널 값을 가질 수 있는 Visual FoxPro 필드가 있어 고칠 수 없습니다."),
                    QStringLiteral("read only: the table has Visual FoxPro fields that may be null, which this program does not write")};
    }
    const QString page = tableCodePage(read);
    if (!DbaseTextCodec(page).isValid())
        return {QCoreApplication::translate("DataLists", "목록의 코드 페이지(%1)로 글자를 쓸 수 없어 고칠 수 없습니다.").arg(page),
                QStringLiteral("read only: text cannot be written in the table's code page (%1)").arg(page)};
    return {};
}

Status patchDbaseFile(const QString &path, const DataTable &read, const ListChanges &changes)
{
    const auto opened = readDbaseLayout(path);
    if (!opened)
        return damaged(path, opened.error().message);
    const DbaseLayout &layout = opened.value();
    if (layout.fields.size() != read.fields.size())
        return damaged(path, QStringLiteral("the table's header names other fields than were read"));
    const DbaseTextCodec codec(tableCodePage(read));
    if (!codec.isValid())
        return writeBackRefusal(path, QStringLiteral("text cannot be written in the table's code page (%1)").arg(codec.codePage()),
                                QCoreApplication::translate("DataLists", "목록의 코드 페이지(%1)로 글자를 쓸 수 없습니다.").arg(codec.codePage()));
    auto knownRecord = [&layout](qint64 key) { return key >= 0 && key < qint64(layout.recordCount); };

    // Every value is made and checked before the first byte is written.
    QList<Write> writes;
    for (const ChangedRecord &changed : changes.changed) {
        if (!knownRecord(changed.key))
            return damaged(path, QStringLiteral("record %1 is not in the table any more").arg(changed.record));
        for (const CellChange &cell : changed.cells) {
            if (cell.field < 0 || cell.field >= layout.fields.size())
                return damaged(path, QStringLiteral("a changed field is not in the table"));
            const DbaseFieldLayout &field = layout.fields.at(cell.field);
            const auto bytes = dbaseFieldBytes(field, cell.value, codec);
            if (!bytes)
                return valueRefusal(path, changed.record, read.fields.at(cell.field).name, bytes.error());
            writes.append({layout.recordPos(changed.key) + field.offset, bytes.value()});
        }
    }
    for (qint64 key : changes.deleted) {
        if (!knownRecord(key))
            return damaged(path, QStringLiteral("a deleted record is not in the table any more"));
        writes.append({layout.recordPos(key), QByteArray("*")}); // the record stays, marked
    }
    QByteArray added;
    for (const NewRecord &record : changes.appended) {
        // Laid out by the header's offsets: a hidden _NullFlags field stays zero (no value is
        // null, no V or Q value shorter than its field).
        QByteArray bytes(layout.recordLength, ' ');
        if (layout.nullFlags.width > 0)
            bytes.replace(layout.nullFlags.offset, layout.nullFlags.width, QByteArray(layout.nullFlags.width, '\0'));
        for (int i = 0; i < layout.fields.size(); ++i) {
            const DbaseFieldLayout &field = layout.fields.at(i);
            const QVariant value = record.values.value(i);
            const auto made = value.isNull() ? dbaseBlank(field, layout.version)
                                             : dbaseFieldBytes(field, value, codec);
            if (!made)
                return valueRefusal(path, record.record, read.fields.at(i).name, made.error());
            bytes.replace(field.offset, field.width, made.value());
        }
        added += bytes;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) // never truncated: the file is changed where it lies
        return writeBackRefusal(path, QStringLiteral("the file cannot be opened for writing"),
                                QCoreApplication::translate("DataLists", "파일을 쓰기용으로 열 수 없습니다."));
    const qint64 end = layout.recordPos(layout.recordCount);
    if (!added.isEmpty()) {
        // After the last record, before the end-of-file mark the table had (if any).
        file.seek(end);
        if (file.read(1) == "\x1A")
            added += '\x1A';
        writes.append({end, added});
    }
    QByteArray header;
    const QDate today = QDate::currentDate();
    header += char(today.year() - 1900);
    header += char(today.month());
    header += char(today.day());
    header += le32(layout.recordCount + quint32(changes.appended.size()));
    // Records first, then the count: a write that fails half way leaves the header naming
    // only the records that were there.
    writes.append({1, header});
    for (const Write &w : writes) {
        if (!file.seek(w.pos) || file.write(w.bytes) != w.bytes.size())
            return writeBackRefusal(path, QStringLiteral("the table could not be written: ") + file.errorString(),
                                    QCoreApplication::translate("DataLists", "목록 파일에 쓰지 못했습니다: ") + file.errorString());
    }
    if (!file.flush() || ::fsync(file.handle()) != 0)
        return writeBackRefusal(path, QStringLiteral("the table could not be written: ") + file.errorString(),
                                QCoreApplication::translate("DataLists", "목록 파일에 쓰지 못했습니다: ") + file.errorString());
    return Status::success();
}

} // namespace quill
