// The inner cut outline of index and cassette papers: New and Open carry it (documents do not
// store it), so the work area and the cell overview draw it like the preview does.
#include "editor/DocumentController.h"

#include "catalogue/PaperCatalogue.h"
#include "document/CellRenderer.h"
#include "document/DocumentFile.h"
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/InnerCutOutline.h"
#include "editor/CellThumbnails.h"
#include "objects/ObjectClasses.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;

namespace {

// Counts the pixels that read as strong red (red above 200, green and blue each below 60),
// scanning every row and column; an empty image gives 0.
int countRed(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += (c.red() > 200 && c.green() < 60 && c.blue() < 60) ? 1 : 0;
        }
    return n;
}

} // namespace

// Checks that New and Open put the catalogue's inner cut outline on the document's work label, and
// that the cell renderer and the thumbnails then draw it in red.
class ProductOutlineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void newAndOpenCarryTheOutline_data();
    void newAndOpenCarryTheOutline();
    void workAreaAndOverviewDrawIt();

private:
    std::optional<TZR_LabelSize> sheetOf(const QString &code) const;
    std::unique_ptr<DocumentController> controller(LabelDocument &document);
    // The edit histories of the documents, as the window keeps one for its document.
    std::vector<std::unique_ptr<EditHistory>> mHistories;

    // Folder for the documents saved by the test; each data row writes a file named after its
    // product code.
    QTemporaryDir mDir;
    // Caption file from the resource folder; it gives the file label used to build sheets and the
    // outlines loaded as the expected values.
    CaptionFile mCaptions{quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
    PaperCatalogue mCatalogue;
    QWidget mWindow;
    // Returned by the stubbed sheet chooser, so the sheet newDocument receives is whatever this
    // holds at the time of the call.
    std::optional<TZR_LabelSize> mChosen;
    QString mOpenPath;
    // Texts the controller tells the user; a run that goes as expected leaves this empty.
    QStringList mMessages;
};

void ProductOutlineTest::initTestCase()
{
    // Both registrations come before any document is made, written or read.
    registerDocumentClasses();
    registerObjectClasses();
    // The catalogue the program is delivered with.
    Result<PaperCatalogue> loaded =
        PaperCatalogue::load(quill::BuildPaths::resourceDir() + QStringLiteral("/spec.db"));
    // A failure here stops initTestCase, and QtTest then skips the remaining test functions.
    QVERIFY2(loaded, loaded ? "" : qPrintable(loaded.error().message));
    mCatalogue = loaded.value();
}

std::optional<TZR_LabelSize> ProductOutlineTest::sheetOf(const QString &code) const
{
    // An unknown code gives no sheet, which the tests treat as a product this catalogue lacks.
    const std::optional<CatalogueRecord> record = mCatalogue.recordOfCode(code);
    if (!record)
        return std::nullopt;
    TZR_LabelSize sheet;
    const QString fileLabel = mCaptions.read(QStringLiteral("LabelType"), QStringLiteral("FileLabel"));
    if (!sheet.fillFromCatalogueRecord(*record, fileLabel, true))
        return std::nullopt;
    return sheet;
}

std::unique_ptr<DocumentController> ProductOutlineTest::controller(LabelDocument &document)
{
    // Every service is a stub: questions are answered No, messages are recorded, the open path
    // comes from mOpenPath, saving gets an empty path and the sheet comes from mChosen; the
    // lambdas read the fields when called, not when made.
    DocumentServices s;
    s.ask = [](QWidget *, const QString &, const QString &, bool) { return DocumentServices::Answer::No; };
    s.tell = [this](QWidget *, const QString &text) { mMessages << text; };
    s.openPath = [this](QWidget *, const QString &) { return mOpenPath; };
    s.savePath = [](QWidget *, const QString &, const QString &, const QString &) { return QString(); };
    s.chooseSheet = [this](QWidget *) { return mChosen; };
    // The history lives in mHistories because the controller gets only a reference to it; a
    // unique_ptr keeps its address stable when the vector grows.
    mHistories.push_back(std::make_unique<EditHistory>());
    mHistories.back()->setDocument(&document);
    auto c = std::make_unique<DocumentController>(document, *mHistories.back(), mCaptions, s,
                                                  &mWindow);
    // Detaching from any QObject parent leaves the returned unique_ptr as the only owner, so the
    // controller is deleted once.
    c->setParent(nullptr);
    return c;
}

