// The property panel's arithmetic without widgets: lengths in the ruler's unit and back, the
// rows each selection shows and the values it shares, refused values that change nothing, and
// every change one undo step (a run of arrow-key steps one step in all).
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "editing/CellEditor.h"
#include "editing/PanelUnits.h"
#include "editing/PropertyPanelModel.h"
#include "objects/BarcodeFormChecks.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_DBImage.h"
#include "objects/ZR_WordArt.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using F = PanelField;
namespace PM = PropertyPanelModel;

// Qt Test calls init before every test function and before every data row, so each one starts from
// a new document holding the same five objects and a history marked clean; the pointer members are
// only good until the next init.
class PropertyPanelModelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void lengthsSurviveTheirText_data();
    void lengthsSurviveTheirText();
    void rowsFollowTheKinds();
    void mixedSelectionSharesWhatItHas();
    void changeIsOneStepOnEveryObject();
    void arrowRunIsOneStep();
    void refusedValuesChangeNothing_data();
    void refusedValuesChangeNothing();
    void proportionsKept();
    void turnAndOrder();
    void barcodesSayWhatTheirDialogSays();
    void gradientWordArtAndPictureRows();
    void lineColourShownAndSet_data();
    void lineColourShownAndSet();

private:
    // All objects are added to, and step counts are read from, the document's current cell panel,
    // so the tests never switch cells.
    LabelCell *cell() const { return mDoc->currentCellPanel(); }
    // The bounds are set before the object is handed to the cell, so placing it is not a separate
    // edit; the unique_ptr is moved in, the cell keeps the object, and the returned pointer is
    // cast back to the concrete type for the caller.
    template <class T> T *add(const QRect &bounds)
    {
        auto object = std::make_unique<T>();
        object->setBounds(bounds);
        return static_cast<T *>(cell()->addObject(std::move(object)));
    }
    // Gives the history and the editor a scratch path; QTemporaryDir removes its directory when
    // destroyed, which happens when the next init replaces it.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<LabelDocument> mDoc;
    std::unique_ptr<EditHistory> mHistory;
    // Declared after the document and the history, so at teardown it is destroyed before them,
    // since members are destroyed in reverse order of declaration.
    std::unique_ptr<CellEditor> mEditor;
    // Non-owning pointers to objects the cell owns; each init assigns them again.
    TZR_VantorShape *mShapeA = nullptr;
    TZR_VantorShape *mShapeB = nullptr;
    TZR_TextEdit *mBox = nullptr;
    TZR_SerialNumber *mSerial = nullptr;
    TZR_ShapeTable *mTable = nullptr;
};

// Runs once before the first test, so the classes are registered before any document or object is
// made.
void PropertyPanelModelTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void PropertyPanelModelTest::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mDoc = std::make_unique<LabelDocument>();
    TZR_LabelSize sheet;
    sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
    // newDocument returns a status; a failure stops this test before any object is added.
    QVERIFY(mDoc->newDocument(sheet).ok());
    const QString temp = mDir->filePath(QStringLiteral("Temp"));
    // The history and the editor are given the same scratch path inside mDir.
    mHistory = std::make_unique<EditHistory>(temp);
    mHistory->setDocument(mDoc.get());
    mEditor = std::make_unique<CellEditor>(*mDoc, mHistory.get(), temp);
    // Added in this order, so the cell holds shape A, shape B, the text box, the serial number and
    // the table at positions 0 to 4; that is why the text box's drawing order reads 3 in
    // turnAndOrder.
    mShapeA = add<TZR_VantorShape>(QRect(10, 20, 40, 20));
    mShapeB = add<TZR_VantorShape>(QRect(60, 20, 80, 30));
    mBox = add<TZR_TextEdit>(QRect(100, 100, 120, 60));
    mSerial = add<TZR_SerialNumber>(QRect(5, 150, 120, 30));
    mTable = add<TZR_ShapeTable>(QRect(0, 200, 200, 100));
    // Marks the setup itself as saved, so every test starts with no steps in the cell and an
    // unmodified document, which the step counts and isModified checks rely on.
    mHistory->setClean();
}

void PropertyPanelModelTest::lengthsSurviveTheirText_data()
{
    QTest::addColumn<RulerScale::TMeasureUnit>("unit");
    QTest::addColumn<QString>("text96");   // 96 pixels, one inch
    QTest::newRow("mm") << RulerScale::Millimetres << QStringLiteral("25.4");
    QTest::newRow("inch") << RulerScale::Inches << QStringLiteral("1.00");
}

