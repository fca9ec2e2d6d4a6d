// The table of object kinds against what the core does with each kind: a click places it at
// its size, an Insert command at its spot, the pop-up menu, the rotate commands, the field
// binding that stops a copy. A row of the table that says one thing while the code does another
// fails here. Their captions follow the language the program speaks.
#include "BuildPaths.h"
#include "document/ObjectClipboard.h"
#include "document/ObjectKinds.h"
#include "editing/ArrangeCommands.h"
#include "editing/ObjectPlacement.h"
#include "editing/SelectionMenu.h"
#include "objects/ObjectClasses.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <set>

using namespace quill;
namespace place = quill::ObjectPlacement;

namespace {

std::unique_ptr<LabelObject> made(ObjectTypeCode code)
{
    std::unique_ptr<LabelObject> object = place::createObject(code, QRect(20, 20, 120, 60), {});
    return object;
}

} // namespace

class TestObjectKinds : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerObjectClasses(); }

    void everyCodeHasItsKind();
    void captionsFollowTheLanguage();
    void kindAgreesWithTheCore_data();
    void kindAgreesWithTheCore();
    void mixedSelectionsGetTheDefaultMenus_data();
    void mixedSelectionsGetTheDefaultMenus();
};

void TestObjectKinds::everyCodeHasItsKind()
{
    std::set<ObjectTypeCode> seen;
    for (qint32 value = 0; value < 64; ++value) {
        const std::optional<ObjectTypeCode> code = objectTypeCodeFromValue(value);
        if (!code || value == LegacyWordArtCode)
            continue;
        QCOMPARE(objectKind(*code).code, *code);
        seen.insert(*code);
    }
    QCOMPARE(seen.size(), objectKinds().size());
    for (const ObjectKind &kind : objectKinds()) {
        QVERIFY2(seen.count(kind.code), qPrintable(objectClassName(kind.code)));
        QVERIFY(kind.caption && *kind.caption);
        QVERIFY(kind.icon);
    }
}

void TestObjectKinds::captionsFollowTheLanguage()
{
    // Korean, the table's own text, until a translation is installed.
    for (const ObjectKind &kind : objectKinds())
        QCOMPARE(kindCaption(kind), QString::fromUtf8(kind.caption));

    // In English every kind has a caption of its own, with no Korean left in it: a caption
    // added to the table but not to the translations stays Korean and fails here.
    QTranslator english;
    QVERIFY(english.load(BuildPaths::resourceDir() + QStringLiteral("/translations/quill_core_a_en.qm")));
    QCoreApplication::installTranslator(&english);
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    QSet<QString> captions;
    for (const ObjectKind &kind : objectKinds()) {
        const QString caption = kindCaption(kind);
        const QString korean = QString::fromUtf8(kind.caption);
        QVERIFY2(!caption.isEmpty() && caption != korean, qPrintable(korean));
        for (QChar c : caption)
            QVERIFY2(c.unicode() < 0x1100 || c.unicode() > 0xD7A3, qPrintable(caption));
        captions.insert(caption);
    }
    QCOMPARE(captions.size(), qsizetype(objectKinds().size()));
}

void TestObjectKinds::kindAgreesWithTheCore_data()
{
    QTest::addColumn<ObjectTypeCode>("code");
    for (const ObjectKind &kind : objectKinds())
        QTest::newRow(qPrintable(objectClassName(kind.code))) << kind.code;
}

