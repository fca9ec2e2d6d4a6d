/*
 * Carries a serial number's settings between a TZR_SerialNumber and the dialog: of() reads them
 * out, checkSerialRange() and serialRangeMessage() vet a range, and applySerialSettings() writes
 * it back.
 */
#include "SerialNumberSettings.h"

#include "ZR_SerialNumber.h"

#include <QCoreApplication>

namespace quill {

SerialNumberSettings SerialNumberSettings::of(const TZR_SerialNumber &number)
{
    SerialNumberSettings s;
    s.prefix = number.prefix();
    s.postfix = number.postfix();
    s.start = number.startNum();
    s.end = number.endNum();
    s.step = number.incNum();
    return s;
}

QString serialRangeMessage(SerialRangeProblem problem)
{
    switch (problem) {
    case SerialRangeProblem::ZeroStep:
        return QCoreApplication::translate(
            "SerialNumberSettings", "증가값/감소값이 0입니다. 0이 아닌 값을 입력 하십시오.");
    case SerialRangeProblem::StepAwayFromEnd:
        return QCoreApplication::translate("SerialNumberSettings",
            "증가값/감소값으로는 끝 번호에 닿지 않습니다. 끝 번호가 시작 "
            "번호보다 크면 양수를, 작으면 음수를 입력 하십시오.");
    case SerialRangeProblem::None:
        break;
    }
    return {};
}

SerialRangeProblem checkSerialRange(qint32 start, qint32 end, qint32 step)
{
    if (step == 0)
        return SerialRangeProblem::ZeroStep;
    // Equal start and end pass with any nonzero step; start 1, end 10, step -1 is refused, since
    // counting down from 1 never reaches 10.
    if ((end > start && step < 0) || (end < start && step > 0))
        return SerialRangeProblem::StepAwayFromEnd;
    return SerialRangeProblem::None;
}

void applySerialSettings(TZR_SerialNumber &number, const SerialNumberSettings &settings)
{
    number.setPrefix(settings.prefix);
    number.setPostfix(settings.postfix);
    number.setStartNum(settings.start);
    number.setImsiSerialNum(settings.start);
    number.setEndNum(settings.end);
    number.setIncNum(settings.step);
    // With start equal to end, rising is false.
    number.setRising(settings.start < settings.end);
}

} // namespace quill
