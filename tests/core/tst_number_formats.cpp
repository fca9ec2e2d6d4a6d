// Number formats of field placeholders ({가격:#,##0}원): how a record's number is written,
// values that are not numbers, and formats refused where they are typed.
#include "objects/NumberFormat.h"
#include "objects/Placeholders.h"

#include <QtTest>

using namespace quill;

class TestNumberFormats : public QObject {
    Q_OBJECT

private slots:
    // fill_data and fill run as one data-driven test: fill_data adds a row per case and fill runs
    // once for each row, and refused_data and refused pair up the same way.
    void fill_data();
    void fill();
    void refused_data();
    void refused();
    void nameWithAColon();
    void filledLengthBoundsTheFormatted();
};

void TestNumberFormats::fill_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // In won the 원 lies outside the braces, so it is literal text printed after the field even
    // when the value is not a number; cents has no text around its field.
    const QString won = QStringLiteral("{가격:#,##0}원");
    const QString cents = QStringLiteral("{가격:#,##0.00}");
    QTest::newRow("grouping") << won << QStringLiteral("3200") << QStringLiteral("3,200원");
    QTest::newRow("grouping, millions") << won << QStringLiteral("1234567")
                                        << QStringLiteral("1,234,567원");
    QTest::newRow("under a thousand") << won << QStringLiteral("999") << QStringLiteral("999원");
    // Rounding is half up: 3199.5 becomes 3200 and is then grouped as 3,200.
    QTest::newRow("rounded half up") << won << QStringLiteral("3199.5") << QStringLiteral("3,200원");
    // 999999.7 rounds to 1000000, a seventh digit that needs a second separator.
    QTest::newRow("carry into a new digit") << won << QStringLiteral("999999.7")
                                            << QStringLiteral("1,000,000원");
    QTest::newRow("decimals padded") << cents << QStringLiteral("3200") << QStringLiteral("3,200.00");
    // 12.345 to two decimals gives 12.35: the 5 in the third decimal rounds up.
    QTest::newRow("decimals rounded") << cents << QStringLiteral("12.345")
                                      << QStringLiteral("12.35");
    QTest::newRow("negative") << won << QStringLiteral("-3200") << QStringLiteral("-3,200원");
    QTest::newRow("negative decimals") << cents << QStringLiteral("-0.5") << QStringLiteral("-0.50");
    // -0.4 rounds to zero, and the result is 0원 with no minus sign.
    QTest::newRow("negative rounding to zero") << won << QStringLiteral("-0.4")
                                               << QStringLiteral("0원");
    // 1,234.5 is accepted with its separator and regrouped, while 12,34 with a two-digit group is
    // not a number and prints as typed.
    QTest::newRow("already grouped") << cents << QStringLiteral("1,234.5")
                                     << QStringLiteral("1,234.50");
    QTest::newRow("blanks around") << won << QStringLiteral(" 3200 ") << QStringLiteral("3,200원");
    // Beyond what a double holds exactly: written digit for digit.
    QTest::newRow("twenty digits") << QStringLiteral("{가격:#,##0}")
                                   << QStringLiteral("12345678901234567890")
                                   << QStringLiteral("12,345,678,901,234,567,890");
    // A format with no comma writes no separators, and the literal ₩ before the digits is kept.
    QTest::newRow("prefix, no grouping") << QStringLiteral("{가격:₩0}") << QStringLiteral("3200")
                                         << QStringLiteral("₩3200");
    // Each 0 is a digit that is always written, so five zeros pad 42 to 00042.
    QTest::newRow("leading zeros") << QStringLiteral("{가격:00000}") << QStringLiteral("42")
                                   << QStringLiteral("00042");
    // A # after the point is an optional decimal: 2.5 needs only one, so no trailing zero is
    // added.
    QTest::newRow("optional decimals") << QStringLiteral("{가격:#,##0.0#}")
                                       << QStringLiteral("2.5") << QStringLiteral("2.5");
    // Text inside the format after the digits, with its space, is written after the number.
    QTest::newRow("suffix inside the format") << QStringLiteral("{가격:#,##0 kg}")
                                              << QStringLiteral("1500") << QStringLiteral("1,500 kg");
    // Not numbers: printed as they are, no error per label.
    QTest::newRow("text") << won << QStringLiteral("문의") << QStringLiteral("문의원");
    // An empty value writes nothing for the field, which leaves only the literal 원.
    QTest::newRow("empty") << won << QString() << QStringLiteral("원");
    // Exponent notation is not read as a number, so 1e3 is printed as typed and not as 1,000.
    QTest::newRow("exponent") << won << QStringLiteral("1e3") << QStringLiteral("1e3원");
    QTest::newRow("two points") << cents << QStringLiteral("1.2.3") << QStringLiteral("1.2.3");
    QTest::newRow("bad grouping") << won << QStringLiteral("12,34") << QStringLiteral("12,34원");
}

