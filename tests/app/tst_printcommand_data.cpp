// The print and preview commands with data lists: a replicated design printing a list's
// records, a missing list stopping the run, the quantity field repeating records, the
// composer's errors told, the preview opening on sheet one, and the empty field's text from the
// caption file.
#include "print/LabelPreviewForm.h"
#include "PrintCommandFixture.h"

#include "document/DocumentRecords.h"
#include "objects/ObjectClasses.h"
#include "printing/PrintJob.h"

#include <QComboBox>
#include <QFile>

using namespace quill;
using namespace quilltest::printcommand;

// Private inheritance gives these slots the fixture's document, temporary folder, answer hook and
// recorded messages and runs.
class TestPrintCommandData : public QObject, private PrintCommandFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { reset(); }
    void replicatedDesignWithDataList();
    void missingDataListStopsPrint();
    void quantityFieldRepeatsRecords_data();
    void quantityFieldRepeatsRecords();
    void composerErrorsAreTold_data();
    void composerErrorsAreTold();
    void previewOpensOnSheetOne();
    void previewWithMissingDataList();
    void emptyFieldTextFromCaptions_data();
    void emptyFieldTextFromCaptions();
};

void TestPrintCommandData::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

void TestPrintCommandData::replicatedDesignWithDataList()
{
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(csvList(30), QString());
    // The dialog is accepted with both offsets at 0.
    answerPrint(0.0, 0.0);
    command().PrintBtnClick();
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(mRuns.size(), 1);
    // 30 records on sheets of 21 cells.
    QCOMPARE(mRuns.first().sheets, 2);
    // Thirty records need ceil(30 / 21) = 2 sheets. The work label keeps the count and the last
    // page.
    QCOMPARE(mDocument.workLabel().labelCount(), quint16(30));
    QCOMPARE(mDocument.workLabel().printEndPage(), quint16(2));
}

void TestPrintCommandData::missingDataListStopsPrint()
{
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    // This file is never created, so the data list cannot be read.
    const QString missing = mDir.filePath(QStringLiteral("gone.csv"));
    mDocument.setLabelDataList(missing, QString());
    // The start cell is saved before printing. The dialog sets it to 4, and the check below shows
    // that choice was not written back.
    const quint16 fromLabel = mDocument.workLabel().fromLabel();
    mAnswer = [](QDialog &dialog) {
        child<QRadioButton>(dialog, "Rdo_Start")->click();
        child<QSpinBox>(dialog, "Spe_sFrom")->setValue(4);
        child<QPushButton>(dialog, "Button1")->click();
    };
    command().PrintBtnClick();
    // The print stops before any run, with one message naming the list and its path.
    QVERIFY(mRuns.isEmpty());
    QCOMPARE(mMessages.size(), 1);
    QVERIFY(mMessages.first().contains(QStringLiteral("라벨 데이터목록")));
    QVERIFY(mMessages.first().contains(missing));
    // Nothing of the dialog reached the document.
    QCOMPARE(mDocument.workLabel().fromLabel(), fromLabel);
}

void TestPrintCommandData::quantityFieldRepeatsRecords_data()
{
    QTest::addColumn<QString>("third"); // the third record's quantity
    QTest::addColumn<int>("labels");    // 0: refused
    // 10 + 0 + 15 gives 25 labels; record B, with quantity 0, prints none. In the second row the
    // negative quantity refuses the whole print.
    QTest::newRow("10 + 0 + 15") << QStringLiteral("15") << 25;
    QTest::newRow("negative") << QStringLiteral("-3") << 0;
}

void TestPrintCommandData::quantityFieldRepeatsRecords()
{
    QFETCH(QString, third);
    QFETCH(int, labels);
    DataTable table;
    // Both fields are text. Only the values decide which one can serve as a quantity.
    table.fields << DataField {QStringLiteral("NAME"), FieldType::Text, 20}
                 << DataField {QStringLiteral("QTY"), FieldType::Text, 5};
    table.rows << QVariantList {QStringLiteral("A"), QStringLiteral("10")}
               << QVariantList {QStringLiteral("B"), QStringLiteral("0")}
               << QVariantList {QStringLiteral("C"), third};
    const QString path = mDir.filePath(QStringLiteral("quantities.csv"));
    QVERIFY(writeDataList(path, table));
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(path, QString());
    QStringList offered;
    mAnswer = [&offered](QDialog &dialog) {
        auto *box = child<QComboBox>(dialog, "Cbo_QuantityField");
        // Item 0 is left out, so only field names are compared below.
        for (int i = 1; i < box->count(); ++i)
            offered << box->itemText(i);
        box->setCurrentIndex(box->findText(QStringLiteral("QTY")));
        child<QPushButton>(dialog, "Button1")->click();
    };
    command().PrintBtnClick();
    // Only the field holding whole numbers is offered.
    QCOMPARE(offered, QStringList {QStringLiteral("QTY")});
    if (labels == 0) {
        QVERIFY(mRuns.isEmpty());
        QCOMPARE(mMessages.size(), 1);
        // The refusal names the third record, the one holding -3.
        QVERIFY(mMessages.first().contains(QStringLiteral("3번째 자료")));
        return;
    }
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(mRuns.size(), 1);
    QCOMPARE(int(mDocument.workLabel().labelCount()), labels);
    // 25 labels on sheets of 21 need two sheets.
    QCOMPARE(mRuns.first().sheets, 2); // 25 labels on sheets of 21
}

