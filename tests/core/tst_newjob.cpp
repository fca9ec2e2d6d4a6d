// The new job dialog's product filters, list model, lists and sheet preview.
#include "CatalogueWords.h"
#include "catalogue/NewJobChoices.h"
#include "catalogue/ProductIndex.h"
#include "catalogue/ProductListModel.h"
#include "catalogue/SheetPreview.h"
#include "BuildPaths.h"
#include "CaptionFile.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// One product row for the sample catalogue, filled positionally as code, family, paper, columns,
// rows, cell width, cell height, total. An empty total becomes an empty L_TOTAL, the "no count"
// case. The filters and sorts below place such a product ahead of every counted one.
struct Product {
    QString code, family, paper;
    int columns, rows;
    QString width, height;
    QString total; // empty: no count
    QString shape = u"Rect"_s;
};

// Every record shares the same page (210 × 297), margins, spacing, colour and remark. Only the
// fields taken from Product differ between rows, so entryTexts can check 흰색 and 레이저 전용 against any
// entry.
CatalogueRecord recordOf(const Product &p)
{
    return {{u"Code"_s, p.code},         {u"Product"_s, p.family},
            {u"Paper"_s, p.paper},       {u"P_Width"_s, u"210"_s},
            {u"P_Height"_s, u"297"_s},   {u"L_Columns"_s, QString::number(p.columns)},
            {u"L_Rows"_s, QString::number(p.rows)}, {u"L_Margin"_s, u"5"_s},
            {u"R_Margin"_s, u"5"_s},     {u"T_Margin"_s, u"10"_s},
            {u"B_Margin"_s, u"10"_s},    {u"L_Width"_s, p.width},
            {u"L_Height"_s, p.height},   {u"C_Space"_s, u"2"_s},
            {u"R_Space"_s, u"0"_s},      {u"Shape"_s, p.shape},
            {u"Radios"_s, u"2"_s},       {u"C_Code"_s, u"clWhite"_s},
            {u"Color"_s, u"흰색"_s},     {u"Remark"_s, u"레이저 전용"_s},
            {u"L_TOTAL"_s, p.total}};
}

PaperCatalogue sampleCatalogue()
{
    // The order here fixes each product's catalogue index: entry(0) is AD-21, entry(1) AD-10 and
    // entry(5) NOCOUNT. Filtered lists that tie on labels per sheet keep this order, so AD-10
    // comes before BC-10 and AD-21 before AD-21B. Both spellings 주소라벨 and 주소 라벨 appear so that
    // blank-insensitive matching can be told apart from exact grouping.
    const QList<Product> products{
        {u"AD-21"_s, u"주소라벨"_s, u"일반용지"_s, 3, 7, u"63.5"_s, u"38.1"_s, u"21"_s},
        {u"AD-10"_s, u"주소 라벨"_s, u"일반용지"_s, 2, 5, u"99.1"_s, u"57"_s, u"10"_s},
        {u"AD-8"_s, u"주소라벨"_s, u"레이저전용"_s, 2, 4, u"99.1"_s, u"67.7"_s, u"8"_s},
        {u"AD-L"_s, u"주소라벨 대형"_s, u"일반용지"_s, 1, 2, u"200"_s, u"140"_s, u"2"_s},
        {u"BC-10"_s, u"명함"_s, u"일반용지"_s, 2, 5, u"90"_s, u"50"_s, u"10"_s},
        {u"NOCOUNT"_s, u"주소라벨"_s, u"일반용지"_s, 2, 2, u"63"_s, u"38.6"_s, {}},
        {u"Avery 5160"_s, u"Avery"_s, u"해외 US Letter"_s, 3, 10, u"66.675"_s, u"25.4"_s, u"30"_s},
        {u"AD-21B"_s, u"AddressLabel"_s, u"A4"_s, 3, 7, u"63.5"_s, u"38.1"_s, u"21"_s},
    };
    DataTable table = emptyCatalogueTable();
    for (const Product &p : products)
        table.rows.append(catalogueRow(recordOf(p)).value());
    return PaperCatalogue(table);
}

// Keeps the order of the rows it is given, so a comparison also checks the order filter returns.
QStringList codesOf(const ProductIndex &index, const QList<int> &rows)
{
    QStringList codes;
    for (int i : rows)
        codes.append(index.entry(i).code);
    return codes;
}

