/*
 * Converts an object's text between the two brace rules when its Placeholders setting is switched,
 * so that it prints the same afterwards. escapePlaceholderBraces and unescapePlaceholderBraces are
 * the two directions; setPlaceholdersKeepingText picks one by the new setting, applies it to a
 * text box's lines or a barcode's caption, then stores the setting. The three supported kinds are
 * told apart by dynamic_cast, tried in the same order in each function.
 */
#include "PlaceholderSetting.h"

#include "ZR_2DBarcode.h"
#include "ZR_Barcode.h"
#include "ZR_TextEdit.h"

#include <QStringList>

namespace quill {

// Each brace is written twice, so "{a}" becomes "{{a}}", one extra character per brace.
QString escapePlaceholderBraces(const QString &literal)
{
    QString out;
    out.reserve(literal.size());
    for (const QChar c : literal) {
        out += c;
        if (c == u'{' || c == u'}')
            out += c;
    }
    return out;
}

QString unescapePlaceholderBraces(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // A doubled brace is kept once and its twin skipped; a single brace stays, so "{{a}}" gives
    // "{a}" and "{a}" stays "{a}".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out += c;
        if ((c == u'{' || c == u'}') && i + 1 < text.size() && text[i + 1] == c)
            ++i;
    }
    return out;
}

namespace {

// Converts each line on its own, keeping the line count and order.
QStringList mapped(const QStringList &lines, QString (*convert)(const QString &))
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString &line : lines)
        out << convert(line);
    return out;
}

} // namespace

bool hasPlaceholderSetting(const LabelObject &object)
{
    return dynamic_cast<const TZR_TextEdit *>(&object) || dynamic_cast<const TZR_Barcode *>(&object)
        || dynamic_cast<const TZR_2DBarcode *>(&object);
}

bool placeholdersOn(const LabelObject &object)
{
    if (const auto *box = dynamic_cast<const TZR_TextEdit *>(&object))
        return box->placeholders();
    if (const auto *barcode = dynamic_cast<const TZR_Barcode *>(&object))
        return barcode->placeholders();
    if (const auto *barcode = dynamic_cast<const TZR_2DBarcode *>(&object))
        return barcode->placeholders();
    return false;
}

bool setPlaceholdersKeepingText(LabelObject &object, bool on)
{
    // Returning early matters: escaping text already escaped would double its braces again and
    // change what prints.
    if (!hasPlaceholderSetting(object) || placeholdersOn(object) == on)
        return false;
    const auto convert = on ? &escapePlaceholderBraces : &unescapePlaceholderBraces;
    // Both the typed and the wrapped lines are converted, so neither is left under the old rule.
    if (auto *box = dynamic_cast<TZR_TextEdit *>(&object)) {
        box->setWwfMemo(mapped(box->wwfMemo(), convert));
        box->setWwtMemo(mapped(box->wwtMemo(), convert));
        box->setPlaceholders(on);
    } else if (auto *barcode = dynamic_cast<TZR_Barcode *>(&object)) {
        barcode->setCaption(convert(barcode->caption()));
        barcode->setPlaceholders(on);
    } else if (auto *barcode2 = dynamic_cast<TZR_2DBarcode *>(&object)) {
        barcode2->setCaption(convert(barcode2->caption()));
        barcode2->setPlaceholders(on);
    }
    return true;
}

} // namespace quill
