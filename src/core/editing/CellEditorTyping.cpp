// The cell editor's in-place typing: the typed text reaches the text box here, as one step.
#include "CellEditor.h"

#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "objects/ZR_TextEdit.h"

#include <utility>

namespace quill {

void CellEditor::beginTyping(TZR_TextEdit *box, bool created, TypingSession session)
{
    commitTyping();
    if (!box)
        return;
    mSession = std::move(session);
    mSessionBox = box;
    mSessionCreated = created;
    if (!created)
        prepareFor(EditCommand::TextEdit);
    // Kept whatever the undo settings say: without a step, an unchanged text must still leave
    // the document unmodified.
    mTypingBox = box;
    mTypingBefore = {box->wwfMemo(), box->wwtMemo(), box->bounds(), box->alignMent(),
        box->placeholders(), box->wordWrapTF(), box->autoSize()};
    mTypingAutoSize = box->autoSize();
}

void CellEditor::commitTyping()
{
    if (!mSession.close)
        return;
    // Taken first: the step recorded below goes through edit(), which commits open typing.
    const TypingSession session = std::exchange(mSession, {});
    TZR_TextEdit *box = std::exchange(mSessionBox, nullptr);
    const std::optional<TypedText> typed = session.close();
    if (!typed) {
        discard(box);
    } else {
        // A placeholder kept as typed text is still a new object: it is recorded as made.
        typeText(box, *typed, mSessionCreated);
        if (const LabelCell *c = cell(); c && c->indexOf(box) >= 0)
            selectOnly(box);
    }
    mDocument.notifyChanged();
    emit typingEnded();
}

void CellEditor::abandonTyping()
{
    if (!mSession.close && !mSession.abandon)
        return;
    const TypingSession session = std::exchange(mSession, {});
    mSessionBox = nullptr;
    if (session.abandon)
        session.abandon();
    emit typingEnded();
}

void writeTypedText(TZR_TextEdit &box, const TypedText &text)
{
    if (text.wordWrap)
        box.setWordWrapTF(*text.wordWrap);
    box.setWwtMemo(text.wrapped);
    box.setWwfMemo(text.typed);
    box.setBounds(text.bounds);
    box.setAlignMent(text.alignment);
    box.setAutoSize(text.autoSize);
    if (text.placeholders)
        box.setPlaceholders(*text.placeholders);
}

bool CellEditor::typeText(TZR_TextEdit *box, const TypedText &text, bool created)
{
    LabelCell *c = cell();
    const int index = c && box ? c->indexOf(box) : -1;
    if (index < 0)
        return false;
    // Compared with the box as it was when the typing began: the typing itself cleared its
    // AutoSize, so the box as it is now is not the state before.
    const bool known = mTypingBox == box;
    mTypingBox = nullptr;
    bool recorded = false;
    edit(created ? EditCommand::TextCreate : EditCommand::TextEdit, [&] {
        writeTypedText(*box, text);
        recorded = created || !known || box->wwfMemo() != mTypingBefore.typed
            || box->wwtMemo() != mTypingBefore.wrapped || box->bounds() != mTypingBefore.bounds
            || box->alignMent() != mTypingBefore.alignment || !mTypingAutoSize
            || box->autoSize() != mTypingAutoSize
            || box->wordWrapTF() != mTypingBefore.wordWrap.value_or(false)
            || box->placeholders() != mTypingBefore.placeholders.value_or(false);
        return recorded;
    });
    return recorded;
}

} // namespace quill
