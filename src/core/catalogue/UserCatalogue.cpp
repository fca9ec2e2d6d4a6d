// The user's copy of the catalogue: seeded from the installed one and kept up to date with it.
#include "UserCatalogue.h"

#include "AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace quill {

namespace {

QString codeKey(const PaperCatalogue &catalogue, int index)
{
    // Codes compare in lower case, so "ABC" and "abc" count as the same product in the merge.
    return catalogue.text(index, CatalogueField::Code).toLower();
}

} // namespace

namespace {

// Row `row` of `source` in the layout of `target`: the catalogue's fields as they stand, then
// target's further fields by name.
QVariantList rowIn(const DataTable &target, const DataTable &source, int row)
{
    // The first catalogue-field-count values are kept by position and padded with empty values
    // when the source row is shorter. Target's further fields are looked up by name, and a field
    // the source lacks gets an empty value.
    const QVariantList &values = source.rows.at(row);
    const qsizetype own = catalogueFields().size();
    QVariantList out = values.mid(0, own);
    out.resize(own);
    for (qsizetype i = own; i < target.fields.size(); ++i) {
        const int at = source.fieldIndex(target.fields.at(i).name);
        out.append(at >= 0 ? values.value(at) : QVariant());
    }
    return out;
}

// The fields either table has beyond the catalogue's own, the user's first.
void addFurtherFields(DataTable &merged, const DataTable &table)
{
    // Appends only names the merged table does not have yet. Called for the user's table first, so
    // its further fields come first.
    for (qsizetype i = catalogueFields().size(); i < table.fields.size(); ++i)
        if (merged.fieldIndex(table.fields.at(i).name) < 0)
            merged.fields.append(table.fields.at(i));
}

} // namespace

// Builds the merge in three passes. First, each installed product in installed order, replaced by
// the first user record with the same code. Second, the user's own records not used as a
// replacement. Third, the user's other rows whose code the installed catalogue lacks. For example,
// installed A and B, plus the user's own B2 with code B and a copied C, give A, B2, C.
PaperCatalogue mergeCatalogues(const PaperCatalogue &installed, const PaperCatalogue &user)
{
    QHash<QString, int> userRecordByCode; // first user record of each code
    for (int i = 0; i < user.count(); ++i) {
        if (user.isUserRecord(i) && !userRecordByCode.contains(codeKey(user, i)))
            userRecordByCode.insert(codeKey(user, i), i);
    }
    QSet<QString> installedCodes;
    QSet<int> usedUserRows;
    DataTable merged = emptyCatalogueTable();
    addFurtherFields(merged, user.table());
    addFurtherFields(merged, installed.table());
    const auto take = [&merged](const PaperCatalogue &from, int row) {
        merged.rows.append(rowIn(merged, from.table(), row));
    };
    for (int i = 0; i < installed.count(); ++i) {
        const QString key = codeKey(installed, i);
        installedCodes.insert(key);
        const auto replacement = userRecordByCode.constFind(key);
        if (replacement != userRecordByCode.constEnd()) {
            take(user, replacement.value());
            usedUserRows.insert(replacement.value());
        } else {
            take(installed, i);
        }
    }
    for (int i = 0; i < user.count(); ++i) {
        if (user.isUserRecord(i) && !usedUserRows.contains(i))
            take(user, i);
    }
    for (int i = 0; i < user.count(); ++i) {
        if (!user.isUserRecord(i) && !installedCodes.contains(codeKey(user, i)))
            take(user, i);
    }
    return PaperCatalogue(std::move(merged));
}

namespace {

// Rows compared as the catalogue hands them out (texts), so that a double read back from the
// file equals the one written.
bool sameContent(const PaperCatalogue &a, const PaperCatalogue &b)
{
    // Two catalogues are the same only when they have equal counts and every record has equal
    // texts in the same order.
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        if (a.record(i) != b.record(i))
            return false;
    }
    return true;
}

} // namespace

Result<PaperCatalogue> openUserCatalogue(const QString &installedPath, const QString &userPath)
{
    const bool haveUser = QFileInfo::exists(userPath);
    // Without an installed file, the user's copy is opened alone. With neither file, the error
    // names the installed path.
    if (!QFileInfo::exists(installedPath)) {
        if (haveUser)
            return PaperCatalogue::load(userPath);
        return Error {QCoreApplication::translate(
                          "UserCatalogue", "라벨 용지 목록(spec.db)을 찾을 수 없습니다."),
            installedPath};
    }
    Result<PaperCatalogue> installed = PaperCatalogue::load(installedPath);
    if (!installed)
        return installed.error();
    // First run: creates the user's folder, saves the installed catalogue there and returns it.
    if (!haveUser) {
        QDir().mkpath(QFileInfo(userPath).absolutePath());
        if (Status s = installed.value().save(userPath); !s)
            return s.error();
        return installed;
    }
    Result<PaperCatalogue> user = PaperCatalogue::load(userPath);
    if (!user)
        return user.error();
    PaperCatalogue merged = mergeCatalogues(installed.value(), user.value());
    // The user's file is rewritten only when the merge changed its content.
    if (!sameContent(merged, user.value())) {
        if (Status s = merged.save(userPath); !s)
            return s.error();
    }
    return merged;
}

Result<PaperCatalogue> openUserCatalogue(const AppFolders &folders)
{
    // The installed catalogue is spec.db in the resource folder.
    const QString installed = QDir(folders.resourceDir()).filePath(QStringLiteral("spec.db"));
    return openUserCatalogue(installed, folders.catalogueFilePath());
}

Result<int> addUserProduct(PaperCatalogue &catalogue, const CatalogueRecord &record,
                           const QString &userPath)
{
    // Works on a copy, so a refused record or a failed save leaves the caller's catalogue as it
    // was. The catalogue is replaced only after the file is written.
    PaperCatalogue changed = catalogue;
    Result<int> index = changed.append(record);
    if (!index)
        return index;
    if (Status s = changed.save(userPath); !s)
        return s.error();
    catalogue = std::move(changed);
    return index;
}

} // namespace quill
