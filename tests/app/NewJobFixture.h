// Catalogue records and control look-ups shared by the new job dialog's tests.
#pragma once

#include "catalogue/CatalogueTable.h"
#include "catalogue/NewJobFrm.h"
#include "catalogue/PaperCatalogue.h"

#include <QLineEdit>
#include <QStringList>
#include <QtTest>

namespace quilltest {

using namespace Qt::StringLiterals;

// A sheet product on A4 with the margins and gaps every sample shares.
inline quill::CatalogueRecord product(const QString &code, const QString &family,
                                      const QString &paper, int columns, int rows,
                                      const QString &width, const QString &height)
{
    // Every sample fills the same fields: an A4 page of 210 by 297, margins 5 left and right and
    // 10 top and bottom, a column gap of 2 and no row gap, so only code, family, paper, grid and
    // label size differ. L_TOTAL is derived from the grid, e.g. 3 columns by 7 rows give 21.
    return {{u"Code"_s, code},          {u"Product"_s, family},      {u"Paper"_s, paper},
            {u"Type"_s, u"SHEET"_s},    {u"P_Width"_s, u"210"_s},    {u"P_Height"_s, u"297"_s},
            {u"L_Columns"_s, QString::number(columns)},
            {u"L_Rows"_s, QString::number(rows)},
            {u"L_Margin"_s, u"5"_s},    {u"R_Margin"_s, u"5"_s},     {u"T_Margin"_s, u"10"_s},
            {u"B_Margin"_s, u"10"_s},   {u"L_Width"_s, width},       {u"L_Height"_s, height},
            {u"C_Space"_s, u"2"_s},     {u"R_Space"_s, u"0"_s},      {u"Shape"_s, u"Rect"_s},
            {u"Radios"_s, u"0"_s},      {u"C_Code"_s, u"$00F04040"_s}, {u"Color"_s, u"빨강"_s},
            {u"Remark"_s, u"레이저 전용"_s},
            {u"L_TOTAL"_s, QString::number(columns * rows)}};
}

// A roll product as the catalogue holds one (kind ROLL for die-cut labels, TAPE for continuous
// tape at its default length): one label per page, the page the label's size.
inline quill::CatalogueRecord rollProduct(const QString &code, const QString &family,
                                          const QString &kind, const QString &width,
                                          const QString &length)
{
    // The page takes the label's own size, with one column, one row, no margins and no gaps, so
    // L_TOTAL is always 1; e.g. width 50 and length 30 make a 50 by 30 page holding a single
    // label.
    return {{u"Code"_s, code},          {u"Product"_s, family},      {u"Paper"_s, u"롤 라벨"_s},
            {u"Type"_s, kind},          {u"P_Width"_s, width},       {u"P_Height"_s, length},
            {u"L_Columns"_s, u"1"_s},   {u"L_Rows"_s, u"1"_s},
            {u"L_Margin"_s, u"0"_s},    {u"R_Margin"_s, u"0"_s},     {u"T_Margin"_s, u"0"_s},
            {u"B_Margin"_s, u"0"_s},    {u"L_Width"_s, width},       {u"L_Height"_s, length},
            {u"C_Space"_s, u"0"_s},     {u"R_Space"_s, u"0"_s},      {u"Shape"_s, u"R.Rect"_s},
            {u"Radios"_s, u"1.5"_s},    {u"C_Code"_s, u"clWhite"_s}, {u"Color"_s, u"흰색"_s},
            {u"Remark"_s, u"라벨 프린터용"_s}, {u"L_TOTAL"_s, u"1"_s}};
}

inline quill::PaperCatalogue catalogueOf(const QList<quill::CatalogueRecord> &records)
{
    // Starting from the catalogue's empty table gives each appended row the columns the catalogue
    // expects.
    quill::DataTable table = quill::emptyCatalogueTable();
    // value() is taken without a check, so every record passed in must be one that catalogueRow
    // accepts.
    for (const quill::CatalogueRecord &record : records)
        table.rows.append(quill::catalogueRow(record).value());
    return quill::PaperCatalogue(table);
}

// A missing control gives a warning with its name and a null result, so the test that then uses it
// fails with the name already in the log.
template <typename T> T *child(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

// Reads the product codes row by row from the code column, in the order the dialog's list model
// holds them; an empty list gives an empty result.
inline QStringList listedCodes(quill::TNewJobFrm &dialog)
{
    QStringList codes;
    const quill::ProductListModel &model = dialog.products();
    for (int row = 0; row < model.rowCount(); ++row)
        codes.append(
            model.data(model.index(row, quill::ProductListModel::CodeColumn)).toString());
    return codes;
}

// selectAll first makes the first typed key replace the whole old text, and keyClicks sends real
// key events, so the edit reacts as to a user's typing rather than to setText.
inline void retype(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace quilltest
