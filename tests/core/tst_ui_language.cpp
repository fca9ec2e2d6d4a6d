// The language the programs speak: chosen by QUILL_LANGUAGE, the setting or the locale, and the
// caption file's texts in it (a caption the user changed shows as written).
#include "BuildPaths.h"
#include "CaptionFile.h"
#include "session/UiLanguage.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using quill::CaptionFile;
using quill::UiLanguage;



namespace {

// Counts only the precomposed Hangul syllables U+AC00 to U+D7A3, so "텍스트상자" is true and "Text box"
// is false. Lone jamo do not count, and an empty string is false.
bool hasHangul(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3)
            return true;
    return false;
}

// Sets or clears (empty) the environment variables of a case, and puts them back afterwards.
class Environment {
public:
    // Each named variable's earlier value is recorded before it is changed. An empty QString
    // unsets the variable rather than setting it to empty, because the cases use "" to mean "not
    // set".
    explicit Environment(const QList<QPair<const char *, QString>> &values)
    {
        for (const auto &[name, value] : values) {
            // The set flag is kept apart from the value so the destructor can tell a variable that
            // was unset from one that was set to an empty string.
            mSaved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value.toUtf8());
        }
    }
    // Restores each variable as it was before construction, so the next data row starts from the
    // process's own environment and not from this row's locale.
    ~Environment()
    {
        for (const auto &saved : mSaved) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

private:
    // One variable's state before the change: its name, its old bytes, and whether it was set at
    // all.
    struct Saved {
        const char *name;
        QByteArray value;
        bool set;
    };
    QList<Saved> mSaved;
};

} // namespace

// These are process-wide choices (environment variables and the installed translation), so the
// cases change them in turn and put them back.
class UiLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void localeNames_data();
    void localeNames();
    void systemLanguageFollowsTheLocaleVariables_data();
    void systemLanguageFollowsTheLocaleVariables();
    void settingAndEnvironmentChoose_data();
    void settingAndEnvironmentChoose();
    void captionsSpeakTheInstalledLanguage();
};

// The language is read from the code before the territory, codeset or modifier. An encoding or "@"
// suffix still gives Korean, and C, POSIX or any other language gives English.
void UiLanguageTest::localeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("ko_KR.UTF-8") << "ko_KR.UTF-8" << UiLanguage::Korean;
    QTest::newRow("ko") << "ko" << UiLanguage::Korean;
    QTest::newRow("ko_KR.eucKR") << "ko_KR.eucKR" << UiLanguage::Korean;
    QTest::newRow("ko_KR@euro") << "ko_KR@euro" << UiLanguage::Korean;
    QTest::newRow("en_US.UTF-8") << "en_US.UTF-8" << UiLanguage::English;
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << UiLanguage::English;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << UiLanguage::English;
    // POSIX and C carry no language, so they fall back to English like any language other than
    // Korean.
    QTest::newRow("POSIX") << "POSIX" << UiLanguage::English;
    // Konkani's code starts like Korean's.
    QTest::newRow("kok_IN") << "kok_IN" << UiLanguage::English;
}

void UiLanguageTest::localeNames()
{
    QFETCH(QString, name);
    QFETCH(UiLanguage, language);
    QCOMPARE(quill::languageOfLocaleName(name), language);
}

// The expected precedence is LC_ALL over LC_MESSAGES over LANG, with an empty column meaning
// unset. For example, LC_ALL=C.UTF-8 wins over Korean in both others and gives English. With
// nothing set the answer is English.
void UiLanguageTest::systemLanguageFollowsTheLocaleVariables_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("LANG Korean") << "" << "" << "ko_KR.UTF-8" << UiLanguage::Korean;
    QTest::newRow("LANG English") << "" << "" << "en_US.UTF-8" << UiLanguage::English;
    QTest::newRow("nothing set") << "" << "" << "" << UiLanguage::English;
    QTest::newRow("LC_MESSAGES over LANG") << "" << "ko_KR.UTF-8" << "C.UTF-8" << UiLanguage::Korean;
    QTest::newRow("LC_MESSAGES English") << "" << "C" << "ko_KR.UTF-8" << UiLanguage::English;
    QTest::newRow("LC_ALL over both") << "C.UTF-8" << "ko_KR.UTF-8" << "ko_KR.UTF-8" << UiLanguage::English;
    QTest::newRow("LC_ALL Korean") << "ko_KR.UTF-8" << "" << "en_US.UTF-8" << UiLanguage::Korean;
}

