#include "CatalogueWords.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace quill {

namespace {

// The words of the installed catalogue (resources/catalogue/*.csv) and of the rolls users make,
// listed for the translation files; a stored word is looked up as it is.
[[maybe_unused]] const char *const kCatalogueWords[] = {
    // Product families.
    QT_TRANSLATE_NOOP("CatalogueWords", "주소라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "다용도라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "바코드라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "분류라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "원형라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "물류라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "파일라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "CD라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "명함"),
    QT_TRANSLATE_NOOP("CatalogueWords", "인덱스라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "카세트라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "감열 롤"),
    // The family of the papers users make themselves.
    QT_TRANSLATE_NOOP("CatalogueWords", "사용자 정의"),
    // Paper kinds.
    QT_TRANSLATE_NOOP("CatalogueWords", "일반용지"),
    QT_TRANSLATE_NOOP("CatalogueWords", "레이저전용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "방수라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "광택라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "투명라벨"),
    QT_TRANSLATE_NOOP("CatalogueWords", "크라프트"),
    QT_TRANSLATE_NOOP("CatalogueWords", "잉크젯전용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "롤 라벨"),
    // Colours.
    QT_TRANSLATE_NOOP("CatalogueWords", "흰색"),
    QT_TRANSLATE_NOOP("CatalogueWords", "투명"),
    QT_TRANSLATE_NOOP("CatalogueWords", "갈색"),
    QT_TRANSLATE_NOOP("CatalogueWords", "빨강"),
    QT_TRANSLATE_NOOP("CatalogueWords", "노랑"),
    QT_TRANSLATE_NOOP("CatalogueWords", "파랑"),
    QT_TRANSLATE_NOOP("CatalogueWords", "초록"),
    QT_TRANSLATE_NOOP("CatalogueWords", "주황"),
    // Printer kinds.
    QT_TRANSLATE_NOOP("CatalogueWords", "잉크젯/레이저 겸용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "잉크젯 전용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "레이저 전용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "복사기 용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "라벨 프린터용"),
    QT_TRANSLATE_NOOP("CatalogueWords", "감열 라벨 프린터용"),
};

QString catalogueTranslation(const QString &word)
{
    const QByteArray key = word.toUtf8();
    return QCoreApplication::translate("CatalogueWords", key.constData());
}

} // namespace

QString shownCatalogueWord(const QString &storedWord)
{
    const QString stored = storedWord.trimmed();
    // Other makers' products are filed under their sheet size: "해외 A4".
    static const QString abroad
        = QStringLiteral("해외 "); // stored in the catalogue: not translated
    if (stored.startsWith(abroad))
        return QCoreApplication::translate("CatalogueWords", "해외 %1")
            .arg(stored.mid(abroad.size()));
    // A tape's remark: "연속 테이프 61.98 mm" or "연속 테이프 61.98 mm, 길이 25-1000 mm".
    // The pattern matches the stored words, which are not translated.
    static const QRegularExpression tape(
        QStringLiteral(R"(^연속 테이프 ([0-9.]+) mm(?:, 길이 ([0-9.]+)-([0-9.]+) mm)?$)")); // not translated
    if (const QRegularExpressionMatch m = tape.match(stored); m.hasMatch()) {
        if (m.capturedLength(2) == 0)
            return QCoreApplication::translate("CatalogueWords", "연속 테이프 %1 mm")
                .arg(m.captured(1));
        return QCoreApplication::translate("CatalogueWords", "연속 테이프 %1 mm, 길이 %2-%3 mm")
            .arg(m.captured(1), m.captured(2), m.captured(3));
    }
    const QString shown = catalogueTranslation(stored);
    return shown == stored ? storedWord : shown;
}

} // namespace quill
