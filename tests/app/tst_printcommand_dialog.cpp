// The print dialog's choices reaching the printer: cancelled prints nothing, offsets and copies
// kept per queue, ink beyond a label printer's area asked about, a tape's length for the job,
// "print all" offered only for a design without data, the printer's own setup, and a run stopped
// by the printer resumed at the sheet that failed.
#include "../core/PrintedPdf.h"
#include "PrintCommandFixture.h"

#include "document/DocumentRecords.h"
#include "objects/ObjectClasses.h"
#include "printing/PdfSheetSink.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QStandardPaths>

using namespace quill;
using namespace quilltest::printcommand;
using namespace printedpdf;

namespace {

// A printer that takes sheets into a PDF file and fails at one of them, as a jam would.
class JammingSink : public PdfSheetSink {
public:
    JammingSink(const QString &path, int jamAt) : PdfSheetSink(path), mJamAt(jamAt) { }
    Result<QPainter *> beginSheet() override
    {
        if (++mSheets == mJamAt)
            return Error(QStringLiteral("용지가 걸렸습니다."), QStringLiteral("Office"));
        return PdfSheetSink::beginSheet();
    }

private:
    int mJamAt;
    int mSheets = 0;
};

} // namespace

class TestPrintDialogChoices : public QObject, private PrintCommandFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { reset(); }
    void cancelledDialogPrintsNothing();
    void acceptedDialogPrintsWithOffsets();
    void inkBeyondTheLabelPrintersAreaIsAsked_data();
    void inkBeyondTheLabelPrintersAreaIsAsked();
    void tapeLabelsAsLongAsTheJobSays_data();
    void tapeLabelsAsLongAsTheJobSays();
    void replicatedDesignDisablesAllPrint_data();
    void replicatedDesignDisablesAllPrint();
    void printerSetupGoesToTheRun();
    void stoppedRunKeepsSheetsAndResumes();
};

void TestPrintDialogChoices::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void TestPrintDialogChoices::cancelledDialogPrintsNothing()
{
    const TZR_WorkLabel before = mDocument.workLabel();
    mAnswer = [](QDialog &dialog) {
        child<QDoubleSpinBox>(dialog, "LeftMargin")->setValue(5.0);
        child<QPushButton>(dialog, "Button3")->click();
    };
    command().PrintBtnClick();
    QCOMPARE(mDialogs, 1);
    QVERIFY(mRuns.isEmpty());
    QVERIFY(mMessages.isEmpty());
    QCOMPARE(mDocument.workLabel().leftMargin(), before.leftMargin());
    QVERIFY(!mSettings->contains(QStringLiteral("QuillLabel/LeftMargin")));
}

void TestPrintDialogChoices::acceptedDialogPrintsWithOffsets()
{
    QVERIFY(mDocument.addPage());
    mDocument.cell(2, 3)->addObject(textBox(QStringLiteral("PAGE2")));
    answerPrint(2.0, -1.0, 3);
    command().PrintBtnClick();
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(mRuns.size(), 1);
    const SinkRecord &run = mRuns.first();
    QCOMPARE(run.printer, QStringLiteral("Office"));
    QCOMPARE(run.sheets, 2); // per-cell design: one sheet per page
    QCOMPARE(run.job.copies, 3);
    QVERIFY(!run.job.landscape);
    QVERIFY(!run.settings);
    // The typed offsets as typed (nothing added unseen), kept for the queue they were typed for.
    QCOMPARE(mDocument.workLabel().leftMargin(), 2.0);
    QCOMPARE(mDocument.workLabel().topMargin(), -1.0);
    QCOMPARE(mSettings->value(QStringLiteral("PrintQueues/Office/LeftMargin")).toString(),
             QStringLiteral("2"));
}

void TestPrintDialogChoices::inkBeyondTheLabelPrintersAreaIsAsked_data()
{
    QTest::addColumn<bool>("labelPrinter");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("runs");
    QTest::newRow("office printer: not asked") << false << false << 1;
    QTest::newRow("label printer, declined: nothing sent") << true << false << 0;
    QTest::newRow("label printer, accepted: printed") << true << true << 1;
}

void TestPrintDialogChoices::inkBeyondTheLabelPrintersAreaIsAsked()
{
    QFETCH(bool, labelPrinter);
    QFETCH(bool, answer);
    QFETCH(int, runs);
    // The first cell's text box (at its top-left corner) lies in a 40 mm unprinted border.
    mServices.unprintableMargins = [labelPrinter](const QString &, double, double) {
        return labelPrinter ? std::optional<QMarginsF>(QMarginsF(40, 40, 40, 40)) : std::nullopt;
    };
    mConfirm = answer;
    answerPrint(0.0, 0.0);
    command().PrintBtnClick();
    QCOMPARE(mRuns.size(), runs);
    QCOMPARE(mQuestions.size(), labelPrinter ? 1 : 0);
    if (labelPrinter) {
        QVERIFY2(mQuestions[0].startsWith(QStringLiteral("다음 개체가 프린터의 인쇄 가능 영역을 "
                                                         "벗어나")),
                 qPrintable(mQuestions[0]));
        QVERIFY2(mQuestions[0].contains(QStringLiteral("1번 라벨의 1번째 개체(텍스트상자)")),
                 qPrintable(mQuestions[0]));
    }
}

