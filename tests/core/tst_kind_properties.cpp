// Every property every kind describes, walked through the property panel as a user meets it:
// the row shows the object's value, a value outside the row's range is refused with its Korean
// reason and changes nothing, a value inside is one undo step that reads back and undoes; and a
// document built from JSON with a stored value outside the described range is refused, naming
// the property. A kind or property added without a sample here fails the walk.
#include "editing/DocumentJson.h"
#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/ObjectKinds.h"
#include "document/SampleSheet.h"
#include "editing/CellEditor.h"
#include "editing/ObjectProperties.h"
#include "editing/PanelUnits.h"
#include "editing/PropertyPanelModel.h"
#include "objects/ObjectClasses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using F = PanelField;
namespace PM = PropertyPanelModel;

namespace {

// What the walk types into a row: a value inside the range and what the row then shows, and
// a value outside with the reason the panel gives (none where every value is taken).
struct Sample {
    // An invalid `in` means the row takes no typing at all, so the walk stops after the refusal
    // check; `shown` is what the row must read back after the commit, which differs from `in`
    // where the panel converts or trims (typed "12.5" reads back as the double 12.5).
    QVariant in;
    QVariant shown;
    // Only used when `reason` is not empty: an empty reason makes the walk skip the refusal check.
    QVariant out;
    QString reason;
};

// Builds the panel's wording for a whole-number row from the row's caption and its inclusive ends;
// the order row passes 1 and 2 because the cell holds two objects.
QString rangeReason(const QString &what, qint64 lo, qint64 hi)
{
    return QStringLiteral("%1 값은 %2에서 %3 사이의 정수여야 합니다.").arg(what).arg(lo).arg(hi);
}

// A value the row's choices lack, and the reason.
Sample choice(PanelField field, int in)
{
    // The row takes `in` and shows the same int back, and 9999 is what the walk types as the value
    // outside.
    return {
        in, in, 9999, QStringLiteral("%1에 없는 값입니다.").arg(PanelFields::info(field).caption)};
}

// Every colour row shares one good value and one refused value; "#12" has too few digits for the
// #RRGGBB form.
Sample colour(PanelField field)
{
    return {QStringLiteral("#336699"), QStringLiteral("#336699"), QStringLiteral("#12"),
        QStringLiteral("%1 값은 #RRGGBB 꼴(예: #FF0000)이나 색 이름으로 입력하십시오.")
            .arg(PanelFields::info(field).caption)};
}

// Returns the value of the first choice whose caption matches exactly, or -1 when none does.
int choiceNamed(PanelField field, const QString &name)
{
    for (const PanelChoice &c : PanelFields::info(field).choices)
        if (c.caption == name)
            return c.value;
    return -1;
}

// The walk's values for the frame and the rows of kinds that show letters; `now` is what the
// row shows before (check boxes take its opposite).
std::optional<Sample> frameAndTextSample(
    const LabelObject &object, PanelField field, const QVariant &now)
{
    // Read once so every message built below carries the same caption the panel shows.
    const QString caption = PanelFields::info(field).caption;
    switch (field) {
    // Typed as text and read back as millimetres; 3000 lies past the 2645.8 mm end.
    case F::Left:
        return Sample {QStringLiteral("12.5"), 12.5, QStringLiteral("3000"),
            QStringLiteral("X 값은 -2645.8 ~ 2645.8 mm 사이여야 합니다.")};
    // The range runs both ways, so a negative position is taken.
    case F::Top:
        return Sample {QStringLiteral("-3"), -3.0, QStringLiteral("-2700"),
            QStringLiteral("Y 값은 -2645.8 ~ 2645.8 mm 사이여야 합니다.")};
    // Width and height share a sample; -1 lies below the lower end of 0.0.
    case F::Width:
    case F::Height:
        return Sample {QStringLiteral("44.5"), 44.5, QStringLiteral("-1"),
            QStringLiteral("%1 값은 0.0 ~ 2645.8 mm 사이여야 합니다.").arg(caption)};
    // Typed as an int; 45 is not one of the four quarter turns.
    case F::Turn:
        return Sample {
            180, 180, 45, QStringLiteral("회전은 0°, 90°, 180°, 270° 가운데 하나입니다.")};
    case F::Order: // the object is second of two
        // A commit to 1 moves the object in front of the filler, which is why the read-back later
        // looks at index 0 for this field.
        return Sample {QStringLiteral("1"), 1, QStringLiteral("3"), rangeReason(caption, 1, 2)};
    case F::Text:
        // No reason, so no refusal is checked; the line break must survive the round trip.
        return Sample {QStringLiteral("첫 줄\n둘째 줄"), QStringLiteral("첫 줄\n둘째 줄"), {}, {}};
    case F::FontName:
        // Two spaces count as no name at all.
        return Sample {QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Serif"),
            QStringLiteral("  "), QStringLiteral("글꼴 이름을 입력하십시오.")};
    case F::FontSize:
        return Sample {QStringLiteral("14"), 14, QStringLiteral("1000"),
            QStringLiteral("글자 크기는 1에서 999 사이의 정수여야 합니다.")};
    case F::Bold:
    case F::Italic:
    case F::Underline:
    case F::WordWrap:
    case F::ShrinkToFit:
    case F::Frame:
    case F::ShowText:
    case F::PictureStretch:
    case F::PictureProportional:
    case F::PictureCentre:
        // Typing the opposite of the current state means the commit always changes the value, so
        // exactly one step is recorded.
        return Sample {!now.toBool(), !now.toBool(), {}, {}};
    case F::FontColour:
    case F::LineColour:
    case F::FillColour:
    case F::StartColour:
    case F::EndColour:
        return colour(field);
    case F::Alignment:
        // Picks 2 unless the row already shows 2, then 1, so the value always changes.
        return choice(field, now.toInt() == 2 ? 1 : 2);
    case F::FieldName:
        // A barcode without a field shows its own data: only the field label needs one.
        if (object.canBarcodeData())
            return Sample {QStringLiteral("상품코드"), QStringLiteral("상품코드"), {}, {}};
        // Spaces around the name are trimmed on the way in, and a single space is refused as
        // empty.
        return Sample {QStringLiteral(" 이름 "), QStringLiteral("이름"), QStringLiteral(" "),
            QStringLiteral("필드 이름을 입력하십시오.")};
    case F::Honorific:
        return Sample {QStringLiteral("귀하"), QStringLiteral("귀하"), {}, {}};
    case F::NumberFormat:
        // The surrounding spaces are trimmed; a unit with no digit pattern is refused.
        return Sample {QStringLiteral(" #,##0원 "), QStringLiteral("#,##0원"),
            QStringLiteral("원"),
            QStringLiteral("숫자 형식 \"원\"을(를) 알 수 없습니다. #,##0 이나 #,##0.00 처럼 쓰십시오.")};
    case F::SerialStart:
        // 2147483648 is one past the largest 32-bit int; the ends are written as qint64 literals
        // so the message prints them in full.
        return Sample {QStringLiteral("-5"), -5, QStringLiteral("2147483648"),
            rangeReason(caption, -2147483648LL, 2147483647LL)};
    case F::SerialStep:
        return Sample {
            QStringLiteral("-1"), -1, QStringLiteral("1001"), rangeReason(caption, -1000, 1000)};
    case F::SerialEnd:
        // One below the smallest 32-bit int.
        return Sample {QStringLiteral("20"), 20, QStringLiteral("-2147483649"),
            rangeReason(caption, -2147483648LL, 2147483647LL)};
    case F::SerialPrefix:
    case F::SerialSuffix:
        return Sample {QStringLiteral("No."), QStringLiteral("No."), {}, {}};
    default:
        // Falling through here lets sampleOf try the drawn kinds next.
        return std::nullopt;
    }
}

// The walk's values for the rows of drawn kinds: shapes, tables, barcodes, gradients, pictures.
std::optional<Sample> drawnSample(const LabelObject &object, PanelField field, const QVariant &now)
{
    const QString caption = PanelFields::info(field).caption;
    // The table ranges grow with the object: the upper end is the larger of 99 and the height or
    // width in pixels, so an object 120 px tall allows 1 to 120 rows.
    const QRect r = object.bounds();
    switch (field) {
    case F::ShapeKind:
        // Alternates between 7 and 8 so the commit always changes the shape.
        return choice(field, now.toInt() == 7 ? 8 : 7);
    case F::LineWidth:
        // 100 is one past the upper end of 99.
        return Sample {QStringLiteral("5"), 5, QStringLiteral("100"), rangeReason(caption, 0, 99)};
    case F::LineStyle:
        return choice(field, now.toInt() == 1 ? 2 : 1);
    case F::TableRows:
        // 0 lies below the lower end of 1.
        return Sample {QStringLiteral("4"), 4, QStringLiteral("0"),
            rangeReason(caption, 1, qMax(99, r.height()))};
    case F::TableColumns:
        return Sample {QStringLiteral("5"), 5, QStringLiteral("0"),
            rangeReason(caption, 1, qMax(99, r.width()))};
    case F::BarcodeKind:
        // Uses the value listed under the caption "Code 128" rather than a fixed number.
        return choice(field, choiceNamed(field, QStringLiteral("Code 128")));
    case F::MatrixKind:
        return choice(field, choiceNamed(field, QStringLiteral("Data Matrix")));
    case F::BarcodeData:
        // An empty string is the refused value.
        return Sample {QStringLiteral("QUILL 7"), QStringLiteral("QUILL 7"), QString(),
            QStringLiteral("바코드 값을 입력하십시오.")};
    case F::GradientColours:
        // Alternates between 1 and 2 so the value always changes; the direction row below
        // alternates between 0 and 1.
        return choice(field, now.toInt() == 1 ? 2 : 1);
    case F::GradientDirection:
        return choice(field, now.toInt() == 1 ? 0 : 1);
    case F::WordArtText:
        return Sample {QStringLiteral("축 개업"), QStringLiteral("축 개업"),
            QString(1001, QLatin1Char('x')),
            QStringLiteral("워드아트의 글은 1000자를 넘을 수 없습니다.")};
    case F::PictureFile: // shown only
        // `in` is invalid, so the walk only checks that typing a path into the row is refused.
        return Sample {{}, {}, QStringLiteral("/tmp/x.png"),
            QStringLiteral("그림 파일은 자세히… 단추의 대화 상자에서 바꾸십시오.")};
    default:
        return std::nullopt;
    }
}

// Tries the frame and text samples first; a field neither switch knows gives nullopt, which the
// walk reports as a missing sample.
std::optional<Sample> sampleOf(const LabelObject &object, PanelField field, const QVariant &now)
{
    if (std::optional<Sample> s = frameAndTextSample(object, field, now))
        return s;
    return drawnSample(object, field, now);
}

} // namespace

