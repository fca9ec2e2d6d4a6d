// Server list URLs: what a document stores names the same list when read again (a query with
// every character SQL uses, a port, write=on), never holds a password, and bad URLs are refused
// with the reason. The password comes from the environment or its file, never from the URL.
#include "datalists/ServerListUrl.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quill;

// Parsing and formatting go through parseServerListUrl and toString. Passwords are looked up
// separately through serverPassword.
class TestServerListUrl : public QObject {
    Q_OBJECT
private slots:
    void readsAndWritesBack_data();
    void readsAndWritesBack();
    void refusesBadUrls_data();
    void refusesBadUrls();
    void passwordComesFromEnvironmentOrFile();
};

void TestServerListUrl::readsAndWritesBack_data()
{
    // Expected parts for one URL, with kind stored as an int so the enum can go in a data column.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("write");
    QTest::newRow("postgres table") << "postgresql://quill@db.example:5433/labels?table=addresses"
                                    << "QPSQL" << "db.example" << 5433 << "labels" << int(ServerSourceKind::Table)
                                    << "addresses" << false;
    // With no port in the URL, port is -1. The postgres scheme is read like postgresql, and
    // write=on sets writeRequested.
    QTest::newRow("alias scheme, no port, write") << "postgres://quill@db/labels?table=public.items&write=on"
                                                  << "QPSQL" << "db" << -1 << "labels"
                                                  << int(ServerSourceKind::Table) << "public.items" << true;
    QTest::newRow("mariadb view") << "mariadb://u@127.0.0.1/shop?view=busan" << "QMYSQL" << "127.0.0.1" << -1
                                  << "shop" << int(ServerSourceKind::View) << "busan" << false;
    // Every SQL character in the query is percent-encoded, and the parsed source must hold the
    // decoded text, including the Korean character.
    QTest::newRow("query with SQL characters")
        << "mysql://u@h/shop?query=SELECT%20a%2C%20b%20FROM%20t%20WHERE%20x%3D'%26%3F%23%2B'%20AND%20y%20LIKE%20'%25%ED%95%9C'"
        << "QMYSQL" << "h" << -1 << "shop" << int(ServerSourceKind::Query)
        << QString::fromUtf8("SELECT a, b FROM t WHERE x='&?#+' AND y LIKE '%한'") << false;
    // For ODBC the name after the scheme is the database, decoded and with its case kept, and host
    // stays empty.
    QTest::newRow("odbc, name in capitals") << "odbc://Main%20Warehouse?table=stock" << "QODBC" << "" << -1
                                            << "Main Warehouse" << int(ServerSourceKind::Table) << "stock" << false;
    // A user before @ and a trailing slash are both accepted for ODBC.
    QTest::newRow("odbc with user") << "odbc://clerk@Stock/?view=v" << "QODBC" << "" << -1 << "Stock"
                                    << int(ServerSourceKind::View) << "v" << false;
}

void TestServerListUrl::readsAndWritesBack()
{
    QFETCH(QString, text);
    QVERIFY(isServerListUrl(text));
    Result<ServerListUrl> url = parseServerListUrl(text);
    QVERIFY2(url, qPrintable(url.error().message));
    QTEST(url.value().driverName(), "driver");
    QTEST(url.value().host, "host");
    QTEST(url.value().port, "port");
    QTEST(url.value().database, "database");
    QTEST(int(url.value().kind), "kind");
    QTEST(url.value().source, "source");
    QTEST(url.value().writeRequested, "write");
    // What a document stores reads back as the same list.
    Result<ServerListUrl> again = parseServerListUrl(url.value().toString());
    QVERIFY2(again, qPrintable(url.value().toString()));
    QCOMPARE(again.value().source, url.value().source);
    QCOMPARE(again.value().user, url.value().user);
    QCOMPARE(again.value().port, url.value().port);
    QCOMPARE(again.value().database, url.value().database);
    QCOMPARE(again.value().writeRequested, url.value().writeRequested);
}

void TestServerListUrl::refusesBadUrls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    // Each reason is a substring the error message must contain, not the whole message.
    QTest::newRow("password") << "postgresql://quill:secret@h/db?table=t" << "password is never written";
    QTest::newRow("no source") << "postgresql://quill@h/db" << "exactly one of";
    QTest::newRow("two sources") << "postgresql://quill@h/db?table=t&view=v" << "exactly one of";
    QTest::newRow("no database") << "mysql://quill@h/?table=t" << "names no database";
    QTest::newRow("no user") << "mysql://h/db?table=t" << "names no user";
    QTest::newRow("unknown parameter") << "mysql://u@h/db?table=t&sslmode=off" << "unknown parameter sslmode";
    // write=on is refused when the source is a query.
    QTest::newRow("query written back") << "mysql://u@h/db?query=SELECT%201&write=on" << "cannot be written back";
}

void TestServerListUrl::refusesBadUrls()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    Result<ServerListUrl> url = parseServerListUrl(text);
    QVERIFY(!url);
    QVERIFY2(url.error().message.contains(reason), qPrintable(url.error().message));
    // Each refusal also carries a Korean message.
    QVERIFY(!url.error().korean.isEmpty());
    // A local path, including a drive-letter form, is not taken for a server URL.
    QVERIFY(!isServerListUrl(QStringLiteral("/home/u/list.csv")));
    QVERIFY(!isServerListUrl(QStringLiteral("C:list.csv")));
}

void TestServerListUrl::passwordComesFromEnvironmentOrFile()
{
    const ServerListUrl url = parseServerListUrl(QStringLiteral("postgresql://quill@h/db?table=t")).value();
    // Both variables are cleared first, so the lookup gives an empty password and not an error.
    qunsetenv("QUILL_DB_PASSWORD");
    qunsetenv("QUILL_DB_PASSWORD_FILE");
    QCOMPARE(serverPassword(url).value(), QString());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pw"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Only the first line is the password: the CR LF is stripped and the second line is ignored,
    // while inner spaces are kept.
    f.write("암호 with spaces\r\nsecond line\n");
    f.close();
    qputenv("QUILL_DB_PASSWORD_FILE", file.toUtf8());
    QCOMPARE(serverPassword(url).value(), QStringLiteral("암호 with spaces"));
    // The variable holding the password itself wins over the file.
    qputenv("QUILL_DB_PASSWORD", "from-env");
    QCOMPARE(serverPassword(url).value(), QStringLiteral("from-env"));
    qunsetenv("QUILL_DB_PASSWORD");
    // A password file that is named but missing is an error, not an empty password.
    qputenv("QUILL_DB_PASSWORD_FILE", dir.filePath(QStringLiteral("missing")).toUtf8());
    QVERIFY(!serverPassword(url));

    // The editor's answer counts for that server and user only, and comes first.
    rememberServerPassword(url, QStringLiteral("asked"));
    QCOMPARE(serverPassword(url).value(), QStringLiteral("asked"));
    const ServerListUrl other = parseServerListUrl(QStringLiteral("postgresql://other@h/db?table=t")).value();
    QVERIFY(!serverPassword(other));
    // Clears the variable so it does not leak into other tests.
    qunsetenv("QUILL_DB_PASSWORD_FILE");
}

QTEST_GUILESS_MAIN(TestServerListUrl)
#include "tst_server_list_url.moc"
