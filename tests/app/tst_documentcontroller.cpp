// The document commands: the save question on New, Open and close, Save and Save as with their
// names, failed saves that keep the old file, damaged files opened only in part and on request.
#include "MainWindowFixture.h"

#include "editor/DocumentController.h"
#include "document/EditHistory.h"

#include "document/DocumentFile.h"
#include "document/DocumentRecords.h"
#include "document/SampleSheet.h"
#include "editing/DocumentNaming.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_TextEdit.h"

#include <map>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <unistd.h>
#include "BuildPaths.h"

using namespace quill;
using quilltest::sampleSheet;
using Answer = DocumentServices::Answer;

namespace {

// Adds the box straight to the current cell without touching any edit history, so the document is
// not marked modified; addText is the variant that also marks it unsaved.
void placeText(LabelDocument &document, const QString &text)
{
    auto box = std::make_unique<TZR_TextEdit>();
    box->setFontName(QStringLiteral("DejaVu Sans"));
    box->setWwfMemo({text});
    box->setBounds(QRect(10, 10, 150, 24));
    document.currentCellPanel()->addObject(std::move(box));
}

// A missing file and an empty file both give an empty array, so a comparison with QByteArray()
// cannot tell them apart.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes a folder refuse new files, also for root (whom permissions do not stop); false when
// this file system cannot.
bool lockFolder(const QString &folder, bool locked)
{
    // Without root the owner's write bit is dropped and read and execute are kept, so kept.qbl can
    // still be read back; unlocking puts the write bit back.
    if (geteuid() != 0)
        return QFile::setPermissions(folder, locked ? QFile::ReadOwner | QFile::ExeOwner
                                                    : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Only a zero exit status counts as success, so a non-zero status or a chattr that cannot be
    // started both give false, and the caller then skips the test.
    return QProcess::execute(QStringLiteral("chattr"), {locked ? QStringLiteral("+i") : QStringLiteral("-i"), folder}) == 0;
}

} // namespace

class TestDocumentController : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void saveQuestionGuardsTheWork_data();
    void saveQuestionGuardsTheWork();
    void saveAndOpenRoundTrip();
    void saveAsNamesAndExtension_data();
    void saveAsNamesAndExtension();
    void existingFileIsReplacedOnlyOnYes();
    void failedSaveKeepsTheOldFile();
    void damagedFileOpensInPartOnlyWhenAsked();
    void changeLabelPaperKeepsDataLists();

private:
    // Each call builds a new controller for document whose dialogs and questions are answered from
    // the scripted lists below instead of a user.
    std::unique_ptr<DocumentController> controller(LabelDocument &document);
    // The edit history of document, as the window keeps one for its document.
    EditHistory &history(LabelDocument &document);
    // A text box placed as an edit that makes the document modified.
    void addText(LabelDocument &document, const QString &text)
    {
        placeText(document, text);
        history(document).markUnsaved();
    }

    // Keyed by the document's address and cleared in init, so a document in one test function
    // never gets the history of another that lived at the same address.
    std::map<const LabelDocument *, std::unique_ptr<EditHistory>> mHistories;

