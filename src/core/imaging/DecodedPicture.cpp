// Decoding of picture payloads through Qt's image readers, the animated cursor walker and the
// metafile converters.
#include "DecodedPicture.h"

#include "AniCursor.h"
#include "JpegScans.h"
#include "MetafileToSvg.h"
#include "PixelEffects.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QImageWriter>
#include <QMutex>
#include <QPainter>
#include <QtEndian>

#include <cstdlib>

namespace quill {

namespace {

Error undecodable(const QString &kind, const QString &why)
{
    return Error {QStringLiteral("The %1 picture cannot be decoded: %2").arg(kind, why)};
}

// Reads bytes with exactly the named Qt format, because choosing the format from the content is
// turned off. When scaled is valid, it asks for that size. A failed read or a null image gives
// undecodable() with the reader's error text.
Result<QImage> readImage(
    const QByteArray &bytes, const char *format, const QString &kind, QSize scaled = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return undecodable(kind, reader.errorString());
    return image;
}

// Qt's icon reader is given the frame as an icon; a cursor differs only in its type field.
QByteArray asIconFile(QByteArray frame)
{
    // frame is a copy. A header starting 0, 0, 2 gets its third byte set to 1, and shorter or
    // otherwise typed data passes through unchanged.
    if (frame.size() >= 4 && frame.at(0) == 0 && frame.at(1) == 0 && frame.at(2) == 2)
        frame[2] = 1;
    return frame;
}

// Qt's reader fills a bitmap whose pixel rows are cut short; the toolkit refuses such a file,
// and so does this check for the uncompressed layouts.
Status checkBitmapPixels(const QByteArray &b)
{
    const auto u16 = [&b](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    const auto u32 = [&b](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    // The header size at offset 14 picks the layout. 12 has 16-bit fields, and 40 or more has
    // signed 32-bit width and height plus a compression field. Any other size is left to the
    // reader.
    const quint32 dib = u32(14);
    qint64 width = 0, height = 0, bits = 0, compression = 0;
    if (dib == 12) {
        width = u16(18), height = u16(20), bits = u16(24);
    } else if (dib >= 40 && b.size() >= 34) {
        width = qint32(u32(18)), height = qint32(u32(22)), bits = u16(28);
        compression = u32(30);
    } else {
        return {};
    }
    if (compression != 0 && compression != 3) // run-length and embedded files: the reader checks
        return {};
    // Rows are padded to whole 32-bit words and taken by absolute size, since a negative height
    // means rows stored top down. For example, 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12
    // bytes. The pixel offset at byte 10 plus all rows must fit in the file.
    const qint64 rowBytes = (std::abs(width) * bits + 31) / 32 * 4;
    if (qint64(u32(10)) + rowBytes * std::abs(height) > b.size())
        return undecodable(QStringLiteral("bitmap"), QStringLiteral("its pixels are cut short"));
    return {};
}

// Refusing an unreadable or empty-sized drawing here means a metafile picture never comes back
// with an empty size.
Result<QSize> svgSize(const QByteArray &svg)
{
    QBuffer buffer;
    buffer.setData(svg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    const QSize size = reader.size();
    if (!reader.canRead() || size.isEmpty())
        return undecodable(QStringLiteral("metafile"), QStringLiteral("no drawing in it"));
    return size;
}

Result<QByteArray> metafileSvg(const QByteArray &bytes, bool enhanced)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const metafile::SvgConversion svg = enhanced
        ? metafile::emfToSvg(data, std::size_t(bytes.size()))
        : metafile::wmfToSvg(data, std::size_t(bytes.size()));
    if (!svg.ok)
        return undecodable(QStringLiteral("metafile"), QString::fromStdString(svg.error));
    return QByteArray::fromStdString(svg.svg);
}

} // namespace

// The payload's class name picks the decoder. Raster kinds end with mImage set and mSize equal to
// its size. A metafile returns early with mSvg and mSize taken from the SVG and no image. The
// extension only chooses between the EMF and WMF converters.
Result<DecodedPicture> decodePictureFile(const QByteArray &bytes, const QString &extension)
{
    // The wrapper checks the kind's signature and header lengths before any decoder runs.
    Result<QByteArray> payload = pictureDataFromFile(bytes, extension);
    if (!payload)
        return payload.error();
    DecodedPicture picture;
    picture.mGraphic = *graphicClassFromName(splitPictureData(payload.value()).value().className);
    const QString ext = extension.toLower().remove(QLatin1Char('.'));
    Result<QImage> image = QImage();
    switch (picture.mGraphic) {
    case GraphicClass::Bitmap: {
        // A failed pre-check returns its error in place of an image, and Qt's reader never runs.
        const Status complete = checkBitmapPixels(bytes);
        image = complete ? readImage(bytes, "bmp", QStringLiteral("bitmap"))
                         : Result<QImage>(complete.error());
        break;
    }
    case GraphicClass::Jpeg: {
        const Status scans = checkJpegScans(bytes);
        image = scans ? readImage(bytes, "jpeg", QStringLiteral("JPEG"))
                      : Result<QImage>(scans.error());
        break;
    }
    case GraphicClass::JvGif:
    case GraphicClass::Gif:
        image = readImage(bytes, "gif", QStringLiteral("GIF"));
        break;
    case GraphicClass::Icon:
        image = readImage(asIconFile(bytes), "ico", QStringLiteral("icon"));
        break;
    case GraphicClass::JvAni: {
        const Result<QByteArray> frame = firstAniFrame(bytes);
        image = frame ? readImage(asIconFile(frame.value()), "ico", QStringLiteral("cursor"))
                      : Result<QImage>(frame.error());
        break;
    }
    case GraphicClass::Metafile: {
        Result<QByteArray> svg = metafileSvg(bytes, ext == u"emf");
        if (!svg)
            return svg.error();
        const Result<QSize> size = svgSize(svg.value());
        if (!size)
            return size.error();
        picture.mSvg = svg.value();
        picture.mSize = size.value();
        return picture;
    }
    }
    if (!image)
        return image.error();
    picture.mImage = image.value();
    picture.mSize = picture.mImage.size();
    return picture;
}

Result<DecodedPicture> decodePicture(const QByteArray &payload)
{
    Result<PictureFile> file = pictureFileFromData(payload);
    if (!file)
        return file.error();
    // An empty file inside the payload is not an error: it gives a default-constructed
    // DecodedPicture.
    if (file.value().bytes.isEmpty()) { // an empty bitmap
        DecodedPicture empty;
        return empty;
    }
    return decodePictureFile(file.value().bytes, file.value().extension);
}

// Entries are keyed by the payload bytes. The lock covers only the lookup and the insert, so
// decoding runs unlocked. Two threads may decode one payload at once, and the later insert
// replaces the earlier. Errors are not cached, so a bad payload is decoded again on each call.
Result<std::shared_ptr<const DecodedPicture>> cachedPicture(const QByteArray &payload)
{
    using Entry = std::shared_ptr<const DecodedPicture>;
    static QMutex mutex;
    static QCache<QByteArray, Entry> cache(64 * 1024); // cost in kilobytes of pixels
    {
        QMutexLocker lock(&mutex);
        if (const Entry *hit = cache.object(payload))
            return *hit;
    }
    Result<DecodedPicture> decoded = decodePicture(payload);
    if (!decoded)
        return decoded.error();
    auto entry = std::make_shared<const DecodedPicture>(std::move(decoded).value());
    // The cost is kilobytes of pixels plus kilobytes of payload, plus 1 so that nothing is free. A
    // 100 x 100 32-bit image (40000 bytes) from a 5000-byte payload costs 39 + 4 + 1 = 44, against
    // 64 * 1024 in all. A metafile has no image and costs its payload alone.
    const qsizetype cost = entry->image().sizeInBytes() / 1024 + payload.size() / 1024 + 1;
    QMutexLocker lock(&mutex);
    cache.insert(payload, new Entry(entry), cost);
    // The local shared_ptr keeps the picture valid even if QCache dropped an entry whose cost
    // exceeded the whole cache.
    return entry;
}

} // namespace quill
