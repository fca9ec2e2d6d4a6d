// The main window's print command writing PDF files: with no printer the dialog prints to a
// file (the labels from the start cell, copies, cut lines), the file opened or not on the
// answer, unwritable folders refused, the command line printing the same layout, and the real
// services on a machine without printers.
#include "ModalAnswer.h"
#include "../core/PrintedPdf.h"
#include "PrintCommandFixture.h"

#include "document/DocumentFile.h"
#include "document/DocumentRecords.h"
#include "objects/ObjectClasses.h"
#include "printing/PdfTarget.h"

#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace quill;
using namespace quilltest::printcommand;
using namespace printedpdf;

namespace {

// Whether a PDF page shows blue ink (the cut marks).
bool hasBlueInk(const QString &pdf, int page)
{
    QTemporaryDir dir;
    const QString n = QString::number(page);
    const QString base = dir.filePath(QStringLiteral("page"));
    // pdftoppm renders only the page chosen by -f and -l, at 50 dpi, and -singlefile makes it
    // write base + ".png" with no page-number suffix. The temporary folder and the picture are
    // removed when the function returns.
    toolOutput(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                pdf, base});
    // If the tool failed and wrote no picture, the image is null with zero height, so neither loop
    // runs and the answer is false.
    const QImage image(base + QStringLiteral(".png"));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as blue only if its blue channel is above 150 and beats both red and
            // green by more than 80. Black, white and greys have near-equal channels and never
            // pass. For example, (0, 0, 255) passes, but (128, 128, 200) fails because 200 is not
            // above 208.
            if (c.blue() > 150 && c.blue() > c.red() + 80 && c.blue() > c.green() + 80)
                return true;
        }
    return false;
}

} // namespace

class TestPrintCommand : public QObject, private PrintCommandFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls init() before each test function and before each of its data rows, so reset()
    // runs ahead of every case.
    void init() { reset(); }
    void noPrinterPrintsToPdf_data();
    void noPrinterPrintsToPdf();
    void writtenPdfOpensOnYes_data();
    void writtenPdfOpensOnYes();
    void unwritablePdfIsRefused_data();
    void unwritablePdfIsRefused();
    void cliPrintsTheDialogsLayout();
    void realServicesWithoutPrinter();
};

void TestPrintCommand::initTestCase()
{
    // This runs once for the whole test case, before the first test function, rather than once per
    // row.
    registerDocumentClasses();
    registerObjectClasses();
}

void TestPrintCommand::noPrinterPrintsToPdf_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("cutLines");
    // Both rows print the same 30 labels from cell 5, which the dialog answer chooses; only the
    // copy count and cut lines differ.
    QTest::newRow("30 labels from cell 5") << 1 << false;
    QTest::newRow("two copies with cut lines") << 2 << true;
}

void TestPrintCommand::noPrinterPrintsToPdf()
{
    QFETCH(int, copies);
    QFETCH(bool, cutLines);
    // The page, word and colour checks below run the poppler tools, so the test is skipped without
    // them.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo, pdftoppm) are not installed");
    // With the printer list emptied, the dialog has no printer to offer and prints to a file
    // instead.
    mPrinters.clear();
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(csvList(50), QString());
    // The copy count is part of the file name, so the two rows write separate files in the same
    // folder.
    const QString pdf = mDir.filePath(QStringLiteral("nopr%1.pdf").arg(copies));
    QString proposed;
    answerPdf(pdf, copies, cutLines);
    // The answer set by answerPdf is kept in a copy before mAnswer is replaced. The wrapper reads
    // the file name the dialog proposed before that answer types the test's own path over it.
    // Calling mAnswer from inside the wrapper would call the wrapper itself.
    const auto answer = mAnswer;
    mAnswer = [&proposed, answer](QDialog &dialog) {
        proposed = child<QLineEdit>(dialog, "PdfFileEdit")->text();
        answer(dialog);
    };
    QList<bool> autoSave;
    PrintCommand print = command();
    // Each time the auto-save switch changes, its new state is recorded. The {false, true} below
    // means it was turned off for the print and turned back on afterwards.
    print.setAutoSaveHook([&autoSave](bool on) { autoSave << on; });
    print.PrintBtnClick();

    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(mDialogs, 1);
    QVERIFY(mRuns.isEmpty()); // no printer involved
    // The order matters: auto-save is first switched off, then switched back on.
    QCOMPARE(autoSave, (QList<bool> {false, true}));
    // An unsaved document proposes 라벨.pdf in the documents folder.
    QCOMPARE(proposed, QDir::toNativeSeparators(proposedPdfPath(QString(), documentsFolder())));
    // Where it is, and whether to open it (no: not opened).
    QCOMPARE(mQuestions, QStringList {pdfWrittenQuestion(pdf)});
    QVERIFY(mOpened.isEmpty());

    // 30 records from cell 5 on sheets of 21: 17 on sheet 1, 13 on sheet 2; every sheet as
    // many times as the copies.
    QCOMPARE(pdfPages(pdf), 2 * copies);
    const TZR_LabelSize &sheet = mDocument.labelSize();
    // The map's keys are record numbers and its values are cells. Record 1 sits in cell 5 and
    // record 17 in cell 21, since 21 - 5 + 1 = 17 cells are left on the first sheet.
    const QMap<int, int> first = recordCells(pdf, 1, sheet);
    QCOMPARE(first.size(), 17);
    QCOMPARE(first.value(1), 5); // cells 1 to 4 stay empty
    QCOMPARE(first.value(17), 21);
    // Copies of one sheet come together, so the second sheet starts on page 1 + copies. With two
    // copies, pages 1 and 2 are sheet 1 and page 3 is sheet 2.
    const QMap<int, int> second = recordCells(pdf, 1 + copies, sheet);
    QCOMPARE(second.firstKey(), 18);
    QCOMPARE(second.lastKey(), 30);
    QCOMPARE(second.value(18), 1);
    // Only the first page is checked: it shows blue marks only in the row that asked for cut
    // lines.
    QCOMPARE(hasBlueInk(pdf, 1), cutLines);
}

