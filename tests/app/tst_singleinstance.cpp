// One editor per user data folder, checked with real processes: this test program started
// again with --instance-helper plays the editor being launched.
#include "AppFolders.h"
#include "shell/ShellLaunch.h"
#include "shell/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// The launched editor: --instance-helper <data home> [documents...]. Prints its role; the
// running one prints each hand-over ("OPEN a|b") and ends on "quit" from its standard input.
int runHelper(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    SingleInstance instance(arguments.value(2));
    const SingleInstance::Role role = instance.start(arguments.mid(3), 3000);
    if (role == SingleInstance::Role::HandedOver) {
        say(u"ROLE HandedOver"_s);
        return 0;
    }
    if (role == SingleInstance::Role::Alone) {
        say(u"ROLE Alone"_s);
        return 2;
    }
    QWidget window;
    window.showMinimized();
    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
        [&window](const QStringList &paths) {
            SingleInstance::bringForward(&window);
            say(u"OPEN "_s + paths.join(u'|')
                + (window.isMinimized() ? u" minimised"_s : u" shown"_s));
        });
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char line[64] = {};
        if (!std::fgets(line, sizeof line, stdin) || qstrncmp(line, "quit", 4) == 0)
            app.quit();
    });
    say(u"ROLE Primary"_s);
    return app.exec();
}


mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool makeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("QBL") == 3;
}

// Sets XDG_RUNTIME_DIR for one test and puts the old value back.
struct RuntimeDirGuard {
    QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    ~RuntimeDirGuard()
    {
        if (had)
            qputenv("XDG_RUNTIME_DIR", old);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
};

} // namespace


class TestSingleInstance : public QObject {
    Q_OBJECT

private:
    QTemporaryDir mDir;

