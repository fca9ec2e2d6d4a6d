// The barcode kind lists as the barcode dialogs show them: grouped, the common kinds first, and
// searched by what the user types. Documents store a kind by its index in linearSymbologies()
// or matrixSymbologies(); this order is only the one shown and never changes an index.
#pragma once

#include <QList>
#include <QString>

namespace quill {

enum class BarcodeKindGroup { Common, Linear, TwoD, Postal, Logistics };

// The group's heading in the list: "자주 쓰는 바코드", "1차원 바코드", "2차원 바코드",
// "우편 바코드", "물류 바코드".
QString barcodeKindGroupCaption(BarcodeKindGroup group);

struct BarcodeKindEntry {
    int index = 0;  // the stored kind number (CodeType)
    QString name;   // the symbology's name
    BarcodeKindGroup group = BarcodeKindGroup::Linear;
};

enum class BarcodeKindListKind { Linear, Matrix };

// Every kind of the list once, in the order shown: Code 128 and EAN-13 (QR Code and Data
// Matrix for the 2D list) first as the common group, then the groups in the order of
// BarcodeKindGroup, each sorted by name (letter case ignored, numbers by value).
QList<BarcodeKindEntry> barcodeKindEntries(BarcodeKindListKind list);

// The kinds whose name holds what was typed, letter case, blanks and hyphens ignored ("ean"
// and "ean13" find EAN-13), in the order shown; those whose name starts with it come first.
// An empty text finds nothing.
QList<BarcodeKindEntry> findBarcodeKinds(BarcodeKindListKind list, const QString &typed);

} // namespace quill