void TestPrintCommand::writtenPdfOpensOnYes_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::newRow("viewer installed") << true;
    QTest::newRow("no viewer") << false;
}

// Yes opens the file; with no program to open it the user is told so and where the file is.
void TestPrintCommand::writtenPdfOpensOnYes()
{
    QFETCH(bool, viewer);
    // Whether opening the written file succeeds depends on this value.
    mViewerInstalled = viewer;
    mPrinters.clear();
    const QString pdf = mDir.filePath(QStringLiteral("open.pdf"));
    answerPdf(pdf, 1, false);
    // The question asked after writing is answered yes, so an attempt to open the file is expected
    // in both rows.
    mConfirm = true;
    command().PrintBtnClick();
    QCOMPARE(mOpened, QStringList {pdf});
    if (viewer) {
        QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
        return;
    }
    // Without a viewer, the single message must name the failure and the file's native path. The
    // file itself must still have been written, not removed.
    QCOMPARE(mMessages.size(), 1);
    QVERIFY2(mMessages.first().contains(QStringLiteral("열지 못했습니다"))
                 && mMessages.first().contains(QDir::toNativeSeparators(pdf)),
             qPrintable(mMessages.first()));
    QVERIFY(QFileInfo(pdf).size() > 0);
}

void TestPrintCommand::unwritablePdfIsRefused_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing") << QStringLiteral("missing/out.pdf")
                                    << QStringLiteral("폴더가 없습니다");
    QTest::newRow("folder is a file") << QStringLiteral("file.txt/out.pdf")
                                      << QStringLiteral("폴더가 아닙니다");
}

