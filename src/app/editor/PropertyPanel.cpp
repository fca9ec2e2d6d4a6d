#include "PropertyPanel.h"

#include "PanelBoxes.h"
#include "common/ActionCaptions.h"
#include "document/ObjectKinds.h"
#include "editing/CellEditor.h"
#include "editing/PanelUnits.h"
#include "editing/PropertyPanelModel.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace quill {

namespace {

QString kindTitle(const std::vector<LabelObject *> &objects)
{
    if (objects.empty())
        return PropertyPanel::tr("선택한 개체가 없습니다");
    if (objects.size() == 1)
        return kindCaption(objectKind(*objects.front()));
    return PropertyPanel::tr("개체 %n개", nullptr, int(objects.size()));
}

// The line a box is typed in, if it has one.
QLineEdit *lineOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line;
    if (auto *colour = qobject_cast<PanelColourBox *>(box))
        return colour->line();
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    return nullptr;
}

// A combo box asks for the width of its longest item (a font box for the longest family name),
// which would make the panel wider than its dock; a few characters are enough to choose by.
void narrow(QComboBox *combo)
{
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(6);
}

} // namespace

PropertyPanel::PropertyPanel(CellEditor &editor, QWidget *parent)
    : QDockWidget(PropertyPanel::tr("속성 창"), parent), mEditor(editor)
{
    // saveState() and restoreState() find the dock by this name.
    setObjectName(QStringLiteral("PropertyPanelDock"));
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("panelScroll"));
    scroll->setWidgetResizable(true);
    // The rows follow the dock's width (a long row wraps its box under its caption) instead of
    // running past the dock's edge behind a horizontal scroll bar.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *page = new QWidget(scroll);
    auto *column = new QVBoxLayout(page);
    mTitle = new QLabel(page);
    mTitle->setObjectName(QStringLiteral("panelTitle"));
    QFont bold = mTitle->font();
    bold.setBold(true);
    mTitle->setFont(bold);
    column->addWidget(mTitle);
    mForm = new QFormLayout;
    // Labels beside their boxes: with long rows wrapped, Qt 6.4 lays a row shown again after
    // another kind's rows (the field name of a 2D barcode after a barcode, the text of a word
    // art) out 0 pixels high.
    mForm->setRowWrapPolicy(QFormLayout::DontWrapRows);
    mForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    column->addLayout(mForm);
    mNotice = new QLabel(page);
    mNotice->setObjectName(QStringLiteral("panelNotice"));
    mNotice->setWordWrap(true);
    column->addWidget(mNotice);
    mDetails = new QPushButton(PropertyPanel::tr("자세히…"), page);
    mDetails->setObjectName(QStringLiteral("panelDetails"));
    mDetails->setToolTip(PropertyPanel::tr("개체의 속성 대화 상자를 엽니다"));
    column->addWidget(mDetails);
    mError = new QLabel(page);
    mError->setObjectName(QStringLiteral("panelError"));
    mError->setWordWrap(true);
    mError->setStyleSheet(QStringLiteral("color: #c00000"));
    column->addWidget(mError);
    column->addStretch(1);
    scroll->setWidget(page);
    setWidget(scroll);
    buildRows();

    connect(mDetails, &QPushButton::clicked, this, [this] {
        if (LabelObject *first = mEditor.selection().first())
            emit detailsRequested(first);
    });
    connect(&mEditor, &CellEditor::selectionChanged, this, [this] {
        mError->clear();
        refresh();
    });
    connect(&mEditor, &CellEditor::edited, this, &PropertyPanel::refresh);
    // The window deletes its editing before its docks: a box losing the focus while the
    // window goes must not reach the editor then.
    connect(&mEditor, &QObject::destroyed, this, [this] { mEditorGone = true; });
    refresh();
}

void PropertyPanel::bind(QAction *toggle, QWidget *workArea)
{
    mWorkArea = workArea;
    if (!toggle)
        return;
    connect(toggle, &QAction::triggered, this, [this, toggle] { setVisible(toggle->isChecked()); });
    connect(this, &PropertyPanel::closed, toggle, [toggle] { toggle->setChecked(false); });
}

void PropertyPanel::setMeasureUnit(RulerScale::TMeasureUnit unit)
{
    mUnit = unit;
    for (PanelField f : {PanelField::Left, PanelField::Top, PanelField::Width, PanelField::Height})
        static_cast<PanelNumberBox *>(mBoxes.at(f))->setStep(PanelUnits::step(unit),
                                                              PanelUnits::decimals(unit));
    // The unit stands beside each length's caption, as on the rulers' button.
    const QString suffix
        = unit == RulerScale::Millimetres ? QStringLiteral("mm") : PropertyPanel::tr("인치");
    for (PanelField f : {PanelField::Left, PanelField::Top, PanelField::Width, PanelField::Height}) {
        const QString caption = QStringLiteral("%1 (%2)").arg(PanelFields::info(f).caption, suffix);
        if (auto *label = qobject_cast<QLabel *>(mForm->labelForField(mBoxes.at(f))))
            label->setText(caption);
    }
    refresh();
}

