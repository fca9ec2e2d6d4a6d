// Tests the field templates (TableField.dat), the new table's definition rules, the table-name
// suggestion, the save dialog's extension rule and field changes of a list in memory.
#include "datalists/DataListFile.h"
#include "datalists/FieldChanges.h"
#include "datalists/NewTableRules.h"
#include "datalists/TableFieldTemplates.h"
#include "CaptionFile.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include "BuildPaths.h"

using namespace quill;
using namespace Qt::StringLiterals;

// Qt Test runs each private slot as a test function, and a slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class TestTableFields : public QObject {
    Q_OBJECT
private slots:
    void shippedTemplates();
    void templatesSkipMissingItems();
    void englishTemplates();
    void definitionParseAndFormat_data();
    void definitionParseAndFormat();
    void addressBlockComesWhole();
    void addAllAndRemove();
    void userField_data();
    void userField();
    void modifyRow();
    void tableNameSuggestion_data();
    void tableNameSuggestion();
    void tableNameChecks();
    void extensionRule_data();
    void extensionRule();
    void qtFilters();
    void createWorkbookFromDefinitions();
    void addField();
    void renameKeepsValuesAndDropsOldField();
    void shrinkingBelowAValueRefuses();
    void resizeConvertsToText();
};

namespace {

// The shipped template file in the build's resource folder; the counts and positions asserted
// below (six templates, twelve fields in the first) describe its content.
QString shippedPath()
{
    return quill::BuildPaths::resourceDir() + QStringLiteral("/TableField.dat");
}

// The layout of the people table is three fields and three rows. Row 1 holds the 10-character
// address "부산광역시 해운대구" (five syllables, a space, four syllables) and a null age. Row 2 holds a
// null address. The shrinking and resizing tests rely on these values.
DataTable people()
{
    DataTable t;
    t.fields = {{QStringLiteral("이름"), FieldType::Text, 20},
                {QStringLiteral("주소"), FieldType::Text, 50},
                {QStringLiteral("나이"), FieldType::Integer, 0}};
    t.rows = {{QStringLiteral("홍길동"), QStringLiteral("서울"), 30},
              {QStringLiteral("김"), QStringLiteral("부산광역시 해운대구"), QVariant()},
              {QStringLiteral("이순신"), QVariant(), 45}};
    return t;
}

} // namespace

// Templates are looked up both by position and by name. A name that isn't found gives an empty
// list, and a file that can't be opened gives no templates rather than an error.
void TestTableFields::shippedTemplates()
{
    const TableFieldTemplates templates = TableFieldTemplates::load(shippedPath());
    const QStringList names = templates.templateNames();
    QCOMPARE(names.size(), 6);
    QCOMPARE(names.first(), QStringLiteral("주소록"));
    QCOMPARE(names.at(1), QStringLiteral("회원명부"));
    const QStringList first = templates.fields(0);
    QCOMPARE(first.size(), 12);
    QCOMPARE(first.first(), QStringLiteral("이름;문자열;20"));
    // QList::value returns an empty string for a missing position, so a shorter template fails the
    // comparison instead of reading out of range.
    QCOMPARE(templates.fields(QStringLiteral("도서목록")).value(6), QStringLiteral("ISBN;문자열;13"));
    QCOMPARE(templates.addressBlock(),
             QStringList({QStringLiteral("우편번호;문자열;7"), QStringLiteral("주소;문자열;50"),
                          QStringLiteral("주소1;문자열;50")}));
    QVERIFY(templates.fields(QStringLiteral("없는 목록")).isEmpty());
    QVERIFY(TableFieldTemplates::load(QStringLiteral("/nonexistent/TableField.dat")).templateNames().isEmpty());
}

