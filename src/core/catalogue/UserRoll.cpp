/*
 * Checks a roll the user describes and turns it into a catalogue record and back. userRollRecord
 * starts from the paper's sheet record and overwrites its geometry, so a roll reads as one label
 * per page of width by length, with the gap as the row spacing. userRollOf reads those same fields
 * back from a roll or tape record. problem() tests the ranges in a fixed order and reports only
 * the first failure.
 */
#include "UserRoll.h"

#include "CatalogueTable.h"
#include "RollStock.h"
#include "UserPaper.h"

#include <QCoreApplication>

namespace quill {

namespace {

bool within(double v, double low, double high)
{
    return v >= low && v <= high; // false for NaN
}

QString valueOf(const CatalogueRecord &record, const QString &name)
{
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

} // namespace

QString UserRoll::problem() const
{
    // The checks run in the order width, length, gap, then margins, and each returns at once. The
    // gap is checked only for die-cut labels, so a tape's gap never fails.
    if (!within(width, MinWidth, MaxWidth))
        return QCoreApplication::translate("UserRoll", "롤의 폭은 %1 ~ %2 mm여야 합니다.")
            .arg(MinWidth)
            .arg(MaxWidth);
    if (!within(length, MinLength, MaxLength))
        return QCoreApplication::translate("UserRoll", "라벨의 길이는 %1 ~ %2 mm여야 합니다.")
            .arg(MinLength)
            .arg(MaxLength);
    if (!continuous && !within(gap, 0.0, MaxGap))
        return QCoreApplication::translate("UserRoll", "라벨 사이 간격은 0 ~ %1 mm여야 합니다.")
            .arg(MaxGap);
    if (printable) {
        const QMarginsF &m = *printable;
        for (const double v : {m.left(), m.top(), m.right(), m.bottom()})
            if (!within(v, 0.0, MaxMargin))
                return QCoreApplication::translate("UserRoll", "인쇄 여백은 0 ~ %1 mm여야 합니다.")
                    .arg(MaxMargin);
        // The margins must leave room to print on: a width of 62 with left and right margins of 31
        // each fails, since 62 >= 62.
        if (m.left() + m.right() >= width || m.top() + m.bottom() >= length)
            return QCoreApplication::translate("UserRoll", "인쇄 여백이 라벨보다 큽니다.");
    }
    return {};
}

CatalogueRecord userRollRecord(const UserPaper &paper, const UserRoll &roll)
{
    using namespace CatalogueField;
    // The sheet record supplies family, code, shape, radius, colour and printer kind; each insert
    // below replaces a sheet value. The paper given must carry no roll, or the two functions would
    // call each other.
    CatalogueRecord record = paper.catalogueRecord();
    const auto number = [](double value) { return userPaperNumber(value); };
    record.insert(Type, roll.continuous ? RollField::Tape : RollField::Roll);
    // The paper kind the installed rolls are filed under (a stored word): not translated
    record.insert(Paper, QStringLiteral("롤 라벨")); // not translated
    for (const QString &field : {PWidth, LWidth})
        record.insert(field, number(roll.width));
    for (const QString &field : {PHeight, LHeight})
        record.insert(field, number(roll.length));
    for (const QString &field : {Columns, Rows, Total})
        record.insert(field, QStringLiteral("1"));
    for (const QString &field : {LMargin, RMargin, TMargin, BMargin, CSpace})
        record.insert(field, QStringLiteral("0"));
    // A tape writes 0 whatever roll.gap holds, so userRollOf reads a tape's gap back as 0.
    record.insert(RSpace, number(roll.continuous ? 0.0 : roll.gap));
    // Only a tape replaces Remark; die-cut labels keep the paper's printer kind.
    if (roll.continuous)
        record.insert(Remark,
            QStringLiteral("연속 테이프 %1 mm").arg(number(roll.width))); // stored: not translated
    // Unstated margins add no print fields at all, rather than zeros.
    if (roll.printable) {
        record.insert(RollField::PrintLeft, number(roll.printable->left()));
        record.insert(RollField::PrintTop, number(roll.printable->top()));
        record.insert(RollField::PrintRight, number(roll.printable->right()));
        record.insert(RollField::PrintBottom, number(roll.printable->bottom()));
    }
    return record;
}

std::optional<UserRoll> userRollOf(const CatalogueRecord &record)
{
    if (!isRollRecord(record))
        return std::nullopt;
    UserRoll roll;
    roll.continuous = isTapeRecord(record);
    // Width and length come from LWidth and LHeight, the fields userRollRecord fills; a missing or
    // non-numeric value reads as 0.
    roll.width = valueOf(record, CatalogueField::LWidth).toDouble();
    roll.length = valueOf(record, CatalogueField::LHeight).toDouble();
    roll.gap = valueOf(record, CatalogueField::RSpace).toDouble();
    roll.printable = cataloguePrintableMargins(record);
    return roll;
}

} // namespace quill
