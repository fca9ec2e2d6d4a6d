// quilllabel-cli stream FILE [--offset N]: the raw records and integers of a stream file.
#include "DocumentCommands.h"

#include "CliApp.h"
#include "CliOutput.h"
#include "document/DocumentFile.h"
#include "document/ObjectTypeCode.h"
#include "document/PropertyStreamReader.h"
#include "document/StreamListing.h"
#include "CaptionFile.h"

#include <QFile>
#include <QRegularExpression>

namespace quill::cli {

namespace {

// The listing on standard output is a dump of the file's bytes, the same words in every language
// (scripts and the core's own listing read alike); only the messages on standard error are told
// in the run's language.
// Walks a current-format document: the header fields, the work label, and every page, cell and
// object with the integers between them. Stops at the first damage with an error line.
class DocumentWalk {
public:
    // mData is only a reference, so the byte array must outlive the walk. The reader reads the
    // same bytes, and mData is used only for length checks and direct text slices.
    explicit DocumentWalk(const QByteArray &data) : mData(data), mReader(data) {}

    bool run();
    const QString &text() const { return mText; }

private:
    void line(qint64 offset, int indent, const QString &text);
    bool fail(qint64 offset, const QString &message);
    bool integer(int indent, const QString &meaning, qint32 &value);
    bool headerText(const QString &meaning);
    bool record(int indent);
    bool page();
    bool cell();