void PropertyPanelModelTest::lengthsSurviveTheirText()
{
    QFETCH(RulerScale::TMeasureUnit, unit);
    QFETCH(QString, text96);
    // Checks the text shown for exactly one inch: 96 px gives 25.4 in millimetres and 1.00 in
    // inches, the latter with two decimals.
    QCOMPARE(PanelUnits::text(PanelUnits::toUnit(96, unit), unit), text96);
    // Whatever pixel value an object has, the text the panel shows gives it back unchanged,
    // so confirming a box without typing never moves anything.
    for (int px = -10000; px <= 10000; ++px) {
        const QString shown = PanelUnits::text(PanelUnits::toUnit(px, unit), unit);
        const std::optional<double> back = PanelUnits::parse(shown);
        QVERIFY(back);
        // The check is on whole pixels: toPixels must land on the starting integer, not merely
        // near it.
        if (PanelUnits::toPixels(*back, unit) != px)
            QFAIL(qPrintable(QStringLiteral("%1 px shown as %2").arg(px).arg(shown)));
    }
    // Surrounding spaces are dropped and a comma is taken as the decimal separator.
    QCOMPARE(PanelUnits::parse(QStringLiteral(" 12,5 ")), std::optional<double>(12.5));
    // A unit written after the number makes the text unparsable.
    QVERIFY(!PanelUnits::parse(QStringLiteral("12mm")));
}

void PropertyPanelModelTest::rowsFollowTheKinds()
{
    // fieldsOf takes either a kind, giving that kind's rows, or a selection, giving the rows its
    // objects have in common.
    const std::vector<PanelField> text = PanelFields::fieldsOf(ObjectTypeCode::TextEdit);
    QVERIFY(std::ranges::find(text, F::Text) != text.end());
    QVERIFY(std::ranges::find(text, F::Turn) != text.end());
    const std::vector<PanelField> shape = PanelFields::fieldsOf(ObjectTypeCode::VantorShape);
    QVERIFY(std::ranges::find(shape, F::FillColour) != shape.end());
    QVERIFY(std::ranges::find(shape, F::Text) == shape.end());
    const std::vector<PanelField> barcode = PanelFields::fieldsOf(ObjectTypeCode::Barcode);
    QVERIFY(std::ranges::find(barcode, F::Turn) == barcode.end()); // barcodes do not turn
    // A text box with a shape shares only the geometry and the order; two shapes all theirs.
    QCOMPARE(PanelFields::fieldsOf(std::vector<LabelObject *>{mBox, mShapeA}),
             (std::vector<PanelField>{F::Left, F::Top, F::Width, F::Height, F::Order}));
    // Two objects of the same kind give exactly the rows of that kind, in the same order.
    QCOMPARE(PanelFields::fieldsOf(std::vector<LabelObject *>{mShapeA, mShapeB}), shape);
    // An empty selection has no rows.
    QVERIFY(PanelFields::fieldsOf(std::vector<LabelObject *>{}).empty());
}

void PropertyPanelModelTest::mixedSelectionSharesWhatItHas()
{
    // A default PanelContext works in millimetres, as the values below show: both shapes sit at 20
    // px, and 20 × 25.4 / 96 = 5.29, shared as 5.3.
    const PanelContext mm;
    const std::vector<LabelObject *> both{mShapeA, mShapeB};
    QCOMPARE(PM::sharedValue(both, F::Top, mm), std::optional<QVariant>(QVariant(5.3)));
    QVERIFY(!PM::sharedValue(both, F::Left, mm));  // 10 and 60 pixels: empty
    QVERIFY(!PM::sharedValue(both, F::Width, mm));
    // Both shapes keep the same default line width of 1, so that row is shared.
    QCOMPARE(PM::sharedValue(both, F::LineWidth, mm), std::optional<QVariant>(QVariant(1)));
    QCOMPARE(PM::displayText(F::Top, QVariant(5.3), mm), QStringLiteral("5.3"));
    // A value typed for the mixed row goes to both.
    mEditor->selectOnly(mShapeA);
    // The true argument adds shape B to the selection instead of replacing shape A.
    mEditor->select(mShapeB, true);
    // The commit takes 10 mm, that is 10 × 96 / 25.4 = 37.8 px, rounds it to 38 and applies it to
    // both selected shapes.
    QVERIFY(PM::commit(*mEditor, F::Left, QStringLiteral("10"), mm).ok());
    QCOMPARE(mShapeA->bounds().left(), 38);
    QCOMPARE(mShapeB->bounds().left(), 38);
    // The typed length is kept exact: 10 mm shows as 10, not as the 10.1 of its nearest pixel.
    QCOMPARE(PM::sharedValue(both, F::Left, mm), std::optional<QVariant>(QVariant(10.0)));
}