    std::unique_ptr<QProcess> launch(const QString &home, const QStringList &documents = {})
    {
        auto process = std::make_unique<QProcess>();
        process->setWorkingDirectory(mDir.path());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(),
            QStringList {u"--instance-helper"_s, home} + documents);
        return process;
    }

    // The next line the process prints (waiting up to 10 s).
    static QString nextLine(QProcess &process)
    {
        QDeadlineTimer deadline(10000);
        while (!process.canReadLine() && !deadline.hasExpired())
            process.waitForReadyRead(100);
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    static void quit(QProcess &process)
    {
        process.write("quit\n");
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
    }

private Q_SLOTS:
    void secondLaunchHandsOverItsDocument()
    {
        const QString home = mDir.filePath(u"home-a"_s);
        QVERIFY(makeFile(mDir.filePath(u"docs/주소록.qbl"_s)));
        auto first = launch(home);
        QCOMPARE(nextLine(*first), u"ROLE Primary"_s);

        // A relative path is meant from the second launch's folder.
        auto second = launch(home, {u"docs/주소록.qbl"_s});
        QCOMPARE(nextLine(*second), u"ROLE HandedOver"_s);
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(nextLine(*first), u"OPEN "_s + mDir.filePath(u"docs/주소록.qbl"_s) + u" shown"_s);

        // A launch without a document only brings the window forward.
        auto third = launch(home);
        QCOMPARE(nextLine(*third), u"ROLE HandedOver"_s);
        QCOMPARE(nextLine(*first), u"OPEN  shown"_s);
        QVERIFY(third->waitForFinished(10000));

        quit(*first);
        // Closed cleanly: the next launch is the running instance again.
        auto fourth = launch(home);
        QCOMPARE(nextLine(*fourth), u"ROLE Primary"_s);
        quit(*fourth);
    }

    void crashedInstanceDoesNotBlockTheNext()
    {
        const QString home = mDir.filePath(u"home-b"_s);
        auto crashed = launch(home);
        QCOMPARE(nextLine(*crashed), u"ROLE Primary"_s);
        crashed->kill(); // leaves its lock file and socket behind
        QVERIFY(crashed->waitForFinished(10000));

        auto next = launch(home);
        QCOMPARE(nextLine(*next), u"ROLE Primary"_s);
        const QString document = mDir.filePath(u"x.qbl"_s);
        QVERIFY(makeFile(document));
        auto later = launch(home, {document});
        QCOMPARE(nextLine(*later), u"ROLE HandedOver"_s);
        QCOMPARE(nextLine(*next), u"OPEN "_s + document + u" shown"_s);
        QVERIFY(later->waitForFinished(10000));
        quit(*next);
    }

    // The running editor opens only readable regular files: a folder, a missing file, a FIFO
    // or a device named by a launch is passed over (a FIFO would hang the open for ever).
    void handOverPassesOnlyReadableFiles()
    {
        const QString home = mDir.filePath(u"home-g"_s);
        const QString document = mDir.filePath(u"g/real.qbl"_s);
        QVERIFY(makeFile(document));
        const QString fifo = mDir.filePath(u"g/fifo.qbl"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString unreadable = mDir.filePath(u"g/unreadable.qbl"_s);
        QVERIFY(makeFile(unreadable));
        QFile(unreadable).setPermissions(QFileDevice::Permissions());
        const bool canReadAnything = QFileInfo(unreadable).isReadable(); // root reads it all
        auto first = launch(home);
        QCOMPARE(nextLine(*first), u"ROLE Primary"_s);
        auto second = launch(home, {mDir.filePath(u"g"_s)});
        QCOMPARE(nextLine(*second), u"ROLE HandedOver"_s);
        QCOMPARE(nextLine(*first), u"OPEN  shown"_s);
        for (const QString &path : {fifo, mDir.filePath(u"g/missing.qbl"_s), u"/dev/zero"_s}) {
            auto other = launch(home, {path});
            QCOMPARE(nextLine(*other), u"ROLE HandedOver"_s);
            QCOMPARE(nextLine(*first), u"OPEN  shown"_s);
        }
        if (!canReadAnything) {
            auto other = launch(home, {unreadable});
            QCOMPARE(nextLine(*other), u"ROLE HandedOver"_s);
            QCOMPARE(nextLine(*first), u"OPEN  shown"_s);
        }
        auto last = launch(home, {document});
        QCOMPARE(nextLine(*last), u"ROLE HandedOver"_s);
        QCOMPARE(nextLine(*first), u"OPEN "_s + document + u" shown"_s);
        quit(*first);
    }

    void lockFolderIsPrivate_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("runtimeUsed");
        QTest::newRow("runtime folder of the user, 0700") << u"private"_s << true;
        QTest::newRow("runtime folder open to others") << u"open"_s << false;
        QTest::newRow("runtime folder of another user") << u"foreign"_s << false;
        QTest::newRow("runtime folder is a link") << u"link"_s << false;
        QTest::newRow("runtime folder missing") << u"missing"_s << false;
        QTest::newRow("no runtime folder set") << QString() << false;
    }

    // The lock and the socket live only in a folder nobody else can enter, never in /tmp: a
    // runtime folder that is not the user's own with mode 0700 gives way to the data folder's
    // own "run" folder.
    void lockFolderIsPrivate()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, runtimeUsed);
        RuntimeDirGuard guard;
        const QString base = mDir.filePath(u"rt-"_s + runtime + u'-' + QString::number(runtimeUsed));
        const QString private_ = base + u"/private"_s;
        QVERIFY(QDir().mkpath(private_));
        QVERIFY(QFile::setPermissions(private_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QString folder;
        if (runtime == u"private") {
            folder = private_;
        } else if (runtime == u"open") {
            folder = base + u"/open"_s;
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        } else if (runtime == u"foreign") {
            if (::geteuid() != 0)
                QSKIP("only root can make a folder of another user");
            folder = base + u"/foreign"_s;
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        } else if (runtime == u"link") {
            folder = base + u"/link"_s;
            QVERIFY(QFile::link(private_, folder));
        } else if (runtime == u"missing") {
            folder = base + u"/missing"_s;
        }
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));

        const QString home = base + u"/home"_s;
        const QString expected = runtimeUsed ? folder : home + u"/run"_s;
        QCOMPARE(SingleInstance::privateFolder(home), expected);
        QCOMPARE(modeOf(expected), mode_t(0700));
        SingleInstance instance(home);
        QCOMPARE(QFileInfo(instance.socketPath()).absolutePath(), expected);
        QCOMPARE(QFileInfo(instance.lockFilePath()).absolutePath(), expected);
        QCOMPARE(instance.start({}), SingleInstance::Role::Primary);
        QVERIFY(QFileInfo::exists(instance.lockFilePath()));
    }

    // When even the data folder's "run" is not private (made open, or a link someone placed),
    // the launch takes no lock anywhere and runs alone with a private Temp folder.
    void noPrivateFolderRunsAlone_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("run folder open to others") << false;
        QTest::newRow("run folder is a link to /tmp") << true;
    }
    void noPrivateFolderRunsAlone()
    {
        QFETCH(bool, link);
        RuntimeDirGuard guard;
        qunsetenv("XDG_RUNTIME_DIR");
        const QString home = mDir.filePath(link ? u"home-link"_s : u"home-open"_s);
        QVERIFY(QDir().mkpath(home));
        const QString run = home + u"/run"_s;
        if (link) {
            QVERIFY(QFile::link(u"/tmp"_s, run));
        } else {
            QVERIFY(QDir().mkpath(run));
            QCOMPARE(::chmod(QFile::encodeName(run).constData(), 0777), 0);
        }
        QCOMPARE(SingleInstance::privateFolder(home), QString());
        SingleInstance instance(home);
        QVERIFY(instance.lockFilePath().isEmpty());
        QCOMPARE(instance.start({}), SingleInstance::Role::Alone);
    }

    // The peer of a local socket is checked by its user id, so a process of another user
    // that reaches the socket is told apart from a launch of this user.
    void peerOfAnotherUserIsRecognised()
    {
        if (::geteuid() != 0)
            QSKIP("only root can start a process of another user");
        QTemporaryDir open(QDir::tempPath() + u"/quill-peer-XXXXXX"_s);
        QCOMPARE(::chmod(QFile::encodeName(open.path()).constData(), 0755), 0);
        QLocalServer server;
        server.setSocketOptions(QLocalServer::WorldAccessOption);
        const QString name = open.filePath(u"s"_s);
        QVERIFY(server.listen(name));

        QLocalSocket same;
        same.connectToServer(name);
        QVERIFY(same.waitForConnected(5000));
        QVERIFY(server.waitForNewConnection(5000));
        QLocalSocket *accepted = server.nextPendingConnection();
        QVERIFY(accepted);
        QVERIFY(SingleInstance::peerIsThisUser(accepted->socketDescriptor()));

        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(name);
        std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
        const pid_t child = ::fork();
        if (child == 0) { // only async-signal-safe calls from here
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                ::_exit(4);
            ::sleep(2);
            ::_exit(0);
        }
        QVERIFY(child > 0);
        QVERIFY(server.waitForNewConnection(5000));
        QLocalSocket *foreign = server.nextPendingConnection();
        QVERIFY(foreign);
        QVERIFY(!SingleInstance::peerIsThisUser(foreign->socketDescriptor()));
        int status = 0;
        ::waitpid(child, &status, 0);
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void separateDataFoldersRunSeparately()
    {
        auto one = launch(mDir.filePath(u"home-c"_s));
        auto two = launch(mDir.filePath(u"home-d"_s));
        QCOMPARE(nextLine(*one), u"ROLE Primary"_s);
        QCOMPARE(nextLine(*two), u"ROLE Primary"_s);
        quit(*one);
        quit(*two);
    }

    void instanceThatDoesNotAnswerLeavesThisOneAlone()
    {
        const QString home = mDir.filePath(u"home-e"_s);
        SingleInstance probe(home);
        QLockFile hung(probe.lockFilePath()); // holds the lock but never listens
        QVERIFY(hung.tryLock(0));
        QElapsedTimer clock;
        clock.start();
        SingleInstance instance(home);
        QCOMPARE(instance.start({u"/tmp/y.qbl"_s}, 300), SingleInstance::Role::Alone);
        QVERIFY(clock.elapsed() < 3000); // the time-out holds
    }

    // The launch decides the Temp folder: shared for the running instance, private for one
    // that has to run beside an instance that does not answer.
    void launchChoosesTheTempFolder()
    {
        const AppFolders folders(mDir.filePath(u"res"_s), mDir.filePath(u"home-f"_s));
        ShellLaunch first = ShellLaunch::start(folders, {u"quilllabel"_s});
        QVERIFY(!first.handedOver);
        QCOMPARE(first.instance->role(), SingleInstance::Role::Primary);
        QCOMPARE(first.temp->path(), folders.tempDir());

        // Started in this very process, the running instance cannot answer while this waits.
        ShellLaunch second = ShellLaunch::start(folders, {u"quilllabel"_s, u"/tmp/z.qbl"_s});
        QVERIFY(!second.handedOver);
        QCOMPARE(second.instance->role(), SingleInstance::Role::Alone);
        QCOMPARE(second.temp->kind(), SessionTempFolder::Kind::Private);
        QVERIFY(second.temp->path() != first.temp->path());
        QVERIFY(QFileInfo(second.temp->path()).isDir());
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--instance-helper") == 0)
        return runHelper(argc, argv);
    QApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
