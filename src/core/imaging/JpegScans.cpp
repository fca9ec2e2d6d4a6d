/*
 * Counts the start-of-scan markers of a JPEG by walking its marker segments after the
 * start-of-image marker, skipping each segment by its length and each scan's coded data up to the
 * next real marker. checkJpegScans() turns a count above MaxJpegScans into an Error, so such a
 * file is refused before the decoder runs.
 */
#include "JpegScans.h"

namespace quill {

namespace {

constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;

bool standalone(unsigned char marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

} // namespace

int jpegScanCount(const QByteArray &bytes, int stopAfter)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    // Without the start-of-image marker the count is 0 and the check passes, which leaves the file
    // to the decoder.
    if (n < 2 || b[0] != 0xFF || b[1] != 0xD8)
        return 0;
    int scans = 0;
    qsizetype i = 2;
    // The default stopAfter of MaxJpegScans + 1 is just enough for checkJpegScans() to see too
    // many scans without walking the rest.
    while (i + 1 < n && scans < stopAfter) {
        if (b[i] != 0xFF) { // not at a marker: damage; the decoder says so
            ++i;
            continue;
        }
        qsizetype m = i + 1;
        while (m < n && b[m] == 0xFF) // fill bytes
            ++m;
        if (m >= n)
            break;
        const unsigned char marker = b[m];
        i = m + 1;
        if (marker == kEndOfImage)
            break;
        if (standalone(marker))
            continue;
        if (i + 1 >= n)
            break;
        // The length counts its own two bytes. For a length of 16, i lands on the byte after the
        // 14 bytes that follow them.
        const qsizetype length = (qsizetype(b[i]) << 8) | b[i + 1];
        i += length;
        if (marker != kStartOfScan)
            continue;
        ++scans;
        // The coded data runs to the next marker that is neither a stuffed 0xFF00 nor a restart.
        while (i + 1 < n) {
            if (b[i] == 0xFF && b[i + 1] != 0x00 && !(b[i + 1] >= 0xD0 && b[i + 1] <= 0xD7)
                && b[i + 1] != 0xFF)
                break;
            ++i;
        }
    }
    return scans;
}

Status checkJpegScans(const QByteArray &bytes)
{
    const int scans = jpegScanCount(bytes);
    if (scans > MaxJpegScans)
        return Error{QStringLiteral("The JPEG picture has more than %1 scans (a progressive "
                                    "picture needs far fewer); it is not decoded")
                         .arg(MaxJpegScans)};
    return {};
}

} // namespace quill
