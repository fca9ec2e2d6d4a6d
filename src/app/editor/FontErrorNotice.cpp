/*
 * Warns, after each New or Open, about fonts the document asks for that are not installed. The
 * controller's documentReplaced signal, queued, calls tellMissing. tellMissing lists the
 * document's missing fonts, passes them through mNotices.takeNew, and shows one warning box for
 * each font it returns, titled with the main form caption.
 */
#include "FontErrorNotice.h"

#include "DocumentController.h"
#include "document/LabelDocument.h"
#include "CaptionFile.h"

#include <QWidget>

namespace quill {

FontErrorNotice::FontErrorNotice(LabelDocument &document, const CaptionFile &captions,
                                 WorkAreaPrompts prompts, DocumentController *documents,
                                 QWidget *window)
    : QObject(window), mDocument(document), mCaptions(captions), mPrompts(std::move(prompts)),
      mWindow(window)
{
    // Queued: the window shows the new document before the message comes up.
    connect(documents, &DocumentController::documentReplaced, this, &FontErrorNotice::tellMissing,
            Qt::QueuedConnection);
}

void FontErrorNotice::tellMissing()
{
    // Without a warn prompt the document is not scanned and mNotices is left untouched.
    if (!mPrompts.warn)
        return;
    const QList<MissingFont> found = missingFonts(mDocument);
    const QString text = mCaptions.read(QStringLiteral("MainMessage"), QStringLiteral("FontError"));
    for (const MissingFont &font : mNotices.takeNew(found))
        mPrompts.warn(mWindow, mCaptions.read(QStringLiteral("MenuCaption"), QStringLiteral("MainForm")),
                      fontErrorMessage(text, font));
}

} // namespace quill
