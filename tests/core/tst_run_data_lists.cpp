// Which list each role of a run reads: one list bound serves text boxes, field labels and
// barcodes alike; two different lists are told apart for the barcode dialogs.
#include "datalists/DataListFile.h"
#include "document/LabelDocument.h"
#include "printing/PrintJob.h"
#include "printing/PrintPlaceholders.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quill;

class TestRunDataLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachRoleReadsAList_data();
    void eachRoleReadsAList();

private:
    QString list(const QString &name, const QString &field);
    QTemporaryDir mDir;
};

void TestRunDataLists::initTestCase()
{
    QVERIFY(mDir.isValid());
}

QString TestRunDataLists::list(const QString &name, const QString &field)
{
    DataTable table;
    table.fields.append({field, FieldType::Text, 20});
    table.rows = {{QStringLiteral("a")}, {QStringLiteral("b")}};
    const QString path = mDir.filePath(name);
    return writeDataList(path, table) ? path : QString();
}

void TestRunDataLists::eachRoleReadsAList_data()
{
    QTest::addColumn<QString>("labelList");   // "", "addresses" (field 이름), "codes" (field 코드)
    QTest::addColumn<QString>("barcodeList");
    QTest::addColumn<QString>("labelSpec");   // the command line's override
    QTest::addColumn<QStringList>("labelFields");
    QTest::addColumn<QStringList>("barcodeFields");
    QTest::addColumn<bool>("note"); // the barcode dialogs say the lists differ
    const QStringList name {QStringLiteral("이름")};
    const QStringList code {QStringLiteral("코드")};
    const QString none;
    const QString addresses = QStringLiteral("addresses");
    const QString codes = QStringLiteral("codes");
    QTest::newRow("label list only") << addresses << none << none << name << name << false;
    QTest::newRow("barcode list only") << none << codes << none << code << code << false;
    QTest::newRow("the same list") << addresses << addresses << none << name << name << false;
    QTest::newRow("two lists") << addresses << codes << none << name << code << true;
    QTest::newRow("no list") << none << none << none << QStringList() << QStringList() << false;
    // An override of the label list alone is read by the barcodes too when the document binds
    // them no list of their own.
    QTest::newRow("label override, no barcode list") << addresses << none << codes << code << code
                                                     << false;
    QTest::newRow("label override, own barcode list") << addresses << addresses << codes << code
                                                      << name << false;
}

void TestRunDataLists::eachRoleReadsAList()
{
    QFETCH(QString, labelList);
    QFETCH(QString, barcodeList);
    QFETCH(QString, labelSpec);
    const QHash<QString, QString> files {
        {QStringLiteral("addresses"), list(QStringLiteral("addresses.csv"), QStringLiteral("이름"))},
        {QStringLiteral("codes"), list(QStringLiteral("codes.csv"), QStringLiteral("코드"))}};
    LabelDocument document;
    document.setLabelDataList(files.value(labelList), {});
    document.setBarcodeDataList(files.value(barcodeList), {});
    const Result<PrintDataLists> lists = openDocumentDataLists(document, files.value(labelSpec));
    QVERIFY2(lists.ok(), qPrintable(lists.error().message));
    QTEST(listFieldNames(&lists.value().label), "labelFields");
    QTEST(listFieldNames(&lists.value().barcode), "barcodeFields");
    // Each role moves through its records on its own, shared or not.
    if (lists.value().barcode.isActive())
        QCOMPARE(lists.value().barcode.recordCount(), 2);
    QFETCH(bool, note);
    const QString said = separateBarcodeListNote(document);
    QCOMPARE(!said.isEmpty(), note);
    if (note)
        QVERIFY2(said.contains(QStringLiteral("codes.csv")) && said.contains(QStringLiteral("addresses.csv")),
                 qPrintable(said));
}

QTEST_GUILESS_MAIN(TestRunDataLists)
#include "tst_run_data_lists.moc"