// The file declares three items but defines only Item1 and Item3. The loader keeps the two it
// finds, in order, with no gap for Item2. Template 나 has no section of its own, so it loads with
// no fields.
void TestTableFields::templatesSkipMissingItems()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TableField.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text is written as CP949 bytes with CRLF line ends, and the Korean names must come back
    // intact. That shows the loader decodes this encoding.
    file.write(toCp949(QStringLiteral("[TableName]\r\nItemCount=2\r\nItem1=가\r\nItem2=나\r\n"
                                      "[가]\r\nItemCount=3\r\nItem1=A;문자열;5\r\nItem3=C\r\n")));
    file.close();
    const TableFieldTemplates templates = TableFieldTemplates::load(path);
    QCOMPARE(templates.templateNames(), QStringList({QStringLiteral("가"), QStringLiteral("나")}));
    QCOMPARE(templates.fields(0), QStringList({QStringLiteral("A;문자열;5"), QStringLiteral("C")}));
    QVERIFY(templates.fields(1).isEmpty());
    QVERIFY(templates.addressBlock().isEmpty());
}

// With the English translations the program's templates come in English: names and field names,
// while the type word, the sizes and the order stay as in the file and the address rule still
// finds its block. A template file of the user's own, unknown to the translations, shows as
// written.
void TestTableFields::englishTemplates()
{
    // Checks for any code point in the Unicode Hangul syllable block, U+AC00 to U+D7A3. Separate
    // jamo outside that block would not be caught.
    const auto hasHangul = [](const QString &text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; });
    };
    // Loaded before the translator is installed, so this copy holds the file's text as written and
    // serves as the reference for the translated load.
    const TableFieldTemplates korean = TableFieldTemplates::load(shippedPath());
    QTranslator english;
    QVERIFY2(english.load(quill::BuildPaths::resourceDir()
                          + QStringLiteral("/translations/quill_tablefield_en.qm")),
             "the build's compiled translations are missing");
    QVERIFY(QCoreApplication::installTranslator(&english));
    // The guard removes the translator on every exit, including an early return from a failed
    // QCOMPARE. Without it, later tests would load English templates.
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });

    // The same file loaded again gives English names, so translation happens when the file is
    // loaded. The copy loaded earlier keeps its Korean text.
    const TableFieldTemplates templates = TableFieldTemplates::load(shippedPath());
    QCOMPARE(templates.templateNames(),
             QStringList({u"Address Book"_s, u"Member List"_s, u"Clients"_s, u"Product List"_s,
                          u"Assets"_s, u"Book List"_s}));
    QCOMPARE(templates.fields(0).first(), u"Name;문자열;20"_s);
    QCOMPARE(templates.fields(u"Book List"_s).value(6), u"ISBN;문자열;13"_s);
    QCOMPARE(templates.addressBlock(),
             QStringList({u"Postal Code;문자열;7"_s, u"Address;문자열;50"_s, u"Address 2;문자열;50"_s}));

    // Every definition of every template, and the address block, against the file's own.
    QList<QPair<QStringList, QStringList>> lists {{korean.addressBlock(), templates.addressBlock()}};
    for (int t = 0; t < korean.templateNames().size(); ++t)
        lists.append({korean.fields(t), templates.fields(t)});
    for (const auto &[written, shown] : std::as_const(lists)) {
        QCOMPARE(shown.size(), written.size());
        for (int i = 0; i < shown.size(); ++i) {
            const FieldDefinition a = FieldDefinition::parse(written.at(i));
            const FieldDefinition b = FieldDefinition::parse(shown.at(i));
            // Only the name may change. The type word and the size must match the untranslated
            // definition, and the English name must be non-blank and contain no Hangul.
            QVERIFY2(!hasHangul(b.name) && !b.name.trimmed().isEmpty(), qPrintable(shown.at(i)));
            QCOMPARE(b.typeWord, a.typeWord);
            QCOMPARE(b.size, a.size);
        }
        // Two fields of one template must not meet in one English name: adding all would drop one.
        QStringList all;
        // addAllTemplateFields returns how many definitions it added. If two English names
        // collided, the second would be skipped and the count would fall short of the list size.
        QCOMPARE(addAllTemplateFields(all, shown), shown.size());
    }
    for (const QString &name : templates.templateNames())
        QVERIFY2(!hasHangul(name), qPrintable(name));

    // The address rule compares the names it is given: English with English.
    QStringList defs;
    // Field 7 of the first template belongs to the address block. With block expansion on, the
    // whole English block of three is added, which shows the rule matches names in the language it
    // receives.
    QCOMPARE(addTemplateField(defs, templates.fields(0).at(7), templates.addressBlock(), true), 3);
    QCOMPARE(defs, templates.addressBlock());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TableField.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Template 가 and field 품번 have no translation and stay as written. Field 이름 matches a
    // translated name and comes back as Name, still with no type or size because its item had
    // none.
    file.write(toCp949(u"[TableName]\r\nItemCount=1\r\nItem1=가\r\n"
                       u"[가]\r\nItemCount=2\r\nItem1=품번;문자열;5\r\nItem2=이름\r\n"_s));
    file.close();
    const TableFieldTemplates own = TableFieldTemplates::load(path);
    QCOMPARE(own.templateNames(), QStringList {u"가"_s});
    QCOMPARE(own.fields(u"가"_s), QStringList({u"품번;문자열;5"_s, u"Name"_s}));
}

