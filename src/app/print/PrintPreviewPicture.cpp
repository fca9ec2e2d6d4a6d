/*
 * Sets up the preview label at a fixed size and renders through the stored callback, either when
 * the single-shot timer fires after schedule() or when renderNow() is called directly. A failed
 * render clears the picture and shows the error's message as wrapped text instead.
 */
#include "PrintPreviewPicture.h"

#include <QPixmap>

namespace quill {

PrintPreviewPicture::PrintPreviewPicture(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("PrintPreview"));
    // PictureSize widened by 4 pixels each way (214 x 301) around the picture.
    setFixedSize(PictureSize + QSize(4, 4));
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
    mTimer.setSingleShot(true);
    mTimer.setInterval(DelayMs);
    connect(&mTimer, &QTimer::timeout, this, &PrintPreviewPicture::renderNow);
}

void PrintPreviewPicture::setRenderer(Renderer renderer)
{
    mRenderer = std::move(renderer);
    schedule();
}

void PrintPreviewPicture::schedule()
{
    if (mRenderer)
        mTimer.start();
}

void PrintPreviewPicture::renderNow()
{
    // Stopping first makes a direct call cancel a pending timed render, so the same choices are
    // not rendered twice.
    mTimer.stop();
    if (!mRenderer)
        return;
    ++mRenders;
    // Rendered at the screen's pixel density, so that the small text stays legible.
    const qreal ratio = qMax(qreal(1), devicePixelRatioF());
    const Result<QImage> image = mRenderer(PictureSize * ratio);
    if (!image) {
        mImage = QImage();
        setPixmap(QPixmap());
        setText(image.error().message);
        setWordWrap(true);
        return;
    }
    mImage = image.value();
    QPixmap pixmap = QPixmap::fromImage(mImage);
    pixmap.setDevicePixelRatio(ratio);
    setText(QString());
    setPixmap(pixmap);
}

} // namespace quill
