/*
 * Opens one named Qt SQL connection per object to the server a list URL points at, and turns
 * driver and server errors into Error values that carry an English and a Korean text. open checks
 * the driver, gets the password and adds a database under the object's unique name. It then sets
 * host, port and per-driver connect options before opening. When opening fails, it separates a
 * refused login, which forgets the stored password, from any other failure. The remaining members
 * build SQL pieces from the URL (quoted names, the FROM source, the table's key columns) and
 * classify failed statements. The destructor closes and removes the named connection.
 */
#include "ServerConnection.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>

namespace quill {

namespace {

Error twoLanguages(const QString &where, const QString &plain, const QString &korean)
{
    // The English text is the Error's message, with where as its second argument; the Korean text
    // is kept in its korean member.
    Error e(plain, where);
    e.korean = korean;
    return e;
}

bool mentionsAny(const QString &text, std::initializer_list<const char *> words)
{
    // Each word is searched as a case-insensitive substring, and the first hit ends the search.
    for (const char *w : words) {
        if (text.contains(QLatin1String(w), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The servers' own words for a refused login (PostgreSQL, MariaDB/MySQL, ODBC managers).
bool isLoginRefused(const QSqlError &error)
{
    // The server text, driver text and native code are joined so that either a phrase or a code
    // such as "28P01" or "1045" can match.
    const QString text = error.databaseText() + u' ' + error.driverText() + u' ' + error.nativeErrorCode();
    return mentionsAny(text, {"password authentication failed", "no password supplied", "Access denied",
                              "28P01", "1045", "Login failed"});
}

bool isConnectionLost(const QSqlError &error)
{
    // The same joined text as isLoginRefused, matched against phrases and codes the drivers give
    // when a connection drops.
    const QString text = error.databaseText() + u' ' + error.driverText() + u' ' + error.nativeErrorCode();
    return mentionsAny(text, {"server closed the connection", "terminating connection", "no connection to the server",
                              "Lost connection", "gone away", "connection to server", "could not receive data",
                              "could not send data", "Connection refused", "connection not open",
                              "shutting down", "2006", "2013", "57P01", "08S01"});
}

QString serverWords(const QSqlError &error)
{
    // The server's own text is preferred and the driver's text is used only when it is empty.
    // simplified() turns line breaks and runs of spaces into single spaces.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    text = text.simplified();
    // For example, "FATAL: no such database ()" becomes "FATAL: no such database".
    if (text.endsWith(QStringLiteral(" ()"))) // QPSQL's empty error code
        text.chop(3);
    return text;
}

} // namespace

ServerConnection::ServerConnection(const ServerListUrl &url) : mUrl(url)
{
    // Qt needs a distinct name for each QSqlDatabase connection. The static atomic counter gives
    // "quill-server-0", "quill-server-1" and so on, even when objects are made on several threads.
    static QAtomicInt counter;
    mName = QStringLiteral("quill-server-%1").arg(counter.fetchAndAddRelaxed(1));
}

ServerConnection::~ServerConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(mName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(mName);
}

QSqlDatabase ServerConnection::database() const
{
    // Passing false only looks up the named connection and does not try to open it.
    return QSqlDatabase::database(mName, false);
}

Result<std::unique_ptr<ServerConnection>> ServerConnection::open(const ServerListUrl &url)
{
    const QString where = url.toString();
    // A missing driver is reported before any password is asked for.
    if (!QSqlDatabase::isDriverAvailable(url.driverName()))
        return twoLanguages(where,
                            QStringLiteral("the database driver %1 is not installed (Debian package %2)")
                                .arg(url.driverName(), url.driverPackage()),
                            QCoreApplication::translate("DataLists", "데이터베이스 드라이버 %1 이(가) 설치되어 있지 않습니다 (%2 꾸러미).")
                                .arg(url.driverName(), url.driverPackage()));
    Result<QString> password = serverPassword(url);
    if (!password)
        return password.error();
    // The constructor is private, so std::make_unique cannot reach it and new is used instead.
    std::unique_ptr<ServerConnection> connection(new ServerConnection(url));
    // From here on, any early return destroys the connection object, and its destructor removes
    // the added database again.
    QSqlDatabase db = QSqlDatabase::addDatabase(url.driverName(), connection->mName);
    db.setDatabaseName(url.database);
    db.setUserName(url.user);
    db.setPassword(password.value());
    // For ODBC only the database name, user and password are set; host and port apply to the other
    // schemes.
    if (url.scheme != u"odbc") {
        db.setHostName(url.host);
        if (url.port > 0)
            db.setPort(url.port);
    }
    // A server out of reach answers within seconds, not after the system's long TCP timeout;
    // MariaDB counts the rows an update found, not only the ones whose values it changed.
    if (url.scheme == u"postgresql")
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    else if (url.scheme == u"mysql")
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10;CLIENT_FOUND_ROWS"));
    else
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10"));
    if (db.open()) {
        // A long table without a key is read by LIMIT/OFFSET pages in the order the server
        // scans it; PostgreSQL may start a scan where another one is, so each page could see
        // another order.
        if (url.scheme == u"postgresql")
            QSqlQuery(db).exec(QStringLiteral("SET synchronize_seqscans TO off"));
        // The statement's result is not checked, so a server that refuses the setting still gives
        // an open connection.
        return connection;
    }
    const QSqlError error = db.lastError();
    if (isLoginRefused(error)) {
        forgetServerPassword(url); // asked again next time
        return twoLanguages(where,
                            QStringLiteral("the database server %1 refused user %2: wrong password "
                                           "(set QUILL_DB_PASSWORD or QUILL_DB_PASSWORD_FILE)")
                                .arg(url.serverText(), url.user),
                            QCoreApplication::translate("DataLists", "데이터베이스 서버 %1 에 사용자 %2 (으)로 접속할 수 없습니다. 암호가 맞지 않습니다.")
                                .arg(url.serverText(), url.user));
    }
    // Any other failure keeps the server's own words, cleaned by serverWords, in both languages.
    return twoLanguages(where,
                        QStringLiteral("cannot connect to the database server %1: %2")
                            .arg(url.serverText(), serverWords(error)),
                        QCoreApplication::translate("DataLists", "데이터베이스 서버 %1 에 연결할 수 없습니다.\n%2")
                            .arg(url.serverText(), serverWords(error)));
}

QString ServerConnection::quoted(const QString &identifier) const
{
    // Each dot-separated part is escaped by the driver with its own quoting, e.g. public.people
    // becomes two quoted parts joined by a dot.
    QSqlDriver *driver = database().driver();
    // schema.table: each part quoted on its own.
    QStringList parts = identifier.split(u'.');
    for (QString &part : parts)
        part = driver->escapeIdentifier(part, QSqlDriver::TableName);
    return parts.join(u'.');
}

QString ServerConnection::fromClause() const
{
    // Tables and views are used by name. A query is trimmed and its trailing semicolons removed:
    // "SELECT a FROM t;;" becomes "(SELECT a FROM t) quill_source". The alias is there because
    // many servers require one on a derived table.
    if (mUrl.kind != ServerSourceKind::Query)
        return quoted(mUrl.source);
    QString query = mUrl.source.trimmed();
    while (query.endsWith(u';'))
        query.chop(1);
    return u'(' + query + QStringLiteral(") quill_source");
}

QStringList ServerConnection::primaryKey() const
{
    // Only a Table source asks the driver for its primary index. The column names come in the
    // index's order and are later used for ORDER BY and key comparisons.
    if (mUrl.kind != ServerSourceKind::Table)
        return {};
    const QSqlIndex index = database().primaryIndex(mUrl.source);
    QStringList columns;
    for (int i = 0; i < index.count(); ++i)
        columns.append(index.fieldName(i));
    return columns;
}

Error ServerConnection::failure(const QSqlError &error) const
{
    const QString where = mUrl.toString();
    // A driver that saw the connection fail closes the database; the next query then fails
    // with no words from the server at all.
    if (!database().isOpen() && serverWords(error).isEmpty())
        return twoLanguages(where,
                            QStringLiteral("the connection to the database server %1 was lost")
                                .arg(mUrl.serverText()),
                            QCoreApplication::translate("DataLists", "데이터베이스 서버 %1 와(과)의 연결이 끊어졌습니다.")
                                .arg(mUrl.serverText()));
    if (isConnectionLost(error))
        return twoLanguages(where,
                            QStringLiteral("the connection to the database server %1 was lost: %2")
                                .arg(mUrl.serverText(), serverWords(error)),
                            QCoreApplication::translate("DataLists", "데이터베이스 서버 %1 와(과)의 연결이 끊어졌습니다.\n%2")
                                .arg(mUrl.serverText(), serverWords(error)));
    // Otherwise the statement itself was refused. The English text also names the source; the
    // Korean text keeps only the server and its words.
    return twoLanguages(where,
                        QStringLiteral("the database server %1 could not read %2: %3")
                            .arg(mUrl.serverText(), mUrl.sourceText(), serverWords(error)),
                        QCoreApplication::translate("DataLists", "데이터베이스 서버 %1 에서 데이터목록을 읽을 수 없습니다.\n%2")
                            .arg(mUrl.serverText(), serverWords(error)));
}

FieldType fieldTypeOfSql(int id)
{
    // Every integer width, signed or not, maps to Integer, and both floating types to Float. Any
    // id not listed, strings included, becomes Text.
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong: return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return FieldType::Float;
    case QMetaType::Bool: return FieldType::Boolean;
    case QMetaType::QDate: return FieldType::Date;
    case QMetaType::QDateTime: return FieldType::DateTime;
    case QMetaType::QByteArray: return FieldType::Binary;
    default: return FieldType::Text;
    }
}

} // namespace quill
