// The composer's checks before a run: serial number ranges and the placeholders the run fills.
#include "PrintComposer.h"

#include "PrintDataList.h"
#include "SheetArithmetic.h"
#include "document/LabelDocument.h"
#include "objects/ZR_SerialNumber.h"

#include <QCoreApplication>

namespace quill {

Status PrintComposer::checkSerialNumbers() const
{
    const LabelCell *design = mDocument.currentCellPanel();
    // A document with no current cell has no serial numbers to check.
    if (!design)
        return {};
    for (const std::unique_ptr<LabelObject> &object : design->objects()) {
        if (object->typeCode() != ObjectTypeCode::SerialNumber)
            continue;
        const auto &serial = static_cast<const TZR_SerialNumber &>(*object);
        // Only the first serial number that cannot reach its end is reported.
        if (!serial.canReachEnd())
            return Error(QCoreApplication::translate("PrintComposerChecks",
                             "일련번호 %1 ~ %2의 증가값 %3으로는 끝 번호에 도달할 수 "
                             "없습니다. 일련번호 설정을 확인 하십시오.")
                             .arg(serial.startNum())
                             .arg(serial.endNum())
                             .arg(serial.incNum()),
                serial.displayText());
    }
    return {};
}

Status PrintComposer::checkSerialRanges(qint64 labels) const
{
    const LabelCell *design = mDocument.currentCellPanel();
    if (!design)
        return {};
    // position counts every object in the cell, not only serial numbers, so the message gives the
    // object's place within the cell.
    int position = 0;
    for (const std::unique_ptr<LabelObject> &object : design->objects()) {
        ++position;
        if (object->typeCode() != ObjectTypeCode::SerialNumber)
            continue;
        const auto &serial = static_cast<const TZR_SerialNumber &>(*object);
        const qint64 range
            = sheetmath::serialLabelCount(serial.startNum(), serial.endNum(), serial.incNum());
        // A range equal to the label count is enough. Only a strictly smaller range refuses the
        // run.
        if (range >= labels)
            continue;
        // Printing on past the range's end would number labels outside it (or stop part-way
        // through a sheet): the run is refused before anything prints.
        const bool list = anyListActive();
        const QString what = list ? QStringLiteral("the data list has %1 record(s)").arg(labels)
                                  : QStringLiteral("part print asks for %1 label(s)").arg(labels);
        const QString whatKorean = list
            ? QCoreApplication::translate("PrintComposerChecks", "데이터목록의 자료는 %1개입니다")
                  .arg(labels)
            : QCoreApplication::translate("PrintComposerChecks", "부분 인쇄할 라벨은 %1장입니다")
                  .arg(labels);
        const QString n = QString::number(range);
        const QString from = QString::number(serial.startNum());
        const QString to = QString::number(serial.endNum());
        const QString step = QString::number(serial.incNum());
        // The plain English text goes in the error's message and the Korean text in its korean
        // member, with the serial's display text as where for both.
        Error error(QStringLiteral("the serial number (object %1, \"%2\") numbers only %3 label(s), "
                                   "%4 to %5 by %6, but %7: widen its range, or print at most %3 "
                                   "label(s) (--count)")
                        .arg(QString::number(position), serial.displayText(), n, from, to, step,
                             what),
                    serial.displayText());
        error.korean = QCoreApplication::translate("PrintComposerChecks",
            "%1번째 개체인 일련번호(\"%2\")는 %3부터 %4까지 %5씩 %6장만 "
            "번호를 매기는데 %7. 일련번호의 범위를 넓히거나 %6장 이하로 "
            "부분 인쇄 하십시오.")
                           .arg(QString::number(position), serial.displayText(), from, to, step, n,
                               whatKorean);
        // The first serial number whose range falls short is reported, and any later ones are not
        // checked.
        return error;
    }
    return {};
}

QList<PlaceholderProblem> PrintComposer::placeholderProblems() const
{
    // Field names are read once and shared by every cell checked.
    const QStringList labelFields = listFieldNames(mLabelData);
    const QStringList barcodeFields = listFieldNames(mBarcodeData);
    // A text filled longer than an object may print is refused too, measured with every
    // record before the run starts.
    const auto cellProblems = [&](const LabelCell &cell) {
        QList<PlaceholderProblem> found
            = cellPlaceholderProblems(cell, labelFields, barcodeFields);
        found += cellFilledLengthProblems(cell, mLabelData, mBarcodeData, mPrintDate);
        return found;
    };
    if (mReplicated) {
        const LabelCell *design = mDocument.currentCellPanel();
        // A replicated run prints only the current cell, so only it is checked, and none is found
        // without one.
        return design ? cellProblems(*design) : QList<PlaceholderProblem>();
    }
    QList<PlaceholderProblem> problems;
    for (int p = 1; p <= mDocument.pageCount(); ++p) {
        const LabelPage *page = mDocument.page(p);
        // Pages and cells are numbered from 1. A missing page is skipped.
        for (int c = 1; page && c <= page->cellCount(); ++c) {
            for (PlaceholderProblem problem : cellProblems(*page->cell(c))) {
                // Each problem is tagged with its page and cell so the message can point at it.
                problem.page = p;
                problem.cell = c;
                problems.append(problem);
            }
        }
    }
    return problems;
}

Status PrintComposer::checkPlaceholders() const
{
    const QList<PlaceholderProblem> problems = placeholderProblems();
    if (problems.isEmpty())
        return {};
    // Only the first problem refuses the run, with its field as the error's where.
    return Error(problems.first().koreanMessage(), problems.first().field);
}

} // namespace quill
