// Tests property keys: the positions they remember must always be those of the table asked,
// across many classes, tables indexed again, and threads.
#include "document/LabelObject.h"
#include "document/PersistentObject.h"
#include "document/PropertyKey.h"
#include "document/PropertyTable.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"

#include <QTest>

#include <memory>
#include <thread>
#include <vector>

using namespace quill;

namespace {

constinit const PropertyKey kTarget(u"Target");
constinit const PropertyKey kMissing(u"Missing");
constexpr int ClassCount = 129;

// Class number n: n filler properties, then Target (start value 100 + n), then Other.
ClassInfo classWithTargetAt(int n)
{
    ClassBuilder b(QStringLiteral("TClass%1").arg(n));
    for (int i = 0; i < n; ++i)
        b.integer(QStringLiteral("Filler%1").arg(i), i);
    b.integer(QStringLiteral("Target"), 100 + n);
    b.integer(QStringLiteral("Other"), -1);
    return b.build();
}

} // namespace

class PropertyKeysTest : public QObject {
    Q_OBJECT

private slots:
    // More classes than a key has slots for (64), asked in turn and in changing orders; tables
    // built one after another whose numbers differ by 64 share a slot.
    void positionsPerClass_data();
    void positionsPerClass();
    void tableIndexedAgain();
    void sharedBetweenThreads();
    void objectsOfSeveralClassesInTurn();
};

void PropertyKeysTest::positionsPerClass_data()
{
    QTest::addColumn<QList<int>>("order");
    QList<int> each;
    for (int n = 0; n < ClassCount; ++n)
        each.append(n);
    QTest::newRow("each once") << each;
    QTest::newRow("back and forth") << QList<int>{0, 128, 1, 127, 0, 128, 2, 66, 3, 65, 64, 64, 0};
    QTest::newRow("same slot in turn") << QList<int>{0, 64, 128, 0, 64, 128, 1, 65, 1, 65};
}

void PropertyKeysTest::positionsPerClass()
{
    QFETCH(QList<int>, order);
    std::vector<ClassInfo> classes;
    for (int n = 0; n < ClassCount; ++n)
        classes.push_back(classWithTargetAt(n));
    for (int round = 0; round < 3; ++round) {
        for (int n : order) {
            const ClassInfo &info = classes[size_t(n)];
            QCOMPARE(kTarget.indexIn(info), n);
            QCOMPARE(kMissing.indexIn(info), -1);
            const PersistentObject object(info);
            QCOMPARE(object.intValue(kTarget), 100 + n);
        }
    }
    // A key name matches without regard to case, as names do.
    static constinit const PropertyKey lower(u"target");
    QCOMPARE(lower.indexIn(classes[3]), 3);
}

void PropertyKeysTest::tableIndexedAgain()
{
    ClassInfo info = classWithTargetAt(2);
    QCOMPARE(kTarget.indexIn(info), 2);
    // The same table object with a property put in front: the remembered position is stale.
    PropertyDef first = info.properties.first();
    first.name = QStringLiteral("Inserted");
    info.properties.prepend(first);
    info.buildIndex();
    QCOMPARE(kTarget.indexIn(info), 3);
    PersistentObject object(info);
    QVERIFY(object.setValue(kTarget, 42));
    QCOMPARE(object.value(QStringLiteral("Target")).toLongLong(), 42);
    QCOMPARE(object.intValue(QStringLiteral("Inserted")), 0);
}

void PropertyKeysTest::sharedBetweenThreads()
{
    std::vector<ClassInfo> classes;
    for (int n = 0; n < 9; ++n)
        classes.push_back(classWithTargetAt(n));
    static constinit const PropertyKey other(u"Other");
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20000; ++i) {
                const int n = (i * (t + 1)) % 9;
                if (other.indexIn(classes[size_t(n)]) != n + 1)
                    ++wrong;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(wrong.load(), 0);
}

void PropertyKeysTest::objectsOfSeveralClassesInTurn()
{
    // The program's own classes, whose accessors go through keys, placed and read in turn.
    TZR_Barcode barcode;
    TZR_GuideLabel label;
    barcode.setBounds(QRect(1, 2, 30, 40));
    label.setBounds(QRect(5, 6, 70, 80));
    barcode.setCaption(QStringLiteral("QL00000001"));
    label.setFieldName(QStringLiteral("NAME"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(barcode.bounds(), QRect(1, 2, 30, 40));
        QCOMPARE(label.bounds(), QRect(5, 6, 70, 80));
        QCOMPARE(barcode.caption(), QStringLiteral("QL00000001"));
        QCOMPARE(label.fieldName(), QStringLiteral("NAME"));
        QCOMPARE(barcode.value(QStringLiteral("Left")).toInt(), 1);
        QCOMPARE(label.value(QStringLiteral("Width")).toInt(), 70);
    }
}

QTEST_GUILESS_MAIN(PropertyKeysTest)
#include "tst_property_keys.moc"
