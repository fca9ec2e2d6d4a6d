// The settings dialog and the recent-files items of the File menu, driven as a user would.
#include "ModalAnswer.h"
#include "session/UiLanguage.h"
#include "session/ZR_HistoryList.h"
#include "shell/PropertyForm.h"
#include "shell/RecentFilesMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace Qt::StringLiterals;

class TestShellSettings : public QObject {
    Q_OBJECT

private:
    QTemporaryDir mDir;
    std::unique_ptr<QSettings> mSettings;
    SettingsDefaults mDefaults;

    // Looks up a child widget by object name and stops the whole run with qFatal when it is
    // missing, so a renamed widget in the form fails at once with its name instead of
    // dereferencing a null pointer further on.
    template<typename T> static T *child(QWidget *parent, const char *name)
    {
        T *widget = parent->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    // Returns a path inside the temporary folder and, when nothing exists there yet, creates a
    // one-byte file, so history entries point at real files and a path under it can serve as a
    // folder that cannot be made; an existing file is left as it is.
    QString file(const QString &name)
    {
        const QString path = mDir.filePath(name);
        QFile f(path);
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.write("x");
        return path;
    }

    // Lists the menu's entries in order, with "-" for each separator, so a whole menu can be
    // checked with a single QStringList comparison.
    QStringList menuTexts(QMenu &menu)
    {
        QStringList texts;
        for (QAction *action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

private Q_SLOTS:
    // Runs before every test: a counter gives each test its own settings file (settings1.ini,
    // settings2.ini, and so on), so nothing one test stores is seen by the next, and the defaults
    // point at Data and Pictures folders inside the temporary folder.
    void init()
    {
        static int run = 0;
        mSettings = std::make_unique<QSettings>(
            mDir.filePath(QStringLiteral("settings%1.ini").arg(++run)), QSettings::IniFormat);
        mDefaults
            = {mDir.filePath(QStringLiteral("Data")), mDir.filePath(QStringLiteral("Pictures"))};
    }

    void opensWithDefaultsWhenNothingIsStored()
    {
        TPropertyForm form(*mSettings, mDefaults);
        form.show();
        QVERIFY(child<QCheckBox>(&form, "AutoSaveCheck")->isChecked());
        QCOMPARE(child<QLineEdit>(&form, "AutoSaveFolderEdit")->text(), mDefaults.autoSaveFolder);
        // With nothing stored the recent-files count starts at 5 and the spin box allows only 1 to
        // 10.
        QCOMPARE(child<QSpinBox>(&form, "OpenFileNumSpin")->value(), 5);
        QCOMPARE(child<QSpinBox>(&form, "OpenFileNumSpin")->maximum(), 10);
        QCOMPARE(child<QSpinBox>(&form, "OpenFileNumSpin")->minimum(), 1);
        for (const char *name :
            {"UndoMoveCheck", "UndoCreateCheck", "UndoModifyCheck", "ImgFolderCheck"})
            QVERIFY2(child<QCheckBox>(&form, name)->isChecked(), name);
        QCOMPARE(child<QLineEdit>(&form, "ImgFolderEdit")->text(), mDefaults.pictureFolder);

        // A folder box and its change button follow their check box.
        QTest::mouseClick(child<QCheckBox>(&form, "AutoSaveCheck"), Qt::LeftButton);
        // Auto-save starts checked, so the click turns it off and disables only its own folder box
        // and button; the picture folder box stays enabled because its check box was not touched.
        QVERIFY(!child<QLineEdit>(&form, "AutoSaveFolderEdit")->isEnabled());
        QVERIFY(!child<QPushButton>(&form, "AutoSaveFolderBtn")->isEnabled());
        QVERIFY(child<QLineEdit>(&form, "ImgFolderEdit")->isEnabled());
    }

    void showsStoredValues()
    {
        // Flags are stored as text, and both "0" and "False" read as unchecked; UndoMoveFlag is
        // not stored at all, so its box keeps the checked default.
        mSettings->setValue(QStringLiteral("QuillLabel/AutoSaveFlag"), QStringLiteral("0"));
        mSettings->setValue(
            QStringLiteral("QuillLabel/AutoSaveFolder"), mDir.filePath(QStringLiteral("auto")));
        mSettings->setValue(QStringLiteral("QuillLabel/OpenFileNum"), QStringLiteral("3"));
        mSettings->setValue(QStringLiteral("QuillLabel/ImgFolderFlag"), QStringLiteral("False"));
        mSettings->setValue(QStringLiteral("QuillLabel/UndoCreateFlag"), QStringLiteral("0"));
        TPropertyForm form(*mSettings, mDefaults);
        QVERIFY(!child<QCheckBox>(&form, "AutoSaveCheck")->isChecked());
        QCOMPARE(child<QLineEdit>(&form, "AutoSaveFolderEdit")->text(),
            mDir.filePath(QStringLiteral("auto")));
        QVERIFY(!child<QLineEdit>(&form, "AutoSaveFolderEdit")->isEnabled());
        // The whole path shows (the box is as wide as the path) and is in the tool tip.
        auto *folder = child<QLineEdit>(&form, "AutoSaveFolderEdit");
        // The form is shown and exposed before the width check, since a widget's real width is
        // only known once it has been laid out on screen.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(folder->toolTip(), folder->text());
        QVERIFY(folder->width() >= folder->fontMetrics().horizontalAdvance(folder->text()));
        QCOMPARE(child<QSpinBox>(&form, "OpenFileNumSpin")->value(), 3);
        QVERIFY(!child<QCheckBox>(&form, "ImgFolderCheck")->isChecked());
        QVERIFY(!child<QCheckBox>(&form, "UndoCreateCheck")->isChecked());
        QVERIFY(child<QCheckBox>(&form, "UndoMoveCheck")->isChecked());
    }

    void applyWritesWhatIsShown()
    {
        TPropertyForm form(*mSettings, mDefaults);
        const QString chosen = mDir.filePath(QStringLiteral("chosen"));
        QString title;
        // Stands in for the folder dialog: it records the title it was given and returns a fixed
        // folder, so clicking the change button needs no real dialog.
        form.setFolderChooser([&](QWidget *, const QString &t, const QString &) {
            title = t;
            return chosen;
        });
        // Every applied signal is collected, which lets the test check that Apply sends exactly
        // one set of values.
        QList<QuillSettings> applied;
        connect(&form, &TPropertyForm::applied, this,
            [&applied](const QuillSettings &values) { applied << values; });
        form.show();
        QTest::mouseClick(child<QPushButton>(&form, "AutoSaveFolderBtn"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("폴더지정"));
        QCOMPARE(child<QLineEdit>(&form, "AutoSaveFolderEdit")->text(), chosen);
        child<QSpinBox>(&form, "OpenFileNumSpin")->setValue(8);
        QTest::mouseClick(child<QCheckBox>(&form, "UndoMoveCheck"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(&form, "ApplyBtn"), Qt::LeftButton);

        QCOMPARE(form.result(), int(QDialog::Accepted));
        QSettings stored(mSettings->fileName(), QSettings::IniFormat);
        stored.beginGroup(QStringLiteral("QuillLabel"));
        // Flags are written as "-1" for on and "0" for off: auto-save and undo-create keep their
        // checked defaults, while undo-move was unchecked by the click.
        QCOMPARE(stored.value(QStringLiteral("AutoSaveFlag")).toString(), QStringLiteral("-1"));
        QCOMPARE(stored.value(QStringLiteral("AutoSaveFolder")).toString(), chosen);
        QCOMPARE(stored.value(QStringLiteral("UndoMoveFlag")).toString(), QStringLiteral("0"));
        QCOMPARE(stored.value(QStringLiteral("UndoCreateFlag")).toString(), QStringLiteral("-1"));
        QCOMPARE(stored.value(QStringLiteral("OpenFileNum")).toString(), QStringLiteral("8"));
        QVERIFY(QFileInfo(chosen).isDir()); // the folder exists when auto-save first needs it
        QCOMPARE(form.values().recentFileCount, 8);
        QVERIFY(!form.values().undoMove);
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.at(0).autoSaveFolder, chosen);
    }

    void closeWritesNothing()
    {
        TPropertyForm form(*mSettings, mDefaults);
        form.show();
        // Both the recent-files count and the language are changed before Close, so the checks
        // below show that neither change reaches the settings file.
        child<QSpinBox>(&form, "OpenFileNumSpin")->setValue(2);
        auto *language = child<QComboBox>(&form, "LanguageCombo");
        language->setCurrentIndex(language->findData(u"en"_s));
        QTest::mouseClick(child<QPushButton>(&form, "CloseBtn"), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(!mSettings->contains(QStringLiteral("QuillLabel/OpenFileNum")));
        QVERIFY(!mSettings->contains(settingLanguageKey()));
    }

    // The language choice shows what is stored, is written only when changed, and a change is
    // told once (the translations are installed at the start); a new dialog shows it again.
    void languageChoiceRoundTrip_data()
    {
        QTest::addColumn<QString>("stored"); // "-": no setting at all
        QTest::addColumn<QString>("chosen"); // "": the system's language
        QTest::addColumn<bool>("told");
        QTest::newRow("nothing stored, English chosen") << u"-"_s << u"en"_s << true;
        QTest::newRow("English stored, Korean chosen") << u"en"_s << u"ko"_s << true;
        QTest::newRow("Korean stored, system chosen") << u"ko"_s << QString() << true;
        QTest::newRow("English stored and kept") << u"en"_s << u"en"_s << false;
        QTest::newRow("nothing stored, system kept") << u"-"_s << QString() << false;
        QTest::newRow("unknown code stored, system kept") << u"fr"_s << QString() << false;
    }

    void languageChoiceRoundTrip()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(bool, told);
        if (stored != u"-"_s)
            mSettings->setValue(settingLanguageKey(), stored);
        // A stored code the dialog does not know, such as "fr", is shown as the system's language,
        // the same as when nothing is stored.
        const QString shown = stored == u"-"_s || stored == u"fr"_s ? QString() : stored;
        {
            TPropertyForm form(*mSettings, mDefaults);
            form.show();
            auto *language = child<QComboBox>(&form, "LanguageCombo");
            // The entries are Korean, English and the system's language; the last is the one whose
            // data is the empty string used by the chosen column.
            QCOMPARE(language->count(), 3);
            // Each language is named in its own words in every run.
            QCOMPARE(language->itemText(language->findData(u"ko"_s)), u"한국어"_s);
            QCOMPARE(language->itemText(language->findData(u"en"_s)), u"English"_s);
            QCOMPARE(language->currentData().toString(), shown);
            language->setCurrentIndex(language->findData(chosen));
            QCOMPARE(language->currentData().toString(), chosen);

            QStringList notices;
            // Watches for modal windows while Apply runs, records the text of any message box and
            // accepts it, so the language notice cannot block the test.
            QPointer<QTimer> watch = quilltest::whenModalAppears([&notices](QWidget *modal) {
                if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                    notices << box->text();
                    box->accept();
                }
            });
            QTest::mouseClick(child<QPushButton>(&form, "ApplyBtn"), Qt::LeftButton);
            delete watch; // a box that never came must not be waited for by a later test
            QCOMPARE(form.result(), int(QDialog::Accepted));
            QCOMPARE(notices,
                told ? QStringList {u"언어는 프로그램을 다시 시작하면 바뀝니다."_s}
                     : QStringList());
        }

        QSettings reread(mSettings->fileName(), QSettings::IniFormat);
        // An empty choice must leave no language in the file (nullopt); "ko" must read back as
        // Korean and any other choice as English.
        const std::optional<UiLanguage> expected = chosen.isEmpty()
            ? std::nullopt
            : std::optional(chosen == u"ko"_s ? UiLanguage::Korean : UiLanguage::English);
        QCOMPARE(settingLanguage(reread), expected);
        if (!told) // an unchanged choice leaves the stored text as it was
            QCOMPARE(reread.value(settingLanguageKey()).toString(),
                stored == u"-"_s ? QString() : stored);
        // A second dialog built on the reread file must show the same choice, so the value comes
        // from the file and not from the first form.
        TPropertyForm again(reread, mDefaults);
        QCOMPARE(child<QComboBox>(&again, "LanguageCombo")->currentData().toString(), chosen);
    }

    void unusableFolderIsRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        QTest::newRow("auto-save folder under a file")
            << u"AutoSaveFolderEdit"_s << u"자동 저장 폴더"_s;
        QTest::newRow("picture folder under a file") << u"ImgFolderEdit"_s << u"그림 기본 폴더"_s;
        QTest::newRow("empty auto-save folder") << u"AutoSaveFolderEdit"_s << u"지정하십시오"_s;
    }

    void unusableFolderIsRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, message);
        TPropertyForm form(*mSettings, mDefaults);
        form.show();
        auto *edit = form.findChild<QLineEdit *>(box);
        QVERIFY(edit);
        // The expected message also picks the case: "지정하십시오" marks the empty-box row.
        const bool empty = message == u"지정하십시오"_s;
        // For the folder rows the box gets a path under the plain file "plain-file", which can
        // never become a folder; the empty row clears the box.
        edit->setText(
            empty ? QString() : file(QStringLiteral("plain-file")) + QStringLiteral("/sub"));
        QString seen;
        // Queues an Ok answer for the next message box and keeps its text in seen, so Apply does
        // not wait on the refusal.
        quilltest::answerMessageBox(QMessageBox::Ok, &seen);
        QTest::mouseClick(child<QPushButton>(&form, "ApplyBtn"), Qt::LeftButton);
        QVERIFY2(seen.contains(message), qPrintable(seen));
        QVERIFY(form.isVisible()); // stays open for a correction
        QVERIFY(form.result() != int(QDialog::Accepted));
        QVERIFY(mSettings->allKeys().isEmpty()); // nothing half written
    }

