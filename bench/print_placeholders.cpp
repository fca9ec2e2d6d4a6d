// Times 10,000 labels whose text box fills two placeholders and whose Code 128 barcode prints
// "{serial:8}", against the same job designed with two field labels and a field-bound barcode.
// The lower bound of the figure is 1.2 times the field label job.
#include "print_design.h"

#include "document/LabelDocument.h"
#include "objects/FontSubstitution.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_TextEdit.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintComposer.h"
#include "printing/PrintDataList.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quill;

namespace {

using printbench::kFields;

// Fills the product cell with one of the two designs compared. With placeholders, a text box fills
// NAME and ZIP from its memo and the barcode takes its text from its caption. Without, guide
// labels are bound to the same two fields and the barcode to CODE. Both designs put the barcode at
// the same bounds.
void buildDesign(LabelDocument &document, bool placeholders)
{
    LabelCell &cell = printbench::newProductDocument(document);
    auto barcode = std::make_unique<TZR_Barcode>();
    barcode->setCodeType(TZR_Barcode::Code128);
    barcode->setBounds(QRect(10, 80, 170, 50));
    if (placeholders) {
        auto box = std::make_unique<TZR_TextEdit>();
        box->setWwfMemo({QStringLiteral("{NAME} {ZIP}")});
        box->setPlaceholders(true);
        box->setBounds(QRect(10, 8, 220, 40));
        cell.addObject(std::move(box));
        // The fixed prefix QL is the one every CODE value of print_records.h begins with.
        barcode->setCaption(QStringLiteral("QL{serial:8}"));
        barcode->setPlaceholders(true);
    } else {
        // f takes 0 and 2, the NAME and ZIP entries of kFields; 8 + 22 * (f / 2) puts NAME at y 8
        // and ZIP at y 30, one 20-high label under the other.
        for (int f : {0, 2}) {
            auto label = std::make_unique<TZR_GuideLabel>();
            label->setFieldName(kFields[f]);
            label->setBounds(QRect(10, 8 + 22 * (f / 2), 220, 20));
            cell.addObject(std::move(label));
        }
        barcode->setFieldName(kFields[3]);
    }
    cell.addObject(std::move(barcode));
}

// Builds the whole job in memory: the four fields as text of width 60 in CSV order, then one row
// per record 1..count. Unlike the baseline program, this holds every record at once.
DataTable records(int count)
{
    DataTable table;
    for (const QString &f : kFields)
        table.fields << DataField{f, FieldType::Text, 60};
    for (int i = 1; i <= count; ++i) {
        QVariantList row;
        for (const QString &v : printbench::record(i))
            row << v;
        table.rows << row;
    }
    return table;
}

// Milliseconds of one run, or -1.
qint64 printMs(int count, bool placeholders, const QString &pdf)
{
    LabelDocument document;
    buildDesign(document, placeholders);
    // The table, the data lists and the composer are set up before the timer starts, so only
    // composer.print counts.
    const DataTable table = records(count);
    PrintDataList labelData(table, false);
    PrintDataList barcodeData(table, false);
    PrintComposer composer(document);
    composer.setLabelData(&labelData);
    composer.setBarcodeData(&barcodeData);
    composer.setReplicated(true);
    PdfSheetSink sink(pdf);
    QElapsedTimer timer;
    timer.start();
    // A failed print is reported on stderr and gives -1, which main turns into exit code 1.
    const Result<PrintSummary> summary = composer.print(sink);
    if (!summary.ok()) {
        QTextStream(stderr) << "failed: " << summary.error().message << '\n';
        return -1;
    }
    return timer.elapsed();
}

} // namespace

// "bench_print_placeholders [N]": N labels (10,000) of each design, the better of two runs each.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    QTextStream out(stdout);
    // A non-numeric argument makes toInt return 0, so no labels are printed.
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    // -1 means no run has finished yet; each later round keeps the smaller time.
    qint64 fields = -1, filled = -1;
    for (int round = 0; round < 2; ++round) {
        // Both designs write the same PDF path, each run overwriting the last, and they alternate
        // within a round.
        const qint64 f = printMs(count, false, pdf);
        const qint64 p = printMs(count, true, pdf);
        if (f < 0 || p < 0)
            return 1;
        fields = fields < 0 ? f : qMin(fields, f);
        filled = filled < 0 ? p : qMin(filled, p);
    }
    // qMax keeps the divisor at least 1 when the field label job measures 0 ms. Fields 500 ms and
    // placeholders 560 ms print 1.12 x.
    out << count << " labels: field labels " << fields << " ms, placeholders " << filled
        << " ms (" << QString::number(double(filled) / double(qMax<qint64>(1, fields)), 'f', 2)
        << " x)\n";
    // The tab-separated @figure line carries name, value, unit and the limit 1.2 times the field
    // label time; 500 ms gives 600.
    out << "@figure\tprint " << count << " labels with placeholders\t" << filled << "\tms\t"
        << 1.2 * double(fields) << '\n';
    return 0;
}