// Reads the display text of one column, in the model's current row order, after any sort.
QStringList columnOf(const ProductListModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row, column)).toString());
    return texts;
}

// Every call writes the same label.dat inside dir, so a second call replaces the first file's
// text. If the file cannot be opened, a default CaptionFile is returned instead.
CaptionFile captionsWith(QTemporaryDir &dir, const QByteArray &utf8)
{
    const QString path = dir.filePath(u"label.dat"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The UTF-8 literal from the test source is stored as CP949 bytes, not UTF-8.
    file.write(toCp949(QString::fromUtf8(utf8)));
    file.close();
    return CaptionFile(path);
}

} // namespace

// Each *_data slot feeds rows through QFETCH to the test slot of the same name, which runs once
// per row.
class TestNewJob : public QObject {
    Q_OBJECT
private slots:
    void filters_data();
    void filters();
    void entryTexts();
    void modelSortsByAnyColumn();
    void sheetSizeIsNamed_data();
    void sheetSizeIsNamed();
    void sortSurvivesQueryChange();
    void storedWordsShownInEnglish_data();
    void storedWordsShownInEnglish();
    void modelShowsStoredWordsInEnglish();
    void familiesFollowPaperKind();
    void initialChoices();
    void countKeys_data();
    void countKeys();
    void previewFitsPanel_data();
    void previewFitsPanel();
    void previewDrawsShapes_data();
    void previewDrawsShapes();
};

// Each row pairs a query with the codes filter must return, in exactly that order.
void TestNewJob::filters_data()
{
    QTest::addColumn<ProductQuery>("query");
    QTest::addColumn<QStringList>("codes");

    // Ordered by labels per sheet; no count first; blanks and case ignored in families.
    QTest::newRow("family on paper")
        << ProductQuery::ofFamily(u"주소라벨"_s, u"일반용지"_s)
        << QStringList{u"NOCOUNT"_s, u"AD-10"_s, u"AD-21"_s};
    QTest::newRow("family spelled with blanks and case")
        << ProductQuery::ofFamily(u"address label"_s, u"a4"_s) << QStringList{u"AD-21B"_s};
    QTest::newRow("larger family is another family")
        << ProductQuery::ofFamily(u"주소라벨대형"_s, u"일반용지"_s) << QStringList{u"AD-L"_s};
    // AD-8 also has 10 cells? No: AD-10 and BC-10 are the only counts of 10, and both are on 일반용지.
    QTest::newRow("count on paper")
        << ProductQuery::ofLabelCount(10, u"일반용지"_s) << QStringList{u"AD-10"_s, u"BC-10"_s};
    // An empty paper puts no limit on the paper, so AD-21B on A4 is found alongside AD-21.
    QTest::newRow("count on every paper")
        << ProductQuery::ofLabelCount(21, {}) << QStringList{u"AD-21"_s, u"AD-21B"_s};
    // NOCOUNT has 2 × 2 = 4 cells but an empty L_TOTAL, so the count is matched against the stored
    // total, not against columns × rows.
    QTest::newRow("count never finds an empty count")
        << ProductQuery::ofLabelCount(4, u"일반용지"_s) << QStringList{};
    // AD-8 has 8 labels but is on 레이저전용.
    QTest::newRow("count on the wrong paper")
        << ProductQuery::ofLabelCount(8, u"일반용지"_s) << QStringList{};

    // NOCOUNT (63 × 38.6) differs from 63.5 × 38.1 by 0.5 in each dimension. That equals the
    // default tolerance, and it still matches.
    ProductQuery size;
    size.cellWidth = 63.5;
    size.cellHeight = 38.1;
    QTest::newRow("size exact, default tolerance 0.5")
        << size << QStringList{u"NOCOUNT"_s, u"AD-21"_s, u"AD-21B"_s};
    // With a tolerance of 0 only the exact sizes remain, which drops NOCOUNT.
    size.tolerance = 0.0;
    QTest::newRow("size without tolerance") << size << QStringList{u"AD-21"_s, u"AD-21B"_s};
    // No height is set, so AD-8 (67.7 high) and AD-10 (57 high) both pass. Their width of 99.1
    // sits at the 0.1 edge from 99.0.
    ProductQuery widthOnly;
    widthOnly.cellWidth = 99.0;
    widthOnly.tolerance = 0.1;
    QTest::newRow("width only, tolerance at the edge")
        << widthOnly << QStringList{u"AD-8"_s, u"AD-10"_s};

    // Only the 2 × 5 grids match. NOCOUNT (2 × 2) and AD-8 (2 × 4) share the column count but not
    // the rows.
    ProductQuery grid;
    grid.columns = 2;
    grid.rows = 5;
    QTest::newRow("columns x rows") << grid << QStringList{u"AD-10"_s, u"BC-10"_s};
    // The paper is matched whole, inner blank included. This keeps the 3-column AD-21 and AD-21B
    // out.
    ProductQuery columns;
    columns.columns = 3;
    columns.paper = u"해외 US Letter"_s;
    QTest::newRow("columns on a paper with blanks") << columns << QStringList{u"Avery 5160"_s};

    // The same query object is reused by the rows below, so each row keeps the fields set by
    // earlier ones. This row matches case-insensitively inside the code.
    ProductQuery text;
    text.text = u"ad-2"_s;
    QTest::newRow("text in code") << text << QStringList{u"AD-21"_s, u"AD-21B"_s};
    text.text = u"avery5160"_s;
    QTest::newRow("text ignores blanks") << text << QStringList{u"Avery 5160"_s};
    text.text = u"명함"_s;
    QTest::newRow("text in family") << text << QStringList{u"BC-10"_s};
    // The blank-free text covers both 주소라벨 and 주소 라벨. AD-L (one column) and AD-21 (three) are left
    // out by columns = 2, and AD-8 by its paper.
    text.text = u"주소 라벨"_s;
    text.paper = u"일반용지"_s;
    text.columns = 2;
    QTest::newRow("text with paper and columns")
        << text << QStringList{u"NOCOUNT"_s, u"AD-10"_s};
    // Still carries paper 일반용지 and columns 2. The quote and word are searched as plain text and
    // find nothing.
    text.text = u"\"; drop"_s;
    QTest::newRow("quotes are only text") << text << QStringList{};
    // All eight products appear: NOCOUNT first, then ascending totals 2, 8, 10, 10, 21, 21, 30,
    // with ties in catalogue order.
    QTest::newRow("empty query lists everything")
        << ProductQuery{}
        << QStringList{u"NOCOUNT"_s, u"AD-L"_s, u"AD-8"_s, u"AD-10"_s, u"BC-10"_s, u"AD-21"_s,
                       u"AD-21B"_s, u"Avery 5160"_s};
}

