/*
 * Supplies one fixed catalogue record: each key names a sheet field and each value is text,
 * numbers included, so readers must parse them.
 */
#include "SampleSheet.h"

namespace quill {

CatalogueRecord sampleSheetRecord()
{
    // The numbers agree with each other: 7.2 + 3 × 63.5 + 2 × 2.5 + 7.3 = 210 and 15.15 + 7 × 38.1
    // + 6 × 0 + 15.15 = 297, so the margins, label sizes and gaps fill p_width and p_height
    // exactly. Keys keep their mixed case as given.
    return {
        {QStringLiteral("code"), QStringLiteral("QL-2121")},
        {QStringLiteral("p_width"), QStringLiteral("210")},
        {QStringLiteral("p_height"), QStringLiteral("297")},
        {QStringLiteral("L_Columns"), QStringLiteral("3")},
        {QStringLiteral("L_Rows"), QStringLiteral("7")},
        {QStringLiteral("l_margin"), QStringLiteral("7.2")},
        {QStringLiteral("r_margin"), QStringLiteral("7.3")},
        {QStringLiteral("t_margin"), QStringLiteral("15.15")},
        {QStringLiteral("b_margin"), QStringLiteral("15.15")},
        {QStringLiteral("l_width"), QStringLiteral("63.5")},
        {QStringLiteral("l_height"), QStringLiteral("38.1")},
        {QStringLiteral("c_space"), QStringLiteral("2.5")},
        {QStringLiteral("r_space"), QStringLiteral("0")},
        {QStringLiteral("product"), QStringLiteral("주소라벨")}, // catalogue data: not translated
        {QStringLiteral("Paper"), QStringLiteral("일반용지")},  // catalogue data: not translated
        {QStringLiteral("c_code"), QStringLiteral("clWhite")},
        {QStringLiteral("Shape"), QStringLiteral("R.Rect")},
        {QStringLiteral("Radios"), QStringLiteral("3")},
    };
}

} // namespace quill
