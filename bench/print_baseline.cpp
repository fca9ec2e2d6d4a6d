// The least a program can do to print the print benchmark's sheets: the same texts and zint
// Code 128 symbols (bars and human-readable text) drawn with QPdfWriter and nothing else, the
// records read from the same CSV file as the composer's, one line at a time while printing (it
// holds one record, never the list: the lower bound of memory too).
// Usage: bench_print_baseline DATA.csv OUT.pdf (the file as print_records.h writes it)
// Prints the milliseconds it took and its peak memory in kilobytes. Without arguments: 10,000
// records through temporary files.
#include "print_records.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>

#include <zint.h>

namespace {

constexpr int Dpi = 600;

double mm(double v)
{
    return v / 25.4 * Dpi;
}

// The symbol as zint lays it out: its bars and its human-readable text below them.
void drawBarcode(QPainter &painter, const QString &data, const QRectF &box)
{
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray bytes = data.toUtf8();
    if (ZBarcode_Encode_and_Buffer_Vector(symbol, reinterpret_cast<const unsigned char *>(bytes.constData()),
                                          int(bytes.size()), 0) < ZINT_ERROR) {
        const zint_vector *v = symbol->vector;
        const double sx = box.width() / v->width;
        const double sy = box.height() / v->height;
        for (const zint_vector_rect *r = v->rectangles; r; r = r->next)
            painter.fillRect(QRectF(box.x() + r->x * sx, box.y() + r->y * sy, r->width * sx,
                                    r->height * sy),
                             Qt::black);
        for (const zint_vector_string *t = v->strings; t; t = t->next) {
            const QString text = QString::fromUtf8(reinterpret_cast<const char *>(t->text), t->length);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(qMax(1, int(t->fsize * sy)));
            const QFont previous = painter.font();
            painter.setFont(font);
            const double width = QFontMetricsF(font).horizontalAdvance(text);
            painter.drawText(QPointF(box.x() + t->x * sx - width / 2, box.y() + t->y * sy), text);
            painter.setFont(previous);
        }
    }
    ZBarcode_Delete(symbol);
}

// The values of one CSV line (quoted values may hold commas and doubled quotes).
QStringList splitCsvLine(QStringView line)
{
    QStringList values;
    QString value;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                value += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                value += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            values << value;
            value.clear();
        } else if (c != u'\r' && c != u'\n') {
            value += c;
        }
    }
    values << value;
    return values;
}

// Peak resident memory (VmHWM of /proc/self/status) in kilobytes, -1 when unknown.
long peakKb()
{
    long kb = -1;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::sscanf(line, "VmHWM: %ld", &kb) == 1)
                break;
        }
        std::fclose(status);
    }
    return kb;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 1 && argc != 3)
        return 2;
    QTemporaryDir dir;
    const QString data = argc == 3 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("records.csv"));
    const QString output = argc == 3 ? QString::fromLocal8Bit(argv[2])
                                     : dir.filePath(QStringLiteral("baseline.pdf"));
    if (argc == 1 && !printbench::writeCsv(data, 10000))
        return 1;
    QElapsedTimer timer;
    timer.start();
    QFile csv(data);
    if (!csv.open(QIODevice::ReadOnly))
        return 1;
    csv.readLine(); // the header
    QPdfWriter writer(output);
    writer.setResolution(Dpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    QFont font(QStringLiteral("NanumGothic"));
    font.setPixelSize(int(mm(3.5)));
    painter.setFont(font);
    const int cells = printbench::Columns * printbench::Rows;
    for (int i = 0; !csv.atEnd(); ++i) {
        const QStringList values = splitCsvLine(QString::fromUtf8(csv.readLine()));
        if (values.size() < 4)
            break;
        if (i > 0 && i % cells == 0)
            writer.newPage();
        const int cell = i % cells;
        const double x = mm(printbench::LeftMarginMm
                            + (cell % printbench::Columns) * (printbench::CellWidthMm + printbench::HorizSpaceMm));
        const double y = mm(printbench::TopMarginMm + (cell / printbench::Columns) * printbench::CellHeightMm);
        for (int f = 0; f < 3; ++f)
            painter.drawText(QPointF(x + mm(3), y + mm(6 + 6 * f)), values[f]);
        drawBarcode(painter, values[3], QRectF(x + mm(3), y + mm(22), mm(45), mm(13)));
    }
    painter.end();
    const qint64 ms = timer.elapsed();
    std::printf("%lld %ld\n", static_cast<long long>(ms), peakKb());
    return 0;
}
