// The print preview window: paging, zoom and layout, printing a range, saving to PDF, and the
// job's options (start cell, part print) shaping what it shows.
#include "print/LabelPreviewForm.h"
#include "print/PdfExportDialog.h"
#include "print/PreviewLayout.h"
#include "print/PreviewPaintBox.h"
#include "print/SelectPrintPageFrm.h"
#include "MainWindowFixture.h"

#include "document/LabelDocument.h"
#include "objects/ZR_GuideLabel.h"
#include "printing/PdfTarget.h"
#include "printing/PrintDataList.h"
#include "CaptionFile.h"

#include <QDoubleSpinBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;

namespace {

// A document on the sample sheet (A4, 3 x 7 cells), its data and its composer.
struct Preview {
    LabelDocument document;
    PrintDataList data;
    // The composer is declared after the document and data it is given, so it is destroyed before
    // them.
    std::unique_ptr<PrintComposer> composer;
};

// records > 0: a field label bound to NAME, replicated over "REC001".."RECnnn" (50 records
// fill 3 sheets); 0: an empty per-cell document of one page. options sets the work label's
// print settings before the preview is prepared.
std::unique_ptr<Preview> makePreview(
    int records, const std::function<void(TZR_WorkLabel &)> &options = {})
{
    // The Preview lives on the heap, so the addresses handed to the composer stay valid when it is
    // returned.
    auto p = std::make_unique<Preview>();
    if (!p->document.newDocument(quilltest::sampleSheet()))
        return nullptr;
    p->composer = std::make_unique<PrintComposer>(p->document);
    if (records > 0) {
        auto label = std::make_unique<TZR_GuideLabel>();
        label->setFontName(QStringLiteral("DejaVu Sans"));
        label->setFieldName(QStringLiteral("NAME"));
        label->setBounds({10, 10, 200, 20});
        p->document.currentCellPanel()->addObject(std::move(label));
        DataTable table;
        table.fields << DataField {QStringLiteral("NAME"), FieldType::Text, 20};
        for (int i = 1; i <= records; ++i)
            table.rows << QVariantList {QStringLiteral("REC%1").arg(i, 3, 10, QLatin1Char('0'))};
        p->data = PrintDataList(table, false);
        p->composer->setLabelData(&p->data);
        p->composer->setReplicated(true);
    }
    // The options run before preparePreview, so these settings shape the prepared sheets.
    if (options)
        options(p->document.workLabel());
    if (!p->composer->preparePreview())
        return nullptr;
    return p;
}

QToolButton *button(QWidget &form, const char *name)
{
    // Returns null when no tool button of that name exists.
    return form.findChild<QToolButton *>(QString::fromLatin1(name));
}

// Runs an external tool for up to a minute and returns its standard output. A tool that fails or
// times out returns whatever output it produced, and the checks made on it then fail.
QString run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestLabelPreview : public QObject {
    Q_OBJECT

private slots:
    void init();
    void captionFromCaptionFile_data();
    void captionFromCaptionFile();
    void oneSheetDisablesPaging();
    void pagingThroughThreeSheets();
    void zoomToggleAndLayout();
    void layoutCentresOrMargins_data();
    void layoutCentresOrMargins();
    void printsChosenSheetWithOffsetsAsTyped();
    void printAreaQuestion_data();
    void printAreaQuestion();
    void backwardsRangePrintsNothing();
    void savesSheetRangeToPdf();
    void pdfFailureIsReported();
    void startCellAndCountShapeThePreview();
    void existingPdfIsReplacedOnlyOnYes_data();
    void existingPdfIsReplacedOnlyOnYes();

private:
    // Answers the page range dialog: sheets first..last, offsets as typed, OK.
    void answerRange(int first, int last, double left, double top);
    void checkShadow(TZR_LabelPreviewForm &form, int shadow);

    QTemporaryDir mDir;
    std::unique_ptr<QSettings> mSettings;
    CaptionFile mCaptions {quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
    PrintServices mServices;
    // Applied to every dialog before its result is read; by default it rejects the dialog.
    std::function<void(QDialog &)> mAnswer;
    QStringList mMessages;
    QStringList mQuestions;
    // The answer given to every yes/no question.
    bool mYes = false;
    // Sheets counted by the sinks made for printing.
    int mSheets = 0;
    // The printer name asked for by each sink made, one entry per print run.
    QStringList mSinks;
};

void TestLabelPreview::init()
{
    // The settings file is deleted before each test, so no PrnState or other value carries over.
    const QString ini = mDir.filePath(QStringLiteral("settings.ini"));
    QFile::remove(ini);
    mSettings = std::make_unique<QSettings>(ini, QSettings::IniFormat);
    mMessages.clear();
    mQuestions.clear();
    mSinks.clear();
    mSheets = 0;
    mYes = false;
    mAnswer = [](QDialog &dialog) { dialog.reject(); };
    mServices = PrintServices();
    mServices.printerNames = [] { return QStringList {QStringLiteral("Office")}; };
    mServices.defaultPrinter = [] { return QStringLiteral("Office"); };
    mServices.queryStatus = [](const QString &name) -> Result<PrinterStatusRecord> {
        // Every printer reports the same status, built from code 0.
        return PrinterStatusRecord {
            name, QStringLiteral("driver"), QStringLiteral("ipp://x"), printerStatusText(0)};
    };
    mServices.showMessage = [this](QWidget *, const QString &text) { mMessages << text; };
    mServices.askYesNo = [this](QWidget *, const QString &caption, const QString &text) {
        mQuestions << caption << text;
        return mYes;
    };
    // A dialog counts as accepted only if mAnswer left it accepted. A dialog the answer never
    // closes keeps QDialog's initial result and counts as rejected.
    mServices.execDialog = [this](QDialog &dialog) {
        mAnswer(dialog);
        return dialog.result() == QDialog::Accepted;
    };
    mServices.makeSink = [this](const QString &printer,
                             const std::optional<PrinterSettings> &) -> std::unique_ptr<SheetSink> {
        mSinks << printer;
        // A printer that leaves copies to the run: each copy comes as sheets of its own.
        return std::make_unique<quilltest::CountingSink>(mSheets, nullptr, false);
    };
}

void TestLabelPreview::answerRange(int first, int last, double left, double top)
{
    // Everything is captured by value, so this range and these offsets answer every dialog until
    // mAnswer is replaced.
    mAnswer = [=](QDialog &dialog) {
        auto *range = qobject_cast<TZR_SelectPrintPageFrm *>(&dialog);
        QVERIFY(range);
        // Items2 selects the page range, which makes the from and to pages count.
        range->findChild<QRadioButton *>(QStringLiteral("Items2"))->click();
        range->findChild<QSpinBox *>(QStringLiteral("FromStartPage"))->setValue(first);
        range->findChild<QSpinBox *>(QStringLiteral("ToEndPage"))->setValue(last);
        range->findChild<QDoubleSpinBox *>(QStringLiteral("LeftMargin"))->setValue(left);
        range->findChild<QDoubleSpinBox *>(QStringLiteral("TopMargin"))->setValue(top);
        range->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    };
}

void TestLabelPreview::captionFromCaptionFile_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("caption");
    QTest::newRow("label.dat") << true << QStringLiteral("인쇄 미리보기");
    // A caption file at a path that does not exist gives a single blank as the title.
    QTest::newRow("missing key: a blank") << false << QStringLiteral(" ");
}

void TestLabelPreview::captionFromCaptionFile()
{
    QFETCH(bool, withFile);
    auto p = makePreview(0);
    QVERIFY(p);
    const CaptionFile none(mDir.filePath(QStringLiteral("none.dat")));
    TZR_LabelPreviewForm form(
        p->document, *p->composer, withFile ? mCaptions : none, *mSettings, mServices);
    QTEST(form.windowTitle(), "caption");
}

void TestLabelPreview::oneSheetDisablesPaging()
{
    auto p = makePreview(0);
    QVERIFY(p);
    TZR_LabelPreviewForm form(p->document, *p->composer, mCaptions, *mSettings, mServices);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // An empty per-cell document makes a single sheet.
    QCOMPARE(form.pageCount(), 1);
    QVERIFY(!button(form, "Btn_NextPage")->isEnabled());
    QVERIFY(!button(form, "Btn_PrePage")->isEnabled());
    QCOMPARE(button(form, "Btn_NextPage")->text(), QStringLiteral("다음(&N)"));
    QCOMPARE(button(form, "Btn_PrePage")->text(), QStringLiteral("이전(&P)"));
    QCOMPARE(form.statusText(), QStringLiteral(" 미리 보기: 1 페이지 중 1 페이지"));
    // Called directly, past the disabled button, to show the page cannot go beyond the last sheet.
    form.NextPageBtnClick();
    QCOMPARE(form.currentPage(), 1);
    QVERIFY(mMessages.isEmpty());
}

void TestLabelPreview::pagingThroughThreeSheets()
{
    // 50 records on 21 cells a sheet need 3 sheets, holding 21, 21 and 8.
    auto p = makePreview(50);
    QVERIFY(p);
    TZR_LabelPreviewForm form(p->document, *p->composer, mCaptions, *mSettings, mServices);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pageCount(), 3);
    // Each step names the button clicked first (none for the opening state), then the page shown
    // and which paging buttons are enabled.
    struct Step {
        const char *click;
        int page;
        bool previous;
        bool next;
    };
    const Step steps[] = {
        {nullptr, 1, false, true},
        {"Btn_NextPage", 2, true, true},
        {"Btn_NextPage", 3, true, false},
        {"Btn_PrePage", 2, true, true},
    };
    for (const Step &step : steps) {
        if (step.click)
            QTest::mouseClick(button(form, step.click), Qt::LeftButton);
        QCOMPARE(form.currentPage(), step.page);
        QCOMPARE(button(form, "Btn_PrePage")->isEnabled(), step.previous);
        QCOMPARE(button(form, "Btn_NextPage")->isEnabled(), step.next);
        QCOMPARE(
            form.statusText(), QStringLiteral(" 미리 보기: 3 페이지 중 %1 페이지").arg(step.page));
    }
    QVERIFY(mMessages.isEmpty());
}

