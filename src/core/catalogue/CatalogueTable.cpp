// The layout of the paper catalogue table (spec.db) and the conversion of its rows to text.
#include "CatalogueTable.h"

#include "RollStock.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace quill {

// Built once on first call and handed out by reference; this order is the column order of every
// row catalogueRow() builds, and column lookups elsewhere count on it.
const QList<DataField> &catalogueFields()
{
    using namespace CatalogueField;
    static const QList<DataField> fields{
        {Code, FieldType::Text, 40},     {Product, FieldType::Text, 40},
        {Paper, FieldType::Text, 30},    {Type, FieldType::Text, 10},
        {PWidth, FieldType::Float, 0},   {PHeight, FieldType::Float, 0},
        {Columns, FieldType::Integer, 0}, {Rows, FieldType::Integer, 0},
        {LMargin, FieldType::Float, 0},  {RMargin, FieldType::Float, 0},
        {TMargin, FieldType::Float, 0},  {BMargin, FieldType::Float, 0},
        {LWidth, FieldType::Float, 0},   {LHeight, FieldType::Float, 0},
        {CSpace, FieldType::Float, 0},   {RSpace, FieldType::Float, 0},
        {Shape, FieldType::Text, 10},    {Radios, FieldType::Float, 0},
        {CCode, FieldType::Text, 12},    {Color, FieldType::Text, 20},
        {Remark, FieldType::Text, 40},   {Total, FieldType::Integer, 0},
        {Origin, FieldType::Text, 10},
    };
    return fields;
}

const QList<DataField> &optionalCatalogueFields()
{
    // Named after the roll fields and placed after the fixed fields only when a table needs them.
    static const QList<DataField> fields{
        {RollField::PrintLeft, FieldType::Float, 0},
        {RollField::PrintTop, FieldType::Float, 0},
        {RollField::PrintRight, FieldType::Float, 0},
        {RollField::PrintBottom, FieldType::Float, 0},
    };
    return fields;
}

DataTable emptyCatalogueTable()
{
    DataTable table;
    table.name = QStringLiteral("spec");
    table.fields = catalogueFields();
    return table;
}