    QTemporaryDir mDir;
    CaptionFile mCaptions{quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
    QWidget mWindow;
    QList<Answer> mAnswers;      // given to the questions in turn
    QStringList mQuestions;      // the texts asked
    QStringList mMessages;       // the texts told
    QStringList mSavePaths;      // given to the save dialogs in turn ("" cancels)
    QStringList mProposed;       // what the save dialogs proposed
    // Returned as is by chooseSheet; init sets it to the sample sheet, and an empty optional
    // stands for a cancelled choice.
    std::optional<TZR_LabelSize> mSheet;
};

void TestDocumentController::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

// Empties the scripted queues so answers and names left over from one test or data row cannot
// answer the next one's questions.
void TestDocumentController::init()
{
    mAnswers.clear();
    mQuestions.clear();
    mMessages.clear();
    mSavePaths.clear();
    mProposed.clear();
    mSheet = sampleSheet();
    mHistories.clear();
}

EditHistory &TestDocumentController::history(LabelDocument &document)
{
    // The history is made and bound to the document on first use, so addText and the controller
    // built for the same document share one history.
    std::unique_ptr<EditHistory> &kept = mHistories[&document];
    if (!kept) {
        kept = std::make_unique<EditHistory>();
        kept->setDocument(&document);
    }
    return *kept;
}

std::unique_ptr<DocumentController> TestDocumentController::controller(LabelDocument &document)
{
    DocumentServices s;
    s.ask = [this](QWidget *, const QString &, const QString &text, bool) {
        mQuestions << text;
        // When the queued answers run out every further question gets Cancel, so an unexpected
        // extra question stops the command instead of letting it go on.
        return mAnswers.isEmpty() ? Answer::Cancel : mAnswers.takeFirst();
    };
    s.tell = [this](QWidget *, const QString &text) { mMessages << text; };
    // An open dialog would always be cancelled; the tests pass paths to open() directly.
    s.openPath = [](QWidget *, const QString &) { return QString(); };
    s.savePath = [this](QWidget *, const QString &, const QString &, const QString &proposed) {
        mProposed << proposed;
        // Once the queue is empty the dialog returns an empty string, which cancels the save.
        return mSavePaths.isEmpty() ? QString() : mSavePaths.takeFirst();
    };
    s.chooseSheet = [this](QWidget *) { return mSheet; };
    auto c = std::make_unique<DocumentController>(document, history(document), mCaptions, s, &mWindow);
    // The controller is made with mWindow as its Qt parent; removing the parent leaves the
    // unique_ptr as its only owner, so mWindow does not delete it a second time.
    c->setParent(nullptr);
    return c;
}

void TestDocumentController::saveQuestionGuardsTheWork_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveDialogGivesName");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("fileWritten");
    // Four rows for each of New, Open and close, twelve in all: Yes with a name saves and goes on,
    // Yes with the save dialog cancelled stops, No goes on without writing, and Cancel stops.
    for (const char *command : {"new", "open", "close"}) {
        const QString c = QString::fromLatin1(command);
        QTest::addRow("%s: yes, saved", command) << c << int(Answer::Yes) << true << true << true;
        QTest::addRow("%s: yes, save cancelled", command) << c << int(Answer::Yes) << false << false << false;
        QTest::addRow("%s: no", command) << c << int(Answer::No) << false << true << false;
        QTest::addRow("%s: cancel", command) << c << int(Answer::Cancel) << false << false << false;
    }
}

void TestDocumentController::saveQuestionGuardsTheWork()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, saveDialogGivesName);
    QFETCH(bool, goesOn);
    QFETCH(bool, fileWritten);
    // A saved new document that the open row loads instead of the modified work.
    const QString other = mDir.filePath(QStringLiteral("other.qbl"));
    {
        LabelDocument o;
        QVERIFY(o.newDocument(sampleSheet()));
        QVERIFY(writeDocument(o, other));
    }
    // One file per row; for the tag "open: yes, saved" the colon becomes a dash, giving
    // "guarded-open- yes, saved.qbl".
    const QString target = mDir.filePath(QStringLiteral("guarded-%1.qbl").arg(QString::fromUtf8(QTest::currentDataTag())).replace(u':', u'-'));
    // mDir is shared by all rows, so the file is removed first to make the existence check below
    // depend only on this row.
    QFile::remove(target);
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    addText(document, QStringLiteral("WORK"));
    auto c = controller(document);
    // A single answer is queued, so a second question in this row would get Cancel.
    mAnswers = {Answer(answer)};
    if (saveDialogGivesName)
        mSavePaths = {target};
    bool went = false;
    // The close row is covered by maySwitchDocument, the check the window makes before its
    // document goes.
    if (command == u"new")
        went = c->newDocument();
    else if (command == u"open")
        went = c->open(other);
    else
        went = c->maySwitchDocument();
    // Only the save question is asked, even when Yes leads on to the save dialog.
    QCOMPARE(mQuestions.size(), 1);
    QCOMPARE(mQuestions.first(), mCaptions.read(QStringLiteral("MainMessage"), QStringLiteral("FileSave")));
    QCOMPARE(went, goesOn);
    QCOMPARE(QFile::exists(target), fileWritten);
    if (!goesOn) { // the work is still there, still modified
        QVERIFY(document.isModified());
        QCOMPARE(document.currentCellPanel()->objects().size(), size_t(1));
    }
    if (fileWritten) {
        // The file written by the Yes row holds the one typed box.
        LabelDocument back;
        QVERIFY(readDocument(back, target));
        QCOMPARE(back.cell(1, 1)->objects().size(), size_t(1));
    }
}

