#include "PanelValues.h"

#include "document/LabelObject.h"
#include "document/ObjectPaint.h"
#include "editing/FormatCommands.h"
#include "objects/SerialNumberSettings.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"

#include <QColor>

namespace quill {

namespace PanelValues {

QString colourText(TColor colour)
{
    return toQColor(colour).name(QColor::HexRgb);
}

int angleOf(const LabelObject &object)
{
    const QString name = object.angleProperty();
    return name.isEmpty() ? 0 : int(object.intValue(name));
}

std::optional<BarcodeFormStatus> barcodeStatus(const LabelObject &object)
{
    if (const auto *barcode = dynamic_cast<const TZR_Barcode *>(&object))
        return barcodeFormStatus(*barcode);
    if (const auto *matrix = dynamic_cast<const TZR_2DBarcode *>(&object))
        return barcodeFormStatus(*matrix);
    return std::nullopt;
}

} // namespace PanelValues

} // namespace quill
