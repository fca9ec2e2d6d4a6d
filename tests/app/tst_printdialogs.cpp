// The print dialog and the page range dialog: controls, enable rules, printer status, offsets,
// the PDF file destination, keys and the live preview.
#include "print/OffsetGroup.h"
#include "print/PrintFrm.h"
#include "print/PrintPreviewPicture.h"
#include "print/PrinterGroup.h"
#include "print/SelectPrintPageFrm.h"

#include "document/ZR_WorkLabel.h"
#include "printing/PdfTarget.h"
#include "printing/QueueMedia.h"
#include "printing/QueueSettings.h"
#include "CaptionFile.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;

namespace {

// Printers that answer from a table: "Office" is paper-out and offline at once (144), "Laser"
// is out of paper, "Broken" fails its query.
struct FakePrinters {
    // The list order fixes the combo indexes the tests use: 0 is "Office", 1 is "Broken" and 2 is
    // "Laser", with the PDF entry after them at index 3. Clearing the list makes the dialogs see
    // no printer at all.
    QStringList names {QStringLiteral("Office"), QStringLiteral("Broken"), QStringLiteral("Laser")};
    // Returned by defaultPrinter. It stays empty unless a test sets it, and with it empty the
    // print dialog is seen to fall back to the first name, "Office".
    QString defaultName;
    // Collects each text passed to showMessage, so tests can compare the exact list of messages or
    // prove that none was shown.
    QStringList messages;
    // Records each name passed to queryStatus, in call order, so tests can prove that a dialog
    // asked about nothing, or never asked about the PDF entry's caption.
    QStringList queried;

    // The callbacks capture this and read the fields at call time. Changing names or defaultName
    // after init therefore still changes what the dialogs see, and the struct must outlive the
    // services built from it.
    PrintServices services()
    {
        PrintServices s;
        // The list is read on each call, not copied here, which is why clearing mPrinters.names
        // after init still reaches the dialog.
        s.printerNames = [this] { return names; };
        s.defaultPrinter = [this] { return defaultName; };
        // The name is recorded before answering, so the failing query for "Broken" is also counted
        // in queried.
        s.queryStatus = [this](const QString &name) -> Result<PrinterStatusRecord> {
            queried << name;
            // The error text here is the one printerStatusAndFailingQuery expects to reach
            // showMessage unchanged.
            if (name == u"Broken")
                return Error(QStringLiteral("Printer name is invalid."));
            // "Laser" gets PaperOut alone; every other name that gets past the check above gets
            // PaperOut and Offline combined, which in this table means "Office".
            const quint32 status = name == u"Laser"
                ? PrinterStatusBit::PaperOut
                : PrinterStatusBit::PaperOut | PrinterStatusBit::Offline;
            return PrinterStatusRecord {name, name + QStringLiteral(" driver"),
                QStringLiteral("ipp://") + name, printerStatusText(status)};
        };
        // The parent widget is ignored; only the text is kept for comparison.
        s.showMessage = [this](QWidget *, const QString &text) { messages << text; };
        return s;
    }
};

// Finds a descendant by object name and type, returning null when none matches; callers that need
// a readable failure wrap the lookup in QVERIFY2 with the name.
template<typename T> T *child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

// A label that can't be found yields "<missing>" rather than a null dereference, so the comparison
// fails while showing that text.
QString labelText(QWidget &parent, const char *name)
{
    QLabel *label = child<QLabel>(parent, name);
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace

// Each private slot is run by QtTest as one test, and slots with a _data partner run once for each
// row that partner adds.
class TestPrintDialogs : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so each one starts with an empty ini file,
    // fresh fake printers and no current printer.
    void init();
    void printDialogControls();
    void offsetGroupToggles();
    void rangeEnableRules_data();
    void rangeEnableRules();
    void partPrintMapsToWorkLabel();
    void offsetsSavedOnlyByPrint();
    void printerStatusAndFailingQuery();
    void currentPrinterCarriesOver();
    void noPrinterChoosesThePdfFile();
    void pdfIsTheLastDestination();
    void pdfTargetIsCheckedBeforePrinting_data();
    void pdfTargetIsCheckedBeforePrinting();
    void keyboardReachesEveryOption();
    void enterPrintsFromEveryControl_data();
    void enterPrintsFromEveryControl();
    void previewFollowsTheOptions();
    void pageRangeDialogStillTellsNoPrinter();
    void pageRangeCaptions_data();
    void pageRangeCaptions();
    void pageRangeEnableRules_data();
    void pageRangeEnableRules();
    void pageRangeOffsetsAsTyped();

private:
    // The ini file lives in the temporary directory, so no test touches the user's real settings.
    QString iniPath() const { return mDir.filePath(QStringLiteral("settings.ini")); }

    // Holds the ini file and every PDF path the tests create; the directory is removed when the
    // test object is destroyed.
    QTemporaryDir mDir;
    FakePrinters mPrinters;
    // Tests replace single callbacks here, such as pdfSavePath or confirm, before they construct
    // the dialog that should use them.
    PrintServices mServices;
    // Held by pointer so init can drop the old object and open a new one after deleting the file.
    std::unique_ptr<QSettings> mSettings;
};

void TestPrintDialogs::init()
{
    // Deleting the file first keeps values from earlier tests out, for example the queue offsets
    // or the QuillLabel keys that later checks test with contains().
    QFile::remove(iniPath());
    mSettings = std::make_unique<QSettings>(iniPath(), QSettings::IniFormat);
    mPrinters = FakePrinters();
    mServices = mPrinters.services();
    // The current printer name is static and shared between dialogs, as currentPrinterCarriesOver
    // relies on, so it is cleared for every test.
    PrinterGroup::setCurrentPrinterName(QString());
}

void TestPrintDialogs::printDialogControls()
{
    TPrintFrm dialog(*mSettings, mServices);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("인쇄"));
    // Each pair gives an object name and its expected caption; the loop below looks up and checks
    // both.
    const QList<std::pair<const char *, QString>> buttons {
        {"Button1", QStringLiteral("인쇄")},
        {"Button3", QStringLiteral("취소")},
        {"Button4", QStringLiteral("속성")},
        {"Button5", QStringLiteral("여백수정")},
    };
    for (const auto &[name, caption] : buttons) {
        QPushButton *button = child<QPushButton>(dialog, name);
        // The name is printed on failure before the caption is read, so a missing button fails
        // here instead of crashing on the next line.
        QVERIFY2(button, name);
        QCOMPARE(button->text(), caption);
    }
    const QList<std::pair<const char *, QString>> radios {
        {"Rdo_All", QStringLiteral("전체")},
        {"Rdo_Start", QStringLiteral("시작위치")},
        {"Rdo_Part", QStringLiteral("일부분")},
        {"Rdo_PrintPaperSheet", QStringLiteral("용지")},
        {"Rdo_PrintLabelSheet", QStringLiteral("라벨")},
    };
    for (const auto &[name, caption] : radios) {
        QRadioButton *radio = child<QRadioButton>(dialog, name);
        QVERIFY2(radio, name);
        QCOMPARE(radio->text(), caption);
    }
    // These spin boxes are only checked for existence; their enable rules are tested in
    // rangeEnableRules.
    for (const char *name :
        {"Spe_sFrom", "Spe_From", "Spe_Sheet", "Spe_PaperSheet", "Spe_LabelSheet"})
        QVERIFY2(child<QSpinBox>(dialog, name), name);
    for (const char *name : {"lbl_state", "lbl_PrinterName", "lbl_port", "lbl_desc"})
        QVERIFY2(child<QLabel>(dialog, name), name);
    QVERIFY(child<QComboBox>(dialog, "PrinterComboBox"));
    QVERIFY(
        child<QDoubleSpinBox>(dialog, "LeftMargin") && child<QDoubleSpinBox>(dialog, "TopMargin"));
    // The check boxes are dereferenced without a null check, so a renamed one crashes the test
    // rather than failing a comparison.
    QCOMPARE(child<QCheckBox>(dialog, "Chk_AllPrint")->text(),
        QStringLiteral("현재 작업중인 라벨을 설정한 영역에 모두 인쇄"));
    QCOMPARE(child<QCheckBox>(dialog, "Chk_Cutline")->text(), QStringLiteral("칼선 인쇄"));

