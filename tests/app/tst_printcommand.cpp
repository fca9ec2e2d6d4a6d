// The main window's print and preview commands.
#include "print/LabelPreviewForm.h"
#include "print/PrintCommand.h"
#include "print/PrintFrm.h"
#include "print/PrinterGroup.h"
#include "../core/PrintedPdf.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"

#include "datalists/DataListFile.h"
#include "document/DocumentFile.h"
#include "document/DocumentRecords.h"
#include "document/LabelDocument.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"
#include "printing/PdfSheetSink.h"
#include "printing/PdfTarget.h"
#include "printing/PrintJob.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include "shell/BuildPaths.h"
#include "TestPaths.h"

using namespace quill;
using quilltest::sampleSheet;
using namespace printedpdf;

namespace {

// What one print run sent to the device.
struct SinkRecord {
    QString printer;
    std::optional<PrinterSettings> settings;
    SheetJob job;
    int sheets = 0;
};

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

std::unique_ptr<TZR_TextEdit> textBox(const QString &text)
{
    auto box = std::make_unique<TZR_TextEdit>();
    box->setFontName(QStringLiteral("DejaVu Sans"));
    box->setWwfMemo({text});
    box->setBounds(QRect(10, 10, 150, 24));
    return box;
}

std::unique_ptr<TZR_GuideLabel> fieldLabel(const QString &field)
{
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFontName(QStringLiteral("DejaVu Sans"));
    label->setFieldName(field);
    label->setBounds(QRect(10, 40, 150, 20));
    return label;
}

std::unique_ptr<TZR_SerialNumber> serialNumber(int start, int end, int step)
{
    auto serial = std::make_unique<TZR_SerialNumber>();
    serial->setFontName(QStringLiteral("DejaVu Sans"));
    serial->setStartNum(start);
    serial->setImsiSerialNum(start);
    serial->setEndNum(end);
    serial->setIncNum(step);
    serial->setBounds(QRect(10, 10, 120, 20));
    return serial;
}


// Whether a PDF page shows blue ink (the cut marks).
bool hasBlueInk(const QString &pdf, int page)
{
    QTemporaryDir dir;
    const QString n = QString::number(page);
    const QString base = dir.filePath(QStringLiteral("page"));
    toolOutput(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                pdf, base});
    const QImage image(base + QStringLiteral(".png"));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.blue() > c.red() + 80 && c.blue() > c.green() + 80)
                return true;
        }
    return false;
}

template<typename T> T *child(QDialog &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no control %s", name);
    return widget;
}

} // namespace

class TestPrintCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void noPrinterPrintsToPdf_data();
    void noPrinterPrintsToPdf();
    void writtenPdfOpensOnYes_data();
    void writtenPdfOpensOnYes();
    void unwritablePdfIsRefused_data();
    void unwritablePdfIsRefused();
    void cliPrintsTheDialogsLayout();
    void realServicesWithoutPrinter();
    void cancelledDialogPrintsNothing();
    void acceptedDialogPrintsWithOffsets();
    void inkBeyondTheLabelPrintersAreaIsAsked_data();
    void inkBeyondTheLabelPrintersAreaIsAsked();
    void tapeLabelsAsLongAsTheJobSays_data();
    void tapeLabelsAsLongAsTheJobSays();
    void replicatedDesignWithDataList();
    void replicatedDesignDisablesAllPrint_data();
    void replicatedDesignDisablesAllPrint();
    void missingDataListStopsPrint();
    void quantityFieldRepeatsRecords_data();
    void quantityFieldRepeatsRecords();
    void composerErrorsAreTold_data();
    void composerErrorsAreTold();
    void printerSetupGoesToTheRun();
    void stoppedRunKeepsSheetsAndResumes();
    void previewOpensOnSheetOne();
    void previewWithMissingDataList();
    void emptyFieldTextFromCaptions_data();
    void emptyFieldTextFromCaptions();

