// The encodings of text lists: names, the per-file choice, and a decoder fed in pieces.
#include "TextFileEncodings.h"

#include "FileSupport.h"
#include "TextDialect.h"
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>

#include <cerrno>
#include <functional>
#include <iconv.h>

namespace quill {

namespace {

// Pairs a lower-case name with the choice it selects; several names may select the same choice.
struct Names {
    const char *name;
    TextEncodingChoice choice;
};

// Searched in order by parseTextEncoding with exact matching. "utf-16le" and "utf-16be" both give
// TextEncodingChoice::Utf16, so the name alone never fixes the byte order.
const Names EncodingNames[] = {
    {"auto", TextEncodingChoice::Auto},          {"utf-8", TextEncodingChoice::Utf8},
    {"utf8", TextEncodingChoice::Utf8},          {"cp949", TextEncodingChoice::Cp949},
    {"euc-kr", TextEncodingChoice::Cp949},       {"uhc", TextEncodingChoice::Cp949},
    {"utf-16", TextEncodingChoice::Utf16},       {"utf16", TextEncodingChoice::Utf16},
    {"utf-16le", TextEncodingChoice::Utf16},     {"utf-16be", TextEncodingChoice::Utf16},
    {"windows-1252", TextEncodingChoice::Windows1252}, {"cp1252", TextEncodingChoice::Windows1252},
    {"johab", TextEncodingChoice::Johab},
};

// The iconv name of an encoding read through iconv.
const char *iconvName(TextEncoding encoding)
{
    // UTF-8 has no case of its own: it leaves the switch and gets the fallback name below.
    switch (encoding) {
    case TextEncoding::Cp949: return "CP949";
    case TextEncoding::Windows1252: return "WINDOWS-1252";
    case TextEncoding::Johab: return "JOHAB";
    case TextEncoding::Utf16LE: return "UTF-16LE";
    case TextEncoding::Utf16BE: return "UTF-16BE";
    case TextEncoding::Utf8: break;
    }
    return "UTF-8";
}

// canonicalFilePath() is empty when the file does not exist. The absolute path is used then, so a
// path can still be keyed.
QString optionsKey(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Guards the hash behind optionsByPath(). setTextListOptions and textListOptions both hold it for
// every access.
QMutex optionsLock;
QHash<QString, TextReadOptions> &optionsByPath()
{
    static QHash<QString, TextReadOptions> options;
    return options;
}

// A decoder through iconv into UTF-8: an undefined byte becomes U+FFFD and the rest is read on.
class IconvDecoder {
public:
    // iconv_open returns iconv_t(-1) when the conversion is not available. The destructor and
    // decode() test for that value.
    explicit IconvDecoder(TextEncoding encoding) : mCd(iconv_open("UTF-8", iconvName(encoding))) {}
    ~IconvDecoder()
    {
        if (mCd != iconv_t(-1))
            iconv_close(mCd);
    }
    IconvDecoder(const IconvDecoder &) = delete;
    IconvDecoder &operator=(const IconvDecoder &) = delete;

    // Decodes; badAt receives the offset into pending + bytes of each undefined byte.
    QString decode(QByteArrayView bytes, const std::function<void(qsizetype)> &badAt = {})
    {
        // New bytes go after those kept from the last call, so a character split between two
        // pieces is decoded whole.
        mPending.append(bytes.data(), bytes.size());
        // Without a conversion, every byte of this piece becomes one U+FFFD and the piece counts
        // as lost.
        if (mCd == iconv_t(-1)) {
            lost = true;
            mPending.clear();
            return QString(bytes.size(), QChar::ReplacementCharacter);
        }
        QByteArray out;
        char buffer[16384];
        char *in = mPending.data();
        size_t inLeft = size_t(mPending.size());
        while (inLeft > 0) {
            char *to = buffer;
            size_t toLeft = sizeof buffer;
            // iconv advances in, lowers inLeft and writes UTF-8 into buffer. What it wrote is
            // appended before errno is looked at, so output from a failed call is not dropped.
            const size_t r = iconv(mCd, &in, &inLeft, &to, &toLeft);
            out.append(buffer, qsizetype(to - buffer));
            if (r != size_t(-1))
                continue;
            // E2BIG only means the buffer filled up, so the loop goes on with a fresh buffer.
            if (errno == E2BIG)
                continue;
            if (errno == EINVAL)
                break; // a character cut off: kept for the next piece
            // EILSEQ: a byte the encoding does not define.
            lost = true;
            // The offset counts from the start of mPending, including bytes kept from the previous
            // call, not from the start of bytes.
            if (badAt)
                badAt(qsizetype(in - mPending.data()));
            out.append("\xEF\xBF\xBD");
            ++in;
            --inLeft;
            // Skips the undefined byte and resets iconv's shift state, so reading goes on from the
            // next byte.
            iconv(mCd, nullptr, nullptr, nullptr, nullptr);
        }
        // Bytes of a cut-off character stay here for the next decode(). The buffer is empty when
        // everything was converted.
        mPending = QByteArray(in, qsizetype(inLeft));
        return QString::fromUtf8(out);
    }
    // Bytes still pending at the end form an incomplete character. They become a single U+FFFD
    // however many there are.
    QString finish()
    {
        if (mPending.isEmpty())
            return {};
        lost = true;
        mPending.clear();
        return QString(QChar::ReplacementCharacter);
    }
    bool lost = false;
    qsizetype pendingSize() const { return mPending.size(); }

private:
    iconv_t mCd;
    QByteArray mPending;
};

} // namespace

// Trims and lower-cases the name, so " UTF-8 " selects Utf8. On an unknown name, *choice is left
// as it was.
bool parseTextEncoding(const QString &name, TextEncodingChoice *choice)
{
    const QString lower = name.trimmed().toLower();
    for (const Names &n : EncodingNames) {
        if (lower == QLatin1String(n.name)) {
            *choice = n.choice;
            return true;
        }
    }
    return false;
}

// The name is not trimmed. A single printable ASCII character other than a quote, letter or digit
// is taken as the separator itself: ":" gives ':' but "x" is refused. A real tab is below 0x20, so
// it needs its own case. "auto" gives 0.
bool parseTextDelimiter(const QString &name, char *delimiter)
{
    const QString lower = name.toLower();
    if (lower == u"tab" || lower == u"\\t") {
        *delimiter = '\t';
    } else if (lower == u"pipe") {
        *delimiter = '|';
    } else if (lower == u"comma") {
        *delimiter = ',';
    } else if (lower == u"semicolon") {
        *delimiter = ';';
    } else if (lower == u"auto") {
        *delimiter = 0;
    } else if (name.size() == 1 && name.at(0).unicode() < 0x80 && name.at(0).unicode() >= 0x20
               && name.at(0) != u'"' && !name.at(0).isLetterOrNumber()) {
        *delimiter = char(name.at(0).unicode());
    } else if (name == u"\t") {
        *delimiter = '\t';
    } else {
        return false;
    }
    return true;
}

// Gives the iconv spelling, e.g. Cp949 gives "CP949".
QString textEncodingName(TextEncoding encoding)
{
    return QString::fromLatin1(iconvName(encoding));
}

// Any other separator is shown in quotes, e.g. ':' gives "':'".
QString textDelimiterName(char delimiter)
{
    switch (delimiter) {
    case ',': return QStringLiteral("comma");
    case ';': return QStringLiteral("semicolon");
    case '\t': return QStringLiteral("tab");
    case '|': return QStringLiteral("pipe");
    default: return QStringLiteral("'%1'").arg(QLatin1Char(delimiter));
    }
}

// An automatic choice removes the entry, so the file's encoding and separator are told from its
// bytes again.
void setTextListOptions(const QString &path, const TextReadOptions &options)
{
    const QMutexLocker lock(&optionsLock);
    if (options.isAuto())
        optionsByPath().remove(optionsKey(path));
    else
        optionsByPath().insert(optionsKey(path), options);
}

// While no choice is stored, this returns without resolving the path on disk. A path with no entry
// gets default-constructed options.
TextReadOptions textListOptions(const QString &path)
{
    const QMutexLocker lock(&optionsLock);
    if (optionsByPath().isEmpty())
        return {};
    return optionsByPath().value(optionsKey(path));
}

// On 0 (no byte order mark), *encoding is not written.
int textBomLength(const QByteArray &start, TextEncoding *encoding)
{
    if (start.startsWith("\xEF\xBB\xBF")) {
        *encoding = TextEncoding::Utf8;
        return 3;
    }
    if (start.startsWith("\xFF\xFE")) {
        *encoding = TextEncoding::Utf16LE;
        return 2;
    }
    if (start.startsWith("\xFE\xFF")) {
        *encoding = TextEncoding::Utf16BE;
        return 2;
    }
    return 0;
}

// Only one route is used, depending on encoding: unicode for UTF-8/16, other for iconv encodings,
// pending for CP949.
struct TextBytesDecoder::Impl {
    TextEncoding encoding;
    QStringDecoder unicode;
    std::unique_ptr<IconvDecoder> other;
    QByteArray pending; // CP949 bytes of a character split between two pieces
    bool lost = false;
};

// With keepBom, an initial BOM stays in the text as U+FEFF; otherwise QStringDecoder drops it.
// CP949 sets up no decoder here.
TextBytesDecoder::TextBytesDecoder(TextEncoding encoding, bool keepBom) : d(std::make_unique<Impl>())
{
    d->encoding = encoding;
    const QStringDecoder::Flags flags = keepBom ? QStringDecoder::Flag::ConvertInitialBom
                                                : QStringDecoder::Flag::Default;
    switch (encoding) {
    case TextEncoding::Utf8: d->unicode = QStringDecoder(QStringDecoder::Utf8, flags); break;
    case TextEncoding::Utf16LE: d->unicode = QStringDecoder(QStringDecoder::Utf16LE, flags); break;
    case TextEncoding::Utf16BE: d->unicode = QStringDecoder(QStringDecoder::Utf16BE, flags); break;
    case TextEncoding::Cp949: break;
    case TextEncoding::Windows1252:
    case TextEncoding::Johab: d->other = std::make_unique<IconvDecoder>(encoding); break;
    }
}

TextBytesDecoder::~TextBytesDecoder() = default;

QString TextBytesDecoder::decode(QByteArrayView bytes)
{
    if (d->other)
        return d->other->decode(bytes);
    if (d->encoding != TextEncoding::Cp949)
        return d->unicode.decode(bytes);
    // Keeps the trailing bytes of a split character. If pending ends in a lone lead byte such as
    // 0xB0, end stops before it, and that byte waits for the next piece.
    d->pending.append(bytes.data(), bytes.size());
    const qsizetype end = cp949Boundary(d->pending);
    QString text = decodeCp949(d->pending.constData(), end);
    d->pending.remove(0, end);
    // CP949 has no U+FFFD of its own: one in the text stands for bytes it does not define.
    if (text.contains(QChar::ReplacementCharacter))
        d->lost = true;
    return text;
}

QString TextBytesDecoder::finish()
{
    if (d->other)
        return d->other->finish();
    // An empty view flushes whatever QStringDecoder still holds.
    if (d->encoding != TextEncoding::Cp949)
        return d->unicode.decode(QByteArrayView());
    if (d->pending.isEmpty())
        return {};
    // Bytes left at the end, such as a lone lead byte, are decoded as they are, and any U+FFFD
    // marks the text as lost.
    const QString text = decodeCp949(d->pending);
    d->pending.clear();
    d->lost = d->lost || text.contains(QChar::ReplacementCharacter);
    return text;
}

bool TextBytesDecoder::lostCharacters() const
{
    if (d->other)
        return d->other->lost;
    if (d->encoding != TextEncoding::Cp949)
        return d->unicode.hasError();
    return d->lost;
}

// Gives the 1-based line of the first byte the encoding does not define, or 0. UTF-16 is never
// checked. Lines are counted on the raw bytes: "\r", "\n" and "\r\n" each end one line, and prevCr
// carries across blocks.
Result<int> firstUndecodableLine(QFile &file, const QString &path, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE)
        return 0;
    // Reads from the start, whatever the caller has already read from the file.
    if (!file.seek(0))
        return fileError(path, QStringLiteral("the file cannot be read"));
    if (encoding == TextEncoding::Utf8) {
        Utf8Lines lines;
        for (QByteArray block; !(block = file.read(1 << 20)).isEmpty();)
            lines.feed(block);
        lines.finish();
        return lines.firstBadLine();
    }
    IconvDecoder decoder(encoding);
    int line = 1;
    bool prevCr = false;
    for (;;) {
        const QByteArray block = file.read(1 << 20);
        if (block.isEmpty())
            break;
        // Offsets count from the bytes the decoder kept from the last block (counted with it).
        const qsizetype kept = decoder.pendingSize();
        qsizetype bad = -1;
        decoder.decode(block, [&bad](qsizetype at) {
            if (bad < 0)
                bad = at;
        });
        const qsizetype upTo = bad >= 0 ? qMax<qsizetype>(0, bad - kept) : block.size();
        for (qsizetype i = 0; i < upTo; ++i) {
            const char c = block.at(i);
            if (c == '\r' || (c == '\n' && !prevCr))
                ++line;
            prevCr = c == '\r';
        }
        if (bad >= 0)
            return line;
    }
    if (file.error() != QFileDevice::NoError)
        return fileError(path, QStringLiteral("the file cannot be read"));
    // Leftover bytes form a cut-off last character, so the last line counted is reported.
    // Otherwise every byte decoded and the result is 0.
    return decoder.finish().isEmpty() ? 0 : line;
}

} // namespace quill
