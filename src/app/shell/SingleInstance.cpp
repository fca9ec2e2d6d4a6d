// The lock, the local socket and the hand-over message between two launches.
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quill {

namespace {

// A hand-over is one line of JSON: {"open": [paths]}; the answer is the line "ok".
constexpr qint64 MaxRequestSize = 256 * 1024;

// A folder only this user can enter: a real directory (not a link), owned by the user, with
// no rights for group or others. Anything else could be another user's, who would then take
// the lock first and receive the documents of every later launch.
bool isPrivateFolder(const QString &path)
{
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0
           && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

} // namespace

QString SingleInstance::privateFolder(const QString &dataHome)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    // No trustworthy runtime folder: one of our own under the data folder, never /tmp.
    const QString own = QDir(dataHome).filePath(QStringLiteral("run"));
    QDir().mkpath(dataHome);
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

bool SingleInstance::peerIsThisUser(qintptr socketDescriptor)
{
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return socketDescriptor >= 0
           && ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
           && size == sizeof peer && peer.uid == ::geteuid();
}

bool SingleInstance::isOpenableDocument(const QString &path)
{
    // Only absolute paths come from a launch; a device or a FIFO would hang the open.
    const QFileInfo info(path);
    return info.isAbsolute() && info.isFile() && info.isReadable();
}

namespace {

QByteArray request(const QStringList &paths)
{
    QJsonArray array;
    for (const QString &path : paths)
        array.append(QFileInfo(path).absoluteFilePath()); // the receiver has another folder
    QJsonObject object;
    object.insert(QStringLiteral("open"), array);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

SingleInstance::SingleInstance(const QString &dataHome, QObject *parent) : QObject(parent)
{
    const QByteArray key = QDir::cleanPath(QFileInfo(dataHome).absoluteFilePath()).toUtf8();
    const QByteArray hash
        = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    const QString folder = privateFolder(dataHome);
    if (folder.isEmpty())
        qWarning("single instance: no private folder for the lock (%s/run is not the user's own "
                 "with mode 0700); this launch runs alone", qPrintable(dataHome));
    else
        mBase = QDir(folder).filePath(QStringLiteral("quilllabel-") + QString::fromLatin1(hash));
}

SingleInstance::~SingleInstance()
{
    if (mServer)
        mServer->close(); // removes the socket file
    if (mLock)
        mLock->unlock();
}

QString SingleInstance::lockFilePath() const
{
    return mBase.isEmpty() ? QString() : mBase + QStringLiteral(".lock");
}

QString SingleInstance::socketPath() const
{
    return mBase.isEmpty() ? QString() : mBase + QStringLiteral(".socket");
}

SingleInstance::Role SingleInstance::start(const QStringList &documentPaths, int timeoutMs)
{
    if (mBase.isEmpty()) {
        mRole = Role::Alone;
        return mRole;
    }
    auto lock = std::make_unique<QLockFile>(lockFilePath());
    lock->setStaleLockTime(0); // held for the whole run; only a dead owner frees it
    if (lock->tryLock(0)) {
        mLock = std::move(lock);
        mRole = Role::Primary;
        listen();
        return mRole;
    }
    mRole = handOver(documentPaths, timeoutMs) ? Role::HandedOver : Role::Alone;
    return mRole;
}

void SingleInstance::listen()
{
    mServer = new QLocalServer(this);
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed instance: the lock proves nobody listens on it.
    QLocalServer::removeServer(socketPath());
    if (!mServer->listen(socketPath())) {
        qWarning("single instance: cannot listen on %s: %s", qPrintable(socketPath()),
            qPrintable(mServer->errorString()));
        return;
    }
    connect(mServer, &QLocalServer::newConnection, this, &SingleInstance::readRequest);
}

bool SingleInstance::handOver(const QStringList &documentPaths, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running instance takes its lock a moment before it listens: try again until then.
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    // The documents go only to an editor of this same user.
    if (!peerIsThisUser(socket.socketDescriptor()))
        return false;
    socket.write(request(documentPaths));
    if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired()
            || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    return socket.readLine().trimmed() == "ok";
}

void SingleInstance::readRequest()
{
    while (QLocalSocket *socket = mServer->nextPendingConnection()) {
        if (!peerIsThisUser(socket->socketDescriptor())) {
            qWarning("single instance: a connection of another user was refused");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        answer(socket); // the request may be there already
    }
}

void SingleInstance::answer(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaxRequestSize)
            socket->abort(); // not a launch of ours
        return;
    }
    const QJsonDocument json = QJsonDocument::fromJson(socket->readLine(MaxRequestSize));
    QStringList paths;
    const QJsonArray open = json.object().value(QStringLiteral("open")).toArray();
    for (const QJsonValue &value : open) {
        const QString path = value.toString();
        if (path.isEmpty())
            continue;
        if (isOpenableDocument(path))
            paths << path;
        else
            qWarning("single instance: %s is not a readable file; not opened", qPrintable(path));
    }
    socket->write("ok\n");
    socket->flush();
    socket->disconnectFromServer();
    Q_EMIT activationRequested(paths);
}

void SingleInstance::bringForward(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace quill
