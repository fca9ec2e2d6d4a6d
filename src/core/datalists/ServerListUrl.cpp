/*
 * Parses and rebuilds the server URLs, maps their scheme to a Qt SQL driver, and finds the
 * password for a connection. parseServerListUrl cuts an ODBC data source name out before QUrl
 * reads the rest, then checks the parts and the table=, view=, query= and write= items; toString
 * writes the same form back. Passwords are held in memory under a key of scheme, user, host, port
 * and database. One mutex guards them, the prompt, and two sets of keys: those whose prompt the
 * user cancelled and those whose password the server refused. serverPassword looks in the held
 * passwords, then the environment, then the password file, then the prompt, and remembers what the
 * prompt answers.
 */
#include "ServerListUrl.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

namespace quill {

namespace {

// Builds an error from the URL and the English reason, with the URL text as the error's second
// argument, and puts the Korean reason, also after the URL, in korean.
Error urlError(const QString &text, const QString &plain, const QString &korean)
{
    Error e(QStringLiteral("%1: %2").arg(text, plain), text);
    e.korean = QStringLiteral("%1: %2").arg(text, korean);
    return e;
}

// Folds the accepted scheme spellings, in any case, to one name each; an empty result marks a
// scheme that is not a server, which isServerListUrl and parseServerListUrl both test for.
QString canonicalScheme(const QString &scheme)
{
    const QString s = scheme.toLower();
    if (s == u"postgresql" || s == u"postgres")
        return QStringLiteral("postgresql");
    if (s == u"mysql" || s == u"mariadb")
        return QStringLiteral("mysql");
    if (s == u"odbc")
        return QStringLiteral("odbc");
    return {};
}

// Example: scheme postgresql, user u, host h, no port and database d give "postgresql|u@h:-1/d";
// the port is part of the key, so the same server written with and without its port holds two
// passwords.
QString passwordKey(const ServerListUrl &url)
{
    return url.scheme + u'|' + url.user + u'@' + url.host + u':' + QString::number(url.port) + u'/'
           + url.database;
}

// QMutex is not recursive, so no function here calls another that locks while it holds it.
QMutex passwordsMutex;
QHash<QString, QString> &passwords()
{
    static QHash<QString, QString> held;
    return held;
}
// Keys whose prompt the user cancelled: serverPassword gives an empty password for them without
// asking, until rememberServerPassword takes the key out.
QSet<QString> &declined()
{
    static QSet<QString> keys;
    return keys;
}
// Keys whose password the server refused, put in by forgetServerPassword; serverPassword removes
// the key when it asks, so only one prompt is told of the refusal.
QSet<QString> &refused()
{
    static QSet<QString> keys;
    return keys;
}
ServerPasswordPrompt &prompt()
{
    static ServerPasswordPrompt asker;
    return asker;
}

} // namespace

// Any scheme other than the two named ones, the empty one included, maps to the ODBC driver.
QString ServerListUrl::driverName() const
{
    if (scheme == u"postgresql")
        return QStringLiteral("QPSQL");
    if (scheme == u"mysql")
        return QStringLiteral("QMYSQL");
    return QStringLiteral("QODBC");
}

QString ServerListUrl::driverPackage() const
{
    if (scheme == u"postgresql")
        return QStringLiteral("libqt6sql6-psql");
    if (scheme == u"mysql")
        return QStringLiteral("libqt6sql6-mysql");
    return QStringLiteral("libqt6sql6-odbc");
}

QString ServerListUrl::toString() const
{
    QUrl url;
    url.setScheme(scheme);
    QUrlQuery query;
    const QString key = kind == ServerSourceKind::Table  ? QStringLiteral("table")
                        : kind == ServerSourceKind::View ? QStringLiteral("view")
                                                         : QStringLiteral("query");
    // Every character a query may hold is kept by encoding it whole (spaces, & and = included).
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(source)));
    if (writeRequested)
        query.addQueryItem(QStringLiteral("write"), QStringLiteral("on"));
    // An ODBC data source name is not a host, so the URL is put together by hand in the form
    // parseServerListUrl cuts apart: the user and an @ if there is a user, then the encoded name.
    if (scheme == u"odbc") {
        const QString userPart = user.isEmpty() ? QString()
                                                : QString::fromLatin1(QUrl::toPercentEncoding(user)) + u'@';
        return QStringLiteral("odbc://") + userPart + QString::fromLatin1(QUrl::toPercentEncoding(database))
               + u'?' + query.toString(QUrl::FullyEncoded);
    }
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath(u'/' + database);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QString ServerListUrl::sourceText() const
{
    switch (kind) {
    case ServerSourceKind::Table: return QStringLiteral("table %1").arg(source);
    case ServerSourceKind::View: return QStringLiteral("view %1").arg(source);
    default: return QStringLiteral("the query");
    }
}

