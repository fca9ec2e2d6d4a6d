/*
 * Builds a submenu of the number formats the property panel suggests and inserts it into a field
 * label's pop-up menu. Each entry shows a sample number formatted that way, and choosing one
 * commits the format through PropertyPanelModel, as the panel itself would. Just before the pop-up
 * shows, the entry that matches the format shared by the whole selection is checked.
 */
#include "NumberFormatMenu.h"

#include "editing/CellEditor.h"
#include "editing/PropertyPanelModel.h"
#include "objects/NumberFormat.h"

#include <QActionGroup>
#include <QMenu>

namespace quill {

NumberFormatMenu::NumberFormatMenu(CellEditor &editor, QMenu *popup, QObject *parent)
    : QObject(parent), mEditor(editor)
{
    mMenu = new QMenu(tr("숫자 형식"), popup);
    mMenu->setObjectName(QStringLiteral("FieldLabelFormatMenu"));
    mGroup = new QActionGroup(mMenu);
    for (const QString &format : PanelFields::info(PanelField::NumberFormat).suggestions) {
        QString caption = tr("형식 없음");
        // A suggestion that does not parse keeps the "no format" caption. One that parses shows
        // the sample 3200 formatted that way, with the format itself in parentheses.
        if (const std::optional<NumberFormat> parsed = parseNumberFormat(format))
            caption = QStringLiteral("%1  (%2)").arg(formatNumber(QStringLiteral("3200"), *parsed),
                                                    format);
        QAction *entry = mMenu->addAction(caption);
        // The object name carries the format text, so each entry can be found by its format.
        entry->setObjectName(QStringLiteral("FieldLabelFormat_") + format);
        entry->setCheckable(true);
        entry->setData(format);
        mGroup->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, format] {
            // The offered formats all parse: the change cannot be refused.
            (void)PropertyPanelModel::commit(mEditor, PanelField::NumberFormat, format,
                                             PanelContext());
        });
    }
    const QList<QAction *> entries = popup->actions();
    // Inserting before the last entry puts the submenu and its separator above it. On an empty
    // pop-up, before is null and both are appended at the end.
    QAction *before = entries.isEmpty() ? nullptr : entries.last();
    popup->insertMenu(before, mMenu);
    popup->insertSeparator(before);
    // Re-read on every showing, since the selection may have changed since the last one.
    connect(popup, &QMenu::aboutToShow, this, &NumberFormatMenu::reflectSelection);
}

void NumberFormatMenu::reflectSelection()
{
    const std::optional<QVariant> shared = PropertyPanelModel::sharedValue(
        mEditor.selection().objects(), PanelField::NumberFormat, PanelContext());
    // When there is no shared value, because the selection is empty or its labels differ, no entry
    // is checked.
    for (QAction *entry : mGroup->actions())
        entry->setChecked(shared && entry->data().toString() == shared->toString());
}

} // namespace quill
