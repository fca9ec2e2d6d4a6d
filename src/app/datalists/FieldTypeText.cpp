/*
 * Turns the stored text type word into the word the user reads, either alone or inside a
 * "name;type;size" definition; any other word is left as it is.
 */
#include "FieldTypeText.h"

#include "datalists/TableFieldTemplates.h"

#include <QCoreApplication>

namespace quill {

QString shownTypeWord(const QString &typeWord)
{
    const QString word = typeWord.isEmpty() ? textTypeWord() : typeWord;
    if (word == textTypeWord())
        return QCoreApplication::translate("quill::FieldTypeText", "문자열");
    return word;
}

QString shownDefinition(const QString &definition)
{
    QStringList parts = definition.split(u';');
    // Only the second part is compared, after trimming; a definition with fewer than two parts, or
    // with another type, comes back unchanged.
    if (parts.size() < 2 || parts.at(1).trimmed() != textTypeWord())
        return definition;
    parts[1] = shownTypeWord(textTypeWord());
    return parts.join(u';');
}

} // namespace quill
