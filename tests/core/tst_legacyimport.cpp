// Tests of the import of older single-label documents, on files built here entry by entry.
#include "document/DocumentFile.h"
#include "document/LabelDocument.h"
#include "document/PropertyStreamWriter.h"
#include "document/StandardProperties.h"
#include "objects/ObjectClasses.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quill;

namespace {

// Builds one named record entry; every helper below goes through it, so each name is converted
// from its UTF-16 literal the same way.
StreamEntry entry(const char16_t *name, const StreamValue &value)
{
    return StreamEntry{QString::fromUtf16(name), value, -1};
}

// The colour that the sheet's LabelSize.Color ident clYellow is expected to become, both in the
// label size and in the work label's own colour.
constexpr TColor kYellow = 0x00FFFF;

// Thin wrappers so the record lists below read as name and value pairs; each picks the StreamValue
// kind the legacy entry carries: integer, identifier or text.
StreamValue number(qint64 v) { return StreamValue::integer(v); }
StreamValue ident(const char16_t *name) { return StreamValue::ident(QString::fromUtf16(name)); }
StreamValue text(const QString &t) { return StreamValue::fromText(t); }

// Turns the strings into a list value of line-text items, the form a memo's Lines.Strings entry
// takes; an empty list gives an empty list value.
StreamValue lines(const QStringList &list)
{
    QList<StreamValue> values;
    for (const QString &line : list)
        values.append(StreamValue::fromLineText(line));
    return StreamValue::list(values);
}

// Left, Top, Width, Height of a legacy visual record.
QList<StreamEntry> bounds(int left, int top, int width, int height)
{
    return {entry(u"Left", number(left)), entry(u"Top", number(top)),
            entry(u"Width", number(width)), entry(u"Height", number(height))};
}

// A legacy document: the marker, the number of entries, then code and record per entry.
class LegacyFile {
public:
    // Appends one entry to mEntries: the int32 entry code, then the record with its class name. It
    // counts the entry so bytes() can write the number of entries, and returns *this so calls
    // chain.
    LegacyFile &add(qint32 code, const QString &className, const QList<StreamEntry> &entries)
    {
        PropertyStreamWriter writer(&mEntries);
        writer.writeInt32(code);
        StreamRecord record;
        record.className = className;
        record.entries = entries;
        const Status s = writer.writeRecord(record);
        Q_ASSERT(s.ok());
        ++mCount;
        return *this;
    }
    // An entry code without a record (for codes that end the import).
    LegacyFile &addCode(qint32 code)
    {
        // Unlike add(), the code is not counted, so the header's count covers only the records;
        // unknownCodeAndDamageKeepWhatWasConverted expects reading to stop at this code.
        PropertyStreamWriter writer(&mEntries);
        writer.writeInt32(code);
        return *this;
    }
    // The header comes first: the int32 marker, which is reported back as ReadReport::format (50
    // in sheetValuesAndZoom), then the entry count. The count defaults to the number of add()
    // calls, and a caller can pass another one. The entries follow unchanged.
    QByteArray bytes(qint32 marker = 100, std::optional<qint32> count = {}) const
    {
        QByteArray out;
        PropertyStreamWriter writer(&out);
        writer.writeInt32(marker);
        writer.writeInt32(count.value_or(mCount));
        // Flushed before out is returned, so the two header integers are in out ahead of mEntries.
        writer.flush();
        return out + mEntries;
    }

private:
    QByteArray mEntries;
    int mCount = 0;
};

// The angle is written as the legacy HelpContext entry, and memoAngle checks that it comes back as
// the Angle property. The default colour clWhite gives a transparent box; clYellow in
// memoAngle_data gives an opaque one.
QList<StreamEntry> memo(int left, int top, int width, int height, int angle = 0,
                        const QString &color = QStringLiteral("clWhite"))
{
    QList<StreamEntry> e = bounds(left, top, width, height);
    e << entry(u"Alignment", ident(u"taCenter")) << entry(u"Color", StreamValue::ident(color))
      << entry(u"Font.Charset", ident(u"HANGEUL_CHARSET"))
      << entry(u"Font.Height", number(-16)) << entry(u"Font.Name", text(u"굴림"_qs))
      << entry(u"Font.Style", StreamValue::set({QStringLiteral("fsBold")}))
      << entry(u"HelpContext", number(angle))
      << entry(u"Lines.Strings", lines({u"첫 줄"_qs, u"second"_qs}))
      << entry(u"ScrollBars", ident(u"ssNone")); // not used by the import
    return e;
}

// A sheet record whose ZoomPercent scales every object's position in the file. sheetValuesAndZoom
// expects LabelSize.RightMargin to read back as 0 and Paper as empty, although both are written
// here.
QList<StreamEntry> workLabel(int zoom)
{
    QList<StreamEntry> e = bounds(0, 0, 300, 200);
    e << entry(u"ZoomPercent", number(zoom))
      << entry(u"LabelSize.LabelCode", text(u"L-3100"_qs))
      << entry(u"LabelSize.Height", StreamValue::extended(1.5))
      << entry(u"LabelSize.Width", StreamValue::extended(2.5))
      << entry(u"LabelSize.LabelsPerSheet", number(6)) << entry(u"LabelSize.Columns", number(2))
      << entry(u"LabelSize.Rows", number(3))
      << entry(u"LabelSize.LeftMargin", StreamValue::extended(0.25))
      << entry(u"LabelSize.RightMargin", StreamValue::extended(0.5))
      << entry(u"LabelSize.HorizSpace", StreamValue::extended(0.125))
      << entry(u"LabelSize.Shape", ident(u"stRoundRect"))
      << entry(u"LabelSize.Color", ident(u"clYellow"))
      << entry(u"LabelSize.PageWidth", StreamValue::extended(8.5))
      << entry(u"LabelSize.PageHeight", StreamValue::extended(11))
      << entry(u"LabelSize.LabelKindType", text(u"주소라벨"_qs))
      << entry(u"LabelSize.Paper", text(u"A4"_qs));
    return e;
}

} // namespace

