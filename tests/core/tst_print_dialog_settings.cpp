// How the print dialogs' choices become the work label's print settings.
#include "document/ZR_WorkLabel.h"
#include "printing/PrintDialogSettings.h"

#include <QtTest>

using namespace quill;

// Each _data slot declares columns and adds rows, and QtTest runs the slot of the same name once
// per row, with QFETCH and QTEST reading that row's values by column name.
class TestPrintDialogSettings : public QObject {
    Q_OBJECT

private slots:
    void offsetsAsTyped_data();
    void offsetsAsTyped();
    void rangeSetsStartCellAndPartPrint_data();
    void rangeSetsStartCellAndPartPrint();
    void copiesAndCutLine_data();
    void copiesAndCutLine();
    void pageRangeUsesOffsetsAsTyped();
    void pageRangeSheets_data();
    void pageRangeSheets();
    void offsetTexts_data();
    void offsetTexts();
};

void TestPrintDialogSettings::offsetsAsTyped_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("printLeft");
    QTest::addColumn<double>("printTop");
    // Nothing is added unseen: a sheet printer's usual shift is its default offset in the
    // dialog (defaultPrintOffsets), a label printer's and a PDF's is none.
    QTest::newRow("zero") << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("sheet printer default") << 1.0 << 0.5 << 1.0 << 0.5;
    QTest::newRow("positive") << 2.5 << 1.2 << 2.5 << 1.2;
    QTest::newRow("negative") << -3.0 << -0.5 << -3.0 << -0.5;
}

// The default dialog leaves allPrint off, so applyTo returns false here, and both margins reach
// the label unchanged, negative values included.
void TestPrintDialogSettings::offsetsAsTyped()
{
    QFETCH(double, left);
    QFETCH(double, top);
    PrintDialogSettings dialog;
    dialog.leftMargin = left;
    dialog.topMargin = top;
    TZR_WorkLabel label;
    QVERIFY(!dialog.applyTo(label));
    QTEST(label.leftMargin(), "printLeft");
    QTEST(label.topMargin(), "printTop");
}

void TestPrintDialogSettings::rangeSetsStartCellAndPartPrint_data()
{
    QTest::addColumn<PrintDialogSettings::Range>("range");
    QTest::addColumn<int>("from"); // startCell for Start, partFrom for Part
    QTest::addColumn<int>("count"); // partCount
    QTest::addColumn<int>("fromLabel");
    QTest::addColumn<int>("labelCount");
    QTest::addColumn<bool>("partPrint");

    using R = PrintDialogSettings::Range;
    // The work label starts with start cell 9, part print on and 4 labels: "all" must undo it.
    QTest::newRow("all") << R::All << 7 << 3 << 1 << 4 << false;
    // A start cell keeps the label's count of 4 and leaves part print off, so only the first label
    // moves.
    QTest::newRow("start cell 12") << R::Start << 12 << 3 << 12 << 4 << false;
    QTest::newRow("part: 3 from 5") << R::Part << 5 << 3 << 5 << 3 << true;
    // Both 999999 values are clamped to 65535, so the start cell and the count each stay within 16
    // bits.
    QTest::newRow("part beyond a 16-bit cell number")
        << R::Part << 999999 << 999999 << 65535 << 65535 << true;
    // A start cell of 0 is raised to 1, the first cell.
    QTest::newRow("start below 1") << R::Start << 0 << 1 << 1 << 4 << false;
}

void TestPrintDialogSettings::rangeSetsStartCellAndPartPrint()
{
    QFETCH(PrintDialogSettings::Range, range);
    QFETCH(int, from);
    QFETCH(int, count);
    TZR_WorkLabel label;
    label.setFromLabel(9);
    label.setPartPrint(true);
    label.setLabelCount(4);

    PrintDialogSettings dialog;
    dialog.range = range;
    // The field for the range not chosen gets 2, which appears in no expected column, so a wrong
    // read would show up as a 2.
    dialog.startCell = range == PrintDialogSettings::Range::Start ? from : 2;
    dialog.partFrom = range == PrintDialogSettings::Range::Part ? from : 2;
    dialog.partCount = count;
    dialog.applyTo(label);
    QTEST(int(label.fromLabel()), "fromLabel");
    // startColumn is checked against the same fromLabel column, so the two must always be set
    // together.
    QTEST(int(label.startColumn()), "fromLabel");
    QTEST(int(label.labelCount()), "labelCount");
    QTEST(label.partPrint(), "partPrint");
}

void TestPrintDialogSettings::copiesAndCutLine_data()
{
    QTest::addColumn<bool>("labelSheets");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("labels");
    QTest::addColumn<bool>("cutLine");
    QTest::addColumn<bool>("allPrint");
    QTest::addColumn<int>("printSheet");
    QTest::newRow("paper sheets") << false << 3 << 7 << true << false << 3;
    QTest::newRow("label sheets") << true << 3 << 7 << false << true << 7;
    // With labelSheetCopies off, printSheet comes from paperSheets, and 250 is cut to 99. With it
    // on, as in the row above, printSheet takes labelSheets, which is 7.
    QTest::newRow("copies capped at 99") << false << 250 << 1 << false << false << 99;
}