// Samples the grabbed paint box around the sheet rectangle. It expects a black border pixel and a
// black shadow of `shadow` pixels on the right and bottom, the grey background beyond them, and
// only the border on the left.
void TestLabelPreview::checkShadow(TZR_LabelPreviewForm &form, int shadow)
{
    QCOMPARE(form.paintBox()->shadow(), shadow);
    const QImage surface = form.paintBox()->grab().toImage();
    const QRect sheet = form.paintBox()->sheetRect();
    const QColor black(Qt::black), grey(0x80, 0x80, 0x80);
    const int y = sheet.center().y(), x = sheet.center().x();
    QCOMPARE(surface.pixelColor(sheet.right() + 1, y), black); // the paper's border
    QCOMPARE(surface.pixelColor(sheet.right() + shadow, y), black);
    QCOMPARE(surface.pixelColor(sheet.right() + shadow + 1, y), grey);
    QCOMPARE(surface.pixelColor(x, sheet.bottom() + shadow), black);
    QCOMPARE(surface.pixelColor(x, sheet.bottom() + shadow + 1), grey);
    QCOMPARE(surface.pixelColor(sheet.left() - 1, y), black);
    QCOMPARE(surface.pixelColor(sheet.left() - 2, y), grey);
}

void TestLabelPreview::zoomToggleAndLayout()
{
    auto p = makePreview(50);
    QVERIFY(p);
    TZR_LabelPreviewForm form(p->document, *p->composer, mCaptions, *mSettings, mServices);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.zoom(), 60);
    // 210 mm at 60 % on 96 pixels per inch.
    QCOMPARE(form.paintBox()->sheetRect().width(), 476);
    // 210 mm at 96 per inch is 793.7 pixels, and 60 % of that is 476.2, kept as 476. The shadow at
    // this zoom is 4 pixels.
    checkShadow(form, 4);
    // A failed comparison inside checkShadow returns only from the helper, so the test stops here
    // itself.
    if (QTest::currentTestFailed())
        return;

    QTest::mouseClick(button(form, "Btn_Zoom"), Qt::LeftButton);
    QCOMPARE(form.zoom(), 100);
    // At 100 % the A4 sheet is 210 x 297 mm at 96 per inch, which rounds to 794 x 1123.
    QCOMPARE(form.paintBox()->sheetRect().size(), QSize(794, 1123));
    checkShadow(form, 7);
    if (QTest::currentTestFailed())
        return;

    // A click on the sheet goes back.
    QTest::mouseClick(form.paintBox(), Qt::LeftButton, {}, form.paintBox()->sheetRect().center());
    QCOMPARE(form.zoom(), 60);
    QCOMPARE(form.paintBox()->sheetRect().width(), 476);
    QVERIFY(mMessages.isEmpty());
}

