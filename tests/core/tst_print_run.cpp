// A print job from the dialog's options (shared by the print dialog and quilllabel-cli print):
// what the options mean for the run and its preview, and where its PDF goes.
#include "PrintedPdf.h"

#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_TextEdit.h"
#include "printing/PdfSheetSink.h"
#include "printing/PdfTarget.h"
#include "printing/PrintJob.h"
#include "printing/PrintRun.h"
#include "printing/SheetArithmetic.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace printedpdf;

namespace {

// Builds a guide label that prints the NAME-style field given by field for each record, in a fixed
// font and box; the caller takes ownership and hands it to a cell panel.
std::unique_ptr<TZR_GuideLabel> fieldLabel(const QString &field)
{
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFontName(QStringLiteral("DejaVu Sans"));
    label->setFieldName(field);
    label->setBounds(QRect(10, 10, 200, 20));
    return label;
}

// Builds a text box with fixed text and no data field, for designs that print without records, so
// that only pages, the start cell and the part count decide the sheets.
std::unique_ptr<TZR_TextEdit> textBox(const QString &text)
{
    auto box = std::make_unique<TZR_TextEdit>();
    box->setFontName(QStringLiteral("DejaVu Sans"));
    box->setWwfMemo({text});
    box->setBounds(QRect(20, 20, 200, 60));
    return box;
}

// "REC001".."RECnnn" in NAME (numberedRecords(count)), in a text list file.
QString recordsFile(const QString &path, int count)
{
    // Opening with WriteOnly truncates, so calling this again on the same path replaces the whole
    // list; the aTextListChangedWhilePrintingStopsTheRun test depends on that to cut its file
    // short while it prints.
    QFile file(path);
    // On failure the empty path comes back, and the caller passes it on as the list file, so the
    // later open of the list is what fails.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The header row names the one field, NAME, that fieldLabel binds to; lines end in CRLF.
    file.write("NAME\r\n");
    for (int i = 1; i <= count; ++i)
        file.write(QStringLiteral("REC%1\r\n").arg(i, 3, 10, QLatin1Char('0')).toLatin1());
    return path;
}

TZR_LabelSize sampleSheet()
{
    TZR_LabelSize sheet;
    // Every test starts from this catalogue sheet, and the expected sheet counts below assume its
    // layout: the PDF test finds 17 records in cells 5 to 21 of one sheet, so a sheet holds 21
    // cells.
    sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
    return sheet;
}

} // namespace

// QtTest runs the private slots in declaration order and calls each test slot once per row of its
// _data slot; every file a slot writes goes into mDir.
class TestPrintRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void proposedFileNames_data();
    void proposedFileNames();
    void typedFileNames_data();
    void typedFileNames();
    void unwritableTargetsAreRefused_data();
    void unwritableTargetsAreRefused();
    void sheetCountFollowsStartAndCount_data();
    void sheetCountFollowsStartAndCount();
    void startCellAndCountReachThePdf();
    void previewOfTheOptionsLeavesTheDocumentAlone();
    void aTextListPrintsFromItsFileFromAnySheet();
    void aTextListChangedWhilePrintingStopsTheRun();

private:
    // One temporary folder for the whole run: files left by one slot are still there for the next,
    // and the folder is removed when the test object is destroyed.
    QTemporaryDir mDir;
};

void TestPrintRun::initTestCase()
{
    // Every slot below writes into this folder, so the run stops here if it could not be made.
    QVERIFY(mDir.isValid());
}

void TestPrintRun::proposedFileNames_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("pdf");
    // A saved document's PDF goes beside it, with the document's suffix replaced, including a
    // non-ASCII name.
    QTest::newRow("saved document") << QStringLiteral("/home/kim/labels/주소록.qbl")
                                    << QStringLiteral("/home/kim/Documents")
                                    << QStringLiteral("/home/kim/labels/주소록.pdf");
    // Only the last suffix is replaced: a.b.c.qbl becomes a.b.c.pdf.
    QTest::newRow("dots in the name") << QStringLiteral("/srv/a.b.c.qbl") << QStringLiteral("/d")
                                      << QStringLiteral("/srv/a.b.c.pdf");
    QTest::newRow("no extension") << QStringLiteral("/srv/sheet") << QStringLiteral("/d")
                                  << QStringLiteral("/srv/sheet.pdf");
    // With no document path, the documents folder from the second column and a default name are
    // used.
    QTest::newRow("never saved") << QString() << QStringLiteral("/home/kim/문서")
                                 << QStringLiteral("/home/kim/문서/라벨.pdf");
}

