// The parts of an .xlsx package that both its reader and its patcher look up: the sheets the
// workbook lists and the worksheet part of each, and cell references.
#pragma once

#include "Result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace quill {

class ZipArchive;

struct XlsxSheetRef {
    QString name;
    QString member; // the worksheet's part in the package, e.g. "xl/worksheets/sheet1.xml"
    // False for a chart sheet, dialog sheet or macro sheet: no cells, so no list.
    bool worksheet = true;
};

struct XlsxWorkbookInfo {
    QList<XlsxSheetRef> sheets; // every sheet in the workbook's order (defined names count so)
    QString stylesMember;       // the styles part, "xl/styles.xml" when the package names none
    QString sharedStringsMember;
    bool date1904 = false;      // serial numbers count days from 1904-01-01
};

// The sheets and the parts the cells need; an error for a package that is no workbook.
Result<XlsxWorkbookInfo> xlsxWorkbookInfo(const ZipArchive &zip, const QString &path);
// The sheets in the workbook's order; an error for a package that is no workbook.
Result<QList<XlsxSheetRef>> xlsxSheets(const ZipArchive &zip, const QString &path);
// The index in sheets of the worksheet named sheet (letter case ignored), the first worksheet
// for an empty name; -1 when there is none (a chart sheet is no list).
int xlsxSheetIndex(const QList<XlsxSheetRef> &sheets, const QString &sheet);

// The 0-based column of a cell reference ("B5" gives 1); -1 for none.
int xlsxColumnOf(QByteArrayView ref);
// The row of a cell reference ("B5" gives 5); 0 for none.
qint64 xlsxRowOf(QByteArrayView ref);
// The letters of a 0-based column ("A", "Z", "AA").
QByteArray xlsxColumnLetters(int column);

} // namespace quill
