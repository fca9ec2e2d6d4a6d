// The records both print benchmarks draw: name, address, postal code and a Code 128 value;
// about a third of the names and addresses are Korean. Both programs read them from the same
// CSV file (UTF-8 with BOM, a header line NAME,ADDR,ZIP,CODE), as a real print job would.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace printbench {

constexpr int Columns = 3;
constexpr int Rows = 7;
constexpr double CellWidthMm = 63.5;
constexpr double CellHeightMm = 38.1;
constexpr double LeftMarginMm = 7.2;
constexpr double TopMarginMm = 15.1;
constexpr double HorizSpaceMm = 2.5;

// Field values of record i: name, address, postal code, barcode data.
inline QStringList record(int i)
{
    const bool korean = i % 3 == 0;
    const QString name = korean ? QStringLiteral("김민준 %1").arg(i) : QStringLiteral("John Smith %1").arg(i);
    const QString address = korean ? QStringLiteral("서울특별시 강남구 테헤란로 %1길").arg(i % 400)
                                   : QStringLiteral("%1 Harbour Street, Springfield").arg(i % 400);
    const QString postal = QStringLiteral("%1").arg(10000 + i % 90000, 5, 10, QLatin1Char('0'));
    const QString code = QStringLiteral("QL%1").arg(i, 8, 10, QLatin1Char('0'));
    return {name, address, postal, code};
}

// The CSV value: quoted when it holds a comma or a quote.
inline QString csvValue(QString v)
{
    if (!v.contains(u',') && !v.contains(u'"'))
        return v;
    v.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + v + u'"';
}

// Writes records 1..count to path, a line at a time (the writer holds no more than a line).
inline bool writeCsv(const QString &path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("\xEF\xBB\xBFNAME,ADDR,ZIP,CODE\r\n");
    for (int i = 1; i <= count; ++i) {
        QStringList values = record(i);
        for (QString &v : values)
            v = csvValue(v);
        if (file.write((values.join(u',') + QStringLiteral("\r\n")).toUtf8()) < 0)
            return false;
    }
    return file.flush();
}

} // namespace printbench