void TestPrintDialogChoices::tapeLabelsAsLongAsTheJobSays_data()
{
    QTest::addColumn<double>("fixed");  // the document's own length, mm; 0: the stock's
    QTest::addColumn<int>("shown");     // the row 라벨 길이 opens on
    QTest::addColumn<int>("choice");    // 0 the stock's, 1 a length of its own
    QTest::addColumn<double>("typed");  // the length typed for choice 1
    QTest::addColumn<double>("printed"); // the page's length, mm
    QTest::addColumn<bool>("tapeProduct"); // the product is tape (else a die-cut roll)
    QTest::newRow("the tape's stock length") << 0.0 << 0 << 0 << 0.0 << 29.0 << true;
    QTest::newRow("a 40 mm label for this job") << 0.0 << 0 << 1 << 40.0 << 40.0 << true;
    QTest::newRow("the document's 50 mm, as it opens") << 50.0 << 1 << 1 << 50.0 << 50.0 << true;
    QTest::newRow("the document's 50 mm, the job back at the stock's") << 50.0 << 1 << 0 << 0.0
                                                                        << 29.0 << true;
    // Die-cut labels are as long as they are cut: no length is offered (shown -1)...
    QTest::newRow("a die-cut roll") << 0.0 << -1 << 0 << 0.0 << 29.0 << false;
    // ...unless the document states one of its own, which the dialog then shows.
    QTest::newRow("a die-cut roll's document with 50 mm") << 50.0 << 1 << 1 << 50.0 << 50.0 << false;
}

void TestPrintDialogChoices::tapeLabelsAsLongAsTheJobSays()
{
    QFETCH(double, fixed);
    QFETCH(int, shown);
    QFETCH(int, choice);
    QFETCH(double, typed);
    QFETCH(double, printed);
    QFETCH(bool, tapeProduct);
    // A 62 mm tape at its default length of 29 mm.
    TZR_LabelSize tape;
    tape.setRows(1);
    tape.setColumns(1);
    tape.setWidth(62.0 / 25.4);
    tape.setHeight(29.0 / 25.4);
    tape.setPageWidth(62.0 / 25.4);
    tape.setPageHeight(29.0 / 25.4);
    QVERIFY(mDocument.newDocument(tape));
    mDocument.currentCellPanel()->addObject(textBox(QStringLiteral("HELLO")));
    if (fixed > 0)
        mDocument.workLabel().setTapeLength(TapeLength::fixed(fixed));
    const TapeLength before = mDocument.workLabel().tapeLength();
    int opened = -1;
    mAnswer = [&](QDialog &dialog) {
        auto *group = child<QGroupBox>(dialog, "TapeLengthGroup");
        QVERIFY(group);
        QCOMPARE(group->isVisibleTo(&dialog), shown >= 0);
        if (shown < 0) {
            child<QPushButton>(dialog, "Button1")->click();
            return;
        }
        auto *mode = child<QComboBox>(dialog, "Cbo_TapeLength");
        opened = mode->currentIndex();
        QCOMPARE(mode->itemText(0), QStringLiteral("용지 길이 (29 mm)"));
        mode->setCurrentIndex(choice);
        if (choice == 1)
            child<QDoubleSpinBox>(dialog, "Spe_TapeLength")->setValue(typed);
        child<QPushButton>(dialog, "Button1")->click();
    };
    PrintCommand print = command();
    print.setTapeProduct([tapeProduct] { return tapeProduct; });
    print.PrintBtnClick();
    QCOMPARE(opened, shown);
    QCOMPARE(mRuns.size(), 1);
    QVERIFY2(qAbs(mRuns[0].job.pageHeight * 25.4 - printed) < 0.01,
             qPrintable(QString::number(mRuns[0].job.pageHeight * 25.4)));
    QVERIFY(qAbs(mRuns[0].job.pageWidth * 25.4 - 62.0) < 0.01);
    // The job's length was the job's: the document is as it was.
    QVERIFY(qAbs(mDocument.labelSize().pageHeight() * 25.4 - 29.0) < 0.01);
    QCOMPARE(mDocument.workLabel().tapeLength(), before);
}

void TestPrintDialogChoices::replicatedDesignDisablesAllPrint_data()
{
    QTest::addColumn<int>("design"); // 0 text only, 1 serial number, 2 field-bound label
    QTest::addColumn<bool>("allPrintEnabled");
    QTest::newRow("text box") << 0 << true;
    QTest::newRow("serial number") << 1 << false;
    QTest::newRow("field label") << 2 << false;
}

