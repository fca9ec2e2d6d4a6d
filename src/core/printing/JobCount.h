// What a print job of the dialog's options will print, told before it runs: labels, sheets of
// paper and where it starts, counted by the composer that prints them.
#pragma once

#include "PrintDialogSettings.h"
#include "PrintJob.h"
#include "Result.h"

#include <QString>

namespace quill {

class LabelDocument;

struct JobCount {
    qint64 labels = 0; // labels of one copy of the job
    int sheets = 0;    // sheets of paper of one copy (a sheet without labels is not printed)
    int copies = 1;    // each sheet printed this many times
    int startCell = 1; // the first cell printed on the first sheet
};

// The count of the job these options make of document and lists, set up as the run is
// (setUpPrintRun: quantity field, design mode, part print). The document's settings and the
// lists are left as they were. Fails where the run would fail to count (too many sheets, a
// quantity field that cannot be applied, a serial number that never ends).
Result<JobCount> countPrintJob(LabelDocument &document, const PrintDataLists &lists,
                               const PrintDialogSettings &options, const QString &emptyFieldText);

// "라벨 40개, 용지 2장 (5번째 칸부터)", copies counted in ("..., 같은 장 2부씩"); "인쇄할 라벨이
// 없습니다." when nothing prints.
QString jobCountText(const JobCount &count);

} // namespace quill
