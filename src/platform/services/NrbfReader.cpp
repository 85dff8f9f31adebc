/*
 * Decodes the bytes of a serialized list into flat records, in two passes. The first walks the
 * stream once, front to back, moving one shared cursor and storing each string, array and class
 * object in a table under its id. Members and array slots hold ids rather than pointers, so an
 * object may be referred to before it appears. The second pass starts only after the end marker
 * was read: it looks up the root list, follows the ids and builds the records. Each step returns
 * false on failure, and its callers pass that straight up, so the first error ends the decoding.
 */
#include "platform/services/NrbfReader.hpp"

#include <cstring>

#include "platform/services/NrbfFormat.hpp"

namespace platform {

using namespace nrbf;

namespace {

// Names the record types that the format defines but readRecord does not decode. An empty result
// tells readRecord to report the type as unknown instead of unsupported.
std::string recordName(std::uint8_t type) {
    switch (type) {
    case SystemClassWithMembers: return "system class without member types";
    case ClassWithMembers: return "class without member types";
    case BinaryArray: return "general array";
    case MemberPrimitiveTyped: return "boxed primitive";
    case ArraySinglePrimitive: return "primitive array";
    case ArraySingleString: return "string array";
    case MethodCall: return "method call";
    case MethodReturn: return "method return";
    default: return "";
    }
}

} // namespace

// Uses a fresh reader for each call, so no ids or errors carry over between files. On failure out
// keeps its earlier content, because the records are gathered in a local vector and moved at the
// end.
bool NrbfReader::decode(std::string_view bytes, std::vector<Record>& out, std::string& error) {
    NrbfReader reader(bytes);
    // One budget for the arrays of the whole file, not for each array; readArray draws from it.
    reader.slotsLeft_ = maxSlots;
    std::vector<Record> records;
    if (!reader.readStream() || !reader.resolve(records)) {
        error = reader.error_;
        return false;
    }
    out = std::move(records);
    return true;
}

// Returns false so that a caller can report and leave in one statement. The first reason is kept,
// and the position is where the cursor stands at that moment, which is usually just behind the
// offending value.
bool NrbfReader::fail(const std::string& reason) {
    if (error_.empty()) {
        error_ = reason + " (at byte " + std::to_string(pos_) + ")";
    }
    return false;
}

bool NrbfReader::u8(std::uint8_t& v) {
    if (pos_ >= bytes_.size()) {
        return fail("the file ends too early");
    }
    v = static_cast<std::uint8_t>(bytes_[pos_++]);
    return true;
}

// Puts the number together from its low byte up, whatever the byte order of the machine: 2C 01 00
// 00 gives 300, FF FF FF FF gives -1.
bool NrbfReader::i32(std::int32_t& v) {
    // The subtraction is unsigned and relies on pos_ never passing the end; every reader checks
    // the bytes left before it moves the cursor.
    if (bytes_.size() - pos_ < 4) {
        return fail("the file ends too early");
    }
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) {
        u |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[pos_ + static_cast<std::size_t>(i)])) << (8 * i);
    }
    pos_ += 4;
    v = static_cast<std::int32_t>(u);
    return true;
}

bool NrbfReader::f32(float& v) {
    std::int32_t bits = 0;
    if (!i32(bits)) {
        return false;
    }
    // The four bytes are the float's bit pattern, not a number to convert: 00 00 80 3F arrives as
    // 0x3F800000 and becomes 1.0f.
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

// Reads a length-prefixed string; what names it in error messages. The length bytes AC 02 give
// 0x2C + (2 << 7) = 300.
bool NrbfReader::text(std::string& v, const char* what) {
    // Length: 7 bits a byte, low bits first, at most 5 bytes.
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t b = 0;
        if (!u8(b)) {
            return false;
        }
        // Four bytes have supplied 28 bits, so the fifth may add three more, which keeps the
        // length below 2^31. The mask also covers the continuation bit, so the loop cannot reach a
        // sixth byte.
        if (i == 4 && (b & 0xF8) != 0) {
            return fail(std::string("the length of a ") + what + " is out of range");
        }
        length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) {
            break;
        }
    }
    // Compared with the bytes left before anything is copied, so a huge claimed length costs no
    // memory.
    if (length > bytes_.size() - pos_) {
        return fail(std::string("the file ends too early: a ") + what + " of " + std::to_string(length) +
                    " bytes is cut off");
    }
    v.assign(bytes_.substr(pos_, length));
    pos_ += length;
    if (!validUtf8(v)) {
        return fail(std::string("a ") + what + " is not valid UTF-8");
    }
    return true;
}