void TestPrintCommandData::composerErrorsAreTold_data()
{
    QTest::addColumn<int>("case_"); // 0 endless serial number, 1 start past every cell
    QTest::addColumn<QString>("message");
    QTest::newRow("serial number never ends") << 0 << QStringLiteral("일련번호");
    QTest::newRow("no label in range") << 1 << QStringLiteral("인쇄할 라벨이 없어");
}

void TestPrintCommandData::composerErrorsAreTold()
{
    QFETCH(int, case_);
    QFETCH(QString, message);
    if (case_ == 0) {
        // The first row gets a serial number object; the second row's answer starts at cell 500,
        // past every cell.
        mDocument.currentCellPanel()->addObject(serialNumber(1, 30, 0));
        answerPrint(0.0, 0.0);
    } else {
        mAnswer = [](QDialog &dialog) {
            child<QRadioButton>(dialog, "Rdo_Start")->click();
            child<QSpinBox>(dialog, "Spe_sFrom")->setValue(500);
            child<QPushButton>(dialog, "Button1")->click();
        };
    }
    command().PrintBtnClick();
    QCOMPARE(mMessages.size(), 1);
    QVERIFY2(mMessages.first().contains(message), qPrintable(mMessages.first()));
    int sheets = 0;
    // Sheets are summed over every run, so the check holds even if a run was started but sent
    // nothing.
    for (const SinkRecord &run : std::as_const(mRuns))
        sheets += run.sheets;
    QCOMPARE(sheets, 0);
}

void TestPrintCommandData::previewOpensOnSheetOne()
{
    mDocument.currentCellPanel()->addObject(fieldLabel(QStringLiteral("NAME")));
    mDocument.setLabelDataList(csvList(50), QString());
    int page = 0, pages = 0;
    bool maximized = false;
    mAnswer = [&](QDialog &dialog) {
        auto *form = qobject_cast<TZR_LabelPreviewForm *>(&dialog);
        // A failing QVERIFY here only leaves the lambda, but the failure still counts for the
        // test.
        QVERIFY(form);
        page = form->currentPage();
        pages = form->pageCount();
        maximized = form->windowState().testFlag(Qt::WindowMaximized);
        form->reject();
    };
    QList<bool> autoSave;
    PrintCommand preview = command();
    preview.setAutoSaveHook([&autoSave](bool on) { autoSave << on; });
    preview.PreviewBtnClick();
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));
    QCOMPARE(mDialogs, 1);
    QCOMPARE(page, 1);
    // 50 records on 21 cells a sheet need three pages, and the preview opens on the first.
    QCOMPARE(pages, 3); // 50 records on 21 cells a sheet
    QVERIFY(maximized);
    // A preview sends nothing to a printer.
    QVERIFY(mRuns.isEmpty());
    QCOMPARE(autoSave, (QList<bool> {false, true}));
}

void TestPrintCommandData::previewWithMissingDataList()
{
    // The barcode list's file is never created, so the preview stops before its dialog opens.
    mDocument.setBarcodeDataList(mDir.filePath(QStringLiteral("codes.csv")), QString());
    command().PreviewBtnClick();
    QCOMPARE(mDialogs, 0);
    QCOMPARE(mMessages.size(), 1);
    QVERIFY(mMessages.first().contains(QStringLiteral("바코드 데이터목록")));
}

void TestPrintCommandData::emptyFieldTextFromCaptions_data()
{
    QTest::addColumn<QString>("content"); // of the caption file, UTF-8 (written in CP949)
    QTest::addColumn<QString>("text");
    // In the first row the caption file's dbnull value becomes the empty field's text; in the
    // second row, with no such key, that text is empty.
    QTest::newRow("dbnull") << QStringLiteral("[Option]\ndbnull=(없음)\n")
                            << QStringLiteral("(없음)");
    // The general reader's "0" would blank every field that holds 0.
    QTest::newRow("no key") << QStringLiteral("[Option]\nLanguage=kor\n") << QString();
}

void TestPrintCommandData::emptyFieldTextFromCaptions()
{
    QFETCH(QString, content);
    const QString path = mDir.filePath(QStringLiteral("captions.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is written in CP949, so reading it back tests the conversion as well as the key
    // lookup.
    file.write(toCp949(content));
    file.close();
    // QTEST compares the text read from the caption file with the row's "text" column.
    QTEST(emptyFieldText(CaptionFile(path)), "text");
}

QTEST_MAIN(TestPrintCommandData)
#include "tst_printcommand_data.moc"