void TestLabelPreview::layoutCentresOrMargins_data()
{
    QTest::addColumn<QSize>("sheet");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<QPoint>("topLeft");
    // A sheet smaller than the client area is centred: (1001 - 476) / 2 = 262 across and (800 -
    // 674) / 2 = 63 down.
    QTest::newRow("smaller both ways")
        << QSize(476, 674) << QSize(1001, 800) << QSize(1001, 800) << QPoint(262, 63);
    // A larger sheet gets a surface of the sheet plus 50 on each side and sits at (50, 50).
    QTest::newRow("larger both ways")
        << QSize(794, 1123) << QSize(700, 600) << QSize(894, 1223) << QPoint(50, 50);
    // Each direction is decided on its own: the too-wide sheet gets the margins across, while 400
    // in 600 is centred at 100 down.
    QTest::newRow("wider than the area only")
        << QSize(794, 400) << QSize(700, 600) << QSize(894, 600) << QPoint(50, 100);
    // An equal width counts as not smaller, so it gets margins rather than centring and the
    // surface is 800 wide.
    QTest::newRow("exactly as wide")
        << QSize(700, 400) << QSize(700, 600) << QSize(800, 600) << QPoint(50, 100);
}

void TestLabelPreview::layoutCentresOrMargins()
{
    QFETCH(QSize, sheet);
    QFETCH(QSize, client);
    // place is pure layout, so it is tested without a window.
    const PreviewLayout layout = PreviewLayout::place(sheet, client);
    QTEST(layout.surface, "surface");
    QTEST(layout.sheet.topLeft(), "topLeft");
    QCOMPARE(layout.sheet.size(), sheet);
}

