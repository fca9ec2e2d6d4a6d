/*
 * Holds the two tables of barcode kinds: linear symbologies and matrix (2D) symbologies. Each
 * table is built once, on first use, from small helper constructors and is returned by reference.
 * Every linear helper starts from plain(), which sets the shown name and the zint id, and adds
 * fields for check digits, fixed lengths, hyphen stripping, text handling or GS1 input. Each
 * matrix kind carries a list of modes: a shown name and up to three option values, with -1 as the
 * default for options a mode does not give. Positions in both tables are what documents store, and
 * linearSymbology() and matrixSymbology() look them up with a bounds check.
 */
#include "BarcodeSymbologies.h"

#include <zint.h>

#include <QCoreApplication>

namespace quill {

namespace {

using Text = LinearSymbology::Text;

// Names are proper names and pass through unchanged, except the few told in words. The lists are
// built on first use, after main() installed the translators.
QString symbologyShownName(const char *name)
{
    // The name is also the translation source text; with no translation for it, translate()
    // returns it as given.
    return QCoreApplication::translate("BarcodeSymbologies", name);
}

// Every linear entry starts here; the other helpers only add fields, so each name passes through
// the translator exactly once.
LinearSymbology plain(const char *name, int id)
{
    LinearSymbology s;
    s.name = symbologyShownName(name);
    s.zintId = id;
    return s;
}

// A symbology whose check digit AutoParity switches (option_2 on, off).
LinearSymbology optionalCheck(const char *name, int id, int on, int off, int shown)
{
    // Code 11 passes on 0 and off 2 with two shown check characters; most other entries pass 1 and
    // 0 with one.
    LinearSymbology s = plain(name, id);
    s.parityOption = on;
    s.noParityOption = off;
    // checkChars is how many trailing characters dropCheckCharacters() in the layout removes when
    // the check digit is hidden.
    s.checkChars = shown;
    return s;
}

// EAN and UPC: the check digit is always there and always the last digit of the text.
LinearSymbology eanUpc(const char *name, int id, QList<int> lengths)
{
    // The lengths differ by one between the counts without and with the check digit ({12, 13} for
    // EAN-13); ISBN passes an empty list.
    LinearSymbology s = plain(name, id);
    s.fixedCheck = true;
    s.checkChars = 1;
    // Only EAN and UPC set guardBars; the layout then takes the shortest bar's bottom as the
    // ordinary bars' bottom and lets the longer guard bars reach below it.
    s.guardBars = true;
    s.lengths = std::move(lengths);
    return s;
}

// A fixed number of digits with a check digit always added (shown: characters of it in the text).
LinearSymbology fixedLength(const char *name, int id, QList<int> lengths, int shown = 1)
{
    LinearSymbology s = plain(name, id);
    s.fixedCheck = true;
    s.checkChars = shown;
    s.lengths = std::move(lengths);
    return s;
}

// Postal codes are often written with hyphens ("123-456", "12345-6789"): they are dropped.
LinearSymbology postal(const char *name, int id, QList<int> lengths, int shown)
{
    // Built on fixedLength(), so the check digit is fixed; the Postnet entries pass shown 0 and
    // Korea Post passes 1.
    LinearSymbology s = fixedLength(name, id, std::move(lengths), shown);
    s.stripHyphens = true;
    return s;
}

// Takes the entry by value and returns the changed copy; it wraps the Code 39, Code 39 Full ASCII
// and Codabar entries, whose Text choice decides what dropStartStop() removes.
LinearSymbology withText(LinearSymbology s, Text text)
{
    s.text = text;
    return s;
}

// Used only by EAN-128 (GS1-128) and GS1 DataBar Expanded.
LinearSymbology gs1(const char *name, int id)
{
    LinearSymbology s = plain(name, id);
    s.gs1 = true;
    return s;
}

// Several entries share one zint id and differ only in their fields: EAN-13 and EAN-8 both use
// BARCODE_EANX, and the three Postnet entries differ only in the lengths 5, 9 and 11.
QList<LinearSymbology> buildLinear()
{
    // The index is the position in this list and is stored in documents: append only.
    return {
        eanUpc("EAN-13", BARCODE_EANX, {12, 13}), // 0
        eanUpc("EAN-8", BARCODE_EANX, {7, 8}), // 1
        eanUpc("ISBN", BARCODE_ISBNX, {}), // 2
        optionalCheck("Code 11", BARCODE_CODE11, 0, 2, 2), // 3
        optionalCheck("Standard 2 of 5", BARCODE_C25STANDARD, 1, 0, 1), // 4
        optionalCheck("Industrial 2 of 5", BARCODE_C25IND, 1, 0, 1), // 5
        optionalCheck("IATA 2 of 5", BARCODE_C25IATA, 1, 0, 1), // 6
        optionalCheck("Data Logic 2 of 5", BARCODE_C25LOGIC, 1, 0, 1), // 7
        withText(optionalCheck("Code 39", BARCODE_CODE39, 1, 0, 1),
            Text::StartStopStars), // 8
        plain("Code 128", BARCODE_CODE128), // 9
        gs1("EAN-128 (GS1-128)", BARCODE_GS1_128), // 10
        withText(optionalCheck("Code 39 Full ASCII", BARCODE_EXCODE39, 1, 0, 1),
            Text::StartStopStars), // 11
        optionalCheck("Interleaved 2 of 5", BARCODE_C25INTER, 1, 0, 1), // 12
        fixedLength("ITF-14", BARCODE_ITF14, {13, 14}), // 13
        plain("Code 93", BARCODE_CODE93), // 14
        optionalCheck("LOGMARS", BARCODE_LOGMARS, 1, 0, 1), // 15
        withText(optionalCheck("Codabar", BARCODE_CODABAR, 1, 0, 0),
            Text::CodabarStartStop), // 16
        optionalCheck("MSI Plessey", BARCODE_MSI_PLESSEY, 1, 0, 1), // 17
        plain("UK Plessey", BARCODE_PLESSEY), // 18
        eanUpc("UPC-A", BARCODE_UPCA, {11, 12}), // 19
        plain("Telepen", BARCODE_TELEPEN), // 20
        plain("Telepen Numeric", BARCODE_TELEPEN_NUM), // 21
        plain("Code 32", BARCODE_CODE32), // 22
        eanUpc("UPC-E", BARCODE_UPCE, {6, 7, 8}), // 23
        plain("PZN", BARCODE_PZN), // 24
        plain("Pharmacode", BARCODE_PHARMA), // 25
        plain("Pharmacode Two-Track", BARCODE_PHARMA_TWO), // 26
        fixedLength("EAN-14", BARCODE_EAN14, {13}), // 27
        postal("Postnet ZIP", BARCODE_POSTNET, {5}, 0), // 28
        postal("Postnet ZIP+4", BARCODE_POSTNET, {9}, 0), // 29
        postal("Postnet 11 digits (DPBC)", BARCODE_POSTNET, {11}, 0), // 30
        plain("PLANET", BARCODE_PLANET), // 31
        plain("USPS Intelligent Mail", BARCODE_USPS_IMAIL), // 32
        fixedLength("SSCC-18", BARCODE_NVE18, {17, 18}), // 33
        plain("GS1 DataBar Omnidirectional", BARCODE_DBAR_OMN), // 34
        plain("GS1 DataBar Limited", BARCODE_DBAR_LTD), // 35
        gs1("GS1 DataBar Expanded", BARCODE_DBAR_EXP), // 36
        plain("Deutsche Post Leitcode", BARCODE_DPLEIT), // 37
        plain("Deutsche Post Identcode", BARCODE_DPIDENT), // 38
        plain("Royal Mail 4-State (RM4SCC)", BARCODE_RM4SCC), // 39
        plain("Dutch Post KIX", BARCODE_KIX), // 40
        plain("Australia Post Standard Customer", BARCODE_AUSPOST), // 41
        plain("Australia Post Reply Paid", BARCODE_AUSREPLY), // 42
        plain("Australia Post Routing", BARCODE_AUSROUTE), // 43
        plain("Australia Post Redirection", BARCODE_AUSREDIRECT), // 44
        plain("Japan Post", BARCODE_JAPANPOST), // 45
        plain("HIBC Code 128", BARCODE_HIBC_128), // 46
        plain("HIBC Code 39", BARCODE_HIBC_39), // 47
        plain("DAFT", BARCODE_DAFT), // 48
        plain("Flattermarken", BARCODE_FLAT), // 49
        plain("Channel Code", BARCODE_CHANNEL), // 50
        postal(QT_TRANSLATE_NOOP("BarcodeSymbologies", "우편번호 (Korea Post)"), BARCODE_KOREAPOST,
            {6}, 1), // 51
        plain("VIN", BARCODE_VIN), // 52
        plain("DPD", BARCODE_DPD), // 53
        plain("BC412", BARCODE_BC412), // 54
        plain("Brazilian CEPNet", BARCODE_CEPNET), // 55
        plain("Royal Mail Mailmark", BARCODE_MAILMARK), // 56
        plain("Code 128 (Subset B)", BARCODE_CODE128B), // 57
    };
}

// option2 and option3 default to -1; the automatic entry passes -1 for option1 too, so it sets no
// option at all.
MatrixMode mode(const char *name, int option1, int option2 = -1, int option3 = -1)
{
    return {symbologyShownName(name), option1, option2, option3};
}

QList<MatrixMode> automatic()
{
    // QR Code, MaxiCode, Micro QR, Han Xin and rMQR do not start with this entry, so their first
    // mode is a fixed setting; Aztec writes its own entry with the same name inline.
    return {mode(QT_TRANSLATE_NOOP("BarcodeSymbologies", "자동"), -1)};
}

QList<MatrixMode> dataMatrixSizes()
{
    QList<MatrixMode> modes = automatic();
    static const char *const sizes[] = {
        "10x10", "12x12", "14x14", "16x16", "18x18", "20x20", "22x22", "24x24", "26x26", "32x32"};
    // Sizes go into option2, counting from 1: "10x10" gets 1 and "32x32" gets 10, while option1
    // stays -1.
    int option = 1;
    for (const char *size : sizes)
        modes.append(mode(size, -1, option++));
    return modes;
}

QList<MatrixMode> pdf417Levels()
{
    QList<MatrixMode> modes = automatic();
    // Levels 0 to 8 go into option1, so PDF417 offers ten modes including the automatic one.
    for (int level = 0; level <= 8; ++level)
        modes.append({QCoreApplication::translate("BarcodeSymbologies", "보안 수준 %1").arg(level),
            level, -1, -1});
    return modes;
}

// Example: Han Xin passes "L%1", 1, 4 and false, which gives L1 to L4 with option1 1 to 4 and no
// automatic entry.
QList<MatrixMode> numbered(const QString &format, int first, int last, bool withAuto)
{
    QList<MatrixMode> modes = withAuto ? automatic() : QList<MatrixMode>();
    for (int n = first; n <= last; ++n)
        modes.append({format.arg(n), n, -1, -1});
    return modes;
}

// Unlike numbered(), the value goes into option2; MicroPDF417 gets the automatic entry plus 1 to 4
// columns.
QList<MatrixMode> columns(int last)
{
    QList<MatrixMode> modes = automatic();
    for (int n = 1; n <= last; ++n)
        modes.append({QCoreApplication::translate("BarcodeSymbologies", "%1열").arg(n), -1, n, -1});
    return modes;
}

QList<MatrixMode> codeOneVersions()
{
    QList<MatrixMode> modes = automatic();
    // The version letter comes from n: 1 gives 'A' and 8 gives 'H', while option2 keeps the number
    // n.
    for (int n = 1; n <= 8; ++n)
        modes.append(
            {QCoreApplication::translate("BarcodeSymbologies", "버전 %1").arg(QChar(u'A' + n - 1)),
                -1, n, -1});
    return modes;
}

QList<MatrixSymbology> buildMatrix()
{
    // A MatrixSymbology is its shown name, its zint id and its modes, in that order.
    const auto s = [](const char *name, int id, QList<MatrixMode> modes) {
        return MatrixSymbology {symbologyShownName(name), id, std::move(modes)};
    };
    // Stored in documents by index: append only.
    return {
        s("QR Code", BARCODE_QRCODE,
            {mode("L (7%)", 1), mode("M (15%)", 2), mode("Q (25%)", 3), mode("H (30%)", 4)}),
        s("Data Matrix", BARCODE_DATAMATRIX, dataMatrixSizes()),
        s("PDF417", BARCODE_PDF417, pdf417Levels()),
        s("MicroPDF417", BARCODE_MICROPDF417, columns(4)),
        s("Aztec", BARCODE_AZTEC,
            {mode(QT_TRANSLATE_NOOP("BarcodeSymbologies", "자동"), -1), mode("10% + 3", 1),
                mode("23% + 3", 2), mode("36% + 3", 3), mode("50% + 3", 4)}),
        s("MaxiCode", BARCODE_MAXICODE,
            {mode(QT_TRANSLATE_NOOP("BarcodeSymbologies", "모드 4"), 4),
                mode(QT_TRANSLATE_NOOP("BarcodeSymbologies", "모드 5"), 5),
                mode(QT_TRANSLATE_NOOP("BarcodeSymbologies", "모드 6"), 6)}),
        s("Micro QR", BARCODE_MICROQR, {mode("L", 1), mode("M", 2), mode("Q", 3)}),
        s("Han Xin", BARCODE_HANXIN, numbered(QStringLiteral("L%1"), 1, 4, false)),
        s("DotCode", BARCODE_DOTCODE, automatic()),
        s("Grid Matrix", BARCODE_GRIDMATRIX,
            numbered(
                QCoreApplication::translate("BarcodeSymbologies", "오류 정정 %1"), 1, 5, true)),
        s("rMQR", BARCODE_RMQR, {mode("M", 2), mode("H", 4)}),
        s("Code One", BARCODE_CODEONE, codeOneVersions()),
        s("Ultracode", BARCODE_ULTRA, numbered(QStringLiteral("EC%1"), 1, 6, true)),
        s("Codablock-F", BARCODE_CODABLOCKF, automatic()),
        s("Code 16K", BARCODE_CODE16K, automatic()),
        s("Code 49", BARCODE_CODE49, automatic()),
        s("Aztec Runes", BARCODE_AZRUNE, automatic()),
        s("GS1 DataBar Stacked", BARCODE_DBAR_STK, automatic()),
        s("GS1 DataBar Stacked Omnidirectional", BARCODE_DBAR_OMNSTK, automatic()),
        s("GS1 DataBar Expanded Stacked", BARCODE_DBAR_EXPSTK, automatic()),
    };
}

} // namespace

const QList<LinearSymbology> &linearSymbologies()
{
    // A function-local static, built on the first call; the list lives until the program ends, so
    // the pointers linearSymbology() returns stay valid.
    static const QList<LinearSymbology> list = buildLinear();
    return list;
}

const QList<MatrixSymbology> &matrixSymbologies()
{
    static const QList<MatrixSymbology> list = buildMatrix();
    return list;
}

const LinearSymbology *linearSymbology(int index)
{
    const QList<LinearSymbology> &list = linearSymbologies();
    // A negative index, or one past the end (for example a stored number this table does not
    // have), gives nullptr, which callers must check.
    return (index >= 0 && index < list.size()) ? &list[index] : nullptr;
}

const MatrixSymbology *matrixSymbology(int index)
{
    const QList<MatrixSymbology> &list = matrixSymbologies();
    return (index >= 0 && index < list.size()) ? &list[index] : nullptr;
}

} // namespace quill