void UiLanguageTest::systemLanguageFollowsTheLocaleVariables()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(UiLanguage, language);
    // The guard is a named local so it lives until after the comparison; its destructor then
    // restores the three variables.
    const Environment env({{"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}});
    QCOMPARE(quill::systemLanguage(), language);
}

// In the setting column, "-" stores nothing, "" stores "follow the system" through
// writeSettingLanguage, and any other text is stored raw under the key.
void UiLanguageTest::settingAndEnvironmentChoose_data()
{
    QTest::addColumn<QString>("setting"); // "-": none stored
    QTest::addColumn<QString>("forced"); // QUILL_LANGUAGE
    QTest::addColumn<QString>("lang");
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("no setting, Korean locale") << "-" << "" << "ko_KR.UTF-8" << UiLanguage::Korean;
    QTest::newRow("setting Korean, English locale") << "ko" << "" << "en_US.UTF-8" << UiLanguage::Korean;
    QTest::newRow("setting English, Korean locale") << "en" << "" << "ko_KR.UTF-8" << UiLanguage::English;
    QTest::newRow("setting follows the system") << "" << "" << "ko_KR.UTF-8" << UiLanguage::Korean;
    // An unrecognised stored value such as "fr" is passed over, and the Korean locale decides.
    QTest::newRow("setting not understood") << "fr" << "" << "ko_KR.UTF-8" << UiLanguage::Korean;
    QTest::newRow("QUILL_LANGUAGE over the setting") << "ko" << "en" << "ko_KR.UTF-8" << UiLanguage::English;
    // An unrecognised QUILL_LANGUAGE such as "xx" is passed over, and the stored English setting
    // decides, not the Korean locale.
    QTest::newRow("QUILL_LANGUAGE not understood") << "en" << "xx" << "ko_KR.UTF-8" << UiLanguage::English;
}

void UiLanguageTest::settingAndEnvironmentChoose()
{
    QFETCH(QString, setting);
    QFETCH(QString, forced);
    QFETCH(QString, lang);
    QFETCH(UiLanguage, language);
    QTemporaryDir dir;
    // An INI file in a temporary directory, so the test neither reads nor changes the user's real
    // settings.
    QSettings settings(dir.filePath(QStringLiteral("QuillLabel.conf")), QSettings::IniFormat);
    if (setting == QLatin1String("en"))
        quill::writeSettingLanguage(settings, UiLanguage::English);
    else if (setting == QLatin1String("ko"))
        quill::writeSettingLanguage(settings, UiLanguage::Korean);
    else if (setting.isEmpty())
        quill::writeSettingLanguage(settings, std::nullopt);
    else if (setting != QLatin1String("-"))
        settings.setValue(quill::settingLanguageKey(), setting);
    // LC_ALL and LC_MESSAGES are cleared so that LANG alone stands for the locale under the
    // setting and QUILL_LANGUAGE.
    const Environment env({{"QUILL_LANGUAGE", forced}, {"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", lang}});
    QCOMPARE(quill::chosenLanguage(settings), language);
}

void UiLanguageTest::captionsSpeakTheInstalledLanguage()
{
    const QString shipped = quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat");
    // This check must come before installTranslations, since installing English changes the
    // current language for the rest of the process.
    QCOMPARE(quill::currentLanguage(), UiLanguage::Korean); // the sources' own, before any
    QCOMPARE(quill::installTranslations(UiLanguage::English, quill::BuildPaths::resourceDir()),
             UiLanguage::English);
    QCOMPARE(quill::currentLanguage(), UiLanguage::English);

    // The first reader gives the file's raw text; the second is asked for translated captions in
    // the installed language.
    const CaptionFile asWritten(shipped);
    const CaptionFile translated(shipped, CaptionFile::Captions::Translated);
    QCOMPARE(asWritten.read(QStringLiteral("ButtonHint"), QStringLiteral("TextBtn")),
             QStringLiteral("텍스트상자"));
    // The translated file's values as written, for those compared with data.
    QCOMPARE(translated.asWritten().read(QStringLiteral("ButtonHint"), QStringLiteral("TextBtn")),
             QStringLiteral("텍스트상자"));
    // Every Korean caption shipped reads in English, whatever case the key is asked in, but
    // the values the program looks things up by (the catalogue's label and paper types, the
    // address fields of a list, the empty field's mark written into documents, a font).
    const QStringList lookedUp{QStringLiteral("labeltype/"), QStringLiteral("papertype/"),
                               QStringLiteral("createdb/"), QStringLiteral("fontname/"),
                               QStringLiteral("labelkind/businesscard"),
                               QStringLiteral("option/dbnull")};
    // Counts the captions checked; the later bound of 150 makes sure the loop ran over a real
    // caption file and not an empty one.
    int korean = 0;
    for (const QString &section : asWritten.sectionNames()) {
        for (const QString &key : asWritten.keys(section)) {
            const QString value = asWritten.read(section, key);
            if (!hasHangul(value))
                continue;
            ++korean;
            // The id is lower-cased so that it matches the lower-case prefixes in lookedUp
            // whatever case the file uses.
            const QString id = (section + u'/' + key).toLower();
            // The section is asked in upper case and the key in lower case, so a translated read
            // must ignore case.
            const QString english = translated.read(section.toUpper(), key.toLower());
            // Values under these prefixes are used to look things up, so they must come back
            // exactly as written, Hangul included.
            const bool data = std::any_of(lookedUp.begin(), lookedUp.end(),
                                          [&id](const QString &p) { return id.startsWith(p); });
            if (data)
                QVERIFY2(english == value, qPrintable(id));
            else
                QVERIFY2(!hasHangul(english) && !english.isEmpty(),
                         qPrintable(QStringLiteral("[%1] %2: %3").arg(section, key, english)));
        }
    }
    // More than 150 Korean captions are expected in the shipped file.
    QVERIFY(korean > 150);
    // Missing keys keep the reader's value.
    QCOMPARE(translated.read(QStringLiteral("ButtonHint"), QStringLiteral("NoSuchKey"),
                             CaptionFile::Missing::Null),
             QStringLiteral("Null"));

    // A caption the user changed in their copy shows as they wrote it.
    QTemporaryDir dir;
    // The edit is made on a copy in a temporary directory, leaving the shipped file untouched.
    const QString copy = dir.filePath(QStringLiteral("label.dat"));
    QVERIFY(QFile::copy(shipped, copy));
    // The copy is made writable by its owner, since it keeps the shipped file's permissions and
    // the write below needs to succeed.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(CaptionFile(copy).write(QStringLiteral("ButtonHint"), QStringLiteral("TextBtn"),
                                    QStringLiteral("글상자")));
    // A Translated reader over the edited copy: the changed caption differs from the shipped text,
    // so it is shown as written.
    const CaptionFile edited(copy, CaptionFile::Captions::Translated);
    QCOMPARE(edited.read(QStringLiteral("ButtonHint"), QStringLiteral("TextBtn")),
             QStringLiteral("글상자"));
    // A caption left unchanged in the copy still translates just as it does from the shipped file.
    QCOMPARE(edited.read(QStringLiteral("ButtonHint"), QStringLiteral("ImgBtn")),
             translated.read(QStringLiteral("ButtonHint"), QStringLiteral("ImgBtn")));
}

QTEST_GUILESS_MAIN(UiLanguageTest)
#include "tst_ui_language.moc"
