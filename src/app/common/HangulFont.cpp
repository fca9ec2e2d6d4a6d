/*
 * Returns the font unchanged when its family covers Korean; otherwise it takes the first installed
 * family from a fixed preference list, and leaves the family as it was if none is installed.
 */
#include "HangulFont.h"

#include <QFontDatabase>

namespace quill {

QFont withHangulFamily(QFont font)
{
    if (QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::Korean))
        return font;
    for (const char *family : {"NanumGothic", "Noto Sans CJK KR", "Noto Sans KR", "NanumBarunGothic",
                               "UnDotum", "Baekmuk Gulim"}) {
        const QString name = QString::fromLatin1(family);
        if (QFontDatabase::hasFamily(name)) {
            font.setFamily(name);
            break;
        }
    }
    return font;
}

} // namespace quill
