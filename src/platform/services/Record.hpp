#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/RecordClass.hpp"

namespace platform {

// One value of a record member: a string (or a null string), a 32-bit int, a float or a bool.
using RecordValue = std::variant<std::monostate, std::string, std::int32_t, float, bool>;

// One record of a record file: its class and its member values, in the class's order.
//
//     static const auto squadMember = platform::makeRecordClass("TeamManagement", {
//         {"PlayerName", RecordClass::Type::String}, {"ShirtNumber", RecordClass::Type::String},
//         {"Defense", RecordClass::Type::Float}, ...});
//     platform::Record r{squadMember, {std::string("Rey"), std::string("0"), 50.0f, ...}};
//     float defense = r.getFloat("Defense").value_or(0.0f);
struct Record {
    RecordClassRef type;
    std::vector<RecordValue> values;

    // The member's value when the record has it with that type; nothing otherwise (a null
    // string member reads as nothing).
    std::optional<std::string> getString(const std::string& member) const;
    std::optional<std::int32_t> getInt(const std::string& member) const;
    std::optional<float> getFloat(const std::string& member) const;
    std::optional<bool> getBool(const std::string& member) const;

    // True when the values fit the class: one per member, each of the member's type (a
    // string member may also be null).
    bool matchesType() const;
};

} // namespace platform