void PropertyPanelModelTest::changeIsOneStepOnEveryObject()
{
    mEditor->selectOnly(mShapeA);
    mEditor->select(mShapeB, true);
    // An empty context is enough here, since colours carry no unit.
    QVERIFY(PM::commit(*mEditor, F::FillColour, QStringLiteral("#ff0000"), {}).ok());
    QCOMPARE(PM::sharedValue({mShapeA, mShapeB}, F::FillColour, {}),
             std::optional<QVariant>(QVariant(QStringLiteral("#ff0000"))));
    // Both shapes changed in the same commit, yet the history holds one step for the cell, under
    // the property-change label.
    QCOMPARE(mHistory->cellStepCount(cell()), 1);
    QCOMPARE(mHistory->undoText(), QStringLiteral("속성 변경"));
    QVERIFY(mDoc->isModified());
    // The same value again changes nothing and records nothing.
    QVERIFY(PM::commit(*mEditor, F::FillColour, QStringLiteral("#FF0000"), {}).ok());
    QCOMPARE(mHistory->cellStepCount(cell()), 1);
    // Undoing the single step brings the document back to its saved state.
    mHistory->undo();
    QVERIFY(!mDoc->isModified());
    // After the undo the objects are fetched again from the cell by position rather than through
    // mShapeA and mShapeB; the fill reads back as the default white.
    const std::vector<LabelObject *> back{cell()->object(0), cell()->object(1)};
    QCOMPARE(PM::sharedValue(back, F::FillColour, {}),
             std::optional<QVariant>(QVariant(QStringLiteral("#ffffff"))));
}

void PropertyPanelModelTest::arrowRunIsOneStep()
{
    mEditor->selectOnly(mShapeA);
    // The fifth argument, the same 7 for all three commits, marks them as one run, and the history
    // merges them into a single step.
    for (const char *width : {"11.6", "12.6", "13.6"})
        QVERIFY(PM::commit(*mEditor, F::Width, QString::fromLatin1(width), {}, 7).ok());
    QCOMPARE(mHistory->cellStepCount(cell()), 1);
    // The last width, 13.6 mm, is 13.6 × 96 / 25.4 = 51.4 px, rounded to 51.
    QCOMPARE(mShapeA->bounds().width(), 51);
    // A nudge between runs ends the run: the next step of the same box is a step of its own.
    mEditor->nudge({1, 0}, false);
    QVERIFY(PM::commit(*mEditor, F::Width, QStringLiteral("14.6"), {}, 7).ok());
    // Step one is the run, step two the nudge, and step three the commit that follows it, even
    // though it carries the same run number.
    QCOMPARE(mHistory->cellStepCount(cell()), 3);
    // A typed value (no run) is one step, as is the next run.
    QVERIFY(PM::commit(*mEditor, F::Height, QStringLiteral("10"), {}).ok());
    QVERIFY(PM::commit(*mEditor, F::Height, QStringLiteral("11"), {}, 8).ok());
    QVERIFY(PM::commit(*mEditor, F::Height, QStringLiteral("12"), {}, 8).ok());
    // Steps four and five: the typed height, then the run numbered 8.
    QCOMPARE(mHistory->cellStepCount(cell()), 5);
    mHistory->undo();
    // Undoing the run leaves the typed 10 mm, which is 37.8 px rounded to 38; the object is read
    // again through the cell.
    QCOMPARE(cell()->object(0)->bounds().height(), 38); // 10 mm, before the run
}

