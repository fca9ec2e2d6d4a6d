// A field definition's type word as the windows show it. The word stays as TableField.dat and
// the definitions hold it ("문자열"); only what the user reads is in the user's language.
#pragma once

#include <QString>

namespace quill {

// The word shown for a stored type word (an empty one counts as the text type); a word the
// program does not know is shown as it is.
QString shownTypeWord(const QString &typeWord);

// "name;type;size" with the type word shown as above.
QString shownDefinition(const QString &definition);

} // namespace quill