// Parsing defaults: a missing size or one that isn't a number becomes 20, and surrounding spaces
// around the size are ignored. A missing type word leaves typeWord empty, but format() still
// writes 문자열. For example, "X;문자열;abc" parses to size 20 and formats as "X;문자열;20".
void TestTableFields::definitionParseAndFormat_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typeWord");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("full") << u"이름;문자열;20"_s << u"이름"_s << u"문자열"_s << 20 << u"이름;문자열;20"_s;
    QTest::newRow("no size") << u"비고;문자열"_s << u"비고"_s << u"문자열"_s << 20 << u"비고;문자열;20"_s;
    QTest::newRow("name only") << u"X"_s << u"X"_s << QString() << 20 << u"X;문자열;20"_s;
    QTest::newRow("bad size") << u"X;문자열;abc"_s << u"X"_s << u"문자열"_s << 20 << u"X;문자열;20"_s;
    QTest::newRow("spaced size") << u"X;문자열; 7 "_s << u"X"_s << u"문자열"_s << 7 << u"X;문자열;7"_s;
}

void TestTableFields::definitionParseAndFormat()
{
    QFETCH(QString, definition);
    const FieldDefinition field = FieldDefinition::parse(definition);
    QTEST(field.name, "name");
    QTEST(field.typeWord, "typeWord");
    QTEST(field.size, "size");
    QTEST(field.format(), "formatted");
}

// addTemplateField returns how many definitions it added. Here it adds 1 for the name field, then
// 3 for the block, giving four entries. Field 5 of the first template is one of those four, so
// adding it adds nothing.
void TestTableFields::addressBlockComesWhole()
{
    const TableFieldTemplates templates = TableFieldTemplates::load(shippedPath());
    const QStringList block = templates.addressBlock();
    const QStringList first = templates.fields(0);
    QStringList defs;
    QCOMPARE(addTemplateField(defs, first.at(0), block, true), 1); // 이름
    // 주소1 is in the block: the whole block comes, in block order.
    QCOMPARE(addTemplateField(defs, first.at(7), block, true), 3);
    QCOMPARE(defs, QStringList({first.at(0), block.at(0), block.at(1), block.at(2)}));
    // Again: nothing.
    QCOMPARE(addTemplateField(defs, first.at(5), block, true), 0);
    QCOMPARE(defs.size(), 4);

    // With one block field present only the missing ones are added.
    QStringList partial {block.at(1)};
    // Block fields already present keep their place. The missing ones are appended in block order:
    // block 1 stays first, then block 0 and block 2 follow.
    QCOMPARE(addTemplateField(partial, block.at(0), block, true), 2);
    QCOMPARE(partial, QStringList({block.at(1), block.at(0), block.at(2)}));

    // Other templates add the field alone.
    QStringList single;
    // With block expansion off, only the given field is added, and adding it a second time adds
    // nothing.
    QCOMPARE(addTemplateField(single, block.at(1), block, false), 1);
    QCOMPARE(single, QStringList {block.at(1)});
    QCOMPARE(addTemplateField(single, block.at(1), block, false), 0);
}

