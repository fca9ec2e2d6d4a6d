/*
 * Implements an editable zoom combo box listing the zoom texts and a fit entry. A choice from the
 * list or Enter runs ZoomPercentBoxChange, which parses the text, applies it to the work space and
 * shows the zoom in force. The work space's zoomChanged updates the text, and showZoom blocks
 * signals while it sets the text so it never re-enters that path. Buttons and menus call
 * applyZoom, which writes the text and then takes the same path, so their zooms are checked and
 * refused as typed ones are.
 */
#include "ZoomPercentBox.h"

#include "ZR_WorkSpace.h"
#include "editing/ZoomList.h"

#include <QLineEdit>

namespace quill {

ZoomPercentBox::ZoomPercentBox(TZR_WorkSpace *workSpace, const WorkAreaPrompts &prompts,
                               QWidget *parent)
    : QComboBox(parent), mWorkSpace(workSpace), mPrompts(prompts)
{
    setObjectName(QStringLiteral("ZoomPercentBox"));
    setAccessibleName(tr("화면 배율"));
    setToolTip(accessibleName());
    setEditable(true);
    // Typed texts are zooms to apply, never new list entries.
    setInsertPolicy(QComboBox::NoInsert);
    // No completion: typing "10" must stay 10, not become the list's "100 %".
    setCompleter(nullptr);
    addItems(ZoomList::texts());
    addItem(ZoomList::fitText());
    showZoom(mWorkSpace->zoom());
    // A list choice and Enter both lead to one handler for parsing and applying.
    connect(this, &QComboBox::activated, this, [this] { ZoomPercentBoxChange(); });
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { ZoomPercentBoxChange(); });
    // Leaving the box without Enter drops the typed text: the box shows the zoom in force.
    connect(lineEdit(), &QLineEdit::editingFinished, this,
            [this] { showZoom(mWorkSpace->zoom()); });
    connect(mWorkSpace, &TZR_WorkSpace::zoomChanged, this, [this](int zoom) {
        showZoom(zoom);
        // zoomStateChanged follows the shown text, so listeners can re-ask canZoomIn and
        // canZoomOut.
        emit zoomStateChanged();
    });
}

bool ZoomPercentBox::ZoomPercentBoxChange()
{
    // Without a document any text is dropped and the displayed zoom is restored.
    if (!mWorkSpace->document()) {
        showZoom(mWorkSpace->zoom());
        return false;
    }
    // The fit entry is recognised by its text, ignoring surrounding spaces.
    if (currentText().trimmed() == ZoomList::fitText()) {
        fitToArea();
        return true;
    }
    const Result<int> zoom = ZoomList::parse(currentText());
    if (!zoom) {
        // Show the zoom in force before the message, so the box never shows a refused text.
        showZoom(mWorkSpace->zoom());
        if (mPrompts.warn)
            mPrompts.warn(window(), tr("화면 배율"), zoom.error().message);
        return false;
    }
    // setZoom can still refuse; reading the zoom back afterwards makes the box show what is in
    // force, while the method returns true.
    mWorkSpace->setZoom(zoom.value());
    showZoom(mWorkSpace->zoom());
    return true;
}

void ZoomPercentBox::ZoominBtnClick()
{
    // zoomIn has no value at the list's end, and then nothing happens.
    if (const std::optional<int> zoom = ZoomList::zoomIn(mWorkSpace->zoom()))
        applyZoom(*zoom);
}

void ZoomPercentBox::ZoomOutBtnClick()
{
    if (const std::optional<int> zoom = ZoomList::zoomOut(mWorkSpace->zoom()))
        applyZoom(*zoom);
}

void ZoomPercentBox::applyZoom(int zoom)
{
    // Writing the text first makes a button or menu zoom parse and apply just as typed text would,
    // warnings included.
    setEditText(ZoomList::text(zoom));
    ZoomPercentBoxChange();
}

void ZoomPercentBox::fitToArea()
{
    if (mWorkSpace->document())
        mWorkSpace->fitToArea();
    showZoom(mWorkSpace->zoom());
}

bool ZoomPercentBox::canZoomIn() const
{
    return mWorkSpace->document() && ZoomList::zoomIn(mWorkSpace->zoom()).has_value();
}

bool ZoomPercentBox::canZoomOut() const
{
    return mWorkSpace->document() && ZoomList::zoomOut(mWorkSpace->zoom()).has_value();
}

void ZoomPercentBox::showZoom(int zoom)
{
    const QString text = ZoomList::text(zoom);
    // A zoom missing from the list, such as 137, gives index -1, which clears the selection; the
    // edit text is set right after.
    const int index = findText(text);
    // The blocker keeps these calls from emitting the box's signals while its text is set.
    const QSignalBlocker block(this);
    setCurrentIndex(index);
    setEditText(text);
}

} // namespace quill
