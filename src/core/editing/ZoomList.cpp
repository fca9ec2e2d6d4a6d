#include "ZoomList.h"

#include "document/Rounding.h"
#include "document/ZR_WorkLabel.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quill::ZoomList {

const QList<int> &values()
{
    static const QList<int> list{60, 80, 100, 150, 200, 250, 300};
    return list;
}

const QList<int> &zoomInMenuValues()
{
    static const QList<int> list{140, 180, 200, 250, 300};
    return list;
}

const QList<int> &zoomOutMenuValues()
{
    static const QList<int> list{80, 60};
    return list;
}

QString text(int zoom)
{
    return QString::number(zoom) + u" %"_s;
}

QStringList texts()
{
    QStringList list;
    for (int zoom : values())
        list << text(zoom);
    return list;
}

Result<int> parse(const QString &typed)
{
    QString digits = typed.trimmed();
    if (digits.endsWith(u'%'))
        digits = digits.chopped(1).trimmed();
    // Only ASCII digits: toInt() alone would also take signs, and a sign is never a zoom.
    const bool allDigits = !digits.isEmpty() && digits.size() <= 9
        && std::all_of(digits.cbegin(), digits.cend(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!allDigits)
        return Error(QCoreApplication::translate("ZoomList",
            "'%1'은(는) 올바른 화면 배율이 아닙니다. %2에서 %3 사이의 숫자를 입력하십시오.")
                         .arg(typed.trimmed())
                         .arg(MinZoom)
                         .arg(MaxZoom));
    const int zoom = digits.toInt();
    if (zoom < MinZoom || zoom > MaxZoom)
        return Error(QCoreApplication::translate(
            "ZoomList", "화면 배율은 %1 %에서 %2 % 사이로 입력하십시오.")
                         .arg(MinZoom)
                         .arg(MaxZoom));
    return zoom;
}

std::optional<int> zoomIn(int current)
{
    for (int zoom : values()) {
        if (zoom > current)
            return zoom;
    }
    return std::nullopt;
}

std::optional<int> zoomOut(int current)
{
    const QList<int> &list = values();
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        if (*it < current)
            return *it;
    }
    return std::nullopt;
}

QString fitText()
{
    return QCoreApplication::translate("ZoomList", "화면에 맞춤");
}

int fitZoom(const QSizeF &cellAt100, const QSize &viewport, bool shadow)
{
    if (cellAt100.isEmpty() || viewport.isEmpty())
        return ActualSize;
    // The same rounding as the cell's own size at a zoom, so the answer is exact, not nearly.
    // The whole range a user may type, not only the list's: fitting means the cell fills the
    // area, however small the cell or large the screen.
    for (int zoom = MaxZoom; zoom > MinZoom; --zoom) {
        const int width = roundHalfEven(cellAt100.width() * zoom / 100.0);
        const int height = roundHalfEven(cellAt100.height() * zoom / 100.0);
        const int depth = shadow ? TZR_WorkLabel::shadowWidthFor(width) : 0;
        if (width + depth + FitMargin <= viewport.width()
            && height + depth + FitMargin <= viewport.height())
            return zoom;
    }
    return MinZoom;
}

int startZoom(std::optional<int> stored, int fitting)
{
    if (stored && *stored != ActualSize && *stored >= MinZoom && *stored <= MaxZoom)
        return *stored;
    return fitting;
}

} // namespace quill::ZoomList
