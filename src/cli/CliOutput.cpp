/*
 * Holds the tool's two text streams and the texts shared by every command. out and err each wrap
 * one function-local static QTextStream, so all callers write into the same buffer and must flush,
 * or end with Qt::endl, for text to appear before the process exits. said and inKorean choose
 * between a core error's Korean and plain English text by the current UI language, and usageText
 * lists the built-in entries and then every entry of commands().
 */
#include "CliOutput.h"

#include "Commands.h"
#include "Result.h"
#include "session/UiLanguage.h"

#include <cstdio>

namespace quill::cli {

bool inKorean()
{
    return currentLanguage() == UiLanguage::Korean;
}

QString said(const quill::Error &error)
{
    return inKorean() ? error.shown() : error.message;
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

namespace {

// One line of the command list: the synopsis, then its description from the same column (the
// synopses are ASCII, so the column lines up in both languages).
QString commandLine(const QString &synopsis, const QString &description)
{
    constexpr int column = 24;
    // For example, "help" has 4 characters, so the gap is 20 spaces and the description starts
    // after the two-space indent plus 24 columns; a synopsis of 24 characters or more is followed
    // by just two spaces.
    const QString gap = synopsis.size() < column ? QString(column - synopsis.size(), u' ')
                                                 : QStringLiteral("  ");
    return QStringLiteral("  ") + synopsis + gap + description + u'\n';
}

} // namespace

QString usageText()
{
    QString text = Cli::tr("Usage: quilllabel-cli COMMAND [ARGUMENTS]") + QStringLiteral("\n\n")
        + Cli::tr("Commands:") + u'\n' + commandLine(QStringLiteral("help"), Cli::tr("show this text"))
        + commandLine(QStringLiteral("--version"), Cli::tr("show the version"));
    for (const Command &c : commands())
        text += commandLine(QString::fromUtf16(c.synopsis),
                            QCoreApplication::translate("Cli", c.description));
    return text;
}

QString usageLine(const QString &synopsis)
{
    return Cli::tr("usage: %1").arg(synopsis);
}

QString warningText(const QString &text)
{
    return Cli::tr("warning: %1").arg(text);
}

} // namespace quill::cli
