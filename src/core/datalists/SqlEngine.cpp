// The list query engine: a loaded table in a private in-memory SQLite database, queried with
// bound values, and the engine's small SQL dialect over list files.
#include "SqlEngine.h"

#include "DataListFile.h"
#include "FileSupport.h"
#include "SqliteFile.h"
#include "SqlErrors.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace quill {
namespace {

// The single table name every loaded list gets in the engine's database; translate replaces
// whatever follows FROM with it, so a statement's own table name only chooses the file.
const QString LoadedTable = QStringLiteral("list");

// A lexical piece of a dialect statement: Word for bare names, numbers and keywords, Quoted for
// double-quoted text, Single for single-quoted text, Bracket for [name], and Symbol for operators
// and punctuation.
struct Token {
    enum Kind { Word, Quoted, Single, Bracket, Symbol } kind;
    QString text;
};

// Splits a statement in one left-to-right pass. Whitespace only separates tokens and is dropped.
// Quoted pieces keep their text without the delimiters. A quote that never closes takes the rest
// of the string.
QList<Token> tokenize(const QString &s)
{
    QList<Token> tokens;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'"' || c == u'\'' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            QString text;
            qsizetype j = i + 1;
            for (; j < s.size(); ++j) {
                if (s.at(j) == close) {
                    // Inside "..." or '...' a doubled closing quote stands for one quote and
                    // scanning goes on. A bracket has no such escape, so [a]]b] ends at the first
                    // ']'.
                    if (close != u']' && j + 1 < s.size() && s.at(j + 1) == close) {
                        text += close;
                        ++j;
                        continue;
                    }
                    break;
                }
                text += s.at(j);
            }
            tokens.append({c == u'"' ? Token::Quoted : c == u'[' ? Token::Bracket : Token::Single, text});
            // j is at the closing delimiter, or at s.size() when the text never closed; in both
            // cases scanning resumes after it.
            i = j + 1;
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'%' || c == u'.') {
            qsizetype j = i;
            // After its first character a word may also hold '-', so ZIP-CODE or %a-b% stays one
            // token; a leading '-' is a Symbol instead.
            while (j < s.size() && (s.at(j).isLetterOrNumber() || s.at(j) == u'_' || s.at(j) == u'.'
                                    || s.at(j) == u'%' || s.at(j) == u'-'))
                ++j;
            tokens.append({Token::Word, s.mid(i, j - i)});
            i = j;
        } else {
            qsizetype j = i + 1;
            // Only <=, <>, >=, >>, != and !> are read as two characters. Every other character,
            // such as '=', '(', ',' or '*', is a Symbol of its own, so "a<>b" gives a, <>, b.
            if ((c == u'<' || c == u'>' || c == u'!') && j < s.size() && (s.at(j) == u'=' || s.at(j) == u'>'))
                ++j;
            tokens.append({Token::Symbol, s.mid(i, j - i)});
            i = j;
        }
    }
    return tokens;
}

// Matches Word tokens only, ignoring case, so a quoted "from" is never taken as the keyword.
bool isWord(const Token &t, const char16_t *word)
{
    return t.kind == Token::Word && t.text.compare(QStringView(word), Qt::CaseInsensitive) == 0;
}

// The output of translate: the SQL text, the values for its '?' marks in order, and the name that
// followed FROM (empty when there is none).
struct Translated {
    QString sql;
    QVariantList binds;
    QString tableName;
};

// Words that stay as SQL even when a field has that name. A field called Count or Order written
// bare is therefore not quoted and has to be bracketed.
bool isKeyword(const QString &word)
{
    static const QStringList keywords = {
        QStringLiteral("SELECT"), QStringLiteral("DISTINCT"), QStringLiteral("FROM"),
        QStringLiteral("WHERE"), QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"),
        QStringLiteral("LIKE"), QStringLiteral("ORDER"), QStringLiteral("BY"), QStringLiteral("ASC"),
        QStringLiteral("DESC"), QStringLiteral("LIMIT"), QStringLiteral("IS"), QStringLiteral("NULL"),
        QStringLiteral("IN"), QStringLiteral("BETWEEN"), QStringLiteral("AS"), QStringLiteral("COUNT")};
    return keywords.contains(word, Qt::CaseInsensitive);
}

