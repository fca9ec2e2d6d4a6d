// Code pages of dBase tables: from the .cpg file, the language driver byte, or the bytes.
#include "DbaseCodePage.h"

#include "FileSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <cerrno>

#include <iconv.h>

namespace quill {
namespace {

// U+FFFD is what a byte that is not a character becomes in decoded text, and what the UTF-8 branch
// of decode counts to find the sequences Qt replaced.
constexpr char16_t Replacement = 0xFFFD;

// Code pages iconv is asked for by the names dbaseCodePageOf* give; CP949 and UTF-8 are
// handled without it.
bool knownCodePageNumber(int n)
{
    // A number outside this list makes dbaseCodePageOfCpg return empty, so a .cpg reading "1234"
    // names no code page even though it matches the numbered pattern.
    static const QList<int> numbers {437, 737, 775, 850, 852, 855, 857, 860, 861, 862, 863, 864, 865, 866,
                                     869, 874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255,
                                     1256, 1257, 1258};
    return numbers.contains(n);
}

} // namespace

QString dbaseCodePageOfLdid(quint8 ldid)
{
    // The language driver ids of dBase and FoxPro, with the code page each stands for.
    static const QHash<quint8, const char *> pages {
        {0x01, "CP437"},  {0x02, "CP850"},  {0x03, "CP1252"}, {0x04, "MACINTOSH"}, {0x08, "CP865"},
        {0x09, "CP437"},  {0x0A, "CP850"},  {0x0B, "CP437"},  {0x0D, "CP437"},  {0x0E, "CP850"},
        {0x0F, "CP437"},  {0x10, "CP850"},  {0x11, "CP437"},  {0x12, "CP850"},  {0x13, "CP932"},
        {0x14, "CP850"},  {0x15, "CP437"},  {0x16, "CP850"},  {0x17, "CP865"},  {0x18, "CP437"},
        {0x19, "CP437"},  {0x1A, "CP850"},  {0x1B, "CP437"},  {0x1C, "CP863"},  {0x1D, "CP850"},
        {0x1F, "CP852"},  {0x22, "CP852"},  {0x23, "CP852"},  {0x24, "CP860"},  {0x25, "CP850"},
        {0x26, "CP866"},  {0x37, "CP850"},  {0x40, "CP852"},  {0x4D, "CP936"},  {0x4E, "CP949"},
        {0x4F, "CP950"},  {0x50, "CP874"},  {0x57, "CP1252"}, {0x58, "CP1252"}, {0x59, "CP1252"},
        {0x64, "CP852"},  {0x65, "CP866"},  {0x66, "CP865"},  {0x67, "CP861"},  {0x6A, "CP737"},
        {0x6B, "CP857"},  {0x78, "CP950"},  {0x79, "CP949"},  {0x7A, "CP936"},  {0x7B, "CP932"},
        {0x7C, "CP874"},  {0x7D, "CP1255"}, {0x7E, "CP1256"}, {0x96, "MAC-CYRILLIC"},
        {0xC8, "CP1250"}, {0xC9, "CP1251"}, {0xCA, "CP1254"}, {0xCB, "CP1253"},
    };
    // An id missing from the table, 0 among them, gives nullptr here and so an empty name.
    const char *page = pages.value(ldid, nullptr);
    return page ? QString::fromLatin1(page) : QString();
}

QString dbaseCodePageOfCpg(const QByteArray &cpgText)
{
    QByteArray t = cpgText;
    // A UTF-8 byte order mark is dropped before the text is compared.
    if (t.startsWith("\xEF\xBB\xBF"))
        t.remove(0, 3);
    // Trimming comes before the cut, so leading blank lines do not leave an empty first line; only
    // the first remaining line names the page.
    t = t.trimmed().toUpper();
    if (t.contains('\n'))
        t = t.left(t.indexOf('\n')).trimmed();
    if (t == "UTF-8" || t == "UTF8" || t == "65001" || t == "CP65001")
        return QStringLiteral("UTF-8");
    if (t == "EUC-KR" || t == "EUCKR" || t == "UHC" || t == "KS_C_5601-1987" || t == "KSC5601")
        return QStringLiteral("CP949");
    if (t == "GBK" || t == "GB2312")
        return QStringLiteral("CP936");
    if (t == "BIG5")
        return QStringLiteral("CP950");
    if (t == "SHIFT_JIS" || t == "SJIS" || t == "SHIFT-JIS")
        return QStringLiteral("CP932");
    // These two are passed on by their own names, already upper-cased, for iconv to open.
    if (t == "KOI8-R" || t == "KOI8-U")
        return QString::fromLatin1(t);
    if (t == "LATIN1")
        return QStringLiteral("ISO-8859-1");
    // ISO 8859 parts, as "88591", "8859-1", "ISO-8859-1", "ISO88591" or "ISO_8859-15".
    static const QRegularExpression iso(QStringLiteral("^(?:ISO[-_ ]?)?8859[-_ ]?(\\d{1,2})$"));
    const QRegularExpressionMatch isoMatch = iso.match(QString::fromLatin1(t));
    if (isoMatch.hasMatch()) {
        const int part = isoMatch.captured(1).toInt();
        // Parts 1 to 16 except 12 are named: "ISO_8859-15" gives "ISO-8859-15", while "8859-12" or
        // "8859-20" gives empty at once, without trying the numbered form below.
        if (part >= 1 && part <= 16 && part != 12)
            return QStringLiteral("ISO-8859-%1").arg(part);
        return {};
    }
    // "1252", "ANSI 1251", "OEM 866", "CP437", "WINDOWS-1250", "IBM850", "MS949"
    static const QRegularExpression numbered(QStringLiteral("^(?:ANSI|OEM|CP|WINDOWS|IBM|MS)?[-_ ]?(\\d{3,5})$"));
    // "ANSI 1251" captures 1251, which is known, so the result is "CP1251"; "WINDOWS-1250" gives
    // "CP1250" the same way.
    const QRegularExpressionMatch m = numbered.match(QString::fromLatin1(t));
    if (m.hasMatch()) {
        const int n = m.captured(1).toInt();
        if (knownCodePageNumber(n))
            return QStringLiteral("CP%1").arg(n);
    }
    return {};
}

QString dbaseCpgPath(const QString &dbfPath)
{
    const QFileInfo info(dbfPath);
    const QDir dir = info.absoluteDir();
    // The extension is tried in three spellings; the first that names an existing file is
    // returned.
    for (const char *ext : {"cpg", "CPG", "Cpg"}) {
        const QString candidate = dir.filePath(info.completeBaseName() + u'.' + QLatin1String(ext));
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

bool isValidUtf8(const char *bytes, qsizetype size)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes);
    qsizetype i = 0;
    while (i < size) {
        const uchar b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        quint32 min = 0, c = 0;
        // Lead bytes C0, C1 and F5 to FF, and any stray continuation byte, fall to the else and
        // fail; the others set how many continuation bytes follow, the smallest code point that
        // length may carry, and the lead's payload bits.
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1; min = 0x80; c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2; min = 0x800; c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3; min = 0x10000; c = b & 0x07;
        } else {
            return false;
        }
        // A sequence whose continuation bytes would run past the end is invalid.
        if (i + more >= size)
            return false;
        for (int k = 1; k <= more; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            c = c << 6 | (p[i + k] & 0x3F);
        }
        // Rejects overlong forms, values past U+10FFFF and surrogates: E0 80 80 builds c = 0,
        // below min 0x800, so it fails, while C2 A9 builds 0xA9, at least 0x80, and passes.
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

// Holds how decode and encode work, chosen once by the constructor; Kind::None remains when iconv
// cannot open both directions, and any open iconv descriptor is closed when the codec is
// destroyed.
struct DbaseTextCodec::Impl {
    enum class Kind { Utf8, Cp949, SingleByte, Iconv, None } kind = Kind::None;
    char16_t single[256] = {};
    bool singleValid[256] = {};
    iconv_t toUtf8 = iconv_t(-1);
    iconv_t fromUtf8 = iconv_t(-1);

    ~Impl()
    {
        if (toUtf8 != iconv_t(-1))
            iconv_close(toUtf8);
        if (fromUtf8 != iconv_t(-1))
            iconv_close(fromUtf8);
    }

    // Converts in through cd; each byte iconv refuses is replaced (U+FFFD, or nothing when
    // encoding) and counted, and conversion goes on at the next byte.
    QByteArray convert(iconv_t cd, const char *bytes, qsizetype size, int *bad) const
    {
        QByteArray out;
        out.reserve(size * 2 + 8);
        char buffer[1024];
        char *in = const_cast<char *>(bytes);
        size_t left = size_t(size);
        // Resets cd's shift state so that state left by an earlier call does not carry into this
        // one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        while (left > 0) {
            char *o = buffer;
            size_t room = sizeof buffer;
            const size_t r = iconv(cd, &in, &left, &o, &room);
            out.append(buffer, o - buffer);
            if (r != size_t(-1))
                continue;
            // E2BIG only means the buffer is full; what fit was appended above and the loop
            // resumes where iconv stopped.
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (cut short): one byte is given up, never the one after it.
            ++*bad;
            out.append("\xEF\xBF\xBD");
            // Steps past exactly the refused byte, and the reset below lets the next byte start
            // from the initial state.
            ++in;
            --left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        char *o = buffer;
        size_t room = sizeof buffer;
        iconv(cd, nullptr, nullptr, &o, &room); // the shift back to the initial state, if any
        out.append(buffer, o - buffer);
        return out;
    }
};

DbaseTextCodec::DbaseTextCodec(const QString &codePage) : mCodePage(codePage), d(new Impl)
{
    if (codePage == u"UTF-8") {
        d->kind = Impl::Kind::Utf8;
        return;
    }
    if (codePage == u"CP949") {
        d->kind = Impl::Kind::Cp949;
        return;
    }
    const QByteArray name = codePage.toLatin1();
    // Both directions must open; if either fails, kind stays None and isValid reports false.
    d->toUtf8 = iconv_open("UTF-8", name.constData());
    d->fromUtf8 = iconv_open(name.constData(), "UTF-8");
    if (d->toUtf8 == iconv_t(-1) || d->fromUtf8 == iconv_t(-1))
        return;
    // A code page where every byte is a character, or not one, alone is read through a table.
    bool singleByte = true;
    // Each byte is converted alone: EINVAL means it only starts a longer sequence, so the page is
    // multibyte; a byte refused with another error stays unmarked and later decodes as U+FFFD; one
    // resulting character is stored, e.g. 0x41 in CP1252 as 'A'. The loop stops at the first byte
    // that rules the table out.
    for (int b = 0; b < 256 && singleByte; ++b) {
        char in = char(b);
        char *ip = &in;
        size_t left = 1;
        char out[8];
        char *op = out;
        size_t room = sizeof out;
        iconv(d->toUtf8, nullptr, nullptr, nullptr, nullptr);
        const size_t r = iconv(d->toUtf8, &ip, &left, &op, &room);
        if (r == size_t(-1) && errno == EINVAL) {
            singleByte = false;
        } else if (r != size_t(-1)) {
            const QString c = QString::fromUtf8(out, op - out);
            if (c.size() == 1) {
                d->single[b] = c.at(0).unicode();
                d->singleValid[b] = true;
            } else if (!c.isEmpty()) {
                singleByte = false; // combining sequences: left to iconv
            }
        }
    }
    d->kind = singleByte ? Impl::Kind::SingleByte : Impl::Kind::Iconv;
}

DbaseTextCodec::~DbaseTextCodec() = default;

bool DbaseTextCodec::isValid() const
{
    return d->kind != Impl::Kind::None;
}

QString DbaseTextCodec::decode(const char *bytes, qsizetype size, int *invalid) const
{
    int bad = 0;
    QString text;
    switch (d->kind) {
    case Impl::Kind::Utf8: {
        text = QString::fromUtf8(bytes, size);
        // Qt replaces bad sequences itself, so the count is worked out only when the strict check
        // fails.
        if (!isValidUtf8(bytes, size)) {
            // Each sequence Qt replaced counts once; replacement characters written as such
            // in the bytes are not faults.
            const int written = int(QByteArrayView(bytes, size).count("\xEF\xBF\xBD"));
            // For "a" followed by 0xFF, Qt yields one U+FFFD and none was in the bytes, so bad is
            // 1; the qMax keeps any failed check counted as at least one fault.
            bad = qMax(1, int(text.count(QChar(Replacement))) - written);
        }
        break;
    }
    case Impl::Kind::Cp949:
        text = decodeCp949(bytes, size, &bad);
        break;
    case Impl::Kind::SingleByte: {
        // One UTF-16 unit per byte, so the text has exactly size characters and each bad byte is
        // replaced in place.
        text.resize(size);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype i = 0; i < size; ++i) {
            const uchar b = uchar(bytes[i]);
            if (d->singleValid[b]) {
                out[i] = d->single[b];
            } else {
                out[i] = Replacement;
                ++bad;
            }
        }
        break;
    }
    case Impl::Kind::Iconv:
        text = QString::fromUtf8(d->convert(d->toUtf8, bytes, size, &bad));
        break;
    case Impl::Kind::None:
        // With no usable converter the bytes are read as Latin-1 and nothing is counted as
        // invalid.
        text = QString::fromLatin1(bytes, size);
        bad = 0;
        break;
    }
    if (invalid)
        *invalid = bad;
    return text;
}

QByteArray DbaseTextCodec::encode(const QString &text, bool *ok) const
{
    QByteArray bytes;
    int bad = 0;
    switch (d->kind) {
    case Impl::Kind::Utf8:
        bytes = text.toUtf8();
        break;
    case Impl::Kind::Cp949:
        bytes = encodeCp949(text);
        break;
    case Impl::Kind::SingleByte:
    // Both kinds encode through iconv from UTF-8; the byte table serves only decoding.
    case Impl::Kind::Iconv: {
        const QByteArray utf8 = text.toUtf8();
        bytes = d->convert(d->fromUtf8, utf8.constData(), utf8.size(), &bad);
        break;
    }
    case Impl::Kind::None:
        // With no converter no bytes are produced and ok always comes back false.
        bad = 1;
        break;
    }
    // Only what reads back as the same text is the text's bytes ('?' stand-ins are not).
    *ok = bad == 0 && decode(bytes) == text;
    return bytes;
}

} // namespace quill
