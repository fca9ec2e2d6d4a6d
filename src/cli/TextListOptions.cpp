// --encoding and --delimiter for text lists.
#include "TextListOptions.h"

#include "DataCommands.h"

namespace quill::cli {

bool takeTextListOption(const QString &option, const QString &value, TextReadOptions *options,
                        QString *problem)
{
    if (option == u"--encoding") {
        if (!parseTextEncoding(value, &options->encoding))
            *problem = QStringLiteral("--encoding takes auto, utf-8, cp949, utf-16, windows-1252 or johab, not ")
                       + value;
        return true;
    }
    if (option == u"--delimiter") {
        if (!parseTextDelimiter(value, &options->delimiter))
            *problem = QStringLiteral("--delimiter takes , ; tab pipe or one other punctuation character, not ")
                       + value;
        return true;
    }
    return false;
}

void applyTextListOptions(const QString &list, const TextReadOptions &options)
{
    if (list.isEmpty() || list == u"-")
        return;
    setTextListOptions(parseListReference(list).path, options);
}

} // namespace quill::cli
