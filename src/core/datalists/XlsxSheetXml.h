// Where a worksheet's rows and cells stand in its XML, so that an edit replaces the bytes of the
// cells it changes and keeps every other byte of the part as it was: styles, formulas, comments'
// anchors, extensions of other programs, even the spacing between elements.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace quill {

struct XlsxCellPlace {
    int column = -1;                // from the r attribute
    qsizetype begin = 0, end = 0;   // the <c> element, from '<' to past its end
    QByteArray style;               // the s attribute as written; empty for none
    QByteArray type;                // the t attribute; empty for a number
    QByteArray formulaType;         // the t attribute of its <f>, "normal" for a plain formula
    bool formula = false;
    bool hasValue = false;          // a <v> or an inline string
};

struct XlsxRowPlace {
    qint64 number = 0;
    qsizetype begin = 0, end = 0;   // the <row> element
    qsizetype openEnd = 0;          // past its start tag
    bool selfClosing = false;       // written <row .../>: no cells
    QList<XlsxCellPlace> cells;     // in the order written

    const XlsxCellPlace *cell(int column) const;
};

struct XlsxSheetLayout {
    QByteArray prefix;                    // the namespace prefix of the sheet's elements ("x:"), if any
    qsizetype sheetDataBegin = -1, sheetDataOpenEnd = -1, sheetDataCloseBegin = -1, sheetDataEnd = -1;
    bool sheetDataSelfClosing = false;
    qsizetype dimensionBegin = -1, dimensionEnd = -1; // the value of <dimension ref>
    QList<XlsxRowPlace> rows;             // in the order written
    QStringList features;                 // what an edit of cells cannot keep whole ("merged cells", ...)

    const XlsxRowPlace *row(qint64 number) const;
};

// An error when the XML is not a worksheet whose cells can be found (no sheetData, a cell
// without its reference, rows out of order).
Result<XlsxSheetLayout> scanSheetLayout(const QByteArray &xml);

// A replacement of the bytes [begin, end) of a part; begin == end inserts.
struct XmlSplice {
    qsizetype begin = 0, end = 0;
    QByteArray text;
};
// Applies splices that do not overlap; those at one place are applied in the order given.
QByteArray applySplices(const QByteArray &xml, QList<XmlSplice> splices);

// The text of an element's start tag with "/>" made ">" (a <row/> that gets cells).
QByteArray openedTag(QByteArrayView selfClosingTag);

} // namespace quill
