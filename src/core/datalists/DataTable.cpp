// The in-memory table every data list reader fills and every writer takes.
#include "DataTable.h"

#include <QDateTime>

namespace quill {

int DataTable::fieldIndex(const QString &fieldName) const
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString DataTable::text(int row, int field) const
{
    if (row < 0 || row >= rows.size())
        return {};
    const QVariantList &values = rows.at(row);
    if (field < 0 || field >= values.size())
        return {};
    return listValueText(values.at(field));
}

QString listValueText(const QVariant &value)
{
    if (value.isNull())
        return {};
    // Raw bytes are no text; showing them would print garbage and invite an edit of a picture.
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("(binary)");
    // Dates and times as people and spreadsheets write them, not Qt's "T" and milliseconds.
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        return moment.toString(moment.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                    : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    if (value.typeId() == QMetaType::QTime) {
        const QTime time = value.toTime();
        return time.toString(time.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
    }
    return value.toString();
}

int DataTable::widestText(int field) const
{
    qsizetype widest = 1;
    for (int row = 0; row < rows.size(); ++row)
        widest = qMax(widest, text(row, field).size());
    return int(widest);
}

QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::Text: return QStringLiteral("Text");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::DateTime: return QStringLiteral("DateTime");
    case FieldType::Memo: return QStringLiteral("Memo");
    case FieldType::Binary: return QStringLiteral("Binary");
    }
    return QStringLiteral("Text");
}

} // namespace quill