// Doubles and floats print with the fewest digits that read back to the same value, so 63.5 stays
// "63.5"; integers and text go through toString().
QString catalogueText(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

CatalogueRecord catalogueRecord(const DataTable &table, int row)
{
    CatalogueRecord record;
    // An out-of-range row gives an empty record rather than an error.
    if (row < 0 || row >= table.rowCount())
        return record;
    const QVariantList &values = table.rows.at(row);
    for (int i = 0; i < table.fields.size(); ++i)
        record.insert(table.fields.at(i).name, catalogueText(values.value(i)));
    return record;
}

namespace {

// The value of a field of a text record, looked up without regard to case.
std::optional<QString> recordValue(const CatalogueRecord &record, const QString &field)
{
    // An exact match is tried first; otherwise the first case-insensitive key in the record's
    // iteration order wins, which decides the result when a record spells one field two ways.
    if (auto it = record.constFind(field); it != record.constEnd())
        return it.value();
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return std::nullopt;
}

Result<QVariant> typedValue(const DataField &field, const QString &text)
{
    const QString trimmed = text.trimmed();
    // Text fields keep the text untrimmed; only numbers are trimmed before parsing.
    if (field.type == FieldType::Text)
        return QVariant(text);
    // A blank number is stored as null, not as 0 and not as an error.
    if (trimmed.isEmpty())
        return QVariant();
    bool ok = false;
    QVariant value;
    if (field.type == FieldType::Integer)
        value = QVariant(trimmed.toLongLong(&ok));
    else
        value = QVariant(trimmed.toDouble(&ok));
    // A float that parses to a non-finite value is refused as well; the error carries the field
    // name so the caller can point at the field.
    if (!ok || (field.type == FieldType::Float && !std::isfinite(value.toDouble())))
        return Error {
            QCoreApplication::translate("CatalogueTable", "'%1'은(는) %2에 맞는 숫자가 아닙니다.")
                .arg(text, field.name),
            field.name};
    return value;
}

} // namespace

Result<QVariantList> catalogueRow(const CatalogueRecord &record)
{
    QVariantList row;
    // Walks the fixed fields only, so optional fields in the record are skipped here; the first
    // bad value fails the whole row.
    for (const DataField &field : catalogueFields()) {
        const std::optional<QString> text = recordValue(record, field.name);
        if (!text) {
            row.append(QVariant());
            continue;
        }
        Result<QVariant> value = typedValue(field, *text);
        if (!value)
            return value.error();
        row.append(value.value());
    }
    return row;
}

Result<QVariantList> catalogueRowIn(const DataTable &table, const CatalogueRecord &record)
{
    Result<QVariantList> row = catalogueRow(record);
    if (!row)
        return row;
    // Starts after the fixed fields, so the table's extra columns are filled in table order and
    // the row ends up as long as the table's field list.
    for (qsizetype i = catalogueFields().size(); i < table.fields.size(); ++i) {
        const DataField &field = table.fields.at(i);
        const std::optional<QString> text = recordValue(record, field.name);
        if (!text) {
            row.value().append(QVariant());
            continue;
        }
        Result<QVariant> value = typedValue(field, *text);
        if (!value)
            return value.error();
        row.value().append(value.value());
    }
    return row;
}

void addOptionalFieldsOf(DataTable &table, const CatalogueRecord &record)
{
    for (const DataField &field : optionalCatalogueFields()) {
        const std::optional<QString> text = recordValue(record, field.name);
        // A field is added only for a nonblank value and only when the table lacks it; each
        // existing row gets a null so rows stay as long as the field list.
        if (!text || text->trimmed().isEmpty() || table.fieldIndex(field.name) >= 0)
            continue;
        table.fields.append(field);
        for (QVariantList &row : table.rows)
            row.append(QVariant());
    }
}

QString labelCountText(const CatalogueRecord &record)
{
    // A missing or non-numeric count reads as 0; %n receives the product for plural handling,
    // while %1 and %2 receive the two counts.
    const int columns = recordValue(record, CatalogueField::Columns).value_or(QString()).toInt();
    const int rows = recordValue(record, CatalogueField::Rows).value_or(QString()).toInt();
    return QCoreApplication::translate("CatalogueTable", "%n칸(%1*%2)", nullptr, columns * rows)
        .arg(columns)
        .arg(rows);
}

QString labelSizeText(const CatalogueRecord &record)
{
    const auto rounded = [&record](const QString &field) {
        const double value = recordValue(record, field).value_or(QString()).toDouble();
        // std::nearbyint uses the current rounding mode, half to even by default: 0.125 gives
        // 12.5, which rounds to 12, so the text is "0.12".
        return QString::number(std::nearbyint(value * 100.0) / 100.0, 'g',
                               QLocale::FloatingPointShortest);
    };
    return rounded(CatalogueField::LWidth) + QStringLiteral(" * ")
        + rounded(CatalogueField::LHeight) + QStringLiteral(" mm");
}

QString sheetSizeText(const CatalogueRecord &record)
{
    const double width = recordValue(record, CatalogueField::PWidth).value_or(QString()).toDouble();
    const double height = recordValue(record, CatalogueField::PHeight).value_or(QString()).toDouble();
    // Written as a negated test so that NaN, zero and negative sizes all give empty text.
    if (!(width > 0 && height > 0))
        return {};
    struct Named {
        const char *name;
        double shortSide, longSide;
    };
    static const Named named[] = {{"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210},
        {"A6", 105, 148}, {"B4", 257, 364}, {"B5", 182, 257}, {"Letter", 215.9, 279.4},
        {"Legal", 215.9, 355.6}};
    // Comparing short and long sides lets a landscape 297 x 210 sheet match A4 as well.
    const double shortSide = std::min(width, height), longSide = std::max(width, height);
    for (const Named &n : named) // catalogues round to whole or half millimetres
        if (std::abs(shortSide - n.shortSide) <= 1.0 && std::abs(longSide - n.longSide) <= 1.0)
            return QString::fromLatin1(n.name);
    const auto rounded = [](double value) {
        return QString::number(std::nearbyint(value * 100.0) / 100.0, 'g', QLocale::FloatingPointShortest);
    };
    return rounded(width) + QStringLiteral(" * ") + rounded(height) + QStringLiteral(" mm");
}

QString squeezedLower(const QString &text)
{
    QString squeezed;
    squeezed.reserve(text.size());
    // QChar::isSpace also drops tabs, newlines and other Unicode spaces, not only the blank.
    for (const QChar c : text) {
        if (!c.isSpace())
            squeezed.append(c);
    }
    return squeezed.toLower();
}

} // namespace quill