// Each test builds a legacy file in memory with LegacyFile, reads it into a fresh LabelDocument,
// and checks the objects, label size and ReadReport that come out.
class TestLegacyImport : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before all tests, so createObject in shapeKindsBeyondTheSharedOnesKeepTheDefault
    // runs after it.
    void initTestCase() { registerObjectClasses(); }
    // A new directory for each test: docPath() is the same name every time, and the data-list
    // files created in dataListCopiesBesideTheDocument would otherwise still lie beside the next
    // test's document.
    void init() { mDir = std::make_unique<QTemporaryDir>(); }

    void memoBecomesTextBox();
    void memoAngle_data();
    void memoAngle();
    void barcodeTypes_data();
    void barcodeTypes();
    void dataListCopiesBesideTheDocument();
    void imageShapeAndDroppedClasses();
    void shapeKindsBeyondTheSharedOnesKeepTheDefault();
    void sheetValuesAndZoom();
    void unknownCodeAndDamageKeepWhatWasConverted();
    void fileWithoutSheetGetsOneCell();
    void headersThatHoldNothingAreRefused_data();
    void headersThatHoldNothingAreRefused();
    void everyTruncationReadsOrFails();

private:
    QString docPath() const { return mDir->filePath(QStringLiteral("old.lbl")); }
    // Reads bytes as the document at docPath(); fails the test on error.
    ReadReport read(LabelDocument &doc, const QByteArray &bytes)
    {
        // On failure the error is printed and an empty ReadReport is returned, so the test goes on
        // to its own checks.
        Result<ReadReport> r = readDocumentBytes(doc, bytes, docPath());
        if (!r)
            qWarning("%s", qPrintable(r.error().message));
        return r ? r.value() : ReadReport{};
    }
    LabelObject *object(const LabelDocument &doc, int index) const
    {
        // Objects are looked up in the cell at (1, 1), the cell the converted objects of these
        // files are read into.
        return doc.cell(1, 1)->object(index);
    }
    std::unique_ptr<QTemporaryDir> mDir;
};