    void recentFilesFollowTheList()
    {
        QMenu menu;
        menu.addAction(QStringLiteral("열기..."));
        TZR_HistoryList list;
        // A maximum of three entries holds for the rest of this test.
        QVERIFY(list.setMaximum(3));
        RecentFilesMenu recent(list, &menu);
        // With an empty history the menu keeps its own action and adds a separator and a disabled
        // "(없음)" placeholder.
        QCOMPARE(menuTexts(menu), (QStringList {u"열기..."_s, u"-"_s, u"(없음)"_s}));
        QVERIFY(!menu.actions().last()->isEnabled());

        // Adding b.qbl a second time moves it to the top instead of listing it twice, and the cap
        // of three has already pushed out a.qbl, so the newest-first order is b, d, c.
        for (const char *name : {"a.qbl", "b.qbl", "c.qbl", "d.qbl", "b.qbl"})
            QVERIFY(list.add(file(QString::fromLatin1(name))));
        QCOMPARE(menuTexts(menu),
            (QStringList {u"열기..."_s, u"-"_s, u"b.qbl"_s, u"d.qbl"_s, u"c.qbl"_s}));
        // Each item's tool tip holds the full path, while its text is only the file name.
        QCOMPARE(recent.itemActions().first()->toolTip(), mDir.filePath(QStringLiteral("b.qbl")));

        // A name with an ampersand is shown as it is, not as a mnemonic.
        QVERIFY(list.add(file(QStringLiteral("R&D.qbl"))));
        // The item text doubles the ampersand so Qt draws it literally rather than as a shortcut
        // mark.
        QCOMPARE(recent.itemActions().first()->text(), QStringLiteral("R&&D.qbl"));
    }