void TestDocumentController::saveAndOpenRoundTrip()
{
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    QVERIFY(document.addPage());
    // The text goes on the page just added, so the round trip has to keep both pages.
    addText(document, QStringLiteral("둘째 페이지"));
    auto c = controller(document);
    QSignalSpy saved(c.get(), &DocumentController::saved);
    // Given without an extension, so the check after Save sees ".qbl" added.
    const QString path = mDir.filePath(QStringLiteral("roundtrip"));
    mSavePaths = {path};
    QVERIFY(c->save()); // unnamed: Save asks for the name, never "save changes?"
    QVERIFY(mQuestions.isEmpty());
    QCOMPARE(document.fileName(), path + QStringLiteral(".qbl"));
    QVERIFY(!document.isModified());
    QCOMPARE(saved.size(), 1);
    // Save again after a change in an empty cell: written, flag cleared, no question.
    QVERIFY(document.selectCell(2, 1));
    // This time only the modified flag changes; mSavePaths is now empty, so if Save showed the
    // dialog it would be cancelled and return false, which shows that a named document is written
    // directly.
    history(document).markUnsaved();
    QVERIFY(c->save());
    QVERIFY(!document.isModified());
    QVERIFY(mQuestions.isEmpty());

    LabelDocument opened;
    auto c2 = controller(opened);
    QSignalSpy replaced(c2.get(), &DocumentController::documentReplaced);
    // A fresh, unmodified document, so open() has no save question to ask.
    QVERIFY(opened.newDocument(sampleSheet()));
    QVERIFY(c2->open(path + QStringLiteral(".qbl")));
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(opened.pageCount(), 2);
    QCOMPARE(opened.fileName(), path + QStringLiteral(".qbl"));
    QVERIFY(!opened.isModified());
}

void TestDocumentController::saveAsNamesAndExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // ".qbl" is added unless the name already ends in it in any case; in "report.qbl.old" only the
    // last suffix counts, so ".qbl" is still added.
    QTest::newRow("no extension") << QStringLiteral("report") << QStringLiteral("report.qbl");
    QTest::newRow("own extension") << QStringLiteral("report.qbl") << QStringLiteral("report.qbl");
    QTest::newRow("capitals") << QStringLiteral("report.QBL") << QStringLiteral("report.QBL");
    QTest::newRow("extension inside") << QStringLiteral("report.qbl.old") << QStringLiteral("report.qbl.old.qbl");
    QTest::newRow("other extension") << QStringLiteral("주소.txt") << QStringLiteral("주소.txt.qbl");
}

void TestDocumentController::saveAsNamesAndExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // A directory of its own for each row, so the 라벨 files made below do not reach other rows or
    // tests.
    QTemporaryDir dir;
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    auto c = controller(document);
    mSavePaths = {dir.filePath(typed)};
    QVERIFY(c->saveAs());
    QVERIFY(QFile::exists(dir.filePath(written)));
    QCOMPARE(document.fileName(), dir.filePath(written));
    // A merge table copy of such a name is what the data list loader recognises.
    QVERIFY(mergeTableCopyPath(document.fileName(), u'D').endsWith(QStringLiteral(".Dbl"), Qt::CaseInsensitive));
    // The proposal for an unnamed document is the first free "라벨" + k, Korean as the PDF's.
    const QString proposed = QFileInfo(mProposed.first()).fileName();
    QVERIFY2(proposed.startsWith(QStringLiteral("라벨")) && proposed.endsWith(QStringLiteral(".qbl")),
             qPrintable(proposed));
    // Making 라벨1.qbl to 라벨3.qbl leaves 4 as the first free number.
    for (int k = 1; k <= 3; ++k)
        QVERIFY(QFile(dir.filePath(QStringLiteral("라벨%1.qbl").arg(k))).open(QIODevice::WriteOnly));
    QCOMPARE(proposedDocumentName(dir.path(), QStringLiteral("qbl")), QStringLiteral("라벨4.qbl"));
}

void TestDocumentController::existingFileIsReplacedOnlyOnYes()
{
    const QString path = mDir.filePath(QStringLiteral("exists.qbl"));
    QFile::remove(path);
    // An empty file, so any write by the controller would show up as a change in its bytes.
    QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    auto c = controller(document);
    // No: the dialog comes back proposing the same name; then Cancel stops everything.
    mSavePaths = {path, path};
    mAnswers = {Answer::No, Answer::Cancel};
    QVERIFY(!c->saveAs());
    QCOMPARE(mProposed.size(), 2);
    QCOMPARE(mProposed.at(1), path);
    // Still empty: neither the No nor the Cancel wrote to it.
    QCOMPARE(fileBytes(path), QByteArray());
    mSavePaths = {path};
    mAnswers = {Answer::Yes};
    QVERIFY(c->saveAs());
    // More than 100 bytes shows that a whole document replaced the empty file.
    QVERIFY(fileBytes(path).size() > 100);
    QCOMPARE(mQuestions.last(), mCaptions.read(QStringLiteral("MainMessage"), QStringLiteral("FileApply")));
}

