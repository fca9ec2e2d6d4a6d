// The placeholder language of text boxes and barcodes: parsing, filling per record, serial
// numbers and print dates.
#include "objects/Placeholders.h"

#include <QtTest>

using namespace quill;

namespace {

using Record = QHash<QString, QString>;

// Given as emptyFieldText in fill(); a field whose value is this text prints empty, as in the
// "dbnull value prints empty" row.
const QString DbNull = QStringLiteral("dbnull");

// The records of the table: a Korean one, one with empty and dbnull values.
Record recordNamed(const QString &name)
{
    // Any other name, "none" included, gives an empty record; for "none", fill() passes no record
    // at all.
    if (name == u"korean")
        return {{QStringLiteral("이름"), QStringLiteral("홍길동")},
                {QStringLiteral("Dept"), QStringLiteral("총무부")},
                {QStringLiteral("Code"), QStringLiteral("A-17")}};
    if (name == u"empty")
        return {{QStringLiteral("이름"), QString()},
                {QStringLiteral("Dept"), DbNull},
                {QStringLiteral("Code"), QStringLiteral("{x}")}};
    return {};
}

} // namespace

class TestPlaceholders : public QObject {
    Q_OBJECT

private slots:
    void fill_data();
    void fill();
    void errors_data();
    void errors();
    void fieldsAndUnknown();
    void dates_data();
    void dates();
    void cacheParsesOnce();
};

void TestPlaceholders::fill_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("record"); // recordNamed(); "none": no record at all
    QTest::addColumn<qint64>("serial");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("unknown");

    const QStringList none;
    QTest::newRow("Korean field") << QStringLiteral("{이름} 귀하") << QStringLiteral("korean") << qint64(1)
                                  << QStringLiteral("홍길동 귀하") << none;
    // Field names match without regard to case: dept and CODE find Dept and Code.
    QTest::newRow("field case ignored") << QStringLiteral("{dept}/{CODE}") << QStringLiteral("korean")
                                        << qint64(1) << QStringLiteral("총무부/A-17") << none;
    QTest::newRow("empty value") << QStringLiteral("[{이름}]") << QStringLiteral("empty") << qint64(1)
                                 << QStringLiteral("[]") << none;
    QTest::newRow("dbnull value prints empty") << QStringLiteral("부서:{Dept}.") << QStringLiteral("empty")
                                               << qint64(1) << QStringLiteral("부서:.") << none;
    // A value is never parsed again: braces in the data print as they are.
    QTest::newRow("braces in a value") << QStringLiteral("{Code}") << QStringLiteral("empty") << qint64(1)
                                       << QStringLiteral("{x}") << none;
    // An unknown field prints empty and is reported by its name as written.
    QTest::newRow("missing field") << QStringLiteral("{이름}-{전화}") << QStringLiteral("korean") << qint64(1)
                                   << QStringLiteral("홍길동-") << QStringList{QStringLiteral("전화")};
    // With no record every field is unknown; the names are reported in the order they appear.
    QTest::newRow("no record") << QStringLiteral("a{이름}b{Code}") << QStringLiteral("none") << qint64(1)
                               << QStringLiteral("ab") << QStringList{QStringLiteral("이름"), QStringLiteral("Code")};
    // Doubled braces print as single braces, so tripled braces around a name give a literal brace,
    // the filled field and another literal brace.
    QTest::newRow("literal braces") << QStringLiteral("{{이름}} {{{이름}}}") << QStringLiteral("korean")
                                    << qint64(1) << QStringLiteral("{이름} {홍길동}") << none;
    // A lone closing brace prints as it is, while a lone opening brace is a parse error (see
    // errors_data).
    QTest::newRow("lone closing brace") << QStringLiteral("a}b") << QStringLiteral("korean") << qint64(1)
                                        << QStringLiteral("a}b") << none;
    QTest::newRow("serial") << QStringLiteral("No.{serial}") << QStringLiteral("none") << qint64(123)
                            << QStringLiteral("No.123") << none;
    // Pads with zeros to 6 digits: 123 gives 000123. A number wider than the width is not cut, and
    // a minus sign stays in front of the padding, so -7 at width 4 gives -0007.
    QTest::newRow("serial padded") << QStringLiteral("{serial:6}") << QStringLiteral("none") << qint64(123)
                                   << QStringLiteral("000123") << none;
    QTest::newRow("serial wider than padding") << QStringLiteral("{serial:2}") << QStringLiteral("none")
                                               << qint64(12345) << QStringLiteral("12345")
                                               << none;
    QTest::newRow("negative serial padded") << QStringLiteral("{serial:4}") << QStringLiteral("none")
                                            << qint64(-7) << QStringLiteral("-0007") << none;
    QTest::newRow("serial and field") << QStringLiteral("{serial:6} {Code}") << QStringLiteral("korean")
                                      << qint64(42) << QStringLiteral("000042 A-17") << none;
    // "serial" and "date" are words of the language only in lower case.
    QTest::newRow("field named like a word") << QStringLiteral("{Serial}") << QStringLiteral("none")
                                             << qint64(5) << QString() << QStringList{QStringLiteral("Serial")};
    // Without a format the fixed print date 2024-02-28 prints as year-month-day.
    QTest::newRow("date fixed") << QStringLiteral("{date}") << QStringLiteral("none") << qint64(1)
                                << QStringLiteral("2024-02-28") << none;
    QTest::newRow("Korean date") << QStringLiteral("{date:ko} 발행") << QStringLiteral("none") << qint64(1)
                                 << QStringLiteral("2024년 2월 28일 발행") << none;
    // +1 moves the date first, then the text after the colon is used as a Qt date format: 28 Feb
    // 2024 + 1 gives 29.02.2024.
    QTest::newRow("date format of Qt") << QStringLiteral("{date+1:dd.MM.yyyy}") << QStringLiteral("none")
                                       << qint64(1) << QStringLiteral("29.02.2024") << none;
    QTest::newRow("plain text") << QStringLiteral("그대로") << QStringLiteral("none") << qint64(1)
                                << QStringLiteral("그대로") << none;
}