void TestObjectKinds::kindAgreesWithTheCore()
{
    QFETCH(ObjectTypeCode, code);
    const ObjectKind &kind = objectKind(code);
    const auto object = made(code);
    QVERIFY(object);
    QCOMPARE(object->typeCode(), code);

    // A click with the tool (the rectangle for the shape tool) gives the kind's size.
    const QPoint press(40, 30);
    QCOMPARE(place::dragPlacement(code, press, press + QPoint(1, 1), 6),
             QRect(press, kind.defaultSize));
    // The Insert command of an at-once kind puts it at its spot with its size (in a cell with
    // room for it: the postal code barcode narrows to a smaller cell); the others have no spot.
    const QRect spot = place::immediateRect(code, QSize(600, 400), [](int lo, int) { return lo; });
    if (kind.tool == ToolShape::AtOnce) {
        QCOMPARE(spot.topLeft(), QPoint(kind.spot.x + std::max(0, kind.spot.spreadX.lo),
                                        kind.spot.y + std::max(0, kind.spot.spreadY.lo)));
        QCOMPARE(spot.size(), kind.spot.halfCell ? QSize(300, 200) : kind.defaultSize);
    } else {
        QVERIFY(spot.isNull());
    }

    // The pop-up menu of one object, and of two of the same kind.
    const auto second = made(code);
    QCOMPARE(selectionMenu({object.get()}), kind.menu);
    QCOMPARE(selectionMenu({object.get(), second.get()}), kind.menu);
    // Every kind outside the shape and picture menus offers "속성" exactly when it has a dialog
    // (or, for the text box, nothing: it is typed in place).
    if (kind.menu != SelectionMenu::Shape && kind.menu != SelectionMenu::Image)
        QCOMPARE(kind.menu == SelectionMenu::Properties || kind.menu == SelectionMenu::FieldLabel,
                 kind.hasDialog);
    QCOMPARE(hasObjectDialog(*object), kind.hasDialog);
    QCOMPARE(hasPropertiesCommand(*object), kind.hasDialog || kind.editedInPlace);
    QVERIFY(!(kind.editedInPlace && kind.hasDialog));
    QVERIFY(!kind.dialogOnCreation || kind.hasDialog);
    QVERIFY(kind.tool != ToolShape::None || !kind.dialogOnCreation);

    // The rotate commands turn exactly the kinds that turn.
    QCOMPARE(ArrangeCommands::rotate(*object, Turn::Left), kind.turns);

    // Bound to a field, an object of a kind that can be bound refuses to be copied.
    QTemporaryDir dir;
    const ObjectClipboard clipboard(dir.path());
    const auto bound = made(code);
    bound->setValue(QStringLiteral("FieldName"), QStringLiteral("NAME"));
    QCOMPARE(isFieldBound(*bound), kind.fieldBound);
    QVERIFY(!isFieldBound(*second));
    const Status copied = clipboard.copy({bound.get()});
    QCOMPARE(copied.ok(), !kind.fieldBound);
    QVERIFY(clipboard.copy({second.get()}).ok());
}

void TestObjectKinds::mixedSelectionsGetTheDefaultMenus_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("menu");
    const auto c = [](ObjectTypeCode code) { return int(code); };
    QTest::newRow("table, then shape") << QList<int>{c(ObjectTypeCode::ShapeTable), c(ObjectTypeCode::VantorShape)}
                                       << int(SelectionMenu::Properties);
    QTest::newRow("shape, then table") << QList<int>{c(ObjectTypeCode::VantorShape), c(ObjectTypeCode::ShapeTable)}
                                       << int(SelectionMenu::Default);
    QTest::newRow("picture, then text box") << QList<int>{c(ObjectTypeCode::DBImage), c(ObjectTypeCode::TextEdit)}
                                            << int(SelectionMenu::Properties);
    QTest::newRow("text box, then barcode") << QList<int>{c(ObjectTypeCode::TextEdit), c(ObjectTypeCode::Barcode)}
                                            << int(SelectionMenu::Default);
    QTest::newRow("serial number, field label")
        << QList<int>{c(ObjectTypeCode::SerialNumber), c(ObjectTypeCode::GuideLabel)}
        << int(SelectionMenu::Properties);
}

void TestObjectKinds::mixedSelectionsGetTheDefaultMenus()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, menu);
    std::vector<std::unique_ptr<LabelObject>> objects;
    std::vector<LabelObject *> selection;
    for (int code : codes) {
        objects.push_back(made(ObjectTypeCode(code)));
        selection.push_back(objects.back().get());
    }
    QCOMPARE(int(selectionMenu(selection)), menu);
}

QTEST_MAIN(TestObjectKinds)
#include "tst_object_kinds.moc"
