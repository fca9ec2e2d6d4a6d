/*
 * Runs the label-send window: the user builds an ordered list of send fields from the list's
 * fields, optionally gives one of them an honorific, and sends the chosen rows. The send list is
 * the only state that matters: every change (buttons, double click, drop) reads it through
 * sendFields(), passes it through a SendToLabels helper and writes it back whole with
 * setSendFields(), which also redraws the honorific. Each send-list item keeps the plain field
 * name in Qt::UserRole and shows the name plus honorific as its text. send() then hands the fields
 * to sendLabelRows() and, on success, stores the result and closes with accept.
 */
#include "MakeLabelFrm.h"

#include "SendProgress.h"

#include "datalists/MergeTableWriter.h"
#include "editing/SendToLabels.h"
#include "objects/ADDHonoForm.h"
#include "objects/BarcodeFormParts.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quill {

namespace {

// Dragged fields travel as their names, one a line, in the order of the list they come from.
const QString FieldNamesMime = u"application/x-quill-fieldnames"_s;

// The field an item stands for: a send field's item shows its honorific after the name.
QString fieldOf(const QListWidgetItem *item)
{
    // Only setSendFields() stores UserRole data, so items of the field list fall back to their
    // text. A send item shown as "이름 귀하" with data "이름" yields "이름".
    const QVariant field = item->data(Qt::UserRole);
    return field.isValid() ? field.toString() : item->text();
}

// A field list whose drags carry the selected field names and, when it takes drops, hands the
// names of a drop to dropped.
class FieldList : public QListWidget {
public:
    // Lists start drag-only with copy as the drop action; takeDrops() turns on dropping for the
    // one list that should receive fields.
    explicit FieldList(QWidget *parent) : QListWidget(parent)
    {
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setDefaultDropAction(Qt::CopyAction);
        setDragDropMode(QAbstractItemView::DragOnly);
    }

    // Left empty on the field list, so acceptFields() ignores every drop there.
    std::function<void(const QStringList &)> dropped;

    void takeDrops()
    {
        setDragDropMode(QAbstractItemView::DragDrop);
        setAcceptDrops(true);
    }

protected:
    QStringList mimeTypes() const override { return {FieldNamesMime}; }

    // The items arrive in selection order, not row order; sorting by row keeps the drag in list
    // order. Selecting row 3 and then row 1 gives the payload "row1\nrow3".
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override
    {
        QList<QListWidgetItem *> ordered = items;
        std::sort(ordered.begin(), ordered.end(),
            [this](QListWidgetItem *a, QListWidgetItem *b) { return row(a) < row(b); });
        QStringList names;
        for (QListWidgetItem *item : ordered)
            names.append(fieldOf(item));
        auto *data = new QMimeData;
        data->setData(FieldNamesMime, names.join(u'\n').toUtf8());
        return data;
    }

    void dragEnterEvent(QDragEnterEvent *event) override { acceptFields(event); }
    void dragMoveEvent(QDragMoveEvent *event) override { acceptFields(event); }

    void dropEvent(QDropEvent *event) override
    {
        if (!acceptFields(event))
            return;
        // With SkipEmptyParts an empty payload becomes an empty list rather than one empty name.
        const QString text = QString::fromUtf8(event->mimeData()->data(FieldNamesMime));
        if (dropped)
            dropped(text.split(u'\n', Qt::SkipEmptyParts));
    }

private:
    // Only field names are taken, and they are copied: the list dragged from keeps them.
    bool acceptFields(QDropEvent *event)
    {
        if (!dropped || !event->mimeData()->hasFormat(FieldNamesMime)) {
            event->ignore();
            return false;
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return true;
    }
};

// Walks rows top to bottom, so the names come out in list order whatever order they were clicked
// in.
QStringList selectedNames(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            names.append(fieldOf(list->item(i)));
    }
    return names;
}

QPushButton *labelFormButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // With autoDefault off, Enter does not press whichever of these buttons has focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TMakeLabelFrm::TMakeLabelFrm(const CaptionFile &captions, const ManagerSelection &selection,
    const QString &mergeTablePath, QWidget *parent)
    : QDialog(parent), mCaptions(captions), mSelection(selection), mMergeTablePath(mergeTablePath),
      mExec([](QDialog &dialog) { return dialog.exec() == QDialog::Accepted; })
{
    // Each caption is looked up under its key in the caption file, with the given text as
    // fallback.
    const FormCaptions text(captions, u"MakeLabelFrm"_s);
    setObjectName(u"MakeLabelFrm"_s);
    mCaption = text("FormCaption", tr("라벨보내기"));
    setWindowTitle(mCaption);

    auto *content = new QWidget(this);
    auto *fields = new FieldList(content);
    fields->setObjectName(u"Lsb_Fields"_s);
    auto *sendFields = new FieldList(content);
    sendFields->setObjectName(u"Lsb_SendFields"_s);
    // The send list takes drops from both lists, including itself; every drop goes through
    // addFields().
    sendFields->takeDrops();
    sendFields->dropped = [this](const QStringList &names) { addFields(names); };
    mFields = fields;
    mSendFields = sendFields;
    // With no source table the field list stays empty.
    if (mSelection.source) {
        for (const DataField &field : mSelection.source->fields)
            mFields->addItem(field.name);
    }

    QPushButton *add = labelFormButton(u"Btn_Add"_s, text("Btn_Add", u"->"_s), content);
    QPushButton *remove = labelFormButton(u"Btn_Remove"_s, text("Btn_Remove", u"<-"_s), content);
    QPushButton *all = labelFormButton(u"Btn_All"_s, text("Btn_All", tr("모두")), content);
    QPushButton *hono = labelFormButton(u"Btn_Hono"_s, text("Btn_Hono", tr("존칭추가")), content);
    QPushButton *sendButton = labelFormButton(u"Btn_Send"_s, text("Btn_Send", tr("보내기")), content);
    QPushButton *cancel = labelFormButton(u"Btn_Cancel"_s, text("Btn_Cancel", tr("취소")), content);

    auto *moves = new QVBoxLayout;
    moves->addStretch(1);
    for (QPushButton *b : {add, remove, all})
        moves->addWidget(b);
    moves->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(hono);
    bottom->addStretch(1);
    bottom->addWidget(sendButton);
    bottom->addWidget(cancel);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(text("Lbl_Fields", tr("필드명")), content), 0, 0);
    grid->addWidget(new QLabel(text("Lbl_SendFields", tr("보낼필드명")), content), 0, 2);
    grid->addWidget(mFields, 1, 0);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(mSendFields, 1, 2);
    grid->addLayout(bottom, 2, 0, 1, 3);

    auto *main = new QVBoxLayout(this);
    main->addWidget(content);
    mProgress = std::make_unique<SendProgress>(*this, *content);
    resize(420, 320);

    connect(add, &QPushButton::clicked, this, [this] { addFields(selectedNames(mFields)); });
    connect(mFields, &QListWidget::itemDoubleClicked, this,
        [this] { addFields(selectedNames(mFields)); });
    connect(remove, &QPushButton::clicked, this, &TMakeLabelFrm::removeSelected);
    // Replaces the send list with every field in field-list order. mHonorific is untouched, so its
    // field shows the honorific again if it is among them.
    connect(all, &QPushButton::clicked, this, [this] {
        QStringList names;
        for (int i = 0; i < mFields->count(); ++i)
            names.append(mFields->item(i)->text());
        setSendFields(names);
    });
    connect(hono, &QPushButton::clicked, this, &TMakeLabelFrm::addHonorific);
    connect(sendButton, &QPushButton::clicked, this, &TMakeLabelFrm::send);
    connect(cancel, &QPushButton::clicked, this, &TMakeLabelFrm::reject);
}

