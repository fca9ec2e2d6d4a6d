// Tests of the format tool bar's commands on mixed selections and of the state it shows.
#include "document/StandardProperties.h"
#include "editing/FormatCommands.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"
#include "objects/ZR_WordArt.h"

#include <QTest>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// Makes standalone objects of several classes, with no document, and passes mixed selections to
// FormatCommands. The set and toggle commands return how many objects they changed. An unchanged
// revision() shows that an object the command skips was left alone. stateOf reads a single object
// into a FormatState whose optional fields stay empty wherever the tool bar shows nothing.
// parseFontSize accepts only whole numbers from 1 to 999.
quint32 styleOf(const LabelObject &object)
{
    // Reads the style bits through the generic property. An invalid value reads as 0.
    return object.value(u"Font.Style"_s).toUInt();
}

void setStyle(LabelObject &object, quint32 style)
{
    // Writes the bits as a quint32 through the same property that styleOf reads.
    object.setValue(u"Font.Style"_s, QVariant::fromValue<quint32>(style));
}

} // namespace

class TestEditingFormat : public QObject {
    Q_OBJECT
private slots:
    void styleFlipsEachObject_data();
    void styleFlipsEachObject();
    void fontSizeSkipsShapes();
    void serialNumberKeepsAutomaticSize();
    void fontNameReachesWordArt();
    void alignmentOfTextBoxAndFieldLabel();
    void whiteFill();
    void lineWidthNoneThenTwo();
    void lineColourOnBarcodeChangesNothing();
    void shapeKind();
    void shapeBoxEnabled();
    void stateOfTextBox_data();
    void stateOfTextBox();
    void stateOfShapeAndOthers();
    void parseFontSize_data();
    void parseFontSize();
};

void TestEditingFormat::styleFlipsEachObject_data()
{
    // Each row pairs the tool bar's bit with its mask in the model.
    QTest::addColumn<FontStyleBit>("bit");
    QTest::addColumn<quint32>("mask");
    QTest::newRow("bold") << FontStyleBit::Bold << quint32(fsBold);
    QTest::newRow("italic") << FontStyleBit::Italic << quint32(fsItalic);
    QTest::newRow("underline") << FontStyleBit::Underline << quint32(fsUnderline);
}

void TestEditingFormat::styleFlipsEachObject()
{
    QFETCH(FontStyleBit, bit);
    QFETCH(quint32, mask);
    TZR_TextEdit styled, plain;
    TZR_GuideLabel label;
    TZR_Barcode barcode;
    TZR_VantorShape shape;
    // The other bits stay as they are.
    setStyle(styled, mask | fsStrikeOut);
    setStyle(label, mask);
    const std::vector<LabelObject *> selection{&styled, &plain, &label, &barcode, &shape};
    // Four of the five change, the shape being skipped. Each object flips its own bit rather than
    // following the others: styled and label lose it, plain and barcode gain it.
    QCOMPARE(FormatCommands::toggleFontStyle(selection, bit), 4);
    // The strike-out bit set beside the mask survives the flip.
    QCOMPARE(styleOf(styled), quint32(fsStrikeOut));
    QCOMPARE(styleOf(plain), mask);
    QCOMPARE(styleOf(label), 0u);
    QCOMPARE(styleOf(barcode), mask);
    // And back.
    QCOMPARE(FormatCommands::toggleFontStyle(selection, bit), 4);
    // A second toggle turns every bit back.
    QCOMPARE(styleOf(styled), mask | fsStrikeOut);
    QCOMPARE(styleOf(plain), 0u);
}

