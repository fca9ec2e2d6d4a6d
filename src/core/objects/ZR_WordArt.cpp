/*
 * Builds the word art's class description once, on the first call: the gradient's description plus
 * Caption, its own Font and the gradient settings re-published with the word art's start values.
 * The constructor hands that description to the gradient, and the caption accessors read and write
 * the Caption property by name.
 */
#include "ZR_WordArt.h"

#include "document/StandardProperties.h"

namespace quill {

namespace {

const QString kCaption = QStringLiteral("Caption");

} // namespace

const ClassInfo &TZR_WordArt::classInfo()
{
    // A function-local static set by an immediately called lambda is initialised only once, even
    // with concurrent first calls, and every later call returns that same description.
    static const ClassInfo info = [] {
        ClassBuilder b(QStringLiteral("TZR_WordArt"));
        b.inherit(TZR_Gradient::classInfo());
        b.text(kCaption, QStringLiteral("워드아트 ")); // what documents assume: not translated
        FontStart font;
        font.name = QStringLiteral("돋움"); // a font name: not translated
        font.height = fontHeightFromSize(StartFontSize);
        font.charset = StartFontCharset;
        addFont(b, font);
        // Re-published settings: same places, the word art's own start values.
        b.color(QStringLiteral("GradientStartColor"), clBlue)
            .color(QStringLiteral("GradientEndColor"), 0x00FFFF) // yellow
            .enumeration(QStringLiteral("LayOutStyle"), names::layOutStyle(), lsGradient);
        return b.build([] { return std::make_unique<TZR_WordArt>(); });
    }();
    return info;
}

TZR_WordArt::TZR_WordArt() : TZR_Gradient(classInfo()) { }

std::unique_ptr<LabelObject> TZR_WordArt::clone() const
{
    return std::unique_ptr<LabelObject>(new TZR_WordArt(*this));
}

QString TZR_WordArt::caption() const
{
    return textValue(kCaption);
}

void TZR_WordArt::setCaption(const QString &text)
{
    setValue(kCaption, text);
}

} // namespace quill
