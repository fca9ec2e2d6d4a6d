// Tests of decoding every picture kind from its payload, damaged pictures, and turned payloads.
#include "PaintProbe.h"

#include "imaging/AniCursor.h"
#include "imaging/DecodedPicture.h"
#include "imaging/PictureData.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTest>
#include <QtEndian>
#include "TestPaths.h"

using namespace quill;
using quill::testing::encodedImage;
using namespace Qt::StringLiterals;

namespace {

// 4 x 3: two red columns, then two blue ones (the GIF fixture has the same picture).
QImage redBlue()
{
    // Format_RGB32 has no alpha, so the picture is opaque: columns 0 and 1 stay red and columns 2
    // and 3 turn blue in all three rows.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 3; ++y) {
        image.setPixelColor(2, y, Qt::blue);
        image.setPixelColor(3, y, Qt::blue);
    }
    return image;
}

// Writes the low 16 bits of v in little-endian order; the quint16 cast drops anything higher, so
// 0x12345 is written as 0x2345.
void put16(QByteArray &b, int v)
{
    char raw[2];
    qToLittleEndian<quint16>(quint16(v), raw);
    b.append(raw, 2);
}

// Takes a qint64 so that values above INT_MAX, such as 0x80000008 or 0xFFFFFFF0, fit in the
// argument; only the low 32 bits are written, little-endian.
void put32(QByteArray &b, qint64 v)
{
    char raw[4];
    qToLittleEndian<quint32>(quint32(v), raw);
    b.append(raw, 4);
}

// Builds a RIFF chunk from the four id bytes, the data size, the data, and one zero pad byte when
// the size is odd. The size field leaves out the pad, so 5 data bytes give a 14-byte chunk that
// records size 5.
QByteArray chunk(const char *id, const QByteArray &data)
{
    QByteArray out(id, 4);
    put32(out, data.size());
    out.append(data);
    if (data.size() % 2)
        out.append('\0');
    return out;
}

// An animated cursor of two frames holding `frame` first (an icon or cursor file).
QByteArray aniFile(const QByteArray &frame, quint32 flags = 1)
{
    // The anih header starts with its own size, 36, which is the nine 32-bit values written here:
    // size, frames, steps, four zeros, rate and flags.
    QByteArray header;
    put32(header, 36);
    put32(header, 2); // frames
    put32(header, 2); // steps
    for (int i = 0; i < 4; ++i)
        put32(header, 0);
    put32(header, 10); // rate
    // flags defaults to 1; the "ani raw frames" row passes 0 and expects an error, so with that
    // value clear these icon-file frames are not accepted.
    put32(header, flags);
    QByteArray frames("fram");
    // Both frames hold the same bytes, so firstAniFrame has to give back exactly `frame`, as
    // aniWalkerChecksEveryChunk checks.
    frames.append(chunk("icon", frame)).append(chunk("icon", frame));
    QByteArray body("ACON");
    // The ACON form type comes first, then the anih chunk before the LIST of frames; the RIFF size
    // counts all three.
    body.append(chunk("anih", header)).append(chunk("LIST", frames));
    return chunk("RIFF", body);
}

// An enhanced metafile: a red rectangle (0, 0)-(100, 50) drawn without a pen.
QByteArray emfFile()
{
    QByteArray records;
    // Each EMF record is its type, its byte size (8 for type and size, plus 4 per value) and the
    // values, so the four-value rectangle record is 24 bytes and the three-value end record is 20.
    const auto record = [&records](int type, const QList<qint64> &values) {
        put32(records, type);
        put32(records, 8 + 4 * values.size());
        for (qint64 v : values)
            put32(records, v);
    };
    record(39, {1, 0, 0x0000FF, 0}); // create a solid red brush as object 1
    record(37, {1}); // select it
    record(37, {0x80000008}); // select the null pen
    record(43, {0, 0, 100, 50}); // rectangle
    record(14, {0, 16, 20}); // end
    QByteArray header;
    // Header record: type 1 and size 88, then the bounds (0, 0)-(99, 49) and the frame (0,
    // 0)-(2646, 1323), where 100 / 96 * 2540 ≈ 2646 and 50 / 96 * 2540 ≈ 1323.
    put32(header, 1);
    put32(header, 88);
    for (qint64 v : {0, 0, 99, 49, 0, 0, 2646, 1323})
        put32(header, v);
    put32(header, 0x464D4520);
    put32(header, 0x10000);
    // The total file size is the 88-byte header plus the 100 bytes of records, 188 bytes in all.
    put32(header, 88 + records.size());
    put32(header, 6); // records with the header
    put16(header, 2);
    put16(header, 0);
    for (qint64 v : {0, 0, 0, 1024, 768, 271, 203})
        put32(header, v);
    return header + records;
}