void TestNewJob::filters()
{
    QFETCH(ProductQuery, query);
    QFETCH(QStringList, codes);
    // A fresh index is built for every data row, so rows cannot affect each other.
    const ProductIndex index(sampleCatalogue());
    QCOMPARE(codesOf(index, index.filter(query)), codes);
}

void TestNewJob::entryTexts()
{
    const ProductIndex index(sampleCatalogue());
    const ProductEntry &entry = index.entry(0);
    // AD-21: the total 21 followed by its grid of columns × rows.
    QCOMPARE(entry.countText, u"21칸(3*7)"_s);
    QCOMPARE(entry.sizeText, u"63.5 * 38.1 mm"_s);
    QCOMPARE(entry.remark, u"레이저 전용"_s);
    QCOMPARE(entry.colour, u"흰색"_s);
    // NOCOUNT's empty L_TOTAL leaves total empty.
    QVERIFY(!index.entry(5).total);
}

void TestNewJob::sheetSizeIsNamed_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("shown");
    // A4 is recognised in either orientation, and 210.5 still counts as A4. Letter is accepted
    // both exactly (215.9 × 279.4) and in whole millimetres. Any other size is shown as "W * H
    // mm", and 0 × 0 shows nothing.
    QTest::newRow("A4") << u"210"_s << u"297"_s << u"A4"_s;
    QTest::newRow("A4 across") << u"297"_s << u"210"_s << u"A4"_s;
    QTest::newRow("A4 rounded") << u"210.5"_s << u"297"_s << u"A4"_s;
    QTest::newRow("Letter") << u"215.9"_s << u"279.4"_s << u"Letter"_s;
    QTest::newRow("Letter in whole mm") << u"216"_s << u"279"_s << u"Letter"_s;
    QTest::newRow("own size") << u"100"_s << u"150"_s << u"100 * 150 mm"_s;
    QTest::newRow("none") << u"0"_s << u"0"_s << u""_s;
}

