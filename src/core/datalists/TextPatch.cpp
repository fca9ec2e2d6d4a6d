// Writing the user's changes back into a text list in place. A text list is often made and
// read by other programs, which care about its exact form: so every record the user did not
// change keeps its bytes (encoding, separator, quoting, line break), the header line is never
// written (its names as the program shows them, like 이름_2 or F3, exist only in the program),
// blank lines stay, and a changed record is written in the form of the record it replaces.
#include "ListPatchers.h"

#include "FileSupport.h"
#include "TextDialect.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSet>

namespace quill {

namespace {

// The bytes of a text list and its records as the reader splits them.
struct TextParts {
    QByteArray bytes;
    TextListForm form;
    qint64 headerStart = 0; // past the byte order mark
    QList<qint64> starts, ends; // each record's first byte and the byte past its line break
};

Result<TextParts> readParts(const QString &path)
{
    TextParts parts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(path, QStringLiteral("file not found or not readable"));
    parts.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fileError(path, QStringLiteral("the file cannot be read"));
    file.close();
    Result<DataTable> scanned = scanTextFile(
        path,
        [&parts](qsizetype row, const TextRecordStart &start, qint64 end) {
            if (row == 0) { // read again from the start in another encoding
                parts.starts.clear();
                parts.ends.clear();
            }
            parts.starts.append(start.offset);
            parts.ends.append(end);
        },
        &parts.form);
    if (!scanned)
        return scanned.error();
    parts.headerStart = parts.form.bomLength;
    // The scan read the file again: it must have read the same bytes.
    const qint64 size = parts.bytes.size();
    for (qsizetype i = 0; i < parts.starts.size(); ++i) {
        const qint64 before = i == 0 ? parts.headerStart : parts.ends.at(i - 1);
        if (parts.starts.at(i) < before || parts.ends.at(i) < parts.starts.at(i) || parts.ends.at(i) > size)
            return writeBackRefusal(path, QStringLiteral("another program changed the list while it was written; "
                                                         "nothing was written"),
                                    QCoreApplication::translate("DataLists", "저장하는 중에 다른 프로그램이 파일을 바꿨습니다. 아무것도 "
                                                   "쓰지 않았습니다."));
    }
    return parts;
}

QString mixedPlain(int line)
{
    return QStringLiteral("the file mixes encodings (line %1 is not UTF-8 like the rest); writing it "
                          "back would garble one of them").arg(line);
}

QString mixedKorean(int line)
{
    return QCoreApplication::translate("DataLists", "이 파일은 %1번째 줄이 나머지와 달리 UTF-8이 아니어서(인코딩이 섞여 있음) "
                          "다시 쓰면 글자가 깨집니다. 읽기만 합니다.").arg(line);
}

QString otherEncodingPlain(const QString &encoding)
{
    return QStringLiteral("the list is in %1; lists are written back in UTF-8 or CP949 only").arg(encoding);
}

QString otherEncodingKorean(const QString &encoding)
{
    return QCoreApplication::translate("DataLists", "이 목록은 %1 인코딩이라 고친 내용을 다시 쓸 수 없습니다(UTF-8과 CP949만 씁니다). "
                          "읽기만 합니다.").arg(encoding);
}

QString lossPlain()
{
    return QStringLiteral("some bytes of the file do not read in its encoding; writing it back would change them");
}

QString lossKorean()
{
    return QCoreApplication::translate("DataLists", "이 파일에는 지금 인코딩으로 읽을 수 없는 바이트가 있어 다시 쓰면 바뀝니다. 읽기만 합니다.");
}

// A value as the text list holds it.
QString valueText(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODate);
    default: return value.toString();
    }
}

// How a changed or added record is written: in the file's separator and encoding, every value
// quoted when its neighbours quote every value, else only the values that need it.
struct RecordForm {
    char delimiter = ',';
    bool cp949 = false;
    bool quoteAll = false;
};

