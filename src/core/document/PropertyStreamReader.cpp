// Decoding of property stream records into generic records, with every count checked.
#include "PropertyStreamReader.h"

#include "CaptionFile.h"

#include <QIODevice>
#include <QtEndian>
#include <bit>
#include <cstring>

namespace quill {

namespace {

// Messages shared by the failures below; fail() pairs each one with the offset where the bad data
// starts.
const QString kInvalidFormat = QStringLiteral("Invalid stream format");
const QString kReadError = QStringLiteral("Stream read error");
const QString kInvalidValue = QStringLiteral("Invalid property value");

// A sequential device cannot say how much is left, so large payloads are taken in chunks:
// memory grows only with data that has actually arrived.
constexpr qint64 kChunk = 1 << 16;

// Only the three narrow integer tags count here: a header's child position and a collection item's
// index are recognised by these tags, so Int64 is not accepted in either place.
bool isIntegerTag(quint8 tag)
{
    return tag == quint8(StreamTag::Int8) || tag == quint8(StreamTag::Int16)
        || tag == quint8(StreamTag::Int32);
}

} // namespace

PropertyStreamReader::PropertyStreamReader(QIODevice *device) : mDevice(device) { }

// Offsets outside the array are clamped: -5 starts at 0, and anything past the end starts at the
// end, where the first read then fails.
PropertyStreamReader::PropertyStreamReader(const QByteArray &data, qint64 offset)
    : mData(data), mPos(qBound<qint64>(0, offset, data.size()))
{
}

// The check is called with each class name read from a header, and a false answer fails the record
// with "Class ... not found" at the class name's offset. Without a check, any name passes.
void PropertyStreamReader::setClassCheck(std::function<bool(const QString &)> isRegistered)
{
    mClassCheck = std::move(isRegistered);
}

// Value-returning form of the overload below; the error carries the message and the offset text
// set by fail().
Result<StreamRecord> PropertyStreamReader::readRecord()
{
    StreamRecord record;
    const Status status = readRecord(record);
    if (!status)
        return status.error();
    return record;
}

// Reads one whole record: the four signature bytes, the header, and the body with all nested
// children. The record is reset first, so nothing from a previous record survives; on failure it
// holds whatever was read before the error.
Status PropertyStreamReader::readRecord(StreamRecord &record)
{
    record = StreamRecord();
    // Cleared so that a stale offset from an earlier failure is not reported for this record.
    mErrorOffset = -1;
    record.offset = pos();
    char signature[4];
    if (!readRaw(signature, 4))
        return mError;
    if (QByteArrayView(signature, 4) != QByteArrayView("TPF0")) {
        fail(kInvalidFormat, record.offset);
        return mError;
    }
    if (!readHeader(record) || !readBody(record, 0))
        return mError;
    return Status::success();
}

// Reads a bare four-byte little-endian integer outside any record, already sign-extended by
// readInt.
Result<qint32> PropertyStreamReader::readInt32()
{
    qint64 value = 0;
    if (!readInt(4, value))
        return mError;
    return qint32(value);
}

// For an array and for a sequential device, this is the count kept by readRaw; a random-access
// device reports its own position, so a seek on it shows here.
qint64 PropertyStreamReader::pos() const
{
    if (!mDevice)
        return mPos;
    // A sequential device has no position of its own; count what this reader took from it.
    return mDevice->isSequential() ? mPos : mDevice->pos();
}

// Only arrays and random-access devices can seek; an array accepts any position from 0 to its size
// inclusive.
bool PropertyStreamReader::seek(qint64 pos)
{
    if (mDevice)
        return !mDevice->isSequential() && mDevice->seek(pos);
    if (pos < 0 || pos > mData.size())
        return false;
    mPos = pos;
    return true;
}

bool PropertyStreamReader::atEnd() const
{
    return mDevice ? mDevice->atEnd() : mPos >= mData.size();
}

// A first byte from F0 to FF is a prefix, not a name length, which is why the writer limits class
// names to 0xEF bytes. Its low nibble is kept, and when the bit of value 2 is set an integer child
// position follows. Example: F2 gives prefix 2 and requires an Int8, Int16 or Int32 tag next.
bool PropertyStreamReader::readHeader(StreamRecord &record)
{
    quint8 next = 0;
    if (!peekByte(next))
        return false;
    if ((next & 0xF0) == 0xF0) {
        const qint64 at = pos();
        readByte(next);
        record.prefix = quint8(next & 0x0F);
        if (next & 2) {
            quint8 tag = 0;
            if (!peekByte(tag))
                return false;
            if (!isIntegerTag(tag))
                return fail(kInvalidFormat, at);
            if (!readValue(record.childPosition, 0))
                return false;
        }
    }
    // Class name, then component name, each a length byte followed by bytes; the class check runs
    // only after both have been read.
    const qint64 classAt = pos();
    if (!readName(record.className) || !readName(record.name))
        return false;
    if (mClassCheck && !mClassCheck(record.className))
        return fail(QStringLiteral("Class %1 not found").arg(record.className), classAt);
    return true;
}

// Body layout: property entries ended by an empty name, then child records each starting with its
// own header, then a 0 byte. Depth counts nesting, so a deeply nested stream stops at kMaxDepth
// instead of recursing without bound.
bool PropertyStreamReader::readBody(StreamRecord &record, int depth)
{
    // Error messages name the component, or its class when the component has no name.
    const QString owner = record.name.isEmpty() ? record.className : record.name;
    if (!readEntries(record.entries, owner, depth))
        return false;
    for (;;) {
        quint8 next = 0;
        if (!peekByte(next))
            return false;
        if (next == 0)
            break;
        if (depth + 1 >= kMaxDepth)
            return fail(kInvalidFormat, pos());
        StreamRecord &child = record.children.emplaceBack();
        child.offset = pos();
        if (!readHeader(child) || !readBody(child, depth + 1))
            return false;
    }
    quint8 end = 0;
    readByte(end); // the 0 ending the child list, already seen
    record.endOffset = pos();
    return true;
}

// Reads entries until a zero length byte. A failed value gets "Error reading Owner.Property:" put
// in front of the inner message, and the inner offset is kept.
bool PropertyStreamReader::readEntries(QList<StreamEntry> &entries, const QString &owner, int depth)
{
    for (;;) {
        StreamEntry entry;
        entry.offset = pos();
        QByteArray name;
        if (!readShortString(name))
            return false;
        if (name.isEmpty())
            return true;
        entry.name = fromCp949(name);
        if (!readValue(entry.value, depth)) {
            mError.message = QStringLiteral("Error reading %1%2%3: %4")
                                 .arg(owner, QStringLiteral("."), entry.name, mError.message);
            return false;
        }
        entries.append(std::move(entry));
    }
}

// Reads one tag byte and dispatches on it. Lists and collections raise the depth, so nested values
// share the same limit as nested records.
bool PropertyStreamReader::readValue(StreamValue &value, int depth)
{
    const qint64 at = pos();
    quint8 tag = 0;
    if (!readByte(tag))
        return false;
    // Tags beyond the last known one are rejected before the cast to StreamTag.
    if (tag > kLastStreamTag)
        return fail(kInvalidValue, at);
    bool ok = false;
    switch (StreamTag(tag)) {
    case StreamTag::List:
        ok = depth + 1 < kMaxDepth ? readList(value, depth + 1) : fail(kInvalidFormat, at);
        break;
    case StreamTag::Collection:
        ok = depth + 1 < kMaxDepth ? readCollection(value, depth + 1) : fail(kInvalidFormat, at);
        break;
    case StreamTag::Set:
        ok = readSet(value);
        break;
    case StreamTag::String:
    case StreamTag::Ident:
    case StreamTag::Binary:
    case StreamTag::LString:
    case StreamTag::WString:
    case StreamTag::Utf8String:
        ok = readTextual(StreamTag(tag), value);
        break;
    default:
        ok = readScalar(StreamTag(tag), value);
        break;
    }
    value.setOffset(at);
    // A failure in a plain value is reported at its tag; lists and collections keep the
    // offset of the inner element that failed.
    if (!ok && tag != quint8(StreamTag::List) && tag != quint8(StreamTag::Collection))
        fail(mError.message, at);
    return ok;
}

// Fixed-size values; the bytes after the tag are read little-endian. Extended keeps its 10 raw
// bytes and Single its 32 raw bits, and Date reinterprets the 8 bytes as a double without any
// conversion.
bool PropertyStreamReader::readScalar(StreamTag tag, StreamValue &value)
{
    qint64 number = 0;
    switch (tag) {
    case StreamTag::Null:
        value = StreamValue::null();
        return true;
    case StreamTag::False:
    case StreamTag::True:
        value = StreamValue::boolean(tag == StreamTag::True);
        return true;
    case StreamTag::Nil:
        value = StreamValue::nil();
        return true;
    case StreamTag::Int8:
    case StreamTag::Int16:
    case StreamTag::Int32:
    case StreamTag::Int64:
        return readInteger(tag, value);
    case StreamTag::Extended: {
        ExtendedBytes bytes {};
        if (!readRaw(reinterpret_cast<char *>(bytes.data()), 10))
            return false;
        value = StreamValue::extendedBits(bytes);
        return true;
    }
    case StreamTag::Single:
        if (!readInt(4, number))
            return false;
        value = StreamValue::singleBits(quint32(number));
        return true;
    case StreamTag::Currency:
    case StreamTag::Date:
        if (!readInt(8, number))
            return false;
        value = tag == StreamTag::Currency ? StreamValue::currency(number)
                                           : StreamValue::date(std::bit_cast<double>(number));
        return true;
    default:
        // Tags that reach here have no fixed-size case; pos() - 1 points back at the tag byte just
        // read.
        return fail(kInvalidValue, pos() - 1);
    }
}

// The byte width comes from the tag, and the tag is kept with the value so that it can be written
// back in the same width.
bool PropertyStreamReader::readInteger(StreamTag tag, StreamValue &value)
{
    const int size = tag == StreamTag::Int8 ? 1
        : tag == StreamTag::Int16           ? 2
        : tag == StreamTag::Int32           ? 4
                                            : 8;
    qint64 number = 0;
    if (!readInt(size, number))
        return false;
    value = StreamValue::integerWithTag(tag, number);
    return true;
}

// String and Ident carry a one-byte length; the others carry a four-byte count, in two-byte units
// for WString. Example: a WString with count 3 reads 6 bytes.
bool PropertyStreamReader::readTextual(StreamTag tag, StreamValue &value)
{
    QByteArray bytes;
    if (tag == StreamTag::String || tag == StreamTag::Ident) {
        if (!readShortString(bytes))
            return false;
    } else {
        const qint64 unit = tag == StreamTag::WString ? 2 : 1;
        qint64 count = 0;
        if (!readCount(unit, count) || !readBytes(count * unit, bytes))
            return false;
    }
    value = StreamValue::fromPayload(tag, bytes);
    return true;
}

// Set members are names read until an empty one.
bool PropertyStreamReader::readSet(StreamValue &value)
{
    QStringList members;
    for (;;) {
        QByteArray name;
        if (!readShortString(name))
            return false;
        if (name.isEmpty())
            break;
        members.append(fromCp949(name));
    }
    value = StreamValue::set(members);
    return true;
}

// Values are read until a 0 byte, so an element whose tag is 0 cannot be stored in a list.
bool PropertyStreamReader::readList(StreamValue &value, int depth)
{
    QList<StreamValue> elements;
    for (;;) {
        quint8 next = 0;
        if (!peekByte(next))
            return false;
        if (next == 0)
            break;
        StreamValue element;
        if (!readValue(element, depth))
            return false;
        elements.append(std::move(element));
    }
    quint8 end = 0;
    readByte(end); // the 0 ending the list, already seen
    value = StreamValue::list(elements);
    return true;
}

// Each item has an optional integer index, a required List tag byte, then named entries ending
// with an empty name. A 0 byte where an item would start ends the collection. Example: Int8 3,
// List, one entry, then a 0 length byte gives one item with index 3.
bool PropertyStreamReader::readCollection(StreamValue &value, int depth)
{
    QList<StreamItem> items;
    for (;;) {
        quint8 next = 0;
        if (!peekByte(next))
            return false;
        if (next == 0)
            break;
        StreamItem item;
        item.offset = pos();
        if (isIntegerTag(next) && !readValue(item.index, depth))
            return false;
        const qint64 listAt = pos();
        if (!readByte(next))
            return false;
        if (next != quint8(StreamTag::List))
            return fail(kInvalidValue, listAt);
        if (!readItemEntries(item.entries, depth))
            return false;
        items.append(std::move(item));
    }
    quint8 end = 0;
    readByte(end);
    value = StreamValue::collection(items);
    return true;
}

// Unlike readEntries, errors here are not prefixed with an owner name.
bool PropertyStreamReader::readItemEntries(QList<StreamEntry> &entries, int depth)
{
    for (;;) {
        StreamEntry entry;
        entry.offset = pos();
        QByteArray name;
        if (!readShortString(name))
            return false;
        if (name.isEmpty())
            return true;
        entry.name = fromCp949(name);
        if (!readValue(entry.value, depth))
            return false;
        entries.append(std::move(entry));
    }
}

// Every read goes through here. mPos is advanced by what the device actually returned, even on a
// short read, so pos() on a sequential device stays right after a failure.
bool PropertyStreamReader::readRaw(char *data, qint64 size)
{
    const qint64 at = pos();
    if (mDevice) {
        const qint64 got = mDevice->read(data, size);
        mPos += qMax<qint64>(0, got);
        if (got != size)
            return fail(kReadError, at);
        return true;
    }
    if (size > mData.size() - mPos)
        return fail(kReadError, at);
    memcpy(data, mData.constData() + mPos, size_t(size));
    mPos += size;
    return true;
}

// The size is checked against what is left, when that is known, before anything is allocated. On a
// sequential device the data arrives in kChunk pieces, and a short piece fails at the start of the
// payload.
bool PropertyStreamReader::readBytes(qint64 size, QByteArray &out)
{
    const qint64 at = pos();
    const qint64 left = remaining();
    if (left >= 0 && size > left)
        return fail(kReadError, at);
    if (!mDevice) {
        out = mData.mid(mPos, size);
        mPos += size;
        return true;
    }
    out.clear();
    while (out.size() < size) {
        const qint64 part = qMin(kChunk, size - out.size());
        const QByteArray chunk = mDevice->read(part);
        mPos += chunk.size();
        if (chunk.size() != part)
            return fail(kReadError, at);
        out.append(chunk);
    }
    return true;
}

bool PropertyStreamReader::readByte(quint8 &byte)
{
    return readRaw(reinterpret_cast<char *>(&byte), 1);
}

// Looks at the next byte without consuming it; running out here is a read error at the current
// position.
bool PropertyStreamReader::peekByte(quint8 &byte)
{
    if (mDevice) {
        char c = 0;
        if (mDevice->peek(&c, 1) != 1)
            return fail(kReadError, pos());
        byte = quint8(c);
        return true;
    }
    if (mPos >= mData.size())
        return fail(kReadError, mPos);
    byte = quint8(mData.at(mPos));
    return true;
}

// Reads size bytes (1 to 8) into a zeroed eight-byte buffer and sign-extends them. For size 2 and
// bytes FF FF, raw is 0xFFFF; shifting left by 48 moves it to the top, and the arithmetic shift
// back gives -1.
bool PropertyStreamReader::readInt(int size, qint64 &value)
{
    char bytes[8] = {};
    if (!readRaw(bytes, size))
        return false;
    // Sign-extend from the stored width.
    const quint64 raw = qFromLittleEndian<quint64>(bytes);
    const int unused = 64 - 8 * size;
    value = qint64(raw << unused) >> unused;
    return true;
}

// A four-byte count of units. Negative counts are invalid values, and counts larger than the
// remaining data are read errors. On a sequential device the remainder is unknown (-1), so
// readBytes catches short data instead.
bool PropertyStreamReader::readCount(qint64 unitSize, qint64 &count)
{
    const qint64 at = pos();
    if (!readInt(4, count))
        return false;
    if (count < 0)
        return fail(kInvalidValue, at);
    const qint64 left = remaining();
    if (left >= 0 && count * unitSize > left)
        return fail(kReadError, at);
    return true;
}

// On failure the error is moved to the length byte's offset, keeping the inner message.
bool PropertyStreamReader::readShortString(QByteArray &bytes)
{
    const qint64 at = pos();
    quint8 length = 0;
    if (readByte(length) && readBytes(length, bytes))
        return true;
    return fail(mError.message, at);
}

bool PropertyStreamReader::readName(QString &name)
{
    QByteArray bytes;
    if (!readShortString(bytes))
        return false;
    name = fromCp949(bytes);
    return true;
}

// -1 means unknown, because a sequential device cannot say how much is left.
qint64 PropertyStreamReader::remaining() const
{
    if (!mDevice)
        return mData.size() - mPos;
    if (mDevice->isSequential())
        return -1;
    return qMax<qint64>(0, mDevice->size() - mDevice->pos());
}

// Always returns false, so callers can write return fail(...). The last call wins, which is how
// outer readers move an error to their own offset.
bool PropertyStreamReader::fail(const QString &message, qint64 offset)
{
    mError = Error {message, QStringLiteral("offset %1").arg(offset)};
    mErrorOffset = offset;
    return false;
}

} // namespace quill