// Each data row runs on a document, history and editor made fresh by init().
class KindPropertiesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void everyDescribedProperty_data();
    void everyDescribedProperty();
    void buildRefusesOutOfRange_data();
    void buildRefusesOutOfRange();

private:
    // Every test adds its objects to the document's current cell.
    LabelCell *cell() const { return mDoc->currentCellPanel(); }
    // Owns the temporary folder whose "Temp" path the history and the editor both use.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<LabelDocument> mDoc;
    std::unique_ptr<EditHistory> mHistory;
    std::unique_ptr<CellEditor> mEditor;
};

// Runs once before any test function, so the registrations hold for every data row.
void KindPropertiesTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

// Runs before each data row, so every row starts from a new document built on the sample sheet and
// an empty history.
void KindPropertiesTest::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mDoc = std::make_unique<LabelDocument>();
    TZR_LabelSize sheet;
    sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
    QVERIFY(mDoc->newDocument(sheet).ok());
    const QString temp = mDir->filePath(QStringLiteral("Temp"));
    mHistory = std::make_unique<EditHistory>(temp);
    // The history is bound to the document before the editor is built on both.
    mHistory->setDocument(mDoc.get());
    mEditor = std::make_unique<CellEditor>(*mDoc, mHistory.get(), temp);
}

// One row per property that ObjectProperties lists for each kind, named by the kind's class name
// and the field's name.
void KindPropertiesTest::everyDescribedProperty_data()
{
    QTest::addColumn<ObjectTypeCode>("code");
    QTest::addColumn<PanelField>("field");
    for (const ObjectKind &kind : objectKinds())
        for (PanelField field : ObjectProperties::ofKind(kind.code))
            QTest::addRow("%s %s", qPrintable(objectClassName(kind.code)),
                qPrintable(PanelFields::info(field).name))
                << kind.code << field;
}