void PropertyPanelModelTest::refusedValuesChangeNothing_data()
{
    QTest::addColumn<int>("target"); // 0 shapes, 1 text box, 2 serial number, 3 table
    QTest::addColumn<PanelField>("field");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a number") << 0 << F::Left << QVariant(QStringLiteral("abc"))
                                  << QStringLiteral("X 값에는 숫자를 입력하십시오.");
    // The limit in these messages, 2645.8 mm, is 10000 px at 96 px per inch, so 3000 mm lies
    // outside it; a width may not go below 0.
    QTest::newRow("too far") << 0 << F::Left << QVariant(QStringLiteral("3000"))
                             << QStringLiteral("X 값은 -2645.8 ~ 2645.8 mm 사이여야 합니다.");
    QTest::newRow("negative width") << 0 << F::Width << QVariant(QStringLiteral("-1"))
                                    << QStringLiteral("너비 값은 0.0 ~ 2645.8 mm 사이여야 합니다.");
    QTest::newRow("font size") << 1 << F::FontSize << QVariant(QStringLiteral("1000"))
                               << QStringLiteral("글자 크기는 1에서 999 사이의 정수여야 합니다.");
    QTest::newRow("colour") << 0 << F::LineColour << QVariant(QStringLiteral("#12"))
                            << QStringLiteral("선 색 값은 #RRGGBB 꼴(예: #FF0000)이나 색 이름으로 입력하십시오.");
    // The serial rows refuse a step of 0, and an end number that the step cannot reach from the
    // start.
    QTest::newRow("serial zero step")
        << 2 << F::SerialStep << QVariant(QStringLiteral("0"))
        << QStringLiteral("증가값/감소값이 0입니다. 0이 아닌 값을 입력 하십시오.");
    QTest::newRow("serial end below start")
        << 2 << F::SerialEnd << QVariant(QStringLiteral("-5"))
        << QStringLiteral("증가값/감소값으로는 끝 번호에 닿지 않습니다. 끝 번호가 시작 번호보다 "
                          "크면 양수를, 작으면 음수를 입력 하십시오.");
    QTest::newRow("table rows") << 3 << F::TableRows << QVariant(QStringLiteral("0"))
                                << QStringLiteral("줄 수 값은 1에서 100 사이의 정수여야 합니다.");
    QTest::newRow("table columns") << 3 << F::TableColumns << QVariant(QStringLiteral("201"))
                                 << QStringLiteral("칸 수 값은 1에서 200 사이의 정수여야 합니다.");
    // Drawing order is refused whenever more than one object is selected, so target 0, two shapes,
    // fails whatever number is typed.
    QTest::newRow("order of two") << 0 << F::Order << QVariant(QStringLiteral("1"))
                                  << QStringLiteral("그리기 순서는 개체를 하나만 골랐을 때 바꿀 수 있습니다.");
}

void PropertyPanelModelTest::refusedValuesChangeNothing()
{
    QFETCH(int, target);
    QFETCH(PanelField, field);
    QFETCH(QVariant, input);
    QFETCH(QString, reason);
    // Target 0 selects both shapes; any other target selects the one object it names.
    if (target == 0) {
        mEditor->selectOnly(mShapeA);
        mEditor->select(mShapeB, true);
    } else {
        mEditor->selectOnly(target == 1 ? static_cast<LabelObject *>(mBox)
                            : target == 2 ? static_cast<LabelObject *>(mSerial)
                                          : static_cast<LabelObject *>(mTable));
    }
    // The input goes in as a QVariant, text in every row here, with a default context, that is
    // millimetres.
    const Status s = PM::commit(*mEditor, field, input, {});
    QVERIFY(!s.ok());
    QCOMPARE(s.error().message, reason);
    // A refused value must leave no step in the cell and the document unmodified.
    QCOMPARE(mHistory->cellStepCount(cell()), 0);
    QVERIFY(!mDoc->isModified());
}