void TestLabelPreview::printsChosenSheetWithOffsetsAsTyped()
{
    auto p = makePreview(50);
    QVERIFY(p);
    QList<int> composed;
    // Records each sheet the composer renders, to show that printing renders only the chosen
    // range.
    p->composer->setProgress([&composed](int sheet, int) { composed << sheet; });
    TZR_LabelPreviewForm form(p->document, *p->composer, mCaptions, *mSettings, mServices);
    answerRange(2, 2, 0.0, 0.0);
    // The form is never shown, and clicking its button still runs the print.
    QTest::mouseClick(button(form, "Btn_Print"), Qt::LeftButton);
    QCOMPARE(mSinks, QStringList {QStringLiteral("Office")});
    QCOMPARE(mSheets, 1);
    QCOMPARE(composed, QList<int> {2});
    const TZR_WorkLabel &label = p->document.workLabel();
    QCOMPARE(label.leftMargin(), 0.0); // no 1.0 / 0.5 mm added here
    QCOMPARE(label.topMargin(), 0.0);
    // The typed range is stored on the work label.
    QCOMPARE(label.printStartPage(), quint16(2));
    QCOMPARE(label.printEndPage(), quint16(2));
    QVERIFY(mQuestions.isEmpty());
    QVERIFY(mMessages.isEmpty());

    // Negative offsets are stored as typed too.
    answerRange(1, 3, 2.5, -1.5);
    composed.clear();
    form.PrintBtnClick();
    QCOMPARE(composed, (QList<int> {1, 2, 3}));
    QCOMPARE(label.leftMargin(), 2.5);
    QCOMPARE(label.topMargin(), -1.5);
    // The preview is not re-rendered by a print: still sheet 1 at 60 %.
    QCOMPARE(form.currentPage(), 1);
    QCOMPARE(form.zoom(), 60);
}

