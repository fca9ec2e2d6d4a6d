// Times the new job dialog's product list on a keystroke: refilling the list model for a text,
// count, size and family query over the whole catalogue (1,600+ products), against the
// catalogue's own search (which reads every field as text) as the baseline of the same run.
#include "catalogue/PaperCatalogue.h"
#include "catalogue/ProductListModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include "BuildPaths.h"

using namespace quill;

namespace {

// The delivered catalogue when the build made it, else as many made-up products.
PaperCatalogue catalogue(QTextStream &out)
{
    // Falls back to the made-up table both when spec.db is absent and when loading it does not
    // succeed, and says so on the output.
    const QString path = QDir(quill::BuildPaths::resourceDir()).filePath(QStringLiteral("spec.db"));
    if (QFileInfo::exists(path)) {
        Result<PaperCatalogue> loaded = PaperCatalogue::load(path);
        if (loaded)
            return loaded.value();
    }
    out << "spec.db not built; using 1,700 made-up products\n";
    DataTable table = emptyCatalogueTable();
    for (int i = 0; i < 1700; ++i) {
        // Columns cycle through 1 to 4 and rows through 1 to 13, so sizes and counts vary across
        // products: for example, i = 5 gives 2 columns of width 95, 6 rows of height 277 / 6 ≈
        // 46.2, and a total of 12 labels.
        const int columns = 1 + i % 4;
        const int rows = 1 + i % 13;
        CatalogueRecord record{
            {QStringLiteral("Code"), QStringLiteral("QL-%1").arg(i)},
            {QStringLiteral("Product"), QStringLiteral("제품군 %1").arg(i % 50)},
            {QStringLiteral("Paper"), QStringLiteral("용지 %1").arg(i % 7)},
            {QStringLiteral("L_Columns"), QString::number(columns)},
            {QStringLiteral("L_Rows"), QString::number(rows)},
            {QStringLiteral("L_Width"), QString::number(190.0 / columns)},
            {QStringLiteral("L_Height"), QString::number(277.0 / rows)},
            {QStringLiteral("L_TOTAL"), QString::number(columns * rows)}};
        table.rows.append(catalogueRow(record).value());
    }
    return PaperCatalogue(table);
}

// Both times are in microseconds.
struct Timing {
    double median = 0.0;
    double worst = 0.0;
};

// Calls work with the round's index so that it can vary its query. Each round restarts the timer,
// so the sort below is not timed. The median is the element at size / 2, which for 200 rounds is
// index 100, the upper of the two middle values; worst is the largest.
template <typename F> Timing timeIt(F &&work, int repeats = 200)
{
    QList<double> micro;
    QElapsedTimer timer;
    for (int i = 0; i < repeats; ++i) {
        timer.start();
        work(i);
        micro.append(timer.nsecsElapsed() / 1000.0);
    }
    std::sort(micro.begin(), micro.end());
    return {micro.at(micro.size() / 2), micro.last()};
}

void report(QTextStream &out, const QString &what, const Timing &list, const Timing &baseline)
{
    // The ratio is the baseline's median over the list's. The list's median is floored at 0.001 us
    // so that an immeasurably fast refill cannot divide by zero.
    out << what.leftJustified(34) << QString::number(list.median, 'f', 1).rightJustified(8)
        << " us median " << QString::number(list.worst, 'f', 1).rightJustified(8)
        << " us worst   baseline " << QString::number(baseline.median, 'f', 1).rightJustified(9)
        << " us  (x" << QString::number(baseline.median / std::max(list.median, 0.001), 'f', 1)
        << ")  goal < 50000 us\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const PaperCatalogue products = catalogue(out);
    ProductListModel model;
    QElapsedTimer timer;
    timer.start();
    // Filling the model is timed once, apart from the queries, because the dialog does it once.
    model.setCatalogue(products);
    out << "products: " << products.count() << ", reading them into the list: "
        << timer.elapsed() << " ms (once per dialog)\n";

    const QStringList typed{QStringLiteral("a"), QStringLiteral("av"), QStringLiteral("ave"),
                            QStringLiteral("aver"), QStringLiteral("avery")};
    // Cycles the prefixes of "avery" as though typed one letter at a time: for example, round 7
    // gives 7 % 5 = 2, which is "ave".
    const auto textQuery = [&typed](int i) {
        ProductQuery q;
        q.text = typed.at(i % typed.size());
        return q;
    };
    // Carries the query's paper, family (only when set), label count, cell size and grid over into
    // a CatalogueFilter. It returns the number of products that the catalogue's own find matches.
    const auto baselineFind = [&products](const ProductQuery &q) {
        CatalogueFilter f;
        f.paper = q.paper;
        if (q.family)
            f.family = *q.family;
        f.labels = q.labels;
        f.cellWidth = q.cellWidth;
        f.cellHeight = q.cellHeight;
        f.columns = q.columns;
        f.rows = q.rows;
        return products.find(f).size();
    };
    // The baseline's match counts are summed here and decide the exit status, so that their
    // results are used.
    qsizetype sink = 0;
    // The list model gets the default 200 rounds; the slower baseline gets 20.
    report(out, QStringLiteral("keystroke in the text search"),
           timeIt([&](int i) { model.setQuery(textQuery(i)); }),
           timeIt([&](int i) { sink += baselineFind(textQuery(i)); }, 20));

    ProductQuery count = ProductQuery::ofLabelCount(10, {});
    report(out, QStringLiteral("count search, every paper"),
           timeIt([&](int) { model.setQuery(count); }),
           timeIt([&](int) { sink += baselineFind(count); }, 20));

    ProductQuery size;
    size.cellWidth = 63.5;
    size.cellHeight = 38.1;
    report(out, QStringLiteral("cell size search"), timeIt([&](int) { model.setQuery(size); }),
           timeIt([&](int) { sink += baselineFind(size); }, 20));

    // The family and paper are those of the catalogue's first product, so the query names a family
    // that exists.
    const ProductQuery family = ProductQuery::ofFamily(products.text(0, CatalogueField::Product),
                                                       products.text(0, CatalogueField::Paper));
    report(out, QStringLiteral("family list"), timeIt([&](int) { model.setQuery(family); }),
           timeIt([&](int) { sink += baselineFind(family); }, 20));

    // An empty query lets the sort that follows cover every product; its baseline is an unfiltered
    // find.
    model.setQuery({});
    report(out, QStringLiteral("sort every product by size"),
           timeIt([&](int i) {
               // Alternating the direction makes every round reorder the whole list rather than
               // find it already sorted.
               model.sort(ProductListModel::SizeColumn,
                          i % 2 ? Qt::AscendingOrder : Qt::DescendingOrder);
           }, 20),
           timeIt([&](int) { sink += baselineFind({}); }, 20));
    model.sort(-1);
    return sink < 0 ? 1 : 0;
}