void TestPlaceholders::fill()
{
    QFETCH(QString, text);
    QFETCH(QString, record);
    QFETCH(qint64, serial);
    QFETCH(QString, expected);
    QFETCH(QStringList, unknown);

    const ParsedPlaceholders parsed = parsePlaceholders(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    const Record values = recordNamed(record);
    PlaceholderValues v;
    // "none" passes a null record, which every field treats as unknown.
    v.record = record == u"none" ? nullptr : &values;
    v.emptyFieldText = DbNull;
    v.serial = serial;
    v.date = QDate(2024, 2, 28);
    QStringList missing;
    QCOMPARE(fillPlaceholders(parsed, v, &missing), expected);
    QCOMPARE(missing, unknown);

    // The work area marks what printing refuses, and never shows the raw placeholder.
    v.markUnknown = true;
    const QString marked = fillPlaceholders(parsed, v);
    for (const QString &name : unknown) {
        QVERIFY2(marked.contains(u'<' + name + QStringLiteral("?>")), qPrintable(marked));
        QVERIFY(!marked.contains(u'{' + name + u'}'));
    }
}

void TestPlaceholders::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("unclosed") << QStringLiteral("이름: {이름");
    QTest::newRow("opened twice") << QStringLiteral("{a{b}");
    QTest::newRow("empty") << QStringLiteral("x{}y");
    // Widths 0 and 19 are refused, while widths from 2 to 6 parse in fill_data.
    QTest::newRow("serial width 0") << QStringLiteral("{serial:0}");
    QTest::newRow("serial width too big") << QStringLiteral("{serial:19}");
    QTest::newRow("serial width not a number") << QStringLiteral("{serial:six}");
    QTest::newRow("date offset not a number") << QStringLiteral("{date+x}");
    QTest::newRow("date sign alone") << QStringLiteral("{date+}");
    QTest::newRow("date empty format") << QStringLiteral("{date:}");
}

void TestPlaceholders::errors()
{
    QFETCH(QString, text);
    const ParsedPlaceholders parsed = parsePlaceholders(text);
    QVERIFY(!parsed.ok());
    // Korean, for the editor's message; filled, such a text gives itself back.
    QVERIFY(parsed.error.contains(QRegularExpression(QStringLiteral("[가-힣]"))));
    // The command line's words for the same fault: plain English, no Korean attached (the
    // text itself may be quoted, so only the words around it are checked).
    QString plain = parsed.plainError;
    QVERIFY2(!plain.isEmpty(), qPrintable(text));
    // The quoted text is removed first, so Hangul in the input itself does not count against the
    // plain message.
    QVERIFY2(!plain.remove(text).contains(QRegularExpression(QStringLiteral("[가-힣]"))),
             qPrintable(parsed.plainError));
    // A text that failed to parse fills to itself and reports no placeholders.
    QCOMPARE(fillPlaceholders(parsed, PlaceholderValues{}), text);
    QVERIFY(!parsed.hasPlaceholders());
}