void TestLabelPreview::printAreaQuestion_data()
{
    QTest::addColumn<QString>("prnState");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("sheets");
    // Only a PrnState of TRUE makes the preview ask about objects outside the printable area. A
    // yes cancels the print, and a no prints the one sheet.
    QTest::newRow("TRUE, yes cancels") << QStringLiteral("TRUE") << true << true << 0;
    QTest::newRow("TRUE, no prints") << QStringLiteral("TRUE") << false << true << 1;
    QTest::newRow("absent") << QString() << true << false << 1;
    QTest::newRow("FALSE") << QStringLiteral("FALSE") << true << false << 1;
}

void TestLabelPreview::printAreaQuestion()
{
    QFETCH(QString, prnState);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    // An empty value means the key is not written at all.
    if (!prnState.isEmpty())
        mSettings->setValue(QStringLiteral("QuillLabel/PrnState"), prnState);
    mYes = yes;
    auto p = makePreview(50);
    QVERIFY(p);
    TZR_LabelPreviewForm form(p->document, *p->composer, mCaptions, *mSettings, mServices);
    answerRange(2, 2, 0.0, 0.0);
    form.PrintBtnClick();
    QTEST(mSheets, "sheets");
    QCOMPARE(!mQuestions.isEmpty(), asked);
    if (asked) {
        QCOMPARE(mQuestions.at(0), QStringLiteral("인쇄 영역 확인"));
        QCOMPARE(mQuestions.at(1),
            QStringLiteral("인쇄 가능 영역을 벗어난 개체가 있습니다.\n인쇄를 취소하시겠습니까?"));
    }
}

void TestLabelPreview::backwardsRangePrintsNothing()
{
    auto p = makePreview(50);
    QVERIFY(p);
    TZR_LabelPreviewForm form(p->document, *p->composer, mCaptions, *mSettings, mServices);
    // The start is after the end: nothing is printed, no sink is made and the typed offsets are
    // not stored.
    answerRange(3, 2, 4.0, 4.0);
    form.PrintBtnClick();
    QCOMPARE(mSheets, 0);
    QVERIFY(mSinks.isEmpty());
    QCOMPARE(p->document.workLabel().leftMargin(), 0.0);

    // A cancelled dialog prints nothing either.
    mAnswer = [](QDialog &dialog) { dialog.reject(); };
    form.PrintBtnClick();
    QVERIFY(mSinks.isEmpty());
}

