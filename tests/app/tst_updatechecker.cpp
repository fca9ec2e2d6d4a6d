// The update check against a local HTTP server, help documents and links, and the product
// information and contact windows.
#include "ModalAnswer.h"
#include "shell/AboutForm.h"
#include "AppFolders.h"
#include "CaptionFile.h"
#include "common/HelpBrowser.h"
#include "common/HelpLinks.h"
#include "shell/UpdateChecker.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include "TestPaths.h"

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// Answers every request with one canned HTTP response, or never answers (silent).
class TinyHttpServer : public QObject {
public:
    // The server listens on the loopback address and any free port. Every connection gets a
    // handler that waits for complete request headers before answering.
    TinyHttpServer()
    {
        connect(&mServer, &QTcpServer::newConnection, this, [this] {
            // A single newConnection signal can stand for several queued connections, so all of
            // them are drained.
            while (QTcpSocket *socket = mServer.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Bytes from every read and every socket pile up in mRequest. The answer is
                    // held back until the blank line that ends the headers has arrived.
                    mRequest += socket->readAll();
                    // A silent server reads but never answers, so the client has to give up
                    // through its own timeout.
                    if (!mRequest.contains("\r\n\r\n") || silent)
                        return;
                    // Example: with status 404 and a 19-byte body, the server writes "HTTP/1.1 404
                    // X", then Content-Length: 19 and Connection: close, then the body.
                    socket->write("HTTP/1.1 " + QByteArray::number(status)
                        + " X\r\nContent-Length: " + QByteArray::number(body.size())
                        + "\r\nConnection: close\r\n\r\n" + body);
                    // Closing after the write marks the end of the response for the client.
                    socket->disconnectFromHost();
                });
            }
        });
        mServer.listen(QHostAddress::LocalHost);
    }
    QUrl url() const
    {
        // The path /q/version.dat is what the request line check in
        // newerVersionOffersTheDownloadPage expects.
        return QUrl(u"http://127.0.0.1:%1/q/version.dat"_s.arg(mServer.serverPort()));
    }
    QByteArray request() const { return mRequest; }

    // Set status, body and silent before the client connects. The handler reads them at answer
    // time.
    int status = 200;
    QByteArray body;
    bool silent = false;

private:
    QTcpServer mServer;
    QByteArray mRequest;
};

// A port nobody listens on.
QUrl deadUrl()
{
    // The operating system hands out a free port, which is closed again right away, so a
    // connection to it finds no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(u"http://127.0.0.1:%1/version.dat"_s.arg(port));
}

// The text is encoded with toCp949, the encoding the caption file is written in. The same helper
// also writes the small HTML files in the help tests.
void writeCaptions(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(toCp949(text));
}

// The Update section's URL and VersionFile make up the version address. The About section gives
// the download page, the contact texts and the link keys. The Help section names the guide and the
// data-list document. There is no About Update key, and no A_URL2 or B_FAX key, and the tests rely
// on those being absent.
const QString Captions = uR"([Update]
URL=http://update.example.com/q
VersionFile=version.dat
KeyName=LabelVersion
[About]
Caption=QuillLabel 정보
Closebtn=닫기
Version=QuillLabel 버전 0.1
CopyRight=Copyright (C) TALVERO
HomePage=홈페이지 :
URL=https://www.example.com/
QuillLabel_URL=https://www.example.com/quilllabel/
Online_URL=https://support.example.com/
A_CALL=본사
A_TEL=전화 : 02-123-4567
B_CALL=고객지원센터
B_TEL=전화 : 031-123-4567
C_CALL=구입처 안내
C_URL=https://www.example.com/dealers/
CollectCall=고객상담 080-123-4567
[Help]
HelpPath=help/quilllabel.html
DBHelp=help/datalist.html
)"_s;

} // namespace

class TestUpdateChecker : public QObject {
    Q_OBJECT

private:
    // Holds label.dat and the "home" folder for the whole test case.
    QTemporaryDir mDir;
    // Loaded once in initTestCase and shared by every test.
    std::unique_ptr<CaptionFile> mCaptions;
    // Every address handed to a link opener. It is cleared before each test.
    QList<QUrl> mOpened;

    // Each checker reports version 0.1.0 and gives up after 500 ms, which keeps the silent-server
    // row well inside the 4000 ms wait. Its opener records the address and reports success, so no
    // browser is started.
    std::unique_ptr<UpdateChecker> checker(const QUrl &url)
    {
        auto result = std::make_unique<UpdateChecker>(*mCaptions, u"0.1.0"_s, nullptr);
        result->setVersionUrl(url);
        result->setTimeout(500);
        result->setLinkOpener([this](const QUrl &u) {
            mOpened << u;
            return true;
        });
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        writeCaptions(mDir.filePath(u"label.dat"_s), Captions);
        mCaptions = std::make_unique<CaptionFile>(mDir.filePath(u"label.dat"_s));
    }