// Two of the three fields are new, so the call returns 2. The existing 주소 keeps its size of 30
// rather than taking the template's 50.
void TestTableFields::addAllAndRemove()
{
    QStringList defs {u"주소;문자열;30"_s};
    const QStringList fields {u"이름;문자열;20"_s, u"주소;문자열;50"_s, u"비고"_s};
    QCOMPARE(addAllTemplateFields(defs, fields), 2);
    // The present 주소 keeps its own definition; names are compared exactly.
    QCOMPARE(defs, QStringList({u"주소;문자열;30"_s, u"이름;문자열;20"_s, u"비고"_s}));
    // "이름 " with a trailing space is a different name from 이름, so it is added as a fourth entry.
    // Positions 4 and -1 are then out of range and are refused.
    QCOMPARE(addAllTemplateFields(defs, {u"이름 ;문자열;20"_s}), 1);
    QVERIFY(!removeDefinitionRow(defs, 4));
    QVERIFY(!removeDefinitionRow(defs, -1));
    QVERIFY(removeDefinitionRow(defs, 1));
    // After position 1 is removed, 이름 is no longer found: the entry "이름 " does not match it
    // exactly. 비고 moves up from position 2 to position 1.
    QCOMPARE(definitionRow(defs, u"이름"_s), -1);
    QCOMPARE(definitionRow(defs, u"비고"_s), 1);
}

// The name check is case-sensitive: ID is accepted next to the existing id, while id itself is
// refused. Blank names count as empty, and ';' is refused because it separates the parts of a
// definition. Sizes must be between 1 and 100 inclusive, so 0 and 101 fail.
void TestTableFields::userField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("message"); // empty: added
    QTest::newRow("added") << u"메모"_s << 100 << QString();
    QTest::newRow("case differs") << u"ID"_s << 1 << QString();
    QTest::newRow("empty") << QString() << 20 << u"필드이름을 입력 하십시오."_s;
    QTest::newRow("blank") << u"  "_s << 20 << u"필드이름을 입력 하십시오."_s;
    QTest::newRow("present") << u"id"_s << 20 << u"'id' 필드가 이미 있습니다. 다른 이름을 입력 하십시오."_s;
    QTest::newRow("separator") << u"a;b"_s << 20 << u"필드이름에는 ';' 문자를 쓸 수 없습니다."_s;
    QTest::newRow("too small") << u"x"_s << 0 << u"필드크기는 1에서 100 사이로 입력 하십시오."_s;
    QTest::newRow("too big") << u"x"_s << 101 << u"필드크기는 1에서 100 사이로 입력 하십시오."_s;
}

// Each row starts from one definition. Success appends "name;문자열;size" at row 1. Failure must
// leave the list at its single entry.
void TestTableFields::userField()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, message);
    QStringList defs {u"id;문자열;10"_s};
    const Result<int> row = addUserField(defs, name, size);
    if (message.isEmpty()) {
        QVERIFY(row.ok());
        QCOMPARE(row.value(), 1);
        QCOMPARE(defs.at(1), name + u";문자열;"_s + QString::number(size));
    } else {
        QVERIFY(!row.ok());
        QCOMPARE(row.error().message, message);
        QCOMPARE(defs.size(), 1);
    }
}

