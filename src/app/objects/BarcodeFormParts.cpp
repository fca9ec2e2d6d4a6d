/*
 * Builds the widgets the barcode dialogs share and moves values between those widgets and a
 * LabelObject. The make functions create widgets parented to the caller and return raw pointers in
 * small structs. A dialog keeps these structs and later passes them to applySizeBoxes, showStatus,
 * showDataStatus and the data-list helpers. DataPlaceholders holds the bound list's fields and a
 * copy of the shown record. takeDataList points the ObjectPreviewBox at that copy and dataSample
 * hands the same address to the status check, so the struct must outlive both. Captions come
 * through FormCaptions, which falls back to the translated built-in text.
 */
#include "BarcodeFormParts.h"

#include "common/ActionCaptions.h"
#include "common/PlaceholderMenu.h"
#include "objects/BarcodeFormChecks.h"
#include "objects/BarcodePlaceholderStatus.h"
#include "objects/PlaceholderSetting.h"
#include "CaptionFile.h"

#include "document/LabelObject.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quill {

namespace {

// Inset in widget pixels between each edge of the preview and the drawn object.
constexpr int kPreviewMargin = 6;
// Limits of the width and height boxes, in millimetres; applySizeBoxes still clamps to one pixel
// after converting back.
constexpr double kSmallestSizeMm = 1.0;
constexpr double kLargestSizeMm = 300.0;

// One dimension shown in millimetres to one decimal, stepping by 0.1, starting at the object's
// pixel length converted by objectMillimetres; a converted value outside 1..300 is clamped by the
// box's range.
QDoubleSpinBox *millimetreBox(const QString &name, int pixels, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(kSmallestSizeMm, kLargestSizeMm);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(objectMillimetres(pixels));
    return box;
}

} // namespace