void PropertyPanelModelTest::proportionsKept()
{
    mEditor->selectOnly(mShapeB); // 80 x 30
    PanelContext keep;
    // With keepProportions set, changing one side scales the other side by the same factor.
    keep.keepProportions = true;
    // 42.3 mm is 159.9 px, rounded to 160, twice the old width, so the height doubles from 30 to
    // 60 while left and top stay put.
    QVERIFY(PM::commit(*mEditor, F::Width, QStringLiteral("42.3"), keep).ok()); // 160 px
    QCOMPARE(mShapeB->bounds(), QRect(60, 20, 160, 60));
    // 7.9 mm is 29.9 px, rounded to 30, half the height, so the width halves back to 80.
    QVERIFY(PM::commit(*mEditor, F::Height, QStringLiteral("7.9"), keep).ok()); // 30 px
    QCOMPARE(mShapeB->bounds(), QRect(60, 20, 80, 30));
    // A height whose kept proportions take the width beyond the limits is refused whole.
    const Status s = PM::commit(*mEditor, F::Height, QStringLiteral("2600"), keep);
    QCOMPARE(s.error().message,
             QStringLiteral("비율을 지키면 너비 값이 0.0 ~ 2645.8 mm 범위를 벗어납니다."));
    QCOMPARE(mShapeB->bounds(), QRect(60, 20, 80, 30));
}

void PropertyPanelModelTest::turnAndOrder()
{
    mEditor->selectOnly(mBox); // 120 x 60 at (100, 100)
    // A quarter turn swaps the box's width and height.
    QVERIFY(PM::commit(*mEditor, F::Turn, 90, {}).ok());
    QCOMPARE(mBox->angle(), 90);
    QCOMPARE(mBox->bounds().size(), QSize(60, 120));
    // Going from 90 to 270 keeps the sides swapped; going back to 0 restores 120 × 60.
    QVERIFY(PM::commit(*mEditor, F::Turn, 270, {}).ok());
    QCOMPARE(mBox->angle(), 270);
    QCOMPARE(mBox->bounds().size(), QSize(60, 120));
    QVERIFY(PM::commit(*mEditor, F::Turn, 0, {}).ok());
    QCOMPARE(mBox->angle(), 0);
    QCOMPARE(mBox->bounds().size(), QSize(120, 60));
    // Drawing order is read with a context that names the cell; the text box, third of five
    // objects, reads 3, so the order counts from 1.
    PanelContext inCell;
    inCell.cell = cell();
    QCOMPARE(PM::sharedValue({mBox}, F::Order, inCell), std::optional<QVariant>(QVariant(3)));
    // Order 1 moves the box to the front of the cell's list, position 0.
    QVERIFY(PM::commit(*mEditor, F::Order, QStringLiteral("1"), {}).ok());
    QCOMPARE(cell()->object(0), mBox);
    // 6 is past the five objects in the cell and is refused.
    QVERIFY(!PM::commit(*mEditor, F::Order, QStringLiteral("6"), {}).ok());
}

void PropertyPanelModelTest::barcodesSayWhatTheirDialogSays()
{
    // Added after init, so the history is marked clean again and the later isModified check covers
    // only the panel's commits.
    auto *barcode = add<TZR_Barcode>(QRect(10, 10, 151, 60));
    barcode->setCodeType(TZR_Barcode::Code39);
    barcode->setCaption(QStringLiteral("12345678"));
    mHistory->setClean();
    mEditor->selectOnly(barcode);
    // A barcode whose data fits its kind gives the normal notice.
    QCOMPARE(PM::notice({barcode}), QStringLiteral("정상"));
    // Data the kind cannot encode, and a kind that cannot encode the data, are refused with
    // the dialog's message.
    Status s = PM::commit(*mEditor, F::BarcodeData, QStringLiteral("AB#12"), {});
    QCOMPARE(s.error().message, QStringLiteral("바코드로 만들 수 없는 값입니다. Code 39: 영문 "
                                               "대문자, 숫자, 공백과 - . $ / + % (85자 이하)"));
    // Kind 0 is EAN-13, which cannot take the eight digits already in the barcode, so the message
    // begins with the dialog's length error.
    s = PM::commit(*mEditor, F::BarcodeKind, 0, {}); // EAN-13 of "12345678"
    QVERIFY(s.error().message.startsWith(QStringLiteral("바코드 값의 길이가 맞지 않습니다. EAN-13")));
    s = PM::commit(*mEditor, F::BarcodeData, QString(), {});
    QCOMPARE(s.error().message, QStringLiteral("바코드 값을 입력하십시오."));
    // All three refusals left the data and the document as they were.
    QCOMPARE(barcode->caption(), QStringLiteral("12345678"));
    QVERIFY(!mDoc->isModified());
    // Narrowed to 8 mm its bars print thinner than a dot: the panel warns as the dialog does.
    QVERIFY(PM::commit(*mEditor, F::Width, QStringLiteral("7.9"), {}).ok());
    const BarcodeFormStatus status = barcodeFormStatus(*barcode);
    QVERIFY(status.thinBars);
    QCOMPARE(PM::notice({barcode}),
             QStringLiteral("정상\n") + thinBarWarning(status.narrowestBarMm));
    QVERIFY(PM::commit(*mEditor, F::BarcodeData, QStringLiteral("QUILL"), {}).ok());
    QVERIFY(PM::commit(*mEditor, F::ShowText, false, {}).ok());
    QCOMPARE(barcode->caption(), QStringLiteral("QUILL"));
    QVERIFY(!barcode->showText());
    QVERIFY(PM::notice({barcode, mBox}).isEmpty()); // one barcode at a time
}

