/*
 * Finds, before a run, the placeholder texts it could not print. These are fields missing from
 * their list, text that does not parse, field-label number formats that do not parse, and fills
 * longer than MaxFilledLength. placeholderText decides which objects carry such text and whether
 * the barcode list or the label list fills it. forEachPlaceholderText walks a cell with it for
 * both checks. The PlaceholderProblem values collected are worded by koreanMessage and
 * plainMessage, which place them through where().
 */
#include "PrintPlaceholders.h"

#include "PrintDataList.h"
#include "document/LabelCell.h"
#include "objects/Placeholders.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_TextEdit.h"

#include <QCoreApplication>

#include <optional>
#include <utility>
#include <vector>

namespace quill {

namespace {

// An object's placeholder text and whether the barcode list (true) or the label list fills it.
struct PlaceholderText {
    QString text;
    bool barcode = false;
};

// The text an object fills, when its placeholders are on; a barcode bound to a field fills
// nothing (the field's value is its data).
std::optional<PlaceholderText> placeholderText(const LabelObject &object)
{
    switch (object.typeCode()) {
    case ObjectTypeCode::TextEdit: {
        const auto &box = static_cast<const TZR_TextEdit &>(object);
        if (box.placeholders())
            return PlaceholderText{box.linesInUse().join(u'\n'), false};
        break;
    }
    case ObjectTypeCode::Barcode: {
        const auto &barcode = static_cast<const TZR_Barcode &>(object);
        // A barcode bound to a field yields nothing even with placeholders on, so it is neither
        // checked nor counted as using placeholders.
        if (barcode.placeholders() && barcode.fieldName().isEmpty())
            return PlaceholderText{barcode.caption(), true};
        break;
    }
    case ObjectTypeCode::Barcode2D: {
        const auto &barcode = static_cast<const TZR_2DBarcode &>(object);
        if (barcode.placeholders() && barcode.fieldName().isEmpty())
            return PlaceholderText{barcode.caption(), true};
        break;
    }
    default: break;
    }
    return std::nullopt;
}

QString where(const PlaceholderProblem &p, bool korean)
{
    // A field label takes precedence over barcode, and barcode over text box, when naming the
    // object's kind.
    const QString kind = p.fieldLabel
        ? (korean ? QCoreApplication::translate("PrintPlaceholders", "필드라벨")
                  : QStringLiteral("field label"))
        : p.barcode ? (korean ? QCoreApplication::translate("PrintPlaceholders", "바코드")
                              : QStringLiteral("barcode"))
                    : (korean ? QCoreApplication::translate("PrintPlaceholders", "글상자")
                              : QStringLiteral("text box"));
    const QString object = korean
        ? QCoreApplication::translate("PrintPlaceholders", "%1번째 개체(%2)")
              .arg(p.object)
              .arg(kind)
        : QStringLiteral("object %1 (%2)").arg(p.object).arg(kind);
    // Page 0 is the replicated design, so only the object is named. Otherwise page 2, cell 3,
    // object 4 of a text box reads "page 2 cell 3 object 4 (text box)".
    if (p.page == 0)
        return object;
    return korean ? QCoreApplication::translate("PrintPlaceholders", "%1쪽 %2번째 칸 %3")
                        .arg(p.page)
                        .arg(p.cell)
                        .arg(object)
                  : QStringLiteral("page %1 cell %2 %3").arg(p.page).arg(p.cell).arg(object);
}

} // namespace

QString PlaceholderProblem::koreanMessage() const
{
    // Messages are chosen in order: too long (with the record when one is known), then syntax
    // error, then missing field.
    if (filledLength > 0 && record > 0)
        return QCoreApplication::translate("PrintPlaceholders",
            "%1: 채운 글이 %2번째 자료에서 %3자로 한 개체의 한도 %4자를 "
            "넘습니다. 자리표시자나 자료를 줄이십시오.")
            .arg(where(*this, true), QString::number(record), QString::number(filledLength),
                QString::number(MaxFilledLength));
    if (filledLength > 0)
        return QCoreApplication::translate("PrintPlaceholders",
            "%1: 채운 글이 %2자로 한 개체의 한도 %3자를 넘습니다. "
            "자리표시자나 자료를 줄이십시오.")
            .arg(where(*this, true), QString::number(filledLength),
                QString::number(MaxFilledLength));
    // A field label's reason and a placeholder's both follow a plain colon here; the plain message
    // adds "malformed placeholder" only for placeholders.
    if (!syntaxError.isEmpty())
        return where(*this, true) + QStringLiteral(": ") + syntaxError;
    return QCoreApplication::translate("PrintPlaceholders",
        "%1: 필드 {%2}가 %3에 없습니다. 필드 이름이나 데이터목록을 확인 "
        "하십시오.")
        .arg(where(*this, true), field,
            barcode ? QCoreApplication::translate("PrintPlaceholders", "바코드 데이터목록")
                    : QCoreApplication::translate("PrintPlaceholders", "라벨 데이터목록"));
}

QString PlaceholderProblem::plainMessage() const
{
    if (filledLength > 0)
        return QStringLiteral("%1: the filled text has %2 characters%3, more than the %4 one "
                              "object may print")
            .arg(where(*this, false))
            .arg(filledLength)
            .arg(record > 0 ? QStringLiteral(" with record %1").arg(record) : QString())
            .arg(MaxFilledLength);
    if (!syntaxError.isEmpty())
        return where(*this, false)
            + (fieldLabel ? QStringLiteral(": ") : QStringLiteral(": malformed placeholder: "))
            + plainSyntaxError;
    return QStringLiteral("%1: unknown field {%2}: the %3 data list has no such field")
        .arg(where(*this, false), field,
             barcode ? QStringLiteral("barcode") : QStringLiteral("label"));
}

QStringList listFieldNames(const PrintDataList *list)
{
    QStringList names;
    // A null or inactive list gives no names, which callers then pass as the fields a list has.
    if (!list || !list->isActive())
        return names;
    for (const DataField &field : list->fields())
        names.append(field.name);
    return names;
}

namespace {

// Calls visit with the position (from 1), text and parse of every object of cell whose text
// can hold placeholders: the one walk both checks of a cell make.
template <typename Visit>
void forEachPlaceholderText(const LabelCell &cell, Visit visit)
{
    // The position counts every object, including those without placeholder text, so it matches
    // the object's place in its cell.
    int position = 0;
    for (const std::unique_ptr<LabelObject> &object : cell.objects()) {
        ++position;
        if (const std::optional<PlaceholderText> text = placeholderText(*object))
            visit(position, *text, parsePlaceholders(text->text));
    }
}

} // namespace

QList<PlaceholderProblem> cellPlaceholderProblems(const LabelCell &cell,
                                                  const QStringList &labelFields,
                                                  const QStringList &barcodeFields)
{
    QList<PlaceholderProblem> problems;
    forEachPlaceholderText(cell, [&](int position, const PlaceholderText &text, const ParsedPlaceholders &parsed) {
        PlaceholderProblem problem;
        problem.object = position;
        problem.barcode = text.barcode;
        // A text that does not parse gets one problem, and its fields are not checked.
        if (!parsed.ok()) {
            problem.syntaxError = parsed.error;
            problem.plainSyntaxError = parsed.plainError;
            problems.append(problem);
            return;
        }
        // Each missing field appends its own copy of the problem, differing only in field.
        const QStringList missing = unknownFields(parsed.fields(), text.barcode ? barcodeFields : labelFields);
        for (const QString &field : missing) {
            problem.field = field;
            problems.append(problem);
        }
    });
    // A second walk is needed because placeholderText yields nothing for guide labels, so
    // forEachPlaceholderText never visits them.
    int position = 0;
    for (const std::unique_ptr<LabelObject> &object : cell.objects()) {
        ++position;
        if (object->typeCode() != ObjectTypeCode::GuideLabel)
            continue;
        const QString format = static_cast<const TZR_GuideLabel &>(*object).numberFormat();
        PlaceholderProblem problem;
        // An empty format is skipped. parseNumberFormat writes its reasons into the problem's
        // error texts, and a format that parses adds nothing.
        if (format.isEmpty()
            || parseNumberFormat(format, &problem.syntaxError, &problem.plainSyntaxError))
            continue;
        problem.object = position;
        problem.fieldLabel = true;
        problems.append(problem);
    }
    return problems;
}

namespace {

// The first record (from 1) of list with which shape fills longer than MaxFilledLength, and
// that length; record 0 when no record (or, without a list, the text itself) does.
std::pair<int, qsizetype> longestFill(const FilledLengthShape &shape, const PrintDataList *list)
{
    // Without an active list or any field use, only the fixed length counts, and the record stays
    // 0.
    if (!list || !list->isActive() || shape.fieldUses.isEmpty())
        return {0, shape.fixed > MaxFilledLength ? shape.fixed : 0};
    // The result stays {0, 0} when no record fills longer than the limit.
    std::pair<int, qsizetype> found{0, 0};
    (void)list->forEachBlock([&](const CompactRecords &block, int first) {
        std::vector<std::pair<int, qsizetype>> uses; // field index, times used
        for (auto it = shape.fieldUses.cbegin(); it != shape.fieldUses.cend(); ++it)
            uses.emplace_back(block.fieldIndex(it.key()), it.value());
        for (int r = 0; r < block.recordCount(); ++r) {
            qsizetype length = shape.fixed;
            for (const auto &[field, times] : uses) {
                if (field >= 0)
                    length += times * block.value(r, field).size();
            }
            if (length > MaxFilledLength) {
                // Records are counted from 1 across blocks: a block starting at 200 with r = 5
                // gives record 206. Returning false stops the walk at the first record that is too
                // long.
                found = {first + r + 1, length};
                return false;
            }
        }
        return true;
    });
    return found;
}

} // namespace

QList<PlaceholderProblem> cellFilledLengthProblems(const LabelCell &cell,
                                                   const PrintDataList *labelData,
                                                   const PrintDataList *barcodeData,
                                                   const QDate &date)
{
    QList<PlaceholderProblem> problems;
    forEachPlaceholderText(cell, [&](int position, const PlaceholderText &text, const ParsedPlaceholders &parsed) {
        // A malformed text is told as such; a text without placeholders prints as typed.
        if (!parsed.ok() || !parsed.hasPlaceholders())
            return;
        // The date given fills {date} when the shape is measured; the barcode list measures
        // barcode texts.
        const auto [record, length] = longestFill(filledLengthShape(parsed, date),
                                                  text.barcode ? barcodeData : labelData);
        // A length of 0 means no record, and no fixed text, fills longer than the limit.
        if (length == 0)
            return;
        PlaceholderProblem problem;
        problem.object = position;
        problem.barcode = text.barcode;
        problem.record = record;
        problem.filledLength = length;
        problems.append(problem);
    });
    return problems;
}

bool usesPlaceholders(const LabelObject &object)
{
    const std::optional<PlaceholderText> text = placeholderText(object);
    if (!text)
        return false;
    // A malformed text meant a placeholder too: the run looks at it, and refuses it.
    const ParsedPlaceholders parsed = parsePlaceholders(text->text);
    return !parsed.ok() || parsed.hasPlaceholders();
}

} // namespace quill
