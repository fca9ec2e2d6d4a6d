// Reading label document files: header, work label, then pages of cells and objects, keeping
// what was read when the rest is damaged.
#include "DocumentFile.h"

#include "DocumentRecords.h"
#include "ExactGeometrySection.h"
#include "ObjectLimits.h"
#include "ObjectStream.h"
#include "PropertyStreamReader.h"
#include "RegularFile.h"
#include "datalists/ServerListUrl.h"
#include "CaptionFile.h"

#include <atomic>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quill {

namespace {

// The smallest number of bytes one cell and one object take in a file: the cell marker, and
// an object's type code plus the record signature.
constexpr qint64 kMinCellBytes = 4;
// Used with kMinCellBytes by countFits to reject counts that cannot fit in the bytes left, before
// any loop tries to read them.
constexpr qint64 kMinObjectBytes = 8;

// Entries a page or panel record may carry that the document does not keep are skipped, as
// records written by other programs carry more toolkit properties.
StreamRecord knownEntriesOnly(const StreamRecord &record, const ClassInfo &info)
{
    // Copies the record with its entries emptied, then puts back, in their order, only the entries
    // whose name the class info knows; the class name and other record fields stay as read.
    StreamRecord known = record;
    known.entries.clear();
    for (const StreamEntry &entry : record.entries) {
        if (info.indexOf(entry.name) >= 0)
            known.entries.append(entry);
    }
    return known;
}

// Walks one document's bytes in order: readHeader, then readWorkLabel, then readPages. The page,
// cell and object counters name where a problem was met.
class DocumentReader {
public:
    // mData and mReader both refer to the caller's array, so that array must outlive the reader.
    DocumentReader(const QByteArray &data, const QString &path)
        : mData(data), mPath(path), mReader(data)
    {
    }

    // Fills texts in the order label data list path, label data list table, barcode data list
    // path, barcode data list table; commit reads them back by those indices.
    Status readHeader(ReadReport &report, QStringList &texts);
    Status readWorkLabel(TZR_WorkLabel &stored);
    // Pages until the end of the data or the first damage, which is added to problems.
    void readPages(const TZR_LabelSize &sheet, std::vector<std::unique_ptr<LabelPage>> &pages,
                   QList<ReadProblem> &problems);
    PropertyStreamReader &reader() { return mReader; }
    // The tape length met between the work label and the pages; the stock's when none was.
    TapeLength tapeLength() const { return mTapeLength; }

private:
    Error headerError(const QString &what) const;
    // A text is an int32 byte count followed by that many bytes, decoded as CP949.
    Result<QString> readText(const QString &what);
    bool readPage(std::vector<std::unique_ptr<LabelPage>> &pages);
    bool readCell(LabelPage &page);
    bool readExactGeometry(const std::vector<std::unique_ptr<LabelPage>> &pages, qint64 at);
    bool readObjects(LabelCell &cell);
    bool readObject(LabelCell &cell, qint32 code);
    bool countFits(qint32 count, qint64 unitBytes, const QString &what);
    void problem(const QString &message, qint64 offset);
    // Bytes not yet read; the count checks compare claimed lengths against this before reading.
    qint64 remaining() const { return mData.size() - mReader.pos(); }