void ProductOutlineTest::newAndOpenCarryTheOutline_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("present");
    QTest::newRow("index paper QL-3101") << QStringLiteral("QL-3101") << true;
    QTest::newRow("cassette paper QL-3102") << QStringLiteral("QL-3102") << true;
    // This row expects no outline, and it is skipped rather than failed when the product is not in
    // the catalogue.
    QTest::newRow("index paper without outline QL-3103") << QStringLiteral("QL-3103") << false;
}

void ProductOutlineTest::newAndOpenCarryTheOutline()
{
    QFETCH(QString, code);
    QFETCH(bool, present);
    mMessages.clear();
    mChosen = sheetOf(code);
    if (!mChosen && !present)
        QSKIP("no such product in this catalogue");
    QVERIFY(mChosen);
    // The outline read directly from the caption file for this code is the reference that the
    // document must match after New and again after Open.
    const Result<InnerCutOutline> expected = loadInnerCutOutline(mCaptions, code);
    QVERIFY(expected);
    QCOMPARE(expected.value().present, present);

    // New, as the menu runs it: the new job dialog's sheet becomes the document.
    LabelDocument document;
    auto documents = controller(document);
    // newDocument takes the sheet from the stubbed chooser, which is mChosen.
    QVERIFY(documents->newDocument());
    QCOMPARE(document.labelSize().labelCode(), code);
    QCOMPARE(document.workLabel().innerCutOutline(), expected.value());

    // Saved and opened again, into a document that had another product's outline (or none).
    const QString path = mDir.filePath(code + QStringLiteral(".qbl"));
    QVERIFY(writeDocument(document, path));
    LabelDocument opened;
    auto openedDocuments = controller(opened);
    // Gives the second document the opposite case first: QL-3103 (no outline) when the product has
    // one, QL-3102 (with one) when it has none, so Open must replace the outline, not keep it.
    mChosen = sheetOf(present ? QStringLiteral("QL-3103") : QStringLiteral("QL-3102"));
    if (mChosen)
        QVERIFY(openedDocuments->newDocument());
    mOpenPath = path;
    // open reads the file at mOpenPath through the stubbed path service.
    QVERIFY(openedDocuments->open());
    QCOMPARE(opened.labelSize().labelCode(), code);
    QCOMPARE(opened.workLabel().innerCutOutline(), expected.value());
    QCOMPARE(mMessages, QStringList());
}

void ProductOutlineTest::workAreaAndOverviewDrawIt()
{
    // The cassette paper's two boxes are red: the work area (the cell renderer with the work
    // label) and the cell overview's thumbnails show them once New made the document.
    mChosen = sheetOf(QStringLiteral("QL-3102"));
    QVERIFY(mChosen);
    LabelDocument document;
    auto documents = controller(document);
    QVERIFY(documents->newDocument());
    PaintContext context;
    // More than 200 red pixels must be drawn; the failure message gives the count found.
    const QImage cell = renderCellImage(document, 1, 1, context, true);
    QVERIFY2(countRed(cell) > 200, qPrintable(QString::number(countRed(cell))));
    CellThumbnails thumbnails;
    // Uses the sheet's cell size at 50 when the sheet reports a positive cell width at 100, and
    // 100 by 60 pixels otherwise.
    const QSize size = document.labelSize().cellScreenWidth(100) > 0
                           ? QSize(document.labelSize().cellScreenWidth(50),
                                   document.labelSize().cellScreenHeight(50))
                           : QSize(100, 60);
    const QImage thumbnail = thumbnails.thumbnail(document, 1, 1, size);
    QVERIFY(!thumbnail.isNull());
    // The threshold is lower than for the full cell because the thumbnail is smaller.
    QVERIFY2(countRed(thumbnail) > 50, qPrintable(QString::number(countRed(thumbnail))));
}

QTEST_MAIN(ProductOutlineTest)
#include "tst_productoutline.moc"
