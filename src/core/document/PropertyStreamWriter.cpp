// Encoding of generic records into the property stream's bytes.
#include "PropertyStreamWriter.h"

#include "CaptionFile.h"

#include <QIODevice>
#include <QtEndian>

namespace quill {

namespace {

// The same four signature bytes the reader checks at the start of each record.
const char kSignature[4] = {'T', 'P', 'F', '0'};

// A class name whose length byte were F0 or above would be read back as a prefix byte.
constexpr qsizetype kMaxClassNameBytes = 0xEF;

// Each integer tag stores a signed width, and this checks the value fits it; Int64 and the other
// tags accept any value. Example: 200 fails with Int8 but fits Int16.
bool fitsTag(StreamTag tag, qint64 value)
{
    switch (tag) {
    case StreamTag::Int8:
        return value >= -128 && value <= 127;
    case StreamTag::Int16:
        return value >= -32768 && value <= 32767;
    case StreamTag::Int32:
        return value >= -2147483648LL && value <= 2147483647LL;
    default:
        return true;
    }
}

// Number of bytes written after the tag; Single and Int32 both take 4.
int payloadSize(StreamTag tag)
{
    switch (tag) {
    case StreamTag::Int8:
        return 1;
    case StreamTag::Int16:
        return 2;
    case StreamTag::Int32:
    case StreamTag::Single:
        return 4;
    default:
        return 8; // Int64, Currency, Date
    }
}

} // namespace

PropertyStreamWriter::PropertyStreamWriter(QIODevice *device) : mDevice(device) { }

// mFlushed starts at the array's current size, so record start offsets count from the start of the
// array, and a rollback can truncate the array back to them.
PropertyStreamWriter::PropertyStreamWriter(QByteArray *target)
    : mTarget(target), mFlushed(target->size())
{
}

// Pushes out any buffered tail, even a partial block on a device.
PropertyStreamWriter::~PropertyStreamWriter()
{
    flush();
}

// Writes a whole record in one go. mRecordStart marks where the record begins, so a failure
// anywhere inside it can take its bytes back.
Status PropertyStreamWriter::writeRecord(const StreamRecord &record)
{
    mRecordStart = mFlushed + mBuffer.size();
    mOwner = record.name.isEmpty() ? record.className : record.name;
    put(kSignature, 4);
    writeHeader(record);
    writeBody(record);
    return endOfRecord();
}

// Incremental form: beginRecord, any number of writeEntry calls, then endRecord, which writes an
// empty child list. Only entries, not children, can be added this way.
void PropertyStreamWriter::beginRecord(const QString &className, const QString &name)
{
    StreamRecord header;
    header.className = className;
    header.name = name;
    mRecordStart = mFlushed + mBuffer.size();
    mOwner = name.isEmpty() ? className : name;
    put(kSignature, 4);
    writeHeader(header);
}

void PropertyStreamWriter::writeEntry(const QString &name, const StreamValue &value)
{
    writeEntries({StreamEntry {name, value}}, mOwner);
}

Status PropertyStreamWriter::endRecord()
{
    putByte(0); // end of properties
    putByte(0); // no children
    return endOfRecord();
}

// The start mark is dropped first, so a later failure no longer removes a finished record. A
// failed status is returned as it stands; otherwise the whole buffer is flushed.
Status PropertyStreamWriter::endOfRecord()
{
    mRecordStart = -1;
    if (!mStatus.ok())
        return mStatus;
    return flushBlocks(true);
}

// Only whole blocks reach a device here; the rest waits for the next flush.
void PropertyStreamWriter::writeInt32(qint32 value)
{
    putInt(value, 4);
    flushBlocks(false);
}

Status PropertyStreamWriter::flush()
{
    return flushBlocks(true);
}

// Mirrors the reader's header: an optional prefix byte with the high nibble set, an integer child
// position when the prefix's bit of value 2 is set, then the class and component names.
void PropertyStreamWriter::writeHeader(const StreamRecord &record)
{
    if (record.prefix) {
        putByte(*record.prefix | 0xF0);
        if (*record.prefix & 2) {
            QString problem;
            if (!record.childPosition.isInteger() || !writeValue(record.childPosition, &problem))
                fail(QStringLiteral("Invalid stream format (child position)"));
        }
    }
    const QByteArray className = toCp949(record.className);
    // An empty class name, one over 0xEF bytes, or one with characters outside the code page fails
    // the record.
    if (className.isEmpty() || className.size() > kMaxClassNameBytes
        || !fitsCp949(record.className)) {
        fail(QStringLiteral("Invalid class name \"%1\"").arg(record.className));
        return;
    }
    putByte(quint8(className.size()));
    put(className.constData(), className.size());
    QString problem;
    if (!writeName(record.name, &problem))
        fail(QStringLiteral("Invalid component name \"%1\"").arg(record.name));
}

// Entries, a 0 byte, the child records in order, and a closing 0 byte: the layout readBody
// expects.
void PropertyStreamWriter::writeBody(const StreamRecord &record)
{
    writeEntries(record.entries, record.name.isEmpty() ? record.className : record.name);
    putByte(0);
    for (const StreamRecord &child : record.children) {
        writeHeader(child);
        writeBody(child);
    }
    putByte(0);
}

// Stops at the first failure. After each entry, whole blocks are handed to a device, so a large
// record does not have to sit in memory.
void PropertyStreamWriter::writeEntries(const QList<StreamEntry> &entries, const QString &owner)
{
    for (const StreamEntry &entry : entries) {
        if (!mStatus.ok())
            return;
        QString problem;
        if (entry.name.isEmpty() || !writeName(entry.name, &problem)) {
            fail(QStringLiteral("Error writing %1.%2: Invalid property name")
                     .arg(owner, entry.name));
            return;
        }
        if (!writeValue(entry.value, &problem)) {
            fail(QStringLiteral("Error writing %1.%2: Invalid property value (%3)")
                     .arg(owner, entry.name, problem));
            return;
        }
        flushBlocks(false);
    }
}

// The tag byte is put first, then the payload for that tag. On a false return, problem says why,
// and the caller builds the message.
bool PropertyStreamWriter::writeValue(const StreamValue &value, QString *problem)
{
    const StreamTag tag = value.tag();
    putByte(quint8(tag));
    switch (tag) {
    case StreamTag::Null:
    case StreamTag::False:
    case StreamTag::True:
    case StreamTag::Nil:
        return true;
    case StreamTag::Int8:
    case StreamTag::Int16:
    case StreamTag::Int32:
    case StreamTag::Int64:
        if (!fitsTag(tag, value.toInteger())) {
            *problem = QStringLiteral("%1 out of range for %2")
                           .arg(value.toInteger())
                           .arg(streamTagName(tag));
            return false;
        }
        putInt(value.toInteger(), payloadSize(tag));
        return true;
    case StreamTag::Single:
    case StreamTag::Currency:
    case StreamTag::Date:
        putInt(value.currencyValue(), payloadSize(tag)); // the raw bits in every case
        return true;
    case StreamTag::Extended:
        put(reinterpret_cast<const char *>(value.extendedBytes().data()), 10);
        return true;
    default:
        return writeCompound(value, problem);
    }
}

// Variable-length values. WString writes its count in two-byte units, so an odd trailing byte is
// dropped: 5 bytes give a count of 2, and 4 bytes are written.
bool PropertyStreamWriter::writeCompound(const StreamValue &value, QString *problem)
{
    switch (value.tag()) {
    case StreamTag::String:
    case StreamTag::Ident:
        return writeShortBytes(value.bytes(), problem);
    case StreamTag::Binary:
    case StreamTag::LString:
    case StreamTag::Utf8String:
        writeCounted(value.bytes());
        return true;
    case StreamTag::WString:
        putInt(value.bytes().size() / 2, 4);
        put(value.bytes().constData(), value.bytes().size() / 2 * 2);
        return true;
    case StreamTag::Set:
        for (const QString &member : value.setMembers()) {
            if (member.isEmpty() || !writeName(member, problem)) {
                *problem = QStringLiteral("set member \"%1\"").arg(member);
                return false;
            }
        }
        putByte(0);
        return true;
    case StreamTag::List:
        return writeList(value.elements(), problem);
    case StreamTag::Collection:
        return writeCollection(value.items(), problem);
    default:
        *problem = QStringLiteral("unknown tag %1").arg(int(value.tag()));
        return false;
    }
}

bool PropertyStreamWriter::writeList(const QList<StreamValue> &elements, QString *problem)
{
    for (const StreamValue &element : elements) {
        // A tag-0 element would end the list early and shift everything after it.
        if (element.tag() == StreamTag::Null) {
            *problem = QStringLiteral("null inside a list");
            return false;
        }
        if (!writeValue(element, problem))
            return false;
    }
    putByte(0);
    return true;
}

// For each item: the index only when it is not Null, and then it must be an integer; then the List
// tag, the named entries and a 0 byte. A final 0 ends the collection, matching readCollection.
bool PropertyStreamWriter::writeCollection(const QList<StreamItem> &items, QString *problem)
{
    for (const StreamItem &item : items) {
        if (item.index.tag() != StreamTag::Null) {
            if (!item.index.isInteger() || !writeValue(item.index, problem)) {
                *problem = QStringLiteral("collection item index");
                return false;
            }
        }
        putByte(quint8(StreamTag::List));
        for (const StreamEntry &entry : item.entries) {
            if (entry.name.isEmpty() || !writeName(entry.name, problem)) {
                *problem = QStringLiteral("item property name \"%1\"").arg(entry.name);
                return false;
            }
            if (!writeValue(entry.value, problem))
                return false;
        }
        putByte(0);
    }
    putByte(0);
    return true;
}

// The name is checked against the code page before conversion, so one that cannot be represented
// fails before any of its bytes are written.
bool PropertyStreamWriter::writeName(const QString &name, QString *problem)
{
    if (!fitsCp949(name)) {
        *problem = QStringLiteral("name outside the code page");
        return false;
    }
    return writeShortBytes(toCp949(name), problem);
}

// A single length byte limits these to 255 bytes; a longer one fails without writing anything.
bool PropertyStreamWriter::writeShortBytes(const QByteArray &bytes, QString *problem)
{
    if (bytes.size() > 255) {
        *problem = QStringLiteral("short string of %1 bytes").arg(bytes.size());
        return false;
    }
    putByte(quint8(bytes.size()));
    put(bytes.constData(), bytes.size());
    return true;
}

// The count is four bytes, so more than 0x7FFFFFFF bytes fails the whole writer.
void PropertyStreamWriter::writeCounted(const QByteArray &bytes)
{
    if (bytes.size() > 0x7FFFFFFF) {
        fail(QStringLiteral("Invalid property value (more than 2 GiB)"));
        return;
    }
    putInt(bytes.size(), 4);
    put(bytes.constData(), bytes.size());
}

// Once the status has failed nothing more is buffered, so the rest of a failed record adds no
// bytes.
void PropertyStreamWriter::put(const char *data, qsizetype size)
{
    if (mStatus.ok())
        mBuffer.append(data, size);
}

void PropertyStreamWriter::putByte(quint8 byte)
{
    if (mStatus.ok())
        mBuffer.append(char(byte));
}

// Keeps the low size bytes of the little-endian form: -1 with size 2 writes FF FF.
void PropertyStreamWriter::putInt(qint64 value, int size)
{
    char bytes[8];
    qToLittleEndian<qint64>(value, bytes);
    put(bytes, size);
}

// Only the first error is kept. With a record open, its bytes are taken back. If the record starts
// inside the buffer, the buffer is cut to that start and what comes before it is flushed (flushed
// 100, start 120, buffer 50 keeps 20). If part of the record was already flushed to an array, the
// array is truncated to the start. On a device, the written part stays and only the buffer is
// dropped.
void PropertyStreamWriter::fail(const QString &message)
{
    if (!mStatus.ok())
        return;
    mStatus = Error {message, {}};
    if (mRecordStart < 0)
        return;
    // Take back what the failed record left behind, as far as it is still ours.
    if (mRecordStart >= mFlushed) {
        mBuffer.truncate(mRecordStart - mFlushed);
        flushBlocks(true);
    } else {
        if (mTarget)
            mTarget->truncate(mRecordStart);
        mBuffer.clear();
    }
}

// With all false, a device gets only whole multiples of kBlockSize: a buffer of two and a half
// blocks writes two and keeps the half. A failed device write drops the buffer and the record mark
// and sets the error, which every later call then returns.
Status PropertyStreamWriter::flushBlocks(bool all)
{
    // An array sees every byte at once; a device gets whole blocks until the record ends.
    const bool everything = all || mTarget;
    const qsizetype size = everything ? mBuffer.size() : mBuffer.size() / kBlockSize * kBlockSize;
    if (size == 0)
        return mStatus;
    if (mTarget) {
        mTarget->append(mBuffer.constData(), size);
    } else if (mDevice->write(mBuffer.constData(), size) != size) {
        const QString reason = mDevice->errorString();
        mBuffer.clear();
        mRecordStart = -1;
        mStatus = Error {QStringLiteral("Stream write error: %1").arg(reason), {}};
        return mStatus;
    }
    mFlushed += size;
    mBuffer.remove(0, size);
    return mStatus;
}

} // namespace quill
