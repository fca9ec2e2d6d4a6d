// Dates, times and booleans of OpenDocument spreadsheets read from their stored values, in the
// spelling an Excel 2007+ workbook with the same value reads in: the .ods files are made here by
// odfpy (shown texts in a Korean locale's form, which must not leak through) and the .xlsx twins
// by openpyxl, both independent writers.
#include "datalists/DataListFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;

namespace {

// A fixed interpreter path. If it lacks the writer modules, the test is skipped rather than
// failed.
const QString Python = QStringLiteral("/usr/bin/python3");

// argv: the .ods path, the .xlsx path ("" for none), the cell as JSON [type, stored value,
// shown text, Python expression of the xlsx value or ""]. Row 1 names the fields.
const char WriteScript[] = R"(
import datetime, json, sys
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableRow, TableCell
from odf.text import P
kind, stored, shown, xlsx_value = json.loads(sys.argv[3])
doc = OpenDocumentSpreadsheet()
sheet = Table(name="일정")
def cell(row, attrs, text):
    c = TableCell(**attrs)
    c.addElement(P(text=text))
    row.addElement(c)
head = TableRow()
cell(head, {"valuetype": "string"}, "값")
cell(head, {"valuetype": "string"}, "비고")
sheet.addElement(head)
row = TableRow()
attrs = {"valuetype": kind}
attrs[{"date": "datevalue", "time": "timevalue", "boolean": "booleanvalue"}[kind]] = stored
cell(row, attrs, shown)
cell(row, {"valuetype": "string"}, "끝")
sheet.addElement(row)
doc.spreadsheet.addElement(sheet)
doc.save(sys.argv[1])
if sys.argv[2]:
    import openpyxl
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.append(["값", "비고"])
    ws.append([eval(xlsx_value), "끝"])
    if isinstance(ws["A2"].value, datetime.date) and not isinstance(ws["A2"].value, datetime.datetime):
        ws["A2"].number_format = "yyyy-mm-dd"
    wb.save(sys.argv[2])
)";

// Reads the first sheet and returns record 0's first cell text. On error it returns "(error) "
// plus the message, so QCOMPARE prints the cause. It also demands exactly one record whose second
// cell is the marker, to catch a header taken as data or shifted cells.
QString firstValue(const QString &path)
{
    auto read = readDataList(path);
    if (!read)
        return QStringLiteral("(error) ") + read.error().message;
    if (read.value().rowCount() != 1 || read.value().text(0, 1) != QStringLiteral("끝"))
        return QStringLiteral("(not one record)");
    return read.value().text(0, 0);
}

} // namespace

class TestDataListOdsDates : public QObject {
    Q_OBJECT
private slots:
    void storedValuesAsIsoText_data();
    void storedValuesAsIsoText();
};

// Each row gives the ODF value type, the stored attribute, the shown text, a Python expression for
// the xlsx twin and the expected text.
void TestDataListOdsDates::storedValuesAsIsoText_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("xlsxValue"); // empty: no workbook twin
    QTest::addColumn<QString>("expected");
    QTest::newRow("date") << QStringLiteral("date") << QStringLiteral("2024-03-05") << QStringLiteral("2024년 3월 5일") << QStringLiteral("datetime.date(2024, 3, 5)")
                          << QStringLiteral("2024-03-05");
    // A date with a time reads as date, one space, then time.
    QTest::newRow("date and time") << QStringLiteral("date") << QStringLiteral("2024-03-05T14:20:30") << QStringLiteral("24. 3. 5. 오후 2:20")
                                   << QStringLiteral("datetime.datetime(2024, 3, 5, 14, 20, 30)") << QStringLiteral("2024-03-05 14:20:30");
    // An explicit midnight time stays in the text as "00:00:00", while a date-only value gets no
    // time part.
    QTest::newRow("date at midnight") << QStringLiteral("date") << QStringLiteral("1999-12-31T00:00:00") << QStringLiteral("1999-12-31")
                                      << QStringLiteral("datetime.datetime(1999, 12, 31)") << QStringLiteral("1999-12-31 00:00:00");
    QTest::newRow("time of day") << QStringLiteral("time") << QStringLiteral("PT14H20M30S") << QStringLiteral("오후 2:20") << QStringLiteral("datetime.time(14, 20, 30)")
                                 << QStringLiteral("14:20:30");
    // 09:15:59.6 rounds to the nearest second, carrying into the minute to give 09:16:00.
    QTest::newRow("time rounded to the second") << QStringLiteral("time") << QStringLiteral("PT09H15M59.6S") << QStringLiteral("09:16") << QStringLiteral("")
                                                << QStringLiteral("09:16:00");
    // Hours past 24 are kept as 34, not wrapped into a day.
    QTest::newRow("duration past a day") << QStringLiteral("time") << QStringLiteral("PT34H05M00S") << QStringLiteral("34:05") << QStringLiteral("") << QStringLiteral("34:05:00");
    // P1DT2H is one day plus two hours, so 24 + 2 gives 26:00:00.
    QTest::newRow("duration in days") << QStringLiteral("time") << QStringLiteral("P1DT2H") << QStringLiteral("26:00") << QStringLiteral("") << QStringLiteral("26:00:00");
    // Booleans read as lower-case "true" or "false" whatever the shown text says.
    QTest::newRow("true") << QStringLiteral("boolean") << QStringLiteral("true") << QStringLiteral("참") << QStringLiteral("True") << QStringLiteral("true");
    QTest::newRow("false") << QStringLiteral("boolean") << QStringLiteral("false") << QStringLiteral("거짓") << QStringLiteral("False") << QStringLiteral("false");
    // A stored value that is none: the shown text, never an invented date.
    QTest::newRow("date value damaged") << QStringLiteral("date") << QStringLiteral("어제") << QStringLiteral("지난주") << QStringLiteral("") << QStringLiteral("지난주");
    QTest::newRow("time value damaged") << QStringLiteral("time") << QStringLiteral("10:20") << QStringLiteral("10시 20분") << QStringLiteral("") << QStringLiteral("10시 20분");
}

void TestDataListOdsDates::storedValuesAsIsoText()
{
    QFETCH(QString, type);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, xlsxValue);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString ods = dir.filePath(QStringLiteral("일정.ods"));
    const QString xlsx = xlsxValue.isEmpty() ? QString() : dir.filePath(QStringLiteral("일정.xlsx"));
    // The four cell values travel to the script as one compact JSON array in argv[3].
    const QJsonArray cell{type, stored, shown, xlsxValue};
    QProcess p;
    // With -c the script sees the .ods path, the .xlsx path (an empty string when there is no
    // twin) and the JSON, in that order.
    p.start(Python, {QStringLiteral("-c"), QString::fromUtf8(WriteScript), ods, xlsx,
                     QString::fromUtf8(QJsonDocument(cell).toJson(QJsonDocument::Compact))});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        // A missing Python module skips the row; any other failure of the writer fails it.
        if (p.readAllStandardError().contains("ModuleNotFoundError"))
            QSKIP("Debian's python3 with odfpy (python3-odf) and openpyxl is needed");
        QFAIL("the files could not be written");
    }
    // The .ods file and, where made, its xlsx twin must give the same text.
    QCOMPARE(firstValue(ods), expected);
    if (!xlsx.isEmpty())
        QCOMPARE(firstValue(xlsx), expected);
}

QTEST_GUILESS_MAIN(TestDataListOdsDates)
#include "tst_datalists_ods_dates.moc"
