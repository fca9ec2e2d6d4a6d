// Data list fixtures made with the libraries the lists are read with (shapelib, pxlib, SQLite)
// and memo files written byte by byte, for the write-back tests.
#pragma once

#include "CaptionFile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <tuple>

#include <shapefil.h>
extern "C" {
#include <paradox.h>
}

namespace listfixtures {

using namespace quill;

inline const QString kMemoKorean = QStringLiteral("첫 메모 내용입니다.\n둘째 줄: 서울시 종로구 세종대로 1");
inline const QString kMemoLong = QString(QStringLiteral("긴 메모 ")).repeated(120); // 840 bytes in CP949

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray le32(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char(v >> (8 * i)));
    return b;
}

inline QByteArray be32(quint32 v)
{
    QByteArray b;
    for (int i = 3; i >= 0; --i)
        b.append(char(v >> (8 * i)));
    return b;
}

enum class MemoKind { DbaseIII, DbaseIV, FoxPro };

// The memo file: header block, then one memo per entry starting at block 1, in the layout
// of each kind. Returns the first block of each memo.
inline QByteArray memoFile(MemoKind kind, const QList<QByteArray> &memos, QList<quint32> *blocks)
{
    const int blockSize = kind == MemoKind::FoxPro ? 64 : 512;
    QByteArray file(512, '\0');
    if (kind == MemoKind::FoxPro) {
        file[6] = char(blockSize >> 8);
        file[7] = char(blockSize & 0xFF);
    } else if (kind == MemoKind::DbaseIV) {
        file[20] = char(blockSize & 0xFF);
        file[21] = char(blockSize >> 8);
    }
    for (const QByteArray &memo : memos) {
        blocks->append(quint32(file.size() / blockSize));
        switch (kind) {
        case MemoKind::DbaseIII: file += memo + "\x1A\x1A"; break;
        case MemoKind::DbaseIV: file += QByteArray("\xFF\xFF\x08\x00", 4) + le32(quint32(memo.size() + 8)) + memo; break;
        case MemoKind::FoxPro: file += be32(1) + be32(quint32(memo.size())) + memo; break;
        }
        file += QByteArray((blockSize - file.size() % blockSize) % blockSize, '\0');
    }
    const QByteArray next = kind == MemoKind::FoxPro ? be32(quint32(file.size() / blockSize))
                                                      : le32(quint32(file.size() / blockSize));
    file.replace(0, 4, next);
    return file;
}

// A dBase table NAME (C 20), AGE (N 5), SCORE (N 8.2), OK (L), BORN (D), NOTE (M) with three
// records: the first two have memos, the third none. utf8 marks it with a .cpg file.
inline QString memoTable(const QString &dir, MemoKind kind, bool utf8, QByteArray *memoBytes = nullptr)
{
    const QString path = dir + QStringLiteral("/people.dbf");
    auto encode = [utf8](const QString &s) { return utf8 ? s.toUtf8() : toCp949(s); };
    QList<quint32> blocks;
    const QByteArray memo = memoFile(kind, {encode(kMemoKorean), encode(kMemoLong)}, &blocks);
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), utf8 ? "UTF-8" : "LDID/121");
    if (!h)
        return {};
    DBFAddField(h, "NAME", FTString, 20, 0);
    DBFAddField(h, "AGE", FTInteger, 5, 0);
    DBFAddField(h, "SCORE", FTDouble, 8, 2);
    DBFAddField(h, "OK", FTLogical, 1, 0);
    DBFAddNativeFieldType(h, "BORN", 'D', 8, 0);
    DBFAddNativeFieldType(h, "NOTE", 'M', 10, 0);
    const QStringList names{QStringLiteral("김민준"), QStringLiteral("Kim"), QStringLiteral("이서연")};
    for (int r = 0; r < 3; ++r) {
        DBFWriteStringAttribute(h, r, 0, encode(names.at(r)).constData());
        DBFWriteIntegerAttribute(h, r, 1, 30 + r);
        DBFWriteDoubleAttribute(h, r, 2, 12.5 + r);
        DBFWriteLogicalAttribute(h, r, 3, r % 2 ? 'F' : 'T');
        char born[] = "19900517";
        DBFWriteAttributeDirectly(h, r, 4, born);
        QByteArray block = r < 2 ? QByteArray::number(blocks.at(r)).rightJustified(10, ' ') : QByteArray(10, ' ');
        DBFWriteAttributeDirectly(h, r, 5, block.data());
    }
    DBFClose(h);
    // The version byte says which memo file goes with the table.
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return {};
    const char version = kind == MemoKind::DbaseIII ? char(0x83) : kind == MemoKind::DbaseIV ? char(0x8B) : char(0xF5);
    f.write(&version, 1);
    f.close();
    writeBytes(dir + (kind == MemoKind::FoxPro ? QStringLiteral("/people.fpt") : QStringLiteral("/people.dbt")), memo);
    if (memoBytes)
        *memoBytes = memo;
    return path;
}

