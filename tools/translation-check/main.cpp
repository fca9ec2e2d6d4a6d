// translation-check: fails the build while any text a user reads lacks its translation.
//
//   translation-check UPDATED_DIR CAPTION_FILE|- SOURCE_DIR...
//
// (- leaves the caption file out; the source folders or files are the ones whose literals are
// scanned.)
// UPDATED_DIR holds the translation files as lupdate leaves them after reading today's sources
// (scripts/update-translations.sh --into): a text new in the sources is there, unfinished.
// Listed, one per line, and the exit status 1 when any:
//  - a text without a finished, non-empty translation;
//  - a Korean string literal of the sources that no translation file holds, i.e. one not
//    passed through tr(), QT_TR_NOOP or QCoreApplication::translate. A line that must keep
//    its Korean (a key of a stored file, a format's own word) says "not translated" in a
//    comment, with why;
//  - a Korean text of the caption file without its English in quill_captions_en.ts.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <CaptionFile.h>

namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool unfinished = false;
    bool obsolete = false;
};

QList<Message> readTs(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read");
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                current = Message{context, {}, {}, {}, false, false};
                inMessage = true;
            } else if (inMessage && name == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                current.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                current.unfinished = type == QLatin1String("unfinished");
                current.obsolete = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.append(current);
            inMessage = false;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

bool hasHangul(const QString &text)
{
    for (QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x3131 && u <= 0x318E))
            return true;
    }
    return false;
}

// The part of a line before a // comment that is not inside a string literal.
QString codeOfLine(const QString &line)
{
    bool inString = false;
    bool inChar = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (!inChar && c == u'"')
            inString = !inString;
        else if (!inString && c == u'\'')
            inChar = !inChar;
        else if (!inString && !inChar && c == u'/' && i + 1 < line.size() && line.at(i + 1) == u'/')
            return line.left(i);
    }
    return line;
}

QString unescape(const QString &literal)
{
    QString out;
    for (int i = 0; i < literal.size(); ++i) {
        if (literal.at(i) == u'\\' && i + 1 < literal.size()) {
            const QChar n = literal.at(++i);
            out += n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t') : n;
        } else {
            out += literal.at(i);
        }
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        QTextStream(stderr) << "usage: translation-check UPDATED_DIR CAPTION_FILE|- SOURCE_DIR...\n";
        return 2;
    }
    QTextStream out(stderr);
    int problems = 0;
    QStringList sources; // every source text of every translation file
    QList<Message> captions;

    const QDir updated(args.at(1));
    const QStringList tsFiles = updated.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    for (const QString &name : tsFiles) {
        QString error;
        const QList<Message> messages = readTs(updated.filePath(name), &error);
        if (!error.isEmpty()) {
            out << error << '\n';
            ++problems;
        }
        for (const Message &m : messages) {
            if (m.obsolete)
                continue;
            sources.append(m.source);
            if (name.startsWith(QLatin1String("quill_captions_")))
                captions.append(m);
            if (m.unfinished || m.translation.trimmed().isEmpty()) {
                out << name << ": " << m.context << ": not translated: \"" << m.source << "\"\n";
                ++problems;
            }
        }
    }

    // Korean literals outside the translations.
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList paths;
    for (const QString &root : args.mid(3)) {
        if (QFileInfo(root).isFile()) {
            paths.append(QFileInfo(root).absoluteFilePath());
            continue;
        }
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(QFileInfo(it.next()).absoluteFilePath());
    }
    paths.sort();
    QStringList found;
    for (const QString &path : std::as_const(paths)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        bool inBlockComment = false;
        for (int n = 0; n < lines.size(); ++n) {
            const QString &line = lines.at(n);
            const QString trimmed = line.trimmed();
            if (inBlockComment) {
                if (trimmed.contains(QLatin1String("*/")))
                    inBlockComment = false;
                continue;
            }
            if (trimmed.startsWith(QLatin1String("/*")) && !trimmed.contains(QLatin1String("*/"))) {
                inBlockComment = true;
                continue;
            }
            if (trimmed.startsWith(QLatin1String("//")) || trimmed.startsWith(u'*')
                || line.contains(QLatin1String("not translated")))
                continue;
            const QString code = codeOfLine(line);
            auto matches = literal.globalMatch(code);
            while (matches.hasNext()) {
                const QString text = unescape(matches.next().captured(1));
                if (!hasHangul(text))
                    continue;
                bool held = false;
                for (const QString &s : std::as_const(sources)) {
                    if (s.contains(text)) {
                        held = true;
                        break;
                    }
                }
                if (!held) {
                    found.append(QStringLiteral("%1:%2: untranslated literal \"%3\"")
                                     .arg(QDir::current().relativeFilePath(path))
                                     .arg(n + 1)
                                     .arg(text));
                }
            }
        }
    }
    for (const QString &f : std::as_const(found))
        out << f << '\n';
    problems += found.size();

    // The caption file's Korean texts.
    const quill::CaptionFile captionFile(args.at(2) == QLatin1String("-") ? QString() : args.at(2));
    QSet<QString> captionKeys;
    for (const Message &m : std::as_const(captions))
        captionKeys.insert(m.comment.toLower() + u'\x1f' + m.source);
    for (const QString &section : captionFile.sectionNames()) {
        for (const QString &key : captionFile.keys(section)) {
            const QString value = captionFile.read(section, key);
            if (!hasHangul(value))
                continue;
            const QString id = (section + u'/' + key).toLower();
            if (!captionKeys.contains(id + u'\x1f' + value)) {
                out << "label.dat: [" << section << "] " << key << ": not translated: \"" << value
                    << "\"\n";
                ++problems;
            }
        }
    }

    if (problems) {
        out << problems << " text(s) without a translation: see above "
               "(scripts/update-translations.sh, then translate and commit translations/).\n";
        return 1;
    }
    return 0;
}