QString recordText(const QStringList &values, const RecordForm &form)
{
    QStringList out;
    for (const QString &v : values) {
        const bool needs = form.quoteAll || v.contains(QLatin1Char(form.delimiter)) || v.contains(u'"')
                           || v.contains(u'\r') || v.contains(u'\n') || v.startsWith(u' ') || v.endsWith(u' ')
                           || (values.size() == 1 && v.isEmpty()); // else the record were a blank line
        if (!needs) {
            out.append(v);
            continue;
        }
        QString quoted = v;
        quoted.replace(u'"', QStringLiteral("\"\""));
        out.append(u'"' + quoted + u'"');
    }
    return out.join(QLatin1Char(form.delimiter));
}

QByteArray encoded(const QString &text, bool cp949)
{
    return cp949 ? encodeCp949(text) : text.toUtf8();
}

// A value the file's encoding cannot hold is refused, never written as '?'.
Status checkValue(const QString &path, const QString &text, const RecordForm &form, int record,
                  const QString &field)
{
    if (text.contains(QChar(0)))
        return writeBackRefusal(
            path, QStringLiteral("record %1, field %2: a text list cannot hold a zero character").arg(record).arg(field),
            QCoreApplication::translate("DataLists", "%1번째 레코드의 %2 필드 값에 텍스트 목록에 쓸 수 없는 0 문자가 있습니다.").arg(record).arg(field));
    const QByteArray bytes = encoded(text, form.cp949);
    const QString back = form.cp949 ? decodeCp949(bytes) : QString::fromUtf8(bytes);
    if (back == text)
        return Status::success();
    if (form.cp949)
        return writeBackRefusal(
            path, QStringLiteral("record %1, field %2: the value has characters the file's Korean code page (CP949) "
                                 "cannot hold").arg(record).arg(field),
            QCoreApplication::translate("DataLists", "%1번째 레코드의 %2 필드 값에 이 파일의 한글 코드(CP949)로 쓸 수 없는 글자가 있습니다.")
                .arg(record).arg(field));
    return writeBackRefusal(
        path, QStringLiteral("record %1, field %2: the value is not valid text (a broken character)").arg(record).arg(field),
        QCoreApplication::translate("DataLists", "%1번째 레코드의 %2 필드 값에 깨진 글자가 있습니다.").arg(record).arg(field));
}

// The values a record is written with: as read, with the changed cells.
Result<QStringList> recordValues(const QString &path, const DataTable &read, QVariantList values,
                                 const QList<CellChange> &cells, int record, const RecordForm &form)
{
    for (const CellChange &cell : cells) {
        if (cell.field < 0 || cell.field >= read.fields.size())
            return writeBackRefusal(path, QStringLiteral("the changes name a field the list does not have"),
                                    QCoreApplication::translate("DataLists", "목록에 없는 필드를 고치려 했습니다."));
        if (values.size() <= cell.field)
            values.resize(cell.field + 1);
        values[cell.field] = cell.value;
    }
    while (values.size() < read.fields.size())
        values.append(QVariant());
    QStringList texts;
    for (int f = 0; f < values.size(); ++f) {
        texts.append(valueText(values.at(f)));
        const QString field = f < read.fields.size() ? read.fields.at(f).name : QString::number(f + 1);
        if (Status s = checkValue(path, texts.last(), form, record, field); !s)
            return s.error();
    }
    return texts;
}

// What the file must read back as: the rows as read with the changes made.
struct Expected {
    QList<QStringList> rows;
};

