// The layout of a dBase table from its header, and values in its fields' own formats.
#include "DbaseLayout.h"

#include "DbaseCodePage.h"
#include "FileSupport.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace quill {
namespace {

// Builds an Error that carries both the English message and its Korean translation in e.korean, so
// a refusal can be shown in either language.
Error problem(const QString &plain, const QString &korean)
{
    Error e(plain);
    e.korean = korean;
    return e;
}

// Reads two bytes as a little-endian unsigned 16-bit value, for example bytes 0x21 0x01 give
// 0x0121 = 289; the caller must make sure that at + 1 lies inside b.
int le16(const QByteArray &b, int at)
{
    return quint8(b[at]) | quint8(b[at + 1]) << 8;
}

// Visual FoxPro keeps binary memo pointers and numbers in fields of its own types.
bool isVisualFoxPro(quint8 version)
{
    return version == 0x30 || version == 0x31 || version == 0x32;
}

// Adds one to a string of decimal digits ("0999" -> "1000"), growing it when all were nines.
QByteArray incremented(QByteArray digits)
{
    // Carries from the right: "0999" turns its three nines into zeros and its 0 into 1, giving
    // "1000"; "99" becomes "00" and then gets a leading 1, giving "100".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            digits[i] = char(digits[i] + 1);
            return digits;
        }
        digits[i] = '0';
    }
    return '1' + digits;
}

