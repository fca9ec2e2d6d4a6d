// Standard output and error streams of the command-line tool, UTF-8, and its texts.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTextStream>

namespace quill::cli {

// The tool's own texts are English in the sources (the command line's language) and Korean in
// translations/quill_cli_ko.ts: Cli::tr("...") wherever a text is told. Command names, option
// names, file names and placeholders such as PATH stay as they are in both languages.
struct Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

QTextStream &out();
QTextStream &err();
QString usageText();
// "usage: " and the synopsis of one command, as every command's usage error begins.
QString usageLine(const QString &synopsis);
// "warning: TEXT", the form of every warning line after the command's name.
QString warningText(const QString &text);

} // namespace quill::cli
