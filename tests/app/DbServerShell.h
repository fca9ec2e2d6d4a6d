// The private database servers of tests/cli/db_servers.sh, driven from a GUI test: the helpers
// are loaded into a bash that runs a snippet (start a server, fill a table, stop it).
#pragma once

#include "TestPaths.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QtGlobal>

namespace quilltest {

// Points the snippets at the helpers and at the folder the servers keep their data in.
inline void useServerHelpers(const QString &workFolder)
{
    qputenv("HELPERS", (TestPaths::sourceDir() + QStringLiteral("/tests/cli/db_servers.sh")).toUtf8());
    qputenv("DB_WORK", workFolder.toUtf8());
}

// Runs a snippet of bash with the server helpers loaded; its standard output.
inline QString serverShell(const QString &script, bool *ok)
{
    QProcess bash;
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"), QStringLiteral("set -e; source \"$HELPERS\"; ") + script});
    const bool finished = bash.waitForFinished(120000);
    *ok = finished && bash.exitStatus() == QProcess::NormalExit && bash.exitCode() == 0;
    if (!*ok)
        qWarning("%s", bash.readAllStandardError().constData());
    return QString::fromUtf8(bash.readAllStandardOutput()).trimmed();
}

} // namespace quilltest
