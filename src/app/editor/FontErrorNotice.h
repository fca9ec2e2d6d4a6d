// Tells the user, once per font and session, that a text box or field label asks for a font
// that is not installed and which font draws it instead.
#pragma once

#include "WorkAreaPrompts.h"
#include "objects/MissingFonts.h"

#include <QObject>

class QWidget;

namespace quill {

class CaptionFile;
class DocumentController;
class LabelDocument;

// After New and Open every cell of the document is looked at; the message ([MainMessage]
// FontError with the font and its substitute) comes once the event loop returns, over the
// document already shown. Objects added while editing are not looked at: a message box in the
// middle of placing or typing would be in the way.
class FontErrorNotice : public QObject {
    Q_OBJECT
public:
    FontErrorNotice(LabelDocument &document, const CaptionFile &captions, WorkAreaPrompts prompts,
                    DocumentController *documents, QWidget *window);

private:
    void tellMissing();

    LabelDocument &mDocument;
    const CaptionFile &mCaptions;
    WorkAreaPrompts mPrompts;
    QWidget *mWindow;
    MissingFontNotices mNotices;
};

} // namespace quill
