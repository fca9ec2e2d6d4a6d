/*
 * Loads an INI file in CP949 into a hash from lower-cased section name to its entries in file
 * order, and answers read(), contains() and keys() from that hash without touching the disk. A
 * Translated file passes each non-ASCII value through Qt's translations. write() works on the raw
 * bytes instead: it edits the line list, saves it through QSaveFile and then calls reload() so the
 * hash matches the file again. Pure ASCII text skips the codec in both directions.
 */
#include "CaptionFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

namespace quill {

namespace {

// Looked up once, on the first call, and kept for the rest of the process.
QTextCodec *cp949()
{
    // Qt's own "CP949" goes through ICU's IBM-949, which lacks part of the Microsoft table;
    // Core5Compat's codec uses the full Unified Hangul Code.
    static QTextCodec *codec = QTextCodec::codecForName("CP949");
    return codec;
}

bool isAscii(QLatin1StringView bytes)
{
    for (char c : bytes) {
        // A byte of 0x80 or above may start a two-byte CP949 character, so only such input needs
        // the codec.
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

bool isAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

QString sectionName(const QByteArray &line)
{
    // "[Paper] x" gives end 6 and mid(1, 5), which is "Paper". Without a ']', mid(1, -1) takes the
    // rest of the line, so "[Paper" still names the section "Paper".
    const int end = line.indexOf(']');
    return fromCp949(line.mid(1, end < 0 ? -1 : end - 1)).trimmed();
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// An entry that would not read back as itself must not be written: a line break in any part
// would add lines of its own to the file, and '?' substitutes would store a different text.
bool isStorable(const QString &section, const QString &key, const QString &value)
{
    const QString k = key.trimmed();
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        return false;
    // The key is trimmed first because reload() trims keys. A key starting with '[' would read
    // back as a section header, and one starting with ';' as a comment. An '=' would move the
    // split point, and an empty key leaves '=' first, which reload() skips.
    if (section.contains(u']') || k.isEmpty() || k.contains(u'=') || k.startsWith(u'[')
        || k.startsWith(u';'))
        return false;
    return fitsCp949(section) && fitsCp949(key) && fitsCp949(value);
}

} // namespace

// Most texts (property names, identifiers, numbers) are plain ASCII, which CP949 leaves as it
// is; the codec builds a converter on every call, so those skip it.
QString fromCp949(const QByteArray &bytes)
{
    // ASCII bytes read the same in Latin-1, so fromLatin1 gives the text the codec would.
    if (isAscii(QLatin1StringView(bytes)))
        return QString::fromLatin1(bytes);
    return cp949()->toUnicode(bytes);
}

QByteArray toCp949(const QString &text)
{
    if (isAscii(text))
        return text.toLatin1();
    return cp949()->fromUnicode(text);
}

bool fitsCp949(const QString &text)
{
    return isAscii(text) || cp949()->canEncode(text);
}

CaptionFile::CaptionFile(const QString &path, Captions captions)
    : mPath(path), mCaptions(captions)
{
    reload();
}

void CaptionFile::reload()
{
    mSections.clear();
    mSectionNames.clear();
    QFile file(mPath);
    // With an empty path nothing is opened, so every read returns the missing value.
    mExists = !mPath.isEmpty() && file.open(QIODevice::ReadOnly);
    if (!mExists)
        return;
    QList<Entry> *current = nullptr;
    // The split is on '\n' only; trimmed() then removes the '\r' of CRLF lines.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            const QString name = sectionName(line);
            // A section header repeated in any case keeps its first spelling and appends to the
            // same list, so its later entries lose to earlier matches.
            if (!mSections.contains(name.toLower()))
                mSectionNames.append(name);
            current = &mSections[name.toLower()];
            continue;
        }
        const int eq = line.indexOf('=');
        // Lines before any header, lines without '=' and lines that start with '=' are dropped.
        if (!current || eq <= 0)
            continue;
        const QString key = fromCp949(line.left(eq)).trimmed();
        QString value = fromCp949(line.mid(eq + 1)).trimmed();
        current->append({key, value.left(MaxValueLength)});
    }
}

QString CaptionFile::missingValue(Missing missing)
{
    switch (missing) {
    case Missing::Null:
        return QStringLiteral("Null");
    case Missing::Blank:
        return QStringLiteral(" ");
    case Missing::Zero:
        // Zero, like any value outside the enum, ends up as "0".
        break;
    }
    return QStringLiteral("0");
}

QString CaptionFile::read(const QString &section, const QString &key, Missing missing) const
{
    const auto it = mSections.constFind(section.toLower());
    if (it != mSections.constEnd()) {
        for (const Entry &e : *it) {
            if (e.key.compare(key, Qt::CaseInsensitive) != 0)
                continue;
            // ASCII values never reach the translator. For example, [Menu] File=파일 looks up "파일"
            // with the disambiguation "menu/file".
            if (mCaptions == Captions::AsWritten || isAscii(e.value))
                return e.value;
            const QByteArray id = (section + u'/' + key).toLower().toUtf8();
            return QCoreApplication::translate("Captions", e.value.toUtf8().constData(),
                                               id.constData());
        }
    }
    return missingValue(missing);
}

bool CaptionFile::contains(const QString &section, const QString &key) const
{
    const auto it = mSections.constFind(section.toLower());
    if (it == mSections.constEnd())
        return false;
    for (const Entry &e : *it) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList CaptionFile::keys(const QString &section) const
{
    QStringList out;
    for (const Entry &e : mSections.value(section.toLower())) {
        if (!out.contains(e.key, Qt::CaseInsensitive))
            out.append(e.key);
    }
    return out;
}

bool CaptionFile::write(const QString &section, const QString &key, const QString &value)
{
    if (!isStorable(section, key, value))
        return false;
    QByteArray content;
    {
        QFile in(mPath);
        if (in.open(QIODevice::ReadOnly))
            content = in.readAll();
        else if (in.exists())
            return false; // rewriting it from nothing would lose every other entry
    }
    // One CRLF anywhere makes every replaced or added line end in "\r\n".
    const bool crlf = content.contains("\r\n");
    const QByteArray entry = toCp949(key) + '=' + toCp949(value.left(MaxValueLength));
    QList<QByteArray> lines = content.split('\n');
    // A final '\n' leaves an empty last element, which is dropped so the rewrite does not add a
    // blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    int sectionLine = -1;
    int insertAt = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray t = lines[i].trimmed();
        if (t.startsWith('[')) {
            // The scan stops at the next header after the first matching one. insertAt follows the
            // last non-blank line of the section. For example, with the header at 3, entries at 4
            // and 5, a blank line at 6 and the next header at 7, the new entry goes in at 6.
            if (sectionLine >= 0)
                break;
            if (sectionName(t).compare(section, Qt::CaseInsensitive) == 0)
                sectionLine = insertAt = i;
            continue;
        }
        if (sectionLine < 0 || t.isEmpty())
            continue;
        insertAt = i;
        const int eq = t.indexOf('=');
        if (eq > 0 && fromCp949(t.left(eq)).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            lines[i] = entry + (crlf ? "\r" : "");
            insertAt = -2; // replaced
            break;
        }
    }
    const QByteArray cr = crlf ? "\r" : "";
    // An unknown section is appended at the end of the file with its one entry.
    if (sectionLine < 0) {
        lines.append('[' + toCp949(section) + ']' + cr);
        lines.append(entry + cr);
    } else if (insertAt != -2) {
        lines.insert(insertAt + 1, entry + cr);
    }

    QSaveFile out(mPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Every line gets a '\n', so the file always ends with a line break.
    for (const QByteArray &l : lines)
        out.write(l + '\n');
    // Until commit succeeds the old file stays in place; on failure the hash is not reloaded.
    if (!out.commit())
        return false;
    reload();
    return true;
}

ListSplit splitList(const QString &text, QChar separator)
{
    // Only the first separator splits, so "a,b,c" keeps "b,c" whole as the rest.
    const int at = text.indexOf(separator);
    if (at < 0)
        return {text, QString()};
    return {text.left(at), text.mid(at + 1)};
}

} // namespace quill