void TestLegacyImport::memoBecomesTextBox()
{
    LegacyFile file;
    // Code 3 with class TMemo; there is no sheet record, and the size stays 120x40.
    file.add(3, u"TMemo"_qs, memo(40, 30, 120, 40));
    LabelDocument doc;
    const ReadReport report = read(doc, file.bytes());
    QVERIFY(report.legacy);
    QVERIFY(report.complete());
    QCOMPARE(doc.fileName(), docPath());
    QCOMPARE(doc.cell(1, 1)->objectCount(), 1);
    const LabelObject *box = object(doc, 0);
    QCOMPARE(box->typeCode(), ObjectTypeCode::TextEdit);
    // The position is shifted by 15 on each axis, so Left 40 and Top 30 become 25 and 15, while
    // the width and height stay as written.
    QCOMPARE(box->bounds(), QRect(25, 15, 120, 40));
    const QStringList expected{u"첫 줄"_qs, u"second"_qs};
    QCOMPARE(box->value(u"WWTMemo.Strings"_qs).toStringList(), expected);
    QCOMPARE(box->value(u"WWFMemo.Strings"_qs).toStringList(), expected);
    QCOMPARE(box->value(u"AlignMent"_qs).toInt(), int(taCenter));
    QCOMPARE(box->intValue(u"Color"_qs), qint64(clWhite));
    QVERIFY(box->boolValue(u"Transparent"_qs));
    QVERIFY(!box->boolValue(u"AutoSize"_qs));
    QCOMPARE(box->textValue(u"Font.Name"_qs), u"굴림"_qs);
    QCOMPARE(box->intValue(u"Font.Height"_qs), -16);
    QCOMPARE(box->intValue(u"Font.Charset"_qs), 129);
    QCOMPARE(box->value(u"Font.Style"_qs).toUInt(), quint32(fsBold));
    // Font.Height -16 is 16 pixels, and 16 * 72 / 96 gives the 12 points checked here.
    QCOMPARE(box->floatValue(u"ImsiFontSize"_qs), 12.0);
    QVERIFY(!box->boolValue(u"ParentFont"_qs)); // the font is written with the box
}

void TestLegacyImport::memoAngle_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("transparent");
    // Only the quarter turns 90 and 270 swap width and height: 200x50 is stored as 50x200 at the
    // same top-left corner, 25, 15.
    QTest::newRow("0") << 0 << u"clWhite"_qs << QRect(25, 15, 200, 50) << true;
    QTest::newRow("90 swaps") << 90 << u"clWhite"_qs << QRect(25, 15, 50, 200) << true;
    QTest::newRow("180") << 180 << u"clWhite"_qs << QRect(25, 15, 200, 50) << true;
    QTest::newRow("270 swaps") << 270 << u"clWhite"_qs << QRect(25, 15, 50, 200) << true;
    QTest::newRow("coloured is opaque") << 0 << u"clYellow"_qs << QRect(25, 15, 200, 50) << false;
}

void TestLegacyImport::memoAngle()
{
    QFETCH(int, angle);
    QFETCH(QString, color);
    QFETCH(QRect, expected);
    QFETCH(bool, transparent);
    LegacyFile file;
    file.add(3, u"TMemo"_qs, memo(40, 30, 200, 50, angle, color));
    LabelDocument doc;
    read(doc, file.bytes());
    const LabelObject *box = object(doc, 0);
    QVERIFY(box);
    QCOMPARE(box->bounds(), expected);
    QCOMPARE(box->intValue(u"Angle"_qs), angle);
    QCOMPARE(box->boolValue(u"Transparent"_qs), transparent);
}

void TestLegacyImport::barcodeTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("codeType");
    // Each legacy BarCodeType identifier with the CodeType number it must become; the numbers are
    // taken as the table gives them.
    const QList<QPair<QString, int>> table{
        {u"Interleaved2Of5"_qs, 12}, {u"Code39"_qs, 8},    {u"Code128"_qs, 9},
        {u"EAN128"_qs, 10},          {u"EAN8"_qs, 1},      {u"EAN13"_qs, 0},
        {u"PostnetZip"_qs, 28},      {u"PostnetZipPlus4"_qs, 29}, {u"Postnet11"_qs, 30},
        {u"UPCA"_qs, 19},            {u"UPCE"_qs, 23},     {u"CodaBar"_qs, 16}};
    for (const auto &[name, code] : table)
        QTest::newRow(qPrintable(name)) << name << code;
}

void TestLegacyImport::barcodeTypes()
{
    QFETCH(QString, type);
    QFETCH(int, codeType);
    QList<StreamEntry> e = bounds(100, 50, 150, 60);
    e << entry(u"BarCodeType", StreamValue::ident(type)) << entry(u"Text", text(u"880123"_qs))
      << entry(u"Font.Height", number(-13)) << entry(u"Ratio", StreamValue::extended(2.5));
    LegacyFile file;
    // The sheet comes first at zoom 100, so only the 15-pixel shift applies: 100, 50 becomes 85,
    // 35. The file has a sheet, and the warnings stay empty, unlike in
    // fileWithoutSheetGetsOneCell.
    file.add(11, u"TWorkLabel"_qs, workLabel(100)).add(4, u"TBarCode"_qs, e);
    LabelDocument doc;
    const ReadReport report = read(doc, file.bytes());
    const LabelObject *barcode = object(doc, 0);
    QVERIFY(barcode);
    QCOMPARE(barcode->typeCode(), ObjectTypeCode::Barcode);
    QCOMPARE(barcode->bounds(), QRect(85, 35, 150, 60));
    QCOMPARE(barcode->intValue(u"CodeType"_qs), codeType);
    QCOMPARE(barcode->textValue(u"Caption"_qs), u"880123"_qs);
    QCOMPARE(barcode->intValue(u"Font.Height"_qs), -13);
    QVERIFY(barcode->textValue(u"FieldName"_qs).isEmpty());
    // Without a data field no data list is involved.
    QVERIFY(doc.barcodeDataListPath().isEmpty());
    QVERIFY(report.warnings.isEmpty());
}