void TestPrintDialogSettings::copiesAndCutLine()
{
    PrintDialogSettings dialog;
    QFETCH(bool, labelSheets);
    QFETCH(bool, cutLine);
    QFETCH(bool, allPrint);
    dialog.labelSheetCopies = labelSheets;
    QFETCH(int, paper);
    QFETCH(int, labels);
    dialog.paperSheets = paper;
    dialog.labelSheets = labels;
    dialog.cutLine = cutLine;
    dialog.allPrint = allPrint;
    TZR_WorkLabel label;
    // applyTo returns the dialog's allPrint flag, true only in the label-sheets row.
    QCOMPARE(dialog.applyTo(label), allPrint);
    QCOMPARE(label.printLabelPaper(), labelSheets);
    QCOMPARE(label.cutLine(), cutLine);
    QTEST(int(label.printSheet()), "printSheet");
}

void TestPrintDialogSettings::pageRangeUsesOffsetsAsTyped()
{
    PageRangeSettings range;
    range.option = PageRangeSettings::OnePage;
    range.onlyPage = 2;
    TZR_WorkLabel label;
    label.setLeftMargin(9.0);
    label.setTopMargin(9.0);
    // Sheet 2 of 3 is chosen, and the label's 9.0 margins become 0.0: the range writes its own
    // offsets, which are left untyped here, over the label's.
    const SheetRange sheets = range.applyTo(label, 3);
    QCOMPARE(sheets.first, 2);
    QCOMPARE(sheets.last, 2);
    QCOMPARE(label.leftMargin(), 0.0);
    QCOMPARE(label.topMargin(), 0.0);
    QCOMPARE(label.printStartPage(), quint16(2));
    QCOMPARE(label.printEndPage(), quint16(2));

    // A backwards range changes nothing.
    range.option = PageRangeSettings::PageRange;
    range.fromPage = 3;
    range.toPage = 2;
    range.leftMargin = 4.0;
    // From 3 to 2 yields an empty range. The label keeps margin 0.0 and start page 2 even though
    // the range now holds a left offset of 4.0.
    QVERIFY(range.applyTo(label, 3).isEmpty());
    QCOMPARE(label.leftMargin(), 0.0);
    QCOMPARE(label.printStartPage(), quint16(2));
}

void TestPrintDialogSettings::pageRangeSheets_data()
{
    // The option numbers 0, 1 and 2 are the all, one-page and range choices, as the row names
    // show.
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last"); // last < first: nothing to print

    // Printing all sheets ignores both page fields, so the 9s have no effect and the range is 1 to
    // 4.
    QTest::newRow("all of 4") << 0 << 9 << 9 << 4 << 1 << 4;
    QTest::newRow("one page") << 1 << 3 << 9 << 4 << 3 << 3;
    QTest::newRow("range") << 2 << 2 << 3 << 4 << 2 << 3;
    QTest::newRow("backwards range") << 2 << 3 << 2 << 4 << 1 << 0;
    // The end is cut to pageCount: 3 to 9 of 4 sheets prints 3 to 4.
    QTest::newRow("range cut at the last sheet") << 2 << 3 << 9 << 4 << 3 << 4;
    // Page 6 of 4 gives first 6 and last 4, which is empty, like range 5 to 9 below.
    QTest::newRow("one page past the last") << 1 << 6 << 0 << 4 << 6 << 4;
    QTest::newRow("range past the last") << 2 << 5 << 9 << 4 << 5 << 4;
}

void TestPrintDialogSettings::pageRangeSheets()
{
    QFETCH(int, option);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, pageCount);
    PageRangeSettings range;
    range.option = option;
    // Column a fills both onlyPage and fromPage, so one row layout serves the one-page and range
    // options alike.
    range.onlyPage = a;
    range.fromPage = a;
    range.toPage = b;
    const SheetRange sheets = range.sheets(pageCount);
    QFETCH(int, first);
    QFETCH(int, last);
    // Rows whose last is below their first only have to be empty; their two numbers are never
    // compared.
    if (last < first) {
        QVERIFY(sheets.isEmpty());
        return;
    }
    QCOMPARE(sheets.first, first);
    QCOMPARE(sheets.last, last);
}

void TestPrintDialogSettings::offsetTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("stored");
    // Empty text counts as valid and reads as 0, which is stored as "0".
    QTest::newRow("empty") << QString() << 0.0 << true << QStringLiteral("0");
    QTest::newRow("decimal") << QStringLiteral("1.5") << 1.5 << true << QStringLiteral("1.5");
    QTest::newRow("negative") << QStringLiteral("-2.25") << -2.25 << true
                              << QStringLiteral("-2.25");
    // A decimal comma is accepted, and the stored text always uses a point.
    QTest::newRow("decimal comma") << QStringLiteral("0,7") << 0.7 << true << QStringLiteral("0.7");
    QTest::newRow("whole") << QStringLiteral("12") << 12.0 << true << QStringLiteral("12");
    QTest::newRow("not a number") << QStringLiteral("abc") << 0.0 << false << QStringLiteral("0");
    // 1e400 overflows a double, so it is rejected like "abc", giving 0 and ok false.
    QTest::newRow("infinite") << QStringLiteral("1e400") << 0.0 << false << QStringLiteral("0");
}

void TestPrintDialogSettings::offsetTexts()
{
    QFETCH(QString, text);
    bool ok = false;
    // ok starts false, so the valid column only passes when printOffsetFromText sets it itself.
    const double value = printOffsetFromText(text, &ok);
    QTEST(value, "value");
    QTEST(ok, "valid");
    // The stored text drops a whole number's decimals, so 12.0 becomes "12".
    QTEST(printOffsetText(value), "stored");
}

// The test is run without a GUI application, and the moc include after this line is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPrintDialogSettings)
#include "tst_print_dialog_settings.moc"
