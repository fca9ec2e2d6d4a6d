// Printing from the editor a document whose labels come from a table on a database server, when
// the server goes away in the middle of the run: the run stops with the reason in Korean, the
// sheets composed before it reach the printer, and printing again while the server is down says
// why before anything is sent. With a private PostgreSQL server (the set-up starts one when run as root, as
// tests/cli/db_servers.sh does) holding more rows than one page the reader fetches at a time.
#include "../core/PrintedPdf.h"
#include "DbServerShell.h"
#include "MainWindowFixture.h"

#include "datalists/ServerListReader.h"
#include "datalists/ServerListUrl.h"
#include "document/LabelDocument.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_GuideLabel.h"
#include "print/PrintCommand.h"
#include "print/PrintFrm.h"
#include "printing/PdfSheetSink.h"
#include "BuildPaths.h"
#include "CaptionFile.h"

#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace printedpdf;
using quilltest::serverShell;
using namespace Qt::StringLiterals;

namespace {

// A printer that writes its sheets into a PDF file; before taking sheet stopAt it stops the
// database server, as a server shut down or a cable pulled during a long run would.
class ServerStoppingSink : public PdfSheetSink {
public:
    ServerStoppingSink(const QString &path, int stopAt, int port)
        : PdfSheetSink(path), mStopAt(stopAt), mPort(port)
    {
    }
    Result<QPainter *> beginSheet() override
    {
        if (++mSheets == mStopAt) {
            bool ok = false;
            serverShell(u"PG_DIR=\"$DB_WORK/pg\"; PG_PORT=%1; pg_stop"_s.arg(mPort), &ok);
            stopped = ok;
        }
        return PdfSheetSink::beginSheet();
    }
    bool stopped = false;

private:
    int mStopAt;
    int mPort;
    int mSheets = 0;
};

} // namespace

class TestServerPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void lostConnectionKeepsSheetsAndOffersTheRest();

private:
    CaptionFile mCaptions;
    QTemporaryDir mWork;
    int mPgPort = 0; // 0: no server (not root)
};

void TestServerPrint::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
    mCaptions = CaptionFile(BuildPaths::resourceDir() + u"/label.dat"_s);
    QVERIFY(mCaptions.exists());
    qunsetenv("QUILL_DB_PASSWORD");
    qunsetenv("QUILL_DB_PASSWORD_FILE");
    if (getuid() != 0)
        return;
    quilltest::useServerHelpers(mWork.path());
    bool ok = false;
    // Three pages of the reader: the run reads the second page from the server long after the
    // first sheets went to the printer.
    static_assert(ServerListReader::PageRecords < 1500);
    const QString port = serverShell(uR"(pg_start >/dev/null
pg_sql <<'SQL'
CREATE TABLE long_list (id INTEGER PRIMARY KEY, name VARCHAR(40));
INSERT INTO long_list SELECT n, 'REC' || lpad(n::text, 4, '0') FROM generate_series(1, 3000) AS n;
SQL
echo "$PG_PORT")"_s, &ok);
    QVERIFY(ok);
    mPgPort = port.toInt();
}

void TestServerPrint::cleanupTestCase()
{
    if (mPgPort == 0)
        return;
    bool ok = false;
    serverShell(u"PG_DIR=\"$DB_WORK/pg\"; PG_PORT=%1; pg_stop"_s.arg(mPgPort), &ok);
}

void TestServerPrint::lostConnectionKeepsSheetsAndOffersTheRest()
{
    if (mPgPort == 0)
        QSKIP("the private PostgreSQL server needs root (it runs as user nobody)");
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    const QString list = u"postgresql://quill@127.0.0.1:%1/labels?table=long_list"_s.arg(mPgPort);
    rememberServerPassword(parseServerListUrl(list).value(), u"s3cret-라벨"_s);

    LabelDocument document;
    QVERIFY(document.newDocument(quilltest::sampleSheet())); // 21 labels a sheet
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFontName(u"DejaVu Sans"_s);
    label->setFieldName(u"name"_s);
    label->setBounds(QRect(10, 40, 180, 20));
    document.currentCellPanel()->addObject(std::move(label));
    document.setLabelDataList(list, QString());

    QSettings settings(mWork.filePath(u"settings.ini"_s), QSettings::IniFormat);
    const QString pdf = mWork.filePath(u"lost.pdf"_s);
    QStringList messages;
    ServerStoppingSink *sink = nullptr;
    PrintServices services;
    services.printerNames = [] { return QStringList{u"Office"_s}; };
    services.defaultPrinter = [] { return u"Office"_s; };
    services.showMessage = [&](QWidget *, const QString &text) { messages << text; };
    services.confirm = [](QWidget *, const QString &) { return false; };
    services.execDialog = [&](QDialog &dialog) {
        dialog.findChild<QPushButton *>(u"Button1"_s)->click();
        return dialog.result() == QDialog::Accepted;
    };
    services.makeSink = [&](const QString &, const std::optional<PrinterSettings> &)
        -> std::unique_ptr<SheetSink> {
        auto made = std::make_unique<ServerStoppingSink>(pdf, 3, mPgPort);
        sink = made.get();
        return made;
    };
    PrintCommand print(document, mCaptions, settings, services, nullptr);
    print.PrintBtnClick();

    QVERIFY(sink && sink->stopped);
    QCOMPARE(messages.size(), 1);
    const QString told = messages.first();
    QVERIFY2(told.contains(u"데이터베이스 서버 127.0.0.1:%1 와(과)의 연결이 끊어졌습니다."_s.arg(mPgPort)),
             qPrintable(told));
    // Every record of the first page of rows went to the printer, in order, and no more: the
    // sheets filled before the loss, and the sheet it broke off with the labels drawn on it,
    // which the message counts as the sheet the run stopped at.
    const int pages = pdfPages(pdf);
    const int perPage = ServerListReader::PageRecords;
    QCOMPARE(pages, (perPage + 20) / 21);
    QVERIFY2(told.startsWith(u"%1장 인쇄, %2번째 장에서 중지"_s.arg(pages - 1).arg(pages)),
             qPrintable(told));
    const QMap<int, int> first = recordCells(pdf, 1, document.labelSize());
    QCOMPARE(first.firstKey(), 1);
    QCOMPARE(first.value(1), 1);
    QCOMPARE(recordCells(pdf, pages, document.labelSize()).lastKey(), perPage);

    // With the server still down the list cannot be read: said before the dialog, and nothing
    // is printed over the kept file.
    messages.clear();
    sink = nullptr;
    print.PrintBtnClick();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(u"데이터베이스 서버"_s), qPrintable(messages.first()));
    QVERIFY(!sink);
    QCOMPARE(pdfPages(pdf), pages);
}

QTEST_MAIN(TestServerPrint)
#include "tst_server_print.moc"