// Reads the header, then top-level records until the end marker. Input that runs out before the
// marker is an error, even if all its records were complete.
bool NrbfReader::readStream() {
    std::uint8_t type = 0;
    if (!u8(type)) {
        return false;
    }
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (type != SerializedStreamHeader) {
        return fail("not a record file: no stream header");
    }
    if (!i32(rootId_) || !i32(headerId) || !i32(major) || !i32(minor)) {
        return false;
    }
    if (major != 1 || minor != 0) {
        return fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
    for (;;) {
        if (!nextType(type)) {
            return false;
        }
        if (type == MessageEnd) {
            return true; // whatever follows the end is not part of the graph
        }
        // These types stand for a member's value or an array's slots, so at the top level there is
        // nothing for them to fill.
        if (type == MemberReference || type == ObjectNull || type == ObjectNullMultiple ||
            type == ObjectNullMultiple256 || type == SerializedStreamHeader) {
            return fail("record type " + std::to_string(type) + " cannot stand on its own");
        }
        // The value can be dropped here: the object itself was stored under its id while it was
        // read, and resolve finds it there.
        Value ignored;
        if (!readRecord(type, 0, ignored)) {
            return false;
        }
    }
}

// Gives the type of the next record that is not a library. Library records may come before any
// other record, even between the members of a class, so they are taken in here and the callers
// need not expect them.
bool NrbfReader::nextType(std::uint8_t& type) {
    for (;;) {
        if (!u8(type)) {
            return false;
        }
        if (type != BinaryLibrary) {
            return true;
        }
        if (!readLibrary()) {
            return false;
        }
    }
}

// Keeps just the id, which readClass checks against; the name is read to move the cursor past it.
bool NrbfReader::readLibrary() {
    std::int32_t id = 0;
    std::string name;
    if (!i32(id) || !text(name, "library name")) {
        return false;
    }
    if (!libraries_.insert(id).second) {
        return fail("library id " + std::to_string(id) + " is used twice");
    }
    return true;
}

// Reads the rest of a record whose type byte is already taken. An object written in place and a
// reference to one both yield a Ref holding the id, so later code need not tell them apart. The
// depth limit bounds the recursion through readClass and readArray: top-level records have depth
// 0, and depth 32 is the last one accepted.
bool NrbfReader::readRecord(std::uint8_t type, int depth, Value& value) {
    if (depth > maxDepth) {
        return fail("records are nested too deeply");
    }
    std::int32_t id = 0;
    switch (type) {
    case ClassWithId:
    case SystemClassWithMembersAndTypes:
    case ClassWithMembersAndTypes:
        if (!readClass(type, depth, id)) {
            return false;
        }
        break;
    case BinaryObjectString:
        if (!readString(id)) {
            return false;
        }
        break;
    case ArraySingleObject:
        if (!readArray(depth, id)) {
            return false;
        }
        break;
    case MemberReference:
        if (!i32(id)) {
            return false;
        }
        break;
    case ObjectNull:
        value = Value{};
        return true;
    default: {
        const std::string name = recordName(type);
        return fail(name.empty() ? "unknown record type " + std::to_string(type)
                                 : "unsupported record type " + std::to_string(type) + " (" + name + ")");
    }
    }
    value = Value{};
    value.kind = Value::Kind::Ref;
    value.number = id;
    return true;
}

// The types come in two runs: first one byte for each member, then the extra details of those
// members that have some. For a string followed by an int the bytes are 1, 0 and then 8, the last
// belonging to the second member. Merging the two loops would misread the stream.
bool NrbfReader::readMemberTypes(ClassMeta& meta) {
    const std::size_t count = meta.members.size();
    meta.binaryTypes.resize(count);
    // Zero marks a member that is not primitive; the second loop fills in the others.
    meta.primitiveTypes.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (!u8(meta.binaryTypes[i])) {
            return false;
        }
        if (meta.binaryTypes[i] > BinaryPrimitiveArray) {
            return fail("member \"" + meta.members[i] + "\" has the unknown binary type " +
                        std::to_string(meta.binaryTypes[i]));
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::string className;
        std::int32_t libraryId = 0;
        switch (meta.binaryTypes[i]) {
        case BinaryPrimitive: {
            std::uint8_t p = 0;
            if (!u8(p)) {
                return false;
            }
            if (p != PrimitiveBoolean && p != PrimitiveInt32 && p != PrimitiveSingle) {
                return fail("member \"" + meta.members[i] + "\" has the unsupported primitive type " + std::to_string(p));
            }
            meta.primitiveTypes[i] = p;
            break;
        }
        // The element type, like the class names and library id below, is read to keep the cursor
        // in step and is not stored.
        case BinaryPrimitiveArray: {
            std::uint8_t p = 0;
            if (!u8(p)) {
                return false;
            }
            break;
        }
        case BinarySystemClass:
            if (!text(className, "class name")) {
                return false;
            }
            break;
        case BinaryClass:
            if (!text(className, "class name") || !i32(libraryId)) {
                return false;
            }
            break;
        default: break;
        }
    }
    return true;
}

// Reads a class object with its values. The first object of a class carries names and types; later
// ones can use the short ClassWithId form, which gives the id of an earlier class object and
// shares its metadata.
bool NrbfReader::readClass(std::uint8_t type, int depth, std::int32_t& id) {
    std::shared_ptr<ClassMeta> meta;
    if (!i32(id)) {
        return false;
    }
    if (type == ClassWithId) {
        std::int32_t metadataId = 0;
        if (!i32(metadataId)) {
            return false;
        }
        auto it = metas_.find(metadataId);
        if (it == metas_.end()) {
            return fail("class record " + std::to_string(id) + " refers to unknown metadata " + std::to_string(metadataId));
        }
        meta = it->second;
    } else {
        meta = std::make_shared<ClassMeta>();
        meta->system = type == SystemClassWithMembersAndTypes;
        std::int32_t count = 0;
        if (!text(meta->name, "class name") || !i32(count)) {
            return false;
        }
        if (count < 0 || count > maxMembers) {
            return fail("class " + meta->name + " claims " + std::to_string(count) + " members");
        }
        // Each member needs at least a name length byte and a type byte.
        if (static_cast<std::size_t>(count) * 2 > bytes_.size() - pos_) {
            return fail("the file ends too early: class " + meta->name + " claims " + std::to_string(count) +
                        " members");
        }
        meta->members.resize(static_cast<std::size_t>(count));
        for (std::string& name : meta->members) {
            if (!text(name, "member name")) {
                return false;
            }
        }
        if (!readMemberTypes(*meta)) {
            return false;
        }
        if (type == ClassWithMembersAndTypes) {
            std::int32_t libraryId = 0;
            if (!i32(libraryId)) {
                return false;
            }
            if (libraries_.count(libraryId) == 0) {
                return fail("class " + meta->name + " names the unknown library " + std::to_string(libraryId));
            }
        }
    }
    if (objects_.count(id) != 0 || metas_.count(id) != 0) {
        return fail("object id " + std::to_string(id) + " is used twice");
    }
    // Must come before the values are read: a nested object may already refer to this metadata,
    // and one that reuses this id has to be refused. Short-form objects are entered too, so their
    // ids also serve as metadata ids.
    metas_[id] = meta;
    ClassObject object{meta, {}};
    object.values.resize(meta->members.size());
    for (std::size_t i = 0; i < meta->members.size(); ++i) {
        if (!readValue(*meta, i, depth, object.values[i])) {
            return false;
        }
    }
    // Stored after its values, so nested objects enter the table before the object that holds
    // them.
    return addObject(id, std::move(object));
}

// Primitive members are bare bytes without a record type, so the metadata alone decides how many
// bytes to take. Other members are a full record, one level deeper.
bool NrbfReader::readValue(const ClassMeta& meta, std::size_t member, int depth, Value& value) {
    if (meta.binaryTypes[member] == BinaryPrimitive) {
        switch (meta.primitiveTypes[member]) {
        case PrimitiveBoolean: {
            std::uint8_t b = 0;
            if (!u8(b)) {
                return false;
            }
            value.kind = Value::Kind::Bool;
            value.flag = b != 0;
            return true;
        }
        case PrimitiveInt32:
            value.kind = Value::Kind::Int32;
            return i32(value.number);
        // This is the float case: readMemberTypes lets no primitive type through but bool, int and
        // float.
        default:
            value.kind = Value::Kind::Float;
            return f32(value.real);
        }
    }
    std::uint8_t type = 0;
    if (!nextType(type)) {
        return false;
    }
    if (type == ObjectNullMultiple || type == ObjectNullMultiple256) {
        return fail("a null run stands outside an array");
    }
    return readRecord(type, depth + 1, value);
}

bool NrbfReader::readString(std::int32_t& id) {
    StringObject s;
    if (!i32(id) || !text(s.value, "string")) {
        return false;
    }
    return addObject(id, std::move(s));
}

bool NrbfReader::readArray(int depth, std::int32_t& id) {
    std::int32_t length = 0;
    if (!i32(id) || !i32(length)) {
        return false;
    }
    // Checked before memory is reserved, since a few bytes can claim a vast array. With a budget
    // of 1,048,576 slots, an array of 600,000 leaves 448,576, and a second one of 600,000 is
    // refused.
    if (length < 0 || length > slotsLeft_) {
        return fail("an array claims " + std::to_string(length) + " items");
    }
    slotsLeft_ -= length;
    ArrayObject array;
    array.slots.reserve(static_cast<std::size_t>(length));
    // Counts slots, not records, because one null run fills several. For length 4, a string and
    // then a run of 3 nulls end the loop after two records.
    while (array.slots.size() < static_cast<std::size_t>(length)) {
        std::uint8_t type = 0;
        if (!nextType(type)) {
            return false;
        }
        if (type == ObjectNullMultiple || type == ObjectNullMultiple256) {
            std::int32_t count = 0;
            if (type == ObjectNullMultiple256) {
                std::uint8_t small = 0;
                if (!u8(small)) {
                    return false;
                }
                count = small;
            } else if (!i32(count)) {
                return false;
            }
            const auto left = static_cast<std::int64_t>(length) - static_cast<std::int64_t>(array.slots.size());
            // A run of zero or less would add nothing, and one longer than the space left would
            // overfill the array.
            if (count < 1 || count > left) {
                return fail("a null run of " + std::to_string(count) + " does not fit the array");
            }
            // The new slots are default values, the same as a single ObjectNull gives.
            array.slots.resize(array.slots.size() + static_cast<std::size_t>(count));
            continue;
        }
        Value slot;
        if (!readRecord(type, depth + 1, slot)) {
            return false;
        }
        array.slots.push_back(slot);
    }
    return addObject(id, std::move(array));
}

// Stores an object under an id that must be new among all objects, whatever their kind.
bool NrbfReader::addObject(std::int32_t id, Object object) {
    const bool isClass = std::holds_alternative<ClassObject>(object);
    // A class record's id was claimed for its metadata before its values were read.
    if ((!isClass && metas_.count(id) != 0) || !objects_.emplace(id, std::move(object)).second) {
        return fail("object id " + std::to_string(id) + " is used twice");
    }
    return true;
}

// Errors here are set directly rather than through fail, as a byte position means nothing once the
// stream has been read.
bool NrbfReader::resolve(std::vector<Record>& out) {
    auto root = objects_.find(rootId_);
    const ClassObject* list = root == objects_.end() ? nullptr : std::get_if<ClassObject>(&root->second);
    // The null test also covers a root id that is missing or belongs to a string or array.
    if (list == nullptr || list->meta->name != listClassName) {
        error_ = "the root object is not a list";
        return false;
    }
    const Value* items = nullptr;
    const Value* size = nullptr;
    for (std::size_t i = 0; i < list->meta->members.size(); ++i) {
        const std::string& name = list->meta->members[i];
        if (name == "_items") {
            items = &list->values[i];
        } else if (name == "_size" && list->values[i].kind == Value::Kind::Int32) {
            size = &list->values[i];
        }
    }
    if (items == nullptr || size == nullptr) {
        error_ = "the list has no \"_items\" or no whole-number \"_size\"";
        return false;
    }
    if (size->number < 0) {
        error_ = "the list's size " + std::to_string(size->number) + " is negative";
        return false;
    }
    // An empty list may have no array at all; with any other size a null "_items" falls through to
    // the error below.
    if (items->kind == Value::Kind::Null && size->number == 0) {
        out.clear();
        return true;
    }
    const ArrayObject* array = nullptr;
    if (items->kind == Value::Kind::Ref) {
        auto it = objects_.find(items->number);
        array = it == objects_.end() ? nullptr : std::get_if<ArrayObject>(&it->second);
    }
    if (array == nullptr) {
        error_ = "the list's \"_items\" is not an array";
        return false;
    }
    // The array may be longer than the list, as it holds spare capacity: size 3 with 4 slots gives
    // three records, and the fourth slot is not looked at.
    if (static_cast<std::size_t>(size->number) > array->slots.size()) {
        error_ = "the list's size " + std::to_string(size->number) + " is larger than its array of " +
                 std::to_string(array->slots.size());
        return false;
    }
    std::vector<Record> records(static_cast<std::size_t>(size->number));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Value& slot = array->slots[i];
        if (slot.kind != Value::Kind::Ref) {
            error_ = "list item " + std::to_string(i) + " is empty";
            return false;
        }
        if (!toRecord(slot.number, i, records[i])) {
            return false;
        }
    }
    out = std::move(records);
    return true;
}

