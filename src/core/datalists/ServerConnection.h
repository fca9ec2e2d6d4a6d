// One private Qt SQL connection to the server of a list URL, and the words for what goes wrong
// on it (a driver not installed, a wrong password, a server out of reach, a connection lost
// while reading, a failing query), in plain English and in Korean.
#pragma once

#include "DataTable.h"
#include "Result.h"
#include "ServerListUrl.h"

#include <QSqlDatabase>
#include <QStringList>

#include <memory>

class QSqlError;

namespace quill {

class ServerConnection {
public:
    // Connects with the password serverPassword() gives.
    static Result<std::unique_ptr<ServerConnection>> open(const ServerListUrl &url);
    ~ServerConnection();
    ServerConnection(const ServerConnection &) = delete;
    ServerConnection &operator=(const ServerConnection &) = delete;

    const ServerListUrl &url() const { return mUrl; }
    QSqlDatabase database() const;

    // The source as the FROM of a SELECT: the quoted table or view, or the query as a derived
    // table.
    QString fromClause() const;
    // A table's primary key columns (empty for a view, a query or a table without one).
    QStringList primaryKey() const;
    QString quoted(const QString &identifier) const;

    // What a failed statement means: the connection lost, or the query refused (the server's
    // own words kept, so that a user can fix the query).
    Error failure(const QSqlError &error) const;

private:
    explicit ServerConnection(const ServerListUrl &url);

    ServerListUrl mUrl;
    QString mName;
};

// The field type of a value type a driver reports.
FieldType fieldTypeOfSql(int metaTypeId);

} // namespace quill
