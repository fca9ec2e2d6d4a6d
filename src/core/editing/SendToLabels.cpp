/*
 * Builds what a send from a data list puts into the current cell, and answers the questions of the
 * send and make-barcode windows, all without widgets. A label send goes through fieldLabels to
 * sentFieldLabel, which places each label by fieldLabelRect and captions it by fieldLabelText.
 * When text can be measured, fitToValues then grows each label to fit every record's text and
 * moves the following labels down. A barcode send goes through sentBarcode and
 * ObjectPlacement::freeSpot. Around a manager visit, unusedLists and managerPreset decide which
 * lists close and which one opens, and refreshBoundObjects later rewrites bound captions from each
 * open list's record.
 */
#include "SendToLabels.h"

#include "ObjectPlacement.h"
#include "StretchGeometry.h"
#include "barcode/Barcode2DControl.h"
#include "barcode/BarcodeControl.h"
#include "document/StandardProperties.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_GuideLabel.h"
#include "document/TextPainting.h"
#include "objects/ZR_SerialNumber.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quill::SendToLabels {

namespace {

// Sent labels start 20 pixels in from either side and 10 from the top, one line of 20 each.
constexpr int LabelSideMargin = 20;
constexpr int LabelTopMargin = 10;
constexpr int LabelLineHeight = 20;
constexpr int SentFontSize = 10;

// The symbology lists hold at most indexes 0 to 100.
constexpr int LastListedCodeType = 100;

// Looks the field up exactly first, then by a linear scan that ignores case, so a record keyed
// "NAME" still answers "Name". When several keys differ only in case, the scan takes the first one
// in hash order. A field found by neither gives an empty string, which callers turn into the
// empty-field text.
QString recordValue(const QHash<QString, QString> &record, const QString &field)
{
    const auto exact = record.constFind(field);
    if (exact != record.constEnd())
        return exact.value();
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

// The label for the index-th sent field at its unmeasured place; fieldLabels may move and grow it
// afterwards.
std::unique_ptr<TZR_GuideLabel> sentFieldLabel(
    int index, const QString &field, const TZR_ADDHono &honorific, const LabelSendContext &context)
{
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setBounds(fieldLabelRect(index, context.cellSize));
    label->setTransparent(true);
    label->setAlignment(taLeftJustify);
    label->setIndexGuide(false);
    label->setFieldName(field);
    // Only the honorific's own field carries ADDHono, matching the text that fieldLabelText
    // appends.
    if (field == honorific.fieldName)
        label->setAddHono(honorific.text);
    label->setFontName(context.fontName);
    // The model keeps sizes at 100 %, so the font is the size box's 10 whatever the zoom.
    label->setFontSize(SentFontSize);
    label->setImsiFontSize(SentFontSize);
    // The caption shows the current record, while fitToValues measures against all records.
    label->setCaption(fieldLabelText(field, honorific, context.record, context.emptyFieldText));
    return label;
}

// Widens (and, when the longest text must wrap, heightens) a sent label so that every text of
// its field in the list shows whole, as the label draws and prints it.
void fitToValues(TZR_GuideLabel &label, const QString &field, const TZR_ADDHono &honorific,
    const LabelSendContext &context)
{
    // The current caption is measured too, so a label never ends smaller than its own text even
    // when records is empty.
    QStringList texts{label.caption()};
    for (const QHash<QString, QString> &record : context.records)
        texts << fieldLabelText(field, honorific, record, context.emptyFieldText);
    texts.removeDuplicates(); // lists repeat values; each is measured once
    const QRect start = label.bounds();
    // Up to the cell's right edge, never narrower than the usual width.
    const int widest = std::max(start.width(), context.cellSize.width() - start.left());
    bool wraps = false;
    const QSize needed = label.sizeForTexts(texts, widest, &wraps);
    label.setWordWrap(wraps);
    // Both sides only grow, so a label whose texts are all short keeps its fieldLabelRect size.
    label.setBounds(QRect(start.topLeft(), QSize(std::max(start.width(), needed.width()),
                                                 std::max(start.height(), needed.height()))));
}

} // namespace

QRect fieldLabelRect(int index, const QSize &cellSize)
{
    const int width
        = std::max(cellSize.width() - 2 * LabelSideMargin, StretchGeometry::MinimumSize);
    return {LabelSideMargin, LabelTopMargin + LabelLineHeight * index, width, LabelLineHeight};
}

QString fieldLabelText(const QString &field, const TZR_ADDHono &honorific,
    const QHash<QString, QString> &record, const QString &emptyFieldText)
{
    QString text = recordValue(record, field);
    if (field == honorific.fieldName)
        text += honorific.text;
    // Applied after the honorific is appended, so an empty value with an honorific still shows the
    // honorific rather than the empty-field text.
    return text.isEmpty() ? emptyFieldText : text;
}

LabelObjectList fieldLabels(
    const QStringList &fields, const TZR_ADDHono &honorific, const LabelSendContext &context)
{
    LabelObjectList labels;
    labels.reserve(size_t(fields.size()));
    // Checked once for the whole send; without measuring, each label keeps fieldLabelRect's place
    // and size.
    const bool measure = canMeasureText();
    int top = LabelTopMargin;
    for (int i = 0; i < fields.size(); ++i) {
        std::unique_ptr<TZR_GuideLabel> label = sentFieldLabel(i, fields.at(i), honorific, context);
        if (measure) {
            // A label made taller pushes the ones after it down.
            QRect bounds = label->bounds();
            bounds.moveTop(top);
            label->setBounds(bounds);
            fitToValues(*label, fields.at(i), honorific, context);
            // QRect::bottom() is the last row inside the label, so adding 1 starts the next label
            // right under it. A label at 10, 20 high, has bottom 29, so the next starts at 30,
            // just where fieldLabelRect would put it.
            top = label->bounds().bottom() + 1;
        }
        labels.push_back(std::move(label));
    }
    return labels;
}

QStringList withFieldsAdded(const QStringList &sendFields, const QStringList &selected)
{
    QStringList result = sendFields;
    for (const QString &field : selected) {
        // The check runs against the growing result, so a field selected twice is appended once.
        if (!result.contains(field))
            result.append(field);
    }
    return result;
}

QStringList withFieldsRemoved(const QStringList &sendFields, const QStringList &selected)
{
    QStringList result;
    for (const QString &field : sendFields) {
        // Keeps the send list's order; selected fields that are not in it are ignored.
        if (!selected.contains(field))
            result.append(field);
    }
    return result;
}

bool sendsListItself(int selectedRows, int recordCount, bool logistics)
{
    // Example: 12 of 12 rows selected sends the list itself, 11 of 12 needs a merge table, and a
    // logistics send needs one even at 12 of 12.
    return !logistics && selectedRows == recordCount;
}

QString mergeTablePath(const QString &applicationFolder, bool barcode)
{
    return QDir(applicationFolder).filePath(barcode ? u"barcode.tmp"_s : u"label.tmp"_s);
}

QString noSendFieldsForHonorificMessage()
{
    return QCoreApplication::translate(
        "SendToLabels", "선택되어진 필드가 없습니다. 보낼 필드를 먼저 선택 하십시오.");
}

QString noSendFieldsMessage()
{
    return QCoreApplication::translate(
        "SendToLabels", "선택된필드가 없습니다. 먼저 자료보내기할 필드를 선택하십시오.");
}

QString noBarcodeFieldMessage()
{
    return QCoreApplication::translate(
        "SendToLabels", "선택된필드가 없습니다. 먼저 바코드보내기할 필드를 선택하십시오.");
}

QList<BarcodeChoice> visibleChoices(int windowKind)
{
    // The int comes from the caller; a value outside the enum matches no case and falls through to
    // the empty list.
    switch (BarcodeWindowKind(windowKind)) {
    case BarcodeWindowKind::Barcodes:
        return {BarcodeChoice::Linear, BarcodeChoice::TwoDimensional};
    case BarcodeWindowKind::Postal:
        return {BarcodeChoice::Postal};
    case BarcodeWindowKind::Logistics:
        return {BarcodeChoice::Logistics};
    }
    return {};
}

int defaultCodeType(BarcodeChoice choice)
{
    switch (choice) {
    case BarcodeChoice::Linear:
        return TZR_Barcode::Code39;
    case BarcodeChoice::TwoDimensional:
        return 0;
    case BarcodeChoice::Postal:
        return 51;
    case BarcodeChoice::Logistics:
        return TZR_Barcode::Interleaved2Of5;
    }
    return 0;
}

bool codeTypeChoosable(BarcodeChoice choice)
{
    return choice == BarcodeChoice::Linear || choice == BarcodeChoice::TwoDimensional;
}

QStringList codeTypeNames(BarcodeChoice choice)
{
    QStringList names;
    // The loop stops at the first empty name, so a gap ends the list and at most 101 names come
    // back.
    for (int i = 0; i <= LastListedCodeType; ++i) {
        const QString name = choice == BarcodeChoice::TwoDimensional
            ? Barcode2DControl::codeTypeName(i)
            : BarcodeControl::codeTypeName(i);
        if (name.isEmpty())
            break;
        names.append(name);
    }
    return names;
}

QString dimensionText(BarcodeChoice choice)
{
    return choice == BarcodeChoice::TwoDimensional ? u"2D"_s : u"1D"_s;
}

QRect fieldRadioRect(int index, int captionWidth, int captionHeight)
{
    // Buttons sit 25 pixels apart: index 0 is at top 5 and index 2 at top 55.
    return {15, 5 + 25 * index, captionWidth + 30, captionHeight};
}

std::unique_ptr<LabelObject> sentBarcode(const QString &dimension, int codeType,
    const QString &field, const QString &value, const QSize &cellSize,
    const std::vector<QRect> &taken)
{
    // Only exactly "2D" makes a two-dimensional barcode; any other text, "1D" included, makes a
    // linear one.
    if (dimension == u"2D"_s) {
        auto barcode = std::make_unique<TZR_2DBarcode>();
        barcode->setBounds(ObjectPlacement::freeSpot(QRect(50, 50, 60, 60), cellSize, taken));
        barcode->setCodeType(quint16(codeType));
        barcode->setFieldName(field);
        barcode->setCaption(value);
        return barcode;
    }
    auto barcode = std::make_unique<TZR_Barcode>();
    barcode->setBounds(ObjectPlacement::freeSpot(QRect(30, 30, 100, 50), cellSize, taken));
    barcode->setAutoParity(true);
    barcode->setShowCheckDigit(true);
    barcode->setJustifyText(0);
    barcode->setCodeType(quint16(codeType));
    barcode->setShowText(true);
    barcode->setShowAsterisk(0);
    barcode->setShowLightMargins(false);
    barcode->setMarginSize(0);
    barcode->setFieldName(field);
    barcode->setCaption(value);
    return barcode;
}

UnusedLists unusedLists(const std::vector<const LabelObject *> &objects)
{
    // Both lists start out unused, so an empty cell lets both close; one object of a kind is
    // enough to keep its list.
    UnusedLists unused {true, true};
    for (const LabelObject *object : objects) {
        // Each entry is dereferenced, so none may be null.
        switch (object->typeCode()) {
        case ObjectTypeCode::GuideLabel:
        case ObjectTypeCode::SerialNumber:
            unused.labelList = false;
            break;
        case ObjectTypeCode::Barcode:
        case ObjectTypeCode::Barcode2D:
            unused.barcodeList = false;
            break;
        default:
            break;
        }
    }
    return unused;
}

QString managerPreset(
    const QString &createdTable, const QString &labelList, const QString &barcodeList)
{
    // Checked in priority order; the first non-empty path wins even when a later one is also set.
    for (const QString *path : {&createdTable, &labelList, &barcodeList}) {
        if (!path->isEmpty())
            return *path;
    }
    return {};
}

qint64 serialNumberForCell(
    int columns, int rows, int cellNumber, qint64 incNum, qint64 imsiSerialNum)
{
    // The first factor is widened to qint64 before the multiplication, so the product is computed
    // in 64 bits. Example: a 3 x 4 sheet, cell 2, step 1 and first number 100 give 3 * 4 * 1 * 1 +
    // 100 = 112.
    return qint64(columns) * rows * (cellNumber - 1) * incNum + imsiSerialNum;
}

namespace {

void refreshFieldLabel(TZR_GuideLabel &label, const BoundRefresh &refresh)
{
    // A null record means that list is closed, so its labels keep their captions; an unbound label
    // has nothing to read.
    if (!refresh.labelRecord || label.fieldName().isEmpty())
        return;
    // Written as the label prints it: in its number format, then its honorific.
    const QString text
        = label.fieldValueStyle().apply(recordValue(*refresh.labelRecord, label.fieldName()));
    // A value that formats to empty shows the empty-field text, as a freshly sent label does.
    label.setCaption(text.isEmpty() ? refresh.emptyFieldText : text);
}

// One template serves both barcode classes, which share fieldName and setCaption.
template<class Barcode> void refreshBarcode(Barcode &barcode, const BoundRefresh &refresh)
{
    if (!refresh.barcodeRecord || barcode.fieldName().isEmpty())
        return;
    // Unlike a label, a barcode takes an empty value as it is, with no empty-field text.
    barcode.setCaption(recordValue(*refresh.barcodeRecord, barcode.fieldName()));
}

} // namespace

void refreshBoundObjects(const std::vector<LabelObject *> &objects, const BoundRefresh &refresh)
{
    for (LabelObject *object : objects) {
        // The static_casts below rely on typeCode naming the object's real class.
        switch (object->typeCode()) {
        case ObjectTypeCode::SerialNumber:
            // Its stored StartNum is the user's and a document's; the number a cell shows
            // (serialNumberForCell) is a matter of drawing, never written back here.
            break;
        case ObjectTypeCode::GuideLabel:
            refreshFieldLabel(static_cast<TZR_GuideLabel &>(*object), refresh);
            break;
        case ObjectTypeCode::Barcode:
            refreshBarcode(static_cast<TZR_Barcode &>(*object), refresh);
            break;
        case ObjectTypeCode::Barcode2D:
            refreshBarcode(static_cast<TZR_2DBarcode &>(*object), refresh);
            break;
        default:
            break;
        }
    }
}

} // namespace quill::SendToLabels