void KindPropertiesTest::everyDescribedProperty()
{
    QFETCH(ObjectTypeCode, code);
    QFETCH(PanelField, field);
    // A shape first, so that the object can move in the drawing order.
    std::unique_ptr<LabelObject> filler = createObject(ObjectTypeCode::VantorShape);
    // The filler takes index 0, so the object under test is at index 1 and the order row has two
    // positions.
    filler->setBounds(QRect(0, 0, 20, 20));
    cell()->addObject(std::move(filler));
    std::unique_ptr<LabelObject> made = createObject(code);
    // Placed at 40,40 with the kind's default size, clear of the filler.
    made->setBounds(QRect(QPoint(40, 40), objectKind(code).defaultSize));
    LabelObject *object = cell()->addObject(std::move(made));
    // Marks the setup as clean so the later checks of step count and modification see only what
    // the commits do.
    mHistory->setClean();
    mEditor->selectOnly(object);
    const PanelContext mm {RulerScale::Millimetres, false, cell()};
    const ObjectProperty &p = ObjectProperties::of(field);

    // The row shows the object's own value.
    const std::optional<QVariant> before = PM::sharedValue({object}, field, mm);
    QVERIFY2(before, "the row of a described property shows no value");
    // For ruler rows the stored pixels are converted to millimetres; indexing `px` by int(field)
    // needs Left, Top, Width and Height to be the field values 0 to 3 in that order.
    if (p.unit == PropertyUnit::Ruler) {
        const QRect r = object->bounds();
        const int px[] = {r.left(), r.top(), r.width(), r.height()};
        QCOMPARE(before->toDouble(), PanelUnits::toUnit(px[int(field)], RulerScale::Millimetres));
    } else if (!p.stored.isEmpty()) {
        // Rows with a stored name must show the same integer the object stores under that name.
        QCOMPARE(before->toLongLong(), object->intValue(p.stored));
    }
    const std::optional<Sample> sample = sampleOf(*object, field, *before);
    QVERIFY2(sample, "no sample for a described property");

    // Outside the range: refused with the reason, nothing changed, no step.
    if (!sample->reason.isEmpty()) {
        // The refused commit must leave no step in this cell and the document unmodified.
        const Status s = PM::commit(*mEditor, field, sample->out, mm);
        QVERIFY(!s.ok());
        QCOMPARE(s.error().message, sample->reason);
        QCOMPARE(mHistory->cellStepCount(cell()), 0);
        QVERIFY(!mDoc->isModified());
    }
    // Rows that take no typing end here.
    if (!sample->in.isValid())
        return;
    // Inside: one undo step that reads back, and undoes.
    const Status s = PM::commit(*mEditor, field, sample->in, mm);
    QVERIFY2(s.ok(), qPrintable(s.ok() ? QString() : s.error().message));
    QCOMPARE(mHistory->cellStepCount(cell()), 1);
    // Every property commit carries the same undo text.
    QCOMPARE(mHistory->undoText(), QStringLiteral("속성 변경"));
    QVERIFY(mDoc->isModified());
    // Only the order row moves the object, to index 0; every other row leaves it at index 1.
    LabelObject *changed = cell()->object(field == F::Order ? 0 : 1);
    QCOMPARE(PM::sharedValue({changed}, field, mm), std::optional<QVariant>(sample->shown));
    // After the undo the object is back at index 1 and the row shows the value from before.
    mHistory->undo();
    QCOMPARE(PM::sharedValue({cell()->object(1)}, field, mm), before);
}