// The list shows the sheet the labels come on, as a column and in every cell's tool tip.
void TestNewJob::sheetSizeIsNamed()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, shown);
    // The page size from recordOf is overwritten with the row's width and height.
    CatalogueRecord record = recordOf({u"S-1"_s, u"주소라벨"_s, u"일반용지"_s, 2, 5, u"99.1"_s, u"57"_s, u"10"_s});
    record[u"P_Width"_s] = width;
    record[u"P_Height"_s] = height;
    QCOMPARE(sheetSizeText(record), shown);
    const auto row = catalogueRow(record);
    QVERIFY(row.ok());
    DataTable table = emptyCatalogueTable();
    table.rows.append(row.value());
    ProductListModel model;
    model.setCatalogue(PaperCatalogue(table));
    model.setQuery(ProductQuery::ofFamily(u"주소라벨"_s, u"일반용지"_s));
    // A one-product catalogue, so the model's single row is S-1.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.headerData(ProductListModel::SheetColumn, Qt::Horizontal).toString(), u"용지크기"_s);
    QCOMPARE(columnOf(model, ProductListModel::SheetColumn), QStringList{shown});
    const QString tip = model.data(model.index(0, ProductListModel::CodeColumn), Qt::ToolTipRole).toString();
    // With no sheet name the tool tip is the code alone. Otherwise a line 용지크기: plus the sheet
    // text is added after the code.
    QCOMPARE(tip, shown.isEmpty() ? u"S-1"_s : u"S-1\n용지크기: "_s + shown);
}

void TestNewJob::modelSortsByAnyColumn()
{
    ProductListModel model;
    model.setCatalogue(sampleCatalogue());
    // Before any sort, the rows follow the filter's order.
    model.setQuery(ProductQuery::ofFamily(u"주소라벨"_s, u"일반용지"_s));
    QCOMPARE(model.columnCount(), int(ProductListModel::ColumnCount));
    QCOMPARE(model.headerData(ProductListModel::LabelsColumn, Qt::Horizontal).toString(), u"칸수"_s);
    QCOMPARE(columnOf(model, ProductListModel::CodeColumn),
             (QStringList{u"NOCOUNT"_s, u"AD-10"_s, u"AD-21"_s}));

    // Sizes as numbers: 63 < 63.5 < 99.1 (as text "99.1" < "63" would not hold).
    model.sort(ProductListModel::SizeColumn, Qt::DescendingOrder);
    // Descending by cell width, compared as numbers: 99.1, then 63.5, then 63.
    QCOMPARE(columnOf(model, ProductListModel::CodeColumn),
             (QStringList{u"AD-10"_s, u"AD-21"_s, u"NOCOUNT"_s}));
    // Counts as numbers: 10 before 21 although "21칸" < "4칸" as text; no count first.
    model.sort(ProductListModel::LabelsColumn, Qt::AscendingOrder);
    QCOMPARE(columnOf(model, ProductListModel::CodeColumn),
             (QStringList{u"NOCOUNT"_s, u"AD-10"_s, u"AD-21"_s}));
    model.sort(ProductListModel::CodeColumn, Qt::DescendingOrder);
    // Descending by code text: "NOCOUNT" > "AD-21" > "AD-10". The product with no count has no
    // special place here.
    QCOMPARE(columnOf(model, ProductListModel::CodeColumn),
             (QStringList{u"NOCOUNT"_s, u"AD-21"_s, u"AD-10"_s}));
    // A column of -1 drops the sort and restores the filter's order.
    model.sort(-1);
    QCOMPARE(columnOf(model, ProductListModel::CodeColumn),
             (QStringList{u"NOCOUNT"_s, u"AD-10"_s, u"AD-21"_s}));
    // Model row 1 is AD-10, catalogue index 1. AD-21, catalogue index 0, sits at model row 2. Row
    // 3 is past the three rows, so catalogueIndex gives -1.
    QCOMPARE(model.catalogueIndex(1), 1);
    QCOMPARE(model.rowOfCatalogueIndex(0), 2);
    QCOMPARE(model.catalogueIndex(3), -1);
}