void PropertyPanelModelTest::gradientWordArtAndPictureRows()
{
    auto *art = add<TZR_WordArt>(QRect(10, 10, 150, 60));
    auto *picture = add<TZR_DBImage>(QRect(10, 80, 100, 100));
    mEditor->selectOnly(art);
    // Word art text, start colour and gradient direction are each committed with a default
    // context.
    QVERIFY(PM::commit(*mEditor, F::WordArtText, QStringLiteral("축 개업"), {}).ok());
    QVERIFY(PM::commit(*mEditor, F::StartColour, QStringLiteral("#336699"), {}).ok());
    QVERIFY(PM::commit(*mEditor, F::GradientDirection, 1, {}).ok());
    QCOMPARE(art->caption(), QStringLiteral("축 개업"));
    QCOMPARE(PM::sharedValue({art}, F::StartColour, {}),
             std::optional<QVariant>(QVariant(QStringLiteral("#336699"))));
    QCOMPARE(int(art->gradientStyle()), 1);
    // 1001 characters is one past the limit the message names.
    QCOMPARE(PM::commit(*mEditor, F::WordArtText, QString(1001, QLatin1Char('x')), {}).error().message,
             QStringLiteral("워드아트의 글은 1000자를 넘을 수 없습니다."));
    mEditor->selectOnly(picture);
    const std::vector<PanelField> rows = PanelFields::fieldsOf(std::vector<LabelObject *>{picture});
    QVERIFY(std::ranges::find(rows, F::PictureStretch) != rows.end());
    // Boolean rows take a bool QVariant.
    QVERIFY(PM::commit(*mEditor, F::PictureProportional, true, {}).ok());
    QVERIFY(picture->proportional());
    QVERIFY(!PM::commit(*mEditor, F::PictureFile, QStringLiteral("/tmp/x.png"), {}).ok());
}

void PropertyPanelModelTest::lineColourShownAndSet_data()
{
    QTest::addColumn<int>("kind"); // 0 a shape, 1 a table: both have the row 선 색
    QTest::newRow("shape") << 0;
    QTest::newRow("table") << 1;
}

void PropertyPanelModelTest::lineColourShownAndSet()
{
    QFETCH(int, kind);
    // Both kinds are handled through the LabelObject base, so the same calls serve each data row.
    LabelObject *object = kind == 0 ? static_cast<LabelObject *>(mShapeA) : mTable;
    const std::vector<PanelField> rows = PanelFields::fieldsOf(std::vector<LabelObject *>{object});
    QVERIFY(std::ranges::find(rows, F::LineColour) != rows.end());
    // The object's own pen colour (TColor is $BBGGRR) shows as it is, not as unknown.
    object->setValue(QStringLiteral("Pen.Color"), qint64(0x0000FF));
    QCOMPARE(PM::sharedValue({object}, F::LineColour, {}),
             std::optional<QVariant>(QVariant(QStringLiteral("#ff0000"))));
    mEditor->selectOnly(object);
    QVERIFY(PM::commit(*mEditor, F::LineColour, QStringLiteral("#336699"), {}).ok());
    // The committed #336699 is stored with its three bytes reversed, 0x996633, and read back in
    // the panel's form.
    QCOMPARE(object->value(QStringLiteral("Pen.Color")).toLongLong(), qint64(0x996633));
    QCOMPARE(PM::sharedValue({object}, F::LineColour, {}),
             std::optional<QVariant>(QVariant(QStringLiteral("#336699"))));
}

QTEST_MAIN(PropertyPanelModelTest)
#include "tst_property_panel.moc"