// The memo table's fields without the memo, made by shapelib: N 5, N 8.2 and D fields as
// other programs write them, Korean names in the table's code page.
inline QString plainDbf(const QString &dir, bool utf8)
{
    const QString path = dir + QStringLiteral("/plain.dbf");
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), utf8 ? "UTF-8" : "LDID/121");
    if (!h)
        return {};
    DBFAddField(h, "NAME", FTString, 20, 0);
    DBFAddField(h, "AGE", FTInteger, 5, 0);
    DBFAddField(h, "SCORE", FTDouble, 8, 2);
    DBFAddField(h, "OK", FTLogical, 1, 0);
    DBFAddNativeFieldType(h, "BORN", 'D', 8, 0);
    const QStringList names{QStringLiteral("김민준"), QStringLiteral("Kim"), QStringLiteral("이서연")};
    for (int r = 0; r < 3; ++r) {
        const QByteArray name = utf8 ? names.at(r).toUtf8() : toCp949(names.at(r));
        DBFWriteStringAttribute(h, r, 0, name.constData());
        DBFWriteIntegerAttribute(h, r, 1, 30 + r);
        DBFWriteDoubleAttribute(h, r, 2, 12.25 + r);
        DBFWriteLogicalAttribute(h, r, 3, r % 2 ? 'F' : 'T');
        char born[] = "19900517";
        DBFWriteAttributeDirectly(h, r, 4, born);
    }
    DBFWriteNULLAttribute(h, 2, 1);
    DBFClose(h);
    return path;
}

// pxlib owns the field array of a table it creates.
inline pxfield_t *pxFields(const QList<std::tuple<const char *, char, int, int>> &specs)
{
    auto *fields = static_cast<pxfield_t *>(std::calloc(size_t(specs.size()), sizeof(pxfield_t)));
    for (int i = 0; i < specs.size(); ++i) {
        const auto &[name, type, length, decimals] = specs.at(i);
        fields[i].px_fname = strdup(name);
        fields[i].px_ftype = type;
        fields[i].px_flen = length;
        fields[i].px_fdc = decimals;
    }
    return fields;
}

// A Paradox table of the types the program's writer makes and of the ones it does not:
// Short, Currency, Autoincrement besides Alpha, Long, Number, Logical, Date and Timestamp.
// withBlobs adds BCD, memo and BLOB fields, their values short enough to live in the record.
// externalBlob: a DATA value stated to be that many bytes long at blobPlace in the .mb file
// (0: in the record).
inline QString paradoxTable(const QString &dir, bool withBlobs, quint32 externalBlob = 0, quint32 blobPlace = 0x100)
{
    PX_boot();
    const QString path = dir + QStringLiteral("/list.db");
    QList<std::tuple<const char *, char, int, int>> specs{
        {"NAME", pxfAlpha, 20, 0}, {"SHORT", pxfShort, 2, 0}, {"LONG", pxfLong, 4, 0},
        {"PRICE", pxfCurrency, 8, 0}, {"RATE", pxfNumber, 8, 0}, {"OK", pxfLogical, 1, 0},
        {"BORN", pxfDate, 4, 0}, {"SEEN", pxfTimestamp, 8, 0}};
    if (withBlobs) {
        specs.append({"AMOUNT", pxfBCD, 17, 2});
        specs.append({"NOTE", pxfMemoBLOb, 60, 0});
        specs.append({"DATA", pxfBLOb, 20, 0});
    }
    pxdoc_t *px = PX_new();
    pxfield_t *fields = pxFields(specs);
    if (PX_create_file(px, fields, int(specs.size()), QFile::encodeName(path).constData(), pxfFileTypNonIndexDB) < 0) {
        PX_delete(px);
        return {};
    }
    PX_set_value(px, "codepage", 949);
    const int size = PX_get_recordsize(px);
    for (int r = 0; r < 3; ++r) {
        QByteArray record(size, '\0');
        char *d = record.data();
        QByteArray name = toCp949(QStringList{QStringLiteral("홍길동"), QStringLiteral("Kim"), QStringLiteral("이순신")}.at(r));
        PX_put_data_alpha(px, d, 20, name.data());
        d += 20;
        PX_put_data_short(px, d, 2, short(-3 + r));
        d += 2;
        PX_put_data_long(px, d, 4, 100000 + r);
        d += 4;
        PX_put_data_double(px, d, 8, 19.99 + r);
        d += 8;
        PX_put_data_double(px, d, 8, 0.125 * r);
        d += 8;
        PX_put_data_byte(px, d, 1, r % 2 ? 0 : 1);
        d += 1;
        PX_put_data_long(px, d, 4, int(PX_GregorianToSdn(1990, 5, 17 + r) - 1721425));
        d += 4;
        PX_put_data_double(px, d, 8, (double(PX_GregorianToSdn(2024, 1, 2) - 1721425) * 86400000.0) + 3600000.0 * r);
        d += 8;
        if (withBlobs) {
            char amount[] = "1234567.89";
            PX_put_data_bcd(px, d, 2, amount);
            d += 17;
            QByteArray note = toCp949(QStringLiteral("메모 %1").arg(r + 1));
            PX_put_data_blob(px, d, 60, note.data(), int(note.size()));
            d += 60;
            char bytes[] = "\x89PNG\x01\x02";
            PX_put_data_blob(px, d, 20, bytes, 6);
            if (externalBlob > 0) // the tail: offset in the .mb, length, modification number
                std::memcpy(d + 10, (le32(blobPlace) + le32(externalBlob) + QByteArray(2, '\1')).constData(), 10);
            d += 20;
        }
        PX_put_record(px, record.data());
    }
    PX_close(px);
    PX_delete(px);
    return path;
}

// A SQLite table whose declared types the program's writer does not use.
inline QString sqliteTable(const QString &dir)
{
    const QString path = dir + QStringLiteral("/list.sqlite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        if (!db.open())
            return {};
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE people (NAME VARCHAR(30), AGE SMALLINT, PRICE NUMERIC(10,2), "
                              "OK BOOLEAN, BORN DATE, NOTE TEXT)"));
        q.exec(QStringLiteral("INSERT INTO people VALUES ('홍길동', 30, 19.99, 1, '1990-05-17', '첫 줄\n둘째 줄'),"
                              "('Kim', 31, 20.5, 0, '1991-06-18', ''), ('이순신', NULL, NULL, NULL, NULL, NULL)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return path;
}

} // namespace listfixtures