// A placeable Windows metafile: a red rectangle over its whole 100 x 50 box at 96 per inch.
QByteArray wmfFile()
{
    QByteArray records;
    int maxRecord = 0;
    // A WMF record is its length in 16-bit words (3 for the 32-bit length and the function, plus
    // one per parameter), then the function and the parameters. maxRecord keeps the largest, which
    // is 7 words for the brush record.
    const auto record = [&](int function, const QList<int> &params) {
        const int words = 3 + int(params.size());
        maxRecord = std::max(maxRecord, words);
        put32(records, words);
        put16(records, function);
        for (int p : params)
            put16(records, p);
    };
    record(0x020B, {0, 0}); // window origin
    record(0x020C, {50, 100}); // window extent
    record(0x02FC, {0, 0x00FF, 0, 0}); // solid red brush (colour as two words)
    record(0x012D, {0}); // select it
    record(0x041B, {50, 100, 0, 0}); // rectangle: bottom, right, top, left
    record(0x0000, {}); // end
    QByteArray placeable;
    // The placeable header is a 32-bit key, then the handle, the box left, top, right and bottom
    // (0, 0, 100, 50), 96 units per inch, and a reserved 32-bit zero written as two words.
    put32(placeable, 0x9AC6CDD7);
    for (int v : {0, 0, 0, 100, 50, 96, 0, 0})
        put16(placeable, v);
    // XOR of the ten 16-bit words written so far (the key counts as two). It is stored as the
    // eleventh word, so the placeable header is 22 bytes.
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + 2 * i);
    put16(placeable, checksum);
    QByteArray header;
    // The 9 is the header's length in 16-bit words, 18 bytes. That is why the file size adds 18 to
    // the record bytes before halving.
    for (int v : {1, 9, 0x0300})
        put16(header, v);
    put32(header, (18 + records.size()) / 2);
    put16(header, 1);
    put32(header, maxRecord);
    put16(header, 0);
    return placeable + header + records;
}