void TestLegacyImport::dataListCopiesBesideTheDocument()
{
    // The barcode's DataField goes to its FieldName. The TDBLabel record (code 5) becomes a
    // GuideLabel whose FieldName is NAME and whose Caption is empty.
    QList<StreamEntry> bar = bounds(20, 20, 100, 40);
    bar << entry(u"DataField", text(u"우편번호"_qs));
    QList<StreamEntry> label = bounds(20, 80, 100, 20);
    label << entry(u"DataField", text(u"NAME"_qs)) << entry(u"Font.Height", number(-15))
          << entry(u"DataSource", ident(u"DataSource1"));
    LegacyFile file;
    file.add(11, u"TWorkLabel"_qs, workLabel(100)).add(4, u"TBarCode"_qs, bar);
    file.add(4, u"TBarCode"_qs, bar).add(5, u"TDBLabel"_qs, label);
    // The expected copies sit beside old.lbl and share its base name, with the extension .Dbl for
    // the label data and .Bbl for the barcode data.
    const QString dataCopy = mDir->filePath(QStringLiteral("old.Dbl"));
    const QString barcodeCopy = mDir->filePath(QStringLiteral("old.Bbl"));

    LabelDocument doc;
    // Two barcodes name a data field, yet the barcode copy gives a single warning.
    ReadReport report = read(doc, file.bytes());
    QCOMPARE(doc.labelDataListPath(), dataCopy);
    QCOMPARE(doc.barcodeDataListPath(), barcodeCopy);
    // Each missing copy is reported once, with its path.
    QCOMPARE(report.warnings.size(), 2);
    QVERIFY(report.warnings.filter(barcodeCopy).size() == 1);
    QVERIFY(report.warnings.filter(dataCopy).size() == 1);
    const LabelObject *field = object(doc, 2);
    QCOMPARE(field->typeCode(), ObjectTypeCode::GuideLabel);
    QCOMPARE(field->textValue(u"FieldName"_qs), u"NAME"_qs);
    QVERIFY(field->textValue(u"Caption"_qs).isEmpty());
    QCOMPARE(field->floatValue(u"ImsiFontSize"_qs), 11.0); // -15 px is 11 points
    QCOMPARE(object(doc, 0)->textValue(u"FieldName"_qs), u"우편번호"_qs);

    // Creating both files empty is enough: the second read of the same bytes reports no warnings.
    for (const QString &path : {dataCopy, barcodeCopy}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    LabelDocument again;
    report = read(again, file.bytes());
    QVERIFY(report.warnings.isEmpty());
}

void TestLegacyImport::imageShapeAndDroppedClasses()
{
    // A picture blob made of the bytes TBitmap after their length 7, then four zero bytes; the
    // test only needs it to come back byte for byte.
    const QByteArray picture = QByteArray("\x07TBitmap", 8) + QByteArray(4, '\0');
    QList<StreamEntry> image = bounds(15, 15, 64, 48);
    image << entry(u"Picture.Data", StreamValue::binary(picture));
    QList<StreamEntry> shape = bounds(50, 40, 30, 20);
    shape << entry(u"Brush.Color", ident(u"clRed")) << entry(u"Pen.Color", ident(u"clBlue"))
          << entry(u"Pen.Width", number(3)) << entry(u"Shape", ident(u"mstEllipse"));
    QList<StreamEntry> other = bounds(1, 2, 3, 4);
    other << entry(u"Caption", text(u"x"_qs)) << entry(u"Anything", number(5));
    LegacyFile file;
    // Of the six records, only TImage (code 1) and TvantorShape (code 2) become objects. The other
    // four classes are dropped, and report.complete() still holds.
    file.add(6, u"TSerialNumber"_qs, other).add(1, u"TImage"_qs, image)
        .add(7, u"TDateTimeLabel"_qs, other).add(2, u"TvantorShape"_qs, shape)
        .add(9, u"TArrow"_qs, other).add(10, u"TGuideLabel"_qs, other);
    LabelDocument doc;
    const ReadReport report = read(doc, file.bytes());
    QVERIFY(report.complete());
    QCOMPARE(doc.cell(1, 1)->objectCount(), 2);
    const LabelObject *img = object(doc, 0);
    QCOMPARE(img->typeCode(), ObjectTypeCode::DBImage);
    // Left 15 and Top 15 minus the 15-pixel shift give the origin.
    QCOMPARE(img->bounds(), QRect(0, 0, 64, 48));
    QCOMPARE(img->value(u"Picture.Data"_qs).toByteArray(), picture);
    QVERIFY(img->boolValue(u"Stretch"_qs));
    QVERIFY(!img->boolValue(u"AutoSize"_qs));
    QVERIFY(!img->boolValue(u"Transparent"_qs));
    const LabelObject *s = object(doc, 1);
    QCOMPARE(s->typeCode(), ObjectTypeCode::VantorShape);
    QCOMPARE(s->bounds(), QRect(35, 25, 30, 20));
    QCOMPARE(s->intValue(u"Brush.Color"_qs), qint64(clRed));
    QCOMPARE(s->intValue(u"Pen.Color"_qs), qint64(clBlue));
    QCOMPARE(s->intValue(u"Pen.Width"_qs), 3);
    QCOMPARE(s->value(u"Shape"_qs).toInt(), 7);
}

void TestLegacyImport::shapeKindsBeyondTheSharedOnesKeepTheDefault()
{
    QList<StreamEntry> shape = bounds(50, 40, 30, 20);
    shape << entry(u"Shape", ident(u"mstCross"));
    LegacyFile file;
    file.add(2, u"TvantorShape"_qs, shape);
    LabelDocument doc;
    read(doc, file.bytes());
    // A cross is not among the kinds both shape classes share, so Shape keeps whatever a newly
    // created VantorShape holds.
    const std::unique_ptr<LabelObject> fresh = createObject(ObjectTypeCode::VantorShape);
    QCOMPARE(object(doc, 0)->value(u"Shape"_qs), fresh->value(u"Shape"_qs));
}

void TestLegacyImport::sheetValuesAndZoom()
{
    LegacyFile file;
    // The object comes before the sheet: its position is mapped with the zoom all the same.
    file.add(3, u"TMemo"_qs, memo(215, 115, 200, 100)).add(11, u"TWorkLabel"_qs, workLabel(200));
    LabelDocument doc;
    // The header marker 50 is reported as the format. The zoom comes from the sheet's ZoomPercent,
    // although the sheet follows the memo.
    const ReadReport report = read(doc, file.bytes(50));
    QCOMPARE(report.zoom, 200);
    QCOMPARE(report.format, 50);
    const TZR_LabelSize &s = doc.labelSize();
    QCOMPARE(s.labelCode(), u"L-3100"_qs);
    QCOMPARE(s.height(), 1.5);
    QCOMPARE(s.width(), 2.5);
    QCOMPARE(s.labelsPerSheet(), quint16(6));
    QCOMPARE(s.rows(), quint16(3));
    QCOMPARE(s.columns(), quint16(2));
    QCOMPARE(s.leftMargin(), 0.25f);
    QCOMPARE(s.horizSpace(), 0.125f);
    QCOMPARE(s.rightMargin(), 0.0f); // stays empty
    QCOMPARE(s.shape(), stRoundRect);
    QCOMPARE(s.color(), kYellow);
    QCOMPARE(doc.workLabel().color(), kYellow);
    QCOMPARE(s.pageWidth(), 8.5);
    QCOMPARE(s.labelKindType(), u"주소라벨"_qs);
    QVERIFY(s.paper().isEmpty());
    QCOMPARE(doc.pageCount(), 1);
    // Six cells, the sheet's LabelsPerSheet, which also equals its 2 columns times 3 rows.
    QCOMPARE(doc.page(1)->cellCount(), 6);
    QCOMPARE(doc.currentCell(), 1);
    // The mapping at zoom 200: (215 - 15) * 100 / 200 = 100 and (115 - 15) * 100 / 200 = 50, and
    // 200x100 halves to 100x50.
    QCOMPARE(object(doc, 0)->bounds(), QRect(100, 50, 100, 50));
}

void TestLegacyImport::unknownCodeAndDamageKeepWhatWasConverted()
{
    LegacyFile file;
    // Code 8 is not counted, so the header still says 2. Reading stops at the code, keeps the
    // first memo, and reports one problem that names the code; the memo after it is not converted.
    file.add(3, u"TMemo"_qs, memo(40, 30, 120, 40)).addCode(8);
    file.add(3, u"TMemo"_qs, memo(40, 30, 120, 40));
    LabelDocument doc;
    ReadReport report = read(doc, file.bytes());
    QCOMPARE(doc.cell(1, 1)->objectCount(), 1);
    QCOMPARE(report.problems.size(), 1);
    QVERIFY(report.problems.first().message.contains(u"8"_qs));

    // A record cut short: the entries before it stay.
    LegacyFile two;
    two.add(3, u"TMemo"_qs, memo(40, 30, 120, 40)).add(3, u"TMemo"_qs, memo(40, 30, 120, 40));
    const QByteArray bytes = two.bytes();
    LabelDocument cut;
    // Dropping the last 20 bytes cuts into the second memo's record, so the first memo stays and
    // the single problem is placed at entry 2.
    report = read(cut, bytes.left(bytes.size() - 20));
    QCOMPARE(cut.cell(1, 1)->objectCount(), 1);
    QCOMPARE(report.problems.size(), 1);
    QVERIFY(report.problems.first().where.startsWith(u"entry 2"_qs));
}

void TestLegacyImport::fileWithoutSheetGetsOneCell()
{
    LegacyFile file;
    file.add(3, u"TMemo"_qs, memo(40, 30, 120, 40));
    LabelDocument doc;
    const ReadReport report = read(doc, file.bytes());
    // With no sheet record the document gets one cell per page and one warning. The cell must hold
    // the memo, whose right and bottom edges after the shift are 25 + 120 = 145 and 15 + 40 = 55.
    QCOMPARE(doc.cellsPerPage(), 1);
    QCOMPARE(report.warnings.size(), 1);
    const QRect cell = doc.cell(1, 1)->bounds();
    QVERIFY(cell.width() >= 145 && cell.height() >= 55);
}

void TestLegacyImport::headersThatHoldNothingAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each row is a header the reader refuses: all zero bytes, a count of 0, a first integer of 0,
    // or a count of -1 (ffffffff read as a little-endian int32).
    QTest::newRow("twenty zero bytes") << QByteArray(20, '\0');
    // Zoom 100, no entries.
    QTest::newRow("no entries") << QByteArray::fromHex("6400000000000000");
    // Zoom 0, three entries.
    QTest::newRow("zoom 0") << QByteArray::fromHex("0000000003000000");
    QTest::newRow("negative count") << QByteArray::fromHex("64000000ffffffff");
}

