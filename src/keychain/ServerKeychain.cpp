/*
 * Keeps database server passwords in the system keychain through QtKeychain, each under the
 * caller's key within one service name. Each read, write or delete runs its asynchronous job to
 * the end before returning, and gives up after JobTimeoutMs. Built without QtKeychain, builtIn is
 * false, reads find nothing, writes fail and deletes do nothing.
 */
#include "ServerKeychain.h"

#ifdef QUILL_HAVE_QTKEYCHAIN
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>
#endif

namespace quill::keychain {

#ifdef QUILL_HAVE_QTKEYCHAIN

namespace {

const QString kService = QStringLiteral("QuillLabel database servers");
// A keychain service that never answers (activation hanging) must not hold the editor.
constexpr int JobTimeoutMs = 5000;

// Runs a job to its end (or the time limit); true when it succeeded.
bool runJob(QKeychain::Job &job)
{
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(JobTimeoutMs, &loop, &QEventLoop::quit);
    // The flag catches a job that finishes inside start(), before the loop runs. A quit sent
    // before exec() is lost, so exec() would otherwise wait for the whole time-out.
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&finished] { finished = true; });
    job.start();
    if (!finished)
        loop.exec();
    // A time-out leaves finished false and fails just as a keychain error does.
    return finished && job.error() == QKeychain::NoError;
}

} // namespace

bool builtIn()
{
    return true;
}

std::optional<QString> readPassword(const QString &key)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    // A missing entry, a time-out and any other keychain error all give nullopt.
    if (!runJob(job))
        return std::nullopt;
    return job.textData();
}

bool writePassword(const QString &key, const QString &password)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(password);
    return runJob(job);
}

void deletePassword(const QString &key)
{
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(key);
    runJob(job);
}

#else

bool builtIn()
{
    return false;
}

std::optional<QString> readPassword(const QString &)
{
    return std::nullopt;
}

bool writePassword(const QString &, const QString &)
{
    return false;
}

void deletePassword(const QString &) {}

#endif

} // namespace quill::keychain
