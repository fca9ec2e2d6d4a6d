// The record entry window's rules, kept apart from its widgets.
#include "RecordEntry.h"

#include "DataSet.h"
#include "CaptionFile.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace quill {
namespace {

// why holds %1 for the field's name (and %2 for a limit).
Error refused(const QString &field, const QString &why, const QString &limit = {})
{
    // When no limit is given only %1 is filled. Otherwise %1 takes the field's name and %2 the
    // limit. The name also goes to the Error as its second argument.
    return Error(limit.isEmpty() ? why.arg(field) : why.arg(field, limit), field);
}

// An empty text becomes a null QVariant. Other text is checked against a character limit and is
// never shortened. The limit is the field's size, or UnsizedTextLength when the size is 0 or less.
// The fixed editors lower it to their own length: a field of size 100 given the Address1 editor
// allows 50, so 51 characters are refused with a message naming 50.
Result<QVariant> textValue(const DataField &field, EntryEditor editor, const QString &text)
{
    if (text.isEmpty())
        return QVariant(); // the list's empty cell
    int limit = field.size > 0 ? field.size : UnsizedTextLength;
    if (editor == EntryEditor::PostalCode)
        limit = qMin(limit, PostalCodeLength);
    else if (editor == EntryEditor::Address1 || editor == EntryEditor::Address2)
        limit = qMin(limit, AddressLength);
    // QString::size counts UTF-16 code units, so a character outside the basic plane uses two of
    // the limit.
    if (text.size() > limit) {
        return refused(field.name, QCoreApplication::translate("DataLists", "\"%1\" 필드에는 %2자까지 입력할 수 있습니다."),
            QString::number(limit));
    }
    return QVariant(text);
}

// Text is trimmed and parsed in the C locale. Any other variant is converted directly. A null
// value or blank text becomes the empty cell before any check.
Result<QVariant> numberValue(const DataField &field, bool integer, const QVariant &typed)
{
    const bool typedText = typed.typeId() == QMetaType::QString;
    const QString text = typedText ? typed.toString().trimmed() : QString();
    if (typed.isNull() || (typedText && text.isEmpty()))
        return QVariant();
    bool ok = false;
    const QLocale c = QLocale::c();
    if (integer) {
        const qlonglong n = typedText ? c.toLongLong(text, &ok) : typed.toLongLong(&ok);
        // A text that fails as an integer but parses as a double without a '.' gets the range
        // message. For example, twenty nines in a row exceeds qlonglong and so fails toLongLong,
        // yet it parses as a double. "1.5" falls through to the must-be-an-integer message.
        if (!ok && typedText) {
            // Digits beyond the range are a number all the same: say it is too large.
            bool isNumber = false;
            c.toDouble(text, &isNumber);
            if (isNumber && !text.contains(u'.'))
                return refused(field.name, QCoreApplication::translate("DataLists", "\"%1\" 필드의 값이 입력할 수 있는 범위를 벗어났습니다."));
        }
        if (!ok)
            return refused(field.name, QCoreApplication::translate("DataLists", "\"%1\" 필드에는 정수를 입력해야 합니다."));
        // The value has parsed as qlonglong but must also fit the box: "3000000000" parses, yet it
        // is above 2147483647 and is refused.
        if (n < EntryIntegerMin || n > EntryIntegerMax)
            return refused(field.name, QCoreApplication::translate("DataLists", "\"%1\" 필드의 값이 입력할 수 있는 범위를 벗어났습니다."));
        return QVariant(n);
    }
    const double d = typedText ? c.toDouble(text, &ok) : typed.toDouble(&ok);
    // NaN and infinity count as not a number. The range check below refuses only magnitudes
    // strictly above 1e15, so exactly 1e15 is accepted.
    if (!ok || !std::isfinite(d))
        return refused(field.name, QCoreApplication::translate("DataLists", "\"%1\" 필드에는 숫자를 입력해야 합니다."));
    if (std::fabs(d) > EntryFloatLimit)
        return refused(field.name, QCoreApplication::translate("DataLists", "\"%1\" 필드의 값이 입력할 수 있는 범위를 벗어났습니다."));
    return QVariant(d);
}

} // namespace

AddressFields AddressFields::fromCaptions(const CaptionFile &captions)
{
    AddressFields names;
    // korean is true only when [Option] Language reads "kor" in any letter case, e.g. "KOR".
    names.korean = captions.read(QStringLiteral("Option"), QStringLiteral("Language"))
                       .compare(QStringLiteral("kor"), Qt::CaseInsensitive)
                   == 0;
    // A missing key must not name a field: the reader's "0" would match a field called 0.
    auto name = [&](const char *key) {
        const QString k = QString::fromLatin1(key);
        return captions.contains(QStringLiteral("CreateDB"), k)
                   ? captions.read(QStringLiteral("CreateDB"), k)
                   : QString();
    };
    names.postalCode = name("PostBox");
    names.address1 = name("AddressBox");
    names.address2 = name("AddressBox1");
    return names;
}

// Address names are compared only for Korean captions and a non-empty field name. An unset address
// name is an empty QString, which an unnamed field would otherwise match. Any other field gets its
// editor from its type, and types other than text, integer and float get None.
EntryEditor entryEditor(const DataField &field, const AddressFields &addresses)
{
    if (addresses.korean && !field.name.isEmpty()) {
        if (field.name == addresses.postalCode)
            return EntryEditor::PostalCode;
        if (field.name == addresses.address1)
            return EntryEditor::Address1;
        if (field.name == addresses.address2)
            return EntryEditor::Address2;
    }
    switch (field.type) {
    case FieldType::Text:
        return EntryEditor::Text;
    case FieldType::Integer:
        return EntryEditor::Integer;
    case FieldType::Float:
        return EntryEditor::Float;
    default:
        return EntryEditor::None;
    }
}