// The core's English, as the build compiles it (the catalogue's words and the list's own),
// installed for the life of the object.
class CoreEnglish {
public:
    // Loads the two translation files in turn and stops at the first one that fails. Translators
    // already installed stay installed until destruction. Each one is installed before it is moved
    // into the vector; moving a unique_ptr keeps the same QTranslator address, so the installed
    // pointer stays valid.
    CoreEnglish()
    {
        for (const char *part : {"core_a", "core_b"}) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(BuildPaths::resourceDir()
                                  + u"/translations/quill_%1_en.qm"_s.arg(QLatin1String(part))))
                return;
            QCoreApplication::installTranslator(translator.get());
            mTranslators.push_back(std::move(translator));
        }
    }
    // Removing the translators lets later tests, such as the Korean check in
    // storedWordsShownInEnglish, run without English installed.
    ~CoreEnglish()
    {
        for (const auto &translator : mTranslators)
            QCoreApplication::removeTranslator(translator.get());
    }
    // True only when both files loaded.
    bool loaded() const { return mTranslators.size() == 2; }

private:
    std::vector<std::unique_ptr<QTranslator>> mTranslators;
};

void TestNewJob::storedWordsShownInEnglish_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("family") << u"주소라벨"_s << u"Address Labels"_s;
    QTest::newRow("paper kind") << u"일반용지"_s << u"Plain Paper"_s;
    QTest::newRow("colour") << u"흰색"_s << u"White"_s;
    // Words with numbers inside, such as tape widths and length ranges, keep their numbers through
    // translation. Unknown words such as the user's own family or a maker's name come back
    // unchanged, and empty stays empty.
    QTest::newRow("printer kind") << u"잉크젯/레이저 겸용"_s << u"Inkjet/Laser"_s;
    QTest::newRow("other makers' sheet") << u"해외 US Letter"_s << u"International US Letter"_s;
    QTest::newRow("tape") << u"연속 테이프 62 mm"_s << u"Continuous tape 62 mm"_s;
    QTest::newRow("tape with lengths") << u"연속 테이프 61.98 mm, 길이 25-1000 mm"_s
                                       << u"Continuous tape 61.98 mm, length 25-1000 mm"_s;
    QTest::newRow("user's own word") << u"주소라벨 대형"_s << u"주소라벨 대형"_s;
    QTest::newRow("maker's name") << u"Avery"_s << u"Avery"_s;
    QTest::newRow("empty") << QString() << QString();
}

// The catalogue's words are stored in Korean and shown in the user's language.
void TestNewJob::storedWordsShownInEnglish()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // Runs before CoreEnglish exists, and after any previous row's translators were removed by its
    // destructor.
    QCOMPARE(shownCatalogueWord(stored), stored); // no translator: Korean
    // The translators apply only inside this scope.
    const CoreEnglish english;
    QVERIFY2(english.loaded(), "the core's English (target quill_translation_files)");
    QCOMPARE(shownCatalogueWord(stored), shown);
}

// The list shows the words translated while its filters still compare the stored ones.
void TestNewJob::modelShowsStoredWordsInEnglish()
{
    const CoreEnglish english;
    QVERIFY2(english.loaded(), "the core's English (target quill_translation_files)");
    ProductListModel model;
    model.setCatalogue(sampleCatalogue());
    // The query still uses the stored Korean words and finds the same three rows as without
    // translation.
    model.setQuery(ProductQuery::ofFamily(u"주소라벨"_s, u"일반용지"_s));
    QCOMPARE(columnOf(model, ProductListModel::CodeColumn),
             (QStringList {u"NOCOUNT"_s, u"AD-10"_s, u"AD-21"_s}));
    // Only the known word 주소라벨 is translated. The stored spelling 주소 라벨, with a blank, is shown as
    // it is stored.
    QCOMPARE(columnOf(model, ProductListModel::FamilyColumn),
             (QStringList {u"Address Labels"_s, u"주소 라벨"_s, u"Address Labels"_s}));
    QCOMPARE(columnOf(model, ProductListModel::PaperColumn).value(2), u"Plain Paper"_s);
    QCOMPARE(columnOf(model, ProductListModel::ColourColumn).value(2), u"White"_s);
    // Row 2 is AD-21. Its remark 레이저 전용 is shown in the printer column.
    QCOMPARE(columnOf(model, ProductListModel::PrinterColumn).value(2), u"Laser Only"_s);
    QCOMPARE(columnOf(model, ProductListModel::LabelsColumn).value(2), u"21 cells (3*7)"_s);
    QCOMPARE(model.headerData(ProductListModel::FamilyColumn, Qt::Horizontal).toString(),
             u"Category"_s);
}