// Rewrites a dialect statement for SQLite: texts become bound values, the table after FROM
// becomes the loaded table, and names become quoted identifiers: bracketed ones, and bare words
// naming a field of list (when given), so that names with dots, leading digits or other
// characters SQLite does not take bare still work.
Translated translate(const QString &statement, const DataTable *list = nullptr)
{
    Translated t;
    const QList<Token> tokens = tokenize(statement);
    QStringList parts;
    for (int i = 0; i < tokens.size(); ++i) {
        const Token &tok = tokens.at(i);
        // The token right after FROM becomes the table name whatever its kind. FROM "zipcode.dbf"
        // becomes FROM "list", with tableName zipcode.dbf.
        if (i > 0 && isWord(tokens.at(i - 1), u"FROM")) {
            t.tableName = tok.text;
            parts.append(sqlIdentifier(LoadedTable));
        } else if (tok.kind == Token::Quoted || tok.kind == Token::Single) {
            // Both quote kinds become values, never names: NAME = "abc" turns into NAME = ? with
            // binds ["abc"]. Only [ ] quotes a name.
            t.binds.append(tok.text);
            parts.append(QStringLiteral("?"));
        } else if (tok.kind == Token::Bracket) {
            parts.append(sqlIdentifier(tok.text));
        } else if (tok.kind == Token::Word && list && !isKeyword(tok.text)
                   && list->fieldIndex(tok.text) >= 0) {
            // The quoted identifier uses the field's stored name, not the word as it was typed.
            parts.append(sqlIdentifier(list->fields.at(list->fieldIndex(tok.text)).name));
        } else {
            parts.append(tok.text);
        }
    }
    // Joining with single spaces keeps every token apart. Value texts are already out of the SQL,
    // so the join cannot change them.
    t.sql = parts.join(u' ');
    return t;
}

} // namespace

// Defined here rather than in the header because unique_ptr<SqlConnection> needs the complete
// SqlConnection type where it is destroyed.
SqlTable::SqlTable() = default;
SqlTable::~SqlTable() = default;

Status SqlTable::load(const DataTable &table)
{
    // The old in-memory database is closed before a new one opens, so a SqlTable holds at most one
    // at a time.
    mConnection.reset();
    mConnection = std::make_unique<SqlConnection>(QStringLiteral(":memory:"));
    if (!mConnection->isOpen())
        return Error(QStringLiteral("the query engine cannot start"));
    // mSource is set before the checks below so that inTable can name the list in their errors.
    mSource = table;
    if (table.fields.isEmpty())
        return inTable(Error(QStringLiteral("the list is empty (its first row names no fields)")));
    if (Status s = storeTable(mConnection->database(), LoadedTable, table); !s)
        return inTable(s.error());
    if (Status s = keepRowsAsStored(); !s)
        return inTable(s.error());
    return Status::success();
}

// An engine failure told with the list it happened on.
Error SqlTable::inTable(const Error &error) const
{
    // With no list name, the message is passed on bare and without a subject.
    if (mSource.name.isEmpty())
        return Error(error.message);
    return Error(QStringLiteral("the list %1: %2").arg(mSource.name, error.message), mSource.name);
}

// The rows stay in memory too, holding exactly the values SQLite gives back, so that a query
// fetches only the row numbers of its result. Text kept in a text column comes back as it
// went in; every other column is read back once.
Status SqlTable::keepRowsAsStored()
{
    const int n = int(mSource.fields.size());
    QList<int> readBack;
    for (int i = 0; i < n; ++i) {
        // A column keeps its in-memory values only when it is Text and every present cell is an
        // invalid QVariant or a non-null QString. A single number or null-string cell sends the
        // whole column to be read back.
        const bool textColumn = mSource.fields.at(i).type == FieldType::Text;
        bool asStored = textColumn;
        for (qsizetype r = 0; asStored && r < mSource.rows.size(); ++r) {
            const QVariantList &row = mSource.rows.at(r);
            // Cells a short row lacks count as empty here; the rows are padded just below.
            if (i >= row.size())
                continue;
            const QVariant &v = row.at(i);
            asStored = !v.isValid() || (v.typeId() == QMetaType::QString && !v.toString().isNull());
        }
        if (!asStored)
            readBack.append(i);
    }
    // Rows are padded or cut to the field count, so that selectRows can index any field of any
    // row.
    for (QVariantList &row : mSource.rows) {
        if (row.size() != n)
            row.resize(n);
    }
    if (readBack.isEmpty())
        return Status::success();
    QStringList columns;
    for (int i : readBack)
        columns.append(sqlIdentifier(mSource.fields.at(i).name));
    QSqlQuery q(mConnection->database());
    q.setForwardOnly(true);
    // ORDER BY _rowid_ returns rows in insertion order, and storeTable inserted them in
    // mSource.rows order, so the k-th result row belongs to the k-th kept row.
    if (!q.exec(QStringLiteral("SELECT ") + columns.join(u',') + QStringLiteral(" FROM ")
                + sqlIdentifier(LoadedTable) + QStringLiteral(" ORDER BY _rowid_")))
        return Error(describeSqlError(q.lastError()));
    for (QVariantList &row : mSource.rows) {
        // Fewer stored rows than kept rows means the store and memory disagree, and the load fails
        // rather than leave later rows unconverted.
        if (!q.next())
            return Error(QStringLiteral("the query engine lost rows"));
        for (int k = 0; k < readBack.size(); ++k)
            row[readBack.at(k)] = fromSql(q.value(k), mSource.fields.at(readBack.at(k)).type);
    }
    return Status::success();
}