void TestEditingFormat::fontSizeSkipsShapes()
{
    TZR_TextEdit box;
    TZR_GuideLabel label;
    TZR_Barcode barcode;
    TZR_VantorShape shape;
    TZR_ShapeTable table;
    const quint64 shapeRevision = shape.revision();
    const quint64 tableRevision = table.revision();
    const std::vector<LabelObject *> selection{&shape, &box, &label, &barcode, &table};
    // Three change: the box, the label and the barcode. The shape and the table are skipped.
    QCOMPARE(FormatCommands::setFontSize(selection, 12), 3);
    // The model keeps sizes at 100 %: the nominal and the font's size alike.
    QCOMPARE(box.imsiFontSize(), 12.0);
    QCOMPARE(box.fontSize(), 12);
    QCOMPARE(label.imsiFontSize(), 12.0);
    QCOMPARE(label.fontSize(), 12);
    QCOMPARE(barcode.imsiFontSize(), 12.0);
    QCOMPARE(barcode.value(u"Font.Size"_s).toInt(), 12);
    // Skipped objects keep the revision they had before the command.
    QCOMPARE(shape.revision(), shapeRevision);
    QCOMPARE(table.revision(), tableRevision);
    // The same size again changes nothing, the font stays inherited where it was.
    QVERIFY(barcode.value(u"ParentFont"_s).isValid());
    const bool parentFont = barcode.value(u"ParentFont"_s).toBool();
    // Objects that already have the size are not counted, so the second call returns 0 and the
    // barcode's ParentFont is left as it was.
    QCOMPARE(FormatCommands::setFontSize(selection, 12), 0);
    QCOMPARE(barcode.value(u"ParentFont"_s).toBool(), parentFont);
}

void TestEditingFormat::serialNumberKeepsAutomaticSize()
{
    TZR_SerialNumber serial;
    // Turns automatic size off and squeezes the height to 5 pixels, so the resize that follows can
    // be seen.
    serial.setAutoSize(false);
    serial.setBounds(QRect(10, 10, 300, 5));
    // Setting a size turns automatic size back on and fits the bounds to the text at 20.
    QCOMPARE(FormatCommands::setFontSize({&serial}, 20), 1);
    QVERIFY(serial.autoSize());
    QCOMPARE(serial.imsiFontSize(), 20.0);
    QCOMPARE(serial.fontSize(), 20);
    // Sized to its text at the new font: taller than the 5 pixels it had.
    const QRect sized = serial.bounds();
    QVERIFY(sized.height() > 20);
    QCOMPARE(FormatCommands::setFontName({&serial}, u"Arial"_s), 1);
    QVERIFY(serial.autoSize());
    QCOMPARE(serial.fontName(), u"Arial"_s);
    // A font change refits the size but keeps the top-left corner.
    QCOMPARE(serial.bounds().topLeft(), sized.topLeft());
}

void TestEditingFormat::fontNameReachesWordArt()
{
    TZR_WordArt art;
    TZR_TextEdit box;
    TZR_VantorShape shape;
    const quint64 shapeRevision = shape.revision();
    // The word art, through its Font.Name property, and the box change; the shape is skipped.
    QCOMPARE(FormatCommands::setFontName({&art, &box, &shape}, u"Courier"_s), 2);
    QCOMPARE(art.value(u"Font.Name"_s).toString(), u"Courier"_s);
    QCOMPARE(box.fontName(), u"Courier"_s);
    QCOMPARE(shape.revision(), shapeRevision);
}

void TestEditingFormat::alignmentOfTextBoxAndFieldLabel()
{
    TZR_TextEdit box;
    TZR_GuideLabel label;
    TZR_Barcode barcode;
    // The barcode takes no alignment, so two of the three change.
    QCOMPARE(FormatCommands::setTextAlignment({&box, &label, &barcode}, taCenter), 2);
    QCOMPARE(box.alignMent(), int(taCenter));
    QCOMPARE(label.alignment(), int(taCenter));
    // stateOf shows centre as 2; right-justify shows as 1 here and in stateOfTextBox.
    QCOMPARE(FormatCommands::stateOf(box).textAlignment, std::optional<int>(2));
    QCOMPARE(FormatCommands::setTextAlignment({&box, &label}, taRightJustify), 2);
    QCOMPARE(FormatCommands::stateOf(label).textAlignment, std::optional<int>(1));
}

