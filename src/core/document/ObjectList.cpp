/*
 * Encodes and decodes a list of label objects in a property stream. The list is written as a count
 * stored as size minus one, then, for each object, its type code as an int32 followed by its
 * record. Reading builds each object through the class registry from its code, applies the record,
 * checks the result with checkObjectLimits and appends it to the caller's vector. Serial numbers
 * are written with AutoSize off and have it turned back on when read.
 */
#include "ObjectList.h"

#include "ObjectLimits.h"
#include "ObjectStream.h"
#include "PropertyStreamReader.h"
#include "PropertyStreamWriter.h"

namespace quill {

namespace {

const QString kAutoSize = QStringLiteral("AutoSize");

// Serial numbers go into files with a fixed size and grow again when read.
Status writeOne(PropertyStreamWriter &writer, const LabelObject &object)
{
    // The code goes before the record; readObjectOfCode expects the reader to be just past this
    // int32, which is why it reports the offset as pos() - 4.
    writer.writeInt32(static_cast<qint32>(object.typeCode()));
    if (object.typeCode() != ObjectTypeCode::SerialNumber)
        return writeObject(writer, object);
    // The change is made on a clone, so the caller's object keeps its own AutoSize.
    std::unique_ptr<PersistentObject> fixed = object.clonePersistent();
    fixed->setValue(kAutoSize, false);
    return writeObject(writer, *fixed);
}

std::unique_ptr<LabelObject> createByCode(ObjectTypeCode code)
{
    // Gives nullptr when no class is registered under the code's name, when the class has no
    // factory, or when the factory builds something that is not a LabelObject.
    const ClassInfo *info = ClassRegistry::instance().find(objectClassName(code));
    if (!info || !info->create)
        return nullptr;
    std::unique_ptr<PersistentObject> object = info->create();
    if (!dynamic_cast<LabelObject *>(object.get()))
        return nullptr;
    // The pointer is released only after the dynamic_cast has confirmed the type, so ownership
    // moves to the new unique_ptr without a double delete.
    return std::unique_ptr<LabelObject>(static_cast<LabelObject *>(object.release()));
}

} // namespace

Status writeObjectList(PropertyStreamWriter &writer, const std::vector<const LabelObject *> &objects)
{
    // An empty list writes -1 and three objects write 2; readObjectList loops from 0 through this
    // value inclusive.
    writer.writeInt32(static_cast<qint32>(objects.size()) - 1);
    for (const LabelObject *object : objects) {
        Status s = writeOne(writer, *object);
        if (!s)
            return s;
    }
    // Ends with the writer's own status, so a failure the writer recorded during the writes is
    // still returned.
    return writer.status();
}

Status writeObjectList(PropertyStreamWriter &writer,
                       const std::vector<std::unique_ptr<LabelObject>> &objects)
{
    // Raw pointers only; the objects stay owned by the caller's vector.
    std::vector<const LabelObject *> list;
    list.reserve(objects.size());
    for (const auto &object : objects)
        list.push_back(object.get());
    return writeObjectList(writer, list);
}

Result<std::unique_ptr<LabelObject>> readObjectOfCode(PropertyStreamReader &reader, qint32 value)
{
    // Taken just after the code was read, so at - 4 is the offset of the code itself.
    const qint64 at = reader.pos();
    const std::optional<ObjectTypeCode> code = objectTypeCodeFromValue(value);
    if (!code)
        return Error{QStringLiteral("Unknown object type code %1").arg(value),
                     QStringLiteral("offset %1").arg(at - 4)};
    std::unique_ptr<LabelObject> object = createByCode(*code);
    if (!object)
        return Error{QStringLiteral("Class %1 not found").arg(objectClassName(*code)),
                     QStringLiteral("offset %1").arg(at - 4)};
    Result<StreamRecord> record = reader.readRecord();
    if (!record)
        return record.error();
    // The component name comes from the record header and is set before the record's properties
    // are applied.
    object->setComponentName(record.value().name);
    Status s = applyRecord(*object, record.value());
    if (!s)
        return s.error();
    // The limit message already names the object; only its location is replaced by the stream
    // offset.
    if (Status limits = checkObjectLimits(*object); !limits)
        return Error{limits.error().message, QStringLiteral("offset %1").arg(at - 4)};
    // Turned on only after the limits check, which therefore sees the object as stored.
    if (*code == ObjectTypeCode::SerialNumber)
        object->setValue(kAutoSize, true);
    return object;
}

Status readObjectList(PropertyStreamReader &reader, std::vector<std::unique_ptr<LabelObject>> &out)
{
    Result<qint32> count = reader.readInt32();
    if (!count)
        return count.error();
    // Each object needs at least its code and a record signature: a count beyond what the
    // stream can hold is damage, and reading stops at the end of the data anyway.
    for (qint64 i = 0; i <= count.value() && count.value() >= 0; ++i) {
        Result<qint32> code = reader.readInt32();
        if (!code)
            return code.error();
        Result<std::unique_ptr<LabelObject>> object = readObjectOfCode(reader, code.value());
        if (!object)
            return object.error();
        out.push_back(std::move(object.value()));
    }
    return {};
}

} // namespace quill