QByteArray gifFixture()
{
    // Gives an empty array when the fixture cannot be opened, so the !file.isEmpty() check in
    // decodesEveryKind fails before anything is decoded.
    QFile file(TestPaths::dataDir() + QStringLiteral("/pictures/redblue.gif"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray iconFile()
{
    // Default scaling picks the nearest pixel, so each source column becomes four and the red/blue
    // edge sits at x = 8.
    return encodedImage(redBlue().scaled(16, 12), "ico");
}

QByteArray asCursor(QByteArray icon)
{
    // Byte 2 is the low byte of the icon file's type word; setting it to 2 turns the same bytes
    // into a cursor file for the "cursor in an ani" row.
    icon[2] = 2;
    return icon;
}

bool near(QColor a, QColor b, int tolerance)
{
    // Compares red, green and blue separately and ignores alpha. Tolerance 0 asks for the exact
    // colour; the JPEG rows allow 40 for lossy edges.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void decodesEveryKind_data();
    void decodesEveryKind();
    void damagedPicturesGiveErrors_data();
    void damagedPicturesGiveErrors();
    void everyTruncationAndCorruptionIsSurvived();
    void payloadBytesStayAsStored();
    void metafilesRenderAtTheSizeDrawn();
    void aniWalkerChecksEveryChunk();
    void turnedPayloadsKeepTheirKind();
};

void TestPictures::decodesEveryKind_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("extension");
    // A valid size is the pixel size the decoded picture must report. An invalid QSize marks a
    // metafile row, which is checked by its size in pixels and its centre colour instead.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("bmp") << encodedImage(redBlue(), "bmp") << u"bmp"_s << QSize(4, 3) << 0;
    // The extension is given with a leading dot and in upper case, and the row expects it to be
    // accepted all the same.
    QTest::newRow("jpeg") << encodedImage(redBlue().scaled(32, 24), "jpeg") << u".JPG"_s << QSize(32, 24)
                          << 40;
    QTest::newRow("gif") << gifFixture() << u"gif"_s << QSize(4, 3) << 0;
    QTest::newRow("icon") << iconFile() << u"ico"_s << QSize(16, 12) << 0;
    QTest::newRow("cursor in an ani")
        << aniFile(asCursor(iconFile())) << u"ani"_s << QSize(16, 12) << 0;
    QTest::newRow("emf") << emfFile() << u"emf"_s << QSize() << 0;
    QTest::newRow("wmf") << wmfFile() << u"wmf"_s << QSize() << 0;
}

void TestPictures::decodesEveryKind()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, extension);
    QFETCH(QSize, size);
    QFETCH(int, tolerance);
    QVERIFY(!file.isEmpty());
    // The file bytes are first wrapped as a stored payload and then decoded from it, so both steps
    // are tested for each kind.
    const Result<QByteArray> payload = pictureDataFromFile(file, extension);
    QVERIFY2(payload.ok(), qPrintable(payload.error().message));
    const Result<DecodedPicture> picture = decodePicture(payload.value());
    QVERIFY2(picture.ok(), qPrintable(picture.error().message));
    const QImage image = picture.value().toImage24();
    QCOMPARE(image.format(), QImage::Format_RGB888);
    if (size.isValid()) {
        QCOMPARE(picture.value().size(), size);
        const int w = size.width();
        const int h = size.height();
        QVERIFY(near(image.pixelColor(0, 0), Qt::red, tolerance));
        // With w = 4 and h = 3 the probes are (0, 0) red, (1, 2) red and (3, 1) blue. For the 32 x
        // 24 JPEG they are (0, 0), (8, 23) and (31, 12), all away from the edge at x = 16.
        QVERIFY(near(image.pixelColor(w / 4, h - 1), Qt::red, tolerance));
        QVERIFY(near(image.pixelColor(w - 1, h / 2), Qt::blue, tolerance));
        return;
    }
    // Metafiles: a 100 x 50 red rectangle at 96 pixels per inch.
    QVERIFY(picture.value().isMetafile());
    QVERIFY2(std::abs(picture.value().size().width() - 100) <= 2,
        qPrintable(QString::number(picture.value().size().width())));
    QVERIFY(std::abs(picture.value().size().height() - 50) <= 2);
    QVERIFY(near(image.pixelColor(image.width() / 2, image.height() / 2), Qt::red, 8));
}

void TestPictures::damagedPicturesGiveErrors_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("extension");
    const QByteArray bmp = encodedImage(redBlue().scaled(40, 30), "bmp");
    // Half of a 40 x 30 bitmap keeps the whole header but only part of the pixel rows.
    QTest::newRow("bmp cut in its pixels") << bmp.left(bmp.size() / 2) << u"bmp"_s;
    QTest::newRow("bmp header only") << bmp.left(20) << u"bmp"_s;
    QTest::newRow("jpeg garbage") << QByteArray("\xFF\xD8\xFF\xE0garbage-garbage-garbage")
                                  << u"jpg"_s;
    // 14 bytes end before any image data, since the signature and screen descriptor alone take 13.
    QTest::newRow("gif cut") << gifFixture().left(14) << u"gif"_s;
    QTest::newRow("gif not a gif") << QByteArray("GIF89a but nothing more of it") << u"gif"_s;
    QByteArray icon = iconFile();
    QTest::newRow("icon cut") << icon.left(icon.size() - 10) << u"ico"_s;
    QByteArray badIcon = icon;
    // Offset 6 skips the directory header, and 12 bytes into the first 16-byte entry is its 32-bit
    // image offset, pointed here far past the file.
    qToLittleEndian<quint32>(0x7FFFFFF0, badIcon.data() + 6 + 12); // image offset
    QTest::newRow("icon offset out") << badIcon << u"ico"_s;
    const QByteArray ani = aniFile(iconFile());
    QTest::newRow("ani cut") << ani.left(ani.size() - 20) << u"ani"_s;
    QTest::newRow("ani raw frames") << aniFile(iconFile(), 0) << u"ani"_s;
    // A RIFF chunk holding only the ACON form type, with no anih chunk and no frames.
    QTest::newRow("ani no frames") << chunk("RIFF", QByteArray("ACON")) << u"ani"_s;
    QByteArray emf = emfFile();
    // 20 bytes is exactly the end record (8 + 3 * 4), so the records stop right after the
    // rectangle.
    QTest::newRow("emf without end") << emf.left(emf.size() - 20) << u"emf"_s;
    // Offset 92 is the size field of the first record after the 88-byte header; 4000 bytes runs
    // past the end of the file.
    qToLittleEndian<quint32>(4000, emf.data() + 88 + 4);
    QTest::newRow("emf record past end") << emf << u"emf"_s;
    QByteArray wmf = wmfFile();
    // 6 bytes is exactly the end record (3 words), so no end record remains.
    QTest::newRow("wmf without end") << wmf.left(wmf.size() - 6) << u"wmf"_s;
    // Offset 40 = 22 placeable bytes + 18 header bytes, which is the word count of the first
    // record; 60000 words runs past the file.
    qToLittleEndian<quint32>(60000, wmf.data() + 40);
    QTest::newRow("wmf record past end") << wmf << u"wmf"_s;
    // mid(22) drops exactly the placeable header, leaving a bare metafile that this row expects to
    // be refused.
    QTest::newRow("wmf not placeable") << wmfFile().mid(22) << u"wmf"_s;
}

