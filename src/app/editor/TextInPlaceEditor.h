// The edit box that opens over a text box so that its text is typed directly on the label.
#pragma once

#include "editing/TypedText.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>

class QMenu;
class QTextEdit;
class QWidget;

namespace quill {

class TZR_TextEdit;
class TZR_WorkSpace;
class InPlaceTextBox;

// One text box at a time is edited in a multi-line edit box laid on the work area's viewport,
// at the zoom: same font (the box's stored height enlarged by the zoom), colours and alignment.
// The box itself is only written when editing ends, by the cell editor. While editing, the edit box follows the
// view: scrolling moves it with the cell, and a new zoom re-sizes it and its font. Typing
// widens it for a long line and heightens it for a new one, never past the cell's right and
// bottom edges: a line that reaches the right edge in a box that did not wrap turns wrapping
// on, and ending the edit keeps that width (TextInPlaceGrowth.cpp).
//
// The text box must stay alive while it is edited: whoever removes it or replaces the
// document calls end() or abandon() first.
class TextInPlaceEditor : public QObject {
    Q_OBJECT
public:
    explicit TextInPlaceEditor(TZR_WorkSpace *view); // parented to view
    ~TextInPlaceEditor() override;

    bool isEditing() const;
    // The box being edited, nullptr when not editing.
    TZR_TextEdit *box() const;
    // The edit box (nullptr when not editing).
    QWidget *editWidget() const;
    // True while the next mouse press in the edit box empties it (a new box's placeholder).
    bool isNewText() const { return mNewText; }
    // The lines the edit box shows, its paragraphs broken as the box's own layout breaks them
    // (what ending the edit stores and what prints); empty when not editing.
    QStringList shownLines() const;

    // Opens the edit box on the view's viewport over box's rectangle at the zoom ((Left-1,
    // Top-1), size + 1), with the box's font at the zoom, colour, alignment and its lines
    // (WWTMemo, or WWFMemo when a box has no wrapped lines; word wrapping as WordWrapTF);
    // clears the box's AutoSize; focuses it. newText: the placeholder case: caret at start,
    // all text selected so typing replaces it, and the first mouse press in the edit box
    // empties it. A begin while editing ends the current edit first.
    void begin(TZR_TextEdit *box, bool newText);

    enum class Ending { NotEditing, Unchanged, Changed, Emptied };
    // Ends editing: with text, keeps what the box is to take as typed() (the wrapped visual
    // lines, the hard lines, the edit box's size mapped back to model pixels at 100 % and the
    // alignment) and reports Changed (lines, bounds, alignment or AutoSize would differ from
    // before begin) or Unchanged. The box itself is left to the cell editor (typeText()), so
    // that the change is an undo step made with its real before and after. An empty edit box
    // reports Emptied (the caller removes the box). The edit widget is hidden at once and
    // deleted when control returns to the event loop (end() may run inside the widget's own
    // key handler).
    Ending end();
    // What the last end() with text left for the box.
    const TypedText &typed() const { return mTyped; }
    // Closes without touching the box (the document is being replaced; the box may be gone).
    void abandon();

    // Inserts a placeholder text ({NAME}, {serial}, {date}) at the caret, in place of the
    // selection, and turns the box's placeholders on for when the typing ends; when they were
    // off, the braces typed so far are doubled first so that they print as before. Ending the
    // edit then writes text and setting as one step.
    void insertPlaceholder(const QString &placeholder);
    // The box's placeholder setting as ending the edit will leave it.
    bool placeholdersOn() const { return mPlaceholders; }
    // Switches it for the box being typed in, doubling or undoubling the braces of the text.
    void setPlaceholdersOn(bool on);
    // The fields "필드 넣기" offers while typing (the label data list's), asked when a menu opens.
    void setFieldSource(std::function<QStringList()> fields) { mFields = std::move(fields); }
    // Adds "필드 넣기", "일련번호", "오늘 날짜" to a menu shown while typing.
    void addPlaceholderEntries(QMenu *menu);

signals:
    // Escape pressed in the edit box: the owner should call end().
    void endRequested();
    // The edit box grew, or moved or changed size with the view (for repaint/scroll updates).
    void geometryChanged();

private:
    friend class InPlaceTextBox;

    struct Before {
        QStringList wrapped;
        QStringList typed;
        QRect bounds;
        int alignment = 0;
        bool autoSize = false;
        bool placeholders = false;
    };

    void createWidget();
    QStringList visualLinesOf(const QString &paragraph) const;
    void followView();
    QSize modelSize() const;
    void applyZoom();
    void place();
    void closeWidget();
    // Called by the edit box.
    void keyHandled(bool enter);
    void firstPress();
    void textInput(const QString &preedit);
    void growToCaretLine(const QString &pending);
    // The edit box's largest size that keeps the box inside its cell (viewport pixels, the
    // frame's pixel included), never less than its size now: a box placed past the edge is
    // not shrunk by typing.
    QSize roomInCell() const;
    // Text wrapped at the cell's edge: the edit box grows down to show its lines, up to the
    // cell's bottom edge.
    void growToLines();
    bool wraps() const;
    // A box that shrinks its text to fit keeps its size while typing: the edit box shows the
    // text at the size the box will draw it (mFittedPixels), found again after every change.
    void fitToBox();
    QTextEdit *textEdit() const;
    // Replaces the edit box's whole text, keeping its margins, with the caret at caret.
    void replaceText(const QString &text, int caret);
    // The pop-up menu of the edit box: the edit commands and the placeholder entries.
    void showContextMenu(const QPoint &globalPosition);

    TZR_WorkSpace *mView;
    TZR_TextEdit *mBox = nullptr;
    QPointer<InPlaceTextBox> mEdit;
    bool mNewText = false;
    int mZoom = 100;
    // The font size shown at mZoom (whole points), which the growth steps follow.
    int mPoints = 0;
    // The character height at 100 % the typed text is shown at; 0: the box's own font size.
    double mFittedPixels = 0.0;
    Before mBefore;
    TypedText mTyped;
    bool mPlaceholders = false;
    // The typing reached the cell's right edge: the box wraps there from then on, and keeps
    // the width it reached when the typing ends (AutoSize would widen it past the edge).
    bool mWrapAtCell = false;
    std::function<QStringList()> mFields;
};

} // namespace quill