void TestLabelPreview::savesSheetRangeToPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    auto p = makePreview(50);
    QVERIFY(p);
    const QString base = mDir.filePath(QStringLiteral("sheets"));
    // The save dialog answers a path without an extension, and the form adds ".pdf".
    mServices.pdfSavePath = [base](QWidget *, const QString &) { return base; };
    TZR_LabelPreviewForm form(p->document, *p->composer, mCaptions, *mSettings, mServices);
    mAnswer = [](QDialog &dialog) {
        QVERIFY(qobject_cast<PdfExportDialog *>(&dialog));
        // Sheets 2 to 3 hold records 22 to 50, so REC021 from sheet 1 must be absent.
        dialog.findChild<QRadioButton *>(QStringLiteral("Items2"))->click();
        dialog.findChild<QSpinBox *>(QStringLiteral("FromStartPage"))->setValue(2);
        dialog.findChild<QSpinBox *>(QStringLiteral("ToEndPage"))->setValue(3);
        dialog.accept();
    };
    QTest::mouseClick(button(form, "Btn_SavePdf"), Qt::LeftButton);
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    const QString pdf = base + QStringLiteral(".pdf");
    QVERIFY(QFile::exists(pdf));
    // pdfinfo reports the page count. The \b keeps a count such as 20 from matching 2.
    QVERIFY(run(QStringLiteral("pdfinfo"), {pdf})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("REC022")));
    QVERIFY(text.contains(QStringLiteral("REC050")));
    QVERIFY(!text.contains(QStringLiteral("REC021")));
    QVERIFY(mSinks.isEmpty()); // no printer involved
}

void TestLabelPreview::pdfFailureIsReported()
{
    auto p = makePreview(50);
    QVERIFY(p);
    // The folder does not exist, so the write fails and exactly one message names the path.
    const QString path = mDir.filePath(QStringLiteral("no/such/folder/out.pdf"));
    mServices.pdfSavePath = [path](QWidget *, const QString &) { return path; };
    TZR_LabelPreviewForm form(p->document, *p->composer, mCaptions, *mSettings, mServices);
    mAnswer = [](QDialog &dialog) { dialog.accept(); };
    form.SavePdfBtnClick();
    QCOMPARE(mMessages.size(), 1);
    QVERIFY(mMessages.first().contains(path));
    QVERIFY(mMessages.first().contains(QStringLiteral("폴더가 없습니다")));
    QVERIFY(!QFile::exists(path));
    QVERIFY(mQuestions.isEmpty());
}

void TestLabelPreview::startCellAndCountShapeThePreview()
{
    // A job of 30 labels from cell 5 over 50 records.
    auto p = makePreview(50, [](TZR_WorkLabel &label) {
        label.setFromLabel(5);
        label.setPartPrint(true);
        label.setLabelCount(30);
    });
    QVERIFY(p);
    TZR_LabelPreviewForm form(p->document, *p->composer, mCaptions, *mSettings, mServices);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // From cell 5, a sheet of 21 cells holds cells 5 to 21, which is 17 labels. The other 13 of
    // the 30 go on sheet 2.
    QCOMPARE(form.pageCount(), 2);
    QCOMPARE(form.statusText(), QStringLiteral(" 미리 보기: 2 페이지 중 1 페이지"));

    // Sheet 1: cells 1 to 4 empty, the first record in cell 5.
    const QImage image = form.paintBox()->sheetImage();
    QVERIFY(!image.isNull());
    const TZR_LabelSize &sheet = p->document.labelSize();
    // Pixels per unit of the label size, taken from the image width over the page width.
    const double px = image.width() / sheet.pageWidth();
    // Counts dark pixels (grey level below 140) in a cell's rectangle, shrunk by 6 pixels on each
    // side to keep borders out. Cells run along rows, so with 3 columns cell 5 is at row 1, column
    // 1, counting from 0.
    const auto inked = [&](int cell) {
        const int row = (cell - 1) / sheet.columns();
        const int column = (cell - 1) % sheet.columns();
        const QRectF r((sheet.leftMargin() + column * (sheet.width() + sheet.horizSpace())) * px,
                       (sheet.topMargin() + row * (sheet.height() + sheet.vertSpace())) * px,
                       sheet.width() * px, sheet.height() * px);
        int count = 0;
        for (int y = int(r.top() + 6); y < int(r.bottom() - 6); ++y)
            for (int x = int(r.left() + 6); x < int(r.right() - 6); ++x)
                count += qGray(image.pixel(x, y)) < 140 ? 1 : 0;
        return count;
    };
    for (int cell = 1; cell <= 4; ++cell)
        QCOMPARE(inked(cell), 0);
    QVERIFY(inked(5) > 10);
    // Cell 21 is the last on the sheet, so the labels fill the sheet to its end.
    QVERIFY(inked(21) > 10);

    // The PDF of the window holds the same: 17 labels on sheet 1, 13 on sheet 2.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    const QString pdf = mDir.filePath(QStringLiteral("started.pdf"));
    mServices.pdfSavePath = [pdf](QWidget *, const QString &) { return pdf; };
    // The only question expected is the one asked after the PDF is written, and it is answered no.
    mServices.confirm = [this](QWidget *, const QString &text) {
        mQuestions << text;
        return false;
    };
    TZR_LabelPreviewForm saving(p->document, *p->composer, mCaptions, *mSettings, mServices);
    mAnswer = [](QDialog &dialog) { dialog.accept(); }; // all sheets
    saving.SavePdfBtnClick();
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(mQuestions, QStringList {pdfWrittenQuestion(pdf)});
    QVERIFY(run(QStringLiteral("pdfinfo"), {pdf})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))));
    // Extracts the text of page n alone.
    const auto page = [&pdf](int n) {
        return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(n),
                                                 QStringLiteral("-l"), QString::number(n), pdf,
                                                 QStringLiteral("-")});
    };
    // Counting "REC" counts labels, since each label prints one record.
    QCOMPARE(page(1).count(QStringLiteral("REC")), 17);
    QVERIFY(page(1).contains(QStringLiteral("REC017")) && !page(1).contains(QStringLiteral("REC018")));
    QCOMPARE(page(2).count(QStringLiteral("REC")), 13);
    QVERIFY(page(2).contains(QStringLiteral("REC030")) && !page(2).contains(QStringLiteral("REC031")));
}

