/*
 * Serialises a list of records in one forward pass, appending bytes to the caller's string. encode
 * checks the records first, then writes header, list, items array and the records themselves, with
 * the small helpers doing the byte layout. The items array refers to records that come later in
 * the stream, so ids follow a fixed plan: 1 for the list, 2 for the array, the next count ids for
 * the records, and nextId onwards for the library and the strings. A class clash is only found
 * while records are being written, so a false result can leave a partial stream in out.
 */
#include "platform/services/NrbfWriter.hpp"

#include <cstring>
#include <map>

#include "platform/services/NrbfFormat.hpp"

namespace platform {

using namespace nrbf;

// Doubles from 4 until count fits: 4 records give 4, 5 give 8, and none give 0.
std::int32_t NrbfWriter::capacityFor(std::int32_t count) {
    if (count <= 0) {
        return 0;
    }
    // Held in 64 bits because a count above 2^30 doubles to 2^31, which int32 cannot hold; the
    // return clamps that to INT32_MAX.
    std::int64_t capacity = 4;
    while (capacity < count) {
        capacity *= 2;
    }
    return capacity > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(capacity);
}

// Writes the low byte first whatever the host's byte order. Shifting the unsigned copy keeps
// negative values simple: -1 becomes four 0xFF bytes.
void NrbfWriter::int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    byte(static_cast<std::uint8_t>(u));
    byte(static_cast<std::uint8_t>(u >> 8));
    byte(static_cast<std::uint8_t>(u >> 16));
    byte(static_cast<std::uint8_t>(u >> 24));
}

void NrbfWriter::float32(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    int32(static_cast<std::int32_t>(bits));
}