void TestNewJob::sortSurvivesQueryChange()
{
    ProductListModel model;
    model.setCatalogue(sampleCatalogue());
    // The sort is set before any query and stays in effect for the rows the later query brings in.
    model.sort(ProductListModel::CodeColumn, Qt::AscendingOrder);
    model.setQuery(ProductQuery::ofLabelCount(10, {}));
    QCOMPARE(columnOf(model, ProductListModel::CodeColumn), (QStringList{u"AD-10"_s, u"BC-10"_s}));
    model.sort(ProductListModel::CodeColumn, Qt::DescendingOrder);
    // Under descending code order, row 1 is AD-10.
    QPersistentModelIndex kept = model.index(1, 0); // AD-10
    model.sort(ProductListModel::CodeColumn, Qt::AscendingOrder);
    // The model moves persistent indexes along with their rows when it re-sorts.
    QCOMPARE(kept.row(), 0);
    QCOMPARE(kept.data().toString(), u"AD-10"_s);
}

void TestNewJob::familiesFollowPaperKind()
{
    QTemporaryDir dir;
    const CaptionFile captions = captionsWith(
        dir, "[LabelType]\nFileLabel=파일라벨\nItemCount=3\nitem1=주소라벨\nitem2=명함\nitem3=사용자 정의\n");
    const PaperCatalogue catalogue = sampleCatalogue();
    QCOMPARE(captionLabelTypes(captions),
             (QStringList{u"주소라벨"_s, u"명함"_s, u"사용자 정의"_s}));
    // A4 takes the caption file's families, whatever the catalogue holds for A4.
    QCOMPARE(newJobFamilies(catalogue, captions, u"A4"_s), captionLabelTypes(captions));
    // Other paper kinds list the catalogue's distinct families on that paper, sorted. Unlike the
    // filter, 주소 라벨 and 주소라벨 stay two entries here.
    QCOMPARE(newJobFamilies(catalogue, captions, u"일반용지"_s),
             (QStringList{u"명함"_s, u"주소 라벨"_s, u"주소라벨"_s, u"주소라벨 대형"_s}));
    QCOMPARE(fileLabelName(captions), u"파일라벨"_s);

    // Rewrites the same label.dat. A non-numeric item count yields no types.
    const CaptionFile broken = captionsWith(dir, "[LabelType]\nitemcount=many\n");
    QCOMPARE(captionLabelTypes(broken), QStringList{});
}

void TestNewJob::initialChoices()
{
    QTemporaryDir dir;
    const CaptionFile captions =
        captionsWith(dir, "[LabelType]\nitem1=명함\n[PaperType]\nitemcount=2\nitem1=없는종이\nitem2=일반용지\n");
    // The caption's [PaperType] lists 없는종이 then 일반용지. A4 wins here although the caption does not
    // list it. 일반용지 is chosen from the second list, and with no listed kind present the only
    // offered kind is kept. An empty offer gives an empty string.
    QCOMPARE(initialPaperKind({u"B5"_s, u"A4"_s}, captions), u"A4"_s);
    QCOMPARE(initialPaperKind({u"레이저전용"_s, u"일반용지"_s}, captions), u"일반용지"_s);
    QCOMPARE(initialPaperKind({u"해외 A4"_s}, captions), u"해외 A4"_s);
    QCOMPARE(initialPaperKind({}, captions), QString());
    // [LabelType] names 명함, which is row 1 of the first list. When it is absent row 0 is picked,
    // and an empty list gives -1.
    QCOMPARE(initialFamilyRow({u"주소라벨"_s, u"명함"_s}, captions), 1);
    QCOMPARE(initialFamilyRow({u"주소라벨"_s}, captions), 0);
    QCOMPARE(initialFamilyRow({}, captions), -1);
}