    const QByteArray &mData;
    QString mPath;
    PropertyStreamReader mReader;
    // Set by readPages and used by readCell to place and bound cells. It points at the caller's
    // sheet, so it is valid only during readPages.
    const TZR_LabelSize *mSheet = nullptr;
    // Set by readPages; problem() appends here, so problem() may only be called once readPages has
    // started.
    QList<ReadProblem> *mProblems = nullptr;
    // One-based numbers of the page, cell and object being read; 0 leaves that part out of a
    // problem's location.
    int mPage = 0;
    int mCell = 0;
    int mObject = 0;
    // Stays default-constructed unless a valid tape length marker is met.
    TapeLength mTapeLength;
};

// The location is the path plus the stream offset at the time of failure, which is the offset
// after the failed read.
Error DocumentReader::headerError(const QString &what) const
{
    return Error{QStringLiteral("Damaged document header: %1").arg(what),
                 QStringLiteral("%1, offset %2").arg(mPath).arg(mReader.pos())};
}

Result<QString> DocumentReader::readText(const QString &what)
{
    Result<qint32> count = mReader.readInt32();
    if (!count)
        return headerError(QStringLiteral("the %1 is cut off").arg(what));
    // Checked before seeking so a negative or oversized length fails the header instead of reading
    // past the end. Example: a length of 10 with 6 bytes left is refused.
    if (count.value() < 0 || count.value() > remaining())
        return headerError(QStringLiteral("the %1 length %2 does not fit the file")
                               .arg(what)
                               .arg(count.value()));
    const qint64 at = mReader.pos();
    // Skips the text's bytes in the stream, then takes them from the array starting at the offset
    // where they begin.
    mReader.seek(at + count.value());
    return fromCp949(mData.mid(at, count.value()));
}

Status DocumentReader::readHeader(ReadReport &report, QStringList &texts)
{
    Result<QString> version = readText(QStringLiteral("version"));
    if (!version)
        return version.error();
    report.version = version.value();
    for (const QString &what : {QStringLiteral("label data list path"),
                                QStringLiteral("label data list table"),
                                QStringLiteral("barcode data list path"),
                                QStringLiteral("barcode data list table")}) {
        Result<QString> text = readText(what);
        if (!text)
            return text.error();
        texts.append(text.value());
    }
    // The zoom is a bare int32 following the four texts; it is stored in the report as read,
    // without a range check.
    Result<qint32> zoom = mReader.readInt32();
    if (!zoom)
        return headerError(QStringLiteral("the zoom is cut off"));
    report.zoom = zoom.value();
    return {};
}

Status DocumentReader::readWorkLabel(TZR_WorkLabel &stored)
{
    const qint64 at = mReader.pos();
    Result<StreamRecord> record = mReader.readRecord();
    if (!record)
        return Error{QStringLiteral("Damaged work label record: %1").arg(record.error().message),
                     QStringLiteral("%1, %2").arg(mPath, record.error().where)};
    // compare returns nonzero on a mismatch, so any other class name, ignoring case, fails the
    // read.
    if (record.value().className.compare(workLabelClassInfo().className, Qt::CaseInsensitive))
        return Error{QStringLiteral("Damaged work label record: %1 found instead of %2")
                         .arg(record.value().className, workLabelClassInfo().className),
                     QStringLiteral("%1, offset %2").arg(mPath).arg(at)};
    // Entries the record lacks keep the values of a default-constructed work label.
    auto object = workLabelToObject(TZR_WorkLabel());
    if (Status s = applyRecord(*object, record.value()); !s)
        return Error{QStringLiteral("Damaged work label record: %1").arg(s.error().message),
                     QStringLiteral("%1, %2").arg(mPath, s.error().where)};
    applyWorkLabelObject(*object, stored);
    // The sheet's cell count is bounded here, so commit can hand the work label to the document
    // without checking it again.
    if (stored.labelSize().cellCount() > LabelDocument::MaxCellsPerPage)
        return Error{QStringLiteral("Damaged work label record: a sheet of %1 x %2 cells")
                         .arg(stored.labelSize().rows())
                         .arg(stored.labelSize().columns()),
                     mPath};
    return {};
}

// Builds a location such as "page 2, cell 3, object 1, offset 840" from the counters that are
// nonzero; the offset is always included.
void DocumentReader::problem(const QString &message, qint64 offset)
{
    QStringList where;
    if (mPage > 0)
        where.append(QStringLiteral("page %1").arg(mPage));
    if (mCell > 0)
        where.append(QStringLiteral("cell %1").arg(mCell));
    if (mObject > 0)
        where.append(QStringLiteral("object %1").arg(mObject));
    where.append(QStringLiteral("offset %1").arg(offset));
    mProblems->append(ReadProblem{message, where.join(QStringLiteral(", "))});
}

// A failed stream read carries its own offset in Error::where ("offset N").
qint64 errorOffset(const Error &error, qint64 fallback)
{
    // Only a location of the exact form "offset N" gives N. Example: "offset 512" gives 512;
    // "offset x", or any other text, gives fallback.
    const QString prefix = QStringLiteral("offset ");
    if (error.where.startsWith(prefix)) {
        bool ok = false;
        const qint64 v = error.where.mid(prefix.size()).toLongLong(&ok);
        if (ok)
            return v;
    }
    return fallback;
}

bool DocumentReader::countFits(qint32 count, qint64 unitBytes, const QString &what)
{
    // Counts in the file are the last index, so count + 1 items follow. Example: a count of 2
    // cells needs at least 3 × 4 = 12 bytes left. The sum is taken in 64 bits so a count of
    // INT32_MAX cannot overflow.
    if ((qint64(count) + 1) * unitBytes <= remaining())
        return true;
    problem(QStringLiteral("The %1 count %2 does not fit the rest of the file")
                .arg(what)
                .arg(qint64(count) + 1),
            mReader.pos() - 4);
    return false;
}

void DocumentReader::readPages(const TZR_LabelSize &sheet,
                               std::vector<std::unique_ptr<LabelPage>> &pages,
                               QList<ReadProblem> &problems)
{
    mSheet = &sheet;
    mProblems = &problems;
    // Stops at the end of the data or at the first readPage that returns false; problems met
    // before that are already in the list.
    while (!mReader.atEnd() && remaining() > 0) {
        if (!readPage(pages))
            return;
    }
    // Every document the program writes has a page: a file without one has been cut short.
    if (pages.empty()) {
        // No page was read, so only the offset is reported.
        mPage = 0;
        problem(QStringLiteral("The document holds no page; an empty page is added"),
                mReader.pos());
    }
}

// Each iteration takes one int32 marker: an exact geometry section, a tape length, a page, or any
// other value, which is consumed and skipped.
bool DocumentReader::readPage(std::vector<std::unique_ptr<LabelPage>> &pages)
{
    mCell = mObject = 0;
    const qint64 at = mReader.pos();
    Result<qint32> marker = mReader.readInt32();
    if (!marker) {
        problem(QStringLiteral("The file ends inside a page marker"), at);
        return false;
    }
    if (marker.value() == ExactGeometrySection::Marker)
        return readExactGeometry(pages, at);
    if (marker.value() == DocumentMarker::TapeLength) {
        Result<qint32> value = mReader.readInt32();
        if (!value) {
            problem(QStringLiteral("The file ends inside the tape length"), at);
            return false;
        }
        // The value is in micrometres. Example: 150000 gives 150 mm, which is kept only if it lies
        // within the tape length limits.
        const double mm = value.value() / 1000.0;
        if (value.value() == DocumentMarker::TapeLengthContent)
            mTapeLength = TapeLength::content();
        else if (mm >= MinTapeLengthMm && mm <= MaxTapeLengthMm)
            mTapeLength = TapeLength::fixed(mm);
        else
            problem(QStringLiteral("A tape length of %1 mm; the stock's length is kept").arg(mm),
                    at);
        // An out-of-range length is reported but reading goes on, since the marker and its value
        // were consumed whole.
        return true;
    }
    if (marker.value() != DocumentMarker::Page)
        return true; // other integers between pages are skipped
    // Numbered before the limit check, so the refused page is named in the problem.
    mPage = static_cast<int>(pages.size()) + 1;
    if (pages.size() >= size_t(LabelDocument::MaxPages)) {
        problem(QStringLiteral("More than %1 pages; the rest is ignored")
                    .arg(LabelDocument::MaxPages),
                at);
        return false;
    }
    Result<StreamRecord> record = mReader.readRecord();
    if (!record) {
        // The record starts after the 4-byte marker; that offset is the fallback when the stream
        // error gives none.
        problem(record.error().message, errorOffset(record.error(), at + 4));
        return false;
    }
    // An unregistered class stops the reading, since the page's cells cannot be trusted to follow.
    if (!ClassRegistry::instance().find(record.value().className)) {
        problem(QStringLiteral("Class %1 not found").arg(record.value().className), at + 4);
        return false;
    }
    // The page is always built as a tab sheet object, whatever class the record names, and entries
    // that class does not know are dropped.
    auto pageObject = std::make_unique<PersistentObject>(tabSheetClassInfo());
    if (Status s = applyRecord(*pageObject, knownEntriesOnly(record.value(), tabSheetClassInfo()));
        !s)
        problem(s.error().message, errorOffset(s.error(), at + 4)); // the record was read whole
    pages.push_back(std::make_unique<LabelPage>());
    applyPageObject(*pageObject, *pages.back());

    Result<qint32> cells = mReader.readInt32();
    if (!cells) {
        problem(QStringLiteral("The file ends before the cell count"), mReader.pos());
        return false;
    }
    // A negative count means the page has no cells; the page is kept and reading goes on.
    if (cells.value() < 0)
        return true;
    if (!countFits(cells.value(), kMinCellBytes, QStringLiteral("cell")))
        return false;
    // Runs from 0 to count inclusive, so a count of 0 reads one cell.
    for (qint64 i = 0; i <= cells.value(); ++i) {
        if (!readCell(*pages.back()))
            return false;
    }
    return true;
}

// Exact values are applied only to an intact document: after damage an object may have been
// skipped, and the entries' object numbers would name its neighbours.
bool DocumentReader::readExactGeometry(const std::vector<std::unique_ptr<LabelPage>> &pages,
                                       qint64 at)
{
    // The section lies between pages, so its problems carry only an offset.
    mPage = mCell = mObject = 0;
    Result<QList<ExactGeometrySection::Entry>> entries =
        ExactGeometrySection::read(mReader, remaining());
    if (!entries) {
        problem(entries.error().message, at);
        return false;
    }
    // The section is always consumed, but is applied only when no problem came first. A nonzero
    // result from apply is reported, and the pages are kept either way.
    if (mProblems->isEmpty() && ExactGeometrySection::apply(entries.value(), pages) > 0)
        problem(QStringLiteral("The exact geometry section names objects the document does not "
                               "hold; those are kept at their pixels"),
                at);
    return true;
}

bool DocumentReader::readCell(LabelPage &page)
{
    mObject = 0;
    // The number the cell would take. A position that holds no cell does not grow the page, so the
    // next position reuses the number.
    mCell = page.cellCount() + 1;
    const qint64 at = mReader.pos();
    Result<qint32> marker = mReader.readInt32();
    if (!marker) {
        problem(QStringLiteral("The file ends inside a cell marker"), at);
        return false;
    }
    // The marker's 4 bytes still count as one of the count + 1 positions.
    if (marker.value() != DocumentMarker::Cell)
        return true; // this position of the count holds no cell
    Result<StreamRecord> record = mReader.readRecord();
    if (!record) {
        problem(record.error().message, errorOffset(record.error(), at + 4));
        return false;
    }
    // A cell number beyond the sheet has no position; it gets an empty rectangle and is dropped
    // below. Its index is zero-based.
    const std::optional<CellPosition> pos = mSheet->cellPosition(mCell);
    auto cell = std::make_unique<LabelCell>(
        pos ? mSheet->cellRect100(pos->row, pos->column) : QRect(), mCell - 1);
    auto panel = cellToObject(*cell);
    if (Status s = applyRecord(*panel, knownEntriesOnly(record.value(), panelClassInfo())); !s)
        problem(s.error().message, errorOffset(s.error(), at + 4)); // the record was read whole
    applyCellObject(*panel, *cell);
    // Objects are read even for a cell that will be dropped, so the stream moves past them.
    const bool ok = readObjects(*cell);
    if (mCell > mSheet->cellCount()) {
        mObject = 0;
        problem(QStringLiteral("The page holds more cells than the sheet; this one is dropped"),
                at);
    } else {
        page.appendCell(std::move(cell)); // keeps the objects read before any damage
    }
    // After damage inside the objects the cell is still kept, but false ends the page and the
    // reading.
    return ok;
}

bool DocumentReader::readObjects(LabelCell &cell)
{
    Result<qint32> count = mReader.readInt32();
    if (!count) {
        problem(QStringLiteral("The file ends before the object count"), mReader.pos());
        return false;
    }
    // As with cells, a negative count means none, and count + 1 objects follow otherwise.
    if (count.value() < 0)
        return true;
    if (!countFits(count.value(), kMinObjectBytes, QStringLiteral("object")))
        return false;
    for (qint64 i = 0; i <= count.value(); ++i) {
        mObject = static_cast<int>(i) + 1;
        const qint64 at = mReader.pos();
        Result<qint32> code = mReader.readInt32();
        if (!code) {
            problem(QStringLiteral("The file ends inside an object type code"), at);
            return false;
        }
        if (!readObject(cell, code.value()))
            return false;
    }
    return true;
}

// Gives null when the class is missing, has no factory, or builds something that is not a
// LabelObject; otherwise ownership moves into the returned pointer.
std::unique_ptr<LabelObject> createLabelObject(const ClassInfo *info)
{
    if (!info || !info->create)
        return nullptr;
    std::unique_ptr<PersistentObject> object = info->create();
    if (!dynamic_cast<LabelObject *>(object.get()))
        return nullptr;
    return std::unique_ptr<LabelObject>(static_cast<LabelObject *>(object.release()));
}

// The record decides the class, except that a gradient code always makes a gradient. Once a
// record was read whole the stream stands at the next object, so an object that cannot be
// rebuilt is reported and skipped while the rest of the cell is kept.
bool DocumentReader::readObject(LabelCell &cell, qint32 value)
{
    // The offset of the type code already read by readObjects.
    const qint64 at = mReader.pos() - 4;
    Result<StreamRecord> record = mReader.readRecord();
    if (!record) {
        problem(record.error().message, errorOffset(record.error(), at + 4));
        return false;
    }
    const std::optional<ObjectTypeCode> code = objectTypeCodeFromValue(value);
    // The record was read whole, so skipping keeps the stream at the next object.
    if (!code) {
        problem(QStringLiteral("Unknown object type code %1; the object is skipped").arg(value),
                at);
        return true;
    }
    // For a gradient code the record's class name is ignored.
    const QString className = *code == ObjectTypeCode::Gradient ? objectClassName(*code)
                                                                 : record.value().className;
    std::unique_ptr<LabelObject> object =
        createLabelObject(ClassRegistry::instance().find(className));
    if (!object) {
        problem(QStringLiteral("Class %1 not found; the object is skipped").arg(className), at);
        return true;
    }
    object->setComponentName(record.value().name);
    // Applying fails only for this object; the cell keeps the objects before and after it.
    if (Status s = applyRecord(*object, record.value()); !s) {
        problem(s.error().message + QStringLiteral("; the object is skipped"),
                errorOffset(s.error(), at));
        return true;
    }
    // Sizes and counts beyond any label would cost gigabytes or minutes when drawn.
    if (Status s = checkObjectLimits(*object); !s) {
        problem(s.error().message + QStringLiteral("; the object is skipped"), at);
        return true;
    }
    // Serial number objects are always opened with AutoSize set, whatever the file stored.
    if (object->typeCode() == ObjectTypeCode::SerialNumber)
        object->setValue(QStringLiteral("AutoSize"), true);
    cell.addObject(std::move(object));
    return true;
}

// The work label the document shows: a new one with the file's sheet, that sheet's paper
// colour and the file's zoom; the file's grid and print settings stay in the report.
TZR_WorkLabel openedWorkLabel(const TZR_WorkLabel &stored)
{
    // Starts from a default work label so the file's grid and print settings are not carried over;
    // only the sheet, its colour, the zoom and the tape length are copied.
    TZR_WorkLabel shown;
    shown.setGridColor(TZR_WorkLabel::DeclaredDefault::GridColor); // as a new document's
    shown.setLabelSize(stored.labelSize());
    shown.setColor(stored.labelSize().color());
    shown.setZoomPercent(stored.zoomPercent());
    shown.setTapeLength(stored.tapeLength());
    shown.fitToCell();
    return shown;
}

// Runs only after the header and work label were read whole, so a failed read never reaches the
// document. It replaces the work label, both data lists and all pages.
void commit(LabelDocument &document, const TZR_WorkLabel &workLabel, const QStringList &texts,
            std::vector<std::unique_ptr<LabelPage>> &pages)
{
    document.setWorkLabel(workLabel); // the cell count was checked while reading
    // QStringList::value gives an empty string for a missing index.
    document.setLabelDataList(texts.value(0), texts.value(1));
    document.setBarcodeDataList(texts.value(2), texts.value(3));
    document.clearPages();
    for (auto &page : pages)
        document.appendPage(std::move(page));
    // Completes the pages with empty cells where the file held fewer than the sheet.
    document.completeLoadedPages();
}

} // namespace

