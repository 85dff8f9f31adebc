#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/services/Record.hpp"

namespace platform {

// Reads a list of records from the binary object-graph format MS-NRBF: the runtime's
// untyped growable list of class records with string, int32, float and bool members, in
// any valid order of the format (forward references, nested records, libraries between
// records, strings shared by reference). Anything else is refused with a clear reason:
// truncation, unknown or unsupported record kinds, absurd lengths and counts (bounded
// before anything is allocated), duplicate or missing ids, references of the wrong kind
// (a cycle can only point back at the list or its array and is refused the same way),
// malformed UTF-8, records nested too deeply.
class NrbfReader {
public:
    static bool decode(std::string_view bytes, std::vector<Record>& out, std::string& error);

private:
    struct ClassMeta {
        std::string name;
        bool system = false;
        std::vector<std::string> members;
        std::vector<std::uint8_t> binaryTypes;
        std::vector<std::uint8_t> primitiveTypes; // per member; 0 when not primitive
    };
    // Kept small: a file of many records holds one per member and slot.
    struct Value {
        enum class Kind : std::uint8_t { Null, Ref, Int32, Float, Bool } kind = Kind::Null;
        bool flag = false;
        union {
            std::int32_t number = 0; // Ref: the object id; Int32: the value
            float real;
        };
    };
    struct ClassObject {
        std::shared_ptr<ClassMeta> meta;
        std::vector<Value> values;
    };
    struct StringObject {
        std::string value;
    };
    struct ArrayObject {
        std::vector<Value> slots;
    };
    using Object = std::variant<ClassObject, StringObject, ArrayObject>;

    explicit NrbfReader(std::string_view bytes) : bytes_(bytes) {}

    bool fail(const std::string& reason);
    bool u8(std::uint8_t& v);
    bool i32(std::int32_t& v);
    bool f32(float& v);
    bool text(std::string& v, const char* what);

    bool readStream();
    // The type of the next record, past the library records that may stand before any record.
    bool nextType(std::uint8_t& type);
    bool readLibrary();
    bool readRecord(std::uint8_t type, int depth, Value& value);
    bool readClass(std::uint8_t type, int depth, std::int32_t& id);
    bool readMemberTypes(ClassMeta& meta);
    bool readString(std::int32_t& id);
    bool readArray(int depth, std::int32_t& id);
    bool readValue(const ClassMeta& meta, std::size_t member, int depth, Value& value);
    bool addObject(std::int32_t id, Object object);
    bool resolve(std::vector<Record>& out);
    bool toRecord(std::int32_t id, std::size_t index, Record& record);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::string error_;
    std::int32_t rootId_ = 0;
    std::int64_t slotsLeft_ = 0;
    std::unordered_map<std::int32_t, Object> objects_;
    std::unordered_map<std::int32_t, std::shared_ptr<ClassMeta>> metas_;
    std::unordered_set<std::int32_t> libraries_;
    std::unordered_map<const ClassMeta*, RecordClassRef> classes_;
};

} // namespace platform
