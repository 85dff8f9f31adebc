#pragma once
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/services/Json.hpp"

namespace platform {

// A data-file error at one place of the document: the JSON pointer of the value at fault
// ("/layers/0/states/2/length") and what is wrong with it.
class DataError : public std::runtime_error {
public:
    DataError(std::string pointer, const std::string& message)
        : std::runtime_error(message), pointer_(std::move(pointer)) {}
    const std::string& pointer() const { return pointer_; }

private:
    std::string pointer_;
};

// A read-only view of one value of a parsed JSON document (Json::parse) that knows where it is, so that
// every complaint names the place. Readers of data files walk the document with it; any
// wrong kind, missing member or unknown key throws DataError.
class JsonCursor {
public:
    JsonCursor(const JsonValue& value, std::string pointer = "");

    const std::string& pointer() const { return pointer_; }
    // The pointer, or "/" for the document itself.
    std::string place() const { return pointer_.empty() ? "/" : pointer_; }
    const JsonValue& raw() const { return *value_; }

    // Objects.
    void expectObject() const;
    bool has(std::string_view key) const;
    JsonCursor member(std::string_view key) const; // required
    std::optional<JsonCursor> optionalMember(std::string_view key) const;
    // Fails on a key that is not in the list (a misspelt key would otherwise be ignored).
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    // Arrays.
    std::size_t arraySize() const; // fails when not an array
    JsonCursor element(std::size_t index) const;

    // Scalars.
    std::string string() const;
    bool boolean() const;
    float number() const;
    int integer() const;

    // Convenience for optional members with a default.
    std::string stringOr(std::string_view key, std::string fallback) const;
    bool booleanOr(std::string_view key, bool fallback) const;
    float numberOr(std::string_view key, float fallback) const;

    [[noreturn]] void fail(const std::string& message) const;

private:
    const JsonValue* value_;
    std::string pointer_;
};

} // namespace platform
