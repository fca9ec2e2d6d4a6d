// A field label's number format: the value of its field written as "3,200원" wherever the label
// shows it (drawn from a record, its caption when the record changes), the format kept in the
// document only when a label has one, and a format that does not parse refused before printing.
#include "document/DocumentFile.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/PaintContext.h"
#include "document/ZR_LabelSize.h"
#include "editing/SendToLabels.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_GuideLabel.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintComposer.h"
#include "printing/PrintPlaceholders.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QTest>

using namespace quill;
using namespace Qt::StringLiterals;

class TestFieldLabelFormats : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerObjectClasses(); }
    void valueWrittenInTheFormat_data();
    void valueWrittenInTheFormat();
    void formatStoredOnlyWhenSet();
    void malformedFormatRefusedBeforePrinting();

private:
    static bool newDocument(LabelDocument &document);
};

bool TestFieldLabelFormats::newDocument(LabelDocument &document)
{
    TZR_LabelSize sheet;
    sheet.setRows(2);
    sheet.setColumns(2);
    sheet.setWidth(2.5);
    sheet.setHeight(1.5);
    sheet.setPageWidth(8.27);
    sheet.setPageHeight(11.69);
    return document.newDocument(sheet) && document.cell(1, 1);
}

void TestFieldLabelFormats::valueWrittenInTheFormat_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("honorific");
    QTest::addColumn<QString>("shown");
    QTest::newRow("price in won") << u"3200"_s << u"#,##0원"_s << QString() << u"3,200원"_s;
    QTest::newRow("two decimals") << u"1234.5"_s << u"#,##0.00"_s << QString() << u"1,234.50"_s;
    QTest::newRow("rounded, negative") << u"-1234567.5"_s << u"#,##0"_s << QString()
                                       << u"-1,234,568"_s;
    QTest::newRow("commas in the value") << u" 1,234 "_s << u"₩#,##0"_s << QString() << u"₩1,234"_s;
    QTest::newRow("honorific after the number") << u"12"_s << u"#,##0"_s << u" 개"_s << u"12 개"_s;
    QTest::newRow("not a number") << u"문의"_s << u"#,##0원"_s << QString() << u"문의"_s;
    QTest::newRow("no format") << u"3200"_s << QString() << u"님"_s << u"3200님"_s;
    // A format the label cannot read (a document written elsewhere) leaves the value alone.
    QTest::newRow("unreadable format") << u"3200"_s << u"#,##0.0.0"_s << QString() << u"3200"_s;
    QTest::newRow("empty field") << QString() << u"#,##0원"_s << QString() << u"<빈칸>"_s;
}

void TestFieldLabelFormats::valueWrittenInTheFormat()
{
    QFETCH(QString, value);
    QFETCH(QString, format);
    QFETCH(QString, honorific);
    QFETCH(QString, shown);
    TZR_GuideLabel label;
    label.setFieldName(u"가격"_s);
    label.setCaption(u"가격"_s);
    label.setAddHono(honorific);
    label.setNumberFormat(format);
    const QHash<QString, QString> record {{u"가격"_s, value}};

    // Drawn from the record (work area, overview, pictures).
    PaintContext context;
    context.labelRecord = &record;
    context.emptyFieldText = u"<빈칸>"_s;
    QCOMPARE(label.shownText(context), shown);

    // Printed: the same text, blanked when it is the empty-field text.
    context.target = PaintContext::Target::Printer;
    QCOMPARE(label.shownText(context), value.isEmpty() ? QString() : shown);

    // The caption the label takes when the work area moves to the record.
    SendToLabels::BoundRefresh refresh;
    refresh.labelRecord = &record;
    refresh.emptyFieldText = u"<빈칸>"_s;
    SendToLabels::refreshBoundObjects({&label}, refresh);
    QCOMPARE(label.caption(), shown);
}

void TestFieldLabelFormats::formatStoredOnlyWhenSet()
{
    LabelDocument document;
    QVERIFY(newDocument(document));
    LabelCell *cell = document.cell(1, 1);
    auto owned = std::make_unique<TZR_GuideLabel>();
    owned->setFieldName(u"가격"_s);
    TZR_GuideLabel *label = owned.get();
    cell->addObject(std::move(owned));
    const QString path = u"/d/prices.qbl"_s;
    const auto bytes = [&] {
        Result<QByteArray> b = documentBytes(document, path, WriteOptions());
        return b ? b.value() : QByteArray();
    };

    const QByteArray without = bytes();
    QVERIFY(!without.isEmpty());
    QVERIFY(!without.contains("NumberFormat"));

    label->setNumberFormat(u"#,##0원"_s);
    const QByteArray with = bytes();
    QVERIFY(with.contains("NumberFormat"));
    LabelDocument read;
    QVERIFY(readDocumentBytes(read, with, path));
    const LabelCell *readCell = read.cell(1, 1);
    QVERIFY(readCell && readCell->objects().size() == 1);
    QCOMPARE(static_cast<const TZR_GuideLabel &>(*readCell->objects()[0]).numberFormat(),
             u"#,##0원"_s);

    // Cleared again: the bytes of a document that never had one.
    label->setNumberFormat(QString());
    QCOMPARE(bytes(), without);
}

// A format that does not parse (a document made elsewhere) would print the values unformatted:
// the run is refused before anything prints, naming the label and the format, in Korean for the
// editor and in plain English for the command line.
void TestFieldLabelFormats::malformedFormatRefusedBeforePrinting()
{
    LabelDocument document;
    QVERIFY(newDocument(document));
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFieldName(u"가격"_s);
    label->setCaption(u"3200"_s);
    label->setNumberFormat(u"#,##0.0.0원"_s);
    document.cell(1, 1)->addObject(std::move(label));
    PrintComposer composer(document);
    composer.setReplicated(true);

    const QList<PlaceholderProblem> problems = composer.placeholderProblems();
    QCOMPARE(problems.size(), 1);
    const QString korean = problems.first().koreanMessage();
    QVERIFY2(korean.startsWith(u"1번째 개체(필드라벨): 숫자 형식 \"#,##0.0.0원\""_s), qPrintable(korean));
    QString plain = problems.first().plainMessage();
    QVERIFY2(plain.startsWith(u"object 1 (field label): number format \"#,##0.0.0원\""_s),
             qPrintable(plain));
    QVERIFY2(!plain.remove(u"원"_s).contains(QRegularExpression(u"[가-힣]"_s)), qPrintable(plain));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"refused.pdf"_s);
    PdfSheetSink sink(pdf);
    const Result<PrintSummary> summary = composer.print(sink);
    QVERIFY(!summary.ok());
    QCOMPARE(summary.error().message, korean);
    QVERIFY(!QFile::exists(pdf));

    // Set right, it prints.
    static_cast<TZR_GuideLabel *>(document.cell(1, 1)->object(0))->setNumberFormat(u"#,##0원"_s);
    QVERIFY(composer.placeholderProblems().isEmpty());
}

QTEST_MAIN(TestFieldLabelFormats)
#include "tst_field_label_formats.moc"
