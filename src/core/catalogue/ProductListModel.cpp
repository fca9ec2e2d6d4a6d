// The new job dialog's product list as a table model: the products matching a query.
#include "ProductListModel.h"

#include "CatalogueWords.h"

#include <QCoreApplication>

#include <algorithm>

namespace quill {

ProductListModel::ProductListModel(QObject *parent) : QAbstractTableModel(parent) { }

// Rebuilds the model's own copy of the products and refilters it with the current query and sort
// inside a reset, so views drop their old rows and selections.
void ProductListModel::setCatalogue(const PaperCatalogue &catalogue)
{
    beginResetModel();
    mIndex = ProductIndex(catalogue);
    mRows = ordered(mIndex.filter(mQuery));
    endResetModel();
}

// The sort column and order are kept, so the new query's rows arrive in the order the user chose.
void ProductListModel::setQuery(const ProductQuery &query)
{
    beginResetModel();
    mQuery = query;
    mRows = ordered(mIndex.filter(mQuery));
    endResetModel();
}

int ProductListModel::catalogueIndex(int row) const
{
    return row >= 0 && row < mRows.size() ? mRows.at(row) : -1;
}

// Linear search over the shown rows. It returns -1 when the query filtered the product out.
int ProductListModel::rowOfCatalogueIndex(int index) const
{
    return int(mRows.indexOf(index));
}

int ProductListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has child rows.
    return parent.isValid() ? 0 : int(mRows.size());
}

int ProductListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mRows.size())
        return {};
    const ProductEntry &entry = mIndex.entry(mRows.at(index.row()));
    if (role == SortRole)
        return sortKey(entry, index.column());
    // Every cell except the sheet column adds a line with the sheet size, unless the product has
    // no sheet text.
    if (role == Qt::ToolTipRole) {
        // Whichever cell the pointer rests on, the tip names the sheet the labels come on.
        const QString text = displayText(entry, index.column());
        if (index.column() == SheetColumn || entry.sheetText.isEmpty())
            return text;
        return QCoreApplication::translate("ProductListModel", "%1\n용지크기: %2")
            .arg(text, entry.sheetText);
    }
    if (role != Qt::DisplayRole)
        return {};
    return displayText(entry, index.column());
}

// Static and shared by the display role, the tooltip and the sort key of text columns, so text
// columns sort by what is shown.
QString ProductListModel::displayText(const ProductEntry &entry, int column)
{
    switch (column) {
    case CodeColumn: return entry.code;
    case LabelsColumn: return entry.countText;
    case SizeColumn: return entry.sizeText;
    case SheetColumn: return entry.sheetText;
    // The catalogue's own words are stored Korean and shown in the user's language.
    case PrinterColumn:
        return shownCatalogueWord(entry.remark);
    case ColourColumn:
        return shownCatalogueWord(entry.colour);
    case FamilyColumn:
        return shownCatalogueWord(entry.family);
    case PaperColumn:
        return shownCatalogueWord(entry.paper);
    default: return {};
    }
}

QVariant ProductListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case CodeColumn:
        return QCoreApplication::translate("ProductListModel", "제품코드");
    case LabelsColumn:
        return QCoreApplication::translate("ProductListModel", "칸수");
    case SizeColumn:
        return QCoreApplication::translate("ProductListModel", "라벨사이즈");
    case SheetColumn:
        return QCoreApplication::translate("ProductListModel", "용지크기");
    case PrinterColumn:
        return QCoreApplication::translate("ProductListModel", "프린터");
    case ColourColumn:
        return QCoreApplication::translate("ProductListModel", "색상");
    case FamilyColumn:
        return QCoreApplication::translate("ProductListModel", "제품분류");
    case PaperColumn:
        return QCoreApplication::translate("ProductListModel", "종이");
    default: return {};
    }
}

// Counts and sizes sort as numbers (9 before 10), missing numbers first.
QVariant ProductListModel::sortKey(const ProductEntry &entry, int column)
{
    // Labels sort by total, then by columns, so 21 labels as 3 x 7 come before 21 as 7 x 3. A
    // missing number is -1 and comes first when ascending.
    switch (column) {
    case LabelsColumn:
        return QVariantList{entry.total.value_or(-1), entry.columns.value_or(-1)};
    case SizeColumn:
        return QVariantList{entry.width.value_or(-1.0), entry.height.value_or(-1.0)};
    case SheetColumn:
        return entry.sheetArea.value_or(-1.0);
    default:
        return displayText(entry, column);
    }
}

namespace {

// a < b for two sort keys: numbers by value, lists element by element, texts by code points.
bool keyLess(const QVariant &a, const QVariant &b)
{
    // Lists compare element by element. When one is a prefix of the other, the shorter one comes
    // first.
    if (a.typeId() == QMetaType::QVariantList) {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
            if (keyLess(x.at(i), y.at(i)))
                return true;
            if (keyLess(y.at(i), x.at(i)))
                return false;
        }
        return x.size() < y.size();
    }
    if (a.typeId() == QMetaType::QString)
        return a.toString() < b.toString();
    // Strings compare by QString's code-point order, not by locale. Any other key compares as a
    // double.
    return a.toDouble() < b.toDouble();
}

} // namespace

// A sort column of -1, or one out of range, leaves filter()'s order: labels per sheet, then
// catalogue order.
QList<int> ProductListModel::ordered(QList<int> rows) const
{
    if (mSortColumn < 0 || mSortColumn >= ColumnCount)
        return rows;
    QList<QPair<QVariant, int>> keyed;
    keyed.reserve(rows.size());
    for (int index : std::as_const(rows))
        keyed.append({sortKey(mIndex.entry(index), mSortColumn), index});
    const bool descending = mSortOrder == Qt::DescendingOrder;
    // The stable sort keeps filter() order among equal keys. Descending swaps the arguments
    // instead of reversing the result, so equal keys keep that order in both directions.
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto &a, const auto &b) {
        return descending ? keyLess(b.first, a.first) : keyLess(a.first, b.first);
    });
    // The keyed list has as many entries as rows, so the sorted indexes overwrite rows in place.
    for (qsizetype i = 0; i < keyed.size(); ++i)
        rows[i] = keyed.at(i).second;
    return rows;
}

// A layout change instead of a reset lets persistent indexes, such as the selection, follow their
// products. Each index's catalogue row is noted before the reorder and its new row is looked up
// after it.
void ProductListModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QList<int> catalogueRows;
    for (const QModelIndex &index : before)
        catalogueRows.append(catalogueIndex(index.row()));
    // Stored before ordered() runs, because ordered() reads these fields.
    mSortColumn = column;
    mSortOrder = order;
    mRows = ordered(mIndex.filter(mQuery));
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(rowOfCatalogueIndex(catalogueRows.at(i)), before.at(i).column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace quill