// Only the pointer is kept, so the object must outlive the widget; a null object paints just the
// background.
ObjectPreviewBox::ObjectPreviewBox(const LabelObject *object, QWidget *parent)
    : QWidget(parent), mObject(object)
{
    setMinimumSize(160, 90);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ObjectPreviewBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // A null object or an empty or negative size leaves only the window background.
    const QRect box = mObject ? mObject->bounds() : QRect();
    if (box.width() <= 0 || box.height() <= 0)
        return;
    // Small objects are enlarged up to four times, large ones reduced to fit.
    const double scale = std::min({(width() - 2.0 * kPreviewMargin) / box.width(),
        (height() - 2.0 * kPreviewMargin) / box.height(), 4.0});
    // The scale is zero or negative when the widget is no larger than twice the margin, and then
    // nothing is drawn.
    if (scale <= 0)
        return;
    // Example: a 260 by 130 widget and a 100 by 40 object give scales 2.48, 2.95 and 4, so 2.48 is
    // used; the white area is 248 by 99.2, centred by translating 6 and 15.4.
    const QSizeF shown(box.width() * scale, box.height() * scale);
    painter.translate((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.fillRect(QRectF(QPointF(0, 0), shown), Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on, coordinates are in the object's own pixels, so the clip below stops anything
    // drawn beyond the object's width and height from reaching the preview.
    painter.scale(scale, scale);
    painter.setClipRect(QRect(0, 0, box.width(), box.height()));
    painter.save();
    // Drawn as the work area shows it: placeholders filled from the shown record.
    PaintContext context;
    // The record is only borrowed; whoever called setBarcodeRecord keeps it alive, and null means
    // no record is used.
    context.barcodeRecord = mRecord;
    context.emptyFieldText = mEmptyFieldText;
    mObject->paint(painter, context);
    painter.restore();
}

// Stores the pointer, not a copy, and repaints; takeDataList passes the address of
// DataPlaceholders::record, so the preview follows that stored copy.
void ObjectPreviewBox::setBarcodeRecord(const QHash<QString, QString> *record,
                                        const QString &emptyFieldText)
{
    mRecord = record;
    mEmptyFieldText = emptyFieldText;
    update();
}

// Keeps a reference to the caption file, so it must not outlive it; the dialogs build it on the
// stack while making their controls.
FormCaptions::FormCaptions(const CaptionFile &captions, QString section)
    : mCaptions(captions), mSection(std::move(section))
{
}

// Looks up key in this form's section; captionOrDefault gives fallback when the file has no such
// caption.
QString FormCaptions::operator()(const char *key, const QString &fallback) const
{
    return captionOrDefault(mCaptions, mSection, QString::fromLatin1(key), fallback);
}

// Fills width and height from the object's current bounds; the orientation combo is made only when
// withOrientation, otherwise boxes.orientation stays null. The group's object name is Grp_Size in
// both cases.
SizeBoxes makeSizeBoxes(
    const FormCaptions &text, const LabelObject &object, bool withOrientation, QWidget *parent)
{
    SizeBoxes boxes;
    boxes.group = new QGroupBox(withOrientation
            ? text("Grp_SizeOrientation",
                QCoreApplication::translate("quill::BarcodeForm", "크기와 방향"))
            : text("Grp_Size", QCoreApplication::translate("quill::BarcodeForm", "크기")),
        parent);
    boxes.group->setObjectName(QStringLiteral("Grp_Size"));
    auto *form = new QFormLayout(boxes.group);
    const QRect box = object.bounds();
    boxes.width = millimetreBox(QStringLiteral("spe_Width"), box.width(), boxes.group);
    boxes.height = millimetreBox(QStringLiteral("spe_Height"), box.height(), boxes.group);
    form->addRow(text("Lbl_Width", QCoreApplication::translate("quill::BarcodeForm", "너비 : ")),
        boxes.width);
    form->addRow(text("Lbl_Height", QCoreApplication::translate("quill::BarcodeForm", "높이 : ")),
        boxes.height);
    if (withOrientation) {
        boxes.orientation = new QComboBox(boxes.group);
        boxes.orientation->setObjectName(QStringLiteral("Cbo_Orientation"));
        // Items go in quarter-turn order, so the combo index 0..3 is the orientation value the
        // dialogs read and write.
        for (const char16_t *angle : {u"0°", u"90°", u"180°", u"270°"})
            boxes.orientation->addItem(QString::fromUtf16(angle));
        form->addRow(
            text("Lbl_Orientation", QCoreApplication::translate("quill::BarcodeForm", "방향 : ")),
            boxes.orientation);
    }
    return boxes;
}

void applySizeBoxes(const SizeBoxes &boxes, LabelObject &object)
{
    QRect box = object.bounds();
    // Clamped to at least one pixel, so a conversion that rounds to zero cannot give empty bounds.
    const int width = std::max(1, objectPixels(boxes.width->value()));
    const int height = std::max(1, objectPixels(boxes.height->value()));
    // Untouched boxes give back the same pixels (a tenth of a millimetre is under half a
    // pixel), so opening and closing a dialog never resizes the object.
    if (width == box.width() && height == box.height())
        return;
    // setSize keeps the top-left corner and moves only the right and bottom edges.
    box.setSize(QSize(width, height));
    object.setBounds(box);
}

// A row widget: the status box on one line, with the wrapping warning label under it, hidden until
// showStatus has a thin-bar case.
StatusLine makeStatusLine(const FormCaptions &text, QWidget *parent)
{
    StatusLine line;
    line.row = new QWidget(parent);
    auto *column = new QVBoxLayout(line.row);
    column->setContentsMargins(0, 0, 0, 0);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(
        new QLabel(text("Lbl_Status", QCoreApplication::translate("quill::BarcodeForm", "상태 : ")),
            line.row));
    line.status = new QLineEdit(line.row);
    line.status->setObjectName(QStringLiteral("Edt_Error"));
    line.status->setReadOnly(true);
    statusRow->addWidget(line.status, 1);
    column->addLayout(statusRow);
    line.thinBars = new QLabel(line.row);
    line.thinBars->setObjectName(QStringLiteral("Lbl_ThinBars"));
    line.thinBars->setWordWrap(true);
    line.thinBars->setStyleSheet(QStringLiteral("color: #b00000;"));
    line.thinBars->setVisible(false);
    column->addWidget(line.thinBars);
    return line;
}

// Puts the message in both the box and its tooltip; the warning text, with the narrowest bar
// width, is set and shown only when status.thinBars, otherwise it is emptied and hidden.
void showStatus(const StatusLine &line, const BarcodeFormStatus &status)
{
    line.status->setText(status.message);
    // Scrolls back to the start so a message longer than the box shows its beginning.
    line.status->setCursorPosition(0);
    line.status->setToolTip(status.message);
    line.thinBars->setText(status.thinBars ? thinBarWarning(status.narrowestBarMm) : QString());
    line.thinBars->setVisible(status.thinBars);
}

// OK and Cancel are wired to the dialog's accept and reject. Help is made only when withHelp,
// stays null otherwise, and is left unconnected for the caller.
ButtonRow makeButtonRow(const FormCaptions &text, QDialog *dialog, bool withHelp)
{
    ButtonRow buttons;
    buttons.row = new QWidget(dialog);
    auto *row = new QHBoxLayout(buttons.row);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    const auto add = [&](const char *name, const char *key, const QString &fallback) {
        auto *button = new QPushButton(text(key, fallback), buttons.row);
        button->setObjectName(QString::fromLatin1(name));
        // Focus alone never makes a button the default; only OK is made default below.
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    buttons.ok = add("Btn_Ok", "OkBtn", QCoreApplication::translate("quill::BarcodeForm", "확인"));
    buttons.ok->setDefault(true); // Enter in the data box confirms, as in every dialog
    buttons.cancel
        = add("Btn_Cancel", "CancelBtn", QCoreApplication::translate("quill::BarcodeForm", "취소"));
    if (withHelp)
        buttons.help = add(
            "Btn_Help", "HelpBtn", QCoreApplication::translate("quill::BarcodeForm", "도움말"));
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}

// Creates the insert button with a menu rebuilt on each opening, the two-line note and the hidden
// list note. insert is copied into the menu's handler, but parts is captured by reference, so
// parts must outlive the menu, as a dialog member does.
void makeDataPlaceholders(DataPlaceholders &parts, QWidget *parent,
                          const std::function<void(const QString &)> &insert)
{
    parts.button
        = new QPushButton(QCoreApplication::translate("quill::BarcodeForm", "필드 넣기"), parent);
    parts.button->setObjectName(QStringLiteral("Btn_InsertField"));
    parts.button->setAutoDefault(false);
    auto *menu = new QMenu(parts.button);
    menu->setObjectName(QStringLiteral("InsertFieldMenu"));
    parts.button->setMenu(menu);
    // Made when the menu opens, from the fields known then.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &parts, insert] {
        menu->clear();
        // clear() leaves the submenus of the last opening behind.
        qDeleteAll(menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly));
        addPlaceholderEntries(menu, parts.fields, barcodePlaceholderItems(), insert);
    });
    parts.note = new QLabel(parent);
    parts.note->setObjectName(QStringLiteral("Lbl_DataNote"));
    parts.note->setWordWrap(true);
    // Two lines are kept for the note even while it is empty: appearing as the user types, it
    // must not push the boxes below it down under the pointer.
    parts.note->setFixedHeight(2 * parts.note->fontMetrics().lineSpacing() + 2);
    parts.note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    parts.listNote = new QLabel(parent);
    parts.listNote->setObjectName(QStringLiteral("Lbl_BarcodeListNote"));
    parts.listNote->setWordWrap(true);
    // Stays hidden until takeDataList is given a non-empty list note.
    parts.listNote->hide();
}

// value is an out parameter set to the new line edit; the data box and the insert button share one
// row, with the note and list note stacked under it.
QGroupBox *makeDataGroup(const FormCaptions &text, DataPlaceholders &parts, QLineEdit *&value,
                         QWidget *parent, const std::function<void(const QString &)> &insert)
{
    auto *group = new QGroupBox(
        text("Grp_BarcodeValue", QCoreApplication::translate("quill::BarcodeForm", "바코드 값")),
        parent);
    group->setObjectName(QStringLiteral("Grp_BarcodeValue"));
    value = new QLineEdit(group);
    value->setObjectName(QStringLiteral("Edt_BarcodeValue"));
    makeDataPlaceholders(parts, group, insert);
    auto *valueRow = new QHBoxLayout;
    valueRow->addWidget(value, 1);
    valueRow->addWidget(parts.button);
    auto *valueColumn = new QVBoxLayout(group);
    valueColumn->addLayout(valueRow);
    valueColumn->addWidget(parts.note);
    valueColumn->addWidget(parts.listNote);
    return group;
}

// With wasOn false, the text on each side of the caret or selection is escaped and the whole box
// is rewritten; with wasOn true, the line edit's own insert replaces any selection. Example, wasOn
// false: abcd with bc selected gives start 1 and length 2, before a and after d, so the box
// becomes a, the placeholder, then d.
void insertIntoValue(QLineEdit *value, const QString &placeholder, bool wasOn)
{
    if (!wasOn) {
        const QString text = value->text();
        const int start = value->hasSelectedText() ? value->selectionStart() : value->cursorPosition();
        const int length = value->hasSelectedText() ? int(value->selectedText().size()) : 0;
        const QString before = escapePlaceholderBraces(text.left(start));
        const QString after = escapePlaceholderBraces(text.mid(start + length));
        value->setText(before + placeholder + after);
        // Measured on the escaped before, because escaping may lengthen it.
        value->setCursorPosition(int(before.size() + placeholder.size()));
    } else {
        value->insert(placeholder);
    }
    // Focus goes back to the data box after the choice from the menu.
    value->setFocus(Qt::OtherFocusReason);
}

void showNote(const DataPlaceholders &parts, const QString &note)
{
    parts.note->setText(note);
    parts.note->setToolTip(note); // the whole note when a long value fills more than two lines
}

// The record is copied into parts and the preview is pointed at that copy, not at the caller's
// hash, so the caller's hash may go away afterwards. With no fields the preview gets null and
// fills nothing from a record.
void takeDataList(DataPlaceholders &parts, ObjectPreviewBox &preview, const QStringList &fields,
                  const QHash<QString, QString> &record, const QString &emptyFieldText,
                  const QString &listNote)
{
    parts.listNote->setText(listNote);
    parts.listNote->setVisible(!listNote.isEmpty());
    parts.fields = fields;
    parts.record = record;
    parts.emptyFieldText = emptyFieldText;
    preview.setBarcodeRecord(fields.isEmpty() ? nullptr : &parts.record, emptyFieldText);
}

// Same rule as takeDataList: the record's address only while fields are bound, so the check and
// the preview read the same record.
BarcodeDataSample dataSample(const DataPlaceholders &parts)
{
    const bool bound = !parts.fields.isEmpty();
    return BarcodeDataSample {bound ? &parts.record : nullptr, parts.emptyFieldText};
}

// The note is set first, then the status box and warning, then OK's enabled state; the dialog
// stores the returned flag for accept.
bool showDataStatus(const BarcodeFormStatus &status, const DataPlaceholders &parts,
                    const StatusLine &line, const ButtonRow &buttons)
{
    showNote(parts, status.note);
    showStatus(line, status);
    buttons.ok->setEnabled(status.acceptable);
    return status.acceptable;
}

} // namespace quill
