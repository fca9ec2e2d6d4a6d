// The label paper catalogue: the products of spec.db, their lists and searches, and additions.
#include "PaperCatalogue.h"

#include "datalists/ParadoxFile.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quill {

namespace {

// Column of a catalogue field in the catalogue layout, -1 when it is not one.
int column(const QString &field)
{
    // Matches ignore case but only cover the fixed layout, so an optional field gives -1, and
    // text() reads it as empty.
    const QList<DataField> &fields = catalogueFields();
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The table rearranged into the catalogue layout, fields matched by name; the optional fields
// the source has follow.
DataTable normalised(DataTable source)
{
    // Starting from the fixed layout means source columns it lacks become null and source columns
    // outside it are dropped.
    DataTable table = emptyCatalogueTable();
    // The source's table name is kept unless it is empty.
    if (!source.name.isEmpty())
        table.name = source.name;
    for (const DataField &field : optionalCatalogueFields())
        if (source.fieldIndex(field.name) >= 0)
            table.fields.append(field);
    QList<int> from;
    for (const DataField &field : table.fields)
        from.append(source.fieldIndex(field.name));
    table.rows.reserve(source.rows.size());
    for (const QVariantList &values : std::as_const(source.rows)) {
        QVariantList row;
        row.reserve(from.size());
        for (int index : std::as_const(from))
            row.append(index >= 0 ? values.value(index) : QVariant());
        table.rows.append(row);
    }
    return table;
}

} // namespace

PaperCatalogue::PaperCatalogue() : mTable(emptyCatalogueTable()) { }

// Any table passed in is rearranged first, so mTable starts with the fixed fields in order, which
// column() depends on.
PaperCatalogue::PaperCatalogue(DataTable table) : mTable(normalised(std::move(table))) { }

Result<PaperCatalogue> PaperCatalogue::load(const QString &path)
{
    Result<DataTable> table = readParadoxFile(path);
    if (!table)
        return table.error();
    return PaperCatalogue(std::move(table).value());
}

Status PaperCatalogue::save(const QString &path) const
{
    return writeParadoxFile(path, mTable);
}

CatalogueRecord PaperCatalogue::record(int index) const
{
    return catalogueRecord(mTable, index);
}

QString PaperCatalogue::text(int index, const QString &field) const
{
    // An out-of-range index gives empty text; an unknown field does too, through value(-1).
    if (index < 0 || index >= count())
        return {};
    return catalogueText(mTable.rows.at(index).value(column(field)));
}

bool PaperCatalogue::isUserRecord(int index) const
{
    return text(index, CatalogueField::Origin) == CatalogueField::UserOrigin;
}

std::optional<qint64> PaperCatalogue::number(int index, const QString &field) const
{
    bool ok = false;
    const qint64 value = text(index, field).trimmed().toLongLong(&ok);
    // Empty or non-integer text gives nullopt, so a missing count is told apart from 0.
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> PaperCatalogue::decimal(int index, const QString &field) const
{
    bool ok = false;
    const double value = text(index, field).trimmed().toDouble(&ok);
    // Non-finite values count as missing, like unparsable ones.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QStringList PaperCatalogue::distinct(const QString &field, const QString &paper,
                                     bool byPaper) const
{
    QStringList values;
    QSet<QString> seen;
    for (int i = 0; i < count(); ++i) {
        // Paper is compared exactly here, whereas find() ignores blanks and case.
        if (byPaper && text(i, CatalogueField::Paper) != paper)
            continue;
        const QString value = text(i, field);
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            values.append(value);
        }
    }
    // Duplicates are dropped in first-seen order, then QString ordering sorts the rest,
    // case-sensitively by UTF-16 code units.
    std::sort(values.begin(), values.end());
    return values;
}

QStringList PaperCatalogue::paperKinds() const
{
    return distinct(CatalogueField::Paper, {}, false);
}

QStringList PaperCatalogue::families(const QString &paper) const
{
    return distinct(CatalogueField::Product, paper, true);
}

QList<int> PaperCatalogue::sortedByTotal(QList<int> indexes) const
{
    // Products without a count sort first, as empty values do in an ascending query.
    std::stable_sort(indexes.begin(), indexes.end(), [this](int a, int b) {
        // Missing totals map to the smallest qint64 and so sort first; the stable sort keeps
        // catalogue order among equal totals.
        return number(a, CatalogueField::Total).value_or(std::numeric_limits<qint64>::min())
            < number(b, CatalogueField::Total).value_or(std::numeric_limits<qint64>::min());
    });
    return indexes;
}

QList<int> PaperCatalogue::productsOfFamily(const QString &family, const QString &paper) const
{
    // Family and paper are compared with blanks removed and case ignored.
    const QString wantedFamily = squeezedLower(family);
    const QString wantedPaper = squeezedLower(paper);
    QList<int> found;
    for (int i = 0; i < count(); ++i) {
        if (squeezedLower(text(i, CatalogueField::Product)) == wantedFamily
            && squeezedLower(text(i, CatalogueField::Paper)) == wantedPaper)
            found.append(i);
    }
    return sortedByTotal(found);
}

QList<int> PaperCatalogue::productsWithLabelCount(int labels, const QString &paper) const
{
    QList<int> found;
    for (int i = 0; i < count(); ++i) {
        // Exact paper match, and the result stays in catalogue order, unsorted by total; a missing
        // total never equals labels.
        if (number(i, CatalogueField::Total) == labels && text(i, CatalogueField::Paper) == paper)
            found.append(i);
    }
    return found;
}

QList<int> PaperCatalogue::productsWithCellSize(double width, double height, double tolerance,
                                                const QString &paper) const
{
    CatalogueFilter filter;
    filter.paper = paper;
    filter.cellWidth = width;
    filter.cellHeight = height;
    filter.sizeTolerance = tolerance;
    return sortedByTotal(find(filter));
}

QList<int> PaperCatalogue::productsWithGrid(int columns, int rows, const QString &paper) const
{
    CatalogueFilter filter;
    filter.paper = paper;
    filter.columns = columns;
    filter.rows = rows;
    return sortedByTotal(find(filter));
}

QList<int> PaperCatalogue::find(const CatalogueFilter &filter) const
{
    using namespace CatalogueField;
    const QString paper = squeezedLower(filter.paper);
    const QString family = squeezedLower(filter.family);
    // An unset criterion always passes; the 1e-9 slack keeps a difference equal to the tolerance
    // from failing through floating rounding.
    const auto near = [&filter](std::optional<double> value, std::optional<double> wanted) {
        return !wanted || (value && std::abs(*value - *wanted) <= filter.sizeTolerance + 1e-9);
    };
    const auto same = [](std::optional<qint64> value, std::optional<int> wanted) {
        return !wanted || value == *wanted;
    };
    QList<int> found;
    for (int i = 0; i < count(); ++i) {
        if ((!paper.isEmpty() && squeezedLower(text(i, Paper)) != paper)
            || (!family.isEmpty() && squeezedLower(text(i, Product)) != family)
            || !same(number(i, Total), filter.labels) || !same(number(i, Columns), filter.columns)
            || !same(number(i, Rows), filter.rows))
            continue;
        // A label is the same product whichever way round it is measured: a roll label kept as
        // 36 x 89 is what a user measuring it lying down calls 89 x 36.
        const std::optional<double> w = decimal(i, LWidth);
        const std::optional<double> h = decimal(i, LHeight);
        const bool asStored = near(w, filter.cellWidth) && near(h, filter.cellHeight);
        // Only tried when both sizes are given, so a one-sided size search matches labels as
        // stored only.
        const bool turned = filter.cellWidth && filter.cellHeight && near(h, filter.cellWidth)
            && near(w, filter.cellHeight);
        if (!asStored && !turned)
            continue;
        found.append(i);
    }
    return found;
}

int PaperCatalogue::indexOfCode(const QString &code) const
{
    // The first code equal to the given one, ignoring case, wins.
    for (int i = 0; i < count(); ++i) {
        if (text(i, CatalogueField::Code).compare(code, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool PaperCatalogue::locate(const QString &code)
{
    const int index = indexOfCode(code);
    if (index < 0)
        return false;
    // mCurrent changes only on success; a failed search leaves it as it was.
    mCurrent = index;
    return true;
}

std::optional<CatalogueRecord> PaperCatalogue::recordOfCode(const QString &code) const
{
    // An exact spelling is preferred, so among codes differing only in case the one asked for
    // wins; otherwise the first case-insensitive match is used.
    for (int i = 0; i < count(); ++i) {
        if (text(i, CatalogueField::Code) == code)
            return record(i);
    }
    const int index = indexOfCode(code);
    return index >= 0 ? std::optional<CatalogueRecord>(record(index)) : std::nullopt;
}

Result<TZR_LabelSize> PaperCatalogue::labelSize(const CatalogueRecord &record,
                                                const QString &fileLabelName, bool swapRedBlue)
{
    TZR_LabelSize sheet;
    // Errors from filling the label size are passed on unchanged.
    if (Status s = sheet.fillFromCatalogueRecord(record, fileLabelName, swapRedBlue); !s)
        return s.error();
    return sheet;
}

Result<QVariantList> PaperCatalogue::checkedUserRow(const CatalogueRecord &source,
                                                    int replacing) const
{
    using namespace CatalogueField;
    CatalogueRecord record = source;
    for (auto it = record.begin(); it != record.end();) {
        // The record's own spellings of the fields set below must not shadow them.
        const bool derived = it.key().compare(Total, Qt::CaseInsensitive) == 0
            || it.key().compare(Origin, Qt::CaseInsensitive) == 0
            || it.key().compare(Code, Qt::CaseInsensitive) == 0;
        it = derived ? record.erase(it) : std::next(it);
    }
    QString code;
    // The code comes from the unmodified source and is trimmed; if several keys match, the last
    // one the loop visits wins.
    for (auto it = source.constBegin(); it != source.constEnd(); ++it) {
        if (it.key().compare(Code, Qt::CaseInsensitive) == 0)
            code = it.value().trimmed();
    }
    // A blank code gets the first free "User" code.
    if (code.isEmpty())
        code = freeUserCode();
    const int holder = indexOfCode(code);
    // A rewritten product may keep its own code; any other holder, compared ignoring case, refuses
    // the code.
    if (holder >= 0 && holder != replacing)
        return Error {
            QCoreApplication::translate("PaperCatalogue", "제품코드 %1은(는) 이미 있습니다.")
                .arg(code),
            Code};
    record.insert(Code, code);
    record.insert(Origin, UserOrigin);
    // Built in mTable's layout, so optional fields the caller added to the table beforehand are
    // filled from the record.
    Result<QVariantList> row = catalogueRowIn(mTable, record);
    if (!row)
        return row.error();
    QVariantList &values = row.value();
    // Null counts read as 0 through toLongLong and fail the check below; column() is valid here
    // because the fixed fields lead every row.
    const qint64 columns = values.at(column(Columns)).toLongLong();
    const qint64 rows = values.at(column(Rows)).toLongLong();
    if (columns < 1 || rows < 1)
        return Error {QCoreApplication::translate(
                          "PaperCatalogue", "가로갯수와 세로갯수는 1 이상이어야 합니다."),
            Columns};
    if (values.at(column(LWidth)).toDouble() <= 0.0 || values.at(column(LHeight)).toDouble() <= 0.0)
        return Error {QCoreApplication::translate(
                          "PaperCatalogue", "라벨의 너비와 높이가 0보다 커야 합니다."),
            LWidth};
    // Filled although the original dialog left it empty: otherwise the count search never
    // finds the user's product.
    values[column(Total)] = QVariant(columns * rows);
    // The row carries Total = columns * rows, for example 3 x 7 stores 21, whatever total the
    // record gave.
    return row;
}

void PaperCatalogue::dropFieldsFrom(qsizetype fieldCount)
{
    // Cuts the field list and every row back to fieldCount, removing the columns
    // addOptionalFieldsOf appended during a refused call.
    mTable.fields.resize(fieldCount);
    for (QVariantList &row : mTable.rows)
        row.resize(fieldCount);
}

Result<int> PaperCatalogue::append(const CatalogueRecord &record)
{
    const qsizetype fields = mTable.fields.size();
    // Optional fields must exist before the row is built, because catalogueRowIn only fills fields
    // the table already has.
    addOptionalFieldsOf(mTable, record);
    Result<QVariantList> row = checkedUserRow(record, -1);
    if (!row) {
        dropFieldsFrom(fields); // a refused record adds no field
        return row.error();
    }
    mTable.rows.append(row.value());
    // The new row is the last, so its index is count() - 1.
    return count() - 1;
}

Status PaperCatalogue::rewrite(int index, const CatalogueRecord &record)
{
    // An out-of-range index is refused before anything in the table changes.
    if (index < 0 || index >= count())
        return Error {QCoreApplication::translate("PaperCatalogue", "바꿀 제품이 없습니다.")};
    const qsizetype fields = mTable.fields.size();
    addOptionalFieldsOf(mTable, record);
    Result<QVariantList> row = checkedUserRow(record, index);
    if (!row) {
        dropFieldsFrom(fields);
        return row.error();
    }
    // The row is replaced in place, so the product keeps its index.
    mTable.rows[index] = row.value();
    return Status::success();
}

QString PaperCatalogue::freeUserCode() const
{
    // Tries "User", then "User2", "User3" and so on, checking each against existing codes without
    // regard to case, and returns the first unused one.
    const QString base = QStringLiteral("User");
    if (indexOfCode(base) < 0)
        return base;
    for (int n = 2;; ++n) {
        const QString code = base + QString::number(n);
        if (indexOfCode(code) < 0)
            return code;
    }
}

} // namespace quill
