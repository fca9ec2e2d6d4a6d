/*
 * A dialog that sends one field of the selected rows as barcodes. The kind radios drive
 * kindChanged(), which refills the code-type list and shows the EAN14 group only for the logistics
 * kind. The field radios sit in a scrolled panel, and each radio's button-group id is its field's
 * index in the source table. send() reads the checked field, builds an EAN14 expansion when needed
 * and calls sendBarcodeRows with a progress display. On success it keeps a BarcodeSendResult and
 * accepts.
 */
#include "MakeBarcodeFrm.h"

#include "SendProgress.h"

#include "datalists/MergeTableWriter.h"
#include "objects/BarcodeFormParts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;

namespace quill {

using SendToLabels::BarcodeChoice;

namespace {

// Buttons are not auto-default, so focus alone never makes one the Enter button.
QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// A field name as a button caption: '&' would otherwise mark a shortcut and vanish.
QString buttonText(QString name)
{
    return name.replace(u'&', u"&&"_s);
}

// A static empty table stands in when the selection has no source, so callers can always take a
// reference and loop over no fields.
const DataTable &sourceOf(const ManagerSelection &selection)
{
    static const DataTable noList;
    return selection.source ? *selection.source : noList;
}

} // namespace

TMakeBarcodeFrm::TMakeBarcodeFrm(const CaptionFile &captions, const ManagerSelection &selection,
    int kind, const QString &mergeTablePath, QWidget *parent)
    : QDialog(parent), mSelection(selection), mMergeTablePath(mergeTablePath)
{
    const FormCaptions text(captions, u"MakeBarcodeFrm"_s);
    setObjectName(u"MakeBarcodeFrm"_s);
    mCaption = text("FormCaption", tr("바코드 만들기"));
    setWindowTitle(mCaption);

    auto *content = new QWidget(this);
    QWidget *kinds = buildKinds(kind, content);
    for (const auto &kindRadio : std::as_const(mKinds)) {
        QRadioButton *radio = kindRadio.second;
        // Each kind radio's caption is looked up in the caption file by its object name, with its
        // own text as the fallback.
        radio->setText(text(radio->objectName().toLatin1().constData(), radio->text()));
    }

    auto *codeGroup = new QGroupBox(text("Grp_CodeType", tr("바코드 종류")), content);
    codeGroup->setObjectName(u"Grp_CodeType"_s);
    mCodeTypes = new QListWidget(codeGroup);
    mCodeTypes->setObjectName(u"Lsb_CodeType"_s);
    mCodeTypes->setSelectionMode(QAbstractItemView::SingleSelection);
    (new QVBoxLayout(codeGroup))->addWidget(mCodeTypes);

    // Must run before the next line and before kindChanged, which both use mEan14.
    buildEan14(content);
    mEan14->setTitle(text("Grp_EAN14", mEan14->title()));
    QWidget *fieldPanel = buildFieldPanel(content);

    QPushButton *sendButton = button(u"Btn_Send"_s, text("Btn_Send", tr("보내기")), content);
    QPushButton *cancel = button(u"Btn_Cancel"_s, text("Btn_Cancel", tr("취소")), content);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sendButton);
    buttons->addWidget(cancel);

    auto *right = new QVBoxLayout;
    right->addWidget(mEan14);
    right->addWidget(fieldPanel, 1);
    auto *middle = new QHBoxLayout;
    middle->addWidget(codeGroup, 1);
    middle->addLayout(right, 1);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(kinds);
    column->addLayout(middle, 1);
    column->addLayout(buttons);

    auto *main = new QVBoxLayout(this);
    main->addWidget(content);
    // Made after the layout, since it is given the dialog and its content widget.
    mProgress = std::make_unique<SendProgress>(*this, *content);
    resize(480, 360);

    for (const auto &kindRadio : std::as_const(mKinds)) {
        // Reacts only to the radio being checked, so a kind switch runs kindChanged once and not
        // again for the radio that was unchecked.
        connect(kindRadio.second, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                kindChanged();
        });
    }
    connect(sendButton, &QPushButton::clicked, this, &TMakeBarcodeFrm::send);
    connect(cancel, &QPushButton::clicked, this, &TMakeBarcodeFrm::reject);
    // Fills the code types for the kind checked at start; this needs mCodeTypes and mEan14 to
    // exist already.
    kindChanged();
}

TMakeBarcodeFrm::~TMakeBarcodeFrm() = default;

QWidget *TMakeBarcodeFrm::buildKinds(int kind, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QList<std::tuple<BarcodeChoice, QString, QString>> all {
        {BarcodeChoice::Linear, u"Rb_Linear"_s, tr("1차원 바코드")},
        {BarcodeChoice::TwoDimensional, u"Rb_2D"_s, tr("2차원 바코드")},
        {BarcodeChoice::Postal, u"Rb_Postal"_s, tr("우편번호 바코드")},
        {BarcodeChoice::Logistics, u"Rb_Logistics"_s, tr("물류(EAN14) 바코드")},
    };
    // The kinds offered depend on kind; the others are built but hidden.
    const QList<BarcodeChoice> visible = SendToLabels::visibleChoices(kind);
    auto *group = new QButtonGroup(row);
    for (const auto &[kindChoice, name, caption] : all) {
        auto *radio = new QRadioButton(caption, row);
        radio->setObjectName(name);
        radio->setVisible(visible.contains(kindChoice));
        // The first visible kind starts checked. If none is visible, nothing is checked and
        // choice() falls back to Linear.
        radio->setChecked(!visible.isEmpty() && visible.first() == kindChoice);
        group->addButton(radio);
        layout->addWidget(radio);
        mKinds.append({kindChoice, radio});
    }
    layout->addStretch(1);
    return row;
}

