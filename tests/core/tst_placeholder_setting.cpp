// Turning placeholders on keeps what a text box or barcode prints: literal braces are doubled.
#include "objects/PlaceholderSetting.h"
#include "objects/Placeholders.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_TextEdit.h"

#include <QtTest>

using namespace quill;

class TestPlaceholderSetting : public QObject {
    Q_OBJECT

private slots:
    void escapedTextPrintsAsBefore_data();
    void escapedTextPrintsAsBefore();
    void textBoxKeepsItsPrintedLines();
    void barcodesKeepTheirData();
    void otherKindsAndRepeatsChangeNothing();
};

void TestPlaceholderSetting::escapedTextPrintsAsBefore_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("no braces") << QStringLiteral("홍길동 귀하") << QStringLiteral("홍길동 귀하");
    QTest::newRow("a would-be field") << QStringLiteral("a {b} c") << QStringLiteral("a {{b}} c");
    QTest::newRow("lone open") << QStringLiteral("x{") << QStringLiteral("x{{");
    QTest::newRow("lone close") << QStringLiteral("}x") << QStringLiteral("}}x");
    // Every brace is doubled, even braces that are already doubled, so two become four and
    // unescaping gives the two back.
    QTest::newRow("already doubled") << QStringLiteral("{{") << QStringLiteral("{{{{");
    QTest::newRow("empty pair") << QStringLiteral("{}") << QStringLiteral("{{}}");
    QTest::newRow("serial word") << QStringLiteral("{serial:6}")
                                 << QStringLiteral("{{serial:6}}");
    QTest::newRow("empty") << QString() << QString();
}

void TestPlaceholderSetting::escapedTextPrintsAsBefore()
{
    QFETCH(QString, literal);
    QFETCH(QString, escaped);
    // Escaping comes first, then parsing, filling and unescaping, so one row checks the whole
    // round trip.
    QCOMPARE(escapePlaceholderBraces(literal), escaped);
    // Parsed as a placeholder text, the escaped text has no placeholder and fills to the
    // literal text whatever the record.
    const ParsedPlaceholders parsed = parsePlaceholders(escaped);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QVERIFY(!parsed.hasPlaceholders());
    // The record has a value for b, so the "a would-be field" row shows that an escaped {{b}} is
    // not filled as a field.
    const QHash<QString, QString> record {{QStringLiteral("b"), QStringLiteral("X")}};
    PlaceholderValues values;
    values.record = &record;
    QCOMPARE(fillPlaceholders(parsed, values), literal);
    // Off again gives the text back.
    QCOMPARE(unescapePlaceholderBraces(escaped), literal);
}

void TestPlaceholderSetting::textBoxKeepsItsPrintedLines()
{
    TZR_TextEdit box;
    // Each memo is escaped line by line, including a line of only two closing braces, which
    // becomes four.
    box.setWwfMemo({QStringLiteral("{이름} 귀하"), QStringLiteral("}}")});
    box.setWwtMemo({QStringLiteral("{이름}"), QStringLiteral("귀하"), QStringLiteral("}}")});
    QVERIFY(!box.placeholders());

    QVERIFY(setPlaceholdersKeepingText(box, true));
    QVERIFY(box.placeholders());
    QCOMPARE(box.wwfMemo(),
             (QStringList {QStringLiteral("{{이름}} 귀하"), QStringLiteral("}}}}")}));
    QCOMPARE(box.wwtMemo(), (QStringList {QStringLiteral("{{이름}}"), QStringLiteral("귀하"),
                                          QStringLiteral("}}}}")}));
    // A field added after switching on is a placeholder; the old braces stay literal.
    const ParsedPlaceholders parsed
        = parsePlaceholders(box.wwfMemo().first() + QStringLiteral(" {이름}"));
    QCOMPARE(parsed.fields(), QStringList {QStringLiteral("이름")});

    // Switching off unescapes the memo back to the text it had before switching on.
    QVERIFY(setPlaceholdersKeepingText(box, false));
    QVERIFY(!box.placeholders());
    QCOMPARE(box.wwfMemo(), (QStringList {QStringLiteral("{이름} 귀하"), QStringLiteral("}}")}));
}

void TestPlaceholderSetting::barcodesKeepTheirData()
{
    TZR_Barcode linear;
    linear.setCaption(QStringLiteral("A{1}"));
    QVERIFY(setPlaceholdersKeepingText(linear, true));
    QVERIFY(linear.placeholders());
    QCOMPARE(linear.caption(), QStringLiteral("A{{1}}"));

    TZR_2DBarcode matrix;
    // The JSON-like data of a 2D barcode keeps its braces as literal text once placeholders are
    // on, and gets them back when they are off.
    matrix.setCaption(QStringLiteral("{\"json\": 1}"));
    QVERIFY(setPlaceholdersKeepingText(matrix, true));
    QVERIFY(matrix.placeholders());
    QCOMPARE(matrix.caption(), QStringLiteral("{{\"json\": 1}}"));
    QVERIFY(setPlaceholdersKeepingText(matrix, false));
    QCOMPARE(matrix.caption(), QStringLiteral("{\"json\": 1}"));
}

void TestPlaceholderSetting::otherKindsAndRepeatsChangeNothing()
{
    TZR_TextEdit box;
    box.setWwfMemo({QStringLiteral("{a}")});
    // The result is true only when the setting changes. Off to off and on to on return false and
    // leave the text alone, so the text is doubled only once.
    QVERIFY(!setPlaceholdersKeepingText(box, false)); // already off
    QVERIFY(setPlaceholdersKeepingText(box, true));
    QVERIFY(!setPlaceholdersKeepingText(box, true)); // a second "on" must not double again
    QCOMPARE(box.wwfMemo(), QStringList {QStringLiteral("{{a}}")});
}

QTEST_GUILESS_MAIN(TestPlaceholderSetting)
#include "tst_placeholder_setting.moc"
