// The objects a data-list send creates in the current cell, and the choices of the send and
// make-barcode windows.
#include "document/PaintContext.h"
#include "document/StandardProperties.h"
#include "editing/SendToLabels.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_ZipBarcode.h"

#include <QtTest>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// Builds placeholder field names numbered from zero, so a count of 3 gives F0, F1 and F2 and a
// count of 0 gives an empty list.
QStringList fieldsNamed(int count)
{
    QStringList fields;
    for (int i = 0; i < count; ++i)
        fields.append(u"F%1"_s.arg(i));
    return fields;
}

// Downcasts a created object to a field label. It must return a reference, so a wrong type cannot
// use QVERIFY and calls qFatal instead, which stops the whole test run rather than failing one
// row.
const TZR_GuideLabel &asGuideLabel(const std::unique_ptr<LabelObject> &object)
{
    const auto *label = dynamic_cast<const TZR_GuideLabel *>(object.get());
    if (!label)
        qFatal("not a field label");
    return *label;
}

} // namespace

// Each slot calls free functions of the SendToLabels namespace directly, with no window or
// document. Every slot with a _data partner runs once per row that partner adds.
class TestSendToLabels : public QObject {
    Q_OBJECT
private slots:
    void labelBounds_data();
    void labelBounds();
    void labelSettings();
    void bindingAndHonorific_data();
    void bindingAndHonorific();
    void boundLabelShowsRecordWithHonorific();
    void sendListEditing();
    void wholeListOrMergeTable();
    void barcodeChoices_data();
    void barcodeChoices();
    void sentBarcodes_data();
    void sentBarcodes();
    void fieldRadios();
    void unusedLists_data();
    void unusedLists();
    void managerPreset();
    void serialNumberForCell();
    void refreshBoundObjects();
};

// The labels sit in model pixels: the same bounds whatever zoom the work area shows.
void TestSendToLabels::labelBounds_data()
{
    // The expected width is the cell width less 40. The small 120-pixel cell gives 80 and the
    // 760-pixel cell gives 720; only the cell too narrow for that rule uses a fixed width of its
    // own.
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("width");

    // Each field count is paired with both cell sizes. The label height never depends on the cell,
    // so the count only changes how many rows are checked.
    for (int count : {1, 3, 8}) {
        QTest::addRow("%d fields, small cell", count) << count << QSize(120, 80) << 80;
        QTest::addRow("%d fields, large cell", count) << count << QSize(760, 1100) << 720;
    }
    // Narrower than the margins: still a label one can grab.
    QTest::addRow("3 fields, cell narrower than margins") << 3 << QSize(30, 30) << 5;
}

// Checks that fieldLabels lays labels out one under another, and that fieldLabelRect, which
// computes a place without making an object, gives exactly the bounds of the label actually made.
void TestSendToLabels::labelBounds()
{
    QFETCH(int, count);
    QFETCH(QSize, cell);
    QFETCH(int, width);

    SendToLabels::LabelSendContext context;
    context.cellSize = cell;
    const LabelObjectList labels = SendToLabels::fieldLabels(fieldsNamed(count), {}, context);
    QCOMPARE(int(labels.size()), count);
    for (int i = 0; i < count; ++i) {
        // Labels start 20 pixels in and 10 down and step 20 pixels per field. For example, the
        // third field (i = 2) expects QRect(20, 50, width, 20).
        QCOMPARE(labels[size_t(i)]->bounds(), QRect(20, 10 + 20 * i, width, 20));
        QCOMPARE(SendToLabels::fieldLabelRect(i, cell), labels[size_t(i)]->bounds());
    }
}

// A sent field label takes only its font name from the context. Every other setting checked here
// is the send's fixed default.
void TestSendToLabels::labelSettings()
{
    SendToLabels::LabelSendContext context;
    context.cellSize = QSize(300, 200);
    context.fontName = u"바탕"_s;
    const LabelObjectList labels = SendToLabels::fieldLabels({u"Name"_s}, {}, context);
    const TZR_GuideLabel &label = asGuideLabel(labels.front());
    QVERIFY(label.transparent());
    QCOMPARE(label.alignment(), int(taLeftJustify));
    QVERIFY(!label.indexGuide());
    QVERIFY(!label.autoSize()); // keeps the 20-pixel line whatever the font
    QCOMPARE(label.fontName(), u"바탕"_s);
    QCOMPARE(label.fontSize(), 10);
    // The working font size is stored as a double and must match the integer font size.
    QCOMPARE(label.imsiFontSize(), 10.0);
}

