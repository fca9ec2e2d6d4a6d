// Whether a list can be written to a file without losing what the user put in it.
#include "WriteBack.h"

#include "DbaseCodePage.h"
#include "FileSupport.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace quill {
namespace {

// The widest text each format's writer can store in a field, in bytes.
int textLimit(DataListFormat format)
{
    switch (format) {
    case DataListFormat::Dbase: return 254;
    case DataListFormat::Paradox: return 255;
    default: return 0; // no limit
    }
}

bool holdsBinary(DataListFormat format)
{
    return format == DataListFormat::Sqlite;
}

// The code page a dBase table's text is written in: its own when changed in place, else the
// one writeDbaseFile uses (UTF-8 for a list read so, CP949 for all others).
QString dbaseWritingCodePage(const DataTable &table, bool writeBack)
{
    if (table.codePage == u"UTF-8")
        return table.codePage;
    return writeBack && !table.codePage.isEmpty() ? table.codePage : QStringLiteral("CP949");
}

// What a format cannot hold, in plain text and in the user's language.
struct ValueProblem {
    QString plain; // empty: none
    QString shown;
};

ValueProblem binaryProblem()
{
    return {QStringLiteral("binary"), QCoreApplication::translate("DataLists", "이진 값")};
}

ValueProblem tooLongProblem(int limit)
{
    return {QStringLiteral("text over %1 bytes").arg(limit),
            QCoreApplication::translate("DataLists", "%1바이트를 넘는 글자").arg(limit)};
}

// The first thing about a field's values that the format cannot hold; empty when none.
ValueProblem valueProblem(const DataTable &table, int field, DataListFormat format, bool writeBack)
{
    const int limit = textLimit(format);
    const QString page = dbaseWritingCodePage(table, writeBack);
    const bool utf8 = page == u"UTF-8" && format == DataListFormat::Dbase;
    // Tables read in another code page are changed in place, in that code page.
    std::unique_ptr<DbaseTextCodec> other;
    if (format == DataListFormat::Dbase && page != u"UTF-8" && page != u"CP949")
        other = std::make_unique<DbaseTextCodec>(page);
    for (const QVariantList &row : table.rows) {
        const QVariant &v = row.value(field);
        if (v.isNull())
            continue;
        if (v.typeId() == QMetaType::QByteArray) {
            if (!holdsBinary(format))
                return binaryProblem();
            continue;
        }
        if (limit == 0 || v.typeId() != QMetaType::QString)
            continue;
        const QString text = v.toString();
        if (utf8) {
            if (text.toUtf8().size() > limit)
                return tooLongProblem(limit);
            continue;
        }
        if (other) {
            bool fits = false;
            const QByteArray bytes = other->encode(text, &fits);
            if (bytes.size() > limit)
                return tooLongProblem(limit);
            if (!fits)
                return {QStringLiteral("text outside the code page %1").arg(page),
                        QCoreApplication::translate("DataLists", "코드 페이지 %1에 없는 글자").arg(page)};
            continue;
        }
        const QByteArray bytes = encodeCp949(text);
        if (bytes.size() > limit)
            return tooLongProblem(limit);
        if (decodeCp949(bytes) != text)
            return {QStringLiteral("text outside the Korean code page"),
                    QCoreApplication::translate("DataLists", "한글 코드 페이지에 없는 글자")};
    }
    return {};
}

bool writesInPlace(DataListFormat format)
{
    return format == DataListFormat::Dbase || format == DataListFormat::Paradox;
}

} // namespace

QList<FieldLoss> fieldsLostWriting(const DataTable &table, DataListFormat format, bool writeBack)
{
    QList<FieldLoss> lost;
    for (int i = 0; i < table.fields.size(); ++i) {
        const DataField &f = table.fields.at(i);
        if (writeBack && !f.keptOnlyByReading.isEmpty()) {
            // dBase and Paradox tables are changed in place: a field the writer cannot make
            // is left as it is unless the user changes it, which the format's patcher refuses.
            if (!writesInPlace(format))
                lost.append({f.name, f.keptOnlyByReading, f.keptOnlyByReading}); // a format's own word
            continue;
        }
        if (const ValueProblem problem = valueProblem(table, i, format, writeBack); !problem.plain.isEmpty())
            lost.append({f.name, problem.plain, problem.shown});
    }
    return lost;
}

WriteBackVerdict writeBackVerdict(const DataTable &table, const QString &path)
{
    const QList<FieldLoss> lost = fieldsLostWriting(table, dataListFormat(path), true);
    if (lost.isEmpty())
        return {};
    QStringList named, shown;
    for (const FieldLoss &loss : lost) {
        named.append(loss.field + QStringLiteral(" (") + loss.type + u')');
        shown.append(loss.field + QStringLiteral(" (") + loss.shown + u')');
    }
    return {QCoreApplication::translate("DataLists", "이 목록을 다시 저장하면 지켜지지 않는 필드가 있습니다: ")
                + shown.join(QStringLiteral(", ")),
            QStringLiteral("read only: a write-back would not keep ") + named.join(QStringLiteral(", "))};
}

} // namespace quill
