// The serial number's counting: where it starts, by how much it steps and where it ends, and
// the texts around the number.
#include "ObjectProperties.h"

#include "PanelChecks.h"
#include "objects/SerialNumberSettings.h"
#include "objects/ZR_SerialNumber.h"

#include <QCoreApplication>

#include <limits>

namespace quill {

namespace {

using F = PanelField;
using B = PanelBox;

// Reads one counting row from the object's settings as SerialNumberSettings::of gathers them; an
// object that is not a TZR_SerialNumber, or a field that is not one of the five serial rows, gives
// an empty QVariant.
QVariant readSerial(const LabelObject &object, PanelField field, const PanelContext &)
{
    const auto *number = dynamic_cast<const TZR_SerialNumber *>(&object);
    if (!number)
        return {};
    const SerialNumberSettings s = SerialNumberSettings::of(*number);
    switch (field) {
    case F::SerialStart:
        return s.start;
    case F::SerialStep:
        return s.step;
    case F::SerialEnd:
        return s.end;
    case F::SerialPrefix:
        return s.prefix;
    case F::SerialSuffix:
        return s.postfix;
    default:
        return {};
    }
}

// The one setting of the row, as the dialog's settings hold it.
void setIn(SerialNumberSettings &s, PanelField field, const QVariant &value)
{
    switch (field) {
    case F::SerialStart:
        // Integers come in as a QVariant and are narrowed to qint32, the width the settings hold;
        // the rows built in serial() give their ranges in the same bounds.
        s.start = qint32(value.toLongLong());
        break;
    case F::SerialStep:
        s.step = qint32(value.toLongLong());
        break;
    case F::SerialEnd:
        s.end = qint32(value.toLongLong());
        break;
    case F::SerialPrefix:
        s.prefix = value.toString();
        break;
    case F::SerialSuffix:
        s.postfix = value.toString();
        break;
    default:
        break;
    }
}

// Each selected serial number has its whole current settings read, the one field changed and all
// of them applied back through applySerialSettings, so its other settings stay as they were; other
// kinds in the selection are skipped.
void writeSerial(
    const Objects &objects, PanelField field, const QVariant &value, const PanelContext &)
{
    for (LabelObject *o : objects) {
        if (auto *number = dynamic_cast<TZR_SerialNumber *>(o)) {
            SerialNumberSettings s = SerialNumberSettings::of(*number);
            setIn(s, field, value);
            applySerialSettings(*number, s);
        }
    }
}

// Every number must still count through its range; the dialog's own messages say why not.
Status checkCounting(const Objects &objects, PanelField field, const QVariant &value)
{
    // Tries the new value against each selected serial number's own other settings and stops at
    // the first that fails; for example, with start 1 and step 1 kept, a typed end of 50 is
    // checked as the range 1 to 50 with step 1.
    for (const LabelObject *o : objects) {
        const auto *number = dynamic_cast<const TZR_SerialNumber *>(o);
        if (!number)
            continue;
        SerialNumberSettings s = SerialNumberSettings::of(*number);
        // setIn works on the local copy, so checking changes no object.
        setIn(s, field, value);
        if (const SerialRangeProblem p = checkSerialRange(s.start, s.end, s.step);
            p != SerialRangeProblem::None)
            return PanelChecks::refused(serialRangeMessage(p));
    }
    // A default Status means no refusal, also when the selection holds no serial number.
    return {};
}

ObjectProperty number(PanelField field, const QString &caption, const QString &name,
    const QString &stored, PropertyRange range)
{
    // No parse function of its own; checkCounting is the row's check, weighing start, step and end
    // together.
    return {{field, caption, name, B::Integer, {}}, PropertyUnit::None, range, stored, readSerial,
        writeSerial, nullptr, checkCounting};
}

ObjectProperty affix(PanelField field, const QString &caption, const QString &name)
{
    // The prefix and suffix rows take any line of text: no range, no stored name and no check.
    return {{field, caption, name, B::Line, {}}, PropertyUnit::None, std::nullopt, {}, readSerial,
        writeSerial};
}

} // namespace

std::vector<ObjectProperty> PropertyParts::serial()
{
    // Start and end may be any qint32; the step row below is held to -1000 through 1000.
    const PropertyRange any {
        std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    return {
        number(F::SerialStart, QCoreApplication::translate("ObjectPropertiesSerial", "시작 번호"),
            QStringLiteral("panelSerialStart"), QStringLiteral("StartNum"), any),
        number(F::SerialStep, QCoreApplication::translate("ObjectPropertiesSerial", "증가값"),
            QStringLiteral("panelSerialStep"), QStringLiteral("IncNum"),
            PropertyRange {-1000, 1000}),
        number(F::SerialEnd, QCoreApplication::translate("ObjectPropertiesSerial", "끝 번호"),
            QStringLiteral("panelSerialEnd"), QStringLiteral("EndNum"), any),
        affix(F::SerialPrefix, QCoreApplication::translate("ObjectPropertiesSerial", "머리말"),
            QStringLiteral("panelSerialPrefix")),
        affix(F::SerialSuffix, QCoreApplication::translate("ObjectPropertiesSerial", "꼬리말"),
            QStringLiteral("panelSerialSuffix")),
    };
}

} // namespace quill
