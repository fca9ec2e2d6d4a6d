/*
 * A searchable combo box of barcode kinds from one list. Its model has a bold, unselectable
 * heading row before each group, and one row per kind carrying its index under Qt::UserRole. A
 * separate completer over the names alone matches any part of a name. Typed text is resolved by
 * takeTypedText on Return, Enter or leaving the field, and kindEntered reports a keyboard
 * confirmation to the dialog.
 */
#include "BarcodeKindBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStringListModel>

namespace quill {

BarcodeKindBox::BarcodeKindBox(BarcodeKindListKind list, QWidget *parent)
    : QComboBox(parent), mList(list)
{
    setEditable(true);
    // Typed text never adds rows; it is only resolved to an existing kind.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    auto *model = new QStandardItemModel(this);
    QStringList names;
    std::optional<BarcodeKindGroup> group;
    for (const BarcodeKindEntry &entry : barcodeKindEntries(list)) {
        // A heading is added whenever the group differs from the previous entry's, so a group that
        // came back later in the list would get a second heading.
        if (entry.group != group) {
            group = entry.group;
            auto *heading = new QStandardItem(barcodeKindGroupCaption(entry.group));
            heading->setFlags(Qt::NoItemFlags);
            QFont bold = font();
            bold.setBold(true);
            heading->setFont(bold);
            model->appendRow(heading);
        }
        auto *item = new QStandardItem(entry.name);
        item->setData(entry.index, Qt::UserRole);
        model->appendRow(item);
        names << entry.name;
    }
    setModel(model);
    // The combo's own completion would only match the starts of names, headings included.
    auto *completer = new QCompleter(new QStringListModel(names, this), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(12);
    setCompleter(completer);
    // The completer's list holds no headings, so the row found for a chosen name is a kind row.
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this,
            [this](const QString &name) { setCurrentIndex(findText(name, Qt::MatchFixedString)); });
    connect(lineEdit(), &QLineEdit::returnPressed, this, &BarcodeKindBox::takeTypedText);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &BarcodeKindBox::takeTypedText);
}

// Heading rows carry no UserRole data, so -1 covers a heading, no selection, or an empty box.
int BarcodeKindBox::kind() const
{
    const QVariant data = currentData(Qt::UserRole);
    return data.isValid() ? data.toInt() : -1;
}

void BarcodeKindBox::setKind(int kind)
{
    // An unknown kind finds no row, and setCurrentIndex(-1) clears the selection.
    setCurrentIndex(findData(kind, Qt::UserRole));
}

void BarcodeKindBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With the popup open, Return goes to the popup to pick the highlighted row.
    if (!enter || view()->isVisible()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // The line's own handling would let the key go on to the dialog's default button.
    takeTypedText();
    event->accept();
    // TbarcodeFrm moves focus to the data box on this signal.
    emit kindEntered();
}

void BarcodeKindBox::takeTypedText()
{
    const QString typed = lineEdit()->text();
    // Text that already names the current kind changes nothing, so editingFinished after
    // returnPressed does no second search.
    if (currentIndex() >= 0 && typed == itemText(currentIndex()))
        return;
    // The exact name first, then the first kind whose name holds the text.
    int row = findText(typed, Qt::MatchFixedString);
    // Example: typing a heading's exact caption finds that heading row, which is not selectable,
    // so the search by contained text takes over.
    if (row < 0 || !(model()->flags(model()->index(row, 0)) & Qt::ItemIsSelectable)) {
        const QList<BarcodeKindEntry> found = findBarcodeKinds(mList, typed);
        row = found.isEmpty() ? -1 : findData(found.first().index, Qt::UserRole);
    }
    if (row >= 0)
        setCurrentIndex(row);
    // Nothing found, or the same kind again: show the chosen kind's name.
    lineEdit()->setText(currentIndex() >= 0 ? itemText(currentIndex()) : QString());
}

} // namespace quill
