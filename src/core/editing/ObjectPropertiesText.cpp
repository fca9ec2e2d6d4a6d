// The properties of the kinds that show letters: the text box's text and frame, the font rows
// of text boxes, field labels and serial numbers, the field label's field and honorific.
#include "ObjectProperties.h"

#include "FormatCommands.h"
#include "PanelChecks.h"
#include "PanelValues.h"
#include "TypedText.h"
#include "document/LabelObject.h"
#include "objects/NumberFormat.h"
#include "objects/SerialNumberSettings.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quill {

namespace {

using F = PanelField;
using B = PanelBox;

// A text box's own rows: its lines and whether it draws its frame and background.
QVariant readBox(const LabelObject &object, PanelField field, const PanelContext &)
{
    // Text reads the box's lines joined by newlines; Frame reads as on when the box is not
    // transparent. Other kinds give an empty QVariant.
    const auto *box = dynamic_cast<const TZR_TextEdit *>(&object);
    if (!box)
        return {};
    return field == F::Text ? QVariant(box->wwfMemo().join(QLatin1Char('\n')))
                            : QVariant(!box->transparent());
}

// Writes the text or frame row to each selected text box and skips all other objects.
void writeBox(const Objects &objects, PanelField field, const QVariant &value, const PanelContext &)
{
    for (LabelObject *o : objects) {
        auto *box = dynamic_cast<TZR_TextEdit *>(o);
        if (!box)
            continue;
        if (field == F::Frame) {
            // Frame on means not transparent, the inverse of the stored flag.
            box->setTransparent(!value.toBool());
            continue;
        }
        // The typed text is split at newlines and wrapped again to the box's current width before
        // writeTypedText stores it with the box's own bounds and alignment.
        const QStringList typed = value.toString().split(QLatin1Char('\n'));
        // The placeholder and wrapping settings stay as they are.
        writeTypedText(*box,
            {typed, box->wrappedLines(typed, box->bounds().width()), box->bounds(),
                box->alignMent(), std::nullopt, std::nullopt, true});
    }
}

// The font rows read what the format bar shows.
QVariant readFormat(const LabelObject &object, PanelField field, const PanelContext &)
{
    // Word art takes a font family only; the format bar's state has none for it.
    if (field == F::FontName && object.canFontName())
        return object.value(QStringLiteral("Font.Name")).toString();
    // Objects that hold no text give nothing for every other font row, and for FontName too when
    // they cannot take a font name.
    if (!object.canText())
        return {};
    const FormatState f = FormatCommands::stateOf(object);
    const auto opt = [](const auto &value) { return value ? QVariant(*value) : QVariant(); };
    switch (field) {
    case F::FontSize:
        // Font size is shown in whole points, rounded half away from zero: 10.5 shows as 11.
        return f.fontSize ? QVariant(int(std::lround(*f.fontSize))) : QVariant();
    case F::Bold:
        return f.bold;
    case F::Italic:
        return f.italic;
    case F::Underline:
        return f.underline;
    case F::FontColour:
        return f.fontColour ? QVariant(PanelValues::colourText(*f.fontColour)) : QVariant();
    case F::Alignment:
        return opt(f.textAlignment);
    case F::WordWrap:
        // The wrap and shrink rows read only for objects that can shrink their text.
        return object.canShrink() ? opt(f.wordWrap) : QVariant();
    case F::ShrinkToFit:
        return object.canShrink() ? opt(f.shrinkToFit) : QVariant();
    default:
        return {};
    }
}

void writeFormat(
    const Objects &objects, PanelField field, const QVariant &value, const PanelContext &)
{
    // Bold, italic and underline are gathered into change and applied by the one setFont call
    // after the switch; every other row is written by its own command and returns at once.
    FontChange change;
    switch (field) {
    case F::FontName:
        FormatCommands::setFontName(objects, value.toString());
        return;
    case F::FontSize:
        FormatCommands::setFontSize(objects, value.toInt());
        return;
    case F::Bold:
        change.bold = value.toBool();
        break;
    case F::Italic:
        change.italic = value.toBool();
        break;
    case F::Underline:
        change.underline = value.toBool();
        break;
    case F::FontColour:
        FormatCommands::setFontColour(objects, TColor(value.toLongLong()));
        return;
    case F::Alignment:
        FormatCommands::setTextAlignment(objects, value.toInt());
        return;
    case F::WordWrap:
        FormatCommands::setWordWrap(objects, value.toBool());
        return;
    case F::ShrinkToFit:
        FormatCommands::setShrinkToFit(objects, value.toBool());
        return;
    default:
        return;
    }
    FormatCommands::setFont(objects, change);
}

Result<QVariant> parseFontName(
    const Objects &, PanelField, const QVariant &input, const PanelContext &)
{
    // A name of only blanks is refused; blanks around the name are dropped before it is passed on.
    if (input.toString().trimmed().isEmpty())
        return PanelChecks::refused(
            QCoreApplication::translate("ObjectPropertiesText", "글꼴 이름을 입력하십시오."));
    return QVariant(input.toString().trimmed());
}

Result<QVariant> parseFontSize(
    const Objects &, PanelField, const QVariant &input, const PanelContext &)
{
    // FormatCommands does the parsing; the message names 1 to 999, the same range the FontSize row
    // carries.
    const std::optional<int> size = FormatCommands::parseFontSize(input.toString());
    if (!size)
        return PanelChecks::refused(QCoreApplication::translate(
            "ObjectPropertiesText", "글자 크기는 1에서 999 사이의 정수여야 합니다."));
    return QVariant(*size);
}

// Stored texts of the field label family and barcodes, shown when the object has them.
QVariant readStoredText(const LabelObject &object, PanelField field, const PanelContext &)
{
    // Any field other than FieldName reads the honorific's stored value.
    const QString name
        = field == F::FieldName ? QStringLiteral("FieldName") : QStringLiteral("ADDHono");
    // The row shows a value only when the object stores that name at all; otherwise it gives an
    // empty QVariant.
    return object.value(name).isValid() ? QVariant(object.textValue(name)) : QVariant();
}

void writeStoredText(
    const Objects &objects, PanelField field, const QVariant &value, const PanelContext &)
{
    const QString name
        = field == F::FieldName ? QStringLiteral("FieldName") : QStringLiteral("ADDHono");
    for (LabelObject *o : objects)
        if (o->value(name).isValid())
            o->setValue(name, value.toString());
}

// A barcode without a field shows its own data; a field label is nothing without one.
Status checkFieldName(const Objects &objects, PanelField, const QVariant &value)
{
    // An empty field name is refused as soon as one selected object cannot take barcode data; a
    // selection of barcodes alone may leave it empty.
    if (value.toString().isEmpty()
        && std::any_of(objects.begin(), objects.end(),
            [](const LabelObject *o) { return !o->canBarcodeData(); }))
        return PanelChecks::refused(
            QCoreApplication::translate("ObjectPropertiesText", "필드 이름을 입력하십시오."));
    return {};
}

// The choices are listed left, centre, right, so the values run 0, 2, 1 rather than in list order.
QList<PanelChoice> alignmentChoices()
{
    // Stored text alignment: 0 left, 1 right, 2 centre.
    return {{QCoreApplication::translate("ObjectPropertiesText", "왼쪽"), 0},
        {QCoreApplication::translate("ObjectPropertiesText", "가운데"), 2},
        {QCoreApplication::translate("ObjectPropertiesText", "오른쪽"), 1}};
}

ObjectProperty format(PanelField field, const QString &caption, const QString &name, B box)
{
    // A format row with no unit, range or stored name, read and written through the format bar's
    // commands.
    return {{field, caption, name, box, {}}, PropertyUnit::None, std::nullopt, {}, readFormat,
        writeFormat};
}


// A field label's number format: the field's value is written in it ("#,##0원"); empty: as
// the list holds it.
QVariant readNumberFormat(const LabelObject &object, PanelField, const PanelContext &)
{
    const auto *label = dynamic_cast<const TZR_GuideLabel *>(&object);
    // Objects other than field labels give an empty QVariant.
    return label ? QVariant(label->numberFormat()) : QVariant();
}

void writeNumberFormat(const Objects &objects, PanelField, const QVariant &value, const PanelContext &)
{
    for (LabelObject *o : objects)
        if (auto *label = dynamic_cast<TZR_GuideLabel *>(o))
            label->setNumberFormat(value.toString());
}

Result<QVariant> parseNumberFormatInput(
    const Objects &, PanelField, const QVariant &input, const PanelContext &)
{
    // Blanks inside stay ("#,##0 kg"); around the whole they are typing slips.
    const QString format = input.toString().trimmed();
    QString error;
    // An empty format is accepted without a check; any other is handed to parseNumberFormat, whose
    // error text becomes the refusal.
    if (!format.isEmpty() && !parseNumberFormat(format, &error))
        return PanelChecks::refused(error);
    return QVariant(format);
}

} // namespace