// A plain decimal number given as text, rounded half up to decimals, exactly.
QByteArray decimalText(const QString &text, int decimals)
{
    static const QRegularExpression number(QStringLiteral("^([-+]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return {};
    const bool negative = m.captured(1) == u"-";
    QByteArray whole = m.captured(2).toLatin1(), fraction = m.captured(3).toLatin1();
    bool roundUp = false;
    // Only the first dropped digit decides the rounding, and it is applied to the magnitude. With
    // decimals 2, "2.345" keeps "34", rounds "234" up to "235" and gives "2.35"; "-2.345" gives
    // "-2.35".
    if (fraction.size() > decimals) {
        roundUp = fraction.at(decimals) >= '5';
        fraction.truncate(decimals);
    }
    // Padding makes digits end in exactly decimals fraction digits, which the left/right split
    // below relies on.
    fraction = fraction.leftJustified(decimals, '0');
    QByteArray digits = whole + fraction;
    if (roundUp)
        digits = incremented(digits);
    // With decimals 1, "0.96" keeps "9", rounds "09" up to "10" and splits it into whole "1" and
    // fraction "0", giving "1.0"; with decimals 0, right(0) is empty and every digit is whole.
    whole = digits.left(digits.size() - decimals);
    fraction = digits.right(decimals);
    while (whole.size() > 1 && whole.startsWith('0'))
        whole.remove(0, 1);
    // An input with no whole part, such as ".5", leaves whole empty at this point.
    if (whole.isEmpty())
        whole = "0";
    // Keeps a value that rounds to zero unsigned, so "-0.001" with 2 decimals gives "0.00" rather
    // than "-0.00".
    const bool zero = whole == "0" && fraction.count('0') == fraction.size();
    QByteArray out = (negative && !zero ? "-" : "") + whole;
    if (decimals > 0)
        out += '.' + fraction;
    return out;
}

} // namespace

// dbaseFieldBytes refuses any field whose type is not one of these five.
bool dbaseWritesType(char type)
{
    return type == 'C' || type == 'N' || type == 'F' || type == 'L' || type == 'D';
}

namespace {

// The first header byte must be one of these sixteen values, or readDbaseLayout refuses the table
// before reading anything else.
bool knownVersion(quint8 v)
{
    switch (v) {
    case 0x03: case 0x04: case 0x05: case 0x30: case 0x31: case 0x32: case 0x43: case 0x63:
    case 0x7B: case 0x83: case 0x8B: case 0x8C: case 0xCB: case 0xE5: case 0xF5: case 0xFB:
        return true;
    default:
        return false;
    }
}

} // namespace

Result<DbaseLayout> readDbaseLayout(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error(QStringLiteral("the table cannot be opened"));
    const QByteArray head = file.read(32);
    if (head.size() < 32)
        return Error(QStringLiteral("the table's header is too short"));
    DbaseLayout layout;
    layout.version = quint8(head[0]);
    if (!knownVersion(layout.version))
        return Error(QStringLiteral("its version byte 0x%1 is not that of a dBase table this program reads")
                         .arg(QString::number(layout.version, 16).toUpper().rightJustified(2, u'0')));
    layout.ldid = quint8(head[29]);
    // The record count is a 32-bit little-endian value in bytes 4 to 7, built from two 16-bit
    // halves; the header length is in bytes 8 to 9 and the record length in bytes 10 to 11.
    layout.recordCount = quint32(le16(head, 4)) | quint32(le16(head, 6)) << 16;
    layout.headerLength = le16(head, 8);
    layout.recordLength = le16(head, 10);
    // A header needs at least its 32 fixed bytes plus one terminator byte, and this check also
    // keeps the next read's length positive.
    if (layout.headerLength < 33 || layout.recordLength < 1)
        return Error(QStringLiteral("the table's header is damaged"));
    const QByteArray header = head + file.read(layout.headerLength - 32);
    if (header.size() < layout.headerLength)
        return Error(QStringLiteral("the table's header is too short"));
    // dBase 7 describes a field in 48 bytes (a 32-byte name), after a 32-byte language
    // driver name and 4 reserved bytes; the others in 32 bytes (an 11-byte name).
    const bool dbase7 = layout.isDbase7();
    const int size = dbase7 ? 48 : 32;
    const int nameLength = dbase7 ? 32 : 11;
    const int typeAt = dbase7 ? 32 : 11;
    const int widthAt = dbase7 ? 33 : 16;
    int offset = 1; // byte 0 of a record is its deletion flag
    int nullBits = 0;
    QList<DbaseFieldLayout> all;
    // Descriptors are read until the 0x0D terminator or until a whole descriptor no longer fits;
    // dBase 7 descriptors start at 68, which is 32 + 32 + 4.
    for (int at = dbase7 ? 68 : 32; at + size <= layout.headerLength && header.at(at) != '\x0D'; at += size) {
        DbaseFieldLayout f;
        f.name = header.mid(at, nameLength);
        f.name.truncate(f.name.indexOf('\0') >= 0 ? f.name.indexOf('\0') : f.name.size());
        f.type = header.at(at + typeAt);
        f.width = quint8(header[at + widthAt]);
        f.decimals = quint8(header[at + widthAt + 1]);
        // Flags are read only outside dBase 7, so dBase 7 fields keep flags 0 and never get null
        // or length bits.
        if (!dbase7)
            f.flags = quint8(header[at + 18]);
        if (f.type == 'C' && !dbase7) { // wide character fields keep their high byte in the decimals
            // For example, a width byte of 16 with a decimals byte of 1 gives a width of 16 + 256
            // = 272.
            f.width += f.decimals * 256;
            f.decimals = 0;
        }
        // Offsets are summed in descriptor order, including the hidden _NullFlags field, so that
        // field still takes up its bytes in the record even though it is not listed.
        f.offset = offset;
        offset += f.width;
        if (layout.isVisualFoxPro() && (f.flags & 0x01) && f.type == '0') {
            layout.nullFlags = f; // the system field holding the null and length bits
            continue;
        }
        if (layout.isVisualFoxPro()) {
            // Bits are handed out in field order: a V or Q field's length bit, then its null bit.
            if (f.type == 'V' || f.type == 'Q')
                f.varLengthBit = nullBits++;
            if (f.flags & 0x02)
                f.nullBit = nullBits++;
        }
        all.append(f);
    }
    if (all.isEmpty() && layout.nullFlags.width == 0)
        return Error(QStringLiteral("the table has no fields"));
    // The widths plus the deletion byte must equal the record length: fields of width 10 and 5
    // need a record length of 16.
    if (offset != layout.recordLength)
        return Error(QStringLiteral("the table's field sizes do not add up to its record size"));
    // For example, nine claimed bits against a one-byte _NullFlags field (8 bits) clears every
    // field's bits.
    if (nullBits > layout.nullFlags.width * 8) {
        // Without the flags a null would read as a value: no field may claim a bit.
        for (DbaseFieldLayout &f : all)
            f.nullBit = f.varLengthBit = -1;
    }
    layout.fields = all;
    const qint64 room = file.size() - layout.headerLength;
    // Counts only whole records after the header, clamped to 0 when the file is shorter than its
    // header and capped at recordCount; trailing bytes such as an end-of-file mark are not
    // counted.
    const qint64 present = qBound<qint64>(0, room / layout.recordLength, layout.recordCount);
    if (present < layout.recordCount)
        return Error(QStringLiteral("the table is shorter than its header says: it holds %1 of its %2 records")
                         .arg(present).arg(layout.recordCount));
    return layout;
}

QByteArray dbaseNumberText(const QVariant &value, int decimals)
{
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Short: case QMetaType::Long: {
        // Integers need no rounding; 42 with 2 decimals gives "42.00".
        QByteArray text = QByteArray::number(value.toLongLong());
        if (decimals > 0)
            text += '.' + QByteArray(decimals, '0');
        return text;
    }
    case QMetaType::UInt: case QMetaType::ULongLong: case QMetaType::UShort: case QMetaType::ULong: {
        QByteArray text = QByteArray::number(value.toULongLong());
        if (decimals > 0)
            text += '.' + QByteArray(decimals, '0');
        return text;
    }
    case QMetaType::Double: case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return {};
        // Through the shortest text that reads back as the same double, so 0.125 rounds as
        // the decimal the user typed, not as its binary neighbour.
        return decimalText(QString::number(d, 'f', QLocale::FloatingPointShortest), decimals);
    }
    case QMetaType::QString: case QMetaType::QByteArray:
        return decimalText(value.toString(), decimals);
    default:
        return {};
    }
}