Result<QString> SqlTable::column(const QString &field) const
{
    // Every field name from a caller goes through this check and comes out quoted. An unknown name
    // is an error that names the field, so no caller text reaches SQL as an identifier.
    const int index = mSource.fieldIndex(field);
    if (index < 0)
        return Error(QStringLiteral("there is no field %1").arg(field), field);
    return sqlIdentifier(mSource.fields.at(index).name);
}

Result<DataTable> SqlTable::select(const DataQuery &query) const
{
    if (!mConnection)
        return Error(QStringLiteral("no table is loaded"));
    // Builds the FROM/WHERE/ORDER BY tail once. It then either selects only row numbers and copies
    // the rows from memory, or selects the values themselves and converts them through
    // tableFromQuery.
    QStringList columns, where;
    QList<int> picked;
    QVariantList binds;
    for (const QString &c : query.columns) {
        auto name = column(c);
        if (!name)
            return name.error();
        columns.append(name.value());
        picked.append(mSource.fieldIndex(c));
    }
    for (const auto &[field, text] : query.equals) {
        auto name = column(field);
        if (!name)
            return name.error();
        where.append(name.value() + QStringLiteral(" = ?"));
        // Each condition adds one '?' and one bind in the same order, and conditions join with
        // AND, so binds stay aligned with the marks.
        binds.append(text);
    }
    for (const auto &[field, pattern] : query.likes) {
        auto name = column(field);
        if (!name)
            return name.error();
        where.append(name.value() + QStringLiteral(" LIKE ?"));
        binds.append(pattern);
    }
    QString sql = QStringLiteral(" FROM ") + sqlIdentifier(LoadedTable);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!query.orderBy.isEmpty()) {
        auto name = column(query.orderBy);
        if (!name)
            return name.error();
        sql += QStringLiteral(" ORDER BY ") + name.value() + (query.descending ? QStringLiteral(" DESC") : QString());
    }
    const QString rowNumber = rowNumberName();
    // DISTINCT needs the values themselves, because distinct row numbers would never merge equal
    // rows. The same path is taken when fields hide every rowid name.
    if (!query.distinct && !rowNumber.isEmpty()) {
        // Equal keys keep the list's order.
        if (!query.orderBy.isEmpty())
            sql += u',' + rowNumber;
        // A limit of -1 adds no LIMIT; a limit of 0 returns no rows.
        if (query.limit >= 0)
            sql += QStringLiteral(" LIMIT %1").arg(query.limit);
        return selectRows(QStringLiteral("SELECT ") + rowNumber + sql, binds, picked);
    }
    if (query.limit >= 0)
        sql += QStringLiteral(" LIMIT %1").arg(query.limit);
    sql = QStringLiteral("SELECT ") + (query.distinct ? QStringLiteral("DISTINCT ") : QString())
          + (columns.isEmpty() ? QStringLiteral("*") : columns.join(u',')) + sql;
    return queryTable(sql, binds);
}

// The rows a query returns, as a list named like the loaded one.
Result<DataTable> SqlTable::queryTable(const QString &sql, const QVariantList &binds) const
{
    Result<QSqlQuery> executed = execute(sql, binds);
    if (!executed)
        return executed.error();
    // A result column whose name matches a loaded field takes that field's type; other columns,
    // such as computed ones, come back as Text.
    auto result = tableFromQuery(executed.value(), mSource.fields);
    // Only a successful result is renamed; an error passes through unchanged.
    if (result)
        result.value().name = mSource.name;
    return result;
}

