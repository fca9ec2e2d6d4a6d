// Fonts of text boxes and field labels that are not installed here, and telling each of them
// once: a document made elsewhere must not change its look silently.
#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace quill {

class LabelDocument;
class LabelCell;

struct MissingFont {
    QString name;       // the font the object asks for ("굴림")
    QString substitute; // the installed family it is drawn with ("NanumGothic")

    bool operator==(const MissingFont &) const = default;
};

// The fonts of the text boxes and field labels of a cell or of every cell of a document that
// are not installed, each once, in the order they are met, with the family drawn instead.
// Needs a QGuiApplication (and the substitutions installed, to name the right substitute).
QList<MissingFont> missingFonts(const LabelCell &cell);
QList<MissingFont> missingFonts(const LabelDocument &document);

// The message for one missing font: the caption file's FontError text ("...%s") with the font
// and its substitute in place of the placeholder. An empty caption text (no caption file)
// gets a fixed Korean sentence, so the user is still told.
QString fontErrorMessage(const QString &fontErrorText, const MissingFont &font);

// Remembers which missing fonts were told in this session (by name, letter case ignored).
class MissingFontNotices {
public:
    // The fonts of found not told before; they count as told from now on.
    QList<MissingFont> takeNew(const QList<MissingFont> &found);

private:
    QSet<QString> mTold;
};

} // namespace quill