QString ServerListUrl::serverText() const
{
    if (scheme == u"odbc")
        return QStringLiteral("%1 (ODBC)").arg(database);
    // A port of zero or below, such as the default -1, shows the host alone.
    return port > 0 ? QStringLiteral("%1:%2").arg(host).arg(port) : host;
}

bool isServerListUrl(const QString &text)
{
    // The scheme must be at least one character long, so a text that starts with :// is not a
    // server URL.
    const qsizetype sep = text.indexOf(QStringLiteral("://"));
    return sep > 0 && !canonicalScheme(text.left(sep)).isEmpty();
}

Result<ServerListUrl> parseServerListUrl(const QString &text, bool needSource)
{
    // A data source name is kept as written (a host name would be put in lower case) and may
    // hold what a host name may not (spaces as %20): it is cut out before the URL is read.
    QString parsed = text;
    QString dataSource;
    // Without :// indexOf gives -1 and start is 2, so the test below fails and the text is read
    // unchanged.
    const qsizetype start = text.indexOf(QStringLiteral("://")) + 3;
    if (start > 3 && canonicalScheme(text.left(start - 3)) == u"odbc") {
        qsizetype end = text.indexOf(u'?', start);
        if (end < 0)
            end = text.size();
        const QString authority = text.mid(start, end - start);
        // The user part ends at the last @, so a user name may itself hold @; with no @ at all, at
        // is -1 and the whole authority is the data source.
        const qsizetype at = authority.lastIndexOf(u'@');
        dataSource = QUrl::fromPercentEncoding(authority.mid(at + 1).toUtf8());
        if (dataSource.endsWith(u'/'))
            dataSource.chop(1);
        parsed = text.left(start) + authority.left(at + 1) + QStringLiteral("dsn") + text.mid(end);
    }
    const QUrl url(parsed, QUrl::StrictMode);
    ServerListUrl out;
    out.scheme = canonicalScheme(url.scheme());
    if (!url.isValid() || out.scheme.isEmpty())
        return urlError(text, QStringLiteral("not a database server URL (postgresql://user@host/db?table=T, "
                                             "mysql://…, odbc://DSN?table=T)"),
                        QCoreApplication::translate("DataLists", "데이터베이스 서버 주소가 아닙니다."));
    if (!url.password().isEmpty())
        return urlError(text, QStringLiteral("a password is never written into the URL; "
                                             "give it in QUILL_DB_PASSWORD or QUILL_DB_PASSWORD_FILE"),
                        QCoreApplication::translate("DataLists", "주소에 암호를 쓰지 마십시오. 암호는 열 때마다 묻습니다."));
    out.user = url.userName(QUrl::FullyDecoded);
    if (out.scheme == u"odbc") {
        out.database = dataSource;
    } else {
        out.host = url.host(QUrl::FullyDecoded);
        out.port = url.port(-1);
        // The path's leading / is dropped; a path that still holds a / names more than a database
        // and is refused below.
        out.database = url.path(QUrl::FullyDecoded).mid(1);
        if (out.host.isEmpty())
            return urlError(text, QStringLiteral("the URL names no server (host)"),
                            QCoreApplication::translate("DataLists", "서버 이름이 없습니다."));
        if (out.user.isEmpty())
            return urlError(text, QStringLiteral("the URL names no user (user@host)"),
                            QCoreApplication::translate("DataLists", "사용자 이름이 없습니다."));
    }
    if (out.database.isEmpty() || out.database.contains(u'/'))
        return urlError(text, QStringLiteral("the URL names no database (…/DATABASE?table=T)"),
                        QCoreApplication::translate("DataLists", "데이터베이스 이름이 없습니다."));
    int sources = 0;
    const QUrlQuery query(url);
    // Item names match in any case; values are fully decoded, so a query's text comes back as
    // written.
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        const QString k = key.toLower();
        if (k == u"table" || k == u"view" || k == u"query") {
            // Each source item is counted, so two of them are refused below even though the last
            // one would win here.
            ++sources;
            out.kind = k == u"table" ? ServerSourceKind::Table
                       : k == u"view" ? ServerSourceKind::View
                                      : ServerSourceKind::Query;
            out.source = value.trimmed();
        } else if (k == u"write") {
            const QString v = value.toLower();
            // Any other value turns writing off, and a later write= item overrides an earlier one.
            out.writeRequested = v == u"on" || v == u"1" || v == u"yes" || v == u"true";
        } else {
            return urlError(text, QStringLiteral("unknown parameter %1 (table, view, query or write)").arg(key),
                            QCoreApplication::translate("DataLists", "알 수 없는 항목 %1").arg(key));
        }
    }
    // With needSource false, as for listing tables, no source is allowed, but two sources still
    // are not.
    if (sources > 1 || (needSource && (sources == 0 || out.source.isEmpty())))
        return urlError(text, QStringLiteral("the URL needs exactly one of table=, view= or query="),
                        QCoreApplication::translate("DataLists", "테이블, 뷰 또는 질의 중 하나를 지정하십시오."));
    // Only a query is refused here; a view passes and is judged read only when a write-back is
    // asked for.
    if (out.writeRequested && out.kind == ServerSourceKind::Query)
        return urlError(text, QStringLiteral("a query's result cannot be written back (write=on needs table=)"),
                        QCoreApplication::translate("DataLists", "질의 결과에는 저장할 수 없습니다."));
    return out;
}