Result<QByteArray> dbaseBlank(const DbaseFieldLayout &field, quint8 version)
{
    switch (field.type) {
    // C, N, F and D fields blank as spaces; L fields take '?', the unknown truth value. A memo
    // pointer of width 10 becomes ten spaces, and one of width 4 becomes four zero bytes.
    case 'C': case 'N': case 'F': case 'D': return QByteArray(field.width, ' ');
    case 'L': return QByteArray(field.width, '?');
    case 'M': case 'G': case 'P': case 'B':
        if (isVisualFoxPro(version) && field.type == 'B')
            break; // a binary double there, with no blank
        // No memo: blanks, or a zero block number where the pointer is binary.
        return QByteArray(field.width, field.width == 4 ? '\0' : ' ');
    default:
        break;
    }
    return problem(QStringLiteral("a dBase field of type %1 cannot be left empty by this program")
                       .arg(QChar::fromLatin1(field.type)),
                   QCoreApplication::translate("DataLists", "dBase %1 형식 필드는 이 프로그램이 비워 둘 수 없습니다")
                       .arg(QChar::fromLatin1(field.type)));
}

Result<QByteArray> dbaseFieldBytes(const DbaseFieldLayout &field, const QVariant &value,
                                   const DbaseTextCodec &codec)
{
    const QString type = QChar::fromLatin1(field.type);
    if (!dbaseWritesType(field.type))
        return problem(QStringLiteral("a dBase field of type %1 cannot be written by this program").arg(type),
                       QCoreApplication::translate("DataLists", "dBase %1 형식 필드는 이 프로그램이 쓸 수 없습니다").arg(type));
    if (value.isNull() || (field.type != 'C' && value.toString().trimmed().isEmpty()))
        return dbaseBlank(field, 0);
    QByteArray bytes;
    switch (field.type) {
    case 'N': case 'F': {
        bytes = dbaseNumberText(value, field.decimals);
        if (bytes.isEmpty())
            return problem(QStringLiteral("\"%1\" is not a number").arg(value.toString()),
                           QCoreApplication::translate("DataLists", "\"%1\"은(는) 숫자가 아닙니다").arg(value.toString()));
        // The width is checked after formatting: 12345.6 with 2 decimals gives "12345.60", eight
        // bytes, which is refused in width 7; "3.50" in width 6 becomes "  3.50".
        if (bytes.size() > field.width)
            return problem(QStringLiteral("%1 does not fit its width of %2 (%3 decimals)")
                               .arg(QString::fromLatin1(bytes)).arg(field.width).arg(field.decimals),
                           QCoreApplication::translate("DataLists", "%1은(는) 필드 너비 %2자(소수 %3자리)에 들어가지 않습니다")
                               .arg(QString::fromLatin1(bytes)).arg(field.width).arg(field.decimals));
        return bytes.rightJustified(field.width, ' ');
    }
    case 'L': {
        bool truth = value.toBool();
        // Values that are not strings go through QVariant::toBool. Strings must be one of the
        // listed words after trimming and upper-casing, so " yes " becomes "YES", which is not
        // listed, and is refused.
        if (value.typeId() == QMetaType::QString) {
            const QString t = value.toString().trimmed().toUpper();
            if (QStringLiteral("T Y TRUE 1").split(u' ').contains(t))
                truth = true;
            else if (QStringLiteral("F N FALSE 0").split(u' ').contains(t))
                truth = false;
            else
                return problem(QStringLiteral("\"%1\" is not true or false").arg(value.toString()),
                               QCoreApplication::translate("DataLists", "\"%1\"은(는) 참/거짓 값이 아닙니다").arg(value.toString()));
        }
        return QByteArray(1, truth ? 'T' : 'F') + QByteArray(field.width - 1, ' ');
    }
    case 'D': {
        QDate d = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
        // The yyyyMMdd form is tried only when the variant's own conversion gave no valid date,
        // and any field whose width is not 8 is refused.
        if (!d.isValid() && value.typeId() == QMetaType::QString)
            d = QDate::fromString(value.toString().trimmed(), QStringLiteral("yyyyMMdd"));
        if (!d.isValid() || d.year() < 1 || d.year() > 9999 || field.width != 8)
            return problem(QStringLiteral("\"%1\" is not a date").arg(value.toString()),
                           QCoreApplication::translate("DataLists", "\"%1\"은(는) 날짜가 아닙니다").arg(value.toString()));
        return d.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    }
    default:
        break;
    }
    // Byte arrays, which the number branch accepts as digits, are refused for character fields
    // instead of being turned into text.
    if (value.typeId() == QMetaType::QByteArray)
        return problem(QStringLiteral("binary values do not go into a character field"),
                       QCoreApplication::translate("DataLists", "이진 값은 문자 필드에 넣을 수 없습니다"));
    const QString text = value.toString();
    bool encoded = false;
    bytes = codec.encode(text, &encoded);
    if (!encoded)
        return problem(QStringLiteral("the text has characters outside the table's code page (%1)").arg(codec.codePage()),
                       QCoreApplication::translate("DataLists", "목록의 코드 페이지(%1)에 없는 글자가 있습니다").arg(codec.codePage()));
    // Length is counted in encoded bytes, not characters, so a text of few characters can still
    // overflow a narrow field in a multi-byte code page; such a text is refused here, not cut.
    if (bytes.size() > field.width)
        return problem(QStringLiteral("the text takes %1 bytes, longer than the field's width of %2")
                           .arg(bytes.size()).arg(field.width),
                       QCoreApplication::translate("DataLists", "글자가 %1바이트로 필드 너비 %2바이트보다 깁니다").arg(bytes.size()).arg(field.width));
    return bytes.leftJustified(field.width, ' ');
}

} // namespace quill