void TestPlaceholders::fieldsAndUnknown()
{
    const ParsedPlaceholders parsed
        = parsePlaceholders(QStringLiteral("{이름} {serial} {주소} {date} {이름} {{x}}"));
    // Each field is listed once in the order it is first seen; serial, date and the escaped {{x}}
    // are not fields.
    QCOMPARE(parsed.fields(), (QStringList{QStringLiteral("이름"), QStringLiteral("주소")}));
    QVERIFY(parsed.hasPlaceholders());
    QCOMPARE(unknownFields(parsed.fields(), {QStringLiteral("이름"), QStringLiteral("우편번호")}),
             QStringList{QStringLiteral("주소")});
    // Field names are compared without regard to case, so NAME is known when the table has name.
    QCOMPARE(unknownFields({QStringLiteral("NAME")}, {QStringLiteral("name")}), QStringList());
    QVERIFY(!parsePlaceholders(QStringLiteral("{{just braces}}")).hasPlaceholders());
}

void TestPlaceholders::dates_data()
{
    QTest::addColumn<QDate>("printDate");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("end of January +1") << QDate(2025, 1, 31) << QStringLiteral("{date+1}") << QStringLiteral("2025-02-01");
    QTest::newRow("leap day +1") << QDate(2024, 2, 28) << QStringLiteral("{date+1}") << QStringLiteral("2024-02-29");
    QTest::newRow("leap day +2") << QDate(2024, 2, 28) << QStringLiteral("{date+2}") << QStringLiteral("2024-03-01");
    QTest::newRow("no leap day") << QDate(2023, 2, 28) << QStringLiteral("{date+1}") << QStringLiteral("2023-03-01");
    // Days are added on the calendar: 2100 is divisible by 100 but not by 400, so it has no 29
    // February, while 2000 does.
    QTest::newRow("century without leap day") << QDate(2100, 2, 28) << QStringLiteral("{date+1}")
                                              << QStringLiteral("2100-03-01");
    QTest::newRow("400-year leap day") << QDate(2000, 2, 28) << QStringLiteral("{date+1}") << QStringLiteral("2000-02-29");
    QTest::newRow("back over March 1") << QDate(2024, 3, 1) << QStringLiteral("{date-1}") << QStringLiteral("2024-02-29");
    QTest::newRow("back over the year") << QDate(2025, 1, 1) << QStringLiteral("{date-1:ko}")
                                        << QStringLiteral("2024년 12월 31일");
    QTest::newRow("30 days from April 30") << QDate(2025, 4, 30) << QStringLiteral("{date+30}") << QStringLiteral("2025-05-30");
    // From 29 Feb 2024, 365 days cover March 2024 to February 2025 and land on 28 Feb 2025.
    QTest::newRow("a year on from a leap day") << QDate(2024, 2, 29) << QStringLiteral("{date+365}")
                                               << QStringLiteral("2025-02-28");
    // The short Korean form uses a two-digit year and no leading zeros: 2025-03-09 gives 25. 3. 9.
    QTest::newRow("short Korean") << QDate(2025, 3, 9) << QStringLiteral("{date:ko-short}") << QStringLiteral("25. 3. 9.");
    QTest::newRow("ISO by name") << QDate(2025, 3, 9) << QStringLiteral("{date:iso}") << QStringLiteral("2025-03-09");
}

void TestPlaceholders::dates()
{
    QFETCH(QDate, printDate);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const ParsedPlaceholders parsed = parsePlaceholders(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    PlaceholderValues v;
    v.date = printDate;
    QCOMPARE(fillPlaceholders(parsed, v), expected);
}

void TestPlaceholders::cacheParsesOnce()
{
    PlaceholderCache cache;
    const QString text = QStringLiteral("{serial:3}");
    // The cache gives out a reference, so the same text asked for again must return the same
    // object, not a new parse.
    const ParsedPlaceholders *first = &cache.parsed(text);
    QCOMPARE(first->parts.size(), 1);
    QCOMPARE(&cache.parsed(text), first);
    // A changed text is parsed again.
    QCOMPARE(cache.parsed(QStringLiteral("{이름}")).fields(), QStringList{QStringLiteral("이름")});
}

QTEST_GUILESS_MAIN(TestPlaceholders)
#include "tst_placeholders.moc"