QList<EntryField> entryFields(const QList<DataField> &fields, const AddressFields &addresses, bool fixedWidths)
{
    QList<EntryField> out;
    for (int i = 0; i < fields.size(); ++i) {
        const DataField &f = fields.at(i);
        // The field's index in the list is kept so that an EntryInput can point back at it.
        // maxLength starts at 0 and stays 0 for the number boxes and None.
        EntryField e{i, f.name, entryEditor(f, addresses), 0};
        switch (e.editor) {
        case EntryEditor::Text:
            // A text list's or workbook's "size" is only its widest value so far: no limit.
            e.maxLength = !fixedWidths ? FreeTextLength : f.size > 0 ? f.size : UnsizedTextLength;
            break;
        case EntryEditor::PostalCode:
            e.maxLength = PostalCodeLength;
            break;
        case EntryEditor::Address1:
        case EntryEditor::Address2:
            e.maxLength = AddressLength;
            break;
        default:
            break;
        }
        out.append(e);
    }
    return out;
}

bool isFixedEditor(EntryEditor editor)
{
    return editor == EntryEditor::PostalCode || editor == EntryEditor::Address1
           || editor == EntryEditor::Address2;
}

bool isGeneratedEditor(EntryEditor editor)
{
    return editor == EntryEditor::Text || editor == EntryEditor::Integer || editor == EntryEditor::Float;
}

EntryLayout entryLayout(const QList<QSize> &labelSizes, const QList<QSize> &editorSizes,
    int personalGroupBottom)
{
    EntryLayout layout;
    // -1 (no personal group) gives 15; a personal group ending at 120 gives 135.
    layout.groupTop = personalGroupBottom >= 0 ? personalGroupBottom + 15 : 15;
    int widest = 0;
    for (const QSize &size : labelSizes)
        widest = qMax(widest, size.width());
    // Traced: labels 40x15 and 60x15 with editors 100x20 give widest 60, so every editor starts at
    // left 95.
    const int editorLeft = widest + 35;
    int bottom = 0;
    for (int i = 0; i < labelSizes.size(); ++i) {
        const int top = 30 + 25 * i;
        EntryRow row;
        row.label = QRect(QPoint(20, top), labelSizes.at(i));
        // A row without an editor size gets QSize's default size.
        row.editor = QRect(QPoint(editorLeft, top - 5), editorSizes.value(i));
        // QRect::bottom() is top + height - 1, hence the +1. Traced: row 0's label bottom is 30+15
        // = 45 and its editor bottom 25+20 = 45. Row 1 at top 55 gives 70 for both, so groupHeight
        // is 75.
        bottom = std::max({bottom, row.label.bottom() + 1, row.editor.bottom() + 1});
        layout.rows.append(row);
    }
    layout.groupHeight = labelSizes.isEmpty() ? 30 : bottom + 5;
    return layout;
}

int textEditorWidth(int maxLength)
{
    // Traced: a field of size 7 gives 70 pixels, 0 gives 10, and 50 gives 500, which is held to
    // 400.
    return qBound(10, 10 * maxLength, MaxTextEditorWidth);
}

int entryWindowHeight(int contents, int buttonPanel, int statusBar, int screenHeight)
{
    // Traced: contents 300, panel 40 and status bar 20 give 410; on a 400-pixel screen the result
    // is 300.
    return qMin(contents + buttonPanel + statusBar + 50, screenHeight - 100);
}

Result<QVariant> entryValue(const DataField &field, EntryEditor editor, const QVariant &typed)
{
    switch (editor) {
    case EntryEditor::Integer:
        return numberValue(field, true, typed);
    case EntryEditor::Float:
        return numberValue(field, false, typed);
    case EntryEditor::None:
        return refused(field.name, QCoreApplication::translate("DataLists", "\"%1\" 필드는 입력할 수 없습니다."));
    default:
        // Text and the three fixed editors end here. A null value is passed on as an empty text,
        // and so stays an empty cell.
        return textValue(field, editor, typed.isNull() ? QString() : typed.toString());
    }
}

Status storeEntry(DataSet &list, const QList<EntryInput> &inputs, bool append)
{
    if (!list.isOpen())
        return Error(QCoreApplication::translate("DataLists", "열린 데이터 목록이 없습니다."));
    // Editing needs a current record, so an empty list or a record number below 1 is refused
    // before anything is changed.
    if (!append && (list.recordCount() == 0 || list.recNo() < 1))
        return Error(QCoreApplication::translate("DataLists", "수정할 자료가 없습니다."));
    QList<QPair<QString, QVariant>> values;
    for (const EntryInput &input : inputs) {
        // An input whose field index is outside the list is skipped without an error.
        if (input.field < 0 || input.field >= list.fieldCount())
            continue;
        const DataField field = list.field(input.field);
        Result<QVariant> value = entryValue(field, input.editor, input.value);
        if (!value)
            return value.error();
        values.append({field.name, value.value()});
    }
    // The dataset is put into append or edit state only after every value has passed entryValue,
    // so a refused value leaves it untouched.
    if (append)
        list.append();
    else
        list.edit();
    for (const auto &[name, value] : values) {
        const Status set = list.setValue(name, value);
        if (!set) {
            // cancel drops the appended or edited record before the failing status is returned.
            list.cancel();
            return set;
        }
    }
    return list.post();
}

QString entryText(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // The C locale's shortest form that reads back as the same double, so 2.50 shows as "2.5"
        // and 0.1 as "0.1".
        return QLocale::c().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

} // namespace quill