QWidget *PropertyPanel::box(PanelField field) const
{
    return mBoxes.at(field);
}

QString PropertyPanel::errorText() const
{
    return mError->text();
}

QString PropertyPanel::noticeText() const
{
    return mNotice->text();
}

void PropertyPanel::buildRows()
{
    for (int i = 0; i < PanelFieldCount; ++i) {
        const PanelFieldInfo &info = PanelFields::info(PanelField(i));
        QWidget *box = makeBox(info);
        box->setObjectName(info.name);
        mBoxes[info.field] = box;
        mForm->addRow(info.caption, box);
        if (info.field == PanelField::Height) {
            mKeepProportions = new QCheckBox(PropertyPanel::tr("비율 고정"), this);
            mKeepProportions->setObjectName(QStringLiteral("panelKeepProportions"));
            mKeepProportions->setToolTip(
                PropertyPanel::tr("너비나 높이를 바꾸면 다른 쪽도 같은 비율로 바뀝니다"));
            mForm->addRow(QString(), mKeepProportions);
        }
    }
    // Tab walks the rows from top to bottom: the boxes were made before the window's tool bar
    // controls were put in place, so the window's own chain would leave the panel after X.
    QWidget *previous = nullptr;
    for (int i = 0; i < PanelFieldCount; ++i) {
        QWidget *box = mBoxes.at(PanelField(i));
        if (previous)
            setTabOrder(previous, box);
        previous = box;
        if (PanelField(i) == PanelField::Height) {
            setTabOrder(previous, mKeepProportions);
            previous = mKeepProportions;
        }
    }
    setMeasureUnit(mUnit);
}

QWidget *PropertyPanel::makeBox(const PanelFieldInfo &info)
{
    const PanelField field = info.field;
    switch (info.box) {
    case PanelBox::Length:
    case PanelBox::Integer: {
        auto *number = new PanelNumberBox(this);
        number->installEventFilter(this);
        connect(number, &QLineEdit::editingFinished, this, [this, number, field] {
            if (number->isModified())
                commit(field, number->text());
        });
        connect(number, &PanelNumberBox::stepped, this, [this, number, field](const QString &text) {
            commit(field, text, number->runKey());
        });
        return number;
    }
    case PanelBox::Line: {
        auto *line = new QLineEdit(this);
        line->installEventFilter(this);
        connect(line, &QLineEdit::editingFinished, this, [this, line, field] {
            if (line->isModified())
                commit(field, line->text());
        });
        return line;
    }
    case PanelBox::Lines: {
        auto *lines = new QPlainTextEdit(this);
        lines->setTabChangesFocus(true);
        lines->setMaximumHeight(80);
        lines->installEventFilter(this);
        return lines;
    }
    case PanelBox::Check: {
        auto *check = new QCheckBox(this);
        check->installEventFilter(this);
        connect(check, &QCheckBox::clicked, this, [this, check, field] {
            check->setTristate(false);
            commit(field, check->isChecked());
        });
        return check;
    }
    case PanelBox::Choice: {
        auto *choice = new QComboBox(this);
        narrow(choice);
        for (const PanelChoice &c : info.choices)
            choice->addItem(c.caption, c.value);
        choice->installEventFilter(this);
        connect(choice, &QComboBox::activated, this,
                [this, choice, field](int index) { commit(field, choice->itemData(index)); });
        return choice;
    }
    case PanelBox::Colour: {
        auto *colour = new PanelColourBox(this);
        colour->line()->installEventFilter(this);
        connect(colour, &PanelColourBox::committed, this,
                [this, field](const QString &text) { commit(field, text); });
        return colour;
    }
    case PanelBox::Shown: {
        // A plain label: a selectable one (a text control of its own) crashed in Qt's
        // destructor when the window closed.
        auto *shown = new QLabel(this);
        shown->setWordWrap(true);
        return shown;
    }
    case PanelBox::Pattern: {
        // The offered texts to choose, any other typed; the empty one reads "형식 없음".
        auto *pattern = new QComboBox(this);
        narrow(pattern);
        pattern->setEditable(true);
        pattern->setInsertPolicy(QComboBox::NoInsert);
        for (const QString &text : info.suggestions)
            pattern->addItem(text.isEmpty() ? PropertyPanel::tr("형식 없음") : text, text);
        pattern->installEventFilter(this);
        pattern->lineEdit()->installEventFilter(this);
        connect(pattern, &QComboBox::activated, this, [this, pattern, field](int index) {
            const QString text = pattern->itemData(index).toString();
            pattern->setEditText(text);
            commit(field, text);
        });
        connect(pattern->lineEdit(), &QLineEdit::editingFinished, this, [this, pattern, field] {
            if (pattern->lineEdit()->isModified())
                commit(field, pattern->currentText());
        });
        return pattern;
    }
    case PanelBox::Font:
    case PanelBox::Field: {
        QComboBox *names = info.box == PanelBox::Font ? new QFontComboBox(this) : new QComboBox(this);
        narrow(names);
        names->setEditable(true);
        names->setInsertPolicy(QComboBox::NoInsert);
        names->installEventFilter(this);
        names->lineEdit()->installEventFilter(this);
        connect(names, &QComboBox::activated, this,
                [this, names, field](int index) { commit(field, names->itemText(index)); });
        connect(names->lineEdit(), &QLineEdit::editingFinished, this, [this, names, field] {
            if (names->lineEdit()->isModified())
                commit(field, names->currentText());
        });
        return names;
    }
    }
    return new QWidget(this);
}

