// A typed value as a field of a list stores it.
#include "FieldValue.h"

#include <QDate>
#include <QDateTime>

namespace quill {

std::optional<QVariant> storedFieldValue(const DataField &field, const QVariant &value)
{
    const QString text = value.toString();
    const bool textField = field.type == FieldType::Text || field.type == FieldType::Memo;
    // An emptied cell is a null, the list's empty cell; blanks are a text's own value.
    if (value.isNull() || text.isEmpty() || (!textField && value.typeId() == QMetaType::QString && text.trimmed().isEmpty()))
        return QVariant();
    bool ok = true;
    switch (field.type) {
    case FieldType::Integer: {
        const qlonglong n = value.typeId() == QMetaType::QString ? text.trimmed().toLongLong(&ok) : value.toLongLong(&ok);
        return ok ? std::optional<QVariant>(n) : std::nullopt;
    }
    case FieldType::Float: {
        const double d = value.typeId() == QMetaType::QString ? text.trimmed().toDouble(&ok) : value.toDouble(&ok);
        return ok ? std::optional<QVariant>(d) : std::nullopt;
    }
    case FieldType::Boolean:
        return QVariant(value.toBool());
    case FieldType::Date: {
        const QDate date = value.typeId() == QMetaType::QDate ? value.toDate()
                                                               : QDate::fromString(text.trimmed(), Qt::ISODate);
        return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
    }
    case FieldType::DateTime: {
        const QDateTime moment = value.typeId() == QMetaType::QDateTime
                                     ? value.toDateTime()
                                     : QDateTime::fromString(text.trimmed(), Qt::ISODate);
        return moment.isValid() ? std::optional<QVariant>(moment) : std::nullopt;
    }
    default:
        // Text is kept whole: a field of fixed width in its file refuses a longer value when the
        // list is written back, naming the field and its width; nothing is cut on the way.
        return QVariant(text);
    }
}

} // namespace quill