// For each stored property with a range, the rows are one past each end and that end itself, so a
// range 1 to 99 gives 0 and 1, then 100 and 99; a length limit gives one character too many and
// exactly the limit.
void KindPropertiesTest::buildRefusesOutOfRange_data()
{
    QTest::addColumn<ObjectTypeCode>("code");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QJsonValue>("outside");
    QTest::addColumn<QJsonValue>("inside"); // the nearest end of the range
    for (const ObjectKind &kind : objectKinds()) {
        for (PanelField field : ObjectProperties::ofKind(kind.code)) {
            const ObjectProperty &p = ObjectProperties::of(field);
            // Properties with no stored name never appear in the JSON, so there is nothing to
            // build.
            if (p.stored.isEmpty())
                continue;
            const QString name = objectClassName(kind.code) + QLatin1Char(' ') + p.stored;
            if (p.range) {
                QTest::addRow("%s below", qPrintable(name))
                    << kind.code << p.stored << QJsonValue(double(p.range->lo - 1))
                    << QJsonValue(double(p.range->lo));
                QTest::addRow("%s above", qPrintable(name))
                    << kind.code << p.stored << QJsonValue(double(p.range->hi + 1))
                    << QJsonValue(double(p.range->hi));
            }
            if (p.maxLength > 0)
                QTest::addRow("%s too long", qPrintable(name))
                    << kind.code << p.stored
                    << QJsonValue(QString(p.maxLength + 1, QLatin1Char('x')))
                    << QJsonValue(QString(p.maxLength, QLatin1Char('x')));
        }
    }
}

