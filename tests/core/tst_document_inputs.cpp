// What a document takes from its file or JSON: integers only within what their property holds,
// and data lists named by a relative path found beside the document wherever it is opened from.
#include "TestSheets.h"

#include "document/DocumentFile.h"
#include "document/LabelDocument.h"
#include "document/ObjectJson.h"
#include "objects/ZR_SerialNumber.h"

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;

// Checks integer range checks on JSON properties and the resolution of data-list paths against the
// document's folder.
class TestDocumentInputs : public QObject {
    Q_OBJECT

private slots:
    void integersOutOfRangeAreRefused_data();
    void integersOutOfRangeAreRefused();
    void relativeListPathsFollowTheDocument_data();
    void relativeListPathsFollowTheDocument();
    void resolvedListPaths_data();
    void resolvedListPaths();
};

void TestDocumentInputs::integersOutOfRangeAreRefused_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<bool>("taken");
    // Values just outside the int range, and a number beyond any integer, are refused; the two
    // limits themselves are accepted.
    QTest::newRow("10^18 (wrapped to -1486618624 before)") << QByteArray("999999999999999999")
                                                           << false;
    QTest::newRow("one past the largest") << QByteArray("2147483648") << false;
    QTest::newRow("one below the smallest") << QByteArray("-2147483649") << false;
    QTest::newRow("beyond any integer") << QByteArray("1e300") << false;
    QTest::newRow("the largest") << QByteArray("2147483647") << true;
    QTest::newRow("the smallest") << QByteArray("-2147483648") << true;
}

void TestDocumentInputs::integersOutOfRangeAreRefused()
{
    QFETCH(QByteArray, number);
    QFETCH(bool, taken);
    TZR_SerialNumber serial;
    // A known start value shows that a refused input leaves the property unchanged.
    serial.setStartNum(7);
    const QJsonObject props
        = QJsonDocument::fromJson("{\"StartNum\": " + number + "}").object();
    // Guards that the JSON parsed, so a refusal comes from the range check and not from an empty
    // object.
    QVERIFY(!props.isEmpty());
    const Status s = propertiesFromJson(serial, props);
    if (taken) {
        QVERIFY2(s, qPrintable(s.error().message));
        // An accepted value reads back as the same digits.
        QCOMPARE(QByteArray::number(serial.startNum()), number);
        return;
    }
    QVERIFY(!s);
    QVERIFY2(s.error().message.contains(
                 QStringLiteral("StartNum needs a whole number from -2147483648 to 2147483647")),
             qPrintable(s.error().message));
    QCOMPARE(serial.startNum(), 7);
}

void TestDocumentInputs::relativeListPathsFollowTheDocument_data()
{
    QTest::addColumn<QString>("stored");   // as the document names the list
    QTest::addColumn<QString>("expected"); // found after the folder moved; %1: the temp folder
    // Relative names resolve against the moved document's folder, so ../shared lands beside that
    // folder. Full paths and empty names are kept as they are.
    QTest::newRow("beside the document") << QStringLiteral("list.csv")
                                         << QStringLiteral("%1/moved/list.csv");
    QTest::newRow("in a sub-folder") << QStringLiteral("data/list.csv")
                                     << QStringLiteral("%1/moved/data/list.csv");
    QTest::newRow("in a folder beside") << QStringLiteral("../shared/list.csv")
                                        << QStringLiteral("%1/shared/list.csv");
    QTest::newRow("a full path stays") << QStringLiteral("/srv/lists/list.csv")
                                       << QStringLiteral("/srv/lists/list.csv");
    QTest::newRow("no list") << QString() << QString();
}

// Written naming its list relatively, moved with its folder and opened from elsewhere: the list
// is the one beside the document, not one in the current folder.
void TestDocumentInputs::relativeListPathsFollowTheDocument()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("first")));
    LabelDocument document;
    QVERIFY(document.newDocument(testing::sheet21()));
    document.setLabelDataList(stored, QString());
    document.setBarcodeDataList(stored, QStringLiteral("Sheet1"));
    WriteOptions options;
    options.copyMergeTables = false;
    QVERIFY(writeDocument(document, dir.filePath(QStringLiteral("first/doc.qbl")), options));
    // Renaming the folder moves the document away from where it was written.
    QVERIFY(QDir(dir.path()).rename(QStringLiteral("first"), QStringLiteral("moved")));
    const QString cwd = QDir::currentPath();
    // With the working folder at the root, a lookup against the working folder would not find the
    // temp folder's files.
    QVERIFY(QDir::setCurrent(QDir::rootPath()));
    LabelDocument opened;
    const Result<ReadReport> read
        = readDocument(opened, dir.filePath(QStringLiteral("moved/doc.qbl")));
    // Restored before any check, because a failing QVERIFY returns early and would leave the
    // working folder changed.
    QDir::setCurrent(cwd);
    QVERIFY2(read, qPrintable(read.error().message));
    // Only expected values with the placeholder get the temp folder path.
    const QString want = expected.contains(u'%') ? expected.arg(dir.path()) : expected;
    QCOMPARE(opened.labelDataListPath(), want);
    QCOMPARE(opened.barcodeDataListPath(), want);
    QCOMPARE(opened.barcodeDataListTable(), QStringLiteral("Sheet1"));
    // Reading a document does not mark it modified.
    QVERIFY(!opened.isModified());
}

void TestDocumentInputs::resolvedListPaths_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("resolved");
    // A relative list resolves in the document's folder. With no document the name is kept, and an
    // empty list stays empty.
    QTest::newRow("relative") << QStringLiteral("a.csv") << QStringLiteral("/x/y/doc.json")
                              << QStringLiteral("/x/y/a.csv");
    QTest::newRow("dot-dot") << QStringLiteral("../a.csv") << QStringLiteral("/x/y/doc.qbl")
                             << QStringLiteral("/x/a.csv");
    QTest::newRow("absolute") << QStringLiteral("/l/a.csv") << QStringLiteral("/x/doc.qbl")
                              << QStringLiteral("/l/a.csv");
    QTest::newRow("no document") << QStringLiteral("a.csv") << QString()
                                 << QStringLiteral("a.csv");
    QTest::newRow("no list") << QString() << QStringLiteral("/x/doc.qbl") << QString();
}

void TestDocumentInputs::resolvedListPaths()
{
    QFETCH(QString, list);
    QFETCH(QString, document);
    // QTEST compares the result with the row's resolved column.
    QTEST(resolvedListPath(list, document), "resolved");
}

QTEST_GUILESS_MAIN(TestDocumentInputs)
#include "tst_document_inputs.moc"