void TestLegacyImport::headersThatHoldNothingAreRefused()
{
    QFETCH(QByteArray, bytes);
    LabelDocument doc;
    // The page count is taken before the read, to show that a refused file leaves the document
    // unchanged. fileName stays empty too, where a successful read sets it to the given path.
    const int pages = doc.pageCount();
    const Result<ReadReport> report = readDocumentBytes(doc, bytes, u"zeros.lbl"_qs);
    QVERIFY(!report.ok());
    QVERIFY2(report.error().message.startsWith(u"Not a label document"_qs),
             qPrintable(report.error().message));
    QCOMPARE(doc.pageCount(), pages); // the document is left as it was
    QVERIFY(doc.fileName().isEmpty());
}

void TestLegacyImport::everyTruncationReadsOrFails()
{
    LegacyFile file;
    file.add(11, u"TWorkLabel"_qs, workLabel(100)).add(3, u"TMemo"_qs, memo(40, 30, 120, 40));
    file.add(1, u"TImage"_qs, bounds(0, 0, 5, 5));
    const QByteArray bytes = file.bytes();
    // Every strict prefix is read, from no bytes up to one byte short. Each either fails, or reads
    // with a cell (1, 1) and does not report itself complete.
    for (int size = 0; size < bytes.size(); ++size) {
        LabelDocument doc;
        Result<ReadReport> r = readDocumentBytes(doc, bytes.left(size), docPath());
        if (r) {
            QVERIFY2(!r.value().complete() || size == bytes.size(), qPrintable(QString::number(size)));
            QVERIFY(doc.cell(1, 1));
        }
    }
}

QTEST_MAIN(TestLegacyImport)
#include "tst_legacyimport.moc"
