// "데이터베이스 서버" in the data list manager: the dialog's fields make the URL a document
// stores (never the password) and name a missing part in Korean; the manager opens the list
// through the dialog and says in Korean why it could not. With a private PostgreSQL server (the
// set-up starts one when run as root, as tests/cli/db_servers.sh does), the manager shows a
// server's table, keeps a table without a key read-only, and writes an edited cell back by key.
#include "DBAdminFakes.h"
#include "DbServerShell.h"
#include "ModalAnswer.h"

#include "datalists/DBAdminFrm.h"
#include "datalists/ServerListDialog.h"
#include "datalists/ServerListUrl.h"
#include "datalists/ZR_DBGrid.h"
#include "CaptionFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>
#include "BuildPaths.h"
#include "TestPaths.h"

using namespace quill;
using namespace quilltest;
using namespace Qt::StringLiterals;

// mCaptions, mWork and mPgPort are set once in initTestCase and shared by every slot.
class TestServerListDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fieldsMakeTheUrl_data();
    void fieldsMakeTheUrl();
    void missingPartIsNamed();
    void unreachableServerIsExplained();
    void managerShowsAndWritesAServerTable();
    void passwordIsAskedOnceAndAgainAfterARefusal();

private:
    CaptionFile mCaptions;
    // Working folder for the server helpers; the PostgreSQL data lives under it.
    QTemporaryDir mWork;
    int mPgPort = 0; // 0: no server (not root)
};

void TestServerListDialog::initTestCase()
{
    // The manager's captions come from label.dat in the build's resource folder.
    mCaptions = CaptionFile(quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat"));
    QVERIFY(mCaptions.exists());
    // Both variables are cleared so no password from the environment reaches the lists opened
    // below.
    qunsetenv("QUILL_DB_PASSWORD");
    qunsetenv("QUILL_DB_PASSWORD_FILE");
    // A non-root run leaves mPgPort at 0, and both server tests skip.
    if (getuid() != 0)
        return;
    useServerHelpers(mWork.path());
    bool ok = false;
    // Starts the server, creates items with a primary key and loose without one, then prints the
    // port the server listens on.
    const QString port = serverShell(
        uR"(pg_start >/dev/null
pg_sql <<'SQL'
CREATE TABLE items (code INTEGER PRIMARY KEY, name VARCHAR(40));
INSERT INTO items VALUES (1, '사과'), (2, '배'), (3, '감');
CREATE TABLE loose (name VARCHAR(40));
INSERT INTO loose VALUES ('열쇠 없음');
SQL
echo "$PG_PORT")"_s, &ok);
    QVERIFY(ok);
    // Text that is not a number converts to 0, which also makes the server tests skip.
    mPgPort = port.toInt();
}

void TestServerListDialog::cleanupTestCase()
{
    // Stops the server only if initTestCase started it.
    if (mPgPort == 0)
        return;
    bool ok = false;
    serverShell(u"PG_DIR=\"$DB_WORK/pg\"; pg_stop"_s, &ok);
}

void TestServerListDialog::fieldsMakeTheUrl_data()
{
    QTest::addColumn<int>("driver");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("kind"); // 0 table, 1 view, 2 query
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("url");
    // Port 0 leaves the port out of the URL, as the mariadb row shows; write=on appears only for a
    // table, and the query row percent-encodes its spaces, quotes, symbols and Korean text.
    QTest::newRow("postgres table, written") << 0 << "db.local" << 5433 << "labels" << "kim" << 0 << "items" << true
                                             << "postgresql://kim@db.local:5433/labels?table=items&write=on";
    QTest::newRow("mariadb view, default port") << 1 << "127.0.0.1" << 0 << "shop" << "lee" << 1 << "busan" << true
                                                << "mysql://lee@127.0.0.1/shop?view=busan";
    QTest::newRow("query with Korean and symbols")
        << 0 << "h" << 0 << "labels" << "kim" << 2 << "SELECT name FROM items WHERE name = '사과' AND code > 1"
        << false
        << "postgresql://kim@h/labels?query=SELECT%20name%20FROM%20items%20WHERE%20name%20%3D%20%27%EC%82%AC%EA%B3%BC%27%20AND%20code%20%3E%201";
    // For ODBC the database field is the source name and becomes the URL's host part; the host
    // field and the empty user are not used.
    QTest::newRow("odbc source") << 2 << "ignored" << 0 << "Main Stock" << "" << 0 << "stock" << false
                                 << "odbc://Main%20Stock?table=stock";
}

void TestServerListDialog::fieldsMakeTheUrl()
{
    QFETCH(int, driver);
    QFETCH(int, kind);
    QFETCH(QString, source);
    QFETCH(QString, url);
    TZR_ServerListFrm dialog;
    dialog.driverBox()->setCurrentIndex(driver);
    QFETCH(QString, host);
    dialog.hostEdit()->setText(host);
    QFETCH(int, port);
    dialog.portBox()->setValue(port);
    QFETCH(QString, database);
    dialog.databaseEdit()->setText(database);
    QFETCH(QString, user);
    dialog.userEdit()->setText(user);
    // A password is typed in so the test can show it never appears in the URL.
    dialog.passwordEdit()->setText(u"비밀"_s);
    dialog.kindBox()->setCurrentIndex(kind);
    if (kind == 2)
        dialog.queryEdit()->setPlainText(source);
    else
        dialog.nameBox()->setEditText(source);
    QFETCH(bool, write);
    dialog.writeBox()->setChecked(write); // a view or a query cannot take it
    QString problem;
    QCOMPARE(dialog.url(&problem), url);
    QVERIFY(!dialog.url().contains(u"비밀"_s));

    // A list opened before fills the fields again.
    TZR_ServerListFrm again;
    // Rebuilding from the URL and producing it again must give back the same text, which shows
    // setUrl restores every part.
    again.setUrl(url);
    QCOMPARE(again.url(), url);
}

void TestServerListDialog::missingPartIsNamed()
{
    TZR_ServerListFrm dialog;
    dialog.databaseEdit()->setText(u"labels"_s);
    dialog.nameBox()->setEditText(u"items"_s);
    QString problem;
    // With no user name the URL is empty and problem names the missing part.
    QCOMPARE(dialog.url(&problem), QString());
    QVERIFY2(problem.contains(u"사용자 이름이 없습니다"_s), qPrintable(problem));
    // 열기 keeps the dialog open with the reason.
    dialog.show();
    // The open button keeps the dialog open and shows the same reason in its status.
    dialog.findChild<QPushButton *>(u"Btn_Open"_s)->click();
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.status().contains(u"사용자 이름이 없습니다"_s));
}