void TestEditingFormat::whiteFill()
{
    TZR_TextEdit box;
    box.setTransparent(false);
    TZR_VantorShape shape;
    shape.setBrushStyle(bsClear);
    // White fill makes the text box transparent, while the shape gets a solid white brush.
    QCOMPARE(FormatCommands::setFillColour({&box, &shape}, clWhite), 2);
    QVERIFY(box.transparent());
    QCOMPARE(shape.brushStyle(), int(bsSolid));
    QCOMPARE(shape.brushColor(), clWhite);

    // Any other colour makes the box opaque with that colour.
    QCOMPARE(FormatCommands::setFillColour({&box}, TColor(0x0000FF)), 1);
    QVERIFY(!box.transparent());
    QCOMPARE(box.brushColor(), TColor(0x0000FF));
}

void TestEditingFormat::lineWidthNoneThenTwo()
{
    TZR_VantorShape shape;
    shape.setPenStyle(psDash);
    // Width 0 clears the pen; width 2 makes it solid again, whatever dash style it had before.
    QCOMPARE(FormatCommands::setLineWidth({&shape}, 0), 1);
    QCOMPARE(shape.penStyle(), int(psClear));
    QCOMPARE(FormatCommands::setLineWidth({&shape}, 2), 1);
    QCOMPARE(shape.penStyle(), int(psSolid));
    QCOMPARE(shape.penWidth(), 2);
    // The Qt pen style is turned into the model's dot style.
    QCOMPARE(FormatCommands::setLineStyle({&shape}, Qt::DotLine), 1);
    QCOMPARE(shape.penStyle(), int(psDot));
}

void TestEditingFormat::lineColourOnBarcodeChangesNothing()
{
    TZR_Barcode barcode;
    const quint64 revision = barcode.revision();
    // A barcode takes no line colour, width or fill: all three calls return 0 and its revision
    // stays the same.
    QCOMPARE(FormatCommands::setLineColour({&barcode}, TColor(0x00FF00)), 0);
    QCOMPARE(FormatCommands::setLineWidth({&barcode}, 0), 0);
    QCOMPARE(FormatCommands::setFillColour({&barcode}, clWhite), 0);
    QCOMPARE(barcode.revision(), revision);

    TZR_VantorShape shape;
    // In a mixed selection only the shape is counted.
    QCOMPARE(FormatCommands::setLineColour({&barcode, &shape}, TColor(0x00FF00)), 1);
    QCOMPARE(shape.penColor(), TColor(0x00FF00));
}

void TestEditingFormat::shapeKind()
{
    TZR_VantorShape shape;
    QVERIFY(FormatCommands::setShapeKind(&shape, mstEllipse));
    QCOMPARE(shape.shape(), int(mstEllipse));
    shape.setBrushColor(TColor(0x0000FF));
    // Kind -1 keeps the current shape but resets the fill to a clear white brush, and the call
    // still succeeds.
    QVERIFY(FormatCommands::setShapeKind(&shape, -1));
    QCOMPARE(shape.shape(), int(mstEllipse));
    QCOMPARE(shape.brushColor(), clWhite);
    QCOMPARE(shape.brushStyle(), int(bsClear));

    TZR_GuideLabel label;
    const quint64 revision = label.revision();
    // A non-shape and a null pointer are both refused, and the label keeps its revision.
    QVERIFY(!FormatCommands::setShapeKind(&label, mstCircle));
    QVERIFY(!FormatCommands::setShapeKind(nullptr, mstCircle));
    QCOMPARE(label.revision(), revision);
}

void TestEditingFormat::shapeBoxEnabled()
{
    TZR_VantorShape a, b;
    TZR_GuideLabel label;
    TZR_ShapeTable table;
    // The shape box is enabled only for a selection that is not empty and holds nothing but
    // shapes. A table on its own does not count.
    QVERIFY(!FormatCommands::shapeBoxEnabled({}));
    QVERIFY(FormatCommands::shapeBoxEnabled({&a}));
    QVERIFY(FormatCommands::shapeBoxEnabled({&a, &b}));
    QVERIFY(!FormatCommands::shapeBoxEnabled({&a, &label}));
    QVERIFY(!FormatCommands::shapeBoxEnabled({&table}));
}