void TestPrintRun::proposedFileNames()
{
    QFETCH(QString, document);
    QFETCH(QString, documents);
    // QTEST compares the result with the current row's pdf column.
    QTEST(proposedPdfPath(document, documents), "pdf");
    // The documents folder exists, or is the home folder.
    QVERIFY(QFileInfo(documentsFolder()).isDir());
}

void TestPrintRun::typedFileNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("path");
    // Surrounding spaces are trimmed and an absolute path is kept as typed.
    QTest::newRow("full path") << QStringLiteral(" /tmp/out/주소.pdf ")
                               << QStringLiteral("/tmp/out/주소.pdf");
    // A relative name is placed under the base folder and given the .pdf suffix.
    QTest::newRow("name alone") << QStringLiteral("sheets") << QStringLiteral("/base/sheets.pdf");
    // An existing PDF suffix in capitals is kept and not doubled.
    QTest::newRow("capital suffix") << QStringLiteral("A.PDF") << QStringLiteral("/base/A.PDF");
    // Any other suffix stays part of the name and .pdf is added after it.
    QTest::newRow("another suffix") << QStringLiteral("list.txt")
                                    << QStringLiteral("/base/list.txt.pdf");
    // The relative path is normalised, so x/../y/z ends up as y/z under the base.
    QTest::newRow("sub-folder") << QStringLiteral("x/../y/z") << QStringLiteral("/base/y/z.pdf");
    // A blank entry yields a null path, meaning there is no target.
    QTest::newRow("nothing") << QStringLiteral("  ") << QString();
}

void TestPrintRun::typedFileNames()
{
    QFETCH(QString, typed);
    QTEST(pdfTargetPath(typed, QStringLiteral("/base")), "path");
}

void TestPrintRun::unwritableTargetsAreRefused_data()
{
    QTest::addColumn<QString>("relative"); // in the test folder
    QTest::addColumn<QString>("reason");   // "" : accepted
    QTest::newRow("writable") << QStringLiteral("ok.pdf") << QString();
    // Each refused row gives a fragment that the error message must contain, along with the full
    // path.
    QTest::newRow("folder missing") << QStringLiteral("no/such/out.pdf")
                                    << QStringLiteral("폴더가 없습니다");
    QTest::newRow("under a file") << QStringLiteral("plain.txt/out.pdf")
                                  << QStringLiteral("폴더가 아닙니다");
    QTest::newRow("a folder of that name") << QStringLiteral("taken.pdf")
                                           << QStringLiteral("같은 이름의 폴더");
    QTest::newRow("read-only folder") << QStringLiteral("locked/out.pdf")
                                      << QStringLiteral("권한이 없습니다");
}

