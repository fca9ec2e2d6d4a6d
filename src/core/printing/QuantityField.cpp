#include "QuantityField.h"

#include "PrintJob.h"

#include <QCoreApplication>

#include <optional>

namespace quill {

namespace {

// A whole number as a quantity: digits with an optional sign; a number field's value may
// also arrive as 3.0.
std::optional<qint64> wholeNumber(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (ok)
        return n;
    const double d = text.toDouble(&ok);
    if (ok && d == double(qint64(d)) && qAbs(d) < 1e15)
        return qint64(d);
    return std::nullopt;
}

bool isNumberField(FieldType type)
{
    return type == FieldType::Integer || type == FieldType::Float;
}

bool holdsWholeNumbers(const DataTable &table, int field)
{
    bool any = false;
    for (const QVariantList &row : table.rows) {
        const QVariant value = row.value(field);
        if (value.isNull() || value.toString().trimmed().isEmpty())
            continue;
        if (!wholeNumber(value))
            return false;
        any = true;
    }
    return any;
}

// Whether a text field's values are quantities: every value that is not blank a whole number,
// and at least one such value. Fed a value at a time, so that a list read in blocks is tallied
// as one held whole.
struct WholeNumberTally {
    bool any = false;
    bool whole = true;
    void add(QStringView value)
    {
        if (!whole || value.trimmed().isEmpty())
            return;
        whole = wholeNumber(value.toString()).has_value();
        any = true;
    }
    bool holds() const { return any && whole; }
};

// Tallies the text fields' values (a number field is a candidate whatever it holds).
void tally(const CompactRecords &records, QList<WholeNumberTally> &fields)
{
    for (int f = 0; f < fields.size(); ++f) {
        if (records.fields().at(f).type != FieldType::Text)
            continue;
        for (int r = 0; r < records.recordCount() && fields.at(f).whole; ++r)
            fields[f].add(records.value(r, f));
    }
}

// The fields that can be a quantity field: number fields, and text fields holding quantities.
template <typename HoldsWholeNumbers>
QStringList candidates(const QList<DataField> &fields, const HoldsWholeNumbers &holds)
{
    QStringList names;
    for (int f = 0; f < fields.size(); ++f) {
        const DataField &field = fields.at(f);
        if (isNumberField(field.type) || (field.type == FieldType::Text && holds(f)))
            names << field.name;
    }
    return names;
}

Error badQuantity(int record, const QString &field, const QString &text)
{
    return Error(QCoreApplication::translate(
        "QuantityField", "%1번째 자료의 수량 필드 %2 값 \"%3\"은(는) 0 이상의 정수가 아닙니다.")
                     .arg(record)
                     .arg(field, text));
}

} // namespace

QStringList quantityFieldCandidates(const DataTable &table)
{
    return candidates(table.fields, [&](int f) { return holdsWholeNumbers(table, f); });
}

QStringList quantityFieldCandidates(const CompactRecords &records)
{
    QList<WholeNumberTally> fields(records.fieldCount());
    tally(records, fields);
    return candidates(records.fields(), [&](int f) { return fields.at(f).holds(); });
}

QStringList quantityFieldCandidates(const PrintDataList &list)
{
    if (!list.isActive())
        return {};
    // One reading of the records for all the fields: a text list is read from its file.
    QList<WholeNumberTally> fields(list.fields().size());
    const Status read = list.forEachBlock([&](const CompactRecords &block, int) {
        tally(block, fields);
        return true;
    });
    if (!read)
        return {};
    return candidates(list.fields(), [&](int f) { return fields.at(f).holds(); });
}

namespace {

// The repeats of each record of list (see PrintDataList::repeatRecords()); every value must be
// a whole number from 0 and the total at most MaxQuantityRecords.
Result<QList<int>> quantityEnds(const PrintDataList &list, int column)
{
    QList<int> ends;
    qint64 total = 0;
    std::optional<Error> bad;
    const Status read = list.forEachBlock([&](const CompactRecords &block, int first) {
        for (int r = 0; r < block.recordCount(); ++r) {
            const QStringView text = block.value(r, column);
            const std::optional<qint64> n = text.isEmpty() ? std::nullopt : wholeNumber(text.toString());
            const int record = first + r + 1;
            if (!n || *n < 0) {
                bad = badQuantity(record, list.fields().at(column).name, text.toString());
                return false;
            }
            total += *n;
            if (total > MaxQuantityRecords) {
                bad = Error(QCoreApplication::translate("QuantityField",
                    "수량 필드 %1의 합계가 %2장을 넘습니다 (%3번째 자료까지). "
                    "수량을 확인 하십시오.")
                                .arg(list.fields().at(column).name)
                                .arg(MaxQuantityRecords)
                                .arg(record));
                return false;
            }
            ends.append(int(total));
        }
        return true;
    });
    if (!read)
        return read.error();
    if (bad)
        return *bad;
    return ends;
}

} // namespace

Status applyQuantityField(PrintDataLists &lists, const QString &field)
{
    bool applied = false;
    for (PrintDataList *list : {&lists.label, &lists.barcode}) {
        if (!list->isActive() || list->fieldIndex(field) < 0)
            continue;
        // Each label maps to its record: the records are not copied, and a text list stays
        // on its file.
        Result<QList<int>> ends = quantityEnds(*list, list->fieldIndex(field));
        if (!ends)
            return ends.error();
        list->repeatRecords(std::move(ends).value());
        applied = true;
    }
    if (!applied)
        return Error(QCoreApplication::translate("QuantityField",
            "수량 필드 %1이(가) 라벨 데이터 목록에도 바코드 데이터 목록에도 "
            "없습니다.")
                         .arg(field));
    return Status::success();
}

} // namespace quill