private:
    PrintCommand command()
    {
        return PrintCommand(mDocument, mCaptions, *mSettings, mServices, nullptr);
    }
    // Answers the print dialog: offsets, copies, then "인쇄".
    void answerPrint(double left, double top, int copies = 1);
    // Answers the print dialog on the PDF file: 30 labels from cell 5, copies, cut lines.
    void answerPdf(const QString &path, int copies, bool cutLines);
    QString csvList(int records);

    QTemporaryDir mDir;
    std::unique_ptr<QSettings> mSettings;
    CaptionFile mCaptions {quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
    LabelDocument mDocument;
    PrintServices mServices;
    QStringList mPrinters;
    QStringList mMessages;
    QStringList mQuestions;
    QStringList mOpened;
    bool mConfirm = false;
    bool mViewerInstalled = true;
    QList<SinkRecord> mRuns;
    int mDialogs = 0;
    std::function<void(QDialog &)> mAnswer;
    std::optional<PrinterChoice> mSetupChoice;
};

void TestPrintCommand::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void TestPrintCommand::init()
{
    const QString ini = mDir.filePath(QStringLiteral("settings.ini"));
    QFile::remove(ini);
    mSettings = std::make_unique<QSettings>(ini, QSettings::IniFormat);
    QVERIFY(mDocument.newDocument(sampleSheet()));
    mDocument.currentCellPanel()->addObject(textBox(QStringLiteral("HELLO")));
    PrinterGroup::setCurrentPrinterName(QString());
    for (const QString &name : {QStringLiteral("Office"), QStringLiteral("Laser")})
        PrinterGroup::setSettingsOf(name, std::nullopt);
    mPrinters = QStringList {QStringLiteral("Office"), QStringLiteral("Laser")};
    mMessages.clear();
    mQuestions.clear();
    mOpened.clear();
    mConfirm = false;
    mViewerInstalled = true;
    mRuns.clear();
    mDialogs = 0;
    mSetupChoice.reset();
    mAnswer = [](QDialog &dialog) { dialog.reject(); };

    mServices = PrintServices();
    mServices.printerNames = [this] { return mPrinters; };
    mServices.defaultPrinter = [this] { return mPrinters.value(0); };
    mServices.queryStatus = [](const QString &name) -> Result<PrinterStatusRecord> {
        return PrinterStatusRecord {
            name, QStringLiteral("driver"), QStringLiteral("ipp://x"), printerStatusText(0)};
    };
    mServices.showMessage = [this](QWidget *, const QString &text) { mMessages << text; };
    mServices.confirm = [this](QWidget *, const QString &text) {
        mQuestions << text;
        return mConfirm;
    };
    mServices.openFile = [this](const QString &path) {
        mOpened << path;
        return mViewerInstalled;
    };
    mServices.execDialog = [this](QDialog &dialog) {
        ++mDialogs;
        mAnswer(dialog);
        return dialog.result() == QDialog::Accepted;
    };
    mServices.printerSetup = [this](QWidget *, const QString &,
                                 const std::optional<PrinterSettings> &) { return mSetupChoice; };
    mServices.makeSink
        = [this](const QString &printer,
              const std::optional<PrinterSettings> &settings) -> std::unique_ptr<SheetSink> {
        mRuns.append(SinkRecord {printer, settings, {}, 0});
        return std::make_unique<quilltest::CountingSink>(mRuns.last().sheets, &mRuns.last().job);
    };
}

void TestPrintCommand::answerPrint(double left, double top, int copies)
{
    mAnswer = [=](QDialog &dialog) {
        QVERIFY(qobject_cast<TPrintFrm *>(&dialog));
        child<QDoubleSpinBox>(dialog, "LeftMargin")->setValue(left);
        child<QDoubleSpinBox>(dialog, "TopMargin")->setValue(top);
        child<QSpinBox>(dialog, "Spe_PaperSheet")->setValue(copies);
        child<QPushButton>(dialog, "Button1")->click();
    };
}

QString TestPrintCommand::csvList(int records)
{
    DataTable table;
    table.fields << DataField {QStringLiteral("NAME"), FieldType::Text, 20};
    for (int i = 1; i <= records; ++i)
        table.rows << QVariantList {QStringLiteral("REC%1").arg(i, 3, 10, QLatin1Char('0'))};
    const QString path = mDir.filePath(QStringLiteral("names%1.csv").arg(records));
    const Status written = writeDataList(path, table);
    if (!written)
        qWarning("%s", qPrintable(written.error().message));
    return path;
}