void TestPrintCommand::unwritablePdfIsRefused()
{
    QFETCH(QString, relative);
    QFETCH(QString, reason);
    // The test uses its own temporary folder, not mDir, so the final listing sees only what this
    // test made.
    QTemporaryDir folder;
    // The empty file.txt is created in both rows. In the second row it is the parent that is not a
    // folder.
    QFile file(folder.filePath(QStringLiteral("file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString pdf = folder.filePath(relative);
    mPrinters.clear();
    int clicks = 0;
    // The answer types the bad path and presses Button1. The dialog must still hold its rejected
    // result, which is QDialog's default before it is done, and Button3 then closes it. clicks
    // proves the answer ran exactly once, so the dialog was not reopened.
    mAnswer = [&](QDialog &dialog) {
        child<QLineEdit>(dialog, "PdfFileEdit")->setText(pdf);
        child<QPushButton>(dialog, "Button1")->click();
        ++clicks;
        // Refused: the dialog stays open for another name.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        child<QPushButton>(dialog, "Button3")->click();
    };
    command().PrintBtnClick();
    QCOMPARE(clicks, 1);
    QCOMPARE(mMessages.size(), 1);
    QVERIFY2(mMessages.first().contains(pdf), qPrintable(mMessages.first()));
    QVERIFY2(mMessages.first().contains(reason), qPrintable(mMessages.first()));
    // Nothing was written, so no question about opening the file is asked.
    QVERIFY(mQuestions.isEmpty());
    // Nothing was written anywhere in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList {QStringLiteral("file.txt")});
}

void TestPrintCommand::cliPrintsTheDialogsLayout()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    mPrinters.clear();
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(csvList(50), QString());
    // The design and its 50 records are saved so the separate command-line process can load
    // exactly the same document.
    const QString document = mDir.filePath(QStringLiteral("same.qbl"));
    QVERIFY(writeDocument(mDocument, document));

    const QString fromDialog = mDir.filePath(QStringLiteral("dialog.pdf"));
    // Two copies and cut lines match --copies 2 and --cut-lines below. The start cell 5 and the 30
    // labels chosen by answerPdf match --start and --count.
    answerPdf(fromDialog, 2, true);
    command().PrintBtnClick();
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));

    // The same options on the command line (offsets given: the dialog's were 0).
    const QString fromCli = mDir.filePath(QStringLiteral("cli.pdf"));
    QProcess cli;
    cli.start(TestPaths::cliPath(),
              {QStringLiteral("print"), document, QStringLiteral("--start"), QStringLiteral("5"),
               QStringLiteral("--count"), QStringLiteral("30"), QStringLiteral("--copies"),
               QStringLiteral("2"), QStringLiteral("--cut-lines"), QStringLiteral("--offset-left"),
               QStringLiteral("0"), QStringLiteral("--offset-top"), QStringLiteral("0"),
               QStringLiteral("--pdf"), fromCli});
    // The process gets up to 60 s. A timeout or a non-zero exit fails the test, and the tool's
    // error output is shown.
    QVERIFY(cli.waitForFinished(60000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());

    // Every word at the same place on every page.
    const auto layout = [](const QString &pdf) {
        // pdftotext -bbox writes each word with its box to standard output ("-"). Only the part
        // from <doc> on is kept, so the head before it plays no part in the comparison.
        QString words = toolOutput(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        return words.mid(words.indexOf(QStringLiteral("<doc>")));
    };
    // Four pages come from two sheets times two copies.
    QCOMPARE(pdfPages(fromCli), 4);
    QCOMPARE(layout(fromCli), layout(fromDialog));
    // Page 3 is the first copy of the second sheet, so it too must carry cut marks.
    QCOMPARE(hasBlueInk(fromCli, 3), true);
}

void TestPrintCommand::realServicesWithoutPrinter()
{
    // The test needs a machine with no printer, so that the real dialog opens on PDF output.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a CUPS printer is installed here");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(csvList(50), QString());
    const QString pdf = mDir.filePath(QStringLiteral("real.pdf"));
    // Any leftover file of this name is removed first, so the page and cell checks read only what
    // this run wrote.
    QFile::remove(pdf);
    QString question;
    QString seen;
    bool pdfChosen = false;
    quilltest::whenModalAppears([&](QWidget *modal) {
        auto *dialog = qobject_cast<TPrintFrm *>(modal);
        // Any other modal window is closed and its class name kept; a non-empty seen fails the
        // test below.
        if (!dialog) {
            seen = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
            return;
        }
        pdfChosen = dialog->printsToPdf();
        // These choose a partial run of 30 labels from cell 5, the same layout as the first test:
        // 17 labels, then 13.
        child<QRadioButton>(*dialog, "Rdo_Part")->click();
        child<QSpinBox>(*dialog, "Spe_From")->setValue(5);
        child<QSpinBox>(*dialog, "Spe_Sheet")->setValue(30);
        child<QLineEdit>(*dialog, "PdfFileEdit")->setText(pdf);
        // The question after writing comes next; Escape answers it No.
        quilltest::whenModalAppears([&question](QWidget *box) {
            if (auto *message = qobject_cast<QMessageBox *>(box)) {
                question = message->text();
                QCOMPARE(message->defaultButton(), message->button(QMessageBox::No));
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // The handler for the question is installed before Return is pressed, because the question
        // appears inside the modal run that this key starts. It records the text, checks that No
        // is the default, and Escape then answers No.
        QTest::keyClick(child<QLineEdit>(*dialog, "PdfFileEdit"), Qt::Key_Return);
    });
    // The system services are used here in place of the fixture's fakes, so the real dialog, file
    // writing and question appear.
    PrintCommand(mDocument, mCaptions, *mSettings, PrintServices::system(), nullptr)
        .PrintBtnClick();
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    QVERIFY(pdfChosen);
    QCOMPARE(question, pdfWrittenQuestion(pdf));
    // One copy of two sheets gives two pages.
    QCOMPARE(pdfPages(pdf), 2);
    const QMap<int, int> first = recordCells(pdf, 1, mDocument.labelSize());
    QCOMPARE(first.size(), 17);
    QCOMPARE(first.value(1), 5);
}

QTEST_MAIN(TestPrintCommand)
#include "tst_printcommand.moc"
