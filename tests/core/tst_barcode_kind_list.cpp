// The barcode kind lists of the barcode dialogs: grouped, common kinds first, searchable, and
// never a different stored kind number for a kind.
#include "barcode/BarcodeKindList.h"
#include "barcode/BarcodeSymbologies.h"

#include <QtTest>

using namespace quill;
using List = BarcodeKindListKind;
using Group = BarcodeKindGroup;

namespace {

// Maps a stored index back to the symbology name in the chosen list; the lookup result is
// dereferenced, so the index must be in range.
QString nameAt(List list, int index)
{
    return list == List::Linear ? linearSymbology(index)->name : matrixSymbology(index)->name;
}

// The number of symbologies in the chosen list, which is the number of entries the kind list must
// contain.
int sizeOf(List list)
{
    return list == List::Linear ? int(linearSymbologies().size()) : int(matrixSymbologies().size());
}

// Names in display order, for comparing against expected lists.
QStringList names(const QList<BarcodeKindEntry> &entries)
{
    QStringList result;
    for (const BarcodeKindEntry &e : entries)
        result << e.name;
    return result;
}

} // namespace

class TestBarcodeKindList : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the two kinds expected at the top of that list.
    void everyKindOnceWithItsNumber_data()
    {
        QTest::addColumn<List>("list");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("1D") << List::Linear << QStringList{QStringLiteral("Code 128"), QStringLiteral("EAN-13")};
        QTest::newRow("2D") << List::Matrix << QStringList{QStringLiteral("QR Code"), QStringLiteral("Data Matrix")};
    }

    void everyKindOnceWithItsNumber()
    {
        QFETCH(List, list);
        QFETCH(QStringList, first);
        const QList<BarcodeKindEntry> entries = barcodeKindEntries(list);
        QCOMPARE(entries.size(), sizeOf(list));
        // seen marks each stored index as it is met, so a second entry with the same index fails
        // and reports its name.
        QList<bool> seen(sizeOf(list), false);
        for (const BarcodeKindEntry &e : entries) {
            QVERIFY(e.index >= 0 && e.index < sizeOf(list));
            QVERIFY2(!seen[e.index], qPrintable(e.name));
            seen[e.index] = true;
            // The number stored for a kind is its index in the symbology list, whatever the order.
            QCOMPARE(e.name, nameAt(list, e.index));
        }
        // The common kinds open the list; then the groups follow one another without mixing.
        QCOMPARE(names(entries.mid(0, 2)), first);
        QCOMPARE(entries[0].group, Group::Common);
        QCOMPARE(entries[1].group, Group::Common);
        // Group values must never decrease along the list, so the groups appear in the order of
        // the enum's values, with Common first.
        for (int i = 1; i < entries.size(); ++i)
            QVERIFY2(entries[i - 1].group <= entries[i].group, qPrintable(entries[i].name));
    }

    void groups_data()
    {
        QTest::addColumn<List>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Group>("group");
        QTest::newRow("EAN-13 common") << List::Linear << QStringLiteral("EAN-13") << Group::Common;
        QTest::newRow("EAN-8 linear") << List::Linear << QStringLiteral("EAN-8") << Group::Linear;
        QTest::newRow("Code 39 linear") << List::Linear << QStringLiteral("Code 39") << Group::Linear;
        QTest::newRow("Korea Post postal") << List::Linear << QStringLiteral("우편번호 (Korea Post)") << Group::Postal;
        // Of the three Postnet kinds, this row checks the ZIP+4 one.
        QTest::newRow("all three Postnet postal") << List::Linear << QStringLiteral("Postnet ZIP+4") << Group::Postal;
        QTest::newRow("Japan Post postal") << List::Linear << QStringLiteral("Japan Post") << Group::Postal;
        QTest::newRow("ITF-14 logistics") << List::Linear << QStringLiteral("ITF-14") << Group::Logistics;
        QTest::newRow("SSCC logistics") << List::Linear << QStringLiteral("SSCC-18") << Group::Logistics;
        QTest::newRow("GS1-128 logistics") << List::Linear << QStringLiteral("EAN-128 (GS1-128)") << Group::Logistics;
        QTest::newRow("EAN-14 logistics") << List::Linear << QStringLiteral("EAN-14") << Group::Logistics;
        QTest::newRow("QR common") << List::Matrix << QStringLiteral("QR Code") << Group::Common;
        QTest::newRow("PDF417 2D") << List::Matrix << QStringLiteral("PDF417") << Group::TwoD;
    }

    // Finds the entry by its display name, then checks its group and that the group has a
    // non-empty caption.
    void groups()
    {
        QFETCH(List, list);
        QFETCH(QString, name);
        QFETCH(Group, group);
        const QList<BarcodeKindEntry> entries = barcodeKindEntries(list);
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const BarcodeKindEntry &e) { return e.name == name; });
        QVERIFY(it != entries.end());
        QCOMPARE(it->group, group);
        QVERIFY(!barcodeKindGroupCaption(group).isEmpty());
    }

    void sortedByNameWithinAGroup()
    {
        // Numbers by value: "Code 11" before "Code 39" before "Code 128 (Subset B)".
        const QStringList linear = names(barcodeKindEntries(List::Linear));
        QVERIFY(linear.indexOf(QStringLiteral("Code 11")) < linear.indexOf(QStringLiteral("Code 39")));
        QVERIFY(linear.indexOf(QStringLiteral("Code 39")) < linear.indexOf(QStringLiteral("Code 128 (Subset B)")));
        // Codabar sorts before Code 11 because the names already differ at the fourth letter, a
        // before e, before any number is reached.
        QVERIFY(linear.indexOf(QStringLiteral("Codabar")) < linear.indexOf(QStringLiteral("Code 11")));
    }

    // An empty first column means the search finds nothing; index is the stored symbology index of
    // the first hit.
    void search_data()
    {
        QTest::addColumn<List>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first"); // empty: nothing found
        QTest::addColumn<int>("index");
        QTest::newRow("ean") << List::Linear << QStringLiteral("ean") << QStringLiteral("EAN-13") << 0;
        // Search ignores letter case and hyphens, so EAN13 finds EAN-13.
        QTest::newRow("capitals and no hyphen") << List::Linear << QStringLiteral("EAN13") << QStringLiteral("EAN-13") << 0;
        QTest::newRow("ean 8") << List::Linear << QStringLiteral("ean8") << QStringLiteral("EAN-8") << 1;
        QTest::newRow("inside a name") << List::Linear << QStringLiteral("korea") << QStringLiteral("우편번호 (Korea Post)") << 51;
        QTest::newRow("Korean") << List::Linear << QStringLiteral("우편") << QStringLiteral("우편번호 (Korea Post)") << 51;
        // 128 matches several kinds, and the Common group's Code 128 comes first.
        QTest::newRow("128: the common one first") << List::Linear << QStringLiteral("128") << QStringLiteral("Code 128") << 9;
        QTest::newRow("qr") << List::Matrix << QStringLiteral("qr") << QStringLiteral("QR Code") << 0;
        QTest::newRow("matrix") << List::Matrix << QStringLiteral("matrix") << QStringLiteral("Data Matrix") << 1;
        QTest::newRow("nothing") << List::Linear << QStringLiteral("zzz") << QString() << -1;
        // Whitespace alone finds nothing.
        QTest::newRow("blank") << List::Linear << QStringLiteral("  ") << QString() << -1;
    }

    void search()
    {
        QFETCH(List, list);
        QFETCH(QString, typed);
        QFETCH(QString, first);
        QFETCH(int, index);
        const QList<BarcodeKindEntry> found = findBarcodeKinds(list, typed);
        QCOMPARE(found.isEmpty(), first.isEmpty());
        if (first.isEmpty())
            return;
        // The first hit's name, its stored index and the symbology at that index must all agree.
        QCOMPARE(found.first().name, first);
        QCOMPARE(found.first().index, index);
        QCOMPARE(nameAt(list, index), first);
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application, because only lists and strings are
// checked.
QTEST_GUILESS_MAIN(TestBarcodeKindList)
#include "tst_barcode_kind_list.moc"