void TestPrintCommand::answerPdf(const QString &path, int copies, bool cutLines)
{
    mAnswer = [=](QDialog &dialog) {
        auto *frm = qobject_cast<TPrintFrm *>(&dialog);
        QVERIFY(frm);
        QVERIFY(frm->printsToPdf());
        child<QRadioButton>(dialog, "Rdo_Part")->click();
        child<QSpinBox>(dialog, "Spe_From")->setValue(5);
        child<QSpinBox>(dialog, "Spe_Sheet")->setValue(30);
        child<QSpinBox>(dialog, "Spe_PaperSheet")->setValue(copies);
        child<QCheckBox>(dialog, "Chk_Cutline")->setChecked(cutLines);
        child<QLineEdit>(dialog, "PdfFileEdit")->setText(path);
        child<QPushButton>(dialog, "Button1")->click();
    };
}

void TestPrintCommand::noPrinterPrintsToPdf_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("cutLines");
    QTest::newRow("30 labels from cell 5") << 1 << false;
    QTest::newRow("two copies with cut lines") << 2 << true;
}

void TestPrintCommand::noPrinterPrintsToPdf()
{
    QFETCH(int, copies);
    QFETCH(bool, cutLines);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo, pdftoppm) are not installed");
    mPrinters.clear();
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(csvList(50), QString());
    const QString pdf = mDir.filePath(QStringLiteral("nopr%1.pdf").arg(copies));
    QString proposed;
    answerPdf(pdf, copies, cutLines);
    const auto answer = mAnswer;
    mAnswer = [&proposed, answer](QDialog &dialog) {
        proposed = child<QLineEdit>(dialog, "PdfFileEdit")->text();
        answer(dialog);
    };
    QList<bool> autoSave;
    PrintCommand print = command();
    print.setAutoSaveHook([&autoSave](bool on) { autoSave << on; });
    print.PrintBtnClick();

    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(mDialogs, 1);
    QVERIFY(mRuns.isEmpty()); // no printer involved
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
    const QMap<int, int> first = recordCells(pdf, 1, sheet);
    QCOMPARE(first.size(), 17);
    QCOMPARE(first.value(1), 5); // cells 1 to 4 stay empty
    QCOMPARE(first.value(17), 21);
    const QMap<int, int> second = recordCells(pdf, 1 + copies, sheet);
    QCOMPARE(second.firstKey(), 18);
    QCOMPARE(second.lastKey(), 30);
    QCOMPARE(second.value(18), 1);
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
    mViewerInstalled = viewer;
    mPrinters.clear();
    const QString pdf = mDir.filePath(QStringLiteral("open.pdf"));
    answerPdf(pdf, 1, false);
    mConfirm = true;
    command().PrintBtnClick();
    QCOMPARE(mOpened, QStringList {pdf});
    if (viewer) {
        QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
        return;
    }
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
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString pdf = folder.filePath(relative);
    mPrinters.clear();
    int clicks = 0;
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
    const QString document = mDir.filePath(QStringLiteral("same.qbl"));
    QVERIFY(writeDocument(mDocument, document));

    const QString fromDialog = mDir.filePath(QStringLiteral("dialog.pdf"));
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
    QVERIFY(cli.waitForFinished(60000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());

    // Every word at the same place on every page.
    const auto layout = [](const QString &pdf) {
        QString words = toolOutput(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        return words.mid(words.indexOf(QStringLiteral("<doc>")));
    };
    QCOMPARE(pdfPages(fromCli), 4);
    QCOMPARE(layout(fromCli), layout(fromDialog));
    QCOMPARE(hasBlueInk(fromCli, 3), true);
}

void TestPrintCommand::realServicesWithoutPrinter()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a CUPS printer is installed here");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(csvList(50), QString());
    const QString pdf = mDir.filePath(QStringLiteral("real.pdf"));
    QFile::remove(pdf);
    QString question;
    QString seen;
    bool pdfChosen = false;
    quilltest::whenModalAppears([&](QWidget *modal) {
        auto *dialog = qobject_cast<TPrintFrm *>(modal);
        if (!dialog) {
            seen = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
            return;
        }
        pdfChosen = dialog->printsToPdf();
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
        QTest::keyClick(child<QLineEdit>(*dialog, "PdfFileEdit"), Qt::Key_Return);
    });
    PrintCommand(mDocument, mCaptions, *mSettings, PrintServices::system(), nullptr)
        .PrintBtnClick();
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    QVERIFY(pdfChosen);
    QCOMPARE(question, pdfWrittenQuestion(pdf));
    QCOMPARE(pdfPages(pdf), 2);
    const QMap<int, int> first = recordCells(pdf, 1, mDocument.labelSize());
    QCOMPARE(first.size(), 17);
    QCOMPARE(first.value(1), 5);
}

