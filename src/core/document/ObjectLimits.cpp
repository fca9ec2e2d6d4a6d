/*
 * Checks an object read from a file against the objectlimits constants. Every object first goes
 * through its bounds and font height; then, by type code, a table has its row, column and cell
 * counts and its item lists checked, and word art its caption length. The first value found beyond
 * a limit ends the check and becomes an Error whose message begins with the object's class and
 * component name. An empty Status means every check passed.
 */
#include "ObjectLimits.h"

#include "LabelObject.h"
#include "ObjectTypeCode.h"

namespace quill {

namespace {

using namespace objectlimits;

// The class name alone when the component name is empty; otherwise, for example, class X with
// component name A gives X "A".
QString objectName(const LabelObject &object)
{
    const QString name = object.componentName();
    return name.isEmpty() ? object.className()
                          : QStringLiteral("%1 \"%2\"").arg(object.className(), name);
}

// The name appears twice: at the head of the message and again as the error's location.
Error beyond(const LabelObject &object, const QString &what)
{
    return Error{QStringLiteral("%1: %2").arg(objectName(object), what), objectName(object)};
}

Status checkBounds(const LabelObject &object)
{
    // Each bound is an absolute limit: Left -10000 passes, while -10001 or 10001 is refused.
    const qint64 left = object.intValue(QStringLiteral("Left"));
    const qint64 top = object.intValue(QStringLiteral("Top"));
    const qint64 width = object.intValue(QStringLiteral("Width"));
    const qint64 height = object.intValue(QStringLiteral("Height"));
    if (qAbs(left) > MaxCoordinate || qAbs(top) > MaxCoordinate)
        return beyond(object, QStringLiteral("position %1, %2 (Left, Top) is beyond %3 pixels")
                                  .arg(left).arg(top).arg(MaxCoordinate));
    // Zero width or height is allowed; only negative sizes or sizes over MaxExtent are refused.
    if (width < 0 || height < 0 || width > MaxExtent || height > MaxExtent)
        return beyond(object, QStringLiteral("size %1 x %2 (Width x Height) is not within 0 to %3 pixels")
                                  .arg(width).arg(height).arg(MaxExtent));
    // Letters taller than any object would be laid out and drawn for nothing.
    const qint64 fontHeight = object.intValue(QStringLiteral("Font.Height"));
    // Only the magnitude is compared, so a negative font height is held to the same limit as a
    // positive one.
    if (qAbs(fontHeight) > MaxExtent)
        return beyond(object, QStringLiteral("a font height of %1 pixels (at most %2)")
                                  .arg(fontHeight).arg(MaxExtent));
    return {};
}

Status checkTableItems(const LabelObject &object, const QString &listName)
{
    // A class without this list has nothing to check and passes.
    const int index = object.classInfo().indexOf(listName);
    if (index < 0)
        return {};
    const auto &items = object.collection(index);
    for (size_t k = 0; k < items.size(); ++k) {
        // Left and Top of an item are held to MaxExtent as well. The first item and field that
        // fails is named, for example "RowsCnt[3].Width = 20000 is beyond 10000 pixels".
        for (const char *field : {"Left", "Top", "Width", "Height"}) {
            const qint64 v = items[k]->intValue(QString::fromLatin1(field));
            if (qAbs(v) > MaxExtent)
                return beyond(object, QStringLiteral("%1[%2].%3 = %4 is beyond %5 pixels")
                                          .arg(listName).arg(k).arg(QString::fromLatin1(field))
                                          .arg(v).arg(MaxExtent));
        }
    }
    return {};
}

Status checkTable(const LabelObject &object)
{
    const qint64 rows = object.intValue(QStringLiteral("Rows"));
    const qint64 columns = object.intValue(QStringLiteral("Columns"));
    const QRect box = object.bounds();
    // A table can have more rows than 99 only when its box is tall enough for one pixel per row.
    // For a 300 x 50 box, maxRows is max(99, 50) = 99 and maxColumns is max(99, 300) = 300.
    const qint64 maxRows = qMax<qint64>(DialogMaxCount, box.height());
    const qint64 maxColumns = qMax<qint64>(DialogMaxCount, box.width());
    const QString size = QStringLiteral("%1 rows x %2 columns in a %3 x %4 pixel table")
                             .arg(rows).arg(columns).arg(box.width()).arg(box.height());
    if (rows < 1 || columns < 1)
        return beyond(object, size + QStringLiteral(" (at least 1 each)"));
    if (rows > maxRows || columns > maxColumns)
        return beyond(object, size + QStringLiteral(" (at most %1 rows and %2 columns fit)")
                                         .arg(maxRows).arg(maxColumns));
    // The product has its own limit even when each count fits on its own: 100 rows x 101 columns
    // is 10100 cells and is refused.
    if (rows * columns > MaxTableCells)
        return beyond(object, size + QStringLiteral(" (at most %1 cells)").arg(MaxTableCells));
    // The item lists are checked only once the counts have passed.
    for (const QString &list : {QStringLiteral("RowsCnt"), QStringLiteral("ColumnsCnt"),
                                QStringLiteral("CellDatas")}) {
        if (Status s = checkTableItems(object, list); !s)
            return s;
    }
    return {};
}

} // namespace

Status checkObjectLimits(const LabelObject &object)
{
    // Bounds come first for every type, so a table with bad bounds is reported for its bounds, not
    // for its counts.
    if (Status s = checkBounds(object); !s)
        return s;
    switch (object.typeCode()) {
    case ObjectTypeCode::ShapeTable:
        return checkTable(object);
    case ObjectTypeCode::WordArt: {
        // The length is counted in QString characters (UTF-16 code units).
        const qsizetype length = object.textValue(QStringLiteral("Caption")).size();
        if (length > MaxWordArtCaption)
            return beyond(object, QStringLiteral("a caption of %1 characters (Caption, at most %2)")
                                      .arg(length).arg(MaxWordArtCaption));
        return {};
    }
    default:
        return {};
    }
}

} // namespace quill
