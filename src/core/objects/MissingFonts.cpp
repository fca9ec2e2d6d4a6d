#include "MissingFonts.h"

#include "FontSubstitution.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/LabelObject.h"
#include "document/LabelPage.h"
#include "document/ObjectTypeCode.h"

#include <QCoreApplication>
#include <QFontDatabase>

namespace quill {

namespace {

bool usesOwnFont(const LabelObject &object)
{
    const ObjectTypeCode code = object.typeCode();
    return code == ObjectTypeCode::TextEdit || code == ObjectTypeCode::GuideLabel;
}

// The document font names drawn with a face chosen for them (굴림 with NanumGothic, Arial with a
// metric-compatible one): documents from the other platform all use them, and telling the user
// each time would only train them to dismiss the message that matters.
const QSet<QString> &designedSubstitutes()
{
    static const QSet<QString> names = [] {
        QSet<QString> result;
        for (const FontSubstitution &s : fontSubstitutions()) {
            if (!s.families.isEmpty())
                result.insert(s.documentName.toCaseFolded());
        }
        return result;
    }();
    return names;
}

void collect(const LabelCell &cell, QList<MissingFont> &found, QSet<QString> &seen)
{
    for (const auto &object : cell.objects()) {
        if (!usesOwnFont(*object))
            continue;
        const QString name = object->value(QStringLiteral("Font.Name")).toString().trimmed();
        // An object without a name draws with the default font: nothing was asked for.
        if (name.isEmpty() || seen.contains(name.toCaseFolded()))
            continue;
        seen.insert(name.toCaseFolded());
        if (QFontDatabase::hasFamily(name) || designedSubstitutes().contains(name.toCaseFolded()))
            continue;
        found.append({name, resolvedFamily(name)});
    }
}

} // namespace

QList<MissingFont> missingFonts(const LabelCell &cell)
{
    QList<MissingFont> found;
    QSet<QString> seen;
    collect(cell, found, seen);
    return found;
}

QList<MissingFont> missingFonts(const LabelDocument &document)
{
    QList<MissingFont> found;
    QSet<QString> seen;
    for (int p = 1; p <= document.pageCount(); ++p) {
        const LabelPage *page = document.page(p);
        for (int c = 1; page && c <= page->cellCount(); ++c) {
            if (const LabelCell *cell = page->cell(c))
                collect(*cell, found, seen);
        }
    }
    return found;
}

QString fontErrorMessage(const QString &fontErrorText, const MissingFont &font)
{
    const QString detail
        = QCoreApplication::translate("MissingFonts", "\n글꼴 \"%1\" 대신 \"%2\"(으)로 표시합니다.")
              .arg(font.name, font.substitute);
    const int at = fontErrorText.indexOf(QStringLiteral("%s"));
    if (fontErrorText.isEmpty() || fontErrorText == QStringLiteral("0"))
        return QCoreApplication::translate(
                   "MissingFonts", "개체의 글꼴이 이 컴퓨터에 설치되어 있지 않습니다.")
            + detail;
    if (at < 0)
        return fontErrorText + detail;
    return QString(fontErrorText).replace(at, 2, detail);
}

QList<MissingFont> MissingFontNotices::takeNew(const QList<MissingFont> &found)
{
    QList<MissingFont> fresh;
    for (const MissingFont &font : found) {
        const QString key = font.name.toCaseFolded();
        if (mTold.contains(key))
            continue;
        mTold.insert(key);
        fresh.append(font);
    }
    return fresh;
}

} // namespace quill