// The honorific given to fieldLabels names one field and applies only to that field. An empty
// value and a key absent from the record both show the context's empty-field text. Field names
// match record keys regardless of case.
void TestSendToLabels::bindingAndHonorific_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("addHono");
    QTest::addColumn<QString>("caption");

    QTest::newRow("plain field") << u"Company"_s << QString() << u"Acme"_s;
    QTest::newRow("honorific field") << u"Name"_s << u" 님"_s << u"홍길동 님"_s;
    // A present but empty value counts as null, so the caption is the empty-field text and not an
    // empty string.
    QTest::newRow("empty plain field shows dbnull") << u"Empty"_s << QString() << u"<null>"_s;
    QTest::newRow("field missing from record") << u"Other"_s << QString() << u"<null>"_s;
    // The record holds CITY while the label asks for City, and the value is still found.
    QTest::newRow("record key in other case") << u"City"_s << QString() << u"Seoul"_s;
}

void TestSendToLabels::bindingAndHonorific()
{
    QFETCH(QString, field);
    QFETCH(QString, addHono);
    QFETCH(QString, caption);

    SendToLabels::LabelSendContext context;
    context.cellSize = QSize(300, 200);
    // Used for both the empty value and the missing key below.
    context.emptyFieldText = u"<null>"_s;
    context.record = {{u"Company"_s, u"Acme"_s}, {u"Name"_s, u"홍길동"_s}, {u"Empty"_s, QString()},
        {u"CITY"_s, u"Seoul"_s}};
    // Only the Name row expects the suffix; the other rows show that an honorific for another
    // field is ignored.
    const TZR_ADDHono honorific {u"Name"_s, u" 님"_s};

    const LabelObjectList labels = SendToLabels::fieldLabels({field}, honorific, context);
    const TZR_GuideLabel &label = asGuideLabel(labels.front());
    QCOMPARE(label.fieldName(), field);
    QCOMPARE(label.addHono(), addHono);
    QCOMPARE(label.caption(), caption);
}

// Two fields with an honorific for the second: 20 pixels apart, and the bound label shows the
// record's value with the honorific when the record changes.
void TestSendToLabels::boundLabelShowsRecordWithHonorific()
{
    // Two labels from one call, with the honorific bound to the second field only.
    SendToLabels::LabelSendContext context;
    context.cellSize = QSize(400, 300);
    context.record = {{u"A"_s, u"1"_s}, {u"B"_s, u"김"_s}};
    const LabelObjectList labels
        = SendToLabels::fieldLabels({u"A"_s, u"B"_s}, {u"B"_s, u"귀하"_s}, context);
    QCOMPARE(labels.size(), size_t(2));
    // Labels are spaced 20 pixels apart, the same step labelBounds checks.
    QCOMPARE(labels[1]->bounds().top() - labels[0]->bounds().top(), 20);
    // The honorific has no leading space here, so value and suffix are joined directly.
    QCOMPARE(asGuideLabel(labels[1]).caption(), u"김귀하"_s);

    // shownText reads the record from the paint context at draw time. The labels show the new
    // record's values even though their stored captions came from the first record.
    const QHash<QString, QString> next {{u"A"_s, u"2"_s}, {u"B"_s, u"이"_s}};
    PaintContext paint;
    paint.labelRecord = &next;
    QCOMPARE(asGuideLabel(labels[0]).shownText(paint), u"2"_s);
    QCOMPARE(asGuideLabel(labels[1]).shownText(paint), u"이귀하"_s);
}

// withFieldsAdded appends only names not already in the list, in the order given, and drops
// repeats among the new names. D is already sent, so only A and C are added. withFieldsRemoved
// ignores names such as X that are not in the list.
void TestSendToLabels::sendListEditing()
{
    using namespace SendToLabels;
    const QStringList send {u"B"_s, u"D"_s};
    QCOMPARE(withFieldsAdded(send, {u"A"_s, u"D"_s, u"C"_s}),
        QStringList({u"B"_s, u"D"_s, u"A"_s, u"C"_s}));
    QCOMPARE(withFieldsAdded({}, {u"A"_s, u"A"_s}), QStringList({u"A"_s}));
    QCOMPARE(withFieldsRemoved({u"A"_s, u"B"_s, u"C"_s}, {u"C"_s, u"A"_s, u"X"_s}),
        QStringList({u"B"_s}));
}

