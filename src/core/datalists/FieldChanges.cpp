// Adding, resizing and renaming text fields of a list held in memory.
#include "FieldChanges.h"

#include <QCoreApplication>

#include "TableFieldTemplates.h"

namespace quill {

namespace {

// Why name cannot name a field of table; own is the field being renamed (-1 for a new one).
QString nameProblem(const DataTable &table, const QString &name, int own)
{
    // A name that is empty or only blanks is refused.
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("DataLists", "필드이름을 입력 하십시오.");
    // The lookup uses the trimmed name. A match on the field being renamed is allowed, so a field
    // may keep its own name.
    const int existing = table.fieldIndex(name.trimmed());
    if (existing >= 0 && existing != own)
        return QCoreApplication::translate("DataLists", "'%1' 필드가 이미 있습니다. 다른 이름을 입력 하십시오.")
            .arg(table.fields.at(existing).name);
    return {};
}

// Refuses a size shorter than the longest value of the field, naming its first record.
QString cutProblem(const DataTable &table, int field, int size)
{
    // Length is the character count of the text the cell shows, not bytes. Only a strictly longer
    // value replaces the record found, so the first of equally long values is named. With size 5
    // and lengths 3, 7, 7, record 2 and 7 are reported.
    int longestRow = -1;
    int longest = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        const int length = int(table.text(row, field).size());
        if (length > longest) {
            longest = length;
            longestRow = row;
        }
    }
    // With no rows, or nothing longer than size, there is no problem.
    if (longest <= size)
        return {};
    return QCoreApplication::translate("DataLists", "'%1' 필드의 크기를 %2(으)로 줄일 수 없습니다. "
                          "%3번째 자료의 값이 %4자입니다.")
        .arg(table.fields.at(field).name)
        .arg(size)
        .arg(longestRow + 1)
        .arg(longest);
}

Result<int> findField(const DataTable &table, const QString &name)
{
    const int index = table.fieldIndex(name);
    if (index < 0)
        return Error(QCoreApplication::translate("DataLists", "'%1' 필드가 없습니다.").arg(name));
    return index;
}

// The field becomes text: values of other kinds are kept as the text they show.
void makeText(DataTable &table, int field, int size)
{
    // Values of another type become the text they show; nulls stay null, and rows too short to
    // hold the field are left alone. The size is set even when the field is already text.
    DataField &f = table.fields[field];
    if (f.type != FieldType::Text) {
        for (int row = 0; row < table.rowCount(); ++row) {
            QVariantList &values = table.rows[row];
            if (field < values.size() && !values.at(field).isNull())
                values[field] = table.text(row, field);
        }
        f.type = FieldType::Text;
    }
    f.size = size;
}

} // namespace

Status addTextField(DataTable &table, const QString &name, int size)
{
    // The name is checked before the size, and only the first problem is returned.
    QString problem = nameProblem(table, name, -1);
    if (problem.isEmpty())
        problem = fieldSizeProblem(size);
    if (!problem.isEmpty())
        return Error(problem);
    table.fields.append({name.trimmed(), FieldType::Text, size});
    // A row shorter than the old field count is padded first, so the new null falls at the new
    // field's index.
    for (QVariantList &row : table.rows) {
        while (row.size() < table.fields.size() - 1)
            row.append(QVariant());
        row.append(QVariant());
    }
    return Status::success();
}

// Besides the new size, a field of another type becomes text through makeText.
Status resizeField(DataTable &table, const QString &field, int size)
{
    const Result<int> index = findField(table, field);
    if (!index)
        return index.error();
    QString problem = fieldSizeProblem(size);
    if (problem.isEmpty())
        problem = cutProblem(table, index.value(), size);
    if (!problem.isEmpty())
        return Error(problem);
    makeText(table, index.value(), size);
    return Status::success();
}

// The name, size and cut checks run in that order, and nothing is changed unless all three pass.
Status renameField(DataTable &table, const QString &field, const QString &newName, int size)
{
    const Result<int> index = findField(table, field);
    if (!index)
        return index.error();
    QString problem = nameProblem(table, newName, index.value());
    if (problem.isEmpty())
        problem = fieldSizeProblem(size);
    if (problem.isEmpty())
        problem = cutProblem(table, index.value(), size);
    if (!problem.isEmpty())
        return Error(problem);
    makeText(table, index.value(), size);
    table.fields[index.value()].name = newName.trimmed();
    return Status::success();
}

Status modifyField(DataTable &table, const QString &field, const QString &newName, int size)
{
    // Only a trimmed new name that equals field exactly counts as a resize: " Name " for "Name"
    // resizes, while "name" goes through renameField.
    if (newName.trimmed() == field)
        return resizeField(table, field, size);
    return renameField(table, field, newName, size);
}

} // namespace quill
