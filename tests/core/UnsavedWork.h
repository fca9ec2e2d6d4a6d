// Documents for the tests of what reads the modified flag (auto-save, recovery, the save
// question): the flag is the edit history's alone, so these set it as the history does.
#pragma once

#include "document/EditHistory.h"
#include "document/LabelDocument.h"

namespace quill::testing {

// Marks the document modified as an edit that could not be recorded does.
inline void markUnsaved(LabelDocument &document)
{
    EditHistory history;
    history.setDocument(&document);
    history.markUnsaved();
}

// Marks the document unmodified as a Save does.
inline void markSaved(LabelDocument &document)
{
    EditHistory history;
    history.setDocument(&document);
    history.setClean();
}

} // namespace quill::testing