void TestPrintDialogChoices::replicatedDesignDisablesAllPrint()
{
    QFETCH(int, design);
    if (design == 1)
        mDocument.currentCellPanel()->addObject(serialNumber(1, 30, 1));
    else if (design == 2)
        mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    bool enabled = false;
    mAnswer = [&enabled](QDialog &dialog) {
        enabled = child<QCheckBox>(dialog, "Chk_AllPrint")->isEnabled();
        dialog.reject();
    };
    command().PrintBtnClick();
    QCOMPARE(mDialogs, 1);
    QTEST(enabled, "allPrintEnabled");
}

void TestPrintDialogChoices::printerSetupGoesToTheRun()
{
    PrinterSettings chosen;
    chosen.duplex = QPrinter::DuplexLongSide;
    chosen.colorMode = QPrinter::GrayScale;
    chosen.resolution = 300;
    chosen.paperSource = QPrinter::Manual;
    mSetupChoice = PrinterChoice {QStringLiteral("Laser"), chosen};
    mAnswer = [](QDialog &dialog) {
        child<QPushButton>(dialog, "Button4")->click(); // "속성": switches to Laser
        child<QPushButton>(dialog, "Button1")->click();
    };
    command().PrintBtnClick();
    QCOMPARE(mRuns.size(), 1);
    QCOMPARE(mRuns.at(0).printer, QStringLiteral("Laser"));
    QVERIFY(mRuns.at(0).settings);
    QVERIFY(*mRuns.at(0).settings == chosen);

    // The printer keeps them for later runs; another printer has its own defaults.
    answerPrint(0.0, 0.0);
    command().PrintBtnClick();
    QCOMPARE(mRuns.size(), 2);
    QCOMPARE(mRuns.at(1).printer, QStringLiteral("Laser"));
    QVERIFY(mRuns.at(1).settings && *mRuns.at(1).settings == chosen);
    PrinterGroup::setCurrentPrinterName(QStringLiteral("Office"));
    command().PrintBtnClick();
    QCOMPARE(mRuns.at(2).printer, QStringLiteral("Office"));
    QVERIFY(!mRuns.at(2).settings);
}

void TestPrintDialogChoices::stoppedRunKeepsSheetsAndResumes()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(csvList(100), QString()); // 5 sheets of 21
    const QString jammed = mDir.filePath(QStringLiteral("jammed.pdf"));
    const QString rest = mDir.filePath(QStringLiteral("rest.pdf"));
    int jamAt = 3;
    QString output = jammed;
    mServices.makeSink = [&](const QString &, const std::optional<PrinterSettings> &)
        -> std::unique_ptr<SheetSink> { return std::make_unique<JammingSink>(output, jamAt); };
    PrintCommand print = command();

    answerPrint(0.0, 0.0);
    print.PrintBtnClick();
    QCOMPARE(mMessages, QStringList {QStringLiteral(
                            "2장 인쇄, 3번째 장에서 중지: 용지가 걸렸습니다. (Office)")});
    // The two sheets composed before the jam reached the device.
    QCOMPARE(pdfPages(jammed), 2);
    QCOMPARE(recordCells(jammed, 2, mDocument.labelSize()).firstKey(), 22);
    QCOMPARE(recordCells(jammed, 2, mDocument.labelSize()).lastKey(), 42);

    // The next print dialog offers the sheet that failed, ticked.
    mMessages.clear();
    jamAt = 0;
    output = rest;
    bool offered = false;
    mAnswer = [&](QDialog &dialog) {
        auto *resume = child<QCheckBox>(dialog, "Chk_Resume");
        offered = resume && resume->isVisibleTo(&dialog) && resume->isChecked()
            && resume->text() == QStringLiteral("3번째 장부터 인쇄");
        child<QPushButton>(dialog, "Button1")->click();
    };
    print.PrintBtnClick();
    QVERIFY(offered);
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(pdfPages(rest), 3);
    const QMap<int, int> first = recordCells(rest, 1, mDocument.labelSize());
    QCOMPARE(first.firstKey(), 43);
    QCOMPARE(first.value(43), 1);
    QCOMPARE(recordCells(rest, 3, mDocument.labelSize()).lastKey(), 100);

    // A run that ended well offers nothing more.
    mAnswer = [&](QDialog &dialog) {
        auto *resume = child<QCheckBox>(dialog, "Chk_Resume");
        offered = resume && resume->isVisibleTo(&dialog);
        dialog.reject();
    };
    print.PrintBtnClick();
    QVERIFY(!offered);
}

QTEST_MAIN(TestPrintDialogChoices)
#include "tst_printcommand_dialog.moc"