void TestLabelPreview::existingPdfIsReplacedOnlyOnYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no: kept") << false;
    QTest::newRow("yes: replaced") << true;
}

void TestLabelPreview::existingPdfIsReplacedOnlyOnYes()
{
    QFETCH(bool, yes);
    auto p = makePreview(50);
    QVERIFY(p);
    const QString pdf = mDir.filePath(QStringLiteral("existing.pdf"));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("old");
    old.close();
    QString offered;
    // Records the name the save dialog is offered and answers with the existing file's path.
    mServices.pdfSavePath = [pdf, &offered](QWidget *, const QString &proposed) {
        offered = proposed;
        return pdf;
    };
    mServices.confirm = [this, yes](QWidget *, const QString &text) {
        mQuestions << text;
        // Answers yes only to the first question, about replacing the file; any later question
        // gets no.
        return yes && mQuestions.size() == 1;
    };
    // The offered PDF name comes from the document name: the same folder with the extension
    // changed to .pdf.
    p->document.setFileName(mDir.filePath(QStringLiteral("주소록.qbl")));
    TZR_LabelPreviewForm form(p->document, *p->composer, mCaptions, *mSettings, mServices);
    mAnswer = [](QDialog &dialog) { dialog.accept(); };
    form.SavePdfBtnClick();
    // The save dialog opens on the document's name.
    QCOMPARE(offered, mDir.filePath(QStringLiteral("주소록.pdf")));
    QCOMPARE(mQuestions.value(0), QStringLiteral("existing.pdf 파일이 이미 있습니다. 바꾸시겠습니까?"));
    // Replacing the file leads on to a second question after the write, while keeping it stops at
    // the first.
    QCOMPARE(mQuestions.size(), yes ? 2 : 1);
    // The old file holds 3 bytes, so anything larger means a new PDF replaced it.
    QCOMPARE(QFileInfo(pdf).size() > 3, yes);
}

QTEST_MAIN(TestLabelPreview)
#include "tst_labelpreview.moc"