void KindPropertiesTest::buildRefusesOutOfRange()
{
    QFETCH(ObjectTypeCode, code);
    QFETCH(QString, stored);
    QFETCH(QJsonValue, outside);
    QFETCH(QJsonValue, inside);
    // Starts from the JSON of the fresh document so every other part of the document is valid.
    const QJsonObject base = QJsonDocument::fromJson(documentToJson(*mDoc, ReadReport {})).object();
    // Replaces the pages with one page of one cell holding one object whose props carry only the
    // property under test.
    const auto withValue = [&](const QJsonValue &v) {
        QJsonObject json = base;
        const QJsonObject object {{QStringLiteral("class"), objectClassName(code)},
            {QStringLiteral("props"), QJsonObject {{stored, v}}}};
        const QJsonObject cellJson {{QStringLiteral("objects"), QJsonArray {object}}};
        json[QStringLiteral("pages")]
            = QJsonArray {QJsonObject {{QStringLiteral("cells"), QJsonArray {cellJson}}}};
        return json;
    };
    LabelDocument refused;
    const Status s = documentFromJson(refused, withValue(outside), nullptr);
    QVERIFY(!s.ok());
    // The error must name the stored property so the refusal can be traced.
    QVERIFY2(s.error().message.contains(stored), qPrintable(s.error().message));
    LabelDocument built;
    // The end of the range must be taken, which shows the stored range is inclusive at both ends.
    const Status ok = documentFromJson(built, withValue(inside), nullptr);
    QVERIFY2(ok.ok(), qPrintable(ok.ok() ? QString() : ok.error().message));
}

QTEST_MAIN(KindPropertiesTest)
#include "tst_kind_properties.moc"
