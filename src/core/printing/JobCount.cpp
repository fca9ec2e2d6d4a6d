/*
 * Counts a print job by setting up the same composer run that printing uses, on a copy of the
 * lists and on the document's work label, which is put back when the count returns; it also turns
 * a count into the dialog's Korean summary. Replicated designs get their sheets from the cell
 * count, start cell and label count, while other runs ask the composer; zero labels always means
 * zero sheets.
 */
#include "JobCount.h"

#include "PrintComposer.h"
#include "PrintRun.h"
#include "SheetArithmetic.h"
#include "document/LabelDocument.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace quill {

Result<JobCount> countPrintJob(LabelDocument &document, const PrintDataLists &lists,
                               const PrintDialogSettings &options, const QString &emptyFieldText)
{
    // The count works on the document's own work label, as the preview does; it gets its
    // settings back however the count ends.
    struct Restore {
        TZR_WorkLabel &label;
        const TZR_WorkLabel saved;
        // Copy-assigns the saved settings back on every return path, including the error returns
        // after setUpPrintRun.
        ~Restore() { label = saved; }
    } restore{document.workLabel(), document.workLabel()};

    PrintDataLists copies = lists; // the quantity field expands the lists it is given
    PrintComposer composer(document);
    if (Status ok = setUpPrintRun(composer, document, copies, options, emptyFieldText); !ok)
        return ok.error();
    const TZR_WorkLabel &label = document.workLabel();
    JobCount count;
    // A stored value of 0 or below counts as one copy and as the first cell.
    count.copies = qMax(1, int(label.printSheet()));
    count.startCell = qMax(1, int(label.fromLabel()));
    if (composer.replicated()) {
        if (Status ok = composer.computeSheetCount(); !ok)
            return ok.error();
        count.labels = composer.runLabelCount();
        // The run sends only sheets on which a label was drawn.
        count.sheets = count.labels > 0
            ? sheetmath::sheetCount(label.labelSize().cellCount(), label.fromLabel(), count.labels)
            : 0;
    } else {
        count.labels = composer.runLabelCount();
        count.sheets = count.labels > 0 ? composer.perCellSheetCount() : 0;
    }
    return count;
}

QString jobCountText(const JobCount &count)
{
    if (count.labels <= 0 || count.sheets <= 0)
        return QCoreApplication::translate("JobCount", "인쇄할 라벨이 없습니다.");
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    // Totals cover all copies: 40 labels on 2 sheets with 3 copies read 120 labels and 6 sheets,
    // and sheets are widened to qint64 before the multiplication.
    QString text = QCoreApplication::translate("JobCount", "라벨 %1개, 용지 %2장")
                       .arg(korean.toString(count.labels * count.copies),
                           korean.toString(qint64(count.sheets) * count.copies));
    QStringList notes;
    if (count.startCell > 1)
        notes << QCoreApplication::translate("JobCount", "%1번째 칸부터").arg(count.startCell);
    if (count.copies > 1)
        notes << QCoreApplication::translate("JobCount", "같은 장 %1부씩").arg(count.copies);
    if (!notes.isEmpty())
        text += QStringLiteral(" (") + notes.join(QStringLiteral(", ")) + u')';
    return text;
}

} // namespace quill