void TestPrintCommand::cancelledDialogPrintsNothing()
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

void TestPrintCommand::acceptedDialogPrintsWithOffsets()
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

void TestPrintCommand::inkBeyondTheLabelPrintersAreaIsAsked_data()
{
    QTest::addColumn<bool>("labelPrinter");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("runs");
    QTest::newRow("office printer: not asked") << false << false << 1;
    QTest::newRow("label printer, declined: nothing sent") << true << false << 0;
    QTest::newRow("label printer, accepted: printed") << true << true << 1;
}

void TestPrintCommand::inkBeyondTheLabelPrintersAreaIsAsked()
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

void TestPrintCommand::tapeLabelsAsLongAsTheJobSays_data()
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

void TestPrintCommand::tapeLabelsAsLongAsTheJobSays()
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

void TestPrintCommand::replicatedDesignWithDataList()
{
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(csvList(30), QString());
    answerPrint(0.0, 0.0);
    command().PrintBtnClick();
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(mRuns.size(), 1);
    // 30 records on sheets of 21 cells.
    QCOMPARE(mRuns.first().sheets, 2);
    QCOMPARE(mDocument.workLabel().labelCount(), quint16(30));
    QCOMPARE(mDocument.workLabel().printEndPage(), quint16(2));
}

void TestPrintCommand::replicatedDesignDisablesAllPrint_data()
{
    QTest::addColumn<int>("design"); // 0 text only, 1 serial number, 2 field-bound label
    QTest::addColumn<bool>("allPrintEnabled");
    QTest::newRow("text box") << 0 << true;
    QTest::newRow("serial number") << 1 << false;
    QTest::newRow("field label") << 2 << false;
}

void TestPrintCommand::replicatedDesignDisablesAllPrint()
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

void TestPrintCommand::missingDataListStopsPrint()
{
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    const QString missing = mDir.filePath(QStringLiteral("gone.csv"));
    mDocument.setLabelDataList(missing, QString());
    const quint16 fromLabel = mDocument.workLabel().fromLabel();
    mAnswer = [](QDialog &dialog) {
        child<QRadioButton>(dialog, "Rdo_Start")->click();
        child<QSpinBox>(dialog, "Spe_sFrom")->setValue(4);
        child<QPushButton>(dialog, "Button1")->click();
    };
    command().PrintBtnClick();
    QVERIFY(mRuns.isEmpty());
    QCOMPARE(mMessages.size(), 1);
    QVERIFY(mMessages.first().contains(QStringLiteral("라벨 데이터목록")));
    QVERIFY(mMessages.first().contains(missing));
    // Nothing of the dialog reached the document.
    QCOMPARE(mDocument.workLabel().fromLabel(), fromLabel);
}

void TestPrintCommand::quantityFieldRepeatsRecords_data()
{
    QTest::addColumn<QString>("third"); // the third record's quantity
    QTest::addColumn<int>("labels");    // 0: refused
    QTest::newRow("10 + 0 + 15") << QStringLiteral("15") << 25;
    QTest::newRow("negative") << QStringLiteral("-3") << 0;
}

void TestPrintCommand::quantityFieldRepeatsRecords()
{
    QFETCH(QString, third);
    QFETCH(int, labels);
    DataTable table;
    table.fields << DataField {QStringLiteral("NAME"), FieldType::Text, 20}
                 << DataField {QStringLiteral("QTY"), FieldType::Text, 5};
    table.rows << QVariantList {QStringLiteral("A"), QStringLiteral("10")}
               << QVariantList {QStringLiteral("B"), QStringLiteral("0")}
               << QVariantList {QStringLiteral("C"), third};
    const QString path = mDir.filePath(QStringLiteral("quantities.csv"));
    QVERIFY(writeDataList(path, table));
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(path, QString());
    QStringList offered;
    mAnswer = [&offered](QDialog &dialog) {
        auto *box = child<QComboBox>(dialog, "Cbo_QuantityField");
        for (int i = 1; i < box->count(); ++i)
            offered << box->itemText(i);
        box->setCurrentIndex(box->findText(QStringLiteral("QTY")));
        child<QPushButton>(dialog, "Button1")->click();
    };
    command().PrintBtnClick();
    // Only the field holding whole numbers is offered.
    QCOMPARE(offered, QStringList {QStringLiteral("QTY")});
    if (labels == 0) {
        QVERIFY(mRuns.isEmpty());
        QCOMPARE(mMessages.size(), 1);
        QVERIFY(mMessages.first().contains(QStringLiteral("3번째 자료")));
        return;
    }
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(mRuns.size(), 1);
    QCOMPARE(int(mDocument.workLabel().labelCount()), labels);
    QCOMPARE(mRuns.first().sheets, 2); // 25 labels on sheets of 21
}