// A forward-only query with its values bound, run.
Result<QSqlQuery> SqlTable::execute(const QString &sql, const QVariantList &binds) const
{
    QSqlQuery q(mConnection->database());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return inTable(describeSqlError(q.lastError()));
    // Binds are positional: the i-th value goes to the i-th '?' in the SQL.
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds.at(i));
    if (!q.exec())
        return inTable(describeSqlError(q.lastError()));
    return q;
}

// The name SQLite's row number goes by in the loaded table: one that no field hides.
QString SqlTable::rowNumberName() const
{
    // Tried in this order. The result is empty when fields take all three names, and select then
    // reads values instead of row numbers.
    for (const QString &name : {QStringLiteral("_rowid_"), QStringLiteral("rowid"), QStringLiteral("oid")}) {
        if (mSource.fieldIndex(name) < 0)
            return name;
    }
    return {};
}

// Runs a query that returns row numbers and builds its result from the rows kept in memory.
Result<DataTable> SqlTable::selectRows(const QString &sql, const QVariantList &binds,
                                       const QList<int> &picked) const
{
    Result<QSqlQuery> executed = execute(sql, binds);
    if (!executed)
        return executed.error();
    QSqlQuery &q = executed.value();
    DataTable result;
    result.name = mSource.name;
    if (picked.isEmpty()) {
        result.fields = mSource.fields;
    } else {
        for (int i : picked)
            result.fields.append(mSource.fields.at(i));
    }
    const qsizetype rowCount = mSource.rows.size();
    while (q.next()) {
        const qsizetype r = q.value(0).toLongLong() - 1; // rows were stored from 1 in list order
        // A row number of 5 maps to r = 4. A number outside the kept rows ends the query with an
        // error instead of indexing past mSource.rows.
        if (r < 0 || r >= rowCount)
            return Error(QStringLiteral("the query engine lost rows"));
        if (picked.isEmpty()) {
            result.rows.append(mSource.rows.at(r));
            continue;
        }
        QVariantList row;
        row.reserve(picked.size());
        for (int i : picked)
            row.append(mSource.rows.at(r).at(i));
        result.rows.append(row);
    }
    // next() returning false can also mean a failed step; lastError tells a failure apart from the
    // end of the rows.
    if (q.lastError().isValid())
        return inTable(describeSqlError(q.lastError()));
    return result;
}

Result<DataTable> SqlTable::run(const QString &statement) const
{
    if (!mConnection)
        return Error(QStringLiteral("no table is loaded"));
    // Translating with the loaded list lets bare field names with dots or leading digits work as
    // quoted identifiers.
    const Translated t = translate(statement, &mSource);
    // The test is on the translated text, whose first token decides. A statement starting with a
    // quoted text begins with '?' and is refused.
    if (!t.sql.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive))
        return Error(QStringLiteral("only SELECT statements return rows"));
    return queryTable(t.sql, t.binds);
}

Result<DataTable> runEngineQuery(const QString &statement, const QString &directory)
{
    // This first translation, made without a list, serves only to learn which file FROM names. The
    // statement is translated again inside run, this time with the loaded list.
    const Translated t = translate(statement);
    if (t.tableName.isEmpty())
        return Error(QStringLiteral("the query names no table"));
    auto table = readDataList(QDir(directory).filePath(t.tableName));
    if (!table)
        return table.error();
    SqlTable engine;
    // Errors from loading and running are labelled with the file name, and their messages already
    // carry the list name from inTable.
    if (Status s = engine.load(table.value()); !s)
        return fileError(t.tableName, s.error().message);
    Result<DataTable> result = engine.run(statement);
    if (!result)
        return fileError(t.tableName, result.error().message);
    return result;
}