// The file written must read back as the list with the changes and nothing else: the same
// fields, and every record's values. Anything else (a value that changed how the separator is
// told, a file ending inside a quoted value) is refused before the file is replaced.
Status checkReadBack(const QString &path, const QString &written, const DataTable &read, const Expected &expected)
{
    // Read back as the list was read: with the separator and encoding chosen for it.
    setTextListOptions(written, textListOptions(path));
    auto back = readTextFile(written);
    setTextListOptions(written, {});
    const auto refused = [&path](const QString &why) {
        return writeBackRefusal(path, QStringLiteral("the list would not read back as edited (%1); nothing was "
                                                     "written").arg(why),
                                QCoreApplication::translate("DataLists", "고친 목록을 파일에 쓰면 그대로 다시 읽히지 않아 쓰지 않았습니다."));
    };
    if (!back)
        return refused(back.error().message);
    const DataTable &t = back.value();
    if (t.rows.size() != expected.rows.size())
        return refused(QStringLiteral("%1 records instead of %2").arg(t.rows.size()).arg(expected.rows.size()));
    const int columns = int(qMax(t.fields.size(), read.fields.size()));
    for (int c = 0; c < qMin(t.fields.size(), read.fields.size()); ++c) {
        if (t.fields.at(c).name != read.fields.at(c).name)
            return refused(QStringLiteral("field %1 reads as %2").arg(read.fields.at(c).name, t.fields.at(c).name));
    }
    for (int r = 0; r < t.rows.size(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QString want = c < read.fields.size() ? expected.rows.at(r).value(c) : QString();
            if (t.text(r, c) != want)
                return refused(QStringLiteral("record %1 reads differently").arg(r + 1));
        }
    }
    return Status::success();
}

// The file's bytes and records, when its encoding is one the write-back writes (UTF-8, CP949) and
// it holds one encoding only.
Result<TextParts> writableParts(const QString &path)
{
    Result<TextParts> parts = readParts(path);
    if (!parts)
        return parts;
    const TextListForm &form = parts.value().form;
    if (form.mixedLine > 0)
        return writeBackRefusal(path, mixedPlain(form.mixedLine), mixedKorean(form.mixedLine));
    if (form.encoding != TextEncoding::Utf8 && form.encoding != TextEncoding::Cp949) {
        const QString name = textEncodingName(form.encoding);
        return writeBackRefusal(path, otherEncodingPlain(name), otherEncodingKorean(name));
    }
    return parts;
}

} // namespace

WriteBackVerdict textWriteBackVerdict(const QString &, const DataTable &read)
{
    if (const int line = mixedEncodingLine(read); line > 0)
        return {mixedKorean(line), QStringLiteral("read only: ") + mixedPlain(line)};
    // Only UTF-8 and CP949 records are written: a record in UTF-16, Windows-1252 or Johab would
    // need an encoder of its own and the record splitting of TextDialect works on ASCII bytes.
    if (!read.codePage.isEmpty())
        return {otherEncodingKorean(read.codePage), QStringLiteral("read only: ") + otherEncodingPlain(read.codePage)};
    for (const QString &warning : read.warnings) {
        if (warning.contains(QChar(QChar::ReplacementCharacter))) // bytes shown as such, in any language
            return {lossKorean(), QStringLiteral("read only: ") + lossPlain()};
    }
    return {};
}