void TestPictures::damagedPicturesGiveErrors()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, extension);
    const Result<DecodedPicture> picture = decodePictureFile(file, extension);
    QVERIFY(!picture.ok());
    QVERIFY(!picture.error().message.isEmpty());
    // The same bytes wrapped as a payload without checks (as a damaged document holds them).
    const std::optional<GraphicClass> graphic
        = graphicClassFromName(extension == u"bmp" ? u"TBitmap"_s
                : extension == u"jpg"              ? u"TJPEGImage"_s
                : extension == u"gif"              ? u"TGIFImage"_s
                : extension == u"ico"              ? u"TIcon"_s
                : extension == u"ani"              ? u"TJvAni"_s
                                                   : u"TMetafile"_s);
    QVERIFY(graphic);
    QByteArray data;
    // All classes except Gif, Icon and JvAni get a 32-bit length in front of the bytes; those
    // three get the file bytes alone.
    if (*graphic != GraphicClass::Gif && *graphic != GraphicClass::Icon
        && *graphic != GraphicClass::JvAni)
        put32(data, file.size());
    const Result<QByteArray> payload = joinPictureData(graphicClassName(*graphic), data + file);
    // The damaged bytes are accepted when joined, so the error has to come from both decodePicture
    // and cachedPicture.
    QVERIFY(payload.ok());
    QVERIFY(!decodePicture(payload.value()).ok());
    QVERIFY(!cachedPicture(payload.value()).ok());
}

// Every truncation, and every byte of the headers and records set to 0xFF, either decodes or
// gives an error; the decoders never read past the bytes they are given.
void TestPictures::everyTruncationAndCorruptionIsSurvived()
{
    const std::pair<QByteArray, QString> files[] = {{encodedImage(redBlue(), "bmp"), u"bmp"_s},
        {encodedImage(redBlue(), "jpeg"), u"jpg"_s}, {gifFixture(), u"gif"_s}, {iconFile(), u"ico"_s},
        {aniFile(iconFile()), u"ani"_s}, {emfFile(), u"emf"_s}, {wmfFile(), u"wmf"_s}};
    for (const auto &[file, extension] : files) {
        int truncatedDecoded = 0;
        // cut runs from 0 to size - 1, so every shorter prefix is tried, including the empty one.
        for (int cut = 0; cut < file.size(); ++cut)
            truncatedDecoded += decodePictureFile(file.left(cut), extension).ok() ? 1 : 0;
        // Qt shows what arrived of a cut JPEG or GIF; the other kinds need all their bytes.
        if (extension != u"jpg" && extension != u"gif")
            QCOMPARE(truncatedDecoded, 0);
        // Only the first 200 bytes are corrupted, one at a time, which covers every header and all
        // of the 188-byte EMF.
        for (int at = 0; at < std::min<qsizetype>(file.size(), 200); ++at) {
            QByteArray corrupt = file;
            corrupt[at] = char(0xFF);
            const Result<DecodedPicture> picture = decodePictureFile(corrupt, extension);
            // Either result passes, but an error must carry a message.
            QVERIFY(picture.ok() || !picture.error().message.isEmpty());
        }
    }
}

