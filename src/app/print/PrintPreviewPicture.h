// The print dialog's small picture of the first sheet as it will print.
#pragma once

#include "Result.h"

#include <QImage>
#include <QLabel>
#include <QTimer>

#include <functional>

namespace quill {

// Renders through a callback (the composer's preview path) when asked, at most once per burst
// of changes: every schedule() restarts a short timer, so typing a number renders once.
class PrintPreviewPicture : public QLabel {
    Q_OBJECT
public:
    static constexpr int DelayMs = 150;
    static constexpr QSize PictureSize {210, 297};

    // Renders a picture that fits within the size given.
    using Renderer = std::function<Result<QImage>(QSize maxSize)>;

    explicit PrintPreviewPicture(QWidget *parent = nullptr);

    void setRenderer(Renderer renderer);
    // Re-renders after DelayMs without a further call.
    void schedule();
    // Renders at once (also when a render is pending).
    void renderNow();

    // The picture shown (device pixels); null before the first render or after a failure.
    const QImage &image() const { return mImage; }
    int renderCount() const { return mRenders; }

private:
    Renderer mRenderer;
    QTimer mTimer;
    QImage mImage;
    int mRenders = 0;
};

} // namespace quill