void PropertyPanel::refresh()
{
    if (mEditorGone)
        return;
    const std::vector<LabelObject *> objects = mEditor.selection().objects();
    const std::vector<PanelField> fields = PanelFields::fieldsOf(objects);
    PanelContext context;
    context.unit = mUnit;
    context.cell = mEditor.cell();
    mRefreshing = true;
    mTitle->setText(kindTitle(objects));
    for (const auto &[field, box] : mBoxes) {
        const bool shown = std::find(fields.begin(), fields.end(), field) != fields.end();
        mForm->setRowVisible(box, shown);
        if (shown)
            showValue(field, PropertyPanelModel::sharedValue(objects, field, context));
    }
    // The drawing order is one object's place; several objects have no one place to type.
    mBoxes.at(PanelField::Order)->setEnabled(objects.size() == 1);
    const bool geometry = !objects.empty();
    mForm->setRowVisible(mKeepProportions, geometry);
    mDetails->setVisible(objects.size() == 1 && hasObjectDialog(*objects.front()));
    mNotice->setText(PropertyPanelModel::notice(objects));
    mNotice->setVisible(!mNotice->text().isEmpty());
    mRefreshing = false;
}

void PropertyPanel::showValue(PanelField field, const std::optional<QVariant> &value)
{
    QWidget *box = mBoxes.at(field);
    PanelContext context;
    context.unit = mUnit;
    const QString text = value ? PropertyPanelModel::displayText(field, *value, context) : QString();
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        // A box being typed in keeps what the user typed.
        if (!(line->hasFocus() && line->isModified()))
            line->setText(text);
    } else if (auto *colour = qobject_cast<PanelColourBox *>(box)) {
        if (!(colour->line()->hasFocus() && colour->line()->isModified()))
            colour->setText(text);
    } else if (auto *lines = qobject_cast<QPlainTextEdit *>(box)) {
        if (!lines->hasFocus()) {
            lines->setPlainText(text);
            lines->document()->setModified(false);
        }
    } else if (auto *shown = qobject_cast<QLabel *>(box)) {
        shown->setText(text);
    } else if (auto *check = qobject_cast<QCheckBox *>(box)) {
        check->setTristate(!value);
        check->setCheckState(!value ? Qt::PartiallyChecked
                                    : value->toBool() ? Qt::Checked : Qt::Unchecked);
    } else if (auto *combo = qobject_cast<QComboBox *>(box)) {
        if (combo->isEditable()) {
            if (field == PanelField::FieldName && mFieldNames) {
                combo->clear();
                combo->addItems(mFieldNames());
            }
            if (!(combo->lineEdit()->hasFocus() && combo->lineEdit()->isModified()))
                combo->setEditText(text);
        } else {
            combo->setCurrentIndex(value ? combo->findData(*value) : -1);
        }
    }
}

void PropertyPanel::commit(PanelField field, const QVariant &input, quint64 runKey)
{
    if (mRefreshing || mEditorGone)
        return;
    PanelContext context;
    context.unit = mUnit;
    context.keepProportions = mKeepProportions->isChecked();
    const Status s = PropertyPanelModel::commit(mEditor, field, input, context, runKey);
    if (s.ok()) {
        // The box shows the value as stored (rounded to whole pixels), not as typed.
        if (QLineEdit *line = lineOf(mBoxes.at(field)))
            line->setModified(false);
        mError->clear();
        refresh();
        return;
    }
    // Refused: the reason under the boxes, the typed value left in its box to correct.
    mError->setText(s.error().message);
    QWidget *box = mBoxes.at(field);
    box->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->selectAll();
}

bool PropertyPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            // The shown values come back and the work area takes the keys again.
            if (auto *line = qobject_cast<QLineEdit *>(watched))
                line->setModified(false);
            mError->clear();
            refresh();
            if (mWorkArea)
                mWorkArea->setFocus();
            return true;
        }
        auto *lines = qobject_cast<QPlainTextEdit *>(watched);
        if (lines && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && key->modifiers().testFlag(Qt::ControlModifier)) {
            lines->document()->setModified(false);
            commit(PanelField::Text, lines->toPlainText());
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        auto *lines = qobject_cast<QPlainTextEdit *>(watched);
        if (lines && lines->document()->isModified()) {
            lines->document()->setModified(false);
            commit(PanelField::Text, lines->toPlainText());
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void PropertyPanel::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace quill
