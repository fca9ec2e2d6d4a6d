// Writing text lists whole, importing one into a Paradox table, and the small helpers the
// reader and the write-back share.
#include "TextFile.h"

#include "FileSupport.h"
#include "ParadoxFile.h"
#include "CaptionFile.h"

#include <QFileInfo>

namespace quill {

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

QString mixedEncodingWarning(int line)
{
    return QStringLiteral("line %1 is not UTF-8 like the rest of the file (the file mixes encodings); "
                          "its characters that are not show as \uFFFD, and the list is not written back")
        .arg(line);
}

int mixedEncodingLine(const DataTable &read)
{
    static const QString after = QStringLiteral(" is not UTF-8 like the rest of the file");
    for (const QString &warning : read.warnings) {
        if (warning.startsWith(u"line ") && warning.contains(after))
            return warning.mid(5, warning.indexOf(after) - 5).toInt();
    }
    return 0;
}

namespace {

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
    const bool cp949 = path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) && fitsCp949(text);
    return writeFileAtomically(path, cp949 ? toCp949(text) : QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8());
}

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
