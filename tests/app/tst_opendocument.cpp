// Opening a document in the main window: a sound file replaces the open document; a damaged one
// or a refused offer of its readable part leaves it as it was.
#include "MainWindowFixture.h"

#include "editor/MainWindow.h"

#include "document/DocumentFile.h"
#include "document/DocumentRecords.h"
#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"

#include <sys/stat.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;
using quilltest::sampleSheet;

namespace {

std::unique_ptr<TZR_TextEdit> textBox(const QString &text)
{
    auto box = std::make_unique<TZR_TextEdit>();
    box->setFontName(QStringLiteral("DejaVu Sans"));
    box->setWwfMemo({text});
    box->setBounds(QRect(10, 10, 150, 24));
    return box;
}

// The sample sheet with a text box and a table of rows x rows cells in a 100 x 50 box.
bool writeTableDocument(const QString &path, int rows)
{
    LabelDocument document;
    if (!document.newDocument(sampleSheet()))
        return false;
    document.cell(1, 1)->addObject(textBox(QStringLiteral("KEPT")));
    auto table = std::make_unique<TZR_ShapeTable>();
    table->setComponentName(QStringLiteral("ZR_ShapeTable1"));
    table->setBounds(QRect(5, 40, 100, 50));
    table->setValue(QStringLiteral("Rows"), rows);
    table->setValue(QStringLiteral("Columns"), rows);
    document.cell(1, 1)->addObject(std::move(table));
    return bool(writeDocument(document, path));
}

} // namespace

class TestOpenDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void openReplacesDocument();
    void damagedFileKeepsDocument_data();
    void damagedFileKeepsDocument();

private:
    // A document of the given number of pages, three text boxes on each, written as a file.
    QString writtenDocument(int pages);

    QTemporaryDir mDir;
    std::unique_ptr<QSettings> mSettings;
    CaptionFile mCaptions {quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
    PrintServices mServices;
    QStringList mMessages;
};

void TestOpenDocument::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void TestOpenDocument::init()
{
    const QString ini = mDir.filePath(QStringLiteral("settings.ini"));
    QFile::remove(ini);
    mSettings = std::make_unique<QSettings>(ini, QSettings::IniFormat);
    mMessages.clear();
    mServices = PrintServices();
    mServices.showMessage = [this](QWidget *, const QString &text) { mMessages << text; };
    // Opening only the readable part of a damaged file is offered; the test declines.
    mServices.askYesNo = [this](QWidget *, const QString &, const QString &text) {
        mMessages << text;
        return false;
    };
}

QString TestOpenDocument::writtenDocument(int pages)
{
    LabelDocument document;
    if (!document.newDocument(sampleSheet()))
        return {};
    for (int p = 2; p <= pages; ++p)
        document.addPage();
    for (int p = 1; p <= pages; ++p) {
        for (int c = 1; c <= 3; ++c)
            document.cell(p, c)->addObject(textBox(QStringLiteral("P%1C%2").arg(p).arg(c)));
    }
    const QString path = mDir.filePath(QStringLiteral("doc%1.qbl").arg(pages));
    const Status written = writeDocument(document, path);
    if (!written)
        qWarning("%s", qPrintable(written.error().message));
    return path;
}

void TestOpenDocument::openReplacesDocument()
{
    const QString path = writtenDocument(3);
    MainWindow window(mCaptions, *mSettings, mServices);
    QVERIFY(window.newDocument(sampleSheet()));
    QVERIFY(window.openDocument(path));
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(window.document().fileName(), path);
    QCOMPARE(window.document().pageCount(), 3);
    QCOMPARE(window.document().cell(3, 2)->objects().size(), size_t(1));
    QVERIFY(window.windowTitle().contains(path));
    QVERIFY(window.isAutoSaveActive());
}

void TestOpenDocument::damagedFileKeepsDocument_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut in the objects") << QStringLiteral("truncate");
    QTest::newRow("not a document") << QStringLiteral("short");
    QTest::newRow("no such file") << QStringLiteral("missing");
    // Not regular files: a FIFO without a writer would freeze the window in the open, and
    // /dev/zero would fill the memory; both are refused at once.
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    QTest::newRow("/dev/zero") << QStringLiteral("zero");
    QTest::newRow("a directory") << QStringLiteral("directory");
    // A table of 65535 x 65535 cells in a document of a few hundred bytes: the read skips it as
    // damage, naming it, and the window offers the rest.
    QTest::newRow("oversized table") << QStringLiteral("table");
}

void TestOpenDocument::damagedFileKeepsDocument()
{
    QFETCH(QString, damage);
    const QString source = writtenDocument(2);
    const QString path = mDir.filePath(QStringLiteral("damaged.qbl"));
    QFile::remove(path);
    QDir(path).removeRecursively();
    const bool notRegular = damage == u"fifo" || damage == u"zero" || damage == u"directory";
    if (damage == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (damage == u"zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (damage == u"directory")
        QVERIFY(QDir().mkpath(path));
    else if (damage == u"table")
        QVERIFY(writeTableDocument(path, 65535));
    else if (damage != u"missing") {
        QFile in(source);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(damage == u"short" ? bytes.left(2) : bytes.left(bytes.size() - 40));
    }
    if (damage == u"truncate") {
        // The reader itself keeps what it could read: the window must not take that.
        LabelDocument probe;
        const Result<ReadReport> read = readDocument(probe, path);
        QVERIFY(read && !read.value().complete());
    }
    MainWindow window(mCaptions, *mSettings, mServices);
    QVERIFY(window.newDocument(sampleSheet()));
    window.document().currentCellPanel()->addObject(textBox(QStringLiteral("KEEP")));
    const QString title = window.windowTitle();

    QVERIFY(!window.openDocument(path));
    QCOMPARE(mMessages.size(), 1);
    QVERIFY2(mMessages.first().contains(path), qPrintable(mMessages.first()));
    if (notRegular)
        QVERIFY2(mMessages.first().contains(u"is not a regular file"), qPrintable(mMessages.first()));
    if (damage == u"table")
        QVERIFY2(mMessages.first().contains(u"TZR_ShapeTable") && mMessages.first().contains(u"65535 rows"),
                 qPrintable(mMessages.first()));
    QCOMPARE(window.document().fileName(), QString());
    QCOMPARE(window.document().pageCount(), 1);
    QCOMPARE(window.document().currentCellPanel()->objects().size(), size_t(1));
    QCOMPARE(window.windowTitle(), title);
    QVERIFY(window.isAutoSaveActive());
}

QTEST_MAIN(TestOpenDocument)
#include "tst_opendocument.moc"