void TestPrintRun::unwritableTargetsAreRefused()
{
    QFETCH(QString, relative);
    QFETCH(QString, reason);
    // This setup runs again for every row; opening for writing just truncates plain.txt, and
    // mkpath succeeds on a folder that already exists.
    QFile plain(mDir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QDir(mDir.path()).mkpath(QStringLiteral("taken.pdf"));
    const QString locked = mDir.filePath(QStringLiteral("locked"));
    QDir(mDir.path()).mkpath(QStringLiteral("locked"));
    // Only owner read and execute remain, so nothing can be created inside locked.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // A superuser ignores these permission bits, so only the read-only row is skipped when the
    // folder is still writable.
    if (relative.startsWith(u"locked") && QFileInfo(locked).isWritable())
        QSKIP("the folder stays writable for this user (root)");

    const QString path = mDir.filePath(relative);
    const Status checked = checkPdfTarget(path);
    if (reason.isEmpty()) {
        QVERIFY(checked.ok());
        return;
    }
    QVERIFY(!checked.ok());
    QVERIFY2(checked.error().message.contains(path), qPrintable(checked.error().message));
    QVERIFY2(checked.error().message.contains(reason), qPrintable(checked.error().message));
    // The sink refuses as well and leaves nothing behind.
    PdfSheetSink sink(path);
    SheetJob job;
    job.pageWidth = 8.27;
    job.pageHeight = 11.69;
    // The sink may refuse at the start or only at the end; if beginJob accepts, then either endJob
    // fails or no file was made. The page is A4 in inches.
    if (sink.beginJob(job).ok())
        QVERIFY(!sink.endJob().ok() || !QFileInfo(path).isFile());
    // Whatever the sink did, no file may remain at the refused path.
    QVERIFY(!QFileInfo(path).isFile());
}

void TestPrintRun::sheetCountFollowsStartAndCount_data()
{
    QTest::addColumn<int>("design"); // 0 field label over 50 records, 1 text box of 2 pages,
                                     // 2 text box printed in every cell (no data)
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count"); // 0: no part print
    QTest::addColumn<int>("sheets");
    // The counts follow a 21-cell sheet: 50 records take sheets 1 to 3 from cell 1, and 4 empty
    // cells plus 50 records make 54 cells, still 3 sheets.
    QTest::newRow("50 records from cell 1") << 0 << 1 << 0 << 3;
    QTest::newRow("50 records from cell 5") << 0 << 5 << 0 << 3;
    // 4 empty cells plus 30 labels make 34 cells, which is two sheets.
    QTest::newRow("30 of 50 from cell 5") << 0 << 5 << 30 << 2;
    QTest::newRow("10 from cell 15") << 0 << 15 << 10 << 2;
    QTest::newRow("21 from cell 1") << 0 << 1 << 21 << 1;
    QTest::newRow("per cell, 2 pages") << 1 << 1 << 0 << 2;
    // Cells 3 to 7 fit on the first sheet; with a count past the pages, the design's two pages
    // still bound the run.
    QTest::newRow("per cell, 5 from cell 3") << 1 << 3 << 5 << 1;
    QTest::newRow("per cell, count past the pages") << 1 << 3 << 500 << 2;
    QTest::newRow("every cell, 30 from cell 5") << 2 << 5 << 30 << 2;
    QTest::newRow("every cell from cell 25") << 2 << 25 << 0 << 2;
}

void TestPrintRun::sheetCountFollowsStartAndCount()
{
    QFETCH(int, design);
    QFETCH(int, start);
    QFETCH(int, count);
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    PrintDataLists lists;
    PrintDialogSettings options;
    if (design == 0) {
        document.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
        lists.label = numberedRecords(50);
    } else {
        document.currentCellPanel()->addObject(textBox(QStringLiteral("TEXT")));
        if (design == 1)
            QVERIFY(document.addPage());
        options.allPrint = design == 2;
    }
    // A count of 0 selects Start and anything else selects Part; both startCell and partFrom
    // receive start, so either range reads it.
    options.range = count > 0 ? PrintDialogSettings::Range::Part
                              : PrintDialogSettings::Range::Start;
    options.startCell = options.partFrom = start;
    options.partCount = count;
    PrintComposer composer(document);
    QVERIFY(setUpPrintRun(composer, document, lists, options, QString()));
    // The sheet count is only known after preparePreview has laid out the run.
    QVERIFY(composer.preparePreview());
    QTEST(composer.sheetCount(), "sheets");
    // The preview keeps the options: the start cell and part print stay as set.
    QCOMPARE(int(document.workLabel().fromLabel()), start);
    QCOMPARE(document.workLabel().partPrint(), count > 0);
}

void TestPrintRun::startCellAndCountReachThePdf()
{
    // The recordCells and pdfPages helpers read the PDF with the poppler tools, so the test is
    // skipped without them.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    document.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    PrintDataLists lists;
    lists.label = numberedRecords(50);
    PrintDialogSettings options;
    options.range = PrintDialogSettings::Range::Part;
    options.partFrom = 5;
    options.partCount = 30;
    // Two paper sheets print each sheet twice in a row, so 2 sheets become 4 pages.
    options.paperSheets = 2;
    PrintComposer composer(document);
    QVERIFY(setUpPrintRun(composer, document, lists, options, QString()));
    const QString pdf = mDir.filePath(QStringLiteral("job.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = runPrintJob(composer, sink);
    QVERIFY2(summary.ok(), qPrintable(summary.error().message));
    QCOMPARE(summary.value().sheets, 2);
    QCOMPARE(summary.value().records, 30);
    // Two copies of each sheet, one after the other.
    QCOMPARE(pdfPages(pdf), 4);
    // The map goes from record number to the cell it printed in on that page: page 1 holds records
    // 1 to 17 in cells 5 to 21.
    const QMap<int, int> first = recordCells(pdf, 1, document.labelSize());
    QCOMPARE(first.size(), 17);
    QCOMPARE(first.value(1), 5); // record 1 in cell 5: cells 1 to 4 stay empty
    QCOMPARE(first.value(17), 21);
    // Page 2 is the second copy of sheet 1, so it must match page 1 cell for cell.
    QCOMPARE(recordCells(pdf, 2, document.labelSize()), first);
    // Page 3 is sheet 2: records 18 to 30, the last 13 of the 30, starting again at cell 1.
    const QMap<int, int> second = recordCells(pdf, 3, document.labelSize());
    QCOMPARE(second.firstKey(), 18);
    QCOMPARE(second.lastKey(), 30);
    QCOMPARE(second.value(18), 1);
}

void TestPrintRun::previewOfTheOptionsLeavesTheDocumentAlone()
{
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    document.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    PrintDataLists lists;
    lists.label = numberedRecords(50);
    // The list's cursor is moved away from the start, so the final check shows the preview does
    // not reposition it.
    lists.label.moveTo(7);
    // A copy taken before the preview; the comparisons below show the preview's options were not
    // written into the document.
    const TZR_WorkLabel before = document.workLabel();
    PrintDialogSettings options;
    options.range = PrintDialogSettings::Range::Start;
    options.startCell = 5;
    options.cutLine = true;
    const Result<QImage> image
        = renderJobPreview(document, lists, options, QString(), QSize(420, 600));
    QVERIFY2(image.ok(), qPrintable(image.error().message));
    QVERIFY(image.value().width() <= 420 && image.value().height() <= 600);
    QVERIFY(image.value().width() >= 400); // A4 fits by its width at the largest scale
    // Cells 1 to 4 hold no text; cell 5 does.
    const TZR_LabelSize &sheet = document.labelSize();
    // Pixels per sheet unit, taken from the width because the width is what limits the fit.
    const double px = image.value().width() / sheet.pageWidth(); // per sheet unit
    // Counts dark pixels (gray below 140) in a cell's rectangle, with cells numbered row by row:
    // with 3 columns, cell 5 would be row 1, column 1, counting from 0.
    const auto inked = [&](int cell) {
        const int row = (cell - 1) / sheet.columns();
        const int column = (cell - 1) % sheet.columns();
        const QRectF r((sheet.leftMargin() + column * (sheet.width() + sheet.horizSpace())) * px,
                       (sheet.topMargin() + row * (sheet.height() + sheet.vertSpace())) * px,
                       sheet.width() * px, sheet.height() * px);
        int count = 0;
        // Inside the outline and away from the cut marks at the corners.
        for (int y = int(r.top() + 6); y < int(r.bottom() - 6); ++y)
            for (int x = int(r.left() + 6); x < int(r.right() - 6); ++x)
                count += qGray(image.value().pixel(x, y)) < 140 ? 1 : 0;
        return count;
    };
    // With start cell 5, the first record goes into cell 5 and cells 1 to 4 are left blank.
    for (int cell = 1; cell <= 4; ++cell)
        QCOMPARE(inked(cell), 0);
    QVERIFY(inked(5) > 10);
    const TZR_WorkLabel &after = document.workLabel();
    QCOMPARE(after.fromLabel(), before.fromLabel());
    QCOMPARE(after.cutLine(), before.cutLine());
    QCOMPARE(after.leftMargin(), before.leftMargin());
    QCOMPARE(after.printEndPage(), before.printEndPage());
    // The preview read records without moving the caller's cursor from 7.
    QCOMPARE(lists.label.recordNumber(), 7);
}


// A text list is read from its file a block of records at a time: sheets printed from the
// middle of the list (the first record read out of order, blocks crossed on the way) hold the
// records a list held in memory gives them.
void TestPrintRun::aTextListPrintsFromItsFileFromAnySheet()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    document.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    // 600 records in a real file make the list read from disk in blocks rather than held whole.
    const QString list = recordsFile(mDir.filePath(QStringLiteral("records.csv")), 600);
    Result<PrintDataList> label = openPrintDataList(list, {}, {});
    QVERIFY(label.ok());
    PrintDataLists lists;
    lists.label = std::move(label).value();
    PrintComposer composer(document);
    // Default settings print the list from cell 1 with no part print.
    QVERIFY(setUpPrintRun(composer, document, lists, PrintDialogSettings(), QString()));
    const int cells = document.labelSize().cellCount();
    const int sheet = 256 / cells + 1; // holds the last record of the first block and the next
    const QString pdf = mDir.filePath(QStringLiteral("from-file.pdf"));
    PdfSheetSink sink(pdf);
    // Only sheets 13 and 14 are printed (with 21 cells, 256 / 21 + 1 = 13), so the first record is
    // read out of order.
    const Result<PrintSummary> summary = runPrintJob(composer, sink, SheetRange{sheet, sheet + 1});
    QVERIFY2(summary.ok(), qPrintable(summary.error().message));
    QCOMPARE(summary.value().sheets, 2);
    for (int page = 1; page <= 2; ++page) {
        const QMap<int, int> found = recordCells(pdf, page, document.labelSize());
        QCOMPARE(found.size(), cells);
        // The first record on a page is (sheet - 1) × cells + 1: 253 on sheet 13 and 274 on sheet
        // 14.
        const int first = (sheet + page - 2) * cells + 1;
        for (int cell = 1; cell <= cells; ++cell)
            QCOMPARE(found.key(cell), first + cell - 1);
    }
}

// The list's file is cut short after the first sheet: the run stops where it would need
// records it has not read yet (the next block), with a message naming the file, and keeps
// the sheets printed before; no label gets another record's text.
void TestPrintRun::aTextListChangedWhilePrintingStopsTheRun()
{
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    document.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    const QString list = recordsFile(mDir.filePath(QStringLiteral("changing.csv")), 1000);
    // The same file serves as both arguments, so the truncation below affects every list the run
    // reads.
    Result<PrintDataLists> lists = openDocumentDataLists(document, list, list);
    QVERIFY(lists.ok());
    PrintComposer composer(document);
    QVERIFY(setUpPrintRun(composer, document, lists.value(), PrintDialogSettings(), QString()));
    // After sheet 1, the file is rewritten with only 100 records; records already read into the
    // first block stay valid.
    composer.setProgress([&](int sheet, int) {
        if (sheet == 1)
            recordsFile(list, 100);
    });
    const QString pdf = mDir.filePath(QStringLiteral("changing.pdf"));
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = runPrintJob(composer, sink);
    // A stop is reported in the summary and not as a failure of the run.
    QVERIFY2(summary.ok(), qPrintable(summary.error().message));
    const int cells = document.labelSize().cellCount();
    // With 21 cells, sheets 1 to 12 use records up to 252; sheet 13 needs record 257, past the
    // first block, so the run stops at sheet 13 with 12 sheets kept.
    QCOMPARE(summary.value().stoppedAt, 256 / cells + 1);
    QVERIFY(summary.value().stopReason.contains(QStringLiteral("바뀌었습니다")));
    QVERIFY(summary.value().stopReason.contains(list));
    QCOMPARE(summary.value().sheets, 256 / cells);
}

// QTEST_MAIN supplies main(), and the moc include is required because Q_OBJECT is declared in this
// .cpp file.
QTEST_MAIN(TestPrintRun)
#include "tst_print_run.moc"
