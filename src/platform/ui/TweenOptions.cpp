/*
 * Stores key and value pairs in a flat list, in the order the keys were first set. Setting and
 * finding both compare with sameKey, which keeps one entry per key.
 */
#include "platform/ui/TweenOptions.hpp"

#include <cctype>

namespace platform {

TweenOptions::TweenOptions(std::initializer_list<std::pair<std::string, Option>> entries) {
    // Going through set means that a key listed twice keeps its later value.
    for (const auto& [key, value] : entries) set(key, value);
}

TweenOptions& TweenOptions::set(std::string_view key, Option value) {
    for (auto& entry : entries_) {
        if (sameKey(entry.first, key)) {
            entry.second = std::move(value);
            return *this;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
    return *this;
}

const TweenOptions::Option* TweenOptions::find(std::string_view key) const {
    for (const auto& entry : entries_) {
        // Points into the vector, so a later set that adds a key can invalidate it.
        if (sameKey(entry.first, key)) return &entry.second;
    }
    return nullptr;
}

bool TweenOptions::sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

} // namespace platform
