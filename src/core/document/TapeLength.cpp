/*
 * Converts tape lengths to and from their text form: a number of millimetres or the word content.
 */
#include "TapeLength.h"

namespace quill {

std::optional<TapeLength> parseTapeLength(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("content"), Qt::CaseInsensitive) == 0)
        return TapeLength::content();
    bool ok = false;
    const double mm = t.toDouble(&ok);
    if (!ok || !(mm >= MinTapeLengthMm && mm <= MaxTapeLengthMm))
        return std::nullopt;
    return TapeLength::fixed(mm);
}

QString tapeLengthText(const TapeLength &length)
{
    switch (length.mode) {
    case TapeLength::Mode::Fixed:
        return QString::number(length.mm, 'g', 10);
    case TapeLength::Mode::Content:
        return QStringLiteral("content");
    case TapeLength::Mode::Stock:
        break;
    }
    return {};
}

} // namespace quill