std::vector<ObjectProperty> PropertyParts::text()
{
    // Font name, size and alignment are built first so their parse functions, unit, range and
    // choices can be added before they join the list.
    ObjectProperty fontName
        = format(F::FontName, QCoreApplication::translate("ObjectPropertiesText", "글꼴"),
            QStringLiteral("panelFontName"), B::Font);
    fontName.parse = parseFontName;
    ObjectProperty fontSize
        = format(F::FontSize, QCoreApplication::translate("ObjectPropertiesText", "크기"),
            QStringLiteral("panelFontSize"), B::Integer);
    fontSize.unit = PropertyUnit::Points;
    fontSize.range = PropertyRange {1, 999};
    fontSize.parse = parseFontSize;
    ObjectProperty alignment
        = format(F::Alignment, QCoreApplication::translate("ObjectPropertiesText", "정렬"),
            QStringLiteral("panelAlignment"), B::Choice);
    alignment.row.choices = alignmentChoices();
    // Text and Frame are built directly on readBox and writeBox; FieldName adds checkFieldName as
    // its check; the number format row offers an empty text first, standing for no format, before
    // the offered formats.
    return {
        {{F::Text, QCoreApplication::translate("ObjectPropertiesText", "글자"),
             QStringLiteral("panelText"), B::Lines, {}},
            PropertyUnit::None, std::nullopt, {}, readBox, writeBox},
        fontName,
        fontSize,
        format(F::Bold, QCoreApplication::translate("ObjectPropertiesText", "굵게"),
            QStringLiteral("panelBold"), B::Check),
        format(F::Italic, QCoreApplication::translate("ObjectPropertiesText", "기울임"),
            QStringLiteral("panelItalic"), B::Check),
        format(F::Underline, QCoreApplication::translate("ObjectPropertiesText", "밑줄"),
            QStringLiteral("panelUnderline"), B::Check),
        format(F::FontColour, QCoreApplication::translate("ObjectPropertiesText", "글자색"),
            QStringLiteral("panelFontColour"), B::Colour),
        alignment,
        format(F::WordWrap, QCoreApplication::translate("ObjectPropertiesText", "자동 줄바꿈"),
            QStringLiteral("panelWordWrap"), B::Check),
        format(F::ShrinkToFit,
            QCoreApplication::translate("ObjectPropertiesText", "크기에 맞게 줄이기"),
            QStringLiteral("panelShrinkToFit"), B::Check),
        {{F::Frame, QCoreApplication::translate("ObjectPropertiesText", "테두리와 바탕"),
             QStringLiteral("panelFrame"), B::Check, {}},
            PropertyUnit::None, std::nullopt, {}, readBox, writeBox},
        {{F::FieldName, QCoreApplication::translate("ObjectPropertiesText", "필드"),
             QStringLiteral("panelFieldName"), B::Field, {}},
            PropertyUnit::None, std::nullopt, {}, readStoredText, writeStoredText, nullptr,
            checkFieldName},
        {{F::Honorific, QCoreApplication::translate("ObjectPropertiesText", "존칭"),
             QStringLiteral("panelHonorific"), B::Line, {}},
            PropertyUnit::None, std::nullopt, {}, readStoredText, writeStoredText},
        {{F::NumberFormat, QCoreApplication::translate("ObjectPropertiesText", "숫자 형식"),
             QStringLiteral("panelNumberFormat"), B::Pattern, {},
             QStringList {QString()} + offeredNumberFormats()},
            PropertyUnit::None, std::nullopt, {}, readNumberFormat, writeNumberFormat,
            parseNumberFormatInput},
    };
}

} // namespace quill