void TestDocumentController::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.qbl"));
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    addText(document, QStringLiteral("first"));
    auto c = controller(document);
    mSavePaths = {path};
    // The first save of this unnamed document goes through the save dialog and gives it the name
    // kept.qbl.
    QVERIFY(c->save());
    const QByteArray before = fileBytes(path);
    addText(document, QStringLiteral("second"));
    // The lock comes after the first save so kept.qbl already exists; only new files are refused.
    if (!lockFolder(dir.path(), true))
        QSKIP("this file system cannot make a folder refuse files");
    // Unlocks on every way out of this function, including a failed check, so the temporary
    // directory can still be removed.
    const auto unlock = qScopeGuard([&] { lockFolder(dir.path(), false); });
    // kept.qbl itself keeps its permissions, so this expected failure depends on the save needing
    // a new file in the locked folder.
    QVERIFY(!c->save());
    QCOMPARE(mMessages.size(), 1);
    QVERIFY2(mMessages.first().contains(path), qPrintable(mMessages.first()));
    QCOMPARE(fileBytes(path), before);
    QVERIFY(document.isModified()); // the work is not taken as saved
}

void TestDocumentController::damagedFileOpensInPartOnlyWhenAsked()
{
    LabelDocument source;
    QVERIFY(source.newDocument(sampleSheet()));
    // Cells 18 to 21 are filled so that cutting the end of the file damages an object in a late
    // cell, not the file header.
    for (int cell = 18; cell <= 21; ++cell) { // the last cells: the damage falls in an object
        QVERIFY(source.selectCell(cell, 1));
        addText(source, QStringLiteral("C%1").arg(cell));
    }
    const QString whole = mDir.filePath(QStringLiteral("whole.qbl"));
    QVERIFY(writeDocument(source, whole));
    const QByteArray bytes = fileBytes(whole);
    const QString damaged = mDir.filePath(QStringLiteral("damaged.qbl"));
    QFile out(damaged);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Dropping the last 30 bytes cuts into the last object written.
    out.write(bytes.left(bytes.size() - 30));
    out.close();

    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    addText(document, QStringLiteral("KEEP"));
    // The document now has content but counts as saved, so open() asks no save question and the
    // only question is the one about the damaged file.
    history(document).setClean();
    auto c = controller(document);
    mAnswers = {Answer::No};
    // Answering No refuses the partial load, and the document keeps its one box.
    QVERIFY(!c->open(damaged));
    QCOMPARE(mQuestions.size(), 1);
    // The question names the first cell whose objects could not be read.
    QVERIFY2(mQuestions.first().contains(QStringLiteral("cell 21")), qPrintable(mQuestions.first()));
    QCOMPARE(document.currentCellPanel()->objects().size(), size_t(1));

    mAnswers = {Answer::Yes};
    QVERIFY(c->open(damaged));
    // With Yes the cells read before the damage come back, as cell 20 shows.
    QCOMPARE(document.cell(1, 20)->objects().size(), size_t(1));
    // Unnamed and modified: saving asks for a new name and never overwrites the damaged file.
    QCOMPARE(document.fileName(), QString());
    QVERIFY(document.isModified());
    // Opening the file only read it; the damaged bytes are unchanged.
    QCOMPARE(fileBytes(damaged), bytes.left(bytes.size() - 30));
}

void TestDocumentController::changeLabelPaperKeepsDataLists()
{
    LabelDocument document;
    QVERIFY(document.newDocument(sampleSheet()));
    document.setLabelDataList(QStringLiteral("/data/주소록.xlsx"), QStringLiteral("Sheet1"));
    auto c = controller(document);
    // A new paper keeps the bound data list.
    QVERIFY(c->changeLabelPaper());
    QCOMPARE(document.labelDataListPath(), QStringLiteral("/data/주소록.xlsx"));
    // Succeeds with no answers queued, so no save question was asked; a new document drops the
    // data list.
    QVERIFY(c->newDocument());
    QCOMPARE(document.labelDataListPath(), QString());
    mSheet.reset(); // the new job dialog cancelled: nothing changes
    document.setLabelDataList(QStringLiteral("/data/a.csv"), QString());
    // newDocument returns false when no sheet is chosen and leaves the bound list in place.
    QVERIFY(!c->newDocument());
    QCOMPARE(document.labelDataListPath(), QStringLiteral("/data/a.csv"));
}

QTEST_MAIN(TestDocumentController)
#include "tst_documentcontroller.moc"
