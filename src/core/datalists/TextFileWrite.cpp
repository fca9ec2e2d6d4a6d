// Writing text lists whole, importing one into a Paradox table, and the small helpers the
// reader and the write-back share.
#include "TextFile.h"

#include "FileSupport.h"
#include "ParadoxFile.h"
#include "CaptionFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quill {

// Returns the length of the longest prefix that ends on whole CP949 characters: a byte from 0x81
// to 0xFE starts a two-byte character, any other byte stands alone. For bytes 41 B0 A1 B0, the
// steps are 1 and 2, and the last B0 lacks its second byte, so the result is 3.
qsizetype cp949Boundary(const QByteArray &bytes)
{
    qsizetype end = 0;
    while (end < bytes.size()) {
        const quint8 b = quint8(bytes.at(end));
        const qsizetype step = b >= 0x81 && b <= 0xFE ? 2 : 1;
        if (end + step > bytes.size())
            break;
        end += step;
    }
    return end;
}

namespace {

QString mixedEncodingText()
{
    return QCoreApplication::translate("DataLists", "%1번째 줄이 파일의 나머지처럼 UTF-8이 아닙니다(파일에 인코딩이 "
                                                    "섞여 있음). UTF-8이 아닌 글자는 �로 보이며, 목록을 다시 쓰지 "
                                                    "않습니다");
}

} // namespace

QString mixedEncodingWarning(int line)
{
    return mixedEncodingText().arg(line);
}

// Returns the line number from the first warning built from mixedEncodingText(), or 0 when no
// warning matches.
int mixedEncodingLine(const DataTable &read)
{
    // The warning is found again by its text around the line number, in the language it was
    // written in (the run's).
    const QString text = mixedEncodingText();
    const qsizetype at = text.indexOf(QStringLiteral("%1"));
    const QString before = text.left(at);
    // Skips the two characters of "%1".
    const QString after = text.mid(at + 2);
    for (const QString &warning : read.warnings) {
        // A warning must be longer than the text around the number so that the number is not
        // empty.
        if (warning.size() <= before.size() + after.size() || !warning.startsWith(before)
            || !warning.endsWith(after))
            continue;
        bool ok = false;
        const int line = warning.mid(before.size(), warning.size() - before.size() - after.size()).toInt(&ok);
        if (ok && line > 0)
            return line;
    }
    return 0;
}

namespace {

// Quotes only values holding a comma, a quote or a line break, and doubles the quotes inside them:
// a"b becomes "a""b".
QString csvValue(const QString &value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n')
        && !value.contains(u'\r'))
        return value;
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

// Writes the field names as the first line, then one line per row, every line ending in "\r\n".
Status writeTextFile(const QString &path, const DataTable &table)
{
    QString text;
    QStringList line;
    for (const DataField &f : table.fields)
        line.append(csvValue(f.name));
    text += line.join(u',') + QStringLiteral("\r\n");
    for (int r = 0; r < table.rows.size(); ++r) {
        line.clear();
        for (int c = 0; c < table.fields.size(); ++c)
            line.append(csvValue(table.text(r, c)));
        text += line.join(u',') + QStringLiteral("\r\n");
    }
    // A .txt file whose text fits CP949 is written in CP949 with no byte order mark; any other
    // file is written in UTF-8 with a byte order mark.
    const bool cp949 = path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) && fitsCp949(text);
    return writeFileAtomically(path, cp949 ? toCp949(text) : QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8());
}

// Writes the list as a Paradox table at path + ".db" and returns that path; an error from reading
// or writing is returned instead.
Result<QString> importTextFile(const QString &path)
{
    auto table = readTextFile(path);
    if (!table)
        return table.error();
    const QString target = path + QStringLiteral(".db");
    table.value().name = QFileInfo(target).fileName();
    if (Status s = writeParadoxFile(target, table.value()); !s)
        return s.error();
    return target;
}

} // namespace quill
