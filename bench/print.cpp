// Times the print composer on 10,000 and 100,000 records of a 21-up A4 product (three field labels and a
// Code 128 barcode per label) to PDF, against a program that draws the same texts and symbols
// with QPdfWriter alone (bench_print_baseline, run beside this one), and watches memory. Both
// read the records from the same CSV file: the composer through the print job's data lists
// (one list for labels and barcodes, read from the file a block of records at a time), the
// baseline a line at a time.
#include "print_design.h"

#include "document/LabelDocument.h"
#include "objects/FontSubstitution.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintComposer.h"
#include "printing/PrintDataList.h"
#include "printing/PrintJob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quill;

namespace {

using printbench::kFields;

void buildDesign(LabelDocument &document)
{
    LabelCell &cell = printbench::newProductDocument(document);
    for (int f = 0; f < 3; ++f) {
        auto label = std::make_unique<TZR_GuideLabel>();
        label->setFieldName(kFields[f]);
        label->setBounds(QRect(10, 8 + 22 * f, 220, 20));
        cell.addObject(std::move(label));
    }
    auto barcode = std::make_unique<TZR_Barcode>();
    barcode->setCodeType(TZR_Barcode::Code128);
    barcode->setFieldName(kFields[3]);
    barcode->setBounds(QRect(10, 80, 170, 50));
    cell.addObject(std::move(barcode));
}

// Kilobytes of /proc/self/status's key (VmRSS, VmHWM).
long statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// One composer run of the records in the CSV file data: prints "<ms> <peak KB> <KB before
// reading the list> <sheets> <PDF KB>", or nothing. The time counts reading the list, as the
// baseline's does.
bool printRecords(const QString &data, const QString &pdf, QTextStream &out)
{
    LabelDocument document;
    buildDesign(document);
    const long before = statusKb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    // Two lists, as the editor has: each moves one record per label. Named alike, the second
    // shares the first one's records (what the print commands open).
    Result<PrintDataList> labelData = openPrintDataList({}, data, {});
    if (!labelData) {
        QTextStream(stderr) << "failed: " << labelData.error().message << '\n';
        return false;
    }
    Result<PrintDataList> barcodeData = openSecondDataList(labelData.value(), {data, {}}, {}, data, {});
    if (!barcodeData)
        return false;
    PrintComposer composer(document);
    composer.setLabelData(&labelData.value());
    composer.setBarcodeData(&barcodeData.value());
    composer.setReplicated(true);
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = composer.print(sink);
    const qint64 ms = timer.elapsed();
    if (!summary.ok()) {
        QTextStream(stderr) << "failed: " << summary.error().message << '\n';
        return false;
    }
    out << ms << ' ' << statusKb("VmHWM") << ' ' << before << ' ' << summary.value().sheets << ' '
        << QFileInfo(pdf).size() / 1024 << '\n';
    return true;
}

// Runs program with arguments and returns the numbers of its last output line.
QList<qint64> runNumbers(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, arguments);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    QList<qint64> numbers;
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    for (const QByteArray &word : lines.last().simplified().split(' '))
        numbers << word.toLongLong();
    return numbers;
}

QString thousands(int n)
{
    return QLocale(QLocale::English).toString(n);
}

// A line bench/run gathers into its table: figure, value, unit, lower bound (may be empty).
void figure(QTextStream &out, const QString &name, double value, const QString &unit,
            double bound)
{
    out << "@figure\t" << name << '\t' << value << '\t' << unit << '\t';
    if (bound > 0)
        out << bound;
    out << '\n';
}

} // namespace

// "bench_print DATA.csv OUT.pdf": one run of the records in DATA.csv (what the table's figures
// run); "bench_print N OUT.pdf": the same on N records written first to a temporary file (what a
// profiler should run). "bench_print [N...]": each count (10,000 and 100,000 when none is given)
// in a process of its own, composer and bare baseline, so that each peak memory is its own;
// with more than one count, the growth of peak memory per 1,000 labels of each.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    QTemporaryDir dir;
    if (args.size() == 2 && args.at(1).endsWith(QStringLiteral(".pdf"))) {
        installFontSubstitutions();
        QString data = args.at(0);
        if (!data.endsWith(QStringLiteral(".csv"))) {
            data = dir.filePath(QStringLiteral("records.csv"));
            if (!printbench::writeCsv(data, args.at(0).toInt()))
                return 1;
        }
        return printRecords(data, args.at(1), out) ? 0 : 1;
    }
    QList<int> counts;
    for (const QString &a : args)
        counts << a.toInt();
    if (counts.isEmpty())
        counts = {10000, 100000};
    const QString self = QCoreApplication::applicationFilePath();
    const QString baseline = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_print_baseline");
    int failed = 0;
    struct Peak {
        int count;
        qint64 composerKb, baselineKb;
    };
    QList<Peak> peaks;
    for (int count : counts) {
        const QString n = QString::number(count);
        const QString data = dir.filePath(QStringLiteral("records-%1.csv").arg(n));
        if (!printbench::writeCsv(data, count)) {
            out << "could not write " << data << '\n';
            ++failed;
            continue;
        }
        // composer: ms, peak KB, KB before printing, sheets, PDF KB; baseline: ms, peak KB.
        const QList<qint64> c = runNumbers(self, {data, dir.filePath(QStringLiteral("composer.pdf"))});
        const QList<qint64> b = runNumbers(baseline, {data, dir.filePath(QStringLiteral("baseline.pdf"))});
        QFile::remove(data);
        if (c.size() < 5 || b.size() < 2) {
            out << "print of " << count << " records did not run\n";
            ++failed;
            continue;
        }
        peaks.append({count, c[1], b[1]});
        out << QStringLiteral("%1 records: composer %2 ms, %3 sheets, %4 KB PDF, %5 MB before "
                              "printing, peak %6 MB; baseline %7 ms, peak %8 MB\n")
                   .arg(thousands(count))
                   .arg(c[0])
                   .arg(c[3])
                   .arg(c[4])
                   .arg(c[2] / 1024)
                   .arg(c[1] / 1024)
                   .arg(b[0])
                   .arg(b[1] / 1024);
        figure(out, QStringLiteral("print %1 labels").arg(thousands(count)), double(c[0]),
               QStringLiteral("ms"), double(b[0]));
        figure(out, QStringLiteral("print %1 labels, peak memory").arg(thousands(count)),
               double(c[1] / 1024), QStringLiteral("MB"), double(b[1] / 1024));
        out.flush();
    }
    if (peaks.size() >= 2) {
        // Peak memory growth from the smallest to the largest count.
        const Peak &lo = peaks.first();
        const Peak &hi = peaks.last();
        const double per = 1000.0 / (hi.count - lo.count);
        const double composer = (hi.composerKb - lo.composerKb) * per;
        const double bare = (hi.baselineKb - lo.baselineKb) * per;
        out << QStringLiteral("peak memory growth %1 to %2 labels: composer %3 KB, baseline %4 KB "
                              "per 1,000 labels\n")
                   .arg(thousands(lo.count), thousands(hi.count))
                   .arg(composer, 0, 'f', 1)
                   .arg(bare, 0, 'f', 1);
        figure(out, QStringLiteral("peak memory per 1,000 labels"), composer, QStringLiteral("KB"), bare);
    }
    return failed == 0 ? 0 : 1;
}
