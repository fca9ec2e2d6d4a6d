// What the print and preview commands share: reading the document and the captions.
#include "PrintCommands.h"

#include "CliOutput.h"
#include "DocumentCommands.h"
#include "OutputDocument.h"
#include "document/DocumentFile.h"
#include "document/LabelDocument.h"
#include "objects/FontSubstitution.h"
#include "printing/PrintComposer.h"
#include "AppFolders.h"
#include "CaptionFile.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace quill::cli {

// Registration and font substitution happen before the read. Only a read that both succeeds and
// reports itself complete goes on to the font warnings and the outline, which are told under the
// given command name.
Status loadPrintDocument(LabelDocument &document, const QString &path, const QString &command)
{
    registerStreamClasses();
    installFontSubstitutions();
    Result<ReadReport> report = readDocument(document, path);
    if (!report)
        return report.error();
    // A read that succeeds but is not complete is still refused: only the first problem becomes
    // the error, with its message and its place, and no later problem is reported.
    if (!report.value().complete()) {
        const ReadProblem &problem = report.value().problems.first();
        return Error(problem.message, problem.where);
    }
    // Missing fonts only warn, and loading goes on. The product outline is attached on every print
    // or preview load, whereas render attaches it only when --no-work-label is absent.
    warnMissingFonts(document, command);
    attachProductOutline(document, command);
    return {};
}

// Reads the user's caption file when it exists, else the installed one, in the run's language, so
// an empty field prints in the same words as the program shows.
QString emptyFieldText()
{
    const AppFolders folders;
    const QString path = QFileInfo::exists(folders.captionFilePath())
        ? folders.captionFilePath()
        : folders.installedCaptionFilePath();
    // What an empty field prints as is a caption of the program: in the run's language.
    return quill::emptyFieldText(CaptionFile(path, CaptionFile::Captions::Translated));
}

// A text can match the pattern and still be refused by the date check. For example, "2023-02-29"
// matches four-two-two digits, but fromString gives an invalid date, so the result is false. Text
// like "2024-2-3" never reaches fromString.
bool parseDateOption(const QString &text, QDate &date)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch())
        return false;
    // The out parameter is written here even when the day turns out invalid. Callers must go by
    // the returned bool, not by the date.
    date = QDate::fromString(text, Qt::ISODate);
    return date.isValid();
}

QString badOptionValue(const QString &name, const QString &value)
{
    // What each option takes, told in the run's language when a value is refused.
    static const QHash<QString, const char *> wanted{
        {QStringLiteral("--date"), QT_TRANSLATE_NOOP("Cli", "a date as YYYY-MM-DD")},
        {QStringLiteral("--sheets"),
         QT_TRANSLATE_NOOP("Cli", "a sheet N or sheets A-B (from 1 to 65535, A not after B)")},
        {QStringLiteral("--sheet"), QT_TRANSLATE_NOOP("Cli", "a sheet number from 1")},
        {QStringLiteral("--scale"), QT_TRANSLATE_NOOP("Cli", "a whole number from 1 to 400")},
        {QStringLiteral("--start"), QT_TRANSLATE_NOOP("Cli", "a whole number from 1 to 65535")},
        {QStringLiteral("--count"), QT_TRANSLATE_NOOP("Cli", "a whole number from 1 to 65535")},
        {QStringLiteral("--copies"), QT_TRANSLATE_NOOP("Cli", "a whole number from 1 to 99")},
        {QStringLiteral("--offset-left"), QT_TRANSLATE_NOOP("Cli", "a number of millimetres")},
        {QStringLiteral("--offset-top"), QT_TRANSLATE_NOOP("Cli", "a number of millimetres")},
        {QStringLiteral("--length"),
         QT_TRANSLATE_NOOP("Cli", "a length in millimetres from 5 to 1000, or content")},
        {QStringLiteral("--data-format"), QT_TRANSLATE_NOOP("Cli", "csv or jsonl")},
    };
    // A name missing from the table still yields a message, naming both the option and the refused
    // value.
    const auto it = wanted.constFind(name);
    if (it == wanted.cend())
        return Cli::tr("%1: unknown option, or a bad value \"%2\"").arg(name, value);
    // The table holds only untranslated source texts, marked for extraction; they are translated
    // here in the "Cli" context when the message is built.
    return Cli::tr("%1 takes %2, not \"%3\"")
        .arg(name, QCoreApplication::translate("Cli", it.value()), value);
}

bool placeholdersFillable(const PrintComposer &composer, const QString &command)
{
    // Every problem is written before returning, so one run shows them all, each prefixed with the
    // command name. The Korean or plain wording is chosen per line by inKorean().
    const QList<PlaceholderProblem> problems = composer.placeholderProblems();
    for (const PlaceholderProblem &problem : problems)
        err() << "quilllabel-cli " << command << ": " << (inKorean() ? problem.koreanMessage() : problem.plainMessage()) << '\n';
    // True only when the composer reports no problem at all.
    return problems.isEmpty();
}

} // namespace quill::cli