// sendsListItself is true only when the chosen row count equals the list's row count and the third
// flag is unset. mergeTablePath joins the folder with label.tmp or barcode.tmp, and it does not
// double a trailing slash.
void TestSendToLabels::wholeListOrMergeTable()
{
    using namespace SendToLabels;
    QVERIFY(sendsListItself(5, 5));
    QVERIFY(!sendsListItself(4, 5));
    QVERIFY(!sendsListItself(0, 5)); // no row still builds an empty merge table
    QVERIFY(!sendsListItself(5, 5, true)); // logistics rows are repeated
    QCOMPARE(mergeTablePath(u"/opt/app"_s, false), u"/opt/app/label.tmp"_s);
    QCOMPARE(mergeTablePath(u"/opt/app/"_s, true), u"/opt/app/barcode.tmp"_s);
}

void TestSendToLabels::barcodeChoices_data()
{
    // windowKind selects the list of choices a send window shows, and choiceIndex picks one entry
    // from it. The other columns are what that choice must report.
    QTest::addColumn<int>("windowKind");
    QTest::addColumn<int>("choiceIndex");
    QTest::addColumn<int>("codeType");
    QTest::addColumn<bool>("choosable");
    QTest::addColumn<QString>("dimension");

    QTest::newRow("linear") << 1 << 0 << 8 << true << u"1D"_s;
    QTest::newRow("two-dimensional") << 1 << 1 << 0 << true << u"2D"_s;
    // The postal and logistics choices fix their code type, so the window offers no choice of code
    // type for them.
    QTest::newRow("postal") << 3 << 0 << 51 << false << u"1D"_s;
    QTest::newRow("logistics") << 4 << 0 << 12 << false << u"1D"_s;
}

void TestSendToLabels::barcodeChoices()
{
    QFETCH(int, windowKind);
    QFETCH(int, choiceIndex);
    QFETCH(int, codeType);
    QFETCH(bool, choosable);
    QFETCH(QString, dimension);

    const QList<SendToLabels::BarcodeChoice> choices = SendToLabels::visibleChoices(windowKind);
    // Guards the at() call below, which must not index past the list.
    QVERIFY(choiceIndex < choices.size());
    const SendToLabels::BarcodeChoice choice = choices.at(choiceIndex);
    QCOMPARE(SendToLabels::defaultCodeType(choice), codeType);
    QCOMPARE(SendToLabels::codeTypeChoosable(choice), choosable);
    QCOMPARE(SendToLabels::dimensionText(choice), dimension);
    // The preselected index must exist in the list the window shows.
    const QStringList names = SendToLabels::codeTypeNames(choice);
    // The window preselects defaultCodeType as an index into these names, so the index must exist.
    QVERIFY2(codeType < names.size(), qPrintable(u"%1 names"_s.arg(names.size())));
    QVERIFY(!names.contains(QString()));
}

void TestSendToLabels::sentBarcodes_data()
{
    QTest::addColumn<QString>("dimension");
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QList<QRect>>("taken");
    QTest::addColumn<QRect>("bounds");

    // Sheet-sized cell used by the rows that only check default placement.
    const QSize sheet21(240, 144);
    // A linear barcode in a free cell gets QRect(30, 30, 100, 50) whatever its code type; a 2D
    // code gets a 60 by 60 square at (50, 50).
    QTest::newRow("1D code 39") << u"1D"_s << 8 << sheet21 << QList<QRect>{}
                                << QRect(30, 30, 100, 50);
    QTest::newRow("1D postal") << u"1D"_s << 51 << sheet21 << QList<QRect>{}
                               << QRect(30, 30, 100, 50);
    QTest::newRow("1D logistics") << u"1D"_s << 12 << sheet21 << QList<QRect>{}
                                  << QRect(30, 30, 100, 50);
    QTest::newRow("2D") << u"2D"_s << 3 << sheet21 << QList<QRect>{} << QRect(50, 50, 60, 60);
    // A 25.4 mm cell is 96 pixels: the QR Code moves in, square.
    QTest::newRow("QR into a 25.4 mm cell")
        << u"2D"_s << 0 << QSize(96, 96) << QList<QRect>{} << QRect(36, 36, 60, 60);
    // The taken rect ends at 10 + 60 = 70, and the QR Code's top is 72, two pixels below it.
    QTest::newRow("QR beside a field label") << u"2D"_s << 0 << sheet21
                                             << QList<QRect>{QRect(20, 10, 200, 60)}
                                             << QRect(48, 72, 60, 60);
    // The taken rect ends at 50, and the linear barcode's top is 52, two pixels below it.
    QTest::newRow("1D below the field labels") << u"1D"_s << 8 << sheet21
                                               << QList<QRect>{QRect(20, 10, 200, 40)}
                                               << QRect(28, 52, 100, 50);
}

