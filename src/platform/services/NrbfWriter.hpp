#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Record.hpp"

namespace platform {

// Writes a list of records in the binary object-graph format MS-NRBF, exactly as the
// format's reference serializer writes the runtime's untyped growable list
// ("System.Collections.ArrayList") built by one addition per record:
//   stream header (root id 1); the list (system class with members and types: "_items"
//   object array, "_size" and "_version" int32, both the record count); the items array
//   (id 2, length = the list's capacity: 0, or 4 doubled until it holds them all) with a
//   member reference per record (ids 3, 4, ...) and the unused slots as null runs; the
//   library record; each record as a class with members and types (the first of its class)
//   or a class with id (later ones), its strings as new string objects with the next ids;
//   message end.
class NrbfWriter {
public:
    // The game's library, named by every record's class.
    static constexpr const char* libraryName = "wrestling, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    // False, with the reason, when a record does not fit its class or two classes of the
    // same name differ.
    static bool encode(const std::vector<Record>& records, std::string& out, std::string& error);

    // The list's capacity after count additions.
    static std::int32_t capacityFor(std::int32_t count);

private:
    explicit NrbfWriter(std::string& out) : out_(out) {}
    void byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void int32(std::int32_t v);
    void float32(float v);
    void string(std::string_view s);
    void nulls(std::int32_t count);

    std::string& out_;
};

} // namespace platform