// Prefixes the text with its length in bytes, not characters, in groups of seven bits, lowest
// first; a set top bit means another group follows. A length of 300 is written as AC 02, and an
// empty string as a single 0.
void NrbfWriter::string(std::string_view s) {
    auto length = static_cast<std::uint32_t>(s.size());
    while (length >= 0x80) {
        byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    byte(static_cast<std::uint8_t>(length));
    out_.append(s);
}

// Picks the shortest form for a run of nulls. The middle form has one byte for its count, hence
// the limit of 255. A count of 0 writes nothing, as happens when the array is exactly full.
void NrbfWriter::nulls(std::int32_t count) {
    if (count == 1) {
        byte(ObjectNull);
    } else if (count > 1 && count < 256) {
        byte(ObjectNullMultiple256);
        byte(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
        byte(ObjectNullMultiple);
        int32(count);
    }
}

bool NrbfWriter::encode(const std::vector<Record>& records, std::string& out, std::string& error) {
    if (records.size() > static_cast<std::size_t>(maxSlots)) {
        error = "too many records (" + std::to_string(records.size()) + ")";
        return false;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        // Passing this check also proves that type is set and that values and members have the
        // same length and order, which the writing below relies on without checking again.
        if (!r.matchesType()) {
            error = "record " + std::to_string(i) + " does not fit its class" + (r.type ? " " + r.type->name : std::string());
            return false;
        }
        // Every text must be UTF-8, or no reader (ours included) could read the file back.
        bool texts = validUtf8(r.type->name);
        for (const auto& m : r.type->members) {
            texts = texts && validUtf8(m.name);
        }
        for (const RecordValue& v : r.values) {
            const std::string* s = std::get_if<std::string>(&v);
            texts = texts && (s == nullptr || validUtf8(*s));
        }
        if (!texts) {
            error = "record " + std::to_string(i) + " holds text that is not UTF-8";
            return false;
        }
    }

    // Cleared only after every record has passed, so a refusal above leaves the caller's string as
    // it was.
    out.clear();
    NrbfWriter w(out);
    const auto count = static_cast<std::int32_t>(records.size());
    const std::int32_t capacity = capacityFor(count);

    // Stream header: root id 1, header id -1, version 1.0.
    w.byte(SerializedStreamHeader);
    w.int32(1);
    w.int32(-1);
    w.int32(1);
    w.int32(0);

    // The list, a system class with members and types.
    w.byte(SystemClassWithMembersAndTypes);
    // Must equal the root id in the header, since that is how a reader finds the list.
    w.int32(1);
    w.string(listClassName);
    w.int32(3);
    w.string("_items");
    w.string("_size");
    w.string("_version");
    w.byte(BinaryObjectArray);
    w.byte(BinaryPrimitive);
    w.byte(BinaryPrimitive);
    // Only the two primitive members carry this extra type byte; the object array has none. The
    // three member values then follow in the order of the names.
    w.byte(PrimitiveInt32);
    w.byte(PrimitiveInt32);
    w.byte(MemberReference);
    w.int32(2);
    w.int32(count);
    w.int32(count); // one change per addition

    // The items array: a reference per record, then the unused capacity as nulls.
    w.byte(ArraySingleObject);
    w.int32(2);
    w.int32(capacity);
    for (std::int32_t i = 0; i < count; ++i) {
        w.byte(MemberReference);
        // Record i gets id 3 + i here and again when it is written below; the two must agree or
        // the reference points at the wrong object.
        w.int32(3 + i);
    }
    w.nulls(capacity - count);

    // The first id not reserved for a record. With 5 records these take 3 to 7, the library gets 8
    // and strings start at 9.
    std::int32_t nextId = 3 + count;
    std::int32_t libraryId = 0;
    std::map<std::string, std::pair<std::int32_t, const RecordClass*>, std::less<>> classes; // name: first id
    for (std::int32_t i = 0; i < count; ++i) {
        const Record& record = records[static_cast<std::size_t>(i)];
        const RecordClass& type = *record.type;
        const std::int32_t id = 3 + i;
        auto known = classes.find(type.name);
        if (known != classes.end()) {
            // Compares the class contents, not the pointers, so separately made but equal classes
            // share one description.
            if (!(*known->second.second == type)) {
                error = "two different classes are named " + type.name;
                return false;
            }
            w.byte(ClassWithId);
            w.int32(id);
            // Names the first record of this class, whose member names and types apply to this one
            // too.
            w.int32(known->second.first);
        } else {
            // Zero means the library has not been written yet. It goes out just before the first
            // class, which refers to it by id, and an empty list never writes it.
            if (libraryId == 0) {
                libraryId = nextId++;
                w.byte(BinaryLibrary);
                w.int32(libraryId);
                w.string(libraryName);
            }
            classes.emplace(type.name, std::make_pair(id, &type));
            w.byte(ClassWithMembersAndTypes);
            w.int32(id);
            w.string(type.name);
            w.int32(static_cast<std::int32_t>(type.members.size()));
            for (const auto& m : type.members) {
                w.string(m.name);
            }
            // Names, type kinds and extra type bytes form three separate runs, each in member
            // order, so the loops cannot be merged.
            for (const auto& m : type.members) {
                w.byte(m.type == RecordClass::Type::String ? BinaryString : BinaryPrimitive);
            }
            for (const auto& m : type.members) {
                switch (m.type) {
                // Strings have no extra type byte, so the last run can be shorter than the member
                // list.
                case RecordClass::Type::String: break;
                case RecordClass::Type::Int32: w.byte(PrimitiveInt32); break;
                case RecordClass::Type::Float: w.byte(PrimitiveSingle); break;
                case RecordClass::Type::Bool: w.byte(PrimitiveBoolean); break;
                }
            }
            w.int32(libraryId);
        }
        // Numbers and bools go out as bare bytes without a tag, so only their order ties them to
        // the class's members. Each string is a record of its own with a fresh id, even when its
        // text has appeared before.
        for (const RecordValue& v : record.values) {
            if (const std::string* s = std::get_if<std::string>(&v)) {
                w.byte(BinaryObjectString);
                w.int32(nextId++);
                w.string(*s);
            } else if (const std::int32_t* n = std::get_if<std::int32_t>(&v)) {
                w.int32(*n);
            } else if (const float* f = std::get_if<float>(&v)) {
                w.float32(*f);
            } else if (const bool* b = std::get_if<bool>(&v)) {
                w.byte(*b ? 1 : 0);
            } else {
                w.byte(ObjectNull); // a null string
            }
        }
    }
    w.byte(MessageEnd);
    return true;
}

} // namespace platform