    // Starting values: all cells, paper copies, the label count out of reach.
    QVERIFY(child<QRadioButton>(dialog, "Rdo_All")->isChecked());
    QVERIFY(child<QRadioButton>(dialog, "Rdo_PrintPaperSheet")->isChecked());
    QVERIFY(child<QSpinBox>(dialog, "Spe_PaperSheet")->isEnabled());
    QVERIFY(child<QSpinBox>(dialog, "Spe_LabelSheet")->isHidden());
    QVERIFY(child<QRadioButton>(dialog, "Rdo_PrintLabelSheet")->isHidden());
    // The number of copies is capped at 99.
    QCOMPARE(child<QSpinBox>(dialog, "Spe_PaperSheet")->maximum(), 99);

    QVERIFY(child<QCheckBox>(dialog, "Chk_AllPrint")->isEnabled());
    // Marking the design as replicated turns off the check box for printing the current label in
    // every area; the checks before and after show the change.
    dialog.setDesignReplicated(true);
    QVERIFY(!child<QCheckBox>(dialog, "Chk_AllPrint")->isEnabled());
}

void TestPrintDialogs::offsetGroupToggles()
{
    TPrintFrm dialog(*mSettings, mServices);
    // isVisible is only true for widgets whose window is shown, so the dialog must be exposed
    // before the hidden and visible states mean anything.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *group = child<OffsetGroup>(dialog, "OffsetGroup");
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("인쇄 위치 보정"));
    QVERIFY(!group->isVisible());
    // Button5 toggles the offset group, so a second click hides it again.
    QTest::mouseClick(child<QPushButton>(dialog, "Button5"), Qt::LeftButton);
    QVERIFY(group->isVisible());
    QTest::mouseClick(child<QPushButton>(dialog, "Button5"), Qt::LeftButton);
    QVERIFY(!group->isVisible());
}