// A row may keep its own name, and an empty type word becomes 문자열. A rename onto another row's
// name, a position past the end, and an empty name are all refused. The final comparison shows
// that the refusals changed nothing.
void TestTableFields::modifyRow()
{
    QStringList defs {u"a;문자열;10"_s, u"b;문자열;20"_s};
    QVERIFY(modifyDefinitionRow(defs, 0, u"a"_s, u"문자열"_s, 30).ok());
    QCOMPARE(defs.at(0), u"a;문자열;30"_s);
    QVERIFY(modifyDefinitionRow(defs, 0, u"c"_s, QString(), 5).ok());
    QCOMPARE(defs.at(0), u"c;문자열;5"_s);
    const Status taken = modifyDefinitionRow(defs, 0, u"b"_s, u"문자열"_s, 5);
    QVERIFY(!taken.ok());
    QVERIFY(!modifyDefinitionRow(defs, 2, u"x"_s, u"문자열"_s, 5).ok());
    QVERIFY(!modifyDefinitionRow(defs, 1, QString(), u"문자열"_s, 5).ok());
    QCOMPARE(defs, QStringList({u"c;문자열;5"_s, u"b;문자열;20"_s}));
}

// The suggestion is the lowest free TABLEn counting from 1, compared without regard to case. For
// example, with only TABLE2 present it gives TABLE1, and with table1 present it gives TABLE2. If
// TABLE1 through TABLE1000 are all taken, no name is suggested.
void TestTableFields::tableNameSuggestion_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("none") << QStringList() << u"TABLE1"_s;
    QTest::newRow("after 1 and 2") << QStringList {u"TABLE1"_s, u"TABLE2"_s} << u"TABLE3"_s;
    QTest::newRow("2 alone") << QStringList {u"TABLE2"_s} << u"TABLE1"_s;
    QTest::newRow("case ignored") << QStringList {u"table1"_s, u"Other"_s} << u"TABLE2"_s;
    QStringList all;
    for (int n = 1; n <= 1000; ++n)
        all.append(u"TABLE"_s + QString::number(n));
    QTest::newRow("all taken") << all << QString();
}

void TestTableFields::tableNameSuggestion()
{
    QFETCH(QStringList, existing);
    QTEST(suggestTableName(existing), "suggested");
}

// The duplicate check ignores case, so TABLE1 clashes with the existing Table1.
void TestTableFields::tableNameChecks()
{
    const QStringList existing {u"주소록"_s, u"Table1"_s};
    QCOMPARE(checkNewTableName(QString(), existing).error().message, u"생성할 테이블 이름을 입력하십시오."_s);
    QCOMPARE(checkNewTableName(u"TABLE1"_s, existing).error().message,
             u"생성할 테이블 이름이 있습니다. 다시 입력하십시오."_s);
    QVERIFY(checkNewTableName(u"TABLE2"_s, existing).ok());
}

// The pairs string alternates a description and a pattern, and the index counts filters from 1:
// index 3 picks dBASE, giving .dbf. The *.* pattern adds no extension. A name that already has an
// extension keeps it, a dot in a folder name doesn't count as an extension, and a trailing dot is
// not doubled. Qt-style filters are accepted too, and for a pattern list only the first pattern is
// used, such as *.dbf rather than *.DBF.
void TestTableFields::extensionRule_data()
{
    const QString pairs = u"Excel(*.xlsx)|*.xlsx|Excel 97-2003(*.xls)|*.xls|dBASE(*.dbf)|*.dbf|모든 파일|*.*"_s;
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("result");
    QTest::newRow("pairs first") << u"/tmp/list"_s << pairs << 1 << u"/tmp/list.xlsx"_s;
    QTest::newRow("pairs second") << u"/tmp/list"_s << pairs << 2 << u"/tmp/list.xls"_s;
    QTest::newRow("pairs third") << u"/tmp/list"_s << pairs << 3 << u"/tmp/list.dbf"_s;
    QTest::newRow("any pattern") << u"/tmp/list"_s << pairs << 4 << u"/tmp/list"_s;
    QTest::newRow("own extension kept") << u"/tmp/list.csv"_s << pairs << 1 << u"/tmp/list.csv"_s;
    QTest::newRow("dot in folder") << u"/tmp/a.b/list"_s << pairs << 1 << u"/tmp/a.b/list.xlsx"_s;
    QTest::newRow("trailing dot") << u"/tmp/list."_s << pairs << 1 << u"/tmp/list.xlsx"_s;
    QTest::newRow("qt filter") << u"/tmp/list"_s << u"Excel(*.xlsx) (*.xlsx)"_s << 1 << u"/tmp/list.xlsx"_s;
    QTest::newRow("qt filters") << u"/tmp/list"_s << u"CSV (*.csv);;dBASE (*.dbf *.DBF)"_s << 2 << u"/tmp/list.dbf"_s;
    QTest::newRow("semicolon list") << u"/tmp/list"_s << u"Paradox|*.db;*.tmp"_s << 1 << u"/tmp/list.db"_s;
}

