// In-place typing's placeholders: "필드 넣기" and "자리표시자 사용" in the edit box's pop-up menu and
// the Insert menu, kept apart from the edit box's layout and growth.
#include "TextInPlaceEditor.h"

#include "common/PlaceholderMenu.h"
#include "objects/PlaceholderSetting.h"

#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

namespace quill {

void TextInPlaceEditor::replaceText(const QString &text, int caret)
{
    QTextEdit *edit = textEdit();
    // Through a cursor: setPlainText() would reset the document's margins and layout.
    QTextCursor cursor(edit->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.setPosition(qBound(0, caret, int(text.size())));
    edit->setTextCursor(cursor);
}

void TextInPlaceEditor::setPlaceholdersOn(bool on)
{
    QTextEdit *edit = textEdit();
    if (!edit || on == mPlaceholders)
        return;
    firstPress(); // a new box's prompt text is not the user's
    const QString text = edit->toPlainText();
    const int caret = edit->textCursor().position();
    const auto convert = on ? &escapePlaceholderBraces : &unescapePlaceholderBraces;
    // The caret stays after the same character.
    replaceText(convert(text), int(convert(text.left(caret)).size()));
    mPlaceholders = on;
}

void TextInPlaceEditor::insertPlaceholder(const QString &placeholder)
{
    QTextEdit *edit = textEdit();
    if (!edit || placeholder.isEmpty())
        return;
    firstPress();
    setPlaceholdersOn(true);
    QTextCursor cursor = edit->textCursor();
    cursor.insertText(placeholder);
    edit->setTextCursor(cursor);
    edit->setFocus(Qt::OtherFocusReason);
    growToCaretLine({});
}

void TextInPlaceEditor::addPlaceholderEntries(QMenu *menu)
{
    const QStringList fields = mFields ? mFields() : QStringList();
    quill::addPlaceholderEntries(menu, fields, textPlaceholderItems(),
                                 [this](const QString &text) { insertPlaceholder(text); });
}

void TextInPlaceEditor::showContextMenu(const QPoint &globalPosition)
{
    QTextEdit *edit = textEdit();
    if (!edit)
        return;
    QMenu *menu = edit->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("TextInPlacePopup"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    addPlaceholderEntries(menu);
    menu->addSeparator();
    QAction *toggle = menu->addAction(tr("자리표시자 사용"));
    toggle->setObjectName(QStringLiteral("PlaceholdersToggle"));
    toggle->setCheckable(true);
    toggle->setChecked(mPlaceholders);
    connect(toggle, &QAction::toggled, this, &TextInPlaceEditor::setPlaceholdersOn);
    menu->popup(globalPosition);
}

} // namespace quill
