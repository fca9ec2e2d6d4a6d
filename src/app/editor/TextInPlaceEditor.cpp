#include "TextInPlaceEditor.h"

#include "InPlaceTextLayout.h"
#include "ZR_WorkSpace.h"

#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/Rounding.h"
#include "document/StandardProperties.h"
#include "document/CellRenderer.h"
#include "document/ZoomMapping.h"
#include "objects/FontSubstitution.h"
#include "document/ObjectPaint.h"
#include "document/TextLayout.h"
#include "objects/ZR_TextEdit.h"

#include <QFontMetrics>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>

namespace quill {

namespace {

// Room between the frame and the text on the left and right. The box draws its first
// character 2 pixels in from its left edge; the edit box starts a pixel further left and has
// a 1-pixel frame, so 2 pixels put the typed text about where the box shows it. Top and
// bottom have none, so the lines an automatic size allows fit without scrolling.
constexpr int SideMargin = 2;

Qt::Alignment toQtAlignment(int alignment)
{
    switch (alignment) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

int fromQtAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return taRightJustify;
    if (alignment & Qt::AlignHCenter)
        return taCenter;
    return taLeftJustify;
}

// The font size shown at a zoom in whole points (the size box's rounding), the unit of the
// edit box's growth steps.
int pointsAtZoom(const TZR_TextEdit &box, int zoom)
{
    return clampToInt(roundHalfEvenF(zoom / 100.0 * box.fontSize()));
}

// The margins of the text inside the edit box. Set again after anything that may rebuild the
// document's root frame.
void setTextMargins(QTextDocument *document)
{
    QTextFrameFormat format = document->rootFrame()->frameFormat();
    format.setMargin(0);
    format.setLeftMargin(SideMargin);
    format.setRightMargin(SideMargin);
    document->rootFrame()->setFrameFormat(format);
}

// The text as typed lines. A memo's line list ends without the empty line that follows a
// closing line break.
QStringList typedLines(const QString &text)
{
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// The edit widget: a plain-text edit box that tells the editor about key presses, input
// method text and the first mouse press.
class InPlaceTextBox : public QTextEdit {
public:
    InPlaceTextBox(TextInPlaceEditor *editor, QWidget *parent) : QTextEdit(parent), mEditor(editor)
    {
        setObjectName(QStringLiteral("TextInPlaceEdit"));
        setAcceptRichText(false);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setTabChangesFocus(true);
        // Opaque: the box underneath is still drawn by the view and must not show through.
        setAutoFillBackground(true);
        viewport()->setAutoFillBackground(true);
        // Korean (and any composed) input arrives as input method events.
        setAttribute(Qt::WA_InputMethodEnabled);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            emit mEditor->endRequested();
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && event->modifiers() != Qt::NoModifier) {
            // Shift+Enter would insert a line separator inside the line; every break is a
            // new typed line here.
            QKeyEvent plain(event->type(), event->key(), Qt::NoModifier, event->text());
            QTextEdit::keyPressEvent(&plain);
        } else {
            QTextEdit::keyPressEvent(event);
        }
        mEditor->keyHandled(enter);
    }

    void inputMethodEvent(QInputMethodEvent *event) override
    {
        QTextEdit::inputMethodEvent(event);
        if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
            mEditor->textInput(event->preeditString());
    }

    void contextMenuEvent(QContextMenuEvent *event) override
    {
        mEditor->showContextMenu(event->globalPos());
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::RightButton) {
            // The text control leaves a right press unhandled, and an unhandled press goes on
            // to the work area, which ends typing and shows the object's menu: the typing
            // pop-up (fields, placeholders) would never be seen. Kept here, the press is
            // followed by this box's context menu event.
            event->accept();
            return;
        }
        mEditor->firstPress();
        QTextEdit::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::RightButton) {
            event->accept();
            return;
        }
        QTextEdit::mouseReleaseEvent(event);
    }

private:
    TextInPlaceEditor *mEditor;
};

TextInPlaceEditor::TextInPlaceEditor(TZR_WorkSpace *view) : QObject(view), mView(view) { }

TextInPlaceEditor::~TextInPlaceEditor()
{
    // The widget belongs to the view's viewport; without the editor it has no owner to end it.
    delete mEdit.data();
}

bool TextInPlaceEditor::isEditing() const
{
    return mBox != nullptr;
}

TZR_TextEdit *TextInPlaceEditor::box() const
{
    return mBox;
}

QWidget *TextInPlaceEditor::editWidget() const
{
    return mBox ? mEdit.data() : nullptr;
}