void TestPictures::payloadBytesStayAsStored()
{
    // The stored payload must be unchanged after caching and decoding, and turning it back into a
    // file must give the original bytes.
    for (const auto &[file, extension] : {std::pair {encodedImage(redBlue(), "jpeg"), u"jpg"_s},
             std::pair {emfFile(), u"emf"_s}, std::pair {aniFile(iconFile()), u"ani"_s}}) {
        const QByteArray payload = pictureDataFromFile(file, extension).value();
        const QByteArray before = payload;
        QVERIFY(cachedPicture(payload).ok());
        QVERIFY(decodePicture(payload).ok());
        QCOMPARE(payload, before);
        QCOMPARE(pictureFileFromData(payload).value().bytes, file);
    }
    // An empty bitmap decodes to an empty picture, not to an error.
    const Result<DecodedPicture> empty = decodePicture(QByteArray("\x07TBitmap\0\0\0\0", 12));
    QVERIFY(empty.ok());
    QVERIFY(empty.value().isEmpty());
    QVERIFY(empty.value().toImage24().isNull());
}

void TestPictures::metafilesRenderAtTheSizeDrawn()
{
    const DecodedPicture picture = decodePictureFile(emfFile(), u"emf"_s).value();
    QImage canvas(400, 200, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        // Scaled by 4, the 100 x 50 target fills the 400 x 200 canvas: (200, 100) is its centre
        // and (392, 192) lies 8 pixels inside the bottom-right corner.
        painter.scale(4, 4);
        picture.draw(painter, QRectF(0, 0, 100, 50));
    }
    // Drawn four times larger, the edge of the rectangle is still sharp.
    QVERIFY(near(canvas.pixelColor(200, 100), Qt::red, 8));
    QVERIFY(near(canvas.pixelColor(392, 192), Qt::red, 8));
}

void TestPictures::aniWalkerChecksEveryChunk()
{
    const QByteArray icon = iconFile();
    // The first frame is given back byte for byte as the icon file.
    QCOMPARE(firstAniFrame(aniFile(icon)).value(), icon);
    const QByteArray ani = aniFile(icon);
    // Cuts in steps of 7 from the empty prefix up; every one is shorter than the whole file and
    // must be refused.
    for (int cut = 0; cut < ani.size(); cut += 7)
        QVERIFY(!firstAniFrame(ani.left(cut)).ok());
    QByteArray huge = ani;
    // Offset 16 is after 8 bytes of RIFF id and size, 4 of the form type and 4 of the anih id. A
    // size near 4 GiB runs far past the file.
    qToLittleEndian<quint32>(0xFFFFFFF0, huge.data() + 16); // anih chunk size
    QVERIFY(!firstAniFrame(huge).ok());
}

void TestPictures::turnedPayloadsKeepTheirKind()
{
    const QByteArray bitmap = pictureDataFromFile(encodedImage(redBlue(), "bmp"), u"bmp"_s).value();
    // A left turn makes the 4 x 3 bitmap 3 x 4, and the payload must keep its TBitmap class.
    const Result<QByteArray> left = turnPicturePayload(bitmap, PictureTurn::Left);
    QVERIFY(left.ok());
    QCOMPARE(splitPictureData(left.value()).value().className, u"TBitmap"_s);
    const QImage turned = decodePicture(left.value()).value().toImage24();
    QCOMPARE(turned.size(), QSize(3, 4));
    QCOMPARE(turned.pixelColor(0, 0), QColor(Qt::blue)); // the right edge comes to the top
    QCOMPARE(turned.pixelColor(0, 3), QColor(Qt::red));
    const QByteArray jpeg
        = pictureDataFromFile(encodedImage(redBlue().scaled(40, 30), "jpeg"), u"jpg"_s).value();
    // The 40 x 30 JPEG has its edge at x = 20, so after the mirror the left column at row 15 must
    // be blue, within JPEG tolerance.
    const Result<QByteArray> mirrored = turnPicturePayload(jpeg, PictureTurn::MirrorLeftRight);
    QVERIFY(mirrored.ok());
    QCOMPARE(splitPictureData(mirrored.value()).value().className, u"TJPEGImage"_s);
    const QImage flipped = decodePicture(mirrored.value()).value().toImage24();
    QVERIFY(near(flipped.pixelColor(0, 15), Qt::blue, 40));
    const QByteArray gif = pictureDataFromFile(gifFixture(), u"gif"_s).value();
    // A GIF payload is expected to be refused for a turn.
    QVERIFY(!turnPicturePayload(gif, PictureTurn::Right).ok());
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