    void lowerMaximumDropsTheOldestAtOnce()
    {
        QMenu menu;
        TZR_HistoryList list;
        QVERIFY(list.setMaximum(8));
        RecentFilesMenu recent(list, &menu);
        for (int i = 0; i < 8; ++i)
            QVERIFY(list.add(file(QStringLiteral("m%1.qbl").arg(i))));
        QCOMPARE(recent.itemActions().size(), 8);
        // Lowering the maximum from 8 to 3 cuts the menu at once to the three newest files, m7, m6
        // and m5, so the last item is m5.
        QVERIFY(list.setMaximum(3));
        QCOMPARE(recent.itemActions().size(), 3);
        QCOMPARE(recent.itemActions().last()->text(), QStringLiteral("m5.qbl"));
    }

    void choosingOpensOrForgetsAMissingFile()
    {
        QMenu menu;
        TZR_HistoryList list;
        RecentFilesMenu recent(list, &menu);
        const QString kept = file(QStringLiteral("kept.qbl"));
        const QString gone = file(QStringLiteral("gone.qbl"));
        QVERIFY(list.add(kept));
        QVERIFY(list.add(gone));
        QSignalSpy opened(&recent, &RecentFilesMenu::openRequested);

        // Newest first: index 0 is gone.qbl and index 1 is kept.qbl; choosing an existing file
        // emits openRequested with its path.
        recent.itemActions().at(1)->trigger();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.takeFirst().at(0).toString(), kept);

        // After gone.qbl is deleted, choosing it shows a message naming the path, emits nothing,
        // and drops the entry from the history.
        QVERIFY(QFile::remove(gone));
        QString seen;
        quilltest::answerMessageBox(QMessageBox::Ok, &seen);
        recent.itemActions().at(0)->trigger();
        QVERIFY2(seen.contains(gone), qPrintable(seen));
        QCOMPARE(opened.size(), 0);
        QCOMPARE(list.paths(), QStringList {kept});
        // Polled with QTRY_COMPARE so that a menu rebuilt from the event loop, after the list
        // changed, is still seen.
        QTRY_COMPARE(recent.itemActions().size(), 1);
    }
};

QTEST_MAIN(TestShellSettings)
#include "tst_shellsettings.moc"
