// The command-line options that tell how a text list is read: --encoding NAME and
// --delimiter D, shared by the data commands and the print and render commands.
#pragma once

#include "datalists/TextFileEncodings.h"

#include <QString>

namespace quill::cli {

// True when option is --encoding or --delimiter: value is taken into options, or problem says
// what is wrong with it.
bool takeTextListOption(const QString &option, const QString &value, TextReadOptions *options,
                        QString *problem);
// Makes every reader of the list at path (PATH or PATH:TABLE, "-" for standard input is left
// alone) read it as options say.
void applyTextListOptions(const QString &list, const TextReadOptions &options);

inline constexpr const char *TextListUsage
    = "[--encoding auto|utf-8|cp949|utf-16|windows-1252|johab] [--delimiter ,|;|tab|pipe|CHAR]";

} // namespace quill::cli
