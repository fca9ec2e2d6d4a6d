/*
 * Parses text with brace placeholders into literal, serial, date and field parts and fills them
 * from a record, a serial number and a date. parsePlaceholders scans the text once, joining
 * adjacent literal text and passing the text inside each pair of braces to placeholderPart; on any
 * error the whole text becomes one literal part and the messages are kept. fillPlaceholders writes
 * the parts within MaxFilledLength, and filledLengthShape counts the same parts ahead so a length
 * can be checked first. PlaceholderCache holds the last parse, so filledPlaceholders reparses only
 * when the text changes.
 */
#include "Placeholders.h"

#include <QCoreApplication>

#include <QSet>

namespace quill {

namespace {

// The widest serial padding placeholderPart accepts.
constexpr int MaxSerialWidth = 18;

// Appends literal text, joining it to a literal part before it.
void appendLiteral(QList<PlaceholderPart> &parts, QStringView text)
{
    // Merging keeps one literal between placeholders: "a{{b" ends as the single literal "a{b", not
    // three parts.
    if (text.isEmpty())
        return;
    if (!parts.isEmpty() && parts.last().kind == PlaceholderPart::Kind::Literal)
        parts.last().text += text;
    else
        parts.append({PlaceholderPart::Kind::Literal, text.toString(), 0, 0, {}});
}

// The part for the text between the braces, or an error message.
std::optional<PlaceholderPart> placeholderPart(QStringView inner, ParsedPlaceholders &parsed)
{
    using Kind = PlaceholderPart::Kind;
    if (inner.isEmpty()) {
        parsed.error = QCoreApplication::translate(
            "Placeholders", "빈 자리표시자 {}가 있습니다. 중괄호 자체는 {{ 로 쓰십시오.");
        parsed.plainError
            = QStringLiteral("empty placeholder {}; write {{ for a literal brace");
        return std::nullopt;
    }
    // A size over 6 means a colon follows and the digits after it give the padding width;
    // "serial:" alone fails, since toInt of nothing is not ok.
    if (inner == u"serial" || inner.startsWith(u"serial:")) {
        PlaceholderPart part{Kind::Serial, {}, 0, 0, {}};
        if (inner.size() > 6) {
            bool ok = false;
            part.width = inner.mid(7).toInt(&ok);
            if (!ok || part.width < 1 || part.width > MaxSerialWidth) {
                parsed.error = QCoreApplication::translate(
                    "Placeholders", "{%1}: 일련번호 자릿수는 1에서 %2 사이여야 합니다.")
                                   .arg(inner.toString())
                                   .arg(MaxSerialWidth);
                parsed.plainError
                    = QStringLiteral("{%1}: the serial's digits must be from 1 to %2")
                          .arg(inner.toString())
                          .arg(MaxSerialWidth);
                return std::nullopt;
            }
        }
        return part;
    }
    // The check on the fifth character keeps a field named "dates" from being read as a date.
    if (inner.startsWith(u"date")
        && (inner.size() == 4 || inner[4] == u'+' || inner[4] == u'-' || inner[4] == u':')) {
        // Without a colon the date prints in the form printDateFormat gives for an empty name.
        PlaceholderPart part{Kind::Date, printDateFormat({}), 0, 0, {}};
        QStringView rest = inner.mid(4);
        const qsizetype colon = rest.indexOf(u':');
        // The offset is what stands before the first colon: "date+7:ko" gives "+7" and format name
        // "ko"; "date:ko" gives no offset, so 0 days.
        const QStringView offset = colon < 0 ? rest : rest.left(colon);
        if (!offset.isEmpty()) {
            bool ok = false;
            // "+N" or "-N" days; QString::toInt takes the sign.
            part.days = offset.toInt(&ok);
            // A bare sign fails on size, and toInt refuses trailing text, so "date+7x" fails too.
            if (!ok || offset.size() < 2 || qAbs(part.days) > 36500) {
                parsed.error = QCoreApplication::translate("Placeholders",
                    "{%1}: 날짜 뒤에는 +일수 또는 -일수(36500일 이내)를 "
                    "쓰십시오.")
                                   .arg(inner.toString());
                parsed.plainError = QStringLiteral("{%1}: write +DAYS or -DAYS (at most 36500) "
                                                   "after date")
                                        .arg(inner.toString());
                return std::nullopt;
            }
        }
        if (colon >= 0) {
            const QString name = rest.mid(colon + 1).toString();
            if (name.isEmpty()) {
                parsed.error = QCoreApplication::translate(
                    "Placeholders", "{%1}: 날짜 형식이 비어 있습니다.")
                                   .arg(inner.toString());
                parsed.plainError
                    = QStringLiteral("{%1}: the date format is empty").arg(inner.toString());
                return std::nullopt;
            }
            // Qt formats a date in time growing with the square of the format's length: a
            // longer format would stall every label it prints on.
            if (name.size() > MaxDateFormatLength) {
                parsed.error = QCoreApplication::translate(
                    "Placeholders", "날짜 형식이 %1자로 %2자를 넘습니다.")
                                   .arg(name.size())
                                   .arg(MaxDateFormatLength);
                parsed.plainError
                    = QStringLiteral("the date format has %1 characters, more than %2")
                          .arg(name.size())
                          .arg(MaxDateFormatLength);
                return std::nullopt;
            }
            // A known name is swapped for its Qt pattern; any other name is used as a Qt date
            // pattern itself.
            part.text = printDateFormat(name);
        }
        return part;
    }
    // The last colon splits name from format, so a name may hold colons: "a:b:" gives field "a:b"
    // with no format, "a:b:#,##0" field "a:b" formatted.
    const qsizetype colon = inner.lastIndexOf(u':');
    if (colon < 0)
        return PlaceholderPart{Kind::Field, inner.toString(), 0, 0, {}};
    PlaceholderPart part{Kind::Field, inner.left(colon).toString(), 0, 0, {}};
    const QString format = inner.mid(colon + 1).toString();
    // ":#,##0" has a format but no field name.
    if (part.text.isEmpty()) {
        parsed.error
            = QCoreApplication::translate("Placeholders", "{%1}: 콜론 앞에 필드 이름이 없습니다.")
                  .arg(inner.toString());
        parsed.plainError
            = QStringLiteral("{%1}: no field name before the colon").arg(inner.toString());
        return std::nullopt;
    }
    if (format.isEmpty())
        return part;
    QString error, plainError;
    part.number = parseNumberFormat(format, &error, &plainError);
    // The number format's own message is wrapped with a hint, since a colon meant as part of the
    // name also lands here.
    if (!part.number) {
        parsed.error = QCoreApplication::translate("Placeholders",
            "{%1}: %2 필드 이름에 콜론이 있으면 끝에 콜론을 하나 더 "
            "쓰십시오({%1:}).")
                           .arg(inner.toString(), error);
        parsed.plainError = QStringLiteral("{%1}: %2 (a field name with a colon is written with "
                                           "one more colon at its end: {%1:})")
                                .arg(inner.toString(), plainError);
        return std::nullopt;
    }
    return part;
}

QString serialText(qint64 serial, int width)
{
    // The magnitude is padded and the minus put in front: -5 with width 3 gives "-005", width 0
    // gives no padding.
    const QString digits = QString::number(serial < 0 ? -serial : serial)
                               .rightJustified(width, u'0');
    return serial < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

bool ParsedPlaceholders::hasPlaceholders() const
{
    // A text whose braces are all doubled has literal parts only and counts as having none.
    for (const PlaceholderPart &part : parts) {
        if (part.kind != PlaceholderPart::Kind::Literal)
            return true;
    }
    return false;
}

QStringList ParsedPlaceholders::fields() const
{
    // Each field once, in order of first use; names are compared exactly, letter case included.
    QStringList names;
    for (const PlaceholderPart &part : parts) {
        if (part.kind == PlaceholderPart::Kind::Field && !names.contains(part.text))
            names.append(part.text);
    }
    return names;
}

ParsedPlaceholders parsePlaceholders(const QString &text)
{
    ParsedPlaceholders parsed;
    const QStringView all(text);
    qsizetype literalStart = 0;
    qsizetype i = 0;
    // One pass: literal text accumulates from literalStart and is flushed before each brace that
    // means something.
    while (i < all.size()) {
        const QChar c = all[i];
        // Looking one character ahead tells an escaped brace from the start of a placeholder.
        const bool doubled = i + 1 < all.size() && all[i + 1] == c;
        // The literal runs up to and including the first brace and the second is skipped, so "}}"
        // keeps one; a lone "}" falls through as ordinary text.
        if (c == u'}' && doubled) {
            appendLiteral(parsed.parts, all.mid(literalStart, i + 1 - literalStart));
            i += 2;
            literalStart = i;
            continue;
        }
        if (c != u'{') {
            ++i;
            continue;
        }
        appendLiteral(parsed.parts, all.mid(literalStart, i - literalStart));
        if (doubled) {
            appendLiteral(parsed.parts, u"{");
            i += 2;
            literalStart = i;
            continue;
        }
        // A placeholder ends at the next "}"; a "{" before it, or none at all, means an unclosed
        // brace: "{a{b}" fails at character 1.
        const qsizetype close = all.indexOf(u'}', i + 1);
        const qsizetype nextOpen = all.indexOf(u'{', i + 1);
        if (close < 0 || (nextOpen >= 0 && nextOpen < close)) {
            // Parts parsed so far are dropped; the whole text as one literal lets a caller that
            // ignores the error still get it unchanged.
            parsed.parts = {{PlaceholderPart::Kind::Literal, text, 0, 0, {}}};
            parsed.error = QCoreApplication::translate("Placeholders",
                "%1번째 글자의 { 에 닫는 } 가 없습니다. 중괄호 자체는 "
                "{{ 로 쓰십시오.")
                               .arg(i + 1);
            parsed.plainError = QStringLiteral("the { at character %1 has no closing }; write "
                                               "{{ for a literal brace")
                                    .arg(i + 1);
            return parsed;
        }
        std::optional<PlaceholderPart> part
            = placeholderPart(all.mid(i + 1, close - i - 1), parsed);
        if (!part) {
            parsed.parts = {{PlaceholderPart::Kind::Literal, text, 0, 0, {}}};
            return parsed;
        }
        parsed.parts.append(std::move(*part));
        i = close + 1;
        literalStart = i;
    }
    appendLiteral(parsed.parts, all.mid(literalStart));
    return parsed;
}

// Three names map to fixed Qt date patterns and the empty name to the default; other text passes
// through.
QString printDateFormat(const QString &name)
{
    if (name.isEmpty() || name == u"iso")
        return QStringLiteral("yyyy-MM-dd");
    if (name == u"ko")
        return QStringLiteral("yyyy년 M월 d일"); // a date format: not translated
    if (name == u"ko-short")
        return QStringLiteral("yy. M. d.");
    return name;
}

std::optional<QString> recordValue(const QHash<QString, QString> &record, const QString &field)
{
    // An exact key wins; otherwise the first key equal ignoring case is taken, in QHash iteration
    // order.
    const auto exact = record.constFind(field);
    if (exact != record.cend())
        return exact.value();
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return std::nullopt;
}

QString fillPlaceholders(const ParsedPlaceholders &parsed, const PlaceholderValues &values,
                         QStringList *unknown)
{
    using Kind = PlaceholderPart::Kind;
    QString out;
    // A text longer than the bound is cut and marked: printing refuses such a text before it
    // starts (filledLengthBound), so only the screen ever shows the cut.
    bool full = false;
    const auto add = [&out, &full](QStringView piece) {
        // Once full, every later piece is dropped, so the ellipsis stays last; with 3 characters
        // of room a 5-character piece adds 3 and the ellipsis, one past MaxFilledLength.
        if (full)
            return;
        const qsizetype room = MaxFilledLength - out.size();
        if (piece.size() <= room) {
            out += piece;
            return;
        }
        out += piece.left(room);
        out += u'\u2026';
        full = true;
    };
    for (const PlaceholderPart &part : parsed.parts) {
        switch (part.kind) {
        case Kind::Literal: add(part.text); break;
        case Kind::Serial: add(serialText(values.serial, part.width)); break;
        case Kind::Date: {
            // An invalid date means today, read at each fill.
            const QDate today = values.date.isValid() ? values.date : QDate::currentDate();
            add(today.addDays(part.days).toString(part.text));
            break;
        }
        case Kind::Field: {
            const std::optional<QString> value = values.record
                ? recordValue(*values.record, part.text)
                : std::nullopt;
            // A field the record lacks, or any field with no record, is listed once in unknown and
            // shows as <name?> only when markUnknown is set.
            if (!value) {
                if (unknown && !unknown->contains(part.text))
                    unknown->append(part.text);
                if (values.markUnknown)
                    add(QString(u'<' + part.text + QStringLiteral("?>")));
            } else if (*value != values.emptyFieldText) {
                add(part.number ? formatNumber(*value, *part.number) : *value);
            }
            break;
        }
        }
    }
    return out;
}

FilledLengthShape filledLengthShape(const ParsedPlaceholders &parsed, const QDate &date)
{
    using Kind = PlaceholderPart::Kind;
    FilledLengthShape shape;
    const QDate today = date.isValid() ? date : QDate::currentDate();
    for (const PlaceholderPart &part : parsed.parts) {
        switch (part.kind) {
        case Kind::Literal: shape.fixed += part.text.size(); break;
        // A 32-bit serial number or a job's label number: at most 11 characters with a sign.
        case Kind::Serial: shape.fixed += qMax(part.width, 11); break;
        // Formatted now with the same rule fillPlaceholders uses, so its length is exact for that
        // date.
        case Kind::Date: shape.fixed += today.addDays(part.days).toString(part.text).size(); break;
        case Kind::Field:
            if (part.number) {
                // A formatted number is at most its value and a third (the commas), plus what
                // the format adds; counting the value twice bounds the first.
                shape.fieldUses[part.text] += 2;
                shape.fixed += formattedLengthBound(0, *part.number);
            } else {
                // fieldUses counts how many times each field's value is written.
                ++shape.fieldUses[part.text];
            }
            break;
        }
    }
    return shape;
}

QStringList unknownFields(const QStringList &used, const QStringList &known)
{
    // Letter case is ignored on both sides, so "Price" used with "price" known is not missing;
    // each missing name is listed once, as first written.
    QSet<QString> lower;
    for (const QString &name : known)
        lower.insert(name.toLower());
    QStringList missing;
    for (const QString &name : used) {
        if (!lower.contains(name.toLower()) && !missing.contains(name))
            missing.append(name);
    }
    return missing;
}

QString filledPlaceholders(const PlaceholderCache &cache, const QString &text,
                           const PaintContext &context, const QHash<QString, QString> *record)
{
    const ParsedPlaceholders &parsed = cache.parsed(text);
    // A text that failed to parse comes back as written; one of literals only has its doubled
    // braces undone.
    if (!parsed.hasPlaceholders()) {
        if (!parsed.ok())
            return text;
        // Only literal parts ({{ and }} undone): no longer than the text, so never cut.
        QString literal;
        for (const PlaceholderPart &part : parsed.parts)
            literal += part.text;
        return literal;
    }
    PlaceholderValues values;
    values.record = record;
    values.emptyFieldText = context.emptyFieldText;
    values.serial = context.serial;
    values.date = context.printDate;
    // The screen marks unknown fields as <name?>; printing leaves them out.
    values.markUnknown = !context.printing();
    return fillPlaceholders(parsed, values);
}

const ParsedPlaceholders &PlaceholderCache::parsed(const QString &text) const
{
    // Only the last text is kept: two texts used in turn are parsed again on each call.
    if (!mValid || mText != text) {
        mParsed = parsePlaceholders(text);
        mText = text;
        mValid = true;
    }
    return mParsed;
}

} // namespace quill
