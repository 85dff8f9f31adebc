/*
 * Walks a parsed JSON document with cursors that pair a value with its JSON pointer. Stepping to a
 * member or element yields a new cursor with the pointer extended by one token, and the scalar
 * readers check the kind before converting. A mismatch throws DataError with the place reached, so
 * callers need no error checks between steps.
 */
#include "platform/animation/JsonCursor.hpp"

#include <cmath>

namespace platform {
namespace {
// A key as a JSON pointer token: "~" becomes "~0" and "/" becomes "~1".
std::string escapeToken(std::string_view key) {
    std::string out;
    // Each character is replaced once, so the "~" of an escape is not escaped again: "a/b~c"
    // becomes "a~1b~0c".
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

const char* kindOf(const JsonValue& v) {
    switch (v.type()) {
    case JsonValue::value_t::null: return "null";
    case JsonValue::value_t::object: return "an object";
    case JsonValue::value_t::array: return "an array";
    case JsonValue::value_t::string: return "a string";
    case JsonValue::value_t::boolean: return "a boolean";
    case JsonValue::value_t::number_integer:
    case JsonValue::value_t::number_unsigned:
    case JsonValue::value_t::number_float: return "a number";
    default: return "something else";
    }
}
} // namespace

// Keeps the address of the value, not a copy, so the document must outlive this cursor and those
// derived from it.
JsonCursor::JsonCursor(const JsonValue& value, std::string pointer) : value_(&value), pointer_(std::move(pointer)) {}

void JsonCursor::fail(const std::string& message) const { throw DataError(place(), message); }

void JsonCursor::expectObject() const {
    if (!value_->is_object()) fail(std::string("expected an object, found ") + kindOf(*value_));
}

// Answers false on a value that is not an object, where member and optionalMember throw.
bool JsonCursor::has(std::string_view key) const { return value_->is_object() && value_->contains(key); }

JsonCursor JsonCursor::member(std::string_view key) const {
    expectObject();
    auto it = value_->find(key);
    if (it == value_->end()) fail("missing member \"" + std::string(key) + "\"");
    return JsonCursor(*it, pointer_ + "/" + escapeToken(key));
}

std::optional<JsonCursor> JsonCursor::optionalMember(std::string_view key) const {
    expectObject();
    auto it = value_->find(key);
    // Only an absent key gives nothing. A key present with null yields a cursor, so the readers
    // with a default throw on it instead of using the fallback.
    if (it == value_->end()) return std::nullopt;
    return JsonCursor(*it, pointer_ + "/" + escapeToken(key));
}

void JsonCursor::allowOnly(std::initializer_list<std::string_view> keys) const {
    expectObject();
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        bool known = false;
        for (std::string_view k : keys) known = known || it.key() == k;
        if (!known) {
            std::string list;
            for (std::string_view k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
            // Thrown directly because fail would name the enclosing object, while this pointer
            // names the unknown key itself.
            throw DataError(pointer_ + "/" + escapeToken(it.key()),
                            "unknown key \"" + it.key() + "\" (expected one of: " + list + ")");
        }
    }
}

std::size_t JsonCursor::arraySize() const {
    if (!value_->is_array()) fail(std::string("expected an array, found ") + kindOf(*value_));
    return value_->size();
}

JsonCursor JsonCursor::element(std::size_t index) const {
    if (!value_->is_array() || index >= value_->size()) fail("no element " + std::to_string(index));
    return JsonCursor((*value_)[index], pointer_ + "/" + std::to_string(index));
}

std::string JsonCursor::string() const {
    if (!value_->is_string()) fail(std::string("expected a string, found ") + kindOf(*value_));
    return value_->get<std::string>();
}

bool JsonCursor::boolean() const {
    if (!value_->is_boolean()) fail(std::string("expected true or false, found ") + kindOf(*value_));
    return value_->get<bool>();
}

float JsonCursor::number() const {
    if (!value_->is_number()) fail(std::string("expected a number, found ") + kindOf(*value_));
    double d = value_->get<double>();
    // Checked while still a double: a value such as 1e39 does not fit a float, so it must be
    // refused before the cast.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) fail("the number is out of range");
    return static_cast<float>(d);
}

int JsonCursor::integer() const {
    // Goes by how the number was parsed, not by its value: 3.0 is stored as floating point and is
    // refused.
    if (!value_->is_number_integer()) fail(std::string("expected a whole number, found ") + kindOf(*value_));
    // Unsigned values are read as such, since 18446744073709551615 taken as a signed 64-bit number
    // would become -1 and pass the range check below.
    if (value_->is_number_unsigned()) {
        auto u = value_->get<std::uint64_t>();
        if (u > 2147483647u) fail("the number is out of range");
        return static_cast<int>(u);
    }
    auto i = value_->get<std::int64_t>();
    if (i < -2147483647 - 1 || i > 2147483647) fail("the number is out of range");
    return static_cast<int>(i);
}

std::string JsonCursor::stringOr(std::string_view key, std::string fallback) const {
    auto m = optionalMember(key);
    return m ? m->string() : std::move(fallback);
}

bool JsonCursor::booleanOr(std::string_view key, bool fallback) const {
    auto m = optionalMember(key);
    return m ? m->boolean() : fallback;
}

float JsonCursor::numberOr(std::string_view key, float fallback) const {
    auto m = optionalMember(key);
    return m ? m->number() : fallback;
}

} // namespace platform
