// --encoding and --delimiter for text lists.
#include "TextListOptions.h"

#include "CliOutput.h"
#include "DataCommands.h"

namespace quill::cli {

bool takeTextListOption(const QString &option, const QString &value, TextReadOptions *options,
                        QString *problem)
{
    // true means the option was recognised and its value consumed, even when the value is
    // rejected; in that case problem holds the message.
    if (option == u"--encoding") {
        if (!parseTextEncoding(value, &options->encoding))
            *problem = Cli::tr("--encoding takes auto, utf-8, cp949, utf-16, windows-1252 or johab, not %1")
                           .arg(value);
        return true;
    }
    if (option == u"--delimiter") {
        if (!parseTextDelimiter(value, &options->delimiter))
            *problem = Cli::tr("--delimiter takes , ; tab pipe or one other punctuation character, not %1")
                           .arg(value);
        return true;
    }
    // Any other option is left to the caller, and problem is not touched.
    return false;
}

void applyTextListOptions(const QString &list, const TextReadOptions &options)
{
    // An empty reference or "-" for standard input has no path to attach options to.
    if (list.isEmpty() || list == u"-")
        return;
    // The options are set on the path parsed out of the reference, not on the reference text as
    // given.
    setTextListOptions(parseListReference(list).path, options);
}

} // namespace quill::cli
