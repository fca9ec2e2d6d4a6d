// The words of the label paper catalogue as the dialogs show them.
#include "CatalogueWords.h"

#include <QCoreApplication>

namespace quill {

namespace {

// The catalogues shipped with the program and the user paper dialog use these words.
const char *const KnownWords[] = {
    // Product families ([LabelType] of the caption file and the catalogue's Product column)
    QT_TRANSLATE_NOOP("CatalogueWords", "주소라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "물류라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "바코드라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "파일라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "인덱스라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "카세트라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "CD라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "명함"),
    QT_TRANSLATE_NOOP("CatalogueWords", "원형라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "분류라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "다용도라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "사용자 정의"),
    // Paper kinds ([PaperType] and the Paper column)
    QT_TRANSLATE_NOOP("CatalogueWords", "일반용지"),
    QT_TRANSLATE_NOOP("CatalogueWords", "레이저전용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "잉크젯전용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "투명라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "방수라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "크라프트"),
    QT_TRANSLATE_NOOP("CatalogueWords", "광택라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "롤 라벨"),
    // Printer kinds (the Remark column)
    QT_TRANSLATE_NOOP("CatalogueWords", "잉크젯/레이저 겸용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "잉크젯 전용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "레이저 전용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "복사기 용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "라벨 프린터용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "감열 라벨 프린터용"),
    // Paper colours (the Color column)
    QT_TRANSLATE_NOOP("CatalogueWords", "흰색"),
    QT_TRANSLATE_NOOP("CatalogueWords", "투명"),
    QT_TRANSLATE_NOOP("CatalogueWords", "갈색"),
    QT_TRANSLATE_NOOP("CatalogueWords", "빨강"),
    QT_TRANSLATE_NOOP("CatalogueWords", "노랑"),
    QT_TRANSLATE_NOOP("CatalogueWords", "파랑"),
    QT_TRANSLATE_NOOP("CatalogueWords", "초록"),
    QT_TRANSLATE_NOOP("CatalogueWords", "주황"),
};

const QString OverseasPrefix = QStringLiteral("해외 "); // catalogue data: not translated

} // namespace

QString shownCatalogueWord(const QString &stored)
{
    const QString word = stored.trimmed();
    for (const char *known : KnownWords) {
        if (word == QString::fromUtf8(known))
            return QCoreApplication::translate("CatalogueWords", known);
    }
    if (word.startsWith(OverseasPrefix) && word.size() > OverseasPrefix.size()) {
        //: An overseas maker's sheet size, e.g. "해외 A4" (A4 sheets of makers abroad)
        return QCoreApplication::translate("CatalogueWords", "해외 %1")
            .arg(word.mid(OverseasPrefix.size()));
    }
    return stored;
}

} // namespace quill
