// The property panel's checks of a typed or chosen value: the reason a value is refused, in
// Korean, before anything changes.
#include "PanelChecks.h"

#include "ObjectProperties.h"
#include "PanelUnits.h"
#include "PanelValues.h"
#include "document/LabelObject.h"
#include "document/Mm100.h"
#include "document/ObjectLimits.h"
#include "document/ObjectPaint.h"
#include "objects/SerialNumberSettings.h"
#include "objects/ZR_SerialNumber.h"

#include <QColor>
#include <QCoreApplication>

#include <cmath>

namespace quill {

namespace {

using F = PanelField;

// Uses the same toUnit and text that the rows use, so the limits read as the boxes show lengths;
// for example, 0 to 96 px in inches reads 0.00 and 1.00.
QString lengthRange(int lo, int hi, const PanelContext &c)
{
    const QString unit = c.unit == RulerScale::Millimetres
        ? QStringLiteral("mm")
        : QCoreApplication::translate("PropertyPanelChecks", "인치");
    // The range with its unit, "1 ~ 99 mm".
    return QCoreApplication::translate("PropertyPanelChecks", "%1 ~ %2 %3")
        .arg(PanelUnits::text(PanelUnits::toUnit(lo, c.unit), c.unit),
             PanelUnits::text(PanelUnits::toUnit(hi, c.unit), c.unit), unit);
}

} // namespace

namespace PanelChecks {

Error refused(const QString &message)
{
    return Error(message);
}

Result<QVariant> parseInteger(const QVariant &input, const QString &what, qint64 lo, qint64 hi)
{
    bool ok = false;
    // Only plain whole numbers pass after trimming. A fraction or text makes toLongLong fail, and
    // either that or a value outside lo..hi gives the same message naming both bounds.
    const qint64 v = input.toString().trimmed().toLongLong(&ok);
    if (!ok || v < lo || v > hi)
        return refused(QCoreApplication::translate(
            "PropertyPanelChecks", "%1 값은 %2에서 %3 사이의 정수여야 합니다.")
                           .arg(what)
                           .arg(lo)
                           .arg(hi));
    return QVariant(v);
}

Result<QVariant> parseLength(const std::vector<LabelObject *> &objects, PanelField field,
                             const QVariant &input, const PanelContext &c)
{
    using objectlimits::MaxExtent;
    const ObjectProperty &p = ObjectProperties::of(field);
    const QString &what = p.row.caption;
    const std::optional<double> typed = PanelUnits::parse(input.toString());
    if (!typed)
        return refused(
            QCoreApplication::translate("PropertyPanelChecks", "%1 값에는 숫자를 입력하십시오.")
                .arg(what));
    const bool extent = field == F::Width || field == F::Height;
    const int lo = int(p.range->lo);
    const int hi = int(p.range->hi);
    // This first range test uses unrounded pixels at 96 per inch. The half-pixel slack accepts a
    // value that rounds onto the limit: with hi 100, 26.5 mm is 100.157 px and passes.
    const double px = *typed * (c.unit == RulerScale::Millimetres ? 96.0 / 25.4 : 96.0);
    if (px < lo - 0.5 || px > hi + 0.5)
        return refused(
            QCoreApplication::translate("PropertyPanelChecks", "%1 값은 %2 사이여야 합니다.")
                .arg(what, lengthRange(lo, hi, c)));
    // The length is kept exact, to a hundredth of a millimetre; the pixels hold its nearest.
    const qint64 mm100 = PanelUnits::toMm100(*typed, c.unit);
    // The second test uses the pixels actually derived from the stored hundredths, so the result
    // never lies outside lo..hi even when the first test let it through.
    const int value = mm100ToPixels(int(mm100));
    if (value < lo || value > hi)
        return refused(
            QCoreApplication::translate("PropertyPanelChecks", "%1 값은 %2 사이여야 합니다.")
                .arg(what, lengthRange(lo, hi, c)));
    if (extent && c.keepProportions) {
        // The other side follows: it must stay within the limits too.
        for (const LabelObject *o : objects) {
            const QRect r = o->bounds();
            const int own = field == F::Width ? r.width() : r.height();
            const int other = field == F::Width ? r.height() : r.width();
            // The other side is scaled by value/own and compared with MaxExtent only. A zero side
            // is skipped because it has no ratio; for example, 50×20 px set to width 500 gives a
            // height of 200.
            if (own > 0 && std::llround(double(other) * value / own) > MaxExtent)
                return refused(
                    QCoreApplication::translate(
                        "PropertyPanelChecks", "비율을 지키면 %1 값이 %2 범위를 벗어납니다.")
                        .arg(field == F::Width
                                ? QCoreApplication::translate("PropertyPanelChecks", "높이")
                                : QCoreApplication::translate("PropertyPanelChecks", "너비"),
                            lengthRange(0, MaxExtent, c)));
        }
    }
    // The result is the exact hundredths of a millimetre, not pixels.
    return QVariant(mm100);
}

Result<QVariant> parseColour(const QVariant &input, const QString &what)
{
    // Accepts "#RRGGBB" and colour names, as the message says; the colour is returned as its
    // TColor value widened to qint64.
    const QColor colour = QColor::fromString(input.toString().trimmed());
    if (!colour.isValid())
        return refused(QCoreApplication::translate(
            "PropertyPanelChecks", "%1 값은 #RRGGBB 꼴(예: #FF0000)이나 색 이름으로 입력하십시오.")
                           .arg(what));
    return QVariant(qint64(fromQColor(colour)));
}

} // namespace PanelChecks

namespace PropertyPanelModel {

Result<QVariant> parse(const std::vector<LabelObject *> &objects, PanelField field,
                       const QVariant &input, const PanelContext &context)
{
    // An empty selection is refused before any row code runs, so parse and check functions always
    // get at least one object.
    if (objects.empty())
        return PanelChecks::refused(
            QCoreApplication::translate("PropertyPanelChecks", "선택한 개체가 없습니다."));
    const ObjectProperty &p = ObjectProperties::of(field);
    // A row's own parse function takes precedence, and parseByBox handles the rest. The row's
    // check then sees the parsed value with the whole selection, and a failed check returns its
    // error instead of the value.
    Result<QVariant> value = p.parse ? p.parse(objects, field, input, context)
                                     : ObjectProperties::parseByBox(p, objects, input, context);
    if (value && p.check) {
        if (Status s = p.check(objects, field, value.value()); !s)
            return s.error();
    }
    return value;
}


QString notice(const std::vector<LabelObject *> &objects)
{
    // Only a single selected object gets a notice; several barcodes together give none.
    if (objects.size() != 1)
        return {};
    const std::optional<BarcodeFormStatus> status = PanelValues::barcodeStatus(*objects.front());
    if (!status)
        return {};
    QString text = status->message.trimmed();
    // The thin-bar warning goes on its own line after the status message and carries the narrowest
    // bar's width in millimetres.
    if (status->thinBars)
        text += QLatin1Char('\n') + thinBarWarning(status->narrowestBarMm);
    return text;
}

} // namespace PropertyPanelModel

} // namespace quill
