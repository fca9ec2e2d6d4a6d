// The "필드 넣기" menu shared by in-place typing and the barcode dialogs: the bound data list's
// fields and the serial and date placeholders, each inserting its placeholder text.
#pragma once

#include "objects/NumberFormat.h" // offeredNumberFormats()

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace quill {

// What a menu offers besides the fields.
struct PlaceholderMenuItem {
    QString caption;
    QString placeholder;
};

// The placeholder text that inserts field name: {NAME}, {NAME:FORMAT} with a number format
// ("#,##0"); a name with a colon of its own ends in one more, {A:B:}. A name with a brace
// (which the placeholder language cannot hold) gives an empty text.
QString fieldPlaceholder(const QString &name, const QString &numberFormat = {});

// Adds an entry per field to menu and a submenu "숫자 형식" (FieldFormatMenu) with, per field,
// its placeholder in each offered number format; without fields (no data list bound) one
// disabled entry "데이터목록 없음" whose tool tip says so.
void addFieldEntries(QMenu *menu, const QStringList &fields,
                     const std::function<void(const QString &)> &insert);
// Adds each extra entry to menu.
void addExtraEntries(QMenu *menu, const QList<PlaceholderMenuItem> &extras,
                     const std::function<void(const QString &)> &insert);

// Adds to menu a submenu "필드 넣기" with fields (disabled with a tool tip when fields is
// empty: no data list is bound) and then extras; each entry calls insert with its
// placeholder text.
void addPlaceholderEntries(QMenu *menu, const QStringList &fields,
                           const QList<PlaceholderMenuItem> &extras,
                           const std::function<void(const QString &)> &insert);

// The extras of text boxes and of barcodes, the same: "일련번호" {serial}, "일련번호 (6자리)"
// {serial:6} and "오늘 날짜" {date}.
QList<PlaceholderMenuItem> textPlaceholderItems();
QList<PlaceholderMenuItem> barcodePlaceholderItems();

// The tool tip of the field menu when no list is bound.
QString noDataListTip();

} // namespace quill