void TestTableFields::extensionRule()
{
    QFETCH(QString, fileName);
    QFETCH(QString, filter);
    QFETCH(int, index);
    QTEST(withFilterExtension(fileName, filter, index), "result");
}

// A description that already has parentheses is kept as is. Otherwise the patterns are appended in
// parentheses, with ';' turned into spaces.
void TestTableFields::qtFilters()
{
    QCOMPARE(qtNameFilters(u"Excel(*.xlsx)|*.xlsx|텍스트|*.txt;*.csv"_s),
             QStringList({u"Excel(*.xlsx)"_s, u"텍스트 (*.txt *.csv)"_s}));
    // Each converted filter gives back the extension of its pair.
    const QStringList filters = qtNameFilters(u"CSV(*.csv)|*.csv|SQLite|*.sqlite"_s);
    // Given a single filter, filterExtension reads its pattern. Given the filters joined by ";;"
    // and an index, it picks that filter counting from 1.
    QCOMPARE(filterExtension(filters.at(1)), u"sqlite"_s);
    QCOMPARE(filterExtension(filters.join(u";;"_s), 1), u"csv"_s);
}

// A new file holds only the header from the definitions. Read back, it has the defined field names
// and no rows. The same call also produces a readable .csv file.
void TestTableFields::createWorkbookFromDefinitions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"new.xlsx"_s);
    QVERIFY(createNewTableFile(path, {u"이름;문자열;20"_s, u"주소;문자열"_s}).ok());
    const Result<DataTable> read = readDataList(path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    QCOMPARE(read.value().columnCount(), 2);
    QCOMPARE(read.value().fields.at(0).name, u"이름"_s);
    QCOMPARE(read.value().fields.at(1).name, u"주소"_s);
    QCOMPARE(read.value().rowCount(), 0);

    const QString csv = dir.filePath(u"new.csv"_s);
    QVERIFY(createNewTableFile(csv, {u"코드;문자열;5"_s}).ok());
    QCOMPARE(readDataList(csv).value().fields.at(0).name, u"코드"_s);
}

void TestTableFields::addField()
{
    DataTable t = people();
    // Row 2 is shortened to two values, so the padding must work for short rows, not only full
    // ones.
    t.rows[2].removeLast(); // a short row still gets the new column
    // On success every row gains a null value in the new last column.
    QVERIFY(addTextField(t, u"비고"_s, 30).ok());
    QCOMPARE(t.columnCount(), 4);
    QCOMPARE(t.fields.last().name, u"비고"_s);
    QCOMPARE(t.fields.last().size, 30);
    for (const QVariantList &row : std::as_const(t.rows)) {
        QCOMPARE(row.size(), 4);
        QVERIFY(row.last().isNull());
    }
    // The refused additions below (a duplicate name, a blank name, size 101) use the same messages
    // as addUserField and must leave both fields and rows unchanged.
    const DataTable before = t;
    const Status dup = addTextField(t, u"이름"_s, 10);
    QCOMPARE(dup.error().message, u"'이름' 필드가 이미 있습니다. 다른 이름을 입력 하십시오."_s);
    QCOMPARE(addTextField(t, u" "_s, 10).error().message, u"필드이름을 입력 하십시오."_s);
    QVERIFY(!addTextField(t, u"x"_s, 101).ok());
    QCOMPARE(t.columnCount(), before.columnCount());
    QCOMPARE(t.rows, before.rows);
}