namespace {

// Parses "TYPE" or "TYPE(n)" starting at tokens[i].
Result<DataField> parseType(const QList<Token> &tokens, int i, const QString &name)
{
    if (i >= tokens.size())
        return Error(QStringLiteral("the field %1 has no type").arg(name));
    const QString word = tokens.at(i).text.toUpper();
    int size = 0;
    // A size needs the type word, "(" and a number: CHAR(40) gives 40, and a number that does not
    // parse gives 0.
    if (i + 2 < tokens.size() && tokens.at(i + 1).text == u"(")
        size = tokens.at(i + 2).text.toInt();
    DataField field{name, FieldType::Text, 0};
    if (word == u"CHAR" || word == u"VARCHAR" || word == u"ALPHA" || word == u"TEXT" || word == u"문자열") { // a type word of the table files: not translated
        // Text sizes are capped at 255 and default to 20: CHAR(300) gives 255, while CHAR and
        // CHAR(0) give 20.
        field.size = size > 0 ? qMin(size, 255) : 20;
    } else {
        // Any other word goes through fieldTypeFromSql, so BLOB becomes Binary. A word it maps to
        // Text is refused, because every accepted text word was handled above.
        field.type = fieldTypeFromSql(word);
        if (field.type == FieldType::Text)
            return Error(QStringLiteral("unknown field type %1").arg(tokens.at(i).text));
    }
    return field;
}

// Moves a value to the field's new type during ALTER COLUMN. Null stays null, and a value that
// does not convert becomes null: "12a" to Integer is null, while "3.5" to Float is 3.5.
QVariant convertValue(const QVariant &v, const DataField &to)
{
    if (v.isNull())
        return {};
    switch (to.type) {
    case FieldType::Text: case FieldType::Memo: return v.toString();
    case FieldType::Integer: { bool ok = false; const qlonglong n = v.toLongLong(&ok); return ok ? QVariant(n) : QVariant(); }
    case FieldType::Float: { bool ok = false; const double d = v.toDouble(&ok); return ok ? QVariant(d) : QVariant(); }
    case FieldType::Boolean: return QVariant(v.toBool());
    case FieldType::Date: return v.toDate().isValid() ? QVariant(v.toDate()) : QVariant();
    case FieldType::DateTime: return v.toDateTime().isValid() ? QVariant(v.toDateTime()) : QVariant();
    case FieldType::Binary: return v;
    }
    return v;
}

Status alterTable(DataTable &table, const QList<Token> &tokens)
{
    // tokens: ALTER TABLE <name> <action> ...
    int i = 3;
    if (i >= tokens.size())
        return Error(QStringLiteral("ALTER TABLE needs ADD, ALTER COLUMN or DROP"));
    const bool add = isWord(tokens.at(i), u"ADD"), drop = isWord(tokens.at(i), u"DROP");
    const bool alter = isWord(tokens.at(i), u"ALTER");
    if (!add && !drop && !alter)
        return Error(QStringLiteral("ALTER TABLE needs ADD, ALTER COLUMN or DROP"));
    ++i;
    // COLUMN is optional after every action, so ADD COLUMN x INTEGER and ADD x INTEGER mean the
    // same.
    if (i < tokens.size() && isWord(tokens.at(i), u"COLUMN"))
        ++i;
    if (i >= tokens.size())
        return Error(QStringLiteral("ALTER TABLE names no field"));
    const QString name = tokens.at(i).text;
    const int index = table.fieldIndex(name);
    if (add) {
        if (index >= 0)
            return Error(QStringLiteral("the field %1 exists already").arg(name));
        auto field = parseType(tokens, i + 1, name);
        if (!field)
            return field.error();
        table.fields.append(field.value());
        // The new field goes last, and each row grows by one empty cell.
        for (QVariantList &row : table.rows)
            row.resize(table.fields.size());
        return Status::success();
    }
    if (index < 0)
        return Error(QStringLiteral("there is no field %1").arg(name));
    if (drop) {
        // A table keeps at least one field, so dropping its only field is refused.
        if (table.fields.size() == 1)
            return Error(QStringLiteral("the last field of a table cannot be dropped"));
        table.fields.removeAt(index);
        for (QVariantList &row : table.rows)
            row.removeAt(index);
        return Status::success();
    }
    // ALTER COLUMN keeps the field's position and stored name; only its type and size change.
    auto field = parseType(tokens, i + 1, table.fields.at(index).name);
    if (!field)
        return field.error();
    table.fields[index] = field.value();
    for (QVariantList &row : table.rows)
        row[index] = convertValue(row.value(index), field.value());
    return Status::success();
}

} // namespace

Status runEngineStatement(const QString &statement, const QString &directory)
{
    const QList<Token> tokens = tokenize(statement);
    if (tokens.size() < 3 || !isWord(tokens.at(0), u"ALTER") || !isWord(tokens.at(1), u"TABLE"))
        return Error(QStringLiteral("only ALTER TABLE statements change a table"));
    // tokens[2] is the file name whatever its kind: quoted, bracketed or bare.
    const QString path = QDir(directory).filePath(tokens.at(2).text);
    auto table = readDataList(path);
    if (!table)
        return table.error();
    // A failed change returns before anything is written, so the file stays as it was.
    if (Status s = alterTable(table.value(), tokens); !s)
        return s;
    return writeDataList(path, table.value());
}

} // namespace quill