void TestServerListDialog::unreachableServerIsExplained()
{
    FakeDialogs dialogs;
    // Nothing listens on port 1: the connection is refused at once.
    dialogs.serverListToOpen = {u"postgresql://kim@127.0.0.1:1/labels?table=items"_s, {}};
    // FakeDialogs hands the manager the URL to open and collects what it would have shown in
    // message boxes.
    TDBAdminFrm manager(mCaptions, dialogs);
    QVERIFY(manager.action(DBAdminCommand::OpenServer)->isEnabled());
    manager.run(DBAdminCommand::OpenServer);
    // Exactly one message, with the general failure and the address that refused.
    QCOMPARE(dialogs.informed.size(), 1);
    QVERIFY2(dialogs.informed.first().contains(u"목록을 열 수 없습니다."_s), qPrintable(dialogs.informed.first()));
    QVERIFY2(dialogs.informed.first().contains(u"데이터베이스 서버 127.0.0.1:1 에 연결할 수 없습니다."_s),
             qPrintable(dialogs.informed.first()));
    // After the failure no data set is left open.
    QVERIFY(!manager.dataSet().isOpen());
}

void TestServerListDialog::managerShowsAndWritesAServerTable()
{
    if (mPgPort == 0)
        QSKIP("the private PostgreSQL server needs root (it runs as user nobody)");
    const QString server = u"postgresql://quill@127.0.0.1:%1/labels"_s.arg(mPgPort);
    // The password the dialog asked for, as chooseServerList() keeps it.
    rememberServerPassword(parseServerListUrl(server + u"?table=items"_s).value(), u"s3cret-라벨"_s);

    FakeDialogs dialogs;
    dialogs.serverListToOpen = {server + u"?table=loose&write=on"_s, {}};
    TDBAdminFrm manager(mCaptions, dialogs);
    manager.show();
    QVERIFY(QTest::qWaitForWindowExposed(&manager));
    manager.run(DBAdminCommand::OpenServer);
    QVERIFY2(dialogs.informed.isEmpty(), qPrintable(dialogs.informed.join(u'\n')));
    QCOMPARE(manager.dataSet().table().text(0, 0), u"열쇠 없음"_s);
    // write=on was asked for, but a table without a key only gets a read-only status.
    QVERIFY(manager.statusText(0).contains(u"기본 키가 없는 테이블은 읽기만 할 수 있습니다."_s));

    dialogs.serverListToOpen = {server + u"?table=items&write=on"_s, {}};
    manager.run(DBAdminCommand::OpenServer);
    QVERIFY2(dialogs.informed.isEmpty(), qPrintable(dialogs.informed.join(u'\n')));
    QCOMPARE(manager.dataSet().table().rowCount(), 3);
    // The keyed items table opens writable, so the status is cleared.
    QCOMPARE(manager.statusText(0), QString());
    QTableView *view = manager.grid();
    // Row 1, column 1 is the name 배 of the row whose code is 2.
    const QModelIndex cell = view->model()->index(1, 1);
    view->setCurrentIndex(cell);
    view->edit(cell);
    auto *editor = view->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(u"서양배"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // Polled, since the new value may reach the data set only after the key press returns.
    QTRY_COMPARE(manager.dataSet().table().text(1, 1), u"서양배"_s);
    QVERIFY2(dialogs.informed.isEmpty(), qPrintable(dialogs.informed.join(u'\n')));
    bool ok = false;
    const QString stored = serverShell(
        u"PG_DIR=\"$DB_WORK/pg\"; PG_PORT=%1; echo 'SELECT name FROM items ORDER BY code' | pg_sql -tA"_s.arg(mPgPort),
        &ok);
    QVERIFY(ok);
    // Read straight from the server, ordered by code: only row 2's name changed.
    QCOMPARE(stored, u"사과\n서양배\n감"_s);
}

void TestServerListDialog::passwordIsAskedOnceAndAgainAfterARefusal()
{
    if (mPgPort == 0)
        QSKIP("the private PostgreSQL server needs root (it runs as user nobody)");
    const QString list = u"postgresql://quill@127.0.0.1:%1/labels?table=items"_s.arg(mPgPort);
    // Drops the password managerShowsAndWritesAServerTable remembered, so this test starts with
    // none.
    forgetServerPassword(parseServerListUrl(list).value()); // what an earlier test gave
    installServerPasswordPrompt(nullptr);
    QStringList answers{u"틀린암호"_s, u"s3cret-라벨"_s};
    int asked = 0;
    // Each call handles only the next modal: it expects an input dialog, types the next answer and
    // accepts it.
    const auto answerNext = [&] {
        whenModalAppears([&](QWidget *modal) {
            auto *input = qobject_cast<QInputDialog *>(modal);
            QVERIFY(input);
            ++asked;
            input->setTextValue(answers.takeFirst());
            input->accept();
        });
    };
    answerNext();
    Result<DataTable> first = readDataList(list);
    QVERIFY(!first);
    // The wrong password fails the read, with an explanation in Korean.
    QVERIFY2(first.error().shown().contains(u"암호가 맞지 않습니다"_s), qPrintable(first.error().shown()));
    answerNext();
    Result<DataTable> second = readDataList(list); // the refused password is not offered again
    QVERIFY2(second, qPrintable(second.error().message));
    QCOMPARE(second.value().rowCount(), 3);
    // A third read asks nothing: asked stays at 2 because the accepted password is kept.
    QVERIFY(readDataList(list)); // known for the rest of the run
    QCOMPARE(asked, 2);
    // Resets the password prompt, so later code does not inherit this test's set-up.
    setServerPasswordPrompt({});
}

QTEST_MAIN(TestServerListDialog)
#include "tst_server_list_dialog.moc"