// Parses the row's text and requires exactly one field, 가격, then fills it from a one-entry record;
// values.record points at the local hash, so the hash must outlive the fill call.
void TestNumberFormats::fill()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    const ParsedPlaceholders parsed = parsePlaceholders(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.plainError));
    QCOMPARE(parsed.fields(), QStringList {QStringLiteral("가격")});
    const QHash<QString, QString> record {{QStringLiteral("가격"), value}};
    PlaceholderValues values;
    values.record = &record;
    QTEST(fillPlaceholders(parsed, values), "expected");
}

void TestNumberFormats::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said"); // a part of the Korean message
    // Each row is a format that parsePlaceholders must refuse; said is a piece of the Korean
    // message, often the refused format quoted back.
    QTest::newRow("words") << QStringLiteral("{가격:abc}") << QStringLiteral("숫자 형식 \"abc\"");
    QTest::newRow("digits in the suffix") << QStringLiteral("{가격:#,##0원2}")
                                          << QStringLiteral("알 수 없습니다");
    // 0# is refused while the ##0 forms above are accepted, so a # may not follow a 0 here.
    QTest::newRow("zero before hash") << QStringLiteral("{가격:0#}") << QStringLiteral("\"0#\"");
    QTest::newRow("two points") << QStringLiteral("{가격:0.0.0}") << QStringLiteral("\"0.0.0\"");
    QTest::newRow("comma first") << QStringLiteral("{가격:,##0}") << QStringLiteral("\",##0\"");
    // The run of zeros after the point asks for more decimals than the limit of 15 that the
    // message names.
    QTest::newRow("too many decimals") << QStringLiteral("{가격:0.0000000000000000}")
                                       << QStringLiteral("15개를 넘습니다");
    // With nothing before the colon there is no field to fill.
    QTest::newRow("no field name") << QStringLiteral("{:#,##0}") << QStringLiteral("필드 이름이 없습니다");
}

// Besides the failure itself, both messages must be filled in: error, which the rows search, and
// plainError, which must not be empty.
void TestNumberFormats::refused()
{
    QFETCH(QString, text);
    QFETCH(QString, said);
    const ParsedPlaceholders parsed = parsePlaceholders(text);
    QVERIFY(!parsed.ok());
    QVERIFY2(parsed.error.contains(said), qPrintable(parsed.error));
    QVERIFY(!parsed.plainError.isEmpty());
    // The text prints nothing raw: it stays one literal that the checks before a run refuse.
    QVERIFY(!parsed.hasPlaceholders());
}

// A field named with a colon of its own is written with an empty format after it; the menus
// write it so.
void TestNumberFormats::nameWithAColon()
{
    const QHash<QString, QString> record {{QStringLiteral("시간:분"), QStringLiteral("10:30")},
                                          {QStringLiteral("a:b"), QStringLiteral("2500")}};
    PlaceholderValues values;
    values.record = &record;
    const ParsedPlaceholders plain = parsePlaceholders(QStringLiteral("{시간:분:}"));
    QVERIFY(plain.ok());
    QCOMPARE(plain.fields(), QStringList {QStringLiteral("시간:분")});
    QCOMPARE(fillPlaceholders(plain, values), QStringLiteral("10:30"));
    const ParsedPlaceholders formatted = parsePlaceholders(QStringLiteral("{a:b:#,##0}"));
    QVERIFY(formatted.ok());
    QCOMPARE(fillPlaceholders(formatted, values), QStringLiteral("2,500"));
    // Without the closing colon the name's own colon reads as a format, and is refused.
    const ParsedPlaceholders unclosed = parsePlaceholders(QStringLiteral("{시간:분}"));
    QVERIFY(!unclosed.ok());
    QVERIFY2(unclosed.error.contains(QStringLiteral("{시간:분:}")), qPrintable(unclosed.error));
}

// The check before a run measures a formatted field at no less than it fills.
void TestNumberFormats::filledLengthBoundsTheFormatted()
{
    // ₩ lies outside the braces, while 원 sits inside the format after the two decimals.
    const ParsedPlaceholders parsed = parsePlaceholders(QStringLiteral("₩{가격:#,##0.00원}"));
    QVERIFY(parsed.ok());
    const FilledLengthShape shape = filledLengthShape(parsed, QDate(2025, 1, 1));
    // The values are chosen to lengthen the output. -999999999999.995 has 17 characters and rounds
    // to -1,000,000,000,000.00, which has 21 before ₩ and 원 are added. The 25 digits of the last
    // value gain eight separators.
    for (const QString &value : {QStringLiteral("1"), QStringLiteral("-999999999999.995"),
                                 QStringLiteral("1234567890123456789012345")}) {
        const QHash<QString, QString> record {{QStringLiteral("가격"), value}};
        PlaceholderValues values;
        values.record = &record;
        const qsizetype filled = fillPlaceholders(parsed, values).size();
        // The bound is the fixed part plus the raw value's length times the number of times the
        // field is used; each filled text must stay within it.
        const qsizetype bound = shape.fixed + shape.fieldUses.value(QStringLiteral("가격")) * value.size();
        QVERIFY2(filled <= bound, qPrintable(QStringLiteral("%1: %2 > %3").arg(value).arg(filled).arg(bound)));
    }
}

QTEST_GUILESS_MAIN(TestNumberFormats)
#include "tst_number_formats.moc"