    void init() { mOpened.clear(); }

    void addressComesFromTheCaptions()
    {
        UpdateChecker check(*mCaptions, u"0.1"_s, nullptr);
        // The version address is the Update URL joined to VersionFile with a slash, giving the
        // server path /q/version.dat.
        QCOMPARE(check.versionUrl(), QUrl(u"http://update.example.com/q/version.dat"_s));
        QCOMPARE(check.downloadPage(), QUrl(u"https://www.example.com/quilllabel/"_s));
    }

    void newerVersionOffersTheDownloadPage_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("ok") << QMessageBox::Ok << true;
        QTest::newRow("cancel") << QMessageBox::Cancel << false;
    }

    // The server offers 0.2.0, which is newer than the checker's 0.1.0. The message box is
    // answered with the row's button, and only Ok opens the download page.
    void newerVersionOffersTheDownloadPage()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, opens);
        TinyHttpServer server;
        server.body = "[Update]\r\nVersion=0.2.0\r\n";
        auto check = checker(server.url());
        QSignalSpy finished(check.get(), &UpdateChecker::finished);
        QString text;
        quilltest::answerMessageBox(answer, &text);
        check->checkAtStartup();
        // isChecking is already true when checkAtStartup returns, which shows the check runs in
        // the background.
        QVERIFY(check->isChecking()); // in the background: the call returned at once
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY2(text.contains(u"0.2.0"_s), qPrintable(text));
        QVERIFY(text.contains(u"프로그램이 업데이트 되었습니다."_s));
        QCOMPARE(mOpened, opens ? QList<QUrl> {check->downloadPage()} : QList<QUrl> {});
        // The request line shows the checker asked for the path taken from its version address.
        QVERIFY(server.request().startsWith("GET /q/version.dat "));
    }

    // Nothing to report: the start-up check stays silent, the manual one says why.
    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("manualText");
        QTest::newRow("same version") << 200 << QByteArray("[Update]\nVersion=0.1.0\n") << false
                                      << true << u"현재 프로그램은 최신 버전입니다."_s;
        QTest::newRow("not found") << 404 << QByteArray("[Update]\nVersion=9\n") << false << true
                                   << u"업데이트 정보를 받을 수 없습니다."_s;
        QTest::newRow("portal page") << 200 << QByteArray("<html>login</html>") << false << true
                                     << u"업데이트 정보를 받을 수 없습니다."_s;
        QTest::newRow("server never answers")
            << 200 << QByteArray() << true << true << u"인터넷에 연결 되어 있지 않습니다."_s;
        QTest::newRow("no network")
            << 0 << QByteArray() << false << false << u"인터넷에 연결 되어 있지 않습니다."_s;
    }

    void answers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, silent);
        QFETCH(bool, reachable);
        QFETCH(QString, manualText);
        TinyHttpServer server;
        server.status = status;
        server.body = body;
        server.silent = silent;
        const QUrl url = reachable ? server.url() : deadUrl();

        // The start-up check and the manual check each run against the same server with a fresh
        // checker. Only the manual one may show a message.
        for (const bool manual : {false, true}) {
            auto check = checker(url);
            QSignalSpy finished(check.get(), &UpdateChecker::finished);
            QString text;
            bool shown = false;
            // Polls for a modal window for up to 3000 ms, records whether one was shown and its
            // text, and accepts it.
            QPointer<QTimer> watch = quilltest::whenModalAppears(
                [&](QWidget *modal) {
                    shown = true;
                    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                        text = box->text();
                        box->accept();
                    }
                },
                3000);
            manual ? check->checkNow() : check->checkAtStartup();
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 4000);
            // The extra wait gives a late message box time to appear after finished, so the
            // start-up round's silence is really checked.
            QTest::qWait(100);
            QCOMPARE(shown, manual);
            if (manual)
                QCOMPARE(text, manualText);
            // Deleting the watcher keeps it from catching the manual round's box or the next row's
            // box.
            delete watch.data(); // no stale watcher for the next round
            QVERIFY(mOpened.isEmpty());
        }
    }

    void helpFindsTheGuide()
    {
        QTemporaryDir res;
        // The resources folder is an empty temporary folder, so at first neither the guide nor the
        // HelpPath file exists.
        const AppFolders folders(res.path(), mDir.filePath(u"home"_s));
        HelpLinks links(*mCaptions, folders, nullptr);
        links.setOpener([this](const QUrl &u) {
            mOpened << u;
            return true;
        });

        // Nothing installed: told with the path, nothing opened.
        QString text;
        quilltest::answerMessageBox(QMessageBox::Ok, &text);
        // The message must end with the HelpPath value from the captions followed by the not-found
        // text, and openHelp returns false.
        QVERIFY(!links.openHelp());
        QVERIFY2(
            text.endsWith(u"help/quilllabel.html 파일을 찾을 수 없습니다."_s), qPrintable(text));
        QVERIFY(mOpened.isEmpty());

        // The guide alone: every topic opens it, at its section.
        QVERIFY(QDir().mkpath(res.filePath(u"help"_s)));
        writeCaptions(res.filePath(u"help/index.html"_s), u"<html></html>"_s);
        QVERIFY(links.openHelp(HelpLinks::Topic::Guide));
        QVERIFY(links.openHelp(HelpLinks::Topic::DataLists));
        QCOMPARE(mOpened.at(0), QUrl::fromLocalFile(res.filePath(u"help/index.html"_s)));
        QCOMPARE(mOpened.at(1).fragment(), u"data"_s);

        // The English guide where it is installed; the Korean one stands in where it is not.
        QCOMPARE(userGuidePath(res.path(), UiLanguage::English), res.filePath(u"help/index.html"_s));
        QVERIFY(QDir().mkpath(res.filePath(u"help/en"_s)));
        writeCaptions(res.filePath(u"help/en/index.html"_s), u"<html></html>"_s);
        QCOMPARE(userGuidePath(res.path(), UiLanguage::English),
                 res.filePath(u"help/en/index.html"_s));
        QCOMPARE(userGuidePath(res.path(), UiLanguage::Korean), res.filePath(u"help/index.html"_s));
        // The tests run in Korean: the program's own language picks the Korean guide.
        QCOMPARE(links.helpUrl(HelpLinks::Topic::Guide),
                 QUrl::fromLocalFile(res.filePath(u"help/index.html"_s)));

        // A document named by the caption file wins when it is installed.
        writeCaptions(res.filePath(u"help/datalist.html"_s), u"<html></html>"_s);
        QCOMPARE(links.helpUrl(HelpLinks::Topic::DataLists),
            QUrl::fromLocalFile(res.filePath(u"help/datalist.html"_s)));
    }

    // A desktop with no browser: the shipped guide shows in the program's own window at the
    // topic's section; a web address is told with what went wrong and the address.
    void helpWithoutABrowser()
    {
        // Points at the source tree's resources, so the guide that ships with the program is the
        // one shown.
        const AppFolders folders(
            TestPaths::sourceDir() + QStringLiteral("/resources"), mDir.filePath(u"home"_s));
        HelpLinks links(*mCaptions, folders, nullptr);
        // The opener reports failure, standing in for a desktop with no browser. openHelp still
        // returns true because the built-in HelpBrowser takes over.
        links.setOpener([this](const QUrl &u) {
            mOpened << u;
            return false;
        });
        QVERIFY(links.openHelp(HelpLinks::Topic::DataLists));
        QCOMPARE(mOpened.size(), 1); // the desktop was asked first
        QPointer<HelpBrowser> window = links.helpWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->browser()->source(), links.helpUrl(HelpLinks::Topic::DataLists));
        // More than 200 characters of text shows the page really loaded into the window.
        QVERIFY(window->browser()->toPlainText().size() > 200);
        // Asked again, the same window shows the page.
        QVERIFY(links.openHelp(HelpLinks::Topic::Guide));
        QCOMPARE(links.helpWindow(), window.data());
        window->close();
        // The QPointer becomes null only once the window is deleted, so closing it must also
        // destroy it.
        QTRY_VERIFY(!window);

        QString text;
        quilltest::answerMessageBox(QMessageBox::Ok, &text);
        // A web address cannot be shown in the built-in window, so openLink returns false and the
        // message names both the problem and the address.
        QVERIFY(!links.openLink(u"Online_URL"_s));
        QVERIFY2(text.contains(u"웹 브라우저"_s) && text.contains(u"https://support.example.com/"_s),
                 qPrintable(text));
    }

    void shippedGuideHasEverySection_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("Korean") << UiLanguage::Korean << u"help/index.html"_s;
        QTest::newRow("English") << UiLanguage::English << u"help/en/index.html"_s;
    }

    // Each language's guide has the sections the topics open, and every picture and page it
    // links to is shipped.
    void shippedGuideHasEverySection()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, file);
        const QString resources = TestPaths::sourceDir() + QStringLiteral("/resources");
        const AppFolders folders(resources, mDir.filePath(u"home"_s));
        HelpLinks links(*mCaptions, folders, nullptr);
        const QString path = userGuidePath(resources, language);
        // userGuidePath must give the absolute path of the row's file inside resources.
        QCOMPARE(path, QDir(resources).absoluteFilePath(file));
        QFile guide(path);
        QVERIFY(guide.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(guide.readAll());
        // Each topic address that carries a fragment needs a matching id attribute in the guide's
        // HTML.
        for (const auto topic : {HelpLinks::Topic::Guide, HelpLinks::Topic::DataLists,
                 HelpLinks::Topic::Barcode1D, HelpLinks::Topic::Barcode2D}) {
            const QUrl url = links.helpUrl(topic);
            QVERIFY(url.isLocalFile());
            if (url.hasFragment())
                QVERIFY2(
                    html.contains(u"id=\"%1\""_s.arg(url.fragment())), qPrintable(url.fragment()));
        }
        for (const char *picture : {"main-100.png", "main-200.png", "overview.png", "newjob.png"})
            QVERIFY2(html.contains(u"img/"_s + QString::fromLatin1(picture) + u'"'), picture);
        // Matches only src and href values with no '#' or ':'. This skips anchors and absolute web
        // addresses and leaves the relative files, which must exist beside the guide.
        static const QRegularExpression reference(u"(?:src|href)=\"([^\"#:]+)\""_s);
        const QDir folder = QFileInfo(path).dir();
        int references = 0;
        // references is counted in the loop's increment. The later check that it exceeds 20 shows
        // the expression matched the guide at all.
        for (auto it = reference.globalMatch(html); it.hasNext(); ++references) {
            const QString target = it.next().captured(1);
            QVERIFY2(QFileInfo(folder.filePath(target)).isFile(), qPrintable(target));
        }
        QVERIFY(references > 20);
    }

    void linksOpenTheirAddresses()
    {
        const AppFolders folders(mDir.path(), mDir.filePath(u"home"_s));
        HelpLinks links(*mCaptions, folders, nullptr);
        links.setOpener([this](const QUrl &u) {
            mOpened << u;
            return true;
        });
        // The three handlers open, in order, Online_URL, the About download page and the About
        // URL.
        links.OnlineSupportClick();
        links.InternetServiceClick();
        links.HomepageBtnClick();
        QCOMPARE(mOpened,
            (QList<QUrl> {QUrl(u"https://support.example.com/"_s),
                QUrl(u"https://www.example.com/quilllabel/"_s),
                QUrl(u"https://www.example.com/"_s)}));
        QString text;
        quilltest::answerMessageBox(QMessageBox::Ok, &text);
        // An unknown key opens nothing, returns false, and the message names the key.
        QVERIFY(!links.openLink(u"A_URL2"_s)); // not in this caption file
        QVERIFY(text.contains(u"A_URL2"_s));
    }

    void aboutAndContactWindows()
    {
        const AppFolders folders(
            TestPaths::sourceDir() + QStringLiteral("/resources"), mDir.filePath(u"home"_s));
        HelpLinks links(*mCaptions, folders, nullptr);
        links.setOpener([this](const QUrl &u) {
            mOpened << u;
            return true;
        });

        // The title and version label come from the About captions. With no Update key in About,
        // no Update label is created.
        TAboutForm about(*mCaptions, folders, links);
        QCOMPARE(about.windowTitle(), u"QuillLabel 정보"_s);
        QCOMPARE(about.findChild<QLabel *>(u"Version"_s)->text(), u"QuillLabel 버전 0.1"_s);
        QVERIFY(about.findChild<QLabel *>(u"IntroImage"_s));
        QVERIFY(!about.findChild<QLabel *>(u"Update"_s)); // missing key: no "0" shown
        QCOMPARE(about.findChild<QPushButton *>(u"Closebtn"_s)->text(), u"닫기"_s);
        // The emitted link text is "x", yet the About URL is what opens.
        Q_EMIT about.findChild<QLabel *>(u"HomePage"_s)->linkActivated(u"x"_s);
        QCOMPARE(mOpened, QList<QUrl> {QUrl(u"https://www.example.com/"_s)});

        // A label exists only for a key present in the captions, hence there is no B_FAX label.
        // The C_CALL button opens C_URL.
        TContactForm contact(*mCaptions, links);
        contact.show();
        QCOMPARE(contact.findChild<QLabel *>(u"A_TEL"_s)->text(), u"전화 : 02-123-4567"_s);
        QVERIFY(!contact.findChild<QLabel *>(u"B_FAX"_s));
        QTest::mouseClick(contact.findChild<QPushButton *>(u"C_CALL"_s), Qt::LeftButton);
        QCOMPARE(mOpened.last(), QUrl(u"https://www.example.com/dealers/"_s));
    }
};

QTEST_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