void TestTableFields::renameKeepsValuesAndDropsOldField()
{
    DataTable t = people();
    // A rename moves the column in place: the values stay at index 1, a null stays null, and the
    // old name is no longer found.
    QVERIFY(modifyField(t, u"주소"_s, u"거주지"_s, 30).ok());
    QCOMPARE(t.columnCount(), 3);
    QCOMPARE(t.fields.at(1).name, u"거주지"_s);
    QCOMPARE(t.fields.at(1).size, 30);
    QCOMPARE(t.fieldIndex(u"주소"_s), -1);
    QCOMPARE(t.text(1, 1), u"부산광역시 해운대구"_s);
    QCOMPARE(t.text(0, 1), u"서울"_s);
    QVERIFY(t.rows.at(2).at(1).isNull());
    // Only the letter case changes: still a rename of the same column.
    QVERIFY(modifyField(t, u"거주지"_s, u"거주지"_s, 30).ok());
    DataTable c;
    c.fields = {{u"name"_s, FieldType::Text, 5}};
    c.rows = {{u"a"_s}};
    QVERIFY(modifyField(c, u"name"_s, u"Name"_s, 5).ok());
    QCOMPARE(c.fields.at(0).name, u"Name"_s);
    // A rename onto another field's name is refused and changes nothing.
    const DataTable before = t;
    // A rename onto an existing field, or of a field that doesn't exist, is refused, and the names
    // and rows stay as before.
    QVERIFY(!renameField(t, u"거주지"_s, u"이름"_s, 30).ok());
    QVERIFY(!renameField(t, u"없음"_s, u"새"_s, 30).ok());
    QCOMPARE(t.fields.at(1).name, before.fields.at(1).name);
    QCOMPARE(t.rows, before.rows);
}

void TestTableFields::shrinkingBelowAValueRefuses()
{
    DataTable t = people();
    // The size is counted in characters. The 10-character address in the second row blocks any
    // size below 10. The message counts rows from 1, so rows[1] is reported as the 2nd.
    const Status cut = resizeField(t, u"주소"_s, 5);
    QVERIFY(!cut.ok());
    QCOMPARE(cut.error().message, u"'주소' 필드의 크기를 5(으)로 줄일 수 없습니다. 2번째 자료의 값이 10자입니다."_s);
    QCOMPARE(t.fields.at(1).size, 50);
    QCOMPARE(t.text(1, 1), u"부산광역시 해운대구"_s);
    // A rename that would cut is refused as well.
    QVERIFY(!modifyField(t, u"주소"_s, u"주소2"_s, 5).ok());
    QCOMPARE(t.fields.at(1).name, u"주소"_s);
    // Exactly the longest value fits.
    QVERIFY(resizeField(t, u"주소"_s, 10).ok());
    QCOMPARE(t.fields.at(1).size, 10);
    QCOMPARE(t.text(1, 1), u"부산광역시 해운대구"_s);
}

void TestTableFields::resizeConvertsToText()
{
    DataTable t = people();
    // Resizing the integer field 나이 turns it into text: 30 becomes "30" and the null stays null. A
    // later size of 1 fails because "30" and "45" are two characters long.
    QVERIFY(resizeField(t, u"나이"_s, 3).ok());
    QCOMPARE(t.fields.at(2).type, FieldType::Text);
    QCOMPARE(t.rows.at(0).at(2), QVariant(u"30"_s));
    QVERIFY(t.rows.at(1).at(2).isNull());
    QVERIFY(!resizeField(t, u"나이"_s, 1).ok());
}

// Runs under a QCoreApplication with no GUI; translator install needs an application object.
QTEST_GUILESS_MAIN(TestTableFields)
#include "tst_table_fields.moc"
