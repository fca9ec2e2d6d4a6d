// A data list on a database server, named by a URL in place of a file path:
//   postgresql://user@host:port/db?table=T      (or view=V, or query=SELECT… URL-encoded)
//   mysql://user@host:port/db?view=V            (MariaDB and MySQL)
//   odbc://DSN?table=T                          (a data source of the ODBC manager)
// &write=on lets a table with a primary key take the user's changes back. The password is never
// part of the URL (documents and command lines are read by others): it comes from the
// environment (QUILL_DB_PASSWORD, or the file QUILL_DB_PASSWORD_FILE names) or, in the editor,
// from the user each time a list is opened (held in memory only).
#pragma once

#include "Result.h"

#include <QString>

#include <functional>
#include <optional>

namespace quill {

enum class ServerSourceKind { Table, View, Query };

struct ServerListUrl {
    QString scheme;   // "postgresql", "mysql" or "odbc"
    QString user;
    QString host;     // empty for ODBC (the data source says where)
    int port = -1;    // -1: the driver's default
    QString database; // the database, or the ODBC data source name
    ServerSourceKind kind = ServerSourceKind::Table;
    QString source;   // the table or view name, or the query's text
    bool writeRequested = false;

    // The Qt SQL driver of the scheme: QPSQL, QMYSQL or QODBC.
    QString driverName() const;
    // The Debian package that brings the driver, for messages.
    QString driverPackage() const;
    // The URL again (never with a password), the form documents store.
    QString toString() const;
    // "table T", "view V" or "the query", for messages.
    QString sourceText() const;
    // host:port or the data source, for messages.
    QString serverText() const;
};

// True when text names a list on a server (its scheme is one of the server schemes).
bool isServerListUrl(const QString &text);

// Reads a server URL; a missing database, source (unless needSource is false: a listing of the
// tables) or user, an unknown parameter and a password written into the URL are refused with the
// reason (in plain English and in Korean).
Result<ServerListUrl> parseServerListUrl(const QString &text, bool needSource = true);

// Keeps the password the editor asked for, for connections to url's server as user, while the
// program runs (never written anywhere).
void rememberServerPassword(const ServerListUrl &url, const QString &password);
// Drops a kept password the server refused, so that the next open asks again.
void forgetServerPassword(const ServerListUrl &url);

// How the editor finds a password none of the above gives (its keychain, else the user): the
// answer, or nothing when the user cancelled (not asked again in this run until the user gives
// one in the server dialog). refused: the server refused the password given last, which is not
// to be offered again. The command line sets none: it is told through the environment.
using ServerPasswordPrompt = std::function<std::optional<QString>(const ServerListUrl &url, bool refused)>;
void setServerPasswordPrompt(ServerPasswordPrompt prompt);
// The password for url: remembered by the editor, else QUILL_DB_PASSWORD, else the first line of
// the file QUILL_DB_PASSWORD_FILE names (an unreadable file is an error), else what the prompt
// asks (then remembered); empty when none is given (a server may let the user in without one).
Result<QString> serverPassword(const ServerListUrl &url);

} // namespace quill
