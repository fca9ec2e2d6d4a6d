// Recovery records name their document by absolute path, so a start from another working
// folder never offers (and a save never overwrites) a different document of the same relative
// name; auto-save files and their folder are private to the user.
#include "UnsavedWork.h"
#include "document/DocumentFile.h"
#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "session/DocumentRecovery.h"
#include "session/RecoveryFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace quill;
using namespace quill::testing;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void makeDocument(LabelDocument &document)
{
    TZR_LabelSize sheet;
    QVERIFY(sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true));
    QVERIFY(document.newDocument(sheet));
    markUnsaved(document);
}

// The permission bits as the kernel has them (not Qt's view of them).
unsigned modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0xFFFF;
    return st.st_mode & 07777;
}

// Changes the working folder for a test and goes back afterwards.
struct WorkingFolder {
    explicit WorkingFolder(const QString &folder) : previous(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(previous); }
    void change(const QString &folder) { QDir::setCurrent(folder); }
    QString previous;
};

// Restores the umask the test changed.
struct Umask {
    explicit Umask(mode_t mask) : previous(::umask(mask)) {}
    ~Umask() { ::umask(previous); }
    mode_t previous;
};

} // namespace

class TestRecoveryPaths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void relativeNameIsRecordedAbsolute_data()
    {
        QTest::addColumn<QString>("given");   // the name as typed, relative to folder A
        QTest::addColumn<QString>("inFolder"); // where it is, relative to folder A
        QTest::newRow("in a subfolder") << QStringLiteral("docs/label.qbl") << QStringLiteral("docs/label.qbl");
        QTest::newRow("plain name") << QStringLiteral("label.qbl") << QStringLiteral("label.qbl");
        QTest::newRow("with ./ and ..") << QStringLiteral("./docs/../docs/label.qbl") << QStringLiteral("docs/label.qbl");
    }

    // The editor opened a document by a relative name, auto-saved and was killed; the next
    // start runs in another folder holding a different document of that relative name.
    void relativeNameIsRecordedAbsolute()
    {
        QFETCH(QString, given);
        QFETCH(QString, inFolder);
        QTemporaryDir root;
        const QString folderA = root.filePath(QStringLiteral("a")), folderB = root.filePath(QStringLiteral("b"));
        const QString autosave = root.filePath(QStringLiteral("autosave"));
        for (const QString &folder : {folderA, folderB})
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/docs")));
        const QString original = QDir(folderA).filePath(inFolder);
        const QString stranger = QDir(folderB).filePath(inFolder);
        {
            LabelDocument a, b;
            makeDocument(a);
            makeDocument(b);
            QVERIFY(writeDocument(a, original));
            QVERIFY(writeDocument(b, stranger));
        }
        const QByteArray strangerBytes = readAll(stranger);
        WorkingFolder cwd(folderA);
        {
            LabelDocument document;
            QVERIFY(readDocument(document, given).ok());
            QCOMPARE(document.fileName(), original);
            markUnsaved(document);
            DocumentRecovery recovery;
            QVERIFY(recovery.autoSave(document, autosave, QTime(9, 0, 0)).value());
        } // killed: the recovery files stay

        cwd.change(folderB);
        const QList<RecoveryEntry> found = RecoveryFiles::scan({autosave});
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().documentPath, original);
        LabelDocument recovered;
        DocumentRecovery recovery;
        QVERIFY(recovery.recover(recovered, found.first()).ok());
        QCOMPARE(recovered.fileName(), original);
        // Ctrl+S: saved under the recorded name, the document of the other folder stays.
        QVERIFY(saveDocument(recovered, recovered.fileName()));
        QCOMPARE(readAll(stranger), strangerBytes);
        QCOMPARE(recovered.fileName(), original);
    }

    // A record written by an older version with a relative name is offered without a name:
    // resolving it against the new working folder could name someone else's document.
    void oldRelativeRecordIsOfferedUnnamed()
    {
        QTemporaryDir root;
        const QString file = root.filePath(QStringLiteral("Tmp080000.tmp"));
        {
            LabelDocument crashed;
            makeDocument(crashed);
            QVERIFY(writeDocument(crashed, file));
        }
        QFile side(RecoveryFiles::sideFilePath(file));
        QVERIFY(side.open(QIODevice::WriteOnly));
        side.write(R"({"document": "docs/label.qbl"})");
        side.close();
        WorkingFolder cwd(root.path());
        QVERIFY(QDir().mkpath(QStringLiteral("docs")));
        const QList<RecoveryEntry> found = RecoveryFiles::scan({root.path()});
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first().isUnnamed());
        LabelDocument recovered;
        DocumentRecovery recovery;
        QVERIFY(recovery.recover(recovered, found.first()).ok());
        QVERIFY(recovered.fileName().isEmpty()); // Ctrl+S asks for a name
    }

    void autoSaveFilesArePrivate_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<int>("umask");
        QTest::newRow("new folder, umask 022") << false << 022;
        QTest::newRow("existing 0755 folder") << true << 022;
        QTest::newRow("new folder, umask 0") << false << 0;
        QTest::newRow("existing folder, umask 0") << true << 0;
    }

    void autoSaveFilesArePrivate()
    {
        QFETCH(bool, folderExists);
        QFETCH(int, umask);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("data/autosave"));
        if (folderExists) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        }
        const Umask mask{mode_t(umask)};
        LabelDocument document;
        makeDocument(document);
        DocumentRecovery recovery;
        QVERIFY(recovery.autoSave(document, folder, QTime(10, 0, 0)).value());
        QCOMPARE(modeOf(folder), 0700u);
        QCOMPARE(modeOf(recovery.recoveryFile()), 0600u);
        QCOMPARE(modeOf(RecoveryFiles::sideFilePath(recovery.recoveryFile())), 0600u);
        QCOMPARE(modeOf(RecoveryFiles::lockFilePath(recovery.recoveryFile())), 0600u);
        // The next auto-save replaces the files and keeps them private.
        markUnsaved(document);
        QVERIFY(recovery.autoSave(document, folder, QTime(10, 5, 0)).value());
        QCOMPARE(modeOf(recovery.recoveryFile()), 0600u);
        QCOMPARE(modeOf(RecoveryFiles::sideFilePath(recovery.recoveryFile())), 0600u);
        QCOMPARE(QFileInfo(recovery.recoveryFile()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
    }
};

QTEST_MAIN(TestRecoveryPaths)
#include "tst_recovery_paths.moc"
