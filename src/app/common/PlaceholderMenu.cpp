#include "PlaceholderMenu.h"

#include <QMenu>

namespace quill {

QString fieldPlaceholder(const QString &name)
{
    if (name.isEmpty() || name.contains(u'{') || name.contains(u'}'))
        return {};
    return u'{' + name + u'}';
}

QString noDataListTip()
{
    return QStringLiteral("연결된 데이터목록이 없습니다. 데이터목록 메뉴에서 먼저 목록을 여십시오.");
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
        if (text.isEmpty()) {
            entry->setEnabled(false);
            entry->setToolTip(QStringLiteral("이름에 중괄호가 있는 필드는 넣을 수 없습니다."));
            continue;
        }
        QObject::connect(entry, &QAction::triggered, menu, [insert, text] { insert(text); });
    }
    if (fields.isEmpty()) {
        QAction *none = menu->addAction(QStringLiteral("데이터목록 없음"));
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
    QMenu *fieldMenu = menu->addMenu(QStringLiteral("필드 넣기"));
    fieldMenu->setObjectName(QStringLiteral("FieldInsertMenu"));
    addFieldEntries(fieldMenu, fields, insert);
    if (fields.isEmpty()) {
        menu->setToolTipsVisible(true);
        fieldMenu->setEnabled(false);
        fieldMenu->menuAction()->setToolTip(noDataListTip());
        fieldMenu->menuAction()->setStatusTip(noDataListTip());
    }
    addExtraEntries(menu, extras, insert);
}

QList<PlaceholderMenuItem> textPlaceholderItems()
{
    return {{QStringLiteral("일련번호"), QStringLiteral("{serial}")},
            {QStringLiteral("오늘 날짜"), QStringLiteral("{date}")}};
}

QList<PlaceholderMenuItem> barcodePlaceholderItems()
{
    return {{QStringLiteral("일련번호"), QStringLiteral("{serial}")},
            {QStringLiteral("일련번호 (6자리)"), QStringLiteral("{serial:6}")},
            {QStringLiteral("오늘 날짜"), QStringLiteral("{date}")}};
}

} // namespace quill