    const QByteArray &mData;
    PropertyStreamReader mReader;
    QString mText;
    int mPage = 0;
};

// Every listing line starts with the offset as eight upper-case hex digits, then two spaces and
// two spaces per indent level. For example, offset 26 at indent 1 gives "0000001A    ".
void DocumentWalk::line(qint64 offset, int indent, const QString &text)
{
    mText += QStringLiteral("%1  ").arg(offset, 8, 16, QLatin1Char('0')).toUpper()
             + QString(indent * 2, QLatin1Char(' ')) + text + QLatin1Char('\n');
}

// The error line gives the offset in decimal, unlike the hex of listed lines. The walk then stops,
// because fail's false is returned straight up through every caller.
bool DocumentWalk::fail(qint64 offset, const QString &message)
{
    mText += QStringLiteral("error at offset %1: %2\n").arg(offset).arg(message);
    return false;
}

bool DocumentWalk::integer(int indent, const QString &meaning, qint32 &value)
{
    // The position is taken before the read, so the line shows where the integer begins, not where
    // it ends.
    const qint64 at = mReader.pos();
    Result<qint32> v = mReader.readInt32();
    if (!v)
        return fail(at, QStringLiteral("the file ends inside the %1").arg(meaning));
    value = v.value();
    line(at, indent, QStringLiteral("integer %1 %2").arg(value).arg(meaning));
    return true;
}

bool DocumentWalk::headerText(const QString &meaning)
{
    const qint64 at = mReader.pos();
    Result<qint32> count = mReader.readInt32();
    if (!count)
        return fail(at, QStringLiteral("the file ends inside the %1").arg(meaning));
    // A negative length, or one longer than the bytes left, fails before any slice is taken. The
    // text itself is decoded as CP949 and skipped with seek.
    if (count.value() < 0 || count.value() > mData.size() - mReader.pos())
        return fail(at, QStringLiteral("the %1 length %2 does not fit the file")
                            .arg(meaning)
                            .arg(count.value()));
    const QString value = fromCp949(mData.mid(mReader.pos(), count.value()));
    mReader.seek(mReader.pos() + count.value());
    line(at, 0, QStringLiteral("text %1 bytes \"%2\" %3").arg(count.value()).arg(value, meaning));
    return true;
}

bool DocumentWalk::record(int indent)
{
    StreamRecord r;
    const Status s = mReader.readRecord(r);
    // The record's listing is appended even when the read failed, so the partial record shows
    // above the error line. That error line carries offset -1.
    mText += listRecord(r, indent);
    if (!s)
        return fail(-1, s.error().where + QStringLiteral(": ") + said(s.error()));
    return true;
}

bool DocumentWalk::cell()
{
    qint32 marker = 0;
    if (!integer(1, QStringLiteral("cell marker"), marker))
        return false;
    // Any marker other than the cell marker ends this cell without an error and without reading
    // further.
    if (marker != DocumentMarker::Cell)
        return true;
    qint32 count = 0;
    if (!record(1) || !integer(1, QStringLiteral("objects - 1"), count))
        return false;
    // The stored count is objects minus one, so count 2 walks 3 objects; a negative count walks
    // none.
    for (qint64 i = 0; i <= count && count >= 0; ++i) {
        qint32 code = 0;
        if (!integer(2, QStringLiteral("object type code"), code))
            return false;
        if (auto known = objectTypeCodeFromValue(code))
            mText.insert(mText.size() - 1, QStringLiteral(" (%1)").arg(objectClassName(*known)));
        if (!record(2))
            return false;
    }
    return true;
}

bool DocumentWalk::page()
{
    qint32 marker = 0;
    if (!integer(0, QStringLiteral("page marker"), marker))
        return false;
    // Only a real page marker numbers a page, so mPage counts pages as they are found.
    if (marker != DocumentMarker::Page)
        return true;
    mText.insert(mText.size() - 1, QStringLiteral(" (page %1)").arg(++mPage));
    qint32 count = 0;
    if (!record(0) || !integer(0, QStringLiteral("cells - 1"), count))
        return false;
    // As with objects, the cell count is stored minus one, and a negative count walks no cells.
    for (qint64 i = 0; i <= count && count >= 0; ++i) {
        if (!cell())
            return false;
    }
    return true;
}

bool DocumentWalk::run()
{
    qint32 value = 0;
    if (!integer(0, QStringLiteral("format"), value))
        return false;
    // The header order is fixed: format, five length-prefixed texts, zoom and one record. After
    // these, pages are read until the data ends.
    for (const QString &meaning :
         {QStringLiteral("version"), QStringLiteral("label data list path"),
          QStringLiteral("label data list table"), QStringLiteral("barcode data list path"),
          QStringLiteral("barcode data list table")}) {
        if (!headerText(meaning))
            return false;
    }
    if (!integer(0, QStringLiteral("zoom"), value) || !record(0))
        return false;
    while (!mReader.atEnd()) {
        if (!page())
            return false;
    }
    return true;
}

bool isCurrentDocument(const QByteArray &data)
{
    // Fewer than 4 bytes, or a "TPF0" start, is never taken as a current document; otherwise the
    // first int32 must exceed DocumentMarker::LegacyLast.
    if (data.size() < 4 || data.startsWith("TPF0"))
        return false;
    PropertyStreamReader reader(data);
    const Result<qint32> marker = reader.readInt32();
    return marker && marker.value() > DocumentMarker::LegacyLast;
}

int streamUsage()
{
    err() << usageLine(QStringLiteral("quilllabel-cli stream FILE [--offset N]")) << '\n';
    return ExitUsage;
}

} // namespace

int streamCommand(const QStringList &args)
{
    QString path;
    qint64 offset = -1;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // --offset may appear only once. Base 0 accepts C-style prefixes, so "0x1A" gives 26 and a
        // leading 0 reads as octal.
        if (args[i] == u"--offset" && i + 1 < args.size() && offset < 0) {
            bool ok = false;
            offset = args[++i].toLongLong(&ok, 0);
            if (!ok || offset < 0)
                return streamUsage();
        } else if (!args[i].startsWith(u'-') && path.isEmpty()) {
            path = args[i];
        } else {
            return streamUsage();
        }
    }
    if (path.isEmpty())
        return streamUsage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "quilllabel-cli stream: " << path << ": " << file.errorString() << "\n";
        return ExitFailure;
    }
    const QByteArray data = file.readAll();
    // An offset equal to the file size is accepted and lists from the very end.
    if (offset > data.size()) {
        err() << "quilllabel-cli stream: " << path << ": "
              << Cli::tr("offset %1 is beyond the end of the file (%2 bytes)").arg(offset).arg(data.size())
              << '\n';
        return ExitFailure;
    }
    QString listing;
    bool ok = true;
    // The structured walk is used only when no --offset is given and the data is a current
    // document. Anything else gets the generic listing from the offset, or from 0.
    if (offset < 0 && isCurrentDocument(data)) {
        DocumentWalk walk(data);
        ok = walk.run();
        listing = walk.text();
    } else {
        listing = listStream(data, std::max<qint64>(offset, 0));
        // The listing marks damage with an error line or leftover bytes that make no integer.
        static const QRegularExpression damage(
            QStringLiteral("^\\s*error at |^\\S+  \\d+ trailing bytes: "),
            QRegularExpression::MultilineOption);
        // Damage is found by text: a line starting "error at " or an offset column followed by "N
        // trailing bytes: ".
        ok = !damage.match(listing).hasMatch();
    }
    // The listing is printed even when damaged. It is flushed first, so the damage message on
    // standard error follows it.
    out() << listing;
    out().flush();
    if (!ok)
        err() << "quilllabel-cli stream: " << path << ": " << Cli::tr("the stream is damaged") << '\n';
    return ok ? ExitOk : ExitFailure;
}

} // namespace quill::cli