Status patchTextFile(const QString &path, const DataTable &read, const ListChanges &changes)
{
    Result<TextParts> partsRead = writableParts(path);
    if (!partsRead)
        return partsRead.error();
    const TextParts &parts = partsRead.value();
    const QByteArray &bytes = parts.bytes;
    if (parts.form.lossLine > 0)
        return writeBackRefusal(path, lossPlain(), lossKorean());
    // Records another program added at the end since the list was read are kept when the user
    // chose to write over that change; any other difference would move the records the
    // changes name, so it is refused.
    QList<QStringList> laterRecords;
    if (parts.starts.size() != read.rows.size()) {
        const Error changedMeanwhile = writeBackRefusal(
            path, QStringLiteral("another program changed the list since it was read; read it again or save a copy"),
            QCoreApplication::translate("DataLists", "목록을 읽은 뒤에 다른 프로그램이 파일을 바꿨습니다."));
        auto now = readTextFile(path);
        if (parts.starts.size() < read.rows.size() || !now || now.value().rows.size() != parts.starts.size())
            return changedMeanwhile;
        for (qsizetype i = 0; i < now.value().rows.size(); ++i) {
            QStringList values;
            for (const QVariant &v : now.value().rows.at(i))
                values.append(valueText(v));
            if (i >= read.rows.size()) {
                laterRecords.append(values);
                continue;
            }
            QStringList before;
            for (const QVariant &v : read.rows.at(i))
                before.append(valueText(v));
            if (values != before)
                return changedMeanwhile;
        }
    }
    RecordForm form;
    form.delimiter = parts.form.delimiter;
    form.cp949 = parts.form.encoding == TextEncoding::Cp949;
    const bool fileQuotesAll = rawRecord(bytes, parts.headerStart, form.delimiter).allQuoted;
    const QByteArray lineBreak = dominantLineBreak(bytes);

    QHash<qint64, const ChangedRecord *> changed;
    for (const ChangedRecord &c : changes.changed)
        changed.insert(c.key, &c);
    const QSet<qint64> deleted(changes.deleted.begin(), changes.deleted.end());
    Expected expected;
    QByteArray out;
    out.reserve(bytes.size() + 256);
    qint64 copied = 0; // bytes before this were handled
    for (qsizetype i = 0; i < parts.starts.size(); ++i) {
        if (i >= read.rows.size()) {
            expected.rows.append(laterRecords.at(i - read.rows.size()));
            continue; // another program's record, copied with the bytes around it
        }
        const qint64 key = read.rowKeys.value(i, -1);
        const ChangedRecord *change = changed.value(key);
        const bool drop = deleted.contains(key);
        QStringList values;
        for (const QVariant &v : read.rows.at(i))
            values.append(valueText(v));
        if (!change && !drop) {
            expected.rows.append(values);
            continue; // copied with the bytes around it
        }
        // The record's bytes up to and with its line break (the reader's end stops inside a "\r\n").
        const RawRecord raw = rawRecord(bytes, parts.starts.at(i), form.delimiter);
        const qint64 next = i + 1 < parts.starts.size() ? parts.starts.at(i + 1) : bytes.size();
        if (raw.end < parts.ends.at(i) || raw.end > next)
            return writeBackRefusal(path, QStringLiteral("record %1 could not be found in the file; nothing was "
                                                         "written").arg(i + 1),
                                    QCoreApplication::translate("DataLists", "파일에서 %1번째 레코드를 찾지 못해 쓰지 않았습니다.").arg(i + 1));
        out.append(QByteArrayView(bytes).sliced(copied, parts.starts.at(i) - copied));
        copied = raw.end;
        if (drop)
            continue;
        RecordForm own = form;
        own.quoteAll = fileQuotesAll || raw.allQuoted;
        Result<QStringList> texts = recordValues(path, read, read.rows.at(i), change->cells, change->record, own);
        if (!texts)
            return texts.error();
        expected.rows.append(texts.value());
        // The record's own line break; none for a last record that had none.
        out += encoded(recordText(texts.value(), own), own.cp949) + raw.lineBreak;
    }
    out.append(QByteArrayView(bytes).sliced(copied));
    if (!changes.appended.isEmpty()) {
        RecordForm added = form;
        added.quoteAll = fileQuotesAll;
        if (!parts.starts.isEmpty()) {
            const RawRecord last = rawRecord(bytes, parts.starts.last(), form.delimiter);
            added.quoteAll = added.quoteAll || last.allQuoted;
            if (last.openQuote)
                return writeBackRefusal(path, QStringLiteral("the file ends inside a quoted value; records cannot be "
                                                             "added after it"),
                                        QCoreApplication::translate("DataLists", "파일이 따옴표 안에서 끝나 레코드를 덧붙일 수 없습니다."));
        }
        if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r'))
            out += lineBreak;
        for (const NewRecord &record : changes.appended) {
            Result<QStringList> texts = recordValues(path, read, record.values, {}, record.record, added);
            if (!texts)
                return texts.error();
            expected.rows.append(texts.value());
            out += encoded(recordText(texts.value(), added), added.cp949) + lineBreak;
        }
    }

    AtomicPath atomic(path);
    if (!atomic.isValid())
        return fileError(path, QStringLiteral("cannot create a temporary file beside the list"));
    {
        QFile temp(atomic.tempPath());
        if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate) || temp.write(out) != out.size() || !temp.flush())
            return fileError(path, QStringLiteral("the list cannot be written (disk full?); nothing was changed"));
    }
    if (Status s = checkReadBack(path, atomic.tempPath(), read, expected); !s)
        return s;
    return atomic.commit();
}

