#include "ImageProperties.h"

#include "ImageSizing.h"
#include "ZR_DBImage.h"
#include "RegularFile.h"
#include "imaging/DecodedPicture.h"
#include "imaging/JpegScans.h"
#include "imaging/PictureData.h"
#include "imaging/PixelEffects.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quill {

namespace {

// A payload that decodes to a picture with pixels.
std::optional<DecodedPicture> decodedWithPixels(const QByteArray &payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    Result<DecodedPicture> decoded = decodePicture(payload);
    if (!decoded || decoded.value().isEmpty())
        return std::nullopt;
    return std::move(decoded).value();
}

} // namespace

AdjustablePicture adjustablePicture(const TZR_DBImage &image)
{
    AdjustablePicture result;
    // A source picture is shown clipped, which the object draws as a metafile.
    if (decodedWithPixels(image.srcImageData())) {
        result.kind = AdjustablePicture::Kind::Metafile;
        return result;
    }
    const Result<PictureData> split = splitPictureData(image.pictureData());
    if (split && graphicClassFromName(split.value().className) == GraphicClass::Metafile) {
        result.kind = AdjustablePicture::Kind::Metafile;
        return result;
    }
    if (const std::optional<DecodedPicture> picture = decodedWithPixels(image.pictureData())) {
        result.kind = AdjustablePicture::Kind::Raster;
        result.image = picture->toImage24();
    }
    return result;
}

Result<QImage> readPictureFile(const QString &path)
{
    const Result<QByteArray> read = readRegularFile(path);
    if (!read)
        return Error {
            QCoreApplication::translate("ImageProperties", "그림 파일을 열 수 없습니다: %1\n%2")
                .arg(path, read.error().message),
            path};
    const QByteArray &bytes = read.value();
    Result<DecodedPicture> decoded = decodePictureFile(bytes, QFileInfo(path).suffix());
    if (decoded && !decoded.value().isEmpty())
        return decoded.value().toImage24();
    // A JPEG under another name must not reach Qt's reader, which has no scan limit.
    if (Status scans = checkJpegScans(bytes); !scans)
        return Error {
            QCoreApplication::translate("ImageProperties", "그림을 읽을 수 없습니다: %1\n%2")
                .arg(path, scans.error().message),
            path};
    // Kinds a document cannot hold as they are (PNG) end up as bitmaps anyway.
    QImage byContent = QImage::fromData(bytes);
    if (!byContent.isNull()) {
        toPicture24(byContent);
        return byContent;
    }
    const QString why = decoded
        ? QCoreApplication::translate("ImageProperties", "그림에 화소가 없습니다.")
        : decoded.error().message;
    return Error {QCoreApplication::translate("ImageProperties", "그림을 읽을 수 없습니다: %1\n%2")
                      .arg(path, why),
        path};
}

Result<PlacedPicture> placedPicture(const QString &path)
{
    Result<QImage> picture = readPictureFile(path);
    if (!picture)
        return picture.error();
    const QSize pixels = picture.value().size();
    const QString extension = QFileInfo(path).suffix().toLower();
    // An icon becomes a bitmap when placed, as it does when confirmed in the dialog.
    if (extension != u"ico") {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            Result<QByteArray> kept = pictureDataFromFile(file.readAll(), extension);
            if (kept) {
                // Kept only when it shows what was read (the file has not changed since, and the
                // stored kind decodes as the file did).
                const std::optional<DecodedPicture> shown = decodedWithPixels(kept.value());
                if (shown && shown->toImage24() == picture.value())
                    return PlacedPicture{kept.value(), pixels};
            }
        }
    }
    Result<QByteArray> bitmap = bitmapPayload(picture.value());
    if (!bitmap)
        return bitmap.error();
    return PlacedPicture{bitmap.value(), pixels};
}

QImage adjustedPicture(const QImage &base, int brightness, int contrast)
{
    QImage picture = base;
    Effect_Ligthness(picture, brightness * 2);
    Effect_Contrast(picture, contrast * 3);
    return picture;
}

Status applyImageProperties(TZR_DBImage &image, const QImage &picture, bool ratioReleased,
                            double widthMillimetres, double heightMillimetres)
{
    if (picture.isNull() || picture.size().isEmpty())
        return Error {QCoreApplication::translate("ImageProperties", "그림이 비어 있습니다.")};
    const Result<QByteArray> payload = bitmapPayload(picture);
    if (!payload)
        return payload.error();
    image.setPictureData(payload.value());
    image.setFixed(ratioReleased);
    QRect bounds = image.bounds();
    bounds.setWidth(std::max(1, imagesizing::toPixels(widthMillimetres)));
    bounds.setHeight(std::max(1, imagesizing::toPixels(heightMillimetres)));
    image.setBounds(bounds);
    return {};
}

} // namespace quill
