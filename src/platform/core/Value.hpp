#pragma once
#include <string>
#include <variant>

#include "platform/core/Object.hpp"

namespace platform {

class GameObject;

// The optional argument of a message, delayed call, button handler or animation event.
using Value = std::variant<std::monostate, int, float, std::string, bool, Ref<GameObject>>;

inline bool hasArgument(const Value& v) { return !std::holds_alternative<std::monostate>(v); }
std::string describe(const Value& v);

} // namespace platform
