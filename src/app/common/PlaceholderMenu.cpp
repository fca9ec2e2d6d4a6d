/*
 * Builds the placeholder-insertion menus: an entry for each field of a bound data list, a
 * number-format submenu for each field, and the serial and date extras. fieldPlaceholder produces
 * the text each entry inserts. Each entry's triggered signal calls the caller's insert function
 * with that text, and the menu passed in is the connection's context. addPlaceholderEntries is the
 * usual entry point: it makes the "필드 넣기" submenu, fills it through addFieldEntries and then
 * appends the extras to the outer menu.
 */
#include "PlaceholderMenu.h"

#include "objects/NumberFormat.h"

#include <QCoreApplication>
#include <QMenu>

namespace quill {

QString fieldPlaceholder(const QString &name, const QString &numberFormat)
{
    // A placeholder cannot hold a brace, so such names get an empty text and their entries are
    // disabled or skipped by the callers.
    if (name.isEmpty() || name.contains(u'{') || name.contains(u'}'))
        return {};
    // For example, name Price with format #,##0 gives {Price:#,##0}.
    if (!numberFormat.isEmpty())
        return u'{' + name + u':' + numberFormat + u'}';
    // The name would end at its own colon: an empty format after it keeps it whole.
    return u'{' + name + (name.contains(u':') ? QStringLiteral(":}") : QStringLiteral("}"));
}

namespace {

// A submenu of menu that goes with its entry when the entry is deleted (menus made anew at
// every opening delete their entries).
QMenu *addOwnedMenu(QMenu *menu, const QString &title)
{
    QMenu *sub = menu->addMenu(title);
    QObject::connect(sub->menuAction(), &QObject::destroyed, sub, &QObject::deleteLater);
    return sub;
}

void addFormatEntries(QMenu *menu, const QStringList &fields,
                      const std::function<void(const QString &)> &insert)
{
    QMenu *formats
        = addOwnedMenu(menu, QCoreApplication::translate("PlaceholderMenu", "숫자 형식"));
    formats->setObjectName(QStringLiteral("FieldFormatMenu"));
    formats->menuAction()->setObjectName(QStringLiteral("FieldFormatMenuEntry"));
    for (const QString &name : fields) {
        // Brace names are skipped here rather than disabled, since there is nothing to insert for
        // them.
        if (fieldPlaceholder(name).isEmpty())
            continue;
        QMenu *field = addOwnedMenu(formats, name);
        for (const QString &format : offeredNumberFormats()) {
            const QString text = fieldPlaceholder(name, format);
            const std::optional<NumberFormat> parsed = parseNumberFormat(format);
            // Each entry previews the sample 3200 in its format beside the format text; a format
            // that parseNumberFormat rejects is shown as itself on both sides.
            const QString example = parsed ? formatNumber(QStringLiteral("3200"), *parsed) : format;
            QAction *entry = field->addAction(QStringLiteral("%1  (%2)").arg(example, format));
            // The object name joins field and format, so each entry can be found by name.
            entry->setObjectName(QStringLiteral("FieldFormat_") + name + u'_' + format);
            // insert and text are captured by value, so the entry keeps working after the caller's
            // function object is gone.
            QObject::connect(entry, &QAction::triggered, menu, [insert, text] { insert(text); });
        }
    }
}

} // namespace

QString noDataListTip()
{
    return QCoreApplication::translate("PlaceholderMenu",
        "연결된 데이터목록이 없습니다. 데이터목록 메뉴에서 먼저 목록을 여십시오.");
}

void addFieldEntries(QMenu *menu, const QStringList &fields,
                     const std::function<void(const QString &)> &insert)
{
    // Tool tips explain the disabled entries; menus show them only when asked.
    menu->setToolTipsVisible(true);
    for (const QString &name : fields) {
        const QString text = fieldPlaceholder(name);
        QAction *entry = menu->addAction(name);
        entry->setObjectName(QStringLiteral("FieldInsert_") + name);
        // A name that fieldPlaceholder refuses still gets a visible entry, disabled, with a tool
        // tip giving the reason.
        if (text.isEmpty()) {
            entry->setEnabled(false);
            entry->setToolTip(QCoreApplication::translate(
                "PlaceholderMenu", "이름에 중괄호가 있는 필드는 넣을 수 없습니다."));
            continue;
        }
        QObject::connect(entry, &QAction::triggered, menu, [insert, text] { insert(text); });
    }
    // The separator and format submenu appear only when there are fields; with none, the menu
    // holds just the disabled entry below.
    if (!fields.isEmpty()) {
        menu->addSeparator();
        addFormatEntries(menu, fields, insert);
    }
    if (fields.isEmpty()) {
        QAction *none
            = menu->addAction(QCoreApplication::translate("PlaceholderMenu", "데이터목록 없음"));
        none->setObjectName(QStringLiteral("FieldInsertNone"));
        none->setEnabled(false);
        none->setToolTip(noDataListTip());
        none->setStatusTip(noDataListTip());
    }
}

void addExtraEntries(QMenu *menu, const QList<PlaceholderMenuItem> &extras,
                     const std::function<void(const QString &)> &insert)
{
    for (const PlaceholderMenuItem &item : extras) {
        QAction *entry = menu->addAction(item.caption);
        entry->setObjectName(QStringLiteral("PlaceholderInsert_") + item.placeholder);
        const QString text = item.placeholder;
        QObject::connect(entry, &QAction::triggered, menu, [insert, text] { insert(text); });
    }
}

void addPlaceholderEntries(QMenu *menu, const QStringList &fields,
                           const QList<PlaceholderMenuItem> &extras,
                           const std::function<void(const QString &)> &insert)
{
    QMenu *fieldMenu = menu->addMenu(QCoreApplication::translate("PlaceholderMenu", "필드 넣기"));
    fieldMenu->setObjectName(QStringLiteral("FieldInsertMenu"));
    addFieldEntries(fieldMenu, fields, insert);
    if (fields.isEmpty()) {
        // The tool tip belongs to the submenu's entry in the outer menu, so the outer menu must
        // show tool tips too.
        menu->setToolTipsVisible(true);
        fieldMenu->setEnabled(false);
        fieldMenu->menuAction()->setToolTip(noDataListTip());
        fieldMenu->menuAction()->setStatusTip(noDataListTip());
    }
    // The extras go on the outer menu after the field submenu and stay enabled even without a data
    // list.
    addExtraEntries(menu, extras, insert);
}

QList<PlaceholderMenuItem> textPlaceholderItems()
{
    // Text boxes offer the same extras as barcodes.
    return barcodePlaceholderItems();
}

QList<PlaceholderMenuItem> barcodePlaceholderItems()
{
    return {
        {QCoreApplication::translate("PlaceholderMenu", "일련번호"), QStringLiteral("{serial}")},
        {QCoreApplication::translate("PlaceholderMenu", "일련번호 (6자리)"),
            QStringLiteral("{serial:6}")},
        {QCoreApplication::translate("PlaceholderMenu", "오늘 날짜"), QStringLiteral("{date}")}};
}

} // namespace quill
