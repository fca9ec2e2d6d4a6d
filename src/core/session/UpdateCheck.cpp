// Version file parsing, version comparison and the verdict of an update check.
#include "UpdateCheck.h"

#include "CaptionFile.h"
#include "QuillSettings.h"

#include <QRegularExpression>
#include <QSettings>

namespace quill {

namespace {

// The value of [section] key in an INI text, or a null string when it is missing.
QString iniValue(const QString &text, const QString &section, const QString &key)
{
    // Lines before any section header belong to no section, so a Version above [Update] is never
    // taken, and a later header with another name turns matching off again.
    bool inSection = false;
    // CRLF, a lone CR and LF all split lines, so a version file from any platform gives the same
    // lines.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inSection
                = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        // equals > 0 skips lines with no '=' and lines that start with one. The first match
        // returns, so the upper of two Version lines wins. Example: "[update]" followed by "
        // version = 1.2.0 " gives "1.2.0".
        const qsizetype equals = line.indexOf(u'=');
        if (inSection && equals > 0
            && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

bool looksLikeVersion(const QString &text)
{
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    // "0" counts as missing, as in fromCaptions. Texts over 50 characters or with no digit at all
    // are not versions: "1.2" passes, "beta" fails.
    if (text.isEmpty() || text == u'0' || text.size() > 50 || !text.contains(digit))
        return false;
    for (const QChar c : text) {
        // The line was trimmed, so only inner characters remain here; a tab or any other control
        // character inside rejects the text.
        if (!c.isPrint())
            return false;
    }
    return true;
}

QList<qint64> versionNumbers(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    QList<qint64> numbers;
    auto it = number.globalMatch(text);
    while (it.hasNext())
        numbers << it.next().captured().left(15).toLongLong();
    return numbers;
}

} // namespace

UpdateSource UpdateSource::fromCaptions(const CaptionFile &captions)
{
    const QString section = QStringLiteral("Update");
    auto value = [&](const char *key) {
        const QString text = captions.read(section, QString::fromLatin1(key)).trimmed();
        return text == u'0' ? QString() : text; // "0" is the reader's missing-key value
    };
    // The values are listed in UpdateSource's member order: url, versionFile, keyName.
    return {value("URL"), value("VersionFile"), value("KeyName")};
}

QUrl UpdateSource::versionUrl() const
{
    if (url.isEmpty() || versionFile.isEmpty())
        return {};
    const QString address = url.endsWith(u'/') ? url + versionFile : url + u'/' + versionFile;
    // StrictMode leaves malformed text invalid instead of correcting it, so the check below turns
    // it into an empty QUrl.
    const QUrl result(address, QUrl::StrictMode);
    const QString scheme = result.scheme().toLower();
    if (!result.isValid() || result.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return result;
}

namespace UpdateCheck {

QString parseVersionFile(const QByteArray &bytes)
{
    // An over-long body is dropped before it is decoded.
    if (bytes.size() > MaxBodySize)
        return {};
    const QString version
        = iniValue(fromCp949(bytes), QStringLiteral("Update"), QStringLiteral("Version"));
    return looksLikeVersion(version) ? version : QString();
}

int compareVersions(const QString &a, const QString &b)
{
    const QList<qint64> left = versionNumbers(a);
    const QList<qint64> right = versionNumbers(b);
    // Missing parts count as 0. "2" against "2.0" compares 2,0 with 2,0 and is equal, while "1.10"
    // against "1.9" is decided at 10 > 9.
    const qsizetype parts = qMax(left.size(), right.size());
    for (qsizetype i = 0; i < parts; ++i) {
        const qint64 l = left.value(i, 0);
        const qint64 r = right.value(i, 0);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

UpdateResult evaluate(const UpdateAnswer &answer, const QString &installedVersion)
{
    // Every failure returns the default result: NoAnswer with no published version.
    if (!answer.received || answer.httpStatus < 200 || answer.httpStatus > 299)
        return {};
    const QString published = parseVersionFile(answer.body);
    if (published.isEmpty())
        return {};
    // An equal or an older published version both give Latest.
    const bool newer = compareVersions(published, installedVersion) > 0;
    return {newer ? UpdateVerdict::Newer : UpdateVerdict::Latest, published};
}

QString installedVersion(QSettings &settings, const QString &keyName)
{
    const QString stored = QuillSettings::installedVersion(settings, keyName).trimmed();
    // A blank stored value counts as none, and the version defined at build time is used.
    return stored.isEmpty() ? QStringLiteral(QUILL_VERSION) : stored;
}

} // namespace UpdateCheck

} // namespace quill