void rememberServerPassword(const ServerListUrl &url, const QString &password)
{
    QMutexLocker lock(&passwordsMutex);
    passwords().insert(passwordKey(url), password);
    // Taking the key out of declined lets the prompt be asked again once this password is
    // forgotten.
    declined().remove(passwordKey(url));
}

void forgetServerPassword(const ServerListUrl &url)
{
    QMutexLocker lock(&passwordsMutex);
    passwords().remove(passwordKey(url));
    // Marks the key so that the next prompt is told the password it would offer was turned down.
    refused().insert(passwordKey(url));
}

void setServerPasswordPrompt(ServerPasswordPrompt asker)
{
    QMutexLocker lock(&passwordsMutex);
    prompt() = std::move(asker);
}

Result<QString> serverPassword(const ServerListUrl &url)
{
    {
        QMutexLocker lock(&passwordsMutex);
        // A held password wins over the environment and the file.
        const auto held = passwords().constFind(passwordKey(url));
        if (held != passwords().constEnd())
            return *held;
    }
    // A set variable wins even when it is empty, and the file is then not read.
    if (qEnvironmentVariableIsSet("QUILL_DB_PASSWORD"))
        return qEnvironmentVariable("QUILL_DB_PASSWORD");
    const QString file = qEnvironmentVariable("QUILL_DB_PASSWORD_FILE");
    if (file.isEmpty()) {
        // The prompt is copied under the lock and called after the lock is released: the call may
        // wait on the user, and rememberServerPassword below locks the same non-recursive mutex.
        ServerPasswordPrompt asker;
        bool wasRefused = false;
        {
            QMutexLocker lock(&passwordsMutex);
            if (declined().contains(passwordKey(url)))
                return QString();
            asker = prompt();
            wasRefused = refused().remove(passwordKey(url));
        }
        if (!asker)
            return QString();
        const std::optional<QString> answer = asker(url, wasRefused);
        // A cancel is remembered, so later opens in this run give an empty password without
        // asking.
        if (!answer) {
            QMutexLocker lock(&passwordsMutex);
            declined().insert(passwordKey(url));
            return QString();
        }
        rememberServerPassword(url, *answer);
        return *answer;
    }
    // The file is read again on every call; its password is not held.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        Error e(QStringLiteral("the password file %1 (QUILL_DB_PASSWORD_FILE) cannot be read: %2")
                    .arg(file, f.errorString()), file);
        e.korean = QCoreApplication::translate("DataLists", "암호 파일 %1 을(를) 읽을 수 없습니다.").arg(file);
        return e;
    }
    // Only the first line is used, read up to 64 KiB, with all trailing CR and LF characters cut.
    QString line = QString::fromUtf8(f.readLine(64 * 1024));
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

} // namespace quill
