/*
 * Reads an inner cut outline for a label code from caption data and attaches it to a work label. A
 * code listed in IndexAudioLabel has a value of six comma-separated numbers: x, y, width, height,
 * second offset and pen width. For an unlisted code, the outline is returned without being marked
 * present.
 */
#include "InnerCutOutline.h"

#include "NumberText.h"
#include "ProductOutline.h"
#include "ZR_WorkLabel.h"
#include "CaptionFile.h"

#include <array>
#include <utility>

namespace quill {

// Mirrors the outline across its diagonal, so position and size change places together.
void InnerCutOutline::swapAxes()
{
    std::swap(x, y);
    std::swap(width, height);
}

Result<InnerCutOutline> loadInnerCutOutline(const CaptionFile &captions, const QString &labelCode)
{
    const QString section = QStringLiteral("IndexAudioLabel");
    const QString list = captions.read(section, QStringLiteral("IndexAudioLabel"));
    InnerCutOutline outline;
    // The commas on both sides mean a code matches only as a whole list item, never inside a
    // longer code.
    if (!list.contains(QLatin1Char(',') + labelCode + QLatin1Char(',')))
        return outline;

    // Split from the left at each comma: a missing number is an empty text, which fails.
    std::array<double, 6> values{};
    QString rest = captions.read(section, labelCode);
    for (double &value : values) {
        const ListSplit split = splitList(rest, QLatin1Char(','));
        const Result<double> number = textToFloat(split.item);
        if (!number)
            return Error{number.error().message, labelCode};
        value = number.value();
        // Text after the sixth number is not read.
        rest = split.rest;
    }
    outline.present = true;
    outline.x = values[0];
    outline.y = values[1];
    outline.width = values[2];
    outline.height = values[3];
    outline.secondOffset = values[4];
    outline.penWidth = values[5];
    return outline;
}

Status attachInnerCutOutline(TZR_WorkLabel &workLabel, const CaptionFile &captions)
{
    Result<InnerCutOutline> outline = loadInnerCutOutline(captions, workLabel.labelSize().labelCode());
    // The outline is replaced even when reading fails, so a label never keeps the previous code's
    // outline.
    workLabel.setInnerCutOutline(outline ? outline.value() : InnerCutOutline{});
    if (!outline)
        return outline.error();
    return {};
}

} // namespace quill
