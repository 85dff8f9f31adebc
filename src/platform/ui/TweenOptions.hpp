#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Value.hpp"

namespace platform {

// The option table of a library tween (Tween::scaleTo and the rest): an ordered map of
// string keys to values, keys matched without regard to case ("Time" and "time" are one
// key; setting a key again replaces its value in place).
//
//     Tween::scaleFrom(body, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.6},
//                             {"easetype", "easeOutBounce"}, {"ignoretimescale", true}});
class TweenOptions {
public:
    // One value: a number, text, yes/no, an object, or a 3-vector. Text literals are text
    // (never yes/no); numbers of any kind are kept as int or float.
    struct Option {
        std::variant<std::monostate, int, float, std::string, bool, Ref<GameObject>, Vector3> value;

        Option() = default;
        Option(int v) : value(v) {}
        Option(float v) : value(v) {}
        Option(double v) : value(static_cast<float>(v)) {}
        Option(bool v) : value(v) {}
        Option(const char* v) : value(std::string(v ? v : "")) {}
        Option(std::string v) : value(std::move(v)) {}
        Option(std::string_view v) : value(std::string(v)) {}
        Option(GameObject* v) : value(Ref<GameObject>(v)) {}
        Option(Ref<GameObject> v) : value(std::move(v)) {}
        Option(const Vector3& v) : value(v) {}
    };

    TweenOptions() = default;
    TweenOptions(std::initializer_list<std::pair<std::string, Option>> entries);

    TweenOptions& set(std::string_view key, Option value);
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Option* find(std::string_view key) const;
    const std::vector<std::pair<std::string, Option>>& entries() const { return entries_; }

    // Key comparison of the tables (and of ease and loop names): equal without regard to case.
    static bool sameKey(std::string_view a, std::string_view b);

private:
    std::vector<std::pair<std::string, Option>> entries_;
};

} // namespace platform