void TestPrintDialogs::rangeEnableRules_data()
{
    // clicks lists the object names of the radio buttons clicked, in order; the two flags are the
    // expected enabled state of the start cell controls and of the part controls.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("startCell");
    QTest::addColumn<bool>("part");
    // With no clicks Rdo_All is still checked, so both sets stay disabled.
    QTest::newRow("at first") << QStringList() << false << false;
    QTest::newRow("start") << QStringList {QStringLiteral("Rdo_Start")} << true << false;
    QTest::newRow("part") << QStringList {QStringLiteral("Rdo_Part")} << false << true;
    // The radios are exclusive, so only the last click counts: after Start and then Part, only the
    // part controls are enabled.
    QTest::newRow("start then part")
        << QStringList {QStringLiteral("Rdo_Start"), QStringLiteral("Rdo_Part")} << false << true;
    QTest::newRow("part then all")
        << QStringList {QStringLiteral("Rdo_Part"), QStringLiteral("Rdo_All")} << false << false;
}

void TestPrintDialogs::rangeEnableRules()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, startCell);
    QFETCH(bool, part);
    TPrintFrm dialog(*mSettings, mServices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Mouse clicks need the shown dialog; each name is looked up directly with a QString.
    for (const QString &name : clicks)
        QTest::mouseClick(dialog.findChild<QRadioButton *>(name), Qt::LeftButton);
    // Spe_sFrom and its label follow Rdo_Start, while Spe_From, Spe_Sheet and their labels follow
    // Rdo_Part.
    QCOMPARE(child<QSpinBox>(dialog, "Spe_sFrom")->isEnabled(), startCell);
    QCOMPARE(child<QLabel>(dialog, "Lbl_sFrom")->isEnabled(), startCell);
    for (const char *name : {"Spe_From", "Spe_Sheet"})
        QCOMPARE(child<QSpinBox>(dialog, name)->isEnabled(), part);
    for (const char *name : {"Lbl_From", "Lbl_Sheet"})
        QCOMPARE(child<QLabel>(dialog, name)->isEnabled(), part);
}

