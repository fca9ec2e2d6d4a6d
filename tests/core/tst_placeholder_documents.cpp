// The placeholder setting of text boxes and barcodes in stored documents: written only when on,
// so documents without placeholders keep their bytes, and never switched on by reading.
//
// tests/data/documents/*.qbl were written by the program before objects had the setting, from
// the JSON beside them (sample.qbl from resources/sample/sample.json).
#include "document/DocumentFile.h"
#include "editing/DocumentJson.h"
#include "document/LabelDocument.h"
#include "objects/ObjectClasses.h"
#include "objects/PlaceholderSetting.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_TextEdit.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>
#include "TestPaths.h"

using namespace quill;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString testData(const char *name)
{
    return TestPaths::dataDir() + QStringLiteral("/documents/") + QString::fromUtf8(name);
}

// The objects of every cell of every page that can hold placeholders.
QList<LabelObject *> placeholderObjects(const LabelDocument &document)
{
    QList<LabelObject *> found;
    for (int p = 1; p <= document.pageCount(); ++p) {
        const LabelPage *page = document.page(p);
        for (int c = 1; c <= page->cellCount(); ++c) {
            for (const std::unique_ptr<LabelObject> &object : page->cell(c)->objects()) {
                const ObjectTypeCode code = object->typeCode();
                if (code == ObjectTypeCode::TextEdit || code == ObjectTypeCode::Barcode
                    || code == ObjectTypeCode::Barcode2D)
                    found << object.get();
            }
        }
    }
    return found;
}

void setPlaceholders(LabelObject &object, bool on)
{
    switch (object.typeCode()) {
    case ObjectTypeCode::TextEdit: static_cast<TZR_TextEdit &>(object).setPlaceholders(on); break;
    case ObjectTypeCode::Barcode: static_cast<TZR_Barcode &>(object).setPlaceholders(on); break;
    case ObjectTypeCode::Barcode2D: static_cast<TZR_2DBarcode &>(object).setPlaceholders(on); break;
    default: break;
    }
}

} // namespace

class TestPlaceholderDocuments : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerObjectClasses(); }
    void documentsKeepTheirBytes_data();
    void documentsKeepTheirBytes();
};

void TestPlaceholderDocuments::documentsKeepTheirBytes_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("stored");
    QTest::newRow("address sample") << TestPaths::sourceDir() + QStringLiteral("/resources/sample/sample.json")
                                    << testData("sample.qbl");
    QTest::newRow("two pages") << testData("two_pages.json") << testData("two_pages.qbl");
}

void TestPlaceholderDocuments::documentsKeepTheirBytes()
{
    QFETCH(QString, json);
    QFETCH(QString, stored);
    const QByteArray before = fileBytes(stored);
    QVERIFY(!before.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.qbl"));

    // Built from its JSON, the document is written with the bytes it had before.
    LabelDocument built;
    WriteOptions options;
    options.copyMergeTables = false;
    QVERIFY(documentFromJson(built, QJsonDocument::fromJson(fileBytes(json)).object(), &options));
    Result<QByteArray> bytes = documentBytes(built, path, options);
    QVERIFY(bytes.ok());
    QCOMPARE(bytes.value(), before);

    // Read, nothing is switched on. (Reading keeps only the sheet of the stored work label, so
    // the bytes written after a read are compared with themselves below.)
    LabelDocument read;
    QVERIFY(readDocumentBytes(read, before, path).ok());
    const QList<LabelObject *> objects = placeholderObjects(read);
    QVERIFY(!objects.isEmpty());
    for (const LabelObject *object : objects)
        QVERIFY(!placeholdersOn(*object));
    const QByteArray rewritten = documentBytes(read, path, options).value();
    QVERIFY(!rewritten.contains("Placeholders"));

    // Switched on, the setting is stored and read back; switched off, the bytes are the old.
    for (LabelObject *object : objects)
        setPlaceholders(*object, true);
    const QByteArray on = documentBytes(read, path, options).value();
    QVERIFY(on != rewritten);
    QVERIFY(on.contains("Placeholders"));
    LabelDocument reread;
    QVERIFY(readDocumentBytes(reread, on, path).ok());
    for (const LabelObject *object : placeholderObjects(reread))
        QVERIFY(placeholdersOn(*object));
    for (LabelObject *object : placeholderObjects(reread))
        setPlaceholders(*object, false);
    QCOMPARE(documentBytes(reread, path, options).value(), rewritten);
}

QTEST_GUILESS_MAIN(TestPlaceholderDocuments)
#include "tst_placeholder_documents.moc"