void TextInPlaceEditor::begin(TZR_TextEdit *box, bool newText)
{
    if (isEditing())
        end();
    if (!box)
        return;
    mBox = box;
    mNewText = newText;
    mBefore = {box->wwtMemo(), box->wwfMemo(), box->bounds(), box->alignMent(), box->autoSize(),
        box->placeholders()};
    mPlaceholders = mBefore.placeholders;
    mWrapAtCell = false;
    // The edit box decides the size until editing ends.
    box->setAutoSize(false);

    createWidget();
    mZoom = mView->zoom();
    const QRect screen = mView->mapBoxFromCell(box->bounds());
    mEdit->resize(screen.width() + 1, screen.height() + 1);
    applyZoom();
    fitToBox();

    QTextCursor cursor = mEdit->textCursor();
    if (newText) {
        // Everything selected with the caret at the start: typing replaces the placeholder.
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::Start);
    }
    mEdit->setTextCursor(cursor);

    followView();
    mEdit->show();
    mEdit->raise();
    mEdit->setFocus(Qt::OtherFocusReason);
}

void TextInPlaceEditor::createWidget()
{
    mEdit = new InPlaceTextBox(this, mView->viewport());
    QPalette palette = mEdit->palette();
    const QColor background = toQColor(mBox->color());
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
    palette.setColor(
        QPalette::Text, toQColor(TColor(mBox->intValue(QStringLiteral("Font.Color")))));
    mEdit->setPalette(palette);
    mEdit->setLineWrapMode(mBox->wordWrapTF() ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    // Boxes from older documents may carry typed lines only.
    const QStringList lines = mBefore.wrapped.isEmpty() ? mBefore.typed : mBefore.wrapped;
    mEdit->setPlainText(lines.join(u'\n'));
    QTextDocument *document = mEdit->document();
    QTextOption option = document->defaultTextOption();
    option.setAlignment(toQtAlignment(mBox->alignMent()));
    document->setDefaultTextOption(option);
    setTextMargins(document);
    // Typed text breaks where the box breaks it once typing ends, and where it prints.
    auto *layout = new InPlaceTextLayout(
        document, [this](const QString &paragraph) { return visualLinesOf(paragraph); });
    document->setDocumentLayout(layout);
    layout->relayout();
    mFittedPixels = 0.0;
    if (mBox->shrinkToFit())
        connect(document, &QTextDocument::contentsChanged, this, &TextInPlaceEditor::fitToBox);
}

void TextInPlaceEditor::fitToBox()
{
    if (!mBox || !mEdit || !mBox->shrinkToFit())
        return;
    // The box as ending the edit now would leave it, at the size it keeps.
    const QStringList typed = typedLines(mEdit->toPlainText());
    const std::unique_ptr<LabelObject> copy = mBox->clone();
    auto *after = static_cast<TZR_TextEdit *>(copy.get());
    after->setBounds(mBefore.bounds);
    after->setWwfMemo(typed);
    after->setWwtMemo(after->wrappedLines(typed, mBefore.bounds.width()));
    const FittedText fit = after->fittedText();
    const double pixels = fit.shrunk ? TextLayout::pixelsOf(fit.points) : 0.0;
    if (pixels == mFittedPixels)
        return;
    mFittedPixels = pixels;
    applyZoom();
}

bool TextInPlaceEditor::wraps() const
{
    return mBox && (mBox->wordWrapTF() || mWrapAtCell);
}

QStringList TextInPlaceEditor::visualLinesOf(const QString &paragraph) const
{
    if (!mBox || !mEdit || !wraps())
        return {paragraph};
    return mBox->wrappedLines({paragraph}, modelSize().width(), mFittedPixels);
}

QStringList TextInPlaceEditor::shownLines() const
{
    if (!isEditing() || !mEdit)
        return {};
    const auto *layout = qobject_cast<InPlaceTextLayout *>(mEdit->document()->documentLayout());
    return layout ? layout->visualLines() : QStringList();
}

void TextInPlaceEditor::followView()
{
    // The widget is the context: the connections end with it.
    connect(mView, &TZR_WorkSpace::cellOriginChanged, mEdit, [this] {
        place();
        emit geometryChanged();
    });
    connect(mView, &TZR_WorkSpace::zoomChanged, mEdit, [this](int zoom) {
        // The size carried to the new zoom is the one in model pixels.
        const QSize size = modelSize();
        mZoom = qMax(1, zoom);
        const QRect screen = mView->mapBoxFromCell(QRect(mBox->bounds().topLeft(), size));
        mEdit->resize(screen.width() + 1, screen.height() + 1);
        applyZoom();
        emit geometryChanged();
    });
}

QSize TextInPlaceEditor::modelSize() const
{
    // The edit box is a pixel wider and higher than the box it covers. A size the user did
    // not change comes back exactly, whatever the zoom: the box drawn for the stored size is
    // the one the edit box was given.
    const double scale = mZoom / 100.0;
    const QRect drawn = deviceBox(QTransform::fromScale(scale, scale), mBefore.bounds);
    const int width = mEdit->width() - 1;
    const int height = mEdit->height() - 1;
    return {width == drawn.width() ? mBefore.bounds.width() : ZoomMapping::toModel(width, mZoom),
        height == drawn.height() ? mBefore.bounds.height()
                                 : ZoomMapping::toModel(height, mZoom)};
}

void TextInPlaceEditor::applyZoom()
{
    mPoints = pointsAtZoom(*mBox, mZoom);
    // The font the box is drawn with, its stored height enlarged by the zoom like the work
    // area's transform enlarges it, in pixels so that the screen's resolution does not change
    // it; laid out with design metrics as the box's drawing is.
    QFont font = fontForObject(*mBox);
    const double pixels = mFittedPixels > 0.0 ? mFittedPixels : font.pixelSize();
    font.setPixelSize(qMax(1, int(std::lround(pixels * mZoom / 100.0))));
    mEdit->setFont(font);
    mEdit->document()->setUseDesignMetrics(true);
    place();
}

void TextInPlaceEditor::place()
{
    const QPoint at = mView->mapBoxFromCell(mBox->bounds()).topLeft() - QPoint(1, 1);
    mEdit->move(at);
}

TextInPlaceEditor::Ending TextInPlaceEditor::end()
{
    if (!isEditing())
        return Ending::NotEditing;
    TZR_TextEdit *box = mBox;
    const QString text = mEdit->toPlainText();
    if (text.isEmpty()) {
        closeWidget();
        return Ending::Emptied;
    }
    const QStringList typed = typedLines(text);
    const QRect bounds(mBefore.bounds.topLeft(), modelSize());
    // The visual lines come from the layout the box draws with on every surface, at the width
    // the box keeps, not from the edit widget's own layout at the zoom.
    const QStringList wrapped = box->wrappedLines(typed, bounds.width());
    const int alignment = fromQtAlignment(mEdit->document()->defaultTextOption().alignment());
    const bool wrapAtCell = mWrapAtCell;
    const bool wrapBefore = box->wordWrapTF();
    closeWidget();

    // The box is not written here: the cell editor makes the change, as an undo step.
    // A copy tells what the box would be: with AutoSize on it takes the size of its lines, so
    // an edit box grown and shrunk again changes nothing.
    mTyped = {typed, wrapped, bounds, alignment, mPlaceholders, std::nullopt, true};
    const std::unique_ptr<LabelObject> copy = box->clone();
    auto *after = static_cast<TZR_TextEdit *>(copy.get());
    if (wrapAtCell) {
        // As high as its lines, as AutoSize would make it, at the width that reaches the edge.
        mTyped.wordWrap = true;
        writeTypedText(*after, mTyped);
        mTyped.autoSize = false;
        mTyped.bounds.setHeight(after->bounds().height());
    }
    writeTypedText(*after, mTyped);
    const bool same = after->wwtMemo() == mBefore.wrapped && after->wwfMemo() == mBefore.typed
        && after->bounds() == mBefore.bounds && after->alignMent() == mBefore.alignment
        && after->autoSize() && mBefore.autoSize && after->wordWrapTF() == wrapBefore
        && after->placeholders() == mBefore.placeholders;
    return same ? Ending::Unchanged : Ending::Changed;
}

QTextEdit *TextInPlaceEditor::textEdit() const
{
    return mEdit.data();
}

void TextInPlaceEditor::abandon()
{
    if (isEditing())
        closeWidget();
}

void TextInPlaceEditor::closeWidget()
{
    mBox = nullptr;
    mNewText = false;
    if (!mEdit)
        return;
    InPlaceTextBox *edit = mEdit;
    mEdit = nullptr;
    disconnect(mView, nullptr, edit, nullptr);
    const bool hadFocus = edit->hasFocus();
    edit->hide();
    if (hadFocus)
        mView->viewport()->setFocus(Qt::OtherFocusReason);
    edit->deleteLater();
}

void TextInPlaceEditor::keyHandled(bool enter)
{
    mNewText = false;
    if (!mEdit)
        return; // Escape ended the edit
    if (mBox && mBox->shrinkToFit())
        return; // the text shrinks instead
    if (enter) {
        const int grown = mEdit->height() + QFontMetrics(mEdit->font()).height();
        const int height = std::min(grown, roomInCell().height());
        if (height != mEdit->height()) {
            mEdit->resize(mEdit->width(), height);
            emit geometryChanged();
        }
    }
    growToCaretLine({});
    growToLines();
}

void TextInPlaceEditor::firstPress()
{
    if (mNewText && mEdit) {
        // Removing the text keeps the document's margins, which clear() would reset.
        QTextCursor cursor(mEdit->document());
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
    }
    mNewText = false;
}

void TextInPlaceEditor::textInput(const QString &preedit)
{
    mNewText = false;
    growToCaretLine(preedit);
    growToLines();
}

} // namespace quill
