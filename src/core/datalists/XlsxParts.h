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
};

// The sheets in the workbook's order; an error for a package that is no workbook.
Result<QList<XlsxSheetRef>> xlsxSheets(const ZipArchive &zip, const QString &path);
// The index of the sheet named sheet (letter case ignored), the first one for an empty name;
// -1 when there is none.
int xlsxSheetIndex(const QList<XlsxSheetRef> &sheets, const QString &sheet);

// The 0-based column of a cell reference ("B5" gives 1); -1 for none.
int xlsxColumnOf(QByteArrayView ref);
// The row of a cell reference ("B5" gives 5); 0 for none.
qint64 xlsxRowOf(QByteArrayView ref);
// The letters of a 0-based column ("A", "Z", "AA").
QByteArray xlsxColumnLetters(int column);

} // namespace quill
