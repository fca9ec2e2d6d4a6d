// Standard output and error streams of the command-line tool, UTF-8, and its texts.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTextStream>

namespace quill {
struct Error;
}

namespace quill::cli {

// The tool's own texts are English in the sources (the command line's language) and Korean in
// translations/quill_cli_ko.ts: Cli::tr("...") wherever a text is told. Command names, option
// names, file names and placeholders such as PATH stay as they are in both languages.
struct Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// An error of the core as the tool tells it: the core's plain English text in English, its
// Korean (the editor's words) in Korean where it has one.
QString said(const quill::Error &error);
// True when the tool speaks Korean: where the core has a Korean and a plain English text of its
// own, the tool tells the Korean.
bool inKorean();

QTextStream &out();
QTextStream &err();
QString usageText();
// "usage: " and the synopsis of one command, as every command's usage error begins.
QString usageLine(const QString &synopsis);
// "warning: TEXT", the form of every warning line after the command's name.
QString warningText(const QString &text);

} // namespace quill::cli
