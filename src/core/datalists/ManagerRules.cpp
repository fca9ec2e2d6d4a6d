// Small rules of the data list manager that need no window.
#include "ManagerRules.h"

#include "ListWriteBack.h"
#include "CaptionFile.h"

#include <QCoreApplication>
#include <QStringList>

namespace quill {

QString qtFileFilter(const QString &pairs)
{
    // Parts are taken two at a time, and a lone trailing description is dropped. For example,
    // "Text|*.txt;*.csv|All|" gives "Text (*.txt *.csv)", because "All" has an empty pattern. With
    // an empty description the patterns serve as the description: "|*.db" gives "*.db (*.db)".
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &p : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
            if (!p.trimmed().isEmpty())
                patterns.append(p.trimmed());
        }
        if (patterns.isEmpty())
            continue;
        const QString description = parts.at(i).trimmed();
        filters.append((description.isEmpty() ? patterns.join(u' ') : description)
            + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString recordPositionText(const QString &recordText, int recNo, const QString &numberText)
{
    return recordText + u' ' + QString::number(recNo) + u' ' + numberText;
}

QList<int> workbookColumnWidths(const DataTable &table, int fontHeight)
{
    QList<int> widths;
    // The sign of the font height is dropped so that a negative height still gives a positive
    // width.
    const int height = qAbs(fontHeight);
    for (int c = 0; c < table.columnCount(); ++c) {
        const QString text = table.rowCount() > 0 ? table.text(0, c) : QString();
        // For example, a first value of "가A" is 3 CP949 bytes, and with a font height of -12 the
        // width is 3 × 12 + 20 = 56.
        widths.append(text.isEmpty() ? 100 : int(toCp949(text).size()) * height + 20);
    }
    return widths;
}

bool isWorkbookFormat(DataListFormat format)
{
    return format == DataListFormat::Excel || format == DataListFormat::ExcelXml
        || format == DataListFormat::OpenDocument;
}

bool isProviderSource(const QString &path)
{
    const DataListFormat format = dataListFormat(path);
    return format == DataListFormat::Access || isWorkbookFormat(format);
}

QString readOnlyReason(const QString &path, int tableCount)
{
    const DataListFormat format = dataListFormat(path);
    switch (format) {
    case DataListFormat::Access:
        return QCoreApplication::translate("DataLists", "Access 파일(.mdb, .accdb)은 읽기만 할 수 있습니다.");
    case DataListFormat::OpenDocument:
        return QCoreApplication::translate("DataLists", "OpenDocument 파일(.ods)은 읽기만 할 수 있습니다.");
    case DataListFormat::None:
        return QCoreApplication::translate("DataLists", "알 수 없는 파일 형식입니다.");
    default:
        break;
    }
    // The .xls reason is given whatever the number of sheets.
    Q_UNUSED(tableCount); // a write-back changes only the shown sheet's cells: other sheets stay
    if (format == DataListFormat::Excel)
        return QCoreApplication::translate("DataLists", "Excel 97-2003 통합 문서(.xls)는 수식과 서식을 지키며 다시 쓸 수 없어 "
                              "읽기만 합니다.");
    return {};
}

QString readOnlyReason(const QString &path, int tableCount, const DataTable &table)
{
    const QString reason = readOnlyReason(path, tableCount);
    // The write-back verdict is asked only when the format itself gives no reason. The table's own
    // name serves as the table name.
    return reason.isEmpty() ? listWriteBackVerdict(path, table.name, table).korean : reason;
}

QString readOnlyMessage(const QString &reason)
{
    return QCoreApplication::translate("DataLists", "이 목록은 고칠 수 없습니다. %1\n고친 목록이 필요하면 "
                                                    "[엑셀파일로 저장하기]로 쓸 수 있는 파일에 저장한 뒤 그 "
                                                    "파일을 여십시오.")
        .arg(reason);
}

} // namespace quill