Status patchTextFields(const QString &path, const DataTable &read, const FieldStructureChange &change)
{
    Result<TextParts> partsRead = writableParts(path);
    if (!partsRead)
        return partsRead.error();
    const TextParts &parts = partsRead.value();
    const QByteArray &bytes = parts.bytes;
    if (parts.starts.size() != read.rows.size())
        return writeBackRefusal(path, QStringLiteral("another program changed the list since it was read; "
                                                     "read it again or save a copy"),
                                QCoreApplication::translate("DataLists", "목록을 읽은 뒤에 다른 프로그램이 파일을 바꿨습니다."));
    RecordForm form;
    form.delimiter = parts.form.delimiter;
    form.cp949 = parts.form.encoding == TextEncoding::Cp949;
    const RawRecord header = rawRecord(bytes, parts.headerStart, form.delimiter);
    form.quoteAll = header.allQuoted;
    // The header as the file spells it (the list may show generated names for empty or repeated
    // ones): only the renamed names change, the added ones follow.
    const QByteArray headerBytes = bytes.mid(parts.headerStart, header.end - parts.headerStart - header.lineBreak.size());
    const QString headerText = form.cp949 ? decodeCp949(headerBytes) : QString::fromUtf8(headerBytes);
    QStringList names;
    CsvParser parser([&names](QStringList record, int) { names = record; return false; }, 0,
                     QLatin1Char(form.delimiter));
    parser.feed(headerText);
    parser.finish();
    for (const auto &[field, newName] : change.renames) {
        if (field < 0 || field >= names.size())
            return writeBackRefusal(path, QStringLiteral("the field to rename is not in the file's header"),
                                    QCoreApplication::translate("DataLists", "바꿀 필드가 파일의 머리글에 없습니다."));
        names[field] = newName;
    }
    while (names.size() < read.fields.size())
        names.append(QString()); // a header shorter than its records: the names the list made up
    for (const DataField &added : change.added)
        names.append(added.name);
    for (const QString &name : names) {
        if (Status s = checkValue(path, name, form, 0, name); !s)
            return s;
    }
    QByteArray out = bytes.left(parts.headerStart);
    out += encoded(recordText(names, form), form.cp949) + header.lineBreak;
    qint64 copied = header.end;
    // Each record gets an empty value per added field, just before its line break.
    const QByteArray empties = QByteArray(change.added.size(), form.delimiter);
    for (qsizetype i = 0; i < parts.starts.size() && !change.added.isEmpty(); ++i) {
        const RawRecord raw = rawRecord(bytes, parts.starts.at(i), form.delimiter);
        const qint64 at = raw.end - raw.lineBreak.size();
        out.append(QByteArrayView(bytes).sliced(copied, at - copied));
        out += empties;
        copied = at;
    }
    out.append(QByteArrayView(bytes).sliced(copied));
    AtomicPath atomic(path);
    if (!atomic.isValid())
        return fileError(path, QStringLiteral("cannot create a temporary file beside the list"));
    {
        QFile temp(atomic.tempPath());
        if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate) || temp.write(out) != out.size() || !temp.flush())
            return fileError(path, QStringLiteral("the list cannot be written (disk full?); nothing was changed"));
    }
    // Read back: the same records, the new fields empty.
    auto back = readTextFile(atomic.tempPath());
    bool same = back && back.value().rows.size() == read.rows.size()
                && back.value().fields.size() == read.fields.size() + change.added.size();
    for (int r = 0; same && r < read.rows.size(); ++r) {
        for (int c = 0; same && c < read.fields.size(); ++c)
            same = back.value().text(r, c) == read.text(r, c);
    }
    if (!same)
        return writeBackRefusal(path, QStringLiteral("the list would not read back as it should; nothing was written"),
                                QCoreApplication::translate("DataLists", "바꾼 목록이 제대로 읽히지 않아 아무것도 쓰지 않았습니다."));
    return atomic.commit();
}

} // namespace quill