void TestSendToLabels::sentBarcodes()
{
    QFETCH(QString, dimension);
    QFETCH(int, codeType);
    QFETCH(QSize, cell);
    QFETCH(QList<QRect>, taken);
    QFETCH(QRect, bounds);

    // The taken rects are copied into a std::vector, the form sentBarcode takes.
    const std::unique_ptr<LabelObject> object = SendToLabels::sentBarcode(dimension, codeType,
        u"Code"_s, u"1234567890128"_s, cell, std::vector<QRect>(taken.begin(), taken.end()));
    QVERIFY(object);
    QCOMPARE(object->bounds(), bounds);
    // A 2D code is checked only for type, field and caption; the text and margin settings checked
    // below belong to linear barcodes.
    if (dimension == u"2D"_s) {
        const auto *barcode = dynamic_cast<const TZR_2DBarcode *>(object.get());
        QVERIFY(barcode);
        QCOMPARE(int(barcode->codeType()), codeType);
        QCOMPARE(barcode->fieldName(), u"Code"_s);
        QCOMPARE(barcode->caption(), u"1234567890128"_s);
        return;
    }
    const auto *barcode = dynamic_cast<const TZR_Barcode *>(object.get());
    QVERIFY(barcode);
    QCOMPARE(int(barcode->codeType()), codeType);
    QCOMPARE(barcode->fieldName(), u"Code"_s);
    QCOMPARE(barcode->caption(), u"1234567890128"_s);
    // A sent linear barcode always has automatic parity, a shown check digit and shown text, with
    // no asterisks, no light margins and zero margin.
    QVERIFY(barcode->autoParity());
    QVERIFY(barcode->showCheckDigit());
    QCOMPARE(int(barcode->justifyText()), 0);
    QVERIFY(barcode->showText());
    QCOMPARE(int(barcode->showAsterisk()), 0);
    QVERIFY(!barcode->showLightMargins());
    QCOMPARE(barcode->marginSize(), 0.0);
}

void TestSendToLabels::fieldRadios()
{
    // The expected rects for index 0 with 40 and index 2 with 10 pin both the vertical step per
    // index and how the second argument sets the width.
    QCOMPARE(SendToLabels::fieldRadioRect(0, 40, 17), QRect(15, 5, 70, 17));
    QCOMPARE(SendToLabels::fieldRadioRect(2, 10, 17), QRect(15, 55, 40, 17));
    // Window kind 2 shows no barcode choices at all.
    QVERIFY(SendToLabels::visibleChoices(2).isEmpty());
}

void TestSendToLabels::unusedLists_data()
{
    // A cell leaves the label list unused unless it holds a field label or a serial number. It
    // leaves the barcode list unused unless it holds a linear or 2D barcode. Text and postal
    // barcodes count for neither.
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("labelUnused");
    QTest::addColumn<bool>("barcodeUnused");

    const auto code = [](ObjectTypeCode c) { return int(c); };
    QTest::newRow("empty cell") << QList<int>() << true << true;
    QTest::newRow("text and postal barcode only") << QList<int> {code(ObjectTypeCode::TextEdit),
        code(ObjectTypeCode::ZipBarcode)} << true << true;
    QTest::newRow("field label") << QList<int> {code(ObjectTypeCode::GuideLabel)} << false << true;
    QTest::newRow("serial number")
        << QList<int> {code(ObjectTypeCode::SerialNumber)} << false << true;
    QTest::newRow("linear barcode") << QList<int> {code(ObjectTypeCode::Barcode)} << true << false;
    QTest::newRow("2D barcode and field label")
        << QList<int> {code(ObjectTypeCode::Barcode2D), code(ObjectTypeCode::GuideLabel)} << false
        << false;
}

void TestSendToLabels::unusedLists()
{
    QFETCH(QList<int>, codes);
    QFETCH(bool, labelUnused);
    QFETCH(bool, barcodeUnused);

    // owned keeps the objects alive; objects holds non-owning pointers to them in the form
    // unusedLists takes.
    LabelObjectList owned;
    std::vector<const LabelObject *> objects;
    for (int code : codes) {
        switch (ObjectTypeCode(code)) {
        case ObjectTypeCode::TextEdit:
            owned.push_back(std::make_unique<TZR_TextEdit>());
            break;
        case ObjectTypeCode::ZipBarcode:
            owned.push_back(std::make_unique<TZR_ZipBarcode>());
            break;
        case ObjectTypeCode::GuideLabel:
            owned.push_back(std::make_unique<TZR_GuideLabel>());
            break;
        case ObjectTypeCode::SerialNumber:
            owned.push_back(std::make_unique<TZR_SerialNumber>());
            break;
        case ObjectTypeCode::Barcode:
            owned.push_back(std::make_unique<TZR_Barcode>());
            break;
        case ObjectTypeCode::Barcode2D:
            owned.push_back(std::make_unique<TZR_2DBarcode>());
            break;
        default:
            // Only the codes the data rows use are built. QFAIL returns from the slot, so the push
            // below is never reached for any other code.
            QFAIL("code not made here");
        }
        objects.push_back(owned.back().get());
    }
    const SendToLabels::UnusedLists unused = SendToLabels::unusedLists(objects);
    QCOMPARE(unused.labelList, labelUnused);
    QCOMPARE(unused.barcodeList, barcodeUnused);
}