void TestEditingFormat::stateOfTextBox_data()
{
    QTest::addColumn<double>("imsiFontSize");
    QTest::addColumn<double>("shown");
    // Rounded to hundredths, then cut to a whole number.
    QTest::newRow("whole") << 12.0 << 12.0;
    QTest::newRow("half is cut") << 12.5 << 12.0;
    QTest::newRow("a hair below") << 12.996 << 13.0;
    QTest::newRow("just below") << 12.99 << 12.0;
}

void TestEditingFormat::stateOfTextBox()
{
    QFETCH(double, imsiFontSize);
    QFETCH(double, shown);
    TZR_TextEdit box;
    box.setFontName(u"Courier"_s);
    box.setImsiFontSize(imsiFontSize);
    setStyle(box, fsBold | fsUnderline);
    box.setAlignMent(taRightJustify);
    const FormatState state = FormatCommands::stateOf(box);
    QCOMPARE(state.fontName, std::optional<QString>(u"Courier"_s));
    QCOMPARE(state.fontSize, std::optional<double>(shown));
    QVERIFY(state.bold && !state.italic && state.underline);
    QCOMPARE(state.textAlignment, std::optional<int>(1));
    // A text box leaves the fill, line and shape fields empty.
    QVERIFY(!state.fillColour && !state.lineColour && !state.shapeKind);
}

void TestEditingFormat::stateOfShapeAndOthers()
{
    TZR_VantorShape shape;
    shape.setShape(mstRoundRect);
    shape.setBrushColor(TColor(0x00FF00));
    shape.setPenColor(TColor(0x0000FF));
    const FormatState state = FormatCommands::stateOf(shape);
    QCOMPARE(state.fillColour, std::optional<TColor>(TColor(0x00FF00)));
    QCOMPARE(state.lineColour, std::optional<TColor>(TColor(0x0000FF)));
    QCOMPARE(state.shapeKind, std::optional<int>(int(mstRoundRect)));
    // A shape leaves the font and alignment fields empty.
    QVERIFY(!state.fontName && !state.fontSize && !state.textAlignment);

    TZR_SerialNumber serial;
    serial.setImsiFontSize(9);
    const FormatState serialState = FormatCommands::stateOf(serial);
    // A serial number reports this default font name and its 9-point size.
    QCOMPARE(serialState.fontName, std::optional<QString>(u"굴림"_s));
    QCOMPARE(serialState.fontSize, std::optional<double>(9.0));

    // A barcode shows nothing on the tool bar.
    TZR_Barcode barcode;
    const FormatState barcodeState = FormatCommands::stateOf(barcode);
    QVERIFY(!barcodeState.fontName && !barcodeState.fontSize && !barcodeState.shapeKind);
}

void TestEditingFormat::parseFontSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("expected");
    // Surrounding blanks are trimmed, and the accepted range is 1 to 999 inclusive.
    QTest::newRow("12") << u"12"_s << std::optional<int>(12);
    QTest::newRow("blanks around") << u" 8 "_s << std::optional<int>(8);
    QTest::newRow("smallest") << u"1"_s << std::optional<int>(1);
    QTest::newRow("largest") << u"999"_s << std::optional<int>(999);
    // Zero, 1000, negatives, fractions, unit suffixes, empty text and text of only blanks all give
    // an empty optional.
    QTest::newRow("zero") << u"0"_s << std::optional<int>();
    QTest::newRow("1000") << u"1000"_s << std::optional<int>();
    QTest::newRow("negative") << u"-5"_s << std::optional<int>();
    QTest::newRow("fraction") << u"12.5"_s << std::optional<int>();
    QTest::newRow("letters") << u"abc"_s << std::optional<int>();
    QTest::newRow("number and letters") << u"12pt"_s << std::optional<int>();
    QTest::newRow("empty") << QString() << std::optional<int>();
    QTest::newRow("blanks only") << u"   "_s << std::optional<int>();
}

void TestEditingFormat::parseFontSize()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(FormatCommands::parseFontSize(text), expected);
}

QTEST_MAIN(TestEditingFormat)
#include "tst_editing_format.moc"
