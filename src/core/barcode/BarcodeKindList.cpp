/*
 * Builds the barcode dialogs' kind lists from linearSymbologies() or matrixSymbologies(). Each
 * kind gets a group from its zint id, and the names from commonNames() are moved into the Common
 * group. A stable sort then orders the groups by enum value and the names inside a group by
 * readsBefore(). findBarcodeKinds() searches that sorted list by searchKey(), so its results keep
 * the shown order, and every entry keeps its kind's index in the source list.
 */
#include "BarcodeKindList.h"

#include "BarcodeSymbologies.h"

#include <zint.h>

#include <QCoreApplication>

#include <algorithm>

namespace quill {

namespace {

// A linear kind listed here is grouped as Postal; this is tested before isLogistics(), so an id in
// both lists would count as Postal.
bool isPostal(int zintId)
{
    // Built on the first call; the three Postnet entries share BARCODE_POSTNET, so all three land
    // in Postal.
    static const QList<int> ids{BARCODE_POSTNET,  BARCODE_PLANET,     BARCODE_USPS_IMAIL, BARCODE_RM4SCC,
                                BARCODE_KIX,      BARCODE_AUSPOST,    BARCODE_AUSREPLY,   BARCODE_AUSROUTE,
                                BARCODE_AUSREDIRECT, BARCODE_JAPANPOST, BARCODE_DPLEIT,   BARCODE_DPIDENT,
                                BARCODE_KOREAPOST, BARCODE_CEPNET,    BARCODE_MAILMARK,   BARCODE_DAFT};
    return ids.contains(zintId);
}

// Shipping and trade units: the GS1 codes of cartons and pallets and the parcel services'.
bool isLogistics(int zintId)
{
    static const QList<int> ids{BARCODE_GS1_128,  BARCODE_ITF14,   BARCODE_EAN14,   BARCODE_NVE18,
                                BARCODE_DBAR_OMN, BARCODE_DBAR_LTD, BARCODE_DBAR_EXP, BARCODE_DPD};
    return ids.contains(zintId);
}

// Compared with entry names exactly, letter case included; the order here is the order of the
// Common group.
QStringList commonNames(BarcodeKindListKind list)
{
    if (list == BarcodeKindListKind::Linear)
        return {QStringLiteral("Code 128"), QStringLiteral("EAN-13")};
    return {QStringLiteral("QR Code"), QStringLiteral("Data Matrix")};
}

// What a search compares: no case, no blanks, no hyphens.
QString searchKey(const QString &text)
{
    // Example: "EAN-13" and "ean 13" both give "ean13".
    QString key = text.toCaseFolded();
    key.remove(u' ');
    key.remove(u'-');
    return key;
}

// Names compared as people read them: letter case ignored and runs of digits by their value, so
// "Code 39" comes before "Code 128". (QCollator's numeric mode needs ICU, which is optional.)
bool readsBefore(const QString &a, const QString &b)
{
    // Example: for "Code 39" and "Code 128" the letters and the blank match, then the digit runs
    // 39 and 128 are compared as numbers, so the result is true.
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ei = i;
            int ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Runs are compared by value, so "007" and "7" count as equal and scanning goes on
            // after both.
            const qulonglong na = a.mid(i, ei - i).toULongLong();
            const qulonglong nb = b.mid(j, ej - j).toULongLong();
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a[i].toCaseFolded();
        const QChar cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    // Everything compared so far is equal, so the name with fewer characters left sorts first;
    // equal names give false, as a strict ordering needs.
    return a.size() - i < b.size() - j;
}

} // namespace

QString barcodeKindGroupCaption(BarcodeKindGroup group)
{
    switch (group) {
    case BarcodeKindGroup::Common:
        return QCoreApplication::translate("BarcodeKindList", "자주 쓰는 바코드");
    case BarcodeKindGroup::Linear:
        return QCoreApplication::translate("BarcodeKindList", "1차원 바코드");
    case BarcodeKindGroup::TwoD:
        return QCoreApplication::translate("BarcodeKindList", "2차원 바코드");
    case BarcodeKindGroup::Postal:
        return QCoreApplication::translate("BarcodeKindList", "우편 바코드");
    case BarcodeKindGroup::Logistics:
        return QCoreApplication::translate("BarcodeKindList", "물류 바코드");
    }
    return {};
}

QList<BarcodeKindEntry> barcodeKindEntries(BarcodeKindListKind list)
{
    QList<BarcodeKindEntry> entries;
    const QStringList common = commonNames(list);
    if (list == BarcodeKindListKind::Linear) {
        const QList<LinearSymbology> &all = linearSymbologies();
        for (int i = 0; i < all.size(); ++i) {
            const int id = all[i].zintId;
            const BarcodeKindGroup group = isPostal(id) ? BarcodeKindGroup::Postal
                : isLogistics(id)                       ? BarcodeKindGroup::Logistics
                                                        : BarcodeKindGroup::Linear;
            // i is the kind's position in linearSymbologies(), kept as the stored index while the
            // list is reordered.
            entries.append({i, all[i].name, group});
        }
    } else {
        const QList<MatrixSymbology> &all = matrixSymbologies();
        for (int i = 0; i < all.size(); ++i)
            entries.append({i, all[i].name, BarcodeKindGroup::TwoD});
    }
    // This runs after grouping, so a common kind shows only once, in the Common group, whatever
    // its zint group.
    for (BarcodeKindEntry &entry : entries) {
        if (common.contains(entry.name))
            entry.group = BarcodeKindGroup::Common;
    }
    // Groups follow the enum order Common, Linear, TwoD, Postal, Logistics; stable_sort keeps the
    // source order for names that readsBefore() finds equal.
    std::stable_sort(entries.begin(), entries.end(), [&](const BarcodeKindEntry &a, const BarcodeKindEntry &b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.group == BarcodeKindGroup::Common) // in the order named, most used first
            return common.indexOf(a.name) < common.indexOf(b.name);
        return readsBefore(a.name, b.name);
    });
    return entries;
}

QList<BarcodeKindEntry> findBarcodeKinds(BarcodeKindListKind list, const QString &typed)
{
    const QString key = searchKey(typed);
    if (key.isEmpty())
        return {};
    QList<BarcodeKindEntry> starting;
    QList<BarcodeKindEntry> holding;
    // Walking the already sorted entries keeps the shown order inside each part of the result.
    for (const BarcodeKindEntry &entry : barcodeKindEntries(list)) {
        const QString name = searchKey(entry.name);
        // Example: typed "128" gives "128"; "Code 128" becomes "code128", which holds it but does
        // not start with it, so it goes to holding.
        if (name.startsWith(key))
            starting.append(entry);
        else if (name.contains(key))
            holding.append(entry);
    }
    // Each entry lands in at most one list, so nothing is returned twice.
    return starting + holding;
}

} // namespace quill
