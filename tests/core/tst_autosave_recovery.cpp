// Auto-save into recovery files, the scan that offers them back, and the per-process Temp folder.
#include "UnsavedWork.h"
#include "document/DocumentFile.h"
#include "document/EditHistory.h"
#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "AppFolders.h"
#include "session/DocumentRecovery.h"
#include "session/RecoveryFiles.h"
#include "session/SessionTempFolder.h"
#include "session/ShellSession.h"
#include "session/ZR_HistoryList.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace quill::testing;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare alike; tests that must tell them apart check existence separately.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates or truncates the file at path; QVERIFY in a void helper returns only from this helper on
// failure, while QtTest still marks the running test as failed.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A modified document on the sample sheet.
void makeDocument(LabelDocument &document)
{
    // The sheet comes from the sample catalogue record, and a document is only created once that
    // record parses; markUnsaved then makes the document count as modified, so autoSave has
    // something to write.
    TZR_LabelSize sheet;
    QVERIFY(sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true));
    QVERIFY(document.newDocument(sheet));
    markUnsaved(document);
}

// The lock file a process that has ended would have left at path: Qt's own format, with the
// process id of a program that ran and finished.
void writeStaleLock(const QString &path)
{
    // QLockFile writes a real lock record at path first, so the file has exactly the layout Qt
    // reads back; only its first line, the process id, is replaced below.
    QLockFile probe(path);
    QVERIFY(probe.tryLock(0));
    QByteArray contents = readAll(path);
    // Unlocking deletes the lock file, but its bytes were already captured in contents.
    probe.unlock();
    // A trivial child is started and waited out, so its process id belongs to a process that has
    // ended.
    QProcess child;
    child.start(QStringLiteral("true"), {});
    QVERIFY(child.waitForStarted());
    const qint64 deadPid = child.processId();
    QVERIFY(child.waitForFinished());
    // Keeps everything from the first newline onward and puts the ended process id in front:
    // contents "123\nrest" with an ended id of 456 become "456\nrest".
    contents = QByteArray::number(deadPid) + contents.mid(contents.indexOf('\n'));
    // Written after unlock, so nothing holds the lock and the file lies on disk the way a crashed
    // process would leave it.
    writeBytes(path, contents);
}

// Reduces entries to bare file names, keeping the scan's order, so the comparisons do not depend
// on the temporary directory's path.
QStringList names(const QList<RecoveryEntry> &entries)
{
    QStringList result;
    for (const RecoveryEntry &entry : entries)
        result << QFileInfo(entry.recoveryFile).fileName();
    return result;
}

} // namespace

