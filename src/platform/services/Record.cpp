/*
 * Reads record members by name and checks records against their class. The four getters share one
 * template, which finds the position through RecordClass::indexOf and then reads the value at that
 * index, so values must follow the order of the class's members.
 */
#include "platform/services/Record.hpp"

namespace platform {
namespace {
// T must be exactly the type held: an int member read as float gives nothing, with no conversion.
template <class T> std::optional<T> get(const Record& r, const std::string& member) {
    if (!r.type) {
        return std::nullopt;
    }
    const int i = r.type->indexOf(member);
    // Guards against a record with fewer values than its class has members, since matchesType may
    // not have been called.
    if (i < 0 || static_cast<std::size_t>(i) >= r.values.size()) {
        return std::nullopt;
    }
    if (const T* v = std::get_if<T>(&r.values[static_cast<std::size_t>(i)])) {
        return *v;
    }
    return std::nullopt;
}
} // namespace

std::optional<std::string> Record::getString(const std::string& member) const { return get<std::string>(*this, member); }
std::optional<std::int32_t> Record::getInt(const std::string& member) const { return get<std::int32_t>(*this, member); }
std::optional<float> Record::getFloat(const std::string& member) const { return get<float>(*this, member); }
std::optional<bool> Record::getBool(const std::string& member) const { return get<bool>(*this, member); }

bool Record::matchesType() const {
    // The equal sizes checked here make the shared index in the loop valid for both lists.
    if (!type || values.size() != type->members.size()) {
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const RecordValue& v = values[i];
        bool ok = false;
        switch (type->members[i].type) {
        case RecordClass::Type::String:
            // monostate stands for null and fits only strings; in any other member it fails the
            // check.
            ok = std::holds_alternative<std::string>(v) || std::holds_alternative<std::monostate>(v);
            break;
        case RecordClass::Type::Int32: ok = std::holds_alternative<std::int32_t>(v); break;
        case RecordClass::Type::Float: ok = std::holds_alternative<float>(v); break;
        case RecordClass::Type::Bool: ok = std::holds_alternative<bool>(v); break;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

} // namespace platform
