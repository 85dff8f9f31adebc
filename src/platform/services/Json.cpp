#include "platform/services/Json.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

std::string Json::dump(const JsonValue& value) { return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace); }

bool Json::parse(std::string_view text, JsonValue& out, std::string& error) {
    try {
        out = JsonValue::parse(text.begin(), text.end());
        return true;
    } catch (const JsonValue::parse_error& e) {
        // The library's text reads "[json.exception.parse_error.101] parse error at line 1,
        // column 5: ..."; keep the part after the tag.
        std::string what = e.what();
        const std::size_t tagEnd = what.find("] ");
        error = tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
        return false;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

JsonValue Json::fromFloat(float value) {
    if (!std::isfinite(value)) {
        return nullptr; // JSON has no NaN or infinity
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    *end = '\0';
    const double shortest = std::strtod(buffer, nullptr);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

} // namespace platform