void TestPrintDialogs::partPrintMapsToWorkLabel()
{
    TPrintFrm dialog(*mSettings, mServices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(child<QRadioButton>(dialog, "Rdo_Part"), Qt::LeftButton);
    // Trace: part print from 5 for 3 labels, 2 paper copies, cut lines on; the checks below read
    // back these numbers from the work label.
    child<QSpinBox>(dialog, "Spe_From")->setValue(5);
    child<QSpinBox>(dialog, "Spe_Sheet")->setValue(3);
    child<QSpinBox>(dialog, "Spe_PaperSheet")->setValue(2);
    child<QCheckBox>(dialog, "Chk_Cutline")->setChecked(true);
    // Button1 prints, which accepts the dialog.
    QTest::mouseClick(child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    TZR_WorkLabel label;
    // The test expects applyTo to return a value that tests false for these settings while it
    // fills the label.
    QVERIFY(!dialog.printSettings().applyTo(label));
    // Spe_From's 5 lands both in fromLabel and in startColumn, Spe_Sheet's 3 becomes labelCount,
    // and the copies become printSheet.
    QCOMPARE(label.fromLabel(), quint16(5));
    QCOMPARE(label.startColumn(), quint16(5));
    QCOMPARE(label.labelCount(), quint16(3));
    QVERIFY(label.partPrint());
    QVERIFY(label.cutLine());
    QCOMPARE(label.printSheet(), quint16(2));
    // Offsets of 0 print with 1.0 mm more to the left and 0.5 mm more at the top.
    QCOMPARE(label.leftMargin(), 1.0);
    QCOMPARE(label.topMargin(), 0.5);
}

// Offsets are the chosen queue's: a queue never printed to shows its defaults (an office
// printer's 1.0 / 0.5 mm, so the user sees what is added), the dialog's values are kept for that
// queue only when the user prints, and cancelling keeps what was there.
void TestPrintDialogs::offsetsSavedOnlyByPrint()
{
    // Drops every stored queue choice so that "Office" starts with no offsets of its own.
    mSettings->remove(QStringLiteral("PrintQueues"));
    mSettings->sync();
    {
        TPrintFrm dialog(*mSettings, mServices);
        // With defaultName empty and no current printer, the first name is chosen.
        QCOMPARE(dialog.printerName(), QStringLiteral("Office"));
        // With nothing stored for the queue, the spin boxes show defaultPrintOffsets(false).
        QCOMPARE(child<QDoubleSpinBox>(dialog, "LeftMargin")->value(), defaultPrintOffsets(false).x());
        QCOMPARE(child<QDoubleSpinBox>(dialog, "TopMargin")->value(), defaultPrintOffsets(false).y());
    }
    // Stores 2.5 / 0.0 for "Office" so the next dialog must load them in place of the defaults.
    writeQueueOffsets(*mSettings, QStringLiteral("Office"), QPointF(2.5, 0.0));
    mSettings->sync();
    {
        TPrintFrm dialog(*mSettings, mServices);
        QCOMPARE(child<QDoubleSpinBox>(dialog, "LeftMargin")->value(), 2.5);
        QCOMPARE(child<QDoubleSpinBox>(dialog, "TopMargin")->value(), 0.0);
        // The edit to 7.0 is followed by Button3; the read-back below proves that cancelling left
        // 2.5 stored.
        child<QDoubleSpinBox>(dialog, "LeftMargin")->setValue(7.0);
        child<QPushButton>(dialog, "Button3")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    mSettings->sync();
    // value_or(QPointF()) turns a missing entry into 0,0, which fails against 2.5,0.0 instead of
    // throwing.
    QCOMPARE(readQueueChoices(*mSettings, QStringLiteral("Office")).offsets.value_or(QPointF()), QPointF(2.5, 0.0));
    {
        TPrintFrm dialog(*mSettings, mServices);
        // A negative left offset is accepted; -1.5 / 0.3 are saved for "Office" once Button1
        // prints.
        child<QDoubleSpinBox>(dialog, "LeftMargin")->setValue(-1.5);
        child<QDoubleSpinBox>(dialog, "TopMargin")->setValue(0.3);
        child<QPushButton>(dialog, "Button1")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    mSettings->sync();
    QCOMPARE(readQueueChoices(*mSettings, QStringLiteral("Office")).offsets.value_or(QPointF()), QPointF(-1.5, 0.3));
    // "Laser" was never chosen, so it has no stored offsets at all.
    QCOMPARE(readQueueChoices(*mSettings, QStringLiteral("Laser")).offsets.has_value(), false);
}

void TestPrintDialogs::printerStatusAndFailingQuery()
{
    TPrintFrm dialog(*mSettings, mServices);
    auto *printers = child<QComboBox>(dialog, "PrinterComboBox");
    // No printer was current: the first one is taken and queried.
    QCOMPARE(printers->currentText(), QStringLiteral("Office"));
    QCOMPARE(dialog.printerName(), QStringLiteral("Office"));
    // The idle text (대기상태 with the program's Korean translations, which this test leaves out).
    QCOMPARE(labelText(dialog, "lbl_state"), printerStatusText(0));
    QCOMPARE(labelText(dialog, "lbl_PrinterName"), QStringLiteral("Office driver"));
    QCOMPARE(labelText(dialog, "lbl_port"), QStringLiteral("ipp://Office"));
    QCOMPARE(labelText(dialog, "lbl_desc"), QString());

    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it to act as the user picking index 1, "Broken".
    printers->setCurrentIndex(1);
    emit printers->activated(1);
    // The failing query reaches the user only as this message, and the labels keep showing
    // "Office".
    QCOMPARE(mPrinters.messages, QStringList {QStringLiteral("Printer name is invalid.")});
    QCOMPARE(labelText(dialog, "lbl_state"), printerStatusText(0));
    QCOMPARE(labelText(dialog, "lbl_PrinterName"), QStringLiteral("Office driver"));

    // Index 2 is "Laser": its state text is PaperOut alone, its port replaces Office's, and the
    // shared current printer name becomes "Laser".
    printers->setCurrentIndex(2);
    emit printers->activated(2);
    QCOMPARE(labelText(dialog, "lbl_state"), printerStatusText(PrinterStatusBit::PaperOut));
    QCOMPARE(labelText(dialog, "lbl_port"), QStringLiteral("ipp://Laser"));
    QCOMPARE(PrinterGroup::currentPrinterName(), QStringLiteral("Laser"));
}

void TestPrintDialogs::currentPrinterCarriesOver()
{
    {
        // Without a current printer the page range dialog selects none and asks nothing.
        TZR_SelectPrintPageFrm range(CaptionFile(), *mSettings, mServices);
        // With no current printer the page range dialog leaves the combo at -1, reports an empty
        // printer name and, as the next check shows, queries nothing.
        QCOMPARE(child<QComboBox>(range, "PrinterComboBox")->currentIndex(), -1);
        QCOMPARE(range.printerName(), QString());
        QVERIFY(mPrinters.queried.isEmpty());
    }
    // A default printer is now set, so the print dialog starts on "Laser" instead of the first
    // name.
    mPrinters.defaultName = QStringLiteral("Laser");
    {
        TPrintFrm dialog(*mSettings, mServices);
        QCOMPARE(dialog.printerName(), QStringLiteral("Laser"));
        auto *printers = child<QComboBox>(dialog, "PrinterComboBox");
        // Choosing "Office" makes it the shared current printer; the dialog is destroyed at the
        // end of this scope, but the choice outlives it.
        printers->setCurrentIndex(0);
        emit printers->activated(0);
    }
    TZR_SelectPrintPageFrm range(CaptionFile(), *mSettings, mServices);
    // The new page range dialog starts on the carried-over "Office" and queries it, which fills
    // lbl_port.
    QCOMPARE(range.printerName(), QStringLiteral("Office"));
    QCOMPARE(labelText(range, "lbl_port"), QStringLiteral("ipp://Office"));
}

void TestPrintDialogs::noPrinterChoosesThePdfFile()
{
    // With no printer names the combo holds only the PDF entry, tested next.
    mPrinters.names.clear();
    TPrintFrm dialog(*mSettings, mServices);
    auto *printers = child<QComboBox>(dialog, "PrinterComboBox");
    QCOMPARE(printers->count(), 1);
    QCOMPARE(printers->currentText(), QStringLiteral("PDF 파일"));
    QVERIFY(dialog.printsToPdf());
    QCOMPARE(dialog.printerName(), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Gives queued work started by show time to run, so a message sent after showing would have
    // arrived before the checks below.
    QTest::qWait(50);
    // No message: the dialog is usable as it is.
    QVERIFY(mPrinters.messages.isEmpty());
    QVERIFY(mPrinters.queried.isEmpty());
    QCOMPARE(labelText(dialog, "lbl_state"), QStringLiteral("PDF 파일로 저장"));
    // The properties button is off for the PDF destination, and the file edit is on.
    QVERIFY(!child<QPushButton>(dialog, "Button4")->isEnabled());
    auto *file = child<QLineEdit>(dialog, "PdfFileEdit");
    QVERIFY(file && file->isEnabled());
    // An unsaved document proposes 라벨.pdf in the documents folder.
    QCOMPARE(dialog.pdfPath(), proposedPdfPath(QString(), documentsFolder()));
    // The range, copies and cut line controls stay visible when printing to a file.
    for (const char *name : {"Rdo_Start", "Spe_sFrom", "Rdo_Part", "Spe_PaperSheet", "Chk_Cutline"})
        QVERIFY2(dialog.findChild<QWidget *>(QString::fromLatin1(name))->isVisible(), name);
}

void TestPrintDialogs::pdfIsTheLastDestination()
{
    TPrintFrm dialog(*mSettings, mServices);
    auto *printers = child<QComboBox>(dialog, "PrinterComboBox");
    // Three fake printers plus the PDF entry make four, with the PDF entry last.
    QCOMPARE(printers->count(), 4);
    QCOMPARE(printers->itemText(3), QStringLiteral("PDF 파일"));
    QVERIFY(!dialog.printsToPdf());
    QVERIFY(child<QPushButton>(dialog, "Button4")->isEnabled());
    QVERIFY(!child<QLineEdit>(dialog, "PdfFileEdit")->isEnabled());

    // Choosing index 3 switches to the file: no printer name, properties off, file edit on.
    printers->setCurrentIndex(3);
    emit printers->activated(3);
    QVERIFY(dialog.printsToPdf());
    QCOMPARE(dialog.printerName(), QString());
    QVERIFY(!child<QPushButton>(dialog, "Button4")->isEnabled());
    QVERIFY(child<QLineEdit>(dialog, "PdfFileEdit")->isEnabled());
    QCOMPARE(labelText(dialog, "lbl_state"), QStringLiteral("PDF 파일로 저장"));
    // Nobody asked CUPS about a printer called "PDF 파일".
    QVERIFY(!mPrinters.queried.contains(QStringLiteral("PDF 파일")));

    // A relative name counts in the proposed folder; ".pdf" is added.
    dialog.setProposedPdfPath(mDir.filePath(QStringLiteral("doc.pdf")));
    // The edit shows the path with native separators, while pdfPath returns it with forward
    // slashes.
    QCOMPARE(child<QLineEdit>(dialog, "PdfFileEdit")->text(),
             QDir::toNativeSeparators(mDir.filePath(QStringLiteral("doc.pdf"))));
    // Trace: "other" has no folder and no suffix, so pdfPath gives mDir/other.pdf.
    child<QLineEdit>(dialog, "PdfFileEdit")->setText(QStringLiteral("other"));
    QCOMPARE(dialog.pdfPath(), mDir.filePath(QStringLiteral("other.pdf")));

    // "찾아보기..." opens the save dialog on the name typed.
    QString offered;
    // Records the path the save dialog is offered and answers with picked.pdf in the temporary
    // directory.
    mServices.pdfSavePath = [&offered, this](QWidget *, const QString &proposed) {
        offered = proposed;
        return mDir.filePath(QStringLiteral("picked.pdf"));
    };
    // A new dialog is built so that it uses the replaced pdfSavePath; it still lists three
    // printers, so choosePdf selects the PDF entry in code.
    TPrintFrm browsing(*mSettings, mServices);
    browsing.findChild<PrinterGroup *>()->choosePdf();
    child<QPushButton>(browsing, "Btn_BrowsePdf")->click();
    // This dialog never got setProposedPdfPath, so the save dialog is offered the default proposal
    // in native form.
    QCOMPARE(offered, QDir::toNativeSeparators(proposedPdfPath(QString(), documentsFolder())));
    QCOMPARE(browsing.pdfPath(), mDir.filePath(QStringLiteral("picked.pdf")));
}

void TestPrintDialogs::pdfTargetIsCheckedBeforePrinting_data()
{
    QTest::addColumn<QString>("name");  // in the test folder
    QTest::addColumn<int>("existing");  // 0 none, 1 a file, answered No, 2 a file, answered Yes
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("told");  // part of the message, or of the question
    QTest::newRow("new file") << QStringLiteral("new.pdf") << 0 << true << QString();
    // The folder "gone" is never created, so printing is refused with a message instead of a
    // question.
    QTest::newRow("folder missing") << QStringLiteral("gone/new.pdf") << 0 << false
                                    << QStringLiteral("폴더가 없습니다");
    // A file is written first; answering No to the replace question leaves the dialog not
    // accepted.
    QTest::newRow("existing, keep it") << QStringLiteral("old.pdf") << 1 << false
                                       << QStringLiteral("old.pdf 파일이 이미 있습니다. 바꾸시겠습니까?");
    QTest::newRow("existing, replace it") << QStringLiteral("old.pdf") << 2 << true
                                          << QStringLiteral("old.pdf 파일이 이미 있습니다. 바꾸시겠습니까?");
}

void TestPrintDialogs::pdfTargetIsCheckedBeforePrinting()
{
    QFETCH(QString, name);
    QFETCH(int, existing);
    QFETCH(bool, accepted);
    QFETCH(QString, told);
    // Every target path lies in the temporary directory.
    const QString path = mDir.filePath(name);
    // The file gets content, so it exists on disk before the dialog checks the target.
    if (existing > 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QStringList questions;
    // Records each question and answers Yes only in the row that replaces the file.
    mServices.confirm = [&](QWidget *, const QString &text) {
        questions << text;
        return existing == 2;
    };
    // Without printers the dialog starts on the PDF entry, so the typed path is the target Button1
    // checks.
    mPrinters.names.clear();
    TPrintFrm dialog(*mSettings, mServices);
    child<QLineEdit>(dialog, "PdfFileEdit")->setText(path);
    child<QPushButton>(dialog, "Button1")->click();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // Questions and messages are joined because a row expects exactly one of either: the replace
    // question, or the missing folder message.
    const QStringList said = questions + mPrinters.messages;
    if (told.isEmpty()) {
        QVERIFY(said.isEmpty());
    } else {
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(told), qPrintable(said.first()));
    }
    // Offsets are saved only with an accepted dialog.
    QCOMPARE(mSettings->contains(QStringLiteral("QuillLabel/LeftMargin")), accepted);
}

// Alt+letter shortcuts reach each option although the captions carry no mnemonic marks, as checked
// further down.
void TestPrintDialogs::keyboardReachesEveryOption()
{
    mPrinters.names.clear();
    TPrintFrm dialog(*mSettings, mServices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Key events reach focused widgets only in the active window, so the test waits for activation
    // as well as exposure.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *file = child<QLineEdit>(dialog, "PdfFileEdit");
    auto *startCell = child<QSpinBox>(dialog, "Spe_sFrom");
    auto *partFrom = child<QSpinBox>(dialog, "Spe_From");
    auto *partCount = child<QSpinBox>(dialog, "Spe_Sheet");
    auto *copies = child<QSpinBox>(dialog, "Spe_PaperSheet");

    // Alt+F focuses the file edit with its whole text selected.
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->hasFocus());
    QCOMPARE(file->selectedText(), file->text());

    // Alt+S checks Rdo_Start and focuses Spe_sFrom; typing "7" replaces the selected value, giving
    // 7.
    QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
    QVERIFY(child<QRadioButton>(dialog, "Rdo_Start")->isChecked());
    QTRY_VERIFY(startCell->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QCOMPARE(startCell->value(), 7); // the selected text was replaced

    // Alt+A checks Rdo_Part and focuses Spe_From; "5" replaces its value, Tab moves to Spe_Sheet
    // and "30" is typed there.
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
    QVERIFY(child<QRadioButton>(dialog, "Rdo_Part")->isChecked());
    QTRY_VERIFY(partFrom->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(partCount->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));

    // Alt+C focuses the copies spin box, where "2" replaces the value.
    QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(copies->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));

    // The captions stay as they are: no mnemonic marks.
    QCOMPARE(child<QRadioButton>(dialog, "Rdo_Start")->text(), QStringLiteral("시작위치"));
    QCOMPARE(child<QRadioButton>(dialog, "Rdo_Part")->text(), QStringLiteral("일부분"));

    // Enter in a spin box presses "인쇄".
    file->setText(mDir.filePath(QStringLiteral("keys.pdf")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The accepted settings carry the typed values: part range from 5 for 30 labels, 2 paper
    // copies.
    const PrintDialogSettings chosen = dialog.printSettings();
    QCOMPARE(int(chosen.range), int(PrintDialogSettings::Range::Part));
    QCOMPARE(chosen.partFrom, 5);
    QCOMPARE(chosen.partCount, 30);
    QCOMPARE(chosen.paperSheets, 2);
}

void TestPrintDialogs::enterPrintsFromEveryControl_data()
{
    // Enter in a box, list or check box prints; on a focused button it presses that button.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("result");
    QTest::newRow("file name") << QStringLiteral("PdfFileEdit") << int(QDialog::Accepted);
    QTest::newRow("copies") << QStringLiteral("Spe_PaperSheet") << int(QDialog::Accepted);
    // Even the printer combo box passes Return on to the print button.
    QTest::newRow("printer list") << QStringLiteral("PrinterComboBox") << int(QDialog::Accepted);
    QTest::newRow("cut lines") << QStringLiteral("Chk_Cutline") << int(QDialog::Accepted);
    // A focused button takes Return itself, so Cancel rejects the dialog.
    QTest::newRow("cancel button") << QStringLiteral("Button3") << int(QDialog::Rejected);
}

void TestPrintDialogs::enterPrintsFromEveryControl()
{
    QFETCH(QString, control);
    QFETCH(int, result);
    mPrinters.names.clear();
    bool browsed = false;
    // Flags any call to the save dialog; Return must never open it, whichever control has focus.
    mServices.pdfSavePath = [&browsed](QWidget *, const QString &) {
        browsed = true;
        return QString();
    };
    TPrintFrm dialog(*mSettings, mServices);
    // The file name is set before showing, so an accepted print needs no browsing.
    child<QLineEdit>(dialog, "PdfFileEdit")->setText(mDir.filePath(QStringLiteral("enter.pdf")));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QWidget *widget = dialog.findChild<QWidget *>(control);
    QVERIFY(widget);
    // Focus arrives only after activation, so it is polled with QTRY_VERIFY.
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    QTest::keyClick(widget, Qt::Key_Return);
    QCOMPARE(dialog.result(), result);
    QVERIFY(!browsed);
}

void TestPrintDialogs::previewFollowsTheOptions()
{
    // Each settings value passed to the renderer is kept, so the test can count renders and
    // inspect the last one.
    QList<PrintDialogSettings> rendered;
    TPrintFrm dialog(*mSettings, mServices);
    // The image is half the requested size and filled with startCell * 10, so one pixel tells
    // which settings were drawn.
    dialog.setPreviewRenderer([&rendered](const PrintDialogSettings &options, QSize size) {
        rendered << options;
        QImage image(size.width() / 2, size.height() / 2, QImage::Format_RGB32);
        image.fill(uint(options.startCell * 10));
        return Result<QImage>(image);
    });
    PrintPreviewPicture *picture = dialog.previewPicture();
    QVERIFY(picture && picture->objectName() == u"PrintPreview");
    // Setting the renderer leads to one render, which the test polls for.
    QTRY_COMPARE(rendered.size(), 1);
    QVERIFY(!picture->image().isNull());

    // A burst of changes renders once, with the last values.
    child<QRadioButton>(dialog, "Rdo_Start")->click();
    // Spe_sFrom goes through 2, 3, 4 and 5 in one burst, followed by the cut line and margin
    // changes.
    for (int cell = 2; cell <= 5; ++cell)
        child<QSpinBox>(dialog, "Spe_sFrom")->setValue(cell);
    child<QCheckBox>(dialog, "Chk_Cutline")->setChecked(true);
    child<QDoubleSpinBox>(dialog, "LeftMargin")->setValue(2.0);
    // After the second render the test waits two delays more to prove that no third one follows.
    QTRY_COMPARE(rendered.size(), 2);
    QTest::qWait(2 * PrintPreviewPicture::DelayMs);
    QCOMPARE(rendered.size(), 2);
    QCOMPARE(int(rendered.last().range), int(PrintDialogSettings::Range::Start));
    QCOMPARE(rendered.last().startCell, 5);
    QVERIFY(rendered.last().cutLine);
    QCOMPARE(rendered.last().leftMargin, 2.0);
    // Trace: startCell 5 gives fill(50), and in RGB32 pixel() returns 0xFF000032, the same value
    // as QColor::fromRgb(50).rgb().
    QCOMPARE(picture->image().pixel(0, 0), QColor::fromRgb(50).rgb());

    // A failing render says why in the picture's place.
    dialog.setPreviewRenderer([](const PrintDialogSettings &, QSize) {
        return Result<QImage>(Error(QStringLiteral("미리보기 실패")));
    });
    // renderNow renders at once, without the delay; the failing result clears the image and puts
    // the error text in the picture.
    picture->renderNow();
    QVERIFY(picture->image().isNull());
    QCOMPARE(picture->text(), QStringLiteral("미리보기 실패"));
}

void TestPrintDialogs::pageRangeDialogStillTellsNoPrinter()
{
    // The preview's page range dialog prints to printers only; the PDF has its own button there.
    mPrinters.names.clear();
    TZR_SelectPrintPageFrm dialog(CaptionFile(), *mSettings, mServices);
    // Without printers this dialog lists nothing and has no PDF file edit.
    QCOMPARE(child<QComboBox>(dialog, "PrinterComboBox")->count(), 0);
    QVERIFY(!child<QLineEdit>(dialog, "PdfFileEdit"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The no-printer message arrives only after show, so it is polled with QTRY_COMPARE.
    QTRY_COMPARE(mPrinters.messages, QStringList {noPrinterMessage()});
}

void TestPrintDialogs::pageRangeCaptions_data()
{
    // An absolute path is read as it stands; a relative name is resolved in the temporary
    // directory.
    QTest::addColumn<QString>("captionFile");
    QTest::addColumn<QStringList>("texts"); // form, group, items 0..2, between, OK, cancel,
                                            // offset group, left, top
    QTest::newRow("label.dat") << quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")
                               << QStringList {QStringLiteral("인쇄할 페이지 선택"),
                                      QStringLiteral("인쇄 범위"), QStringLiteral("모든 페이지"),
                                      QStringLiteral("한 페이지"), QStringLiteral("페이지 범위"),
                                      QStringLiteral("~"), QStringLiteral("확인"),
                                      QStringLiteral("취소"), QStringLiteral("인쇄 위치 보정"),
                                      QStringLiteral("왼쪽 여백 :"), QStringLiteral("위쪽 여백 :")};
    // "missing.dat" is never created in the temporary directory, so all eleven texts come out as
    // "Null".
    QTest::newRow("no section") << QStringLiteral("missing.dat")
                                << QStringList(11, QStringLiteral("Null"));
}

void TestPrintDialogs::pageRangeCaptions()
{
    QFETCH(QString, captionFile);
    QFETCH(QStringList, texts);
    // Relative names resolve in mDir, so the "no section" row reads a file that does not exist.
    const CaptionFile captions(
        QFileInfo(captionFile).isAbsolute() ? captionFile : mDir.filePath(captionFile));
    TZR_SelectPrintPageFrm dialog(captions, *mSettings, mServices);
    auto *offsets = child<OffsetGroup>(dialog, "OffsetGroup");
    // Returns the label in column 0 of the grid row that holds the named spin box.
    const auto offsetLabel = [offsets](const char *spinName) {
        // The caption sits left of its spin box in the group's grid.
        auto *grid = qobject_cast<QGridLayout *>(offsets->layout());
        auto *spin = offsets->findChild<QWidget *>(QString::fromLatin1(spinName));
        int row = 0, column = 0, rs = 0, cs = 0;
        // getItemPosition fills in the row of the spin box; the span values are not used.
        grid->getItemPosition(grid->indexOf(spin), &row, &column, &rs, &cs);
        return qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget())->text();
    };
    const QStringList actual {dialog.windowTitle(),
        child<QGroupBox>(dialog, "PrintOption1")->title(),
        child<QRadioButton>(dialog, "Items0")->text(),
        child<QRadioButton>(dialog, "Items1")->text(),
        child<QRadioButton>(dialog, "Items2")->text(), labelText(dialog, "StaticText2"),
        child<QPushButton>(dialog, "OKBtn")->text(),
        child<QPushButton>(dialog, "CancelBtn")->text(), offsets->title(),
        offsetLabel("LeftMargin"), offsetLabel("TopMargin")};
    QCOMPARE(actual, texts);
    // The OK button shows a pointing hand cursor.
    QCOMPARE(child<QPushButton>(dialog, "OKBtn")->cursor().shape(), Qt::PointingHandCursor);
}

void TestPrintDialogs::pageRangeEnableRules_data()
{
    // item is the index of the Items radio to select; only and range are the expected enabled
    // states of OnlyStartPage and of the From/To boxes with StaticText2.
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("only");
    QTest::addColumn<bool>("range");
    QTest::newRow("all sheets") << 0 << false << false;
    QTest::newRow("one sheet") << 1 << true << false;
    QTest::newRow("range of sheets") << 2 << false << true;
}

void TestPrintDialogs::pageRangeEnableRules()
{
    QFETCH(int, item);
    QFETCH(bool, only);
    QFETCH(bool, range);
    TZR_SelectPrintPageFrm dialog(CaptionFile(), *mSettings, mServices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Go through another item first so that the rule is applied by the change.
    QTest::mouseClick(
        dialog.findChild<QRadioButton *>(QStringLiteral("Items%1").arg((item + 1) % 3)),
        Qt::LeftButton);
    QTest::mouseClick(
        dialog.findChild<QRadioButton *>(QStringLiteral("Items%1").arg(item)), Qt::LeftButton);
    QCOMPARE(child<QSpinBox>(dialog, "OnlyStartPage")->isEnabled(), only);
    QCOMPARE(child<QSpinBox>(dialog, "FromStartPage")->isEnabled(), range);
    QCOMPARE(child<QSpinBox>(dialog, "ToEndPage")->isEnabled(), range);
    QCOMPARE(child<QLabel>(dialog, "StaticText2")->isEnabled(), range);
    // The chosen option equals the index of the clicked Items radio.
    QCOMPARE(dialog.pageRange().option, item);
}

void TestPrintDialogs::pageRangeOffsetsAsTyped()
{
    TZR_SelectPrintPageFrm dialog(CaptionFile(), *mSettings, mServices);
    // Selects the page range and sets it to 2..3 before OK accepts.
    child<QRadioButton>(dialog, "Items2")->click();
    child<QSpinBox>(dialog, "FromStartPage")->setValue(2);
    child<QSpinBox>(dialog, "ToEndPage")->setValue(3);
    child<QPushButton>(dialog, "OKBtn")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    TZR_WorkLabel label;
    // The range comes back as typed, first 2 and last 3.
    const SheetRange sheets = dialog.pageRange().applyTo(label, 5);
    QCOMPARE(sheets.first, 2);
    QCOMPARE(sheets.last, 3);
    // Offsets of 0 stay 0: this dialog adds nothing.
    QCOMPARE(label.leftMargin(), 0.0);
    QCOMPARE(label.topMargin(), 0.0);
    // A second QSettings on the same file reads what the accepted dialog stored, and both offsets
    // are expected as the string "0".
    QSettings stored(iniPath(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("QuillLabel/LeftMargin")).toString(), QStringLiteral("0"));
    QCOMPARE(stored.value(QStringLiteral("QuillLabel/TopMargin")).toString(), QStringLiteral("0"));
}

// QTEST_MAIN creates the application object and runs the slots in declaration order, with init
// before each one.
QTEST_MAIN(TestPrintDialogs)
#include "tst_printdialogs.moc"