QWidget *TMakeBarcodeFrm::buildEan14(QWidget *parent)
{
    mEan14 = new QGroupBox(tr("EAN14 설정"), parent);
    mEan14->setObjectName(u"Grp_EAN14"_s);
    mIndicator = new QSpinBox(mEan14);
    mIndicator->setObjectName(u"Spe_Indicator"_s);
    // The indicator is a single digit, 0 to 9.
    mIndicator->setRange(0, 9);
    mIndicator->setValue(0);
    mQuantityField = new QComboBox(mEan14);
    mQuantityField->setObjectName(u"Cbo_QtyField"_s);
    for (const DataField &field : sourceOf(mSelection).fields)
        mQuantityField->addItem(field.name);
    // Starts on the first field, or on no item (-1) when the source has no fields.
    mQuantityField->setCurrentIndex(mQuantityField->count() > 0 ? 0 : -1);
    auto *form = new QFormLayout(mEan14);
    form->addRow(tr("물류식별코드 : "), mIndicator);
    form->addRow(tr("수량필드 : "), mQuantityField);
    return mEan14;
}

QWidget *TMakeBarcodeFrm::buildFieldPanel(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(u"FieldPanel"_s);
    auto *panel = new QWidget(scroll);
    // Ids are field indexes, so checkedId() in send() names the field directly.
    mFieldRadios = new QButtonGroup(this);
    QSize extent(0, 0);
    const QList<DataField> &fields = sourceOf(mSelection).fields;
    for (int i = 0; i < fields.size(); ++i) {
        auto *radio = new QRadioButton(buttonText(fields.at(i).name), panel);
        radio->setObjectName(u"Rb_Field%1"_s.arg(i));
        // Each row is at least as tall as a line of the radio's font.
        const int height = qMax(radio->fontMetrics().height(), radio->sizeHint().height());
        const QRect box = SendToLabels::fieldRadioRect(
            i, radio->fontMetrics().horizontalAdvance(fields.at(i).name), height);
        radio->setGeometry(box);
        mFieldRadios->addButton(radio, i);
        // The panel grows to cover every radio's box plus 15 pixels to the right and 5 below.
        // Example: a box with right 200 and bottom 40 makes the panel at least 215 by 45.
        extent = extent.expandedTo(QSize(box.right() + 15, box.bottom() + 5));
    }
    panel->resize(extent);
    scroll->setWidget(panel);
    return scroll;
}

BarcodeChoice TMakeBarcodeFrm::choice() const
{
    for (const auto &[kindChoice, radio] : mKinds) {
        if (radio->isChecked())
            return kindChoice;
    }
    // No kind is checked when no kind was visible.
    return BarcodeChoice::Linear;
}

void TMakeBarcodeFrm::kindChanged()
{
    const BarcodeChoice current = choice();
    mCodeTypes->clear();
    mCodeTypes->addItems(SendToLabels::codeTypeNames(current));
    mCodeTypes->setCurrentRow(SendToLabels::defaultCodeType(current));
    // The list still shows the default type when choosing is switched off for this kind.
    mCodeTypes->setEnabled(SendToLabels::codeTypeChoosable(current));
    mEan14->setVisible(current == BarcodeChoice::Logistics);
}

void TMakeBarcodeFrm::send()
{
    const int fieldIndex = mFieldRadios->checkedId();
    // checkedId() is -1 when no field radio is checked, which also covers a source without fields.
    if (fieldIndex < 0) {
        QMessageBox::information(this, mCaption, SendToLabels::noBarcodeFieldMessage());
        return;
    }
    const DataTable &source = sourceOf(mSelection);
    const QString field = source.fields.at(fieldIndex).name;
    const BarcodeChoice current = choice();
    std::optional<Ean14Expansion> expansion;
    if (current == BarcodeChoice::Logistics)
        expansion = Ean14Expansion {mIndicator->value(), mQuantityField->currentText()};
    // Checked only without an EAN14 expansion; a whole-list send gets a default MergeProgress
    // instead of starting the progress display.
    const bool wholeList = !expansion && choosesWholeList(source, mSelection.rows);
    const MergeProgress progress
        = wholeList ? MergeProgress() : mProgress->start(int(mSelection.rows.size()));
    const MergeSend sent = sendBarcodeRows(
        source, mSelection.rows, mSelection.list, field, expansion, mMergeTablePath, progress);
    if (!sent.ok()) {
        // The progress display is closed before the warning appears.
        mProgress->finish();
        QMessageBox::warning(this, mCaption, sent.message);
        // Rows that do not make barcodes end the send; a file that cannot be written may be
        // tried again elsewhere, so the window stays.
        if (sent.outcome == MergeSend::Outcome::BuildFailed)
            reject();
        return;
    }
    // Keeps the list returned by the send, the kind's dimension text, the chosen code-type row and
    // the field name.
    mResult = BarcodeSendResult {
        sent.list, SendToLabels::dimensionText(current), mCodeTypes->currentRow(), field};
    accept();
}

} // namespace quill