TMakeLabelFrm::~TMakeLabelFrm() = default;

// Reads UserRole data, so the honorific suffix is never part of a returned name.
QStringList TMakeLabelFrm::sendFields() const
{
    QStringList names;
    for (int i = 0; i < mSendFields->count(); ++i)
        names.append(fieldOf(mSendFields->item(i)));
    return names;
}

void TMakeLabelFrm::addFields(const QStringList &fields)
{
    setSendFields(SendToLabels::withFieldsAdded(sendFields(), fields));
}

void TMakeLabelFrm::setSendFields(const QStringList &fields)
{
    // Always rebuilds from scratch, so item text and tooltip never go stale.
    mSendFields->clear();
    // The field that gets the honorific shows it, as its labels will: "이름 귀하".
    for (const QString &field : fields) {
        auto *item = new QListWidgetItem(mSendFields);
        item->setData(Qt::UserRole, field);
        // The honorific text is appended as it is, any leading space included: fieldName "이름" with
        // text " 귀하" shows "이름 귀하", and the tooltip uses the trimmed "귀하".
        const bool honoured = !mHonorific.text.isEmpty() && field == mHonorific.fieldName;
        item->setText(honoured ? field + mHonorific.text : field);
        if (honoured)
            item->setToolTip(tr("%1 필드의 값 뒤에 존칭 \"%2\"이(가) 붙습니다.")
                                 .arg(field, mHonorific.text.trimmed()));
    }
}

void TMakeLabelFrm::removeSelected()
{
    // selectedNames() of the send list returns plain names through fieldOf(), so a field matches
    // even while it shows its honorific.
    setSendFields(SendToLabels::withFieldsRemoved(sendFields(), selectedNames(mSendFields)));
}

void TMakeLabelFrm::addHonorific()
{
    const QStringList fields = sendFields();
    if (fields.isEmpty()) {
        inform(SendToLabels::noSendFieldsForHonorificMessage());
        return;
    }
    // mExec runs the dialog, so setExecDialog() can replace exec(). Cancelling keeps the previous
    // honorific.
    TADDHonoForm form(mCaptions, fields, this, mHonorific);
    if (!mExec(form))
        return;
    mHonorific = form.honorific();
    // Redraws the same fields so the new honorific shows on its field.
    setSendFields(fields);
}

void TMakeLabelFrm::send()
{
    const QStringList fields = sendFields();
    if (fields.isEmpty()) {
        inform(SendToLabels::noSendFieldsMessage());
        return;
    }
    // A static empty table stands in when there is no source, so the reference stays valid.
    static const DataTable noList;
    const DataTable &source = mSelection.source ? *mSelection.source : noList;
    // No progress is started when choosesWholeList() holds for the rows; otherwise it counts the
    // selected rows.
    const MergeProgress progress = choosesWholeList(source, mSelection.rows)
        ? MergeProgress()
        : mProgress->start(int(mSelection.rows.size()));
    const MergeSend sent = sendLabelRows(source, mSelection.rows, mSelection.list, fields,
        mSelection.providerSource, mMergeTablePath, progress);
    if (!sent.ok()) {
        // On failure the progress is ended and the window stays open for another try.
        mProgress->finish();
        QMessageBox::warning(this, mCaption, sent.message);
        return;
    }
    mResult = LabelSendResult {sent.list, fields, mHonorific};
    accept();
}

void TMakeLabelFrm::inform(const QString &text)
{
    // The window caption is the message box title.
    QMessageBox::information(this, mCaption, text);
}

} // namespace quill