void TestPrintCommand::composerErrorsAreTold_data()
{
    QTest::addColumn<int>("case_"); // 0 endless serial number, 1 start past every cell
    QTest::addColumn<QString>("message");
    QTest::newRow("serial number never ends") << 0 << QStringLiteral("일련번호");
    QTest::newRow("no label in range") << 1 << QStringLiteral("인쇄할 라벨이 없어");
}

void TestPrintCommand::composerErrorsAreTold()
{
    QFETCH(int, case_);
    QFETCH(QString, message);
    if (case_ == 0) {
        mDocument.currentCellPanel()->addObject(serialNumber(1, 30, 0));
        answerPrint(0.0, 0.0);
    } else {
        mAnswer = [](QDialog &dialog) {
            child<QRadioButton>(dialog, "Rdo_Start")->click();
            child<QSpinBox>(dialog, "Spe_sFrom")->setValue(500);
            child<QPushButton>(dialog, "Button1")->click();
        };
    }
    command().PrintBtnClick();
    QCOMPARE(mMessages.size(), 1);
    QVERIFY2(mMessages.first().contains(message), qPrintable(mMessages.first()));
    int sheets = 0;
    for (const SinkRecord &run : std::as_const(mRuns))
        sheets += run.sheets;
    QCOMPARE(sheets, 0);
}

void TestPrintCommand::printerSetupGoesToTheRun()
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

void TestPrintCommand::stoppedRunKeepsSheetsAndResumes()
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

void TestPrintCommand::previewOpensOnSheetOne()
{
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(csvList(50), QString());
    int page = 0, pages = 0;
    bool maximized = false;
    mAnswer = [&](QDialog &dialog) {
        auto *form = qobject_cast<TZR_LabelPreviewForm *>(&dialog);
        QVERIFY(form);
        page = form->currentPage();
        pages = form->pageCount();
        maximized = form->windowState().testFlag(Qt::WindowMaximized);
        form->reject();
    };
    QList<bool> autoSave;
    PrintCommand preview = command();
    preview.setAutoSaveHook([&autoSave](bool on) { autoSave << on; });
    preview.PreviewBtnClick();
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(mDialogs, 1);
    QCOMPARE(page, 1);
    QCOMPARE(pages, 3); // 50 records on 21 cells a sheet
    QVERIFY(maximized);
    QVERIFY(mRuns.isEmpty());
    QCOMPARE(autoSave, (QList<bool> {false, true}));
}

void TestPrintCommand::previewWithMissingDataList()
{
    mDocument.setBarcodeDataList(mDir.filePath(QStringLiteral("codes.csv")), QString());
    command().PreviewBtnClick();
    QCOMPARE(mDialogs, 0);
    QCOMPARE(mMessages.size(), 1);
    QVERIFY(mMessages.first().contains(QStringLiteral("바코드 데이터목록")));
}

void TestPrintCommand::emptyFieldTextFromCaptions_data()
{
    QTest::addColumn<QString>("content"); // of the caption file, UTF-8 (written in CP949)
    QTest::addColumn<QString>("text");
    QTest::newRow("dbnull") << QStringLiteral("[Option]\ndbnull=(없음)\n")
                            << QStringLiteral("(없음)");
    // The general reader's "0" would blank every field that holds 0.
    QTest::newRow("no key") << QStringLiteral("[Option]\nLanguage=kor\n") << QString();
}

void TestPrintCommand::emptyFieldTextFromCaptions()
{
    QFETCH(QString, content);
    const QString path = mDir.filePath(QStringLiteral("captions.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(toCp949(content));
    file.close();
    QTEST(emptyFieldText(CaptionFile(path)), "text");
}

QTEST_MAIN(TestPrintCommand)
#include "tst_printcommand.moc"