// managerPreset returns the first non-empty of its three arguments in order, and an empty string
// when all three are empty.
void TestSendToLabels::managerPreset()
{
    using SendToLabels::managerPreset;
    QCOMPARE(managerPreset(u"new.db"_s, u"l.xls"_s, u"b.dbf"_s), u"new.db"_s);
    QCOMPARE(managerPreset({}, u"l.xls"_s, u"b.dbf"_s), u"l.xls"_s);
    QCOMPARE(managerPreset({}, {}, u"b.dbf"_s), u"b.dbf"_s);
    QCOMPARE(managerPreset({}, {}, {}), QString());
}

void TestSendToLabels::serialNumberForCell()
{
    using SendToLabels::serialNumberForCell;
    // Three cases pinning the number serialNumberForCell computes from its five arguments,
    // including a negative fourth argument.
    QCOMPARE(serialNumberForCell(3, 4, 1, 1, 1), 1);
    QCOMPARE(serialNumberForCell(3, 4, 2, 1, 1), 13);
    QCOMPARE(serialNumberForCell(3, 4, 3, -3, 100), 28);
}

// One refresh pass over mixed objects. Bound labels take the label record's value plus their
// honorific, and a missing field shows the empty-field text. Unbound labels and the serial
// number's start are left alone. Barcodes change only when a barcode record is supplied.
void TestSendToLabels::refreshBoundObjects()
{
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFieldName(u"Name"_s);
    label->setAddHono(u" 님"_s);
    auto emptyLabel = std::make_unique<TZR_GuideLabel>();
    emptyLabel->setFieldName(u"Missing"_s);
    auto unbound = std::make_unique<TZR_GuideLabel>();
    unbound->setCaption(u"fixed"_s);
    auto number = std::make_unique<TZR_SerialNumber>();
    number->setImsiSerialNum(5);
    number->setIncNum(2);
    // Captured so that a change to StartNum by the refresh can be detected.
    const auto startBefore = number->startNum();
    auto barcode = std::make_unique<TZR_Barcode>();
    barcode->setFieldName(u"Code"_s);
    barcode->setCaption(u"old"_s);
    auto barcode2D = std::make_unique<TZR_2DBarcode>();
    barcode2D->setFieldName(u"Code"_s);
    barcode2D->setCaption(u"old"_s);

    const QHash<QString, QString> labelRecord {{u"Name"_s, u"홍길동"_s}};
    SendToLabels::BoundRefresh refresh;
    refresh.labelRecord = &labelRecord;
    refresh.emptyFieldText = u"<null>"_s;
    // Grid size and cell number of the refresh; only the serial number would read them, and its
    // start must still not change.
    refresh.columns = 2;
    refresh.rows = 5;
    refresh.cellNumber = 3;
    const std::vector<LabelObject *> objects {
        label.get(), emptyLabel.get(), unbound.get(), number.get(), barcode.get(), barcode2D.get()};
    SendToLabels::refreshBoundObjects(objects, refresh);
    QCOMPARE(label->caption(), u"홍길동 님"_s);
    QCOMPARE(emptyLabel->caption(), u"<null>"_s);
    QCOMPARE(unbound->caption(), u"fixed"_s);
    QCOMPARE(number->startNum(), startBefore); // a refresh never rewrites StartNum
    QCOMPARE(barcode->caption(), u"old"_s); // the barcode list is closed

    // The key is lower-case while both barcodes bind Code, so this record lookup also ignores
    // case.
    const QHash<QString, QString> barcodeRecord {{u"code"_s, u"880123"_s}};
    refresh.barcodeRecord = &barcodeRecord;
    SendToLabels::refreshBoundObjects(objects, refresh);
    QCOMPARE(barcode->caption(), u"880123"_s);
    QCOMPARE(barcode2D->caption(), u"880123"_s);
}

QTEST_GUILESS_MAIN(TestSendToLabels)
#include "tst_send_to_labels.moc"
