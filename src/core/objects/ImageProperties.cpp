#include "ImageProperties.h"

#include "ImageSizing.h"
#include "ZR_DBImage.h"
#include "imaging/DecodedPicture.h"
#include "imaging/PictureData.h"
#include "imaging/PixelEffects.h"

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

Result<QByteArray> placedPicturePayload(const QByteArray &fileBytes, const QString &extension,
                                        const QSize &objectSize)
{
    QString kind = extension.toLower();
    if (kind.startsWith(u'.'))
        kind.remove(0, 1);
    if (kind == QStringLiteral("ico")) {
        Result<DecodedPicture> icon = decodePictureFile(fileBytes, kind);
        if (!icon)
            return icon.error();
        if (icon.value().isEmpty())
            return Error(QStringLiteral("아이콘 파일에 그림이 없습니다."));
        // The icon's own pixels first, then stretched: the same two steps as drawing it at
        // its size into a bitmap and that bitmap over the object.
        const QImage own = icon.value().toImage24();
        return bitmapPayload(own.scaled(objectSize.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation));
    }
    const auto refused = [&kind](const QString &why) {
        return Error(kind == QStringLiteral("ani")
                         ? QStringLiteral("애니메이션 커서의 첫 장면을 그림으로 읽을 수 없습니다. (%1)").arg(why)
                         : QStringLiteral("파일의 그림을 읽을 수 없습니다. (%1)").arg(why));
    };
    Result<QByteArray> payload = pictureDataFromFile(fileBytes, kind);
    if (!payload) {
        const QImage image = QImage::fromData(fileBytes);
        if (!image.isNull())
            return bitmapPayload(image);
        return refused(payload.error().message);
    }
    // Kept only when it draws: an animated cursor whose frames are raw bitmaps, say, would
    // otherwise be placed as a crossed box.
    Result<DecodedPicture> decoded = decodePicture(payload.value());
    if (!decoded)
        return refused(decoded.error().message);
    if (decoded.value().isEmpty())
        return refused(QStringLiteral("그림에 점이 없습니다."));
    return payload;
}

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error {QStringLiteral("그림 파일을 열 수 없습니다: %1").arg(path), path};
    const QByteArray bytes = file.readAll();
    Result<DecodedPicture> decoded = decodePictureFile(bytes, QFileInfo(path).suffix());
    if (decoded && !decoded.value().isEmpty())
        return decoded.value().toImage24();
    // Kinds a document cannot hold as they are (PNG) end up as bitmaps anyway.
    QImage byContent = QImage::fromData(bytes);
    if (!byContent.isNull()) {
        toPicture24(byContent);
        return byContent;
    }
    const QString why = decoded ? QStringLiteral("The picture has no pixels.")
                                : decoded.error().message;
    return Error {QStringLiteral("그림을 읽을 수 없습니다: %1\n%2").arg(path, why), path};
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
        return Error {QStringLiteral("The picture is empty.")};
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