// Turns one class object into a record whose values stand in the same order as its type's members.
bool NrbfReader::toRecord(std::int32_t id, std::size_t index, Record& record) {
    const std::string where = "list item " + std::to_string(index);
    auto it = objects_.find(id);
    if (it == objects_.end()) {
        error_ = where + " refers to the missing object " + std::to_string(id);
        return false;
    }
    const ClassObject* object = std::get_if<ClassObject>(&it->second);
    if (object == nullptr) {
        error_ = where + " is not a class record";
        return false;
    }
    const ClassMeta& meta = *object->meta;
    // Keyed by the address of the metadata, which objects of the same class share, so their
    // records share one RecordClass. The address stays valid because metas_ keeps the metadata
    // alive.
    RecordClassRef& type = classes_[&meta];
    if (!type) {
        RecordClass shape{meta.name, {}};
        for (std::size_t m = 0; m < meta.members.size(); ++m) {
            RecordClass::Type t = RecordClass::Type::String;
            if (meta.binaryTypes[m] == BinaryPrimitive) {
                t = meta.primitiveTypes[m] == PrimitiveInt32  ? RecordClass::Type::Int32
                    : meta.primitiveTypes[m] == PrimitiveSingle ? RecordClass::Type::Float
                                                                : RecordClass::Type::Bool;
            } else if (meta.binaryTypes[m] != BinaryString) {
                error_ = where + ": member \"" + meta.members[m] + "\" of " + meta.name +
                         " is not a string, whole number, float or bool";
                return false;
            }
            shape.members.push_back({meta.members[m], t});
        }
        type = std::make_shared<const RecordClass>(std::move(shape));
    }
    record.type = type;
    record.values.resize(meta.members.size());
    for (std::size_t m = 0; m < meta.members.size(); ++m) {
        const Value& v = object->values[m];
        switch (v.kind) {
        // A null string stays an empty variant, distinct from a string of length zero.
        case Value::Kind::Null: record.values[m] = std::monostate{}; break;
        case Value::Kind::Int32: record.values[m] = v.number; break;
        case Value::Kind::Float: record.values[m] = v.real; break;
        case Value::Kind::Bool: record.values[m] = v.flag; break;
        case Value::Kind::Ref: {
            // Looked up by id now that the table is complete, so the string may stand later in the
            // file than the record, and several records may refer to the same one.
            auto s = objects_.find(v.number);
            const StringObject* str = s == objects_.end() ? nullptr : std::get_if<StringObject>(&s->second);
            if (str == nullptr) {
                error_ = where + ": member \"" + meta.members[m] + "\" does not refer to a string";
                return false;
            }
            record.values[m] = str->value;
            break;
        }
        }
    }
    return true;
}

} // namespace platform