// Each slot makes its own QTemporaryDir, so no test sees another test's files, and everything is
// deleted when the slot returns.
class TestAutoSaveRecovery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An unnamed document takes its recovery name from the time of the first tick, with hours,
    // minutes and seconds as two digits each: 14:30:05 gives Tmp143005.tmp.
    void unnamedDocumentGoesToTimeNamedFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Data")); // made on demand
        LabelDocument document;
        makeDocument(document);
        DocumentRecovery recovery;

        // autoSave returns Result<bool>: ok() is false on an error, value() is true when a file
        // was written and false when there was nothing to write.
        const Result<bool> first = recovery.autoSave(document, folder, QTime(14, 30, 5));
        // The message is built only on failure, because error() is read only when the result is
        // not ok.
        QVERIFY2(first.ok(), qPrintable(first.ok() ? QString() : first.error().message));
        QVERIFY(first.value());
        QCOMPARE(recovery.recoveryFile(), QDir(folder).filePath(QStringLiteral("Tmp143005.tmp")));
        // Later ticks keep the name made by the first.
        QVERIFY(recovery.autoSave(document, folder, QTime(14, 31, 0)).value());
        // After two ticks a minute apart there is still one .tmp file, so the second tick did not
        // take a new name such as Tmp143100.tmp.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.tmp")}),
            QStringList {QStringLiteral("Tmp143005.tmp")});

        // The recovery file is a complete document.
        LabelDocument back;
        // Reading the file back and comparing the sheet's column count shows that the recovery
        // file holds the label size.
        QVERIFY(readDocument(back, recovery.recoveryFile()).ok());
        QCOMPARE(back.labelSize().columns(), document.labelSize().columns());

        const QList<RecoveryEntry> found = RecoveryFiles::scan({folder});
        QCOMPARE(found.size(), 0); // still locked by this running document
    }

    // A document that already has its own file still gets a separate recovery file, and the user's
    // file keeps the bytes of the last real save.
    void namedDocumentIsNeverOverwritten()
    {
        QTemporaryDir dir;
        LabelDocument document;
        makeDocument(document);
        const QString own = dir.filePath(QStringLiteral("report.qbl"));
        QVERIFY(saveDocument(document, own));
        const QByteArray saved = readAll(own);
        // Saving cleared the modified state, so markUnsaved is needed again for the tick to write
        // anything.
        markUnsaved(document);

        QString file;
        {
            // The recovery object lives only in this block; its destruction releases the lock,
            // but, as the checks after the block show, the recovery file stays on disk as it would
            // after a crash.
            DocumentRecovery recovery;
            QVERIFY(
                recovery.autoSave(document, dir.filePath(QStringLiteral("Data")), QTime(9, 0, 0))
                    .value());
            file = recovery.recoveryFile();
            QVERIFY(file != own);
            QCOMPARE(readAll(own), saved);
        }
        // After a crash (the lock went with the process, the files stayed) the copy is offered
        // under the document's name.
        QVERIFY(QFile::exists(file));
        // The entry carries the original file's path as documentPath, and displayName shows that
        // file's name rather than the Tmp name.
        const QList<RecoveryEntry> found
            = RecoveryFiles::scan({dir.filePath(QStringLiteral("Data"))});
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().documentPath, own);
        QCOMPARE(found.first().displayName(), QStringLiteral("report.qbl"));
    }

    // A document marked as saved makes autoSave succeed with value false and leaves the folder
    // without any file.
    void unmodifiedDocumentWritesNothing()
    {
        QTemporaryDir dir;
        LabelDocument document;
        makeDocument(document);
        markSaved(document);
        DocumentRecovery recovery;
        const Result<bool> tick = recovery.autoSave(document, dir.path(), QTime(10, 0, 0));
        QVERIFY(tick.ok());
        QVERIFY(!tick.value());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // A regular file sits where a directory is needed, so file/Data cannot be created; autoSave
    // reports an error with a message and keeps no recovery file name.
    void unusableFolderIsAnError()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("file"));
        writeBytes(blocker, "x");
        LabelDocument document;
        makeDocument(document);
        DocumentRecovery recovery;
        const Result<bool> tick
            = recovery.autoSave(document, blocker + QStringLiteral("/Data"), QTime(10, 0, 0));
        QVERIFY(!tick.ok());
        QVERIFY(!tick.error().message.isEmpty());
        QVERIFY(recovery.recoveryFile().isEmpty());
    }

    // freeFileName steps forward one second while a name is taken: Tmp143005.tmp exists, so
    // 14:30:05 yields Tmp143006.tmp.
    void leftoverFileOfTheSameSecondIsKept()
    {
        QTemporaryDir dir;
        const QString leftover = dir.filePath(QStringLiteral("Tmp143005.tmp"));
        writeBytes(leftover, "crash of yesterday");
        QCOMPARE(RecoveryFiles::freeFileName(dir.path(), QTime(14, 30, 5)),
            dir.filePath(QStringLiteral("Tmp143006.tmp")));
        // Past midnight the names wrap around.
        QCOMPARE(RecoveryFiles::freeFileName(dir.path(), QTime(23, 59, 59)),
            dir.filePath(QStringLiteral("Tmp235959.tmp")));

        LabelDocument document;
        makeDocument(document);
        DocumentRecovery recovery;
        QVERIFY(recovery.autoSave(document, dir.path(), QTime(14, 30, 5)).value());
        // The tick at the taken second writes somewhere else, and the leftover's unchanged bytes
        // show it was neither overwritten nor removed.
        QCOMPARE(readAll(leftover), QByteArray("crash of yesterday"));
    }

    // Only names of the form Tmp plus six digits plus .tmp, in any letter case, are listed;
    // Tmp1.tmp has too few digits, and the .bak suffix, label.tmp and the letter in Tmp10000x.tmp
    // are all excluded.
    void scanListsNewestFirstAndOnlyRecoveryNames()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QDateTime now = QDateTime::currentDateTime();
        const struct {
            const char *name;
            int ageSeconds;
        } files[] = {{"Tmp100000.tmp", 300}, {"Tmp110000.tmp", 10}, {"tmp120000.TMP", 100},
            {"Tmp1.tmp", 0}, {"Tmp100000.tmp.bak", 0}, {"label.tmp", 0}, {"Tmp10000x.tmp", 0}};
        // Each file gets a modification time ageSeconds in the past, and the expected order
        // follows those times, not the times in the names: Tmp110000 (10 s old), then tmp120000
        // (100 s), then Tmp100000 (300 s).
        for (const auto &f : files) {
            const QString path = folder.filePath(QString::fromLatin1(f.name));
            writeBytes(path, "x");
            // The file is reopened because setFileTime works on an open file.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(
                file.setFileTime(now.addSecs(-f.ageSeconds), QFileDevice::FileModificationTime));
        }
        // The side file gives Tmp110000.tmp a document path; the other entries have none and count
        // as unnamed.
        QVERIFY(RecoveryFiles::writeSideFile(folder.filePath(QStringLiteral("Tmp110000.tmp")),
            QStringLiteral("/home/kim/주소록.qbl")));

        // The same folder named twice is listed once.
        const QList<RecoveryEntry> found = RecoveryFiles::scan({dir.path(), dir.path() + u'/'});
        QCOMPARE(names(found),
            (QStringList {QStringLiteral("Tmp110000.tmp"), QStringLiteral("tmp120000.TMP"),
                QStringLiteral("Tmp100000.tmp")}));
        QCOMPARE(found.at(0).documentPath, QStringLiteral("/home/kim/주소록.qbl"));
        QVERIFY(found.at(1).isUnnamed());
        // A folder that does not exist and an empty path both yield an empty list, not an error.
        QVERIFY(
            RecoveryFiles::scan({dir.filePath(QStringLiteral("missing")), QString()}).isEmpty());
    }

    // A lock whose owner process has ended does not count as in use, so the file is still offered.
    void staleLockDoesNotHideAFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Tmp080000.tmp"));
        writeBytes(file, "x");
        writeStaleLock(RecoveryFiles::lockFilePath(file));
        QCOMPARE(names(RecoveryFiles::scan({dir.path()})),
            QStringList {QStringLiteral("Tmp080000.tmp")});
    }

    // discard deletes the recovery file, its side file, its lock file and the merge table copies,
    // except a copy that the given document still uses as its label data list.
    void discardRemovesEverythingButFilesInUse()
    {
        QTemporaryDir dir;
        LabelDocument document;
        makeDocument(document);
        DocumentRecovery recovery;
        QVERIFY(recovery.autoSave(document, dir.path(), QTime(12, 0, 0)).value());
        const QString file = recovery.recoveryFile();
        // mergeCopyPaths gives where copies of merge tables belong to this recovery file; the test
        // creates two of them by hand.
        const QStringList copies = RecoveryFiles::mergeCopyPaths(file);
        for (const QString &copy : copies)
            writeBytes(copy, "merge table copy");
        // A recovered document may still read its merge table from the copy: that one stays.
        document.setLabelDataList(copies.at(0), QStringLiteral("label"));

        QVERIFY(recovery.discard(&document));
        QVERIFY(recovery.recoveryFile().isEmpty());
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QFile::exists(RecoveryFiles::sideFilePath(file)));
        QVERIFY(!QFile::exists(RecoveryFiles::lockFilePath(file)));
        QVERIFY(QFile::exists(copies.at(0)));
        QVERIFY(!QFile::exists(copies.at(1)));
        QVERIFY(recovery.discard()); // nothing left: fine
    }

    // adopt takes over a recovery entry, so later ticks write into that same file instead of a new
    // time-named one.
    void recoveredDocumentGoesOnInItsFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Tmp070000.tmp"));
        {
            LabelDocument crashed;
            makeDocument(crashed);
            // The crashed document is written directly and goes out of scope, leaving a recovery
            // file with no lock on it.
            QVERIFY(writeDocument(crashed, file));
        }
        const QList<RecoveryEntry> found = RecoveryFiles::scan({dir.path()});
        QCOMPARE(found.size(), 1);

        LabelDocument document;
        QVERIFY(readDocument(document, found.first().recoveryFile).ok());
        // markUnsaved makes the next tick write, so reuse of the adopted file can be observed.
        markUnsaved(document);
        DocumentRecovery recovery;
        QVERIFY(recovery.adopt(found.first()));
        QVERIFY(RecoveryFiles::scan({dir.path()}).isEmpty()); // in use now
        // The tick at 07:30:00 writes into Tmp070000.tmp rather than creating Tmp073000.tmp, so
        // one .tmp file remains.
        QVERIFY(recovery.autoSave(document, dir.path(), QTime(7, 30, 0)).value());
        QCOMPARE(recovery.recoveryFile(), file);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.tmp")}).size(), 1);

        // A second recovery of the same file while it is in use is refused.
        DocumentRecovery other;
        QVERIFY(!other.adopt(found.first()));
    }

    // recover reads the entry into the document, gives it the path recorded in the side file,
    // leaves it modified with nothing to undo, and keeps the recovery file as its own.
    void recoverTakesTheOriginalName()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Tmp050000.tmp"));
        {
            LabelDocument crashed;
            makeDocument(crashed);
            QVERIFY(writeDocument(crashed, file));
            QVERIFY(RecoveryFiles::writeSideFile(file, dir.filePath(QStringLiteral("orders.qbl"))));
        }
        // A file with a recovery name but non-document contents is still listed, so scan goes by
        // names and lock state, not contents.
        writeBytes(dir.filePath(QStringLiteral("Tmp040000.tmp")), "not a document");
        QList<RecoveryEntry> found = RecoveryFiles::scan({dir.path()});
        QCOMPARE(found.size(), 2);
        // Both files are new, so their order in the scan is not fixed; swapping puts the real
        // recovery file first.
        if (found.at(0).recoveryFile != file)
            found.swapItemsAt(0, 1);

        LabelDocument document;
        EditHistory history;
        // The history watches the document, so the test can check that recovering leaves nothing
        // to undo.
        history.setDocument(&document);
        DocumentRecovery recovery;
        const Result<ReadReport> read = recovery.recover(document, found.at(0));
        QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message));
        QCOMPARE(document.fileName(), dir.filePath(QStringLiteral("orders.qbl")));
        QVERIFY(document.isModified()); // saved nowhere but in the recovery file
        QVERIFY(!history.canUndo());
        QCOMPARE(recovery.recoveryFile(), file);

        // A damaged recovery file is an error and changes nothing.
        LabelDocument other;
        makeDocument(other);
        markSaved(other);
        DocumentRecovery second;
        QVERIFY(!second.recover(other, found.at(1)).ok());
        QVERIFY(other.fileName().isEmpty());
        QVERIFY(!other.isModified());
        QVERIFY(second.recoveryFile().isEmpty());
        // After the failed attempt the damaged file is offered again, while Tmp050000.tmp, held by
        // the first recovery, is not.
        QCOMPARE(names(RecoveryFiles::scan({dir.path()})),
            QStringList {QStringLiteral("Tmp040000.tmp")});
    }

    // remove deletes a recovery file and its companions, and returns a failing Status whose error
    // names a path that stayed, here the side file.
    void removeReportsFilesThatStay()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Tmp060000.tmp"));
        // A folder in place of the side file cannot be removed as a file.
        QVERIFY(QDir().mkpath(RecoveryFiles::sideFilePath(file) + QStringLiteral("/x")));
        writeBytes(file, "x");
        const Status removed = RecoveryFiles::remove(file);
        QVERIFY(!removed);
        QCOMPARE(removed.error().where, RecoveryFiles::sideFilePath(file));
        QVERIFY(!QFile::exists(file)); // the rest went all the same
    }

    // Closing: snapshots, the recovery file and the recent files are dealt with only once the
    // close is certain.
    void closeCleansUpOnlyWhenItHappens_data()
    {
        // One row cancels the close and the other confirms it; cleanup may happen only in the
        // confirming row.
        QTest::addColumn<bool>("closes");
        QTest::newRow("cancelled") << false;
        QTest::newRow("closed") << true;
    }

    void closeCleansUpOnlyWhenItHappens()
    {
        QFETCH(bool, closes);
        QTemporaryDir dir;
        const QString temp = dir.filePath(QStringLiteral("Temp"));
        QVERIFY(QDir().mkpath(temp));
        LabelDocument document;
        makeDocument(document);
        // The edit history keeps its snapshot files in the Temp folder; snapshotFileName(1, 1, 1)
        // names one as if an earlier run had left it there.
        EditHistory history(temp);
        history.setDocument(&document);
        history.markUnsaved();
        // A snapshot file left by an earlier run goes with a real close only.
        const QString snapshot = QDir(temp).filePath(EditHistory::snapshotFileName(1, 1, 1));
        writeBytes(snapshot, "x");
        QVERIFY(QFile::exists(snapshot));
        DocumentRecovery recovery;
        QVERIFY(recovery.autoSave(document, dir.filePath(QStringLiteral("Data")), QTime(8, 0, 0))
                    .value());
        const QString recoveryFile = recovery.recoveryFile();
        // Settings go to an INI file in the temporary folder, so the test can read back what the
        // close stored.
        QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        TZR_HistoryList recent;
        const QString own = dir.filePath(QStringLiteral("own.qbl"));
        writeBytes(own, "x");
        QVERIFY(recent.add(own));

        // ShellSession ties together the edit history, the recovery, the recent files list and the
        // settings for the close.
        ShellSession session(history, recovery, recent, settings);
        int asked = 0;
        // The callback is the question put to the user; it is asked exactly once, and only a true
        // answer removes the snapshot and the recovery file and stores the recent list under
        // MRUList/File0.
        const bool closed = session.close(
            [&] {
                ++asked;
                return closes;
            },
            &document);
        QCOMPARE(closed, closes);
        QCOMPARE(asked, 1);
        QCOMPARE(QFile::exists(snapshot), !closes);
        QCOMPARE(QFile::exists(recoveryFile), !closes);
        QCOMPARE(
            settings.value(QStringLiteral("MRUList/File0")).toString(), closes ? own : QString());
    }

    // A Shared temp folder is the application's Temp folder itself; a Private one is a subfolder
    // inside it that exists while its object lives and is deleted when the object goes.
    void secondProcessWorksInItsOwnTempFolder()
    {
        QTemporaryDir dir;
        const AppFolders folders(
            dir.filePath(QStringLiteral("res")), dir.filePath(QStringLiteral("home")));
        SessionTempFolder shared(folders, SessionTempFolder::Kind::Shared);
        QCOMPARE(shared.path(), folders.tempDir());
        QString privatePath;
        {
            SessionTempFolder own(folders, SessionTempFolder::Kind::Private);
            QVERIFY(own.prepare());
            privatePath = own.path();
            QVERIFY(privatePath.startsWith(folders.tempDir() + u'/'));
            writeBytes(QDir(privatePath).filePath(QStringLiteral("reun1_1_1.tmp")), "x");
            SessionTempFolder::removeAbandoned(folders); // in use: stays
            QVERIFY(QFile::exists(QDir(privatePath).filePath(QStringLiteral("reun1_1_1.tmp"))));
        }
        QVERIFY(!QFileInfo::exists(privatePath));

        // A folder of a process that ended abnormally goes at the next start; others stay.
        const QString abandoned = QDir(folders.tempDir()).filePath(QStringLiteral("99999999"));
        QVERIFY(QDir().mkpath(abandoned));
        writeStaleLock(QDir(abandoned).filePath(QStringLiteral("owner.lock")));
        const QString notOurs = QDir(folders.tempDir()).filePath(QStringLiteral("keep"));
        QVERIFY(QDir().mkpath(notOurs));
        SessionTempFolder::removeAbandoned(folders);
        QVERIFY(!QFileInfo::exists(abandoned));
        QVERIFY(QFileInfo::exists(notOurs));
    }
};

// QTEST_MAIN creates the application object and runs each private slot, the data-driven ones once
// per row.
QTEST_MAIN(TestAutoSaveRecovery)
#include "tst_autosave_recovery.moc"
