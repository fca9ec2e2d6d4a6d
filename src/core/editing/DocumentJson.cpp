/*
 * Turns a label document into JSON text and reads such JSON back into a document. Writing walks
 * the header, the two data lists, the work label, an optional tape length, and then pages, cells
 * and objects; each level's properties go under "props", and an object may add an "mm" block.
 * Reading runs in a fixed order: the work label and tape length first, then resetPages, the header
 * and the pages. At each level "props" is applied to a record built from the existing page or
 * cell, or from a fresh object, and the record is then copied back. The first failure stops the
 * read and names its place, such as "pages[0].cells[2].objects[1].props"; whatever was already
 * filled stays in the document.
 */
#include "DocumentJson.h"

#include "document/DocumentRecords.h"
#include "document/Mm100.h"
#include "document/ObjectJson.h"
#include "editing/ObjectProperties.h"
#include "document/ObjectLimits.h"

#include <QJsonArray>

#include <cmath>

namespace quill {

namespace {

// The index order (left, top, width, height) is the order of Mm100 used by both writeExactMm and
// applyExactMm.
constexpr const char16_t *kMmKeys[4] = {u"left", u"top", u"width", u"height"};

// An object's exact geometry, only when it keeps some: every length in millimetres with its
// hundredths, as text so that no binary fraction creeps in ("53.00").
void writeExactMm(JsonWriter &out, const LabelObject &object)
{
    // An object without exact geometry gets no "mm" key at all.
    if (!object.hasExactGeometry())
        return;
    const LabelObject::Mm100 mm = object.boundsMm100();
    out.key(QStringLiteral("mm"));
    out.beginObject();
    for (int i = 0; i < 4; ++i) {
        out.key(QString::fromUtf16(kMmKeys[i]));
        out.value(mm100Text(mm[i]));
    }
    out.endObject();
}

void writeDataList(JsonWriter &out, const QString &key, const QString &path, const QString &table)
{
    out.key(key);
    out.beginObject();
    out.key(QStringLiteral("path"));
    out.value(path);
    out.key(QStringLiteral("table"));
    out.value(table);
    out.endObject();
}

void writeRecordObject(JsonWriter &out, const PersistentObject &object)
{
    out.key(QStringLiteral("props"));
    writePropertiesJson(out, object);
}

// The cell's own properties come from its record; then each object is written as code, class,
// props and, when present, mm.
void writeCell(JsonWriter &out, const LabelCell &cell)
{
    out.beginObject();
    writeRecordObject(out, *cellToObject(cell));
    out.key(QStringLiteral("objects"));
    out.beginArray();
    for (const auto &object : cell.objects()) {
        out.beginObject();
        out.key(QStringLiteral("code"));
        out.value(static_cast<int>(object->typeCode()));
        out.key(QStringLiteral("class"));
        out.value(object->className());
        writeRecordObject(out, *object);
        writeExactMm(out, *object);
        out.endObject();
    }
    out.endArray();
    out.endObject();
}

// Pages and cells are dereferenced unchecked, so every index up to pageCount and cellCount must
// exist.
void writePages(JsonWriter &out, const LabelDocument &document)
{
    out.key(QStringLiteral("pages"));
    out.beginArray();
    for (int p = 1; p <= document.pageCount(); ++p) {
        const LabelPage *page = document.page(p);
        out.beginObject();
        writeRecordObject(out, *pageToObject(*page));
        out.key(QStringLiteral("cells"));
        out.beginArray();
        for (int n = 1; n <= page->cellCount(); ++n)
            writeCell(out, *page->cell(n));
        out.endArray();
        out.endObject();
    }
    out.endArray();
}

// Each list is written only when it is non-empty, so a clean read adds neither key.
void writeReportLists(JsonWriter &out, const ReadReport &report)
{
    if (!report.problems.isEmpty()) {
        out.key(QStringLiteral("problems"));
        out.beginArray();
        for (const ReadProblem &p : report.problems) {
            out.beginObject();
            out.key(QStringLiteral("message"));
            out.value(p.message);
            out.key(QStringLiteral("where"));
            out.value(p.where);
            out.endObject();
        }
        out.endArray();
    }
    if (!report.warnings.isEmpty()) {
        out.key(QStringLiteral("warnings"));
        out.value(QJsonArray::fromStringList(report.warnings));
    }
}

} // namespace

// Format, version and zoom come from the read report, not from the document. The work label is the
// one stored in the file when the report has it, and the document's otherwise.
QByteArray documentToJson(const LabelDocument &document, const ReadReport &report)
{
    JsonWriter out;
    out.beginObject();
    out.key(QStringLiteral("format"));
    out.value(report.format);
    out.key(QStringLiteral("version"));
    out.value(report.version);
    out.key(QStringLiteral("zoom"));
    out.value(report.zoom);
    writeDataList(out, QStringLiteral("labelData"), document.labelDataListPath(),
                  document.labelDataListTable());
    writeDataList(out, QStringLiteral("barcodeData"), document.barcodeDataListPath(),
                  document.barcodeDataListTable());
    out.key(QStringLiteral("workLabel"));
    out.beginObject();
    out.key(QStringLiteral("class"));
    out.value(workLabelClassInfo().className);
    writeRecordObject(out, *workLabelToObject(report.storedWorkLabel.value_or(document.workLabel())));
    out.endObject();
    // Only a length of the label's own, as the file holds it.
    if (const TapeLength length = document.workLabel().tapeLength(); !length.isStock()) {
        out.key(QStringLiteral("tapeLength"));
        out.value(tapeLengthText(length));
    }
    writePages(out, document);
    writeReportLists(out, report);
    out.endObject();
    return out.data();
}

namespace {

// The place both prefixes the message and is kept apart, so that "zoom" with "a number is
// expected" reads "zoom: a number is expected".
Error jsonError(const QString &where, const QString &message)
{
    return Error{QStringLiteral("%1: %2").arg(where, message), where};
}

// An absent value passes, and callers then read it as an empty object, so a missing key keeps the
// defaults; any other type fails.
Status checkObject(const QJsonValue &value, const QString &where)
{
    if (value.isUndefined() || value.isObject())
        return {};
    return jsonError(where, QStringLiteral("an object is expected"));
}

Status checkArray(const QJsonValue &value, const QString &where)
{
    if (value.isUndefined() || value.isArray())
        return {};
    return jsonError(where, QStringLiteral("an array is expected"));
}

// An error from propertiesFromJson is returned again with its place extended by ".props".
Status applyProps(PersistentObject &object, const QJsonObject &json, const QString &where)
{
    const QJsonValue props = json.value(QStringLiteral("props"));
    if (Status s = checkObject(props, where + QStringLiteral(".props")); !s)
        return s;
    if (Status s = propertiesFromJson(object, props.toObject()); !s)
        return jsonError(where + QStringLiteral(".props"), s.error().message);
    return {};
}

// "mm": lengths in millimetres (numbers, or texts as dump writes them) that override the
// pixel properties; each one given is kept exact to a hundredth.
Status applyExactMm(LabelObject &object, const QJsonObject &json, const QString &where)
{
    const QJsonValue mm = json.value(QStringLiteral("mm"));
    const QString at = where + QStringLiteral(".mm");
    if (Status s = checkObject(mm, at); !s)
        return s;
    // All four lengths start as kNoExact; only the keys that are given replace theirs.
    constexpr int none = LabelObject::kNoExact;
    LabelObject::Mm100 set{none, none, none, none};
    const QJsonObject lengths = mm.toObject();
    for (auto it = lengths.begin(); it != lengths.end(); ++it) {
        int edge = -1;
        for (int i = 0; i < 4; ++i)
            edge = it.key() == QString::fromUtf16(kMmKeys[i]) ? i : edge;
        if (edge < 0)
            return jsonError(at, QStringLiteral("unknown length \"%1\"").arg(it.key()));
        // A number is taken as it is. A text is trimmed and parsed, so " 53.00 " gives 53. Any
        // other type leaves ok false and fails.
        bool ok = it.value().isDouble();
        double v = it.value().toDouble();
        if (it.value().isString())
            v = it.value().toString().trimmed().toDouble(&ok);
        // Within the reach of the pixel limits; checkObjectLimits judges the pixels after.
        if (!ok || !std::isfinite(v) || std::fabs(v) > 1e6)
            return jsonError(at + QLatin1Char('.') + it.key(),
                             QStringLiteral("a length in millimetres is expected"));
        set[edge] = mmToMm100(v);
    }
    // This is called even when "mm" is absent, in which case all four lengths are kNoExact.
    object.setBoundsMm100(set);
    return {};
}

// An absent data list, path or table sets empty text. Zoom must be a number when present, and it
// is copied only when options are given.
Status readHeader(LabelDocument &document, const QJsonObject &json, WriteOptions *options)
{
    for (const QString &key : {QStringLiteral("labelData"), QStringLiteral("barcodeData")}) {
        const QJsonValue v = json.value(key);
        if (Status s = checkObject(v, key); !s)
            return s;
        const QString path = v.toObject().value(QStringLiteral("path")).toString();
        const QString table = v.toObject().value(QStringLiteral("table")).toString();
        if (key == u"labelData")
            document.setLabelDataList(path, table);
        else
            document.setBarcodeDataList(path, table);
    }
    const QJsonValue zoom = json.value(QStringLiteral("zoom"));
    if (!zoom.isUndefined() && !zoom.isDouble())
        return jsonError(QStringLiteral("zoom"), QStringLiteral("a number is expected"));
    if (options && zoom.isDouble())
        options->zoom = zoom.toInt();
    return {};
}

// Keys are matched in any letter case, so "color" counts as "Color".
bool hasKey(const QJsonObject &json, QStringView key)
{
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Starts from a default work label's record, applies "props" and copies the result back.
Status readWorkLabel(LabelDocument &document, const QJsonObject &json)
{
    const QString where = QStringLiteral("workLabel");
    const QJsonValue v = json.value(where);
    if (Status s = checkObject(v, where); !s)
        return s;
    auto object = workLabelToObject(TZR_WorkLabel());
    if (Status s = applyProps(*object, v.toObject(), where); !s)
        return s;
    TZR_WorkLabel workLabel;
    applyWorkLabelObject(*object, workLabel);
    // As a new document's work label: sized to the cell and in the paper colour, unless the
    // JSON says otherwise.
    const QJsonObject props = v.toObject().value(QStringLiteral("props")).toObject();
    // The paper colour is taken only when no "Color" key is given. The fit to the cell happens
    // only when both "Width" and "Height" are missing, so giving either one skips it.
    if (!hasKey(props, u"Color"))
        workLabel.setColor(workLabel.labelSize().color());
    if (!hasKey(props, u"Width") && !hasKey(props, u"Height"))
        workLabel.fitToCell();
    if (Status s = document.setWorkLabel(workLabel); !s)
        return jsonError(where, s.error().message);
    return {};
}

// "code" decides the kind when it is a number, and "class" only otherwise. A given class must then
// equal the code's class name in any letter case. A created class that is not a LabelObject is
// rejected, and its instance is freed.
Result<std::unique_ptr<LabelObject>> objectFromJson(const QJsonObject &json, const QString &where)
{
    const QJsonValue codeValue = json.value(QStringLiteral("code"));
    const QJsonValue classValue = json.value(QStringLiteral("class"));
    std::optional<ObjectTypeCode> code;
    if (codeValue.isDouble())
        code = objectTypeCodeFromValue(codeValue.toInt());
    else if (classValue.isString())
        code = objectTypeCodeForClass(classValue.toString());
    if (!code)
        return jsonError(where, QStringLiteral("no known object \"code\" or \"class\""));
    const QString className = objectClassName(*code);
    if (classValue.isString() && classValue.toString().compare(className, Qt::CaseInsensitive))
        return jsonError(where, QStringLiteral("class %1 does not belong to code %2")
                                    .arg(classValue.toString())
                                    .arg(static_cast<int>(*code)));
    const ClassInfo *info = ClassRegistry::instance().find(className);
    std::unique_ptr<PersistentObject> object = info && info->create ? info->create() : nullptr;
    if (!dynamic_cast<LabelObject *>(object.get()))
        return jsonError(where, QStringLiteral("class %1 not found").arg(className));
    return std::unique_ptr<LabelObject>(static_cast<LabelObject *>(object.release()));
}

// Each object is built, given its props and mm, and checked against the limits and ranges before
// it is added. A failure at any stage returns with the earlier objects already in the cell.
Status readObjects(LabelCell &cell, const QJsonObject &json, const QString &where)
{
    const QJsonValue objects = json.value(QStringLiteral("objects"));
    if (Status s = checkArray(objects, where + QStringLiteral(".objects")); !s)
        return s;
    const QJsonArray list = objects.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("%1.objects[%2]").arg(where).arg(i);
        if (Status s = checkObject(list[i], at); !s)
            return s;
        Result<std::unique_ptr<LabelObject>> object = objectFromJson(list[i].toObject(), at);
        if (!object)
            return object.error();
        if (Status s = applyProps(*object.value(), list[i].toObject(), at); !s)
            return s;
        if (Status s = applyExactMm(*object.value(), list[i].toObject(), at); !s)
            return s;
        if (Status s = checkObjectLimits(*object.value()); !s)
            return Error{s.error().message, at};
        // A value its kind's panel and dialog would refuse is refused here too, naming the
        // property, so that a built document holds nothing the editor could not have made.
        if (Status s = ObjectProperties::checkRanges(*object.value()); !s)
            return Error{s.error().message, at};
        cell.addObject(std::move(object.value()));
    }
    return {};
}

Status readCells(LabelDocument &document, LabelPage &page, const QJsonObject &json,
                 const QString &where)
{
    const QJsonValue cells = json.value(QStringLiteral("cells"));
    if (Status s = checkArray(cells, where + QStringLiteral(".cells")); !s)
        return s;
    const QJsonArray list = cells.toArray();
    // Too many cells are refused before any cell is touched. The i-th entry fills cell i+1, and
    // fewer entries leave the remaining cells as they are.
    if (list.size() > document.cellsPerPage())
        return jsonError(where, QStringLiteral("%1 cells for a sheet of %2")
                                    .arg(list.size())
                                    .arg(document.cellsPerPage()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("%1.cells[%2]").arg(where).arg(i);
        if (Status s = checkObject(list[i], at); !s)
            return s;
        LabelCell *cell = page.cell(static_cast<int>(i) + 1);
        auto panel = cellToObject(*cell);
        if (Status s = applyProps(*panel, list[i].toObject(), at); !s)
            return s;
        applyCellObject(*panel, *cell);
        if (Status s = readObjects(*cell, list[i].toObject(), at); !s)
            return s;
    }
    return {};
}

Status readPages(LabelDocument &document, const QJsonObject &json)
{
    const QJsonValue pages = json.value(QStringLiteral("pages"));
    if (Status s = checkArray(pages, QStringLiteral("pages")); !s)
        return s;
    const QJsonArray list = pages.toArray();
    // Too many pages are refused before any is read. The first page already exists after
    // resetPages, so only later entries add a page.
    if (list.size() > LabelDocument::MaxPages)
        return jsonError(QStringLiteral("pages"),
                         QStringLiteral("at most %1 pages").arg(LabelDocument::MaxPages));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("pages[%1]").arg(i);
        if (Status s = checkObject(list[i], at); !s)
            return s;
        if (i > 0)
            document.addPage();
        LabelPage *page = document.page(static_cast<int>(i) + 1);
        auto record = pageToObject(*page);
        if (Status s = applyProps(*record, list[i].toObject(), at); !s)
            return s;
        applyPageObject(*record, *page);
        if (Status s = readCells(document, *page, list[i].toObject(), at); !s)
            return s;
    }
    return {};
}

} // namespace

// The work label and tape length are set before the pages are reset and read.
Status documentFromJson(LabelDocument &document, const QJsonObject &json, WriteOptions *options)
{
    registerDocumentClasses();
    if (Status s = readWorkLabel(document, json); !s)
        return s;
    if (const QJsonValue tape = json.value(QStringLiteral("tapeLength")); !tape.isUndefined()) {
        const std::optional<TapeLength> length = parseTapeLength(
            tape.isDouble() ? QString::number(tape.toDouble(), 'g', 10) : tape.toString());
        if (!length)
            return jsonError(QStringLiteral("tapeLength"),
                             QStringLiteral("a length in mm (%1 to %2) or \"content\"")
                                 .arg(MinTapeLengthMm)
                                 .arg(MaxTapeLengthMm));
        document.workLabel().setTapeLength(*length);
    }
    document.resetPages();
    if (Status s = readHeader(document, json, options); !s)
        return s;
    if (Status s = readPages(document, json); !s)
        return s;
    document.selectCell(1, 1);
    return {};
}

} // namespace quill
