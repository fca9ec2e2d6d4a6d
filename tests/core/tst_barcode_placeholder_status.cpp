// What the barcode dialogs say about data with placeholders: the value the shown record fills
// in is checked against the kind, or the check is left to printing and the note says why.
#include "objects/BarcodePlaceholderStatus.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"

#include <QtTest>

using namespace quill;

class TestBarcodePlaceholderStatus : public QObject {
    Q_OBJECT

private slots:
    void linear_data();
    void linear();
    void matrixChecksTheFilledValue();
};

// Each row builds one linear barcode, optionally binds a record whose only field 코드 holds value,
// and states whether the dialog accepts the data and what text the note must contain.
void TestBarcodePlaceholderStatus::linear_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("placeholders");
    QTest::addColumn<bool>("bound"); // a barcode data list with 코드 = value
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("acceptable");
    QTest::addColumn<QString>("noteHas"); // empty: no note

    const int code128 = TZR_Barcode::Code128;
    const int ean13 = TZR_Barcode::EAN13;
    // The shown record fills 코드 with 12345, so the note shows the finished data A-12345, which
    // Code 128 can encode.
    QTest::newRow("field filled and encodable")
        << code128 << QStringLiteral("A-{코드}") << true << true << QStringLiteral("12345") << true
        << QStringLiteral("A-12345");
    // EAN-13 takes digits only, so the filled value ABC makes the data unacceptable, and the note
    // quotes the value the record supplied.
    QTest::newRow("field filled with what the kind refuses")
        << ean13 << QStringLiteral("{코드}") << true << true << QStringLiteral("ABC") << false
        << QStringLiteral("\"ABC\"");
    // With no record bound there is nothing to fill in, so the data passes for now and the note
    // says the check happens at print time.
    QTest::newRow("no list bound: checked when printing")
        << ean13 << QStringLiteral("{코드}") << true << false << QString() << true
        << QStringLiteral("인쇄할 때");
    // 품번 is not a key of the record, so the value cannot be built; the data still passes and the
    // note names the missing field.
    QTest::newRow("field the list lacks is named")
        << ean13 << QStringLiteral("{품번}") << true << true << QStringLiteral("1") << true
        << QStringLiteral("품번");
    // An opening brace with no closing brace is refused outright, and the note mentions the
    // missing "}".
    QTest::newRow("malformed placeholder refused")
        << code128 << QStringLiteral("{코드") << true << true << QStringLiteral("1") << false
        << QStringLiteral("}");
    // The serial placeholder needs no record; its first value is 1, padded to six digits, which
    // gives N000001.
    QTest::newRow("serial needs no list")
        << code128 << QStringLiteral("N{serial:6}") << true << false << QString() << true
        << QStringLiteral("N000001");
    // With placeholders switched off, the braces are data themselves; EAN-13 refuses them and no
    // note is written.
    QTest::newRow("placeholders off: the text itself")
        << ean13 << QStringLiteral("{코드}") << false << true << QStringLiteral("1") << false
        << QString();
    // Doubled braces alone give nothing to fill in, so the data counts as plain: accepted, with no
    // note.
    QTest::newRow("escaped braces only: plain data")
        << code128 << QStringLiteral("{{x}}") << true << false << QString() << true << QString();
}

void TestBarcodePlaceholderStatus::linear()
{
    QFETCH(int, kind);
    QFETCH(QString, data);
    QFETCH(bool, placeholders);
    QFETCH(bool, bound);
    QFETCH(QString, value);
    QFETCH(bool, acceptable);
    QFETCH(QString, noteHas);

    TZR_Barcode barcode;
    barcode.setBounds(QRect(0, 0, 200, 80));
    barcode.setCodeType(quint16(kind));
    barcode.setCaption(data);
    barcode.setPlaceholders(placeholders);
    // The record is built for every row but passed only when the row binds it; otherwise the
    // sample carries nullptr.
    const QHash<QString, QString> record {{QStringLiteral("코드"), value}};
    const BarcodeFormStatus status
        = barcodeFormStatus(barcode, BarcodeDataSample {bound ? &record : nullptr, QString()});
    // On failure the message and the note are both printed, so a wrong verdict shows its reason.
    QVERIFY2(status.acceptable == acceptable, qPrintable(status.message + QStringLiteral(" / ") + status.note));
    if (noteHas.isEmpty())
        QVERIFY2(status.note.isEmpty(), qPrintable(status.note));
    else
        QVERIFY2(status.note.contains(noteHas), qPrintable(status.note));
    // A refusal must always come with a message for the user.
    if (!acceptable)
        QVERIFY(!status.message.isEmpty());
}

// A 2D code fills its placeholders the same way: 코드 becomes X9 and a serial without a width
// becomes 1, so the note holds X9/1.
void TestBarcodePlaceholderStatus::matrixChecksTheFilledValue()
{
    TZR_2DBarcode matrix;
    matrix.setBounds(QRect(0, 0, 100, 100));
    matrix.setCaption(QStringLiteral("{코드}/{serial}"));
    matrix.setPlaceholders(true);
    const QHash<QString, QString> record {{QStringLiteral("코드"), QStringLiteral("X9")}};
    const BarcodeFormStatus status
        = barcodeFormStatus(matrix, BarcodeDataSample {&record, QString()});
    QVERIFY2(status.acceptable, qPrintable(status.message));
    QVERIFY2(status.note.contains(QStringLiteral("X9/1")), qPrintable(status.note));
}

QTEST_MAIN(TestBarcodePlaceholderStatus)
#include "tst_barcode_placeholder_status.moc"