namespace {
// Counts calls to readDocumentBytes, failed ones included; atomic so that reads on several threads
// count correctly.
std::atomic<quint64> gDocumentReads{0};
// Null until setLegacyDocumentReader is called; legacy files are then refused.
std::atomic<LegacyDocumentReader> gLegacyReader{nullptr};
}

void setLegacyDocumentReader(LegacyDocumentReader reader)
{
    gLegacyReader = reader;
}

quint64 documentReadCount()
{
    return gDocumentReads.load();
}

Result<ReadReport> readDocumentBytes(LabelDocument &document, const QByteArray &data,
                                     const QString &path)
{
    // Counted before any check, so a file refused as too short still counts.
    ++gDocumentReads;
    // Registers the page, panel and work label classes that the reads below look up.
    registerDocumentClasses();
    DocumentReader in(data, path);
    ReadReport report;
    Result<qint32> marker = in.reader().readInt32();
    if (!marker)
        return Error{QStringLiteral("Not a label document: the file is too short"), path};
    report.format = marker.value();
    // The first integer decides the format: 2004 or less goes to the legacy reader, 2005 and above
    // to the reader below.
    if (marker.value() <= DocumentMarker::LegacyLast) {
        if (!gLegacyReader)
            return Error{QStringLiteral("This older label document format cannot be read here"), path};
        // The legacy reader continues from the same stream, just after the integer already read.
        Result<ReadReport> legacy = gLegacyReader.load()(document, in.reader(), marker.value(), path);
        if (!legacy)
            return legacy.error();
        // The legacy report replaces the one begun here, so format and legacy are set again
        // afterwards.
        report = legacy.value();
        report.format = marker.value();
        report.legacy = true;
    } else {
        QStringList texts;
        TZR_WorkLabel stored;
        // Header and work label failures return here, before commit, and leave the document
        // unchanged.
        if (Status s = in.readHeader(report, texts); !s)
            return s.error();
        if (Status s = in.readWorkLabel(stored); !s)
            return s.error();
        report.storedWorkLabel = stored;
        std::vector<std::unique_ptr<LabelPage>> pages;
        // Never fails: damage is listed in report.problems and the pages read so far are kept.
        in.readPages(stored.labelSize(), pages, report.problems);
        // The tape length comes from a marker after the work label record, so it can only be added
        // once the pages were read.
        stored.setTapeLength(in.tapeLength());
        report.storedWorkLabel = stored;
        commit(document, openedWorkLabel(stored), texts, pages);
    }
    // A list named by a relative path lies beside the document, wherever it is opened from:
    // a folder holding both can be moved.
    document.setLabelDataList(resolvedListPath(document.labelDataListPath(), path),
                              document.labelDataListTable());
    document.setBarcodeDataList(resolvedListPath(document.barcodeDataListPath(), path),
                                document.barcodeDataListTable());
    // The document is named by the given path even when it was read from bytes in memory.
    document.setFileName(path);
    return report;
}

QString resolvedListPath(const QString &listPath, const QString &documentPath)
{
    // A list on a database server is named by its URL, which no folder changes.
    if (listPath.isEmpty() || documentPath.isEmpty() || QDir::isAbsolutePath(listPath)
        || isServerListUrl(listPath))
        return listPath;
    // Example: the list "lists/a.csv" named by "/docs/s.lbl" gives "/docs/lists/a.csv", and
    // "../a.csv" gives "/a.csv". A relative document path is taken from the current directory.
    return QDir::cleanPath(QFileInfo(documentPath).absoluteDir().filePath(listPath));
}

Result<ReadReport> readDocument(LabelDocument &document, const QString &path)
{
    // Reads the whole file into memory, so parsing works on bytes only; an open failure returns
    // its own error.
    const Result<QByteArray> data = readRegularFile(path);
    if (!data)
        return data.error();
    return readDocumentBytes(document, data.value(), path);
}

} // namespace quill