void TestNewJob::countKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // Each row checks two things independently: the key classification of typed, and the parse of
    // text.
    QTest::addColumn<int>("count"); // -1: nothing

    QTest::newRow("digit") << u"7"_s << int(CountKey::Accept) << u"21"_s << 21;
    // Blanks around the number are ignored.
    QTest::newRow("backspace") << u"\b"_s << int(CountKey::Accept) << u" 8 "_s << 8;
    QTest::newRow("enter") << u"\r"_s << int(CountKey::Search) << u""_s << -1;
    QTest::newRow("letter") << u"a"_s << int(CountKey::Refuse) << u"2a"_s << -1;
    QTest::newRow("minus") << u"-"_s << int(CountKey::Refuse) << u"-3"_s << -1;
    // 99999999999 is beyond the int range (2147483647), so no count comes back.
    QTest::newRow("hangul") << u"칸"_s << int(CountKey::Refuse) << u"99999999999"_s << -1;
    // The full-width digit is refused both as a key and as text.
    QTest::newRow("full-width digit") << u"１"_s << int(CountKey::Refuse) << u"１"_s << -1;
}

void TestNewJob::countKeys()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, count);
    // Every typed value is a single character.
    QCOMPARE(int(countSearchKey(typed.front())), key);
    QCOMPARE(parseLabelCount(text).value_or(-1), count);
}

void TestNewJob::previewFitsPanel_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QRect>("rect");
    // Portrait fills the height less 20 (top 10), landscape the width less 6 (left 3).
    QTest::newRow("A4 portrait") << 210.0 << 297.0 << QRect(37, 10, 110, 155);
    QTest::newRow("A4 landscape") << 297.0 << 210.0 << QRect(3, 24, 179, 127);
    QTest::newRow("square-ish, fits both ways") << 300.0 << 299.0 << QRect(14, 10, 156, 155);
    // A zero dimension gives an empty rect.
    QTest::newRow("no size") << 0.0 << 297.0 << QRect();
}

void TestNewJob::previewFitsPanel()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QRect, rect);
    QCOMPARE(sheetPreviewRect(QSize(185, 175), width, height), rect);
}

void TestNewJob::previewDrawsShapes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("cornerInk"); // the cell's top-left corner pixel is drawn
    QTest::addColumn<bool>("anyCell");
    QTest::newRow("rect") << u"Rect"_s << true << true;
    QTest::newRow("rectangle") << u"RECTANGLE"_s << true << true;
    // Shape names match regardless of case. A radius of 20 rounds the cell corners, so rounded and
    // circle cells leave the corner pixel blank. An unknown shape still draws the sheet, but no
    // cell.
    QTest::newRow("rounded") << u"r.rect"_s << false << true;
    QTest::newRow("circle") << u"Round"_s << false << true;
    QTest::newRow("unknown draws no cells") << u"Oval"_s << false << false;
}

void TestNewJob::previewDrawsShapes()
{
    QFETCH(QString, shape);
    QFETCH(bool, cornerInk);
    QFETCH(bool, anyCell);
    SheetPreview sheet;
    // One cell of 80 × 80 at 10 mm in from the sheet's corner. With the sheet drawn at (10, 10),
    // the cell's top-left lands at (20, 20) and its top edge at y 20.
    sheet.pageWidth = 100.0;
    sheet.pageHeight = 100.0;
    sheet.leftMargin = 10.0;
    sheet.topMargin = 10.0;
    sheet.cellWidth = 80.0;
    sheet.cellHeight = 80.0;
    sheet.radius = 20.0;
    sheet.columns = 1;
    sheet.rows = 1;
    sheet.shapeText = shape;
    // A yellow sheet stands apart from the white panel and the black outlines.
    sheet.paper = Qt::yellow;
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSheetPreview(painter, sheet, image.size());
    // Painting is ended before any pixel is read.
    painter.end();
    // The panel 120 x 120: the sheet is 100 x 100 at (10, 10), one pixel per mm.
    QCOMPARE(image.pixelColor(12, 12), QColor(Qt::yellow));
    // The sheet's outline is checked for every shape, including the unknown one.
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::black));
    QCOMPARE(image.pixelColor(20, 20) == QColor(Qt::black), cornerInk);
    bool topEdge = false; // the cell's top edge, somewhere near the middle
    // The scan looks around x 60, the middle of the cell's top edge (20 + 80 / 2), and y 18–22.
    // This allows a couple of pixels either way for rounding and antialiasing.
    for (int x = 55; x <= 65; ++x) {
        for (int y = 18; y <= 22; ++y)
            topEdge = topEdge || image.pixelColor(x, y) == QColor(Qt::black);
    }
    QCOMPARE(topEdge, anyCell);
}

QTEST_GUILESS_MAIN(TestNewJob)
#include "tst_newjob.moc"
